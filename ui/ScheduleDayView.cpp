/*
 * Draws one day of the schedule as columns of game boxes and formats its date. DrawDayBoxes walks
 * the slots in order and picks a layout for each slot that holds a game: a result, the all-star
 * pairing or an upcoming game. A regular game is drawn one side at a time, and each side reads its
 * own team record, takes its label from TeamLabel and passes the home label through HomeLabel.
 * Font, color and alignment are state shared by all drawing, so the text helpers set the three
 * before they put a text.
 */
#include "ui/ScheduleDayView.h"

#include <algorithm>

#include "core/Helpers.h"
#include "model/League.h"
#include "model/Player.h"
#include "model/ScheduleDay.h"
#include "model/Team.h"
#include "ui/Graphics.h"

namespace {

// A game number with this value marks the all-star game, whose sides are named after the two
// sub-leagues while it is unplayed.
constexpr int ALL_STAR_GAME = 5000;
constexpr int SLOTS = 20;

// The club's nickname, or its name (drawn 5 pixels further left) when it has none.
CString TeamLabel(const CTeam& team, int* x, bool* nickname) {
    const CString text = FieldToText(team.m_record.m_nickname, sizeof team.m_record.m_nickname);
    *nickname = !text.IsEmpty();
    // x changes only on the fallback path, so the caller passes in the nickname's position: 60 in
    // the first column stays 60 for a nickname and becomes 55 for a full name.
    if (*nickname) return text;
    *x -= 5;
    return FieldToText(team.m_record.m_name, sizeof team.m_record.m_name);
}

CString HomeLabel(const CString& label, bool nickname, const CDayViewStyle& style) {
    // The style's prefix applies to nicknames only; a full name gets "at " whatever the style
    // says.
    return (nickname ? style.homeNicknamePrefix : "at ") + label;
}

// "F. Last" (played boxes) or "F.Last" (starters) of a player id; empty for an id that names
// no player.
CString PitcherName(int id, const char* separator) {
    const CPlayer* player = FindPlayer(id);
    // The callers add text around the name, so a decision line with an unknown id shows only its
    // "W : " or "L : ".
    if (!player) return CString();
    return player->FirstName().Left(1) + separator + player->LastName();
}

// The club's next starter as the game would pick him, with his season line, or empty when he
// is not on the active roster.
CString ProbableStarterLine(CTeam& team) {
    // The stored turn counts from 1 and the staff array from 0. The clamp keeps the index within 0
    // to 4: a stored 0 is read as turn 1, a stored 7 as turn 5.
    const int turn = std::clamp(int(team.m_record.m_nextStarter), 1, 5);
    const int id = team.m_record.m_staff[turn - 1];
    team.BuildActiveList();
    // An id of 0 is not looked up and gives no line, just as an id the team does not find.
    const CPlayer* starter = id ? team.FindPlayer(id) : nullptr;
    if (!starter) return CString();
    const CPitchingTotals& season = starter->m_pitSeason;
    // After m_throws comes a text such as " F.Last (12-7, 3.45)".
    return CString(starter->m_throws) + " " + PitcherName(id, ".") + " (" + IntToText(season.m_wins) + "-" +
           IntToText(season.m_losses) + ", " + FloatToText(season.m_era, 2) + ")";
}

void PutTextAt(int x, int y, int font, int color, const CString& text) {
    SelectFontIndex(font);
    SetTextColorIndex(color);
    SetAlign(0);
    PutText(x, y, text);
}

// A game's lines end before the buttons at the box's right (x + 160), a played game's club
// before its runs (x + 130).
constexpr int kTextRight = 158;
// Stops 3 pixels short of the runs, which leaves a nickname starting at x + 10 a room of 117
// pixels.
constexpr int kPlayedLabelRight = 127;

void PutFittedTextAt(int x, int y, int font, int color, const CString& text, int right) {
    SelectFontIndex(font);
    SetTextColorIndex(color);
    SetAlign(0);
    // right is a screen position but PutFittedText takes a width, so a label that TeamLabel moved
    // left gains those 5 pixels: 148 from x + 10, 153 from x + 5.
    PutFittedText(x, y, text, right - x);
}

// The lines of one side in an unplayed regular game: label and, when asked, the probable starter.
void DrawUnplayedSide(int x, int y, int teamNumber, bool home, const CDayViewStyle& style) {
    CTeam team;
    team.ReadRecord(teamNumber);
    int labelX = x + 10;
    bool nickname = false;
    const CString label = TeamLabel(team, &labelX, &nickname);
    PutFittedTextAt(labelX, y, 1, team.m_record.m_humanControlled ? 2 : 0, home ? HomeLabel(label, nickname, style) : label,
                    x + kTextRight);
    if (!style.probableStarters) return;
    const CString starter = ProbableStarterLine(team);
    if (!starter.IsEmpty()) PutFittedTextAt(x + 10, y + 15, 8, 1, starter, x + kTextRight);
}

void DrawPlayedSide(int x, int y, int teamNumber, bool home, const CScheduleSlot& slot, const CDayViewStyle& style) {
    CTeam team;
    team.ReadRecord(teamNumber);
    int labelX = x + 10;
    bool nickname = false;
    const CString label = TeamLabel(team, &labelX, &nickname);
    const int ownRuns = home ? slot.m_homeRuns : slot.m_awayRuns;
    const int otherRuns = home ? slot.m_awayRuns : slot.m_homeRuns;
    const bool awayWon = slot.m_awayRuns > slot.m_homeRuns;
    // With 5 away runs and 3 home runs the away label gets color 3 and a "W : " line, the home
    // label color 2 and an "L : " line.
    PutFittedTextAt(labelX, y, 9, (home ? !awayWon : awayWon) ? 3 : 2, home ? HomeLabel(label, nickname, style) : label,
                    x + kPlayedLabelRight);
    // Only the color is set for the runs and innings; font and alignment stay as the label call
    // left them.
    SetTextColorIndex(1);
    PutText(x + 130, y, IntToText(ownRuns));
    // The innings belong to the game, not to a side, so they appear once, on the away line, and
    // only past nine: "(11)".
    if (!home && slot.m_innings > 9) PutText(x + 150, y, "(" + IntToText(slot.m_innings) + ")");
    const CString decision = otherRuns < ownRuns ? "W : " + PitcherName(slot.m_winningPitcher, ". ")
                                                 : "L : " + PitcherName(slot.m_losingPitcher, ". ");
    PutFittedTextAt(x + 20, y + 13, 9, 0, decision, x + kTextRight);
}

}  // namespace

CString ScheduleDateText(int weekday, int month, int day, int year) {
    return DayName(weekday) + ", " + IntToText(month) + "/" + IntToText(day) + "/" + IntToText(year);
}

void DrawDisplayedDate(const CScheduleDayRecord& day) {
    SelectFontIndex(1);
    SetTextColorIndex(100);
    SetAlign(0);
    PutShadowText(305, 55, "Displayed date :  " + ScheduleDateText(day.m_weekday, day.m_month, day.m_day, day.m_year));
}

bool DrawDayBoxes(const CScheduleDayRecord& day, const CDayViewStyle& style,
                  const std::function<void(int slot, int x, int y, const CScheduleSlot&)>& buttons) {
    const CLeague& league = *g_league;
    int x = 50;
    int y = 80;
    bool anyGame = false;
    for (int s = 0; s < SLOTS; ++s) {
        const CScheduleSlot& slot = day.m_slots[s];
        if (slot.m_gameNumber > 0) {
            anyGame = true;
            BlitSurface(g_schedb1Surface, x, y, 220, 65, 0);
            // This test comes before the all-star one, so a played slot is drawn from its team
            // numbers and runs whatever its game number is.
            if (slot.m_played) {
                DrawPlayedSide(x, y, slot.m_awayTeam, false, slot, style);
                DrawPlayedSide(x, y + 30, slot.m_homeTeam, true, slot, style);
            } else if (slot.m_gameNumber == ALL_STAR_GAME) {
                PutFittedTextAt(x + 10, y, 1, 0, FieldToText(league.m_subLeagues[0].m_name, 25), x + kTextRight);
                PutFittedTextAt(x + 5, y + 30, 1, 0, "at " + FieldToText(league.m_subLeagues[1].m_name, 25),
                                x + kTextRight);
            } else {
                DrawUnplayedSide(x, y, slot.m_awayTeam, false, style);
                DrawUnplayedSide(x, y + 30, slot.m_homeTeam, true, style);
            }
            // Runs after the box and its texts, so that what the callback draws lies on top, and
            // before y moves on, so that it gets this box's corner.
            buttons(s, x, y, slot);
            y += 70;
        }
        // The column changes by slot index, even when the slot is empty, while y moves only for
        // slots with a game. Boxes therefore close up within a column, and slots 6 to 11 start at
        // x 280, slots 12 to 19 at x 510.
        if (s == 5 || s == 11) {
            x += 230;
            y = 80;
        }
    }
    if (!anyGame) {
        BlitSurface(g_schedb1Surface, 300, 280, 200, 40, 0);
        PutTextAt(310, 290, 6, 0, "NO SCHEDULED GAMES");
    }
    return anyGame;
}
