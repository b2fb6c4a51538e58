#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/Helpers.h"
#include "core/SimulationState.h"
#include "model/ComputerManager.h"
#include "model/League.h"
#include "model/Player.h"
#include "model/Team.h"
#include "model/TempLeagueFolder.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "ScriptedDraws.h"

// A league folder with a news folder, a league in g_league and players built in memory in
// g_players, and one computer-managed team (number 7, "Testville", "TST") whose organisation the
// test fills.
class OrganisationFixture : public TempLeagueFolder {
protected:
    void SetUp() override {
        TempLeagueFolder::SetUp();
        ASSERT_TRUE(MakeFolder(LeagueFilePath("news")));
        m_savedLeague = g_league;
        g_league = &m_league;
        m_league.m_activeRosterLimit = 25;
        m_league.m_gamesPerSeason = 162;
        m_league.m_currentDay = 10;
        m_league.m_weekday = 5;
        m_league.m_month = 4;
        m_league.m_dayOfMonth = 14;
        m_league.m_year = 2000;
        g_players.DeleteAll();
        g_simulating = 0;
        Srand(12345);
        CTeamRecord& r = m_team.m_record;
        r.m_teamNumber = 7;
        std::strcpy(r.m_name, "Testville");
        std::strcpy(r.m_abbreviation, "TST");
        std::strcpy(r.m_affiliateNameA, "Lowtown");
        std::strcpy(r.m_affiliateNameAA, "Midtown");
        std::strcpy(r.m_affiliateNameAAA, "Hightown");
        r.m_useDh = 1;
        r.m_marketSize = 5;
        r.m_fanLoyalty = 4;
    }
    void TearDown() override {
        m_script.reset();
        SetRandomSource({});
        g_players.DeleteAll();
        g_league = m_savedLeague;
        TempLeagueFolder::TearDown();
    }

    // A player of the league (not yet of any team), with every value figure set to value.
    CPlayer* NewPlayer(int position, int value, const char* lastName = nullptr) {
        auto* player = new CPlayer();
        player->m_playerId = static_cast<int16_t>(g_players.GetSize() + 1);
        player->m_position = static_cast<int16_t>(position);
        player->m_isPitcher = position == 1;
        player->m_value = static_cast<uint16_t>(value);
        for (int k = 0; k < 11; ++k) player->m_valueByRole[k] = static_cast<uint16_t>(value);
        if (position >= 1 && position <= 9) player->m_range[position] = 3;
        player->m_inRealSeason = 1;
        player->m_age = 27;
        player->m_experienceYears = 5;
        std::string last = lastName ? lastName : "Player" + std::to_string(player->m_playerId);
        TextToField(last.c_str(), player->m_lastName, sizeof player->m_lastName);
        TextToField("Sam", player->m_firstName, sizeof player->m_firstName);
        g_players.Add(player);
        return player;
    }
    CPlayer* NewPitcher(int role, int value, const char* lastName = nullptr) {
        CPlayer* player = NewPlayer(1, value, lastName);
        player->m_role = static_cast<uint8_t>(role);
        player->m_starterDuration = role == 1 ? 4 : 0;
        player->m_relieverDuration = role == 1 ? 0 : 3;
        player->m_pitEraGrade = 5;
        return player;
    }
    // Puts the player into the team's organisation and, for levels 1..5, at that level.
    void Sign(const CPlayer* player, int level = 0) {
        constexpr int kFirstSlot[] = {0, 250, 400, 350, 300, 450};
        PutInSlots(0, 250, player->m_playerId);
        if (level >= 1 && level <= 5) PutInSlots(kFirstSlot[level], level == 5 ? 20 : 50, player->m_playerId);
    }
    void PutInSlots(int first, int count, int id) {
        for (int slot = first; slot < first + count; ++slot) {
            if (m_team.m_record.m_rosterSlots[slot] == 0) {
                m_team.m_record.m_rosterSlots[slot] = static_cast<uint16_t>(id);
                return;
            }
        }
        FAIL() << "no free slot";
    }

    // An organisation with depth at every position: per fielding position 3 players (4 catchers,
    // 2 designated hitters), 8 starters, 10 relievers and 2 closers, values falling from 400.
    void BuildStandardOrganisation(int extraPerPosition = 0) {
        int value = 400;
        for (int position = 2; position <= 10; ++position) {
            int count = (position == 2 ? 4 : position == 10 ? 2 : 3) + extraPerPosition;
            for (int k = 0; k < count; ++k) Sign(NewPlayer(position, value -= 3));
        }
        for (int k = 0; k < 8 + extraPerPosition; ++k) Sign(NewPitcher(1, value -= 2));
        for (int k = 0; k < 10 + extraPerPosition; ++k) Sign(NewPitcher(2, value -= 2));
        for (int k = 0; k < 2; ++k) Sign(NewPitcher(3, value -= 2));
    }

    // The players standing at a level (1 active, 2 AAA, 3 AA, 4 A, 5 disabled list).
    std::vector<CPlayer*> AtLevel(int level) {
        std::vector<CPlayer*> players;
        for (int i = 0; i < g_players.GetSize(); ++i) {
            CPlayer* player = g_players.GetItem<CPlayer>(i);
            if (m_team.PlayerLevel(player->m_playerId) == level && InOrganisation(player->m_playerId))
                players.push_back(player);
        }
        return players;
    }
    bool InOrganisation(int id) const {
        for (int slot = 0; slot < 250; ++slot)
            if (m_team.m_record.m_rosterSlots[slot] == id) return true;
        return false;
    }
    static int CountWhere(const std::vector<CPlayer*>& players, bool (*test)(const CPlayer&)) {
        int n = 0;
        for (const CPlayer* p : players) n += test(*p);
        return n;
    }

    // A news file of the league folder, whole ("" when missing).
    std::string News(const char* fileName) const {
        FILE* file = OpenTextFile(LeagueFilePath(fileName), "rb");
        if (!file) return "";
        std::string text;
        for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
        std::fclose(file);
        return text;
    }

    // Scripts the draws in order, as (range, value) pairs (RandFor): each must be asked for
    // with its range and used, and no more drawn.
    void ScriptRandom(const std::vector<std::pair<int, int>>& draws) {
        m_script.reset();
        m_script = std::make_unique<CScriptedDraws>(draws);
    }
    // Ends the script, failing on draws it left unused.
    void ExpectScriptUsedUp() { m_script.reset(); }

    CLeague m_league;
    CLeague* m_savedLeague = nullptr;
    CTeam m_team;
    std::unique_ptr<CScriptedDraws> m_script;
};

// The draw of RandomRange(n) that gives k (1..n), as ScriptRandom takes it.
inline std::pair<int, int> RandFor(int k, int n) { return {n, k}; }

// The draws, then the first backups' shares of starts (RandomRange(5) each) of the depth charts
// that a change of the roster makes anew.
inline std::vector<std::pair<int, int>> ThenBackupShares(std::vector<std::pair<int, int>> draws, int backups) {
    draws.insert(draws.end(), size_t(backups), RandFor(1, 5));
    return draws;
}
