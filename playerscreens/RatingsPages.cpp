/*
 * Draws the batting and pitching ratings pages with the same two templates, so that the pages
 * differ mainly in their tables, headings and the record fields they hand over. Each page paints
 * its first panel and headings itself, then DrawSkillPanels fills in the grades and
 * DrawClosingCounts adds the bottom panel. The helpers change the shared font and alignment, so
 * the order of calls matters. With the editor on, buttons cover some of the numbers and labels.
 */
#include "core/Helpers.h"
#include "model/Player.h"
#include "playerscreens/PlayerScreen.h"
#include "playerscreens/StatsPage.h"
#include "ui/Graphics.h"

namespace {

// A skill's panel: its box, label and grade index; the editor ids are firstId (the grade
// against left-handers), firstId + 1 (right-handers) and firstId + 2 (the talent).
struct Skill {
    int top, bottom;
    const char* label;
    int index;
    // A command number, not a field number; each skill takes three in a row, so the next skill
    // starts three higher.
    int firstId;
};

// Walks are shown before strikeouts, so the grade indexes run 0, 1, 2, 3, 5, 4.
constexpr Skill BATTING_SKILLS[] = {
    {55, 130, "Getting Hits :", 0, 140},     {140, 200, "Hitting Doubles :", 1, 143},
    {210, 270, "Hitting Triples :", 2, 146}, {280, 340, "Hitting Homeruns :", 3, 149},
    {350, 410, "Taking Walks :", 5, 152},    {420, 480, "Avoiding K`s :", 4, 155},
};

// The pitching page shows no triples.
constexpr Skill PITCHING_SKILLS[] = {
    {140, 200, "Avoiding Hits :", 0, 160},     {210, 270, "Avoiding Doubles:", 1, 163},
    {280, 340, "Avoiding Homeruns :", 3, 166}, {350, 410, "Avoiding Walks :", 5, 169},
    {420, 480, "Getting K`s :", 4, 172},
};

// The grades of one page.
struct Grades {
    // These point into the player's own record and are read only during the call. Each array must
    // reach index 5, the highest in the tables.
    const uint8_t* overall;
    const uint8_t* vsLeft;
    const uint8_t* vsRight;
    const uint8_t* talent;
};

// The first panel is taller and carries the headings; its label line is at 80.
int LabelLine(int top) { return top == 55 ? 80 : top + 10; }

// Leaves font 5 and alignment 0 set, which DrawHeadings and the Avoiding Runs label rely on.
void DrawPanelBox(int top, int bottom) {
    g_drawColor = 1;
    FillBox(5, top, 790, bottom);
    g_drawColor = 10;
    DrawFrame(5, top, 790, bottom);
    SelectFontIndex(5);
    SetAlign(0);
}

void WhiteText(int x, int y, const char* text) {
    SetTextColorIndex(100);
    PutShadowText(x, y, text);
}

void YellowText(int x, int y, const char* text) {
    SetTextColorIndex(6);
    PutShadowText(x, y, text);
}

void DrawGrade(int x, int y, int grade) {
    SelectFontIndex(2);
    SetAlign(0);
    YellowText(x, y, IntToText(grade));
}

void DrawHeadings(int overallX, int leftX, int rightX, const char* left, const char* right) {
    WhiteText(overallX, 55, "Overall");
    WhiteText(leftX, 55, left);
    WhiteText(rightX, 55, right);
}

// A closing count: label in white, number in yellow (font 5).
struct ClosingCount {
    const char* label;
    int x;
    int valueX;
    int value;
    int buttonRight;
    int id;
};

template <std::size_t N>
void DrawSkillPanels(CPlayerScreen& screen, const Skill (&skills)[N], const Grades& grades) {
    for (const Skill& s : skills) {
        const int line = LabelLine(s.top);
        // The page has already painted the panel at 55 with its headings; painting it again here
        // would cover them.
        if (s.top != 55) DrawPanelBox(s.top, s.bottom);
        SelectFontIndex(5);
        SetAlign(0);
        WhiteText(10, line, s.label);
        WhiteText(10, line + 25, "Talent : ");
        SelectFontIndex(6);
        YellowText(150, line + 28, RatingWord(grades.talent[s.index]));
        const int values[3] = {grades.overall[s.index], grades.vsLeft[s.index], grades.vsRight[s.index]};
        const int numberX[3] = {320, 530, 740};
        for (int k = 0; k < 3; ++k) DrawGrade(numberX[k], line, values[k]);
        // Ten icons reach from 150 to 150 + 15 * 9 + 30 = 315, just short of the number at 320;
        // the other two columns keep the same distance.
        const int iconX[3] = {150, 360, 570};
        for (int k = 0; k < 3; ++k) DrawRatingIcons(iconX[k], line, values[k]);
        // AddEditorButton adds the 100 again: id 140 becomes field 40 and goes out as command 140.
        // The overall grade has no button; the other two carry their number as caption, so it
        // stays readable.
        const int field = s.firstId - 100;
        screen.AddEditorButton(530, line, 560, line + 30, field, IntToText(values[1]));
        screen.AddEditorButton(740, line, 770, line + 30, field + 1, IntToText(values[2]));
        screen.AddEditorButton(10, line + 25, 100, line + 45, field + 2, "Talent :");
    }
}

template <std::size_t N>
void DrawClosingCounts(CPlayerScreen& screen, const ClosingCount (&counts)[N]) {
    DrawPanelBox(490, 550);
    for (const ClosingCount& c : counts) {
        SelectFontIndex(5);
        SetAlign(0);
        WhiteText(c.x, 510, c.label);
        YellowText(c.valueX, 510, IntToText(c.value));
        screen.AddEditorButton(c.x, 510, c.buttonRight, 533, c.id - 100, c.label);
    }
}

}  // namespace

void CPlayerScreen::DrawBattingRatingsPage() {
    const CPlayerRecord& p = m_player->Record();
    DrawStatsTitle("Batting ratings");
    DrawPanelBox(55, 130);
    DrawHeadings(200, 405, 615, "vs. LHP", "vs. RHP");
    DrawSkillPanels(*this, BATTING_SKILLS, {p.m_batGrade, p.m_batGradeVsLhp, p.m_batGradeVsRhp, p.m_batTalent});
    // Id 158 follows the three of Avoiding K`s, 155 to 157.
    const ClosingCount counts[] = {{"Getting HBP :", 10, 150, p.m_batRating.m_hitByPitch, 140, 158}};
    DrawClosingCounts(*this, counts);
}

void CPlayerScreen::DrawPitchingRatingsPage() {
    const CPlayerRecord& p = m_player->Record();
    DrawStatsTitle("Pitching ratings");
    DrawPanelBox(55, 130);
    DrawHeadings(300, 505, 715, "vs. LHB", "vs. RHB");
    WhiteText(10, 80, "Avoiding Runs :");
    // This grade has no split, talent or button, so it is drawn by hand in the first panel, which
    // no pitching skill uses.
    DrawGrade(320, 80, p.m_pitEraGrade);
    DrawRatingIcons(150, 80, p.m_pitEraGrade);
    DrawSkillPanels(*this, PITCHING_SKILLS, {p.m_pitGrade, p.m_pitGradeVsLhb, p.m_pitGradeVsRhb, p.m_pitTalent});
    // All three closing counts are read from the line against left-handed batters.
    const CPitchingLine& line = p.m_pitRatingVsLhb;
    const ClosingCount counts[] = {{"Hitting Batters :", 10, 150, line.m_hitBatsmen, 140, 175},
                            {"Wild Pitches :", 200, 320, line.m_wildPitches, 310, 176},
                            {"Balks :", 350, 450, line.m_balks, 440, 177}};
    DrawClosingCounts(*this, counts);
}
