/*
 * Seven text files of the league folder share one scrolling text page, and the screen is redrawn
 * around it after every change. The table of lists drives both the buttons along the bottom and
 * the file a command loads. Scrolling by button or key goes to helpers that move the text page and
 * answer whether to redraw.
 */
#include "records/screens/LeagueHistoryScreen.h"

#include <iterator>

#include "core/Folders.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/TextPage.h"
#include "ui/Window.h"

namespace {

struct HistoryList {
    const char* caption;
    int left, right;
    const char* file;   // in the league folder
};

// Command id = index + 1.
constexpr HistoryList HISTORY_LISTS[] = {
    {"History", 1, 100, "news\\lhistory.txt"},          {"No-Hitters", 100, 200, "news\\lnohit.txt"},
    {"3 HR+ / Game", 200, 300, "news\\l3hr.txt"},        {"6 H+ / Game", 300, 400, "news\\l6h.txt"},
    {"15+ K / Game", 400, 500, "news\\l15k.txt"},        {"50+ HR Seasons", 500, 620, "news\\l50hr.txt"},
    {"20+ Wins Seasons", 620, 740, "news\\l20w.txt"},
};

// These commands start at 1001, clear of the list commands 1 to 7.
constexpr CButtonSpec PAGE_BUTTONS[] = {
    {"Top", 725, 78, 795, 98, 1006},        {"Pg Up", 725, 100, 795, 120, 1001},
    {"Up", 725, 122, 795, 142, 1002},       {"Down", 725, 150, 795, 170, 1003},
    {"Pg Down", 725, 172, 795, 192, 1004},  {"Bottom", 725, 194, 795, 214, 1007},
    {"PRINT", 725, 420, 795, 440, 1008},    {"HTML Ex.", 725, 445, 795, 465, 1005},
};

constexpr int kListCount = int(std::size(HISTORY_LISTS));

}  // namespace

CLeagueHistoryScreen::CLeagueHistoryScreen() : m_textPage(new CTextPage(30, 20, 55)) {
    m_textPage->LoadFile(LeagueFilePath(HISTORY_LISTS[0].file));
    Draw();
}

CLeagueHistoryScreen::~CLeagueHistoryScreen() { delete m_textPage; }

void CLeagueHistoryScreen::Draw() {
    DrawLeagueScreenFrame("LEAGUE HISTORY", 1);
    ClearButtons();
    for (int i = 0; i < kListCount; ++i) {
        const HistoryList& list = HISTORY_LISTS[i];
        AddButton(list.left, 570, list.right, 600, i + 1, 0, list.caption);
    }
    AddButton(740, 570, 800, 600, CMD_QUIT, 0, "Back");
    AddButtons(PAGE_BUTTONS);
    m_textPage->Draw();
    FlipScreen();
    FocusFirst();
    EndDrawHook();
}

void CLeagueHistoryScreen::HandleCommand(int command) {
    // Command 3, for instance, loads element 2, news\l3hr.txt. The range test keeps the index
    // inside the table.
    if (command >= 1 && command <= kListCount) {
        m_textPage->LoadFile(LeagueFilePath(HISTORY_LISTS[command - 1].file));
        Draw();
        g_command = 0;
        return;
    }
    if (MoveTextPageByCommand(*m_textPage, command)) Draw();
}

bool CLeagueHistoryScreen::HandleKey(int vk) {
    // False leaves the key unhandled and the screen as it was.
    if (!ScrollTextPageByKey(*m_textPage, vk)) return false;
    Draw();
    return true;
}
