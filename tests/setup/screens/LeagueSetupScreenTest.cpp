/*
 * Drives the league setup console through its commands, clicks and prompts, and checks what it
 * draws, which buttons it offers and what it stores in the league. Each test opens a console on
 * the fixture's league, queues the answers, and then either runs one command through Press or the
 * whole loop through Run, which needs a final Esc to leave. The totals get the closest look: typed
 * values must land in their own slots, keep the batting average and plate appearances in step, and
 * be refused when they contradict each other. Other tests cover names, switches, eligibility,
 * sub-screens and text widths.
 */
#include "setup/screens/LeagueSetupScreen.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/PasswordHash.h"
#include "core/Folders.h"
#include "model/LeagueCheck.h"
#include "platform/File.h"
#include "model/League.h"
#include "model/Player.h"
#include "model/Team.h"
#include "gamescreens/GameScreenFixture.h"
#include "season/screens/SeasonScreenFixture.h"
#include "setup/screens/LeagueSetupCommands.h"
#include "setup/LeagueSettings.h"

namespace {

class LeagueSetup : public SeasonScreenTest {
protected:
    void SetUp() override {
        SeasonScreenTest::SetUp();
        // These values are chosen to be recognised on the console: they appear there as
        // "$5.000.000", two round buttons, "3000", ".300" and "3.00".
        g_league->m_cashMaximum = 5000000;
        g_league->m_playoffRounds = 2;
        g_league->m_hallOfFameThresholds[0] = 3000;
        g_league->m_hallOfFameAvg = 0.3;
        g_league->m_hallOfFameEra = 3.0;
    }
    // Makes a new console each time, replacing the one before, and empties the recorded texts
    // first so that they hold this drawing only.
    CLeagueSetupScreen& Open() {
        m_screen = std::make_unique<CLeagueSetupScreen>();
        m_texts.clear();
        m_screen->Draw();
        return *m_screen;
    }
    std::vector<int> Commands() const {
        std::vector<int> commands;
        for (int i = 0; i < m_screen->m_buttons.GetSize(); ++i)
            commands.push_back(m_screen->m_buttons.GetItem<CScreenButton>(i)->m_command);
        return commands;
    }
    bool HasButton(int command) const {
        for (int c : Commands())
            if (c == command) return true;
        return false;
    }
    // Gives null when no button carries the command. The button belongs to the console's list, and
    // commands such as the switches change that list, so fetch it again after a Press instead of
    // keeping the pointer.
    const CScreenButton* Button(int command) const {
        for (int i = 0; i < m_screen->m_buttons.GetSize(); ++i) {
            const CScreenButton* b = m_screen->m_buttons.GetItem<CScreenButton>(i);
            if (b->m_command == command) return b;
        }
        return nullptr;
    }
    // Runs one command of the console with the answers already queued.
    void Press(int command) {
        // Only what the command draws is kept, including its prompts and the redrawn console.
        m_texts.clear();
        m_screen->HandleCommand(command);
    }
    // An empty text still sends Enter, which is an empty answer; a prompt is cancelled by queueing
    // Esc instead.
    static void Answer(const char* text) {
        Headless::QueueText(text);
        Headless::QueueKey(VK_RETURN);
    }
    bool DrewAt(const char* words, int x, int y) const {
        for (const CDrawnText& text : m_texts)
            if (text.m_text == words && text.m_x == x && text.m_y == y) return true;
        return false;
    }
    std::unique_ptr<CLeagueSetupScreen> m_screen;
};

TEST_F(LeagueSetup, TheConsoleShowsTheLeagueAndItsSwitchedButtons) {
    Open();
    EXPECT_TRUE(Drew("Fixture League SETUP"));
    EXPECT_TRUE(DrewAt("CAREER", 200, 65));
    EXPECT_TRUE(DrewAt("DISABLED", 215, 125));
    EXPECT_TRUE(DrewAt("First League", 410, 65));
    EXPECT_TRUE(DrewAt("SLG", 675, 90));
    // The designated hitter switch is not set by this test, so either word passes; what counts is
    // that one of them stands here.
    EXPECT_TRUE(DrewAt("YES", 410, 115) || DrewAt("NO", 410, 115));
    EXPECT_TRUE(DrewAt("East", 410, 155));
    EXPECT_EQ(Button(400)->m_caption, "3000");
    EXPECT_EQ(Button(403)->m_caption, ".300");
    EXPECT_EQ(Button(407)->m_caption, "3.00");
    // The fixture sets two playoff rounds, so there are name buttons for rounds 1 and 2 and none
    // for a third. In the same way 203 names the second sub-league's only division, and 204 would
    // need another.
    EXPECT_TRUE(HasButton(301) && HasButton(302) && !HasButton(303));
    EXPECT_TRUE(HasButton(203) && !HasButton(204));
    EXPECT_FALSE(HasButton(SETUP_NEW_PASSWORD));
    EXPECT_FALSE(HasButton(SETUP_ADJUST_MARKETS));
    EXPECT_FALSE(HasButton(SETUP_CASH_MAXIMUM));
    EXPECT_EQ(FocusedButton(m_screen->m_buttons), 0);

    Press(SETUP_FINANCIAL_SYSTEM);
    Press(SETUP_INTERNET_LEAGUE);
    EXPECT_TRUE(HasButton(SETUP_NEW_PASSWORD));
    EXPECT_TRUE(HasButton(SETUP_ADJUST_MARKETS));
    EXPECT_TRUE(HasButton(SETUP_CASH_MAXIMUM));
    EXPECT_TRUE(DrewAt("$5.000.000", 410, 515));
    EXPECT_TRUE(DrewAt("ENABLED", 200, 90));
    // The switches add buttons to the console, yet the focus must still be on the first one
    // afterwards.
    EXPECT_EQ(FocusedButton(m_screen->m_buttons), 0);

    Press(SETUP_FINANCIAL_SYSTEM);
    EXPECT_FALSE(HasButton(SETUP_CASH_MAXIMUM));
    EXPECT_FALSE(Drew("$5.000.000"));

    // One sub-league: the second one's buttons are gone and its codes do nothing.
    g_league->m_subLeagueCount = 1;
    // The count was changed behind the console's back; command 0 makes it build its buttons again
    // from the league.
    Press(0);
    EXPECT_FALSE(HasButton(201));
    // This answer waits for a prompt that must not open. If command 201 still worked, the second
    // sub-league would now be called "Ignored".
    Answer("Ignored");
    Press(201);
    EXPECT_EQ(FieldToText(g_league->m_subLeagues[1].m_name, 25), "Second League");
}

TEST_F(LeagueSetup, AClickOnASharedEdgeGoesToTheButtonMadeFirst) {
    Open();
    // x = 200 lies on the edge the two buttons share. The reset question must appear and the
    // automanager must not run, and the Esc that follows keeps the reset itself from running.
    ClickAt(200, 560);          // "Reset League" | "Computer Manager"
    Headless::QueueKey(VK_ESCAPE);   // no to "Are you sure?"
    Headless::QueueKey(VK_ESCAPE);   // leaves the console
    m_screen->Run();
    EXPECT_TRUE(Drew("Are you sure?"));
    EXPECT_FALSE(Drew("RUNNING AUTOMANAGER ..."));
    EXPECT_FALSE(Drew("RESETTING LEAGUE ..."));
    EXPECT_EQ(g_command, CMD_QUIT);
}

TEST_F(LeagueSetup, EscInsideAPromptReturnsToTheConsole) {
    Open();
    ClickAt(60, 280);           // "At Bats :"
    Headless::QueueKey(VK_ESCAPE);   // the prompt
    ClickAt(300, 75);           // "League 1 Name :"
    Headless::QueueKey(VK_ESCAPE);
    Headless::QueueKey(VK_ESCAPE);   // the console itself
    // Taken before the loop runs, to be compared with the total after the prompt was cancelled.
    const int32_t atBats = g_league->m_leagueTotals[0];
    m_screen->Run();
    // Both prompts having been drawn proves that the first Esc closed only its prompt: had it left
    // the console, the click on the name would never have been handled.
    EXPECT_TRUE(Drew("Enter League Total AB:"));
    EXPECT_TRUE(Drew("Enter new name :"));
    EXPECT_EQ(g_league->m_leagueTotals[0], atBats);
    EXPECT_EQ(FieldToText(g_league->m_subLeagues[0].m_name, 25), "First League");
    EXPECT_LE(Headless::PendingEvents(), 1);
}

TEST_F(LeagueSetup, TotalsAreReadAsWholeNumbersAndKeepTheirDerivedValues) {
    Open();
    CLeague& league = *g_league;
    // The slots are filled directly with totals that agree with each other, so that 5000 at-bats
    // will be accepted: 1300 hits and 800 strikeouts fit within them, and 200 + 30 + 100 = 330
    // extra-base hits fit within the hits.
    league.m_leagueTotals[2] = 1300;   // hits
    league.m_leagueTotals[3] = 200;    // doubles, triples and home runs within the hits
    league.m_leagueTotals[4] = 30;
    league.m_leagueTotals[5] = 100;
    league.m_leagueTotals[6] = 400;    // walks
    league.m_leagueTotals[7] = 800;    // strikeouts within the at-bats
    league.m_leagueTotals[8] = 50;     // hit by pitch
    Answer("5000");
    Press(int(SETUP_FIRST_TOTAL) + TOTAL_AT_BATS);
    EXPECT_EQ(league.m_leagueTotals[0], 5000);
    // 1300 / 5000 = 0.26, and plate appearances become 5000 + 400 + 50 = 5450. Neither was typed;
    // both follow from the at-bats.
    EXPECT_DOUBLE_EQ(league.m_leagueAvg, 0.26);
    EXPECT_EQ(league.m_leagueTotals[1], 5450);
    EXPECT_TRUE(DrewAt("5000", 140, 270));

    // An answer that is no total from 1 up is told and changes nothing; Esc changes nothing silently.
    struct CCase {
        const char* answer;   // null: Esc
        int total;
        int32_t expected;
        bool told;
    };
    // The rows run in order on the same league, so each starts from what the earlier ones left.
    // Blanks around a number and a leading plus are accepted, while trailing letters or a second
    // number spoil the whole answer. The expected doubles are read when the table is built, which
    // gives 200.
    const CCase cases[] = {
        {"0", TOTAL_AT_BATS, 5000, true},
        {"-3", TOTAL_HITS, 1300, true},
        {nullptr, TOTAL_HITS, 1300, false},
        {"12abc", TOTAL_DOUBLES, league.m_leagueTotals[3], true},
        {"1 2", TOTAL_DOUBLES, league.m_leagueTotals[3], true},
        {" 1500 ", TOTAL_HITS, 1500, false},
        {"+250", TOTAL_TRIPLES, 250, false},
        {"600", TOTAL_WALKS, 600, false},
        {"70", TOTAL_HIT_BY_PITCH, 70, false},
        {"900", TOTAL_STRIKEOUTS, 900, false},
        {"120", TOTAL_HOME_RUNS, 120, false},
    };
    for (const CCase& c : cases) {
        if (c.answer)
            Answer(c.answer);
        else
            Headless::QueueKey(VK_ESCAPE);
        // A refused answer opens a message that waits for Enter. The key is queued only then, as
        // it would otherwise be left for the next case's prompt.
        if (c.told) Headless::QueueKey(VK_RETURN);
        Press(SETUP_FIRST_TOTAL + c.total);
        const char* name = c.answer ? c.answer : "Esc";
        // The index counts rows of the console and not slots of m_leagueTotals, hence the helper
        // instead of a direct subscript.
        EXPECT_EQ(LeagueTotalField(c.total), c.expected) << name;
        EXPECT_EQ(Drew("Enter a total"), c.told) << name;
        EXPECT_EQ(Drew("from 1 to 2147483647 !"), c.told) << name;
    }
    // With hits now 1500 the average is 1500 / 5000 = 0.3, and plate appearances follow the new
    // walks and hit batsmen to 5670.
    EXPECT_DOUBLE_EQ(league.m_leagueAvg, 0.3);
    EXPECT_EQ(league.m_leagueTotals[1], 5000 + 600 + 70);
    EXPECT_EQ(league.m_leagueTotals[7], 900);
    EXPECT_LE(Headless::PendingEvents(), 1);
}

// Each total typed on the console is stored in its own slot of the league block, the one the
// outcome model reads it from (AB, PA, H, 2B, 3B, HR, BB, K, HBP), and the league it leaves loads.
TEST_F(LeagueSetup, EveryTotalTypedOnTheConsoleLandsInItsOwnSlotOfTheLeagueFile) {
    ASSERT_TRUE(LeagueTotalsHold(*g_league));
    // The last digits differ from row to row, so a value stored in a neighbour's slot cannot pass
    // for the right one. The numbers also agree with each other: 9003 + 904 + 5005 = 14912
    // extra-base hits stay below 46002 hits.
    const struct {
        int total;
        const char* typed;
        int slot;
    } totals[] = {
        {TOTAL_AT_BATS, "170001", 0}, {TOTAL_HITS, "46002", 2},       {TOTAL_DOUBLES, "9003", 3},
        {TOTAL_TRIPLES, "904", 4},    {TOTAL_HOME_RUNS, "5005", 5},   {TOTAL_WALKS, "18006", 6},
        {TOTAL_HIT_BY_PITCH, "1507", 8}, {TOTAL_STRIKEOUTS, "31008", 7},
    };
    Open();
    for (const auto& t : totals) {
        // The rows of totals are 20 pixels apart, starting with the at-bats at y = 280.
        ClickAt(60, 280 + 20 * t.total);
        Answer(t.typed);
    }
    Headless::QueueKey(VK_ESCAPE);
    m_screen->Run();
    ASSERT_TRUE(g_league->WriteFile());
    // The file is read as plain bytes, so the check covers the stored layout itself and not just
    // what the league's own reader would make of it.
    std::vector<unsigned char> file(sizeof(CLeagueRecord));
    CFile leagueFile;
    ASSERT_TRUE(leagueFile.Open(LeagueFilePath("league.dat"), CFile::modeRead));
    ASSERT_EQ(leagueFile.Read(file.data(), unsigned(file.size())), file.size());
    // Copies four bytes out of the buffer at the slot's offset; memcpy avoids reading an int32_t
    // through a pointer into a byte array.
    const auto slot = [&](int k) {
        int32_t value = 0;
        std::memcpy(&value, file.data() + offsetof(CLeagueRecord, m_leagueTotals) + 4 * k, sizeof value);
        return value;
    };
    for (const auto& t : totals) EXPECT_EQ(slot(t.slot), std::atoi(t.typed)) << t.typed;
    // Slot 1 has no row of its own on the console. It must hold the sum 170001 + 18006 + 1507 =
    // 189514.
    EXPECT_EQ(slot(1), 170001 + 18006 + 1507) << "plate appearances";
    EXPECT_DOUBLE_EQ(g_league->m_leagueAvg, 46002.0 / 170001);
    CLeagueRecord stored;
    std::memcpy(&stored, file.data(), sizeof stored);
    EXPECT_TRUE(LeagueTotalsHold(stored)) << "the check the league is loaded with";
}

// A total that does not fit the others is refused with the reason and leaves the league as it
// was: nothing the console writes is later taken for damage. So is a recalculation from players
// whose real seasons add up to such totals.
TEST_F(LeagueSetup, ATotalThatWouldMakeTheLeagueUnloadableIsRefusedWithItsReason) {
    ASSERT_TRUE(LeagueTotalsHold(*g_league));
    CLeague& league = *g_league;
    const int32_t atBats = league.m_leagueTotals[0];
    const int32_t walks = league.m_leagueTotals[6];
    // Added in 64 bits so that the sum of three int32_t totals cannot overflow.
    const int64_t extraBaseHits = int64_t(league.m_leagueTotals[3]) + league.m_leagueTotals[4] + league.m_leagueTotals[5];
    // Each row breaks one rule from the fixture's own totals, where possible by the smallest step:
    // hits one above the at-bats, or hit batsmen that bring AB+BB+HBP to 2147483648, one more than
    // an int32_t holds. Doubles equal to the hits are already too many, because triples and home
    // runs are added to them. The typed value is 64 bits wide so that this arithmetic has room.
    const struct {
        int total;
        int64_t typed;
        const char* reason;
    } cases[] = {
        {TOTAL_HITS, atBats + 1, "Hits cannot be more than AB !"},
        {TOTAL_AT_BATS, league.m_leagueTotals[2] - 1, "AB cannot be less than Hits !"},
        {TOTAL_STRIKEOUTS, atBats + 1, "K's cannot be more than AB !"},
        {TOTAL_DOUBLES, league.m_leagueTotals[2], "2B+3B+HR cannot be more than Hits !"},
        {TOTAL_TRIPLES, league.m_leagueTotals[2], "2B+3B+HR cannot be more than Hits !"},
        {TOTAL_HOME_RUNS, league.m_leagueTotals[2], "2B+3B+HR cannot be more than Hits !"},
        {TOTAL_HITS, extraBaseHits - 1, "Hits cannot be less than 2B+3B+HR !"},
        {TOTAL_WALKS, 2147483647, "AB+BB+HBP too large !"},
        {TOTAL_HIT_BY_PITCH, 2147483647 - int64_t(atBats) - walks + 1, "AB+BB+HBP too large !"},
        {TOTAL_AT_BATS, 2147483647, "AB+BB+HBP too large !"},
    };
    // One snapshot serves all cases: every refusal must leave the league exactly here, so no case
    // depends on another.
    const CLeagueRecord before = league;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        // Several cases share a reason, so a new console with emptied texts is needed for each, or
        // an earlier refusal would satisfy the check.
        Open();
        ClickAt(60, 280 + 20 * c.total);
        Answer(std::to_string(c.typed).c_str());
        Headless::QueueKey(VK_RETURN);   // the refusal
        Headless::QueueKey(VK_ESCAPE);
        m_screen->Run();
        EXPECT_TRUE(Drew("Total not changed :"));
        EXPECT_TRUE(Drew(c.reason));
        // The cast picks the record part of the league, and comparing its bytes also catches a
        // change to a derived value such as the average.
        EXPECT_EQ(std::memcmp(&before, static_cast<CLeagueRecord*>(&league), sizeof before), 0);
    }
    // 150 hits in 100 at-bats for each player: whatever the number of players, the sums have more
    // hits than at-bats, and the recalculation must be refused as a whole.
    for (int i = 0; i < g_players.GetSize(); ++i) {
        CPlayer& player = *g_players.GetItem<CPlayer>(i);
        player.m_batReal.m_atBats = 100;
        player.m_batReal.m_hits = 150;
    }
    Open();
    ClickAt(60, 445);   // "Recalculate Totals"
    Headless::QueueKey(VK_RETURN);
    Headless::QueueKey(VK_ESCAPE);
    m_screen->Run();
    EXPECT_TRUE(Drew("Totals not changed :"));
    EXPECT_EQ(std::memcmp(&before, static_cast<CLeagueRecord*>(&league), sizeof before), 0);
}

TEST_F(LeagueSetup, NamesHallOfFameAndCashTakeTheirAnswers) {
    Open();
    CLeague& league = *g_league;
    Answer("A Sub-League Name Of Thirty Letters");
    Press(101);
    // The name is cut to the field's 25 characters. It fills the field to the end, so the text is
    // taken by length and not by a terminator.
    EXPECT_EQ(std::string(league.m_subLeagues[0].m_name, 25), "A Sub-League Name Of Thir");
    Headless::QueueKey(VK_ESCAPE);
    Press(101);
    EXPECT_EQ(std::string(league.m_subLeagues[0].m_name, 25), "A Sub-League Name Of Thir");
    Answer("ABCD");
    Press(202);
    EXPECT_EQ(std::string(league.m_subLeagues[1].m_abbreviation, 3), "ABC");
    // Enter on an empty line is an answer and clears the name, unlike the Esc above, which kept
    // it.
    Answer("");
    Press(203);
    EXPECT_EQ(FieldToText(league.m_subLeagues[1].m_divisionNames[0], 25), "");
    Answer("Championship Series");
    // 301 is the first round's name and 302 the second's, which is stored at index 1.
    Press(302);
    EXPECT_EQ(FieldToText(league.m_roundNames[1], 40), "Championship Series");
    Answer("Best Hitter Award");
    Press(SETUP_BATTER_AWARD);
    EXPECT_EQ(FieldToText(league.m_batterAwardName, 50), "Best Hitter Award");
    Answer("Best Pitcher Award");
    Press(SETUP_PITCHER_AWARD);
    EXPECT_EQ(FieldToText(league.m_pitcherAwardName, 50), "Best Pitcher Award");

    // Commands 400 and 401 reach thresholds 0 and 1, but 405 reaches threshold 4, because the
    // batting average takes 403 in between.
    Answer("2500");
    Press(400);
    Answer("12abc");
    // Closes the message about "12abc"; threshold 1 keeps its 0 instead of taking the 12.
    Headless::QueueKey(VK_RETURN);
    Press(401);
    EXPECT_TRUE(Drew("Enter a number"));
    Answer("0.310");
    Press(403);
    Answer("325");
    Press(405);
    Headless::QueueKey(VK_ESCAPE);
    Press(407);
    EXPECT_EQ(league.m_hallOfFameThresholds[0], 2500);
    EXPECT_EQ(league.m_hallOfFameThresholds[1], 0);
    EXPECT_DOUBLE_EQ(league.m_hallOfFameAvg, 0.31);
    EXPECT_EQ(league.m_hallOfFameThresholds[4], 325);
    EXPECT_DOUBLE_EQ(league.m_hallOfFameEra, 3.0);
    // No threshold can be compared with "nan", "inf" or what is no number: they are told and the
    // value kept.
    for (const char* refused : {"nan", "inf", "-INF", "1e999", "", "abc", "0.3x", "."}) {
        // 403 and 407 are the two decimal fields, the average and the ERA. "1e999" is written like
        // a number but is too large for a double, so it has to be refused along with the
        // infinities.
        for (int command : {403, 407}) {
            Answer(refused);
            Headless::QueueKey(VK_RETURN);
            Press(command);
            EXPECT_TRUE(Drew("Enter a number")) << refused << " " << command;
        }
        EXPECT_DOUBLE_EQ(league.m_hallOfFameAvg, 0.31) << refused;
        EXPECT_DOUBLE_EQ(league.m_hallOfFameEra, 3.0) << refused;
    }

    // Switched on directly in the league, since the cash maximum is offered only with the
    // financial system.
    league.m_financialSystem = 1;
    for (const char* refused : {"0", "-5", "", "cash"}) {
        Answer(refused);
        Headless::QueueKey(VK_RETURN);
        Press(SETUP_CASH_MAXIMUM);
        EXPECT_EQ(league.m_cashMaximum, 5000000) << refused;
        EXPECT_TRUE(Drew("Enter a cash maximum")) << refused;
    }
    Answer("7500000");
    Press(SETUP_CASH_MAXIMUM);
    EXPECT_EQ(league.m_cashMaximum, 7500000);
    EXPECT_LE(Headless::PendingEvents(), 1);
}

TEST_F(LeagueSetup, SwitchesTurnOverAndTheDesignatedHitterReachesExactlyTheSubLeaguesClubs) {
    Open();
    CLeague& league = *g_league;
    // A stored value other than 0 and 1 counts as on: turning 7 over gives 0, while the other
    // sub-league's option ends at 1.
    league.m_subLeagues[0].m_option = 7;
    Press(SETUP_INJURIES);
    Press(SETUP_CM_TRADES);
    Press(SETUP_SIM_MINORS);
    EXPECT_EQ(league.m_subLeagues[0].m_option, 0);
    EXPECT_EQ(league.m_subLeagues[1].m_option, 1);
    EXPECT_EQ(league.m_simMinors, 1);

    league.m_subLeagues[0].m_designatedHitter = 1;
    Press(110);
    EXPECT_EQ(league.m_subLeagues[0].m_designatedHitter, 0);
    // The clubs are read back from their records. Clubs 1 and 2 belong to the first sub-league and
    // lose the designated hitter; 3 and 4 must keep theirs.
    for (int t = 1; t <= 4; ++t) {
        CTeam team;
        team.ReadRecord(t);
        EXPECT_EQ(team.m_record.m_useDh, t <= 2 ? 0 : 1) << "club " << t;
    }
    EXPECT_TRUE(DrewAt("NO", 410, 115));
}

TEST_F(LeagueSetup, TheLeagueModeRecomputesEligibilityAtItsBoundaries) {
    struct CCase {
        int role;
        int plateAppearances;
        int starts;
        int innings;
        bool eligible;
    };
    // Each pair stands on both sides of a limit. Role 0 needs more than 300 plate appearances, so
    // 300 fails and 301 passes. Role 1 needs 10 starts, and 200 innings do not make up for a
    // ninth. Roles 2 and 3 need 25 innings, and for role 2 even 30 starts do not replace them.
    const CCase cases[] = {
        {0, 300, 0, 0, false}, {0, 301, 0, 0, true}, {1, 0, 9, 200, false}, {1, 0, 10, 0, true},
        {2, 0, 30, 24, false}, {2, 0, 0, 25, true},  {3, 0, 0, 24, false},  {3, 0, 0, 25, true},
    };
    // Case i is given to player i, so there must be at least as many players as cases.
    ASSERT_GE(g_players.GetSize(), int(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i) {
        CPlayer* player = g_players.GetItem<CPlayer>(int(i));
        player->m_role = uint8_t(cases[i].role);
        player->m_batReal.m_plateAppearances = uint16_t(cases[i].plateAppearances);
        player->m_pitReal.m_gamesStarted = uint8_t(cases[i].starts);
        player->m_pitReal.m_inningsPitched = uint16_t(cases[i].innings);
    }
    g_league->m_leagueMode = 1;
    UpdateReplayEligibility();
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(g_players.GetItem<CPlayer>(int(i))->m_inRealSeason, cases[i].eligible ? 1 : 0) << "case " << i;

    Open();
    // The player cases above left some players ineligible, so finding everyone at 1 afterwards
    // shows that the switch itself recomputed them.
    Press(SETUP_LEAGUE_MODE);   // back to a career league: everyone
    EXPECT_EQ(g_league->m_leagueMode, 0);
    for (int i = 0; i < g_players.GetSize(); ++i) EXPECT_EQ(g_players.GetItem<CPlayer>(i)->m_inRealSeason, 1);
    EXPECT_TRUE(DrewAt("CAREER", 200, 65));
}

TEST_F(LeagueSetup, AnInternetLeagueWithAPasswordOpensWithoutAQuestion) {
    g_league->m_internetLeague = 1;
    ASSERT_TRUE(StorePasswordInField("secret", g_league->m_commissionerPassword));
    // The only key in the script. It must leave the console; a password prompt would be drawn and
    // fail the check below.
    Headless::QueueKey(VK_ESCAPE);
    RunLeagueSetup();
    EXPECT_TRUE(Drew("Fixture League SETUP"));
    EXPECT_FALSE(Drew("Please enter Password :"));
    EXPECT_LE(Headless::PendingEvents(), 1);
}

TEST_F(LeagueSetup, EditLeagueStructureOpensTheStructureEditorAndComesBackToTheConsole) {
    Open();
    Headless::QueueKey(VK_ESCAPE);
    Press(SETUP_EDIT_STRUCTURE);
    // Press emptied the texts, so both titles come from this command: first the editor's, then the
    // console's when it is drawn again.
    EXPECT_TRUE(Drew("LEAGUE Fixture League"));
    EXPECT_TRUE(Drew("Fixture League SETUP"));
    // Leaving a sub-screen must not hand its closing command on, or the console would end with it.
    EXPECT_EQ(g_command, 0);
}

TEST_F(LeagueSetup, FindPlayerAsksWhichSearchAndEditFreeAgentsOpensThePool) {
    Open();
    Headless::QueueKey(VK_ESCAPE);   // Esc at the question: no search at all
    Press(SETUP_FIND_PLAYER);
    EXPECT_TRUE(Drew("Use extended search?"));
    EXPECT_FALSE(Drew("Enter Name : "));
    EXPECT_TRUE(Drew("Fixture League SETUP"));

    Headless::QueueKey(VK_RIGHT);    // "No": the search by name
    Headless::QueueKey(VK_RETURN);
    // Typed in small letters, yet it must find "T. Player2, C1", so the search ignores case.
    Headless::QueueText("t1 player2");
    Headless::QueueKey(VK_RETURN);
    Headless::QueueKey(VK_ESCAPE);   // leaves "Found Matches"
    Press(SETUP_FIND_PLAYER);
    EXPECT_TRUE(Drew("Found Matches"));
    EXPECT_TRUE(Drew("T. Player2, C1"));
    EXPECT_TRUE(Drew("Fixture League SETUP"));

    // Enter without moving takes "Yes"; the search by name above needed the right arrow first.
    Headless::QueueKey(VK_RETURN);   // "Yes": the extended search
    Headless::QueueKey(VK_ESCAPE);
    Press(SETUP_FIND_PLAYER);
    EXPECT_TRUE(Drew("Enter Search Criteria"));

    Headless::QueueKey(VK_ESCAPE);
    Press(SETUP_EDIT_FREE_AGENTS);
    EXPECT_TRUE(Drew("Free Agents"));
    EXPECT_TRUE(Drew("Fixture League SETUP"));
    EXPECT_EQ(g_command, 0);
    EXPECT_LE(Headless::PendingEvents(), 1);
}

}  // namespace

// A name typed at its field's whole width stays inside its panel: a long name is drawn whole in a
// narrower cut of the font, one of the widest letters cut at the panel's edge. The sub-leagues'
// and their divisions' names end 5 pixels before their panels' right edges (525, 790), the
// playoff rounds' and the awards' before 670.
TEST_F(LeagueSetup, TypedNamesStayInsideTheirPanels) {
    CLeague& league = *g_league;
    const struct {
        const char* name;
        bool whole;
    } cases[] = {{"Mississippi Valley League", true}, {"WWWWWWWWWWWWWWWWWWWWWWWWW", false}};
    // Both names have 25 letters, the full field width, so only the width of the letters differs.
    for (const auto& c : cases) {
        for (CSubLeague& sub : league.m_subLeagues) {
            TextToField(c.name, sub.m_name, sizeof sub.m_name);
            sub.m_divisionCount = 3;
            for (char* division : sub.m_divisionNames) TextToField(c.name, division, SETUP_NAME_WIDTH);
        }
        for (char* round : league.m_roundNames) TextToField(c.name, round, SETUP_NAME_WIDTH);
        // Two names and a blank make 25 + 1 + 25 = 51 characters, too long for the award's panel
        // with either name. That is why the two award rows below never expect the whole text.
        const CString award = CString(c.name) + " " + c.name;
        TextToField(award, league.m_batterAwardName, sizeof league.m_batterAwardName);
        TextToField(award, league.m_pitcherAwardName, sizeof league.m_pitcherAwardName);
        Open();
        // Each right limit is the panel's edge less 5 pixels: 525 gives 520, 790 gives 785 and 670
        // gives 665.
        const struct {
            int x, y, right;
            bool whole;
        } fields[] = {{410, 65, 520, c.whole},  {410, 155, 520, c.whole}, {410, 215, 520, c.whole},
                      {675, 65, 785, c.whole},  {675, 185, 785, c.whole}, {460, 255, 665, c.whole},
                      {460, 285, 665, c.whole}, {460, 355, 665, false},   {460, 380, 665, false}};
        for (const auto& f : fields) {
            const CDrawnText* drawn = nullptr;
            // Searches by position alone, since a cut text no longer equals the name; if several
            // texts start there, the last one drawn counts.
            for (const CDrawnText& text : m_texts)
                if (text.m_x == f.x && text.m_y == f.y) drawn = &text;
            const std::string where = std::string(c.name) + " at " + std::to_string(f.x) + "," + std::to_string(f.y);
            ASSERT_NE(drawn, nullptr) << where;
            EXPECT_LE(drawn->m_right, f.right) << where;
            // Without a lower bound, a name cut down to almost nothing would also stay within its
            // panel.
            EXPECT_GT(drawn->m_text.GetLength(), 10) << where;
            if (f.whole) {
                EXPECT_STREQ(drawn->m_text, c.name) << where;
            }
        }
    }
}
