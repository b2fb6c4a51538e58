/*
 * Runs the free-agent signing rounds from a sortable player list with command buttons around it.
 * The pool is built before the command loop starts and emptied after it ends. A command goes to
 * the shared list handling first, and what that does not take is dispatched here and followed by a
 * full redraw. Offers and rounds work with the club held in m_team and m_teamNumber, which must
 * change together. The flag m_computerOffersMade links the computer-offers command to the
 * round-finishing ones, so that one round does not get computer offers twice.
 */
#include "transactions/screens/SignFreeAgentsScreen.h"

#include "core/Folders.h"
#include "core/Helpers.h"
#include "model/League.h"
#include "playerscreens/NegotiateContractScreen.h"
#include "reports/Reports.h"
#include "reports/screens/ShowReport.h"
#include "ui/ChoiceBoxes.h"
#include "teamscreens/TeamLists.h"
#include "transactions/FreeAgentPool.h"
#include "transactions/FreeAgentRounds.h"
#include "ui/Choosers.h"
#include "ui/Dialogs.h"
#include "model/FailedSave.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/PlayerList.h"
#include "ui/TextViewerScreen.h"
#include "ui/Window.h"

// The constructor hands the address of this variable to the list base, so the sort column outlives
// any one signing screen.
int g_freeAgentSortColumn = 20;

namespace {

// These ids share one number space with the column headers, up to kLastHeader, and the position
// filter, from kFilterBase; a new id must fall clear of both.
enum SigningCommand {
    CMD_MAKE_OFFER = 1, CMD_FINISH_ROUND = 2, CMD_FINISH_ALL = 3, CMD_SIGNINGS_LOG = 4, CMD_OFFERING_TEAM = 5,
    CMD_COMPUTER_OFFERS = 6, CMD_OFFERINGS = 7, CMD_REPORT = 8, CMD_REVERSE = 208, CMD_STATISTICS = 209
};

// In the order of the arrow keys.
constexpr CButtonSpec BUTTONS[] = {
    {"Make Offer", 1, 570, 100, 600, CMD_MAKE_OFFER},
    {"Computer Offers", 100, 570, 230, 600, CMD_COMPUTER_OFFERS},
    {"Finish Round", 230, 570, 330, 600, CMD_FINISH_ROUND},
    {"Finish All Rounds", 330, 570, 460, 600, CMD_FINISH_ALL},
    {"Display Offerings", 460, 570, 600, 600, CMD_OFFERINGS},
    {"Signings Log", 600, 570, 700, 600, CMD_SIGNINGS_LOG},
    {"Back", 700, 570, 800, 600, CMD_QUIT},
    {"Free Agents Report", 250, 540, 500, 565, CMD_REPORT},
    {"Offering Team :", 420, 25, 550, 45, CMD_OFFERING_TEAM},
};

constexpr int kFilterBase = 300;
constexpr int kLastHeader = 108;
constexpr int kFreeAgentList = 9;
constexpr int kLastRound = 5;

const std::span<const CColumnSort> SIGNING_SORTS[] = {CommonColumnSorts(), BattingGradeSorts()};

void HeadingText(int x, int y, int font, const char* text) {
    SelectFontIndex(font);
    SetAlign(0);
    SetTextColorIndex(6);
    PutShadowText(x, y, text);
}

}  // namespace

CSignFreeAgentsScreen::CSignFreeAgentsScreen()
    : CListScreen({SIGNING_SORTS, TeamListHeaders, TeamViewCommands(), kLastHeader, &g_freeAgentSortColumn}) {
    UsePositionFilter(kFilterBase);
    UseOrderCommands(CMD_REVERSE, CMD_STATISTICS);
    // The club is read before Draw prints its name, and the list is built before Draw calls into
    // m_list, which is still null here.
    m_team.ReadRecord(m_teamNumber);
    RebuildList();
    Draw();
}

CSignFreeAgentsScreen::~CSignFreeAgentsScreen() { delete m_list; }

// As on the draft screen, "Role" heads the pitching ratings views.
bool CSignFreeAgentsScreen::FirstHeaderIsRole() const { return m_list->m_view == 6 || m_list->m_view == 9; }

void CSignFreeAgentsScreen::RebuildList() {
    // The constructor's call finds no list yet and starts on view 1; later calls carry the old
    // list's view over, so it must be read before the delete.
    const int view = m_list ? m_list->m_view : 1;
    delete m_list;
    m_list = new CPlayerList(100, 150, 700, 567, kFreeAgentList, nullptr, false, m_positionFilter);
    m_list->m_view = view;
    m_list->m_showReal = 1;
}

void CSignFreeAgentsScreen::Draw() {
    DrawScreenFrame("Sign Free Agents");
    const CLeague& league = *g_league;
    // With the period open and the phase at 3 this reads "Round : 3/5".
    HeadingText(320, 27, 5,
                league.m_freeAgentPeriod ? "Round : " + IntToText(league.m_offseasonPhase) + "/5" : CString("Finished !"));
    HeadingText(570, 27, 6, FieldToText(m_team.m_record.m_name, sizeof m_team.m_record.m_name));
    // Draw runs again after handled commands, so the previous buttons go first; otherwise a second
    // set would be added over them.
    ClearButtons();
    AddButtons(BUTTONS);
    AddTeamViewButtons();
    AddOrderButtons(125, 145, 100, 370, 370, 653);
    AddColumnHeaders();
    AddPositionFilterRow();
    FocusFirst();
    m_list->Draw();
    FlipScreen();
}

void CSignFreeAgentsScreen::Run() {
    BuildFreeAgentPool();
    CScreen::Run();
    g_command = 0;
    g_freeAgentPool.RemoveAll();
}

void CSignFreeAgentsScreen::ViewListPlayer(int playerId) {
    if (ShowLeaguePlayer(playerId)) Draw();
}

void CSignFreeAgentsScreen::HandleCommand(int command) {
    // A command taken by the list base ends here, without the redraw below.
    if (HandleListCommand(command)) return;
    switch (command) {
        case CMD_MAKE_OFFER: MakeOffer(); break;
        case CMD_FINISH_ROUND: FinishOneRound(); break;
        case CMD_FINISH_ALL: FinishAllRounds(); break;
        case CMD_SIGNINGS_LOG: ViewTextFile(LeagueFilePath("news\\agentlog.txt"), "Signings Log"); break;
        case CMD_OFFERING_TEAM: ChooseOfferingTeam(); break;
        case CMD_COMPUTER_OFFERS: ComputerOffers(); break;
        case CMD_OFFERINGS: DisplayOfferings(); break;
        case CMD_REPORT: ShowReport(WriteFreeAgentRatingsReport(false), "Free Agents"); break;
        // A command unknown to this screen leaves g_command as it stands and draws nothing.
        default: return;
    }
    g_command = 0;
    Draw();
}

void CSignFreeAgentsScreen::MakeOffer() {
    if (!g_league->m_freeAgentPeriod) return;
    ShowHint("Select a player from the list.");
    const int playerId = m_list->SelectPlayer();
    // Waiting for a pick can end because the window closed, so this is tested before the result is
    // used as a player id.
    if (ClosedWhileWaiting()) return;
    CPlayer* player = FindPlayer(playerId);
    if (!player) return;
    CNegotiateContractScreen screen(&m_team, player, false);
    screen.Run();
}

void CSignFreeAgentsScreen::ComputerOffers() {
    if (m_computerOffersMade) {
        ShowInfoBox("Computer has already offered !", "");
        return;
    }
    // The flag is set only on Done, so a pass that ended otherwise can be started again in the
    // same round.
    if (MakeComputerOffers(m_team, m_teamNumber) == FreeAgentRoundResult::Done) m_computerOffersMade = 1;
}

void CSignFreeAgentsScreen::FinishOneRound() {
    if (!g_league->m_freeAgentPeriod) {
        ShowInfoBox("Free agent signings are over !", "");
        return;
    }
    if (!AskYesNo("NEXT ROUND", "Are you sure?")) return;
    // Done opens a new round, which needs fresh computer offers; after any other result the flag
    // stays, so offers already made are not repeated.
    if (FinishRound(m_team, m_teamNumber, m_computerOffersMade) == FreeAgentRoundResult::Done) m_computerOffersMade = 0;
    ReportFailedSave("The round was not kept.");
    RebuildList();
}

// From the current round to the last, each with its computer offers when they are not made yet.
void CSignFreeAgentsScreen::FinishAllRounds() {
    if (!g_league->m_freeAgentPeriod) {
        ShowInfoBox("Free agent signings are over !", "");
        return;
    }
    if (!AskYesNo("FINISH SIGNINGS", "Are you sure?")) return;
    // Nothing in the loop body changes the period or the phase directly: it relies on FinishRound
    // to move them on, and leaves early on a result other than Done or a failed save.
    while (g_league->m_freeAgentPeriod && g_league->m_offseasonPhase <= kLastRound) {
        // Offers already made with the button are skipped. If the computer pass does not end in
        // Done, FinishRound still runs and is told so through the flag.
        if (!m_computerOffersMade && MakeComputerOffers(m_team, m_teamNumber) == FreeAgentRoundResult::Done)
            m_computerOffersMade = 1;
        if (FinishRound(m_team, m_teamNumber, m_computerOffersMade) != FreeAgentRoundResult::Done) break;
        m_computerOffersMade = 0;
        // Stops at once, so that no later round is played on top of one that was not kept.
        if (ReportFailedSave("The round was not kept.")) break;
    }
    RebuildList();
}

// A chooser closed with the window keeps the offering club.
void CSignFreeAgentsScreen::ChooseOfferingTeam() {
    const int number = ChooseTeam("Choose Team:");
    // Tested before either field is touched: the value is a command code, not a club number to
    // read a record by.
    if (number == CHOSE_NOTHING) return;
    m_teamNumber = number;
    m_team.ReadRecord(number);
}

void CSignFreeAgentsScreen::DisplayOfferings() {
    if (!AskYesNo("Are you sure ?", "(This will allow you to 'cheat'.)")) return;
    WriteOffersReport();
    ViewTextFile(LeagueFilePath("news\\creport.txt"), "Best Offers");
}
