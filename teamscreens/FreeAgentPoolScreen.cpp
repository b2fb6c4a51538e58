/*
 * Lets a club sign, delete or create players in the league's pool of unsigned ones. A command goes
 * first to the shared list handling and then to the switch here, where signing and deleting begin
 * by picking a player from m_list and asking for confirmation. The list is a snapshot of the pool,
 * so an action that goes through ends by rebuilding it, and the redraw in HandleCommand then shows
 * the result. The screen owns m_list and replaces the whole object, so a pointer to it must not be
 * kept across an action.
 */
#include "teamscreens/FreeAgentPoolScreen.h"

#include "core/Helpers.h"
#include "core/Journal.h"
#include "model/League.h"
#include "model/Team.h"
#include "model/TeamNews.h"
#include "playerscreens/NegotiateContractScreen.h"
#include "reports/Reports.h"
#include "reports/screens/ShowReport.h"
#include "season/PlayerGeneration.h"
#include "ui/ChoiceBoxes.h"
#include "teamscreens/RosterMoves.h"
#include "teamscreens/TeamLists.h"
#include "ui/Dialogs.h"
#include "model/FailedSave.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/PlayerList.h"
#include "ui/Window.h"

namespace {

enum PoolCommand { CMD_SIGN = 1, CMD_DELETE = 2, CMD_DELETE_ALL = 3, CMD_CREATE = 4, CMD_REPORT = 6 };

// In the order of the arrow keys.
constexpr CButtonSpec BUTTONS[] = {
    {"Sign Player", 1, 570, 100, 600, CMD_SIGN},         {"Delete Player", 101, 570, 200, 600, CMD_DELETE},
    {"Delete All", 201, 570, 300, 600, CMD_DELETE_ALL},  {"Create Player", 301, 570, 400, 600, CMD_CREATE},
    {"Back", 601, 570, 800, 600, CMD_QUIT},              {"Free Agents Report", 250, 540, 500, 565, CMD_REPORT},
};

constexpr int kLastHeader = 109;
constexpr int kFreeAgentList = 9;
// With the financial system on, a player of more years than this negotiates his contract.
constexpr int kNegotiatingExperience = 4;

const std::span<const CColumnSort> POOL_SORTS[] = {CommonColumnSorts(), BattingGradeSorts()};

}  // namespace

CFreeAgentPoolScreen::CFreeAgentPoolScreen(CTeam* team)
    : CListScreen({POOL_SORTS, TeamListHeaders, TeamViewCommands(), kLastHeader, &g_teamSortColumn}), m_team(team) {
    // The list has to exist before Draw, which calls into m_list without a null check.
    RebuildList();
    Draw();
}

CFreeAgentPoolScreen::~CFreeAgentPoolScreen() { delete m_list; }

void CFreeAgentPoolScreen::RebuildList() {
    // On the first call, from the constructor, m_list is still null, which delete accepts.
    delete m_list;
    m_list = new CPlayerList(100, 150, 700, 567, kFreeAgentList, nullptr, false, 0);
}

void CFreeAgentPoolScreen::Draw() {
    DrawScreenFrame("Sign Free Agent");
    ClearButtons();
    AddButtons(BUTTONS);
    AddTeamViewButtons();
    AddOrderButtons(125, 145, 100, 370, 370, 653);
    AddColumnHeaders();
    FocusFirst();
    m_list->Draw();
    FlipScreen();
}

void CFreeAgentPoolScreen::Run() {
    CScreen::Run();
    g_command = 0;
}

void CFreeAgentPoolScreen::ViewListPlayer(int playerId) {
    if (ShowLeaguePlayer(playerId)) Draw();
}

// A command known neither to the list handling nor to the switch returns early, leaving g_command
// as it is and the picture undrawn.
void CFreeAgentPoolScreen::HandleCommand(int command) {
    if (HandleListCommand(command)) return;
    switch (command) {
        case CMD_SIGN: SignPlayer(); break;
        case CMD_DELETE: DeletePlayer(); break;
        case CMD_DELETE_ALL: DeleteAll(); break;
        case CMD_CREATE: CreateNewPlayer(); break;
        case CMD_REPORT: ShowReport(WriteFreeAgentRatingsReport(false), "Free Agents"); break;
        default: return;
    }
    g_command = 0;
    Draw();
}

CPlayer* CFreeAgentPoolScreen::PickPlayer() {
    ShowHint("Select a player from the list.");
    const int id = m_list->SelectPlayer();
    // A window closed during the wait gives null whatever id came back, and the callers then stop
    // without changing anything.
    return ClosedWhileWaiting() ? nullptr : FindPlayer(id);
}

// With the financial system on, an experienced player negotiates; a younger one signs on a
// minor-league contract, which he keeps even when the user then declines.
void CFreeAgentPoolScreen::SignPlayer() {
    CPlayer* player = PickPlayer();
    if (!player) return;
    // The comparison is strict: a player with 5 years negotiates, one with exactly 4 goes on to
    // the direct signing below.
    if (g_league->m_financialSystem && player->m_experienceYears > kNegotiatingExperience) {
        {
            // The block destroys the negotiation screen before the pool is listed again.
            CNegotiateContractScreen screen(m_team, player, false);
            screen.Run();
        }
        RebuildList();
        return;
    }
    if (g_league->m_financialSystem) player->m_bigLeagueContract = 0;
    if (!AskYesNo("Sign " + PlayerFullName(*player) + " ?", "")) return;
    const bool joined = SignFreeAgentDirectly(*m_team, *player);
    if (ReportFailedSave("The signing was not kept.")) return;
    if (!joined) ShowInfoBox("The organisation is full !", "");
    RebuildList();
}

void CFreeAgentPoolScreen::DeletePlayer() {
    CPlayer* player = PickPlayer();
    if (!player) return;
    if (!AskYesNo("Delete " + PlayerFullName(*player) + " ?", "")) return;
    DeleteFreeAgent(*player);
    RebuildList();
}

void CFreeAgentPoolScreen::DeleteAll() {
    if (AskYesNo("Are you sure ?", "")) DeleteAllFreeAgents();
    // Runs after a "no" as well, which only lists the unchanged pool again.
    RebuildList();
}

// The position box closed with the window makes no player: nothing is marked or shown.
void CFreeAgentPoolScreen::CreateNewPlayer() {
    // Answering "no" does not cancel; it asks for an established player.
    const bool youngster = AskYesNo("Generate a youngster ?", "(Established Player otherwise)");
    CPlayer* player = CreatePlayer(youngster);
    if (!player) return;
    {
        // The braces end the lifetime of the save object before ReportFailedSave asks how the save
        // went.
        CLeagueSave save;
        player->m_unsigned = 1;
        player->WriteRecord(player->m_playerId);
    }
    if (ReportFailedSave("The new player was not kept.")) return;
    ShowInfoBox("Created : ", PlayerFullName(*player));
    RebuildList();
}
