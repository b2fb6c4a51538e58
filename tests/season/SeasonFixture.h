#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/OrganisationFixture.h"
#include "model/ScheduleDay.h"

// A league folder of clubs written to Teams.dat one by one, with the schedule days a test sets,
// on top of the organisation fixture (players built in memory, scripted random numbers, news).
class SeasonFixture : public OrganisationFixture {
protected:
    // Writes club n with a name "Club<n>", abbreviation "C<n>", its sub-league (0-based) and a
    // record of wins out of games; the club is computer-managed unless human is set.
    CTeamRecord WriteClub(int number, int subLeague = 0, int wins = 0, int games = 0, bool human = false) {
        CTeam team;
        CTeamRecord& r = team.m_record;
        r.m_teamNumber = static_cast<uint8_t>(number);
        std::snprintf(r.m_name, sizeof r.m_name, "Club%d", number);
        std::snprintf(r.m_abbreviation, sizeof r.m_abbreviation, "C%d", number);
        r.m_subLeague = static_cast<uint8_t>(subLeague);
        r.m_humanControlled = human ? 1 : 0;
        SetRecord(r, wins, games);
        EXPECT_TRUE(team.WriteRecord(number));
        return r;
    }
    static void SetRecord(CTeamRecord& r, int wins, int games) {
        r.m_wins = static_cast<uint8_t>(wins);
        r.m_losses = static_cast<uint8_t>(games - wins);
        r.m_gamesPlayed = static_cast<uint8_t>(games);
        r.m_winPct = games ? double(wins) / games : 0.0;
    }
    static CTeamRecord ReadClub(int number) {
        CTeam team;
        team.ReadRecord(number);
        return team.m_record;
    }
    // Puts clubs into a division of a sub-league (0-based), and keeps the counts in step.
    void SetDivision(int subLeague, int division, std::vector<int> clubs) {
        CSubLeague& s = m_league.m_subLeagues[subLeague];
        std::memset(s.m_teams[division], 0, sizeof s.m_teams[division]);
        for (size_t k = 0; k < clubs.size(); ++k) s.m_teams[division][k] = static_cast<uint8_t>(clubs[k]);
        s.m_divisionCount = static_cast<uint8_t>(std::max<int>(s.m_divisionCount, division + 1));
        for (int club : clubs) {
            if (s.m_firstTeam == 0 || club < s.m_firstTeam) s.m_firstTeam = static_cast<uint8_t>(club);
            if (club > s.m_lastTeam) s.m_lastTeam = static_cast<uint8_t>(club);
            m_league.m_teamCount = static_cast<int16_t>(std::max<int>(m_league.m_teamCount, club));
        }
        m_league.m_subLeagueCount = static_cast<int16_t>(std::max<int>(m_league.m_subLeagueCount, subLeague + 1));
    }

    static CScheduleDayRecord ReadDay(int d) {
        CScheduleDay day;
        day.Read(d);
        return day.m_record;
    }
    // Adds a game (home, away) with its number to day d in the first free slot.
    static void AddGame(int d, int home, int away, int number, bool played = false) {
        CScheduleDay day;
        day.Read(d);
        for (CScheduleSlot& slot : day.m_record.m_slots) {
            if (slot.m_gameNumber != 0 || slot.m_homeTeam != 0) continue;
            slot.m_gameNumber = number;
            slot.m_homeTeam = static_cast<uint8_t>(home);
            slot.m_awayTeam = static_cast<uint8_t>(away);
            slot.m_played = played ? 1 : 0;
            break;
        }
        day.Write(d);
    }
    // Empty days 0..last with their own numbers, so schedule.dat holds the whole year.
    static void WriteEmptyYear(int last = 365) {
        for (int d = 0; d <= last; ++d) {
            CScheduleDay day;
            day.m_record.m_dayNumber = d;
            day.Write(d);
        }
    }
    // The (home, away) pairs of the games of day d.
    static std::vector<std::pair<int, int>> GamesOn(int d) {
        std::vector<std::pair<int, int>> games;
        for (const CScheduleSlot& slot : ReadDay(d).m_slots)
            if (slot.m_gameNumber > 0) games.emplace_back(slot.m_homeTeam, slot.m_awayTeam);
        return games;
    }
};
