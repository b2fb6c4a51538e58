#include "teamscreens/FreeAgentPoolScreen.h"

#include "TeamScreenFixture.h"
#include "model/ComputerManager.h"
#include "model/League.h"
#include "teamscreens/ChoosePlayerScreen.h"
#include "teamscreens/TeamScreen.h"
#include "ui/PlayerList.h"

namespace {

// Club 1 of the fixture league with free agents 51.. made for the test.
class FreeAgentPool : public TeamScreenTest {
protected:
    CPlayer* FreeAgent(int experience, int k = 5) {
        CPlayer* p = game_fixture::MakePlayer(g_players.GetSize() + 1, 3, k);
        p->m_unsigned = 1;
        p->m_experienceYears = int16_t(experience);
        p->m_bigLeagueContract = 1;
        p->m_salary = 300000;
        p->m_contractYearsLeft = 2;
        g_players.Add(p);
        p->WriteRecord(p->m_playerId);
        return p;
    }
    CFreeAgentPoolScreen& Open() {
        DrawnTexts().clear();
        m_pool = std::make_unique<CFreeAgentPoolScreen>(m_team.get());
        return *m_pool;
    }
    // "Sign Player", then the player's row of the pool as it stands.
    void Sign(int id) {
        ClickAt(50, 585);
        const CPlayerList& list = *m_pool->m_list;
        for (int i = 0; i < list.Count(); ++i)
            if (list.PlayerAt(i)->m_playerId == id) {
                ClickAt(300, list.m_top + 20 + 31 * i + 12);
                return;
            }
        ADD_FAILURE() << id << " is not in the pool";
    }
    std::unique_ptr<CFreeAgentPoolScreen> m_pool;
};

TEST_F(FreeAgentPool, SigningFollowsTheFinancialSystemAndExperience) {
    const struct {
        bool financial;
        int experience;
        bool negotiates;
        int bigLeague;
    } cases[] = {
        {false, 10, false, 1},
        {true, 4, false, 0},
        {true, 5, true, 1},
    };
    for (const auto& c : cases) {
        g_league->m_financialSystem = c.financial ? 1 : 0;
        CPlayer* agent = FreeAgent(c.experience);
        Open();
        Sign(agent->m_playerId);
        if (c.negotiates)
            Headless::QueueKey(VK_ESCAPE);   // the negotiation screen, left without an offer
        else
            Yes();
        Leave();
        RunToTheEnd(*m_pool);
        EXPECT_EQ(LastDrawn("Negotiate Contract") != nullptr, c.negotiates) << c.experience;
        EXPECT_EQ(agent->m_unsigned, c.negotiates ? 1 : 0) << c.experience;
        EXPECT_EQ(agent->m_bigLeagueContract, c.bigLeague) << c.experience;
        // A direct signing keeps the contract's figures and writes no news.
        EXPECT_EQ(agent->m_salary, 300000);
        if (!c.negotiates) {
            EXPECT_NE(m_team->PlayerLevel(agent->m_playerId), LEVEL_NONE);
            CPlayer stored;
            stored.ReadRecord(agent->m_playerId);
            EXPECT_EQ(stored.m_unsigned, 0);
        }
    }
}

TEST_F(FreeAgentPool, DeclinedSigningOfAYoungPlayerKeepsHisMinorLeagueContract) {
    g_league->m_financialSystem = 1;
    CPlayer* agent = FreeAgent(2);
    Open();
    Sign(agent->m_playerId);
    No();
    Leave();
    RunToTheEnd(*m_pool);
    EXPECT_EQ(agent->m_unsigned, 1);
    EXPECT_EQ(agent->m_bigLeagueContract, 0);
}

TEST_F(FreeAgentPool, FullOrganisationRefusesTheSigning) {
    CPlayer* agent = FreeAgent(10);
    for (int slot = 0; slot < ORGANISATION_SLOTS.m_count; ++slot)
        if (m_team->m_record.m_rosterSlots[slot] == 0) m_team->m_record.m_rosterSlots[slot] = 999;
    Open();
    Sign(agent->m_playerId);
    Yes();
    Yes();   // the message
    Leave();
    RunToTheEnd(*m_pool);
    EXPECT_NE(LastDrawn("The organisation is full !"), nullptr);
    EXPECT_EQ(agent->m_unsigned, 1);
    EXPECT_EQ(m_pool->m_list->Count(), 1);
}

TEST_F(FreeAgentPool, DeleteAllTakesEveryUnsignedPlayerAndTheListIsRebuilt) {
    g_league->m_freeAgentPeriod = 1;
    CPlayer* rookie = FreeAgent(0);
    CPlayer* veteran = FreeAgent(6);
    Open();
    EXPECT_EQ(m_pool->m_list->Count(), 1);   // the rookie waits for the draft
    ClickAt(250, 585);
    Yes();
    Leave();
    RunToTheEnd(*m_pool);
    EXPECT_EQ(rookie->m_slotFree, 1);
    EXPECT_EQ(veteran->m_slotFree, 1);
    EXPECT_EQ(rookie->m_unsigned, 0);
    EXPECT_EQ(m_pool->m_list->Count(), 0);
}

TEST_F(FreeAgentPool, ChooserFiltersByPositionAndFramesTheFilter) {
    m_team->BuildOrganisationList();
    CChoosePlayerScreen chooser(m_team.get());
    EXPECT_EQ(chooser.m_list->Count(), 25);
    EXPECT_TRUE(DrawnAt("Club1 Players", 150, 30));
    ClickAt(100 + 43 * 10 + 20, 70);   // "SP"
    ClickAt(100 + 43 * 12 + 20, 70);   // "CL"
    Leave();
    EXPECT_EQ(chooser.Run(), 0);
    EXPECT_EQ(chooser.m_positionFilter, 13);
    ASSERT_EQ(chooser.m_list->Count(), 1);
    EXPECT_EQ(chooser.m_list->PlayerAt(0)->m_role, 3);

    ClickAt(100 + 43 * 10 + 20, 70);   // "SP": the starters of the whole organisation
    ClickAt(275, 575);                 // "Choose Player"
    ClickAt(300, 150 + 20 + 12);       // the first row
    const int chosen = chooser.Run();
    ASSERT_NE(chosen, 0);
    EXPECT_EQ(FindPlayer(chosen)->m_role, 1);
    EXPECT_EQ(g_command, 0);
}

}  // namespace

namespace {

// The road of a signing: team screen, "Transactions", "Sign Free Agent", a row, Yes, and back
// out; the club's record on disk holds the new player.
TEST_F(FreeAgentPool, SigningFromTheTeamScreenReachesTheClubsRecord) {
    CPlayer* agent = FreeAgent(10);
    DrawnTexts().clear();
    CTeamScreen screen(m_team.get());
    ClickAt(350, 585);   // "Transactions"
    ClickAt(565, 585);   // "Sign Free Agent"
    ClickAt(50, 585);    // "Sign Player"
    ClickAt(300, 150 + 20 + 12);
    Yes();
    Leave();   // the pool
    Leave();   // the transactions screen
    Leave();   // the team screen
    RunToTheEnd(screen);
    EXPECT_EQ(agent->m_unsigned, 0);
    CTeam stored;
    stored.ReadRecord(1);
    EXPECT_NE(stored.PlayerLevel(agent->m_playerId), LEVEL_NONE);
    // The team screen's lists were made anew: he is under "All".
    bool listed = false;
    for (int i = 0; i < screen.m_rosterLists[4]->Count(); ++i)
        listed = listed || screen.m_rosterLists[4]->PlayerAt(i) == agent;
    EXPECT_TRUE(listed);
}

}  // namespace
