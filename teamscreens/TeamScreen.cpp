/*
 * Shows one club with its five roster lists and leads to its editors, reports and schedule. The
 * lists are made from the club's working list, so work that may change that list or the players on
 * it is followed by RebuildLists before the next Draw. HandleCommand offers a command to the
 * shared list handling first, then takes the roster buttons, then the sub-screens. Editors go
 * through RunEditor, which saves the record afterwards; reports and the schedule do not save it.
 * m_currentList decides which list is labelled and drawn.
 */
#include "teamscreens/TeamScreen.h"

#include <iterator>

#include "core/Helpers.h"
#include "model/League.h"
#include "model/Team.h"
#include "reports/Reports.h"
#include "reports/screens/ShowReport.h"
#include "ui/ChoiceBoxes.h"
#include "teamscreens/DepthChartScreen.h"
#include "teamscreens/FrontOfficeScreen.h"
#include "teamscreens/LineupScreen.h"
#include "teamscreens/PitchingStaffScreen.h"
#include "teamscreens/TeamLists.h"
#include "teamscreens/TeamOptionsScreen.h"
#include "teamscreens/TeamScheduleScreen.h"
#include "teamscreens/TransactionsScreen.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/ParkBackground.h"
#include "ui/PlayerList.h"
#include "ui/TextViewerScreen.h"
#include "ui/Window.h"

namespace {

// The roster commands 15-19 must stay consecutive and in the order of LIST_KINDS, because
// HandleCommand turns them into an index by subtraction.
enum TeamCommand {
    CMD_PITCHING = 1, CMD_LINEUPS = 2, CMD_DEPTH_CHARTS = 3, CMD_TRANSACTIONS = 4, CMD_NEWS_REPORTS = 5,
    CMD_SCHEDULE = 6, CMD_SETUP = 7, CMD_FIRST_ROSTER = 15, CMD_LAST_ROSTER = 19, CMD_FRONT_OFFICE = 300
};

// In the order of the arrow keys.
constexpr CButtonSpec BUTTONS[] = {
    {"Pitching", 1, 570, 100, 600, CMD_PITCHING},          {"Lineups", 100, 570, 200, 600, CMD_LINEUPS},
    {"Depth Charts", 200, 570, 300, 600, CMD_DEPTH_CHARTS}, {"Transactions", 300, 570, 400, 600, CMD_TRANSACTIONS},
    {"News/Reports", 400, 570, 500, 600, CMD_NEWS_REPORTS}, {"Schedule", 500, 570, 570, 600, CMD_SCHEDULE},
    {"Front Office", 570, 570, 670, 600, CMD_FRONT_OFFICE}, {"Setup", 670, 570, 750, 600, CMD_SETUP},
    {"Back", 750, 570, 800, 600, CMD_QUIT},
    {"Batting Stats", 100, 90, 200, 120, 10},               {"Batting Ratings", 200, 90, 320, 120, 11},
    {"Pitching Stats", 320, 90, 430, 120, 12},              {"Pitching Ratings", 430, 90, 550, 120, 13},
    {"General Info", 550, 90, 653, 120, 14},
    {"Active", 400, 60, 450, 80, 15},                       {"AAA", 450, 60, 500, 80, 16},
    {"AA", 500, 60, 550, 80, 17},                           {"A", 550, 60, 600, 80, 18},
    {"All", 600, 60, 653, 80, 19},
};

// Pairs of a button's command and the list view it shows: "Batting Stats" (10) gives view 1,
// "Batting Ratings" (11) view 5. They go to the list screen's setup, which is why HandleCommand's
// switch has no case for 10-14.
constexpr CViewCommand VIEW_COMMANDS[] = {{10, 1}, {11, 5}, {12, 3}, {13, 6}, {14, 7}};

const std::span<const CColumnSort> TEAM_SORTS[] = {CommonColumnSorts(), BattingGradeSorts()};

constexpr int kLastHeader = 109;

// The kinds of the five roster lists: Active, AAA, AA, A and the whole organisation.
constexpr int LIST_KINDS[] = {0, 1, 2, 3, 5};

// The news files and reports of the report box, by report id 1..11. A report is written first
// and shown only when it was written whole.
struct NewsOrReport {
    const char* file;             // "news\tnews" and so on, followed by the team number; null: a report
    // Each row sets either file or write, and ShowNewsOrReport decides by this one.
    bool (*write)(CTeam& team);
    bool named;                   // the title begins with the club's name
    // Begins with a space where named is set, because the club's name is put straight before it.
    const char* title;
};

// The position of a row is its report id less 1, so id 5 is the batting report; a row put in
// between would shift the ids of those after it.
constexpr NewsOrReport NEWS_AND_REPORTS[] = {
    {"news\\tnews", nullptr, true, " News"},
    {"news\\tinj", nullptr, true, " Injuries"},
    {"news\\ttrans", nullptr, true, " Transactions"},
    {"news\\tdev", nullptr, false, "Player Development"},
    {nullptr, WriteTeamBattingReport, true, " Batting"},
    {nullptr, WriteTeamPitchingReport, true, " Pitching"},
    {nullptr, WriteTeamFieldingReport, true, " Fielding"},
    {nullptr, WriteRosterReport, true, " Report"},
    {"news\\this", nullptr, false, "Team History"},
    {nullptr, WriteMinorLeagueReport, false, "Minor Leagues"},
    {nullptr, WriteTeamRatingsReport, true, " Ratings"},
};

// A heading line from x to the picture's right edge, in a narrower cut of the font when long.
void PutHeadingText(int x, int y, int color, const CString& text) {
    SelectFontIndex(9);
    SetAlign(0);
    SetTextColorIndex(color);
    PutFittedShadowText(x, y, text, 795 - x);
}

}  // namespace

CString TeamRecordLine(const CTeamRecord& r) {
    return FieldToText(r.m_name, sizeof r.m_name) + " " + FieldToText(r.m_nickname, sizeof r.m_nickname) +
           " Record : " + IntToText(r.m_wins) + "-" + IntToText(r.m_losses) + ", " + FloatToText(r.m_winPct, 3) +
           " pct.   Position in Division : " + IntToText(r.m_divisionPosition);
}

CTeamScreen::CTeamScreen(CTeam* team)
    : CListScreen({TEAM_SORTS, TeamListHeaders, VIEW_COMMANDS, kLastHeader, &g_teamSortColumn}), m_team(team) {
    // The order matters: the working list must hold the organisation before the lists are made
    // from it, and Draw already counts and draws the list shown.
    m_team->BuildOrganisationList();
    RebuildLists();
    DrawParkBackground(m_team->m_record.m_homePark);
    Draw();
}

CTeamScreen::~CTeamScreen() {
    // The lists belong to this screen, which is also why it cannot be copied: two copies would
    // delete the same lists.
    for (CPlayerList* list : m_rosterLists) delete list;
}

void CTeamScreen::RebuildLists() {
    for (int i = 0; i < int(std::size(m_rosterLists)); ++i) {
        // The pointers start as null, so the first call deletes nothing. Later calls make earlier
        // pointers to these lists invalid, while m_currentList stays, so the same roster remains
        // on show.
        delete m_rosterLists[i];
        m_rosterLists[i] = new CPlayerList(100, 150, 700, 567, LIST_KINDS[i], m_team, false, 0);
    }
}

void CTeamScreen::DrawHeading() const {
    const CTeamRecord& r = m_team->m_record;
    DrawScreenFrame(FieldToText(r.m_name, sizeof r.m_name));
    // Both lines with their shadows above the title bar's gold line (y 45).
    PutHeadingText(310, 7, 6, TeamRecordLine(r));
    PutHeadingText(310, 25, 12,
                   "Controlled by : " + FieldToText(r.m_managerName, sizeof r.m_managerName) + " " +
                       (r.m_humanControlled ? "(Human)" : "(Computer)"));
}

void CTeamScreen::DrawRosterLabel() const {
    const CTeamRecord& r = m_team->m_record;
    // Carries the closing bracket for the four labels that show only a count; the active roster
    // writes its own, as in "(24/25)", from the club's active count and the league's limit.
    const CString count = IntToText(ShownList()->Count()) + ")";
    CString label;
    switch (m_currentList) {
        case 0:
            label = "Active Roster (" + IntToText(m_team->CountActive()) + "/" + IntToText(g_league->m_activeRosterLimit) + ")";
            break;
        case 1: label = "AAA " + FieldToText(r.m_affiliateNameAAA, sizeof r.m_affiliateNameAAA) + " Roster (" + count; break;
        case 2: label = "AA " + FieldToText(r.m_affiliateNameAA, sizeof r.m_affiliateNameAA) + " Roster (" + count; break;
        case 3: label = "A " + FieldToText(r.m_affiliateNameA, sizeof r.m_affiliateNameA) + " Roster (" + count; break;
        default: label = "Full Roster (" + count; break;
    }
    g_drawColor = 4;
    // Paints over the previous label; the text's anchor at 250 is the middle of this strip.
    FillBox(100, 59, 400, 80);
    SelectFontIndex(1);
    SetAlign(6);
    SetTextColorIndex(2);
    PutText(250, 60, label);
}

void CTeamScreen::Draw() {
    DrawHeading();
    // Column headers and order buttons are added again below for the list now shown, so those of
    // the previous one must not remain.
    ClearButtons();
    AddButtons(BUTTONS);
    AddOrderButtons(125, 145, 100, 370, 370, 653);
    DrawRosterLabel();
    AddColumnHeaders();
    FocusFirst();
    ShownList()->Draw();
    FlipScreen();
}

void CTeamScreen::Run() {
    CScreen::Run();
    g_command = 0;
}

void CTeamScreen::ViewPlayer(int playerId) {
    // False means that no screen was opened, so this one is still intact and needs no redraw.
    if (ShowClubPlayer(*m_team, playerId)) Draw();
}

void CTeamScreen::WriteTeam() {
    // After a failure the record has been read back and a message shown, so the redraw covers the
    // message and shows the restored values.
    if (!SaveTeamRecord(*m_team)) Draw();
}

// TEditor needs a constructor that takes the team and a Run method. The inner block destroys the
// editor before the lists are made again and the record is saved.
template <class TEditor>
void CTeamScreen::RunEditor(bool rebuildLists) {
    {
        TEditor editor(m_team);
        editor.Run();
    }
    g_command = 0;
    // Remaking the lists resets their view, order and scroll, so the pitching, lineup and depth
    // chart editors, which leave this false, bring the user back to the lists as they were.
    if (rebuildLists) RebuildLists();
    Draw();
    // Saves after each editor, whether or not anything was changed in it.
    WriteTeam();
}

void CTeamScreen::ShowNewsOrReport(int reportId) {
    // Guards the index below: 0 or 12 returns without showing anything.
    if (reportId < 1 || reportId > int(std::size(NEWS_AND_REPORTS))) return;
    const NewsOrReport& item = NEWS_AND_REPORTS[reportId - 1];
    const CTeamRecord& r = m_team->m_record;
    const CString title = item.named ? FieldToText(r.m_name, sizeof r.m_name) + item.title : CString(item.title);
    // A row without a writer names a text file that is shown as it stands: for club 7 the news is
    // news\tnews7.txt, passed through LeagueFilePath.
    if (item.write) {
        // The outcome is kept while the working list is refilled, so the list is whole again
        // before the report is shown, even when the writing failed.
        const bool written = item.write(*m_team);
        // Not every writer leaves the working list holding the whole organisation (the pitching
        // report leaves the active roster): the lists are made from it again afterwards.
        m_team->BuildOrganisationList();
        ShowReport(written, title);
    } else
        ViewTextFile(LeagueFilePath(CString(item.file) + IntToText(r.m_teamNumber) + ".txt"), title);
}

void CTeamScreen::HandleCommand(int command) {
    // True means the command was dealt with as a list command, so the numbers below must not
    // overlap with those.
    if (HandleListCommand(command)) return;
    if (command >= CMD_FIRST_ROSTER && command <= CMD_LAST_ROSTER) {
        // "A" (18) gives index 3, the list of kind 3; "All" (19) gives index 4, the list of kind
        // 5.
        m_currentList = command - CMD_FIRST_ROSTER;
        Draw();
        g_command = 0;
        return;
    }
    switch (command) {
        case CMD_PITCHING: RunEditor<CPitchingStaffScreen>(); break;
        case CMD_LINEUPS: RunEditor<CLineupScreen>(); break;
        case CMD_DEPTH_CHARTS: RunEditor<CDepthChartScreen>(); break;
        case CMD_FRONT_OFFICE: RunEditor<CFrontOfficeScreen>(true); break;
        case CMD_SETUP: RunEditor<CTeamOptionsScreen>(true); break;
        case CMD_TRANSACTIONS: RunEditor<CTransactionsScreen>(true); break;
        case CMD_NEWS_REPORTS:
            ShowNewsOrReport(ChooseTeamReport());
            g_command = 0;
            // A report's writer may have changed the working list, which was then refilled; the
            // lists are made from it again, and so return to their first view.
            RebuildLists();
            Draw();
            break;
        case CMD_SCHEDULE: {
            // The schedule changes nothing in the club, so there is neither a rebuild nor a save.
            // Its Run leaves g_command at CMD_QUIT, which would close this screen as well if it
            // were not cleared here.
            CTeamScheduleScreen schedule(m_team);
            schedule.Run();
            g_command = 0;
            Draw();
            break;
        }
        default: break;
    }
}
