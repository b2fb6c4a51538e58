/*
 * Runs the league menu: a row of buttons around a standings panel, redrawn from g_league after
 * each visit elsewhere. A click goes to the base screen's buttons first and then to the club rows,
 * where it opens that club's screen. HandleCommand runs the screen behind a button, or switches
 * the standings view, and then clears g_command and draws again. Since g_command is shared by the
 * screens, it has to be cleared after a sub-screen returns, or that screen's last command would
 * act on the menu.
 */
#include "season/screens/LeagueMenuScreen.h"

#include "core/Helpers.h"
#include "core/Journal.h"
#include "leaders/screens/LeagueLeadersScreen.h"
#include "leaguecreate/RookieImport.h"
#include "model/League.h"
#include "model/Team.h"
#include "records/screens/HallOfFameScreen.h"
#include "records/screens/LeagueHistoryScreen.h"
#include "records/screens/RecordBookScreen.h"
#include "season/screens/ReportMenuScreen.h"
#include "season/screens/ScheduleScreen.h"
#include "season/screens/StandingsPanels.h"
#include "teamscreens/TeamScreen.h"
#include "transactions/screens/DraftScreen.h"
#include "transactions/screens/SignFreeAgentsScreen.h"
#include "transactions/screens/TradeOffers.h"
#include "model/FailedSave.h"
#include "ui/Dialogs.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/ParkBackground.h"
#include "ui/Window.h"

namespace {

// These codes have to stay below CMD_FIRST_VIEW, since HandleCommand reads 10 to 19 as a change of
// view.
enum LeagueMenuCommand {
    CMD_SCHEDULE = 1,
    CMD_LEADERS = 2,
    CMD_NEWS_REPORTS = 3,
    CMD_HISTORY = 4,
    CMD_HALL_OF_FAME = 5,
    CMD_RECORD_BOOK = 6,
    CMD_NEXT_SEASON = 7,
    CMD_ROOKIE_DRAFT = 8,
    CMD_FREE_AGENTS = 9,
};

// A view's button carries 10 plus the view's number, and HandleCommand subtracts the 10 again.
constexpr int CMD_FIRST_VIEW = 10;
constexpr int CMD_LAST_VIEW = 19;

enum class Shown { Always, Schedule, FreeAgentPeriod, RookieDraft, SeasonOverInCareer, SecondSubLeague };

struct CMenuButton {
    const char* caption;   // null: "Expanded " + the sub-league's abbreviation
    int left, top, right, bottom;
    int command;
    Shown shown;
};

// The first three rows share one rectangle, so their conditions must let exactly one through.
// IsShown does: with both the free-agent and the rookie flag set, just the free-agent button
// appears.
constexpr CMenuButton kMenuButtons[] = {
    {"Schedule", 1, 570, 130, 600, CMD_SCHEDULE, Shown::Schedule},
    {"Free Agents Draft", 1, 570, 130, 600, CMD_FREE_AGENTS, Shown::FreeAgentPeriod},
    {"Rookie Draft", 1, 570, 130, 600, CMD_ROOKIE_DRAFT, Shown::RookieDraft},
    {"League Leaders", 130, 570, 270, 600, CMD_LEADERS, Shown::Always},
    {"News / Reports", 270, 570, 400, 600, CMD_NEWS_REPORTS, Shown::Always},
    {"History", 400, 570, 500, 600, CMD_HISTORY, Shown::Always},
    {"Hall of Fame", 500, 570, 600, 600, CMD_HALL_OF_FAME, Shown::Always},
    {"Record Book", 600, 570, 700, 600, CMD_RECORD_BOOK, Shown::Always},
    {"Back", 700, 570, 800, 600, CMD_QUIT, Shown::Always},
    {"Proceed to Next Season", 300, 525, 500, 560, CMD_NEXT_SEASON, Shown::SeasonOverInCareer},
    {"Standard", 350, 25, 450, 50, CMD_FIRST_VIEW + VIEW_STANDARD, Shown::Always},
    {nullptr, 451, 25, 550, 50, CMD_FIRST_VIEW + VIEW_EXPANDED_FIRST, Shown::Always},
    {nullptr, 551, 25, 650, 50, CMD_FIRST_VIEW + VIEW_EXPANDED_SECOND, Shown::SecondSubLeague},
    {"Wildcard", 651, 25, 750, 50, CMD_FIRST_VIEW + VIEW_WILDCARD, Shown::Always},
};

bool IsShown(Shown shown) {
    const CLeague& league = *g_league;
    switch (shown) {
        case Shown::Schedule: return !league.m_rookieDraftPending && !league.m_freeAgentPeriod;
        case Shown::FreeAgentPeriod: return league.m_freeAgentPeriod != 0;
        // The free-agent rounds come first: while they run, their button alone stands in the
        // schedule's place, so that the caption drawn there is the one its click opens.
        case Shown::RookieDraft: return league.m_rookieDraftPending != 0 && !league.m_freeAgentPeriod;
        // A replay of a historical season never rolls over.
        case Shown::SeasonOverInCareer: return league.m_postseasonState != 0 && league.m_leagueMode == 0;
        case Shown::SecondSubLeague: return league.m_subLeagueCount == 2;
        case Shown::Always: break;
    }
    // Reached by Shown::Always, whose case leaves the switch.
    return true;
}

CString ExpandedCaption(int command) {
    // Turns the button's code back into a sub-league index: the first expanded view gives 0. The
    // second gives 1 only while VIEW_EXPANDED_SECOND directly follows VIEW_EXPANDED_FIRST.
    const CSubLeague& subLeague = g_league->m_subLeagues[command - CMD_FIRST_VIEW - VIEW_EXPANDED_FIRST];
    return "Expanded " + FieldToText(subLeague.m_abbreviation, sizeof subLeague.m_abbreviation);
}

// For screens that are built without arguments; those that need some, such as CTeamScreen, are
// created by hand.
template <class TScreen>
void RunSubScreen() {
    auto* screen = new TScreen();
    screen->Run();
    delete screen;
}

// The club is read after the trade offers have been reviewed, so the screen starts from the record
// as the file holds it by then. The screen was given the team's pointer and is therefore deleted
// before the team.
void OpenTeam(int teamNumber) {
    ReviewTradeOffers(teamNumber);
    auto* team = new CTeam;
    team->ReadRecord(teamNumber);
    auto* screen = new CTeamScreen(team);
    screen->Run();
    delete screen;
    delete team;
}

}  // namespace

// The standings' ranking goes to Teams.dat as one save of its own; when that save fails the user
// is told, and the menu is drawn again without writing.
void CLeagueMenuScreen::Draw() {
    {
        // The inner block ends the life of save before ReportFailedSave asks how the save went.
        CLeagueSave save;
        DrawMenu(true);
    }
    if (ReportFailedSave("The standings were not saved.")) DrawMenu(false);
}

void CLeagueMenuScreen::DrawMenu(bool saveRanking) {
    EndDrawHook();
    DrawParkBackground(0);
    DrawScreenFrame("");
    const CLeague& league = *g_league;
    SelectFontIndex(1);
    SetTextColorIndex(100);
    SetAlign(0);
    PutShadowText(580, 55, "(Click on a team to view the roster)");
    SetTextColorIndex(6);
    SetAlign(6);
    PutTitleText(FieldToText(league.m_name, sizeof league.m_name) + ", " + DayName(league.m_weekday) + ", " +
                 IntToText(league.m_month) + "/" + IntToText(league.m_dayOfMonth) + "/" + IntToText(league.m_year));

    // Built anew on each draw, because a draft or a simulation run from here can change the flags
    // IsShown reads.
    ClearButtons();
    for (const CMenuButton& button : kMenuButtons) {
        if (!IsShown(button.shown)) continue;
        const CString caption = button.caption ? CString(button.caption) : ExpandedCaption(button.command);
        AddButton(button.left, button.top, button.right, button.bottom, button.command, 0, caption);
    }
    DrawStandingsPanel(m_standingsView, saveRanking);
    FlipScreen();
    FocusFirst();
}

int CLeagueMenuScreen::TeamAt() const { return StandingsTeamAt(m_standingsView, GetMouseX(), GetMouseY()); }

void CLeagueMenuScreen::Click() {
    CScreen::Click();
    // A command set by now means a button took the click, so a club row under it must not open as
    // well.
    if (g_command != 0) return;
    // The row is taken before waiting for the release, as the mouse may have moved off it by then.
    const int team = TeamAt();
    WaitMouseUp();
    if (team == 0) return;
    OpenTeam(team);
    g_command = 0;
    Draw();
}

void CLeagueMenuScreen::HandleCommand(int command) {
    switch (command) {
        case CMD_SCHEDULE:
            // Held in the member while it runs, and null again afterwards so that no pointer to a
            // deleted screen remains.
            m_scheduleScreen = new CScheduleScreen();
            m_scheduleScreen->Run();
            delete m_scheduleScreen;
            m_scheduleScreen = nullptr;
            break;
        case CMD_LEADERS: RunSubScreen<CLeagueLeadersScreen>(); break;
        // Leaving the box gives 0, for which ShowLeagueNewsOrReport does nothing; the menu is then
        // simply redrawn.
        case CMD_NEWS_REPORTS: ShowLeagueNewsOrReport(ChooseLeagueReport()); break;
        case CMD_HISTORY: RunSubScreen<CLeagueHistoryScreen>(); break;
        case CMD_HALL_OF_FAME: RunSubScreen<CHallOfFameScreen>(); break;
        case CMD_RECORD_BOOK: RunSubScreen<CRecordBookScreen>(); break;
        case CMD_NEXT_SEASON:
            ShowWaitBox("PROCEEDING TO NEXT YEAR");
            g_league->ProceedToNextSeason(ImportRealRookies);
            // The answer is not needed: whether the rollover was saved or not, the menu is drawn
            // again from g_league below.
            ReportFailedSave("The league stays in the season it was in.");
            break;
        case CMD_ROOKIE_DRAFT: RunSubScreen<CDraftScreen>(); break;
        case CMD_FREE_AGENTS: RunSubScreen<CSignFreeAgentsScreen>(); break;
        default:
            // An unknown code returns with g_command still set and without a redraw, so the
            // command is not swallowed here.
            if (command < CMD_FIRST_VIEW || command > CMD_LAST_VIEW) return;
            m_standingsView = command - CMD_FIRST_VIEW;
            break;
    }
    g_command = 0;
    Draw();
}

void ContinueLeague() {
    // This is another flag than m_rookieDraftPending, which puts the draft button on the menu,
    // though both lead to CDraftScreen. After this draft the function returns without opening the
    // menu.
    if (g_league->m_draftPending) {
        RunSubScreen<CDraftScreen>();
        return;
    }
    auto* menu = new CLeagueMenuScreen();
    menu->Run();
    delete menu;
}
