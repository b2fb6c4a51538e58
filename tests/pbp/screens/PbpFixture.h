#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Folders.h"
#include "core/Helpers.h"
#include "game/GameStateFixture.h"
#include "ScriptedDraws.h"
#include "pbp/screens/HeadlessGameWindow.h"
#include "model/League.h"
#include "model/Team.h"
#include "pbp/HeldPhrase.h"
#include "platform/File.h"
#include "platform/Headless.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/Window.h"

// A league game set up for its first pitch, with the game log on, whose log lines and panel lines
// a test reads back after reporting events.
class PbpFixture : public GameStateFixture {
protected:
    void SetUp() override {
        Headless::Reset();
        GameStateFixture::SetUp();
        g_league->m_simOptions[SIMOPT_GAME_LOGS] = 1;
        G().m_exhibition = 1;
    }

    CString LogPath() const { return LeagueFilePath("box\\log7.txt"); }

    // Empties the game's log, runs the action and returns the lines it wrote.
    template <class Action>
    std::vector<std::string> LogLinesOf(Action&& action) {
        G().m_logFile.Close();
        G().m_logFile.Open(LogPath(), CFile::modeCreate | CFile::modeWrite | CStdioFile::typeText);
        action();
        G().m_logFile.Close();
        std::vector<std::string> lines;
        CStdioFile file;
        if (file.Open(LogPath(), CFile::modeRead)) {
            CString line;
            while (file.ReadString(line)) lines.push_back(line.str());
        }
        G().m_logFile.Open(LogPath(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite |
                                          CStdioFile::typeText);
        return lines;
    }
    // The lines one event writes, the batter's heading already written.
    std::vector<std::string> EventLines(int code) {
        if (G().m_batter) G().m_batter->m_loggedIntro = 1;
        return LogLinesOf([&] { G().ReportEvent(code); });
    }

    // The panel's stored lines of the plate appearance.
    std::vector<std::string> PanelLines() {
        std::vector<std::string> lines;
        for (int i = 0; i < G().m_pbpLines.GetSize(); ++i) lines.push_back(G().m_pbpLines.GetItem<CPbpLine>(i)->m_text.str());
        return lines;
    }

public:
    static void Name(CPlayer* player, const char* first, const char* last, const char* nickname = "") {
        TextToField(first, player->m_firstName, sizeof player->m_firstName);
        TextToField(last, player->m_lastName, sizeof player->m_lastName);
        TextToField(nickname, player->m_nickname, sizeof player->m_nickname);
    }
};

// The same game watched: the headless window is open with the program folder's fonts, the
// pitcher has been introduced, the batter has been up before, one out, a 1-2 count, bases empty,
// so that a quiet pitch takes four known draws (QuietPitch). Names have no nicknames.
class WatchedPbpFixture : public PbpFixture {
protected:
    static void SetUpTestSuite() {
        OpenHeadlessGameWindow();
    }
    void SetUp() override {
        PbpFixture::SetUp();
        g_command = 0;
        CGame& g = G();
        g.m_quickSim = 0;
        g.m_panelLine = 1;
        g.m_pbpSpeed = -1;
        g.m_batter = Batter(g.m_battingOrderSlot[g.m_battingSide]);
        g.m_pitcher = g.FielderAt(POS_P);
        Name(g.m_batter, "Al", "Bat");
        Name(g.m_pitcher, "Pete", "Arm");
        g.m_pitcher->m_introduced = 1;
        g.m_batter->m_batGame.m_plateAppearances = 1;
        g.m_outs = 1;
        g.m_balls = 1;
        g.m_strikes = 2;
        g.m_inning = 3;
    }

public:
    // The draws of a pitch told as "The 1 and 2 pitch ...": no introduction, no outs line.
    static CScriptedDraws& QuietPitch(CScriptedDraws& draws) {
        return draws.Coin(false).Coin(false).Draw(1, 2).Draw(4, 11);
    }
    static constexpr const char* kQuietPitchLine = "The 1 and 2 pitch ...";
    // A full name drawn by PlayerName for a player without a nickname.
    static CScriptedDraws& FullName(CScriptedDraws& draws) { return draws.Draw(5, 10); }
};

// One commentary told draw by draw: the state it starts from, the scripted draws, the commentary
// and the panel's lines.
struct CCommentCase {
    const char* m_name;
    std::function<void(CGame&)> m_setUp;
    std::function<void(CScriptedDraws&)> m_draws;
    std::function<void(CGame&)> m_comment;
    std::vector<std::string> m_lines;
};

inline std::string CommentCaseName(const ::testing::TestParamInfo<CCommentCase>& info) { return info.param.m_name; }

// Runs a case in the watched game: the lines it showed, and every scripted draw used.
class CommentCaseFixture : public WatchedPbpFixture, public ::testing::WithParamInterface<CCommentCase> {
protected:
    void RunCase() {
        const CCommentCase& c = GetParam();
        if (c.m_setUp) c.m_setUp(G());
        {
            CScriptedDraws draws;
            c.m_draws(draws);
            c.m_comment(G());
            EXPECT_TRUE(draws.AllUsed()) << draws.Left() << " draws left";
        }
        EXPECT_EQ(PanelLines(), c.m_lines);
    }
};

// The fielders carry their positions in their names: "Sam Short" plays short, and so on.
class BallInPlayFixture : public CommentCaseFixture {
protected:
    void SetUp() override {
        WatchedPbpFixture::SetUp();
        constexpr const char* kNames[10][2] = {{"", ""},         {"Pete", "Arm"},   {"Cal", "Catch"},
                                                {"Fred", "First"}, {"Tom", "Second"}, {"Ted", "Third"},
                                                {"Sam", "Short"},  {"Lou", "Left"},   {"Cy", "Center"},
                                                {"Ray", "Right"}};
        for (int position = 1; position <= 9; ++position)
            Name(G().FielderAt(position), kNames[position][0], kNames[position][1]);
        G().m_eventType = 8;
        G().m_fielderPos = POS_SS;
        G().m_throwTarget = 3;
        g_pbpPhrasePending = 0;
        g_pbpPhraseNoHold = 0;
    }
};

// The same with runners on every base, their bases in their names: Rob Onfirst, Rob Onsecond and
// Rob Onthird; an event's digits say which of them play.
class BasesLoadedFixture : public BallInPlayFixture {
protected:
    void SetUp() override {
        BallInPlayFixture::SetUp();
        constexpr const char* kRunners[] = {"Onfirst", "Onsecond", "Onthird"};
        CPlayer** bases[] = {&G().m_runner1, &G().m_runner2, &G().m_runner3};
        for (int base = 0; base < 3; ++base) {
            *bases[base] = Batter(5 + base);
            Name(*bases[base], "Rob", kRunners[base]);
        }
    }
};

// The fielder's name as first and last name, without the further flips coming up true.
inline CScriptedDraws& FullFielderName(CScriptedDraws& d) { return d.Coin(true).Coin(false); }

// The pitch and "Al Bat swings ...", and the lines that follow them.
inline CScriptedDraws& PitchAndSwing(CScriptedDraws& d) { return WatchedPbpFixture::QuietPitch(d).Coin(true).Draw(5, 10); }
inline std::vector<std::string> After(const std::vector<std::string>& more) {
    std::vector<std::string> lines = {"The 1 and 2 pitch ...", "Al Bat swings ..."};
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}
// The commentary of an event code.
inline std::function<void(CGame&)> Event(int code) {
    return [code](CGame& g) { g.ShowCommentary(code); };
}
