/*
 * Runs the setup screen for the free-agent pool, where players are signed, deleted, created,
 * imported and reported on. A button sets a command, HandleCommand first offers it to the list
 * handling of the base class and then runs the matching method, and the screen is drawn again at
 * the end. Methods that change the pool do so inside SaveLeagueStep and then call RebuildList,
 * because the list object is replaced and not updated. A player is in the pool while m_unsigned is
 * set and m_slotFree is not.
 */
#include "setup/screens/EditFreeAgentsScreen.h"

#include "core/Helpers.h"
#include "leaguecreate/PlayerImport.h"
#include "model/League.h"
#include "model/Player.h"
#include "model/Team.h"
#include "playerscreens/NegotiateContractScreen.h"
#include "playerscreens/PlayerScreen.h"
#include "reports/Reports.h"
#include "reports/screens/ShowReport.h"
#include "season/PlayerGeneration.h"
#include "ui/ChoiceBoxes.h"
#include "ui/Choosers.h"
#include "ui/Dialogs.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/PlayerList.h"
#include "ui/SaveNotice.h"
#include "ui/Window.h"

// Kept outside the screen object, which receives its address, so the chosen column outlives a
// single visit to the screen.
int g_editFreeAgentsSortColumn = 20;

namespace {

// These values must stay clear of the view commands 10 to 14 used in kButtons, since HandleCommand
// gives HandleListCommand the first chance at every command.
enum FreeAgentCommand {
    FA_SIGN = 1,
    FA_DELETE = 2,
    FA_DELETE_ALL = 3,
    FA_CREATE = 4,
    FA_IMPORT = 5,
    FA_REPORT = 6,
};

constexpr int FREE_AGENT_LIST_KIND = 9;
constexpr int LAST_HEADER = 109;

// In the order of the arrow keys.
constexpr CButtonSpec kButtons[] = {
    {"Sign Player", 1, 570, 100, 600, FA_SIGN},
    {"Delete Player", 101, 570, 200, 600, FA_DELETE},
    {"Delete All", 201, 570, 300, 600, FA_DELETE_ALL},
    {"Create Player", 301, 570, 400, 600, FA_CREATE},
    {"Import Player from ZOR", 401, 570, 600, 600, FA_IMPORT},
    {"Back", 601, 570, 800, 600, CMD_QUIT},
    {"Free Agents Report", 250, 540, 500, 565, FA_REPORT},
    {"Batting Stats", 100, 90, 200, 120, 10},
    {"Batting Ratings", 200, 90, 320, 120, 11},
    {"Pitching Stats", 320, 90, 430, 120, 12},
    {"Pitching Ratings", 430, 90, 550, 120, 13},
    {"General Info", 550, 90, 653, 120, 14},
};

// The first number of each pair is the command of one of the view buttons in kButtons, so the two
// tables have to be changed together.
constexpr CViewCommand kViewCommands[] = {{10, 1}, {11, 5}, {12, 3}, {13, 6}, {14, 7}};

const std::span<const CColumnSort> kSorts[] = {CommonColumnSorts(), BattingGradeSorts()};

CString FullName(const CPlayer& player) { return player.FirstName() + " " + player.LastName(); }

// A free agent leaves the pool for good: his slot is free for a new player.
void DropFromPool(CPlayer& player) {
    // Both flags change together: with m_unsigned alone cleared, the slot would not be marked
    // free. The player object stays in g_players, so a loop over that array can go on after this
    // call.
    player.m_unsigned = 0;
    player.m_slotFree = 1;
    player.WriteRecord(player.m_playerId);
}

}  // namespace

CEditFreeAgentsScreen::CEditFreeAgentsScreen()
    : CListScreen({kSorts, TeamListHeaders, kViewCommands, LAST_HEADER, &g_editFreeAgentsSortColumn}) {
    RebuildList();
}

CEditFreeAgentsScreen::~CEditFreeAgentsScreen() { delete m_list; }

void CEditFreeAgentsScreen::RebuildList() {
    // Deletes the previous list first, so m_list must be null or a list this screen owns. Nothing
    // is drawn here; HandleCommand does that afterwards.
    delete m_list;
    m_list = new CPlayerList(100, 150, 700, 567, FREE_AGENT_LIST_KIND, nullptr, false, 0);
}

void CEditFreeAgentsScreen::Draw() {
    DrawLeagueScreenFrame("Free Agents", 9);
    // Draw runs again after each command, so the old buttons are cleared before the same ones are
    // added.
    ClearButtons();
    AddButtons(kButtons);
    AddOrderButtons(125, 145, 100, 370, 370, 653);
    AddColumnHeaders();
    FocusFirst();
    m_list->Draw();
    FlipScreen();
}

// Buttons first, so that a click on a header over the list sorts and opens no player.
void CEditFreeAgentsScreen::Click() {
    CScreen::Click();
    // A command that is already set means a button or header took the click, and the list must not
    // act on it too.
    if (g_command != 0) return;
    const int playerId = m_list->Click();
    if (playerId != 0) ViewPlayer(playerId);
}

bool CEditFreeAgentsScreen::HandleKey(int vk) {
    // False tells the caller that the key was not used here.
    if (vk == VK_UP) m_list->ScrollUp(true);
    else if (vk == VK_DOWN) m_list->ScrollDown(true);
    else return false;
    return true;
}

void CEditFreeAgentsScreen::ViewPlayer(int playerId) {
    if (CPlayer* player = FindPlayer(playerId)) {
        auto* screen = new CPlayerScreen(player, nullptr);
        screen->Run();
        delete screen;
    }
    Draw();
}

void CEditFreeAgentsScreen::HandleCommand(int command) {
    if (HandleListCommand(command)) return;
    switch (command) {
        case FA_SIGN: SignPlayer(); break;
        case FA_DELETE: DeletePlayer(); break;
        case FA_DELETE_ALL: DeleteAll(); break;
        case FA_CREATE: CreateNewPlayer(); break;
        case FA_IMPORT: ImportPlayer(); break;
        case FA_REPORT: ShowFreeAgentsReport(); break;
        // An unknown command, such as that of the Back button, keeps its value in g_command for
        // others to handle. Commands handled above are reset to 0 so that they do not run twice.
        default: return;
    }
    g_command = 0;
    Draw();
}

CPlayer* CEditFreeAgentsScreen::PickPlayer() {
    ShowHint("Select a player from the list.");
    const int playerId = m_list->SelectPlayer();
    // Null means that the window was closed during the wait or that the id belongs to no player,
    // so every caller has to test the result.
    return ClosedWhileWaiting() ? nullptr : FindPlayer(playerId);
}

void CEditFreeAgentsScreen::SignPlayer() {
    CPlayer* player = PickPlayer();
    if (!player) return;
    // A chooser closed with the window names no club: the signing is abandoned.
    const int teamNumber = ChooseTeam("Select Team");
    if (teamNumber == CHOSE_NOTHING || teamNumber < 1 || teamNumber > g_league->ClubCount()) return;
    CTeam team;
    // Works on a local copy of the club, which reaches the file only through WriteRecord below.
    // The returns before that point leave the stored club as it was.
    team.ReadRecord(teamNumber);
    if (!AskYesNo("Sign " + FullName(*player) + " ?", "")) return;
    if (g_league->m_financialSystem) {
        // The negotiation signs him (or, in the free-agent period, hands him the offer).
        auto* screen = new CNegotiateContractScreen(&team, player, false);
        screen->Run();
        delete screen;
        // The negotiation screen works on the same local team through its pointer, so the record
        // is written after the screen has closed.
        SaveLeagueStep([&team, teamNumber] { team.WriteRecord(teamNumber); });
    } else {
        // Adding the player and writing the club belong to one save step, so that the two are
        // saved together.
        SaveLeagueStep([&team, teamNumber, player] {
            team.AddPlayer(player->m_playerId);
            team.WriteRecord(teamNumber);
        });
    }
    RebuildList();
}

void CEditFreeAgentsScreen::DeletePlayer() {
    CPlayer* player = PickPlayer();
    if (!player || !AskYesNo("Delete " + FullName(*player) + " ?", "")) return;
    // Only the player record changes; no club is involved, as a free agent belongs to none.
    SaveLeagueStep([player] { DropFromPool(*player); });
    RebuildList();
}

// Every free agent, also those the list hides (the inexperienced during the free-agent period).
void CEditFreeAgentsScreen::DeleteAll() {
    if (AskYesNo("Are you sure ?", ""))
        SaveLeagueStep([] {
            // Walks all players instead of m_list and skips signed players and slots that are
            // already free.
            for (int i = 0; i < g_players.GetSize(); ++i) {
                CPlayer& player = *g_players.GetItem<CPlayer>(i);
                if (player.m_unsigned && !player.m_slotFree) DropFromPool(player);
            }
        });
    RebuildList();
}

void CEditFreeAgentsScreen::CreateNewPlayer() {
    const bool youngster = AskYesNo("Generate a youngster ?", "(Established Player otherwise)");
    // Stays empty when no player was made, and that is how the code after the save step knows
    // there is nothing to announce.
    CString name;
    const bool saved = SaveLeagueStep([youngster, &name] {
        CPlayer* created = CreatePlayer(youngster);
        // The position box closed with the window: nothing was made.
        if (!created) return;
        // This flag is what puts the new player into the pool; it is set before the record is
        // written so that the file holds it as well.
        created->m_unsigned = 1;
        created->WriteRecord(created->m_playerId);
        name = FullName(*created);
    });
    RebuildList();
    if (saved && !name.IsEmpty()) ShowInfoBox("Created : ", name);
}

void CEditFreeAgentsScreen::ImportPlayer() {
    SaveLeagueStep([] { ImportPlayerFromDatabase(); });
    // The list is built anew whether or not a player was imported.
    RebuildList();
}

void CEditFreeAgentsScreen::ShowFreeAgentsReport() { ShowReport(WriteFreeAgentRatingsReport(false), "Free Agents"); }
