#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "game/FixtureLeagueTest.h"
#include "game/Game.h"
#include "model/Team.h"
#include "records/RecordBook.h"

namespace {

// A stretch of quick league games from an empty record book.
class SeasonInvariants : public FixtureLeagueTest {
protected:
    SeasonInvariants() : FixtureLeagueTest(true, 4711) {}

    // Plays games 1..count of the stretch, the clubs taking turns at home, and shows visit
    // every player of both clubs at each game's end, before the game is closed.
    template <class Visit>
    static void PlayGames(int count, Visit visit) {
        for (int n = 1; n <= count; ++n) {
            auto game = std::make_unique<CGame>(1 + n % 2, 2 - n % 2, 1, 0, n);
            ASSERT_TRUE(game->m_setupComplete);
            game->Play();
            ASSERT_TRUE(game->m_gameOver);
            for (int side = 0; side < 2; ++side) {
                const CTeam* team = game->Team(side);
                for (int i = 0; i < team->m_players.GetSize(); ++i) visit(*team->m_players.GetItem<CPlayer>(i));
            }
        }
    }
};

// The counts compared: batting (AB, R, H, 2B, 3B, HR, RBI, BB, K, SB, PA) and pitching (BF,
// walks, strikeouts, outs).
struct CCounts {
    int m_bat[11] = {};
    int m_pit[4] = {};
};

void AddBatting(int (&counts)[11], const CBattingLine& b) {
    const int values[11] = {b.m_atBats,   b.m_runs,  b.m_hits,       b.m_doubles,     b.m_triples,         b.m_homeRuns,
                            b.m_rbi,      b.m_walks, b.m_strikeouts, b.m_stolenBases, b.m_plateAppearances};
    for (int i = 0; i < 11; ++i) counts[i] += values[i];
}

CCounts SeasonCounts(const CPlayer& p) {
    CCounts c;
    const CBattingTotals& s = p.m_batSeason;
    const int bat[11] = {s.m_atBats, s.m_runs,  s.m_hits,       s.m_doubles,     s.m_triples,         s.m_homeRuns,
                         s.m_rbi,    s.m_walks, s.m_strikeouts, s.m_stolenBases, s.m_plateAppearances};
    std::copy(std::begin(bat), std::end(bat), c.m_bat);
    const CPitchingTotals& q = p.m_pitSeason;
    const int pit[4] = {q.m_battersFaced, q.m_walks, q.m_strikeouts, 3 * q.m_inningsPitched + q.m_inningsThirds};
    std::copy(std::begin(pit), std::end(pit), c.m_pit);
    return c;
}

// A season entry and the count it keeps.
struct CSeasonEntry {
    int m_entry;
    bool m_pitching;
    int m_index;
};

constexpr CSeasonEntry kSeasonEntries[] = {
    {2, false, 0},  {3, false, 1},  {4, false, 2},  {8, false, 3}, {10, false, 4}, {12, false, 5},
    {16, false, 6}, {18, false, 7}, {19, false, 8}, {20, false, 9}, {30, true, 1},  {31, true, 2},
};

TEST_F(SeasonInvariants, SeasonLinesAddUpAndEveryRecordNamesItsLeader) {
    std::map<int, CCounts> games;
    PlayGames(24, [&](const CPlayer& p) {
        CCounts& c = games[p.m_playerId];
        AddBatting(c.m_bat, p.m_batGame);
        const CPitchingLine& q = p.m_pitGame;
        c.m_pit[0] += q.m_battersFaced;
        c.m_pit[1] += q.m_walks;
        c.m_pit[2] += q.m_strikeouts;
        c.m_pit[3] += 3 * q.m_inningsPitched + q.m_inningsThirds;
    });

    std::map<int, CCounts> seasons;
    for (int i = 0; i < g_players.GetSize(); ++i) {
        const CPlayer* p = g_players.GetItem<CPlayer>(i);
        seasons[p->m_playerId] = SeasonCounts(*p);
        const CCounts& sum = games[p->m_playerId];
        for (int k = 0; k < 11; ++k) EXPECT_EQ(seasons[p->m_playerId].m_bat[k], sum.m_bat[k]) << p->m_playerId << " bat " << k;
        for (int k = 0; k < 4; ++k) EXPECT_EQ(seasons[p->m_playerId].m_pit[k], sum.m_pit[k]) << p->m_playerId << " pit " << k;
    }

    CRecordBook book;
    ASSERT_TRUE(book.ReadFile());
    const auto count = [&](int id, const CSeasonEntry& e) {
        const CCounts& c = seasons[id];
        return e.m_pitching ? c.m_pit[e.m_index] : c.m_bat[e.m_index];
    };
    const auto clubOf = [](int id) { return 1 + (id - 1) / game_fixture::kPlayersPerTeam; };
    for (const CSeasonEntry& e : kSeasonEntries) {
        for (int block = 0; block <= 2; ++block) {  // the sub-league, then clubs 1 and 2
            SCOPED_TRACE("entry " + std::to_string(e.m_entry) + " block " + std::to_string(block));
            const CRecordEntry& entry = block == 0 ? *book.LeagueEntry(0, e.m_entry) : *book.TeamEntry(block, e.m_entry);
            int best = 0;
            for (const auto& [id, counts] : seasons)
                if (block == 0 || clubOf(id) == block) best = std::max(best, count(id, e));
            EXPECT_EQ(entry.m_value, best);
            if (best == 0) continue;
            ASSERT_GT(entry.m_playerId, 0);
            EXPECT_EQ(count(entry.m_playerId, e), entry.m_value);
            if (block != 0) {
                EXPECT_EQ(clubOf(entry.m_playerId), block);
            }
            const CPlayer* holder = FindPlayer(entry.m_playerId);
            EXPECT_EQ(CRecordBook::HolderName(entry), holder->FirstName() + " " + holder->LastName());
            EXPECT_EQ(entry.m_year, g_league->m_year);
        }
    }
}

// The standings, the pitchers' decisions and the clubs' season totals after a stretch of
// seeded games: every win is somebody's loss, both in the standings and on the mound, every out
// a fielder's putout, and the clubs' totals are the sums of the lines their players took from
// the same games.
TEST_F(SeasonInvariants, StandingsDecisionsAndClubTotalsAgreeAfterSeededGames) {
    constexpr int kGames = 30;
    PlayGames(kGames, [](const CPlayer&) {});
    CTeamRecord clubs[2];
    for (int number = 1; number <= 2; ++number) {
        CTeam team;
        team.ReadRecord(number);
        clubs[number - 1] = team.m_record;
    }
    EXPECT_EQ(clubs[0].m_wins + clubs[1].m_wins, kGames);
    EXPECT_EQ(clubs[0].m_wins + clubs[1].m_wins, clubs[0].m_losses + clubs[1].m_losses);
    EXPECT_EQ(clubs[0].WinsAgainst(2), clubs[1].LossesAgainst(1));
    EXPECT_EQ(clubs[1].WinsAgainst(1), clubs[0].LossesAgainst(2));
    EXPECT_EQ(clubs[0].WinsAgainst(2), clubs[0].m_wins);
    EXPECT_GT(clubs[0].m_teamPitching.m_saves + clubs[1].m_teamPitching.m_saves, 0);

    for (int number = 1; number <= 2; ++number) {
        SCOPED_TRACE("club " + std::to_string(number));
        const CTeamRecord& club = clubs[number - 1];
        CPitchingTotals pitched{};
        CBattingTotals batted{};
        for (int id = 1 + (number - 1) * game_fixture::kPlayersPerTeam; id <= number * game_fixture::kPlayersPerTeam;
             ++id) {
            const CPlayer* p = FindPlayer(id);
            pitched.m_wins += p->m_pitSeason.m_wins;
            pitched.m_losses += p->m_pitSeason.m_losses;
            pitched.m_saves += p->m_pitSeason.m_saves;
            pitched.m_completeGames += p->m_pitSeason.m_completeGames;
            pitched.m_shutouts += p->m_pitSeason.m_shutouts;
            batted.m_hits += p->m_batSeason.m_hits;
            batted.m_runs += p->m_batSeason.m_runs;
            batted.m_homeRuns += p->m_batSeason.m_homeRuns;
            batted.m_atBats += p->m_batSeason.m_atBats;
        }
        EXPECT_EQ(pitched.m_wins, club.m_wins);
        EXPECT_EQ(pitched.m_losses, club.m_losses);
        const CTeamPitchingTotals& staff = club.m_teamPitching;
        EXPECT_EQ(staff.m_wins, club.m_wins);
        EXPECT_EQ(staff.m_losses, club.m_losses);
        EXPECT_EQ(staff.m_saves, pitched.m_saves);
        EXPECT_EQ(staff.m_completeGames, pitched.m_completeGames);
        EXPECT_EQ(staff.m_shutouts, pitched.m_shutouts);
        EXPECT_LE(pitched.m_shutouts, pitched.m_completeGames);
        // Every out its pitchers recorded is one putout of its fielders.
        EXPECT_EQ(club.m_teamFielding.m_putouts, 3 * staff.m_inningsPitched + staff.m_inningsThirds);
        const CTeamBattingTotals& lineup = club.m_teamBatting;
        EXPECT_EQ(lineup.m_hits, batted.m_hits);
        EXPECT_EQ(lineup.m_runs, batted.m_runs);
        EXPECT_EQ(lineup.m_homeRuns, batted.m_homeRuns);
        EXPECT_EQ(lineup.m_atBats, batted.m_atBats);
    }
}

// In the postseason every player who comes to the plate has a game in his postseason line, a
// pinch hitter or a substitute as well as a starter, and no more than his club played; his
// season line is left alone.
TEST_F(SeasonInvariants, EveryPostseasonBatterHasItsGameInHisPostseasonLine) {
    g_league->m_inPostseason = 1;
    constexpr int kGames = 40;
    std::map<int, int> gamesAtBat;
    std::map<int, int> seasonGames;
    for (int i = 0; i < g_players.GetSize(); ++i) {
        const CPlayer* p = g_players.GetItem<CPlayer>(i);
        seasonGames[p->m_playerId] = p->m_batSeason.m_games;
    }
    PlayGames(kGames, [&](const CPlayer& p) {
        if (p.m_batGame.m_plateAppearances > 0) ++gamesAtBat[p.m_playerId];
    });
    int batters = 0;
    for (int i = 0; i < g_players.GetSize(); ++i) {
        const CPlayer* p = g_players.GetItem<CPlayer>(i);
        const int atBat = gamesAtBat[p->m_playerId];
        batters += atBat > 0;
        EXPECT_GE(int(p->m_batPostseason.m_games), atBat) << "player " << p->m_playerId;
        EXPECT_LE(int(p->m_batPostseason.m_games), kGames) << "player " << p->m_playerId;
        EXPECT_EQ(int(p->m_batSeason.m_games), seasonGames[p->m_playerId]) << "player " << p->m_playerId;
    }
    EXPECT_GT(batters, 20) << "more than the two clubs' starters came to the plate";
}

}  // namespace
