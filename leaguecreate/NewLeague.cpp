/*
 * Makes a league in a folder with ".new" added to its name and renames it only once its files are
 * written, so a half-made league never bears the final name. BeginNewLeague copies the template
 * files there, saves the running league and puts the copy in play. SetUpNewLeague reshapes
 * whichever league is in play, so it belongs after that and before FinishNewLeague, which writes,
 * renames or falls back to AbandonNewLeague. The steps share g_league, g_leagueName and g_players,
 * and the earlier league's damaged-file mark is set aside meanwhile.
 */
#include "leaguecreate/NewLeague.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "core/Helpers.h"
#include "core/Journal.h"
#include "leaguecreate/LeagueFolder.h"
#include "model/ActiveLeague.h"
#include "leaguecreate/LeagueTemplate.h"
#include "model/League.h"
#include "model/Player.h"
#include "model/ScheduleDay.h"
#include "model/Team.h"
#include "platform/Paths.h"
#include "model/FailedSave.h"

namespace {

// In the game's 365-day year January to March take 31 + 28 + 31 = 90 days. SetUpNewLeague also
// sets month 4 and day 1 by hand, so those must change together with this number.
constexpr int NEW_LEAGUE_OPENING_DAY = 91;   // 1 April
constexpr int NEW_CLUB_PARK = 31;

// The playoff format by sub-leagues and divisions: rounds, best-of lengths and round names.
struct CPlayoffFormat {
    int rounds;
    int bestOf[3];
    const char* names[3];
};

// Indexed by sub-leagues less one, then divisions less one: [0][0], a single undivided league, has
// no playoffs, and [1][2] has three rounds, best of 5, 7 and 7.
constexpr CPlayoffFormat kPlayoffFormats[2][3] = {
    {{0, {0, 0, 0}, {}},
     {1, {7, 0, 0}, {"World Championship"}},
     {2, {0, 7, 7}, {"League Series", "World Championship"}}},
    {{1, {7, 0, 0}, {"World Championship"}},
     {2, {7, 7, 0}, {"League Series", "World Championship"}},
     {3, {5, 7, 7}, {"Divisional Series", "League Series", "World Championship"}}},
};

}  // namespace

// The clearing relies on m_bestOf standing before m_roundNames in CLeagueRecord. The names lie
// outside the cleared block, so those past the format's last round keep their earlier text.
void SetPlayoffFormat(CLeague& league, int subLeagueCount, int divisionCount) {
    // The block from the best-of lengths to the last series win.
    std::memset(league.m_bestOf, 0, offsetof(CLeagueRecord, m_roundNames) - offsetof(CLeagueRecord, m_bestOf));
    // A division count outside 1..2 takes the last row, as 3 does.
    const int row = divisionCount == 1 || divisionCount == 2 ? divisionCount - 1 : 2;
    const CPlayoffFormat& format = kPlayoffFormats[std::clamp(subLeagueCount, 1, 2) - 1][row];
    league.m_playoffRounds = static_cast<uint8_t>(format.rounds);
    for (int r = 0; r < 3; ++r) league.m_bestOf[r] = static_cast<uint8_t>(format.bestOf[r]);
    for (int r = 0; r < format.rounds; ++r) TextToField(format.names[r], league.m_roundNames[r], sizeof league.m_roundNames[r]);
}

namespace {

// The sub-league and designated hitter are left for JoinClubsToSubLeagues, as the sub-leagues'
// club ranges are not known yet.
void WriteClubs(int teamCount, const CNewLeagueNames& names) {
    for (int n = 1; n <= teamCount; ++n) {
        CTeam team;
        CTeamRecord& r = team.m_record;
        r.m_teamNumber = static_cast<uint8_t>(n);
        TextToField(names.teamName(n), r.m_name, sizeof r.m_name);
        TextToField(names.teamAbbreviation(n), r.m_abbreviation, 3);
        r.m_homePark = NEW_CLUB_PARK;
        r.m_rotationSize = 5;
        r.m_nextStarter = 1;
        team.WriteRecord(n);
    }
}

// Clubs are numbered without gaps across divisions and sub-leagues: with two divisions of 5 in
// each, the first holds 1 to 10 and the second starts at 11. A sub-league without clubs gets a
// last team one below its first, so loops over its range do nothing.
void FillSubLeagues(CLeague& league, const CNewLeagueStructure& structure, const CNewLeagueNames& names) {
    int counter = 1;
    for (int s = 0; s < structure.leagueCount; ++s) {
        CSubLeague& sub = league.m_subLeagues[s];
        TextToField("League " + IntToText(s + 1), sub.m_name, sizeof sub.m_name);
        TextToField(names.subLeagueAbbreviations[s], sub.m_abbreviation, sizeof sub.m_abbreviation);
        for (int d = 0; d < 3; ++d)
            TextToField("Division " + IntToText(d + 1), sub.m_divisionNames[d], sizeof sub.m_divisionNames[d]);
        sub.m_firstTeam = static_cast<uint8_t>(counter);
        for (int d = 0; d < structure.divisionCount; ++d)
            for (int k = 0; k < structure.TeamsIn(s, d); ++k) sub.m_teams[d][k] = static_cast<uint8_t>(counter++);
        sub.m_lastTeam = static_cast<uint8_t>(counter - 1);
        sub.m_divisionCount = static_cast<uint8_t>(structure.divisionCount);
    }
}

void JoinClubsToSubLeagues(const CLeague& league, const CNewLeagueStructure& structure) {
    for (int s = 0; s < structure.leagueCount; ++s) {
        const CSubLeague& sub = league.m_subLeagues[s];
        for (int n = sub.m_firstTeam; n <= sub.m_lastTeam; ++n) {
            CTeam team;
            team.ReadRecord(n);
            team.m_record.m_subLeague = static_cast<uint8_t>(s);
            team.m_record.m_useDh = sub.m_designatedHitter;
            team.WriteRecord(n);
        }
    }
}

// The template's schedule keeps its own year's weekdays: every day gets the weekday it has in
// the league's year.
void StampWeekdays(int year) {
    CScheduleDay day;
    // The game's year has no 29 February, but weekdays follow the real calendar. In 2000, day 59
    // (28 February) is a Monday and day 60 (1 March) a Wednesday.
    for (int d = 1; d <= 365; ++d) {
        day.Read(d);
        int month;
        int dayOfMonth;
        DayToDate(d, month, dayOfMonth);
        day.m_record.m_weekday = static_cast<uint8_t>(WeekdayOf(year, month, dayOfMonth));
        day.Write(d);
    }
}

}  // namespace

// Divisions not in use count 0 clubs, whatever the array holds there, so callers may ask for all
// three.
int CNewLeagueStructure::TeamsIn(int subLeague, int division) const {
    if (subLeague < 0 || subLeague >= leagueCount || division < 0 || division >= divisionCount) return 0;
    return std::clamp(teamsPerDivision[subLeague][division], 0, 10);
}

int CNewLeagueStructure::TeamsInSubLeague(int subLeague) const {
    int teams = 0;
    for (int d = 0; d < 3; ++d) teams += TeamsIn(subLeague, d);
    return teams;
}

int CNewLeagueStructure::TeamCount() const { return TeamsInSubLeague(0) + TeamsInSubLeague(1); }

std::vector<const char*> NewLeagueFiles(bool withPlayers, bool withRecords) {
    std::vector<const char*> files = {"league.dat", "schedule.dat"};
    if (withPlayers) files.push_back("players.dat");
    files.push_back("park.dat");
    files.push_back("teams.dat");
    if (withRecords) files.push_back("records.dat");
    return files;
}

namespace {

// The damaged file of the league in play when a new league was begun (empty when it was loaded).
CString& DamagedBeforeNewLeague() {
    static CString damaged;
    return damaged;
}

}  // namespace

// Call it only after the running league is saved, since league file paths follow g_leagueName. One
// mark is held: a second switch overwrites the first.
void SwitchToNewLeague(const CString& buildName) {
    DamagedBeforeNewLeague() = g_league->m_damagedFile;
    g_league->m_damagedFile.Empty();
    g_leagueName = buildName;
}

bool BeginNewLeague(const CString& folderName, const std::vector<const char*>& templateFiles, CString& failedPath) {
    const CString folder = g_programFolder + folderName;
    const CString building = folder + ".new";
    failedPath = folder;
    if (IsFolder(folder)) return false;
    // Clears what an interrupted attempt may have left under the building name.
    RemoveLeagueFolder(building);
    if (!MakeFolder(building)) return false;
    const CString source = TemplateFolder("2000");
    for (const char* file : templateFiles) {
        if (CopyFileTo(source + file, building + "/" + file)) continue;
        RemoveLeagueFolder(building);
        failedPath = source + file;
        return false;
    }
    MakeLeagueSubfolders(building + "/");
    // Up to here a failure leaves the running league in play and untouched. The save must precede
    // emptying g_players and the switch; if it fails, that is reported and the new league still
    // goes ahead.
    if (!SaveRunningLeague()) ReportFailedSave("Its changes since its last save were not kept.");
    g_players.DeleteAll();
    SwitchToNewLeague(folderName + ".new");
    g_league->ReadFile();
    return true;
}

void AbandonNewLeague(const CString& folderName, const CString& previousLeague) {
    RemoveLeagueFolder(g_programFolder + folderName + ".new");
    g_leagueName = previousLeague;
    g_league->m_damagedFile = DamagedBeforeNewLeague();
    if (g_league->IsLoaded()) ReadActiveLeague();
}

bool FinishNewLeague(const CString& folderName, const CString& previousLeague, CString& failedPath) {
    const CString folder = g_programFolder + folderName;
    const CString building = folder + ".new";
    // A league whose files did not all reach the disk is never given its name.
    failedPath = !g_league->WriteFile() ? folder + "\\league.dat" : !WriteAllPlayers() ? folder + "\\players.dat" : CString();
    // The folder is made durable before the rename, so the final name cannot reach the disk ahead
    // of the contents.
    if (failedPath.IsEmpty() && MakeFolderDurable(building) && RenameDurable(building, folder)) {
        g_leagueName = folderName;
        return true;
    }
    if (failedPath.IsEmpty()) failedPath = folder;
    // Deletes the building folder too, so a failed finish cannot be tried again without a new
    // BeginNewLeague.
    AbandonNewLeague(folderName, previousLeague);
    return false;
}

void SetUpNewLeague(const CString& name, int year, const CNewLeagueStructure& structure, const CNewLeagueNames& names) {
    CLeague& league = *g_league;
    league.m_financialSystem = 0;
    league.m_allStarDay = 0;
    TextToField(name, league.m_name, 25);
    league.m_subLeagueCount = static_cast<int16_t>(structure.leagueCount);
    league.m_activeRosterLimit = 25;
    league.m_currentDay = league.m_openingDay = NEW_LEAGUE_OPENING_DAY;
    league.m_gameCounter = 1;
    league.m_month = 4;
    league.m_dayOfMonth = 1;
    league.m_year = static_cast<int16_t>(year);
    league.m_leagueMode = 0;
    // FillSubLeagues writes only the places it uses; without this the template's clubs would
    // remain in the others.
    for (CSubLeague& sub : league.m_subLeagues)
        for (int d = 0; d < 3; ++d) std::memset(sub.m_teams[d], 0, sizeof sub.m_teams[d]);

    const int teamCount = structure.TeamCount();
    league.m_teamCount = static_cast<int16_t>(teamCount);
    WriteClubs(teamCount, names);
    FillSubLeagues(league, structure, names);
    // Must come before JoinClubsToSubLeagues, which copies this setting into each club's record.
    if (names.firstWithoutDh) league.m_subLeagues[0].m_designatedHitter = 0;
    league.WriteFile();
    JoinClubsToSubLeagues(league, structure);
    SetPlayoffFormat(league, structure.leagueCount, structure.divisionCount);

    league.ClearSchedule();
    StampWeekdays(year);
    league.m_weekday = static_cast<int16_t>(WeekdayOf(year, 4, 1));
    // Written again because the playoff format and weekday were set after the first write.
    league.WriteFile();
}
