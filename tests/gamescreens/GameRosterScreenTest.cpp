/*
 * Drives the game roster and bullpen screens with scripted keys and clicks on a game already in
 * play, and checks lineups, pitchers, messages and drawn cards. SetUp gets through the set-up
 * screens and empties the script. A roster test then usually adjusts the game, calls Open, queues
 * its presses in the exact order the screen asks for them, and ends with Leave and RunToTheEnd;
 * some call InsertPlayer or the game's own replacement functions on the same kind of script.
 * Setting m_setupPhase to 1 switches the screen to its form from before the game.
 */
#include "gamescreens/GameRosterScreen.h"

#include <string>

#include "gamescreens/BullpenScreen.h"
#include "gamescreens/GameScreenFixture.h"
#include "ui/ChoiceBoxes.h"
#include "ui/Input.h"
#include "ui/PlayerList.h"

namespace {

// Fixture club k of 25: ids from 1 (away) or 26 (home); 0-8 the lineup (C .. RF, DH), 9-12 the
// bench, 13-24 pitchers (13-17 the rotation).
class GameRoster : public GameScreenTest {
protected:
    // The choice has to reach the base constructor, since SetUp already makes the game with it.
    explicit GameRoster(bool useDH = true) : GameScreenTest(useDH) {}
    void SetUp() override {
        GameScreenTest::SetUp();
        // Done before the game is made, so that the user decides on substitutions for either side
        // and the screen offers its changing buttons.
        SetClub(1, true);
        SetClub(2, true);
        for (int screen = 0; screen < 6; ++screen) Headless::QueueKey(VK_ESCAPE);   // the set-up's screens
        MakeWatchedGame();
        // Shows that the Escs were enough and the game is in play; otherwise a test would fail
        // later, at a place that does not point here.
        ASSERT_TRUE(m_game->m_setupComplete);
        ASSERT_FALSE(Headless::RanDry());
        Headless::Reset();
        DrawnTexts().clear();
    }
    CGame& G() { return *m_game; }
    // Ids run through both clubs of 25: Member(1, 20) is 1 + 25 + 20 = 46, the Player46 of the
    // drawn names.
    static CPlayer* Member(int side, int k) { return FindPlayer(1 + 25 * side + k); }
    // Spots are counted from 1, as on the lineup card, and the entries of the array from 0.
    CLineupEntry& Entry(int side, int spot) { return G().Team(side)->m_battingOrder[spot - 1]; }
    // The slot is counted from 0, hence the + 1. The tests that need the pitcher's spot first
    // assert that it is at least 1.
    int SpotOf(int side, const CPlayer* player) { return G().BattingSlotOf(G().Team(side), player->m_playerId) + 1; }

    // pitcherList 1 opens the screen on the pitchers, 0 on the batters. It is drawn at once, so
    // buttons and texts can be checked without a run.
    CGameRosterScreen& Open(int side, int pitcherList) {
        m_screen = std::make_unique<CGameRosterScreen>(m_game.get(), G().Team(side), side, pitcherList);
        m_screen->Draw();
        return *m_screen;
    }
    // Script pieces, in the order the screen asks for them.
    static void Press(int x, int y) { ClickAt(x, y); }
    // A click on the player's row of a list as the screen makes it anew (sorted by position).
    void Pick(const CPlayer* player) {
        // Both clubs are tried, as the player's side is not passed in. The row is worked out now
        // and clicked later, so the order of the list must not change in between.
        for (const int side : {0, 1}) {
            CPlayerList list(10, 120, 610, 537, player->m_isPitcher ? 7 : 8, G().Team(side), false, 0);
            for (int i = 0; i < list.Count(); ++i)
                if (list.PlayerAt(i) == player) {
                    // 20 for the header, 31 for each row and 12 to land inside the row: the third
                    // player, i = 2, is clicked at y 214.
                    ClickAt(200, 120 + 20 + 31 * i + 12);
                    return;
                }
        }
        // Not fatal, and no click is queued, so the rest of the script is one input short and
        // further failures may follow this one.
        ADD_FAILURE() << "not in a list";
    }
    CString CaptionOf(int command) const {
        for (const ButtonRow& row : ButtonRows(m_screen->m_buttons))
            if (row.command == command) return row.caption;
        return "<none>";
    }
    // 10 below the top of the spot's row, at an x that lies on the lineup card.
    static void Spot(int spot) { ClickAt(700, LineupSpotTop(spot) + 10); }
    // Enter takes the focused answer, which is Yes; No has to move the focus one to the right
    // first.
    static void Yes() { Headless::QueueKey(VK_RETURN); }
    static void No() {
        Headless::QueueKey(VK_RIGHT);
        Headless::QueueKey(VK_RETURN);
    }
    static void Ok() { Headless::QueueKey(VK_RETURN); }
    static void Leave() { Headless::QueueKey(VK_ESCAPE); }
    // The screen ran to its end on the script, not on a closed window.
    void RunToTheEnd() {
        m_screen->Run();
        EXPECT_FALSE(Headless::RanDry());
        EXPECT_EQ(g_command, 0);
    }
    std::unique_ptr<CGameRosterScreen> m_screen;
};

class GameRosterWithoutDh : public GameRoster {
protected:
    GameRosterWithoutDh() : GameRoster(false) {}
};

// Good only during play: the set-up form has other buttons in this row, with Insert Player at x
// 80.
constexpr int kInsertX = 150, kInsertY = 585;   // "Insert Player" / "Insert Pitcher" during play

TEST_F(GameRoster, ButtonsFollowTheForm) {
    // Leaves out the commands from 10 to 199, among them the column headers, which would drown the
    // buttons under test. CMD_QUIT is kept whatever its number.
    const auto commands = [](const CGameRosterScreen& screen) {
        std::vector<int> result;
        for (int i = 0; i < screen.m_buttons.GetSize(); ++i) {
            const int command = screen.m_buttons.GetItem<CScreenButton>(i)->m_command;
            if (command < 10 || command >= 200 || command == CMD_QUIT) result.push_back(command);
        }
        return result;
    };
    G().m_warmupRule = 0;
    EXPECT_EQ(commands(Open(0, 0)), (std::vector<int>{1, 4, CMD_QUIT, 6, 8, 9}));
    EXPECT_EQ(commands(Open(1, 1)), (std::vector<int>{1, 4, CMD_QUIT, 6, 8, 9}));
    EXPECT_TRUE(DrawnAt("LIGHT BLUE : Ejected", 540, 27));
    // Only the warm-up rule changes between the two openings, so 200 to 202 and the new legend
    // come from it.
    G().m_warmupRule = 1;
    EXPECT_EQ(commands(Open(1, 1)), (std::vector<int>{1, 4, 200, 201, 202, CMD_QUIT, 6, 8, 9}));
    EXPECT_TRUE(DrawnAt("DARK GRAY : Warming up", 540, 27));
    EXPECT_TRUE(DrawnAt("LIGHT BLUE : Ready to pitch", 670, 27));
    EXPECT_EQ(ButtonRows(m_screen->m_buttons)[6], (ButtonRow{6, "Show Batter List", 150, 541, 400, 566}));
    // Without the user's say over substitutions the changing buttons 1 and 4 are gone, and the
    // list switch 6 comes first.
    G().m_humanSubstitutions[0] = 0;
    EXPECT_EQ(commands(Open(0, 0)), (std::vector<int>{6, CMD_QUIT, 8, 9}));
    EXPECT_EQ(ButtonRows(m_screen->m_buttons)[1], (ButtonRow{CMD_QUIT, "Back", 150, 570, 400, 597}));
    G().m_setupPhase = 1;
    G().m_humanSubstitutions[0] = 1;
    EXPECT_EQ(commands(Open(0, 0)), (std::vector<int>{1, 2, 3, 4, CMD_QUIT, 8, 9}));
    // In the set-up form the pitcher list offers the choice of the starter and no changes to the
    // order; neither list has the switch 6 there.
    EXPECT_EQ(commands(Open(0, 1)), (std::vector<int>{1, CMD_QUIT, 8, 9}));
    EXPECT_EQ(ButtonRows(m_screen->m_buttons)[0],
              (ButtonRow{1, "Choose Todays Starting Pitcher", 3, 570, 400, 597}));
}

TEST_F(GameRoster, ViewSevenHeadersTakeTheirTwoIrregularSteps) {
    CGameRosterScreen& screen = Open(0, 0);
    Press(510, 75);   // "General Info"
    Leave();
    RunToTheEnd();
    std::vector<ButtonRow> headers;
    // Headers are told apart from the other buttons by their top of 120.
    for (const ButtonRow& row : ButtonRows(screen.m_buttons))
        if (row.top == 120) headers.push_back(row);
    ASSERT_EQ(headers.size(), 21u);
    EXPECT_EQ(headers[0], (ButtonRow{20, "Pos", 10, 120, 40, 140}));
    EXPECT_EQ(headers[1], (ButtonRow{21, "Name", 40, 120, 140, 140}));
    // First irregular step: Role ends at 369 but DR begins at 366, an overlap of 3.
    EXPECT_EQ(headers[9], (ButtonRow{95, "Role", 336, 120, 369, 140}));
    EXPECT_EQ(headers[10], (ButtonRow{96, "DR", 366, 120, 396, 140}));
    EXPECT_EQ(headers[11], (ButtonRow{97, "DS", 396, 120, 426, 140}));
    // Second irregular step: a gap of 14 after DS. From here the columns are 11 wide, so the ninth
    // starts at 440 + 8 * 11 = 528.
    EXPECT_EQ(headers[12], (ButtonRow{100, "P", 440, 120, 451, 140}));
    EXPECT_EQ(headers[20], (ButtonRow{108, "R", 528, 120, 539, 140}));
    EXPECT_EQ(screen.m_list->m_view, 7);
}

TEST_F(GameRoster, StatisticsToggleNamesTheOtherSeason) {
    CGameRosterScreen& screen = Open(0, 0);
    // The caption offers the season that is not on display, so it changes to 2000 once the 1999
    // figures are shown.
    EXPECT_EQ(CaptionOf(9), "Display 1999 Stats");
    Press(400, 105);
    Leave();
    RunToTheEnd();
    EXPECT_EQ(screen.m_list->m_showReal, 1);
    EXPECT_EQ(CaptionOf(9), "Display 2000 Stats");
    // The mode is set before a new screen is opened, whose caption then names no year.
    g_league->m_leagueMode = 1;
    Open(0, 0);
    EXPECT_EQ(CaptionOf(9), "Display Real Life Stats");
}

TEST_F(GameRoster, LineupCardShowsBasesOnTheBattingSideAndTheOpposingLineupOnTheFielding) {
    // Puts Player5 on second, so his name is expected 20 below the line of first base.
    G().m_runner2 = Member(0, 4);
    G().m_battingOrderSlot[0] = 3;
    Open(0, 0);
    EXPECT_TRUE(DrawnAt("1st BASE : ", 615, 330));
    EXPECT_TRUE(DrawnAt("T. Player5", 690, 350));
    const CDrawnText* next = nullptr;
    for (const CDrawnText& t : DrawnTexts())
        if (t.m_x == 630 && t.m_y == 135) next = &t;
    ASSERT_TRUE(next);
    EXPECT_EQ(next->m_color, 2);
    EXPECT_FALSE(LastDrawn("Opposing Lineup"));
    Open(1, 1);
    EXPECT_TRUE(DrawnAt("Opposing Lineup", 615, 355));
    EXPECT_TRUE(DrawnAt("Opposing Pitcher :", 615, 270));
    G().m_setupPhase = 1;
    // The check that Lineup is absent must see only the texts of the next opening, not those of
    // the earlier ones.
    DrawnTexts().clear();
    Open(1, 1);
    EXPECT_TRUE(DrawnAt("Starting Pitcher", 620, 60));
    EXPECT_FALSE(LastDrawn("Lineup"));
}

// Insertions during play on the batting side: pinch runner for a runner, else pinch hitter,
// and no position box.
TEST_F(GameRoster, BattingSideInsertsPinchRunnersAndPinchHitters) {
    CPlayer* onSecond = Member(0, 4);
    G().m_runner2 = onSecond;
    // Looked up before the insertion, because afterwards the runner is no longer in the order.
    const int runnerSpot = SpotOf(0, onSecond);
    Open(0, 0);
    Press(kInsertX, kInsertY);
    Pick(Member(0, 9));
    Spot(runnerSpot);
    Yes();
    Press(kInsertX, kInsertY);
    Pick(Member(0, 10));
    // The man in spot 1 is not on base, so this insertion becomes a pinch hitter.
    Spot(1);
    Yes();
    Leave();
    RunToTheEnd();
    EXPECT_EQ(Entry(0, runnerSpot).m_playerId, Member(0, 9)->m_playerId);
    EXPECT_EQ(Entry(0, runnerSpot).m_position, POS_PR);
    EXPECT_EQ(G().m_runner2, Member(0, 9));
    EXPECT_EQ(Entry(0, 1).m_playerId, Member(0, 10)->m_playerId);
    EXPECT_EQ(Entry(0, 1).m_position, POS_PH);
    // Member(0, 10) has the id 11. The caption of the position box would carry his name, so its
    // absence shows that the box never opened.
    EXPECT_EQ(TimesDrawn("Position for T. Player11 :"), 0);
    EXPECT_TRUE(LastDrawn("Insert T1 Player11 to spot #1 ?"));
}

TEST_F(GameRoster, InjuryOnThePlayMakesAPinchRunnerForAnEmptySpot) {
    // No runner is set here, so the flag makes the difference: the insertion gives a pinch runner
    // where the test above got a pinch hitter.
    G().m_injuryOnPlay = 1;
    Entry(0, 2).m_playerId = 0;
    Entry(0, 2).m_position = 0;
    Open(0, 0);
    Press(kInsertX, kInsertY);
    Pick(Member(0, 11));
    Spot(2);
    Yes();
    Leave();
    RunToTheEnd();
    EXPECT_EQ(Entry(0, 2).m_position, POS_PR);
}

// The refusals of an insertion, each with its message and nothing changed.
struct StatusCase {
    // Becomes the last part of the test's name, so it has to be unique in the list and free of
    // spaces and punctuation.
    const char* name;
    int status;
    const char* message;
};

class GameRosterRefusal : public GameRoster, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(GameRosterRefusal, RefusesWithItsMessage) {
    const StatusCase& c = GetParam();
    CPlayer* player = Member(0, 12);
    player->m_status = uint8_t(c.status);
    // Copied by value, since the screen works on the order in place and a pointer would compare it
    // with itself.
    CLineupEntry before[9];
    std::copy(std::begin(G().m_awayTeam->m_battingOrder), std::end(G().m_awayTeam->m_battingOrder), before);
    Open(0, 0);
    Press(kInsertX, kInsertY);
    Pick(player);
    // The refusal comes only after a spot has been chosen. Without this click the Enter below
    // would go to the spot chooser instead of the message.
    Spot(4);
    Ok();
    Leave();
    RunToTheEnd();
    EXPECT_TRUE(LastDrawn(c.message));
    for (int slot = 0; slot < 9; ++slot) {
        EXPECT_EQ(G().m_awayTeam->m_battingOrder[slot].m_playerId, before[slot].m_playerId);
        EXPECT_EQ(G().m_awayTeam->m_battingOrder[slot].m_position, before[slot].m_position);
    }
}

INSTANTIATE_TEST_SUITE_P(Statuses, GameRosterRefusal,
                         ::testing::Values(StatusCase{"Injured", STATUS_INJURED, "This player is injured !"},
                                           StatusCase{"Removed", STATUS_REMOVED, "This player is not available !"},
                                           StatusCase{"Ejected", STATUS_EJECTED, "This player is not available !"},
                                           StatusCase{"Playing", STATUS_PLAYING, "This player is already playing !"}),
                         [](const ::testing::TestParamInfo<StatusCase>& info) { return std::string(info.param.name); });

TEST_F(GameRoster, PitcherUnderTheDesignatedHitterComesInAtOnceUnlessTired) {
    CPlayer* reliever = Member(1, 20);
    CPlayer* tired = Member(1, 21);
    // Under the designated hitter a tired pitcher is refused right after the pick, with no spot
    // asked; without one he is accepted, as the next test shows.
    tired->m_status = STATUS_TIRED;
    CPlayer* starter = G().m_sidePitcher[1];
    Open(1, 1);
    Press(kInsertX, kInsertY);
    Pick(tired);
    Ok();   // "This player is not available!"
    Leave();
    RunToTheEnd();
    EXPECT_TRUE(LastDrawn("This player is not available!"));
    EXPECT_EQ(G().m_sidePitcher[1], starter);

    DrawnTexts().clear();
    Press(kInsertX, kInsertY);
    Pick(reliever);
    Leave();
    RunToTheEnd();
    // The side's pitcher and its first fielder have to name the same man after a change.
    EXPECT_EQ(G().m_sidePitcher[1], reliever);
    EXPECT_EQ(G().m_homeTeam->m_fielders[0], reliever);
    EXPECT_EQ(TimesDrawn("Now choose a spot."), 0);
    // rfind with position 0 is a starts-with test. It catches the question that begins "Insert T2
    // Player", but not the button captions, which go on with a P.
    for (const CDrawnText& t : DrawnTexts()) EXPECT_NE(std::string(t.m_text).rfind("Insert T", 0), 0u) << t.m_text;
}

TEST_F(GameRosterWithoutDh, TiredPitcherComesInThroughHisSpot) {
    CPlayer* tired = Member(1, 21);
    tired->m_status = STATUS_TIRED;
    // Without the designated hitter the pitcher bats, so he has a spot in the order, and his
    // successor comes in by taking it.
    const int pitcherSpot = SpotOf(1, G().m_sidePitcher[1]);
    ASSERT_GE(pitcherSpot, 1);
    Open(1, 1);
    Press(kInsertX, kInsertY);
    Pick(tired);
    Spot(pitcherSpot);
    Yes();
    Leave();
    RunToTheEnd();
    EXPECT_EQ(G().m_sidePitcher[1], tired);
    EXPECT_EQ(Entry(1, pitcherSpot).m_playerId, tired->m_playerId);
    EXPECT_EQ(Entry(1, pitcherSpot).m_position, POS_P);
}

// The user batted for his pitcher; when the side takes the field the pitcher's spot holds the
// hitter without a position, and the screen is left only once a new pitcher holds it: the one
// batted for never comes back.
TEST_F(GameRosterWithoutDh, PitcherBattedForIsReplacedBeforeTheSideTakesTheField) {
    CTeam* home = G().m_homeTeam;
    CPlayer* starter = G().m_sidePitcher[1];
    const int pitcherSpot = SpotOf(1, starter);
    ASSERT_GE(pitcherSpot, 1);
    CPlayer* hitter = Member(1, 9);
    // SubstitutePlayer counts the entries from 0, hence the spot less 1.
    G().SubstitutePlayer(pitcherSpot - 1, hitter->m_playerId, POS_PH, home, 1);
    Entry(1, pitcherSpot).m_position = 0;  // the half-inning change clears the pinch codes
    // Both sides are set by hand because no half-inning is played here, and they have to change
    // together.
    G().m_battingSide = 0;
    G().m_fieldingSide = 1;
    CPlayer* reliever = Member(1, 20);
    Open(1, 1);
    // This first attempt to leave is refused, and the message needs its own Enter before the
    // screen takes the next press.
    Leave();
    Ok();  // "Lineup incomplete !"
    Press(kInsertX, kInsertY);
    Pick(reliever);
    Spot(pitcherSpot);
    Yes();
    Leave();
    RunToTheEnd();
    EXPECT_TRUE(LastDrawn("Lineup incomplete !"));
    EXPECT_EQ(Entry(1, pitcherSpot).m_playerId, reliever->m_playerId);
    EXPECT_EQ(Entry(1, pitcherSpot).m_position, POS_P);
    EXPECT_EQ(home->m_fielders[0], reliever);
    EXPECT_EQ(G().m_sidePitcher[1], reliever);
    EXPECT_EQ(starter->m_status, STATUS_REMOVED);
    EXPECT_EQ(hitter->m_status, STATUS_REMOVED);
    // The starter and the reliever; the hitter who stood in the pitcher's spot is not counted.
    EXPECT_EQ(G().m_pitchersUsed[1].GetSize(), 2);
}

// With the designated hitter, an empty entry and no position player left, a picked pitcher is
// asked his spot like anyone else and fills it; nothing is written past the nine entries.
TEST_F(GameRoster, UnfillableSpotLetsThePitcherFillTheEmptyEntry) {
    CTeam* away = G().m_awayTeam;
    for (int k = 0; k < 13; ++k)
        if (!IsInBattingOrder(Member(0, k)->m_playerId, away)) Member(0, k)->m_status = STATUS_INJURED;
    // Emptied after the loop, so the man who stood here was still in the order and was not marked
    // as injured. With the bench hurt, no position player is left for the gap.
    Entry(0, 6).m_playerId = 0;
    ASSERT_TRUE(HasUnfillableSpot(away));
    const CPlayer* fieldersBefore[10];
    std::copy(std::begin(away->m_fielders), std::end(away->m_fielders), fieldersBefore);
    Open(0, 1);
    Press(kInsertX, kInsertY);
    Pick(Member(0, 22));
    Spot(6);
    Yes();
    Leave();
    RunToTheEnd();
    EXPECT_TRUE(LastDrawn("Now choose a spot."));
    EXPECT_EQ(Entry(0, 6).m_playerId, Member(0, 22)->m_playerId);
    // The away side is batting, so he enters as a pinch hitter and not at the pitcher's position.
    EXPECT_EQ(Entry(0, 6).m_position, POS_PH);
    EXPECT_FALSE(HasUnfillableSpot(away));
}

TEST_F(GameRoster, SetupRemovalStandsAfterANo) {
    G().m_setupPhase = 1;
    const CLineupEntry fifth = Entry(0, 5);
    const int third = Entry(0, 3).m_playerId;
    FindPlayer(third)->m_status = STATUS_AVAILABLE;   // as before the first pitch
    Open(0, 0);
    // InsertPlayer is called directly and asks for the position, then for a Yes or No, so both
    // answers are queued before the call.
    Press(335, 335);   // "1B" in the position box
    No();
    m_screen->InsertPlayer(5, third);
    EXPECT_TRUE(LastDrawn("Position for T. Player3 :"));
    EXPECT_TRUE(LastDrawn("Insert T1 Player3 to spot #5 ?"));
    // He leaves spot 3 before the question is asked, and the No does not bring him back; spot 5
    // keeps its player.
    EXPECT_EQ(Entry(0, 3).m_playerId, 0);
    EXPECT_EQ(Entry(0, 3).m_position, 0);
    EXPECT_EQ(Entry(0, 5).m_playerId, fifth.m_playerId);
    EXPECT_EQ(Entry(0, 5).m_position, fifth.m_position);
}

TEST_F(GameRoster, PositionBoxIgnoresEscAndAClosedWindowEndsTheInsertion) {
    G().m_setupPhase = 1;
    CPlayer* bench = Member(0, 9);
    Open(0, 0);
    // If Esc closed the box, the click and the Enter after it would go astray and the player would
    // not reach spot 2 as a catcher.
    Headless::QueueKey(VK_ESCAPE);   // nothing in the position box
    Press(305, 335);                 // "C"
    Yes();
    m_screen->InsertPlayer(2, bench->m_playerId);
    EXPECT_EQ(Entry(0, 2).m_playerId, bench->m_playerId);
    EXPECT_EQ(Entry(0, 2).m_position, POS_C);

    const CLineupEntry fourth = Entry(0, 4);
    Headless::QueueClose();          // the window closed in the position box
    m_screen->InsertPlayer(4, bench->m_playerId);
    EXPECT_EQ(Entry(0, 4).m_playerId, fourth.m_playerId);
    EXPECT_EQ(Entry(0, 4).m_position, fourth.m_position);
    EXPECT_EQ(Entry(0, 2).m_playerId, 0);   // he left his spot before the box, as after a No
    // The closed window ends the insertion ahead of the question, so it is not drawn even once.
    EXPECT_EQ(TimesDrawn("Insert T1 Player10 to spot #4 ?"), 0);
}

TEST_F(GameRoster, ExchangeSwapsWholeEntriesAndASpotWithItselfChangesNothing) {
    G().m_setupPhase = 1;
    // Copies of the whole entries, because the position travels with the player in an exchange.
    const CLineupEntry second = Entry(0, 2);
    const CLineupEntry seventh = Entry(0, 7);
    Open(0, 0);
    Press(400, 585);   // "Exchange Players"
    Spot(2);
    Spot(7);
    Press(400, 585);
    Spot(3);
    Spot(3);
    Press(400, 585);
    Headless::QueueKey(VK_ESCAPE);   // cancels the first spot
    Leave();
    RunToTheEnd();
    EXPECT_EQ(Entry(0, 2).m_playerId, seventh.m_playerId);
    EXPECT_EQ(Entry(0, 2).m_position, seventh.m_position);
    EXPECT_EQ(Entry(0, 7).m_playerId, second.m_playerId);
    EXPECT_EQ(Entry(0, 7).m_position, second.m_position);
}

TEST_F(GameRoster, RemovePlayerKeepsThePositionAndTheLineupMustBeWholeToLeave) {
    G().m_setupPhase = 1;
    Open(0, 0);
    const int leftField = Entry(0, 6).m_position;
    // Takes out the player and leaves the position, whereas an insertion that moves a player
    // clears both in his old spot.
    m_screen->ClearSpot(6);
    EXPECT_EQ(Entry(0, 6).m_playerId, 0);
    EXPECT_EQ(Entry(0, 6).m_position, leftField);
    Press(240, 585);   // "Remove Player"
    Spot(7);
    Leave();
    Ok();              // "Lineup incomplete !"
    for (const int spot : {6, 7}) {
        Press(80, 585);    // "Insert Player"
        // Two men from the bench, chosen by spot: 5 + 6 = 11 and 5 + 7 = 12.
        Pick(Member(0, 5 + spot));
        Spot(spot);
        // The position buttons are 30 apart from C at x 305: 1B at 335, 2B at 365, SS at 425, LF
        // at 455 and CF at 485.
        Press(spot == 6 ? 455 : 485, 335);   // "LF", "CF"
        Yes();
    }
    Leave();
    RunToTheEnd();
    EXPECT_TRUE(LastDrawn("Lineup incomplete !"));
    EXPECT_TRUE(LastDrawn("Insert Player at 6, 7")) << "the refusal names the empty spots and the command";
    EXPECT_EQ(Entry(0, 6).m_playerId, Member(0, 11)->m_playerId);
    EXPECT_EQ(Entry(0, 6).m_position, POS_LF);
    EXPECT_EQ(Entry(0, 7).m_playerId, Member(0, 12)->m_playerId);
    EXPECT_EQ(Entry(0, 7).m_position, POS_CF);
}

TEST_F(GameRoster, ChangeDefenseDuringPlayAsksAndMovesThePosition) {
    // Members 2 and 4 play second base and shortstop and have the ids 28 and 30. Their spots are
    // looked up, because the batting order need not follow k.
    const int second = SpotOf(1, Member(1, 2));
    const int shortstop = SpotOf(1, Member(1, 4));
    Open(1, 1);
    Press(450, 585);    // "Change Defensive Position"
    Spot(second);
    Press(425, 335);    // "SS"
    Yes();
    Leave();            // the old shortstop has no position now
    Ok();
    Press(450, 585);
    Spot(shortstop);
    Press(365, 335);    // "2B"
    Yes();
    Leave();
    RunToTheEnd();
    EXPECT_TRUE(LastDrawn("Insert T2 Player28 at SS ?"));
    EXPECT_TRUE(LastDrawn("Lineup incomplete !"));
    // The refusal names the command that helps and the spot without a position, here that of the
    // old shortstop.
    EXPECT_TRUE(LastDrawn(("Change Defensive Position at " + std::to_string(shortstop)).c_str()));
    EXPECT_EQ(Entry(1, second).m_position, POS_SS);
    EXPECT_EQ(Entry(1, shortstop).m_position, POS_2B);
    // Fielders are indexed by position less 1; the swap has to show there as well as in the
    // batting order.
    EXPECT_EQ(G().m_homeTeam->m_fielders[POS_SS - 1], Member(1, 2));
    EXPECT_EQ(G().m_homeTeam->m_fielders[POS_2B - 1], Member(1, 4));
}

TEST_F(GameRoster, SpotChooserStopsAtTheEndsAndEscCancels) {
    G().m_setupPhase = 1;
    const CLineupEntry first = Entry(0, 1);
    const CLineupEntry eighth = Entry(0, 8);
    Open(0, 0);
    Press(400, 585);                                            // "Exchange Players"
    Headless::QueueKey(VK_UP);                                  // stays on spot 1
    // More presses than the eight steps from spot 1 to spot 9. If the choice wrapped around, the
    // Up after them would not end on 8.
    for (int i = 0; i < 12; ++i) Headless::QueueKey(VK_DOWN);   // stops at 9
    Headless::QueueKey(VK_UP);
    Headless::QueueKey(VK_RETURN);                              // spot 8
    // The second chooser starts on spot 1 again, so Enter alone picks it.
    Headless::QueueKey(VK_RETURN);                              // spot 1
    Press(400, 585);
    Headless::QueueKey(VK_ESCAPE);                              // cancelled, the screen stays
    Press(400, 585);
    ClickAt(300, 300);                                          // beside the card: cancelled too
    Leave();
    RunToTheEnd();
    EXPECT_EQ(Entry(0, 1).m_playerId, eighth.m_playerId);
    EXPECT_EQ(Entry(0, 8).m_playerId, first.m_playerId);
}

TEST_F(GameRoster, ExitChecksOfTheStartersChoice) {
    G().m_setupPhase = 1;
    CTeam* away = G().m_awayTeam;
    // In the set-up form the starter is looked for among the fielders, so emptying this entry is
    // what brings up the refusal.
    away->m_fielders[0] = nullptr;
    Open(0, 1);
    Leave();
    Ok();   // "No pitcher selected !"
    CPlayer* hurt = Member(0, 14);
    hurt->m_status = STATUS_INJURED;
    Press(200, 585);   // "Choose Todays Starting Pitcher"
    // An injured pitcher can be chosen; it is the attempt to leave the screen that refuses him.
    Pick(hurt);
    Leave();
    Ok();   // "Pitcher is injured !"
    Press(200, 585);
    Pick(Member(0, 15));
    Leave();
    RunToTheEnd();
    EXPECT_TRUE(LastDrawn("No pitcher selected !"));
    EXPECT_TRUE(LastDrawn("Pitcher is injured !"));
    EXPECT_TRUE(LastDrawn("Select a different pitcher."));
    EXPECT_EQ(away->m_fielders[0], Member(0, 15));
}

TEST_F(GameRoster, DuringPlayTheSideMustHaveAPitcher) {
    // During play the check goes by m_sidePitcher, unlike the set-up form in the test above.
    G().m_sidePitcher[1] = nullptr;
    Open(1, 1);
    Leave();
    Ok();   // "No pitcher selected !"
    Press(kInsertX, kInsertY);
    // With the designated hitter in use he comes in at once, with no spot and no question in the
    // script.
    Pick(Member(1, 19));
    Leave();
    RunToTheEnd();
    EXPECT_TRUE(LastDrawn("No pitcher selected !"));
    EXPECT_EQ(G().m_sidePitcher[1], Member(1, 19));
}

TEST_F(GameRoster, AtMostTwoPitchersWarmUpAndSittingOneDownMakesRoom) {
    G().m_warmupRule = 1;
    CPlayer* a = Member(1, 19);
    CPlayer* b = Member(1, 20);
    CPlayer* c = Member(1, 21);
    // b begins warmed up with a count of 4. Being sat down costs him the flag and one from the
    // count, which leaves 3.
    b->m_warmupCount = 4;
    b->m_warmedUp = 1;
    Open(1, 1);
    const int warmX = 460, sitX = 585, y = 585;
    Press(warmX, y);
    Pick(a);
    Press(warmX, y);
    Pick(b);
    // The third press is refused before a pitcher is asked for, so an Enter for the message
    // follows and no Pick.
    Press(warmX, y);
    Ok();   // "There are already two" / "pitchers warming up !"
    Press(sitX, y);
    Pick(b);
    Press(warmX, y);
    Pick(c);
    Leave();
    RunToTheEnd();
    EXPECT_TRUE(LastDrawn("pitchers warming up !"));
    EXPECT_EQ(a->m_warmingUp, 1);
    EXPECT_EQ(b->m_warmingUp, 0);
    EXPECT_EQ(b->m_warmedUp, 0);
    EXPECT_EQ(b->m_warmupCount, 3);
    EXPECT_EQ(c->m_warmingUp, 1);
    EXPECT_EQ(CountWarmingPitchers(G().m_homeTeam), 2);
}

TEST_F(GameRoster, ReverseOrderRightAfterANewListSortsByTheLastColumnDescending) {
    // Both are globals that outlive a screen, so the test sets its own start: the Pos column,
    // ascending.
    g_rosterSortColumn = 20;
    g_sortDescending = 0;
    CGameRosterScreen& screen = Open(0, 0);
    // The two ends must differ, or reversing the list would leave nothing to see.
    ASSERT_LT(screen.m_list->PlayerAt(0)->m_position, screen.m_list->PlayerAt(screen.m_list->Count() - 1)->m_position);
    Press(100, 105);   // "Reverse Order"
    Leave();
    RunToTheEnd();
    EXPECT_EQ(g_sortDescending, 1);
    EXPECT_EQ(g_rosterSortColumn, 20);
    for (int i = 1; i < screen.m_list->Count(); ++i)
        EXPECT_GE(screen.m_list->PlayerAt(i - 1)->m_position, screen.m_list->PlayerAt(i)->m_position) << i;

    Press(90, 130);    // "Name": ascending
    Leave();
    RunToTheEnd();
    EXPECT_EQ(g_rosterSortColumn, 21);
    // A click on a header brings its own direction: Name sorts ascending although the list was
    // descending, and Avg then turns it back.
    EXPECT_EQ(g_sortDescending, 0);
    Press(155, 130);   // "Avg" of view 1: descending
    Leave();
    RunToTheEnd();
    EXPECT_EQ(g_rosterSortColumn, 30);
    EXPECT_EQ(g_sortDescending, 1);
}

// A fielder or the pitcher of a user side hurt during play: his place is emptied and the
// roster screen keeps the user until the lineup is whole and a pitcher is in.
TEST_F(GameRoster, InjuredFielderOfAUserSideIsReplacedOnTheRosterScreen) {
    CPlayer* shortstop = Member(1, 4);
    const int spot = SpotOf(1, shortstop);
    shortstop->m_status = STATUS_INJURED;
    // ReplaceInjuredFielder opens the roster screen itself, so the whole script below is queued
    // ahead of that call.
    G().m_injuredPlayer = shortstop;
    Leave();   // refused: the lineup has an empty entry
    Ok();
    Press(kInsertX, kInsertY);
    Pick(Member(1, 10));
    Spot(spot);
    // The fielding side is asked for a position, which pinch hitters and runners of the batting
    // side are not.
    Press(425, 335);   // "SS"
    Yes();
    Leave();
    G().ReplaceInjuredFielder();
    EXPECT_FALSE(Headless::RanDry());
    EXPECT_TRUE(LastDrawn("Lineup incomplete !"));
    EXPECT_EQ(Entry(1, spot).m_playerId, Member(1, 10)->m_playerId);
    EXPECT_EQ(Entry(1, spot).m_position, POS_SS);
    EXPECT_EQ(G().m_homeTeam->m_fielders[POS_SS - 1], Member(1, 10));
    EXPECT_EQ(G().m_skipPrompt, 1);
}

TEST_F(GameRoster, InjuredPitcherOfAUserSideLeavesUntilANewOneComesIn) {
    CPlayer* starter = G().m_sidePitcher[1];
    starter->m_status = STATUS_INJURED;
    Leave();   // "No pitcher selected !"
    Ok();
    // The screen opens on the batters, so the pitcher list has to be brought up before the pick.
    Press(275, 553);   // "Show Pitcher List"
    Press(kInsertX, kInsertY);
    Pick(Member(1, 18));
    Leave();
    G().ReplacePitcher();
    EXPECT_FALSE(Headless::RanDry());
    EXPECT_TRUE(LastDrawn("No pitcher selected !"));
    EXPECT_EQ(G().m_sidePitcher[1], Member(1, 18));
    // The new pitcher counts as warmed up, although nothing in the test warmed him.
    EXPECT_EQ(Member(1, 18)->m_warmedUp, 1);
    EXPECT_EQ(G().m_skipPrompt, 1);
}

// The text expected beside the pitcher for a warm-up count and flag: 1 without the flag is COLD, 4
// with it WARM, 10 without it TIRED.
struct BullpenCase {
    const char* name;
    int count;
    bool warm;
    const char* state;
};

class Bullpen : public GameRoster, public ::testing::WithParamInterface<BullpenCase> {};

TEST_P(Bullpen, ShowsTheStateOfAWarmingPitcher) {
    const BullpenCase& c = GetParam();
    CPlayer* pitcher = Member(1, 20);
    pitcher->m_warmingUp = 1;
    pitcher->m_warmupCount = uint16_t(c.count);
    pitcher->m_warmedUp = c.warm;
    // The pitcher's state has to be set before this line, since the constructor already lays out
    // the buttons and draws the panel.
    CBullpenScreen bullpen(G().m_homeTeam);
    // A pitcher's button has his id plus 100 as its command, here 46 + 100 = 146.
    EXPECT_EQ(ButtonRows(bullpen.m_buttons),
              (std::vector<ButtonRow>{{pitcher->m_playerId + 100, "T. Player46", 210, 220, 340, 240},
                                      {CMD_QUIT, "OK", 325, 445, 500, 465}}));
    EXPECT_TRUE(DrawnAt(c.state, 350, 220));
}

INSTANTIATE_TEST_SUITE_P(States, Bullpen,
                         ::testing::Values(BullpenCase{"Cold", 1, false, "COLD"}, BullpenCase{"Warm", 4, true, "WARM"},
                                           BullpenCase{"Tired", 10, false, "TIRED"}),
                         [](const ::testing::TestParamInfo<BullpenCase>& info) { return std::string(info.param.name); });

TEST_F(GameRoster, EmptyBullpenFocusesOkAndEscClosesIt) {
    CBullpenScreen bullpen(G().m_homeTeam);
    EXPECT_EQ(ButtonRows(bullpen.m_buttons), (std::vector<ButtonRow>{{CMD_QUIT, "OK", 325, 445, 500, 465}}));
    EXPECT_EQ(FocusedButton(bullpen.m_buttons), 0);
    EXPECT_TRUE(DrawnAt("BULLPEN", 410, 180));
    Headless::QueueKey(VK_ESCAPE);
    bullpen.Run();
    EXPECT_FALSE(Headless::RanDry());
}

// A pitcher's button opens his player screen; the panel is drawn again after it.
TEST_F(GameRoster, BullpenPitcherButtonOpensHisPlayerScreen) {
    CPlayer* pitcher = Member(1, 20);
    pitcher->m_warmingUp = 1;
    CBullpenScreen bullpen(G().m_homeTeam);
    ClickAt(270, 230);
    Headless::QueueKey(VK_ESCAPE);   // the player screen
    Headless::QueueKey(VK_ESCAPE);   // the panel
    bullpen.Run();
    EXPECT_FALSE(Headless::RanDry());
    EXPECT_TRUE(DrawnAt("T2 Player46", 150, 30));
    EXPECT_TRUE(DrawnAt("General Info And Ratings", 320, 30));
    // The pitcher and OK: drawing the panel again did not add the buttons a second time.
    EXPECT_EQ(ButtonRows(bullpen.m_buttons).size(), 2u);
}

// A click on a list row opens that player's screen, without a team.
TEST_F(GameRoster, ClickOnAPlayerOpensHisPlayerScreen) {
    Open(0, 0);
    Pick(Member(0, 3));
    Headless::QueueKey(VK_ESCAPE);   // the player screen
    Leave();
    RunToTheEnd();
    EXPECT_TRUE(DrawnAt("T1 Player4", 150, 30));
    EXPECT_TRUE(DrawnAt("General Info And Ratings", 320, 30));
}

TEST_F(GameRoster, BullpenFillsThreeColumnsOfNine) {
    CTeam* home = G().m_homeTeam;
    // Marks all 25 members, fielders included; the panel goes by this flag and not by the
    // position.
    for (int i = 0; i < home->m_players.GetSize(); ++i) home->m_players.GetItem<CPlayer>(i)->m_warmingUp = 1;
    CBullpenScreen bullpen(home);
    const std::vector<ButtonRow> rows = ButtonRows(bullpen.m_buttons);
    ASSERT_EQ(rows.size(), 26u);   // 25 players, then "OK"
    // Rows are 25 apart, so the ninth is at 220 + 8 * 25 = 420, and the tenth starts the next
    // column, 135 further right. The last player, index 24, is the seventh in the third column:
    // 220 + 6 * 25 = 370.
    EXPECT_EQ(rows[8].top, 420);
    EXPECT_EQ(rows[9].left, 345);
    EXPECT_EQ(rows[9].top, 220);
    EXPECT_EQ(rows[18].left, 480);
    EXPECT_EQ(rows[24].top, 370);
}

}  // namespace
