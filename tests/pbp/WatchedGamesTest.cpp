// Whole games watched in the headless window with the game log on: the computer manages both
// clubs, every event is told in the panel and every prompt is answered by the empty script.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "game/FixtureLeagueTest.h"
#include "game/Game.h"
#include "model/League.h"
#include "model/Team.h"
#include "platform/Headless.h"
#include "platform/Paths.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

class WatchedGames : public FixtureLeagueTest {
protected:
    WatchedGames() : FixtureLeagueTest(false, 1357) {}
    static void SetUpTestSuite() {
        const CString saved = g_programFolder;
        g_programFolder = TEST_PROGRAM_FOLDER;
        ASSERT_EQ(InitApp(), 0);
        AcquireBackDC();
        InitGraphicsObjects();
        LoadGraphics();
        g_programFolder = saved;
    }
    // The computer's half of a pass of the game loop for a game nobody manages by hand, watched
    // throughout: changes, their announcements, the calls, the running plays, the plate
    // appearance, the next batter and the continue prompt.
    static void PlayPass(CGame& g) {
        g.m_scoringRunners.RemoveAll();
        g.m_panelLine = 1;
        if (!g.m_playMade && g.WantsPitchingChange(g.m_fieldingSide)) g.ChangePitcher(g.m_fieldingSide);
        g.AnnounceDefensiveChanges();
        if (!g.m_playMade && g.WantsPinchHitter(g.m_battingSide)) g.MakePinchHitter(g.m_battingSide);
        if (!g.m_playMade && g.WantsPinchRunner(g.m_battingSide)) g.MakePinchRunner(g.m_battingSide);
        std::fill(std::begin(g.m_newFielders), std::end(g.m_newFielders), 0);
        g.m_playMade = 0;
        for (int kind = 1; kind <= 3; ++kind) g.MakeComputerCall(kind);
        g.m_pbpLines.DeleteAll();
        if (g.m_pitchingCall != CALL_INTENTIONAL_WALK) {
            bool play = false;
            switch (g.m_offensiveCall) {
            case CALL_HIT_AND_RUN: play = g.ResolveHitAndRun(); break;
            case CALL_STEAL_SECOND: play = g.AttemptStealSecond(); break;
            case CALL_STEAL_THIRD: play = g.AttemptStealThird(0); break;
            case CALL_DOUBLE_STEAL: play = g.AttemptStealThird(1); break;
            default: break;
            }
            if (play) g.m_playMade = 1;
            for (int kind = 0; kind < 3 && !g.m_playMade && g.m_offensiveCall == CALL_SWING_AWAY; ++kind)
                if (g.CheckWildPitchPassedBallBalk(kind)) g.m_playMade = 1;
        }
        g.UpdateLeadAndPitchersOfRecord();
        if (g.m_playMade) g.m_panelActive = 0;
        if (!g.m_playMade) {
            g.ResolvePlateAppearance(g.PitchOutcome());
            g.UpdateLeadAndPitchersOfRecord();
            if (!g.m_playMade) g.NextBatter();
        }
        if (g.m_inning > 8 && g.m_battingSide == 1 && g.IsLeading(1) && g.m_playMade) g.m_keepBatter = 1;
        if (g.m_keepBatter) g.NextBatter();
        g.UpdateLeadAndPitchersOfRecord();
        g.m_panelActive = 1;
        g.ReportEvent(99);
        g.m_panelActive = 0;
        g.m_panelLine = 1;
    }
};

// Strikeouts, walks and hit batsmen of both clubs in the game.
int StrikeoutsAndWalks(const CGame& g) {
    int count = 0;
    for (int side = 0; side < 2; ++side) {
        const CTeam* team = g.Team(side);
        for (int i = 0; i < team->m_players.GetSize(); ++i) {
            const CBattingLine& line = team->m_players.GetItem<CPlayer>(i)->m_batGame;
            count += line.m_strikeouts + line.m_walks + line.m_hitByPitch;
        }
    }
    return count;
}

std::string ReadText(const CString& path) {
    std::ifstream in(std::string(ResolvePath(path)), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(WatchedGames, RunToTheirEndTellingEveryEvent) {
    g_league->m_simOptions[SIMOPT_GAME_LOGS] = 1;
    g_league->m_subLeagues[0].m_option = 1;  // injuries on, and players prone to them
    ReadProgramInjuryTable();
    for (int i = 0; i < g_players.GetSize(); ++i) g_players.GetItem<CPlayer>(i)->m_injuryRating = 5;
    std::string logs;
    int played = 0;
    for (int n = 1; n <= 40; ++n) {
        SCOPED_TRACE(n);
        Headless::Reset();
        g_command = CMD_QUIT;  // every wait for a key returns at once
        auto game = std::make_unique<CGame>(1 + n % 2, 2 - n % 2, 1, 0, 300 + n);
        if (!game->m_setupComplete) break;  // the clubs ran out of healthy players
        CGame& g = *game;
        g.m_quickSim = 0;
        g.LogHalfInningHeader(0);
        g.LoadManagerTendencies();
        for (int pass = 0; pass < 2000 && !g.m_gameOver; ++pass) PlayPass(g);
        EXPECT_TRUE(g.m_gameOver);
        EXPECT_GE(Headless::Delays().size(), size_t(2 * StrikeoutsAndWalks(g) + 34))
            << "every strikeout, walk and half-inning is told, line by line";
        game.reset();
        ++played;
        logs += ReadText(LeagueFilePath(("box\\log" + std::to_string(300 + n) + ".txt").c_str()));
    }
    EXPECT_GT(played, 20) << "the clubs kept enough healthy players for twenty games";
    // The events this commentary tells, as the logs show they were raised.
    for (const char* mark : {"Strikes out", "Base on balls.", "Hit by pitch.", "New pitcher : ", "5  PH ", "was injured.",
                             "Inning over", "Game over."})
        EXPECT_NE(logs.find(mark), std::string::npos) << mark;
}

}  // namespace
