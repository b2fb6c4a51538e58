#include <gtest/gtest.h>

#include "model/League.h"
#include "model/Team.h"
#include "season/screens/LeagueMenuScreen.h"
#include "tests/leaguecreate/screens/NewLeagueFixture.h"
#include "transactions/DraftState.h"

namespace {

constexpr int kBottomY = 585;
constexpr int kContinueDraftX = 75, kFinishDraftX = 320;

// A click as a screen loop takes it, followed by a harmless move.
void ClickAt(int x, int y) {
    Headless::QueueClick(x, y);
    Headless::QueueMouseMove(x, y);
}

class DraftedLeague : public NewLeagueFixture {};

// A new custom league of fictional players starts with every player unsigned and a draft
// pending: "Continue League" opens the draft, the computer finishes it, and the next "Continue
// League" opens the league menu.
TEST_F(DraftedLeague, ACustomLeagueOpensItsDraftAndTheComputerFinishesIt) {
    CCreateLeagueScreen screen;
    screen.m_playersOption = 1;
    screen.m_leagueCount = 1;
    screen.m_divisionCount = 1;
    screen.m_teamsPerDivision[0][0] = 10;
    Headless::QueueText("Drafted");
    Headless::QueueKey(VK_RETURN);
    screen.m_customPage = 1;
    screen.Draw();
    screen.HandleCommand(7);
    ASSERT_EQ(g_league->m_draftPending, 1);
    ASSERT_EQ(g_league->m_teamCount, 10);

    Headless::Reset();
    g_command = 0;
    ClickAt(kContinueDraftX, kBottomY);
    ClickAt(kFinishDraftX, kBottomY);
    Headless::QueueKey(VK_RETURN);   // "Are you sure ?"
    Headless::QueueKey(VK_ESCAPE);   // the draft screen, back on its first page
    ContinueLeague();
    EXPECT_FALSE(Headless::RanDry());
    EXPECT_EQ(g_league->m_draftPending, 0);
    CDraftState state;
    state.Load();
    EXPECT_TRUE(state.m_over);
    for (int t = 1; t <= 10; ++t) {
        CTeam club;
        club.ReadRecord(t);
        EXPECT_GE(club.CountActive(), 20) << t;
    }

    // The next "Continue League" opens the league menu, no longer the draft.
    Headless::Reset();
    g_command = 0;
    Headless::QueueKey(VK_ESCAPE);
    ContinueLeague();
    EXPECT_FALSE(Headless::RanDry());
}

}  // namespace
