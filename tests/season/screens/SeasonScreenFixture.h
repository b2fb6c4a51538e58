#pragma once
// A small running league for the season's screens and drivers: a program folder in the temporary folder
// with one league of 2 or 4 clubs (25 average players each, as the game fixture makes them) in
// one or two sub-leagues of one division each, and a schedule whose days the test writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/SimulationState.h"
#include "game/GameFixture.h"
#include "model/ScheduleDay.h"
#include "platform/Headless.h"
#include "platform/Random.h"
#include "ui/Graphics.h"
#include "ui/Input.h"
#include "tests/ui/ScreenFixture.h"
#include "ui/Window.h"

namespace season_fixture {

inline void SetText(char* field, size_t width, const char* text) {
    std::memset(field, 0, width);
    std::memcpy(field, text, std::min(width, std::strlen(text)));
}

// Clubs 1..teams; with two sub-leagues the first half plays in sub-league 0. Club n is
// "City<n>" nicknamed "Nick<n>" (club 2 has no nickname).
inline std::string CreateLeague(int teams, int subLeagues) {
    const std::string root = game_fixture::CreateLeagueFolder("SEASON.LG");
    if (root.empty()) return root;
    CLeague& league = *g_league;
    std::strcpy(league.m_name, "Fixture League");
    league.m_teamCount = int16_t(teams);
    league.m_subLeagueCount = int16_t(subLeagues);
    league.m_activeRosterLimit = 25;
    league.m_gamesPerSeason = 162;
    league.m_weekday = 3;
    league.m_month = 5;
    league.m_dayOfMonth = 10;
    league.m_year = 2000;
    league.m_currentDay = 30;
    league.m_openingDay = 1;
    league.m_allStarDay = 100;
    league.m_gameCounter = 1;
    game_fixture::SetLeagueTotals(league);
    const int perSubLeague = teams / subLeagues;
    for (int s = 0; s < subLeagues; ++s) {
        CSubLeague& sub = league.m_subLeagues[s];
        SetText(sub.m_name, sizeof sub.m_name, s == 0 ? "First League" : "Second League");
        std::memcpy(sub.m_abbreviation, s == 0 ? "FLG" : "SLG", 3);
        SetText(sub.m_divisionNames[0], 25, s == 0 ? "East" : "West");
        sub.m_divisionCount = 1;
        sub.m_firstTeam = uint8_t(1 + s * perSubLeague);
        sub.m_lastTeam = uint8_t((s + 1) * perSubLeague);
        for (int k = 0; k < perSubLeague; ++k) sub.m_teams[0][k] = uint8_t(1 + s * perSubLeague + k);
    }
    league.WriteFile();
    g_simulating = 0;

    game_fixture::WriteClubPlayers(teams);
    for (int number = 1; number <= teams; ++number) {
        CTeam team;
        game_fixture::FillTeam(team, number, 1 + (number - 1) * game_fixture::kPlayersPerTeam);
        SetText(team.m_record.m_name, sizeof team.m_record.m_name, ("City" + std::to_string(number)).c_str());
        SetText(team.m_record.m_nickname, sizeof team.m_record.m_nickname,
                number == 2 ? "" : ("Nick" + std::to_string(number)).c_str());
        team.m_record.m_subLeague = uint8_t((number - 1) / perSubLeague);
        team.m_record.m_useDh = 1;
        team.WriteRecord(number);
    }
    game_fixture::WriteNeutralPark(1);
    return root;
}

// Writes day d (weekday, date) with the given games as (game number, home, away) in slots 0...
struct CGameSpec {
    int slot;
    int number;
    int home;
    int away;
};

inline void WriteDay(int dayNumber, int weekday, int month, int day, const std::vector<CGameSpec>& games) {
    CScheduleDay record;
    CScheduleDayRecord& r = record.m_record;
    r.m_dayNumber = dayNumber;
    r.m_weekday = uint8_t(weekday);
    r.m_month = month;
    r.m_day = day;
    r.m_year = 2000;
    for (const CGameSpec& game : games) {
        CScheduleSlot& slot = r.m_slots[game.slot];
        slot.m_gameNumber = game.number;
        slot.m_homeTeam = uint8_t(game.home);
        slot.m_awayTeam = uint8_t(game.away);
    }
    record.Write(dayNumber);
}

}  // namespace season_fixture

// The headless window with the built program folder's pictures and fonts, a fixture league
// and a log of every text drawn.
class SeasonScreenTest : public HeadlessScreen {
protected:
    SeasonScreenTest(int teams = 4, int subLeagues = 2) : m_teams(teams), m_subLeagues(subLeagues) {}
    void SetUp() override {
        HeadlessScreen::SetUp();
        m_savedFolder = g_programFolder;
        m_savedLeague = g_leagueName;
        m_root = season_fixture::CreateLeague(m_teams, m_subLeagues);
        ASSERT_FALSE(m_root.empty());
        Srand(20261212);
        s_texts = &m_texts;
        SetTextObserver([](const CDrawnText& text) { s_texts->push_back(text); });
    }
    void TearDown() override {
        SetTextObserver(nullptr);
        s_texts = nullptr;
        game_fixture::RemoveLeague(m_root);
        g_programFolder = m_savedFolder;
        g_leagueName = m_savedLeague;
    }

    // The coloured (not shadow) copy of the first text drawn with these words, or null.
    const CDrawnText* Text(const char* words) const {
        for (const CDrawnText& text : m_texts)
            if (text.m_text == words && !(text.m_color == 0 && IsShadowCopy(text))) return &text;
        return nullptr;
    }
    bool IsShadowCopy(const CDrawnText& text) const {
        for (const CDrawnText& other : m_texts)
            if (&other != &text && other.m_text == text.m_text && other.m_x + 2 == text.m_x && other.m_y + 2 == text.m_y) return true;
        return false;
    }
    bool Drew(const char* words) const { return Text(words) != nullptr; }

    static inline std::vector<CDrawnText>* s_texts = nullptr;
    int m_teams;
    int m_subLeagues;
    std::vector<CDrawnText> m_texts;
    std::string m_root;
    CString m_savedFolder;
    CString m_savedLeague;
};
