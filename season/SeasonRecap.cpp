/*
 * Settles the season's average and ERA records and writes the year's chapter of the league
 * history: final standings, playoff lines and top-five lists. Standings come from club records
 * read one by one, the leaders from the shared player array. Sorting depends on the global
 * g_sortDescending, which is set before a sort and left at 1 by both public methods. They need the
 * finished season's totals and the year still unchanged, so they run before the rollover closes
 * the players' season.
 */
#include <algorithm>

#include "core/Helpers.h"
#include "model/Comparators.h"
#include "model/League.h"
#include "model/Player.h"
#include "model/Team.h"
#include "model/TeamNews.h"
#include "records/RecordBook.h"
#include "model/ClubNames.h"
#include "season/Postseason.h"

namespace {

constexpr int RECORD_SEASON_AVERAGE = 0;
constexpr int RECORD_ROOKIE_AVERAGE = 1;
constexpr int RECORD_SEASON_ERA = 29;
constexpr int ROOKIE_AT_BATS = 130;
constexpr int TOP_LIST_LENGTH = 5;

// At-bats a batting title asks for: games per season x 3.1, rounded.
int TitleAtBats() { return RoundHalfUp(g_league->m_gamesPerSeason * 3.1); }

// Reads the year from the league, so it must run before ProceedToNextSeason moves m_year on, or a
// record would be dated one season late.
CRecordTaker TakerOf(const CPlayer& player, const CTeamRecord& club) {
    CRecordTaker taker;
    taker.m_holderName = PlayerFullName(player);
    taker.m_teamName = FieldToText(club.m_name, sizeof club.m_name);
    taker.m_playerId = player.m_playerId;
    taker.m_year = g_league->m_year;
    return taker;
}

// The club's entry first; the league's only when the club's was taken.
template <class Better>
void TakeSeasonRecord(CRecordBook& book, const CTeamRecord& club, int k, double value, const CRecordTaker& taker,
                      Better better) {
    CRecordEntry* clubEntry = book.TeamEntry(club.m_teamNumber, k);
    // A club without an entry is passed over, and the league check with it. A .350 that beats the
    // club's .345 still leaves a league entry of .372 alone.
    if (!clubEntry || !better(value, clubEntry->m_average)) return;
    CRecordBook::TakeAverage(*clubEntry, value, taker);
    CRecordEntry* leagueEntry = book.LeagueEntry(club.m_subLeague, k);
    if (leagueEntry && better(value, leagueEntry->m_average)) CRecordBook::TakeAverage(*leagueEntry, value, taker);
}

// An equal average takes the record over: .350 replaces a stored .350.
bool AtLeast(double value, double stored) { return value >= stored; }
// An equal ERA leaves the holder in place. A stored 0.0 stands for an entry nobody holds yet;
// without that test no positive ERA could get below it.
bool LowerEra(double value, double stored) { return value < stored || stored == 0.0; }

// "3" for three games, "2.5" for two and a half: a trailing ".0" is left out.
CString GamesBehindText(double gamesBehind) {
    if (gamesBehind == 0.0) return "--";
    CString text = FloatToText(gamesBehind, 1);
    if (text.GetLength() >= 2 && text[text.GetLength() - 1] == '0') text = text.Left(text.GetLength() - 2);
    return text;
}

CString StandingsLine(const CTeamRecord& club) {
    CString name = "3   " + FieldToText(club.m_name, sizeof club.m_name);
    PadRight(name, 20);
    return name + PadLeft(IntToText(club.m_wins), 3) + " " + PadLeft(IntToText(club.m_losses), 3) + " " +
           FloatToText(club.m_winPct, 3) + "  " + PadLeft(GamesBehindText(club.m_gamesBehind), 4) + "  " +
           PadLeft(FloatToText(club.m_teamBatting.m_avg, 3), 4) + " " +
           PadLeft(FloatToText(club.m_teamPitching.m_era, 2), 5) + " ";
}

void WriteFinalRecord(CTeam& team) {
    const CTeamRecord& r = team.m_record;
    CString line = "1       Wins : " + IntToText(r.m_wins) + ", Losses : " + IntToText(r.m_losses) + ", Pct. : " +
                   FloatToText(r.m_winPct, 3) + ", Position in Division : " + IntToText(r.m_divisionPosition);
    // Position 1, and also 0, ends the sentence at once. A second-placed club three games back
    // gets ", 3.0 games behind leader.", with the decimal that GamesBehindText drops.
    line += r.m_divisionPosition <= 1 ? CString(".")
                                      : ", " + FloatToText(r.m_gamesBehind, 1) + " games behind leader.";
    team.AppendHistory("");
    team.AppendHistory("6  Final Record : ");
    team.AppendHistory(line);
    team.AppendHistory("");
}

void WriteStandings() {
    CLeague& league = *g_league;
    // Capped at two sub-leagues, and at four divisions below, so a larger stored count cannot run
    // the loops past them.
    for (int s = 0; s < std::clamp<int>(league.m_subLeagueCount, 0, 2); ++s) {
        const CSubLeague& entry = league.m_subLeagues[s];
        league.AppendLeagueHistory("");
        league.AppendLeagueHistory("6  " + FieldToText(entry.m_name, sizeof entry.m_name) + " Standings :");
        league.AppendLeagueHistory("3  (Name              W  L   PCT    GB   AVG  ERA)");
        league.AppendLeagueHistory("");
        for (int d = 0; d < std::min<int>(entry.m_divisionCount, 4); ++d) {
            CTeamArray division;
            for (uint8_t t : entry.m_teams[d]) {
                if (t == 0) continue;
                auto* team = new CTeam();
                team->ReadRecord(t);
                division.Add(team);
            }
            g_sortDescending = 1;
            division.Sort(CmpTeamWinPct);
            league.AppendLeagueHistory("6   " + FieldToText(entry.m_divisionNames[d], sizeof entry.m_divisionNames[d]));
            for (int i = 0; i < division.GetSize(); ++i) {
                CTeam& team = *division.GetItem<CTeam>(i);
                league.AppendLeagueHistory(StandingsLine(team.m_record));
                WriteFinalRecord(team);
            }
            division.DeleteAll();
        }
    }
    league.AppendLeagueHistory("");
}

void WritePlayoffs() {
    for (const CString& line : PlayoffSeriesLines()) g_league->AppendLeagueHistory(line);
}

// The club text of the season's career row; empty when all 25 rows are in use.
CString ClubText(const CPlayer& player, bool pitching) {
    // The first unused row is the season's own because its figures are not in it yet, only the
    // club text. Once WriteCareerRows has filled it, the same search would land on the next row.
    const int r = pitching ? player.FirstUnusedPitchingRow() : player.FirstUnusedBattingRow();
    if (r < 0) return CString();
    return pitching ? FieldToText(player.m_pitHistory[r].m_teams, sizeof player.m_pitHistory[r].m_teams)
                    : FieldToText(player.m_batHistory[r].m_teams, sizeof player.m_batHistory[r].m_teams);
}

void WriteTopList(CPlayerArray& candidates, const char* title, CompareFunc compare, int direction,
                  CString (*value)(const CPlayer&), bool pitching) {
    // 1 puts the largest figure first, 0 the smallest, as the ERA list needs. The sort rearranges
    // the caller's list, so several titles can share one gathering.
    g_sortDescending = direction;
    candidates.Sort(compare);
    g_league->AppendLeagueHistory("");
    g_league->AppendLeagueHistory(title);
    for (int i = 0; i < candidates.GetSize() && i < TOP_LIST_LENGTH; ++i) {
        const CPlayer& player = *candidates.GetItem<CPlayer>(i);
        g_league->AppendLeagueHistory("3   " + value(player) + "  " + PlayerFullName(player) + "(" +
                                      ClubText(player, pitching) + ")");
    }
}

template <class Qualifies>
void Gather(CPlayerArray& list, Qualifies qualifies) {
    // Only pointers are dropped here; the players belong to g_players and must not be deleted
    // through this list.
    list.RemoveAll();
    for (int i = 0; i < g_players.GetSize(); ++i) {
        CPlayer* player = g_players.GetItem<CPlayer>(i);
        if (!player->m_slotFree && qualifies(*player)) list.Add(player);
    }
}

void WriteTopLists() {
    CPlayerArray candidates;
    // A 162-game season gives 162 x 3.1 = 502.2, so 502 at-bats. The homer and RBI lists reuse
    // these candidates, so a slugger with 400 at-bats appears in none of the three.
    const int atBats = TitleAtBats();
    Gather(candidates, [atBats](const CPlayer& p) { return p.m_batSeason.m_atBats >= atBats; });
    WriteTopList(candidates, "6  TOP 5 in BATTING AVG :", CmpPlayerSeasonBattingAvg, 1,
                 [](const CPlayer& p) { return FloatToText(p.m_batSeason.m_avg, 3); }, false);
    WriteTopList(candidates, "6  TOP 5 in HOMERUNS :", CmpPlayerSeasonHomeRuns, 1,
                 [](const CPlayer& p) { return IntToText(p.m_batSeason.m_homeRuns); }, false);
    WriteTopList(candidates, "6  TOP 5 in RBI :", CmpPlayerSeasonRbi, 1,
                 [](const CPlayer& p) { return IntToText(p.m_batSeason.m_rbi); }, false);
    // One full inning for each scheduled game; the wins list asks for it as well.
    const int innings = g_league->m_gamesPerSeason;
    Gather(candidates, [innings](const CPlayer& p) { return p.m_pitSeason.m_inningsPitched >= innings; });
    WriteTopList(candidates, "6  TOP 5 in ERA :", CmpPlayerSeasonEra, 0,
                 [](const CPlayer& p) { return FloatToText(p.m_pitSeason.m_era, 2); }, true);
    WriteTopList(candidates, "6  TOP 5 in WINS :", CmpPlayerSeasonWins, 1,
                 [](const CPlayer& p) { return IntToText(p.m_pitSeason.m_wins); }, true);
    Gather(candidates, [](const CPlayer& p) { return p.m_pitSeason.m_saves >= 1; });
    WriteTopList(candidates, "6  TOP 5 in SAVES :", CmpPlayerSeasonSaves, 1,
                 [](const CPlayer& p) { return IntToText(p.m_pitSeason.m_saves); }, true);
    candidates.RemoveAll();
    g_sortDescending = 1;
}

}  // namespace

void CLeague::UpdateSeasonRateRecords() {
    CRecordBook book;
    book.ReadFile();
    const int titleAtBats = TitleAtBats();
    for (int t = 1; t <= g_league->ClubCount(); ++t) {
        CTeam team;
        team.ReadRecord(t);
        team.BuildOrganisationList();
        const CTeamRecord& club = team.m_record;
        g_sortDescending = 1;
        // Best first: once the leader has taken an entry, a lower average further down fails
        // AtLeast, and only an equal one can still replace him.
        team.m_players.Sort(CmpPlayerSeasonBattingAvg);
        for (int i = 0; i < team.m_players.GetSize(); ++i) {
            const CPlayer& player = *team.m_players.GetItem<CPlayer>(i);
            const CBattingTotals& season = player.m_batSeason;
            if (season.m_atBats <= titleAtBats) continue;
            const CRecordTaker taker = TakerOf(player, club);
            TakeSeasonRecord(book, club, RECORD_SEASON_AVERAGE, season.m_avg, taker, AtLeast);
            // Taking the season off the career total leaves the earlier years: 610 career at-bats
            // with 510 this season make 100, still a rookie. The title at-bats apply to him too.
            if (player.CareerAtBats() - season.m_atBats <= ROOKIE_AT_BATS)
                TakeSeasonRecord(book, club, RECORD_ROOKIE_AVERAGE, season.m_avg, taker, AtLeast);
        }
        g_sortDescending = 0;
        team.m_players.Sort(CmpPlayerSeasonEra);
        for (int i = 0; i < team.m_players.GetSize(); ++i) {
            const CPlayer& player = *team.m_players.GetItem<CPlayer>(i);
            // Whole innings only: 161 and two thirds in a 162-game season falls short.
            if (player.m_pitSeason.m_inningsPitched < m_gamesPerSeason) continue;
            TakeSeasonRecord(book, club, RECORD_SEASON_ERA, player.m_pitSeason.m_era, TakerOf(player, club), LowerEra);
        }
    }
    g_sortDescending = 1;
    book.WriteFile();
}

void CLeague::WriteSeasonRecap() {
    WriteStandings();
    WritePlayoffs();
    AppendLeagueHistory("");
    AppendLeagueHistory("");
    WriteTopLists();
    AppendLeagueHistory("");
    AppendLeagueHistory("~");
    // m_year is still the finished season here, so one is added to head the coming one's chapter.
    AppendLeagueHistory("6 " + IntToText(m_year + 1) + " RECAP :");
    AppendLeagueHistory("");
    g_sortDescending = 1;
}
