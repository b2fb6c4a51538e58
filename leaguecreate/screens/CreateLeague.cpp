/*
 * Draws the league creation screen, turns its button commands into settings, and builds a league
 * from the template files. HandleCommand takes each command: the first page starts a creation or
 * opens the custom page, and HandleCustomCommand changes the fields that Draw then shows again.
 * Those fields are the only state shared between the pages, and Structure packs them for the code
 * that sets a league up. A standard league is copied into a temporary folder, made active there
 * and handed to FinishNewLeague. Name and template checks come before the first folder is made, so
 * a refusal leaves the disk as it was.
 */
#include "leaguecreate/screens/CreateLeague.h"

#include <algorithm>
#include <cstdlib>

#include "core/Folders.h"
#include "core/Helpers.h"
#include "core/Journal.h"
#include "leaguecreate/LeagueFolder.h"
#include "leaguecreate/NewLeague.h"
#include "model/ActiveLeague.h"
#include "model/League.h"
#include "model/Player.h"
#include "platform/Paths.h"
#include "model/FailedSave.h"
#include "ui/Dialogs.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {

// The last number of each entry is the command HandleCommand receives; 1 and 2 are passed on
// unchanged as the template choice of CreateStandardLeague.
constexpr CButtonSpec kFirstPage[] = {
    {"Standard 2000 Career", 100, 260, 350, 310, 1}, {"Standard 1999 Replay", 450, 260, 700, 310, 2},
    {"Custom League", 100, 340, 350, 390, 3},        {"Historic League", 450, 340, 700, 390, 40},
    {"Cancel", 350, 500, 450, 520, CMD_QUIT},
};

constexpr const char* kPlayersOptions[3] = {"Real Players", "Fictional Players", "NONE"};
// This only bounds one division. Two leagues of three divisions could reach 60 teams, so
// CheckCustomStructure tests the sum against MAX_LEAGUE_TEAMS as well.
constexpr int MAX_TEAMS_PER_DIVISION = 10;
constexpr int MAX_LEAGUE_TEAMS = 40;
// The statistics database begins with this season: a league of real players cannot start earlier.
constexpr int FIRST_DATABASE_YEAR = 1876;

// Folder names are matched without regard to case, so "TEST2000" finds "Test2000.lg".
bool RefuseExistingLeague(const CString& folderName) {
    if (!IsFolder(g_programFolder + folderName)) return false;
    ShowInfoBox("A league of that name", "exists already !");
    return true;
}

// Used both as the lower bound of the year prompt and again at "CONTINUE", because the players
// option can change after the year was typed.
int FirstStartingYear(int playersOption) { return playersOption == REAL_PLAYERS ? FIRST_DATABASE_YEAR : 1; }

void DrawPanel(int x, int y, int width, int height) { BlitSurface(g_schedb1Surface, x, y, width, height, 0); }

void DrawValue(int x, int y, const CString& text) {
    SelectFontIndex(1);
    SetAlign(6);
    SetTextColorIndex(0);
    PutText(x, y, text);
}

}  // namespace

// The first Draw comes before Run so that the first page and its buttons are there when commands
// begin to arrive.
void RunCreateLeague() {
    auto* screen = new CCreateLeagueScreen;
    screen->Draw();
    screen->Run();
    delete screen;
}

void CCreateLeagueScreen::Draw() {
    DrawScreenFrame("");
    SelectFontIndex(3);
    PutTitleText("Create League");
    // Both pages share one button list. Without clearing it, a switch to the custom page would
    // leave the first page's buttons in place, and each redraw would add the same ones again.
    ClearButtons();
    if (m_customPage)
        DrawCustomPage();
    else
        DrawFirstPage();
    FlipScreen();
    FocusFirst();
}

void CCreateLeagueScreen::DrawFirstPage() {
    AddButtons(kFirstPage, 1);
}

void CCreateLeagueScreen::DrawCustomPage() {
    DrawPanel(100, 100, 295, 30);
    AddButton(105, 105, 350, 125, 10, 0, "Number of Leagues :");
    DrawValue(370, 106, IntToText(m_leagueCount));
    DrawPanel(405, 100, 295, 30);
    AddButton(410, 105, 655, 125, 11, 0, "Number of Divisions in a League :");
    DrawValue(675, 106, IntToText(m_divisionCount));
    for (int s = 0; s < m_leagueCount; ++s) {
        const int left = s == 0 ? 100 : 405;
        DrawPanel(left, 140, 295, 90);
        for (int d = 0; d < m_divisionCount; ++d) {
            const int top = 145 + 30 * d;
            // The command encodes league and division as 20 + 10 * s + d + 1: the third division
            // of the second league (s = 1, d = 2) gets 33. HandleCustomCommand undoes this sum, so
            // the two must change together.
            AddButton(left + 5, top, left + 250, top + 20, 20 + 10 * s + d + 1, 0,
                      "Number of Teams in Division " + IntToText(d + 1) + " :");
            DrawValue(left + 275, top + 2, IntToText(m_teamsPerDivision[s][d]));
        }
    }
    DrawPanel(100, 300, 295, 30);
    AddButton(105, 305, 280, 325, 4, 0, "Players :");
    DrawValue(340, 306, kPlayersOptions[m_playersOption]);
    DrawPanel(405, 300, 295, 30);
    AddButton(410, 305, 580, 325, 5, 0, "Record Book :");
    DrawValue(650, 306, m_blankRecordBook ? "Blank" : "Real Records");
    DrawPanel(100, 350, 295, 30);
    AddButton(105, 355, 280, 375, 6, 0, "League Starting Year :");
    DrawValue(340, 356, IntToText(m_startYear));
    AddButton(320, 460, 480, 490, 7, 0, "CONTINUE");
    AddButton(350, 500, 450, 520, CMD_QUIT, 0, "Cancel");
}

// A command ends in one of two ways. A finished or refused creation sets g_command to CMD_QUIT and
// returns; a changed setting or a cancelled prompt falls through to the end, where the command is
// cleared and the page drawn again with the new values.
void CCreateLeagueScreen::HandleCommand(int command) {
    switch (command) {
        case 1:
        case 2:
            CreateStandardLeague(command);
            g_command = CMD_QUIT;
            return;
        case 3:
            m_customPage = 1;
            break;
        case 40:
            // The year goes straight into m_startYear, which CreateHistoricLeague reads for its
            // structure, names and import.
            if (!PromptWholeNumber("Enter Year :", "(1900 ... 2000)", 1900, 2000, m_startYear, "Enter a year")) break;
            CreateHistoricLeague();
            g_command = CMD_QUIT;
            return;
        default:
            // On the first page an unlisted command, such as "Cancel", returns with g_command
            // untouched.
            if (!m_customPage) return;
            HandleCustomCommand(command);
            // True after a completed "CONTINUE"; a redraw here would also clear the command that
            // closes the screen.
            if (g_command == CMD_QUIT) return;
            break;
    }
    g_command = 0;
    Draw();
}

void CCreateLeagueScreen::HandleCustomCommand(int command) {
    switch (command) {
        case 4: m_playersOption = (m_playersOption + 1) % 3; break;
        case 5: m_blankRecordBook = m_blankRecordBook ? 0 : 1; break;
        case 6:
            // The year goes into a 16-bit field: a year no calendar of the game has keeps the old one.
            PromptWholeNumber("Enter starting year :", "", FirstStartingYear(m_playersOption), 9999, m_startYear,
                              "Enter a year");
            break;
        case 7:
            // The year may have been typed under another players option: 1850 is accepted for
            // fictional players, and switching to real players afterwards must not carry it below
            // 1876. Returning without CMD_QUIT keeps the page open for a correction.
            if (m_startYear < FirstStartingYear(m_playersOption)) {
                ShowInfoBox("Real players start in " + IntToText(FIRST_DATABASE_YEAR), "or later !");
                return;
            }
            if (!CheckCustomStructure()) return;
            CreateCustomLeague();
            g_command = CMD_QUIT;
            return;
        // Cycles 1, 2, 1 here and 1, 2, 3, 1 in the next case, so neither count can reach 0 or
        // leave the bounds of m_teamsPerDivision.
        case 10: m_leagueCount = m_leagueCount % 2 + 1; break;
        case 11: m_divisionCount = m_divisionCount % 3 + 1; break;
        case 21: case 22: case 23: case 31: case 32: case 33:
            // Decodes the command: 32 gives 32 / 10 - 2 = 1 and 32 % 10 - 1 = 1, the second
            // division of the second league. The case labels keep both indexes inside the array.
            PromptWholeNumber("Enter number of teams:", "", 0, MAX_TEAMS_PER_DIVISION,
                              m_teamsPerDivision[command / 10 - 2][command % 10 - 1], "Enter a number of teams");
            break;
        default: break;
    }
}

// Counts only the leagues and divisions on display, so numbers left in hidden divisions do not
// matter. The odd box appears once even if both leagues are odd, but the sum runs on, so an odd
// structure of more than 40 teams shows two boxes.
bool CCreateLeagueScreen::CheckCustomStructure() {
    bool odd = false;
    int total = 0;
    for (int s = 0; s < m_leagueCount; ++s) {
        int teams = 0;
        for (int d = 0; d < m_divisionCount; ++d) teams += m_teamsPerDivision[s][d];
        if (!odd && teams % 2 != 0) {
            odd = true;
            ShowInfoBox("Each league has to have", "an even number of teams !");
        }
        total += teams;
    }
    if (total > MAX_LEAGUE_TEAMS) ShowInfoBox(" Too many teams !", "Max. 40 teams are allowed.");
    // A league folder without a club is one no load takes.
    if (!odd && total == 0) ShowInfoBox("A league needs at least one team !", "");
    return !odd && total > 0 && total <= MAX_LEAGUE_TEAMS;
}

// Copies all six team counts, including those past leagueCount and divisionCount; a reader must go
// by the two counts.
CNewLeagueStructure CCreateLeagueScreen::Structure() const {
    CNewLeagueStructure structure;
    structure.leagueCount = m_leagueCount;
    structure.divisionCount = m_divisionCount;
    for (int s = 0; s < 2; ++s)
        for (int d = 0; d < 3; ++d) structure.teamsPerDivision[s][d] = m_teamsPerDivision[s][d];
    return structure;
}

// Shared by the custom and historic creation. The order matters to the user: the name is judged
// first, then the folder, then the template set "2000", and nothing has been made when it returns.
CString CCreateLeagueScreen::AskLeagueName() {
    const CString name = PromptText("Enter League Name :", "");
    if (name.IsEmpty()) return name;
    // A name with a path in it would make the league somewhere else.
    if (!IsValidLeagueName(name)) {
        ShowInfoBox("Invalid league name !", "");
        return CString();
    }
    if (RefuseExistingLeague(name + ".lg")) return CString();
    const CString missing = MissingTemplateFile("2000");
    if (!missing.IsEmpty()) {
        ShowInfoBox("Template file missing :", missing);
        return CString();
    }
    return name;
}

void CCreateLeagueScreen::CreateStandardLeague(int templateChoice) {
    const char* yearText = templateChoice == 1 ? "2000" : "1999";
    const CString name = PromptText("Enter League Name :", "");
    // An empty name (also Esc) would make the folder ".lg"; a name with a path in it would make
    // the league somewhere else. Both are refused before anything is made.
    if (!IsValidLeagueName(name)) {
        ShowInfoBox("Invalid league name !", "");
        return;
    }
    const CString missing = MissingTemplateFile(yearText);
    if (!missing.IsEmpty()) {
        ShowInfoBox("Template file missing :", missing);
        return;
    }
    const CString folderName = name + ".lg";
    const CString folder = g_programFolder + folderName;
    if (RefuseExistingLeague(folderName)) return;
    ShowWaitBox("CREATING LEAGUE");
    // The league is made whole under a name no chooser lists and then renamed: a kill at any
    // moment leaves either no new league or a complete one.
    const CString buildName = folderName + ".new";
    const CString building = g_programFolder + buildName;
    // Clears what an interrupted creation of the same name may have left, so that no old file
    // mixes with the new copies.
    RemoveLeagueFolder(building);
    if (!MakeFolder(building)) {
        // Names the final folder, not the temporary one with ".new", which the user never typed.
        ShowInfoBox("Could not create folder", folder);
        return;
    }
    const CString source = TemplateFolder(yearText);
    for (const char* file : kLeagueFiles) {
        if (CopyFileTo(source + file, building + "/" + file)) continue;
        // A copy that fails leaves no half-made league behind.
        RemoveLeagueFolder(building);
        ShowInfoBox("Could not copy file", source + file);
        return;
    }
    MakeLeagueSubfolders(building + "/");

    // The running league must be saved while it is still the active one. A failed save is reported
    // but does not stop the creation.
    if (!SaveRunningLeague()) ReportFailedSave("Its changes since its last save were not kept.");
    // Taken before the switch, so that FinishNewLeague is given the league that was active until
    // now.
    const CString previousName = g_leagueName;
    // From here the league is worked on inside the ".new" folder; FinishNewLeague receives the
    // final name.
    SwitchToNewLeague(buildName);
    ReadActiveLeague();
    TextToField(name, g_league->m_name, 25);
    if (AskYesNo("Start league with a draft ?", "")) g_league->ReleaseAllAndStartDraft();
    CString failedPath;
    if (!FinishNewLeague(folderName, previousName, failedPath)) ReportUnfinishedLeague(failedPath, folder, "Could not create folder");
}

// The one path tells the two failures apart: equal to the final folder means the folder itself
// failed, anything else is a file. The caller supplies the folder text because the creations word
// it differently.
void CCreateLeagueScreen::ReportUnfinishedLeague(const CString& failedPath, const CString& folder, const char* folderMessage) {
    if (failedPath == folder)
        ShowInfoBox(folderMessage, folder);
    else
        ShowInfoBox("Could not write file", ShownPath(failedPath));
}
