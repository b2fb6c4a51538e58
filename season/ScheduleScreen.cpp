/*
 * Shows the games of one displayed day and turns button presses into games played, simulated,
 * imported or looked up. Draw builds the whole screen and its button list from the league and the
 * stored day record. HandleCommand carries out one command, clears it and calls Draw again, so the
 * screen follows whatever the command changed. The displayed day starts at the league's current
 * day but moves independently of it, and several buttons depend on whether the two are the same.
 */
#include "season/ScheduleScreen.h"

#include <algorithm>

#include "core/Helpers.h"
#include "gameimport/GameImport.h"
#include "gamescreens/BoxScoreScreen.h"
#include "model/League.h"
#include "model/Player.h"
#include "model/ScheduleDay.h"
#include "model/Team.h"
#include "season/DayCompletion.h"
#include "season/SimulationOptionsScreen.h"
#include "ui/Dialogs.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

constexpr int LAST_DAY = 365;
// The game number that marks the All-Star game, whose sides are labelled with the names of the two
// subleagues instead of clubs.
constexpr int ALL_STAR_GAME = 5000;
// Used both to walk the day record's slots and as the width of each per-game command range, so the
// bases of those ranges must lie at least this far apart.
constexpr int SLOTS = 20;

// These values stay below the first per-game base, 1000, so that HandleCommand can tell the two
// sorts of command apart.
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
// HandleCommand looks a press up in this list, so a new kind of button must be added here too or
// its presses are ignored.
constexpr GameButton kGameButtons[] = {GAME_PLAY, GAME_SIM, GAME_IMPORT, GAME_BOX, GAME_LOG};

struct CBottomButton {
    const char* caption;
    int left;
    int right;
    int command;
};

// The null caption is filled in by Draw, which picks the season or the postseason wording. All of
// these buttons share one height, set there as well.
constexpr CBottomButton kBottomRow[] = {
    {"Next Day", 1, 120, CMD_NEXT_DAY},     {"Previous Day", 120, 240, CMD_PREVIOUS_DAY},
    {"Sim Day", 240, 320, CMD_SIM_DAY},     {"Sim Week", 320, 400, CMD_SIM_WEEK},
    {"Sim Month", 400, 480, CMD_SIM_MONTH}, {nullptr, 480, 600, CMD_SIM_SEASON},
    {"Options", 600, 700, CMD_OPTIONS},     {"Back", 700, 800, CMD_QUIT},
};

CString DateText(int weekday, int month, int day, int year) {
    return DayName(weekday) + ", " + IntToText(month) + "/" + IntToText(day) + "/" + IntToText(year);
}

// Falls back to the name field when the club has no nickname, and then moves the caller's x five
// pixels to the left.
CString TeamLabel(const CTeam& team, int* x) {
    const CString nickname = FieldToText(team.m_record.m_nickname, sizeof team.m_record.m_nickname);
    if (!nickname.IsEmpty()) return nickname;
    *x -= 5;
    return FieldToText(team.m_record.m_name, sizeof team.m_record.m_name);
}

// "F. Last" (played boxes) or "F.Last" (starters) of a player id; empty for an id that names
// no player.
CString PitcherName(int id, const char* separator) {
    const CPlayer* player = FindPlayer(id);
    if (!player) return CString();
    return player->FirstName().Left(1) + separator + player->LastName();
}

// The club's next starter as the game would pick him, with his season line, or empty when he
// is not on the active roster.
CString ProbableStarterLine(CTeam& team) {
    // The clamp keeps the index within the five staff places: a stored 0 is taken as turn 1 and
    // reads place 0.
    const int turn = std::clamp(int(team.m_record.m_nextStarter), 1, 5);
    const int id = team.m_record.m_staff[turn - 1];
    // The active list must be built before the search below, which goes through the team and not
    // through all players; that is what leaves out a starter who is off the active roster.
    team.BuildActiveList();
    const CPlayer* starter = id ? team.FindPlayer(id) : nullptr;
    if (!starter) return CString();
    const CPitchingTotals& season = starter->m_pitSeason;
    // The finished line reads, for example, "R F.Last (12-7, 3.45)".
    return CString(starter->m_throws) + " " + PitcherName(id, ".") + " (" + IntToText(season.m_wins) + "-" +
           IntToText(season.m_losses) + ", " + FloatToText(season.m_era, 2) + ")";
}

void PutTextAt(int x, int y, int font, int color, const CString& text) {
    SelectFontIndex(font);
    SetTextColorIndex(color);
    SetAlign(0);
    PutText(x, y, text);
}

// The two lines of one side in an unplayed regular game: label and, on the current day, the
// probable starter.
void DrawUnplayedSide(int x, int y, int teamNumber, bool home, bool currentDay) {
    CTeam team;
    team.ReadRecord(teamNumber);
    int labelX = x + 10;
    const CString label = TeamLabel(team, &labelX);
    PutTextAt(labelX, y, 1, team.m_record.m_humanControlled ? 2 : 0, home ? "at " + label : label);
    // The starter's turn is read from the club as it stands now, so it would say nothing about a
    // game on another day.
    if (!currentDay) return;
    const CString starter = ProbableStarterLine(team);
    if (!starter.IsEmpty()) PutTextAt(x + 10, y + 15, 8, 1, starter);
}

void DrawPlayedSide(int x, int y, int teamNumber, bool home, const CScheduleSlot& slot) {
    CTeam team;
    team.ReadRecord(teamNumber);
    int labelX = x + 10;
    const CString label = TeamLabel(team, &labelX);
    const int ownRuns = home ? slot.m_homeRuns : slot.m_awayRuns;
    const int otherRuns = home ? slot.m_awayRuns : slot.m_homeRuns;
    const bool awayWon = slot.m_awayRuns > slot.m_homeRuns;
    PutTextAt(labelX, y, 9, (home ? !awayWon : awayWon) ? 3 : 2, home ? "at " + label : label);
    SetTextColorIndex(1);
    PutText(x + 130, y, IntToText(ownRuns));
    // The innings are written beside the away side only, so they appear once in a game's box, and
    // only when the stored number is above 9.
    if (!home && slot.m_innings > 9) PutText(x + 150, y, "(" + IntToText(slot.m_innings) + ")");
    SetTextColorIndex(0);
    // Each side compares its own runs with the other's, so the winning side names the winning
    // pitcher and the losing side the losing one. An id that finds no player leaves just the
    // letter and colon.
    const CString decision = otherRuns < ownRuns ? "W : " + PitcherName(slot.m_winningPitcher, ". ")
                                                 : "L : " + PitcherName(slot.m_losingPitcher, ". ");
    PutText(x + 20, y + 13, decision);
}

// Mode 1 is used for the box score and mode 0 for the game log.
void ViewBoxScore(int gameNumber, int mode, const char* title) {
    auto* viewer = new CBoxScoreScreen(gameNumber, mode, title);
    viewer->Run();
    delete viewer;
}

}  // namespace

CScheduleScreen::CScheduleScreen() : m_displayedDay(g_league->m_currentDay) { Draw(); }

void CScheduleScreen::Draw() {
    DrawScreenFrame("SCHEDULE");
    const CLeague& league = *g_league;
    SelectFontIndex(9);
    SetTextColorIndex(6);
    SetAlign(0);
    PutShadowText(305, 30, "League date :  " + DateText(league.m_weekday, league.m_month, league.m_dayOfMonth, league.m_year));
    // The old buttons must go before the bottom row is added, and DrawDay adds the per-game
    // buttons after it, so clearing any later would lose buttons just made.
    ClearButtons();
    for (const CBottomButton& button : kBottomRow) {
        const char* caption = button.caption ? button.caption : league.m_inPostseason ? "Sim Postseason" : "Sim Season";
        AddButton(button.left, 570, button.right, 600, button.command, 0, caption);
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
    SelectFontIndex(1);
    SetTextColorIndex(100);
    SetAlign(0);
    PutShadowText(305, 55, "Displayed date :  " + DateText(record.m_weekday, record.m_month, record.m_day, record.m_year));

    // This decides whether probable starters are shown and, together with the league type, which
    // buttons a game gets.
    const bool currentDay = record.m_dayNumber == league.m_currentDay;
    int x = 50;
    int y = 80;
    bool anyGame = false;
    for (int s = 0; s < SLOTS; ++s) {
        const CScheduleSlot& slot = record.m_slots[s];
        if (slot.m_gameNumber > 0) {
            anyGame = true;
            const bool allStar = slot.m_gameNumber == ALL_STAR_GAME;
            BlitSurface(g_schedb1Surface, x, y, 220, 65, 0);
            if (slot.m_played) {
                DrawPlayedSide(x, y, slot.m_awayTeam, false, slot);
                DrawPlayedSide(x, y + 30, slot.m_homeTeam, true, slot);
                AddButton(x + 160, y + 23, x + 215, y + 42, GAME_LOG + s, 0, "Log");
                AddButton(x + 160, y + 43, x + 215, y + 62, GAME_BOX + s, 0, "Box");
            } else {
                if (allStar) {
                    PutTextAt(x + 10, y, 1, 0, FieldToText(league.m_subLeagues[0].m_name, 25));
                    PutTextAt(x + 5, y + 30, 1, 0, "at " + FieldToText(league.m_subLeagues[1].m_name, 25));
                } else {
                    DrawUnplayedSide(x, y, slot.m_awayTeam, false, currentDay);
                    DrawUnplayedSide(x, y + 30, slot.m_homeTeam, true, currentDay);
                }
                // On other days only an internet league offers these two buttons, and never for
                // the All-Star game. Import is narrower: it needs an internet league and the
                // current day together.
                if (currentDay || (!allStar && league.m_internetLeague)) {
                    AddButton(x + 160, y + 2, x + 215, y + 22, GAME_PLAY + s, 0, "Play");
                    AddButton(x + 160, y + 23, x + 215, y + 42, GAME_SIM + s, 0, "Sim");
                }
                if (!allStar && league.m_internetLeague && currentDay)
                    AddButton(x + 160, y + 43, x + 215, y + 62, GAME_IMPORT + s, 0, "Import");
            }
            y += 70;
        }
        // Columns break by slot number, not by games drawn, while y moves down only for a slot
        // that holds a game. With slots 6 and 7 empty, a game in slot 8 therefore stands at the
        // top of the second column, at x 280 and y 80.
        if (s == 5 || s == 11) {
            x += 230;
            y = 80;
        }
    }
    if (!anyGame) {
        BlitSurface(g_schedb1Surface, 300, 280, 200, 40, 0);
        PutTextAt(310, 290, 6, 0, "NO SCHEDULED GAMES");
    } else if (currentDay && league.m_internetLeague) {
        AddButton(1, 540, 120, 565, CMD_IMPORT_ALL, 0, "Import All");
    }
}

void CScheduleScreen::HandleCommand(int command) {
    CLeague& league = *g_league;
    switch (command) {
        case CMD_NEXT_DAY:
            if (m_displayedDay < LAST_DAY) ++m_displayedDay;
            break;
        case CMD_PREVIOUS_DAY:
            if (m_displayedDay > 1) --m_displayedDay;
            break;
        case CMD_SIM_DAY:
            // A simulated day is the league's current one, so the press is refused while another
            // day is displayed. The longer runs below do not look at the displayed day.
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
            // In the postseason the question is skipped: a run told to stop before the playoffs
            // tests for the postseason after each day and would end after the first.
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
            // The loop walks the copy read before the first import, so the played marks it tests
            // are those from before the button was pressed.
            for (const CScheduleSlot& slot : day.m_record.m_slots)
                if (slot.m_gameNumber > 0 && !slot.m_played) ImportGame(slot.m_gameNumber, false);
            ShowInfoBox("All found games have", "been imported !");
            break;
        }
        default: {
            int kind = 0;
            // Finds the range that holds the command; the slot is what remains above its base. For
            // example, 8004 is the box score button of slot 4.
            for (GameButton base : kGameButtons)
                if (command >= base && command < base + SLOTS) kind = base;
            // A command that belongs to none of these buttons is left in g_command, and nothing is
            // redrawn.
            if (kind == 0) return;
            const int slotIndex = command - kind;
            CScheduleDay day;
            day.Read(m_displayedDay);
            const int gameNumber = day.m_record.m_slots[slotIndex].m_gameNumber;
            // Playing goes by slot index, while imports and the viewers go by the game number read
            // from the displayed day.
            switch (kind) {
                case GAME_PLAY: PlayGame(slotIndex, false); break;
                case GAME_SIM: PlayGame(slotIndex, true); break;
                case GAME_IMPORT: ImportGame(gameNumber, true); break;
                case GAME_BOX: ViewBoxScore(gameNumber, 1, "BOX SCORES"); break;
                default:
                    if (league.m_simOptions[SIMOPT_GAME_LOGS])
                        ViewBoxScore(gameNumber, 0, "GAME LOG");
                    else
                        ShowInfoBox("Game Logs are disabled !", "Check the Sim-Options.");
                    break;
            }
            break;
        }
    }
    // Cleared so that the same command is not carried out twice. Even a refused command comes
    // through here, and the redraw removes its message box from the screen.
    g_command = 0;
    Draw();
}

// The day's completion is checked only after an import that succeeded, since only that can have
// filled the last open game. The game is taken to belong to the displayed day.
void CScheduleScreen::ImportGame(int gameNumber, bool confirm) {
    if (ImportGameFromExchangeFile(gameNumber, confirm)) CompleteDayIfCurrent(m_displayedDay);
}
