#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/Prefetch.h"
#include "model/ObjectArray.h"
#include "model/OutcomeShares.h"
#include "model/PlayerRecord.h"
#include "platform/Object.h"
#include "platform/String.h"

class CFile;
struct CParkRecord;

// One home run, double or triple of the game being played.
struct CHitEvent {
    int32_t m_pitcherId;
    int32_t m_outs;
    int32_t m_runnersOn;
    int32_t m_inning;
};

// The per-game state of a player: cleared when he is constructed and after every game.
// The counts one batting or one pitching credit of a game changes.
constexpr int kCreditChanges = 16;

// A player's credits of a game nobody watches to the lines nothing reads before its end (the
// week's, the venue's, the month's and the hands'), summed until they are added to those lines
// (CGame::CreditTallyOf, gamestats/CreditTallies.cpp).
struct CCreditTally {
    bool m_listed;       // among the game's tallied players
    bool m_batted;
    bool m_pitched;
    bool m_battingHome;
    bool m_pitchingHome;
    // Credits after the game's first have left the season's rates to be made when they are read
    // or at the game's end (FreshenSeasonRates, model/BatterRates.h): while set, the counts
    // they are made of are those of the player's last credit.
    bool m_battingSeasonStale;
    bool m_pitchingSeasonStale;
    // The player's first credit of the game left the rates of his lines that only the tally adds
    // to (and of those no credit of this game adds to) to be made when the tally is added.
    bool m_battingLinesStale;
    bool m_pitchingLinesStale;
    int32_t m_batting[2][kCreditChanges];   // against a left-handed, a right-handed pitcher
    int32_t m_pitching[2][kCreditChanges];  // to left-handed, right-handed batters
};

struct CPlayerGameState {
    uint16_t m_gameErrors;
    uint16_t m_gamePassedBalls;
    uint16_t m_gameStrikes;
    uint16_t m_gamePitches;          // entered into m_pitchCounts by the daily upkeep
    uint16_t m_gamePositionsPlayed[5];
    uint16_t m_gameStamina;          // pitch limit for this game, 0 = none
    uint16_t m_form;                 // pre-game form: 1 hot, 2 cold
    uint16_t m_formGames;
    uint16_t m_leagueRanks[8];       // ranks in eight league categories, for the introductions
    uint16_t m_warmupCount;
    uint16_t m_injuryDaysThisGame;
    int16_t m_injuryPlayKind;        // kind of play (0..7) on which he was hurt in this game
    uint8_t m_reachedOnError;        // his run is unearned
    uint8_t m_saveSituation;
    uint8_t m_loggedIntro;
    uint8_t m_introduced;
    // A new career high of the game has been noted (or passed below its note's threshold):
    // the game notes tell of each at most once a game.
    uint8_t m_notedCareerHighHits;
    uint8_t m_notedCareerHighRbi;
    uint8_t m_notedCareerHighHomeRuns;
    uint8_t m_notedStrikeoutsHigh;
    uint8_t m_notedWalksHigh;
    uint8_t m_notedHitsAllowedHigh;
    uint8_t m_notedRunsHigh;
    uint8_t m_saveChance;
    uint8_t m_warmedUp;
    uint8_t m_warmingUp;
    uint8_t m_injuredThisGame;
    // This game's first credit has recomputed the rates of all the lines a game adds to, so a
    // later one recomputes only the lines it changed.
    uint8_t m_battingRatesFresh;
    uint8_t m_pitchingRatesFresh;
    // A minor-league game credited his level rows: their rates are made as it is taken down.
    uint8_t m_minorBattingRatesOwed;
    uint8_t m_minorPitchingRatesOwed;
    double m_awardScore;             // selection score for the awards and all-star teams
    CHitEvent m_homeRunLog[5];
    CHitEvent m_doubleLog[5];
    CHitEvent m_tripleLog[5];
    CCreditTally m_creditTally;
};

// The lines whose derived values ComputePitchingRates keeps, as bits.
enum PitchingRateLine : unsigned {
    PIT_RATES_SEASON = 1u << 0,
    PIT_RATES_VS_LHB = 1u << 1,
    PIT_RATES_VS_RHB = 1u << 2,
    PIT_RATES_VENUE = 1u << 3,  // home or away, as the call says
    PIT_RATES_WEEK = 1u << 4,
    PIT_RATES_MONTH = 1u << 5,
    PIT_RATES_POSTSEASON = 1u << 6,
    PIT_RATES_ALL_LINES = (1u << 7) - 1
};

// One ballplayer: the saved record followed by the run-time tail that is never saved.
class CPlayer : public CObject, public CPlayerRecord, public CPlayerGameState {
public:
    // Record and run-time tail all zero: empty names, position 0, no ratings or statistics.
    CPlayer();
    ~CPlayer() override;
    CPlayer(const CPlayer&) = delete;
    CPlayer& operator=(const CPlayer&) = delete;
    // Players live in large blocks of their own (PlayerMemory.cpp).
    static void* operator new(std::size_t size);
    static void operator delete(void* place);
    // A new player whose record is the next one of the file, read straight into place rather than
    // over a record cleared first (a league's load reads thousands); where the file ends before
    // the record does, the rest of it is zero. Whole: the file held all of it.
    static std::unique_ptr<CPlayer> ReadNext(CFile& file, bool& whole);

    // Whoever takes the record to write it may change the rating lines (see RatingLinesChanged).
    CPlayerRecord& Record() {
        RatingLinesChanged();
        return *this;
    }
    const CPlayerRecord& Record() const { return *this; }

    // players.dat record n (the player's id). Reading a missing file changes nothing; a record
    // cut short by the end of the file keeps the bytes the file does not hold. The writer opens
    // the file without truncation, or creates it, and is false when the bytes did not land.
    // Record 0 is the count header: it is neither read into a player nor written by one.
    void ReadRecord(int recordNumber);
    bool WriteRecord(int recordNumber) const;

    // Asks for the lines of the record and game state that a game reads or writes, so that they
    // come from memory side by side rather than one stall at a time at their first touch; with
    // realSeason, the lines of the real season's use too.
    void PrefetchGameLines(bool realSeason) const;
    // Asks for the lines the day's upkeep reads and writes (CTeam::DailyUpdate).
    void PrefetchDayLines() const;

    // Names read within their 15-byte fields (a full-width name has no terminator).
    CString LastName() const;
    CString FirstName() const;
    CString Nickname() const;

    // A player imported with a real season's line; made-up players have none.
    bool HasRealSeason() const { return m_batReal.m_games != 0 || m_pitReal.m_games != 0; }

    // Clears this game's lines and the per-game block after a game; the matchup lines, the
    // scratch score and the team tag stay.
    void ResetGameState();
    // Makes a filler of a minor-league game what a new player is, all zero, writing only the parts
    // of his record that a filler is given or credited (his names, ratings and rating lines, his
    // level rows and what follows his past) and of his state of a game: not the 10 KB of his
    // major-league lines, past seasons and game logs, nor his award score, hit logs and credit
    // tally, which he left zero, nor the matchup lines he kept, which are made again before they
    // are read.
    void ClearAsNewWithoutPast();

    // The game logs and the season history hold a fixed number of entries. The adders refuse an
    // entry once the log is full (false) instead of writing into the next field; the counts
    // read from the file are kept within the arrays.
    bool AddBattingGameLog(const CGameLogBatting& entry);
    bool AddPitchingGameLog(const CGameLogPitching& entry);
    int BattingGameLogCount() const;
    int PitchingGameLogCount() const;
    // The first history row whose year is 0 (the season being played), or -1 when all are used.
    int FirstUnusedBattingRow() const;
    int FirstUnusedPitchingRow() const;

    // Every writer of the six rating lines (m_batRating, m_pitRating and their splits) calls this
    // once it has written them, as does every taking of the whole record to write (Record()):
    // the next derivation compares them with what it derived from. Until then it trusts them to
    // be as it left them and does not read them again.
    void RatingLinesChanged() { ++m_ratingLinesVersion; }

    // Ratings, grades and values. The matchup lines against a left- or right-handed opponent, or
    // the overall ones, in this park (none: neutral), left in m_batScratch and m_pitScratch.
    void DeriveRatings(bool opponentLeft, bool useOverall, const CParkRecord* park);
    // The one matchup line a plate appearance reads of a batter (MatchupBatting) or of a pitcher
    // (MatchupPitching), against a left- or right-handed opponent in this park: the bytes
    // DeriveRatings(opponentLeft, false, park) would leave in that scratch line, read where they
    // are kept. The scratch lines are left as they are; the line holds until his next derivation.
    const CBattingLine& MatchupBatting(bool opponentLeft, const CParkRecord* park);
    const CPitchingLine& MatchupPitching(bool opponentLeft, const CParkRecord* park);
    // The shares of that one matchup line, batting or pitching (BattingShares, PitchingShares of
    // MatchupBatting or MatchupPitching): made once and kept beside the line until it is made
    // again, so that a player of the last game, whose lines are kept, has them already.
    const COutcomeShares& MatchupShares(bool pitching, bool opponentLeft, const CParkRecord* park);
    // Asks for the lines MatchupShares reads with the same arguments (the check of what is kept,
    // from its hold to its park, and the shares), ahead of the plate appearance that reads them.
    // Always inline: the compiler takes a function of prefetches alone for one without effect and
    // drops a call to it.
    // In a park the shares looked for are those of both kept parks: which of them is this one is
    // read from the line of the check, itself far from the processor, and the prefetches waited
    // on its reading.
    [[gnu::always_inline]] void PrefetchMatchupShares(bool pitching, bool opponentLeft, const CParkRecord* park) const {
        PrefetchFields(m_derived.m_checkedInHold, m_derived.m_checkedPark);
        static_assert(kKeptParks == 2);
        if (!park) return PrefetchEnds(m_derived.m_shares[SharesSlot(pitching, opponentLeft, 0)]);
        PrefetchEnds(m_derived.m_shares[SharesSlot(pitching, opponentLeft, 1)]);
        PrefetchEnds(m_derived.m_shares[SharesSlot(pitching, opponentLeft, 2)]);
    }
    void ComputeEraGrade();
    void ComputeValues();
    void ComputeActualGrades();
    // Of those grades the overall batting grades alone, the only ones a filler's minor-league game
    // reads (at the plate), for a player whose rating lines are written again before anything
    // reads them or his matchups (a filler, weakened for his level next): the grades are those of
    // the overall line his splits derive, and his lines are left to be derived at the first
    // matchup asked of him.
    void ComputeFillerGrades();
    void ComputeTalentGrades();

    // Rate statistics and recent form.
    void ComputeBattingRates();
    void ComputeRealPitchingRates();
    // The derived values of the season pitching and of the lines a game adds to: the hand lines,
    // the home (or away) line, the week, the current month and the postseason; or only those of
    // the lines named (PitchingRateLine), whose opponents' rates only when opponentsChanged.
    void ComputePitchingRates(bool home, unsigned lines = PIT_RATES_ALL_LINES, bool opponentsChanged = true);
    void RecentPitching(int n);
    void RecentBatting(int n);
    void BattingVsTeam(int team);
    void LastGameBatting();
    int RangeAtPosition(int position) const;

    // Career totals: this season plus all 25 history rows.
    int CareerHomeRuns() const;
    int CareerRuns() const;
    int CareerStolenBases() const;
    int CareerDoubles() const;
    int CareerTriples() const;
    int CareerHits() const;
    int CareerAtBats() const;
    int CareerRbi() const;
    int CareerWalks() const;
    int CareerStrikeouts() const;
    double CareerAverage() const;
    int CareerInningsPitched() const;
    // Whether the past seasons' at-bats are fewer than limit, and their whole innings (thirds
    // carried) at most limit: the rookie rules. They stop at the first rows that decide, since a
    // veteran's past is spread over many rows of the record.
    bool PastAtBatsBelow(int limit) const;
    bool PastInningsAtMost(int limit) const;
    int CareerHitsAllowed() const;
    int CareerHomeRunsAllowed() const;
    int CareerOutsPlusHits() const;
    int CareerWins() const;
    int CareerStrikeoutsPitched() const;
    int CareerWalksAllowed() const;
    int CareerLosses() const;
    int CareerSaves() const;
    int CareerCompleteGames() const;
    int CareerShutouts() const;
    int CareerEarnedRuns() const;
    double CareerEra() const;

    CPlayer* m_responsiblePitcher = nullptr;  // pitching when he last batted
    CBattingLine m_batGame{};        // this game
    CBattingLine m_batScratch{};     // matchup line, rebuilt before each plate appearance
    CPitchingLine m_pitGame{};
    CPitchingLine m_pitScratch{};
    int32_t m_scratchScore = 0;      // all-star selection, player search, roster builder
    char m_teamTag[5]{};             // his team's abbreviation, blank-padded, set by the leader lists
    int32_t m_previousLevel = 0;     // roster level before the computer manager's rebuild

private:
    // The run-time tail as the plain constructor leaves it, and the record left for ReadNext.
    struct CRecordToRead {};
    explicit CPlayer(CRecordToRead);

    // A matchup's lines are kept without a park and in two parks (PlayerRatings.cpp): his places,
    // 0 and 1 + the kept park's index.
    static constexpr int kKeptParks = 2;
    static constexpr int kPlaces = 1 + kKeptParks;
    static constexpr int kMatchups = 4 * kPlaces;

    // What the last DeriveRatings left (PlayerRatings.cpp): the game asks for the same matchup
    // lines two or three times a plate appearance, and re-deriving them from unchanged lines
    // gave the same bytes at a quarter of the engine's time. What a call reads first sits
    // together at the front: the hold check, what the lines were derived from and which matchups
    // are kept.
    struct CDerivedRatings {
        // The CRatingsHold in which the lines, the role and this park's factors were last checked.
        uint32_t m_checkedInHold = 0;
        // m_ratingLinesVersion when the rating lines were last found as the kept copies below.
        uint32_t m_linesVersion = 0;
        bool m_linesKept = false;
        char m_throws = 0;
        uint8_t m_isPitcher = 0;
        uint8_t m_role = 0;    // the role all the matchups were made for
        // The factors of the kept parks as the park records hold them (PlayerRatings.cpp).
        int16_t m_parkFactors[kKeptParks][6]{};
        uint8_t m_checkedPlace = 0;   // the place of m_checkedPark
        uint8_t m_lastParkPlace = 0;  // the place of the kept park he last played in
        uint8_t m_parksReturnedTo = 0;  // by bit, the kept parks he came back to after another
        // Which halves of each matchup are kept (kBattingHalf, kPitchingHalf), by MatchupIndex: a
        // batter's plate appearance reads his batting line alone, a pitcher's his pitching line.
        uint8_t m_matchupKept[kMatchups]{};
        // Which shares are kept, by SharesSlot: only of matchups that are kept, so that a cleared
        // matchup clears its shares with it.
        uint16_t m_sharesKept = 0;
        const CParkRecord* m_checkedPark = nullptr;
        // The lines, read only where the fields above say they are kept.
        CBattingLine m_batMatchups[kMatchups]{};
        CPitchingLine m_pitMatchups[kMatchups]{};
        CBattingLine m_batLines[3]{};   // the six rating lines as the derivation left them
        CPitchingLine m_pitLines[3]{};
        // The shares of the matchups made without the overall lines, by SharesSlot.
        COutcomeShares m_shares[2 * 2 * kPlaces]{};
    };
    enum : uint8_t { kBattingHalf = 1, kPitchingHalf = 2, kBothHalves = 3 };
    // The index of a matchup: (opponent left-handed) + 2 x (overall lines) + 4 x place.
    static int MatchupIndex(bool opponentLeft, bool useOverall, int place) {
        return int(opponentLeft) + 2 * int(useOverall) + 4 * place;
    }
    // The slot of a matchup's shares, of the matchups made without the overall lines: (opponent
    // left-handed) + 2 x place + 2 x places x (pitching).
    static int SharesSlot(bool pitching, bool opponentLeft, int place) {
        return int(opponentLeft) + 2 * place + 2 * kPlaces * int(pitching);
    }
    void DeriveRatingLines();
    // Derives the rating lines again unless they are as the last derivation left them; checked:
    // they were found so in the hold in force.
    void KeepRatingLinesDerived(bool checked);
    // Checks what the kept matchups were made from, makes the halves asked for of the one asked
    // for where they are not kept, and returns its index.
    int KeptMatchup(bool opponentLeft, bool useOverall, const CParkRecord* park, uint8_t halves);
    void MakeMatchupLines(int matchup, uint8_t halves, bool opponentLeft, bool useOverall, const CParkRecord* park);
    // The place of the kept park with the park's factors (0 without a park), or -1 if none has them.
    int KeptPlaceOf(const CParkRecord* park) const;
    // The place of the park: a kept one's, or that of a kept park given up for it, whose matchups
    // and shares are cleared.
    int KeepPark(const CParkRecord* park);
    // Notes that he plays at the place, which was kept.
    void NoteParkPlayed(int place);
    // MatchupShares where they were not found kept in the hold in force: checks the matchup and
    // makes the shares in their slot when they are not kept (MakeMatchupShares, out of line, where
    // the check does not find them kept as they were).
    [[gnu::noinline]] const COutcomeShares& CheckMatchupShares(bool pitching, bool opponentLeft,
                                                              const CParkRecord* park);
    [[gnu::noinline]] const COutcomeShares& MakeMatchupShares(bool pitching, bool opponentLeft,
                                                             const CParkRecord* park);
    uint32_t m_ratingLinesVersion = 0;  // counts the RatingLinesChanged calls
    CDerivedRatings m_derived;
};

class CPlayerArray : public CObjectArray {};

// While one is held (a game nobody watches, in which nothing changes a player's rating lines,
// hand, pitcher flag or role, nor a park's factors), DeriveRatings compares what it derives from
// with what it derived from before only at a player's first call in each park; later calls take
// the kept matchups at once. A hold ended, or one held inside another, has every player checked
// again.
class CRatingsHold {
public:
    CRatingsHold();
    ~CRatingsHold();
    CRatingsHold(const CRatingsHold&) = delete;
    CRatingsHold& operator=(const CRatingsHold&) = delete;

private:
    uint32_t m_outer;
};

// Index of the month lines: 0 March/April (and any earlier month) .. 5 September/October (and
// any later month).
int MonthLineIndex(int month);

// Component ERA from hits, home runs, walks plus hit batsmen and batters faced over whole innings.
double ComponentEra(int hits, int homeRuns, int walksAndHbp, int battersFaced, int innings);
// A pitching season's rates (ERA, per-nine figures, component ERA), and its opponents' rates when
// opponentsChanged is set. A rate whose divisor is 0 keeps its old value.
void ComputeSeasonPitchingRates(CPitchingTotals& season, bool opponentsChanged);

// All players of the league (element k holds id k + 1), and the retired players where a
// screen has loaded them.
extern CPlayerArray g_players;
extern CPlayerArray g_retiredPlayers;

// The player with this id, or nullptr when no element of g_players holds it.
CPlayer* FindPlayer(int id);

// Whether a draft may take the player now: a slot in use, under contract with nobody, and without
// experience unless a draft of all unsigned players is pending.
bool IsDraftable(const CPlayer& player);

// The count headers: the first four bytes of players.dat and retired.dat. A missing file counts
// 0; a count the file cannot hold (a damaged or foreign file) is cut to the records it holds.
int ReadPlayerCount();
bool WritePlayerCount(int count);
int ReadRetiredCount();
bool WriteRetiredCount(int count);
void ReadRetiredPlayer(int recordNumber, CPlayer& player);
bool WriteRetiredPlayer(int recordNumber, const CPlayer& player);

// Each player of the list to players.dat under his own id (a later one of the same id wins),
// through one opening of the file: the same bytes in the same places as one WriteRecord each.
// A player without an id (0) is passed over and makes the result false, as his WriteRecord does.
bool WritePlayers(const CPlayerArray& players);

// Start-up and shut-down: every player of players.dat into g_players, and back.
void ReadAllPlayers();
bool WriteAllPlayers();
// The retired players of retired.dat into g_retiredPlayers (its old elements are deleted).
void ReadAllRetiredPlayers();
