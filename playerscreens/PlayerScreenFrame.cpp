/*
 * Draws the player screen's frame, its General, Contract and text pages, and the small helpers for
 * injury lengths and rating pictures. Draw rebuilds the whole screen from m_page, m_editMode and
 * the player: the frame and its buttons first, then one page over them, then the focus. The
 * General page is driven by tables whose rows pair a label with a function that reads the value.
 * Font, colour and alignment are shared drawing state that buttons also change, so rows set them
 * again. Editor buttons are drawn over the labels and send their field numbers back through
 * HandleCommand.
 */
#include <iterator>

#include "core/Helpers.h"
#include "gamestats/Injuries.h"
#include "model/InjuryType.h"
#include "model/League.h"
#include "model/Player.h"
#include "playerscreens/PlayerScreen.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/TextPage.h"
#include "ui/Window.h"

namespace {

// Always the first eight buttons, in this order: the focus of page n is button n - 1.
constexpr CButtonSpec PAGE_BUTTONS[] = {
    {"General", 1, 570, 70, 600, 1},             {"Batting stats", 71, 570, 180, 600, 2},
    {"Pitching stats", 181, 570, 290, 600, 3},   {"Fielding stats", 291, 570, 400, 600, 4},
    {"Batting ratings", 401, 570, 510, 600, 5},  {"Pitching ratings", 511, 570, 620, 600, 6},
    {"Contract", 621, 570, 740, 600, 7},         {"Back", 741, 570, 800, 600, CMD_QUIT},
};

// On the text view these follow the eight page buttons, so Pg Up has index 8 and gets the focus
// from Draw. HandleCommand turns 1001 to 1004 into an index into its table of moves (1003 - 1001 =
// 2, one line down), so these four numbers must stay consecutive and in this order.
constexpr CButtonSpec TEXT_VIEW_BUTTONS[] = {
    {"Pg Up", 725, 100, 795, 120, 1001}, {"Up", 725, 122, 795, 142, 1002},       {"Down", 725, 150, 795, 170, 1003},
    {"Pg Down", 725, 172, 795, 192, 1004}, {"HTML Ex.", 725, 470, 795, 490, 1005},
};

using ValueText = CString (*)(const CPlayer& player);

// A row of the General page's left column; the editor button covers the label.
struct GeneralRow {
    int y;
    const char* label;
    ValueText value;
    const char* editCaption;   // null: not editable
    // The 0 of the Age row is a filler: with a null caption no button is made, so it is not taken
    // for field 0, the first name.
    int field;
};

// The lambdas capture nothing, so they convert to the plain function pointer ValueText and can
// work only on the player passed in.
const GeneralRow GENERAL_ROWS[] = {
    {75, "First Name :", [](const CPlayer& p) { return p.FirstName(); }, "First Name:", 0},
    {110, "Last Name :", [](const CPlayer& p) { return p.LastName(); }, "Last Name:", 1},
    {145, "Nickname :", [](const CPlayer& p) { return p.Nickname(); }, "Nickname:", 2},
    {180, "Number :", [](const CPlayer& p) { return IntToText(p.m_uniformNumber); }, "Number:", 3},
    {225, "Age :", [](const CPlayer& p) { return IntToText(p.m_age); }, nullptr, 0},
    {260, "Birthday :",
     [](const CPlayer& p) {
         // One button, field 4, stands for the whole date: month 7, day 4 and year 1975 read
         // 7/4/1975.
         return IntToText(p.m_birthMonth) + "/" + IntToText(p.m_birthDay) + "/" + IntToText(p.m_birthYear);
     },
     "Birthday:", 4},
    {305, "Bats :", [](const CPlayer& p) { return HandednessName(p.m_bats); }, "Bats:", 5},
    {340, "Throws :", [](const CPlayer& p) { return HandednessName(p.m_throws); }, "Throws:", 6},
    {385, "Position :", [](const CPlayer& p) { return PositionName(p.m_position); }, "Position:", 7},
    {420, "Role :", [](const CPlayer& p) { return PitcherRoleName(p.m_role); }, "Role:", 8},
};
// Index of the Role row in GENERAL_ROWS, counted from 0; it has to follow when a row is added or
// removed above it.
constexpr int kRoleRow = 9;

// A row of the status block: label at x 20, value at x 125.
struct StatusRow {
    int y;
    const char* label;
    ValueText value;
    const char* editCaption;
    // The button runs from x 20 to here; 0 in a row without a caption, where it is not read.
    int buttonRight;
    int field;
};

// The player holds the loss of effectiveness, so the row subtracts it from 100: a stored 30 shows
// as 70 %. Status 5 and 6 have words of their own, and any other status reads OK.
const StatusRow STATUS_ROWS[] = {
    {460, "Status :",
     [](const CPlayer& p) { return CString(p.m_status == 5 ? "Injured" : p.m_status == 6 ? "Day-to-Day" : "OK"); },
     "Status:", 110, 90},
    // An injury type beyond the table read (a league saved with a longer table) has no diagnosis.
    {480, "Diagnosis :", [](const CPlayer& p) { return InjuryTypeName(p.m_injuryType); }, nullptr, 0, 0},
    {500, "Recovery Time :", [](const CPlayer& p) { return InjuryLengthText(p.m_injuryDays); }, "Recovery Time:", 120,
     91},
    {520, "Effectiveness :", [](const CPlayer& p) { return IntToText(100 - p.m_effectivenessPct) + " %"; },
     "Effectiveness:", 110, 92},
    {540, "Days on DL left :", [](const CPlayer& p) { return IntToText(p.m_dlDaysLeft) + " days"; }, "DL time left:",
     120, 93},
};
// Index of the Effectiveness row in STATUS_ROWS; DrawStatusBlock finds the row by this number, not
// by its label.
constexpr int kEffectivenessRow = 3;

// LABEL_EDITOR_OFF rows are shown always and PITCHERS_LABEL_EDITOR_OFF rows for pitchers, but
// their labels only while the editor is off: with it on their buttons stand in their places.
enum RowShown { ALWAYS, PITCHERS, CATCHERS, LABEL_EDITOR_OFF, PITCHERS_LABEL_EDITOR_OFF };

// A row of the General page's right column: label strip (400, y - 5, 390, 30), label at
// labelX, value at valueX, editor button (labelX, y)-(buttonRight, y + 20).
struct RightRow {
    int y;
    // Also tells whether the row paints a strip: a row at 410 does, a row further right stands on
    // the strip of the row before it.
    int labelX;
    const char* label;
    int valueX;
    ValueText value;
    const char* editCaption;
    int buttonRight;
    int field;
    RowShown shown;
};

// At y 160 the order matters: Catcher Arm paints the shared strip, so Passed Balls has to come
// after it or the strip would be laid over it.
const RightRow RIGHT_ROWS[] = {
    {160, 410, "Catcher Arm :", 520, [](const CPlayer& p) { return RatingLetter(p.m_catcherArm); }, "Catcher Arm:", 510,
     20, ALWAYS},
    {160, 600, "Passed Balls :", 710, [](const CPlayer& p) { return IntToText(p.m_passedBalls); }, "Passed Balls:", 700,
     21, CATCHERS},
    {195, 410, "Outfielder Arm :", 520, [](const CPlayer& p) { return RatingLetter(p.m_outfieldArm); },
     "Outfield Arm:", 510, 22, LABEL_EDITOR_OFF},
    {240, 410, "Duration As Starter :", 560, [](const CPlayer& p) { return RatingLetter(p.m_starterDuration); },
     "Duration As Starter :", 550, 23, PITCHERS},
    {275, 410, "Duration As Reliever :", 560, [](const CPlayer& p) { return RatingLetter(p.m_relieverDuration); },
     "Duration as Reliever :", 550, 24, PITCHERS_LABEL_EDITOR_OFF},
    {310, 410, "Holding Runners :", 560, [](const CPlayer& p) { return RatingLetter(p.m_holdingRunners); },
     "Holding Runners :", 550, 25, PITCHERS},
    {345, 410, "Groundball Pct. :", 560, [](const CPlayer& p) { return IntToText(p.m_groundballPct); },
     "Groundball Pct. :", 550, 26, PITCHERS},
    {385, 410, "Speed :", 560, [](const CPlayer& p) { return RatingLetter(p.m_speed); }, "Speed :", 550, 27, ALWAYS},
    {420, 410, "Stealing Ability:", 560, [](const CPlayer& p) { return RatingLetter(p.m_stealing); },
     "Stealing Ability :", 550, 28, ALWAYS},
    {455, 410, "Sacrifice Bunt:", 560, [](const CPlayer& p) { return RatingLetter(p.m_sacrificeBunt); },
     "Sacrifice Bunt :", 550, 29, ALWAYS},
    {490, 410, "Bunt For Hit :", 560, [](const CPlayer& p) { return RatingLetter(p.m_buntForHit); }, "Bunt For Hit :",
     550, 30, ALWAYS},
    {530, 410, "Injury Rating :", 560,
     [](const CPlayer& p) {
         // Only 2 and 1 are tested, so 0 and any other number read as Durable.
         return CString(p.m_injuryRating == 2 ? "Prone" : p.m_injuryRating == 1 ? "Normal" : "Durable");
     },
     "Injury Rating :", 550, 31, ALWAYS},
};

// Pitchers are told by m_isPitcher, not by m_position as on the left side. Catchers are told by a
// range at position 2, so a first baseman who has one shows passed balls too.
bool RowIsShown(RowShown shown, const CPlayer& player) {
    switch (shown) {
        case PITCHERS:
        case PITCHERS_LABEL_EDITOR_OFF: return player.m_isPitcher != 0;
        case CATCHERS: return player.m_range[2] != 0;
        default: return true;
    }
}

bool LabelIsShown(RowShown shown, bool editMode) {
    return !editMode || (shown != LABEL_EDITOR_OFF && shown != PITCHERS_LABEL_EDITOR_OFF);
}

void LabelStrip(int x, int y, int width, int height) { BlitSurface(g_sback2Surface, x, y, width, height, 0); }

// Sets the colour only. Font and alignment stay as the caller left them, so they must be chosen
// before, and again after a button.
void Label(int x, int y, const char* text) {
    SetTextColorIndex(6);
    PutShadowText(x, y, text);
}

// The text is often a temporary CString made in the call; it lives until the call is over, so the
// pointer must not be kept.
void Value(int x, int y, const char* text) {
    SetTextColorIndex(100);
    PutShadowText(x, y, text);
}

void PageTitle(const char* title) {
    SelectFontIndex(1);
    SetAlign(0);
    SetTextColorIndex(0);
    PutText(320, 30, title);
}

}  // namespace

// Also called by the constructor before the text page exists. That works because m_page is then
// still GENERAL, whose drawing does not touch m_textPage.
void CPlayerScreen::Draw() {
    DrawFrame();
    switch (m_page) {
        case GENERAL: DrawGeneralPage(); break;
        case BATTING: DrawBattingPage(); break;
        case PITCHING: DrawPitchingPage(); break;
        case FIELDING: DrawFieldingPage(); break;
        case BATTING_RATINGS: DrawBattingRatingsPage(); break;
        case PITCHING_RATINGS: DrawPitchingRatingsPage(); break;
        case CONTRACT: DrawContractPage(); break;
        case TEXT_VIEW: DrawTextView(); break;
        default: break;
    }
    EndDrawHook();
    FlipScreen();
    // Page 3 focuses button 2, its own page button. TEXT_VIEW is 9 and gives 8, the first button
    // after the page buttons; the size test covers an index that has no button.
    m_focusIndex = m_page - 1;
    if (m_focusIndex < m_buttons.GetSize()) m_buttons.GetItem<CScreenButton>(m_focusIndex)->Focus();
}

void CPlayerScreen::DrawFrame() {
    ResetDrawColor();
    BlitSurface(g_backgroundSurface, 0, 0, 800, 600, 1000);
    BlitSurface(g_eckeSurface, 0, 0, 300, 50, 0);
    g_drawColor = 4;
    FillBox(301, 0, 800, 50);
    g_drawColor = 100;
    DrawLine(0, 50, 800, 50);
    DrawLine(300, 0, 300, 50);

    SelectFontIndex(9);
    SetAlign(6);
    SetTextColorIndex(6);
    PutTitleText(m_player->FirstName() + " " + m_player->LastName());

    // Each drawing makes its buttons anew, so the old ones go first. The page buttons come before
    // any other because Draw finds the focus by index.
    ClearButtons();
    AddButtons(PAGE_BUTTONS);
    // The switch appears on these pages only, but changing the page leaves m_editMode alone: an
    // editor switched on is still on after a visit to Contract.
    if (m_page == GENERAL || m_page == BATTING_RATINGS || m_page == PITCHING_RATINGS) {
        AddButton(600, 25, 670, 45, 8, 0, "Editor :");
        SelectFontIndex(1);
        SetAlign(6);
        SetTextColorIndex(m_editMode ? 1 : 2);
        PutText(690, 27, m_editMode ? "ON" : "OFF");
    }
    SetAlign(0);
}

// Callers need not test the editor themselves. Field 22 goes out as command 122, from which
// HandleCommand takes the 100 off again; a field above 99 would leave the range 100 to 199 that it
// accepts.
void CPlayerScreen::AddEditorButton(int left, int top, int right, int bottom, int field, const char* caption) {
    if (m_editMode) AddButton(left, top, right, bottom, 100 + field, 0, caption);
}

void CPlayerScreen::DrawGeneralPage() {
    const CPlayer& p = *m_player;
    PageTitle("General Info And Ratings");

    for (int i = 0; i < static_cast<int>(std::size(GENERAL_ROWS)); ++i) {
        const GeneralRow& row = GENERAL_ROWS[i];
        // Only a pitcher (position 1) has a role. The row is skipped before its strip is painted,
        // so its place stays background.
        if (i == kRoleRow && p.m_position != 1) continue;
        LabelStrip(10, row.y - 5, 300, 30);
        SelectFontIndex(1);
        SetAlign(0);
        Label(20, row.y, row.label);
        Value(120, row.y, row.value(p));
        if (row.editCaption) AddEditorButton(20, row.y, 110, row.y + 20, row.field, row.editCaption);
    }

    // The pitch counts and the status block both begin at y 460, so the counts give way while the
    // player is injured (5), day-to-day (6) or being edited.
    const bool pitchCounts = p.m_position == 1 && p.m_status != 5 && p.m_status != 6 && !m_editMode;
    if (pitchCounts) {
        LabelStrip(10, 460, 300, 95);
        SelectFontIndex(1);
        SetAlign(0);
        Label(20, 465, "Pitches thrown last 5 days :");
        SelectFontIndex(3);
        Label(20, 485, "  5     4     3     2     1");
        SetAlign(2);
        constexpr int kCountX[5] = {51, 111, 170, 230, 290};
        // Element 0 stands under the 5 and element 4 under the 1, so the array runs from the
        // oldest day to the latest.
        for (int day = 0; day < 5; ++day) Value(kCountX[day], 500, IntToText(p.m_pitchCounts[day]));
        SetAlign(0);
    }
    // The editor brings up the block for a healthy player too, so that his status can be changed;
    // days left on the DL bring it up even where the status reads OK.
    if (p.m_status == 5 || p.m_status == 6 || m_editMode || p.m_dlDaysLeft > 0) DrawStatusBlock();
    DrawRightColumn();
}

void CPlayerScreen::DrawStatusBlock() {
    const CPlayer& p = *m_player;
    LabelStrip(10, 460, 380, 100);
    for (int i = 0; i < static_cast<int>(std::size(STATUS_ROWS)); ++i) {
        const StatusRow& row = STATUS_ROWS[i];
        // Only a day-to-day player (6) has this row; for others its button, field 92, is missing
        // too, even with the editor on.
        if (i == kEffectivenessRow && p.m_status != 6) continue;
        // A button drawn over the row before leaves its own font and alignment.
        SelectFontIndex(1);
        SetAlign(0);
        Label(20, row.y, row.label);
        Value(125, row.y, row.value(p));
        if (row.editCaption) AddEditorButton(20, row.y, row.buttonRight, row.y + 20, row.field, row.editCaption);
    }
}

void CPlayerScreen::DrawRightColumn() {
    const CPlayer& p = *m_player;
    LabelStrip(400, 70, 390, 80);
    SelectFontIndex(1);
    SetAlign(0);
    Label(410, 75, "Defensive Range / Fielding Pct.:");
    SelectFontIndex(3);
    Label(410, 95, " P   C   1B  2B  3B  SS  LF  CF  RF");
    CString ranges;
    // Positions count from 1, so element 0 is passed over. The nine letters go out as one text
    // with three blanks between them, to stand under the abbreviations of the heading.
    for (int position = 1; position <= 9; ++position) {
        if (position > 1) ranges += "   ";
        ranges += RatingLetter(p.m_range[position]);
    }
    Value(420, 110, ranges);
    SelectFontIndex(7);
    for (int position = 1; position <= 9; ++position) {
        // A position with range 0 gets no percentage. Columns are 40 apart: third base, position
        // 5, stands at 410 + 40 * 4 = 570.
        if (p.m_range[position] != 0) Value(410 + 40 * (position - 1), 130, FloatToText(p.m_fieldingPct[position], 3));
    }
    // A loop of its own after the percentages, since a button changes the font they are drawn in.
    // The buttons cover the abbreviations of the heading; shortstop, position 6, is field 16 and
    // command 116.
    for (int position = 1; position <= 9; ++position) {
        const int left = 410 + 40 * (position - 1);
        AddEditorButton(left, 93, left + 32, 112, 10 + position, PositionAbbrev(position));
    }

    for (const RightRow& row : RIGHT_ROWS) {
        if (!RowIsShown(row.shown, p)) continue;
        // The two rows of y 160 share one strip.
        if (row.labelX == 410) LabelStrip(400, row.y - 5, 390, 30);
        SelectFontIndex(1);
        SetAlign(0);
        if (LabelIsShown(row.shown, m_editMode)) Label(row.labelX, row.y, row.label);
        Value(row.valueX, row.y, row.value(p));
        AddEditorButton(row.labelX, row.y, row.buttonRight, row.y + 20, row.field, row.editCaption);
    }
}

void CPlayerScreen::DrawContractPage() {
    const CPlayer& p = *m_player;
    // Added before the early return below, so an unsigned player can be scouted as well.
    AddButton(270, 150, 530, 180, 400, 0, "View Scouting Report");
    PageTitle("Contract info");
    LabelStrip(250, 200, 300, 120);
    SelectFontIndex(9);
    SetAlign(0);
    Label(260, 210, "Contract Type :");
    // While the draft is pending an unsigned player is not shown as NONE but goes on to the
    // contract lines. The return also leaves out the extension.
    if (p.m_unsigned && !g_league->m_draftPending) {
        Value(380, 210, "NONE");
        return;
    }
    Value(380, 210, p.m_bigLeagueContract ? "Big League Contract" : "Minor League Contract");
    if (p.m_bigLeagueContract) {
        Label(260, 230, "Yearly Salary :");
        Value(380, 230, "$ " + IntToGroupedText(p.m_salary));
        Label(260, 250, "Signed Through :");
        // The current season counts as the first of the years left: in 2001 with 3 years left,
        // 2001 + 3 - 1 = 2003.
        Value(380, 250, IntToText(g_league->m_year + p.m_contractYearsLeft - 1));
        // An offer needs a team behind the screen, no extension agreed yet (salary 0) and a time
        // outside the free agent period. Command 300 leads to OfferExtension, which hands m_team
        // to the negotiation.
        if (p.m_extensionSalary == 0 && !g_league->m_freeAgentPeriod && m_team)
            AddButton(270, 280, 530, 305, 300, 0, "Offer Extention");
    }
    // Stands outside the big league branch, so an agreed extension is shown whatever the present
    // contract is; a salary above 0 is the sign of one.
    if (p.m_extensionSalary > 0) {
        LabelStrip(250, 350, 300, 80);
        SelectFontIndex(9);
        SetAlign(0);
        Label(370, 350, "EXTENSION :");
        Label(260, 380, "Yearly Salary :");
        Value(380, 380, "$ " + IntToGroupedText(p.m_extensionSalary));
        Label(260, 400, "Number of Years :");
        Value(380, 400, IntToText(p.m_extensionYears));
    }
}

// m_textPage is null until the constructor's first Draw is over, so this must not be reached
// before then.
void CPlayerScreen::DrawTextView() {
    m_textPage->Draw();
    AddButtons(TEXT_VIEW_BUTTONS);
}

// Worded as the injury news word a length, but for the two lengths that are no length.
CString InjuryLengthText(int days) {
    // Only these two exact numbers are set apart; 253 still goes to InjuryDurationText.
    if (days == 255) return "Out for season";
    if (days == 254) return "Career over !";
    return InjuryDurationText(days);
}

// The picture depends on the place in the row: places 1-2, 3-5, 6-8 and 9-10 each have their own.
// A count of 7 draws two, three and two of the first three kinds and ends at x + 15 * 6 + 30 = x +
// 120. A count of 0 draws nothing, and one above ten stops at ten.
void DrawRatingIcons(int x, int y, int count) {
    const CSurface* pictures[10] = {&g_rat1Surface, &g_rat1Surface, &g_rat2Surface, &g_rat2Surface, &g_rat2Surface,
                                    &g_rat3Surface, &g_rat3Surface, &g_rat3Surface, &g_rat4Surface, &g_rat4Surface};
    for (int i = 0; i < count && i < 10; ++i) BlitSurface(*pictures[i], x + 15 * i, y, 30, 30, 0);
}
