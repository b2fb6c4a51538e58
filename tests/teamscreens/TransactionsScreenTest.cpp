/*
 * Checks roster moves in two ways: by calling the move functions directly on the team object, and
 * by clicking through the transactions screen. Promotions and demotions change the slots in memory
 * and reach the disk when the screen is left or a trade is opened, whereas a release is stored at
 * once. Clicks are queued before the screen runs, at the places where the players stand at that
 * moment. A queued move must therefore not shift the row of a player clicked later.
 */
#include "teamscreens/TransactionsScreen.h"

#include <string>

#include "TeamScreenFixture.h"
#include "model/ComputerManager.h"
#include "model/League.h"
#include "model/RosterOperations.h"
#include "platform/Paths.h"
#include "teamscreens/RosterMoves.h"
#include "tests/GoldenFile.h"
#include "ui/PlayerList.h"

namespace {

// Club 1: ids 1-9 and 14-25 active (21 players), 10-13 at AAA "Riverside".
class Transactions : public TeamScreenTest {
protected:
    // Several tests call the move functions without opening a screen, so the working list of the
    // club's players is built here; Extra builds it again after adding someone.
    void SetUp() override {
        TeamScreenTest::SetUp();
        m_team->BuildOrganisationList();
    }
    // The drawn texts are cleared first, so counts and searches cover this screen alone, even when
    // a test opens several.
    CTransactionsScreen& Open() {
        DrawnTexts().clear();
        m_screen = std::make_unique<CTransactionsScreen>(m_team.get());
        return *m_screen;
    }
    // Moves the id from wherever he is in the club to the level.
    void PutAt(int id, int level) {
        // Taken out of his old slot first, so that he never stands in two. If the level has no
        // free slot, he ends up at none, so callers must leave room.
        m_team->RemoveFromLevels(id, true);
        const CRosterSection section = LevelSlots(level);
        for (int slot = section.m_first; slot < section.m_first + section.m_count; ++slot)
            if (m_team->m_record.m_rosterSlots[slot] == 0) {
                m_team->m_record.m_rosterSlots[slot] = uint16_t(id);
                return;
            }
    }
    // A player of the club's organisation, made for the test, at the level.
    CPlayer* Extra(int level) {
        // The next id, as the players are numbered from 1 without gaps.
        const int id = g_players.GetSize() + 1;
        CPlayer* p = game_fixture::MakePlayer(id, 1, 5);
        g_players.Add(p);
        // Enters him in the first free slot of the club, whatever its level, so that PutAt can
        // then move him like anybody else. A slot of 0 is empty.
        for (int slot = 0; slot < ORGANISATION_SLOTS.m_count; ++slot)
            if (m_team->m_record.m_rosterSlots[slot] == 0) {
                m_team->m_record.m_rosterSlots[slot] = uint16_t(id);
                break;
            }
        PutAt(id, level);
        // Without this the team's working list would not know the new player.
        m_team->BuildOrganisationList();
        return p;
    }
    // A click on the player's row in the transactions screen's list of his level.
    void ClickPlayer(int level, int id) {
        // Levels count from 1, the lists from 0. Only the first twelve rows can be clicked, so a
        // player further down counts as a failure and no click is queued. The third row, for
        // example, is hit at 20 + 31 * 2 + 12 = 94 below the list's top.
        const CPlayerList& list = *m_screen->m_lists[level - 1];
        for (int i = 0; i < list.Count() && i < 12; ++i)
            if (list.PlayerAt(i)->m_playerId == id) {
                ClickAt(list.m_left + 40, list.m_top + 20 + 31 * i + 12);
                return;
            }
        ADD_FAILURE() << id << " is not among the rows shown at level " << level;
    }
    // The file's text byte for byte, line ends included, or an empty text if it cannot be opened,
    // so that a missing file fails the caller's comparison. The character is held in an int to
    // tell EOF from a byte of 0xFF.
    static std::string News(const char* file) {
        FILE* in = OpenTextFile(LeagueFilePath(file), "rb");
        if (!in) return "";
        std::string text;
        for (int c; (c = std::fgetc(in)) != EOF;) text += char(c);
        std::fclose(in);
        return text;
    }
    std::unique_ptr<CTransactionsScreen> m_screen;
};

// Each x picks one of the commands in the bottom row, all clicked at the same height.
constexpr int kPromoteX = 50, kDemoteX = 150, kDlX = 250, kActivateX = 350, kReleaseX = 450, kTradeX = 660;
constexpr int kBottomY = 585;
// The level box's buttons from the left, 60 apart.
int LevelBoxX(int k) { return 285 + 60 * k; }
constexpr int kLevelBoxY = 337;

TEST_F(Transactions, MovesBetweenLevelsFollowTheirRules) {
    CPlayer* aaa = FindPlayer(10);
    // Without a big league contract, a promotion to the active roster gives him one: a year at
    // 100000.
    aaa->m_bigLeagueContract = 0;
    EXPECT_EQ(PromotePlayer(*m_team, *aaa, LEVEL_ACTIVE), RosterMove::Moved);
    EXPECT_EQ(m_team->PlayerLevel(10), LEVEL_ACTIVE);
    EXPECT_EQ(aaa->m_bigLeagueContract, 1);
    EXPECT_EQ(aaa->m_salary, 100000);
    EXPECT_EQ(aaa->m_contractYearsLeft, 1);

    CPlayer* kept = FindPlayer(11);
    // He has a contract already, so salary and years must come through unchanged.
    kept->m_bigLeagueContract = 1;
    kept->m_salary = 750000;
    kept->m_contractYearsLeft = 3;
    EXPECT_EQ(PromotePlayer(*m_team, *kept, LEVEL_ACTIVE), RosterMove::Moved);
    EXPECT_EQ(kept->m_salary, 750000);
    EXPECT_EQ(kept->m_contractYearsLeft, 3);

    // A promotion to AAA never touches the contract.
    CPlayer* low = Extra(LEVEL_A);
    low->m_bigLeagueContract = 0;
    EXPECT_EQ(PromotePlayer(*m_team, *low, LEVEL_AAA), RosterMove::Moved);
    EXPECT_EQ(low->m_bigLeagueContract, 0);

    // The active roster at its limit of 25 refuses; with September's 40 it takes him.
    for (int k = 0; k < 2; ++k) Extra(LEVEL_ACTIVE);
    // The club starts with 21 active; the promotions of 10 and 11 and the two extras bring it to
    // 25.
    CPlayer* twelfth = FindPlayer(12);
    ASSERT_EQ(m_team->CountActive(), 25);
    EXPECT_EQ(PromotePlayer(*m_team, *twelfth, LEVEL_ACTIVE), RosterMove::LevelFull);
    EXPECT_EQ(m_team->PlayerLevel(12), LEVEL_AAA);
    g_league->m_activeRosterLimit = 40;
    EXPECT_EQ(PromotePlayer(*m_team, *twelfth, LEVEL_ACTIVE), RosterMove::Moved);

    // A demoted pitcher leaves the staff; an active or disabled player cannot be promoted.
    CPlayer* starter = FindPlayer(14);
    // Id 14 holds the first place on the staff. His demotion sets that place to 0, so the staff
    // names nobody who is off the active roster.
    ASSERT_EQ(m_team->m_record.m_staff[0], 14);
    EXPECT_EQ(PromotePlayer(*m_team, *starter, LEVEL_ACTIVE), RosterMove::Nothing);
    EXPECT_EQ(DemotePlayer(*m_team, *starter, LEVEL_AA), RosterMove::Moved);
    EXPECT_EQ(m_team->m_record.m_staff[0], 0);
    EXPECT_EQ(m_team->PlayerLevel(14), LEVEL_AA);
    EXPECT_EQ(DemotePlayer(*m_team, *low, LEVEL_A), RosterMove::Moved);   // AAA to A
    EXPECT_EQ(DemotePlayer(*m_team, *low, LEVEL_A), RosterMove::Nothing);  // nothing below A

    // Compares the whole transactions file of club 1, so adding, dropping or reordering a move
    // above changes the expected text too.
    ExpectGolden(News("news\\ttrans1.txt"), "teamscreens/roster_moves_news.txt");
}

TEST_F(Transactions, DisabledListTakesTheInjuredAndKeepsThemTheirDays) {
    CPlayer* healthy = FindPlayer(2);
    EXPECT_EQ(PutOnDisabledList(*m_team, *healthy), RosterMove::NotInjured);
    // The injury lasts 20 days, but the stay on the list is set to 15.
    healthy->m_injuryDays = 20;
    EXPECT_EQ(PutOnDisabledList(*m_team, *healthy), RosterMove::Moved);
    EXPECT_EQ(m_team->PlayerLevel(2), LEVEL_DISABLED);
    EXPECT_EQ(healthy->m_dlDaysLeft, 15);
    EXPECT_EQ(PutOnDisabledList(*m_team, *healthy), RosterMove::Nothing);   // already on it
    // Days left come first, even for a player who is not on the list.
    EXPECT_EQ(CheckActivation(*m_team, *healthy), RosterMove::DaysLeft);
    // Stands in for the days passing; with none left he may go to a level of the caller's choice.
    healthy->m_dlDaysLeft = 0;
    EXPECT_EQ(ActivatePlayer(*m_team, *healthy, LEVEL_AA), RosterMove::Moved);
    EXPECT_EQ(m_team->PlayerLevel(2), LEVEL_AA);
    EXPECT_EQ(CheckActivation(*m_team, *healthy), RosterMove::NotOnDisabledList);
    FindPlayer(3)->m_dlDaysLeft = 4;
    EXPECT_EQ(CheckActivation(*m_team, *FindPlayer(3)), RosterMove::DaysLeft);

    // Id 2 has left the list, so it is empty before these twenty. With them on it the next injured
    // player is refused and stays active.
    for (int k = 0; k < 20; ++k) Extra(LEVEL_DISABLED);
    CPlayer* hurt = FindPlayer(4);
    hurt->m_injuryDays = 5;
    EXPECT_EQ(PutOnDisabledList(*m_team, *hurt), RosterMove::DisabledListFull);
    EXPECT_EQ(m_team->PlayerLevel(4), LEVEL_ACTIVE);
}

// The cost is the salary for each year after this one plus this year's share of games still to
// play. With 81 of 162 played and three years left, that is 2000000 + 500000.
TEST_F(Transactions, ReleaseCostsTheRestOfTheContract) {
    CPlayer* p = FindPlayer(5);
    p->m_salary = 1000000;
    const struct {
        int games, played, years;
        int64_t cost;
    } cases[] = {
        {162, 81, 3, 2500000}, {162, 162, 1, 0}, {162, 162, 3, 2000000}, {0, 0, 2, 1000000},
        {162, 170, 1, 0},      {162, 0, 0, 1000000},
    };
    // The edge cases: a season of 0 games adds nothing for the current year, more games played
    // than scheduled count as none left, and 0 years left cost as much as 1.
    for (const auto& c : cases) {
        g_league->m_gamesPerSeason = int16_t(c.games);
        m_team->m_record.m_gamesPlayed = uint8_t(c.played > 255 ? 255 : c.played);
        p->m_contractYearsLeft = c.years;
        EXPECT_EQ(ReleaseCost(*m_team, *p), c.cost) << c.games << " " << c.played << " " << c.years;
    }
    // Costs in 64 bits; the expense field stops at its largest value.
    p->m_salary = 2000000000;
    p->m_contractYearsLeft = 4;
    g_league->m_gamesPerSeason = 162;
    m_team->m_record.m_gamesPlayed = 0;
    // Four full years at 2000000000 go far beyond 32 bits.
    EXPECT_EQ(ReleaseCost(*m_team, *p), int64_t{8000000000});
    // Begins above zero, so the sum of old expenses and cost is what has to stop at the limit.
    m_team->m_record.m_playerExpenses = 5;
    ReleasePlayer(*m_team, *p, ReleaseCost(*m_team, *p));
    EXPECT_EQ(m_team->m_record.m_playerExpenses, INT32_MAX);
    EXPECT_EQ(p->m_unsigned, 1);
    EXPECT_EQ(p->m_salary, 0);
    // Read from disk with no screen involved: the release itself has written the club.
    CTeam stored;
    stored.ReadRecord(1);
    EXPECT_EQ(stored.PlayerLevel(5), LEVEL_NONE);
    EXPECT_NE(News("news\\tnews1.txt").find("1    T1 Player5 has been released."), std::string::npos);
}

// With the system on, a second question names the amount, and both must be confirmed. Half a
// season and two more years at 1000000 make 2500000, drawn with points between the thousands.
TEST_F(Transactions, ReleaseAsksTheCostWithTheFinancialSystemOn) {
    g_league->m_financialSystem = 1;
    g_league->m_gamesPerSeason = 162;
    m_team->m_record.m_gamesPlayed = 81;
    CPlayer* p = FindPlayer(16);
    p->m_salary = 1000000;
    p->m_contractYearsLeft = 3;
    p->m_bigLeagueContract = 1;
    Open();
    ClickAt(kReleaseX, kBottomY);
    ClickPlayer(LEVEL_ACTIVE, 16);
    Yes();   // "Do you want to" / "release T1 Player16 ?"
    Yes();   // the cost
    Leave();
    RunToTheEnd(*m_screen);
    EXPECT_NE(LastDrawn("An amount of $2.500.000 will be added"), nullptr);
    EXPECT_NE(LastDrawn("to you player expenses ! Proceed ?"), nullptr);
    EXPECT_EQ(m_team->m_record.m_playerExpenses, 2500000);
    EXPECT_EQ(p->m_unsigned, 1);
    // Leaving rebuilt the working list: the released player is gone from it.
    EXPECT_EQ(m_team->FindPlayer(16), nullptr);
}

TEST_F(Transactions, PromotionAsksTheLevelOnlyWhereThereIsAChoice) {
    const int aa = Extra(LEVEL_AA)->m_playerId;
    Open();
    ClickAt(kPromoteX, kBottomY);
    ClickPlayer(LEVEL_AAA, 10);   // straight to the active roster
    ClickAt(kPromoteX, kBottomY);
    // His row was worked out before the first promotion ran. It still fits, because that move
    // changes only the AAA and active lists.
    ClickPlayer(LEVEL_AA, aa);
    // The second button from the left, at 285 + 60 = 345.
    ClickAt(LevelBoxX(1), kLevelBoxY);   // "AAA" of Active, AAA
    Leave();
    RunToTheEnd(*m_screen);
    EXPECT_EQ(m_team->PlayerLevel(10), LEVEL_ACTIVE);
    EXPECT_EQ(m_team->PlayerLevel(aa), LEVEL_AAA);
    // Asked once for two promotions: from AAA only the active roster lies above, from AA there are
    // two levels.
    EXPECT_EQ(TimesDrawn("Promote him to :"), 1);
    CTeam stored;
    stored.ReadRecord(1);
    EXPECT_EQ(stored.PlayerLevel(aa), LEVEL_AAA);   // written on leaving
}

// The player has been picked, but the window is closed while the box waits for a level, which must
// not count as a choice.
TEST_F(Transactions, LevelBoxClosedWithoutALevelLeavesThePlayer) {
    const int aa = Extra(LEVEL_AA)->m_playerId;
    Open();
    ClickAt(kPromoteX, kBottomY);
    ClickPlayer(LEVEL_AA, aa);
    Headless::QueueClose();
    m_screen->Run();
    EXPECT_EQ(m_team->PlayerLevel(aa), LEVEL_AA);
}

TEST_F(Transactions, TradeOpensOnlyUntilJulyAndKeepsTheMovesBeforeIt) {
    // August is past the deadline: the trade command brings only the message, which Yes confirms.
    g_league->m_month = 8;
    Open();
    ClickAt(kTradeX, kBottomY);
    Yes();
    Leave();
    RunToTheEnd(*m_screen);
    EXPECT_NE(LastDrawn("The trading deadline is July, 31th."), nullptr);
    EXPECT_NE(LastDrawn("Trades aren't allowed anymore !"), nullptr);

    // In July the trade screen opens. The promotion made just before it must be both in the team
    // object and on disk afterwards.
    g_league->m_month = 7;
    Open();
    ClickAt(kPromoteX, kBottomY);
    ClickPlayer(LEVEL_AAA, 10);
    ClickAt(kTradeX, kBottomY);
    Leave();   // the trade screen
    m_screen->Run();
    EXPECT_NE(LastDrawn("Player Trade"), nullptr);
    EXPECT_EQ(m_team->PlayerLevel(10), LEVEL_ACTIVE);
    CTeam stored;
    stored.ReadRecord(1);
    EXPECT_EQ(stored.PlayerLevel(10), LEVEL_ACTIVE);
}

TEST_F(Transactions, MessagesOfRefusedMoves) {
    // Id 15 is active and not on the disabled list, but the days left are checked first, so he
    // gets the "yet" message; id 16 with no days gets the other one.
    FindPlayer(15)->m_dlDaysLeft = 2;
    Open();
    ClickAt(kDlX, kBottomY);
    // None of these commands moves anybody, so the rows queued in advance stay right throughout.
    ClickPlayer(LEVEL_ACTIVE, 14);
    Yes();
    ClickAt(kActivateX, kBottomY);
    ClickPlayer(LEVEL_ACTIVE, 15);
    Yes();
    ClickAt(kActivateX, kBottomY);
    ClickPlayer(LEVEL_ACTIVE, 16);
    Yes();
    ClickAt(kDemoteX, kBottomY);
    ClickAt(400, 300);   // no player: nothing
    Leave();
    RunToTheEnd(*m_screen);
    EXPECT_NE(LastDrawn("Player14 is not injured ! "), nullptr);
    EXPECT_NE(LastDrawn("Player15 cannot be "), nullptr);
    EXPECT_NE(LastDrawn("activated yet."), nullptr);
    EXPECT_NE(LastDrawn("This player is not on the DL !"), nullptr);
    // One prompt for each of the four commands, including the demotion that ends with a click
    // beside the players.
    EXPECT_EQ(TimesDrawn("Click on a player ..."), 4);
}

// A window closed while "Click on a player ..." waits ends the screen as a close in its own
// loop would, for every move that waits for a player; nobody moves.
TEST_F(Transactions, AWindowClosedWhileWaitingForAPlayerEndsTheScreen) {
    for (int x : {kPromoteX, kDemoteX, kDlX, kActivateX, kReleaseX}) {
        SCOPED_TRACE(x);
        // The file as it was before this pass, so a write by any one of the commands shows up
        // under its own x.
        const std::string before = TeamsFile();
        Open();
        ClickAt(x, kBottomY);
        Headless::QueueClose();
        // No Escape is queued, so the close alone has to end both the wait and the screen, with no
        // command left over.
        RunToTheEnd(*m_screen);
        EXPECT_EQ(TimesDrawn("Click on a player ..."), 1);
        EXPECT_EQ(TeamsFile(), before);
    }
}

}  // namespace
