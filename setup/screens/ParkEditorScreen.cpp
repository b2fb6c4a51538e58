/*
 * Edits one ballpark's record in memory and writes it back through SaveLeagueStep. The constructor
 * reads the park, Draw shows m_park, and HandleCommand changes one field and draws again. Cycling
 * fields are stepped in HandleCommand itself, numbers go through AskNumber and picture names
 * through AskPicture. The write happens when the screen is left or a picture is accepted, and it
 * stores the whole record each time. The overall AVG and homerun factors have no button: they are
 * derived from the factors against right- and left-handers.
 */
#include "setup/screens/ParkEditorScreen.h"

#include "core/Helpers.h"
#include "core/Folders.h"
#include "ui/Dialogs.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/ParkBackground.h"
#include "ui/SaveNotice.h"
#include "ui/Window.h"

namespace {

// Codes 5 to 10 are missing here because kFactorRows assigns them; the seven distances take 11 to
// 17 and the seven walls 21 to 27.
enum ParkCommand {
    PARK_NAME = 1,
    PARK_TYPE = 2,
    PARK_SURFACE = 3,
    PARK_CAPACITY = 4,
    PARK_FIRST_DISTANCE = 11,
    PARK_FIRST_WALL = 21,
    PARK_PICTURE = 50,
    PARK_GAME_PICTURE = 51,
};

constexpr const char* kTypeNames[] = {"Open Ballpark", "Dome", "Retractable Roof"};
constexpr const char* kSurfaceNames[] = {"Grass", "Astro Turf"};
constexpr const char* kFenceCaptions[7] = {"Leftfield Line :", "Leftfield :",  "Left-Centerfield :", "Centerfield :",
                                           "Right-Centerfield :", "Rightfield :", "Rightfield Line :"};

// The factor rows: command, row top, caption, prompt, field.
struct CFactorRow {
    int command;
    int top;
    const char* caption;
    const char* prompt;
    int16_t CParkRecord::*field;
};

// The tops leave out 260 and 320, where DrawPanels prints the two overall factors. The field
// pointer lets Draw and AskNumber treat all rows alike, so a new factor needs only a row with a
// free code.
constexpr CFactorRow kFactorRows[] = {
    {5, 280, "Doubles :", "Enter 2B factor :", &CParkRecord::m_doublesFactor},
    {6, 300, "Triples :", "Enter 3B factor :", &CParkRecord::m_triplesFactor},
    {7, 340, "AVG vs R :", "Enter AVG vs R factor :", &CParkRecord::m_avgFactorVsRight},
    {8, 360, "HR vs R :", "Enter HR vs R factor :", &CParkRecord::m_homeRunFactorVsRight},
    {9, 380, "AVG vs L :", "Enter AVG vs L factor :", &CParkRecord::m_avgFactorVsLeft},
    {10, 400, "HR vs L :", "Enter HR vs L factor :", &CParkRecord::m_homeRunFactorVsLeft},
};

const CFactorRow* FactorRow(int command) {
    for (const CFactorRow& row : kFactorRows)
        if (row.command == command) return &row;
    // Null for a code without a row; AskNumber relies on it to ignore commands it does not know.
    return nullptr;
}

void PutValue(int x, int y, const CString& text) {
    SelectFontIndex(1);
    SetAlign(0);
    SetTextColorIndex(0);
    PutText(x, y, text);
}

void PutLabel(int x, int y, int font, const char* text) {
    SelectFontIndex(font);
    SetAlign(0);
    SetTextColorIndex(0);
    PutText(x, y, text);
}

// A value from the file outside the list shows as blank instead of reading past the array.
const char* CycleName(const char* const* names, int count, int value) {
    return value >= 0 && value < count ? names[value] : "";
}

}  // namespace

// Factors of 120 and 90 give 79.992 + 29.997 = 109.989, so 110. The weights add up to 0.9999, and
// the rounding makes up for it at usual values: 100 and 100 give 99.99, so 100.
int16_t OverallParkFactor(int vsRight, int vsLeft) {
    return static_cast<int16_t>(RoundHalfUp(0.6666 * vsRight + 0.3333 * vsLeft));
}

CParkEditorScreen::CParkEditorScreen(int parkNumber) : m_parkNumber(parkNumber) { m_park.Read(parkNumber); }

// The result of SaveLeagueStep is not used here: a failed write must not hold the user in the
// editor.
bool CParkEditorScreen::MayLeave() {
    SaveLeagueStep([this] { m_park.Write(m_parkNumber); }, "The park's changes were not kept.");
    return true;
}

void CParkEditorScreen::Draw() {
    DrawScreenFrame("Park Editor");
    ClearButtons();
    // Before the buttons and values, which lie on top of the panels.
    DrawPanels();
    AddButton(300, 500, 540, 530, CMD_QUIT, 0, "OK");
    AddButton(20, 65, 100, 85, PARK_NAME, 0, "Name :");
    PutValue(110, 65, FieldToText(m_park.m_name, sizeof m_park.m_name));
    AddButton(20, 105, 100, 125, PARK_TYPE, 0, "Type :");
    PutValue(110, 105, CycleName(kTypeNames, 3, m_park.m_type));
    AddButton(310, 105, 390, 125, PARK_SURFACE, 0, "Surface :");
    PutValue(400, 105, CycleName(kSurfaceNames, 2, m_park.m_surface));
    AddButton(560, 105, 640, 125, PARK_CAPACITY, 0, "Capacity :");
    PutValue(650, 105, IntToText(m_park.m_capacity));
    for (const CFactorRow& row : kFactorRows) {
        AddButton(20, row.top, 100, row.top + 18, row.command, 0, row.caption);
        // The member operators bind so that row.field is taken first and then applied to m_park.
        PutValue(110, row.top, IntToText(m_park.*row.field));
    }
    // Distances and wall heights share kFenceCaptions, so both arrays run from the left field line
    // to the right field line.
    for (int k = 0; k < 7; ++k) {
        const int top = 240 + 20 * k;
        AddButton(310, top, 460, top + 18, PARK_FIRST_DISTANCE + k, 0, kFenceCaptions[k]);
        PutValue(470, top, IntToText(m_park.m_distances[k]));
    }
    for (int k = 0; k < 7; ++k) {
        const int top = 240 + 20 * k;
        AddButton(560, top, 710, top + 18, PARK_FIRST_WALL + k, 0, kFenceCaptions[k]);
        PutValue(720, top, IntToText(m_park.m_wallHeights[k]));
    }
    AddButton(20, 455, 120, 475, PARK_PICTURE, 0, "Picture File :");
    PutValue(130, 455, FieldToText(m_park.m_picture, sizeof m_park.m_picture));
    AddButton(420, 455, 540, 475, PARK_GAME_PICTURE, 0, "In-Game Picture :");
    PutValue(550, 455, FieldToText(m_park.m_gamePicture, sizeof m_park.m_gamePicture));
    FlipScreen();
    FocusFirst();
}

void CParkEditorScreen::DrawPanels() {
    struct CPanel {
        int x, y, width, height;
    };
    static constexpr CPanel kPanels[] = {
        {10, 60, 350, 30},   {10, 100, 250, 30},  {300, 100, 240, 30}, {550, 100, 240, 30}, {10, 220, 250, 200},
        {300, 220, 240, 200}, {550, 220, 240, 200}, {10, 450, 350, 30},  {410, 450, 350, 30},
    };
    for (const CPanel& panel : kPanels) BlitSurface(g_schedb1Surface, panel.x, panel.y, panel.width, panel.height, 0);
    PutLabel(20, 220, 6, "Ballpark Factors :");
    PutLabel(25, 235, 1, "(100 = Average)");
    PutLabel(20, 260, 6, "AVG :");
    PutValue(110, 260, IntToText(m_park.m_avgFactor));
    PutLabel(20, 320, 6, "Homeruns:");
    PutValue(110, 320, IntToText(m_park.m_homeRunFactor));
    PutLabel(310, 220, 6, "Outfield Dimensions :");
    PutLabel(560, 220, 6, "Wall Heights :");
}

void CParkEditorScreen::HandleCommand(int command) {
    switch (command) {
        case PARK_NAME: {
            bool cancelled = false;
            const CString answer = PromptText("Enter new name :", "", &cancelled);
            // Only the flag decides: a cancelled prompt leaves the old name, any other answer is
            // stored, even an empty one.
            if (!cancelled) TextToField(answer, m_park.m_name, sizeof m_park.m_name);
            break;
        }
        // Steps to the next type and from the last, 2, back to 0. A value beyond the list also
        // goes to 0, so one click mends it.
        case PARK_TYPE: m_park.m_type = static_cast<int16_t>(m_park.m_type + 1 >= 3 ? 0 : m_park.m_type + 1); break;
        case PARK_SURFACE: m_park.m_surface = static_cast<int16_t>(m_park.m_surface + 1 >= 2 ? 0 : m_park.m_surface + 1); break;
        case PARK_PICTURE:
        case PARK_GAME_PICTURE: AskPicture(command); break;
        default: AskNumber(command); break;
    }
    g_command = 0;
    Draw();
}

void CParkEditorScreen::AskNumber(int command) {
    int64_t value = 0;
    if (command == PARK_CAPACITY) {
        // The upper limit is the largest int32_t, so the cast back from the 64-bit value loses
        // nothing.
        if (PromptWholeNumber("Enter seating capacity :", "", 0, 2147483647, value, "Enter a capacity"))
            m_park.m_capacity = static_cast<int32_t>(value);
        return;
    }
    const bool distance = command >= PARK_FIRST_DISTANCE && command < PARK_FIRST_DISTANCE + 7;
    const bool wall = command >= PARK_FIRST_WALL && command < PARK_FIRST_WALL + 7;
    if (distance || wall) {
        if (!PromptWholeNumber(distance ? "Enter distance :" : "Enter height :", "(In feet)", 0, 32767, value,
                               distance ? "Enter a distance" : "Enter a height"))
            return;
        int16_t* fields = distance ? m_park.m_distances : m_park.m_wallHeights;
        // Code 14 is distance 14 - 11 = 3, centerfield; code 23 is wall 23 - 21 = 2,
        // left-centerfield.
        fields[command - (distance ? PARK_FIRST_DISTANCE : PARK_FIRST_WALL)] = static_cast<int16_t>(value);
        return;
    }
    const CFactorRow* row = FactorRow(command);
    if (!row || !PromptWholeNumber(row->prompt, "(1-200)", 0, 32767, value, "Enter a factor")) return;
    m_park.*row->field = static_cast<int16_t>(value);
    // The new factor is already in the record, so the overall one is worked out from the current
    // pair. Doubles and triples touch neither overall factor, and a stored overall factor stays as
    // read until one of its two parts is entered.
    if (row->field == &CParkRecord::m_avgFactorVsRight || row->field == &CParkRecord::m_avgFactorVsLeft)
        m_park.m_avgFactor = OverallParkFactor(m_park.m_avgFactorVsRight, m_park.m_avgFactorVsLeft);
    if (row->field == &CParkRecord::m_homeRunFactorVsRight || row->field == &CParkRecord::m_homeRunFactorVsLeft)
        m_park.m_homeRunFactor = OverallParkFactor(m_park.m_homeRunFactorVsRight, m_park.m_homeRunFactorVsLeft);
}

void CParkEditorScreen::AskPicture(int command) {
    bool cancelled = false;
    const CString answer = PromptText("Enter File Name : ", "(Must be in the Graphics folder)", &cancelled);
    if (cancelled) return;
    char* field = command == PARK_PICTURE ? m_park.m_picture : m_park.m_gamePicture;
    // The name as the record can hold it; only a plain name of the graphics folder is taken.
    const CString name = answer.Left(sizeof m_park.m_picture);
    // The order matters: the path is put together and looked up only for a name that is not empty
    // and passed as plain. The name was cut first, so the file looked for is the one the record
    // will name.
    if (name.IsEmpty() || !CParkRecord::IsPlainPictureName(name) ||
        !FileExists(g_programFolder + "Graphics/" + name)) {
        ShowInfoBox("FILE NOT FOUND !", "");
        return;
    }
    // The size of m_picture serves both fields, so the two must stay equally long.
    TextToField(name, field, sizeof m_park.m_picture);
    // Writes all of m_park, so earlier edits of this visit are stored as well. It has to come
    // before DrawParkBackground, which gets only the park number and not the record in memory.
    // After a failed write the new name stays in m_park, and leaving the editor tries again.
    if (!SaveLeagueStep([this] { m_park.Write(m_parkNumber); }, "The park's changes were not kept.")) return;
    if (command == PARK_PICTURE) DrawParkBackground(m_parkNumber);
}
