// The manager screen's drawing: field, tags, line score, lineup and batter panels, buttons.
#include "gamescreens/ManagerScreen.h"

#include <algorithm>

#include "core/Helpers.h"
#include "game/Game.h"
#include "gamescreens/GameScreenText.h"
#include "gamescreens/ManagerScreenLayout.h"
#include "model/League.h"
#include "model/Team.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/PlayerList.h"
#include "ui/Window.h"

namespace {

// "Quit" has to stay the first row, because Draw gives the focus to index 0 when there are no call
// buttons.
constexpr CButtonSpec STANDING_BUTTONS[] = {
    {"Quit", 720, 25, 799, 49, 11},          {"Simulate", 720, 50, 799, 74, 7},
    {"Box Score", 640, 25, 719, 49, 5},      {"Replay PbP", 640, 50, 719, 74, 6},
    {"Offensive Roster", 1, 25, 120, 49, 1}, {"Defensive Roster", 1, 50, 120, 74, 2},
};
// Must equal the number of rows above. Draw uses it as the index of the first call button, which
// is the seventh button on the screen.
constexpr int kStandingButtons = 6;

// The fixed call buttons of modes 0, 1 and 3 (mode 2 is stacked by its conditions, mode 4 has
// none); "Hold Runner" only with a runner on first or second.
struct CallButton {
    int mode;
    int command;
    const char* caption;
    // Only the vertical extent is kept for each button, since all of them share kCallLeft and
    // kCallRight.
    int top, bottom;
};

// "Hold Runner" is the last row of its mode, so leaving it out makes no gap in the column. Mode 3
// offers a single button that sends the ordinary pitch call under the caption "Continue".
constexpr CallButton CALL_BUTTONS[] = {
    {0, CALL_PITCH, "Pitch", 200, 224},           {0, CALL_PITCH_AROUND, "Pitch Around", 225, 249},
    {0, CALL_INTENTIONAL_WALK, "Intentional BB", 250, 274}, {0, CALL_HOLD_RUNNER, "Hold Runner", 275, 299},
    {1, ALIGN_NORMAL, "Normal", 200, 224},        {1, ALIGN_GUARD_LINES, "Guard Lines", 225, 249},
    {1, ALIGN_CORNERS_IN, "Corners In", 250, 274}, {1, ALIGN_INFIELD_IN, "Infield In", 275, 299},
    {1, ALIGN_OUTFIELD_IN, "Outfield In", 300, 324}, {1, 38, "Back to Pitch", 330, 355},
    {3, CALL_PITCH, "Continue", 200, 224},
};

// Both the fixed buttons and the stacked ones of mode 2 use these edges, so the column stays in
// place when the mode changes.
constexpr int kCallLeft = 1;
constexpr int kCallRight = 120;

struct AlignmentLabel {
    int alignment;
    const char* text;
};

// Has a row for each alignment that the buttons of mode 1 can set; an alignment added there needs
// its label here too.
constexpr AlignmentLabel DEFENCE_LABELS[] = {
    {ALIGN_NORMAL, "Defense : NORMAL"},         {ALIGN_GUARD_LINES, "Defense : GUARD LINES"},
    {ALIGN_CORNERS_IN, "Defense : CORNERS IN"}, {ALIGN_INFIELD_IN, "Defense : INFIELD IN"},
    {ALIGN_OUTFIELD_IN, "Defense : OUTFIELD IN"},
};

// The batter panel's rows: a label and the value of a batting line for each column.
struct BatterRow {
    const char* label;
    // Used for two columns, the season line and the real line, which therefore have to be of the
    // same type.
    CString (*season)(const CBattingTotals& line);
    CString (*game)(const CBattingLine& line);   // null: not shown for this game
};

// These templates let one body serve both the totals and the single-game line. The rates are
// instantiated for the totals only, and their rows carry a null game function.
template <class Line>
CString Avg(const Line& line) { return FloatToText(line.m_avg, 3); }
template <class Line>
CString AtBats(const Line& line) { return IntToText(line.m_atBats); }
template <class Line>
CString Hits(const Line& line) { return IntToText(line.m_hits); }
template <class Line>
CString Doubles(const Line& line) { return IntToText(line.m_doubles); }
template <class Line>
CString Triples(const Line& line) { return IntToText(line.m_triples); }
template <class Line>
CString HomeRuns(const Line& line) { return IntToText(line.m_homeRuns); }
template <class Line>
CString Rbi(const Line& line) { return IntToText(line.m_rbi); }
template <class Line>
CString StolenBases(const Line& line) { return IntToText(line.m_stolenBases); }
template <class Line>
CString Obp(const Line& line) { return FloatToText(line.m_obp, 3); }
template <class Line>
CString Slg(const Line& line) { return FloatToText(line.m_slg, 3); }

// The order here is the order on the screen. Ten rows of 15 pixels from y 440 put the last one at
// 575, just inside the panel's lower edge at 590.
const BatterRow BATTER_ROWS[] = {
    {"AVG", Avg<CBattingTotals>, nullptr},
    {"AB", AtBats<CBattingTotals>, AtBats<CBattingLine>},
    {"H", Hits<CBattingTotals>, Hits<CBattingLine>},
    {"2B", Doubles<CBattingTotals>, Doubles<CBattingLine>},
    {"3B", Triples<CBattingTotals>, Triples<CBattingLine>},
    {"HR", HomeRuns<CBattingTotals>, HomeRuns<CBattingLine>},
    {"RBI", Rbi<CBattingTotals>, Rbi<CBattingLine>},
    {"SB", StolenBases<CBattingTotals>, StolenBases<CBattingLine>},
    {"OBP", Obp<CBattingTotals>, nullptr},
    {"SLG", Slg<CBattingTotals>, nullptr},
};

// The ratings column: label and the grade shown on its row (the two bunting rows are letters).
struct RatingRow {
    const char* label;
    // Null for the two bunting rows, whose letters DrawBatterPanel writes after its loop.
    int (*grade)(const CPlayer& batter);
};

// The rows do not follow the order of the grade array: BB reads index 5 and stands before K, which
// reads index 4. "BS:" and "BH:" must stay at row indexes 8 and 9, where their letters are drawn.
const RatingRow RATING_ROWS[] = {
    {"H", [](const CPlayer& p) { return int(p.m_batGrade[0]); }},
    {"2B", [](const CPlayer& p) { return int(p.m_batGrade[1]); }},
    {"3B", [](const CPlayer& p) { return int(p.m_batGrade[2]); }},
    {"HR", [](const CPlayer& p) { return int(p.m_batGrade[3]); }},
    {"BB", [](const CPlayer& p) { return int(p.m_batGrade[5]); }},
    {"K", [](const CPlayer& p) { return int(p.m_batGrade[4]); }},
    {"H vL", [](const CPlayer& p) { return int(p.m_batGradeVsLhp[0]); }},
    {"H vR", [](const CPlayer& p) { return int(p.m_batGradeVsRhp[0]); }},
    {"BS:", nullptr},
    {"BH:", nullptr},
};

constexpr int kPanelRowTop = 440;
constexpr int kPanelRowStep = 15;

// Font, alignment and color are drawing state that lasts until it is set again, so callers often
// change just the color after this call.
void SelectText(int font, int align, int color) {
    SelectFontIndex(font);
    SetAlign(align);
    SetTextColorIndex(color);
}

// The runs of an inning as the core keeps them: innings past the tables share the last row.
int InningRuns(const CGame& game, int inning, int side) {
    // The inning number itself is the index, so the last row holds inning GAME_INNINGS - 1 and any
    // later one.
    return game.m_inningRuns[std::clamp(inning, 0, GAME_INNINGS - 1)][side];
}

}  // namespace

// Paints back to front: field, buttons, panels, then tags, with the flip at the end. Drawing also
// changes the game: DrawLineupPanel and DrawFielderTags both set m_currentTeam, so after a full
// Draw it is the fielding side's team.
void CManagerScreen::Draw() {
    CGame& game = *m_game;
    ResetDrawColor();
    BlitSurface(g_backgroundSurface, 0, 0, 800, 600, 1000);
    BlitSurface(g_field1Surface, 150, 50, 600, 480, 0);

    // AddCallButtons must follow the standing buttons directly, because the focus index computed
    // below counts on that order.
    ClearButtons();
    AddButtons(STANDING_BUTTONS);
    AddCallButtons();
    if (game.m_screenMode >= 2) DrawDefenceLabel();

    DrawLineupPanel();
    DrawBatterPanel();
    DrawBatterTag();
    DrawFielderTags();
    DrawPitcherTag();
    DrawRunnerTags();
    DrawLineScore();
    FlipScreen();

    // The first call button has the focus, or "Quit" when there is none.
    m_focusIndex = m_buttons.GetSize() > kStandingButtons ? kStandingButtons : 0;
    m_buttons.GetItem<CScreenButton>(m_focusIndex)->Focus();
}

void CManagerScreen::AddCallButtons() {
    const CGame& game = *m_game;
    const int mode = game.m_screenMode;
    if (mode != 2) {
        for (const CallButton& b : CALL_BUTTONS) {
            if (b.mode != mode) continue;
            // Holding is pointless with first and second both empty, so the button is left out
            // then.
            if (b.command == CALL_HOLD_RUNNER && !game.m_runner1 && !game.m_runner2) continue;
            AddButton(kCallLeft, b.top, kCallRight, b.bottom, b.command, 0, b.caption);
        }
        return;
    }
    // The offensive calls stack from y 200, 25 pixels apart, as far as they are possible now.
    int y = 200;
    // Captures y by reference, so each call moves the next button down. The first spans 200 to 224
    // and the second 225 to 249, the same grid as the fixed buttons.
    const auto stack = [&](int command, const char* caption) {
        AddButton(kCallLeft, y, kCallRight, y + 24, command, 0, caption);
        y += 25;
    };
    stack(CALL_SWING_AWAY, "Swing Away");
    // With two strikes only "Swing Away" is offered, and "Back to Pitch" can follow it at y 230.
    if (game.m_strikes != 2) {
        const bool stealOpen = !game.m_stealAttempted;
        // Each call has its own test, so the stack closes up without gaps. With the bases loaded,
        // nobody out and no missed hit-and-run it reads "Swing Away" at 200, "Hit & Run" at 225
        // and "Squeeze Bunt" at 250.
        if (!game.BasesLoaded()) stack(CALL_BUNT, "Bunt");
        if (!game.BasesEmpty() && !game.m_hitAndRunMissed) stack(CALL_HIT_AND_RUN, "Hit & Run");
        // A steal needs the next base open. Runners on first and second with third empty therefore
        // rule out "Steal 2nd" but allow both "Steal 3rd" and "Double Steal".
        if (game.m_runner1 && !game.m_runner2 && stealOpen) stack(CALL_STEAL_SECOND, "Steal 2nd");
        if (game.m_runner2 && !game.m_runner3 && stealOpen) stack(CALL_STEAL_THIRD, "Steal 3rd");
        if (game.m_runner1 && game.m_runner2 && !game.m_runner3 && stealOpen) stack(CALL_DOUBLE_STEAL, "Double Steal");
        if (game.m_runner3 && game.m_outs != 2) stack(CALL_SQUEEZE, "Squeeze Bunt");
    }
    y += 5;
    // Offered only if a person also runs the defense. At most five calls can stack up, so this
    // button starts at y 330 at the lowest, level with the one in mode 1.
    if (game.m_humanDefense[game.m_fieldingSide]) stack(38, "Back to Pitch");
}

void CManagerScreen::DrawDefenceLabel() {
    for (const AlignmentLabel& label : DEFENCE_LABELS) {
        // An alignment that has no row in the table simply draws no label.
        if (label.alignment != m_game->m_defensiveAlignment) continue;
        SelectText(5, 0, 7);
        PutShadowText(10, 345, label.text);
    }
}

void CManagerScreen::DrawLineupPanel() {
    CGame& game = *m_game;
    CTeam* team = game.Team(game.m_battingSide);
    // Left set after the panel is drawn; code that needs another current team has to set it again.
    game.m_currentTeam = team;
    SelectText(5, 0, 6);
    PutText(10, 365, TeamLabel(*team) + " Lineup :");
    g_drawColor = 11;
    FillBox(10, 390, 250, 590);
    g_drawColor = 1;
    for (int i = 1; i <= 9; ++i) DrawLine(10, 390 + 20 * i, 250, 390 + 20 * i);
    SelectText(7, 0, 0);
    PutText(20, 392, "Name                 Pos B   Avg  HR  Rbi");
    for (int slot = 0; slot < 9; ++slot) {
        // The heading takes the first 20 pixels of the box at y 390, and the text sits 2 pixels
        // below each grid line.
        const int y = 412 + 20 * slot;
        SelectText(7, 0, 2);
        PutText(12, y, IntToText(slot + 1) + ")");
        const CLineupEntry& entry = team->m_battingOrder[slot];
        const CPlayer* player = team->FindPlayer(entry.m_playerId);
        // An empty spot, or an id the team does not know, keeps its number and shows nothing else.
        if (!player) continue;
        SetTextColorIndex(slot == game.m_battingOrderSlot[game.m_battingSide] ? 2 : 0);
        PutCutText(27, y, ShortName(*player), 90);   // up to the Pos column
        SetTextColorIndex(3);
        PutText(120, y, PositionAbbrev(entry.m_position));
        SetTextColorIndex(0);
        const CString bats(player->m_bats);
        PutText(146, y, bats);
        SelectText(7, 2, 1);
        // 1.000 is drawn in a narrower cut of the font, a blank's width clear of the bats letter.
        constexpr int kBlank = 6;
        // The text ends at x 190, so the room is measured leftwards to the bats letter. With a
        // letter 9 pixels wide it is 190 - (146 + 9 + 6) = 29 pixels.
        PutFittedText(190, y, FloatToText(player->m_batSeason.m_avg, 3), 190 - (146 + TextWidth(7, bats) + kBlank));
        PutText(215, y, IntToText(player->m_batSeason.m_homeRuns));
        PutText(240, y, IntToText(player->m_batSeason.m_rbi));
    }
}

void CManagerScreen::DrawBatterPanel() {
    const CPlayer* batter = m_game->m_batter;
    SelectFontIndex(7);
    g_drawColor = 1;
    FillBox(620, 390, 795, 590);
    g_drawColor = 4;
    DrawLine(620, 405, 795, 405);
    DrawLine(620, 422, 795, 422);
    DrawLine(735, 422, 735, 590);
    DrawFrame(620, 390, 795, 590);
    SelectText(7, 0, 100);
    PutText(630, 390, "Batter Stats & Ratings :");
    // The frame and the title are already drawn at this point, so without a batter the panel stays
    // on the screen empty.
    if (!batter) return;
    SetAlign(6);
    PutCutText(705, 405, batter->FirstName() + " " + batter->LastName() + "  (" + CString(batter->m_bats) + ")", 166);

    const CLeague& league = *g_league;
    SelectText(9, 0, 6);
    PutText(651, 425, IntToText(league.m_year));
    SetTextColorIndex(7);
    // Heads the column filled from m_batReal. With m_leagueMode off it shows the year before: a
    // league year of 1998 gives the headings 1998 and 1997.
    PutText(682, 425, league.m_leagueMode ? CString("Real") : IntToText(league.m_year - 1));
    SetTextColorIndex(4);
    PutText(720, 425, "G");

    // A rate of 1.000 or more is wider than the rates the columns were laid out for: it is drawn
    // in a narrower cut of the font rather than over the label or the column before it.
    constexpr int kColumnGap = 3;
    int y = kPanelRowTop;
    for (const BatterRow& row : BATTER_ROWS) {
        SelectText(7, 0, 100);
        PutText(622, y, row.label);
        SelectText(7, 2, 6);
        // The room runs from the end of the label to x 680, less the gap: a label 20 pixels wide
        // leaves 680 - (622 + 20 + 3) = 35 pixels. The next column always has 27.
        PutFittedText(680, y, row.season(batter->m_batSeason), 680 - (622 + TextWidth(7, row.label) + kColumnGap));
        SetTextColorIndex(7);
        PutFittedText(710, y, row.season(batter->m_batReal), 710 - 680 - kColumnGap);
        if (row.game) {
            SetTextColorIndex(4);
            PutText(730, y, row.game(batter->m_batGame));
        }
        y += kPanelRowStep;
    }

    SelectText(7, 0, 6);
    PutText(740, 425, "Ratings :");
    // Starts again at the top so that the ratings line up with the batting rows to their left.
    y = kPanelRowTop;
    for (const RatingRow& row : RATING_ROWS) {
        SelectText(7, 0, 100);
        PutText(740, y, row.label);
        SetAlign(2);
        if (row.grade) DrawRatingNumber(785, y, row.grade(*batter));
        y += kPanelRowStep;
    }
    SelectText(7, 2, 6);
    // Rows 8 and 9 lie at y 560 and 575, beside the labels "BS:" and "BH:" that the loop has
    // already written.
    PutText(785, kPanelRowTop + 8 * kPanelRowStep, RatingLetter(batter->m_sacrificeBunt));
    PutText(785, kPanelRowTop + 9 * kPanelRowStep, RatingLetter(batter->m_buntForHit));
}

// A right-handed batter, or a switch hitter facing a left-hander, stands on the left tag.
void CManagerScreen::DrawBatterTag() {
    const CPlayer* batter = m_game->m_batter;
    if (!batter) return;
    const CPlayer* pitcher = m_game->m_pitcher;
    // While no pitcher is known, a switch hitter is placed on the right tag, like a left-handed
    // batter.
    const bool left = batter->m_bats == 'R' || (batter->m_bats == 'S' && pitcher && pitcher->m_throws == 'L');
    const int x = left ? 370 : 540;
    BlitSurface(g_fieldb1Surface, x - 60, 479, 120, 20, 0);
    SelectText(9, 6, 0);
    // The text is centered on x, so 114 pixels leave 3 free at each end of the 120-pixel tag.
    PutCutText(x, 482, ShortName(*batter), 114);
}

void CManagerScreen::DrawFielderTags() {
    CGame& game = *m_game;
    CTeam* team = game.Team(game.m_fieldingSide);
    game.m_currentTeam = team;
    for (const FielderTag& tag : FIELDER_TAGS) {
        const CPlayer* fielder = team->m_fielders[tag.position - 1];
        if (!fielder) continue;
        const int pos = tag.position;
        // Depends on the outfield codes being the highest ones, from POS_LF upward. Outfield tags
        // are wider because their detail line has three values.
        const bool outfield = pos >= POS_LF;
        if (outfield)
            BlitSurface(g_schedb1Surface, tag.x - 70, tag.y - 3, 145, 35, 0);
        else
            BlitSurface(g_schedb1Surface, tag.x - 60, tag.y - 3, 120, 35, 0);
        // Both lines are fitted inside the tag, a few pixels from its edges.
        const int room = (outfield ? 145 : 120) - 8;
        SelectText(9, 6, 0);
        // The room is 137 pixels for an outfielder and 112 for the others; longer text is fitted
        // into it.
        PutFittedText(tag.x, tag.y, PositionAbbrev(pos) + " " + ShortName(*fielder), room);
        CString detail;
        // The fielding tables are indexed by the position code itself, unlike m_fielders, which
        // takes the code less one.
        const CString fielding = FloatToText(fielder->m_fieldingPct[pos], 3);
        if (pos == POS_C)
            detail = "Arm: " + RatingLetter(fielder->m_catcherArm) + "  PB: " + IntToText(fielder->m_passedBalls);
        else if (outfield)
            detail = "Rng: " + RatingLetter(fielder->m_range[pos]) + "  Arm: " + RatingLetter(fielder->m_outfieldArm) +
                     "  E: " + fielding;
        else
            detail = "Range: " + RatingLetter(fielder->m_range[pos]) + "   E: " + fielding;
        SetTextColorIndex(1);
        PutFittedText(tag.x, tag.y + 15, detail, room);
    }
}

void CManagerScreen::DrawPitcherTag() {
    // Takes the pitcher from the fielding team's positions and not from m_pitcher, which
    // DrawBatterTag uses.
    const CPlayer* pitcher = m_game->Team(m_game->m_fieldingSide)->m_fielders[POS_P - 1];
    if (!pitcher) return;
    BlitSurface(g_schedb1Surface, 370, 337, 160, 50, 0);
    // Color 2 marks a pitcher past his stamina; at exactly the limit he is still drawn in color 0.
    SelectText(9, 6, pitcher->m_gamePitches > pitcher->m_gameStamina ? 2 : 0);
    PutCutText(450, 340, CString(pitcher->m_throws) + "   " + pitcher->FirstName() + " " + pitcher->LastName(), 154);
    SetTextColorIndex(1);
    PutText(450, 355, "ERA: " + FloatToText(pitcher->m_pitSeason.m_era, 2) + ", Pitches: " +
                          IntToText(pitcher->m_gamePitches) + "/" + IntToText(pitcher->m_gameStrikes));
    const CPitchingLine& line = pitcher->m_pitGame;
    // The digit after the point counts thirds of an inning and is no decimal: five innings and two
    // outs read 5.2.
    PutText(450, 370, "K: " + IntToText(line.m_strikeouts) + ", BB: " + IntToText(line.m_walks) + ", IP: " +
                          IntToText(line.m_inningsPitched) + "." + IntToText(line.m_inningsThirds));
}

void CManagerScreen::DrawRunnerTags() {
    const CGame& game = *m_game;
    const struct {
        const CPlayer* runner;
        int x, y;
    } runners[] = {{game.m_runner1, 655, 325}, {game.m_runner3, 255, 330}, {game.m_runner2, 450, 230}};
    for (const auto& r : runners) {
        // An empty base gets neither tag nor text, so the field shows through there.
        if (!r.runner) continue;
        BlitSurface(g_fieldb1Surface, r.x - 60, r.y - 3, 120, 35, 0);
        SelectText(9, 6, 0);
        PutText(r.x, r.y, ShortName(*r.runner));
        SetTextColorIndex(1);
        PutText(r.x, r.y + 15, "Sp: " + RatingLetter(r.runner->m_speed) + "  Sta: " + RatingLetter(r.runner->m_stealing) +
                                   "  SB: " + IntToText(r.runner->m_batSeason.m_stolenBases));
    }
}

void CManagerScreen::DrawLineScore() {
    const CGame& game = *m_game;
    // The panel's own background is painted first, so the line score can be redrawn alone without
    // old figures showing through. This method does not flip the screen itself; Draw does that
    // afterwards.
    BlitSurface(g_scorebSurface, 230, 25, 405, 50, 0);
    SelectText(7, 2, 100);
    for (int side = 0; side < 2; ++side) {
        const bool batting = side == game.m_battingSide;
        SetTextColorIndex(batting ? 6 : 100);
        PutText(330, 42 + 16 * side, (batting ? "*" : "") + TeamLabel(*game.Team(side)));
    }

    // Nine columns that end with the current inning.
    const int first = game.m_inning >= 10 ? game.m_inning - 8 : 1;
    SetTextColorIndex(6);
    // Through the ninth inning the headings are 1 to 9; in the eleventh, first is 3 and they run
    // from 3 to 11.
    for (int k = 0; k < 9; ++k) PutText(350 + 20 * k, 26, IntToText(first + k));
    for (int inning = first; inning <= game.m_inning; ++inning) {
        const int x = 350 + 20 * (inning - first);
        const bool current = inning == game.m_inning;
        const bool awayBats = current && game.m_battingSide == 0;
        const bool homeBats = current && game.m_battingSide == 1;
        // The batting side's cell stays empty until it scores; the home cell through the top half.
        if (awayBats && InningRuns(game, inning, 0) == 0) break;
        SetTextColorIndex(awayBats ? 6 : 100);
        PutText(x, 42, IntToText(InningRuns(game, inning, 0)));
        // In the bottom of the fifth without a home run scored yet, the away figure for the fifth
        // is already drawn and the home cell stays blank.
        if (homeBats && InningRuns(game, inning, 1) == 0) break;
        // Reached only when the away side has scored in the current top half; the home side has
        // not batted yet, so its cell is skipped.
        if (awayBats) continue;
        SetTextColorIndex(homeBats ? 6 : 100);
        PutText(x, 58, IntToText(InningRuns(game, inning, 1)));
    }

    const char* const totalsHeads[] = {"R", "H", "E"};
    const char* const countHeads[] = {"B", "S", "O"};
    for (int k = 0; k < 3; ++k) {
        SetTextColorIndex(6);
        PutText(530 + 20 * k, 26, totalsHeads[k]);
        PutText(590 + 15 * k, 26, countHeads[k]);
    }
    SetTextColorIndex(100);
    for (int side = 0; side < 2; ++side) {
        const CSideTotals& totals = game.m_teamTotals[side];
        // The same rows as the club names above: side 0 at y 42, side 1 at y 58.
        const int y = 42 + 16 * side;
        PutText(530, y, IntToText(totals.m_runs));
        PutText(550, y, IntToText(totals.m_hits));
        PutText(570, y, IntToText(totals.m_errors));
    }
    // The count belongs to the current at-bat and not to a side, so it has just one row.
    PutText(590, 42, IntToText(game.m_balls));
    PutText(605, 42, IntToText(game.m_strikes));
    PutText(620, 42, IntToText(game.m_outs));
}
