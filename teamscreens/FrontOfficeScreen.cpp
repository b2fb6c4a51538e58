/*
 * Shows a club's finances in two panels and lets some of the figures be changed in place. Each
 * panel is a table of rows, and a row pairs a label button and its command with a function that
 * reads the amount from the team. A click on a label brings that command to HandleCommand, which
 * shows a refusal, steps a small value or looks the command up in AMOUNT_EDITS to prompt for a
 * number. Every handled command ends in a full redraw, so totals and averages are worked out again
 * from the edited fields.
 */
#include "teamscreens/FrontOfficeScreen.h"

#include <cstdint>

#include "core/Helpers.h"
#include "model/League.h"
#include "model/Team.h"
#include "reports/Reports.h"
#include "reports/screens/ShowReport.h"
#include "teamscreens/FutureFreeAgentsScreen.h"
#include "ui/Dialogs.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

// The numbers 28 and 30 to 35 are also taken: they stand directly in the figure tables and in
// AMOUNT_EDITS. A new command must avoid them.
enum FrontOfficeCommand {
    CMD_SALARIES = 1, CMD_FINANCIAL_REPORT = 2, CMD_FUTURE_FREE_AGENTS = 3, CMD_NOT_EDITABLE = 5,
    CMD_MARKET = 10, CMD_LOYALTY = 11, CMD_TICKET_PRICE = 36
};

using Figure = int64_t (*)(const CTeam& team);

// A figure of a finances panel: its label button, what clicking it does, where its amount stands
// and how it is read. The attendance is a bare number, every other amount dollars.
struct CFigureRow {
    const char* label;
    int command;
    int top, bottom;
    // Kept apart from top because the text sits a few pixels below the upper edge of the button,
    // for example 178 against 175.
    int amountY;
    // A plain function pointer, so the lambdas in the tables cannot capture anything; whatever
    // else they need has to be global, as g_league is.
    Figure amount;
    bool dollars;
};

// Widening the first operand makes the whole sum run in 64 bits, since it is added from left to
// right. Four revenues of 1,000,000,000 give 4,000,000,000, which a 32-bit int could not hold.
int64_t TotalIncome(const CTeamRecord& r) {
    return int64_t{r.m_attendanceRevenue} + r.m_broadcastRevenue + r.m_merchRevenue + r.m_playoffRevenue;
}

int64_t LastTotalIncome(const CTeamRecord& r) {
    return int64_t{r.m_lastAttendanceRevenue} + r.m_lastBroadcastRevenue + r.m_lastMerchRevenue + r.m_lastPlayoffRevenue;
}

// Cash is the one editable row of this panel; the others answer a click with the refusal box. Rows
// are drawn at their own coordinates, so one can be moved without shifting its neighbours, but the
// dividing lines in Draw are fixed at 330 and 400 and must be kept clear.
constexpr CFigureRow THIS_SEASON[] = {
    {"Total Attendance :", CMD_NOT_EDITABLE, 175, 195, 178, [](const CTeam& t) -> int64_t { return t.m_record.m_attendance; }, false},
    {"Attendance Revenue:", CMD_NOT_EDITABLE, 200, 220, 203, [](const CTeam& t) -> int64_t { return t.m_record.m_attendanceRevenue; }, true},
    {"Att. Revenue/Game :", CMD_NOT_EDITABLE, 225, 245, 228, [](const CTeam& t) -> int64_t { return RevenuePerHomeGame(t); }, true},
    {"Broadcasting Revenue :", CMD_NOT_EDITABLE, 250, 270, 253, [](const CTeam& t) -> int64_t { return t.m_record.m_broadcastRevenue; }, true},
    {"Merchandising Revenue :", CMD_NOT_EDITABLE, 275, 295, 278, [](const CTeam& t) -> int64_t { return t.m_record.m_merchRevenue; }, true},
    {"Play-Offs Revenue :", CMD_NOT_EDITABLE, 300, 325, 303, [](const CTeam& t) -> int64_t { return t.m_record.m_playoffRevenue; }, true},
    {"Total Income :", CMD_NOT_EDITABLE, 335, 355, 338, [](const CTeam& t) { return TotalIncome(t.m_record); }, true},
    {"Payroll :", CMD_NOT_EDITABLE, 356, 375, 358, [](const CTeam& t) { return t.Payroll(); }, true},
    {"Player Expenses so far :", CMD_NOT_EDITABLE, 376, 395, 378, [](const CTeam& t) -> int64_t { return t.m_record.m_playerExpenses; }, true},
    {"Cash :", 28, 405, 425, 408, [](const CTeam& t) -> int64_t { return t.m_record.m_cash; }, true},
};

// The commands 30 to 35 must match the entries of AMOUNT_EDITS, or a click on the label finds no
// prompt. The average, the total and the balance are derived from other fields and therefore
// cannot be typed in. The balance is income less payroll: 50,000,000 against 60,000,000 shows
// -10,000,000.
constexpr CFigureRow LAST_YEAR[] = {
    {"Total Attendance :", 30, 175, 195, 178, [](const CTeam& t) -> int64_t { return t.m_record.m_lastAttendance; }, false},
    {"Attendance Revenue:", 31, 200, 220, 203, [](const CTeam& t) -> int64_t { return t.m_record.m_lastAttendanceRevenue; }, true},
    {"Att. Revenue/Game :", CMD_NOT_EDITABLE, 225, 245, 228,
     [](const CTeam& t) -> int64_t { return LastYearRevenuePerGame(t, g_league->m_gamesPerSeason); }, true},
    {"Broadcasting Revenue :", 32, 250, 270, 253, [](const CTeam& t) -> int64_t { return t.m_record.m_lastBroadcastRevenue; }, true},
    {"Merchandising Revenue :", 33, 275, 295, 278, [](const CTeam& t) -> int64_t { return t.m_record.m_lastMerchRevenue; }, true},
    {"Play-Offs Revenue :", 35, 300, 320, 303, [](const CTeam& t) -> int64_t { return t.m_record.m_lastPlayoffRevenue; }, true},
    {"Total Income :", CMD_NOT_EDITABLE, 335, 355, 338, [](const CTeam& t) { return LastTotalIncome(t.m_record); }, true},
    {"Payroll :", 34, 356, 375, 358, [](const CTeam& t) -> int64_t { return t.m_record.m_lastPayroll; }, true},
    {"Revenue +/- :", CMD_NOT_EDITABLE, 385, 405, 388,
     [](const CTeam& t) { return LastTotalIncome(t.m_record) - t.m_record.m_lastPayroll; }, true},
};

// The amounts typed in: the prompt and the field of each editable figure.
struct CAmountEdit {
    int command;
    const char* prompt;
    // A pointer to member names the field without naming a team, so one constant table serves
    // whichever club is shown. It fits int32_t fields only; a field of another width needs its own
    // handling.
    int32_t CTeamRecord::*field;
};

constexpr CAmountEdit AMOUNT_EDITS[] = {
    {28, "Enter Cash Amount :", &CTeamRecord::m_cash},
    {30, "Enter Attendance :", &CTeamRecord::m_lastAttendance},
    {31, "Enter Attendance Rev. :", &CTeamRecord::m_lastAttendanceRevenue},
    {32, "Enter Broadcast Rev. :", &CTeamRecord::m_lastBroadcastRevenue},
    {33, "Enter Merchandising Rev. :", &CTeamRecord::m_lastMerchRevenue},
    {34, "Enter Payroll :", &CTeamRecord::m_lastPayroll},
    {35, "Enter Play-Off Revenue :", &CTeamRecord::m_lastPlayoffRevenue},
};

// Labels start at these x positions and are 160 wide, so the buttons run from 60 to 220 and from
// 420 to 580, which leaves the rest of each panel for the amounts.
constexpr int kThisSeasonX = 60, kLastYearX = 420, kLabelWidth = 160;
constexpr int kThisSeasonAmountX = 360, kLastYearAmountX = 730;

void PutFigureText(int x, int y, int align, const char* text) {
    SelectFontIndex(5);
    SetTextColorIndex(1);
    SetAlign(align);
    PutText(x, y, text);
}

// Steps a value up by one; past the top it starts again at the bottom.
template <class T>
void Cycle(T& value, int bottom, int top) {
    // The sum is compared before it is cast back to T, so a narrow field cannot wrap during the
    // test. With the limits used below, a market size of 10 goes to 1, a loyalty of 7 to 1 and a
    // ticket price of 10 to 4, while a ticket price of 9 goes to 10.
    value = value + 1 > top ? T(bottom) : T(value + 1);
}

}  // namespace

int RevenuePerHomeGame(const CTeam& team) {
    const CTeamRecord& r = team.m_record;
    const int homeGames = r.m_homeWins + r.m_homeLosses;
    if (homeGames <= 0) return r.m_attendanceRevenue;
    // The cast to double keeps the fraction for the rounding: 1,000,001 over 2 games is 500,000.5
    // before RoundHalfUp, where an integer division would already have dropped the half.
    return RoundHalfUp(double(r.m_attendanceRevenue) / homeGames);
}

// A league of no games has no revenue per game rather than a division by zero.
int LastYearRevenuePerGame(const CTeam& team, int gamesPerSeason) {
    if (gamesPerSeason <= 0) return 0;
    // Dividing by 2.0 keeps the half game of an odd season: 81 games count as 40.5 home games, not
    // 40.
    return RoundHalfUp(team.m_record.m_lastAttendanceRevenue / (gamesPerSeason / 2.0));
}

void CFrontOfficeScreen::Draw() {
    const CTeamRecord& r = m_team->m_record;
    DrawScreenFrame("Front Office");
    BlitSurface(g_schedb1Surface, 250, 80, 300, 55, 1000);
    BlitSurface(g_schedb1Surface, 50, 150, 340, 280, 1000);
    BlitSurface(g_schedb1Surface, 410, 150, 340, 280, 1000);
    BlitSurface(g_schedb1Surface, 300, 450, 200, 30, 1000);

    // The buttons are cleared before new ones are added, as Draw runs again after each handled
    // command and would otherwise pile up duplicates.
    ClearButtons();
    AddButton(1, 570, 200, 600, CMD_SALARIES, 0, "Player Salaries");
    AddButton(200, 570, 400, 600, CMD_FINANCIAL_REPORT, 0, "Financial Report");
    AddButton(400, 570, 600, 600, CMD_FUTURE_FREE_AGENTS, 0, "Possible Free Agents");
    AddButton(600, 570, 800, 600, CMD_QUIT, 0, "Back");
    AddButton(260, 85, 380, 105, CMD_MARKET, 0, "Team Market :");
    AddButton(260, 110, 380, 130, CMD_LOYALTY, 0, "Fan Loyalty :");
    PutFigureText(390, 87, 0, MarketSizeName(r.m_marketSize));
    PutFigureText(390, 112, 0, FanLoyaltyName(r.m_fanLoyalty));

    PutFigureText(kThisSeasonX, 153, 0, IntToText(g_league->m_year) + " Finances :");
    PutFigureText(kLastYearX, 153, 0, "Last Year Finances :");
    // The rows are a generic parameter because the two tables are arrays of different lengths, 10
    // and 9, and so of different types.
    const auto drawPanel = [&](const auto& rows, int left, int amountX) {
        for (const CFigureRow& row : rows) {
            AddButton(left, row.top, left + kLabelWidth, row.bottom, row.command, 0, row.label);
            // The amount is read from the team at each drawing and is not stored in the row, so an
            // edit shows in its own row and in the totals built on it.
            const CString amount = IntToGroupedText(row.amount(*m_team));
            PutFigureText(amountX, row.amountY, 2, row.dollars ? "$ " + amount : amount);
        }
    };
    drawPanel(THIS_SEASON, kThisSeasonX, kThisSeasonAmountX);
    drawPanel(LAST_YEAR, kLastYearX, kLastYearAmountX);

    g_drawColor = 2;
    DrawLine(55, 330, 385, 330);
    DrawLine(55, 400, 385, 400);
    DrawLine(415, 330, 745, 330);
    DrawLine(415, 380, 745, 380);

    AddButton(310, 455, 430, 475, CMD_TICKET_PRICE, 0, "Ticket Price :");
    PutFigureText(480, 458, 2, "$ " + IntToText(r.m_ticketPrice));
    FocusFirst();
    FlipScreen();
}

void CFrontOfficeScreen::Run() {
    CScreen::Run();
    g_command = 0;
}

void CFrontOfficeScreen::HandleCommand(int command) {
    // A reference into the team's own record: the edits below take effect at once, and leaving the
    // screen does not undo them.
    CTeamRecord& r = m_team->m_record;
    const CString name = FieldToText(r.m_name, sizeof r.m_name);
    switch (command) {
        // The writers may leave the working list holding less than the organisation, which the
        // list of coming free agents and the team screen's lists are made from.
        case CMD_SALARIES:
            ShowReport(WriteSalaryReport(*m_team), name + " Salaries");
            m_team->BuildOrganisationList();
            break;
        case CMD_FINANCIAL_REPORT:
            ShowReport(WriteTeamFinancialReport(*m_team), name + " Financials");
            m_team->BuildOrganisationList();
            break;
        case CMD_FUTURE_FREE_AGENTS: {
            CFutureFreeAgentsScreen list(m_team);
            list.Run();
            break;
        }
        case CMD_NOT_EDITABLE: ShowInfoBox("This cannot be edited !", ""); break;
        case CMD_MARKET: Cycle(r.m_marketSize, 1, 10); break;
        case CMD_LOYALTY: Cycle(r.m_fanLoyalty, 1, 7); break;
        case CMD_TICKET_PRICE: Cycle(r.m_ticketPrice, 4, 10); break;
        default:
            // A command found in no entry changes nothing, though the screen is still redrawn.
            for (const CAmountEdit& edit : AMOUNT_EDITS) {
                if (edit.command != command) continue;
                // A cancelled prompt or an answer that is no amount the field holds keeps the old one.
                int64_t amount = 0;
                // The limits passed to the prompt are those of int32_t, so the cast loses nothing.
                // Negative amounts are within them, which allows a club in debt.
                if (PromptWholeNumber(edit.prompt, "", INT32_MIN, INT32_MAX, amount, "Enter an amount"))
                    r.*edit.field = int32_t(amount);
                break;
            }
            break;
    }
    // Also clears the CMD_QUIT that the list of coming free agents leaves behind, which would
    // otherwise be taken as leaving this screen too.
    g_command = 0;
    Draw();
}
