#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Game.h"
#include "game/GameFixture.h"
#include "model/Team.h"
#include "platform/Random.h"
#include "tests/ui/ScreenFixture.h"
#include "ui/Graphics.h"
#include "ui/ScreenButton.h"

// What a screen drew, in order: every text with its place, colour and font. A shadowed text
// shows as its black copy at (+2, +2) followed by the text itself.
inline std::vector<CDrawnText>& DrawnTexts() {
    static std::vector<CDrawnText> texts;
    return texts;
}

// The last drawing of the text (for a shadowed text: the text, not its shadow), or null.
inline const CDrawnText* LastDrawn(const char* text) {
    const auto& texts = DrawnTexts();
    for (auto it = texts.rbegin(); it != texts.rend(); ++it)
        if (it->m_text == text) return &*it;
    return nullptr;
}

inline int TimesDrawn(const char* text) {
    int n = 0;
    for (const CDrawnText& drawn : DrawnTexts()) n += drawn.m_text == text;
    return n;
}

// Whether the text was drawn at (x, y) (its reference point in the alignment in force).
inline bool DrawnAt(const char* text, int x, int y) {
    for (const CDrawnText& drawn : DrawnTexts())
        if (drawn.m_text == text && drawn.m_x == x && drawn.m_y == y) return true;
    return false;
}

// A click as a screen loop takes it: a pass takes the press (and its release) and then one more
// event, so the click is followed by a harmless move.
inline void ClickAt(int x, int y) {
    Headless::QueueClick(x, y);
    Headless::QueueMouseMove(x, y);
}

// A button as a row of a table: command, caption, rectangle.
struct ButtonRow {
    int command;
    const char* caption;
    int left, top, right, bottom;
    bool operator==(const ButtonRow& other) const {
        return command == other.command && std::string(caption) == other.caption && left == other.left &&
               top == other.top && right == other.right && bottom == other.bottom;
    }
};

inline std::ostream& operator<<(std::ostream& out, const ButtonRow& row) {
    return out << "{" << row.command << ", \"" << row.caption << "\", " << row.left << ", " << row.top << ", "
               << row.right << ", " << row.bottom << "}";
}

inline std::vector<ButtonRow> ButtonRows(const CScreenButtonArray& buttons) {
    std::vector<ButtonRow> rows;
    for (int i = 0; i < buttons.GetSize(); ++i) {
        const CScreenButton* b = buttons.GetItem<CScreenButton>(i);
        rows.push_back({b->m_command, b->m_caption, b->m_left, b->m_top, b->m_right, b->m_bottom});
    }
    return rows;
}

inline int FocusedButton(const CScreenButtonArray& buttons) {
    for (int i = 0; i < buttons.GetSize(); ++i)
        if (buttons.GetItem<CScreenButton>(i)->m_focused) return i;
    return -1;
}

// The headless window over the fixture league (two clubs of 25, GameFixture.h), with every text
// drawn recorded. Clubs are user-managed as a test asks before it makes the game.
class GameScreenTest : public HeadlessScreen {
protected:
    explicit GameScreenTest(bool useDH = true) : m_useDH(useDH) {}
    void SetUp() override {
        HeadlessScreen::SetUp();
        m_savedFolder = g_programFolder;
        m_savedLeague = g_leagueName;
        m_root = game_fixture::CreateLeague(m_useDH);
        ASSERT_FALSE(m_root.empty());
        Srand(20261212);
        DrawnTexts().clear();
        SetTextObserver([](const CDrawnText& text) { DrawnTexts().push_back(text); });
    }
    void TearDown() override {
        SetTextObserver(nullptr);
        SetRandomSource({});
        m_game.reset();
        game_fixture::RemoveLeague(m_root);
        g_programFolder = m_savedFolder;
        g_leagueName = m_savedLeague;
        g_command = 0;
    }

    // Club 1 (away) or 2 (home) made the user's or the computer's, with a manager name.
    static void SetClub(int number, bool human, const char* manager = "") {
        CTeam team;
        team.ReadRecord(number);
        team.m_record.m_humanControlled = human ? 1 : 0;
        TextToField(manager, team.m_record.m_managerName, sizeof team.m_record.m_managerName);
        team.WriteRecord(number);
    }

    // A watched exhibition, away club 1 at home club 2. The set-up's screens run on whatever
    // the script holds (an empty script closes each of them at once).
    CGame& MakeWatchedGame() {
        m_game = std::make_unique<CGame>(2, 1, 0, 1, 0);
        return *m_game;
    }

    bool m_useDH;
    std::string m_root;
    CString m_savedFolder;
    CString m_savedLeague;
    std::unique_ptr<CGame> m_game;
};
