#include "season/screens/ReportMenuScreen.h"

#include "core/Folders.h"
#include "reports/HtmlSite.h"
#include "reports/screens/HtmlOptionsScreen.h"
#include "reports/Reports.h"
#include "reports/SitePages.h"
#include "ui/Dialogs.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/TextViewerScreen.h"

namespace {

constexpr int HTML_SITE_CHOICE = 9;
constexpr int HTML_OPTIONS_CONTINUE = 1000;

struct CReportChoice {
    const char* caption;
    int left;
    int top;
    int right;
    int bottom;
    const char* title;        // the viewer's title
    const char* file;         // the file it shows
    bool (*writer)();         // writes the report first; null for a news file
};

constexpr const char* REPORT_FILE = "news\\report.txt";

const CReportChoice kReportChoices[] = {
    {"League News", 325, 220, 475, 240, "League News", "news\\lnews.txt", nullptr},
    {"Injury News", 325, 245, 475, 265, "League Injuries", "news\\linj.txt", nullptr},
    {"Trading News", 325, 270, 475, 290, "Signings / Trades", "news\\ltrans.txt", nullptr},
    {"League Batting", 325, 295, 475, 315, "League Batting", REPORT_FILE, WriteLeagueBattingReport},
    {"League Pitching", 325, 320, 475, 340, "League Pitching", REPORT_FILE, WriteLeaguePitchingReport},
    {"League Fielding", 325, 345, 475, 365, "League Fielding", REPORT_FILE, WriteLeagueFieldingReport},
    {"Standings Report", 325, 370, 475, 390, "League Standings", REPORT_FILE, WriteStandingsReport},
    {"Financial Report", 325, 395, 475, 415, "Team Finances", REPORT_FILE, WriteLeagueFinancialReport},
    {"MASTER HTML REPORT", 305, 425, 495, 445, nullptr, nullptr, nullptr},
};

void ExportHtmlSite() {
    auto* options = new CHtmlExportOptionsScreen();
    const int result = options->Run();
    delete options;
    if (result != HTML_OPTIONS_CONTINUE) return;
    // A refused folder or an unwritten page has been told; the site is then not complete.
    if (!GenerateHtmlSite()) return;
    // The index page named where it lies and as the disk spells it.
    ShowInfoBox("Export complete ! The index file is", SitePagePath("league.htm"));
}

}  // namespace

void CReportMenuScreen::Draw() {
    DrawDialogBox(300, 170, 210, 500, 450);
    ResetDrawColor();
    SelectFontIndex(3);
    SetTextColorIndex(6);
    SetAlign(0);
    PutShadowText(320, 180, "Choose a Report:");
    ClearButtons();
    int code = 1;
    for (const CReportChoice& choice : kReportChoices)
        AddButton(choice.left, choice.top, choice.right, choice.bottom, code++, 0, choice.caption);
    FocusFirst();
}

int ChooseLeagueReport() {
    auto* box = new CReportMenuScreen();
    const int command = box->RunUntilCommand(true);
    delete box;
    return command == CMD_QUIT ? 0 : command;
}

void ShowLeagueNewsOrReport(int choice) {
    if (choice == HTML_SITE_CHOICE) {
        ExportHtmlSite();
        return;
    }
    if (choice < 1 || choice > HTML_SITE_CHOICE) return;
    const CReportChoice& entry = kReportChoices[choice - 1];
    // A report that could not be written is not shown: the file would hold the last one.
    if (entry.writer && !entry.writer()) return;
    ViewTextFile(LeagueFilePath(entry.file), entry.title);
}
