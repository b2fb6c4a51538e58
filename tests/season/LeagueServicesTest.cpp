/*
 * Checks small league services against files and records in a temporary league: club names, game
 * numbers, series lengths, league totals, history lists and whether a schedule day is complete.
 * The suites are aliases of one fixture, which gives each subject its own suite name while sharing
 * the same setup. Most tests set a few fields or write a record, call one service and compare the
 * returned value or the whole text file. The edge cases matter most here: missing files, full
 * fields, counter overflow and days without games.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/ClubNames.h"
#include "season/HistoryLists.h"
#include "season/SeasonFixture.h"

using ClubNames = SeasonFixture;
using GameNumbers = SeasonFixture;
using LeagueTotals = SeasonFixture;
using HistoryLists = SeasonFixture;
using ScheduleDayState = SeasonFixture;

// The record is changed on disk between two calls, so a name kept from the first call would fail
// the last check.
TEST_F(ClubNames, NameAndAbbreviationAreReadFromTeamsDatOnEveryCall) {
    WriteClub(1);
    WriteClub(2);
    EXPECT_EQ(std::string(GetTeamName(2)), "Club2");
    EXPECT_EQ(std::string(GetTeamAbbreviation(2)), "C2");

    CTeam renamed;
    renamed.ReadRecord(2);
    std::strcpy(renamed.m_record.m_name, "Harbor City");
    renamed.WriteRecord(2);
    EXPECT_EQ(std::string(GetTeamName(2)), "Harbor City");
}

// The first check runs before any club is written, so there is no file yet; the later ones ask for
// club 3 in a file that holds one club.
TEST_F(ClubNames, ANumberPastTheEndOfTheFileOrNoFileGivesAnEmptyText) {
    EXPECT_EQ(std::string(GetTeamName(1)), "");
    WriteClub(1);
    EXPECT_EQ(std::string(GetTeamName(3)), "");
    EXPECT_EQ(std::string(GetTeamAbbreviation(3)), "");
}

TEST_F(ClubNames, AFullWidthNameIsReadWithinItsField) {
    CTeam team;
    // Fills the field to its last byte with no terminating zero. The reader has to stop at the
    // width of 50, or it would run on into the bytes behind the name.
    std::memset(team.m_record.m_name, 'N', sizeof team.m_record.m_name);
    team.m_record.m_abbreviation[0] = 'X';
    team.WriteRecord(1);
    EXPECT_EQ(std::string(GetTeamName(1)), std::string(50, 'N'));
}

// Each row gives the counter before, the number handed out and the counter after. A counter of 0
// counts as 1, and 5000 is passed over for 5001. At 32767 the number is still given but the 16-bit
// counter wraps to -32768, and from then on a negative counter yields 0 and stays as it is.
TEST_F(GameNumbers, TheCounterHandsOutNumbersSkippingTheAllStarGame) {
    struct Case {
        int counter, number, after;
    } cases[] = {
        {0, 1, 2}, {1, 1, 2}, {4999, 4999, 5000}, {5000, 5001, 5002}, {32767, 32767, -32768}, {-32768, 0, -32768},
        {-5, 0, -5},
    };
    for (const Case& c : cases) {
        m_league.m_gameCounter = static_cast<int16_t>(c.counter);
        EXPECT_EQ(m_league.TakeGameNumber(), c.number) << c.counter;
        EXPECT_EQ(m_league.m_gameCounter, c.after) << c.counter;
    }
}

TEST_F(GameNumbers, TwoGamesAddedAfter4999GetNumbers4999And5001) {
    m_league.m_gameCounter = 4999;
    EXPECT_EQ(m_league.TakeGameNumber(), 4999);
    EXPECT_EQ(m_league.TakeGameNumber(), 5001);
}

// Stored values up to 5 give five games and those from 6 give seven. Rounds count from 1, so round
// 2 uses index 1 of m_bestOf.
TEST_F(GameNumbers, SeriesLengthIsFiveOrSevenWhateverTheStoredByte) {
    const int cases[][2] = {{5, 5}, {7, 7}, {3, 5}, {0, 5}, {1, 5}, {9, 7}, {6, 7}, {255, 7}};
    for (const auto& c : cases) {
        m_league.m_bestOf[1] = static_cast<uint8_t>(c[0]);
        EXPECT_EQ(m_league.SeriesLength(2), c[1]) << "byte " << c[0];
    }
}

namespace {

// Doubles, triples and strikeouts are the same for each player, so their totals are simply 10, 1
// and 50 times the players counted. Plate appearances here include sacrifice flies, unlike the
// league total tested below.
CPlayer* WithRealLine(CPlayer* p, int ab, int h, int hr, int bb, int hbp, int sf) {
    p->m_batReal.m_atBats = static_cast<uint16_t>(ab);
    p->m_batReal.m_hits = static_cast<uint16_t>(h);
    p->m_batReal.m_doubles = 10;
    p->m_batReal.m_triples = 1;
    p->m_batReal.m_homeRuns = static_cast<uint8_t>(hr);
    p->m_batReal.m_walks = static_cast<uint8_t>(bb);
    p->m_batReal.m_strikeouts = 50;
    p->m_batReal.m_hitByPitch = static_cast<uint8_t>(hbp);
    p->m_batReal.m_sacrificeFlies = static_cast<uint8_t>(sf);
    p->m_batReal.m_plateAppearances = static_cast<uint16_t>(ab + bb + hbp + sf);
    return p;
}

}  // namespace

TEST_F(LeagueTotals, TotalsComeFromTheRealLinesOfPlayersInUseAndPaLeavesOutSacrifices) {
    WithRealLine(NewPlayer(3, 300), 500, 150, 30, 60, 5, 8);
    WithRealLine(NewPlayer(4, 300), 400, 100, 10, 40, 3, 2);
    // A record marked free must be left out: with these 600 at-bats and 300 hits the average would
    // be 550/1500 instead of 250/900.
    WithRealLine(NewPlayer(5, 300), 600, 300, 50, 90, 9, 9)->m_slotFree = 1;
    m_league.RecalculateTotals();

    EXPECT_DOUBLE_EQ(m_league.m_leagueAvg, 250.0 / 900.0);
    // The order is at-bats, plate appearances, hits, doubles, triples, homers, walks, strikeouts,
    // hit by pitch. The two players' own plate appearances add up to 573 + 445 = 1018; the total
    // is 1008 because the 10 sacrifice flies are not in it.
    const int32_t expected[9] = {900, 900 + 100 + 8, 250, 20, 2, 40, 100, 100, 8};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(m_league.m_leagueTotals[k], expected[k]) << "total " << k;
    EXPECT_EQ(m_league.m_reserved916, 0);
}

// A player without a real line must not wipe the stored totals. Only index 1 is rebuilt, from
// at-bats, hit by pitch and walks: 5000 + 40 + 500 = 5540 replaces the 1.
TEST_F(LeagueTotals, WithoutRealLinesOnlyThePaTotalIsRebuiltFromTheStoredTotals) {
    NewPlayer(3, 300);
    m_league.m_leagueAvg = 0.263;
    const int32_t stored[9] = {5000, 1, 1300, 250, 30, 150, 500, 900, 40};
    std::copy(std::begin(stored), std::end(stored), m_league.m_leagueTotals);
    m_league.m_reserved916 = 77;
    m_league.RecalculateTotals();

    EXPECT_DOUBLE_EQ(m_league.m_leagueAvg, 0.263);
    EXPECT_EQ(m_league.m_leagueTotals[1], 5000 + 40 + 500);
    for (int k : {0, 2, 3, 4, 5, 6, 7, 8}) EXPECT_EQ(m_league.m_leagueTotals[k], stored[k]);
    EXPECT_EQ(m_league.m_reserved916, 77);
}

TEST_F(HistoryLists, EachListGetsItsLinesAppendedInOrderAndNothingElse) {
    using Writer = void (*)(const char*);
    const std::pair<Writer, const char*> lists[] = {
        {AppendNoHitterHistory, "news/lnohit.txt"},           {AppendThreeHomerGameHistory, "news/l3hr.txt"},
        {AppendSixHitGameHistory, "news/l6h.txt"},            {AppendFifteenStrikeoutGameHistory, "news/l15k.txt"},
        {AppendFiftyHomerSeasonHistory, "news/l50hr.txt"},    {AppendTwentyWinSeasonHistory, "news/l20w.txt"},
    };
    for (const auto& [writer, file] : lists) {
        writer("1 first");
        writer("1 second");
        EXPECT_EQ(News(file), "1 first\n1 second\n") << file;
    }
    m_league.AppendLeagueHistory("6 history");
    // An empty line is still written, as a bare line end.
    m_league.AppendLeagueHistory("");
    EXPECT_EQ(News("news/lhistory.txt"), "6 history\n\n");
}

// With the folder gone the writers must return normally and must not create the file.
TEST_F(HistoryLists, ALineIsDroppedQuietlyWithoutTheNewsFolder) {
    std::filesystem::remove_all(m_root + "/TEST.LG/news");
    AppendNoHitterHistory("1 lost");
    m_league.AppendLeagueHistory("6 lost");
    EXPECT_FALSE(FileExists(LeagueFilePath("news/lnohit.txt")));
}

// The four game lines take their date from the league and use the club's abbreviation; the two
// season lines are given the year and the club's name. Eight innings and two thirds print as 8.2.
TEST_F(HistoryLists, FeatLinesNameTheDateTheClubAndTheGameFigures) {
    m_league.m_month = 7;
    m_league.m_dayOfMonth = 4;
    m_league.m_year = 2001;
    CPlayer* p = NewPitcher(1, 300, "Carter");
    TextToField("Joe", p->m_firstName, sizeof p->m_firstName);
    p->m_pitGame.m_strikeouts = 16;
    p->m_pitGame.m_walks = 2;
    p->m_pitGame.m_inningsPitched = 8;
    p->m_pitGame.m_inningsThirds = 2;
    p->m_pitGame.m_hits = 3;
    p->m_pitGame.m_earnedRuns = 1;
    p->m_batGame.m_hits = 6;
    p->m_batGame.m_atBats = 7;
    p->m_batGame.m_homeRuns = 3;
    p->m_batGame.m_rbi = 9;
    p->m_batSeason.m_homeRuns = 52;
    p->m_batSeason.m_rbi = 130;
    // Lies exactly halfway between .312 and .313 and is expected to print as .313, so a formatter
    // that rounds ties to the even digit would fail here.
    p->m_batSeason.m_avg = 0.3125;
    p->m_pitSeason.m_wins = 21;
    p->m_pitSeason.m_losses = 6;
    p->m_pitSeason.m_era = 2.456;

    EXPECT_EQ(std::string(NoHitterHistoryLine(*p, "BOS")), "1 7/4/2001, Joe Carter (BOS), 16 K, 2 BB");
    EXPECT_EQ(std::string(ThreeHomerGameHistoryLine(*p, "BOS")), "1 7/4/2001, 3 HR, Joe Carter (BOS), 9 RBI");
    EXPECT_EQ(std::string(SixHitGameHistoryLine(*p, "BOS")),
              "1 7/4/2001, 6 H in 7 AB, Joe Carter (BOS), 3 HR, 9 RBI");
    EXPECT_EQ(std::string(FifteenStrikeoutGameHistoryLine(*p, "BOS")),
              "1 7/4/2001, 16 Ks, Joe Carter (BOS), 8.2 IP, 3 HA, 1 ER, 2 BB");
    EXPECT_EQ(std::string(FiftyHomerSeasonHistoryLine(*p, 2001, "Boston")),
              "1 2001, Joe Carter (Boston), 52 Homeruns, 130 RBI, .313 AVG");
    EXPECT_EQ(std::string(TwentyWinSeasonHistoryLine(*p, 2001, "Boston")),
              "1 2001, Joe Carter (Boston), 21 Wins, 6 Losses, 2.46 ERA");
}

// One unplayed game is enough to keep day 4 open, although its other game is played.
TEST_F(ScheduleDayState, ADayIsCompleteWhenEveryGameItHoldsIsPlayed) {
    m_league.m_subLeagueCount = 2;
    AddGame(4, 1, 2, 10, true);
    AddGame(4, 3, 4, 11, false);
    EXPECT_FALSE(IsScheduleDayComplete(4));
    AddGame(5, 1, 2, 12, true);
    EXPECT_TRUE(IsScheduleDayComplete(5));
    EXPECT_TRUE(IsScheduleDayComplete(6));  // no such day: nothing to play
}

// The schedule is the same for both checks of day 5; only the number of subleagues changes. With
// one, the all-star slot counts as empty, and with two it is an unplayed game that keeps the day
// open.
TEST_F(ScheduleDayState, NegativeNumbersAndAnAllStarSlotWithoutAllStarClubsHoldNoGame) {
    AddGame(4, 1, 2, -7);
    EXPECT_TRUE(IsScheduleDayComplete(4));
    AddGame(5, 0, 0, ALL_STAR_GAME_NUMBER);
    m_league.m_subLeagueCount = 1;
    EXPECT_TRUE(IsScheduleDayComplete(5));
    m_league.m_subLeagueCount = 2;
    EXPECT_FALSE(IsScheduleDayComplete(5));
}
