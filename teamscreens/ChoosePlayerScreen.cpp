/*
 * Lists a club's organisation and returns the player picked from it. The constructor fills the
 * team's working list, builds m_list from it and draws; Run then waits until a pick or a cancel
 * ends the screen. HandleCommand passes list commands to the base class first and keeps only
 * "Choose Player" for itself.
 */
#include "teamscreens/ChoosePlayerScreen.h"

#include "core/Helpers.h"
#include "model/Team.h"
#include "ui/ChoiceBoxes.h"
#include "teamscreens/TeamLists.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/PlayerList.h"
#include "ui/Window.h"

namespace {

constexpr int CMD_CHOOSE = 1;
constexpr int kFilterBase = 300;
constexpr int kLastHeader = 109;

const std::span<const CColumnSort> CHOOSER_SORTS[] = {CommonColumnSorts(), BattingGradeSorts()};

}  // namespace

CChoosePlayerScreen::CChoosePlayerScreen(CTeam* team)
    : CListScreen({CHOOSER_SORTS, TeamListHeaders, TeamViewCommands(), kLastHeader, &g_teamSortColumn}), m_team(team) {
    UsePositionFilter(kFilterBase);
    m_team->BuildOrganisationList();
    RebuildList();
    Draw();
}

CChoosePlayerScreen::~CChoosePlayerScreen() { delete m_list; }

// The screen owns m_list. The filter is given to the list when it is made, so a changed filter
// needs a new list; on the first call the pointer is null and the delete does nothing.
void CChoosePlayerScreen::RebuildList() {
    delete m_list;
    m_list = new CPlayerList(100, 150, 700, 567, 5, m_team, false, m_positionFilter);
}

void CChoosePlayerScreen::Draw() {
    const CTeamRecord& r = m_team->m_record;
    DrawScreenFrame(FieldToText(r.m_name, sizeof r.m_name) + " Players");
    ClearButtons();
    AddButton(200, 560, 350, 590, CMD_CHOOSE, 0, "Choose Player");
    AddButton(450, 560, 600, 590, CMD_QUIT, 0, "Cancel");
    AddTeamViewButtons();
    AddOrderButtons(125, 145, 100, 370, 370, 653);
    AddColumnHeaders();
    AddPositionFilterRow();
    FocusFirst();
    m_list->Draw();
    FlipScreen();
}

int CChoosePlayerScreen::Run() {
    // Reset first, so leaving without a pick returns 0.
    m_chosen = 0;
    CScreen::Run();
    g_command = 0;
    return m_chosen;
}

void CChoosePlayerScreen::ViewListPlayer(int playerId) {
    if (ShowClubPlayer(*m_team, playerId)) Draw();
}

// A row picked ends the chooser with its player; none keeps it open.
void CChoosePlayerScreen::HandleCommand(int command) {
    if (HandleListCommand(command)) return;
    if (command != CMD_CHOOSE) return;
    ShowHint("Select a player from the list.");
    m_chosen = m_list->SelectPlayer();
    if (m_chosen != 0) {
        // Ends the loop in CScreen::Run; Run clears the code afterwards so that it does not close
        // the opener too.
        g_command = CMD_QUIT;
        return;
    }
    // A closed window keeps its g_command, so the closing goes on.
    if (ClosedWhileWaiting()) return;
    g_command = 0;
    Draw();
}

int ChooseClubPlayer(CTeam& team) {
    CChoosePlayerScreen chooser(&team);
    return chooser.Run();
}
