/*
 * Shows and edits one club's options directly in its team object. Two tables drive most of the
 * screen: Draw makes a caption button and a value from each row, and HandleCommand finds the row
 * again by its command number. A new text or tendency therefore needs a row with a free command
 * and a free place on its panel. Each command is carried out first and the whole screen redrawn
 * after it, while export and import hand their outcome to the exchange box.
 */
#include "teamscreens/TeamOptionsScreen.h"

#include <cstdint>
#include <cstring>
#include <iterator>

#include "core/Helpers.h"
#include "model/ParkRecord.h"
#include "model/Team.h"
#include "teamscreens/TeamExchangeBox.h"
#include "ui/Choosers.h"
#include "ui/Dialogs.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/ParkBackground.h"
#include "ui/Window.h"

namespace {

// These share one range of numbers with the commands in the two tables below (10-13 and 21-25). A
// number used twice would be caught by the switch in HandleCommand before the tables are searched.
enum OptionsCommand { CMD_EXPORT = 1, CMD_IMPORT = 2, CMD_CONTROLLED_BY = 14, CMD_HOME_PARK = 15 };

constexpr int kValueX = 160, kValueRight = 395, kLabelLeft = 20, kLabelRight = 150;

// The club's texts typed in: the prompt, the field and how many characters it takes.
struct CTextOption {
    const char* caption;
    int command;
    int top;
    const char* prompt;
    // The four texts are all 50-byte arrays, which lets one type of member pointer reach them and
    // makes sizeof through it 50.
    char (CTeamRecord::*field)[50];
    int width;   // characters kept; a club's texts keep their ending zero, as exchange files need
};

constexpr CTextOption TEXT_OPTIONS[] = {
    {"Team Name :", 10, 75, "Enter New Name :", &CTeamRecord::m_name, 49},
    {"Nickname :", 11, 105, "Enter New Nickname :", &CTeamRecord::m_nickname, 49},
    {"Abbreviation :", 12, 135, "Enter New Abbreviation :", &CTeamRecord::m_abbreviation, 3},
    {"Manager :", 13, 165, "Enter New Manager :", &CTeamRecord::m_managerName, 49},
};

struct CTendencyOption {
    const char* caption;
    int command;
    int top;
    int8_t CTeamRecord::*field;
    // Selects HOOK_WORDS instead of TENDENCY_WORDS for the value.
    bool hook;
};

constexpr CTendencyOption TENDENCIES[] = {
    {"Stealing :", 21, 325, &CTeamRecord::m_tendencySteal, false},
    {"Sac Bunt :", 22, 350, &CTeamRecord::m_tendencySacBunt, false},
    {"Hit&Run :", 23, 375, &CTeamRecord::m_tendencyHitAndRun, false},
    {"Hook :", 24, 400, &CTeamRecord::m_tendencyHook, true},
    {"Pitch Around :", 25, 425, &CTeamRecord::m_tendencyPitchAround, false},
};

// By value -2..2.
constexpr const char* TENDENCY_WORDS[] = {"Almost Never", "Not Often", "Normal", "Often", "Very Often"};
// Both word lists are indexed by the value plus 2, so each needs five entries in rising order.
constexpr const char* HOOK_WORDS[] = {"Very Slow", "Slow", "Normal", "Quik", "Very Quik"};

// A value within its panel (which ends at x 400), in a narrower cut of the font when it is long.
void PutValue(int top, const char* text) {
    SelectFontIndex(6);
    SetAlign(0);
    SetTextColorIndex(100);
    PutFittedShadowText(kValueX, top, text, kValueRight - kValueX);
}

CString ParkName(int parkNumber) {
    CParkRecord park{};
    // The park's record is read anew at each Draw, so the name shown follows m_homePark as soon as
    // another park is chosen.
    park.Read(parkNumber);
    return FieldToText(park.m_name, sizeof park.m_name);
}

}  // namespace

CString TendencyWord(int value, bool hook) {
    // Keeps the index below inside the tables: -2 takes entry 0 and 2 takes entry 4, while 3 gives
    // an empty text.
    if (value < -2 || value > 2) return CString();
    return (hook ? HOOK_WORDS : TENDENCY_WORDS)[value + 2];
}

void CTeamOptionsScreen::Draw() {
    const CTeamRecord& r = m_team->m_record;
    DrawScreenFrame("Team Options");
    // Draw runs again after each command and adds its buttons anew, so the previous set has to go
    // first.
    ClearButtons();
    AddButton(1, 570, 300, 600, CMD_EXPORT, 0, "Export Team");
    AddButton(301, 570, 600, 600, CMD_IMPORT, 0, "Import Team");
    AddButton(601, 570, 800, 600, CMD_QUIT, 0, "Back");

    BlitSurface(g_sback2Surface, 10, 70, 390, 180, 0);
    for (const CTextOption& option : TEXT_OPTIONS) {
        AddButton(kLabelLeft, option.top, kLabelRight, option.top + 20, option.command, 0, option.caption);
        PutValue(option.top, FieldToText(r.*option.field, sizeof(r.*option.field)));
    }
    AddButton(kLabelLeft, 195, kLabelRight, 215, CMD_CONTROLLED_BY, 0, "Controlled By :");
    PutValue(195, r.m_humanControlled ? "Human Manager" : "Computer");
    AddButton(kLabelLeft, 225, kLabelRight, 245, CMD_HOME_PARK, 0, "Home Park :");
    PutValue(225, ParkName(r.m_homePark));

    BlitSurface(g_sback2Surface, 10, 300, 390, 155, 0);
    SelectFontIndex(6);
    SetAlign(0);
    SetTextColorIndex(6);
    PutShadowText(20, 300, "Managerial Tendencies :");
    for (const CTendencyOption& option : TENDENCIES) {
        AddButton(kLabelLeft, option.top, kLabelRight, option.top + 20, option.command, 0, option.caption);
        PutValue(option.top, TendencyWord(r.*option.field, option.hook));
    }
    FocusFirst();
    FlipScreen();
}

void CTeamOptionsScreen::Run() {
    CScreen::Run();
    g_command = 0;
}

void CTeamOptionsScreen::HandleCommand(int command) {
    CTeamRecord& r = m_team->m_record;
    switch (command) {
        case CMD_EXPORT: ShowTeamExchangeResult(m_team->ExportTeam(), m_team->ExchangeFilePath()); break;
        case CMD_IMPORT: {
            CString refusal;
            // The refusal stays empty unless ImportTeam fills it, and an empty one makes the box
            // use its table's wording.
            const TeamExchangeResult result = m_team->ImportTeam(&refusal);
            ShowTeamExchangeResult(result, m_team->ExchangeFilePath(), refusal);
            break;
        }
        case CMD_CONTROLLED_BY: r.m_humanControlled = r.m_humanControlled ? 0 : 1; break;
        case CMD_HOME_PARK: {
            // A chooser closed with the window chooses no park: the old one stays.
            const int park = ChoosePark();
            // Tested before the cast to a byte, so that the "nothing" value is not stored as a
            // park number.
            if (park == CHOSE_NOTHING) break;
            r.m_homePark = uint8_t(park);
            DrawParkBackground(park);
            break;
        }
        // A number found in neither table changes nothing and merely redraws the screen.
        default:
            for (const CTextOption& option : TEXT_OPTIONS) {
                if (option.command != command) continue;
                bool cancelled = false;
                // The answer is cut to the row's width before it is stored: "ABCD" typed as an
                // abbreviation is kept as "ABC".
                const CString answer = PromptText(option.prompt, "", &cancelled);
                // Esc keeps the text; an answer entered, even an empty one, replaces it whole, so
                // that a shorter abbreviation leaves nothing of the old one behind.
                if (!cancelled) TextToField(answer.Left(option.width), r.*option.field, sizeof(r.*option.field));
            }
            for (const CTendencyOption& option : TENDENCIES) {
                if (option.command != command) continue;
                int8_t& value = r.*option.field;
                // One press moves one step up and wraps at the top: 1 becomes 2, and 2 becomes -2.
                value = value + 1 > 2 ? int8_t(-2) : int8_t(value + 1);
            }
            break;
    }
    g_command = 0;
    // Cancelled prompts and choosers come through here too, so whatever box stood over the screen
    // is painted over.
    Draw();
}
