/*
 * Credits a batter's plays call by call in a prepared game, then checks what each call moved: his
 * batting lines and rates, the pitcher's share, the record book, the career-high notes and the
 * news files. The credits go through Bat, or through CreditRunner for runs and steals. All of them
 * act on the fixture's single game, so the order of calls within a test matters, and tests that
 * loop over cases either compare with a value read just before or reset the lines first. Seeding a
 * counter or a book entry just under the mark lets one more credit bring about the take under
 * test. News and notes are read back as text, so the wording of an announcement is part of what is
 * checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "CaseName.h"
#include "gamestats/AccountingFixture.h"
#include "gamestats/PlayRecordEntries.h"

namespace {

using namespace plays;

class BattingAccounting : public AccountingFixture {};

// Expected counters after all the credits of a case. The tables fill it by position, so the order
// matters: plate appearances, at-bats, hits, total bases, RBI, walks, sacrifice flies.
struct CCounts {
    int m_pa, m_ab, m_h, m_tb, m_rbi, m_bb, m_sf;
};

// A template because the season totals and the shorter split lines are different types that share
// these member names. The trace names the line that failed, since one test checks six of them.
template <class Line>
void ExpectCounts(const Line& line, const CCounts& c, const char* which) {
    SCOPED_TRACE(which);
    EXPECT_EQ(line.m_plateAppearances, c.m_pa);
    EXPECT_EQ(line.m_atBats, c.m_ab);
    EXPECT_EQ(line.m_hits, c.m_h);
    EXPECT_EQ(line.m_totalBases, c.m_tb);
    EXPECT_EQ(line.m_rbi, c.m_rbi);
    EXPECT_EQ(line.m_walks, c.m_bb);
    EXPECT_EQ(line.m_sacrificeFlies, c.m_sf);
}

// One play as the list of credits it takes, in order, with the counts expected once all of them
// are in. Extra-base hits stand apart because only the season totals are checked for them.
struct CPlayCase {
    const char* m_name;
    std::vector<std::array<int, 16>> m_calls;
    CCounts m_counts;
    int m_extraBaseHits;
};

// The home run credit carries no RBI, so its run comes from kRbi: 4 total bases and 1 RBI in the
// end. In the sacrifice fly the correction takes one at-bat away and adds the fly, then kOut adds
// a plate appearance and an at-bat: -1 + 1 leaves 0 at-bats in 1 plate appearance.
const CPlayCase kPlayCases[] = {
    {"walk", {kWalk}, {1, 0, 0, 0, 0, 1, 0}, 0},
    {"home run with its separate run", {kHomeRun, kRbi}, {1, 1, 1, 4, 1, 0, 0}, 1},
    {"sacrifice fly: the correction, then the fly out and the run", {kSacrificeFlyCorrection, kOut, kRbi},
     {1, 0, 0, 0, 1, 0, 1}, 0},
    {"a run taken back lowers every RBI counter", {kSingle, kRbi, kRbiTakenBack}, {1, 1, 1, 1, 0, 0, 0}, 0},
};

class PlayLines : public BattingAccounting, public ::testing::WithParamInterface<CPlayCase> {};

// Every play reaches the game, week, season and split lines and the pitcher's share.
TEST_P(PlayLines, ReachTheGameWeekSeasonAndSplitLinesAndThePitchersShare) {
    // The credits are applied one after another and checked only at the end, so a correction may
    // pass through a state that no play leaves behind.
    const CPlayCase& c = GetParam();
    CPlayer& batter = *G().m_batter;
    CPlayer& pitcher = *G().m_pitcher;
    // Both hands are fixed because they choose the split lines: a right-hander's pitch goes to the
    // batter's m_batVsRhp, a left-handed batter's results to the pitcher's m_pitVsLhb.
    pitcher.m_throws = 'R';
    batter.m_bats = 'L';
    for (const auto& call : c.m_calls) Bat(call);
    ExpectCounts(batter.m_batGame, c.m_counts, "game");
    ExpectCounts(batter.m_batThisWeek, c.m_counts, "week");
    ExpectCounts(batter.m_batSeason, c.m_counts, "season");
    ExpectCounts(batter.m_batAway, c.m_counts, "away");
    ExpectCounts(batter.m_batByMonth[1], c.m_counts, "May");
    ExpectCounts(batter.m_batVsRhp, c.m_counts, "against right-handers");
    EXPECT_EQ(batter.m_batSeason.m_extraBaseHits, c.m_extraBaseHits);
    // Plate appearances cannot be negative, so a sum of zero proves that each of these four lines
    // stayed untouched.
    EXPECT_EQ(batter.m_batHome.m_plateAppearances + batter.m_batVsLhp.m_plateAppearances +
                  batter.m_batPostseason.m_plateAppearances + batter.m_batPinchHitting.m_plateAppearances,
              0);
    EXPECT_EQ(pitcher.m_pitSeason.m_sacrificeFlies, c.m_counts.m_sf);
    EXPECT_EQ(pitcher.m_pitSeason.m_rbiAllowed, c.m_counts.m_rbi);
    EXPECT_EQ(pitcher.m_pitVsLhb.m_rbiAllowed, c.m_counts.m_rbi);
    // The row is the fixture's inning, 3, and the column its batting side, 0.
    EXPECT_EQ(G().m_inningHits[3][0], c.m_counts.m_h);
}

// GoogleTest takes only letters, digits and underscores in a parameter's test name, so the free
// text of the case goes through CaseName.
INSTANTIATE_TEST_SUITE_P(EveryPlay, PlayLines, ::testing::ValuesIn(kPlayCases),
                         [](const auto& info) { return CaseName(info.param.m_name); });

TEST_F(BattingAccounting, PostseasonMovesOnlyTheGameWeekAndPostseasonLinesAndStillNotesCareerHighs) {
    g_league->m_inPostseason = 1;
    CPlayer& batter = *G().m_batter;
    // With a best of 2 the third single below is the first to beat it, which is when the note is
    // due.
    batter.m_bestGameHits = 2;
    // Copied before the credits so that the pitcher's whole season line can be compared
    // afterwards, not just chosen counters.
    const CPitchingTotals pitcherBefore = G().m_pitcher->m_pitSeason;
    for (int i = 0; i < 3; ++i) Bat(kSingle);
    Bat(kRbi);
    EXPECT_EQ(batter.m_batGame.m_hits, 3);
    EXPECT_EQ(batter.m_batThisWeek.m_hits, 3);
    EXPECT_EQ(batter.m_batPostseason.m_hits, 3);
    EXPECT_EQ(batter.m_batPostseason.m_rbi, 1);
    EXPECT_EQ(batter.m_batSeason.m_plateAppearances, 0);
    EXPECT_EQ(batter.m_batAway.m_plateAppearances, 0);
    EXPECT_EQ(std::memcmp(&pitcherBefore, &G().m_pitcher->m_pitSeason, sizeof pitcherBefore), 0);
    // Entry 4 is the league's season hits mark. It stays empty because the postseason hits never
    // reach the season line.
    EXPECT_EQ(League(4).m_value, 0);
    EXPECT_FALSE(G().m_recordsChanged);
    EXPECT_NE(Notes().find(Name(&batter) + " set a career high for hits in a game !"), std::string::npos);
}

TEST_F(BattingAccounting, MonthLinesGatherTheSeasonsEnds) {
    // Pairs of calendar month and line index. The index is the month less 4, held within 0 to 5,
    // so March falls in with April and October with September.
    constexpr int kMonths[][2] = {{3, 0}, {4, 0}, {5, 1}, {8, 4}, {9, 5}, {10, 5}};
    for (const auto& [month, index] : kMonths) {
        SCOPED_TRACE(month);
        g_league->m_month = int16_t(month);
        // Read anew for each month because two months can share a line: April starts from the
        // count March left there.
        const int before = G().m_batter->m_batByMonth[index].m_plateAppearances;
        Bat(kOut);
        EXPECT_EQ(G().m_batter->m_batByMonth[index].m_plateAppearances, before + 1);
    }
}

// Pointers to members let one test body reach a different split line of the pitcher and of the
// batter for each throwing hand.
struct CSwitchCase {
    char m_throws;
    CPitchingLine CPlayerRecord::*m_pitcherLine;
    CBattingLine CPlayerRecord::*m_batterLine;
};
// Against a left-hander the switch hitter bats right, so the pitcher is charged under m_pitVsRhb,
// while the batter's own line goes by the pitcher's hand, m_batVsLhp.
const CSwitchCase kSwitchCases[] = {{'L', &CPlayerRecord::m_pitVsRhb, &CPlayerRecord::m_batVsLhp},
                        {'R', &CPlayerRecord::m_pitVsLhb, &CPlayerRecord::m_batVsRhp}};

class SwitchHitter : public BattingAccounting, public ::testing::WithParamInterface<CSwitchCase> {};

// A switch hitter is charged to the pitcher as batting against his hand.
TEST_P(SwitchHitter, IsChargedToThePitcherAsBattingAgainstHisHand) {
    const CSwitchCase& c = GetParam();
    G().m_batter->m_bats = 'S';
    G().m_pitcher->m_throws = c.m_throws;
    Bat(kSingle);
    // The single alone carries no RBI, and the pitcher's side is checked by the RBI he allowed.
    Bat(kRbi);
    EXPECT_EQ((G().m_pitcher->*c.m_pitcherLine).m_rbiAllowed, 1);
    EXPECT_EQ((G().m_batter->*c.m_batterLine).m_hits, 1);
}

// The throwing hand itself, L or R, is the test name.
INSTANTIATE_TEST_SUITE_P(PitcherThrows, SwitchHitter, ::testing::ValuesIn(kSwitchCases),
                         [](const auto& info) { return std::string(1, info.param.m_throws); });

TEST_F(BattingAccounting, OnlyAPinchHitterGetsThePinchHittingLine) {
    // The second number is what one plate appearance must add to the pinch-hitting line. A
    // designated hitter and a pinch runner add nothing.
    constexpr int kCodes[][2] = {{POS_PH, 1}, {POS_DH, 0}, {POS_SS, 0}, {POS_PR, 0}};
    for (const auto& [code, counted] : kCodes) {
        SCOPED_TRACE(code);
        // The position is looked at for each credit, so one batter can go through all the codes in
        // the same game. His pinch-hitting count stays at 1 after the first code, which is why
        // each step compares with the value before it.
        G().m_batter->m_gamePosition = uint8_t(code);
        const int before = G().m_batter->m_batPinchHitting.m_plateAppearances;
        Bat(kOut);
        EXPECT_EQ(G().m_batter->m_batPinchHitting.m_plateAppearances, before + counted);
    }
}

TEST_F(BattingAccounting, RatesCountInterferenceAndSacrificeFliesOnBaseAndKeepValuesWithoutADivisor) {
    CPlayer& batter = *G().m_batter;
    // A value the formula would not give by chance: if the rate were recomputed or cleared without
    // a divisor, 1.5 would be lost.
    batter.m_batSeason.m_runsCreated = 1.5;
    // Interference alone: a plate appearance without at-bat, walk or hit: no runs-created divisor.
    Bat(kInterference);
    EXPECT_EQ(batter.m_batSeason.m_runsCreated, 1.5);
    ++batter.m_batSeason.m_catcherInterference;  // the simulator counts it itself
    // With the interference above, these calls add up to 4 plate appearances, 1 at-bat (-1 + 1 + 0
    // + 1), 1 hit for 2 bases, 1 walk and 1 sacrifice fly.
    Bat(kSacrificeFlyCorrection);
    Bat(kOut);
    Bat(kWalk);
    Bat(kDouble);
    const CBattingTotals& s = batter.m_batSeason;
    EXPECT_EQ(s.m_plateAppearances, 4);
    // Hit, walk, sacrifice fly and interference each count as a time on base, the 0 being hit
    // batsmen: 4 / 4 = 1.0. With a slugging of 2 / 1 that gives the 3.0 of m_ops.
    EXPECT_DOUBLE_EQ(s.m_obp, (1 + 1 + 0 + 1 + 1) / 4.0);
    EXPECT_DOUBLE_EQ(s.m_avg, 1.0);
    EXPECT_DOUBLE_EQ(s.m_slg, 2.0);
    EXPECT_DOUBLE_EQ(s.m_isolatedPower, 1.0);
    EXPECT_DOUBLE_EQ(s.m_ops, 3.0);
    // (H + BB + HBP + CS - GDP) x (TB + 0.26 (BB - IBB + HBP) + 0.52 (SH + SF + SB)) / (AB + BB + HBP + SH + SB)
    EXPECT_DOUBLE_EQ(s.m_runsCreated, 2 * (2 + 0.26 + 0.52) / 2);
    // The away line works out its rate differently from the season's: only the hit and the walk
    // count, over the same 4 plate appearances.
    EXPECT_DOUBLE_EQ(batter.m_batAway.m_obp, 2 / 4.0);
}

// m_best is the career high before the game and m_bestAfter the one expected after m_hits singles.
// The high must follow the hits whether or not a note is written.
struct CCareerHighCase {
    const char* m_name;
    int m_best;
    int m_hits;
    bool m_noted;
    int m_bestAfter;
};
// From 2, the third hit is noted and the fourth raises the high to 4 without a second note. From
// 1, the second hit already beats the high but is not above two, so nothing is written, and the
// third stays silent because the game's one chance is used.
constexpr CCareerHighCase kCareerHighCases[] = {
    {"best 2, four hits: noted at the third", 2, 4, true, 4},
    {"best 1, three hits: the raise to 2 sets the flag", 1, 3, false, 3},
    {"best 5, three hits: no new high", 5, 3, false, 5},
};

class HitsCareerHigh : public BattingAccounting, public ::testing::WithParamInterface<CCareerHighCase> {};

// A career high is noted once a game, and only above two.
TEST_P(HitsCareerHigh, IsNotedOnceAGameAndOnlyAboveTwo) {
    const CCareerHighCase& c = GetParam();
    CPlayer& batter = *G().m_batter;
    batter.m_bestGameHits = uint8_t(c.m_best);
    for (int i = 0; i < c.m_hits; ++i) Bat(kSingle);
    const std::string note = Name(&batter) + " set a career high for hits in a game !";
    const std::string notes = Notes();
    EXPECT_EQ(notes.find(note) != std::string::npos, c.m_noted);
    // The first and the last occurrence being the same place means the note is there at most once.
    // When it is missing, both searches give npos and the check still holds.
    EXPECT_EQ(notes.find(note), notes.rfind(note));
    EXPECT_EQ(batter.m_bestGameHits, c.m_bestAfter);
}

INSTANTIATE_TEST_SUITE_P(ACareerHigh, HitsCareerHigh, ::testing::ValuesIn(kCareerHighCases),
                         [](const auto& info) { return CaseName(info.param.m_name); });

TEST_F(BattingAccounting, SingleGameAtBatsCountTowardTheExtraInningEntryFromTheTenthOn) {
    g_league->m_year = 2001;
    g_league->m_month = 6;
    g_league->m_dayOfMonth = 14;
    CPlayer& batter = *G().m_batter;
    // The book starts level with what the batter will reach, held by an id that is not his, so the
    // test also shows that equalling another player's mark takes the entry.
    League(36).m_value = 6;
    League(36).m_playerId = 999;
    G().m_inning = 9;
    for (int i = 0; i < 6; ++i) Bat(kOut);
    // The value is the same before and after the take, so only the holder and the date can show
    // that it happened.
    EXPECT_EQ(League(36).m_value, 6);
    EXPECT_EQ(League(36).m_playerId, batter.m_playerId);
    EXPECT_EQ(League(36).m_day, 14);
    EXPECT_EQ(League(36).m_month, 6);
    EXPECT_EQ(League(36).m_year, 2001);
    EXPECT_EQ(CRecordBook::HolderName(League(36)), Name(&batter).c_str());
    EXPECT_EQ(CRecordBook::TeamName(League(36)), "Club1");
    EXPECT_EQ(League(35).m_value, 0);
    // In the 11th the next at-bat leaves entry 36 alone and goes to entry 35. The count is that of
    // the whole game, 6 + 1 = 7, not of the extra innings alone.
    G().m_inning = 11;
    Bat(kOut);
    EXPECT_EQ(League(36).m_value, 6);
    EXPECT_EQ(League(35).m_value, 7);
    // At-bat records are news, but not for the commentary after a hit.
    EXPECT_FALSE(G().m_newRecordHolder);
    const std::string name = Name(&batter);
    const std::vector<std::string> expected = {
        "1     C1: " + name + " sets a new single game NL-Record for At-Bats with 6 !!!",
        "1     C1: " + name + " sets a new single Extra-Inning Game NL-Record for At-Bats with 7 !!!"};
    EXPECT_EQ(NewsLines("news\\lnews.txt"), expected);
}

// A take writes the holder as he is at that take: his names and club and the day, even when the
// same player took an entry earlier in the game under other ones, or another player took one.
struct CTakerCase {
    const char* m_name;
    // Runs between the two takes and alters what the second one should write. A plain function
    // pointer is enough because the lambdas of the table capture nothing.
    void (*m_change)(CGame& game, CPlayer& batter, CPlayer& other);
    bool m_otherTakes;  // the other player is at bat for the second take
    const char* m_club;
    int m_day;
};

const CTakerCase kTakerCases[] = {
    {"the same player again", [](CGame&, CPlayer&, CPlayer&) {}, false, "Club1", 14},
    {"his first name edited", [](CGame&, CPlayer& b, CPlayer&) { TextToField("Zebediah", b.m_firstName, kNameWidth); },
     false, "Club1", 14},
    {"his last name edited", [](CGame&, CPlayer& b, CPlayer&) { TextToField("Quill", b.m_lastName, kNameWidth); },
     false, "Club1", 14},
    {"his club renamed, cut to twenty letters",
     [](CGame& g, CPlayer&, CPlayer&) {
         // This changes the club's record in the running game, so the second take has to read the
         // name again instead of reusing what the first one wrote.
         CTeamRecord& club = g.Team(0)->m_record;
         TextToField("Abcdefghijklmnopqrstuvwxyz", club.m_name, sizeof club.m_name);
     },
     false, "Abcdefghijklmnopqrst", 14},
    {"the next day", [](CGame&, CPlayer&, CPlayer&) { g_league->m_dayOfMonth = 15; }, false, "Club1", 15},
    {"another player whose id is 64 higher",
     [](CGame&, CPlayer& b, CPlayer& o) {
         // Ids that lie 64 apart agree in their low six bits, so a lookup by those bits alone
         // would mistake one player for the other.
         o.m_playerId = b.m_playerId + 64;
         TextToField("Other", o.m_lastName, kNameWidth);
     },
     true, "Club1", 14},
};

class RecordTakers : public BattingAccounting, public ::testing::WithParamInterface<CTakerCase> {};

TEST_P(RecordTakers, NameTheHolderAsHeIsAtTheTake) {
    const CTakerCase& c = GetParam();
    g_league->m_year = 2001;
    g_league->m_month = 6;
    g_league->m_dayOfMonth = 14;
    CPlayer& batter = *G().m_batter;
    CPlayer& other = *Batter(1);
    Bat(kOut);
    // The first out must have taken the entry, with a value of 1, or the second out would not be a
    // second take.
    ASSERT_EQ(League(36).m_playerId, batter.m_playerId);
    c.m_change(G(), batter, other);
    CPlayer& taker = c.m_otherTakes ? other : batter;
    G().m_batter = &taker;
    // Puts the taker level with the entry, so his next at-bat makes 2. For the same batter this is
    // already his count; the other player has not batted yet.
    taker.m_batGame.m_atBats = 1;
    Bat(kOut);
    const CRecordEntry& entry = League(36);
    EXPECT_EQ(entry.m_value, 2);
    EXPECT_EQ(entry.m_playerId, taker.m_playerId);
    // The expected name is built after the change, so it already holds an edited first or last
    // name.
    EXPECT_EQ(CRecordBook::HolderName(entry), Name(&taker).c_str());
    EXPECT_EQ(CRecordBook::TeamName(entry), c.m_club);
    EXPECT_EQ(entry.m_day, c.m_day);
    EXPECT_EQ(entry.m_month, 6);
    EXPECT_EQ(entry.m_year, 2001);
}

INSTANTIATE_TEST_SUITE_P(ASecondTake, RecordTakers, ::testing::ValuesIn(kTakerCases),
                         [](const auto& info) { return CaseName(info.param.m_name); });

// What a take writes of the holder's names and club: each field up to its first zero byte (whole
// when it fills its width), the club cut to the entry's twenty letters, and zeros after them,
// whatever the fields hold past their ends.
struct CHolderFieldsCase {
    // The fields are std::string because they carry raw bytes, zeros included. m_holder and m_team
    // list only the bytes before the padding, and must be no longer than the entry's fields or the
    // padding length in the test would wrap around.
    const char* m_name;
    std::string m_first;  // the field's bytes, the rest of it zero
    std::string m_last;
    std::string m_club;
    std::string m_holder;  // the entry's bytes, the rest of it zero
    std::string m_team;
};

// The explicit lengths keep the bytes after an embedded zero, where a plain literal would stop at
// it. They are the leftovers that must not reach the book: "Al" and "Ox" give "Al Ox". An empty
// first name still leaves the separating space, " Ox".
const CHolderFieldsCase kHolderFieldsCases[] = {
    {"names that fill their fields", "Bartholomewsson", "Featherstonehau", "Club1", "Bartholomewsson Featherstonehau",
     "Club1"},
    {"bytes past the ends of the names", std::string("Al\0Junk", 7), std::string("Ox\0\x7fzzzzzzzzzzzz", 15),
     std::string("Club\0Leftover", 13), "Al Ox", "Club"},
    {"an empty first name", "", "Ox", "Abcdefghijklmnopqrstuvwxyz", " Ox", "Abcdefghijklmnopqrst"},
};

class RecordHolderFields : public BattingAccounting, public ::testing::WithParamInterface<CHolderFieldsCase> {};

TEST_P(RecordHolderFields, KeepTheNamesUpToTheirEndsAndZerosAfter) {
    const CHolderFieldsCase& c = GetParam();
    // Clears the field, then copies at most its width. A text as long as the field therefore
    // leaves no zero at its end, which is the case the first row needs.
    const auto fill = [](char* field, size_t width, const std::string& bytes) {
        std::memset(field, 0, width);
        std::memcpy(field, bytes.data(), std::min(width, bytes.size()));
    };
    CPlayer& batter = *G().m_batter;
    fill(batter.m_firstName, kNameWidth, c.m_first);
    fill(batter.m_lastName, kNameWidth, c.m_last);
    CTeamRecord& club = G().Team(0)->m_record;
    fill(club.m_name, sizeof club.m_name, c.m_club);
    Bat(kOut);
    const CRecordEntry& entry = League(36);
    ASSERT_EQ(entry.m_playerId, batter.m_playerId);
    // Built with the full size of the field, so the comparison covers the bytes after the name too
    // and any leftover there fails the test.
    EXPECT_EQ(std::string(entry.m_holderName, sizeof entry.m_holderName),
              c.m_holder + std::string(sizeof entry.m_holderName - c.m_holder.size(), '\0'));
    EXPECT_EQ(std::string(entry.m_teamName, sizeof entry.m_teamName),
              c.m_team + std::string(sizeof entry.m_teamName - c.m_team.size(), '\0'));
}

INSTANTIATE_TEST_SUITE_P(AFirstTake, RecordHolderFields, ::testing::ValuesIn(kHolderFieldsCases),
                         [](const auto& info) { return CaseName(info.param.m_name); });

// Rookies have fewer than 130 at-bats before the season.
class RookieBatter : public BattingAccounting, public ::testing::WithParamInterface<int> {};

TEST_P(RookieBatter, HasFewerThan130AtBatsBeforeTheSeason) {
    const int earlier = GetParam();
    // 129 earlier at-bats still make a rookie, 130 no longer do.
    const int rookie = earlier < 130 ? 1 : 0;
    CPlayer& batter = *G().m_batter;
    // The earlier at-bats are placed in the batter's history under a past year, not in his current
    // season line.
    batter.m_batHistory[0].m_year = 1999;
    batter.m_batHistory[0].m_atBats = uint16_t(earlier);
    Bat(kSingle);
    EXPECT_EQ(League(5).m_value, rookie);
    // An id of 0 means nobody has taken the entry.
    EXPECT_EQ(League(5).m_playerId, rookie ? batter.m_playerId : 0);
    // The ordinary season hits entry is taken in both cases, which shows that the single was
    // counted and only the rookie entry made the difference.
    EXPECT_EQ(League(4).m_value, 1);
}

INSTANTIATE_TEST_SUITE_P(EarlierAtBats, RookieBatter, ::testing::Values(129, 130),
                         [](const auto& info) { return std::to_string(info.param) + "AtBats"; });

// The announcements are written in their turn, or in a game nobody watches (its credits
// tallied, its news batched) held back until its news batch ends, with nothing in the notes before.
struct CAnnouncedCase {
    const char* m_name;
    bool m_unwatched;
};

const CAnnouncedCase kAnnouncedCases[] = {{"in their turn", false}, {"at the end of a game nobody watches", true}};

class AnnouncedTakes : public BattingAccounting, public ::testing::WithParamInterface<CAnnouncedCase> {};

TEST_P(AnnouncedTakes, PassingATeammateWhoHoldsBothAtBatRecordsAnnouncesTheLeagueThenTheClub) {
    const bool unwatched = GetParam().m_unwatched;
    CPlayer& batter = *G().m_batter;
    const CPlayer* mate = Batter(1);
    // A teammate holds both season entries at 40 and the batter stands at 40 himself, so a single
    // out makes 41 and passes him in the league's and the club's book at once.
    for (CRecordEntry* entry : {&League(2), &Club(2)}) {
        entry->m_value = 40;
        entry->m_playerId = mate->m_playerId;
    }
    batter.m_batSeason.m_atBats = 40;
    if (unwatched) {
        // An open news batch and tallied credits together make this the unwatched game. Both have
        // to be in place before the credit.
        G().m_newsBatch.emplace();
        G().m_tallyCredits = true;
    }
    Bat(kOut);
    if (unwatched) {
        EXPECT_EQ(Notes(), "");
        // The tallies are ended while the batch is still open, and ending the batch then writes
        // the held news. Files and notes can be read only after both.
        G().EndCreditTallies();
        G().m_newsBatch.reset();
    }
    const std::string name = Name(&batter);
    // The league file names the club twice, in the C1 prefix and in the club record's title. The
    // club's own file has no prefix and says Team-Record. In both the league record comes first.
    EXPECT_EQ(NewsLines("news\\lnews.txt"),
              (std::vector<std::string>{"1     C1: " + name + " sets a new season NL-Record for At-Bats with 41 !!!",
                                        "1     C1: " + name + " sets a new season Club1-Record for At-Bats with 41 !!!"}));
    EXPECT_EQ(NewsLines("news\\tnews1.txt"),
              (std::vector<std::string>{"1     " + name + " sets a new season NL-Record for At-Bats with 41 !!!",
                                        "1     " + name + " sets a new season Team-Record for At-Bats with 41 !!!"}));
    EXPECT_NE(Notes().find(name + " sets a new season NL-Record for At-Bats with 41 !!!"), std::string::npos);
    EXPECT_NE(Notes().find(name + " sets a new season Team-Record for At-Bats with 41 !!!"), std::string::npos);
    EXPECT_EQ(League(2).m_playerId, batter.m_playerId);
    EXPECT_EQ(Club(2).m_playerId, batter.m_playerId);
    // Season at-bat records, like those of a single game, leave no holder for the commentary,
    // though the book itself is marked as changed.
    EXPECT_FALSE(G().m_newRecordHolder);
    EXPECT_TRUE(G().m_recordsChanged);
}

// A news line written after the announcements, on a day the files have no heading for yet, follows
// them under the one heading of the day, whether it is what has the held announcements written.
TEST_P(AnnouncedTakes, ALineWrittenAfterThemFollowsThemUnderTheDaysOneHeading) {
    const bool unwatched = GetParam().m_unwatched;
    CPlayer& batter = *G().m_batter;
    // Clearing the day of the last heading in the league's news, and below in the club's, makes
    // the next line written to each file bring a heading with it.
    g_league->m_newsHeadingDay[0] = 0;
    CTeam& club = *G().Team(0);
    club.m_record.m_tnewsDay = 0;
    batter.m_batSeason.m_atBats = 40;
    League(2).m_value = Club(2).m_value = 40;
    League(2).m_playerId = Club(2).m_playerId = Batter(1)->m_playerId;
    if (unwatched) {
        G().m_newsBatch.emplace();
        G().m_tallyCredits = true;
    }
    Bat(kOut);
    // In the unwatched game the announcements are still held back when these lines are appended,
    // yet they must end up ahead of them in the files.
    g_league->AppendLeagueNews("1     after");
    club.AppendTeamNews("1     after");
    if (unwatched) {
        G().EndCreditTallies();
        G().m_newsBatch.reset();
    }
    for (const char* file : {"news\\lnews.txt", "news\\tnews1.txt"}) {
        // Read directly instead of through NewsLines, which would drop the very heading lines that
        // are counted here.
        CStdioFile in;
        ASSERT_TRUE(in.Open(LeagueFilePath(file), CFile::modeRead)) << file;
        std::vector<std::string> lines;
        for (CString line; in.ReadString(line);) lines.emplace_back(static_cast<const char*>(line));
        // Three lines of heading, the league and club announcements and the appended line make
        // six. A second heading would push the number up.
        ASSERT_EQ(lines.size(), 6u) << file;
        EXPECT_EQ(lines[0], "~") << file;
        EXPECT_EQ(lines[2].rfind("6 ", 0), 0u) << file;
        EXPECT_NE(lines[3].find("NL-Record for At-Bats with 41"), std::string::npos) << file;
        EXPECT_NE(lines[4].find("-Record for At-Bats with 41"), std::string::npos) << file;
        EXPECT_EQ(lines[5], "1     after") << file;
    }
}

INSTANTIATE_TEST_SUITE_P(Announcements, AnnouncedTakes, ::testing::ValuesIn(kAnnouncedCases),
                         [](const auto& info) { return CaseName(info.param.m_name); });

// A club record below its threshold passes silently.
class ClubWalkRecord : public BattingAccounting, public ::testing::WithParamInterface<int> {};

TEST_P(ClubWalkRecord, BelowItsThresholdPassesSilently) {
    const int walks = GetParam();
    // Walk totals of a season are announced from 10 on; with 9 the entry still changes hands, but
    // no news is written and no holder is kept for the commentary.
    const int announced = walks >= 10 ? 1 : 0;
    CPlayer& batter = *G().m_batter;
    // A teammate's record that the league mark does not reach further.
    Club(18).m_value = walks;
    Club(18).m_playerId = Batter(1)->m_playerId;
    League(18).m_value = 50;
    // One walk short of the teammate's mark, so the credit below only equals it. That is enough to
    // take the entry from another player.
    batter.m_batSeason.m_walks = uint8_t(walks - 1);
    Bat(kWalk);
    EXPECT_EQ(Club(18).m_playerId, batter.m_playerId);
    EXPECT_EQ(League(18).m_value, 50);
    EXPECT_EQ(NewsLines("news\\tnews1.txt").size(), size_t(announced));
    EXPECT_EQ(bool(G().m_newRecordHolder), bool(announced));
}

INSTANTIATE_TEST_SUITE_P(AClubRecord, ClubWalkRecord, ::testing::Values(9, 10),
                         [](const auto& info) { return std::to_string(info.param) + "Walks"; });

TEST_F(BattingAccounting, ARookiesLeagueHomeRunMarkIsComparedOnlyFromTheFifth) {
    CPlayer& batter = *G().m_batter;
    // The first home run makes 4, which equals the teammate's club mark and takes it. The league's
    // rookie entry is not touched even though it stands at 0. The second makes 5 and is compared
    // with both.
    batter.m_batSeason.m_homeRuns = 3;
    Club(13).m_playerId = Batter(1)->m_playerId;
    Club(13).m_value = 4;
    Bat(kHomeRun);
    EXPECT_EQ(Club(13).m_value, 4);
    EXPECT_EQ(Club(13).m_playerId, batter.m_playerId);
    EXPECT_EQ(League(13).m_value, 0);
    EXPECT_EQ(League(13).m_playerId, 0);
    EXPECT_TRUE(NewsLines("news\\lnews.txt").empty());
    // Hands the club entry back to the teammate, so the fifth home run takes it from another
    // player and is announced.
    Club(13).m_playerId = Batter(1)->m_playerId;
    Bat(kHomeRun);
    EXPECT_EQ(League(13).m_value, 5);
    const std::string name = Name(&batter);
    EXPECT_EQ(NewsLines("news\\lnews.txt"),
              (std::vector<std::string>{
                  "1     C1: " + name + " sets a new season NL Rookie-Record for Homeruns with 5 !!!",
                  "1     C1: " + name + " sets a new season Club1 Rookie-Record for Homeruns with 5 !!!"}));
    // Only the last line is compared, so this check does not depend on what the fourth home run
    // may have written to the club's file.
    EXPECT_EQ(NewsLines("news\\tnews1.txt").back(),
              "1     " + name + " sets a new season Team Rookie-Record for Homeruns with 5 !!!");
}

// Exhibitions and the all-star day take no record.
class UncountedBattingGame : public BattingAccounting, public ::testing::WithParamInterface<bool> {};

TEST_P(UncountedBattingGame, TakesNoRecord) {
    // The parameter picks the kind of game: true makes today the all-star day, false an
    // exhibition.
    if (GetParam())
        g_league->m_allStarDay = g_league->m_currentDay;
    else
        G().m_exhibition = 1;
    G().m_batter->m_bestGameHits = 2;
    for (int i = 0; i < 3; ++i) Bat(kSingle);
    // The hits do count in the season line, so the empty entries below come from the kind of game
    // and not from missing credits. The career high is still noted.
    EXPECT_EQ(G().m_batter->m_batSeason.m_hits, 3);
    EXPECT_EQ(League(4).m_value, 0);
    EXPECT_EQ(League(39).m_value, 0);
    EXPECT_FALSE(G().m_recordsChanged);
    EXPECT_NE(Notes().find("career high for hits"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(ExhibitionsAndTheAllStarDay, UncountedBattingGame, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "AllStarDay" : "Exhibition"); });

// Every entry the plays count, each alone below the count of its statistic, which one batting or
// runner's credit alone raises: it takes the entry and nothing else, as the same line imported
// does (ImportedRecords).
TEST_F(BattingAccounting, APlayedLineTakesExactlyTheEntriesOfEveryStatisticItRaisesAboveTheBook) {
    using namespace play_records;
    const std::vector<CCountedEntry> entries = CountedEntries(false);
    // Fixes the size of the list, so that entries dropped from it cannot go unnoticed: the loop
    // would simply check fewer of them and pass.
    ASSERT_EQ(entries.size(), 28u);
    CPlayer& batter = *Batter(0);
    for (const CCountedEntry& entry : entries) {
        SCOPED_TRACE("entry " + std::to_string(entry.m_entry) + (entry.m_veteran ? ", no rookie" : ""));
        FillBook(Book(), 0, 1, entry);
        MakeRookieBefore(batter, entry.m_veteran);
        // The game line would otherwise carry over from the entry before and add to the
        // single-game counts.
        batter.m_batGame = CBattingLine{};
        G().m_inning = entry.m_innings == 10 ? 10 : 3;
        // The change of each statistic in a batting credit (at-bats, hits, doubles, triples, home
        // runs, runs batted in, walks, strikeouts); runs and steals are a runner's.
        constexpr int kChange[STATS] = {1, 2, 4, 5, 6, 7, 8, 9, -1, -1};
        const Stat stat = entry.m_stat;
        // A batting statistic is raised alone through its own place in the credit, a hit even
        // without its at-bat, so no other entry has a reason to move. A -1 sends runs and steals
        // through CreditRunner.
        if (kChange[stat] >= 0) {
            Changes changes{};
            changes[size_t(kChange[stat])] = kGame[stat];
            Bat(changes);
        } else {
            G().CreditRunner(stat == RUNS ? kGame[RUNS] : 0, stat == SB ? kGame[SB] : 0, 0, &batter);
        }
        ExpectOnlyTheOpenEntryTaken(Book(), 0, 1, entry, batter.m_playerId);
    }
}

// Every entry the plays count is announced from the count the book gives for it, and taken
// silently one below (the rookie home run mark of the league is not compared below it at all).
TEST_F(BattingAccounting, EveryEntryIsAnnouncedFromItsCountAndTakenSilentlyBelowIt) {
    using namespace play_records;
    CPlayer& batter = *Batter(0);
    // Places in the batting credit by statistic. Place 3 is skipped because it holds singles, for
    // which there is no statistic here; -1 marks the two that belong to a runner.
    constexpr int kChange[STATS] = {1, 2, 4, 5, 6, 7, 8, 9, -1, -1};
    for (const CCountedEntry& entry : CountedEntries(false)) {
        // The batter is made a rookie throughout this test, so the entries meant for a veteran are
        // passed over.
        if (entry.m_veteran) continue;
        const int from = kRecordEntries[entry.m_entry].m_announcedFrom;
        for (int count : {from - 1, from}) {
            SCOPED_TRACE("entry " + std::to_string(entry.m_entry) + ", count " + std::to_string(count));
            FillBook(Book(), 0, 1, entry);
            MakeRookieBefore(batter, false);
            batter.m_batGame = CBattingLine{};
            // A season's count reached by a credit of one; a game's by a credit of the whole count.
            const int credit = entry.m_kind == RECORD_SINGLE_GAME ? count : 1;
            CBattingTotals& season = batter.m_batSeason;
            // A season mark announced from 41 would start at 40 and get a credit of 1; a
            // single-game mark announced from 6 would start at 0 and get all 6 at once.
            const int seasonBefore = count - credit;
            switch (entry.m_stat) {
                case AB: season.m_atBats = uint16_t(seasonBefore); break;
                case H: season.m_hits = uint16_t(seasonBefore); break;
                case DOUBLES: season.m_doubles = uint8_t(seasonBefore); break;
                case TRIPLES: season.m_triples = uint8_t(seasonBefore); break;
                case HR: season.m_homeRuns = uint8_t(seasonBefore); break;
                case RBI: season.m_rbi = uint8_t(seasonBefore); break;
                case BB: season.m_walks = uint8_t(seasonBefore); break;
                case K: season.m_strikeouts = uint8_t(seasonBefore); break;
                case RUNS: season.m_runs = uint8_t(seasonBefore); break;
                case SB: season.m_stolenBases = uint8_t(seasonBefore); break;
                default: break;
            }
            G().m_inning = entry.m_innings == 10 ? 10 : 3;
            // Without this an announcement from an earlier entry or count would still be found and
            // hide a missing one, or fail the silent case.
            ClearGameNotes();
            if (kChange[entry.m_stat] >= 0) {
                Changes changes{};
                changes[size_t(kChange[entry.m_stat])] = credit;
                Bat(changes);
            } else {
                G().CreditRunner(entry.m_stat == RUNS ? credit : 0, entry.m_stat == SB ? credit : 0, 0, &batter);
            }
            // The words "Record for" occur in the announcements of every kind of record, so one
            // search serves all entries. The notes are printed when the check fails.
            EXPECT_EQ(Notes().find("Record for") != std::string::npos, count >= from) << Notes();
        }
    }
}

}  // namespace
