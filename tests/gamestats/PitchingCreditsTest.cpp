/*
 * Checks how pitchers are credited when a game ends: decisions, streaks, complete games, saves,
 * holds, quality starts, season rates and log entries. Each test builds a game on the fixture,
 * with innings worked, relievers, a final score and the pitchers of record, then calls End() and
 * reads the results from the players, the game and the news. The setup has to come before End(),
 * which works from the state it finds. Side 0 is the away club, number 1 in news and logs, and
 * side 1 the home club, number 2. Rules with limits run as tables of cases on either side of the
 * limit.
 */
#include <gtest/gtest.h>

#include "gamestats/EndOfGameFixture.h"

namespace {

using PitchingCredits = EndOfGameFixture;

// --- Who gets the win ---
struct CWinCase {
    // Becomes the last part of the test's name, so it must be unique in its table and hold only
    // letters, digits and underscores, as GoogleTest demands.
    const char* m_name;
    int m_innings;
    int m_thirds;
    bool m_allStar;
    bool m_starterWins;
};

// The limit lies at 15 outs: 4 2/3 innings are 14 and lose the win, 5 innings are 15 and keep it.
// The third case repeats the first with only the all-star flag changed, so the flag alone accounts
// for the different winner.
constexpr CWinCase kWinCases[] = {
    {"FourAndTwoThirdsGiveTheWinToTheReliever", 4, 2, false, false},
    {"FiveInningsKeepTheWin", 5, 0, false, true},
    {"TheAllStarStarterKeepsTheWin", 4, 2, true, true},
};

class FiveInningRule : public EndOfGameFixture, public ::testing::WithParamInterface<CWinCase> {};

TEST_P(FiveInningRule, DecidesWhoGetsTheWin) {
    const CWinCase& c = GetParam();
    if (c.m_allStar) MakeAllStarGame();
    CPlayer* starter = Starter(1);
    Worked(starter, c.m_innings, c.m_thirds);
    CPlayer* reliever = BringIn(1, 18);
    // The last two arguments are hits and earned runs. With a starter's 4 2/3 innings, these 4 1/3
    // make up nine.
    Worked(reliever, 4, 1, 6, 4);  // however badly he pitched
    Final(4, 6);
    // The starter is put down as the winner even where he must lose the win, so End() itself has
    // to replace him with the reliever.
    G().m_winningPitcher = starter;
    G().m_losingPitcher = Starter(0);
    End();
    CPlayer* winner = c.m_starterWins ? starter : reliever;
    EXPECT_EQ(G().m_winningPitcher, winner);
    EXPECT_EQ(winner->m_pitGame.m_wins, 1);
    EXPECT_EQ(winner->m_pitThisWeek.m_wins, 1);
    // Looks at the pitcher passed over as well: a win credited to both men would satisfy the
    // checks above.
    EXPECT_EQ((c.m_starterWins ? reliever : starter)->m_pitGame.m_wins, 0);
}

INSTANTIATE_TEST_SUITE_P(Starters, FiveInningRule, ::testing::ValuesIn(kWinCases),
                         [](const auto& info) { return std::string(info.param.m_name); });

// --- The decision in every line ---
TEST_F(PitchingCredits, AHomeWinGoesToTheSeasonMonthWeekAndHomeLinesAndTheLossToTheAwayLines) {
    Final(2, 3);
    CPlayer* winner = Starter(1);
    CPlayer* loser = Starter(0);
    G().m_winningPitcher = winner;
    G().m_losingPitcher = loser;
    End();
    // The fixture's game is played on 5/10/2000, the date in the no-hitter lines below, so its
    // month line is that of month 5.
    const int may = MonthLineIndex(5);
    // One loop serves both men through a pointer to the counter that must rise. Both pairs need
    // the same type, so m_wins and m_losses must be members of the same type. The season totals
    // are a CPitchingTotals and are checked by name after the loop.
    for (const auto& [pitcher, field] : {std::pair{winner, &CPitchingLine::m_wins}, std::pair{loser, &CPitchingLine::m_losses}}) {
        EXPECT_EQ(pitcher->m_pitGame.*field, 1);
        EXPECT_EQ(pitcher->m_pitThisWeek.*field, 1);
        EXPECT_EQ(pitcher->m_pitByMonth[may].*field, 1);
        EXPECT_EQ(pitcher->m_pitPostseason.*field, 0);
    }
    EXPECT_EQ(winner->m_pitSeason.m_wins, 1);
    EXPECT_EQ(winner->m_pitHome.m_wins, 1);
    EXPECT_EQ(winner->m_pitAway.m_wins, 0);
    EXPECT_EQ(loser->m_pitSeason.m_losses, 1);
    EXPECT_EQ(loser->m_pitAway.m_losses, 1);
    EXPECT_EQ(loser->m_pitHome.m_losses, 0);
}

TEST_F(PitchingCredits, APostseasonDecisionGoesToThePostseasonAndWeekLinesOnly) {
    g_league->m_inPostseason = 1;
    Final(2, 3);
    CPlayer* winner = Starter(1);
    G().m_winningPitcher = winner;
    G().m_losingPitcher = Starter(0);
    End();
    EXPECT_EQ(winner->m_pitPostseason.m_wins, 1);
    EXPECT_EQ(winner->m_pitThisWeek.m_wins, 1);
    EXPECT_EQ(winner->m_pitSeason.m_wins, 0);
    EXPECT_EQ(winner->m_pitHome.m_wins, 0);
    // A postseason win stays out of the month line, although a postseason shutout does reach it,
    // as a later test shows.
    EXPECT_EQ(winner->m_pitByMonth[MonthLineIndex(5)].m_wins, 0);
    EXPECT_EQ(Starter(0)->m_pitPostseason.m_losses, 1);
}

// --- Decision streaks and their notes ---
struct CStreakCase {
    const char* m_name;
    bool m_win;
    int m_streakBefore;
    int m_careerBest;
    const char* m_note;  // nullptr: none
};

// A note needs both a new career best and a long enough streak. A winning streak going from 5 to 6
// is noted and one from 4 to 5 is not; a losing streak is noted at 5 but not at 4. Going from 7 to
// 8 stays silent because the best is 10.
constexpr CStreakCase kStreakCases[] = {
    {"WinningCareerHighOfSixIsNoted", true, 5, 5, " extends his winning streak to a career high 6 consecutive decisions !"},
    {"WinningCareerHighOfFiveIsNot", true, 4, 4, nullptr},
    {"WinningStreakBelowTheCareerHighIsNot", true, 7, 10, nullptr},
    {"LosingCareerHighOfFiveIsNoted", false, 4, 4, "'s losing streak reaches a career high 5 consecutive decisions."},
    {"LosingCareerHighOfFourIsNot", false, 3, 3, nullptr},
};

class DecisionStreaks : public EndOfGameFixture, public ::testing::WithParamInterface<CStreakCase> {};

TEST_P(DecisionStreaks, NoteOnlyANewCareerHighAboveItsMark) {
    const CStreakCase& c = GetParam();
    Final(1, 2);
    CPlayer* pitcher = c.m_win ? Starter(1) : Starter(0);
    G().m_winningPitcher = Starter(1);
    G().m_losingPitcher = Starter(0);
    // These are references into the player, so after End() they show the updated counters without
    // another choice between winning and losing.
    uint8_t& streak = c.m_win ? pitcher->m_winStreak : pitcher->m_lossStreak;
    uint8_t& career = c.m_win ? pitcher->m_winStreakCareerBest : pitcher->m_lossStreakCareerBest;
    streak = uint8_t(c.m_streakBefore);
    career = uint8_t(c.m_careerBest);
    End();
    EXPECT_EQ(streak, c.m_streakBefore + 1);
    // The best only moves up: with 7 before and a best of 10, the streak becomes 8 and the best
    // stays 10.
    EXPECT_EQ(career, std::max(c.m_careerBest, c.m_streakBefore + 1));
    // The whole note text is compared, so a note about the other pitcher of record would fail the
    // case too.
    if (c.m_note)
        EXPECT_EQ(Notes(), Name(pitcher) + c.m_note + " ");
    else
        EXPECT_EQ(Notes(), "");
}

INSTANTIATE_TEST_SUITE_P(Pitchers, DecisionStreaks, ::testing::ValuesIn(kStreakCases),
                         [](const auto& info) { return std::string(info.param.m_name); });

TEST_F(PitchingCredits, AHomeWinEndsTheLosingStreakAtHomeOnlyAndGrowsTheHomeWinningStreak) {
    Final(1, 2);
    CPlayer* winner = Starter(1);
    CPlayer* loser = Starter(0);
    G().m_winningPitcher = winner;
    G().m_losingPitcher = loser;
    // The overall, home and away streaks start at different values to show which ones the result
    // touches. A home win clears the winner's overall 3 and home 2 but leaves his away 1. In the
    // same way the loser, pitching away, keeps his home winning streak of 1.
    winner->m_lossStreak = 3;
    winner->m_homeLossStreak = 2;
    winner->m_awayLossStreak = 1;
    winner->m_homeWinStreak = 4;
    winner->m_homeWinStreakBest = 4;
    loser->m_winStreak = 2;
    loser->m_awayWinStreak = 2;
    loser->m_homeWinStreak = 1;
    End();
    EXPECT_EQ(winner->m_lossStreak, 0);
    EXPECT_EQ(winner->m_homeLossStreak, 0);
    EXPECT_EQ(winner->m_awayLossStreak, 1);
    EXPECT_EQ(winner->m_winStreakBest, 1);
    EXPECT_EQ(winner->m_homeWinStreak, 5);
    EXPECT_EQ(winner->m_homeWinStreakBest, 5);
    EXPECT_EQ(loser->m_winStreak, 0);
    EXPECT_EQ(loser->m_awayWinStreak, 0);
    EXPECT_EQ(loser->m_homeWinStreak, 1);
    EXPECT_EQ(loser->m_awayLossStreak, 1);
    EXPECT_EQ(loser->m_awayLossStreakBest, 1);
}

// --- Complete games, shutouts, no-hitters and perfect games ---
struct CFeatCase {
    const char* m_name;
    int m_hits, m_runs, m_walks, m_hitBatsmen, m_battersFaced, m_errors;
    bool m_won;
    const char* m_team;    // the club's news line after the name, nullptr: none
    bool m_league;         // also in the league news
    const char* m_list;    // the no-hitter list line's end, nullptr: none
};

// A perfect game takes 27 batters and no error behind the pitcher; a 28th batter or an error
// leaves a no-hitter. Among shutouts, 2 hits reach both news lists, 3 and 5 hits only the club's,
// and 6 hits neither.
constexpr CFeatCase kFeatCases[] = {
    {"PerfectGameOf27Batters", 0, 0, 0, 0, 27, 0, true, " pitches a PERFECT GAME against Club1 !!", true,
     "6 K, 0 BB (PERFECT GAME !)"},
    {"NoHitterOf28Batters", 0, 0, 0, 0, 28, 0, true, " pitches a NO-HITTER against Club1 !!", true, "6 K, 0 BB"},
    {"TenInningHitlessGameOf30BattersIsANoHitter", 0, 0, 0, 0, 30, 0, true, " pitches a NO-HITTER against Club1 !!",
     true, "6 K, 0 BB"},
    {"NoHitterOf27BattersWithAnErrorBehindHim", 0, 0, 0, 0, 27, 1, true, " pitches a NO-HITTER against Club1 !!", true,
     "6 K, 0 BB"},
    {"HitlessGameOf27BattersWithARunIsNeither", 0, 1, 0, 0, 27, 0, true, nullptr, false, nullptr},
    {"NoHitterWithAWalkLostOneNothing", 0, 1, 1, 0, 28, 0, false, " pitches a NO-HITTER against Club1 !!", true,
     "6 K, 1 BB"},
    {"TwoHitShutoutInBothNews", 2, 0, 1, 0, 30, 0, true, " pitches a 2-hit shutout against Club1 !!", true, nullptr},
    {"ThreeHitShutoutInTheClubsNewsOnly", 3, 0, 1, 0, 31, 0, true, " pitches a 3-hit shutout against Club1 !!", false,
     nullptr},
    {"FiveHitShutoutInTheClubsNewsOnly", 5, 0, 0, 0, 32, 0, true, " pitches a 5-hit shutout against Club1 !!", false,
     nullptr},
    {"SixHitShutoutIsNotNews", 6, 0, 0, 0, 33, 0, true, nullptr, false, nullptr},
};

class CompleteGames : public EndOfGameFixture, public ::testing::WithParamInterface<CFeatCase> {};

TEST_P(CompleteGames, AreCountedAndTheirFeatsAnnounced) {
    const CFeatCase& c = GetParam();
    CPlayer* pitcher = Starter(1);
    CPitchingLine& q = pitcher->m_pitGame;
    q.m_hits = uint16_t(c.m_hits);
    q.m_runs = uint8_t(c.m_runs);
    q.m_walks = uint8_t(c.m_walks);
    q.m_hitBatsmen = uint8_t(c.m_hitBatsmen);
    q.m_battersFaced = uint16_t(c.m_battersFaced);
    // Fixed for every case, which is why each no-hitter line in the table begins with 6 K; the
    // walks after it come from the case.
    q.m_strikeouts = 6;
    G().m_teamTotals[1].m_errors = c.m_errors;
    // One complete game in four starts gives the 25.0 percent expected below, so End() must not
    // add a start of its own.
    pitcher->m_pitSeason.m_gamesStarted = 4;
    // The away score is what the pitcher allowed. A win with no runs allowed ends 0-1, and the
    // lost no-hitter with one run ends 1-0.
    Final(c.m_runs, c.m_won ? c.m_runs + 1 : 0);
    BringIn(0, 18);  // the away side used two pitchers: no complete game there
    G().m_winningPitcher = c.m_won ? pitcher : Starter(0);
    G().m_losingPitcher = c.m_won ? Starter(0) : pitcher;
    End();

    const bool shutout = c.m_runs == 0;
    EXPECT_EQ(pitcher->m_pitSeason.m_completeGames, 1);
    EXPECT_DOUBLE_EQ(pitcher->m_pitSeason.m_completeGamePct, 25.0);
    EXPECT_EQ(pitcher->m_pitGame.m_completeGames, 1);
    EXPECT_EQ(pitcher->m_pitHome.m_completeGames, 1);
    EXPECT_EQ(pitcher->m_pitSeason.m_shutouts, shutout ? 1 : 0);
    EXPECT_EQ(pitcher->m_pitThisWeek.m_shutouts, shutout ? 1 : 0);
    EXPECT_EQ(Starter(0)->m_pitSeason.m_completeGames, 0);

    const std::string name = Name(pitcher);
    // Gives the complete expected list, one line or none. An empty result is as much a check as a
    // full one, since an unwanted news line makes the lists differ.
    const auto expected = [&](const char* prefix, bool present) {
        return present && c.m_team ? std::vector<std::string>{prefix + name + c.m_team} : std::vector<std::string>{};
    };
    EXPECT_EQ(ClubNews(2), expected("1    ", true));
    EXPECT_EQ(LeagueNews(), expected("1    C2: ", c.m_league));
    if (c.m_list)
        EXPECT_EQ(NoHitterList(), std::vector<std::string>{"1 5/10/2000, " + name + " (C2), " + c.m_list});
    else
        EXPECT_TRUE(NoHitterList().empty());
}

INSTANTIATE_TEST_SUITE_P(Pitchers, CompleteGames, ::testing::ValuesIn(kFeatCases),
                         [](const auto& info) { return std::string(info.param.m_name); });

TEST_F(PitchingCredits, AGameThatDoesNotCountCountsItsPerfectGameButWritesNoNewsOrListLine) {
    for (const bool allStarDay : {false, true}) {
        SCOPED_TRACE(allStarDay ? "a game of the all-star day" : "an exhibition");
        // Each round switches on one reason for the game not to count and sets the other aside, so
        // both reasons are tested separately.
        G().m_exhibition = !allStarDay;
        g_league->m_allStarDay = allStarDay ? g_league->m_currentDay : 100;
        CPlayer* pitcher = Starter(1);
        // The same 27 batters as in the perfect-game case, so the missing news comes from the kind
        // of game and not from the pitching.
        pitcher->m_pitGame.m_battersFaced = 27;
        Final(0, 1);
        G().m_winningPitcher = pitcher;
        G().m_losingPitcher = Starter(0);
        End();
        // Both rounds use the same player and his game line is not reset between them, so the
        // second complete game brings the count to 2.
        EXPECT_EQ(pitcher->m_pitGame.m_completeGames, allStarDay ? 2 : 1);
        EXPECT_TRUE(ClubNews(2).empty());
        EXPECT_TRUE(LeagueNews().empty());
        EXPECT_TRUE(NoHitterList().empty());
    }
}

TEST_F(PitchingCredits, APostseasonCompleteGameSkipsTheVenueLineAndTheGameLinesShutout) {
    g_league->m_inPostseason = 1;
    CPlayer* pitcher = Starter(1);
    // Seven hits are beyond the shutouts that make news, which leaves only the counting to be
    // tested.
    pitcher->m_pitGame.m_hits = 7;
    pitcher->m_pitGame.m_battersFaced = 33;
    Final(0, 1);
    G().m_winningPitcher = pitcher;
    G().m_losingPitcher = Starter(0);
    End();
    EXPECT_EQ(pitcher->m_pitPostseason.m_completeGames, 1);
    EXPECT_EQ(pitcher->m_pitPostseason.m_shutouts, 1);
    // The shutout goes to the month line even in the postseason, while the game, home and season
    // lines checked below stay at 0.
    EXPECT_EQ(pitcher->m_pitByMonth[MonthLineIndex(5)].m_shutouts, 1);
    EXPECT_EQ(pitcher->m_pitGame.m_shutouts, 0);
    EXPECT_EQ(pitcher->m_pitHome.m_completeGames, 0);
    EXPECT_EQ(pitcher->m_pitSeason.m_completeGames, 0);
}

// --- Games finished and saves ---
struct CReliefCase {
    const char* m_name;
    int m_innings, m_thirds, m_hits, m_earnedRuns;
    bool m_postseason;
    bool m_save;
};

// The first case meets the limits exactly: three innings, three hits, one earned run. Each later
// case breaks one condition; the 2 2/3 innings fail even with fewer hits and no earned run.
constexpr CReliefCase kReliefCases[] = {
    {"ThreeInningsOneRunThreeHitsSave", 3, 0, 3, 1, false, true},
    {"FourHitsDoNot", 3, 0, 4, 1, false, false},
    {"TwoEarnedRunsDoNot", 3, 0, 3, 2, false, false},
    {"TwoAndTwoThirdsInningsDoNot", 2, 2, 2, 0, false, false},
    {"NotInThePostseason", 3, 0, 3, 1, true, false},
};

class LongReliefSave : public EndOfGameFixture, public ::testing::WithParamInterface<CReliefCase> {};

TEST_P(LongReliefSave, GoesToTheRelieverWhoFinishedAWin) {
    const CReliefCase& c = GetParam();
    g_league->m_inPostseason = c.m_postseason;
    Worked(Starter(1), 6, 0, 5, 3);
    // His m_saveSituation is not set here, so a save can come only from the length and quality of
    // his relief.
    CPlayer* reliever = BringIn(1, 20);
    Worked(reliever, c.m_innings, c.m_thirds, c.m_hits, c.m_earnedRuns);
    Final(4, 8);
    G().m_winningPitcher = Starter(1);
    G().m_losingPitcher = Starter(0);
    End();
    EXPECT_EQ(G().m_savePitcher, c.m_save ? reliever : nullptr);
    EXPECT_EQ(reliever->m_pitGame.m_saves, c.m_save ? 1 : 0);
    EXPECT_EQ(reliever->m_pitSeason.m_saves, c.m_save ? 1 : 0);
    // Finishing the game counts with or without a save, but a postseason game leaves the season
    // line alone.
    EXPECT_EQ(reliever->m_pitSeason.m_gamesFinished, c.m_postseason ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Relievers, LongReliefSave, ::testing::ValuesIn(kReliefCases),
                         [](const auto& info) { return std::string(info.param.m_name); });

TEST_F(PitchingCredits, TheCloserInLineForASaveGetsItInEveryLineAndAMiddleRelieverHisHold) {
    Worked(Starter(0), 7, 0, 6, 2);
    CPlayer* setup = BringIn(0, 19);
    setup->m_saveChance = 1;  // in line for a hold
    CPlayer* closer = BringIn(0, 21);
    // The closer has both flags, yet must get the save and no hold; the setup man, with
    // m_saveChance alone, gets the hold.
    closer->m_saveSituation = 1;
    closer->m_saveChance = 1;
    closer->m_savesConverted = 4;
    Final(3, 2);
    G().m_winningPitcher = Starter(0);
    G().m_losingPitcher = Starter(1);
    Starter(0)->m_saveChance = 1;  // the winner gets no hold
    End();
    EXPECT_EQ(G().m_savePitcher, closer);
    EXPECT_EQ(closer->m_pitSeason.m_saves, 1);
    EXPECT_EQ(closer->m_pitGame.m_saves, 1);
    EXPECT_EQ(closer->m_pitThisWeek.m_saves, 1);
    EXPECT_EQ(closer->m_pitByMonth[MonthLineIndex(5)].m_saves, 1);
    EXPECT_EQ(closer->m_pitAway.m_saves, 1);
    EXPECT_EQ(closer->m_savesConverted, 5);
    EXPECT_EQ(closer->m_pitSeason.m_holds, 0);
    // End() uses up the flag, so it does not carry over into the pitcher's next game.
    EXPECT_EQ(closer->m_saveChance, 0);
    EXPECT_EQ(setup->m_pitSeason.m_holds, 1);
    EXPECT_EQ(Starter(0)->m_pitSeason.m_holds, 0);
    EXPECT_EQ(closer->m_pitSeason.m_gamesFinished, 1);
    EXPECT_EQ(setup->m_pitSeason.m_gamesFinished, 0);
}

TEST_F(PitchingCredits, ACloserInLineForASaveWhoBecameTheWinnerGetsNoSave) {
    CPlayer* closer = BringIn(1, 21);
    closer->m_saveSituation = 1;
    Final(3, 4);
    G().m_winningPitcher = closer;
    G().m_losingPitcher = Starter(0);
    // The starter's eight innings do not win him the decision: the closer named as winner keeps
    // it, and being the winner costs him the save.
    Worked(Starter(1), 8, 0);
    End();
    EXPECT_EQ(G().m_savePitcher, nullptr);
    EXPECT_EQ(closer->m_pitSeason.m_wins, 1);
    EXPECT_EQ(closer->m_pitSeason.m_saves, 0);
}

// --- Quality starts and the season rates ---
TEST_F(PitchingCredits, QualityStartsAndTheSeasonRatesWithTheirDivisors) {
    Worked(Starter(0), 6, 0, 7, 3);
    Starter(0)->m_pitSeason.m_gamesStarted = 5;
    Worked(Starter(1), 6, 0, 7, 4);
    Starter(1)->m_pitSeason.m_gamesStarted = 4;
    // An old rate that must be replaced although no quality start is added: 0 of 4 starts gives
    // 0.0.
    Starter(1)->m_pitSeason.m_qualityStartPct = 12.5;
    CPlayer* reliever = BringIn(1, 20);
    CPitchingTotals& r = reliever->m_pitSeason;
    // The rates use different scales: 3 saves in 4 chances are the fraction 0.75, while 2 of 8
    // inherited runners are 25.0 percent. The first result also needs End() to give him no save in
    // this game.
    r.m_saves = 3;
    r.m_saveOpportunities = 4;
    r.m_inheritedRunners = 8;
    r.m_inheritedRunnersScored = 2;
    r.m_runnersLeft = 0;
    r.m_runnersLeftScoredPct = 7.0;  // kept while the divisor is 0
    Final(3, 4);
    G().m_winningPitcher = Starter(1);
    G().m_losingPitcher = Starter(0);
    End();
    EXPECT_EQ(Starter(0)->m_pitSeason.m_qualityStarts, 1);
    EXPECT_DOUBLE_EQ(Starter(0)->m_pitSeason.m_qualityStartPct, 20.0);
    EXPECT_EQ(Starter(1)->m_pitSeason.m_qualityStarts, 0);
    EXPECT_DOUBLE_EQ(Starter(1)->m_pitSeason.m_qualityStartPct, 0.0);
    EXPECT_DOUBLE_EQ(r.m_savePct, 0.75);
    EXPECT_DOUBLE_EQ(r.m_inheritedScoredPct, 25.0);
    EXPECT_DOUBLE_EQ(r.m_runnersLeftScoredPct, 7.0);
}

// A quality start: six innings or more and three earned runs or fewer, the thirds of a
// seventh counting for nothing.
struct CQualityStartCase {
    const char* m_name;
    int m_innings;
    int m_thirds;
    int m_earnedRuns;
    int m_qualityStarts;
};

constexpr CQualityStartCase kQualityStartCases[] = {
    {"SixInningsAndThreeEarnedRuns", 6, 0, 3, 1},
    {"SixInningsAndFourEarnedRuns", 6, 0, 4, 0},
    {"FiveAndTwoThirdsWithoutAnEarnedRun", 5, 2, 0, 0},
};

class QualityStart : public EndOfGameFixture, public ::testing::WithParamInterface<CQualityStartCase> {};

TEST_P(QualityStart, NeedsSixInningsAndAtMostThreeEarnedRuns) {
    const CQualityStartCase& c = GetParam();
    CPlayer* starter = Starter(1);
    Worked(starter, c.m_innings, c.m_thirds, 5, c.m_earnedRuns);
    starter->m_pitSeason.m_gamesStarted = 2;
    // The reliever works what is left of nine innings. After 5 2/3 that is 9 - 5 - 1 = 3 innings
    // and 3 - 2 = 1 third; after 6 it is 3 innings and no thirds.
    Worked(BringIn(1, 18), 9 - c.m_innings - (c.m_thirds ? 1 : 0), c.m_thirds ? 3 - c.m_thirds : 0);
    Final(c.m_earnedRuns, c.m_earnedRuns + 1);
    G().m_winningPitcher = starter;
    G().m_losingPitcher = Starter(0);
    End();
    EXPECT_EQ(starter->m_pitSeason.m_qualityStarts, c.m_qualityStarts);
    // With two starts in the season, one quality start is 50.0 percent and none is 0.0.
    EXPECT_DOUBLE_EQ(starter->m_pitSeason.m_qualityStartPct, c.m_qualityStarts * 50.0);
}

INSTANTIATE_TEST_SUITE_P(Starters, QualityStart, ::testing::ValuesIn(kQualityStartCases),
                         [](const auto& info) { return std::string(info.param.m_name); });

// --- The pitching log ---
TEST_F(PitchingCredits, EveryPitcherWhoAppearedGetsOneLogEntryAndAFullLogNoMore) {
    Worked(Starter(1), 7, 1, 6, 2);
    Starter(1)->m_pitGame.m_walks = 3;
    Starter(1)->m_pitGame.m_strikeouts = 9;
    CPlayer* closer = BringIn(1, 21);
    Worked(closer, 1, 2, 0, 0);
    closer->m_saveSituation = 1;
    // A full log must stay at its capacity, since one more entry would have no place in it; the
    // save checked below shows that the other credits still go through.
    closer->m_pitGameLogCount = kPitchingGameLogCapacity;  // full
    Final(2, 5);
    G().m_winningPitcher = Starter(1);
    G().m_losingPitcher = Starter(0);
    G().m_playerOfTheGame = Starter(1);
    End();
    // Stops the test here if no entry was written, before the first one is read.
    ASSERT_EQ(Starter(1)->m_pitGameLogCount, 1);
    const CGameLogPitching& e = Starter(1)->m_pitGameLog[0];
    const int fields[] = {e.m_innings, e.m_inningsThirds, e.m_hits,  e.m_runs,     e.m_earnedRuns,   e.m_walks,  e.m_strikeouts,
                          e.m_decision, e.m_day,         e.m_month, e.m_opponent, e.m_playerOfGame, e.m_started};
    // Values in the order of the fields above, so both arrays must change together. After the nine
    // strikeouts come decision 1 for the win, day 10, month 5, opponent club 1, and the marks for
    // player of the game and starter.
    const int expected[] = {7, 1, 6, 2, 2, 3, 9, 1, 10, 5, 1, 1, 1};
    EXPECT_TRUE(std::equal(std::begin(fields), std::end(fields), std::begin(expected)));
    EXPECT_EQ(closer->m_pitGameLogCount, kPitchingGameLogCapacity);
    EXPECT_EQ(closer->m_pitSeason.m_saves, 1);  // still credited
    ASSERT_EQ(Starter(0)->m_pitGameLogCount, 1);
    // The loser's entry holds decision 2, and his opponent is the home club, number 2.
    EXPECT_EQ(Starter(0)->m_pitGameLog[0].m_decision, 2);
    EXPECT_EQ(Starter(0)->m_pitGameLog[0].m_opponent, 2);
}

}  // namespace
