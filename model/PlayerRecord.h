/*
 * Fixes the byte image of one player, so that a record can be read from disk into a CPlayerRecord
 * and written back as one block with no conversion step. It joins the statistics blocks of
 * PlayerStats.h with identity, grades, ratings, history, game logs, awards, streaks, contracts and
 * game state. Nothing here computes; code that fills the record and code that reads it meet at
 * these offsets. The static asserts at the end stop the build when an edit moves a checked field,
 * so a changed layout can't quietly meet existing files.
 */
#pragma once
#include <cstddef>
#include <cstdint>

#include "model/PlayerStats.h"

// One player of players.dat or retired.dat: 11,736 bytes, record n at n x 11,736 (record 0
// holds the player count in its first four bytes). League folders and exchange files move
// between copies of the game, so every byte stays where it always was. Reserved bytes are
// never read or written by the game; they survive a read and write unchanged.

constexpr int kPlayerRecordSize = 11736;
// The log capacities and the history row count size arrays inside the record, so they belong to
// the file format. Raising this one by 1 would add 14 bytes, move what follows the batting log and
// fail the size check at the end.
constexpr int kBattingGameLogCapacity = 200;
constexpr int kPitchingGameLogCapacity = 130;
// Bounds both history tables, so valid rows are 0..24 in each. They take 25 x 64 = 1,600 bytes for
// batting and 25 x 48 = 1,200 for pitching.
constexpr int kHistoryRows = 25;
// Shared by last name, first name and nickname. A terminated copy needs a buffer of 16 characters.
constexpr int kNameWidth = 15;

#pragma pack(push, 1)

// A contract (16 bytes): the current one, the agreed extension and the best pending offer.
// Contract code passes it by value and copies it whole, the reserved bytes with it.
struct CContractTerms {
    // These first four bytes travel together, because a pending offer also exposes them as the
    // single word m_offerExtra. With m_bigLeague 1 and the reserved bytes 0, that word reads
    // 0x0100, or 256, on a little-endian machine.
    uint8_t m_reserved0;
    uint8_t m_bigLeague;           // 1 big-league contract, 0 minor-league contract
    uint8_t m_reserved2[2];
    int32_t m_years;
    int32_t m_salary;              // dollars a year
    int32_t m_team;                // offering team of a pending offer; 0 in a signed contract
};

// Plain data without constructors, virtual functions or pointers, and it has to stay that way: a
// bytewise read or copy would break with a std::string member or a virtual method. A local
// variable of this type starts with undefined contents, so fill or zero it before reading a field.
struct CPlayerRecord {
    CBattingTotals m_batSeason;
    CBattingTotals m_batReal;      // the imported historical season, or last season in career leagues
    // In the season, historical and rating splits the left-handed line comes before the
    // right-handed one; the grade arrays further down put right before left. Both sides have the
    // same type, so using the wrong name compiles and simply yields the other split.
    CBattingLine m_batVsLhp;
    CBattingLine m_batVsRhp;
    CBattingLine m_batRealVsLhp;
    CBattingLine m_batRealVsRhp;
    CPitchingTotals m_pitSeason;
    CPitchingTotals m_pitReal;
    CPitchingLine m_pitVsLhb;
    CPitchingLine m_pitVsRhb;
    CPitchingLine m_pitRealVsLhb;
    CPitchingLine m_pitRealVsRhb;
    // Eleven elements let the position code be the index: shortstop, code 6, is m_fielding[6], and
    // element 0 belongs to no position. The historical array below has neither the spare element
    // nor a DH, so shortstop is m_fieldingReal[5] there. Keep code 10 out of it: element 9 would
    // already lie on m_lastName.
    CFieldingLine m_fielding[11];  // by position code 1 P .. 10 DH
    CFieldingLine m_fieldingReal[9];  // position code p at element p - 1

    // A name of 15 characters runs straight on into m_firstName, so printing, comparing and
    // copying have to be limited to kNameWidth characters instead of looking for a terminator.
    char m_lastName[kNameWidth];   // no terminator when the name fills the field
    char m_firstName[kNameWidth];
    // Reserved members carry their own hexadecimal offset in their name, here 0x078e. A new field
    // carved out of one has to shrink the array by exactly its own width, so that everything
    // behind it stays in place.
    uint8_t m_reserved78e[3];
    char m_nickname[kNameWidth];
    char m_bats;                   // 'R', 'L' or 'S'
    char m_throws;                 // 'R' or 'L'
    int16_t m_age;
    int16_t m_position;            // 1 P, 2 C, 3 1B, 4 2B, 5 3B, 6 SS, 7 LF, 8 CF, 9 RF, 10 DH
    int16_t m_playerId;
    int16_t m_uniformNumber;
    int16_t m_birthYear;
    int16_t m_birthDay;
    int16_t m_birthMonth;
    int16_t m_injuryRating;
    int16_t m_injuryDays;
    int16_t m_injuryType;          // 1-based index into the injury table, 0 = none
    int16_t m_dlDaysLeft;
    int16_t m_effectivenessPct;
    int16_t m_experienceYears;
    int16_t m_seasonsUnsigned;
    uint8_t m_isPitcher;
    // The flag is read together with m_experienceYears: unsigned with experience 0 means
    // draft-eligible, unsigned with experience 3 means free agent. Changing either field can
    // therefore move him from one pool to the other.
    uint8_t m_unsigned;            // free agent, or draft-eligible when experience is 0
    uint8_t m_injuryStatus;        // playing hurt at m_effectivenessPct
    uint8_t m_reserved7c1[7];

    // Grades in the order hits, doubles, triples, home runs, strikeouts, walks.
    uint8_t m_batTalent[6];
    uint8_t m_reserved7ce[13];
    // In each six-byte set home runs are element 3 and walks element 5. For batters the overall
    // grades lie between the two splits. For pitchers they come first, and one reserved byte parts
    // the splits, so the three pitching sets aren't evenly spaced.
    uint8_t m_batGradeVsRhp[6];
    uint8_t m_batGrade[6];
    uint8_t m_batGradeVsLhp[6];
    uint8_t m_reserved7ed[2];
    uint8_t m_speed;
    uint8_t m_stealing;
    uint8_t m_buntForHit;
    uint8_t m_sacrificeBunt;
    uint8_t m_reserved7f3[2];
    uint8_t m_pitTalent[6];
    uint8_t m_reserved7fb[21];
    uint8_t m_pitEraGrade;         // "Avoiding Runs" 0..10
    uint8_t m_pitGrade[6];
    uint8_t m_pitGradeVsRhb[6];
    uint8_t m_reserved81d;
    uint8_t m_pitGradeVsLhb[6];
    uint8_t m_starterDuration;
    uint8_t m_relieverDuration;
    uint8_t m_groundballPct;
    uint8_t m_holdingRunners;
    uint8_t m_reserved828[3];
    uint8_t m_role;                // 0 none, 1 starter, 2 reliever, 3 closer
    uint8_t m_reserved82c[4];
    uint8_t m_catcherArm;
    uint8_t m_outfieldArm;
    // Ten elements allow indexes 0..9, so code 10 can't serve as the index the way it does in
    // m_fielding; element 10 would be m_passedBalls. m_fieldingPct has the same length and the
    // same limit.
    uint8_t m_range[10];           // by position code; 0 = cannot play there
    uint8_t m_passedBalls;
    // These bytes bring the doubles that follow to 0x0840, a multiple of 8. The record size is one
    // as well (8 x 1,467), so in an array of records that starts aligned, the doubles of later
    // records are aligned too.
    uint8_t m_reserved83d[3];
    double m_fieldingPct[10];      // by position code

    // The counts in a rating line are rates over a fixed amount of play, not things that happened:
    // 22 home runs here mean 22 in 550 at-bats, or one in every 25. Don't add them to season
    // counts.
    CBattingLine m_batRating;      // per 550 at-bats
    CBattingLine m_batRatingVsLhp;
    CBattingLine m_batRatingVsRhp;
    CBattingLine m_batPostseason;
    CBattingLine m_batThisWeek;
    CBattingLine m_batLastWeek;
    // Eight calendar months share six elements: May is element 1 and August element 4. An index
    // taken as month minus 4 has to be clamped to 0..5, because March gives -1 and October gives
    // 6.
    CBattingLine m_batByMonth[6];  // March/April .. September/October
    CBattingLine m_batMinors[3];   // AAA, AA, A
    CBattingLine m_batPinchHitting;
    CBattingLine m_batHome;
    CBattingLine m_batAway;
    CBattingLine m_batCloseLate;
    CBattingLine m_batRisp;
    CPitchingLine m_pitRating;     // per 550 batters faced
    CPitchingLine m_pitRatingVsLhb;
    CPitchingLine m_pitRatingVsRhb;
    CPitchingLine m_pitPostseason;
    CPitchingLine m_pitThisWeek;
    CPitchingLine m_pitLastWeek;
    CPitchingLine m_pitByMonth[6];
    CPitchingLine m_pitMinors[3];
    CPitchingLine m_pitHome;
    CPitchingLine m_pitAway;

    // The history tables have no stored count, unlike the game logs. Which rows are in use has to
    // be read from the year in each row.
    CBattingHistoryRow m_batHistory[kHistoryRows];
    CPitchingHistoryRow m_pitHistory[kHistoryRows];
    CGameLogBatting m_batGameLog[kBattingGameLogCapacity];
    // Valid from 0 to 200. At 200 the log is full: the count lies directly behind the array, so
    // writing element 200 would overwrite the count itself.
    int32_t m_batGameLogCount;
    CGameLogPitching m_pitGameLog[kPitchingGameLogCapacity];
    uint8_t m_reserved2d0e[2];
    // Valid from 0 to 130. A write to element 130 would cover the two reserved bytes, this count
    // and the first award counters, since one entry is 13 bytes long.
    int32_t m_pitGameLogCount;

    // First of seven adjacent 16-bit words that are saved as a group in m_awardCountsSaved. Their
    // order is the index order of that array, so the reserved word among them has to keep its
    // place.
    uint16_t m_pitcherOfMonthAwards;
    uint16_t m_batterOfMonthAwards;
    uint16_t m_playerOfWeekPitching;
    uint16_t m_playerOfWeekBatting;
    uint16_t m_yearAwards;
    uint16_t m_reserved2d1e;       // copied with the counters
    uint16_t m_playerOfGameAwards;
    // Element k belongs to the k-th word counted from m_pitcherOfMonthAwards: element 4 is
    // m_yearAwards and element 6 is m_playerOfGameAwards. The awards won since the season began
    // are the difference between the two.
    uint16_t m_awardCountsSaved[7];  // the seven words above as the season began

    uint16_t m_value;
    uint16_t m_valueByRole[11];

    // Start of a sixteen-byte group: ten one-byte bests, then three 16-bit home run distances. The
    // group is saved whole in m_bestGameSaved, so a field added or moved here changes the meaning
    // of the saved bytes.
    uint8_t m_bestGameRuns;
    uint8_t m_bestGameHits;
    uint8_t m_bestGameRbi;
    uint8_t m_bestGameHomeRuns;
    uint8_t m_bestGameWalksAllowed;
    uint8_t m_bestGameStrikeouts;
    uint8_t m_hitStreakCareerBest;
    uint8_t m_bestGameHitsAllowed;
    uint8_t m_lossStreakCareerBest;
    uint8_t m_winStreakCareerBest;
    int16_t m_longestHomeRunFeet[3];
    // Byte k mirrors byte k of the group, so element 1 is the saved m_bestGameHits. The distances
    // take two bytes each, the first of them in elements 10 and 11, and have to be put together
    // again before they are compared.
    uint8_t m_bestGameSaved[16];   // the sixteen bytes above as the season began
    // Streak pairs are (longest, current), except the hitting streak (current, longest).
    uint8_t m_hitStreak;
    uint8_t m_hitStreakBest;
    // From here on the longest streak comes first, the reverse of the hitting pair above. Code
    // that treats the pairs alike through a byte pointer would swap longest and current for one of
    // the two kinds.
    uint8_t m_rbiStreakBest;
    uint8_t m_rbiStreak;
    uint8_t m_homeRunStreakBest;
    uint8_t m_homeRunStreak;
    uint8_t m_runStreakBest;
    uint8_t m_runStreak;
    uint8_t m_winStreakBest;
    uint8_t m_winStreak;
    uint8_t m_lossStreakBest;
    uint8_t m_lossStreak;
    uint8_t m_homeWinStreakBest;
    uint8_t m_homeWinStreak;
    uint8_t m_homeLossStreakBest;
    uint8_t m_homeLossStreak;
    uint8_t m_awayWinStreakBest;
    uint8_t m_awayWinStreak;
    uint8_t m_awayLossStreakBest;
    uint8_t m_awayLossStreak;
    uint8_t m_savesConverted;
    uint8_t m_reserved2d7d[3];

    // The three contract blocks, each also reachable by the names the contract code uses.
    union {
        // The block and the single names are the same 16 bytes: assigning m_contract changes
        // m_salary at once, and nothing needs to be kept in step. The unnamed structs in these
        // unions are a compiler extension, not standard C++.
        CContractTerms m_contract;
        struct {
            uint8_t m_reserved2d80;
            uint8_t m_bigLeagueContract;
            uint8_t m_reserved2d82[2];
            int32_t m_contractYearsLeft;
            int32_t m_salary;
            int32_t m_contractTeam;
        };
    };
    union {
        // The big-league flag of an extension has no single name; it lies within m_reserved2d90
        // and is reached as m_extension.m_bigLeague.
        CContractTerms m_extension;  // years 0 = none
        struct {
            uint8_t m_reserved2d90[4];
            int32_t m_extensionYears;
            // Years and salary each stand for "no extension" when 0, so clearing the extension
            // means zeroing both.
            int32_t m_extensionSalary;  // 0 = no extension agreed
            int32_t m_extensionTeam;
        };
    };
    union {
        CContractTerms m_pendingOffer;
        struct {
            // Overlays m_pendingOffer.m_bigLeague, so storing a plain number here replaces the
            // contract type of the offer.
            int32_t m_offerExtra;    // the offer's terms word, copied whole into the contract
            int32_t m_offerYears;
            int32_t m_offerSalary;
            // The team, not the salary or the years, tells whether an offer exists. A signed
            // contract holds 0 in the same place, so an offer copied whole into the contract
            // brings a team number that has to be cleared.
            int32_t m_offerTeam;     // 0 = no offer
        };
    };

    uint8_t m_inRealSeason;        // takes part in the real season of a replay league
    uint8_t m_reserved2db1[2];
    uint8_t m_retiring;
    // A player who goes leaves his record in place, so the offsets of the others hold. Loops over
    // the records need to test this flag before they use the name or the statistics.
    uint8_t m_slotFree;            // deleted or retired: lists skip him, new players reuse the slot
    uint8_t m_hallOfFame;
    uint8_t m_reserved2db6[3];
    // One byte a day holds at most 255 pitches. Keep a sum over the days in a wider type: five
    // days of 60 already make 300.
    uint8_t m_pitchCounts[5];      // pitches thrown on each of the last five days
    uint8_t m_reserved2dbe[5];
    uint8_t m_gamePosition;        // defensive position held in the game being played
    uint8_t m_reserved2dc4;
    uint8_t m_status;              // 0 available, 1 playing, 2 removed, 3 ejected, 4 tired, 5 injured, 6 day-to-day
    uint8_t m_reserved2dc6[18];
};

#pragma pack(pop)

// Checked field by field because the unions lay other names over this struct. If a member moved
// here, m_contract.m_salary and m_salary would no longer be the same bytes.
static_assert(sizeof(CContractTerms) == 16);
static_assert(offsetof(CContractTerms, m_bigLeague) == 1);
static_assert(offsetof(CContractTerms, m_years) == 4);
static_assert(offsetof(CContractTerms, m_salary) == 8);
static_assert(offsetof(CContractTerms, m_team) == 12);

// The size alone can't reveal two fields of equal width that trade places; the offset checks below
// do that. A new named field needs its own line here.
static_assert(sizeof(CPlayerRecord) == kPlayerRecordSize);
static_assert(offsetof(CPlayerRecord, m_batReal) == 0x0068);
static_assert(offsetof(CPlayerRecord, m_batVsLhp) == 0x00d0);
static_assert(offsetof(CPlayerRecord, m_batVsRhp) == 0x0100);
static_assert(offsetof(CPlayerRecord, m_batRealVsLhp) == 0x0130);
static_assert(offsetof(CPlayerRecord, m_batRealVsRhp) == 0x0160);
static_assert(offsetof(CPlayerRecord, m_pitSeason) == 0x0190);
static_assert(offsetof(CPlayerRecord, m_pitReal) == 0x0270);
static_assert(offsetof(CPlayerRecord, m_pitVsLhb) == 0x0350);
static_assert(offsetof(CPlayerRecord, m_pitVsRhb) == 0x0390);
static_assert(offsetof(CPlayerRecord, m_pitRealVsLhb) == 0x03d0);
static_assert(offsetof(CPlayerRecord, m_pitRealVsRhb) == 0x0410);
static_assert(offsetof(CPlayerRecord, m_fielding) == 0x0450);
static_assert(offsetof(CPlayerRecord, m_fieldingReal) == 0x0608);
// The names follow from kNameWidth: 0x0770 + 15 = 0x077f for the first name, then 15 more and
// three reserved bytes give 0x0791 for the nickname.
static_assert(offsetof(CPlayerRecord, m_lastName) == 0x0770);
static_assert(offsetof(CPlayerRecord, m_firstName) == 0x077f);
static_assert(offsetof(CPlayerRecord, m_nickname) == 0x0791);
static_assert(offsetof(CPlayerRecord, m_bats) == 0x07a0);
static_assert(offsetof(CPlayerRecord, m_throws) == 0x07a1);
static_assert(offsetof(CPlayerRecord, m_age) == 0x07a2);
static_assert(offsetof(CPlayerRecord, m_position) == 0x07a4);
static_assert(offsetof(CPlayerRecord, m_playerId) == 0x07a6);
static_assert(offsetof(CPlayerRecord, m_uniformNumber) == 0x07a8);
static_assert(offsetof(CPlayerRecord, m_birthYear) == 0x07aa);
static_assert(offsetof(CPlayerRecord, m_birthDay) == 0x07ac);
static_assert(offsetof(CPlayerRecord, m_birthMonth) == 0x07ae);
static_assert(offsetof(CPlayerRecord, m_injuryRating) == 0x07b0);
static_assert(offsetof(CPlayerRecord, m_injuryDays) == 0x07b2);
static_assert(offsetof(CPlayerRecord, m_injuryType) == 0x07b4);
static_assert(offsetof(CPlayerRecord, m_dlDaysLeft) == 0x07b6);
static_assert(offsetof(CPlayerRecord, m_effectivenessPct) == 0x07b8);
static_assert(offsetof(CPlayerRecord, m_experienceYears) == 0x07ba);
static_assert(offsetof(CPlayerRecord, m_seasonsUnsigned) == 0x07bc);
static_assert(offsetof(CPlayerRecord, m_isPitcher) == 0x07be);
static_assert(offsetof(CPlayerRecord, m_unsigned) == 0x07bf);
static_assert(offsetof(CPlayerRecord, m_injuryStatus) == 0x07c0);
static_assert(offsetof(CPlayerRecord, m_batTalent) == 0x07c8);
static_assert(offsetof(CPlayerRecord, m_batGradeVsRhp) == 0x07db);
static_assert(offsetof(CPlayerRecord, m_batGrade) == 0x07e1);
static_assert(offsetof(CPlayerRecord, m_batGradeVsLhp) == 0x07e7);
static_assert(offsetof(CPlayerRecord, m_speed) == 0x07ef);
static_assert(offsetof(CPlayerRecord, m_stealing) == 0x07f0);
static_assert(offsetof(CPlayerRecord, m_buntForHit) == 0x07f1);
static_assert(offsetof(CPlayerRecord, m_sacrificeBunt) == 0x07f2);
static_assert(offsetof(CPlayerRecord, m_pitTalent) == 0x07f5);
static_assert(offsetof(CPlayerRecord, m_pitEraGrade) == 0x0810);
static_assert(offsetof(CPlayerRecord, m_pitGrade) == 0x0811);
static_assert(offsetof(CPlayerRecord, m_pitGradeVsRhb) == 0x0817);
static_assert(offsetof(CPlayerRecord, m_pitGradeVsLhb) == 0x081e);
static_assert(offsetof(CPlayerRecord, m_starterDuration) == 0x0824);
static_assert(offsetof(CPlayerRecord, m_relieverDuration) == 0x0825);
static_assert(offsetof(CPlayerRecord, m_groundballPct) == 0x0826);
static_assert(offsetof(CPlayerRecord, m_holdingRunners) == 0x0827);
static_assert(offsetof(CPlayerRecord, m_role) == 0x082b);
static_assert(offsetof(CPlayerRecord, m_catcherArm) == 0x0830);
static_assert(offsetof(CPlayerRecord, m_outfieldArm) == 0x0831);
static_assert(offsetof(CPlayerRecord, m_range) == 0x0832);
static_assert(offsetof(CPlayerRecord, m_passedBalls) == 0x083c);
static_assert(offsetof(CPlayerRecord, m_fieldingPct) == 0x0840);
static_assert(offsetof(CPlayerRecord, m_batRating) == 0x0890);
static_assert(offsetof(CPlayerRecord, m_batRatingVsLhp) == 0x08c0);
static_assert(offsetof(CPlayerRecord, m_batRatingVsRhp) == 0x08f0);
static_assert(offsetof(CPlayerRecord, m_batPostseason) == 0x0920);
static_assert(offsetof(CPlayerRecord, m_batThisWeek) == 0x0950);
static_assert(offsetof(CPlayerRecord, m_batLastWeek) == 0x0980);
static_assert(offsetof(CPlayerRecord, m_batByMonth) == 0x09b0);
static_assert(offsetof(CPlayerRecord, m_batMinors) == 0x0ad0);
static_assert(offsetof(CPlayerRecord, m_batPinchHitting) == 0x0b60);
static_assert(offsetof(CPlayerRecord, m_batHome) == 0x0b90);
static_assert(offsetof(CPlayerRecord, m_batAway) == 0x0bc0);
static_assert(offsetof(CPlayerRecord, m_batCloseLate) == 0x0bf0);
static_assert(offsetof(CPlayerRecord, m_batRisp) == 0x0c20);
static_assert(offsetof(CPlayerRecord, m_pitRating) == 0x0c50);
static_assert(offsetof(CPlayerRecord, m_pitRatingVsLhb) == 0x0c90);
static_assert(offsetof(CPlayerRecord, m_pitRatingVsRhb) == 0x0cd0);
static_assert(offsetof(CPlayerRecord, m_pitPostseason) == 0x0d10);
static_assert(offsetof(CPlayerRecord, m_pitThisWeek) == 0x0d50);
static_assert(offsetof(CPlayerRecord, m_pitLastWeek) == 0x0d90);
static_assert(offsetof(CPlayerRecord, m_pitByMonth) == 0x0dd0);
static_assert(offsetof(CPlayerRecord, m_pitMinors) == 0x0f50);
static_assert(offsetof(CPlayerRecord, m_pitHome) == 0x1010);
static_assert(offsetof(CPlayerRecord, m_pitAway) == 0x1050);
static_assert(offsetof(CPlayerRecord, m_batHistory) == 0x1090);
static_assert(offsetof(CPlayerRecord, m_pitHistory) == 0x16d0);
static_assert(offsetof(CPlayerRecord, m_batGameLog) == 0x1b80);
// The batting log ends at 0x1b80 + 200 x 14 = 0x2670, where its count begins. The pitching log
// runs from 0x2674 for 130 x 13 bytes, and two reserved bytes bring its count to 0x2d10.
static_assert(offsetof(CPlayerRecord, m_batGameLogCount) == 0x2670);
static_assert(offsetof(CPlayerRecord, m_pitGameLog) == 0x2674);
static_assert(offsetof(CPlayerRecord, m_pitGameLogCount) == 0x2d10);
static_assert(offsetof(CPlayerRecord, m_pitcherOfMonthAwards) == 0x2d14);
static_assert(offsetof(CPlayerRecord, m_batterOfMonthAwards) == 0x2d16);
static_assert(offsetof(CPlayerRecord, m_playerOfWeekPitching) == 0x2d18);
static_assert(offsetof(CPlayerRecord, m_playerOfWeekBatting) == 0x2d1a);
static_assert(offsetof(CPlayerRecord, m_yearAwards) == 0x2d1c);
static_assert(offsetof(CPlayerRecord, m_playerOfGameAwards) == 0x2d20);
static_assert(offsetof(CPlayerRecord, m_awardCountsSaved) == 0x2d22);
static_assert(offsetof(CPlayerRecord, m_value) == 0x2d30);
static_assert(offsetof(CPlayerRecord, m_valueByRole) == 0x2d32);
static_assert(offsetof(CPlayerRecord, m_bestGameRuns) == 0x2d48);
static_assert(offsetof(CPlayerRecord, m_bestGameHits) == 0x2d49);
static_assert(offsetof(CPlayerRecord, m_bestGameRbi) == 0x2d4a);
static_assert(offsetof(CPlayerRecord, m_bestGameHomeRuns) == 0x2d4b);
static_assert(offsetof(CPlayerRecord, m_bestGameWalksAllowed) == 0x2d4c);
static_assert(offsetof(CPlayerRecord, m_bestGameStrikeouts) == 0x2d4d);
static_assert(offsetof(CPlayerRecord, m_hitStreakCareerBest) == 0x2d4e);
static_assert(offsetof(CPlayerRecord, m_bestGameHitsAllowed) == 0x2d4f);
static_assert(offsetof(CPlayerRecord, m_lossStreakCareerBest) == 0x2d50);
static_assert(offsetof(CPlayerRecord, m_winStreakCareerBest) == 0x2d51);
static_assert(offsetof(CPlayerRecord, m_longestHomeRunFeet) == 0x2d52);
static_assert(offsetof(CPlayerRecord, m_bestGameSaved) == 0x2d58);
static_assert(offsetof(CPlayerRecord, m_hitStreak) == 0x2d68);
static_assert(offsetof(CPlayerRecord, m_hitStreakBest) == 0x2d69);
static_assert(offsetof(CPlayerRecord, m_rbiStreakBest) == 0x2d6a);
static_assert(offsetof(CPlayerRecord, m_rbiStreak) == 0x2d6b);
static_assert(offsetof(CPlayerRecord, m_homeRunStreakBest) == 0x2d6c);
static_assert(offsetof(CPlayerRecord, m_homeRunStreak) == 0x2d6d);
static_assert(offsetof(CPlayerRecord, m_runStreakBest) == 0x2d6e);
static_assert(offsetof(CPlayerRecord, m_runStreak) == 0x2d6f);
static_assert(offsetof(CPlayerRecord, m_winStreakBest) == 0x2d70);
static_assert(offsetof(CPlayerRecord, m_winStreak) == 0x2d71);
static_assert(offsetof(CPlayerRecord, m_lossStreakBest) == 0x2d72);
static_assert(offsetof(CPlayerRecord, m_lossStreak) == 0x2d73);
static_assert(offsetof(CPlayerRecord, m_homeWinStreakBest) == 0x2d74);
static_assert(offsetof(CPlayerRecord, m_homeWinStreak) == 0x2d75);
static_assert(offsetof(CPlayerRecord, m_homeLossStreakBest) == 0x2d76);
static_assert(offsetof(CPlayerRecord, m_homeLossStreak) == 0x2d77);
static_assert(offsetof(CPlayerRecord, m_awayWinStreakBest) == 0x2d78);
static_assert(offsetof(CPlayerRecord, m_awayWinStreak) == 0x2d79);
static_assert(offsetof(CPlayerRecord, m_awayLossStreakBest) == 0x2d7a);
static_assert(offsetof(CPlayerRecord, m_awayLossStreak) == 0x2d7b);
static_assert(offsetof(CPlayerRecord, m_savesConverted) == 0x2d7c);
// The three contract blocks lie 16 bytes apart, at 0x2d80, 0x2d90 and 0x2da0, so a whole-block
// copy from one to another moves like onto like.
static_assert(offsetof(CPlayerRecord, m_contract) == 0x2d80);
static_assert(offsetof(CPlayerRecord, m_bigLeagueContract) == 0x2d81);
static_assert(offsetof(CPlayerRecord, m_contractYearsLeft) == 0x2d84);
static_assert(offsetof(CPlayerRecord, m_salary) == 0x2d88);
static_assert(offsetof(CPlayerRecord, m_extension) == 0x2d90);
static_assert(offsetof(CPlayerRecord, m_extensionYears) == 0x2d94);
static_assert(offsetof(CPlayerRecord, m_extensionSalary) == 0x2d98);
static_assert(offsetof(CPlayerRecord, m_pendingOffer) == 0x2da0);
static_assert(offsetof(CPlayerRecord, m_offerExtra) == 0x2da0);
static_assert(offsetof(CPlayerRecord, m_offerYears) == 0x2da4);
static_assert(offsetof(CPlayerRecord, m_offerSalary) == 0x2da8);
static_assert(offsetof(CPlayerRecord, m_offerTeam) == 0x2dac);
static_assert(offsetof(CPlayerRecord, m_inRealSeason) == 0x2db0);
static_assert(offsetof(CPlayerRecord, m_retiring) == 0x2db3);
static_assert(offsetof(CPlayerRecord, m_slotFree) == 0x2db4);
static_assert(offsetof(CPlayerRecord, m_hallOfFame) == 0x2db5);
static_assert(offsetof(CPlayerRecord, m_pitchCounts) == 0x2db9);
static_assert(offsetof(CPlayerRecord, m_gamePosition) == 0x2dc3);
// The last named field: 0x2dc5 plus its own byte and 18 reserved bytes gives 0x2dd8, which is
// 11,736.
static_assert(offsetof(CPlayerRecord, m_status) == 0x2dc5);
