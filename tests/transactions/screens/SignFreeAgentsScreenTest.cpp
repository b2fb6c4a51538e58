/*
 * Drives the free-agent signing screen with a scripted queue of clicks and keys, then checks the
 * texts it drew and the league state it left. The fixture puts the league into its free-agent
 * period with four unsigned players before a screen is built. Input has to be queued before Run,
 * which takes it in order, so a script ends with the event that closes the screen.
 */
#include "transactions/screens/SignFreeAgentsScreen.h"

#include "gamescreens/GameScreenFixture.h"
#include "model/League.h"
#include "transactions/FreeAgentPool.h"
#include "ui/Input.h"
#include "ui/PlayerList.h"

namespace {

constexpr int kFinishAllX = 395, kOfferingTeamX = 485, kOfferingTeamY = 35, kBottomY = 585;

// The fixture league's two computer clubs in the free-agent period, with free agents 51..54.
class SignFreeAgents : public GameScreenTest {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        g_league->m_freeAgentPeriod = 1;
        g_league->m_offseasonPhase = 3;
        for (int k = 0; k < 4; ++k) {
            // The number is taken before Add lengthens the list, so each pass gets the next one:
            // with 50 players present, the first is 51.
            CPlayer* p = game_fixture::MakePlayer(g_players.GetSize() + 1, 3, 3 + 4 * k);
            p->m_unsigned = 1;
            p->m_experienceYears = 5;
            g_players.Add(p);
            p->WriteRecord(p->m_playerId);
        }
        // Drops what the set-up drew, so that a test finds only its own screen's texts.
        DrawnTexts().clear();
    }
};

TEST_F(SignFreeAgents, OpensOnRealStatisticsWithTheRoundAndFirstClub) {
    CSignFreeAgentsScreen screen;
    EXPECT_TRUE(DrawnAt("Round : 3/5", 320, 27));
    EXPECT_TRUE(DrawnAt("Club1", 570, 27));
    EXPECT_EQ(screen.m_list->m_showReal, 1);
    EXPECT_EQ(screen.m_list->Count(), 4);
    EXPECT_NE(LastDrawn("Display 2000 Stats"), nullptr);
    // The pitching ratings view heads its list with "Role".
    ClickAt(490, 105);
    // The x is 550, 20 pixels into the eleventh 43-pixel step from 100, and the filter reads 11
    // afterwards.
    ClickAt(100 + 43 * 10 + 20, 70);   // "SP"
    Headless::QueueKey(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(screen.m_list->m_view, 6);
    EXPECT_EQ(screen.m_list->m_showReal, 1);
    EXPECT_EQ(screen.m_positionFilter, 11);
    EXPECT_NE(LastDrawn("Role"), nullptr);
    EXPECT_EQ(g_freeAgentPool.GetSize(), 0);
}

TEST_F(SignFreeAgents, FinishAllRoundsRunsFromTheCurrentRoundToTheEnd) {
    CSignFreeAgentsScreen screen;
    ClickAt(kFinishAllX, kBottomY);
    Headless::QueueKey(VK_RETURN);   // "FINISH SIGNINGS"
    Headless::QueueKey(VK_ESCAPE);
    screen.Run();
    EXPECT_FALSE(Headless::RanDry());
    EXPECT_EQ(g_league->m_freeAgentPeriod, 0);
    // The set-up left phase 3, so a 6 here comes from the run itself.
    EXPECT_EQ(g_league->m_offseasonPhase, 6);
    EXPECT_NE(LastDrawn("Finished !"), nullptr);
}

TEST_F(SignFreeAgents, OfferingTeamChooserClosedKeepsTheClub) {
    CSignFreeAgentsScreen screen;
    ClickAt(kOfferingTeamX, kOfferingTeamY);
    Headless::QueueClose();
    screen.Run();
    EXPECT_EQ(screen.m_teamNumber, 1);
    EXPECT_EQ(screen.m_team.m_record.m_teamNumber, 1);
}

}  // namespace
