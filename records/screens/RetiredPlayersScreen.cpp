/*
 * Retired players are shown through a CPlayerList that is replaced, not altered, whenever the
 * filter changes or a player is inducted. The tables here tell the CListScreen base which headers,
 * comparators and views exist, and commands are offered to that base before this class looks at
 * them. Player numbers coming back from the list count from 1, so each is checked against
 * g_retiredPlayers and reduced by one before use. The list must exist before the first Draw.
 */
#include "records/screens/RetiredPlayersScreen.h"

#include <iterator>

#include "core/Helpers.h"
#include "model/Comparators.h"
#include "model/Player.h"
#include "playerscreens/PlayerScreen.h"
#include "records/HallOfFame.h"
#include "ui/ChoiceBoxes.h"
#include "ui/Dialogs.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/PlayerList.h"
#include "ui/Window.h"

// Column 20 is the one CAREER_SORTS pairs with CmpPlayerPosition.
int g_retiredSortColumn = 20;

namespace {

constexpr int CMD_INDUCT = 1;
constexpr int kRetiredListKind = 11;
// Must stay the number that RetiredHeaders answers with the batting headers.
constexpr int kBattingView = 10;
constexpr int kLastHeader = 109;

// The number after each caption is its column, and CAREER_SORTS must hold a comparator for it:
// "HR" is 28, which sorts by career home runs.
constexpr CColumnHeader BATTING_HEADERS[] = {
    {"Avg", 30, 45, 0, 0}, {"HR", 28, 50, 0, 0}, {"Rbi", 29, 50, 0, 0}, {"H", 31, 50, 0, 0},
    {"2B", 32, 50, 0, 0},  {"3B", 33, 40, 0, 0}, {"R", 34, 50, 0, 0},   {"SB", 35, 40, 0, 0},
    {"B", 22, 23, 0, 0},   {"T", 23, 23, 0, 0}};
constexpr CColumnHeader PITCHING_HEADERS[] = {
    {"Era", 54, 50, 0, 0}, {"W", 51, 50, 0, 0},  {"L", 52, 50, 0, 0}, {"S", 53, 50, 0, 0},
    {"IP", 55, 60, 0, 0},  {"BB", 57, 50, 0, 0}, {"K", 58, 50, 0, 0}, {"B", 22, 23, 0, 0},
    {"T", 23, 23, 0, 0}};

// An unknown view gets an empty span, hence no headers from these tables. The spans point at
// constant arrays that live as long as the program, so they may be kept.
std::span<const CColumnHeader> RetiredHeaders(int view) {
    if (view == 10) return BATTING_HEADERS;
    if (view == 11) return PITCHING_HEADERS;
    return {};
}

// Batting and pitching columns have different numbers, so one table serves both views; only 22 and
// 23, bats and throws, appear under both. Columns 20 and 21 have no header in the two tables
// above.
constexpr CColumnSort CAREER_SORTS[] = {
    {20, CmpPlayerPosition, nullptr},           {21, CmpPlayerLastName, nullptr},
    {22, CmpPlayerBats, nullptr},               {23, CmpPlayerThrows, nullptr},
    {30, CmpPlayerCareerBattingAvg, nullptr},   {28, CmpPlayerCareerHomeRuns, nullptr},
    {29, CmpPlayerCareerRbi, nullptr},          {31, CmpPlayerCareerHits, nullptr},
    {32, CmpPlayerCareerDoubles, nullptr},      {33, CmpPlayerCareerTriples, nullptr},
    {34, CmpPlayerCareerRuns, nullptr},         {35, CmpPlayerCareerStolenBases, nullptr},
    {54, CmpPlayerCareerEra, nullptr},          {51, CmpPlayerCareerWins, nullptr},
    {52, CmpPlayerCareerLosses, nullptr},       {53, CmpPlayerCareerSaves, nullptr},
    {55, CmpPlayerCareerInningsPitched, nullptr}, {57, CmpPlayerCareerWalksAllowed, nullptr},
    {58, CmpPlayerCareerPitchingStrikeouts, nullptr},
};

const std::span<const CColumnSort> RETIRED_SORTS[] = {CAREER_SORTS};

// The two career buttons in FIXED_BUTTONS send these same numbers, 10 and 11, so the three tables
// must change together.
constexpr CViewCommand VIEW_COMMANDS[] = {{10, 10}, {11, 11}};

constexpr CButtonSpec FIXED_BUTTONS[] = {
    {"Induct Player to HoF", 100, 560, 300, 590, CMD_INDUCT}, {"Back", 500, 560, 700, 590, CMD_QUIT},
    {"Career Batting Stats", 100, 90, 375, 120, 10},          {"Career Pitching Stats", 375, 90, 653, 120, 11},
    {"Reverse Order", 100, 125, 653, 145, 8},
};

// A filter button's command is 300 + the filter it sets: 0 all, 2..10 the positions, 11..13
// starters, relievers and closers.
struct CFilterButton {
    const char* caption;
    int filter;
};

// The filter is added to this base for the button and subtracted again in HandleCommand: "2B" is
// filter 4 and sends 304.
constexpr int CMD_FIRST_FILTER = 300;
constexpr int CMD_LAST_FILTER = 319;

constexpr CFilterButton FILTER_BUTTONS[] = {
    {"All", 0}, {"C", 2},   {"1B", 3},  {"2B", 4},  {"3B", 5},  {"SS", 6},  {"LF", 7},
    {"CF", 8},  {"RF", 9},  {"DH", 10}, {"SP", 11}, {"MR", 12}, {"CL", 13},
};

}  // namespace

CRetiredPlayersScreen::CRetiredPlayersScreen()
    : CListScreen({RETIRED_SORTS, RetiredHeaders, VIEW_COMMANDS, kLastHeader, &g_retiredSortColumn}) {
    // Draw uses m_list without a null test, so the list has to be built first.
    RebuildList();
    Draw();
}

CRetiredPlayersScreen::~CRetiredPlayersScreen() { delete m_list; }

void CRetiredPlayersScreen::RebuildList() {
    // The new list is complete before the old one is deleted, so m_list never points at a deleted
    // list during construction. The filter is read from m_positionFilter, which must be set before
    // the call.
    auto* list = new CPlayerList(100, 150, 700, 567, kRetiredListKind, nullptr, false, m_positionFilter);
    // Each rebuild returns to batting, even if the pitching view was on show.
    list->m_view = kBattingView;
    delete m_list;
    m_list = list;
}

void CRetiredPlayersScreen::Draw() {
    DrawLeagueScreenFrame("Retired Players", 9);
    ClearButtons();
    AddButtons(FIXED_BUTTONS);
    AddColumnHeaders();
    // A row of buttons 40 wide, 43 apart; the filter on show framed twice in light green.
    int x = 100;
    // Thirteen buttons fit the row: the last starts at 100 + 12 * 43 = 616 and ends at 656.
    for (const CFilterButton& f : FILTER_BUTTONS) {
        AddButton(x, 60, x + 40, 80, CMD_FIRST_FILTER + f.filter, 0, f.caption);
        if (f.filter == m_positionFilter) {
            g_drawColor = 9;
            DrawFrame(x - 1, 60, x + 39, 80);
            DrawFrame(x - 2, 59, x + 40, 81);
        }
        x += 43;
    }
    FocusFirst();
    m_list->Draw();
    FlipScreen();
}

void CRetiredPlayersScreen::HandleCommand(int command) {
    if (HandleListCommand(command)) return;
    if (command == CMD_INDUCT) {
        Induct();
    } else if (command >= CMD_FIRST_FILTER && command <= CMD_LAST_FILTER) {
        m_positionFilter = command - CMD_FIRST_FILTER;
        RebuildList();
    } else {
        // An unknown command keeps its value in g_command and causes no redraw.
        return;
    }
    g_command = 0;
    Draw();
}

void CRetiredPlayersScreen::Click() {
    CScreen::Click();
    // A click that set a command belongs to a button, so the list is not asked about it.
    if (g_command != 0) return;
    const int playerId = m_list->Click();
    // The list answers 0 when the click chose no player.
    if (playerId != 0) ViewPlayer(playerId);
}

bool CRetiredPlayersScreen::HandleKey(int vk) {
    if (vk == VK_UP) m_list->ScrollUp(true);
    else if (vk == VK_DOWN) m_list->ScrollDown(true);
    else return false;
    return true;
}

void CRetiredPlayersScreen::Run() {
    CScreen::Run();
    // Drops the command that ended this loop, so that it is not seen by whatever reads g_command
    // next.
    g_command = 0;
}

// Only a number that names an element of g_retiredPlayers: a damaged retired.dat may hold a
// record whose id is 0, negative or past the end.
void CRetiredPlayersScreen::ViewPlayer(int playerId) {
    // Player 1 is element 0; with 30 players, numbers 1 to 30 pass.
    if (playerId < 1 || playerId > g_retiredPlayers.GetSize()) return;
    {
        // The inner block destroys the player screen before this one is drawn again.
        CPlayerScreen screen(g_retiredPlayers.GetItem<CPlayer>(playerId - 1), nullptr);
        screen.Run();
    }
    Draw();
}

void CRetiredPlayersScreen::Induct() {
    ShowHint("Select a player from the list.");
    const int playerId = m_list->SelectPlayer();
    // Leaves without a change when the program was closed during the wait or no valid row was
    // picked. HandleCommand still redraws afterwards, which removes the hint.
    if (ClosedWhileWaiting() || playerId < 1 || playerId > g_retiredPlayers.GetSize()) return;
    CPlayer& player = *g_retiredPlayers.GetItem<CPlayer>(playerId - 1);
    // The mark is set on the element in g_retiredPlayers itself, so memory and the saved record
    // agree.
    player.m_hallOfFame = 1;
    SaveRetiredPlayer(player);
    RebuildList();
    ShowInfoBox(player.FirstName() + " " + player.LastName(), "has been inducted to the HoF !");
}
