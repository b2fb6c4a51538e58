/*
 * Shows the retired players marked as hall of famers as pages of plaques, each with its own View
 * and Delete button. The list m_inductees is a filtered view of g_retiredPlayers, which is read
 * when the screen opens and written back when it closes. Draw gives each plaque button an id made
 * from its list index, and HandleCommand turns that id back into the index. Whatever changes the
 * flags must rebuild the list before the next Draw.
 */
#include "records/screens/HallOfFameScreen.h"

#include "core/Helpers.h"
#include "playerscreens/PlayerScreen.h"
#include "records/HallOfFame.h"
#include "records/screens/RetiredPlayersScreen.h"
#include "ui/Dialogs.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

enum HallOfFameCommand {
    CMD_NEXT_PAGE = 1,
    CMD_PREVIOUS_PAGE = 2,
    CMD_RETIRED_PLAYERS = 3,
    CMD_FIRST_VIEW = 100,
    CMD_FIRST_DELETE = 100000,
};

// Must match the layout in Draw: y runs 70, 190, 310, 430 and x runs 40, 290, 540, so four rows in
// three columns.
constexpr int kPlaquesPerPage = 12;

constexpr CButtonSpec PAGE_BUTTONS[] = {
    {"Next Page", 1, 570, 200, 600, CMD_NEXT_PAGE},
    {"Previous Page", 200, 570, 400, 600, CMD_PREVIOUS_PAGE},
    {"View all retired Players", 400, 570, 700, 600, CMD_RETIRED_PLAYERS},
    {"Back", 700, 570, 800, 600, CMD_QUIT},
};

// x is the plaque's left edge, and x + 115 is the middle of its 230 width.
void PutPlaqueText(int x, int y, int font, int color, const char* text) {
    SelectFontIndex(font);
    SetTextColorIndex(color);
    SetAlign(6);
    PutShadowText(x + 115, y, text);
}

}  // namespace

CHallOfFameScreen::CHallOfFameScreen() {
    ShowWaitBox("READING PLAYERS");
    ReadAllRetiredPlayers();
    RebuildInductees();
    Draw();
}

CHallOfFameScreen::~CHallOfFameScreen() {
    // The list holds the same player pointers as g_retiredPlayers, so it is emptied before those
    // are written back.
    m_inductees.RemoveAll();
    WriteBackRetiredPlayers();
}

void CHallOfFameScreen::RebuildInductees() {
    m_inductees.RemoveAll();
    for (int k = 0; k < g_retiredPlayers.GetSize(); ++k) {
        CPlayer* player = g_retiredPlayers.GetItem<CPlayer>(k);
        if (player->m_hallOfFame) m_inductees.Add(player);
    }
}

void CHallOfFameScreen::Draw() {
    DrawLeagueScreenFrame("QUAV HALL OF FAME", 9);
    ClearButtons();
    AddButtons(PAGE_BUTTONS);
    int x = 40;
    int y = 70;
    const int first = kPlaquesPerPage * m_page;
    for (int i = first; i < first + kPlaquesPerPage && i < m_inductees.GetSize(); ++i) {
        DrawPlaque(i, x, y);
        y += 120;
        if (y > 500) {
            y = 70;
            x += 250;
        }
    }
    FlipScreen();
    FocusFirst();
}

void CHallOfFameScreen::DrawPlaque(int index, int x, int y) {
    const CPlayer& player = *m_inductees.GetItem<CPlayer>(index);
    BlitSurface(g_hofSurface, x, y, 230, 110, 0);
    PutPlaqueText(x, y + 10, 2, 100, player.FirstName() + " " + player.LastName());
    PutPlaqueText(x, y + 40, 1, 100, PositionName(player.m_position));
    PutPlaqueText(x, y + 60, 8, 6, PlaqueCareerLine(player));
    // A player without a season in his table shows no year.
    const int year = InductionYear(player);
    PutPlaqueText(x, y + 75, 8, 7, year ? "Inducted : " + IntToText(year) : CString("Inducted : "));
    // The ids carry the list index, not the place on the page: the first plaque of the second page
    // has 112 and 100012.
    AddButton(x + 180, y + 77, x + 224, y + 97, CMD_FIRST_VIEW + index, 0, "View");
    AddButton(x + 7, y + 77, x + 56, y + 97, CMD_FIRST_DELETE + index, 0, "Delete");
}

void CHallOfFameScreen::HandleCommand(int command) {
    if (command == CMD_NEXT_PAGE) {
        // With 24 inductees the second page is the last, as 12 * 2 is not below 24.
        if (kPlaquesPerPage * (m_page + 1) < m_inductees.GetSize()) ++m_page;
    } else if (command == CMD_PREVIOUS_PAGE) {
        if (m_page > 0) --m_page;
    } else if (command == CMD_RETIRED_PLAYERS) {
        {
            CRetiredPlayersScreen retired;
            retired.Run();
        }
        // The inner block has already destroyed the other screen, so the flags are read after its
        // destructor ran.
        RebuildInductees();
        m_page = 0;
    } else if (command >= CMD_FIRST_DELETE) {
        DeleteInductee(command - CMD_FIRST_DELETE);
        // Esc on the question leaves the hall of fame as well.
        if (g_command == CMD_QUIT) return;
    } else if (command >= CMD_FIRST_VIEW && command < CMD_QUIT) {
        ViewInductee(command - CMD_FIRST_VIEW);
    } else {
        return;
    }
    // A CMD_QUIT left behind by a nested screen is cleared here, so closing that screen does not
    // close this one.
    g_command = 0;
    Draw();
}

bool CHallOfFameScreen::HandleKey(int vk) { return vk == VK_UP || vk == VK_DOWN; }

void CHallOfFameScreen::ViewInductee(int index) {
    if (index < 0 || index >= m_inductees.GetSize()) return;
    CPlayerScreen screen(m_inductees.GetItem<CPlayer>(index), nullptr);
    screen.Run();
}

void CHallOfFameScreen::DeleteInductee(int index) {
    if (index < 0 || index >= m_inductees.GetSize()) return;
    if (!AskYesNo("Are you sure ?", "")) return;
    CPlayer* player = m_inductees.GetItem<CPlayer>(index);
    // The player stays among the retired; only his flag goes, and it must be cleared before the
    // rebuild that filters by it.
    player->m_hallOfFame = 0;
    SaveRetiredPlayer(*player);
    RebuildInductees();
    // The old page may be gone: with 13 inductees, deleting one leaves the second page empty.
    m_page = 0;
}
