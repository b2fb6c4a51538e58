/*
 * Lets the user set the options of a season schedule and then generates it. The options and
 * GenerateSeason come from the CScheduleGeneration base, so HandleCommand writes straight into the
 * fields the generator works with. Each change redraws the dialog, while "CONTINUE" generates,
 * tells a refusal through RefusalText and closes.
 */
#include <cstdlib>

#include "core/Helpers.h"
#include "leaguecreate/screens/ScheduleGeneratorScreen.h"
#include "ui/Dialogs.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {


constexpr CButtonSpec kButtons[] = {
    {"Number of Games :", 325, 220, 475, 240, 1},       {"Typical Series Length :", 325, 245, 475, 265, 2},
    {"Add Off-Days :", 325, 270, 475, 290, 3},          {"Allstar Break :", 325, 295, 475, 315, 4},
    {"CONTINUE", 325, 395, 475, 415, 5},                {"Cancel", 350, 420, 450, 440, CMD_QUIT},
};

struct CRefusalText {
    ScheduleRefusal refusal;
    const char* line1;
    const char* line2;
};

// ScheduleRefusal::None is not listed, so looking it up leaves both lines empty.
constexpr CRefusalText kRefusals[] = {
    {ScheduleRefusal::OddTeams, "Each league has to have", "an even number of teams !"},
    {ScheduleRefusal::BadLength, "Enter a series length of", "at least 1, please."},
    {ScheduleRefusal::FewGames, "Enter a number of games of", "at least 2, please."},
    {ScheduleRefusal::ManyGames, "Enter a number of games of", "at most 224, please."},
    {ScheduleRefusal::NoPairing, "The teams cannot be paired", "for so many games !"},
    {ScheduleRefusal::SeasonTooLong, "The season does not fit", "into one year !"},
};

// The whole number at the start of the answer (0 without leading digits).
int AnswerNumber(const char* line1) { return std::atoi(PromptText(line1, "")); }

}  // namespace

// Both lines are set to empty text first, so the caller can print them even when the refusal has
// no entry.
void RefusalText(ScheduleRefusal refusal, const char*& line1, const char*& line2) {
    line1 = "";
    line2 = "";
    for (const CRefusalText& text : kRefusals)
        if (text.refusal == refusal) {
            line1 = text.line1;
            line2 = text.line2;
        }
}

// The creator only has to call Run. Inside the constructor the call reaches this class's own Draw.
CScheduleGeneratorScreen::CScheduleGeneratorScreen() { Draw(); }

void CScheduleGeneratorScreen::Draw() {
    DrawDialogBox(300, 170, 210, 550, 450);
    SelectFontIndex(3);
    SetAlign(0);
    SetTextColorIndex(6);
    PutText(330, 180, "GENERATE SCHEDULE");
    ClearButtons();
    AddButtons(kButtons);
    SelectFontIndex(1);
    SetAlign(0);
    SetTextColorIndex(100);
    PutShadowText(485, 222, IntToText(m_gameCount));
    PutShadowText(485, 247, IntToText(m_typicalLength));
    PutShadowText(485, 272, m_addOffDays ? "YES" : "NO");
    PutShadowText(485, 297, m_allStarBreak ? "YES" : "NO");
    FocusFirst();
    FlipScreen();
}

void CScheduleGeneratorScreen::HandleCommand(int command) {
    switch (command) {
        case 1: {
            const int games = AnswerNumber("Enter number of games:");
            // Only an even count is stored: 162 is kept, while 163 shows the box and leaves the
            // old number. An answer without digits counts as 0, which is even; limits such as at
            // least 2 and at most 224 are told by the refusals of GenerateSeason.
            if (games % 2 != 0) ShowInfoBox("Enter an even number, please.", "");
            else m_gameCount = games;
            break;
        }
        case 2: m_typicalLength = AnswerNumber("Enter typical length:"); break;
        case 3: m_addOffDays = m_addOffDays ? 0 : 1; break;
        case 4: m_allStarBreak = m_allStarBreak ? 0 : 1; break;
        case 5:
            Generate();
            // The dialog closes after a refusal as well, so another try means opening it again.
            g_command = CMD_QUIT;
            return;
        // Returns without clearing g_command, so "Cancel" stays in force.
        default: return;
    }
    g_command = 0;
    Draw();
}

void CScheduleGeneratorScreen::Generate() {
    ShowWaitBox("GENERATING SCHEDULE");
    const ScheduleRefusal refusal = GenerateSeason();
    if (refusal == ScheduleRefusal::None) return;
    const char* line1;
    const char* line2;
    RefusalText(refusal, line1, line2);
    ShowInfoBox(line1, line2);
}
