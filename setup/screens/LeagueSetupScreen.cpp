/*
 * Draws the league setup console from the active league and hands each command to RunSetupCommand.
 * Draw clears the button list, then calls one helper per area, which paints its panels, adds its
 * buttons and prints values read straight from g_league. The screen keeps no copy of a setting, so
 * a change shows only through a new Draw, which HandleCommand makes after every command. The
 * tables at the top hold the places, captions and command codes the helpers walk through.
 */
#include "setup/screens/LeagueSetupScreen.h"

#include "core/Helpers.h"
#include "model/League.h"
#include "setup/screens/LeagueSetupCommands.h"
#include "setup/LeagueSettings.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

constexpr int VALUE_COLOR = 1;   // dark blue
constexpr int kNameMargin = 5;   // between a typed name and its panel's right edge

// Caption, left, top, right, bottom and command. The first entry here is the first button Draw
// adds, which is why the focus starts on it.
constexpr CButtonSpec kActionRow1[] = {
    {"Reset League", 1, 555, 200, 577, SETUP_RESET_LEAGUE},
    {"Computer Manager", 200, 555, 400, 577, SETUP_COMPUTER_MANAGER},
    {"Reset,Release All,Start Draft", 400, 555, 600, 577, SETUP_RELEASE_ALL},
    {"Edit Free Agents", 600, 555, 800, 577, SETUP_EDIT_FREE_AGENTS},
};
constexpr CButtonSpec kActionRow2[] = {
    {"Edit Schedule", 1, 579, 200, 600, SETUP_EDIT_SCHEDULE},
    {"Edit Park", 200, 579, 400, 600, SETUP_EDIT_PARK},
    {"Edit League Structure", 400, 579, 600, 600, SETUP_EDIT_STRUCTURE},
    {"Back", 600, 579, 800, 600, CMD_QUIT},
};

// The button runs from x 20 to right and is 20 high; valueX is the centre of the value beside it,
// not its left edge.
struct CSwitchRow {
    const char* caption;
    int top;
    int right;
    int valueX;
    int command;
};

constexpr CSwitchRow kSwitchRows[] = {
    {"League Mode :", 65, 150, 200, SETUP_LEAGUE_MODE},
    {"Financial System :", 90, 150, 200, SETUP_FINANCIAL_SYSTEM},
    {"Internet League Mode :", 125, 175, 215, SETUP_INTERNET_LEAGUE},
    {"Injuries :", 160, 150, 200, SETUP_INJURIES},
    {"CM Trades :", 183, 150, 200, SETUP_CM_TRADES},
    {"Sim Minors :", 206, 150, 200, SETUP_SIM_MINORS},
};

// In the order of LeagueTotal: one index picks the caption, the command code and the value in
// DrawTotals.
constexpr const char* kTotalCaptions[LEAGUE_TOTAL_COUNT] = {"At Bats :", "Hits :", "Doubles :", "Triples :",
                                                            "Homeruns :", "BB :", "HBP :", "Strikeouts :"};

struct CHallOfFameButton {
    int left;
    int top;
    int right;
};

// Codes 400 to 407 in the gaps of the two sentences.
constexpr CHallOfFameButton kHallOfFameButtons[] = {
    {330, 440, 370}, {418, 440, 448}, {533, 440, 572}, {650, 440, 685},
    {330, 465, 370}, {425, 465, 455}, {515, 465, 557}, {650, 465, 685},
};

// The words of the two sentences, each fitted into its gap between the buttons: spaced as one
// text they ran under the buttons in our fonts.
struct CHallOfFameWords {
    // The gap the text must fit: "Hits or" has 415 - 373 = 42 pixels between the buttons that end
    // at 370 and start at 418.
    int left;
    int right;
    int top;
    const char* text;
};

constexpr CHallOfFameWords kHallOfFameWords[] = {
    {280, 327, 440, "Batter :"}, {373, 415, 440, "Hits or"}, {451, 530, 440, "Homeruns  or"},
    {575, 647, 440, "Hits with an"}, {688, 788, 440, "AVG or higher."},
    {280, 327, 465, "Pitcher:"}, {373, 422, 465, "Wins or"}, {458, 512, 465, "Saves or"},
    {560, 647, 465, "Wins with an"}, {688, 788, 465, "ERA or lower."},
};

void DrawPanel(int x, int y, int width, int height) { BlitSurface(g_schedb1Surface, x, y, width, height, 0); }

// Font, alignment and colour are shared drawing state, so all three are set before each text.
// Align 0 starts the text at x, 6 centres it on x.
void PutValue(int x, int y, int align, int color, const CString& text) {
    SelectFontIndex(1);
    SetAlign(align);
    SetTextColorIndex(color);
    PutText(x, y, text);
}

// A name the commissioner typed, left-aligned at (x, y) and kept inside its panel, whose right
// edge is at right: a name of the field's whole width is drawn in a narrower cut of the font.
void PutName(int x, int y, int right, const CString& text) {
    SelectFontIndex(1);
    SetAlign(0);
    SetTextColorIndex(VALUE_COLOR);
    // For the first sub-league's name x is 410 and right is 525, which leaves 525 - 5 - 410 = 110
    // pixels.
    PutFittedText(x, y, text, right - kNameMargin - x);
}

const char* EnabledText(uint8_t value) { return value ? "ENABLED" : "DISABLED"; }

CString SwitchValue(int command) {
    const CLeague& league = *g_league;
    switch (command) {
        case SETUP_LEAGUE_MODE: return league.m_leagueMode ? "REPLAY" : "CAREER";
        case SETUP_FINANCIAL_SYSTEM: return EnabledText(league.m_financialSystem);
        case SETUP_INTERNET_LEAGUE: return EnabledText(league.m_internetLeague);
        // Injuries are read from the first sub-league's m_option and CM trades from the second's:
        // the same field is a different switch depending on the index.
        case SETUP_INJURIES: return EnabledText(league.m_subLeagues[0].m_option);
        case SETUP_CM_TRADES: return EnabledText(league.m_subLeagues[1].m_option);
        // Of the commands in kSwitchRows only SETUP_SIM_MINORS gets here; a new row needs its own
        // case or it shows this value.
        default: return EnabledText(league.m_simMinors);
    }
}

// Buttons 3 and 7 show the decimal limits, which have their own fields, so the whole-number array
// skips them: buttons 0 to 2 use thresholds 0 to 2, and buttons 4 to 6 use 3 to 5. Button 5, the
// saves, reads threshold 4.
CString HallOfFameCaption(int k) {
    const CLeague& league = *g_league;
    if (k == 3) return FloatToText(league.m_hallOfFameAvg, 3);
    if (k == 7) return FloatToText(league.m_hallOfFameEra, 2);
    return IntToText(league.m_hallOfFameThresholds[k < 3 ? k : k - 1]);
}

}  // namespace

// The frame comes first and ClearButtons before any AddButton, or the buttons of the previous
// drawing would remain in the list. The helpers draw off screen until FlipScreen.
void CLeagueSetupScreen::Draw() {
    DrawScreenFrame(FieldToText(g_league->m_name, sizeof g_league->m_name) + " SETUP");
    ClearButtons();
    AddButtons(kActionRow1);
    AddButtons(kActionRow2);
    DrawSwitches();
    DrawTotals();
    DrawOptionalRows();
    DrawSubLeagues();
    DrawRoundsAndAwards();
    DrawHallOfFame();
    FlipScreen();
    FocusFirst();
}

void CLeagueSetupScreen::DrawSwitches() {
    DrawPanel(10, 60, 250, 55);
    DrawPanel(10, 120, 250, 30);
    DrawPanel(10, 155, 250, 75);
    for (const CSwitchRow& row : kSwitchRows) {
        AddButton(20, row.top, row.right, row.top + 20, row.command, 0, row.caption);
        PutValue(row.valueX, row.top, 6, VALUE_COLOR, SwitchValue(row.command));
    }
}

void CLeagueSetupScreen::DrawTotals() {
    DrawPanel(10, 250, 250, 210);
    PutValue(135, 250, 6, VALUE_COLOR, "LEAGUE TOTALS :");
    // Row k takes code 20 + k, so strikeouts, k = 7, have 27. Code 28 is already "Recalculate
    // Totals", which leaves no room for a ninth total.
    for (int k = 0; k < LEAGUE_TOTAL_COUNT; ++k) {
        const int top = 270 + 20 * k;
        AddButton(20, top, 130, top + 20, SETUP_FIRST_TOTAL + k, 0, kTotalCaptions[k]);
        PutValue(140, top, 0, VALUE_COLOR, IntToText(LeagueTotalField(k)));
    }
    AddButton(20, 435, 200, 455, SETUP_RECALCULATE_TOTALS, 0, "Recalculate Totals");
}

// Switching the internet league or the financial system adds or removes these rows at the next
// Draw; "Find Player" is there in either case.
void CLeagueSetupScreen::DrawOptionalRows() {
    const CLeague& league = *g_league;
    if (league.m_internetLeague) {
        DrawPanel(10, 470, 250, 30);
        AddButton(20, 475, 250, 495, SETUP_NEW_PASSWORD, 0, "Enter New Commissioner Password");
    }
    if (league.m_financialSystem) {
        DrawPanel(10, 510, 250, 30);
        AddButton(20, 515, 250, 535, SETUP_ADJUST_MARKETS, 0, "Adjust Team Markets");
        DrawPanel(270, 510, 230, 30);
        AddButton(280, 515, 400, 535, SETUP_CASH_MAXIMUM, 0, "Cash Maximum :");
        PutValue(410, 515, 0, 0, "$" + IntToGroupedText(league.m_cashMaximum));
    }
    DrawPanel(540, 510, 250, 30);
    AddButton(550, 515, 780, 535, SETUP_FIND_PLAYER, 0, "Find Player");
}

void CLeagueSetupScreen::DrawSubLeagues() {
    const CLeague& league = *g_league;
    // The layout has two columns, at x 270 and 535, so a larger count in the league is cut to 2.
    const int count = league.m_subLeagueCount < 2 ? league.m_subLeagueCount : 2;
    for (int s = 1; s <= count; ++s) {
        const CSubLeague& sub = league.m_subLeagues[s - 1];
        const int x = 270 + 265 * (s - 1);
        const CString number = IntToText(s);
        DrawPanel(x, 60, 255, 85);
        // The 100 * s keeps these codes apart from the league-wide ones: the bare name offset is
        // 1, the code of "Reset League", while the second sub-league's name sends 201.
        AddButton(x + 10, 65, x + 130, 85, 100 * s + SETUP_SUB_LEAGUE_NAME, 0, "League " + number + " Name :");
        AddButton(x + 10, 90, x + 130, 110, 100 * s + SETUP_SUB_LEAGUE_ABBREVIATION, 0, "League " + number + " Abbr. :");
        AddButton(x + 10, 115, x + 130, 135, 100 * s + SETUP_SUB_LEAGUE_DH, 0, "Designated Hitter :");
        PutName(x + 140, 65, x + 255, FieldToText(sub.m_name, sizeof sub.m_name));
        PutName(x + 140, 90, x + 255, FieldToText(sub.m_abbreviation, sizeof sub.m_abbreviation));
        PutValue(x + 140, 115, 0, VALUE_COLOR, sub.m_designatedHitter ? "YES" : "NO");
        DrawPanel(x, 150, 255, 90);
        const int divisions = sub.m_divisionCount < 4 ? sub.m_divisionCount : 4;
        for (int d = 0; d < divisions; ++d) {
            const int top = 155 + 30 * d;
            AddButton(x + 10, top, x + 130, top + 20, 100 * s + SETUP_FIRST_DIVISION_NAME + d, 0,
                      "Division " + IntToText(d + 1) + " Name :");
            PutName(x + 140, top, x + 255, FieldToText(sub.m_divisionNames[d], SETUP_NAME_WIDTH));
        }
    }
}

void CLeagueSetupScreen::DrawRoundsAndAwards() {
    const CLeague& league = *g_league;
    const int rounds = league.m_playoffRounds < 3 ? league.m_playoffRounds : 3;
    // The panel grows by 30 for each round, and row r starts at 225 + 30 * r, so the first is at
    // 255.
    DrawPanel(270, 250, 400, 30 + 30 * rounds);
    for (int r = 1; r <= rounds; ++r) {
        const int top = 225 + 30 * r;
        AddButton(280, top, 450, top + 20, SETUP_FIRST_ROUND_NAME + r - 1, 0, "Play-Off Round " + IntToText(r) + " Name :");
        PutName(460, top, 670, FieldToText(league.m_roundNames[r - 1], SETUP_NAME_WIDTH));
    }
    // Must follow the rounds: with three of them their panel reaches down to 250 + 120 = 370, and
    // this one is painted over its lower end.
    DrawPanel(270, 350, 400, 60);
    AddButton(280, 355, 450, 375, SETUP_BATTER_AWARD, 0, "Batter Award Name :");
    PutName(460, 355, 670, FieldToText(league.m_batterAwardName, sizeof league.m_batterAwardName));
    AddButton(280, 380, 450, 400, SETUP_PITCHER_AWARD, 0, "Pitcher Award Name :");
    PutName(460, 380, 670, FieldToText(league.m_pitcherAwardName, sizeof league.m_pitcherAwardName));
}

void CLeagueSetupScreen::DrawHallOfFame() {
    DrawPanel(270, 420, 520, 70);
    SelectFontIndex(6);
    SetAlign(0);
    SetTextColorIndex(VALUE_COLOR);
    PutText(280, 420, "Player enters Hall of Fame with:");
    SelectFontIndex(1);
    // Only the font changes after the heading; alignment and colour carry over from it.
    for (const CHallOfFameWords& words : kHallOfFameWords) PutFittedText(words.left, words.top, words.text, words.right - words.left);
    for (int k = 0; k < 8; ++k) {
        const CHallOfFameButton& b = kHallOfFameButtons[k];
        AddButton(b.left, b.top, b.right, b.top + 20, SETUP_FIRST_HALL_OF_FAME + k, 0, HallOfFameCaption(k));
    }
}

void CLeagueSetupScreen::HandleCommand(int command) {
    RunSetupCommand(command);
    // Cleared after the command has run, so that a code left behind by a prompt or an editor is
    // not taken for a command of this console.
    g_command = 0;
    Draw();
}

// The class has no constructor that draws, so the first Draw is made here, before Run waits for
// input.
void RunLeagueSetup() {
    auto* screen = new CLeagueSetupScreen();
    screen->Draw();
    screen->Run();
    delete screen;
}
