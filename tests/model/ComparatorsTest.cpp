/*
 * Checks the sort callbacks for players and teams, which in these cases answer -1 when the first
 * argument goes before the second and 0 otherwise, so a tie and a wrong order give the same
 * answer. The callbacks take no direction or position argument but read the globals
 * g_sortDescending and g_sortPosition, so a test sets those it depends on before it compares. A
 * table runs pairs of players through both directions; separate tests cover the fielding position,
 * team order, a whole sort and the size of the comparator table.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "core/Helpers.h"
#include "model/Comparators.h"
#include "model/Team.h"

namespace {

// The two sort globals outlive a test, so they are saved before it and put back after it. gtest
// runs TearDown even when a body stops at a fatal assertion, so a changed direction or position
// does not reach the next test.
class Comparators : public ::testing::Test {
protected:
    void SetUp() override {
        m_savedDescending = g_sortDescending;
        m_savedPosition = g_sortPosition;
    }
    void TearDown() override {
        g_sortDescending = m_savedDescending;
        g_sortPosition = m_savedPosition;
    }
    int m_savedDescending = 1;
    int m_savedPosition = 1;
};

// Goes through TextToField with the field's own width. The full-width row copies its fifteen
// letters with memcpy instead, leaving no terminator, and puts a Z in the first name: the expected
// tie shows that the comparison stops at the end of the last name.
void SetLastName(CPlayer& p, const char* name) { TextToField(name, p.m_lastName, sizeof p.m_lastName); }

// The two setters each change a newly built player, so a row states just the fields that matter to
// it. Expected results of 0 and 0 mean that the first player goes ahead in neither direction:
// either the values tie, or a pitcher test turned him down.
struct CComparatorCase {
    const char* what;
    CompareFunc compare;
    std::function<void(CPlayer&)> first;
    std::function<void(CPlayer&)> second;
    int descending;   // result with g_sortDescending 1
    int ascending;    // result with g_sortDescending 2
};

}  // namespace

// In the rows with a pitcher test, a first player who is no pitcher gets 0 in both directions,
// whatever his numbers. The test does not reject the second player: a pitcher's 1.50 against a
// position player's 4.00 is still compared by value and gives -1 ascending.
TEST_F(Comparators, PlayerCasesInBothDirections) {
    // The innings rows pin two different weights for an out. When pitching, 200 outs x 0.333 =
    // 66.6, which beats 66 innings; in the field, 200 x 0.33 = 66, a tie. In the name rows the
    // byte C9 is 201 unsigned and sorts above Z at 90, while a signed reading would put it below.
    const CComparatorCase cases[] = {
        {"larger count", CmpPlayerSeasonHits, [](CPlayer& p) { p.m_batSeason.m_hits = 150; },
         [](CPlayer& p) { p.m_batSeason.m_hits = 90; }, -1, 0},
        {"smaller count", CmpPlayerSeasonHits, [](CPlayer& p) { p.m_batSeason.m_hits = 90; },
         [](CPlayer& p) { p.m_batSeason.m_hits = 150; }, 0, -1},
        {"equal values", CmpPlayerSeasonBattingAvg, [](CPlayer& p) { p.m_batSeason.m_avg = .3; },
         [](CPlayer& p) { p.m_batSeason.m_avg = .3; }, 0, 0},
        {"split line", CmpPlayerSeasonSluggingPctVsLhp, [](CPlayer& p) { p.m_batVsLhp.m_slg = .5; },
         [](CPlayer& p) { p.m_batVsLhp.m_slg = .4; }, -1, 0},
        {"era of a position player first", CmpPlayerSeasonEra,
         [](CPlayer& p) { p.m_pitSeason.m_era = 1.5; },
         [](CPlayer& p) { p.m_isPitcher = 1; p.m_pitSeason.m_era = 4.0; }, 0, 0},
        {"era of a pitcher before a position player", CmpPlayerSeasonEra,
         [](CPlayer& p) { p.m_isPitcher = 1; p.m_pitSeason.m_era = 1.5; },
         [](CPlayer& p) { p.m_pitSeason.m_era = 4.0; }, 0, -1},
        {"real era has no pitcher test", CmpPlayerRealEra, [](CPlayer& p) { p.m_pitReal.m_era = 1.5; },
         [](CPlayer& p) { p.m_pitReal.m_era = 4.0; }, 0, -1},
        {"scratch era tests the pitcher", CmpPlayerScratchEra, [](CPlayer& p) { p.m_pitScratch.m_era = 1.5; },
         [](CPlayer& p) { p.m_pitScratch.m_era = 4.0; }, 0, 0},
        {"career wins test the pitcher", CmpPlayerCareerWins, [](CPlayer& p) { p.m_pitSeason.m_wins = 20; },
         [](CPlayer& p) { p.m_isPitcher = 1; }, 0, 0},
        {"career hits of anyone", CmpPlayerCareerHits, [](CPlayer& p) { p.m_batSeason.m_hits = 20; },
         [](CPlayer&) {}, -1, 0},
        {"two outs above one", CmpPlayerSeasonInningsPitched,
         [](CPlayer& p) { p.m_pitSeason.m_inningsPitched = 10; p.m_pitSeason.m_inningsThirds = 2; },
         [](CPlayer& p) { p.m_pitSeason.m_inningsPitched = 10; p.m_pitSeason.m_inningsThirds = 1; }, -1, 0},
        {"outs count 0.333 when pitching", CmpPlayerRealInningsPitched,
         [](CPlayer& p) { p.m_pitReal.m_inningsThirds = 200; }, [](CPlayer& p) { p.m_pitReal.m_inningsPitched = 66; },
         -1, 0},
        {"outs count 0.33 in the field", CmpPlayerFieldingInnings,
         [](CPlayer& p) { p.m_fielding[1].m_inningsThirds = 200; }, [](CPlayer& p) { p.m_fielding[1].m_innings = 66; },
         0, 0},
        {"fielding reads the line at the sort position", CmpPlayerFieldingErrors,
         [](CPlayer& p) { p.m_fielding[1].m_errors = 9; p.m_fielding[0].m_errors = 1; },
         [](CPlayer& p) { p.m_fielding[1].m_errors = 2; p.m_fielding[0].m_errors = 5; }, -1, 0},
        {"position before name", CmpPlayerPosition,
         [](CPlayer& p) { p.m_position = 2; SetLastName(p, "Zimmer"); },
         [](CPlayer& p) { p.m_position = 6; SetLastName(p, "Abel"); }, 0, -1},
        {"same position: capitals before small letters", CmpPlayerPosition,
         [](CPlayer& p) { p.m_position = 4; SetLastName(p, "Smith"); },
         [](CPlayer& p) { p.m_position = 4; SetLastName(p, "de Vries"); }, 0, -1},
        {"names as unsigned bytes", CmpPlayerLastName, [](CPlayer& p) { SetLastName(p, "\xC9mile"); },
         [](CPlayer& p) { SetLastName(p, "Zane"); }, -1, 0},
        {"a full-width name", CmpPlayerLastName,
         [](CPlayer& p) { std::memcpy(p.m_lastName, "Abcdefghijklmno", 15); std::memcpy(p.m_firstName, "Z", 1); },
         [](CPlayer& p) { SetLastName(p, "Abcdefghijklmno"); }, 0, 0},
        {"handedness letters", CmpPlayerBats, [](CPlayer& p) { p.m_bats = 'S'; },
         [](CPlayer& p) { p.m_bats = 'L'; }, -1, 0},
        {"walks talent is element 5", CmpPlayerBatTalentWalks,
         [](CPlayer& p) { p.m_batTalent[5] = 3; p.m_batTalent[4] = 9; },
         [](CPlayer& p) { p.m_batTalent[5] = 7; p.m_batTalent[4] = 1; }, 0, -1},
        {"range at shortstop", CmpPlayerRangeAtShortstop, [](CPlayer& p) { p.m_range[6] = 5; },
         [](CPlayer& p) { p.m_range[6] = 2; p.m_range[5] = 9; }, -1, 0},
        {"offense value vs left is element 3", CmpPlayerOffenseValueVsLeft,
         [](CPlayer& p) { p.m_valueByRole[3] = 500; }, [](CPlayer& p) { p.m_valueByRole[3] = 700; }, 0, -1},
        {"replay value vs left is element 10", CmpPlayerReplayValueVsLeft,
         [](CPlayer& p) { p.m_valueByRole[10] = 9; }, [](CPlayer& p) { p.m_valueByRole[9] = 90; }, -1, 0},
        {"salary is signed", CmpPlayerSalary, [](CPlayer& p) { p.m_salary = -5; },
         [](CPlayer& p) { p.m_salary = 300000; }, 0, -1},
        {"award score", CmpPlayerAwardScore, [](CPlayer& p) { p.m_awardScore = 12.5; },
         [](CPlayer& p) { p.m_awardScore = 12.25; }, -1, 0},
        {"best game walks allowed", CmpPlayerBestGameWalks, [](CPlayer& p) { p.m_bestGameWalksAllowed = 8; },
         [](CPlayer&) {}, -1, 0},
        {"a rate that is not a number counts as 0", CmpPlayerSeasonOps,
         [](CPlayer& p) { p.m_batSeason.m_ops = std::nan(""); }, [](CPlayer& p) { p.m_batSeason.m_ops = .1; }, 0, -1},
    };
    for (const CComparatorCase& c : cases) {
        CPlayer first, second;
        c.first(first);
        c.second(second);
        // Set for each case because the fielding rows depend on it: errors of 9 against 2 at index
        // 1 give -1 descending, while the opposite order at index 0, 1 against 5, would show up if
        // the wrong line were read.
        g_sortPosition = 1;
        g_sortDescending = 1;
        EXPECT_EQ(c.compare(&first, &second), c.descending) << c.what << " (descending)";
        // 2 stands for any value but 1; the games-behind test also tries 0.
        g_sortDescending = 2;
        EXPECT_EQ(c.compare(&first, &second), c.ascending) << c.what << " (any other direction)";
    }
}

TEST_F(Comparators, FieldingFollowsTheSortPositionAndIgnoresOneOutOfRange) {
    CPlayer first, second;
    first.m_fielding[0].m_fieldingPct = .990;
    second.m_fielding[0].m_fieldingPct = .950;
    // The order at index 10 is the reverse of that at index 0, so an answer taken from the wrong
    // line would fail.
    first.m_fielding[10].m_fieldingPct = .900;
    second.m_fielding[10].m_fieldingPct = .980;
    g_sortDescending = 1;
    g_sortPosition = 0;
    EXPECT_EQ(CmpPlayerFieldingPct(&first, &second), -1);
    g_sortPosition = 10;
    EXPECT_EQ(CmpPlayerFieldingPct(&first, &second), 0);
    EXPECT_EQ(CmpPlayerFieldingPct(&second, &first), -1);
    // One past the last position used: the same call that gave -1 at position 10 now gives 0, so
    // the players count as tied.
    g_sortPosition = 11;
    EXPECT_EQ(CmpPlayerFieldingPct(&second, &first), 0);
}

TEST_F(Comparators, GamesBehindTiesGoToTheBetterPercentageInBothDirections) {
    CTeam leader, trailer;
    leader.m_record.m_gamesBehind = trailer.m_record.m_gamesBehind = 3.0;
    leader.m_record.m_winPct = .550;
    trailer.m_record.m_winPct = .520;
    for (int direction : {1, 0, 2}) {
        g_sortDescending = direction;
        EXPECT_EQ(CmpTeamGamesBehind(&leader, &trailer), -1) << direction;
        EXPECT_EQ(CmpTeamGamesBehind(&trailer, &leader), 0) << direction;
        // The comparator must leave the shared direction as it found it, since later comparisons
        // of the same sort read it again.
        EXPECT_EQ(g_sortDescending, direction);
    }
    // Not a number counts as 0 games behind, so it ties with the trailer's 0.0 and the
    // percentages, .550 over .520, decide in both directions.
    leader.m_record.m_gamesBehind = std::nan("");
    trailer.m_record.m_gamesBehind = 0.0;
    for (int direction : {1, 2}) {
        g_sortDescending = direction;
        EXPECT_EQ(CmpTeamGamesBehind(&leader, &trailer), -1) << "not a number, " << direction;
        EXPECT_EQ(CmpTeamGamesBehind(&trailer, &leader), 0) << "not a number, " << direction;
    }
    // With different values the direction matters again: 3.0 goes before 4.5 ascending, and 4.5
    // before 3.0 descending.
    leader.m_record.m_gamesBehind = 3.0;
    trailer.m_record.m_gamesBehind = 4.5;
    g_sortDescending = 2;
    EXPECT_EQ(CmpTeamGamesBehind(&leader, &trailer), -1);
    g_sortDescending = 1;
    EXPECT_EQ(CmpTeamGamesBehind(&trailer, &leader), -1);
}

TEST_F(Comparators, TeamsByNameAndPercentage) {
    CTeam first, second;
    std::strcpy(first.m_record.m_name, "Riverton");
    // Differs in the first letter's case alone; a capital R has the lower code, so Riverton goes
    // first ascending, and a comparison that ignored case would give a tie.
    std::strcpy(second.m_record.m_name, "riverton");
    first.m_record.m_winPct = .600;
    g_sortDescending = 2;
    EXPECT_EQ(CmpTeamName(&first, &second), -1);
    EXPECT_EQ(CmpTeamWinPct(&first, &second), 0);
    g_sortDescending = 1;
    EXPECT_EQ(CmpTeamName(&first, &second), 0);
    EXPECT_EQ(CmpTeamWinPct(&first, &second), -1);
}

TEST_F(Comparators, SortingPlayersKeepsTiesWhereTheShellSortLeavesThem) {
    CPlayer players[6];
    const int hits[6] = {7, 3, 7, 9, 3, 7};
    CPlayerArray list;
    for (int i = 0; i < 6; ++i) {
        players[i].m_playerId = static_cast<int16_t>(i + 1);
        players[i].m_batSeason.m_hits = static_cast<uint16_t>(hits[i]);
        list.Add(&players[i]);
    }
    g_sortDescending = 1;
    list.Sort(CmpPlayerSeasonHits);
    std::vector<int> ids;
    for (int i = 0; i < list.GetSize(); ++i) ids.push_back(list.GetItem<CPlayer>(i)->m_playerId);
    // The gap-4 pass swaps the 3 at place 2 with the 7 at place 6, which so passes the 7 at
    // place 3; the gap-1 pass then moves the 9 to the front.
    EXPECT_EQ(ids, (std::vector<int>{4, 1, 6, 3, 5, 2}));
    // The list holds addresses of local players, not heap objects, so its entries are dropped and
    // not deleted.
    list.RemoveAll();
}

// Needs no fixture, as it touches neither sort global.
TEST(ComparatorTable, NamesEveryPlayerComparatorOnce) {
// Each table entry expands to +1 and its other columns are discarded, so the list becomes the sum
// 0 +1 +1 and so on, worked out at compile time.
#define COUNT_COMPARATOR(name, ...) +1
    constexpr int count = 0 PLAYER_COMPARATORS(COUNT_COMPARATOR);
#undef COUNT_COMPARATOR
    // Compares the total alone, so adding or removing a table entry means changing this number
    // too.
    EXPECT_EQ(count, 292);
}
