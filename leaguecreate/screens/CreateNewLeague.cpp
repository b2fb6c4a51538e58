// The custom and the historic creation of the league creation screen.
#include "core/Folders.h"
#include "core/Helpers.h"
#include "leaguecreate/screens/CreateLeague.h"
#include "leaguecreate/HistoricImport.h"
#include "leaguecreate/HistoricLeague.h"
#include "leaguecreate/LeagueFolder.h"
#include "leaguecreate/NewLeague.h"
#include "model/League.h"
#include "model/Player.h"
#include "season/PlayerGeneration.h"
#include "core/UserDialogs.h"

namespace {

// The numbers handed to the functions become the names, so team 7 is "Team 7" with the
// abbreviation "T7". Both sub-league abbreviations are set even when the league has only one.
CNewLeagueNames CustomNames() {
    CNewLeagueNames names;
    names.teamName = [](int n) { return "Team " + IntToText(n); };
    names.teamAbbreviation = [](int n) { return "T" + IntToText(n); };
    names.subLeagueAbbreviations[0] = "L1";
    names.subLeagueAbbreviations[1] = "L2";
    return names;
}

// Every player of the new league unsigned, released from the template's clubs and offered in a
// draft that "Continue League" opens.
void StartWithDraft() {
    // The players are read first because the loop marks the objects in g_players; the draft starts
    // once they are all marked.
    ReadAllPlayers();
    for (int k = 0; k < g_players.GetSize(); ++k) g_players.GetItem<CPlayer>(k)->m_unsigned = 1;
    g_league->ReleaseAllAndStartDraft();
}

}  // namespace

// Builds in a fixed order: files, player count, structure, players, draft, finish. Each later step
// works on the league the earlier ones set up.
void CCreateLeagueScreen::CreateCustomLeague() {
    const CString name = AskLeagueName();
    if (name.IsEmpty()) return;
    const CString folderName = name + ".lg";
    const CString previous = g_leagueName;
    UserDialogs().ShowWaitBox("CREATING LEAGUE");
    CString failed;
    if (!BeginNewLeague(folderName, NewLeagueFiles(m_playersOption == REAL_PLAYERS, !m_blankRecordBook), failed)) {
        UserDialogs().ShowInfoBox("Could not create folder", failed);
        return;
    }
    // Without the template's players the count starts at 0. It has to be written before
    // GenerateLeaguePlayers, or the reset would follow the players just made.
    if (m_playersOption != REAL_PLAYERS) WritePlayerCount(0);
    const CNewLeagueStructure structure = Structure();
    SetUpNewLeague(name, m_startYear, structure, CustomNames());
    if (m_playersOption == FICTIONAL_PLAYERS) {
        UserDialogs().ShowWaitBox("GENERATING PLAYERS");
        GenerateLeaguePlayers(structure.TeamCount());
    }
    // With "NONE" there is nobody to draft, so the step is left out.
    if (m_playersOption != NO_PLAYERS) StartWithDraft();
    CString failedPath;
    if (!FinishNewLeague(folderName, previous, failedPath))
        ReportUnfinishedLeague(failedPath, g_programFolder + folderName, "Could not create folder");
}

// Overwrites the same fields the custom page edits, so that Structure afterwards describes the
// year's leagues instead of the defaults.
void CCreateLeagueScreen::SetHistoricStructure() {
    const CNewLeagueStructure structure = HistoricStructure(m_startYear);
    m_leagueCount = structure.leagueCount;
    m_divisionCount = structure.divisionCount;
    for (int s = 0; s < 2; ++s)
        for (int d = 0; d < 3; ++d) m_teamsPerDivision[s][d] = structure.teamsPerDivision[s][d];
}

// Expects m_startYear to be set already; HandleCommand prompts for it before calling. Unlike the
// custom creation it starts no draft, since the import supplies the season's players.
void CCreateLeagueScreen::CreateHistoricLeague() {
    const CString name = AskLeagueName();
    if (name.IsEmpty()) return;
    const CString folderName = name + ".lg";
    const CString previous = g_leagueName;
    CString failed;
    if (!BeginNewLeague(folderName, NewLeagueFiles(false, false), failed)) {
        UserDialogs().ShowInfoBox("Could not create folder !", failed);
        return;
    }
    // A league whose import brings no players (the database not given) still has its count.
    WritePlayerCount(0);
    UserDialogs().ShowWaitBox("CREATING LEAGUE");
    // Must come before Structure is called on the next line, which would otherwise return the
    // fields' earlier values.
    SetHistoricStructure();
    SetUpNewLeague(name, m_startYear, Structure(), HistoricNames(m_startYear));
    if (!ImportHistoricLeague(m_startYear)) {
        // A player the import could not write: the league is not made.
        AbandonNewLeague(folderName, previous);
        UserDialogs().ShowInfoBox("Could not write file", ShownPath(g_programFolder + folderName + "\\players.dat"));
        return;
    }
    // Runs after the import has succeeded and before the finish, so the totals take in the
    // imported players.
    g_league->RecalculateTotals();
    CString failedPath;
    if (!FinishNewLeague(folderName, previous, failedPath))
        ReportUnfinishedLeague(failedPath, g_programFolder + folderName, "Could not create folder !");
}
