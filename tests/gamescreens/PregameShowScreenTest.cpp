/*
 * Checks the screen that presents both lineups and the starting pitchers before a watched game.
 * Each test calls Open to make the game and the screen, changes players' form and statistics where
 * needed, then draws and looks up texts by exact place, colour and count. The last test runs the
 * screen and checks what makes it close.
 */
#include "gamescreens/PregameShowScreen.h"

#include "gamescreens/GameScreenFixture.h"
#include "ui/Input.h"

namespace {

class PregameShow : public GameScreenTest {
protected:
    explicit PregameShow(bool useDH = true) : GameScreenTest(useDH) {}
    // Has to be called before Show or Hitter, which use the screen and the game made here. The
    // form of a player is set after it and before Show.
    CPregameShowScreen& Open() {
        MakeWatchedGame();
        Headless::Reset();
        m_screen = std::make_unique<CPregameShowScreen>(m_game.get());
        return *m_screen;
    }
    void Show() {
        DrawnTexts().clear();
        m_screen->Draw();
    }
    // Goes from the batting order to the player through his id, so it finds the man really listed
    // in that slot, counted from 0.
    CPlayer* Hitter(int side, int slot) {
        CTeam* team = m_game->Team(side);
        return team->FindPlayer(team->m_battingOrder[slot].m_playerId);
    }
    std::unique_ptr<CPregameShowScreen> m_screen;
};

// Without the designated hitter a pitcher takes a place in the batting order, which the one test
// using this class depends on.
class PregameShowWithoutDh : public PregameShow {
protected:
    PregameShowWithoutDh() : PregameShow(false) {}
};

TEST_F(PregameShow, LineupsAndStartersStandAtTheirPlaces) {
    CPregameShowScreen& screen = Open();
    Show();
    ASSERT_EQ(ButtonRows(screen.m_buttons), (std::vector<ButtonRow>{{CMD_QUIT, "PLAY BALL !", 340, 555, 460, 585}}));
    EXPECT_EQ(FocusedButton(screen.m_buttons), 0);
    EXPECT_TRUE(DrawnAt("PREGAME SHOW", 150, 30));
    // The left edges of the two columns. Texts are placed relative to them, so the away pitcher's
    // line at 105 is 75 + 30.
    for (const int x : {75, 450}) {
        EXPECT_TRUE(DrawnAt("Club1 Lineup:", 100, 55) && DrawnAt("Club2 Lineup:", 475, 55));
        for (int slot = 0; slot < 9; ++slot) {
            const CString number = IntToText(slot + 1) + ") ";
            EXPECT_TRUE(DrawnAt(number, x + 10, 85 + 42 * slot + 2)) << x << " " << slot;
        }
        EXPECT_TRUE(DrawnAt("Starting Pitcher :", x + 30, 473)) << x;
    }
    const CPlayer* awayStarter = m_game->m_awayTeam->m_fielders[0];
    const CString starterName = CString(char(awayStarter->m_throws)) + "  " + awayStarter->FirstName() + " " +
                                awayStarter->LastName();
    EXPECT_TRUE(DrawnAt(starterName, 105, 505));
    EXPECT_TRUE(DrawnAt("Season : 0-0, 0.00 ERA.", 105, 525));
    // With no form set, a hitter gets his season line, 22 pixels below the top of his slot at 85.
    EXPECT_TRUE(DrawnAt("Season : .000, 0 HR, 0 RBI.", 105, 107));
}

TEST_F(PregameShow, HotHitterShowsHisRecentGamesAndColdHitterIsBlackWithAYellowPosition) {
    Open();
    CPlayer* hot = Hitter(0, 0);
    // Form 1 is hot and 2 is cold. The "Last 6 games" line takes its numbers from m_batScratch,
    // not from the season's statistics.
    hot->m_form = 1;
    hot->m_formGames = 6;
    hot->m_batScratch.m_hits = 9;
    hot->m_batScratch.m_atBats = 20;
    hot->m_batScratch.m_avg = 0.45;
    hot->m_batScratch.m_homeRuns = 2;
    hot->m_batScratch.m_rbi = 7;
    CPlayer* cold = Hitter(1, 3);
    cold->m_form = 2;
    cold->m_formGames = 8;
    cold->m_batScratch.m_hits = 3;
    cold->m_batScratch.m_atBats = 30;
    cold->m_batScratch.m_avg = 0.1;
    cold->m_batScratch.m_homeRuns = 0;
    cold->m_batScratch.m_rbi = 0;
    Show();

    const char* hotLine = "Last 6 games: 9-20, .450, 2 HR, 7 RBI.";
    ASSERT_TRUE(DrawnAt(hotLine, 105, 107));
    EXPECT_EQ(LastDrawn(hotLine)->m_color, 100);
    // The shadow is a second drawing of the same words, so the count tells whether there is one.
    EXPECT_EQ(TimesDrawn(hotLine), 2);   // with its shadow

    const char* coldLine = "Last 8 games: 3-30, .100, 0 HR, 0 RBI.";
    ASSERT_TRUE(DrawnAt(coldLine, 480, 85 + 3 * 42 + 22));
    EXPECT_EQ(LastDrawn(coldLine)->m_color, 0);
    EXPECT_EQ(TimesDrawn(coldLine), 1);   // no shadow
    for (const CDrawnText& text : DrawnTexts()) {
        // Slot 3 begins at 85 + 3 * 42 = 211, and the position stands 2 pixels lower at the right
        // of the home column.
        if (text.m_x == 670 && text.m_y == 85 + 3 * 42 + 2) {
            EXPECT_EQ(text.m_color, 6);   // cold: yellow
        }
        if (text.m_x == 295 && text.m_y == 87) {
            EXPECT_EQ(text.m_color, 7);
        }
    }
}

TEST_F(PregameShow, HotStarterShowsHisRecentGames) {
    Open();
    CPlayer* starter = m_game->m_homeTeam->m_fielders[0];
    starter->m_form = 1;
    starter->m_formGames = 4;
    starter->m_pitScratch.m_wins = 3;
    starter->m_pitScratch.m_losses = 0;
    starter->m_pitScratch.m_era = 1.5;
    starter->m_pitScratch.m_inningsPitched = 24;
    // Thirds of an inning are written after the point: 24 innings and 1 third become "24.1".
    starter->m_pitScratch.m_inningsThirds = 1;
    Show();
    EXPECT_TRUE(DrawnAt("Last 4 games: 3-0, 1.50 ERA, 24.1 IP.", 480, 525));
}

TEST_F(PregameShowWithoutDh, PitcherBattingKeepsTheNormalTagAndHisSeasonLine) {
    Open();
    CTeam* away = m_game->m_awayTeam;
    int slot = -1;
    for (int i = 0; i < 9; ++i)
        if (away->m_battingOrder[i].m_position == POS_P) slot = i;
    ASSERT_GE(slot, 0);
    CPlayer* pitcher = Hitter(0, slot);
    // He is marked cold, yet as a batting pitcher he must keep the season line in colour 100 with
    // its shadow, unlike the cold hitter above.
    pitcher->m_form = 2;
    pitcher->m_formGames = 5;
    pitcher->m_batSeason.m_avg = 0.125;
    Show();
    const char* line = "Season : .125, 0 HR, 0 RBI.";
    ASSERT_TRUE(DrawnAt(line, 105, 85 + 42 * slot + 22));
    EXPECT_EQ(LastDrawn(line)->m_color, 100);
    EXPECT_EQ(TimesDrawn(line), 2);
}

TEST_F(PregameShow, OnlyPlayBallOrEscLeaves) {
    for (const bool viaButton : {true, false}) {
        CPregameShowScreen& screen = Open();
        Show();
        // The click on an empty place and the arrow key must both be swallowed without closing the
        // screen.
        ClickAt(100, 100);   // nothing there
        Headless::QueueKey(VK_LEFT);
        if (viaButton)
            ClickAt(400, 570);
        else
            Headless::QueueKey(VK_ESCAPE);
        screen.Run();
        // The button carries CMD_QUIT, but the global command must be back at 0 afterwards, so
        // that leaving the show is not taken for quitting.
        EXPECT_EQ(g_command, 0);
        EXPECT_FALSE(Headless::RanDry()) << viaButton;
        // It left at its last event: only the release of Esc is left over.
        EXPECT_EQ(Headless::PendingEvents(), viaButton ? 0 : 1);
    }
}

}  // namespace
