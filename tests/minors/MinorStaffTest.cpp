// The minor-league pitching staff: pitch limits from durations and recent work, and the
// pitchers of record through the lead changes and the end of the game.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "minors/MinorFixture.h"
#include "ScriptedDraws.h"

namespace {

class MinorStaff : public MinorGameFixture {
protected:
    CPlayer* StaffMember(int side, int slot) {
        CTeam* squad = m_game->Squad(side);
        return squad->FindPlayer(squad->m_record.m_staff[slot]);
    }
};

struct CLimitCase {
    const char* m_name;
    bool m_rotation;
    int m_duration;
    std::array<int, 5> m_counts;
    int m_drawA, m_drawB;
    int m_limit;
};

class MinorPitchLimit : public MinorStaff, public ::testing::WithParamInterface<CLimitCase> {};

TEST_P(MinorPitchLimit, ComesFromDurationAndRecentWork) {
    const CLimitCase& test = GetParam();
    // Staff slot 0 opens the rotation, slot 8 is a middle reliever.
    CPlayer* pitcher = StaffMember(1, test.m_rotation ? 0 : 8);
    ASSERT_NE(pitcher, nullptr);
    m_game->m_currentTeam = m_game->Squad(1);
    pitcher->m_starterDuration = uint8_t(test.m_duration);
    pitcher->m_relieverDuration = uint8_t(test.m_duration);
    for (int day = 0; day < 5; ++day) pitcher->m_pitchCounts[day] = uint8_t(test.m_counts[day]);
    CScriptedDraws draws;
    draws.Draw(test.m_drawA, 10).Draw(test.m_drawB, 10);
    m_game->SetPitchLimit(pitcher);
    EXPECT_EQ(pitcher->m_gameStamina, test.m_limit);
    EXPECT_TRUE(draws.AllUsed());
}

INSTANTIATE_TEST_SUITE_P(
    Table, MinorPitchLimit,
    ::testing::Values(
        // A = 105 + 5 below B = 195 + 5.
        CLimitCase{"RestedStarter", true, 3, {0, 0, 0, 0, 0}, 5, 5, 110},
        // The oldest day of the window is not recent work.
        CLimitCase{"FiveDaysBackIsNotCounted", true, 3, {200, 0, 0, 0, 0}, 5, 5, 110},
        // B = 115 - 30 + 5 - 20 x 2.
        CLimitCase{"HeavyDayThreeBack", true, 0, {0, 0, 30, 0, 0}, 5, 5, 50},
        // B = 115 - 30 + 1 - 20 x 4.
        CLimitCase{"HeavyDayYesterday", true, 0, {0, 0, 0, 0, 30}, 1, 1, 6},
        // B = 115 - 160 + 3 - 40 is negative: read unsigned it leaves A = 75 + 3.
        CLimitCase{"NegativeBLeavesA", true, 0, {0, 40, 40, 40, 40}, 3, 3, 78},
        // A reliever: B = 65 - 40 + 5, no heavy-day term.
        CLimitCase{"RelieverWithRecentWork", false, 2, {0, 0, 0, 20, 20}, 5, 5, 30},
        // B = 55 - 56 + 1 = 0, and a limit of 0 is 15.
        CLimitCase{"ZeroLimitBecomesFifteen", false, 1, {0, 20, 20, 16, 0}, 5, 1, 15}),
    [](const ::testing::TestParamInfo<CLimitCase>& info) { return std::string(info.param.m_name); });

// The end of a game as FinishGame settles it from the pitchers' game lines.
struct CPitcherLine {
    int m_innings, m_hits, m_runs, m_earnedRuns;
};

class MinorFinish : public MinorStaff {
protected:
    // Side 0 used the given away pitchers, side 1 the home ones; the last of each is on the mound.
    void Arrange(std::initializer_list<std::pair<CPlayer*, CPitcherLine>> away,
                 std::initializer_list<std::pair<CPlayer*, CPitcherLine>> home, int awayRuns, int homeRuns) {
        int side = 0;
        for (const auto& pitchers : {away, home}) {
            m_game->m_pitchersUsed[side].RemoveAll();
            for (const auto& [pitcher, line] : pitchers) {
                pitcher->m_pitGame = CPitchingLine{};
                pitcher->m_pitGame.m_inningsPitched = uint16_t(line.m_innings);
                pitcher->m_pitGame.m_hits = uint16_t(line.m_hits);
                pitcher->m_pitGame.m_runs = uint8_t(line.m_runs);
                pitcher->m_pitGame.m_earnedRuns = uint8_t(line.m_earnedRuns);
                pitcher->m_pitMinors[0] = CPitchingLine{};
                pitcher->m_saveSituation = 0;
                m_game->m_pitchersUsed[side].Add(pitcher);
                m_game->Squad(side)->m_fielders[0] = pitcher;
            }
            ++side;
        }
        m_game->m_teamTotals[0].m_runs = awayRuns;
        m_game->m_teamTotals[1].m_runs = homeRuns;
    }
    CPlayer* Away(int slot) { return StaffMember(0, slot); }
    CPlayer* Home(int slot) { return StaffMember(1, slot); }
};

TEST_F(MinorFinish, AStarterRelievedBeforeTheFifthLeavesTheWinToTheNextMan) {
    Arrange({{Away(0), {4, 3, 1, 1}}, {Away(8), {5, 4, 1, 1}}}, {{Home(0), {9, 9, 5, 5}}}, 5, 2);
    m_game->m_winningPitcher = Away(0);
    m_game->m_losingPitcher = Home(0);
    m_game->FinishGame();
    EXPECT_EQ(Away(0)->m_pitMinors[0].m_wins, 0);
    EXPECT_EQ(Away(8)->m_pitMinors[0].m_wins, 1);
    EXPECT_EQ(Home(0)->m_pitMinors[0].m_losses, 1);
    EXPECT_EQ(Home(0)->m_pitMinors[0].m_completeGames, 1);
    EXPECT_EQ(Home(0)->m_pitMinors[0].m_shutouts, 0);
    EXPECT_EQ(Away(8)->m_pitMinors[0].m_saves, 0);
}

TEST_F(MinorFinish, ACompleteGameLostOneNothingIsNoShutout) {
    Arrange({{Away(0), {9, 4, 0, 0}}}, {{Home(0), {8, 5, 1, 1}}}, 1, 0);
    m_game->m_winningPitcher = Away(0);
    m_game->m_losingPitcher = Home(0);
    m_game->FinishGame();
    const CPitchingLine& winner = Away(0)->m_pitMinors[0];
    const CPitchingLine& loser = Home(0)->m_pitMinors[0];
    EXPECT_EQ(winner.m_wins, 1);
    EXPECT_EQ(winner.m_completeGames, 1);
    EXPECT_EQ(winner.m_shutouts, 1);
    EXPECT_EQ(loser.m_losses, 1);
    EXPECT_EQ(loser.m_completeGames, 1);
    EXPECT_EQ(loser.m_shutouts, 0);
}

TEST_F(MinorFinish, ALongRelieverWhoPitchedWellSavesTheWin) {
    struct CCase {
        CPitcherLine m_last;
        int m_saves;
    };
    // Three innings, fewer than two earned runs, no more hits than innings: a save.
    const CCase cases[] = {{{3, 2, 1, 1}, 1}, {{3, 4, 1, 1}, 0}, {{2, 1, 0, 0}, 0}, {{3, 3, 2, 2}, 0}};
    for (const CCase& test : cases) {
        Arrange({{Away(0), {6, 5, 3, 3}}, {Away(8), {0, 1, 0, 0}}, {Away(5), test.m_last}}, {{Home(0), {9, 8, 8, 8}}},
                8, 3);
        m_game->m_winningPitcher = Away(0);
        m_game->m_losingPitcher = Home(0);
        m_game->FinishGame();
        EXPECT_EQ(Away(5)->m_pitMinors[0].m_saves, test.m_saves) << test.m_last.m_hits << " " << test.m_last.m_innings;
        EXPECT_EQ(Away(0)->m_pitMinors[0].m_wins, 1);
        EXPECT_EQ(Away(0)->m_pitMinors[0].m_completeGames, 0);
    }
}

TEST_F(MinorFinish, ATieClearsThePitchersOfRecordAndTheGoAheadRunNamesTheLoser) {
    Arrange({{Away(0), {5, 5, 2, 2}}}, {{Home(0), {5, 5, 2, 2}}, {Home(8), {1, 1, 1, 1}}}, 2, 1);
    m_game->m_leadState = 0;
    m_game->m_winningPitcher = Away(0);
    m_game->m_losingPitcher = Home(0);
    // The home side ties it: nobody is in line for the decision.
    m_game->m_battingSide = 1;
    m_game->m_fieldingSide = 0;
    m_game->m_pitcher = Away(0);
    m_game->m_teamTotals[1].m_runs = 2;
    m_game->UpdateLeadAndPitchersOfRecord();
    EXPECT_EQ(m_game->m_leadState, 2);
    EXPECT_EQ(m_game->m_winningPitcher, nullptr);
    EXPECT_EQ(m_game->m_losingPitcher, nullptr);
    // Three runs on a home run with two on: the first of them to score is the go-ahead run.
    CPlayer* runners[3] = {m_game->Squad(1)->m_players.GetItem<CPlayer>(1),
                           m_game->Squad(1)->m_players.GetItem<CPlayer>(2),
                           m_game->Squad(1)->m_players.GetItem<CPlayer>(3)};
    CPlayer* charged[3] = {Away(8), Away(5), Away(0)};
    for (int i = 0; i < 3; ++i) {
        runners[i]->m_responsiblePitcher = charged[i];
        m_game->m_scoringRunners.Add(runners[i]);
    }
    m_game->m_teamTotals[1].m_runs = 5;
    m_game->UpdateLeadAndPitchersOfRecord();
    EXPECT_EQ(m_game->m_leadState, 1);
    EXPECT_EQ(m_game->m_winningPitcher, Home(8));
    EXPECT_EQ(m_game->m_losingPitcher, Away(8));
    m_game->m_scoringRunners.RemoveAll();
}

}  // namespace

// A reliever by the role asked for: an empty group sends the search down to the next one, but the
// role asked for still decides between the best of the list and a member drawn at random.
struct CRelieverCase {
    const char* m_name;
    int m_role;
    int m_awayRuns, m_homeRuns;
    int m_clearFirst, m_clearLast;  // staff slots emptied before the call (none when 0)
    int m_groupFirst, m_groupLast;  // the staff slots the reliever must come from
    int m_draw;                     // 0: the best, without a draw; k: the k-th best, drawn
};

class MinorRelieverChoice : public MinorStaff, public ::testing::WithParamInterface<CRelieverCase> {};

TEST_P(MinorRelieverChoice, FollowsTheRoleAskedFor) {
    const CRelieverCase& test = GetParam();
    CTeam* squad = m_game->Squad(1);
    m_game->m_currentTeam = squad;
    m_game->m_teamTotals[0].m_runs = test.m_awayRuns;
    m_game->m_teamTotals[1].m_runs = test.m_homeRuns;
    for (int slot = test.m_clearFirst; test.m_clearFirst && slot <= test.m_clearLast; ++slot)
        squad->m_record.m_staff[slot] = 0;
    // Values against right-handed batters fall with the staff slot: the group's members in slot
    // order are also its members from best to worst.
    std::vector<int> group;
    for (int slot = test.m_groupFirst; slot <= test.m_groupLast; ++slot) {
        CPlayer* p = squad->FindPlayer(squad->m_record.m_staff[slot]);
        if (!p || p->m_status != STATUS_AVAILABLE) continue;
        p->m_valueByRole[1] = int16_t(900 - 10 * slot);
        group.push_back(p->m_playerId);
    }
    ASSERT_GE(group.size(), 2u) << "the fixture's squad lacks the group's relievers";
    CScriptedDraws draws;
    if (test.m_draw) draws.Draw(test.m_draw, int(group.size()));
    const int chosen = m_game->PickReliever(test.m_role, 2);
    EXPECT_EQ(chosen, group[test.m_draw ? test.m_draw - 1 : 0]);
    EXPECT_TRUE(draws.AllUsed());
}

INSTANTIATE_TEST_SUITE_P(
    Table, MinorRelieverChoice,
    ::testing::Values(
        // No setup man left in a game that is not close: the best middle reliever, no draw.
        CRelieverCase{"SetupAskedAtFiveToNothingGetsTheBestMiddleMan", 2, 5, 0, 12, 15, 8, 11, 0},
        // Neither middle nor setup men in a close game: the best mop-up man, no draw.
        CRelieverCase{"MiddleAskedAtTwoToOneGetsTheBestMopUpMan", 1, 2, 1, 8, 15, 5, 7, 0},
        // A middle reliever asked for when the game is not close is drawn from the middle men.
        CRelieverCase{"MiddleAskedAtFiveToNothingIsDrawn", 1, 5, 0, 0, 0, 8, 11, 2},
        // A mop-up man is always drawn.
        CRelieverCase{"MopUpAskedIsDrawn", 0, 2, 1, 0, 0, 5, 7, 2}),
    [](const ::testing::TestParamInfo<CRelieverCase>& info) { return std::string(info.param.m_name); });
