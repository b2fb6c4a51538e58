#pragma once
// A user who watches a game in the headless window and answers what the screens show him, as
// he reads it: Enter at every call of the manager screen (its first call: "Pitch", "Normal",
// "Swing Away" or "Continue"), a key at every continue prompt, 'Y' to a base-running question
// and Esc to leave the box score at the end (once). Every play-by-play line drawn is kept in order.
// A test may ask him to click "Replay PbP" once, at the first call made while the panel holds
// at least a given number of stored lines.
#include <ostream>
#include <string>
#include <vector>

#include "game/Game.h"
#include "platform/Headless.h"
#include "ui/Graphics.h"
#include "ui/Input.h"

struct PanelDraw {
    std::string text;
    int y;
    bool operator==(const PanelDraw& other) const { return text == other.text && y == other.y; }
};

class WatchingUser {
public:
    static constexpr const char* kPrompt = "Press a key or mouse button to continue ....";

    // Starts watching `game` (null: the game is not known to the test, no replay is asked);
    // `thenLeaveMenu`: after the box score he leaves the main menu too.
    static void Start(const CGame* game, int replayAtLines = 0, bool thenLeaveMenu = false) {
        State& s = Get();
        s = State{};
        s.game = game;
        s.replayAtLines = replayAtLines;
        s.thenLeaveMenu = thenLeaveMenu;
        SetTextObserver(&See);
    }
    static void Stop() { SetTextObserver(nullptr); }

    // Every panel line drawn (rows 1 to 11), redraws included, in order.
    static const std::vector<PanelDraw>& PanelDraws() { return Get().panel; }
    static int Prompts() { return Get().prompts; }
    static int Calls() { return Get().calls; }
    static bool SawBoxScore() { return Get().boxScores > 0; }
    // The replay: the lines the game held when it was asked for, the panel draws made before it,
    // and the index of the first panel draw of the replay and of the one after its prompt.
    static bool Replayed() { return Get().replayStart >= 0; }
    static const std::vector<std::string>& StoredAtReplay() { return Get().storedAtReplay; }
    static int ReplayStart() { return Get().replayStart; }
    static int ReplayEnd() { return Get().replayEnd; }

private:
    struct State {
        const CGame* game = nullptr;
        int replayAtLines = 0;
        bool thenLeaveMenu = false;
        std::vector<PanelDraw> panel;
        CDrawnText previous{};
        int prompts = 0;
        int calls = 0;
        int boxScores = 0;
        std::vector<std::string> storedAtReplay;
        int replayStart = -1;
        int replayEnd = -1;
        bool replayPending = false;
        // The manager screen was drawn whole and its first call is still to come (a focus
        // frame draws the focused button's caption again).
        bool screenDrawn = false;
    };
    static State& Get() {
        static State state;
        return state;
    }

    // A shadowed text comes as its black copy at (+2, +2) and then the text: the user reads the
    // text once, when it comes the second time.
    static bool IsTextAfterItsShadow(const State& s, const CDrawnText& t) {
        return s.previous.m_text == t.m_text && s.previous.m_x == t.m_x + 2 && s.previous.m_y == t.m_y + 2;
    }

    static void See(const CDrawnText& t) {
        State& s = Get();
        const bool read = IsTextAfterItsShadow(s, t);
        s.previous = t;
        if (!read) return;
        const std::string text(t.m_text);
        if (t.m_x == 260 && t.m_y >= 395 && t.m_y <= 545) {
            s.panel.push_back({text, t.m_y});
            if (text.size() > 5 && text.compare(text.size() - 5, 5, "(Y/N)") == 0) Headless::QueueKey('Y', 'y');
        } else if (t.m_x == 260 && t.m_y == 570 && text == kPrompt) {
            ++s.prompts;
            if (s.replayPending) {
                s.replayPending = false;
                s.replayEnd = int(s.panel.size());
            }
            Headless::QueueKey(' ');
        } else if (text == "Offensive Roster") {
            s.screenDrawn = true;
        } else if (s.screenDrawn && t.m_x < 125 && t.m_y > 195 && t.m_y < 215 &&
                   (text == "Pitch" || text == "Normal" || text == "Swing Away" || text == "Continue")) {
            s.screenDrawn = false;
            ++s.calls;
            if (s.game && s.replayStart < 0 && s.replayAtLines > 0 &&
                s.game->m_pbpLines.GetSize() >= s.replayAtLines) {
                for (int i = 0; i < s.game->m_pbpLines.GetSize(); ++i)
                    s.storedAtReplay.push_back(std::string(s.game->m_pbpLines.GetItem<CPbpLine>(i)->m_text));
                s.replayStart = int(s.panel.size());
                s.replayPending = true;
                Headless::QueueClick(680, 62);   // "Replay PbP"
                Headless::QueueMouseMove(680, 62);
                return;   // the screen is drawn again after the replay: the call comes then
            }
            Headless::QueueKey(VK_RETURN);
        } else if (text == "Box Scores") {
            if (s.boxScores++ > 0) return;
            Headless::QueueKey(VK_ESCAPE);
            if (s.thenLeaveMenu) Headless::QueueKey(VK_ESCAPE);
        }
    }
};
