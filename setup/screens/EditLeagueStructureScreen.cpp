/*
 * Draws the divisions of each sub-league as tables of club rows and turns the buttons beneath them
 * into changes of the league's structure. The edit buttons' commands reach HandleCommand, which
 * runs one edit, reloads m_structure and draws the whole screen again, whether the edit was done,
 * refused or called off. An edit first asks its questions through choosers and prompts, then
 * leaves the change itself to m_structure. The tables are read from g_league, so they show the
 * league's own records and not the copy an edit works through.
 */
#include "setup/screens/EditLeagueStructureScreen.h"

#include <algorithm>

#include "core/Helpers.h"
#include "model/League.h"
#include "model/Team.h"
#include "reports/LeagueTables.h"
#include "model/ClubNames.h"
#include "season/Standings.h"
#include "ui/Choosers.h"
#include "ui/Dialogs.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "ui/SaveNotice.h"
#include "ui/Window.h"

namespace {

enum StructureCommand {
    STRUCTURE_DELETE_TEAM = 1,
    STRUCTURE_ADD_TEAM = 2,
    STRUCTURE_EXCHANGE_TEAMS = 3,
    STRUCTURE_ADD_DIVISION = 4,
    STRUCTURE_DELETE_DIVISION = 5,
};

constexpr CButtonSpec kButtons[] = {
    {"Delete Team", 1, 570, 150, 600, STRUCTURE_DELETE_TEAM},
    {"Add Team", 150, 570, 300, 600, STRUCTURE_ADD_TEAM},
    {"Exchange Teams", 300, 570, 450, 600, STRUCTURE_EXCHANGE_TEAMS},
    {"Add Division", 450, 570, 600, 600, STRUCTURE_ADD_DIVISION},
    {"Delete Division", 600, 570, 740, 600, STRUCTURE_DELETE_DIVISION},
    {"Back", 740, 570, 800, 600, CMD_QUIT},
};

constexpr int KEY_SBACK1 = 1;

void Heading(int x, int y, const CString& text) {
    SelectFontIndex(2);
    SetTextColorIndex(6);
    SetAlign(6);
    PutShadowText(x, y, text);
}

// A row's text; a name is fitted to its room (a narrower cut of the font, then cut at its edge).
void RowText(int x, int y, int align, const CString& text, int room = 0) {
    SelectFontIndex(1);
    SetTextColorIndex(100);
    SetAlign(align);
    if (room > 0)
        PutFittedShadowText(x, y, text, room);
    else
        PutShadowText(x, y, text);
}

// The club's name in its row, up to three digits of wins.
constexpr int kRowNameRoom = 130;

// The nickname stands for the club, and only an empty one falls back to the full name. The columns
// are offsets from the row's left edge: with x at 25 the wins are put at 195 and the streak at
// 360, inside the strip of 350 that ends at 375.
void DrawTeamRow(int x, int y, const CTeamRecord& r) {
    BlitSurface(g_sback1Surface, x, y, 350, 20, KEY_SBACK1);
    const CString nickname = FieldToText(r.m_nickname, sizeof r.m_nickname);
    RowText(x + 10, y, 0, nickname.IsEmpty() ? FieldToText(r.m_name, sizeof r.m_name) : nickname, kRowNameRoom);
    RowText(x + 170, y, 2, IntToText(r.m_wins));
    RowText(x + 200, y, 2, IntToText(r.m_losses));
    RowText(x + 260, y, 2, PanelWinPctText(r.m_winPct));
    RowText(x + 300, y, 2, PanelGamesBehindText(r.m_gamesBehind));
    RowText(x + 335, y, 2, PanelStreakText(r.m_streak));
}

void TellPlayersDumped() { ShowInfoBox("The players have been dumped", "to the free agent pool."); }

// The refusals of a change, in the editor's words; a change that was done says nothing here.
void TellRefusal(StructureChange change) {
    switch (change) {
        case StructureChange::DivisionFull: ShowInfoBox("Already 10 teams in division !", ""); break;
        case StructureChange::TooManyTeams: ShowInfoBox(" Too many teams !", "Max. 40 teams are allowed."); break;
        case StructureChange::TooManyDivisions: ShowInfoBox("League has already 3 divisions.", ""); break;
        case StructureChange::LastTeams: ShowInfoBox("A league needs at least one team !", ""); break;
        default: break;
    }
}

}  // namespace

void CEditLeagueStructureScreen::Draw() {
    DrawLeagueScreenFrame("LEAGUE " + FieldToText(g_league->m_name, sizeof g_league->m_name), 9);
    // Draw runs again after each command, so the old buttons go before the set is added anew.
    ClearButtons();
    AddButtons(kButtons);
    DrawDivisionTables();
    FlipScreen();
    FocusFirst();
}

void CEditLeagueStructureScreen::DrawDivisionTables() {
    const CLeague& league = *g_league;
    for (int s = 0; s < ReportSubLeagueCount(); ++s) {
        const CSubLeague& sub = league.m_subLeagues[s];
        // Each sub-league has a column 400 wide, the first starting at x 25 and the second at 425.
        const int x = 25 + 400 * s;
        int y = 80;
        Heading(x + 175, 80, FieldToText(sub.m_name, sizeof sub.m_name));
        bool first = true;
        // Counts down, so the division with the highest index stands at the top. The smaller of
        // the two limits keeps d within the divisions this editor handles.
        for (int d = std::min<int>(sub.m_divisionCount, STRUCTURE_DIVISIONS) - 1; d >= 0; --d) {
            // The first division starts 40 below the sub-league's name, a later one 30 below the
            // last club. With two clubs in the first division, y goes from 80 to 120, its heading
            // stands at 110 and its clubs at 141 and 162; the next division then has y 192 and its
            // heading at 182.
            y += first ? 40 : 30;
            first = false;
            Heading(x + 175, y - 10, FieldToText(sub.m_divisionNames[d], sizeof sub.m_divisionNames[d]));
            CTeamArray teams;
            LoadDivisionTeams(sub, d, teams);
            for (int i = 0; i < teams.GetSize(); ++i) {
                y += 21;
                DrawTeamRow(x, y, teams.GetItem<CTeam>(i)->m_record);
            }
            // The clubs were loaded for this division's rows alone, so no pointer taken from the
            // array may be kept past this line.
            teams.DeleteAll();
        }
    }
}

void CEditLeagueStructureScreen::HandleCommand(int command) {
    switch (command) {
        case STRUCTURE_DELETE_TEAM: DeleteTeam(); break;
        case STRUCTURE_ADD_TEAM: AddTeam(); break;
        case STRUCTURE_EXCHANGE_TEAMS: ExchangeTeams(); break;
        case STRUCTURE_ADD_DIVISION: AddDivision(); break;
        case STRUCTURE_DELETE_DIVISION: DeleteDivision(); break;
        default: break;
    }
    // The clubs as the league now holds them (also after a save that failed and was read back).
    m_structure.Load();
    // Cleared before the redraw, so that the command just handled does not stay behind in
    // g_command.
    g_command = 0;
    Draw();
}

void CEditLeagueStructureScreen::DeleteTeam() {
    const int team = ChooseTeam("Choose Team");
    if (team == CHOSE_NOTHING) return;
    // Tested before the question, so nobody is asked to confirm a deletion that would then be
    // refused.
    if (const StructureChange refusal = m_structure.MayDeleteTeam(team); refusal != StructureChange::Done) {
        TellRefusal(refusal);
        return;
    }
    if (!AskYesNo("Delete " + GetTeamName(team) + " ?", "")) return;
    // The notice about the players hangs on the step's result, so it does not appear when the step
    // reports failure.
    if (SaveLeagueStep([this, team] { m_structure.DeleteTeam(team); }, "The team was not deleted.")) TellPlayersDumped();
}

void CEditLeagueStructureScreen::AddTeam() {
    const int division = ChooseDivision("Choose Division");
    // The chosen division comes as one number, ten times the sub-league plus the division: 12 is
    // sub-league 1, division 2.
    if (division == CHOSE_NO_DIVISION || division < 0) return;
    // Starts as Done, so TellRefusal stays silent if the step ends without setting it. The lambda
    // writes to this local by reference and must therefore have run before SaveLeagueStep returns.
    StructureChange change = StructureChange::Done;
    SaveLeagueStep([this, division, &change] { change = m_structure.AddTeam(division / 10, division % 10); },
                   "The team was not added.");
    TellRefusal(change);
}

void CEditLeagueStructureScreen::ExchangeTeams() {
    const int second = ChooseTeam("Choose Team 2");
    if (second == CHOSE_NOTHING) return;
    const int first = ChooseTeam("Choose Team 1");
    // A club that m_structure cannot find ends the edit without a message, before the question is
    // asked.
    if (first == CHOSE_NOTHING || !m_structure.FindTeam(first) || !m_structure.FindTeam(second)) return;
    if (!AskYesNo("Exchange " + GetTeamName(first) + " and " + GetTeamName(second) + " ?", "")) return;
    SaveLeagueStep([this, first, second] { m_structure.ExchangeTeams(first, second); }, "The teams were not exchanged.");
}

void CEditLeagueStructureScreen::AddDivision() {
    const CLeague& league = *g_league;
    CString choices = "( 1 = " + FieldToText(league.m_subLeagues[0].m_name, sizeof league.m_subLeagues[0].m_name);
    if (league.m_subLeagueCount == 2)
        choices += ", 2 = " + FieldToText(league.m_subLeagues[1].m_name, sizeof league.m_subLeagues[1].m_name);
    choices += " )";
    int64_t answer = 0;
    if (!PromptWholeNumber("Choose League :", choices, 1, 2, answer, "Choose a league")) return;
    // The user counts the leagues from 1, the array from 0: the answer 1 means m_subLeagues[0].
    TellRefusal(m_structure.AddDivision(static_cast<int>(answer) - 1));
}

void CEditLeagueStructureScreen::DeleteDivision() {
    const int division = ChooseDivision("Choose Division");
    if (division == CHOSE_NO_DIVISION || division < 0) return;
    const int s = division / 10;
    const int d = division % 10;
    if (const StructureChange refusal = m_structure.MayDeleteDivision(s, d); refusal != StructureChange::Done) {
        TellRefusal(refusal);
        return;
    }
    const CSubLeague& sub = g_league->m_subLeagues[s];
    // The name is read for the question while the division still stands. The step below takes s
    // and d by value and needs nothing from sub.
    if (!AskYesNo("Delete " + FieldToText(sub.m_divisionNames[d], sizeof sub.m_divisionNames[d]) + " ?", "")) return;
    if (SaveLeagueStep([this, s, d] { m_structure.DeleteDivision(s, d); }, "The division was not deleted."))
        TellPlayersDumped();
}
