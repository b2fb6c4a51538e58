/*
 * Draws one month of a club's schedule as a calendar and opens box scores from it. Draw reads each
 * day of m_month from the schedule, places it by its stored weekday and searches its slots for the
 * club's games. HandleCommand changes the month or runs the box score viewer and then redraws, so
 * the buttons match the month shown. A box score button carries its game number inside its
 * command, so no table is needed to find the game again.
 */
#include "teamscreens/TeamScheduleScreen.h"

#include "core/Helpers.h"
#include "gamescreens/BoxScoreScreen.h"
#include "model/League.h"
#include "model/ScheduleDay.h"
#include "model/Team.h"
#include "model/ClubNames.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

constexpr int CMD_NEXT_MONTH = 1, CMD_PREVIOUS_MONTH = 2;
// A "Box Scores" button carries the game number plus this.
constexpr int kBoxScoreCommand = 1000, kLastBoxScoreCommand = 9000;

constexpr const char* COLUMN_DAYS[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr int kSaturday = 6, kSunday = 7;
// Six weeks of 70 pixels fill 100 to 520, enough for a 31-day month that begins on a Saturday.
constexpr int kGridTop = 100, kGridBottom = 520, kRowHeight = 70;

void DrawGrid() {
    g_drawColor = 1;
    DrawFrame(50, kGridTop, 750, kGridBottom);
    // Stops at 450, the top of the sixth week; the frame has already drawn the line at 520.
    for (int y = kGridTop; y <= 450; y += kRowHeight) DrawLine(50, y, 750, y);
    for (int x = 50; x <= 750; x += 100) DrawLine(x, kGridTop, x, kGridBottom);
    for (int i = 1; i <= 7; ++i) {
        BlitSurface(g_sback1Surface, i * 100 - 48, 70, 95, 20, 1000);
        SelectFontIndex(3);
        SetTextColorIndex(6);
        SetAlign(6);
        PutShadowText(i * 100, 70, COLUMN_DAYS[i - 1]);
    }
}

}  // namespace

// Weekdays count from Monday but the calendar begins with Sunday, so 7 is folded to 0 before
// scaling.
int CalendarColumnX(int weekday) { return (weekday == kSunday ? 0 : weekday) * 100 + 50; }

CTeamScheduleScreen::CTeamScheduleScreen(CTeam* team) : m_team(team), m_month(g_league->m_month) { Draw(); }

void CTeamScheduleScreen::Draw() {
    const int teamNumber = m_team->m_record.m_teamNumber;
    DrawScreenFrame(FieldToText(m_team->m_record.m_name, sizeof m_team->m_record.m_name) + " Schedule");
    SelectFontIndex(9);
    SetTextColorIndex(6);
    SetAlign(0);
    PutShadowText(310, 30, "Displayed Month :" + MonthName(m_month));

    ClearButtons();
    AddButton(1, 570, 300, 600, CMD_NEXT_MONTH, 0, "Show Next Month");
    AddButton(300, 570, 600, 600, CMD_PREVIOUS_MONTH, 0, "Show Previous Month");
    AddButton(600, 570, 799, 600, CMD_QUIT, 0, "Back");
    DrawGrid();

    int y = kGridTop;
    for (int d = 1; d <= CalendarDaysInMonth(m_month); ++d) {
        CScheduleDay day;
        day.Read(DayOfYear(d, m_month));
        const int x = CalendarColumnX(day.m_record.m_weekday);
        // One pixel in from the corner and 99 by 69 in size, so the grid lines around the cell
        // stay visible.
        BlitSurface(g_schedb1Surface, x + 1, y + 1, 99, 69, 1000);
        SelectFontIndex(6);
        SetTextColorIndex(0);
        SetAlign(0);
        PutText(x + 3, y + 2, IntToText(d));
        for (const CScheduleSlot& slot : day.m_record.m_slots) {
            const bool home = slot.m_homeTeam == teamNumber;
            if (!home && slot.m_awayTeam != teamNumber) continue;
            // Every game of the club that day is written into the same places of the cell.
            SelectFontIndex(1);
            SetAlign(0);
            SetTextColorIndex(0);
            PutText(x + 5, y + 17, CString(home ? "vs" : "at") + " " + GetTeamAbbreviation(home ? slot.m_awayTeam : slot.m_homeTeam));
            // A game still to be played shows its opponent alone, with no result and no button.
            if (!slot.m_played) continue;
            const int own = home ? slot.m_homeRuns : slot.m_awayRuns;
            const int other = home ? slot.m_awayRuns : slot.m_homeRuns;
            CString result = CString(own > other ? "Win " : "Loss ") + IntToText(own) + "-" + IntToText(other);
            // Only extra innings are told: a 5-4 win in 11 innings reads "Win 5-4 (11)".
            if (slot.m_innings > 9) result += " (" + IntToText(slot.m_innings) + ")";
            SetTextColorIndex(own > other ? 3 : 2);
            PutText(x + 5, y + 32, result);
            AddButton(x + 5, y + 50, x + 95, y + 68, slot.m_gameNumber + kBoxScoreCommand, 0, "Box Scores");
        }
        // Saturday is the last column, so the next day starts a new row.
        if (day.m_record.m_weekday == kSaturday) y += kRowHeight;
    }
    FlipScreen();
    FocusFirst();
}

void CTeamScheduleScreen::HandleCommand(int command) {
    // The month stops at 12 and at 1 and does not run on into another year.
    if (command == CMD_NEXT_MONTH && m_month < 12) ++m_month;
    if (command == CMD_PREVIOUS_MONTH && m_month > 1) --m_month;
    // Commands 1000 to 8999 stand for games 0 to 7999; 1037 opens game 37.
    if (command >= kBoxScoreCommand && command < kLastBoxScoreCommand) {
        CBoxScoreScreen viewer(command - kBoxScoreCommand, 1, "");
        viewer.Run();
    }
    g_command = 0;
    Draw();
}
