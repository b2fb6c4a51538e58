/*
 * Builds small leagues at the close of their regular season, then checks the tie-break games,
 * brackets, series days and champion the league code derives from them. A test enters either
 * through AdvanceDay, which closes the current day first, or by calling StartPostseason or
 * ScheduleTieBreakGames directly, which start from the current day as it stands. Club records and
 * schedule days are read and written as copies, so a change counts only once it is written back. A
 * test that calls ScheduleTieBreakGames itself updates the standings first.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "season/Postseason.h"
#include "season/SeasonFixture.h"

namespace {

using Series = std::pair<int, int>;     // first team (lower seed), second team
using Round = std::vector<Series>;      // bracket rows 0..3 of one round

// A league of two sub-leagues whose divisions hold two clubs each, numbered in order; club n has
// 100 - n wins in 162 games, so a lower number is always the better record. The schedule holds
// an empty year; the regular season's last games were played on day 200.
class Postseason : public SeasonFixture {
protected:
    // Numbers run on from the first sub-league into the second: with (3, 2) clubs 1-6 fill the
    // first and 7-10 the second. With the default two clubs per division the odd numbers lead
    // their divisions, and club 1, at 99 wins, is the best of all. The schedule is emptied here
    // too, so a second call in one test starts from a clean year.
    void MakeLeague(int firstDivisions, int secondDivisions, int clubsPerDivision = 2) {
        int club = 0;
        for (int s = 0; s < 2; ++s) {
            for (int d = 0; d < (s == 0 ? firstDivisions : secondDivisions); ++d) {
                std::vector<int> clubs;
                for (int k = 0; k < clubsPerDivision; ++k) {
                    ++club;
                    WriteClub(club, s, 100 - club, 162);
                    clubs.push_back(club);
                }
                SetDivision(s, d, clubs);
            }
        }
        std::memcpy(m_league.m_subLeagues[0].m_abbreviation, "FSL", 3);
        std::memcpy(m_league.m_subLeagues[1].m_abbreviation, "SSL", 3);
        // Five in each round means three wins decide a series, the count the field test expects of
        // every winner.
        m_league.m_bestOf[0] = m_league.m_bestOf[1] = m_league.m_bestOf[2] = 5;
        m_league.m_playoffRounds = 9;  // as left by the league's set-up; uneven fields set their own
        m_league.m_currentDay = 200;
        m_league.m_allStarDay = 100;
        m_league.m_month = 9;
        m_league.m_dayOfMonth = 20;
        m_league.m_weekday = 2;
        WriteEmptyYear();
        m_league.UpdateStandings();
    }

    // Plays the current day's games (the better record wins), credits each win and closes the
    // day, until the season is over. Returns the number of games played.
    int PlayToChampion() {
        int games = 0;
        // The guard ends the loop after 100 days, so a postseason that never finishes fails the
        // test's expectations instead of hanging it.
        for (int guard = 0; guard < 100 && !m_league.m_postseasonState; ++guard) {
            CScheduleDay day;
            day.Read(m_league.m_currentDay);
            std::vector<int> winners;
            for (CScheduleSlot& slot : day.m_record.m_slots) {
                // Games already marked played are passed over, so a win is not credited twice.
                if (!HoldsGame(slot) || slot.m_played) continue;
                slot.m_played = 1;
                // The lower number has the better record, so the smaller of the two always wins,
                // wherever the game is played.
                winners.push_back(std::min(slot.m_homeTeam, slot.m_awayTeam));
                ++games;
            }
            // The day is stored before any win is credited, because this copy was read earlier and
            // writing it afterwards would overwrite any change made to the same day. The winners
            // are collected in a list for that reason.
            day.Write(m_league.m_currentDay);
            for (int winner : winners) m_league.CreditPlayoffWin(winner);
            m_league.AdvanceDay();
            m_rounds.push_back(m_league.m_playoffRound);
        }
        return games;
    }

    // Rounds count from 1. A pair of zeros is an unused row, and a zero in second place only is a
    // bye for the first team.
    Round BracketOf(int round) {
        Round rows;
        for (int row = 0; row < 4; ++row)
            rows.emplace_back(m_league.SeriesTeam(row, round, 0), m_league.SeriesTeam(row, round, 1));
        return rows;
    }
    // Both end days are included.
    int ScheduledGames(int from, int to) {
        int games = 0;
        for (int d = from; d <= to; ++d) games += static_cast<int>(GamesOn(d).size());
        return games;
    }

    std::vector<int> m_rounds;
};

struct FieldCase {
    const char* name;
    int firstDivisions, secondDivisions;
    int rounds;  // m_playoffRounds afterwards (9: as the league had it)
    std::vector<Round> bracket;
};

// The parameter is added in a class of its own, so the plain tests can go on using Postseason
// without one.
class PostseasonFields : public Postseason, public ::testing::WithParamInterface<FieldCase> {};

}  // namespace

// Closing day 200, which has no game left to play, must open the postseason at once. Club 1 has
// the best record and the better record wins each game, so it is the champion of every field.
TEST_P(PostseasonFields, EveryFieldIsPlayedRoundByRoundToItsChampion) {
    const FieldCase& c = GetParam();
    MakeLeague(c.firstDivisions, c.secondDivisions);
    m_league.AdvanceDay();
    ASSERT_TRUE(m_league.m_inPostseason);
    PlayToChampion();

    EXPECT_TRUE(m_league.m_postseasonState);
    EXPECT_EQ(m_league.m_championTeam, 1);
    EXPECT_EQ(m_league.m_playoffRound, static_cast<int>(c.bracket.size()));
    EXPECT_EQ(m_league.m_playoffRounds, c.rounds);
    for (size_t r = 0; r < c.bracket.size(); ++r) EXPECT_EQ(BracketOf(static_cast<int>(r) + 1), c.bracket[r]) << "round " << r + 1;
    // Every decided series shows three wins for its winner; a bye shows none.
    for (size_t r = 0; r < c.bracket.size(); ++r) {
        for (int row = 0; row < 4; ++row) {
            const int round = static_cast<int>(r) + 1;
            // Unused rows come this way as well as byes, since both have no second team.
            if (m_league.SeriesTeam(row, round, 1) == 0) {
                EXPECT_EQ(m_league.SeriesWins(row, round, 0), 0);
                continue;
            }
            EXPECT_EQ(std::max(m_league.SeriesWins(row, round, 0), m_league.SeriesWins(row, round, 1)), 3);
        }
    }
}

// Taking FourAndFour, the first sub-league sends its leaders 1, 3 and 5 and the best of the rest,
// club 2. Club 1 meets 5 and not 2 from its own division, which leaves 3 against 2; 1 and 2 then
// meet in round two. In uneven fields the second sub-league starts at row 2, and the side with
// fewer rounds to play waits on a bye, as club 7 does with {7, 0} in FourAndTwo.
INSTANTIATE_TEST_SUITE_P(
    Fields, PostseasonFields,
    ::testing::Values(
        FieldCase{"OneAndOne", 1, 1, 9, {{{3, 1}, {0, 0}, {0, 0}, {0, 0}}}},
        FieldCase{"TwoAndTwo", 2, 2, 9, {{{3, 1}, {7, 5}, {0, 0}, {0, 0}}, {{5, 1}, {0, 0}, {0, 0}, {0, 0}}}},
        FieldCase{"FourAndFour", 3, 3, 9,
                  {{{5, 1}, {3, 2}, {11, 7}, {9, 8}}, {{2, 1}, {8, 7}, {0, 0}, {0, 0}}, {{7, 1}, {0, 0}, {0, 0}, {0, 0}}}},
        FieldCase{"FourAndTwo", 3, 2, 3,
                  {{{5, 1}, {3, 2}, {9, 7}, {0, 0}}, {{2, 1}, {0, 0}, {7, 0}, {0, 0}}, {{7, 1}, {0, 0}, {0, 0}, {0, 0}}}},
        FieldCase{"TwoAndFour", 2, 3, 3,
                  {{{3, 1}, {0, 0}, {9, 5}, {7, 6}}, {{1, 0}, {0, 0}, {6, 5}, {0, 0}}, {{5, 1}, {0, 0}, {0, 0}, {0, 0}}}},
        FieldCase{"TwoAndOne", 2, 1, 2, {{{3, 1}, {0, 0}, {5, 0}, {0, 0}}, {{5, 1}, {0, 0}, {0, 0}, {0, 0}}}},
        FieldCase{"OneAndTwo", 1, 2, 2, {{{1, 0}, {0, 0}, {5, 3}, {0, 0}}, {{3, 1}, {0, 0}, {0, 0}, {0, 0}}}},
        FieldCase{"FourAndOne", 3, 1, 3,
                  {{{5, 1}, {3, 2}, {7, 0}, {0, 0}}, {{2, 1}, {0, 0}, {7, 0}, {0, 0}}, {{7, 1}, {0, 0}, {0, 0}, {0, 0}}}}),
    [](const ::testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.name); });

// Bytes 3 and 0 both give five games and 9 gives seven. As club 1 wins every game, only 5 / 2 + 1
// = 3 or 7 / 2 + 1 = 4 are played.
TEST_F(Postseason, AnyBestOfByteGivesASeriesOfFiveOrSevenThatIsDecided) {
    const int cases[][2] = {{3, 5}, {0, 5}, {9, 7}};
    for (const auto& c : cases) {
        MakeLeague(1, 1);
        m_league.m_bestOf[0] = static_cast<uint8_t>(c[0]);
        m_league.AdvanceDay();
        EXPECT_EQ(ScheduledGames(201, 215), c[1]) << "byte " << c[0];
        EXPECT_EQ(PlayToChampion(), c[1] / 2 + 1) << "byte " << c[0];
        EXPECT_EQ(m_league.m_championTeam, 1);
        // PlayToChampion plays nothing while m_postseasonState is set, so the next pass needs it
        // cleared.
        m_league.m_postseasonState = m_league.m_inPostseason = 0;
        m_league.m_subLeagueCount = m_league.m_teamCount = 0;
        std::memset(m_league.m_subLeagues, 0, sizeof m_league.m_subLeagues);
    }
}

TEST_F(Postseason, TheFirstRoundStartsTwoDaysAfterTheLastGameAtTheLowerSeedsPark) {
    MakeLeague(1, 1);  // the last regular day, its game played, is the current day
    AddGame(200, 1, 2, 500, true);
    m_league.AdvanceDay();
    using Games = std::vector<std::pair<int, int>>;
    // The home club comes first in each pair. Club 3 is the lower seed and club 1 the higher.
    const Games lowerHome{{3, 1}}, higherHome{{1, 3}}, none{};
    const Games expected[] = {none, none, lowerHome, lowerHome, none, higherHome, higherHome, higherHome, none};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(GamesOn(201 + k), expected[k]) << "day D+" << k + 1;
    for (int d : {203, 204, 206, 207, 208}) EXPECT_EQ(ReadDay(d).m_addedGames, 1) << d;
}

// Seven games run two, three, two with the higher seed at home first, the reverse of the series of
// five. Club 1 wins on 203, 204, 206 and 207, so the games on 208, 210 and 211 are taken off
// again.
TEST_F(Postseason, ABestOfSevenSweptInFourLosesItsLastThreeGames) {
    MakeLeague(1, 1);
    m_league.m_bestOf[0] = 7;
    m_league.AdvanceDay();  // s = 202: games on 203, 204 (higher seed at home), 206-208, 210, 211
    using Games = std::vector<std::pair<int, int>>;
    EXPECT_EQ(GamesOn(203), (Games{{1, 3}}));
    EXPECT_EQ(GamesOn(206), (Games{{3, 1}}));
    EXPECT_EQ(GamesOn(210), (Games{{1, 3}}));
    EXPECT_EQ(ScheduledGames(201, 215), 7);
    EXPECT_TRUE(GamesOn(205).empty());
    EXPECT_TRUE(GamesOn(209).empty());

    PlayToChampion();
    EXPECT_EQ(m_league.SeriesWins(0, 1, 1), 4);
    for (int d : {208, 210, 211}) EXPECT_TRUE(GamesOn(d).empty()) << d;
    EXPECT_EQ(m_league.m_currentDay, 208);  // closed the day of the fourth win (s + 5)
}

// The stored year ends at day 365, so the series needs days that do not exist yet. Each must carry
// on from the one before: 366 becomes January 1, 2001 with weekday 1 after 7, and 372 becomes
// January 7 with weekday 7.
TEST_F(Postseason, ALateSeriesMakesTheDaysPastTheYearWithNumbersAndDates) {
    MakeLeague(1, 1);
    m_league.m_bestOf[0] = 7;
    CScheduleDay last;
    last.Read(365);
    last.m_record.m_dayNumber = 365;
    last.m_record.m_day = 31;
    last.m_record.m_month = 12;
    last.m_record.m_year = 2000;
    last.m_record.m_weekday = 7;
    last.Write(365);
    m_league.m_currentDay = 362;
    m_league.StartPostseason();  // s = 363: games up to day 372
    for (int d = 366; d <= 372; ++d) {
        const CScheduleDayRecord day = ReadDay(d);
        EXPECT_EQ(day.m_dayNumber, d);
        EXPECT_EQ(day.m_day, d - 365);
        EXPECT_EQ(day.m_month, 1);
        EXPECT_EQ(day.m_year, 2001);
        EXPECT_EQ(day.m_weekday, (d - 366) % 7 + 1);
    }
    EXPECT_EQ(ScheduledGames(363, 372), 7);
}

// With two divisions only the leaders go through, so clubs 1 and 2, level at 99 wins, cannot both
// advance. The extra game holds the postseason back by a day.
TEST_F(Postseason, ADivisionTieWithoutAWildcardIsBrokenByAGameAtTheRunnerUpsPark) {
    MakeLeague(2, 1);
    CTeamRecord tied = ReadClub(2);
    SetRecord(tied, 99, 162);  // club 2 catches club 1
    CTeam team;
    team.m_record = tied;
    team.WriteRecord(2);
    m_league.AdvanceDay();
    EXPECT_FALSE(m_league.m_inPostseason);
    const auto games = GamesOn(201);
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(std::set<int>({games[0].first, games[0].second}), std::set<int>({1, 2}));
    EXPECT_EQ(games[0], std::make_pair(2, 1)) << "at the park of club 2, second in the standings";
    EXPECT_EQ(ReadDay(201).m_addedGames, 1);

    // Played at the close of the next day: the postseason starts then.
    CScheduleDay day;
    day.Read(201);
    day.m_record.m_slots[0].m_played = 1;
    day.Write(201);
    // The home club, 2, is made the winner by hand at 100 wins in 163 games against 99 for club 1.
    // It then takes the second place of row 0, which is the higher seed's.
    CTeamRecord winner = ReadClub(games[0].first);
    SetRecord(winner, 100, 163);
    team.m_record = winner;
    team.WriteRecord(winner.m_teamNumber);
    CTeamRecord loser = ReadClub(games[0].second);
    SetRecord(loser, 99, 163);
    team.m_record = loser;
    team.WriteRecord(loser.m_teamNumber);
    m_league.AdvanceDay();
    EXPECT_TRUE(m_league.m_inPostseason);
    EXPECT_EQ(m_league.SeriesTeam(0, 1, 1), games[0].first);
}

// Clubs 1 and 2 both have 99 wins, and the next best club that leads no division is 3 with 97.
// Whichever of the two is placed second still takes the wildcard, so no game is needed.
TEST_F(Postseason, TiedDivisionLeadersBothGoThroughWhenTheRunnerUpBeatsTheWildcardRace) {
    MakeLeague(3, 1, 3);  // clubs 1-9 in three divisions of three
    CTeam team;
    team.m_record = ReadClub(2);
    SetRecord(team.m_record, 99, 162);
    team.WriteRecord(2);
    m_league.UpdateStandings();
    EXPECT_FALSE(m_league.ScheduleTieBreakGames());
    EXPECT_TRUE(GamesOn(m_league.m_currentDay).empty());
}

// Clubs 2 and 3 both have 98 wins behind club 1's 99, and only one of them can take the wildcard.
// Called directly, the method puts the game on the current day itself. The test leaves open which
// club is at home.
TEST_F(Postseason, AWildcardTieIsBrokenByOneGame) {
    MakeLeague(3, 1, 3);
    CTeam team;
    team.m_record = ReadClub(3);  // level with club 2, both a game behind club 1
    SetRecord(team.m_record, 98, 162);
    team.WriteRecord(3);
    m_league.UpdateStandings();
    EXPECT_TRUE(m_league.ScheduleTieBreakGames());
    const auto games = GamesOn(m_league.m_currentDay);
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(std::set<int>({games[0].first, games[0].second}), std::set<int>({2, 3}));
}

TEST_F(Postseason, WhenEveryClubSharesItsDivisionLeadNoTieBreakIsNeeded) {
    MakeLeague(3, 1);
    for (int club : {2, 4, 6}) {
        CTeam team;
        team.m_record = ReadClub(club);
        // Each even club gets the wins of the odd club before it: 2 gets 99, 4 gets 97 and 6 gets
        // 95.
        SetRecord(team.m_record, 100 - (club - 1), 162);
        team.WriteRecord(club);
    }
    m_league.UpdateStandings();
    EXPECT_FALSE(m_league.ScheduleTieBreakGames());
    m_league.AdvanceDay();
    EXPECT_TRUE(m_league.m_inPostseason);
    int teams = 0;
    // Rows 0 and 1 are the first sub-league's two series, so four filled places mean a full field
    // without an extra game.
    for (int row = 0; row < 2; ++row) teams += (m_league.SeriesTeam(row, 1, 0) != 0) + (m_league.SeriesTeam(row, 1, 1) != 0);
    EXPECT_EQ(teams, 4);
}

// MakeLeague always sets up two sub-leagues, so this league is built by hand. With no second
// champion to meet, the season is marked over without the postseason ever being entered.
TEST_F(Postseason, ALeagueOfOneSubLeagueEndsWithItsRegularSeason) {
    WriteClub(1, 0, 90, 162);
    WriteClub(2, 0, 80, 162);
    SetDivision(0, 0, {1, 2});
    WriteEmptyYear();
    m_league.m_currentDay = 200;
    m_league.AdvanceDay();
    EXPECT_TRUE(m_league.m_postseasonState);
    EXPECT_FALSE(m_league.m_inPostseason);
    EXPECT_TRUE(GamesOn(202).empty());
}

// Five games starting from 4999 must leave out 5000. Starting from 32766, only two numbers remain
// before the counter passes 32767 and turns negative, and from then on no game is given a number.
TEST_F(Postseason, TieBreakAndSeriesGamesTakeNumbersPastTheAllStarGameAndStopWhenNoneIsLeft) {
    MakeLeague(1, 1);
    m_league.m_gameCounter = 4999;
    m_league.StartPostseason();
    std::vector<int> numbers;
    for (int d = 201; d <= 215; ++d)
        for (const CScheduleSlot& slot : ReadDay(d).m_slots)
            if (slot.m_gameNumber != 0) numbers.push_back(slot.m_gameNumber);
    EXPECT_EQ(numbers, (std::vector<int>{4999, 5001, 5002, 5003, 5004}));

    MakeLeague(1, 1);
    m_league.m_gameCounter = 32766;
    m_league.m_currentDay = 230;
    m_league.StartPostseason();
    numbers.clear();
    for (int d = 231; d <= 245; ++d)
        for (const CScheduleSlot& slot : ReadDay(d).m_slots)
            if (slot.m_gameNumber != 0) numbers.push_back(slot.m_gameNumber);
    EXPECT_EQ(numbers, (std::vector<int>{32766, 32767}));
    EXPECT_EQ(m_league.m_gameCounter, -32768);
}
