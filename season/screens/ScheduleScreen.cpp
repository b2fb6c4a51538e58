/*
 * Shows one day of the schedule and lets the user page through the days, play, simulate or import
 * games, and look at box scores and logs. m_displayedDay is the day on view and moves apart from
 * the league's m_currentDay, which a simulation starts from. HandleCommand passes simulations to
 * m_run; meanwhile GamePlayed, GameDone and DayDone paint the progress and StopAsked looks for an
 * interruption. Progress frames are limited in rate, so each run ends with ShowOwedFrame to bring
 * up a last picture that was held back.
 */
#include "season/screens/ScheduleScreen.h"

#include <algorithm>

#include "core/Helpers.h"
#include "gameimport/GameImport.h"
#include "game/Game.h"
#include "gamescreens/BoxScoreScreen.h"
#include "model/League.h"
#include "platform/Clock.h"
#include "model/Player.h"
#include "model/ScheduleDay.h"
#include "model/Team.h"
#include "season/Calendar.h"
#include "ui/ScheduleDayView.h"
#include "season/screens/StandingsPanels.h"
#include "season/screens/SimulationOptionsScreen.h"
#include "ui/Dialogs.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

constexpr int LAST_DAY = 365;
// A game number, compared with a slot's m_gameNumber. GAME_IMPORT has the same value but is a
// button code, and the two are never compared.
constexpr int ALL_STAR_GAME = 5000;
// The width of each kind's range of button codes: slots 0 to 19.
constexpr int SLOTS = 20;

enum ScheduleCommand {
    CMD_NEXT_DAY = 1,
    CMD_PREVIOUS_DAY = 2,
    CMD_SIM_DAY = 3,
    CMD_SIM_WEEK = 4,
    CMD_SIM_MONTH = 5,
    CMD_SIM_SEASON = 6,
    CMD_OPTIONS = 7,
    CMD_IMPORT_ALL = 8,
};

// The per-game buttons carry their slot after a base of their kind, so that every button acts
// on its own game whatever its game number.
enum GameButton { GAME_PLAY = 1000, GAME_SIM = 3000, GAME_IMPORT = 5000, GAME_BOX = 8000, GAME_LOG = 30000 };
// HandleCommand finds a button's kind by trying these bases. They lie more than SLOTS apart, so a
// code fits one of them at most.
constexpr GameButton kGameButtons[] = {GAME_PLAY, GAME_SIM, GAME_IMPORT, GAME_BOX, GAME_LOG};

// The button without a caption gets it in Draw, where it depends on whether the postseason is
// running.
constexpr CButtonSpec kBottomRow[] = {
    {"Next Day", 1, 570, 120, 600, CMD_NEXT_DAY},     {"Previous Day", 120, 570, 240, 600, CMD_PREVIOUS_DAY},
    {"Sim Day", 240, 570, 320, 600, CMD_SIM_DAY},     {"Sim Week", 320, 570, 400, 600, CMD_SIM_WEEK},
    {"Sim Month", 400, 570, 480, 600, CMD_SIM_MONTH}, {nullptr, 480, 570, 600, 600, CMD_SIM_SEASON},
    {"Options", 600, 570, 700, 600, CMD_OPTIONS},     {"Back", 700, 570, 800, 600, CMD_QUIT},
};

CString CityName(const CTeam& team) { return FieldToText(team.m_record.m_name, sizeof team.m_record.m_name); }

// "First Last  (W-L)" of a pitcher of record; empty when the game has none.
CString DecisionPitcherText(const CPlayer* pitcher) {
    if (!pitcher) return CString();
    return pitcher->FirstName() + " " + pitcher->LastName() + "  (" + IntToText(pitcher->m_pitSeason.m_wins) + "-" +
           IntToText(pitcher->m_pitSeason.m_losses) + ")";
}

// mode picks the file as well as the message: 1 is the box score, 0 the game log.
void ViewBoxScore(int gameNumber, int mode, const char* title) {
    // A game imported from another copy brings no box score or log: said, never an empty page.
    if (!HasGameFile(gameNumber, mode)) {
        ShowInfoBox(mode ? "No box score of this game !" : "No game log of this game !", "It was not played here.");
        return;
    }
    auto* viewer = new CBoxScoreScreen(gameNumber, mode, title);
    viewer->Run();
    delete viewer;
}

}  // namespace

// The day has to be set before Draw runs, since Draw reads that day from the schedule.
CScheduleScreen::CScheduleScreen() : m_displayedDay(g_league->m_currentDay) { Draw(); }

void CScheduleScreen::Draw() {
    DrawScreenFrame("SCHEDULE");
    const CLeague& league = *g_league;
    SelectFontIndex(9);
    SetTextColorIndex(6);
    SetAlign(0);
    PutShadowText(305, 30, "League date :  " + ScheduleDateText(league.m_weekday, league.m_month, league.m_dayOfMonth, league.m_year));
    // Must come before DrawDay too, which adds the buttons of the single games to the same list.
    ClearButtons();
    for (const CButtonSpec& button : kBottomRow) {
        const char* caption = button.caption ? button.caption : league.m_inPostseason ? "Sim Postseason" : "Sim Season";
        AddButton(button.left, button.top, button.right, button.bottom, button.command, 0, caption);
    }
    DrawDay();
    FlipScreen();
    FocusFirst();
}

void CScheduleScreen::DrawDay() {
    const CLeague& league = *g_league;
    CScheduleDay day;
    day.Read(m_displayedDay);
    const CScheduleDayRecord& record = day.m_record;
    g_drawColor = 1;
    FillBox(300, 51, 800, 75);
    ResetDrawColor();
    DrawDisplayedDate(record);

    const bool currentDay = record.m_dayNumber == league.m_currentDay;
    const CDayViewStyle style = {"at ", currentDay};
    // The function passed in adds the buttons of one slot: s is the slot's index, x and y the
    // corner its buttons are placed from.
    const bool anyGame = DrawDayBoxes(record, style, [&](int s, int x, int y, const CScheduleSlot& slot) {
        // A played game offers its log and box score on whatever day is shown, and nothing that
        // would play it again.
        if (slot.m_played) {
            AddButton(x + 160, y + 23, x + 215, y + 42, GAME_LOG + s, 0, "Log");
            AddButton(x + 160, y + 43, x + 215, y + 62, GAME_BOX + s, 0, "Box");
            return;
        }
        const bool allStar = slot.m_gameNumber == ALL_STAR_GAME;
        // An internet league may play ordinary games ahead of or behind the current day: with day
        // 38 current and day 40 shown, they get Play and Sim but no Import. The all-star game
        // waits for its own day in every league.
        if (currentDay || (!allStar && league.m_internetLeague)) {
            AddButton(x + 160, y + 2, x + 215, y + 22, GAME_PLAY + s, 0, "Play");
            AddButton(x + 160, y + 23, x + 215, y + 42, GAME_SIM + s, 0, "Sim");
        }
        if (!allStar && league.m_internetLeague && currentDay)
            AddButton(x + 160, y + 43, x + 215, y + 62, GAME_IMPORT + s, 0, "Import");
    });
    if (anyGame && currentDay && league.m_internetLeague) AddButton(1, 540, 120, 565, CMD_IMPORT_ALL, 0, "Import All");
}

void CScheduleScreen::HandleCommand(int command) {
    CLeague& league = *g_league;
    // A season without games would end on its first evening and open an empty postseason.
    const bool simulation = command >= CMD_SIM_DAY && command <= CMD_SIM_SEASON;
    // Once the postseason has begun or is over, the check for regular games no longer applies.
    if (simulation && !league.m_inPostseason && !league.m_postseasonState && !ScheduleHoldsRegularSeason()) {
        ShowInfoBox("The season has no games yet !", "(League Setup : Edit Schedule)");
        g_command = 0;
        Draw();
        return;
    }
    switch (command) {
        case CMD_NEXT_DAY:
            // Paging stops at days 1 and 365; it does not wrap around.
            if (m_displayedDay < LAST_DAY) ++m_displayedDay;
            break;
        case CMD_PREVIOUS_DAY:
            if (m_displayedDay > 1) --m_displayedDay;
            break;
        case CMD_SIM_DAY:
            // Only the single day asks this. The longer runs start from the current day whatever
            // day is on view, and move the view there afterwards.
            if (m_displayedDay != league.m_currentDay) {
                ShowInfoBox("This is not the current", "day, it can't be simmed.");
            } else if (!league.m_postseasonState) {
                // Once the season is over the calendar stands still until the rollover.
                DrawProgress();
                SimulateDay();
            }
            break;
        case CMD_SIM_WEEK:
            if (!league.m_postseasonState) SimulateWeek();
            break;
        case CMD_SIM_MONTH:
            if (!league.m_postseasonState) SimulateMonth();
            break;
        case CMD_SIM_SEASON:
            if (league.m_postseasonState) break;
            // In the postseason there are no playoffs left to stop before, so the question is
            // skipped.
            if (league.m_inPostseason)
                SimulateSeason(false);
            else
                SimulateSeason(AskYesNo("Stop before playoffs ?", ""));
            break;
        case CMD_OPTIONS: {
            auto* options = new CSimulationOptionsScreen();
            options->Run();
            delete options;
            break;
        }
        case CMD_IMPORT_ALL: {
            CScheduleDay day;
            day.Read(m_displayedDay);
            // A game number of 0 is an empty slot. Games already played are passed over, so their
            // results are not imported a second time.
            for (const CScheduleSlot& slot : day.m_record.m_slots)
                if (slot.m_gameNumber > 0 && !slot.m_played) ImportGame(slot.m_gameNumber, false);
            ShowInfoBox("All found games have", "been imported !");
            break;
        }
        default: {
            int kind = 0;
            // Splits the code into kind and slot: 3004 lies in 3000 to 3019, so it is GAME_SIM for
            // slot 4.
            for (GameButton base : kGameButtons)
                if (command >= base && command < base + SLOTS) kind = base;
            // A code of no known kind leaves g_command as it is and draws nothing.
            if (kind == 0) return;
            const int slotIndex = command - kind;
            CScheduleDay day;
            // The slot counts within the day on view, so that day is read again to find the game's
            // number. PlayGame takes the slot itself; importing and viewing take the number.
            day.Read(m_displayedDay);
            const int gameNumber = day.m_record.m_slots[slotIndex].m_gameNumber;
            switch (kind) {
                case GAME_PLAY: PlayGame(slotIndex, false); break;
                case GAME_SIM: PlayGame(slotIndex, true); break;
                case GAME_IMPORT: ImportGame(gameNumber, true); break;
                case GAME_BOX: ViewBoxScore(gameNumber, 1, "BOX SCORES"); break;
                default:
                    // The option is asked when a log is opened, so switching it off also hides
                    // logs written earlier. Box scores do not depend on it.
                    if (league.m_simOptions[SIMOPT_GAME_LOGS])
                        ViewBoxScore(gameNumber, 0, "GAME LOG");
                    else
                        ShowInfoBox("Game Logs are disabled !", "Check the Sim-Options.");
                    break;
            }
            break;
        }
    }
    // A close asked for during a simulation closes the screen once the run has stopped and saved.
    g_command = m_closeRequested ? CMD_QUIT : 0;
    // Cleared only after g_command has taken its value, so that one close request does not also
    // end a later run.
    m_closeRequested = false;
    Draw();
}

void CScheduleScreen::ImportGame(int gameNumber, bool confirm) {
    // Imports into the day on view, which is also the day the game number was read from.
    ImportGameFromExchangeFile(m_displayedDay, gameNumber, confirm);
}

void CScheduleScreen::SimulateWeek() {
    m_run.SimulateWeek();
    ShowOwedFrame();
    // The run moved the league's date on, so the view follows it.
    m_displayedDay = g_league->m_currentDay;
}

void CScheduleScreen::SimulateMonth() {
    m_run.SimulateMonth();
    ShowOwedFrame();
    m_displayedDay = g_league->m_currentDay;
}

void CScheduleScreen::SimulateSeason(bool stopBeforePlayoffs) {
    m_run.SimulateSeason(stopBeforePlayoffs);
    ShowOwedFrame();
    m_displayedDay = g_league->m_currentDay;
}

// The result strip at the foot of the progress screen.
void CScheduleScreen::ShowWhenDue() {
    // Compares the time since the last frame with kFrameMs. A frame that comes too early is only
    // noted as owed; its picture stays painted and is shown by the next call that is due, with
    // whatever has been painted since, or by ShowOwedFrame.
    m_frameOwed = MonotonicMs() - m_frameShownMs < kFrameMs;
    if (m_frameOwed) return;
    PresentScreen();
    // The clock is read again after presenting, so that the time presenting takes does not shorten
    // the gap to the next frame.
    m_frameShownMs = MonotonicMs();
}

void CScheduleScreen::ShowOwedFrame() {
    // With nothing owed the latest picture is already on the screen.
    if (!m_frameOwed) return;
    PresentScreen();
    m_frameShownMs = MonotonicMs();
    m_frameOwed = false;
}

// Does not move m_displayedDay, unlike the longer runs, so the day just simulated stays on view
// with its results.
void CScheduleScreen::SimulateDay() {
    m_run.SimulateDay();
    ShowOwedFrame();
}

void CScheduleScreen::DayDone() {
    // Repaints the whole picture, because a finished day changes both the date and the standings.
    DrawProgressPicture();
    ShowWhenDue();
}

// Only paints the strip; GameDone brings it to the screen. The band from 550 to 600 is wiped first
// so that the last game's names do not show through the new ones at 560 and 580.
void CScheduleScreen::GamePlayed(const CGame& game) {
    // Has to live until both rows are painted, so it belongs at the top of the method.
    const CHeldPainting held;
    g_drawColor = 1;
    FillBox(0, 550, 800, 600);
    ResetDrawColor();
    for (int side = 0; side < 2; ++side) {
        const int y = side == 0 ? 560 : 580;
        const bool won = game.IsLeading(side);
        SelectFontIndex(6);
        SetAlign(0);
        SetTextColorIndex(won ? 3 : 2);
        PutShadowText(10, y, CityName(*game.Team(side)));
        SetTextColorIndex(100);
        PutText(200, y, IntToText(game.m_teamTotals[side].m_runs));
        SetTextColorIndex(6);
        PutShadowText(240, y, won ? "W:" : "L:");
        SetTextColorIndex(100);
        // The leading side gets the winning pitcher, the other the losing one. Without a pitcher
        // of record the text is empty and the W: or L: stands alone.
        PutShadowText(265, y, DecisionPitcherText(won ? game.m_winningPitcher : game.m_losingPitcher));
    }
}

void CScheduleScreen::GameDone(bool jumpedIn) {
    // After a game the user watched, the progress at once.
    if (jumpedIn)
        DrawProgress();
    else
        ShowWhenDue();
}

// Takes at most one waiting event per call. A key or a close stops the run; other events are taken
// too and dropped. A close is also remembered, so that HandleCommand can turn it into CMD_QUIT
// after the run.
bool CScheduleScreen::StopAsked() {
    PlatformEvent event;
    const bool taken = TakeWaitingEvent(event);
    if (taken && event.type == PlatformEvent::Close) m_closeRequested = true;
    return taken && (event.type == PlatformEvent::KeyDown || event.type == PlatformEvent::Close);
}

void CScheduleScreen::DrawProgress() {
    DrawProgressPicture();
    FlipScreen();
    // Restarts the frame clock and clears the debt, since this draw has just shown everything
    // painted so far.
    m_frameShownMs = MonotonicMs();
    m_frameOwed = false;
}

void CScheduleScreen::DrawProgressPicture() {
    const CHeldPainting held;
    const CLeague& league = *g_league;
    DrawScreenFrame("");
    SelectFontIndex(1);
    SetTextColorIndex(6);
    SetAlign(6);
    PutShadowText(150, 20, "SIMULATE");
    PutShadowText(530, 30,
                  "Current date :  " + DayName(league.m_weekday) + ", " + IntToText(league.m_month) + "/" +
                      IntToText(league.m_dayOfMonth) + "/" + IntToText(league.m_year));
    SetTextColorIndex(100);
    PutText(150, 33, "Press a key to interrupt ...");
    // Passing false keeps the ranking from being written to Teams.dat each time the progress is
    // painted.
    DrawStandingsPanel(VIEW_STANDARD, false);
}
