/*
 * Checks what a finished game leaves behind in the clubs' standings and in the record book. Both
 * fixtures set up the game by hand and then make one call: UpdateTeamRecords moves the standings
 * and club pitching totals, CreditDecisions compares pitchers' season totals with the club and
 * league records. Scores, totals and old record values must therefore be in place before that
 * call. The record tests then look at the holder, the news files and the flag for changed records,
 * since a tie alters the holder while the value stays the same.
 */
#include <gtest/gtest.h>

#include <string>

#include "gamestats/AccountingFixture.h"

namespace {

class GameEndStandings : public AccountingFixture {
protected:
    // A finished game: the score, the innings begun and the two starters' hands.
    void Finish(int awayRuns, int homeRuns, int innings, char awayStarter = 'R', char homeStarter = 'R') {
        G().m_teamTotals[0].m_runs = awayRuns;
        G().m_teamTotals[1].m_runs = homeRuns;
        // The value works as an inning number: 9 leaves the extra-inning counts alone and 10
        // raises them.
        G().m_halfInningsBegun = innings;
        static_cast<CPlayer*>(G().m_pitchersUsed[0].GetAt(0))->m_throws = awayStarter;
        static_cast<CPlayer*>(G().m_pitchersUsed[1].GetAt(0))->m_throws = homeStarter;
        // Streaks, attendance and pitching lines that a test wants counted must be set before
        // Finish, because the update runs here.
        G().UpdateTeamRecords();
    }
    CTeamRecord& Away() { return G().Team(0)->m_record; }
    CTeamRecord& Home() { return G().Team(1)->m_record; }
};

TEST_F(GameEndStandings, AHomeWinInNineInningsByTwoRuns) {
    // Both streaks run against the result, so they restart instead of adding up: -3 becomes 1 for
    // the winner and 4 becomes -1 for the loser.
    Home().m_streak = -3;
    Away().m_streak = 4;
    G().m_attendance = 30000;
    Finish(2, 4, 9, 'L', 'X');
    EXPECT_EQ(Home().m_homeWins, 1);
    EXPECT_EQ(Away().m_roadLosses, 1);
    // The newest game goes in the last slot, 2 for a win and 1 for a loss; slot 8 stays 0, so one
    // game fills one slot.
    EXPECT_EQ(Home().m_lastTen[9], 2);
    EXPECT_EQ(Away().m_lastTen[9], 1);
    EXPECT_EQ(Home().m_lastTen[8], 0);
    EXPECT_EQ(Home().m_extraInningWins + Away().m_extraInningLosses, 0);
    EXPECT_EQ(Home().m_oneRunWins + Away().m_oneRunLosses, 0);
    // Both starters count as left-handed: 'L' and anything but 'R'.
    EXPECT_EQ(Home().m_winsVsLhp, 1);
    // Each club is counted by the hand of the other side's starter: the home club faced 'L', the
    // away club faced 'X'.
    EXPECT_EQ(Away().m_lossesVsLhp, 1);
    EXPECT_EQ(Home().m_streak, 1);
    EXPECT_EQ(Away().m_streak, -1);
    EXPECT_DOUBLE_EQ(Home().m_winPct, 1.0);
    EXPECT_DOUBLE_EQ(Away().m_winPct, 0.0);
    // The argument is the opponent's club number, 1 for the away club and 2 for the home club.
    EXPECT_EQ(Home().WinsAgainst(1), 1);
    EXPECT_EQ(Away().LossesAgainst(2), 1);
    // The crowd is credited to the home club alone.
    EXPECT_EQ(Home().m_attendance, 30000);
    EXPECT_EQ(Away().m_attendance, 0);
}

TEST_F(GameEndStandings, AnAwayWinByOneRunInTheTenth) {
    // A margin of 5 - 4 = 1 and a tenth inning raise both special counts, and the default 'R'
    // starters put the game in the right-handed columns.
    Finish(5, 4, 10);
    EXPECT_EQ(Away().m_roadWins, 1);
    EXPECT_EQ(Home().m_homeLosses, 1);
    EXPECT_EQ(Away().m_extraInningWins, 1);
    EXPECT_EQ(Home().m_extraInningLosses, 1);
    EXPECT_EQ(Away().m_oneRunWins, 1);
    EXPECT_EQ(Home().m_oneRunLosses, 1);
    EXPECT_EQ(Away().m_winsVsRhp, 1);
    EXPECT_EQ(Home().m_lossesVsRhp, 1);
}

TEST_F(GameEndStandings, ClubsPastTheSeriesTablesKeepNoSeries) {
    Home().m_teamNumber = 42;
    Away().m_teamNumber = 41;
    // The copy is taken before the game so that comparing the whole tables shows a write to any
    // entry, not just to the opponent's.
    const CTeamRecord awayBefore = Away();
    Finish(1, 0, 9);
    EXPECT_EQ(std::memcmp(Away().m_winsVsTeam, awayBefore.m_winsVsTeam, sizeof awayBefore.m_winsVsTeam), 0);
    EXPECT_EQ(std::memcmp(Away().m_lossesVsTeam, awayBefore.m_lossesVsTeam, sizeof awayBefore.m_lossesVsTeam), 0);
    EXPECT_EQ(Away().m_wins, 1);
}

TEST_F(GameEndStandings, ThePitchersOutsCarryIntoTheClubsInnings) {
    CTeamPitchingTotals& club = Home().m_teamPitching;
    club.m_inningsPitched = 100;
    club.m_inningsThirds = 2;
    CPlayer* starter = static_cast<CPlayer*>(G().m_pitchersUsed[1].GetAt(0));
    // The club's innings grow by the pitcher's own line, not by the 9 given to Finish: 100.2 + 5.2
    // is 105 innings and 4 thirds, which carries to 106.1.
    starter->m_pitGame.m_inningsPitched = 5;
    starter->m_pitGame.m_inningsThirds = 2;
    starter->m_pitGame.m_earnedRuns = 3;
    Finish(3, 1, 9);
    EXPECT_EQ(club.m_inningsPitched, 106);
    EXPECT_EQ(club.m_inningsThirds, 1);
    // Three earned runs times nine give 27. The third counts as 0.33333, and an exact 1.0 / 3
    // would fall outside the tolerance of this comparison.
    EXPECT_DOUBLE_EQ(club.m_era, 27 / (106 + 0.33333));
}

class DecisionRecords : public AccountingFixture {
protected:
    CPlayer& Starter(int side) { return *static_cast<CPlayer*>(G().m_pitchersUsed[side].GetAt(0)); }
    // Home club entries need club number 2, while the tests read the away club's through Club(k).
    // Entry 22 holds games, 23 wins, 24 rookie wins and 27 losses.
    CRecordEntry& HomeClub(int k) { return *Book().TeamEntry(2, k); }
    // The home starter wins his sixth, which ties the club's wins record of another pitcher and
    // stays below the league's; returns him.
    CPlayer& WinSixth() {
        CPlayer& winner = Starter(1);
        G().m_winningPitcher = &winner;
        winner.m_pitSeason.m_wins = 6;
        HomeClub(23).m_value = 6;
        // With both values at 6, only a changed holder can show that the tie was taken; 999 is no
        // player of the two clubs.
        HomeClub(23).m_playerId = 999;
        League(23).m_value = 20;
        return winner;
    }
};

// Equalling the record is enough to take it over, and the news calls it new. The league's 20 is
// out of reach, so that entry keeps its value.
TEST_F(DecisionRecords, TheSixthWinAnnouncesTheClubsWinsRecord) {
    const CPlayer& winner = WinSixth();
    G().CreditDecisions();
    EXPECT_EQ(HomeClub(23).m_playerId, winner.m_playerId);
    EXPECT_EQ(League(23).m_value, 20);
    EXPECT_EQ(NewsLines("news\\tnews2.txt"),
              std::vector<std::string>{"1     " + Name(&winner) + " sets a new season Team-Record for Wins with 6 !!!"});
    EXPECT_TRUE(G().m_recordsChanged);
}

// In a game nobody watches (its news batched) the announcements of the decisions' records wait,
// its credits' tallies ended, until the next note or news line: they then come first, as they
// would have in a watched game, and reach the same news files.
TEST_F(DecisionRecords, AtTheEndOfAGameNobodyWatchesTheyComeBeforeTheNextNote) {
    G().m_newsBatch.emplace();
    // The tallies have to be ended before the decisions are credited, as this is the state in
    // which the announcement waits.
    G().EndCreditTallies();
    const CPlayer& winner = WinSixth();
    G().CreditDecisions();
    // Only the announcement waits; the record entry has already changed hands.
    EXPECT_EQ(HomeClub(23).m_playerId, winner.m_playerId);
    EXPECT_EQ(Notes(), "");
    AppendGameNote("Then the next note.");
    EXPECT_EQ(Notes(), Name(&winner) + " sets a new season Team-Record for Wins with 6 !!! Then the next note. ");
    // The batch is closed before the news file is read.
    G().m_newsBatch.reset();
    EXPECT_EQ(NewsLines("news\\tnews2.txt"),
              std::vector<std::string>{"1     " + Name(&winner) + " sets a new season Team-Record for Wins with 6 !!!"});
}

// Losses are announced from the eleventh.
class LossRecord : public DecisionRecords, public ::testing::WithParamInterface<int> {};

TEST_P(LossRecord, LossesAreAnnouncedFromTheEleventh) {
    const int losses = GetParam();
    CPlayer& loser = Starter(0);
    G().m_losingPitcher = &loser;
    loser.m_pitSeason.m_losses = uint8_t(losses);
    // The entry equals his losses in both runs, so he takes the record at 10 as well as at 11, and
    // only the news line depends on the count.
    Club(27).m_value = losses;
    Club(27).m_playerId = 999;
    League(27).m_value = 30;
    G().CreditDecisions();
    EXPECT_EQ(Club(27).m_playerId, loser.m_playerId);
    EXPECT_EQ(NewsLines("news\\tnews1.txt").size(), size_t(losses > 10 ? 1 : 0));
}

// The two values stand on either side of the limit: 10 gives no line, 11 gives one.
INSTANTIATE_TEST_SUITE_P(Losses, LossRecord, ::testing::Values(10, 11),
                         [](const auto& info) { return std::to_string(info.param) + "Losses"; });

// Rookie wins need at most 25 earlier innings.
class RookieWinRecord : public DecisionRecords, public ::testing::WithParamInterface<int> {};

TEST_P(RookieWinRecord, NeedsAtMost25EarlierInnings) {
    const int innings = GetParam();
    const bool taken = innings <= 25;
    CPlayer& winner = Starter(1);
    G().m_winningPitcher = &winner;
    winner.m_pitHistory[0].m_year = 2000;
    // Earlier innings come from the history rows, so this row alone decides whether he still
    // passes as a rookie.
    winner.m_pitHistory[0].m_inningsPitched = uint16_t(innings);
    winner.m_pitSeason.m_wins = 11;
    League(24).m_value = 11;
    League(24).m_playerId = 999;
    G().CreditDecisions();
    EXPECT_EQ(League(24).m_playerId, taken ? winner.m_playerId : 999);
    const std::vector<std::string> news = NewsLines("news\\lnews.txt");
    const std::string line = "1     C2: " + Name(&winner) + " sets a new season NLRookie-Record for Wins with 11 !!!";
    // The line is counted instead of comparing the whole file, because his 11 wins may bring other
    // league news: the league's wins entry 23 is not raised here.
    EXPECT_EQ(std::count(news.begin(), news.end(), line), taken ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(EarlierInnings, RookieWinRecord, ::testing::Values(25, 26),
                         [](const auto& info) { return std::to_string(info.param) + "Innings"; });

// Both have 12 games. The away starter takes the league entry first, then the home starter ties it
// and becomes the holder, while each club's own entry keeps its own pitcher. No pitcher of record
// is set, so the games records do not depend on a decision.
TEST_F(DecisionRecords, TheHomeSidesPitcherIsExaminedLastAndHoldsATie) {
    CPlayer& away = Starter(0);
    CPlayer& home = Starter(1);
    away.m_pitSeason.m_games = 12;
    home.m_pitSeason.m_games = 12;
    G().CreditDecisions();
    EXPECT_EQ(League(22).m_playerId, home.m_playerId);
    EXPECT_EQ(Club(22).m_playerId, away.m_playerId);
    EXPECT_EQ(HomeClub(22).m_playerId, home.m_playerId);
}

// A game that does not count (an exhibition, a game of the all-star day) takes nothing.
class UncountedGame : public DecisionRecords, public ::testing::WithParamInterface<bool> {};

TEST_P(UncountedGame, TakesNothing) {
    if (GetParam())
        g_league->m_allStarDay = g_league->m_currentDay;
    else
        G().m_exhibition = 1;
    // Thirty games would take the empty league entry in a game that counts, as 12 do in the test
    // above, so a value of 0 shows that nothing was examined.
    Starter(0).m_pitSeason.m_games = 30;
    G().CreditDecisions();
    EXPECT_EQ(League(22).m_value, 0);
    EXPECT_FALSE(G().m_recordsChanged);
}

INSTANTIATE_TEST_SUITE_P(AGameThatDoesNotCount, UncountedGame, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "AllStarDay" : "Exhibition"); });

}  // namespace
