#include <algorithm>
#include <cstring>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "model/Comparators.h"
#include "model/ComputerManager.h"
#include "model/OrganisationFixture.h"

namespace {

class DepthCharts : public OrganisationFixture {
protected:
    // One player for each of the positions 2..10 and two backups each for 2..9, active.
    void BuildActiveFielders() {
        for (int position = 2; position <= 10; ++position)
            m_starters[position] = ActiveFielder(position, 400 - position);
        for (int position = 2; position <= 9; ++position)
            for (int k = 0; k < 2; ++k) ActiveFielder(position, 300 - 10 * position - k);
    }
    CPlayer* ActiveFielder(int position, int value) {
        CPlayer* player = NewPlayer(position, value);
        Sign(player, LEVEL_ACTIVE);
        return player;
    }
    const CDepthChartEntry& Entry(int chart, int row, int entry) const {
        return m_team.m_record.m_depthCharts[chart][row][entry];
    }
    CPlayer* m_starters[11] = {};
};

TEST_F(DepthCharts, StartersAtTheirOwnPositionsAndBackupsWithShares) {
    BuildActiveFielders();
    m_team.AutoDepthCharts(true);
    for (int chart = 0; chart < 4; ++chart) {
        const bool dh = chart % 2 == 1;
        for (int row = 2; row <= 9; ++row) {
            EXPECT_EQ(Entry(chart, row, 0).m_playerId, m_starters[row]->m_playerId) << chart << "/" << row;
            EXPECT_EQ(Entry(chart, row, 0).m_startPct, 0);
            EXPECT_EQ(Entry(chart, row, 1).m_startPct, 0);
            const int first = Entry(chart, row, 2).m_startPct;
            EXPECT_GE(first, row == 2 ? 16 : 6);
            EXPECT_LE(first, row == 2 ? 20 : 10);
            EXPECT_EQ(Entry(chart, row, 3).m_startPct, 1);
        }
        EXPECT_EQ(Entry(chart, 10, 0).m_playerId, dh ? m_starters[10]->m_playerId : 0);
        for (int row : {0, 1, 11, 12})
            for (int entry = 0; entry < 5; ++entry) EXPECT_EQ(Entry(chart, row, entry).m_playerId, 0);
    }
    EXPECT_EQ(m_team.m_candidates.GetSize(), 0);
}

TEST_F(DepthCharts, DefensiveReplacementMustBeRatedHigherThanTheStarter) {
    BuildActiveFielders();
    CPlayer* glove = ActiveFielder(6, 100);
    glove->m_range[6] = 5;
    m_team.AutoDepthCharts(true);
    EXPECT_EQ(Entry(0, 6, 1).m_playerId, glove->m_playerId);
    EXPECT_EQ(Entry(0, 4, 1).m_playerId, 0);  // everyone rated 3 at second: no replacement
}

TEST_F(DepthCharts, DesignatedHitterTakesTheFieldWhereHeIsBetter) {
    BuildActiveFielders();
    m_starters[10]->m_range[5] = 5;  // the designated hitter fields third base better
    m_team.AutoDepthCharts(true);
    EXPECT_EQ(Entry(1, 5, 0).m_playerId, m_starters[10]->m_playerId);
    EXPECT_EQ(Entry(1, 10, 0).m_playerId, m_starters[5]->m_playerId);
    EXPECT_EQ(Entry(0, 5, 0).m_playerId, m_starters[5]->m_playerId);  // no DH in chart 0
}

// Each chart draws the few starts of its backups of its own, chart after chart and position
// after position, also where those against left-handers hold the players of those against
// right-handers.
TEST_F(DepthCharts, EachChartDrawsItsBackupsStartsOfItsOwn) {
    BuildActiveFielders();
    {
        CScriptedDraws draws;
        for (int chart = 0; chart < 4; ++chart)
            for (int position = 2; position <= (chart % 2 == 1 ? 10 : 9); ++position)
                draws.Draw(1 + (chart + position) % 5, 5);
        m_team.AutoDepthCharts(true);
    }
    for (int chart = 0; chart < 4; ++chart) {
        for (int row = 2; row <= (chart % 2 == 1 ? 10 : 9); ++row) {
            EXPECT_EQ(Entry(chart, row, 0).m_playerId, Entry(chart % 2, row, 0).m_playerId) << chart << "/" << row;
            EXPECT_EQ(Entry(chart, row, 2).m_playerId, Entry(chart % 2, row, 2).m_playerId) << chart << "/" << row;
            EXPECT_EQ(Entry(chart, row, 2).m_startPct, (row == 2 ? 15 : 5) + 1 + (chart + row) % 5) << chart << "/" << row;
        }
    }
}

// A backup who ranks above the starter against left-handers starts in their charts only.
TEST_F(DepthCharts, AHitterBetterAgainstLeftHandersStartsInTheirChartsOnly) {
    BuildActiveFielders();
    CPlayer* platoon = ActiveFielder(6, 100);
    platoon->m_valueByRole[0] = 500;  // his value against left-handers
    m_team.AutoDepthCharts(true);
    for (int chart = 0; chart < 4; ++chart) {
        const CPlayer* starter = chart >= 2 ? platoon : m_starters[6];
        EXPECT_EQ(Entry(chart, 6, 0).m_playerId, starter->m_playerId) << chart;
        EXPECT_NE(Entry(chart, 6, 2).m_playerId, starter->m_playerId) << chart;
    }
}

// The fielding starters change places as the pair rule, written out here, has them: for every
// pair of places a, b in order, then the outfield pairs (7, 9), (9, 7), (9, 8) and (7, 8), the
// starters at a and b change places when the one at a is at least as good at both, he is rated
// at b and the other at a, and b is his own position, a the other's, or his margin is larger at
// b than at a. Squads of random ranges, a few positions each.
TEST_F(DepthCharts, StartersChangePlacesAsThePairRuleHasThemInOrder) {
    BuildActiveFielders();
    std::mt19937 random(59);
    int squadsWithSwaps = 0;
    for (int round = 0; round < 400; ++round) {
        const CPlayer* at[10] = {};
        for (int position = 2; position <= 9; ++position) {
            CPlayer* starter = m_starters[position];
            for (int p = 2; p <= 9; ++p) starter->m_range[p] = uint8_t(random() % 3 == 0 ? random() % 6 : 0);
            at[position] = starter;
        }
        const auto trySwap = [&](int a, int b) {
            const CPlayer* first = at[a];
            const CPlayer* second = at[b];
            const int firstAtA = first->m_range[a], firstAtB = first->m_range[b];
            const int secondAtA = second->m_range[a], secondAtB = second->m_range[b];
            if (a == b || firstAtA < secondAtA || firstAtB < secondAtB || secondAtA == 0 || firstAtB == 0) return;
            if (first->m_position == b || second->m_position == a || firstAtB - secondAtB > firstAtA - secondAtA)
                std::swap(at[a], at[b]);
        };
        for (int a = 2; a <= 9; ++a)
            for (int b = 2; b <= 9; ++b) trySwap(a, b);
        for (auto [a, b] : {std::pair{7, 9}, {9, 7}, {9, 8}, {7, 8}}) trySwap(a, b);
        bool swapped = false;
        for (int position = 2; position <= 9; ++position) swapped |= at[position] != m_starters[position];
        squadsWithSwaps += swapped;

        m_team.AutoDepthCharts(true);
        for (int position = 2; position <= 9; ++position)
            ASSERT_EQ(Entry(0, position, 0).m_playerId, at[position]->m_playerId) << round << "/" << position;
    }
    EXPECT_GT(squadsWithSwaps, 100);
}

TEST_F(DepthCharts, TooFewPlayersGiveNoStartersButStillBackups) {
    for (int position = 2; position <= 7; ++position) ActiveFielder(position, 300 - position)->m_range[8] = 2;
    m_team.m_record.m_lineups[0][0] = {77, 8, 0};
    m_team.AutoDepthCharts(true);
    for (int row = 2; row <= 9; ++row) EXPECT_EQ(Entry(0, row, 0).m_playerId, 0);
    EXPECT_NE(Entry(0, 8, 2).m_playerId, 0);
    EXPECT_FALSE(m_team.AutoLineup(false, false, true));
    EXPECT_EQ(m_team.m_record.m_lineups[0][0].m_playerId, 77);  // kept as it was
    EXPECT_EQ(m_team.m_players.GetSize(), 0);
    EXPECT_EQ(m_team.m_candidates.GetSize(), 0);
}

TEST_F(DepthCharts, OutOfPositionStarterTakesARatedPlayer) {
    BuildActiveFielders();
    m_team.RemoveFromLevels(m_starters[8]->m_playerId, true);
    for (int k = 12; k < g_players.GetSize(); ++k)
        if (g_players.GetItem<CPlayer>(k)->m_position == 8) m_team.RemoveFromLevels(k + 1, true);
    CPlayer* rated = g_players.GetItem<CPlayer>(g_players.GetSize() - 1);  // a right fielder
    rated->m_range[8] = 1;
    m_team.AutoDepthCharts(true);
    EXPECT_EQ(Entry(0, 8, 0).m_playerId, rated->m_playerId);
}

// The share of starts a depth-chart entry gets, given that the game tries the backups in order
// and the later ones come in only where the earlier ones did not.
double StartShare(const CDepthChartEntry (&row)[5], int entry) {
    double left = 1;
    for (int e = 2; e < entry; ++e) left *= 1 - row[e].m_startPct / 100.0;
    return left * row[entry].m_startPct / 100.0;
}

// Gives a player a real season of these games and plate appearances, played in the field at
// the positions and games given.
void GiveRealSeason(CPlayer* player, int games, int plateAppearances, std::vector<std::pair<int, int>> fielding) {
    player->m_batReal.m_games = static_cast<uint8_t>(games);
    player->m_batReal.m_plateAppearances = static_cast<uint16_t>(plateAppearances);
    for (CFieldingLine& line : player->m_fieldingReal) line.m_games = 0;
    for (auto [position, positionGames] : fielding)
        player->m_fieldingReal[position - 1].m_games = static_cast<uint8_t>(positionGames);
}

// While a real season is in play a position's starts go as its players' real starts there (as
// their plate appearances and games tell them: 0.8 a game and 3.2 more a start): each backup
// starts his share of the club's games, or of all their starts where these pass the games, and
// the starter rests as often as that leaves him. Before, a backup took his games at the position
// over the club's, less a draw, substitute appearances included, and the first backup catcher
// ten more: backups started too often and the regulars too seldom.
TEST_F(DepthCharts, ARealSeasonsStartsAtAPositionGoAsItsPlayersRealStartsThere) {
    struct Real {
        int games, plateAppearances;
        std::vector<std::pair<int, int>> fielding;
    };
    const struct {
        const char* name;
        Real starter, first, second;
        double firstShare, secondShare;  // of the club's games
    } cases[] = {
        // 150 + 30 + 0 starts pass the 162 games: shared among the 180.
        {"starts that pass the games", {150, 600, {{6, 150}}}, {60, 144, {{6, 60}}}, {40, 32, {{6, 40}}}, 30 / 180.0, 0},
        // 101 + 30 + 25 starts: the backups their starts of the 162 games, the starter the rest.
        {"a starter who rested", {120, 420, {{6, 120}}}, {60, 144, {{6, 60}}}, {50, 200, {{6, 25}, {5, 25}}}, 30 / 162.0,
         25 / 162.0},
        {"made-up backups have no real starts", {150, 600, {{6, 150}}}, {0, 0, {}}, {0, 0, {}}, 0, 0},
    };
    BuildActiveFielders();
    GiveRealSeason(m_starters[10], 150, 600, {});  // the designated hitter stays the one
    std::vector<CPlayer*> backups;
    for (int i = 0; i < g_players.GetSize(); ++i) {
        CPlayer* player = g_players.GetItem<CPlayer>(i);
        if (player->m_position == 6 && player != m_starters[6]) backups.push_back(player);
    }
    ASSERT_EQ(backups.size(), 2u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GiveRealSeason(m_starters[6], c.starter.games, c.starter.plateAppearances, c.starter.fielding);
        GiveRealSeason(backups[0], c.first.games, c.first.plateAppearances, c.first.fielding);
        GiveRealSeason(backups[1], c.second.games, c.second.plateAppearances, c.second.fielding);
        m_team.AutoDepthCharts(true);
        for (int chart = 0; chart < 4; ++chart) {
            const CDepthChartEntry(&row)[5] = m_team.m_record.m_depthCharts[chart][6];
            EXPECT_EQ(row[0].m_playerId, m_starters[6]->m_playerId);
            for (int entry = 2; entry <= 3; ++entry) {
                const double expected = row[entry].m_playerId == backups[0]->m_playerId ? c.firstShare : c.secondShare;
                EXPECT_NEAR(StartShare(row, entry), expected, 0.005) << chart << "/" << entry;
            }
        }
    }
}

// The statistics database keeps an outfielder's games as one line (held at center field): they
// count a third at each outfield place, so that the bench outfielders spell the corner men as
// often as the center fielder. A database that tells the places apart keeps each place's own
// games, and a backup takes no starts where he played none.
TEST_F(DepthCharts, ABackupOutfieldersRealGamesAsOneLineCountAThirdAtEachPlace) {
    const struct {
        const char* name;
        int leftField, outfield, rightField;
        double share[3];  // each backup's share at 7, 8 and 9
    } cases[] = {
        // 90 starts each, 30 at each place; with the starter's 160, 220 at each place.
        {"outfield games as one line", 0, 120, 0, {30 / 220.0, 30 / 220.0, 30 / 220.0}},
        // 90 starts each, all in left field: 340 there.
        {"left field games of their own", 81, 0, 0, {90 / 340.0, 0, 0}},
    };
    m_league.m_leagueMode = 1;
    BuildActiveFielders();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < g_players.GetSize(); ++i) {
            CPlayer* player = g_players.GetItem<CPlayer>(i);
            if (player->m_position < 7 || player->m_position > 9) continue;
            if (player == m_starters[player->m_position]) {
                GiveRealSeason(player, 160, 650, {{player->m_position, 160}});
                continue;
            }
            GiveRealSeason(player, 130, 392, {{7, c.leftField}, {8, c.outfield}, {9, c.rightField}});
        }
        m_team.AutoDepthCharts(true);
        for (int position = 7; position <= 9; ++position)
            for (int entry = 2; entry <= 3; ++entry)
                EXPECT_NEAR(StartShare(m_team.m_record.m_depthCharts[0][position], entry), c.share[position - 7], 0.005)
                    << position << "/" << entry;
    }
}

class Lineups : public DepthCharts {};

TEST_F(Lineups, BuildsFourOrdersFromTheChartStarters) {
    BuildActiveFielders();
    m_team.AutoDepthCharts(true);
    m_team.AutoLineups(true);
    for (int lineup = 0; lineup < 4; ++lineup) {
        const bool dh = lineup % 2 == 1;
        std::set<int> positions;
        for (int slot = 0; slot < 9; ++slot) {
            const CLineupEntry& e = m_team.m_record.m_lineups[lineup][slot];
            if (slot == 8 && !dh) {
                EXPECT_EQ(e.m_playerId, 0);
                EXPECT_EQ(e.m_position, 0);
                continue;
            }
            ASSERT_NE(e.m_playerId, 0) << lineup << "/" << slot;
            EXPECT_EQ(e.m_playerId, m_starters[e.m_position]->m_playerId);
            positions.insert(e.m_position);
        }
        EXPECT_EQ(positions.size(), dh ? 9u : 8u);
    }
}

TEST_F(Lineups, MissingStarterLeavesOnlyThatLineupAsItWas) {
    BuildActiveFielders();
    m_team.AutoDepthCharts(true);
    m_team.m_record.m_depthCharts[3][10][0].m_playerId = 999;  // vs LHP with DH
    m_team.m_record.m_lineups[3][0] = {55, 2, 0};
    EXPECT_FALSE(m_team.AutoLineup(true, true, true));
    m_team.AutoLineups(true);
    EXPECT_EQ(m_team.m_record.m_lineups[3][0].m_playerId, 55);
    for (int lineup = 0; lineup < 3; ++lineup) EXPECT_NE(m_team.m_record.m_lineups[lineup][0].m_playerId, 0);
}

TEST_F(Lineups, ThirdHitterIsTheBestBatterAgainstThePitchersHand) {
    BuildActiveFielders();
    m_starters[2]->m_valueByRole[4] = 900;  // batting value against right-handers
    m_starters[6]->m_valueByRole[3] = 900;  // against left-handers
    m_team.AutoDepthCharts(true);
    m_team.AutoLineups(true);
    EXPECT_EQ(m_team.m_record.m_lineups[0][2].m_playerId, m_starters[2]->m_playerId);
    EXPECT_EQ(m_team.m_record.m_lineups[1][2].m_playerId, m_starters[2]->m_playerId);
    EXPECT_EQ(m_team.m_record.m_lineups[2][2].m_playerId, m_starters[6]->m_playerId);
    EXPECT_EQ(m_team.m_record.m_lineups[3][2].m_playerId, m_starters[6]->m_playerId);
    EXPECT_EQ(m_team.m_record.m_lineups[2][2].m_position, 6);
}

// The batting order as the rule, written out here, has it: the chart's starters, derived against
// its hand, in position order; each slot in turn takes the first starter not yet batting of its
// ranking, the rankings sorting one list one after another (list.Sort with the slot's comparator,
// so that starters alike keep the order the last ranking left them in); before the sixth slot a
// second hitter nearly as fast who gets on base more often leads off instead; the lineup with a
// designated hitter ends with the one left. Ids by slot, 0 where none.
std::vector<int> RuledBattingOrder(const CTeam& team, int chart) {
    const bool vsLeft = chart >= 2;
    const bool useDh = chart % 2 == 1;
    CPlayerArray list;
    for (int position = 2; position <= (useDh ? 10 : 9); ++position) {
        CPlayer* starter = FindPlayer(team.m_record.m_depthCharts[chart][position][0].m_playerId);
        starter->DeriveRatings(vsLeft, false, nullptr);
        list.Add(starter);
    }
    std::vector<const CPlayer*> order(9, nullptr);
    const auto next = [&]() -> const CPlayer* {
        for (int i = 0; i < list.GetSize(); ++i)
            if (std::find(order.begin(), order.end(), list.GetItem<CPlayer>(i)) == order.end())
                return list.GetItem<CPlayer>(i);
        return nullptr;
    };
    const CompareFunc offense = vsLeft ? CmpPlayerOffenseValueVsLeft : CmpPlayerOffenseValueVsRight;
    const std::pair<int, CompareFunc> rules[] = {
        {2, offense}, {3, CmpPlayerScratchSluggingPct}, {4, CmpPlayerScratchSluggingPct},
        {0, CmpPlayerRunningValue}, {5, CmpPlayerScratchSluggingPct}, {1, CmpPlayerScratchBattingAvg},
        {6, offense}, {7, offense},
    };
    for (auto [slot, compare] : rules) {
        if (slot == 6 && order[0] && order[1] && order[1]->m_valueByRole[5] >= order[0]->m_valueByRole[5] - 3 &&
            order[1]->m_batScratch.m_obp > order[0]->m_batScratch.m_obp)
            std::swap(order[0], order[1]);
        g_sortDescending = 1;
        list.Sort(compare);
        order[size_t(slot)] = next();
    }
    if (useDh) order[8] = next();
    std::vector<int> ids;
    for (const CPlayer* player : order) ids.push_back(player ? player->m_playerId : 0);
    return ids;
}

// Squads of random values and batting lines drawn from a few each, so that starters alike are
// many: each lineup is the one the rule makes.
TEST_F(Lineups, EachSlotTakesTheFirstStarterOfItsRankingNotYetBatting) {
    BuildActiveFielders();
    m_league.m_championTeam = 3;  // the ratings' order stands
    std::mt19937 random(83);
    const auto pick = [&random](std::initializer_list<double> values) { return values.begin()[random() % values.size()]; };
    for (int round = 0; round < 300; ++round) {
        for (int i = 0; i < g_players.GetSize(); ++i) {
            CPlayer* player = g_players.GetItem<CPlayer>(i);
            for (int role : {0, 1, 3, 4, 5}) player->m_valueByRole[role] = static_cast<uint16_t>(pick({40, 41, 42, 45}));
            for (CBattingLine* line : {&player->m_batRatingVsLhp, &player->m_batRatingVsRhp}) {
                line->m_avg = pick({0.250, 0.260, 0.270});
                line->m_walks = static_cast<uint16_t>(pick({40, 60}));
                line->m_doubles = static_cast<uint16_t>(pick({20, 25}));
                line->m_homeRuns = static_cast<uint16_t>(pick({10, 15}));
            }
            player->RatingLinesChanged();
        }
        m_team.AutoDepthCharts(true);
        m_team.AutoLineups(true);
        for (int chart = 0; chart < 4; ++chart) {
            const std::vector<int> ruled = RuledBattingOrder(m_team, chart);
            for (int slot = 0; slot < 9; ++slot)
                ASSERT_EQ(m_team.m_record.m_lineups[chart][slot].m_playerId, ruled[size_t(slot)])
                    << round << "/" << chart << "/" << slot;
        }
    }
}

// A chart made by hand may name one starter at more than one position: he bats once, in the
// place the rule gives him, and the slot the lineup then has no one for stays empty.
TEST_F(Lineups, AStarterNamedAtSeveralPositionsBatsOnce) {
    BuildActiveFielders();
    m_league.m_championTeam = 3;  // the ratings' order stands
    m_team.AutoDepthCharts(true);
    CDepthChartEntry made[4][13][5];
    std::memcpy(made, m_team.m_record.m_depthCharts, sizeof made);
    const struct {
        const char* name;
        int named;                   // the position whose starter is named again
        std::vector<int> positions;  // where he is named again
    } cases[] = {
        {"the catcher at first base too", 2, {3}},
        {"the shortstop in right field too", 6, {9}},
        {"the center fielder at three more", 8, {4, 5, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::memcpy(m_team.m_record.m_depthCharts, made, sizeof made);
        for (auto& chart : m_team.m_record.m_depthCharts)
            for (int position : c.positions) chart[position][0].m_playerId = chart[c.named][0].m_playerId;
        m_team.AutoLineups(true);
        for (int chart = 0; chart < 4; ++chart) {
            const std::vector<int> ruled = RuledBattingOrder(m_team, chart);
            const int named = m_team.m_record.m_depthCharts[chart][c.named][0].m_playerId;
            int times = 0;
            for (int slot = 0; slot < 9; ++slot) {
                EXPECT_EQ(m_team.m_record.m_lineups[chart][slot].m_playerId, ruled[size_t(slot)]) << chart << "/" << slot;
                times += m_team.m_record.m_lineups[chart][slot].m_playerId == named;
            }
            EXPECT_EQ(times, 1) << chart;
        }
    }
}

// While a real season is in play the starters bat in the order of their real plate appearances
// per game, the most first, as their places in its batting orders gave them: ranked by ratings,
// its sluggers took the plate appearances of the men who led off. Those alike, and those
// without a real season, keep the ratings' order; the pitcher's slot stays last.
TEST_F(Lineups, ARealSeasonsStartersBatInTheOrderOfTheirRealPlateAppearancesPerGame) {
    BuildActiveFielders();
    m_team.AutoDepthCharts(true);
    m_team.AutoLineups(true);
    CLineupEntry rated[4][9];
    std::copy(&m_team.m_record.m_lineups[0][0], &m_team.m_record.m_lineups[0][0] + 36, &rated[0][0]);
    // The catcher came up most a game, the designated hitter least; the right fielder has none.
    for (int position = 2; position <= 10; ++position) {
        const int perGameTenths = position == 9 ? 0 : 46 - 2 * position;
        m_starters[position]->m_batReal.m_games = position == 9 ? 0 : 100;
        m_starters[position]->m_batReal.m_plateAppearances = static_cast<uint16_t>(10 * perGameTenths);
    }
    const struct {
        const char* name;
        bool realSeason;
    } cases[] = {{"a real season", true}, {"a career league after its first season", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_league.m_championTeam = c.realSeason ? 0 : 3;
        m_team.AutoLineups(true);
        for (int lineup = 0; lineup < 4; ++lineup) {
            const bool dh = lineup % 2 == 1;
            const CLineupEntry* order = m_team.m_record.m_lineups[lineup];
            if (!c.realSeason) {
                for (int slot = 0; slot < 9; ++slot) EXPECT_EQ(order[slot].m_playerId, rated[lineup][slot].m_playerId);
                continue;
            }
            std::vector<int> positions = {2, 3, 4, 5, 6, 7, 8};
            if (dh) positions.push_back(10);
            positions.push_back(9);
            for (size_t slot = 0; slot < positions.size(); ++slot)
                EXPECT_EQ(order[slot].m_playerId, m_starters[positions[slot]]->m_playerId) << lineup << "/" << slot;
            if (!dh) {
                EXPECT_EQ(order[8].m_playerId, 0) << lineup;
            }
        }
    }
}

// Starters alike in their real plate appearances per game keep the order the ratings gave them
// among themselves, those without a real season too: for paces all alike, alike in pairs and
// alike with none.
TEST_F(Lineups, RealSeasonStartersAlikeInTheirPaceKeepTheRatingsOrder) {
    BuildActiveFielders();
    m_league.m_championTeam = 3;  // the ratings' order stands
    m_team.AutoDepthCharts(true);
    m_team.AutoLineups(true);
    CLineupEntry rated[4][9];
    std::copy(&m_team.m_record.m_lineups[0][0], &m_team.m_record.m_lineups[0][0] + 36, &rated[0][0]);
    const struct {
        const char* name;
        int perGameTenths[11];  // by position 2..10; 0: no real season
    } cases[] = {
        {"all alike", {0, 0, 40, 40, 40, 40, 40, 40, 40, 40, 40}},
        {"alike in pairs", {0, 0, 30, 45, 30, 45, 38, 38, 0, 41, 41}},
        {"alike with none", {0, 0, 0, 42, 0, 0, 42, 0, 39, 0, 42}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<int, int> paceById;
        for (int position = 2; position <= 10; ++position) {
            const int tenths = c.perGameTenths[position];
            m_starters[position]->m_batReal.m_games = tenths == 0 ? 0 : 100;
            m_starters[position]->m_batReal.m_plateAppearances = static_cast<uint16_t>(10 * tenths);
            paceById[m_starters[position]->m_playerId] = tenths;
        }
        m_league.m_championTeam = 0;
        m_team.AutoLineups(true);
        for (int lineup = 0; lineup < 4; ++lineup) {
            const int hitters = lineup % 2 == 1 ? 9 : 8;
            std::vector<CLineupEntry> expected(rated[lineup], rated[lineup] + hitters);
            std::stable_sort(expected.begin(), expected.end(), [&](const CLineupEntry& a, const CLineupEntry& b) {
                return paceById[a.m_playerId] > paceById[b.m_playerId];
            });
            for (int slot = 0; slot < hitters; ++slot)
                EXPECT_EQ(m_team.m_record.m_lineups[lineup][slot].m_playerId, expected[size_t(slot)].m_playerId)
                    << lineup << "/" << slot;
        }
        m_league.m_championTeam = 3;
    }
}

// What the lineups leave on a player besides the lineup itself.
struct CLineupMarks {
    uint8_t m_gamePosition;
    CBattingLine m_batScratch;
    CPitchingLine m_pitScratch;
};

std::vector<CLineupMarks> MarksOf(const CPlayerArray& players) {
    std::vector<CLineupMarks> marks;
    for (int i = 0; i < players.GetSize(); ++i) {
        const CPlayer* p = players.GetItem<CPlayer>(i);
        marks.push_back({p->m_gamePosition, p->m_batScratch, p->m_pitScratch});
    }
    return marks;
}

void ClearMarks(const CPlayerArray& players) {
    for (int i = 0; i < players.GetSize(); ++i) {
        CPlayer* p = players.GetItem<CPlayer>(i);
        p->m_gamePosition = 0;
        p->m_batScratch = CBattingLine{};
        p->m_pitScratch = CPitchingLine{};
    }
}

TEST_F(Lineups, OneChartsLineupIsThatOfAllFourAndLeavesThePlayersAsTheyDo) {
    BuildActiveFielders();
    m_starters[10]->m_range[5] = 5;  // the charts with a designated hitter place two men elsewhere
    for (int position = 2; position <= 10; ++position) {
        CPlayer* starter = m_starters[position];
        starter->m_batRatingVsLhp.m_avg = 0.200 + 0.010 * position;
        starter->m_batRatingVsLhp.m_hits = static_cast<uint16_t>(110 + 10 * position);
        starter->m_batRatingVsRhp.m_avg = 0.330 - 0.010 * position;
        starter->m_batRatingVsRhp.m_hits = static_cast<uint16_t>(180 - 10 * position);
        starter->RatingLinesChanged();
    }
    m_team.BuildActiveList();
    m_team.AutoDepthCharts(false);
    for (int chart = 0; chart < 4; ++chart) {
        SCOPED_TRACE(chart);
        ClearMarks(m_team.m_players);
        m_team.AutoLineups(false);
        const std::vector<CLineupMarks> expected = MarksOf(m_team.m_players);
        CLineupEntry lineup[9];
        std::copy(std::begin(m_team.m_record.m_lineups[chart]), std::end(m_team.m_record.m_lineups[chart]), lineup);

        ClearMarks(m_team.m_players);
        for (auto& cleared : m_team.m_record.m_lineups)
            for (CLineupEntry& entry : cleared) entry = CLineupEntry{};
        m_team.AutoLineupOfChart(chart);
        for (int slot = 0; slot < 9; ++slot) {
            EXPECT_EQ(m_team.m_record.m_lineups[chart][slot].m_playerId, lineup[slot].m_playerId) << slot;
            EXPECT_EQ(m_team.m_record.m_lineups[chart][slot].m_position, lineup[slot].m_position) << slot;
        }
        for (int other = 0; other < 4; ++other) {
            if (other == chart) continue;
            EXPECT_EQ(m_team.m_record.m_lineups[other][0].m_playerId, 0) << other;
        }
        const std::vector<CLineupMarks> marks = MarksOf(m_team.m_players);
        ASSERT_EQ(marks.size(), expected.size());
        for (size_t i = 0; i < marks.size(); ++i) {
            EXPECT_EQ(marks[i].m_gamePosition, expected[i].m_gamePosition) << i;
            EXPECT_EQ(std::memcmp(&marks[i].m_batScratch, &expected[i].m_batScratch, sizeof(CBattingLine)), 0) << i;
            EXPECT_EQ(std::memcmp(&marks[i].m_pitScratch, &expected[i].m_pitScratch, sizeof(CPitchingLine)), 0) << i;
        }
        EXPECT_EQ(m_team.m_candidates.GetSize(), 0);
    }
    // The charts disagree, so the test sees the order the four are made in.
    EXPECT_NE(m_team.m_record.m_depthCharts[1][5][0].m_playerId, m_team.m_record.m_depthCharts[0][5][0].m_playerId);
}

}  // namespace
