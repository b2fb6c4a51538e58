#include "season/Postseason.h"

#include <algorithm>

#include "core/Helpers.h"
#include "model/Comparators.h"
#include "model/League.h"
#include "model/ScheduleDay.h"
#include "model/Team.h"
#include "platform/File.h"
#include "season/Calendar.h"
#include "model/ClubNames.h"
#include "season/Standings.h"

CTeamArray g_playoffTeams[2];

namespace {

constexpr int BRACKET_ROWS = 4;
constexpr int TIE_BREAK_SLOTS = 10;
constexpr int CANCEL_DAYS = 5;

CTeamRecord& RecordAt(const CTeamArray& teams, int i) { return teams.GetItem<CTeam>(i)->m_record; }

CTeam* LoadTeam(int teamNumber) {
    auto* team = new CTeam();
    team->ReadRecord(teamNumber);
    return team;
}

CTeam* CopyOf(const CTeam& team) {
    auto* copy = new CTeam();
    copy->m_record = team.m_record;
    return copy;
}

int ScheduleDayCount() {
    CFile file;
    if (!file.Open(LeagueFilePath("schedule.dat"), CFile::modeRead | CFile::typeBinary)) return 0;
    return static_cast<int>(file.GetLength() / sizeof(CScheduleDayRecord));
}

// The date, weekday and number of the day after the given one.
void FollowDay(const CScheduleDayRecord& before, int dayNumber, CScheduleDayRecord& day) {
    day.m_dayNumber = dayNumber;
    if (before.m_month < 1 || before.m_month > 12) return;
    day.m_day = before.m_day + 1;
    day.m_month = before.m_month;
    day.m_year = before.m_year;
    if (day.m_day > MonthLength(day.m_month)) {
        day.m_day = 1;
        if (++day.m_month > 12) {
            day.m_month = 1;
            ++day.m_year;
        }
    }
    day.m_weekday = static_cast<uint8_t>(before.m_weekday % 7 + 1);
}

// The clubs of the sub-league (0-based) that do not lead their division, by their stored places.
void LoadClubsOutsideTheLeads(int subLeague, CTeamArray& teams) {
    const CSubLeague& entry = g_league->m_subLeagues[subLeague];
    const int last = std::min<int>(entry.m_lastTeam, MAX_TEAMS);
    for (int t = std::max<int>(entry.m_firstTeam, 1); t <= last; ++t) {
        CTeam* team = LoadTeam(t);
        if (team->m_record.m_divisionPosition >= 2)
            teams.Add(team);
        else
            delete team;
    }
}

void LoadDivision(int subLeague, int division, CTeamArray& teams) {
    for (uint8_t t : g_league->m_subLeagues[subLeague].m_teams[division])
        if (t != 0) teams.Add(LoadTeam(t));
}

int DivisionCount(int subLeague) { return std::min<int>(g_league->m_subLeagues[subLeague].m_divisionCount, 4); }

bool HasWildcard(int subLeague) { return g_league->m_subLeagueCount == 2 && DivisionCount(subLeague) == 3; }

// A bye: the club waits out the round as the row's first team, with no opponent and no wins.
bool IsBye(int row, int round) {
    return g_league->SeriesTeam(row, round, 0) != 0 && g_league->SeriesTeam(row, round, 1) == 0;
}

// The club that has won the row's series of the round (a bye's club has), else 0.
int RowWinner(int row, int round) {
    CLeague& league = *g_league;
    const int wins = league.SeriesLength(round) / 2;
    if (league.SeriesTeam(row, round, 0) == 0) return 0;
    if (IsBye(row, round)) return league.SeriesTeam(row, round, 0);
    for (int side : {0, 1})
        if (league.SeriesWins(row, round, side) > wins) return league.SeriesTeam(row, round, side);
    return 0;
}

void SetSeries(int row, int round, int first, int second) {
    g_league->SeriesTeam(row, round, 0) = static_cast<uint8_t>(first);
    g_league->SeriesTeam(row, round, 1) = static_cast<uint8_t>(second);
}

// The series of one sub-league's list, seeded best first. Four clubs play 4 against 1 in the
// first row and 3 against 2 in the next; two clubs 2 against 1; one club, where the layout of
// an uneven field asks for it, waits in a bye.
void PlaceSeries(const CTeamArray& teams, int row, bool withBye, int length) {
    const int round = g_league->m_playoffRound;
    auto seed = [&](int k) { return static_cast<int>(RecordAt(teams, k - 1).m_teamNumber); };
    auto series = [&](int atRow, int lower, int higher) {
        SetSeries(atRow, round, lower, higher);
        ScheduleSeriesGames(lower, higher, length);
    };
    switch (teams.GetSize()) {
    case 4:
        series(row, seed(4), seed(1));
        series(row + 1, seed(3), seed(2));
        break;
    case 2:
        series(row, seed(2), seed(1));
        break;
    case 1:
        if (withBye) SetSeries(row, round, seed(1), 0);
        break;
    default:
        break;
    }
}

// Rounds of a field whose sub-leagues send different numbers of clubs: the larger field's
// rounds before the final, and the final.
int RoundsOfUnevenField(int larger) { return larger >= 4 ? 3 : larger >= 2 ? 2 : 1; }

}  // namespace

void ReadDayForAdding(int dayNumber, CScheduleDay& day) {
    const int count = ScheduleDayCount();
    for (int d = std::max(count, 1); d <= dayNumber; ++d) {
        CScheduleDay before;
        before.Read(d - 1);
        CScheduleDay made;
        FollowDay(before.m_record, d, made.m_record);
        made.Write(d);
    }
    day = CScheduleDay();
    day.Read(dayNumber);
}

bool IsTeamNotInList(const CTeamArray& teams, const CTeam& team) {
    for (int i = 0; i < teams.GetSize(); ++i)
        if (RecordAt(teams, i).m_teamNumber == team.m_record.m_teamNumber) return false;
    return true;
}

void AddTieBreakGame(int awayTeam, int homeTeam) {
    CLeague& league = *g_league;
    CScheduleDay day;
    ReadDayForAdding(league.m_currentDay, day);
    for (int k = 0; k < TIE_BREAK_SLOTS; ++k) {
        CScheduleSlot& slot = day.m_record.m_slots[k];
        if (slot.m_gameNumber != 0) continue;
        if (const int number = league.TakeGameNumber(); number != 0) {
            slot = CScheduleSlot{};
            slot.m_gameNumber = number;
            slot.m_homeTeam = static_cast<uint8_t>(homeTeam);
            slot.m_awayTeam = static_cast<uint8_t>(awayTeam);
        }
        break;
    }
    day.m_record.m_addedGames = 1;
    day.Write(league.m_currentDay);
}

void AddSeriesGame(int awayTeam, int homeTeam, CScheduleDay& day) {
    for (CScheduleSlot& slot : day.m_record.m_slots) {
        if (slot.m_gameNumber != 0) continue;
        const int number = g_league->TakeGameNumber();
        if (number == 0) return;
        slot = CScheduleSlot{};
        slot.m_gameNumber = number;
        slot.m_homeTeam = static_cast<uint8_t>(homeTeam);
        slot.m_awayTeam = static_cast<uint8_t>(awayTeam);
        return;
    }
}

void ScheduleSeriesGames(int lowerSeed, int higherSeed, int length) {
    // Days after the start day s and whether the lower seed is at home: best of 5 plays 2 at the
    // lower seed's park and 3 at the higher's; best of 7 plays 2, 3 and 2, starting and ending
    // at the higher seed's. Day s + 3 (and s + 7) is free for travel.
    struct CSeriesGame {
        int day;
        bool lowerAtHome;
    };
    static constexpr CSeriesGame kBestOfFive[] = {{1, true}, {2, true}, {4, false}, {5, false}, {6, false}};
    static constexpr CSeriesGame kBestOfSeven[] = {{1, false}, {2, false}, {4, true}, {5, true},
                                                   {6, true},  {8, false}, {9, false}};
    CLeague& league = *g_league;
    const int start = league.m_currentDay + (league.m_playoffRound == 1 ? 1 : 0);
    auto write = [&](const auto& games) {
        for (const CSeriesGame& game : games) {
            const int d = start + game.day;
            CScheduleDay day;
            ReadDayForAdding(d, day);
            if (game.lowerAtHome)
                AddSeriesGame(higherSeed, lowerSeed, day);
            else
                AddSeriesGame(lowerSeed, higherSeed, day);
            day.m_record.m_addedGames = 1;
            day.Write(d);
        }
    };
    if (length == 5) write(kBestOfFive);
    if (length == 7) write(kBestOfSeven);
}

void CancelRemainingSeriesGames(int team) {
    for (int d = g_league->m_currentDay + 1; d <= g_league->m_currentDay + CANCEL_DAYS; ++d) {
        CScheduleDay day;
        ReadDayForAdding(d, day);
        for (CScheduleSlot& slot : day.m_record.m_slots) {
            if (slot.m_homeTeam != team && slot.m_awayTeam != team) continue;
            slot.m_homeTeam = 0;
            slot.m_awayTeam = 0;
            slot.m_gameNumber = 0;
            break;
        }
        day.Write(d);
    }
}

bool CLeague::ScheduleTieBreakGames() {
    bool added = false;
    bool wildcardSettled[2] = {};
    g_sortDescending = 1;
    const int subLeagues = std::clamp<int>(m_subLeagueCount, 0, 2);
    for (int s = 0; s < subLeagues; ++s) {
        CTeamArray outside;
        LoadClubsOutsideTheLeads(s, outside);
        UpdateDivisionStandings(outside, false);
        // When every club leads or shares the lead of its division nobody stands outside: the
        // best of them counts as a club without wins.
        const int bestOutsideWins = outside.GetSize() ? RecordAt(outside, 0).m_wins : 0;
        outside.DeleteAll();
        for (int d = 0; d < DivisionCount(s); ++d) {
            CTeamArray division;
            LoadDivision(s, d, division);
            UpdateDivisionStandings(division, true);
            if (division.GetSize() >= 2 && RecordAt(division, 1).m_gamesBehind == 0.0) {
                // With a wildcard berth that the runner-up wins anyway both tied clubs go through.
                if (HasWildcard(s) && RecordAt(division, 1).m_wins > bestOutsideWins) {
                    wildcardSettled[s] = true;
                } else {
                    AddTieBreakGame(RecordAt(division, 0).m_teamNumber, RecordAt(division, 1).m_teamNumber);
                    added = true;
                }
            }
            division.DeleteAll();
        }
    }
    for (int s = 0; s < subLeagues; ++s) {
        if (!HasWildcard(s) || wildcardSettled[s]) continue;
        CTeamArray outside;
        LoadClubsOutsideTheLeads(s, outside);
        UpdateDivisionStandings(outside, false);
        if (outside.GetSize() >= 2 && RecordAt(outside, 1).m_gamesBehind == 0.0) {
            AddTieBreakGame(RecordAt(outside, 0).m_teamNumber, RecordAt(outside, 1).m_teamNumber);
            added = true;
        }
        outside.DeleteAll();
    }
    return added;
}

void CLeague::StartPostseason() {
    if (m_subLeagueCount < 2) {
        SelectYearAwards();
        m_postseasonState = 1;
        m_inPostseason = 0;
        return;
    }
    g_sortDescending = 1;
    for (int s = 0; s < 2; ++s) {
        CTeamArray& field = g_playoffTeams[s];
        field.DeleteAll();
        for (int d = 0; d < DivisionCount(s); ++d) {
            CTeamArray division;
            LoadDivision(s, d, division);
            division.Sort(CmpTeamWinPct);
            if (division.GetSize()) field.Add(CopyOf(*division.GetItem<CTeam>(0)));
            division.DeleteAll();
        }
        if (field.GetSize() == 3) {
            CTeamArray others;
            const int last = std::min<int>(m_subLeagues[s].m_lastTeam, MAX_TEAMS);
            for (int t = std::max<int>(m_subLeagues[s].m_firstTeam, 1); t <= last; ++t) {
                CTeam* team = LoadTeam(t);
                if (IsTeamNotInList(field, *team))
                    others.Add(team);
                else
                    delete team;
            }
            others.Sort(CmpTeamWinPct);
            if (others.GetSize()) field.Add(CopyOf(*others.GetItem<CTeam>(0)));
            others.DeleteAll();
        }
    }
    m_playoffRound = 1;
    // A field whose sub-leagues send different numbers of clubs has its own number of rounds;
    // every reader of the round count takes the final as the last of them.
    const int first = g_playoffTeams[0].GetSize();
    const int second = g_playoffTeams[1].GetSize();
    if (first != second) m_playoffRounds = static_cast<uint8_t>(RoundsOfUnevenField(std::max(first, second)));
    ScheduleRoundSeries();
    g_playoffTeams[0].DeleteAll();
    g_playoffTeams[1].DeleteAll();
    m_inPostseason = 1;
    WriteFile();
}

void CLeague::ScheduleRoundSeries() {
    const int round = m_playoffRound;
    if (round < 1 || round > 4) return;
    const int length = SeriesLength(round);
    CTeamArray& first = g_playoffTeams[0];
    CTeamArray& second = g_playoffTeams[1];
    g_sortDescending = 1;
    first.Sort(CmpTeamWinPct);
    second.Sort(CmpTeamWinPct);
    for (int row = 0; row < BRACKET_ROWS; ++row) {
        for (int side : {0, 1}) {
            SeriesTeam(row, round, side) = 0;
            SeriesWins(row, round, side) = 0;
        }
    }
    if (first.GetSize() == 1 && second.GetSize() == 1) {
        // The final: the second sub-league's club is the first team.
        const int lower = RecordAt(second, 0).m_teamNumber;
        const int higher = RecordAt(first, 0).m_teamNumber;
        SetSeries(0, round, lower, higher);
        ScheduleSeriesGames(lower, higher, length);
    } else if (first.GetSize() == second.GetSize()) {
        // Two clubs each: the series stand in rows 0 and 1; four each: in rows 0-1 and 2-3.
        const int rowsEach = first.GetSize() == 4 ? 2 : 1;
        PlaceSeries(first, 0, false, length);
        PlaceSeries(second, rowsEach, false, length);
    } else {
        // Sub-leagues at different stages: the first plays in rows 0 and 1, the second in rows
        // 2 and 3, and a sub-league already down to one club waits in a bye.
        PlaceSeries(first, 0, true, length);
        PlaceSeries(second, 2, true, length);
    }
}

bool CLeague::IsPlayoffRoundComplete() {
    const int round = m_playoffRound;
    if (round < 1 || round > 4) return true;
    for (int row = 0; row < BRACKET_ROWS; ++row)
        if (SeriesTeam(row, round, 0) != 0 && RowWinner(row, round) == 0) return false;
    return true;
}

void CLeague::AdvancePostseason() {
    const int round = m_playoffRound;
    if (round < 1 || round > 4) return;
    int winners[BRACKET_ROWS] = {};
    int count = 0;
    for (int row = 0; row < BRACKET_ROWS; ++row) count += (winners[row] = RowWinner(row, round)) != 0;
    if (count == 1) {
        m_postseasonState = 1;
        m_championTeam = static_cast<int16_t>(*std::max_element(std::begin(winners), std::end(winners)));
        SelectYearAwards();
    } else if (count >= 2) {
        // Rows 0 and 1 belong to the first sub-league and rows 2 and 3 to the second, except in a
        // round of one series per sub-league, which stands in rows 0 and 1.
        const bool lowerRowsEmpty = SeriesTeam(2, round, 0) == 0 && SeriesTeam(3, round, 0) == 0;
        for (int row = 0; row < BRACKET_ROWS; ++row) {
            if (winners[row] == 0) continue;
            const int s = lowerRowsEmpty ? row : row / 2;
            g_playoffTeams[s].Add(LoadTeam(winners[row]));
        }
        ++m_playoffRound;
        ScheduleRoundSeries();
    }
    g_playoffTeams[0].DeleteAll();
    g_playoffTeams[1].DeleteAll();
    WriteFile();
}

void CLeague::CreditPlayoffWin(int team) {
    const int round = m_playoffRound;
    if (team <= 0 || round < 1 || round > 4) return;
    const int wins = SeriesLength(round) / 2;
    for (int side : {0, 1}) {
        for (int row = 0; row < BRACKET_ROWS; ++row)
            if (SeriesTeam(row, round, side) == team) ++SeriesWins(row, round, side);
    }
    for (int row = 0; row < BRACKET_ROWS; ++row) {
        if (SeriesTeam(row, round, 0) != team && SeriesTeam(row, round, 1) != team) continue;
        if (SeriesWins(row, round, 0) > wins || SeriesWins(row, round, 1) > wins) CancelRemainingSeriesGames(team);
    }
    WriteFile();
}

std::vector<CString> PlayoffSeriesLines() {
    std::vector<CString> lines;
    CLeague& league = *g_league;
    if (league.m_subLeagueCount != 2) return lines;
    lines.push_back("6  Playoffs :");
    // Only three rounds have names in league.dat.
    const int rounds = std::min<int>(league.m_playoffRounds, 3);
    for (int r = 1; r <= rounds; ++r) {
        lines.push_back("");
        lines.push_back("6   " + FieldToText(league.m_roundNames[r - 1], sizeof league.m_roundNames[r - 1]) + " :");
        lines.push_back("");
        for (int row = 0; row < 4; ++row) {
            const int first = league.SeriesTeam(row, r, 0);
            const int second = league.SeriesTeam(row, r, 1);
            if (first == 0 || second == 0) continue;
            lines.push_back("1       " + GetTeamName(first) + " (" + IntToText(league.SeriesWins(row, r, 0)) +
                            ") against " + GetTeamName(second) + " (" + IntToText(league.SeriesWins(row, r, 1)) + ")");
        }
    }
    return lines;
}
