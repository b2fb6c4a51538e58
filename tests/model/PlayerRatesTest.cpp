/*
 * Checks the figures a CPlayer derives from its stored counts: batting and pitching rates, career
 * totals, the rookie limits, recent form from the game logs, and fielding range. Each test fills
 * the counts of a fresh player, calls one computing method and reads the results from the same
 * totals, from a scratch total or from the return value. Tests that add game logs run in a fixture
 * which points g_league at a league of its own. Many tests cover a zero divisor, where a rate
 * either keeps its old value or becomes 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/League.h"
#include "model/Player.h"

namespace {

// Plate appearances from these counts are 500 + 60 + 4 + 2 + 6 + 1 = 573. The 5 intentional walks
// are already among the 60 walks and are not added again. The expected values of two tests hang on
// these numbers, so a change here means working them out anew.
void FillSeason(CBattingTotals& t) {
    t.m_atBats = 500;
    t.m_hits = 150;
    t.m_doubles = 30;
    t.m_triples = 5;
    t.m_homeRuns = 20;
    t.m_walks = 60;
    t.m_intentionalWalks = 5;
    t.m_hitByPitch = 4;
    t.m_sacrificeHits = 2;
    t.m_sacrificeFlies = 6;
    t.m_catcherInterference = 1;
    t.m_stolenBases = 20;
    t.m_caughtStealing = 5;
    t.m_doublePlays = 10;
}

// A league object for the functions that read the calendar, removed again after the test.
class PlayerForm : public ::testing::Test {
protected:
    void SetUp() override {
        m_saved = g_league;
        g_league = &m_league;
    }
    // g_league points into the fixture itself, so the old pointer has to be back before the
    // fixture is destroyed, or later tests would read a dead league.
    void TearDown() override { g_league = m_saved; }

    CLeague m_league;
    CLeague* m_saved = nullptr;
};

// The braces zero the counts not set here. Each game has one strikeout, so a strikeout sum also
// tells how many games were added up.
CGameLogBatting BattingGame(int atBats, int hits, int homeRuns, int rbi, int opponent, int day) {
    CGameLogBatting game{};
    game.m_atBats = atBats;
    game.m_hits = hits;
    game.m_homeRuns = homeRuns;
    game.m_rbi = rbi;
    game.m_strikeouts = 1;
    game.m_opponent = opponent;
    game.m_day = day;
    return game;
}

// Walks and strikeouts are the same in each game, so their sums show how many games were counted:
// two games give 4 and 10. A decision of 1 is counted as a win and 2 as a loss.
CGameLogPitching PitchingGame(int innings, int thirds, int earnedRuns, int decision) {
    CGameLogPitching game{};
    game.m_innings = innings;
    game.m_inningsThirds = thirds;
    game.m_earnedRuns = earnedRuns;
    game.m_walks = 2;
    game.m_strikeouts = 5;
    game.m_decision = decision;
    return game;
}

}  // namespace

TEST(PlayerRates, BattingRatesOfAFullSeason) {
    CPlayer p;
    FillSeason(p.m_batSeason);
    p.m_batVsLhp.m_atBats = 100;
    p.m_batVsLhp.m_hits = 30;
    p.m_batVsLhp.m_doubles = 10;
    p.m_batVsLhp.m_homeRuns = 5;
    p.m_batVsLhp.m_walks = 8;
    p.m_batVsLhp.m_hitByPitch = 2;
    // The split is given its plate appearances, 100 + 8 + 2, while the season above leaves its own
    // to be computed.
    p.m_batVsLhp.m_plateAppearances = 110;
    p.ComputeBattingRates();

    const CBattingTotals& t = p.m_batSeason;
    EXPECT_EQ(t.m_plateAppearances, 573);
    // 150 hits count one base each, with 30 more for the doubles, 2 * 5 for the triples and 3 * 20
    // for the home runs.
    EXPECT_EQ(t.m_totalBases, 250);
    EXPECT_EQ(t.m_extraBaseHits, 55);
    EXPECT_DOUBLE_EQ(t.m_avg, 0.3);
    EXPECT_DOUBLE_EQ(t.m_slg, 0.5);
    // This is 221 / 573, so the divisor is the full count of plate appearances, interference
    // included.
    EXPECT_DOUBLE_EQ(t.m_obp, 0.3856893542757417);
    // The factors are 150 + 60 + 4 - 5 - 10 = 199 and 250 + 0.26 * (60 - 5 + 4) + 0.52 * (2 + 6 +
    // 20) = 279.9. Their product is divided by 572, the plate appearances without the one for
    // interference.
    EXPECT_DOUBLE_EQ(t.m_runsCreated, 97.3777972027972);
    // The outs are 500 - 150 at bat, 2 + 6 sacrifices, 5 caught stealing and 10 double plays, 373
    // in all, and 97.378 * 27 / 373 gives 7.049.
    EXPECT_DOUBLE_EQ(t.m_runsCreated27, 7.048794971784247);
    EXPECT_DOUBLE_EQ(t.m_isolatedPower, 0.2);
    // Bases gained over outs made: (250 + 60 + 4 + 20) / (350 + 5 + 10) = 334 / 365.
    EXPECT_DOUBLE_EQ(t.m_totalAverage, 0.915068493150685);
    EXPECT_DOUBLE_EQ(t.m_stealPct, 80.0);
    EXPECT_DOUBLE_EQ(t.m_ops, 0.8856893542757417);

    EXPECT_EQ(p.m_batVsLhp.m_totalBases, 55);
    EXPECT_DOUBLE_EQ(p.m_batVsLhp.m_avg, 0.3);
    EXPECT_DOUBLE_EQ(p.m_batVsLhp.m_slg, 0.55);
    EXPECT_DOUBLE_EQ(p.m_batVsLhp.m_obp, 40.0 / 110);
}

TEST(PlayerRates, RealSeasonIsComputedLikeTheCurrentOne) {
    CPlayer p;
    FillSeason(p.m_batReal);
    p.ComputeBattingRates();
    EXPECT_DOUBLE_EQ(p.m_batReal.m_runsCreated, 97.3777972027972);
    // The current season has no counts, so its average stays 0: the two totals must not leak into
    // each other.
    EXPECT_EQ(p.m_batSeason.m_avg, 0.0);
}

// Without at-bats the rates that divide by them, or by the outs, are left as they were rather than
// set to 0. On-base average has its own divisor and is still computed: 2 walks in 2 plate
// appearances make 1.0. The kept values are compared with EXPECT_EQ because they must be
// untouched, not merely close.
TEST(PlayerRates, NoAtBatsKeepsTheOldRates) {
    CPlayer p;
    p.m_batSeason.m_avg = 0.275;
    p.m_batSeason.m_slg = 0.410;
    p.m_batSeason.m_runsCreated27 = 5.5;
    p.m_batSeason.m_totalAverage = 0.7;
    p.m_batSeason.m_walks = 2;
    p.ComputeBattingRates();
    EXPECT_EQ(p.m_batSeason.m_avg, 0.275);
    EXPECT_EQ(p.m_batSeason.m_slg, 0.410);
    EXPECT_EQ(p.m_batSeason.m_runsCreated27, 5.5);
    EXPECT_EQ(p.m_batSeason.m_totalAverage, 0.7);
    EXPECT_DOUBLE_EQ(p.m_batSeason.m_obp, 1.0);
}

// Four hits in four at-bats leave no outs, and outs are the divisor of both of these rates, so
// they keep their old values while the average is computed as usual.
TEST(PlayerRates, AHitEveryAtBatKeepsRunsCreatedPer27AndTotalAverage) {
    CPlayer p;
    p.m_batSeason.m_atBats = 4;
    p.m_batSeason.m_hits = 4;
    p.m_batSeason.m_runsCreated27 = 3.25;
    p.m_batSeason.m_totalAverage = 0.5;
    p.ComputeBattingRates();
    EXPECT_DOUBLE_EQ(p.m_batSeason.m_avg, 1.0);
    EXPECT_EQ(p.m_batSeason.m_runsCreated27, 3.25);
    EXPECT_EQ(p.m_batSeason.m_totalAverage, 0.5);
}

// Interference counts as a plate appearance but is left out of the runs created divisor, which is
// therefore 0 here. The result must be 0, since a NaN would spoil whatever is later computed from
// it.
TEST(PlayerRates, InterferenceOnlySeasonCreatesNoRunsInsteadOfNaN) {
    CPlayer p;
    p.m_batSeason.m_catcherInterference = 2;
    p.ComputeBattingRates();
    EXPECT_EQ(p.m_batSeason.m_plateAppearances, 2);
    EXPECT_DOUBLE_EQ(p.m_batSeason.m_obp, 1.0);
    EXPECT_EQ(p.m_batSeason.m_runsCreated, 0.0);
    EXPECT_TRUE(std::isfinite(p.m_batSeason.m_ops));
}

TEST(PlayerRates, RealPitchingRatesUseThirdsAsPointThreeThreeThree) {
    CPlayer p;
    CPitchingTotals& t = p.m_pitReal;
    t.m_inningsPitched = 200;
    t.m_inningsThirds = 1;
    t.m_earnedRuns = 70;
    t.m_hits = 180;
    t.m_homeRuns = 20;
    t.m_walks = 50;
    t.m_hitBatsmen = 5;
    t.m_strikeouts = 180;
    t.m_atBats = 750;
    t.m_doubles = 35;
    t.m_triples = 4;
    t.m_battersFaced = 820;
    p.m_pitRealVsLhb.m_atBats = 200;
    p.m_pitRealVsLhb.m_hits = 50;
    p.m_pitRealVsLhb.m_homeRuns = 4;
    p.m_pitRealVsLhb.m_walks = 10;
    p.m_pitRealVsLhb.m_hitBatsmen = 2;
    p.m_pitRealVsLhb.m_battersFaced = 216;
    p.ComputeRealPitchingRates();

    // 70 * 9 / 200.333. The tolerance of EXPECT_DOUBLE_EQ is far too small to let an exact third
    // pass instead of 0.333, and the other per-nine rates use the same innings.
    EXPECT_DOUBLE_EQ(t.m_era, 3.144763967993291);
    EXPECT_DOUBLE_EQ(t.m_hitsPer9, 8.086535917697034);
    EXPECT_DOUBLE_EQ(t.m_homeRunsPer9, 0.898503990855226);
    EXPECT_DOUBLE_EQ(t.m_walksPer9, 2.2462599771380654);
    EXPECT_DOUBLE_EQ(t.m_strikeoutsPer9, 8.086535917697034);
    // Runners are hits, walks and hit batsmen: 180 + 50 + 5 = 235. The same 235 over 820 batters
    // faced gives the opponents' on-base average below.
    EXPECT_DOUBLE_EQ(t.m_runnersPer9, 10.557421892548906);
    EXPECT_DOUBLE_EQ(t.m_oppAvg, 0.24);
    EXPECT_DOUBLE_EQ(t.m_oppSlg, 0.37733333333333335);
    EXPECT_DOUBLE_EQ(t.m_oppObp, 0.2865853658536585);
    // Unlike the rates above, this one divides by the 200 whole innings. The weighted bases are
    // 0.89 * (1.255 * 160 + 4 * 20) + 0.475 * 55 = 276.037, and 235 * 276.037 * 9 / (820 * 200) -
    // 0.56 gives 2.99987.
    EXPECT_DOUBLE_EQ(t.m_componentEra, 2.999867408536584);
    EXPECT_DOUBLE_EQ(p.m_pitRealVsLhb.m_oppAvg, 0.25);
    // The two 62s are different sums: total bases 50 + 3 * 4 here, and runners 50 + 10 + 2 in the
    // next line.
    EXPECT_DOUBLE_EQ(p.m_pitRealVsLhb.m_oppSlg, 62.0 / 200);
    EXPECT_DOUBLE_EQ(p.m_pitRealVsLhb.m_oppObp, 62.0 / 216);
}

// Two thirds alone are enough for an earned run average, over 0.666 innings, but not for the
// component one. In the second call there are whole innings but still no batters faced, so 4.5 has
// to survive again.
TEST(PlayerRates, ComponentEraNeedsWholeInningsAndBattersFaced) {
    CPlayer p;
    p.m_pitReal.m_inningsThirds = 2;
    p.m_pitReal.m_earnedRuns = 1;
    p.m_pitReal.m_componentEra = 4.5;
    p.ComputeRealPitchingRates();
    EXPECT_DOUBLE_EQ(p.m_pitReal.m_era, 9 / 0.666);
    EXPECT_EQ(p.m_pitReal.m_componentEra, 4.5);
    p.m_pitReal.m_inningsPitched = 3;
    p.m_pitReal.m_hits = 2;
    p.ComputeRealPitchingRates();
    EXPECT_EQ(p.m_pitReal.m_componentEra, 4.5);
}

TEST(PlayerRates, CareerInningsCarryTheRowsThirdsButNotTheSeasons) {
    CPlayer p;
    p.m_pitSeason.m_inningsPitched = 50;
    p.m_pitSeason.m_inningsThirds = 2;
    p.m_pitSeason.m_earnedRuns = 20;
    p.m_pitSeason.m_hits = 40;
    p.m_pitHistory[0] = {};
    p.m_pitHistory[0].m_year = 1998;
    p.m_pitHistory[0].m_inningsPitched = 100;
    p.m_pitHistory[0].m_inningsThirds = 2;
    p.m_pitHistory[0].m_earnedRuns = 40;
    p.m_pitHistory[0].m_hits = 90;
    p.m_pitHistory[1].m_year = 1999;
    p.m_pitHistory[1].m_inningsPitched = 80;
    p.m_pitHistory[1].m_inningsThirds = 2;
    p.m_pitHistory[1].m_earnedRuns = 30;
    // A row without a year still counts.
    p.m_pitHistory[7].m_inningsPitched = 1;
    p.m_pitHistory[7].m_inningsThirds = 1;

    // The rows' thirds are 2 + 2 + 1 = 5, which carry one whole inning. With the season's 2 thirds
    // they would make 7 and carry two, giving 233 instead of 232.
    EXPECT_EQ(p.CareerInningsPitched(), 50 + 100 + 80 + 1 + 1);
    EXPECT_EQ(p.CareerEarnedRuns(), 90);
    EXPECT_DOUBLE_EQ(p.CareerEra(), 90 * 9.0 / 232);
    // Three outs for each of the 232 whole innings plus 40 + 90 hits; the thirds left over add
    // nothing.
    EXPECT_EQ(p.CareerOutsPlusHits(), 3 * 232 + 130);
}

// The rookie rules read only the past seasons, and stop at the rows that decide: each case must
// agree with the career total less the season's, wherever in the rows the past lies.
TEST(PlayerRates, RookieRulesAgreeWithTheCareerLessTheSeason) {
    struct CPast {
        int row;
        int atBats;
        int innings;
        int thirds;
    };
    struct CCase {
        const char* name;
        std::vector<CPast> past;
        bool rookieBatter;   // fewer than 130 past at-bats
        bool rookiePitcher;  // at most 25 past whole innings
    };
    // In the spread case the at-bats are 40 + 40 + 49 = 129, still below 130, while the innings
    // are 24 and 6 thirds, which make 26 and pass 25. Thirds must therefore be carried across
    // rows, not dropped row by row. In the case short of a whole inning, 1 + 1 thirds leave the 25
    // as it is.
    const CCase cases[] = {
        {"no past", {}, true, true},
        {"one full season first", {{0, 550, 200, 1}}, false, false},
        {"just short in the last row", {{24, 129, 25, 2}}, true, true},
        {"just there in the last row", {{24, 130, 26, 0}}, false, false},
        {"spread over rows", {{0, 40, 8, 2}, {9, 40, 8, 2}, {24, 49, 8, 2}}, true, false},
        {"thirds carried past the limit", {{3, 10, 24, 2}, {5, 10, 0, 2}, {6, 10, 0, 2}}, true, false},
        {"thirds short of a whole inning", {{3, 10, 25, 1}, {20, 10, 0, 1}}, true, true},
        {"the limit reached then nothing", {{1, 130, 26, 0}, {2, 0, 0, 0}}, false, false},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPlayer p;
        // Both season figures are over the limits on their own, so counting them by mistake would
        // turn each rookie case false.
        p.m_batSeason.m_atBats = 600;  // the season never counts
        p.m_pitSeason.m_inningsPitched = 240;
        p.m_pitSeason.m_inningsThirds = 2;
        for (const CPast& past : c.past) {
            p.m_batHistory[past.row].m_atBats = uint16_t(past.atBats);
            p.m_pitHistory[past.row].m_inningsPitched = uint16_t(past.innings);
            p.m_pitHistory[past.row].m_inningsThirds = uint8_t(past.thirds);
        }
        EXPECT_EQ(p.PastAtBatsBelow(130), c.rookieBatter);
        EXPECT_EQ(p.PastAtBatsBelow(130), p.CareerAtBats() - p.m_batSeason.m_atBats < 130);
        EXPECT_EQ(p.PastInningsAtMost(25), c.rookiePitcher);
        // Subtracting only the season's whole innings is enough, because the career total never
        // took in the season's thirds.
        EXPECT_EQ(p.PastInningsAtMost(25), p.CareerInningsPitched() - p.m_pitSeason.m_inningsPitched <= 25);
    }
}

TEST(PlayerRates, CareerBattingTotalsAddSeasonAndEveryRow) {
    CPlayer p;
    // A player with no at-bats and no innings gets 0 from both career rates, not a division by
    // zero.
    EXPECT_EQ(p.CareerAverage(), 0.0);
    EXPECT_EQ(p.CareerEra(), 0.0);
    p.m_batSeason.m_atBats = 400;
    p.m_batSeason.m_hits = 120;
    p.m_batSeason.m_homeRuns = 25;
    p.m_batSeason.m_strikeouts = 300;
    for (auto& row : p.m_batHistory) {
        row.m_atBats = 100;
        row.m_hits = 24;
        row.m_homeRuns = 10;
        row.m_strikeouts = 20;
        row.m_walks = 200;
    }
    // There are 25 history rows, so 400 + 25 * 100. None of them has a year, and they count all
    // the same.
    EXPECT_EQ(p.CareerAtBats(), 2900);
    EXPECT_EQ(p.CareerHits(), 720);
    EXPECT_EQ(p.CareerHomeRuns(), 275);
    EXPECT_EQ(p.CareerStrikeouts(), 800);
    EXPECT_EQ(p.CareerWalks(), 5000);
    EXPECT_DOUBLE_EQ(p.CareerAverage(), 720.0 / 2900);
}

TEST(PlayerRates, CareerPitchingCountsAddSeasonAndEveryRow) {
    CPlayer p;
    p.m_pitSeason.m_wins = 10;
    p.m_pitSeason.m_saves = 3;
    p.m_pitSeason.m_strikeouts = 150;
    // Wins go in the first and the last row, so a loop that misses either end gives a total other
    // than 23.
    p.m_pitHistory[0].m_wins = 12;
    p.m_pitHistory[24].m_wins = 1;
    p.m_pitHistory[3].m_saves = 40;
    p.m_pitHistory[3].m_strikeouts = 60;
    p.m_pitHistory[3].m_shutouts = 2;
    EXPECT_EQ(p.CareerWins(), 23);
    EXPECT_EQ(p.CareerSaves(), 43);
    EXPECT_EQ(p.CareerStrikeoutsPitched(), 210);
    EXPECT_EQ(p.CareerShutouts(), 2);
}

TEST_F(PlayerForm, RecentPitchingSumsOneGameFewerThanAsked) {
    CPlayer p;
    p.AddPitchingGameLog(PitchingGame(9, 0, 0, 1));
    p.AddPitchingGameLog(PitchingGame(5, 2, 3, 2));
    p.AddPitchingGameLog(PitchingGame(6, 1, 2, 1));

    p.RecentPitching(1);
    EXPECT_EQ(p.m_pitScratch.m_inningsPitched, 0);
    EXPECT_EQ(p.m_pitScratch.m_era, 0.0);

    // Asked for three, it adds the two latest games: 5 2/3 and 6 1/3 innings, whose three thirds
    // carry to exactly 12. The earlier nine-inning game stays out.
    p.RecentPitching(3);
    EXPECT_EQ(p.m_pitScratch.m_inningsPitched, 12);
    EXPECT_EQ(p.m_pitScratch.m_inningsThirds, 0);
    EXPECT_EQ(p.m_pitScratch.m_earnedRuns, 5);
    EXPECT_EQ(p.m_pitScratch.m_walks, 4);
    EXPECT_EQ(p.m_pitScratch.m_strikeouts, 10);
    EXPECT_EQ(p.m_pitScratch.m_wins, 1);
    EXPECT_EQ(p.m_pitScratch.m_losses, 1);
    EXPECT_DOUBLE_EQ(p.m_pitScratch.m_era, 5 * 9 / 12.0);

    // Asking for more games than are logged stops at those there are: 9 + 5 + 6 innings and three
    // thirds make 21. The sum starts from zero again, or the 12 from the call before would be in
    // it.
    p.RecentPitching(10);
    EXPECT_EQ(p.m_pitScratch.m_inningsPitched, 21);
}

TEST_F(PlayerForm, RecentBattingSumsTheLastGames) {
    CPlayer p;
    p.AddBattingGameLog(BattingGame(4, 4, 2, 5, 3, 1));
    p.AddBattingGameLog(BattingGame(4, 1, 0, 0, 3, 2));
    p.AddBattingGameLog(BattingGame(5, 2, 1, 3, 7, 3));
    // Batting takes exactly the number asked for, here the last two games with 4 + 5 at-bats,
    // where pitching takes one fewer.
    p.RecentBatting(2);
    EXPECT_EQ(p.m_batScratch.m_atBats, 9);
    EXPECT_EQ(p.m_batScratch.m_hits, 3);
    EXPECT_EQ(p.m_batScratch.m_homeRuns, 1);
    EXPECT_EQ(p.m_batScratch.m_rbi, 3);
    EXPECT_DOUBLE_EQ(p.m_batScratch.m_avg, 3.0 / 9);
    // Zero games still clears the scratch total left by the previous call.
    p.RecentBatting(0);
    EXPECT_EQ(p.m_batScratch.m_atBats, 0);
}

TEST_F(PlayerForm, BattingVsTeamCountsOnlyThatOpponent) {
    m_league.m_gamesPerSeason = 162;
    CPlayer p;
    p.AddBattingGameLog(BattingGame(4, 4, 2, 5, 3, 1));
    p.AddBattingGameLog(BattingGame(4, 1, 0, 0, 3, 2));
    p.AddBattingGameLog(BattingGame(5, 2, 1, 3, 7, 3));
    // A stale entry beyond the count is not a game of this season.
    p.m_batGameLog[3] = BattingGame(4, 4, 4, 4, 3, 4);
    // The first two games give 4 + 4 at-bats and 4 + 1 hits. The stale entry has the same
    // opponent, so reading past the count would show as 12 at-bats.
    p.BattingVsTeam(3);
    EXPECT_EQ(p.m_batScratch.m_atBats, 8);
    EXPECT_EQ(p.m_batScratch.m_hits, 5);
    EXPECT_DOUBLE_EQ(p.m_batScratch.m_avg, 5.0 / 8);
}

TEST_F(PlayerForm, LastGameBattingIsYesterdaysGameByDayOfMonth) {
    CPlayer p;
    p.AddBattingGameLog(BattingGame(4, 1, 0, 0, 3, 12));
    p.AddBattingGameLog(BattingGame(4, 1, 0, 0, 3, 13));
    m_league.m_dayOfMonth = 15;
    p.AddBattingGameLog(BattingGame(5, 3, 1, 2, 3, 14));
    // The day is 15, so the game logged on day 14 is the one taken. Only counts are filled in: the
    // average stays 0 although 3 hits in 5 at-bats are there.
    p.LastGameBatting();
    EXPECT_EQ(p.m_batScratch.m_atBats, 5);
    EXPECT_EQ(p.m_batScratch.m_hits, 3);
    EXPECT_EQ(p.m_batScratch.m_strikeouts, 1);
    EXPECT_EQ(p.m_batScratch.m_avg, 0.0);

    // On the first of the month the day before comes out as 0, which no logged game has, so the
    // scratch total is left cleared.
    m_league.m_dayOfMonth = 1;
    p.LastGameBatting();
    EXPECT_EQ(p.m_batScratch.m_atBats, 0);
}

// A game on day 14 is there for day 15, yet with just two games in the log nothing is reported.
TEST_F(PlayerForm, LastGameBattingNeedsMoreThanTwoGames) {
    CPlayer p;
    m_league.m_dayOfMonth = 15;
    p.AddBattingGameLog(BattingGame(4, 1, 0, 0, 3, 13));
    p.AddBattingGameLog(BattingGame(4, 2, 0, 0, 3, 14));
    p.LastGameBatting();
    EXPECT_EQ(p.m_batScratch.m_atBats, 0);
}

TEST(PlayerRates, RangeAtPosition) {
    const struct {
        int m_ownPosition;
        int m_ownRating;
        int m_asked;
        int m_askedRating;
        int m_expected;
    } cases[] = {
        {6, 4, 8, 3, 3},  // a rating at the asked position is taken as it is
        {2, 5, 4, 0, 0},  // a catcher in the middle infield
        {3, 5, 7, 0, 0},  // a first baseman in the outfield
        {6, 4, 3, 0, 1},  // anyone from 2B on can play first a little
        {2, 3, 3, 0, 2},  // a catcher plays first better
        {1, 3, 3, 0, 0},  // a pitcher does not
        {6, 4, 9, 0, 3},  // an infielder in the outfield: his own rating less one
        {8, 5, 7, 0, 4},  // an outfielder at another outfield spot
        {4, 2, 6, 0, 1},  // middle infielders and third basemen between themselves
        {7, 4, 5, 0, 0},  // an outfielder in the infield
        {10, 0, 8, 0, 0}, // a designated hitter in the outfield
        {7, 0, 9, 0, 0},  // own rating 0: nothing rather than -1
        {5, 3, 10, 0, 2}, // the designated hitter's spot has no rating of its own
    };
    for (const auto& c : cases) {
        CPlayer p;
        p.m_position = c.m_ownPosition;
        // Position 10 has no slot among the ratings, so neither the own nor the asked rating is
        // stored for it.
        if (c.m_ownPosition < 10) p.m_range[c.m_ownPosition] = c.m_ownRating;
        // The larger value is kept so that a case asking for the player's own position would not
        // wipe out the rating set just above.
        if (c.m_asked < 10) p.m_range[c.m_asked] = std::max(p.m_range[c.m_asked], uint8_t(c.m_askedRating));
        p.m_passedBalls = 9;  // the byte after the ratings is never read as one
        // Most fallbacks are the own rating less one, such as 4 at position 6 giving 3 at position
        // 9. First base is the exception for positions from 4 on, a flat 1 whatever the own
        // rating.
        EXPECT_EQ(p.RangeAtPosition(c.m_asked), c.m_expected)
            << "own " << c.m_ownPosition << " asked " << c.m_asked;
    }
}
