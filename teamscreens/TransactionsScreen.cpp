/*
 * Lets the user rearrange one club's organisation by pairing a button with a player. HandleCommand
 * takes the button's command, waits for a click in one of the five lists, and passes the player
 * found to MovePlayer, whose handlers call the roster functions and show a refusal through
 * TellMove. The pool, the trade screen and the fill are followed by SaveStep, while plain moves
 * stay with m_team until the next one, at the latest when Run ends. The global g_command is shared
 * with the boxes and the waiting loop, so it is cleared at set points to keep a closed box from
 * being taken for leaving the screen.
 */
#include "teamscreens/TransactionsScreen.h"

#include <iterator>

#include "core/Helpers.h"
#include "model/ComputerManager.h"
#include "model/League.h"
#include "model/Team.h"
#include "model/TeamNews.h"
#include "reports/Reports.h"
#include "reports/screens/ShowReport.h"
#include "season/PlayerGeneration.h"
#include "ui/ChoiceBoxes.h"
#include "teamscreens/FreeAgentPoolScreen.h"
#include "teamscreens/PlayerTradeScreen.h"
#include "teamscreens/RosterMoves.h"
#include "teamscreens/TeamLists.h"
#include "ui/Dialogs.h"
#include "model/FailedSave.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/PlayerList.h"
#include "ui/Window.h"

namespace {

// CMD_QUIT is defined outside this enum but goes through the same g_command and BUTTONS, so a new
// value must differ from it too.
enum TransactionCommand {
    CMD_PROMOTE = 1, CMD_DEMOTE = 2, CMD_PUT_ON_DL = 3, CMD_ACTIVATE = 4, CMD_RELEASE = 5, CMD_SIGN = 6,
    CMD_TRADE = 7, CMD_FILL_MINORS = 8, CMD_MINORS_REPORT = 10
};

// In the order of the arrow keys.
constexpr CButtonSpec BUTTONS[] = {
    {"Promote", 1, 570, 100, 600, CMD_PROMOTE},
    {"Demote", 101, 570, 200, 600, CMD_DEMOTE},
    {"Put on DL", 201, 570, 300, 600, CMD_PUT_ON_DL},
    {"Activate", 301, 570, 400, 600, CMD_ACTIVATE},
    {"Release", 401, 570, 500, 600, CMD_RELEASE},
    {"Sign Free Agent", 501, 570, 630, 600, CMD_SIGN},
    {"Trade", 631, 570, 700, 600, CMD_TRADE},
    {"Minor League Report", 300, 540, 500, 565, CMD_MINORS_REPORT},
    {"Back", 701, 570, 800, 600, CMD_QUIT},
    {"Fill Minors with Fictional Players", 1, 52, 300, 75, CMD_FILL_MINORS},
};

// The five lists left to right: active roster, AAA, AA, A, disabled list.
struct ListPlace {
    // Handed to CPlayerList to choose the roster shown. It is not the level number of AskLevel:
    // the active roster is kind 0 here but level 1 there.
    int kind;
    int left, right;
};
// Entry i places m_lists[i], and RebuildLists runs over the size of m_lists, so both arrays must
// grow together.
constexpr ListPlace LISTS[] = {{0, 10, 165}, {1, 170, 325}, {2, 330, 485}, {3, 490, 645}, {4, 650, 790}};

// The first month in which trades are no longer allowed.
constexpr int kTradeDeadlineMonth = 8;

void Centred(int x, int y, int color, const char* text) {
    SetAlign(6);
    SetTextColorIndex(color);
    PutShadowText(x, y, text);
}

// The level box's answer, 1 active .. 4 A; 0 when it was closed without a level.
int AskLevel(const char* caption, bool active, bool aaa, bool aa, bool a) {
    const int level = ChooseRosterLevel(caption, active, aaa, aa, a);
    // Drops whatever command the box left behind; a CMD_QUIT still there would make HandleCommand
    // return as if the window had been closed.
    g_command = 0;
    return level;
}

// Only refusals are told. A move that worked is silent, as the redrawn lists show it.
void TellMove(RosterMove result, const CPlayer& player) {
    switch (result) {
        case RosterMove::LevelFull: ShowInfoBox("Selected Roster is full !", ""); break;
        case RosterMove::NotInjured: ShowInfoBox(player.LastName() + " is not injured ! ", ""); break;
        case RosterMove::DisabledListFull: ShowInfoBox("DL is full !", ""); break;
        case RosterMove::DaysLeft: ShowInfoBox(player.LastName() + " cannot be ", "activated yet."); break;
        case RosterMove::NotOnDisabledList: ShowInfoBox("This player is not on the DL !", ""); break;
        case RosterMove::Moved:
        case RosterMove::Nothing: break;
    }
}

}  // namespace

// The club is borrowed and must outlive the screen. The lists have to exist before Draw, which
// calls through all five pointers.
CTransactionsScreen::CTransactionsScreen(CTeam* team) : m_team(team) {
    RebuildLists();
    Draw();
}

CTransactionsScreen::~CTransactionsScreen() {
    for (CPlayerList* list : m_lists) delete list;
}

void CTransactionsScreen::RebuildLists() {
    for (int i = 0; i < int(std::size(m_lists)); ++i) {
        // On the first call the pointers are still null and the delete does nothing. Later calls
        // destroy the old lists, so no pointer to one may be kept across a rebuild.
        delete m_lists[i];
        m_lists[i] = new CPlayerList(LISTS[i].left, 150, LISTS[i].right, 567, LISTS[i].kind, m_team, true, 0);
    }
}

void CTransactionsScreen::DrawLabels() const {
    const CTeamRecord& r = m_team->m_record;
    SelectFontIndex(2);
    Centred(400, 60, 6, "Rosters :");
    SelectFontIndex(4);
    Centred(87, 125, 6, "Active Roster");
    Centred(87, 140, 6,
            "(" + IntToText(m_team->CountActive()) + "/" + IntToText(g_league->m_activeRosterLimit) + ")");
    Centred(247, 125, 7, "Minors AAA");
    Centred(247, 140, 7, FieldToText(r.m_affiliateNameAAA, sizeof r.m_affiliateNameAAA));
    Centred(407, 125, 7, "Minors AA");
    Centred(407, 140, 7, FieldToText(r.m_affiliateNameAA, sizeof r.m_affiliateNameAA));
    Centred(567, 125, 7, "Minors A");
    Centred(567, 140, 7, FieldToText(r.m_affiliateNameA, sizeof r.m_affiliateNameA));
    Centred(720, 125, 2, "Disabled List");
}

void CTransactionsScreen::Draw() {
    DrawScreenFrame("Transactions");
    // Draw runs again after handled commands, so the old buttons are cleared first or they would
    // pile up.
    ClearButtons();
    AddButtons(BUTTONS);
    DrawLabels();
    FocusFirst();
    for (CPlayerList* list : m_lists) list->Draw();
    FlipScreen();
}

void CTransactionsScreen::Run() {
    CScreen::Run();
    // MovePlayer does not call SaveStep, so moves made since the last one are written here.
    SaveStep();
    g_command = 0;
}

// The lists are asked in order; a click on a list's arrows only scrolls it.
int CTransactionsScreen::PlayerUnderMouse() {
    for (CPlayerList* list : m_lists)
        if (const int id = list->Click()) return id;
    return 0;
}

void CTransactionsScreen::Click() {
    CScreen::Click();
    // A command set by the base class means the click is already used, so the lists are not asked.
    if (g_command != 0) return;
    const int playerId = PlayerUnderMouse();
    if (playerId != 0 && ShowClubPlayer(*m_team, playerId)) Draw();
}

int CTransactionsScreen::WaitForPlayerClick() {
    ShowHint("Click on a player ...");
    // Cleared so that a CMD_QUIT seen in the loop can only have come during the wait. It is left
    // set on return, for HandleCommand to find.
    g_command = 0;
    for (;;) {
        if (PollClick()) break;
        PlatformEvent event;
        PumpMessage(event);
        if (g_command == CMD_QUIT) return 0;
    }
    WaitMouseUp();
    // Any click ends the wait: one beside the lists, or on a list's arrows, gives 0 and the
    // command is dropped.
    return PlayerUnderMouse();
}

void CTransactionsScreen::SaveStep() {
    // The organisation list comes first because the five lists are then built from the club.
    m_team->BuildOrganisationList();
    RebuildLists();
    SaveTeamRecord(*m_team);
}

void CTransactionsScreen::HandleCommand(int command) {
    switch (command) {
        case CMD_PROMOTE:
        case CMD_DEMOTE:
        case CMD_PUT_ON_DL:
        case CMD_ACTIVATE:
        case CMD_RELEASE:
            if (CPlayer* player = FindPlayer(WaitForPlayerClick())) MovePlayer(command, *player);
            // A window closed while the screen waited for the player ends the screen, as it
            // would have ended its own loop.
            if (g_command == CMD_QUIT) return;
            break;
        case CMD_SIGN: {
            {
                // The inner block destroys the pool screen before SaveStep and Draw bring this one
                // back.
                CFreeAgentPoolScreen pool(m_team);
                pool.Run();
            }
            SaveStep();
            break;
        }
        case CMD_TRADE: OpenTrade(); break;
        case CMD_FILL_MINORS: FillMinors(); break;
        case CMD_MINORS_REPORT: {
            const bool written = WriteMinorLeagueReport(*m_team);
            // Built again after the report, so that the screen does not depend on how the report
            // left the working list.
            m_team->BuildOrganisationList();
            ShowReport(written, "Minor Leagues");
            break;
        }
        // Leaves g_command untouched, so that a CMD_QUIT from "Back" is not wiped by the reset
        // below.
        default: return;
    }
    g_command = 0;
    Draw();
}

void CTransactionsScreen::MovePlayer(int command, CPlayer& player) {
    switch (command) {
        case CMD_PROMOTE: Promote(player); break;
        case CMD_DEMOTE: Demote(player); break;
        case CMD_PUT_ON_DL: TellMove(PutOnDisabledList(*m_team, player), player); break;
        case CMD_ACTIVATE: ActivateFromList(player); break;
        case CMD_RELEASE: Release(player); break;
        default: break;
    }
    // Done after a refusal too; HandleCommand then draws the new lists.
    RebuildLists();
}

// The level box is shown only where there is a choice; a box closed without a level leaves the
// player where he is.
void CTransactionsScreen::Promote(CPlayer& player) {
    // 0 means no move. From AAA the only way up is the active roster, so no box opens; a player on
    // the active roster or the disabled list falls to the default and nothing happens.
    int level = 0;
    switch (m_team->PlayerLevel(player.m_playerId)) {
        case LEVEL_AAA: level = LEVEL_ACTIVE; break;
        case LEVEL_AA: level = AskLevel("Promote him to :", true, true, false, false); break;
        case LEVEL_A: level = AskLevel("Promote him to :", true, true, true, false); break;
        default: return;
    }
    if (level) TellMove(PromotePlayer(*m_team, player, level), player);
}

void CTransactionsScreen::Demote(CPlayer& player) {
    int level = 0;
    switch (m_team->PlayerLevel(player.m_playerId)) {
        case LEVEL_ACTIVE: level = AskLevel("Demote him to :", false, true, true, true); break;
        case LEVEL_AAA: level = AskLevel("Demote him to :", false, false, true, true); break;
        // Only A is left below AA, yet the box still opens, and closing it cancels the demotion.
        case LEVEL_AA: level = AskLevel("Demote him to :", false, false, false, true); break;
        default: return;
    }
    if (level) TellMove(DemotePlayer(*m_team, player, level), player);
}

void CTransactionsScreen::ActivateFromList(CPlayer& player) {
    const RosterMove check = CheckActivation(*m_team, player);
    // Moved here means only that activation is allowed. Checking first spares the user choosing a
    // level for a player who must stay on the list.
    if (check != RosterMove::Moved) {
        TellMove(check, player);
        return;
    }
    const int level = AskLevel("Activate him to :", true, true, true, true);
    if (level) ActivatePlayer(*m_team, player, level);
}

void CTransactionsScreen::Release(CPlayer& player) {
    if (!AskYesNo("Do you want to", "release " + PlayerFullName(player) + " ?")) return;
    int64_t cost = 0;
    if (g_league->m_financialSystem) {
        // Worked out before the release, so the amount agreed to is the amount passed on. Without
        // the financial system it stays 0 and the second question is skipped.
        cost = ReleaseCost(*m_team, player);
        if (!AskYesNo("An amount of $" + IntToGroupedText(cost) + " will be added", "to you player expenses ! Proceed ?"))
            return;
    }
    ReleasePlayer(*m_team, player, cost);
    // After a failed save the club is read back, so that memory does not show a release the file
    // lacks.
    if (ReportFailedSave("The release was not kept.")) m_team->ReadRecord(m_team->m_record.m_teamNumber);
}

// The club's moves of this visit reach Teams.dat before the trade screen, whose verdict and
// trade read the file; the club is read back afterwards.
void CTransactionsScreen::OpenTrade() {
    // Month 7 still trades; 8 and every later month are refused.
    if (g_league->m_month >= kTradeDeadlineMonth) {
        ShowInfoBox("The trading deadline is July, 31th.", "Trades aren't allowed anymore !");
        return;
    }
    SaveStep();
    {
        CPlayerTradeScreen trade(m_team);
        trade.Run();
    }
    // Without this reading, the SaveStep below would write the record from before the trade over
    // the traded one.
    m_team->ReadRecord(m_team->m_record.m_teamNumber);
    SaveStep();
}

void CTransactionsScreen::FillMinors() {
    if (!AskYesNo("Are you sure ?", "")) return;
    FillMinorsWithFictionalPlayers(m_team);
    // Brings the new players into the lists and writes the club at once, without waiting for the
    // screen to be left.
    SaveStep();
}
