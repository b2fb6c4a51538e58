// The top ten of one sub-league for the site: nine batting and eight pitching lists of the
// season, each player measured against the games of the club that holds him now.
#include <algorithm>
#include <span>

#include "core/Helpers.h"
#include "model/Comparators.h"
#include "model/League.h"
#include "model/Player.h"
#include "model/Team.h"
#include "reports/LeagueTables.h"
#include "reports/ReportFile.h"
#include "reports/SitePages.h"

namespace {

// The number is also spelled out in every list title, so the titles must change with it.
constexpr int LIST_LENGTH = 10;

// Who a gathering pass takes from an organisation.
enum class CGathering { QualifiedBatters, QualifiedPitchers, Everybody };

// One list of the page. The comparator decides the order and m_value the printed number, so both
// must read the same statistic.
struct CLeaderList {
    const char* m_title;
    CompareFunc m_compare;
    // Copied to g_sortDescending before the sort: 1 for the lists led by the highest value, 0 for
    // ERA, where the lowest leads.
    int m_direction;
    CString (*m_value)(const CPlayer& player);
};

// Separate from kBattingLists because it ranks only qualified batters, while the counting lists
// take everybody.
constexpr CLeaderList kBattingAverageList = {"6  TOP 10 in BATTING AVG :", CmpPlayerSeasonBattingAvg, 1,
                                             [](const CPlayer& p) { return FloatToText(p.m_batSeason.m_avg, 3); }};
constexpr CLeaderList kBattingLists[] = {
    {"6  TOP 10 in HOMERUNS :", CmpPlayerSeasonHomeRuns, 1, [](const CPlayer& p) { return IntToText(p.m_batSeason.m_homeRuns); }},
    {"6  TOP 10 in RBI :", CmpPlayerSeasonRbi, 1, [](const CPlayer& p) { return IntToText(p.m_batSeason.m_rbi); }},
    {"6  TOP 10 in Doubles :", CmpPlayerSeasonDoubles, 1, [](const CPlayer& p) { return IntToText(p.m_batSeason.m_doubles); }},
    {"6  TOP 10 in Triples :", CmpPlayerSeasonTriples, 1, [](const CPlayer& p) { return IntToText(p.m_batSeason.m_triples); }},
    {"6  TOP 10 in Runs :", CmpPlayerSeasonRuns, 1, [](const CPlayer& p) { return IntToText(p.m_batSeason.m_runs); }},
    {"6  TOP 10 in Stolen Bases :", CmpPlayerSeasonStolenBases, 1, [](const CPlayer& p) { return IntToText(p.m_batSeason.m_stolenBases); }},
    {"6  TOP 10 in BB's :", CmpPlayerSeasonWalks, 1, [](const CPlayer& p) { return IntToText(p.m_batSeason.m_walks); }},
    {"6  TOP 10 in Strikeouts :", CmpPlayerSeasonStrikeouts, 1, [](const CPlayer& p) { return IntToText(p.m_batSeason.m_strikeouts); }},
};
// Ranks only qualified pitchers, and is the one list sorted with direction 0.
constexpr CLeaderList kEraList = {"6  TOP 10 in ERA :", CmpPlayerSeasonEra, 0,
                                  [](const CPlayer& p) { return FloatToText(p.m_pitSeason.m_era, 2); }};
constexpr CLeaderList kPitchingLists[] = {
    {"6  TOP 10 in WINS :", CmpPlayerSeasonWins, 1, [](const CPlayer& p) { return IntToText(p.m_pitSeason.m_wins); }},
    {"6  TOP 10 in LOSSES :", CmpPlayerSeasonLosses, 1, [](const CPlayer& p) { return IntToText(p.m_pitSeason.m_losses); }},
    {"6  TOP 10 in SAVES :", CmpPlayerSeasonSaves, 1, [](const CPlayer& p) { return IntToText(p.m_pitSeason.m_saves); }},
    {"6  TOP 10 in COMPLETE GAMES :", CmpPlayerSeasonCompleteGames, 1, [](const CPlayer& p) { return IntToText(p.m_pitSeason.m_completeGames); }},
    {"6  TOP 10 in SHUTOUTS :", CmpPlayerSeasonShutouts, 1, [](const CPlayer& p) { return IntToText(p.m_pitSeason.m_shutouts); }},
    {"6  TOP 10 in K's :", CmpPlayerSeasonPitchingStrikeouts, 1, [](const CPlayer& p) { return IntToText(p.m_pitSeason.m_strikeouts); }},
    {"6  TOP 10 in BB's :", CmpPlayerSeasonWalksAllowed, 1, [](const CPlayer& p) { return IntToText(p.m_pitSeason.m_walks); }},
};

// The limits come from the club whose organisation is being read. After 100 games a batter needs
// 310 at bats and a pitcher 100 innings; before the first game both limits are 0 and everyone
// passes.
bool Passes(CGathering gathering, const CPlayer& player, const CTeam& team) {
    switch (gathering) {
        case CGathering::QualifiedBatters: return player.m_batSeason.m_atBats >= QualifyingAtBats(team);
        case CGathering::QualifiedPitchers: return player.m_pitSeason.m_inningsPitched >= QualifyingInnings(team);
        case CGathering::Everybody: return true;
    }
    return false;
}

// The players of the sub-league's organisations, club by club in slot order, that pass.
void Gather(const CSubLeague& subLeague, CGathering gathering, CPlayerArray& players) {
    // The array only borrows its players, so it is emptied with SetSize and not with the DeleteAll
    // that the owning team arrays use.
    players.SetSize(0);
    // The stored range is cut to valid team numbers: a first team of 0 becomes 1, and a last team
    // above MAX_TEAMS becomes MAX_TEAMS. A range whose end lies before its start gathers nobody.
    const int first = std::max<int>(subLeague.m_firstTeam, 1);
    const int last = std::min<int>(subLeague.m_lastTeam, MAX_TEAMS);
    for (int number = first; number <= last; ++number) {
        CTeam team;
        team.ReadRecord(number);
        // Must come after ReadRecord and before the loop, which walks the m_players list for this
        // club.
        team.BuildOrganisationList();
        for (int i = 0; i < team.m_players.GetSize(); ++i) {
            CPlayer* player = team.m_players.GetItem<CPlayer>(i);
            // The pointer is used long after the local team is gone, so the players must belong to
            // something that outlives it.
            if (Passes(gathering, *player, team)) players.Add(player);
        }
    }
}

// The clubs of the season's career row, as stored; empty when the player has no such row.
CString SeasonClubs(const CPlayer& player, bool pitching) {
    // The same flag picks the row and the history array below; a batting row number must not be
    // used in the pitching history. A negative row means there is none, and the list then shows
    // empty brackets.
    const int r = pitching ? player.FirstUnusedPitchingRow() : player.FirstUnusedBattingRow();
    if (r < 0) return CString();
    return pitching ? ReportText(player.m_pitHistory[r].m_teams, sizeof player.m_pitHistory[r].m_teams)
                    : ReportText(player.m_batHistory[r].m_teams, sizeof player.m_batHistory[r].m_teams);
}

// Sorts the caller's array in place, so one gathering can serve many lists; each list sorts again
// and does not depend on the order left by the one before.
void WriteList(CReportFile& file, CPlayerArray& players, const CLeaderList& list, bool pitching) {
    // The direction is a global shared with other sorts, so it is set right before each one.
    g_sortDescending = list.m_direction;
    players.Sort(list.m_compare);
    file.EmptyLine();
    file.Line(list.m_title);
    // With 7 players the list has 7 rows; with none, only its title is written.
    const int rows = std::min(players.GetSize(), LIST_LENGTH);
    for (int i = 0; i < rows; ++i) {
        const CPlayer& player = *players.GetItem<CPlayer>(i);
        file.Line("3   " + list.m_value(player) + "  " + FirstNameText(player) + " " + LastNameText(player) +
                  (pitching ? " (" : "(") + SeasonClubs(player, pitching) + ")");
    }
}

void WriteLists(CReportFile& file, CPlayerArray& players, std::span<const CLeaderList> lists, bool pitching) {
    for (const CLeaderList& list : lists) WriteList(file, players, list, pitching);
}

}  // namespace

// 3.1 at bats for each game the club has played, rounded: 162 games give 502.2 and so 502, 5 games
// give 15.5 and so 16.
int QualifyingAtBats(const CTeam& team) { return RoundHalfUp(team.m_record.m_gamesPlayed * 3.1); }

// One inning for each game the club has played, so 162 games ask for 162 innings.
int QualifyingInnings(const CTeam& team) { return team.m_record.m_gamesPlayed; }

// Each Gather replaces the contents of the shared array, so the average and ERA lists must be
// written between the qualified gathering and the one for everybody.
bool WriteLeagueLeadersPage(int subLeague) {
    CReportFile file;
    if (!file.Open()) return false;
    // Keeps the index within the two sub-leagues: -1 reads the first, 5 the second.
    const CSubLeague& league = g_league->m_subLeagues[std::clamp(subLeague, 0, 1)];
    CPlayerArray players;
    file.Line("2  LEAGUE LEADERS");
    file.EmptyLine();
    file.Line("~");
    file.Line("6  BATTING LEADERS");
    Gather(league, CGathering::QualifiedBatters, players);
    WriteList(file, players, kBattingAverageList, false);
    Gather(league, CGathering::Everybody, players);
    WriteLists(file, players, kBattingLists, false);
    file.EmptyLine();
    file.Line("~");
    file.Line("6  PITCHING LEADERS");
    Gather(league, CGathering::QualifiedPitchers, players);
    WriteList(file, players, kEraList, true);
    Gather(league, CGathering::Everybody, players);
    WriteLists(file, players, kPitchingLists, true);
    players.SetSize(0);
    return file.Close();
}
