/*
 * Checks the free-agent editing screen: sorting, switching views, deleting one or all, signing,
 * and clicks on its buttons. The fixture puts six unsigned players into the pool in memory and on
 * disk; each test then opens the screen, queues the answers its dialogues will ask for, and runs a
 * command. Answers have to be queued first, since the dialogues read them while the command runs.
 * Results are read from the screen's list, the drawn texts, the global sort settings and the
 * player records on disk.
 */
#include "setup/screens/EditFreeAgentsScreen.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "core/Helpers.h"
#include "model/League.h"
#include "model/Player.h"
#include "model/Team.h"
#include "gamescreens/GameScreenFixture.h"
#include "season/screens/SeasonScreenFixture.h"
#include "ui/PlayerList.h"

namespace {

// The fixture's four clubs and a pool of six free agents, ids 101..106, aged 21 to 36; the
// last one has no experience (a rookie the list hides during the free-agent period).
class EditFreeAgents : public SeasonScreenTest {
protected:
    void SetUp() override {
        SeasonScreenTest::SetUp();
        // The sort column is a global that outlives a screen, so a test that left 90 behind would
        // change the starting order of the next one.
        g_editFreeAgentsSortColumn = 20;
        g_league->m_financialSystem = 0;
        for (int k = 0; k < 6; ++k) {
            CPlayer* p = game_fixture::MakePlayer(g_players.GetSize() + 1, 0, k * 4);
            p->m_unsigned = 1;
            // Gives 21, 24, 27, 30, 33 and 36. No two ages are equal, so an order by age cannot
            // pass in both directions.
            p->m_age = static_cast<int16_t>(21 + 3 * k);
            p->m_experienceYears = static_cast<int16_t>(k == 5 ? 0 : 3);
            g_players.Add(p);
            // Deletions and signings are checked through OnDisk, which needs a stored record for
            // each new player.
            p->WriteRecord(p->m_playerId);
        }
    }
    CEditFreeAgentsScreen& Open() {
        m_screen = std::make_unique<CEditFreeAgentsScreen>();
        m_screen->Draw();
        return *m_screen;
    }
    void Press(int command) {
        // Texts of earlier drawings are dropped, so a later Drew answers for this command alone.
        m_texts.clear();
        m_screen->HandleCommand(command);
    }
    std::vector<int> ListedIds() const {
        std::vector<int> ids;
        for (int i = 0; i < m_screen->m_list->Count(); ++i) ids.push_back(m_screen->m_list->PlayerAt(i)->m_playerId);
        return ids;
    }
    std::vector<int> ListedAges() const {
        std::vector<int> ages;
        for (int i = 0; i < m_screen->m_list->Count(); ++i) ages.push_back(m_screen->m_list->PlayerAt(i)->m_age);
        return ages;
    }
    static CPlayerRecord OnDisk(int id) {
        CPlayer player;
        // Reads into a fresh player, so a change made only to the player in memory does not show
        // here.
        player.ReadRecord(id);
        return player;
    }
    std::unique_ptr<CEditFreeAgentsScreen> m_screen;
};

TEST_F(EditFreeAgents, HeadersSortByTheirColumnAndReverseOrderStartsFromThePosition) {
    Open();
    EXPECT_EQ(m_screen->m_list->Count(), 6);
    EXPECT_TRUE(Drew("Import Player from ZOR"));
    EXPECT_TRUE(Drew("Display 1999 Stats"));   // a career league of 2000

    // Before any header: the position column, larger codes first.
    Press(8);
    std::vector<int> positions;
    for (int id : ListedIds()) positions.push_back(FindPlayer(id)->m_position);
    // Reverse iterators turn this into a check for codes that never rise down the list; equal
    // positions may stand side by side.
    EXPECT_TRUE(std::is_sorted(positions.rbegin(), positions.rend()));
    EXPECT_EQ(g_editFreeAgentsSortColumn, 20);

    Press(14);   // General Info, where "Age" (90) stands
    Press(90);
    std::vector<int> ages = ListedAges();
    EXPECT_TRUE(std::is_sorted(ages.rbegin(), ages.rend()));
    EXPECT_EQ(g_editFreeAgentsSortColumn, 90);
    // Reversing keeps the column and turns its direction: ages ran from 36 down to 21 and now run
    // from 21 up to 36.
    Press(8);
    ages = ListedAges();
    EXPECT_TRUE(std::is_sorted(ages.begin(), ages.end()));
    EXPECT_EQ(g_sortDescending, 0);
}

TEST_F(EditFreeAgents, EveryHeaderOfEveryViewSortsInItsDirectionAndIsRemembered) {
    Open();
    for (int viewCommand : {10, 11, 12, 13, 14}) {
        Press(viewCommand);
        const int view = m_screen->m_list->m_view;
        for (const CColumnHeader& header : TeamListHeaders(view)) {
            Press(header.command);
            EXPECT_EQ(g_editFreeAgentsSortColumn, header.command) << view << " " << header.caption;
            // Columns with commands up to 23 start ascending, those above start descending; "Age"
            // with 90 is one of the latter.
            EXPECT_EQ(g_sortDescending, header.command <= 23 ? 0 : 1) << view << " " << header.caption;
            EXPECT_EQ(m_screen->m_list->m_view, view);
            const CompareFunc compare = FindColumnComparator(std::array{CommonColumnSorts(), BattingGradeSorts()}, header.command, false);
            EXPECT_NE(compare, nullptr) << header.caption;
            // A result of -1 would mean that a row belongs ahead of the one above it. Ties give no
            // -1 and pass, so their order is left open.
            for (int i = 1; compare && i < m_screen->m_list->Count(); ++i)
                EXPECT_NE(compare(m_screen->m_list->PlayerAt(i), m_screen->m_list->PlayerAt(i - 1)), -1) << header.caption;
        }
    }
}

TEST_F(EditFreeAgents, AfterADeletionTheListIsBackInItsFirstViewAndPositionOrder) {
    Open();
    Press(14);
    Press(90);
    ASSERT_EQ(m_screen->m_list->m_view, 7);
    const int first = m_screen->m_list->PlayerAt(0)->m_playerId;
    Headless::QueueKey(VK_RETURN);   // the first row
    Headless::QueueKey(VK_RETURN);   // yes
    Press(2);
    EXPECT_TRUE(Drew("Delete " + FindPlayer(first)->FirstName() + " " + FindPlayer(first)->LastName() + " ?"));
    EXPECT_EQ(OnDisk(first).m_slotFree, 1);
    EXPECT_EQ(OnDisk(first).m_unsigned, 0);
    EXPECT_EQ(m_screen->m_list->Count(), 5);
    EXPECT_EQ(m_screen->m_list->m_view, 1);
    EXPECT_EQ(g_editFreeAgentsSortColumn, 90);   // kept for "Reverse Order"
    EXPECT_LE(Headless::PendingEvents(), 1);
}

TEST_F(EditFreeAgents, DeleteAllAlsoTakesTheRookiesTheListHides) {
    g_league->m_freeAgentPeriod = 1;
    Open();
    // Five of the six show: the player without experience is hidden in this period but still
    // belongs to the pool, which the loop over all six ids relies on.
    EXPECT_EQ(m_screen->m_list->Count(), 5);
    Headless::QueueKey(VK_RETURN);   // yes to "Are you sure ?"
    Press(3);
    EXPECT_EQ(m_screen->m_list->Count(), 0);
    for (int id = 101; id <= 106; ++id) {
        EXPECT_EQ(OnDisk(id).m_slotFree, 1) << id;
        EXPECT_EQ(FindPlayer(id)->m_unsigned, 0) << id;
    }
    EXPECT_EQ(FindPlayer(1)->m_slotFree, 0);   // a club's player stays
}

TEST_F(EditFreeAgents, ASigningIsAbandonedWhenTheChooserIsClosedAndOtherwiseJoinsTheClub) {
    Open();
    const int id = m_screen->m_list->PlayerAt(0)->m_playerId;
    Headless::QueueKey(VK_RETURN);   // the first row
    Headless::QueueClose();          // the team chooser
    Press(1);
    EXPECT_EQ(OnDisk(id).m_unsigned, 1);
    EXPECT_EQ(m_screen->m_list->Count(), 6);

    Headless::QueueKey(VK_RETURN);   // the first row
    Headless::QueueKey(VK_RETURN);   // the first club of the chooser
    Headless::QueueKey(VK_RETURN);   // yes to "Sign ... ?"
    Press(1);
    EXPECT_EQ(OnDisk(id).m_unsigned, 0);
    EXPECT_EQ(m_screen->m_list->Count(), 5);
    CTeam club;
    club.ReadRecord(1);
    // The organisation list is built from the club's stored record, so the signing must have
    // reached the club's side as well as the player's.
    club.BuildOrganisationList();
    EXPECT_NE(club.FindPlayer(id), nullptr);
    EXPECT_LE(Headless::PendingEvents(), 1);
}

TEST_F(EditFreeAgents, ClickedButtonsSwitchTheViewDeleteEveryoneAndLeave) {
    Open();
    ClickAt(490, 105);               // "Pitching Ratings"
    m_screen->Run();
    EXPECT_EQ(m_screen->m_list->m_view, 6);
    EXPECT_TRUE(Headless::RanDry());

    Headless::Reset();
    ClickAt(250, 585);               // "Delete All"
    Headless::QueueKey(VK_RETURN);   // yes to "Are you sure ?"
    ClickAt(700, 585);               // "Back"
    // The first run ended because the script ran out; clearing the command lets the second start
    // without one left over.
    g_command = 0;
    m_screen->Run();
    EXPECT_EQ(m_screen->m_list->Count(), 0);
    EXPECT_EQ(OnDisk(101).m_slotFree, 1);
    EXPECT_FALSE(Headless::RanDry());   // "Back" ended the loop, not the end of the script
}

}  // namespace
