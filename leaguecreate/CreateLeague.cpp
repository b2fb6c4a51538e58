#include "leaguecreate/CreateLeague.h"

#include "core/Helpers.h"
#include "core/Journal.h"
#include "leaguecreate/ButtonTable.h"
#include "leaguecreate/LeagueFolder.h"
#include "model/League.h"
#include "model/Player.h"
#include "platform/Paths.h"
#include "ui/Dialogs.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/Window.h"

namespace {


constexpr CButtonSpec kFirstPage[] = {
    {"Standard 2000 Career", 100, 260, 350, 310, 1}, {"Standard 1999 Replay", 450, 260, 700, 310, 2},
    {"Custom League", 100, 340, 350, 390, 3},        {"Historic League", 450, 340, 700, 390, 40},
    {"Cancel", 350, 500, 450, 520, CMD_QUIT},
};

}  // namespace

void RunCreateLeague() {
    auto* screen = new CCreateLeagueScreen;
    screen->Draw();
    screen->Run();
    delete screen;
}

void CCreateLeagueScreen::Draw() {
    DrawScreenFrame("");
    SelectFontIndex(3);
    PutShadowText(150, 30, "Create League");
    ClearButtons();
    for (const CButtonSpec& b : kFirstPage) AddButton(b.left, b.top, b.right, b.bottom, b.command, 1, b.caption);
    FlipScreen();
    FocusFirst();
}

void CCreateLeagueScreen::HandleCommand(int command) {
    switch (command) {
        case 1:
        case 2:
            CreateStandardLeague(command);
            g_command = CMD_QUIT;
            return;
        case 3:   // the custom and historic leagues are not offered yet: back to the screen
        case 40:
            break;
        default: return;
    }
    g_command = 0;
    Draw();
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
    ShowWaitBox("CREATING LEAGUE");
    if (IsFolder(folder)) {
        ShowInfoBox("Could not create folder", folder);
        return;
    }
    // The league is made whole under a name no chooser lists and then renamed: a kill at any
    // moment leaves either no new league or a complete one.
    const CString buildName = folderName + ".new";
    const CString building = g_programFolder + buildName;
    RemoveLeagueFolder(building);
    if (!MakeFolder(building)) {
        ShowInfoBox("Could not create folder", folder);
        return;
    }
    const CString source = TemplateFolder(yearText);
    for (const char* file : kLeagueFiles) {
        if (CopyFileTo(source + file, building + "\\" + file)) continue;
        // A copy that fails leaves no half-made league behind.
        RemoveLeagueFolder(building);
        ShowInfoBox("Could not copy file", source + file);
        return;
    }
    MakeLeagueSubfolders(building + "\\");

    SaveAndDropActiveLeague();
    const CString previousName = g_leagueName;
    g_leagueName = buildName;
    LoadActiveLeague();
    TextToField(name, g_league->m_name, 25);
    if (AskYesNo("Start league with a draft ?", "")) g_league->ReleaseAllAndStartDraft();
    g_league->WriteFile();
    WriteAllPlayers();
    if (!MakeFolderDurable(building) || !RenameDurable(building, folder)) {
        RemoveLeagueFolder(building);
        g_players.DeleteAll();
        g_leagueName = previousName;
        LoadActiveLeague();
        ShowInfoBox("Could not create folder", folder);
        return;
    }
    g_leagueName = folderName;
}
