#pragma once
// Two organisations whose minor-league levels the tests fill: the game fixture's league (two
// clubs of 25 average players on the active roster) with players added to the AAA, AA or A
// slots, and a neutral park 31 for the minor-league games.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/Game.h"
#include "minors/MinorLeagueGame.h"
#include "model/League.h"
#include "model/ParkRecord.h"
#include "model/Team.h"
#include "platform/Random.h"
#include "tests/game/GameFixture.h"

class MinorFixture : public ::testing::Test {
protected:
    void SetUp() override {
        m_root = game_fixture::CreateLeague(false);
        ASSERT_FALSE(m_root.empty());
        CParkRecord park{};
        park.Read(1);
        park.Write(31);
        Srand(2024);
    }
    void TearDown() override {
        SetRandomSource({});
        game_fixture::RemoveLeague(m_root);
    }

    static int FirstLevelSlot(int level) { return level == 1 ? 400 : level == 2 ? 350 : 300; }

    // A new league player, one of the fixture's kinds (k 0..24, as game_fixture::MakePlayer),
    // placed in the club's level slots and in g_players; written to players.dat.
    CPlayer* AddToLevel(int club, int level, int k) {
        const int id = g_players.GetSize() + 1;
        CPlayer* player = game_fixture::MakePlayer(id, club, k);
        g_players.Add(player);
        player->WriteRecord(id);
        WritePlayerCount(g_players.GetSize());
        CTeam team;
        team.ReadRecord(club);
        PutInFirstFreeSlot(team, FirstLevelSlot(level), 50, id);
        PutInFirstFreeSlot(team, 0, 250, id);
        team.WriteRecord(club);
        return player;
    }

    static void PutInFirstFreeSlot(CTeam& team, int first, int count, int id) {
        for (int slot = first; slot < first + count; ++slot) {
            if (team.m_record.m_rosterSlots[slot] == 0) {
                team.m_record.m_rosterSlots[slot] = static_cast<uint16_t>(id);
                return;
            }
        }
    }

    // A whole squad of the fixture's 25 kinds at the level of both clubs.
    void FillLevels(int level) {
        for (int club = 1; club <= 2; ++club)
            for (int k = 0; k < game_fixture::kPlayersPerTeam; ++k) AddToLevel(club, level, k);
    }

    std::string m_root;
};

// One AAA game of two full league squads, set up and ready for its first pitch, with the calls
// of a plain pitch: for tests that play its steps one by one.
class MinorGameFixture : public MinorFixture {
protected:
    void SetUp() override {
        MinorFixture::SetUp();
        FillLevels(1);
        m_game = std::make_unique<CMinorLeagueGame>(1, 2, 1);
        m_game->m_pitchingCall = CALL_PITCH;
        m_game->m_offensiveCall = CALL_SWING_AWAY;
        m_game->m_defensiveAlignment = ALIGN_NORMAL;
    }
    void TearDown() override {
        m_game.reset();
        MinorFixture::TearDown();
    }

    // The bases as three letters, first to third: 'B' the batter, 'a', 'b', 'c' the away side's
    // second, third and fourth batters, '-' an empty base.
    CPlayer* Runner(char letter) const {
        if (letter == 'B') return m_game->m_batter;
        if (letter < 'a' || letter > 'c') return nullptr;
        return m_game->PlayerAtEntry(m_game->Squad(0), 1 + (letter - 'a'));
    }
    void PlaceRunners(const char* bases) {
        m_game->m_runner1 = Runner(bases[0]);
        m_game->m_runner2 = Runner(bases[1]);
        m_game->m_runner3 = Runner(bases[2]);
    }
    std::string Bases() const {
        std::string bases;
        for (const CPlayer* runner : {m_game->m_runner1, m_game->m_runner2, m_game->m_runner3}) {
            char letter = runner ? '?' : '-';
            for (char c : {'B', 'a', 'b', 'c'})
                if (runner && runner == Runner(c)) letter = c;
            bases += letter;
        }
        return bases;
    }

    std::unique_ptr<CMinorLeagueGame> m_game;
};
