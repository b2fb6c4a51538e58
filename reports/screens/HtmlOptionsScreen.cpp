/*
 * Draws a box of option buttons and edits the HTML export settings held in g_league. One table
 * drives the screen: Draw makes a button and a value text from each entry, and HandleCommand finds
 * the entry by its command, toggles or prompts for the setting it names, then draws again. Run
 * repeats this until CONTINUE or Cancel. Changes go straight into the league object as they are
 * made, so Cancel ends the screen but leaves earlier changes in place.
 */
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "core/Helpers.h"
#include "model/League.h"
#include "reports/HtmlSite.h"
#include "reports/screens/HtmlOptionsScreen.h"
#include "ui/Dialogs.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

// Lies outside the commands of the option table, which run from 1 to 17.
constexpr int CONTINUE_COMMAND = 1000;
// The folder prompt keeps this much of what is typed.
constexpr int FOLDER_TEXT_WIDTH = 30;

// Tells ValueText how to show a setting and HandleCommand how to change it; a new kind needs a
// case in both.
enum class COptionValue { Folder, Switch, TeamHistory, BoxScoreDays, Color };

// One button of the box with the value shown beside it. m_switch is the page switch a
// toggle edits; m_color the colour tag a prompt edits.
struct COptionButton {
    int m_command;
    const char* m_caption;
    int m_left, m_top, m_right, m_bottom;
    COptionValue m_value;
    // Index into m_htmlPageSwitches, read only when m_value is Switch; the other rows hold 0,
    // which there does not mean switch 0.
    int m_switch;
    // Pointer to one of the league's ten-byte tag fields; null except in the Color rows, so it
    // must not be followed before m_value is checked.
    char (CLeague::*m_color)[10];
    const char* m_prompt;
    const char* m_example;
};

// Command and switch index are separate numbers: button 2 edits switch 6.
constexpr COptionButton kOptionButtons[] = {
    {1, "Destination Folder : ", 120, 160, 280, 180, COptionValue::Folder, 0, nullptr,
     "Enter Destination Folder :", "Example : site"},
    {2, "Generate Player Pages : ", 480, 160, 640, 180, COptionValue::Switch, 6, nullptr, nullptr, nullptr},
    {3, "Include League News :", 120, 220, 280, 240, COptionValue::Switch, 1, nullptr, nullptr, nullptr},
    {4, "Include History :", 120, 245, 280, 265, COptionValue::Switch, 3, nullptr, nullptr, nullptr},
    {5, "Include League Reports :", 120, 270, 280, 290, COptionValue::Switch, 4, nullptr, nullptr, nullptr},
    {6, "Include League Leaders :", 120, 295, 280, 315, COptionValue::Switch, 0, nullptr, nullptr, nullptr},
    {7, "Include Record Book :", 120, 320, 280, 340, COptionValue::Switch, 2, nullptr, nullptr, nullptr},
    {8, "Show Box Scores of :", 120, 345, 280, 365, COptionValue::BoxScoreDays, 0, nullptr,
     "Enter Number of Days :", "0 = NONE"},
    {9, "Include Team News :", 420, 220, 580, 240, COptionValue::Switch, 5, nullptr, nullptr, nullptr},
    {10, "Include Team History :", 420, 245, 580, 265, COptionValue::TeamHistory, 0, nullptr, nullptr, nullptr},
    {11, "Include Team Reports :", 420, 270, 580, 290, COptionValue::Switch, 15, nullptr, nullptr, nullptr},
    {12, "Include Batting Report :", 420, 295, 580, 315, COptionValue::Switch, 12, nullptr, nullptr, nullptr},
    {13, "Include Pitching Report :", 420, 320, 580, 340, COptionValue::Switch, 13, nullptr, nullptr, nullptr},
    {14, "Include Fielding Report :", 420, 345, 580, 365, COptionValue::Switch, 14, nullptr, nullptr, nullptr},
    {16, "Text Color Tag :", 300, 400, 500, 420, COptionValue::Color, 0, &CLeague::m_htmlTextColor,
     "Enter Text Color Tag :", "Example : #FFFFFF = White"},
    {15, "Background Color Tag :", 300, 425, 500, 445, COptionValue::Color, 0, &CLeague::m_htmlBackgroundColor,
     "Enter Background Color Tag :", "Example : #000000 = Black"},
    {17, "Links Color Tag :", 300, 450, 500, 470, COptionValue::Color, 0, &CLeague::m_htmlLinkColor,
     "Enter Links Color Tag :", "Example : #0000FF = Blue"},
};

CString YesNo(int value) { return value != 0 ? "YES" : "NO"; }

CString ValueText(const COptionButton& button) {
    const CLeague& league = *g_league;
    switch (button.m_value) {
        case COptionValue::Folder: return FieldToText(league.m_htmlSiteFolder, sizeof league.m_htmlSiteFolder);
        case COptionValue::Switch: return YesNo(league.m_htmlPageSwitches[button.m_switch]);
        case COptionValue::TeamHistory: return YesNo(league.m_htmlTeamHistory);
        // 0 reads as "NONE", 7 as "The last 7 Days".
        case COptionValue::BoxScoreDays:
            return league.m_htmlBoxScoreDays == 0 ? CString("NONE")
                                                  : "The last " + IntToText(league.m_htmlBoxScoreDays) + " Days";
        // A ten-letter tag fills the field with no room for a terminating zero, so the size goes
        // along with it.
        case COptionValue::Color: return FieldToText(league.*button.m_color, sizeof(league.*button.m_color));
    }
    return CString();
}

void Toggle(uint8_t& value) { value = value == 0 ? 1 : 0; }

// A tag goes into the colour attributes of every page: "#" and six hexadecimal digits, or a
// colour name of letters alone.
bool IsColorTag(const CString& tag) {
    const std::string& text = tag.str();
    if (text.empty()) return false;
    if (text[0] == '#') {
        // "#" plus six digits is seven characters, so the short form "#FFF" is refused.
        if (text.size() != 7) return false;
        // The cast keeps characters above 127 from reaching isxdigit as negative values, for which
        // its behaviour is undefined.
        for (size_t i = 1; i < text.size(); ++i)
            if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
        return true;
    }
    for (char c : text)
        if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    return true;
}

void AskFolder(const COptionButton& button) {
    // An empty answer (Esc among them) keeps the folder: stored, it would name the root folder.
    const CString folder = PromptText(button.m_prompt, button.m_example);
    if (folder.IsEmpty()) return;
    CLeague& league = *g_league;
    // Clearing the whole field leaves nothing of a longer earlier name behind a shorter new one.
    std::memset(league.m_htmlSiteFolder, 0, sizeof league.m_htmlSiteFolder);
    TextToField(folder.Left(FOLDER_TEXT_WIDTH), league.m_htmlSiteFolder, FOLDER_TEXT_WIDTH);
}

void AskColor(const COptionButton& button) {
    const CString tag = PromptText(button.m_prompt, button.m_example);
    if (tag.IsEmpty()) return;
    // A reference to the array, so sizeof gives 10 and not the size of a pointer.
    char(&field)[10] = g_league->*button.m_color;
    // Ten characters fit and eleven do not; a refused tag leaves the stored colour as it was.
    if (tag.GetLength() > static_cast<int>(sizeof field) || !IsColorTag(tag)) {
        ShowInfoBox("Invalid Color Tag !", tag);
        return;
    }
    TextToField(tag, field, sizeof field);
}

}  // namespace

void CHtmlExportOptionsScreen::Draw() {
    g_drawColor = 1;
    FillBox(100, 100, 700, 515);
    g_drawColor = 5;
    FillBox(100, 100, 700, 140);
    g_drawColor = 100;
    DrawFrame(100, 100, 700, 515);
    ResetDrawColor();
    SelectFontIndex(3);
    SetTextColorIndex(6);
    SetAlign(6);
    PutText(400, 110, "MASTER HTML EXPORT OPTIONS");

    // Draw runs again after each edit, so the buttons of the last drawing are dropped before the
    // set is added.
    ClearButtons();
    for (const COptionButton& button : kOptionButtons)
        AddButton(button.m_left, button.m_top, button.m_right, button.m_bottom, button.m_command, 0, button.m_caption);
    SelectFontIndex(5);
    SetTextColorIndex(6);
    SetAlign(0);
    PutShadowText(120, 193, "CHOOSE LEAGUE REPORTS :");
    PutShadowText(420, 193, "CHOOSE TEAM REPORTS :");
    SetTextColorIndex(100);
    for (const COptionButton& button : kOptionButtons)
        PutShadowText(button.m_right + 10, button.m_top + 2, ValueText(button));
    AddButton(200, 490, 350, 510, CONTINUE_COMMAND, 0, "CONTINUE");
    AddButton(450, 490, 600, 510, CMD_QUIT, 0, "Cancel");
    FlipScreen();
    FocusFirst();
}

void CHtmlExportOptionsScreen::HandleCommand(int command) {
    CLeague& league = *g_league;
    for (const COptionButton& button : kOptionButtons) {
        if (button.m_command != command) continue;
        switch (button.m_value) {
            case COptionValue::Folder: AskFolder(button); break;
            case COptionValue::Switch: Toggle(league.m_htmlPageSwitches[button.m_switch]); break;
            case COptionValue::TeamHistory: Toggle(league.m_htmlTeamHistory); break;
            case COptionValue::BoxScoreDays:
                // std::atoi gives 0 for text without a leading number, and 0 is shown as NONE.
                league.m_htmlBoxScoreDays = std::atoi(PromptText(button.m_prompt, button.m_example));
                break;
            case COptionValue::Color: AskColor(button); break;
        }
        // The command is used up here, before Run waits for the next one.
        g_command = 0;
        Draw();
        return;
    }
}

int CHtmlExportOptionsScreen::Run() {
    // The constructor has already drawn the screen, so the loop starts by waiting.
    for (;;) {
        const int command = RunUntilCommand(true);
        if (command == CONTINUE_COMMAND) return CONTINUE_COMMAND;
        if (command == CMD_QUIT) return 0;
        HandleCommand(command);
    }
}
