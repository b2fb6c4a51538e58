/*
 * Shows one schedule day at a time and changes the season's schedule and its key dates.
 * HandleCommand moves the displayed day or calls the method that asks for the needed input, then
 * redraws everything, so a change is seen at once. Edits are handed as functions to
 * SaveLeagueStep, while prompts for teams, counts and dates come before it, so a cancelled prompt
 * starts no step. The displayed day is the state that links drawing and editing: games are added
 * from it and deleted on it.
 */
#include "leaguecreate/screens/EditScheduleScreen.h"

#include "core/Helpers.h"
#include "leaguecreate/ScheduleEdits.h"
#include "leaguecreate/screens/ScheduleGeneratorScreen.h"
#include "leaguecreate/ScheduleReport.h"
#include "model/League.h"
#include "model/ScheduleDay.h"
#include "model/ClubNames.h"
#include "ui/ScheduleDayView.h"
#include "ui/Choosers.h"
#include "ui/Dialogs.h"
#include "ui/Graphics.h"
#include "ui/SaveNotice.h"
#include "ui/TextViewerScreen.h"
#include "ui/Window.h"

namespace {

// The last day the screen can show; AddSeries also uses it as the upper limit for the number of
// games.
constexpr int LAST_DAY = 365;
constexpr int SLOTS = 20;

enum EditScheduleCommand {
    CMD_NEXT_DAY = 1,
    CMD_PREVIOUS_DAY = 2,
    CMD_ADD_GAME = 3,
    CMD_ADD_SERIES = 4,
    CMD_GENERATE = 5,
    CMD_CLEAR = 6,
    CMD_REPORT = 7,
    CMD_OPENING_DAY = 8,
    CMD_ALL_STAR_DAY = 9,
    CMD_YEAR_START = 10,
    // Kept far above the other commands so that slot numbers cannot collide with them: with 20
    // slots the range is 1000 to 1019.
    CMD_DELETE_GAME = 1000,   // + the slot
};

constexpr CButtonSpec kTopButtons[] = {
    {"Starting Date :", 310, 25, 450, 45, CMD_OPENING_DAY},
    {"Allstar Date :", 550, 25, 690, 45, CMD_ALL_STAR_DAY},
    {"Year starts on :", 550, 58, 690, 78, CMD_YEAR_START},
};

constexpr CButtonSpec kBottomRow[] = {
    {"Next Day", 1, 570, 100, 600, CMD_NEXT_DAY},
    {"Previous Day", 100, 570, 200, 600, CMD_PREVIOUS_DAY},
    {"Add Game", 200, 570, 280, 600, CMD_ADD_GAME},
    {"Add Series", 280, 570, 360, 600, CMD_ADD_SERIES},
    {"Generate Schedule", 360, 570, 500, 600, CMD_GENERATE},
    {"Clear", 500, 570, 600, 600, CMD_CLEAR},
    {"Report", 600, 570, 700, 600, CMD_REPORT},
    {"Back", 700, 570, 800, 600, CMD_QUIT},
};

// An all-star game needs two sub-leagues. The button, the date and the command each ask this, so a
// league with one sub-league never reaches the prompt.
bool HasAllStarGame() { return g_league->m_subLeagueCount > 1; }

// "APRIL, 3" of a schedule day.
CString MonthAndDay(int dayNumber) {
    // The calendar date is taken from the day's own record, not computed from the day number, so
    // each call reads that day.
    CScheduleDay day;
    day.Read(dayNumber);
    return MonthName(day.m_record.m_month) + ", " + IntToText(day.m_record.m_day);
}

void PutDate(int x, int y, const CString& text) {
    SelectFontIndex(1);
    SetAlign(0);
    SetTextColorIndex(6);
    PutShadowText(x, y, text);
}

struct CAddResultText {
    AddGameResult result;
    const char* line1;
    const char* line2;
};

// AddGameResult::Added has no entry on purpose of the loop in TellAddResult: a success finds no
// match and shows no box.
constexpr CAddResultText kAddResults[] = {
    {AddGameResult::NoGameNumber, "No game number left !", ""},
    {AddGameResult::SameTeam, "A team cannot play itself !", ""},
    {AddGameResult::TeamFull, "A team plays at most", "224 games a season !"},
};

void TellAddResult(AddGameResult result) {
    for (const CAddResultText& text : kAddResults)
        if (text.result == result) ShowInfoBox(text.line1, text.line2);
}

}  // namespace

// A day outside 1 to 365 opens the screen on day 1, so 0 and 366 both do. The weekday is taken as
// given and used only by ShiftYearStart.
CEditScheduleScreen::CEditScheduleScreen(int displayedDay, int yearStartWeekday)
    : m_displayedDay(displayedDay >= 1 && displayedDay <= LAST_DAY ? displayedDay : 1),
      m_yearStartWeekday(yearStartWeekday) {}

void CEditScheduleScreen::Draw() {
    DrawScreenFrame("SCHEDULE");
    ClearButtons();
    for (const CButtonSpec& b : kTopButtons)
        if (b.command != CMD_ALL_STAR_DAY || HasAllStarGame()) AddButton(b);
    AddButtons(kBottomRow);
    DrawDates();
    DrawDayView();
    FlipScreen();
    FocusFirst();
}

void CEditScheduleScreen::DrawDates() {
    const CLeague& league = *g_league;
    PutDate(460, 26, MonthAndDay(league.m_openingDay));
    // An m_allStarDay of 0 means that no date is set, so it must not be looked up as a day.
    if (HasAllStarGame()) PutDate(700, 26, league.m_allStarDay ? MonthAndDay(league.m_allStarDay) : CString("Not Scheduled"));
    PutDate(700, 59, DayName(YearStartWeekday()));
}

void CEditScheduleScreen::DrawDayView() {
    CScheduleDay day;
    day.Read(m_displayedDay);
    DrawDisplayedDate(day.m_record);
    const CDayViewStyle style = {"@ ", false};
    DrawDayBoxes(day.m_record, style, [this](int s, int x, int y, const CScheduleSlot& slot) {
        // A played game gets no "Delete" button. The slot travels in the command: slot 7 sends
        // 1007, and HandleCommand subtracts 1000 again.
        if (!slot.m_played) AddButton(x + 160, y + 2, x + 215, y + 22, CMD_DELETE_GAME + s, 0, "Delete");
    });
}

void CEditScheduleScreen::HandleCommand(int command) {
    switch (command) {
        case CMD_NEXT_DAY:
            // The days stop at both ends instead of wrapping, which keeps m_displayedDay valid for
            // every read and edit.
            if (m_displayedDay < LAST_DAY) ++m_displayedDay;
            break;
        case CMD_PREVIOUS_DAY:
            if (m_displayedDay > 1) --m_displayedDay;
            break;
        case CMD_ADD_GAME: AddGame(); break;
        case CMD_ADD_SERIES: AddSeries(); break;
        case CMD_GENERATE: GenerateSchedule(); break;
        case CMD_CLEAR: ClearSchedule(); break;
        case CMD_REPORT: WriteScheduleReport(); break;
        case CMD_OPENING_DAY: AskOpeningDay(); break;
        case CMD_ALL_STAR_DAY:
            if (HasAllStarGame()) AskAllStarDay();
            break;
        case CMD_YEAR_START: ShiftYearStart(); break;
        default:
            if (command >= CMD_DELETE_GAME && command < CMD_DELETE_GAME + SLOTS) DeleteGame(command - CMD_DELETE_GAME);
            break;
    }
    g_command = 0;
    Draw();
}

// Closing the first chooser skips the second. The home team is not set in that case, so callers
// use the pair only after true.
bool CEditScheduleScreen::ChooseTeams(int& away, int& home) {
    away = ChooseTeam("Visiting Team :");
    if (away == CHOSE_NOTHING) return false;
    home = ChooseTeam("Home Team :");
    return home != CHOSE_NOTHING;
}

void CEditScheduleScreen::AddGame() {
    int away = 0;
    int home = 0;
    if (!ChooseTeams(away, home)) return;
    AddGameResult result = AddGameResult::Added;
    // The step fills result through the captured reference, so it can be judged only after
    // SaveLeagueStep returns; if that reports failure, no refusal box is added.
    if (SaveLeagueStep([&] { result = AddScheduledGame(m_displayedDay, home, away); })) TellAddResult(result);
}

void CEditScheduleScreen::AddSeries() {
    int away = 0;
    int home = 0;
    if (!ChooseTeams(away, home)) return;
    int64_t games = 0;
    if (!PromptWholeNumber("Enter number of games:", GetTeamName(away) + " @ " + GetTeamName(home), 1, INT64_MAX, games))
        return;
    AddGameResult last = AddGameResult::Added;
    // The prompt accepts very large numbers, so the limit is applied in 64 bits before the cast:
    // 1000 becomes 365, and no value is cut off by the narrowing to int.
    const int count = static_cast<int>(games < LAST_DAY ? games : LAST_DAY);
    if (SaveLeagueStep([&] { AddScheduledSeries(m_displayedDay, count, home, away, last); })) TellAddResult(last);
}

void CEditScheduleScreen::DeleteGame(int slot) {
    SaveLeagueStep([&] { DeleteScheduledGame(m_displayedDay, slot); });
}

void CEditScheduleScreen::ShiftYearStart() {
    ShowWaitBox("UPDATING");
    // The leading :: calls the free function. Without it the name would find this method, which
    // takes no argument.
    SaveLeagueStep([this] { ::ShiftYearStart(m_yearStartWeekday); });
}

void CEditScheduleScreen::WriteScheduleReport() {
    if (!WriteScheduleReportFile()) {
        ShowInfoBox("Could not write the report :", ScheduleReportPath());
        return;
    }
    ViewTextFile(ScheduleReportPath(), "Schedule Report");
}

void CEditScheduleScreen::AskOpeningDay() {
    const CString answer = PromptText("Enter date (MM/DD) :", "Example : 04/03");
    if (answer.IsEmpty()) return;
    // ReadScheduleDate gives 0 for a date it cannot read, which is why 0 is tested before the step
    // is saved.
    const int day = ReadScheduleDate(answer);
    if (day == 0) {
        ShowInfoBox("Invalid date !", "");
        return;
    }
    SaveLeagueStep([day] { SetOpeningDay(day); });
}

// Here an empty answer is meaningful: it removes the all-star date. The separate cancelled flag is
// needed to tell that from closing the prompt, which changes nothing.
void CEditScheduleScreen::AskAllStarDay() {
    bool cancelled = false;
    const CString answer = PromptText("Enter date (MM/DD) :", "Hit Enter for no date.", &cancelled);
    if (cancelled) return;
    const int day = answer.IsEmpty() ? 0 : ReadScheduleDate(answer);
    if (!answer.IsEmpty() && day == 0) {
        ShowInfoBox("Invalid date !", "");
        return;
    }
    // Asked for day 0 too, so removing the date passes the same check as moving it.
    if (!MaySetAllStarDay(day)) {
        ShowInfoBox("Invalid date !", "The league has reached that day.");
        return;
    }
    SaveLeagueStep([day] { SetAllStarDay(day); });
}

void CEditScheduleScreen::ClearSchedule() {
    if (!AskYesNo("Are you sure ?", "")) return;
    ShowWaitBox("ERASING SCHEDULE");
    SaveLeagueStep([] { g_league->ClearSchedule(); });
}

void CEditScheduleScreen::GenerateSchedule() {
    // The generator dialog runs inside the step, so what it writes is part of that one step. It
    // draws itself when constructed, hence no call to Draw here.
    SaveLeagueStep([] {
        auto* generator = new CScheduleGeneratorScreen();
        generator->Run();
        delete generator;
    });
}
