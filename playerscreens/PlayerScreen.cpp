#include "playerscreens/PlayerScreen.h"

#include "core/Folders.h"
#include "core/Journal.h"
#include "model/Player.h"
#include "playerscreens/GameLogs.h"
#include "playerscreens/NegotiateContractScreen.h"
#include "playerscreens/PlayerEditor.h"
#include "playerscreens/ScoutingReport.h"
#include "ui/CommissionerPassword.h"
#include "ui/Dialogs.h"
#include "model/FailedSave.h"
#include "ui/Input.h"
#include "ui/TextPage.h"
#include "ui/Window.h"

namespace {

constexpr int kTextPageLines = 25;
constexpr int kTextPageLeft = 20;
constexpr int kTextPageTop = 100;

constexpr int CMD_EDITOR_SWITCH = 8;
constexpr int CMD_OFFER_EXTENSION = 300;
constexpr int CMD_SCOUTING_REPORT = 400;
constexpr int CMD_PAGE_UP = 1001;
constexpr int CMD_LINE_UP = 1002;
constexpr int CMD_LINE_DOWN = 1003;
constexpr int CMD_PAGE_DOWN = 1004;
constexpr int CMD_HTML_EXPORT = 1005;

}  // namespace

CPlayerScreen::CPlayerScreen(CPlayer* player, CTeam* team) : m_player(player), m_team(team) {
    // The first drawing is of page 1, which has no text view.
    Draw();
    m_textPage = new CTextPage(kTextPageLines, kTextPageLeft, kTextPageTop);
}

CPlayerScreen::~CPlayerScreen() { delete m_textPage; }

void CPlayerScreen::Run() {
    CScreen::Run();
    g_command = 0;
    WriteBack();
    g_command = 0;
}

// The record goes to players.dat at the player's id only while g_players holds this very
// player there: a retired player shown from the hall of fame may carry an id that now belongs
// to somebody else, whose record must not be overwritten; his lender keeps him. A save that
// fails is told, and the league read back from its files.
void CPlayerScreen::WriteBack() {
    if (FindPlayer(m_player->m_playerId) != m_player) return;
    bool written = false;
    {
        CLeagueSave save;
        written = m_player->WriteRecord(m_player->m_playerId);
    }
    if (!ReportFailedSave("The player's changes were not kept.") && !written)
        ShowInfoBox("The player could not be saved.", "");
}

bool CPlayerScreen::HandleKey(int vk) {
    // The keys scroll only the game log; elsewhere Up and Down move the focus.
    if (m_subView != GAME_BY_GAME) return vk == VK_PRIOR || vk == VK_NEXT;
    switch (vk) {
        case VK_PRIOR: m_textPage->PageUp(); break;
        case VK_NEXT: m_textPage->PageDown(); break;
        case VK_UP: m_textPage->LineUp(); break;
        case VK_DOWN: m_textPage->LineDown(); break;
        default: return false;
    }
    PresentScreen();
    return true;
}

void CPlayerScreen::HandleCommand(int command) {
    switch (command) {
        case GENERAL:
        case BATTING:
        case PITCHING:
        case FIELDING:
        case BATTING_RATINGS:
        case PITCHING_RATINGS:
        case CONTRACT:
            m_page = command;
            m_subView = OVERALL;
            break;
        case CMD_EDITOR_SWITCH: SwitchEditor(); break;
        case CMD_OFFER_EXTENSION: OfferExtension(); break;
        case CMD_SCOUTING_REPORT: ShowScoutingReport(); break;
        case CMD_PAGE_UP:
        case CMD_LINE_UP:
        case CMD_LINE_DOWN:
        case CMD_PAGE_DOWN: {
            using PageMove = void (CTextPage::*)();
            constexpr PageMove moves[] = {&CTextPage::PageUp, &CTextPage::LineUp, &CTextPage::LineDown,
                                          &CTextPage::PageDown};
            g_command = 0;
            (m_textPage->*moves[command - CMD_PAGE_UP])();
            PresentScreen();
            return;
        }
        case CMD_HTML_EXPORT: m_textPage->ExportHtml(); break;
        default:
            if (command > 20 && command < 30) {
                m_subView = command - 20;
                if (m_subView == GAME_BY_GAME) ShowGameLog();
            } else if (command >= 100 && command < 200) {
                EditPlayerField(command - 100, *m_player);
            } else {
                return;
            }
            break;
    }
    g_command = 0;
    Draw();
}

// Switching off never asks; switching on asks for the commissioner password where the league
// keeps one.
void CPlayerScreen::SwitchEditor() {
    if (m_editMode)
        m_editMode = 0;
    else if (CheckCommissionerPassword())
        m_editMode = 1;
}

// Written afresh at every choice: the batting log on the batting page, the pitching log
// elsewhere. A log that could not be written leaves the page empty, never showing the previous
// player's log under this one.
void CPlayerScreen::ShowGameLog() {
    const bool written = m_page == BATTING ? WriteBattingGameLog(*m_player) : WritePitchingGameLog(*m_player);
    if (written)
        m_textPage->LoadFile(LeagueFilePath(PLAYER_GAME_LOG_FILE));
    else
        m_textPage->Clear();
}

// A save that failed reads the players back from the files: the screen goes on with the
// player as read.
void CPlayerScreen::OfferExtension() {
    const int id = m_player->m_playerId;
    {
        CNegotiateContractScreen screen(m_team, m_player, true);
        screen.Run();
    }
    if (CPlayer* reread = FindPlayer(id)) m_player = reread;
}

void CPlayerScreen::ShowScoutingReport() {
    m_page = TEXT_VIEW;
    m_subView = OVERALL;
    // A report that could not be written leaves the page empty, never showing the previous
    // player's report under this one.
    if (WriteScoutingReport(*m_player))
        m_textPage->LoadFile(LeagueFilePath(SCOUTING_FILE));
    else
        m_textPage->Clear();
}
