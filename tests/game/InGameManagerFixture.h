/*
 * Gives the manager tests a complete small league and one running game in a known state. Build
 * points the global league at the fixture's own, fills the global player list, writes two club
 * records to the temporary folder and constructs the game from them; TearDown undoes this in a
 * dependency-safe order. Tests then name players by side and Member, call Calm, Score and BatterUp
 * to shape the situation, and drive the game directly. Players live in the global list, so the
 * pointers a test holds end with TearDown.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/Helpers.h"
#include "game/Game.h"
#include "model/League.h"
#include "model/Player.h"
#include "model/Team.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "tests/model/TempLeagueFolder.h"
#include "ScriptedDraws.h"

// Two computer-managed clubs of 25 in a league folder (1 away, 2 home) and a quick exhibition
// game between them, set up by the game itself. The tests then put the game into the
// situation they need and call the manager's operations.
//
// Each club, ids from base + 1: five starters (staff 0-4), mop-up men (5, 6), middle men
// (8, 9), setup men (12, 13) and a closer (16); the regulars at 2..9 and the designated
// hitter; a bench of a catcher, two infielders and an outfielder.
class InGameManagerFixture : public TempLeagueFolder {
protected:
    // The values double as player ids within a club: 1 to 12 pitch, 13 to 20 are the regulars in
    // position order and 21 to 25 the rest. WriteClub computes ids from this order, so a member
    // inserted or moved changes who plays where.
    enum Member {
        SP1 = 1, SP2, SP3, SP4, SP5, MOP1, MOP2, MID1, MID2, SET1, SET2, CLOSER,
        C, FIRST, SECOND, THIRD, SHORT, LEFT, CENTER, RIGHT, DH, BENCH_C, BENCH_IF1, BENCH_IF2, BENCH_OF,
        CLUB_SIZE = BENCH_OF
    };

    void SetUp() override { Build(false); }

    // Call this once per test, from SetUp. A second call would save the fixture's own league as
    // the previous one, and TearDown would then leave the global pointing at it. The folders,
    // league and clubs must be ready before the game is constructed.
    void Build(bool useDH) {
        TempLeagueFolder::SetUp();
        ASSERT_TRUE(MakeFolder(LeagueFilePath("box")));
        ASSERT_TRUE(MakeFolder(LeagueFilePath("news")));
        m_savedLeague = g_league;
        g_league = &m_league;
        m_league.m_activeRosterLimit = 25;
        m_league.m_month = 6;
        m_league.m_year = 2000;
        // Players are found by id in a global list, so leftovers from another test could answer
        // for ids 1 to 50.
        g_players.DeleteAll();
        Srand(4321);
        for (int team = 1; team <= 2; ++team) WriteClub(team, useDH);
        m_game = std::make_unique<CGame>(2, 1, 1, 1, 0);
        ASSERT_TRUE(m_game->m_setupComplete);
        Calm();
    }

    // The game goes before the players it points to, and the global league is restored before the
    // member it pointed at is destroyed. Resetting the random source keeps a test's script from
    // reaching the next one.
    void TearDown() override {
        SetRandomSource({});
        m_game.reset();
        g_players.DeleteAll();
        g_league = m_savedLeague;
        TempLeagueFolder::TearDown();
    }

    CGame& Game() { return *m_game; }
    CTeam* Club(int side) { return m_game->Team(side); }
    // Player `member` of the away (side 0) or home (side 1) club.
    static CPlayer* P(int side, int member) { return FindPlayer((side == 0 ? 0 : CLUB_SIZE) + member); }

    // Top of the first, nobody on, 0-0, no count: the situation every test starts from.
    void Calm() {
        // Tendencies, alignment, human flags, lineups and player ratings or statuses are not reset
        // here; a test that loops over cases must set those itself.
        CGame& g = Game();
        g.m_inning = 1;
        g.m_outs = g.m_balls = g.m_strikes = 0;
        g.m_runner1 = g.m_runner2 = g.m_runner3 = nullptr;
        // This wipes the runs too, so Score has to come after Calm.
        g.m_teamTotals[0] = g.m_teamTotals[1] = CSideTotals{};
        g.m_battingSide = 0;
        g.m_fieldingSide = 1;
        g.m_lastOutcome = OUT_BALL_IN_PLAY;
        g.m_battingOrderSlot[0] = g.m_battingOrderSlot[1] = 0;
        g.m_batter = g.PlayerInSlot(Club(0), 0);
        g.m_pitcher = g.m_sidePitcher[1];
    }
    void Score(int away, int home) {
        Game().m_teamTotals[0].m_runs = away;
        Game().m_teamTotals[1].m_runs = home;
    }
    // The batting side's batter in the given slot comes up.
    void BatterUp(int slot) {
        // The slot is taken from the side now at bat, so a test that turns the sides round must do
        // it before this call.
        CGame& g = Game();
        g.m_battingOrderSlot[g.m_battingSide] = slot;
        g.m_batter = g.PlayerInSlot(Club(g.m_battingSide), slot);
    }
    // The search is by player id in the current order, so ask for a slot before the player is
    // replaced.
    int SlotOf(int side, const CPlayer* player) { return Game().BattingSlotOf(Club(side), player->m_playerId); }

    // Every position 2..9 (and 10 with the designated hitter) held by exactly one slot, every
    // slot with a player, and nobody listed twice.
    ::testing::AssertionResult LineupIsLegal(int side) {
        CTeam* team = Club(side);
        // The pitcher's position is outside the counted range; his slot is covered by the checks
        // for a known player, a nonzero position and no duplicate.
        const int last = Game().m_useDH ? POS_DH : POS_RF;
        for (int position = POS_C; position <= last; ++position) {
            int holders = 0;
            for (const CLineupEntry& entry : team->m_battingOrder) holders += entry.m_position == position;
            if (holders != 1)
                return ::testing::AssertionFailure() << "position " << position << " held " << holders << " times";
        }
        for (int slot = 0; slot < 9; ++slot) {
            const CLineupEntry& entry = team->m_battingOrder[slot];
            if (!team->FindPlayer(entry.m_playerId)) return ::testing::AssertionFailure() << "slot " << slot << " empty";
            if (entry.m_position == 0) return ::testing::AssertionFailure() << "slot " << slot << " has no position";
            for (int other = slot + 1; other < 9; ++other)
                if (team->m_battingOrder[other].m_playerId == entry.m_playerId)
                    return ::testing::AssertionFailure() << "player listed twice";
        }
        return ::testing::AssertionSuccess();
    }

    CLeague m_league;
    CLeague* m_savedLeague = nullptr;
    std::unique_ptr<CGame> m_game;

private:
    CPlayer* NewPlayer(int id, int position, int value) {
        auto* player = new CPlayer();
        player->m_playerId = int16_t(id);
        player->m_position = int16_t(position);
        player->m_isPitcher = position == POS_P;
        player->m_value = uint16_t(value);
        // The same value in each role makes players equal against any opponent, so a test can
        // create a contrast by changing a single role.
        for (uint16_t& v : player->m_valueByRole) v = uint16_t(value);
        // A fielder can play just his own position unless WriteClub adds more; the designated
        // hitter's position lies outside this range and gets none.
        if (position >= POS_P && position <= POS_RF) player->m_range[position] = 3;
        player->m_bats = 'R';
        player->m_throws = 'R';
        player->m_speed = 4;
        player->m_pitEraGrade = 5;
        player->m_age = 27;
        const std::string name = "Player" + std::to_string(id);
        TextToField(name.c_str(), player->m_lastName, sizeof player->m_lastName);
        // From here the list holds the player, and the DeleteAll calls in Build and TearDown clear
        // it; callers keep a plain pointer.
        g_players.Add(player);
        return player;
    }

    void WriteClub(int number, bool useDH) {
        const int base = (number - 1) * CLUB_SIZE;
        CTeam team;
        CTeamRecord& r = team.m_record;
        r.m_teamNumber = uint8_t(number);
        std::strcpy(r.m_name, number == 1 ? "Awayville" : "Hometown");
        std::strcpy(r.m_abbreviation, number == 1 ? "AWY" : "HOM");
        r.m_useDh = useDH;
        r.m_rotationSize = 5;
        r.m_nextStarter = 1;
        // The staff is not contiguous: pitcher k = 7, the first middle man, goes to slot 8 and k =
        // 11, the closer, to slot 16. Values fall from 100 to 89 in the same order.
        constexpr int kStaffSlot[] = {0, 1, 2, 3, 4, 5, 6, 8, 9, 12, 13, 16};
        for (int k = 0; k < 12; ++k) {
            CPlayer* p = NewPlayer(base + SP1 + k, POS_P, 100 - k);
            p->m_role = k < 5 ? 1 : k == 11 ? 3 : 2;
            p->m_starterDuration = k < 5 ? 4 : 0;
            p->m_relieverDuration = k < 5 ? 0 : 3;
            r.m_staff[kStaffSlot[k]] = uint16_t(p->m_playerId);
        }
        // For the home shortstop, base 25 + 13 + 6 - 2 gives id 42, the same as 25 + SHORT.
        for (int position = POS_C; position <= POS_RF; ++position) NewPlayer(base + C + position - POS_C, position, 100);
        // At 110 he outranks the rest of the bench (80, 78, 75, 70), so without the designated
        // hitter he is the expected first choice off it.
        NewPlayer(base + DH, POS_DH, 110);
        NewPlayer(base + BENCH_C, POS_C, 70);
        // He is the one bench player with range at shortstop, which settles who replaces an
        // injured one.
        CPlayer* utility = NewPlayer(base + BENCH_IF1, POS_2B, 80);
        utility->m_range[POS_SS] = utility->m_range[POS_3B] = 2;
        CPlayer* corner = NewPlayer(base + BENCH_IF2, POS_1B, 75);
        corner->m_range[POS_3B] = 2;
        CPlayer* outfielder = NewPlayer(base + BENCH_OF, POS_CF, 78);
        outfielder->m_range[POS_LF] = outfielder->m_range[POS_RF] = 3;
        for (int k = 0; k < CLUB_SIZE; ++k) r.m_rosterSlots[ACTIVE_SLOTS.m_first + k] = uint16_t(base + 1 + k);
        for (int k = 0; k < CLUB_SIZE; ++k) r.m_rosterSlots[k] = uint16_t(base + 1 + k);
        for (int chart = 0; chart < 4; ++chart) {
            // Odd charts carry the designated hitter in the last slot; even ones leave that slot
            // blank. In both, slots 0 to 7 follow the positions from catcher to right field, so
            // slot 5 is the left fielder.
            const bool dh = chart % 2 == 1;
            for (int slot = 0; slot < 8; ++slot)
                r.m_lineups[chart][slot] = CLineupEntry{uint16_t(base + C + slot), uint8_t(POS_C + slot), 0};
            r.m_lineups[chart][8] = dh ? CLineupEntry{uint16_t(base + DH), uint8_t(POS_DH), 0} : CLineupEntry{};
        }
        ASSERT_TRUE(team.WriteRecord(number));
    }
};
