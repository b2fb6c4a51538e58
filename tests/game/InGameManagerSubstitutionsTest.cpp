#include <algorithm>

#include "tests/game/InGameManagerFixture.h"

namespace {

using F = InGameManagerFixture;
using Substitutions = InGameManagerFixture;
using Draws = std::vector<std::pair<int, int>>;

bool SameOrder(const CLineupEntry (&a)[9], const CLineupEntry (&b)[9]) {
    return std::equal(std::begin(a), std::end(a), std::begin(b), [](const CLineupEntry& x, const CLineupEntry& y) {
        return x.m_playerId == y.m_playerId && x.m_position == y.m_position;
    });
}

TEST_F(Substitutions, SubstitutionIsRefusedForPlayersWhoCannotEnter) {
    struct Case {
        const char* name;
        int member;
        int status;
        int slot;
        int position;
    };
    const Case cases[] = {
        {"no player", 0, STATUS_AVAILABLE, 0, POS_PH},
        {"already in the order", F::SHORT, STATUS_AVAILABLE, 0, POS_PH},
        {"playing", F::BENCH_OF, STATUS_PLAYING, 0, POS_PH},
        {"removed", F::BENCH_OF, STATUS_REMOVED, 0, POS_PH},
        {"ejected", F::BENCH_OF, STATUS_EJECTED, 0, POS_PH},
        {"injured", F::BENCH_OF, STATUS_INJURED, 0, POS_PH},
        {"designated hitter without the rule", F::BENCH_OF, STATUS_AVAILABLE, 0, POS_DH},
        {"no such slot", F::BENCH_OF, STATUS_AVAILABLE, 9, POS_PH},
    };
    CTeam* team = Club(0);
    for (const Case& c : cases) {
        CLineupEntry before[9];
        std::copy(std::begin(team->m_battingOrder), std::end(team->m_battingOrder), before);
        CPlayer* player = c.member ? P(0, c.member) : nullptr;
        if (player && c.member != F::SHORT) player->m_status = uint8_t(c.status);
        const uint8_t status = player ? player->m_status : 0;
        Game().SubstitutePlayer(c.slot, player ? player->m_playerId : 0, c.position, team, 0);
        EXPECT_TRUE(SameOrder(team->m_battingOrder, before)) << c.name;
        if (player) {
            EXPECT_EQ(player->m_status, status) << c.name;
        }
    }
}

TEST_F(Substitutions, PinchRunnerTakesOnlyHisMansBaseAndPitcher) {
    CPlayer* onFirst = P(0, F::FIRST);
    CPlayer* hurtOnSecond = P(0, F::SECOND);  // injured earlier with nobody to replace him
    hurtOnSecond->m_status = STATUS_INJURED;
    CPlayer* pitcher = Game().m_sidePitcher[1];
    onFirst->m_responsiblePitcher = pitcher;
    Game().m_runner1 = onFirst;
    Game().m_runner2 = hurtOnSecond;
    CPlayer* runner = P(0, F::BENCH_OF);
    const int slot = SlotOf(0, onFirst);
    Game().SubstitutePlayer(slot, runner->m_playerId, POS_PR, Club(0), 0);
    EXPECT_EQ(Game().m_runner1, runner);
    EXPECT_EQ(Game().m_runner2, hurtOnSecond);
    EXPECT_EQ(runner->m_responsiblePitcher, pitcher);
    EXPECT_EQ(onFirst->m_status, STATUS_REMOVED);
    EXPECT_EQ(runner->m_status, STATUS_PLAYING);
    EXPECT_EQ(runner->m_gamePosition, POS_PR);
    EXPECT_EQ(Club(0)->m_battingOrder[slot].m_position, POS_PR);
    EXPECT_EQ(runner->m_batSeason.m_games, 1);
    EXPECT_EQ(Game().m_slotPlayers[0][slot].GetSize(), 2);
}

TEST_F(Substitutions, MovingIntoAHeldPositionLeavesTheOtherSlotWithout) {
    CTeam* team = Club(1);
    CPlayer* catcher = P(1, F::C);
    const int from = SlotOf(1, catcher);
    const int firstBaseSlot = SlotOf(1, P(1, F::FIRST));
    catcher->m_gamePositionsPlayed[0] = POS_C;  // as he started
    Game().SetLineupPosition(from, POS_1B, team, 1);
    EXPECT_EQ(team->m_battingOrder[from].m_position, POS_1B);
    EXPECT_EQ(team->m_battingOrder[firstBaseSlot].m_position, 0);
    EXPECT_EQ(team->m_fielders[POS_1B - 1], catcher);
    EXPECT_EQ(catcher->m_gamePositionsPlayed[0], POS_C);
    EXPECT_EQ(catcher->m_gamePositionsPlayed[1], POS_1B);
    EXPECT_EQ(catcher->m_fielding[POS_1B].m_games, 1);
    EXPECT_FALSE(Game().IsLineupComplete(team, 0));
    // Pinch codes may stand in several slots; only the strict test refuses them.
    team->m_battingOrder[firstBaseSlot].m_position = POS_PH;
    EXPECT_TRUE(Game().IsLineupComplete(team, 0));
    EXPECT_FALSE(Game().IsLineupComplete(team, 1));
}

TEST_F(Substitutions, PositionsPlayedKeepFiveAndSkipARepeat) {
    CTeam* team = Club(1);
    CPlayer* catcher = P(1, F::C);
    const int slot = SlotOf(1, catcher);
    catcher->m_gamePositionsPlayed[0] = POS_C;
    for (int position : {POS_1B, POS_1B, POS_3B, POS_LF, POS_RF, POS_CF, POS_SS})
        Game().SetLineupPosition(slot, position, team, 1);
    const uint16_t expected[5] = {POS_C, POS_1B, POS_3B, POS_LF, POS_RF};
    EXPECT_TRUE(std::equal(std::begin(expected), std::end(expected), catcher->m_gamePositionsPlayed));
    EXPECT_EQ(catcher->m_gamePosition, POS_SS);
}

TEST_F(Substitutions, PinchHitterForThePitcherCallsForANewPitcher) {
    // Top half: the away pitcher is due up.
    const int slot = Game().m_pitcherSlot[0];
    BatterUp(slot);
    EXPECT_EQ(Game().m_batter, Game().m_sidePitcher[0]);
    Game().MakePinchHitter(0);
    CPlayer* hitter = P(0, F::DH);  // the best bat on the bench without the rule
    EXPECT_EQ(Game().m_batter, hitter);
    EXPECT_EQ(Club(0)->m_battingOrder[slot].m_playerId, hitter->m_playerId);
    EXPECT_EQ(Club(0)->m_battingOrder[slot].m_position, POS_PH);
    EXPECT_TRUE(Game().m_needsNewPitcher[0]);
    std::swap(Game().m_battingSide, Game().m_fieldingSide);
    Game().m_pitcher = Game().m_sidePitcher[0];
    CScriptedDraws random;
    EXPECT_TRUE(Game().WantsPitchingChange(0));
}

TEST_F(Substitutions, LatePinchHitterMustBeATenthBetterAfterThePlatoonBonus) {
    struct Case {
        const char* name;
        char batterBats;
        char benchBats;
        int benchValue;
        bool found;
    };
    // The batter's 100 against a right-hander: 110 to beat, 121 for a left-handed batter.
    const Case cases[] = {
        {"same hand, 110", 'R', 'R', 110, false}, {"same hand, 111", 'R', 'R', 111, true},
        {"left-handed bench bat, 101", 'R', 'L', 101, true}, {"left-handed bench bat, 100", 'R', 'L', 100, false},
        {"left-handed batter, 120", 'L', 'R', 120, false},   {"switch hitter gets no bonus", 'R', 'S', 110, false},
    };
    Game().m_inning = 9;
    Score(1, 1);
    BatterUp(2);
    for (const Case& c : cases) {
        Game().m_batter->m_bats = c.batterBats;
        Game().m_batter->m_valueByRole[4] = 100;
        CPlayer* bench = P(0, F::DH);
        bench->m_bats = c.benchBats;
        bench->m_valueByRole[4] = uint16_t(c.benchValue);
        CScriptedDraws random;
        EXPECT_EQ(Game().WantsPinchHitter(0), c.found) << c.name;
        EXPECT_EQ(Game().m_humanReliever, c.found ? bench : nullptr) << c.name;
    }
}

TEST_F(Substitutions, LatePinchHitterIsTheFirstRankedBenchBatWhoClearsTheBar) {
    struct Bat {
        int member;
        char bats;
        int value;
    };
    struct Case {
        const char* name;
        std::vector<Bat> bench;  // the rest of the bench is worth 0
        int picked;              // 0: nobody
    };
    // The batter's 100 against a right-hander: 110 to beat. The bench in the roster's order is
    // the designated hitter, the catcher, the two infielders and the outfielder.
    const Case cases[] = {
        {"the higher value of two who clear", {{F::BENCH_IF1, 'R', 115}, {F::BENCH_OF, 'R', 130}}, F::BENCH_OF},
        {"the bonus lifts a lower value over the bar",
         {{F::BENCH_IF1, 'R', 110}, {F::BENCH_OF, 'L', 101}},
         F::BENCH_OF},
        {"a higher value beats a bonus", {{F::BENCH_IF1, 'L', 105}, {F::BENCH_IF2, 'R', 112}}, F::BENCH_IF2},
        // Ties keep the ranking's order, in which the outfielder moves ahead of the infielder.
        {"equal values: the ranking's first", {{F::BENCH_IF1, 'R', 120}, {F::BENCH_OF, 'R', 120}}, F::BENCH_OF},
        // A bench already in the ranking's order keeps it: the roster's first of the two.
        {"equal values in the ranking's order", {{F::DH, 'R', 120}, {F::BENCH_C, 'R', 120}}, F::DH},
        {"equal values, only one clears", {{F::BENCH_IF1, 'L', 105}, {F::BENCH_OF, 'R', 105}}, F::BENCH_IF1},
        {"nobody clears", {{F::BENCH_IF1, 'R', 109}, {F::BENCH_OF, 'S', 110}}, 0},
    };
    Game().m_inning = 9;
    Score(1, 1);
    BatterUp(2);
    Game().m_batter->m_bats = 'R';
    Game().m_batter->m_valueByRole[4] = 100;
    for (const Case& c : cases) {
        for (int member : {F::DH, F::BENCH_C, F::BENCH_IF1, F::BENCH_IF2, F::BENCH_OF}) {
            P(0, member)->m_valueByRole[4] = 0;
            P(0, member)->m_bats = 'R';
        }
        for (const Bat& bat : c.bench) {
            P(0, bat.member)->m_bats = bat.bats;
            P(0, bat.member)->m_valueByRole[4] = uint16_t(bat.value);
        }
        CScriptedDraws random;
        EXPECT_EQ(Game().WantsPinchHitter(0), c.picked != 0) << c.name;
        EXPECT_EQ(Game().m_humanReliever, c.picked ? P(0, c.picked) : nullptr) << c.name;
    }
}

// While a real season is in play the bench's work goes round it as the real season's did: a
// pinch hitter comes first from the bench hitters whose games keep the pace of their real games,
// and only a bench with nobody within his pace sends in anyone, the one the real season used most
// first. Before, the best rated bat went up every time, some of them rated from a handful of
// at-bats. The batter's 100 against a right-hander: 110 to beat.
TEST_F(Substitutions, ARealSeasonsPinchHitterIsABenchBatWithinHisRealGames) {
    struct Bat {
        int member;
        int value, realGames, realPlateAppearances, games;
    };
    const struct {
        const char* name;
        bool realSeason;
        std::vector<Bat> bench;
        int late, forThePitcher;
    } cases[] = {
        {"the better bat past his real games sits",
         true,
         {{F::BENCH_OF, 130, 10, 30, 20}, {F::BENCH_IF1, 115, 100, 250, 5}},
         F::BENCH_IF1,
         F::BENCH_IF1},
        {"all past them: the one the season used most",
         true,
         {{F::BENCH_OF, 130, 10, 30, 20}, {F::BENCH_IF1, 115, 20, 60, 40}},
         F::BENCH_IF1,
         F::BENCH_IF1},
        {"all past them, the most used under the bar", true, {{F::BENCH_OF, 130, 10, 30, 20}, {F::BENCH_IF1, 105, 20, 60, 40}},
         F::BENCH_OF, F::BENCH_IF1},
        {"no real season: the better bat", false, {{F::BENCH_OF, 130, 10, 30, 20}, {F::BENCH_IF1, 115, 100, 250, 5}},
         F::BENCH_OF, F::BENCH_OF},
    };
    P(0, F::SP1)->m_pitReal.m_games = 30;  // the club plays a real season
    Game().m_inning = 9;
    Score(1, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_league.m_championTeam = c.realSeason ? 0 : 1;
        // The rest of the bench is worth nothing and past its real games.
        for (int member : {F::DH, F::BENCH_C, F::BENCH_IF1, F::BENCH_IF2, F::BENCH_OF}) {
            CPlayer* p = P(0, member);
            p->m_valueByRole[4] = 0;
            p->m_batReal.m_games = 5;
            p->m_batReal.m_plateAppearances = 10;
            p->m_batSeason.m_games = 30;
        }
        for (const Bat& bat : c.bench) {
            CPlayer* p = P(0, bat.member);
            p->m_valueByRole[4] = uint16_t(bat.value);
            p->m_batReal.m_games = uint8_t(bat.realGames);
            p->m_batReal.m_plateAppearances = uint16_t(bat.realPlateAppearances);
            p->m_batSeason.m_games = uint8_t(bat.games);
        }
        BatterUp(2);
        Game().m_batter->m_valueByRole[4] = 100;
        CScriptedDraws random;
        EXPECT_TRUE(Game().WantsPinchHitter(0));
        EXPECT_EQ(Game().m_humanReliever, P(0, c.late));
        Game().m_currentTeam = Club(0);
        EXPECT_EQ(Game().BestPinchHitter(), P(0, c.forThePitcher)->m_playerId);
    }
}

// While a real season is in play a hitter behind the pace of his real plate appearances over his
// club's games is not batted for by choice: the bench's better rated bats took the late turns of
// the weak-hitting regulars who came up most in their year, and with them their plate
// appearances. Tied in the ninth, a bench bat of 130 against the batter's 100; the club has played
// 80 of its 162 games, so a hitter of 600 real plate appearances keeps his pace from 300.
TEST_F(Substitutions, ARealSeasonsHitterBehindHisRealPlateAppearancesIsNotBattedFor) {
    const struct {
        const char* name;
        bool realSeason;
        int realPlateAppearances, plateAppearances;
        bool battedFor;
    } cases[] = {
        {"behind his pace", true, 600, 120, false},
        {"at his pace", true, 600, 300, true},
        {"without real plate appearances", true, 0, 120, true},
        {"no real season", false, 600, 120, true},
    };
    P(0, F::SP1)->m_pitReal.m_games = 30;  // the club plays a real season
    m_league.m_gamesPerSeason = 162;
    Club(0)->m_record.m_gamesPlayed = 80;
    Game().m_inning = 9;
    Score(1, 1);
    for (int member : {F::DH, F::BENCH_C, F::BENCH_IF1, F::BENCH_IF2, F::BENCH_OF}) P(0, member)->m_valueByRole[4] = 0;
    CPlayer* bench = P(0, F::BENCH_OF);
    bench->m_valueByRole[4] = 130;
    bench->m_batReal.m_games = 100;
    bench->m_batReal.m_plateAppearances = 250;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_league.m_championTeam = c.realSeason ? 0 : 1;
        BatterUp(2);
        CPlayer* batter = Game().m_batter;
        batter->m_valueByRole[4] = 100;
        batter->m_batReal.m_games = uint8_t(c.realPlateAppearances / 4);
        batter->m_batReal.m_plateAppearances = uint16_t(c.realPlateAppearances);
        batter->m_batSeason.m_plateAppearances = uint16_t(c.plateAppearances);
        CScriptedDraws random;
        EXPECT_EQ(Game().WantsPinchHitter(0), c.battedFor);
        EXPECT_EQ(Game().m_humanReliever, c.battedFor ? bench : nullptr);
    }
}

// While a real season is in play a backup a start or more behind the pace of his real starts at
// a position starts there in place of a regular who is not behind the pace of his own: a backup's
// share of the starts is of the whole season, and those on the roster for part of it made half
// their real starts. Half the season played: the backup's 30 real starts at shortstop (60 games,
// 144 plate appearances) make 15 by now, the regular's 150 (150 games, 600) make 75.
TEST_F(Substitutions, ARealSeasonsBackupBehindHisRealStartsTakesTheStartOfARegularAheadOfHis) {
    const struct {
        const char* name;
        bool realSeason;
        int backupStarts, regularStarts;
        bool backupTakesIt;
    } cases[] = {
        {"backup behind, regular ahead", true, 0, 80, true},
        {"backup less than a start behind", true, 15, 80, false},
        {"regular behind his own pace", true, 0, 70, false},
        {"no real season", false, 0, 80, false},
    };
    m_league.m_gamesPerSeason = 162;
    CTeam* club = Club(1);
    club->m_record.m_gamesPlayed = 80;
    CPlayer* regular = P(1, F::SHORT);
    CPlayer* backup = P(1, F::BENCH_IF1);
    regular->m_batReal.m_games = 150;
    regular->m_batReal.m_plateAppearances = 600;
    backup->m_batReal.m_games = 60;
    backup->m_batReal.m_plateAppearances = 144;
    for (CFieldingLine& line : backup->m_fieldingReal) line.m_games = 0;
    backup->m_fieldingReal[POS_SS - 1].m_games = 60;
    for (auto& chart : club->m_record.m_depthCharts) {
        chart[POS_SS][0] = CDepthChartEntry{uint16_t(regular->m_playerId), 0, 0};
        chart[POS_SS][2] = CDepthChartEntry{uint16_t(backup->m_playerId), 0, 0};  // no share of the draws
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_league.m_championTeam = c.realSeason ? 0 : 1;
        for (CPlayer* p : {regular, backup}) p->m_status = STATUS_AVAILABLE;
        backup->m_fielding[POS_SS].m_gamesStarted = uint8_t(c.backupStarts);
        regular->m_batSeason.m_gamesStarted = uint8_t(c.regularStarts);
        Game().BuildLineup(1);
        const CPlayer* starter = nullptr;
        for (const CLineupEntry& entry : club->m_battingOrder)
            if (entry.m_position == POS_SS) starter = club->FindPlayer(entry.m_playerId);
        EXPECT_EQ(starter, c.backupTakesIt ? backup : regular);
    }
}

TEST_F(Substitutions, AllStarStartersArePinchHitAfterThreeTrips) {
    Game().m_gameNumber = ALL_STAR_GAME_NUMBER;
    BatterUp(4);
    CScriptedDraws random;
    Game().m_batter->m_batGame.m_plateAppearances = 2;
    EXPECT_FALSE(Game().WantsPinchHitter(0));
    Game().m_batter->m_batGame.m_plateAppearances = 3;
    EXPECT_TRUE(Game().WantsPinchHitter(0));
}

TEST_F(Substitutions, PinchRunnerComesLateInATightGameForASlowRunner) {
    struct Case {
        const char* name;
        int inning, away, home;
        bool onSecond;
        int speed;
        Draws draws;
        bool wanted;
    };
    const Case cases[] = {
        {"7th inning", 7, 0, 0, false, 1, {}, false},
        {"8th, coin says wait", 8, 0, 0, false, 1, {{2, 1}}, false},
        {"9th tied, very slow", 9, 0, 0, false, 2, {{5, 3}}, true},
        {"9th tied, slow, lucky draw", 9, 0, 0, false, 3, {{5, 1}}, true},
        {"9th tied, slow", 9, 0, 0, false, 3, {{5, 2}}, false},
        {"9th tied, quick", 9, 0, 0, false, 4, {}, false},
        {"9th, two runs down", 9, 0, 2, false, 1, {}, false},
        {"9th, one run down, runner on second", 9, 1, 2, true, 1, {{5, 4}}, true},
    };
    for (const Case& c : cases) {
        Calm();
        Game().m_inning = c.inning;
        Score(c.away, c.home);
        CPlayer* runner = P(0, F::C);
        runner->m_speed = uint8_t(c.speed);
        (c.onSecond ? Game().m_runner2 : Game().m_runner1) = runner;
        CScriptedDraws random(c.draws);
        EXPECT_EQ(Game().WantsPinchRunner(0), c.wanted) << c.name;
    }
}

TEST_F(Substitutions, PinchRunnerIsTheBestRunnerWhoIsFaster) {
    CPlayer* runner = P(0, F::C);
    runner->m_speed = 4;
    Game().m_runner1 = runner;
    P(0, F::BENCH_IF1)->m_valueByRole[5] = 200;  // best running value, but no faster
    P(0, F::BENCH_IF1)->m_speed = 4;
    P(0, F::BENCH_OF)->m_valueByRole[5] = 150;
    P(0, F::BENCH_OF)->m_speed = 6;
    Game().MakePinchRunner(0);
    EXPECT_EQ(Game().m_runner1, P(0, F::BENCH_OF));
    EXPECT_EQ(Club(0)->m_candidates.GetSize(), 0);
}

}  // namespace
