/*
 * Tests the season recap and the record book entries for batting average and ERA. The fixture
 * writes three clubs with known records and works out the standings; tests then add players or
 * playoff series, call WriteSeasonRecap or UpdateSeasonRateRecords, and compare the news files or
 * the book read back from disk. Players must be signed and their club written before the records
 * are updated. In the book, entry 0 is the batting average, entry 1 the rookie average and entry
 * 29 the ERA, each kept for a club and for the league.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "records/RecordBook.h"
#include "season/SeasonFixture.h"
#include "tests/GoldenFile.h"

namespace {

// One sub-league of one division: Club1 90-72, Club2 87-75 (3 behind), Club3 87-74 (2.5 behind).
class SeasonRecap : public SeasonFixture {
protected:
    void SetUp() override {
        SeasonFixture::SetUp();
        // Wins, games, and batting average in thousandths: 265 becomes .265.
        const int records[][3] = {{90, 162, 265}, {87, 162, 250}, {87, 161, 240}};
        for (int club = 1; club <= 3; ++club) {
            CTeam team;
            team.m_record = WriteClub(club, 0, records[club - 1][0], records[club - 1][1]);
            team.m_record.m_teamBatting.m_avg = records[club - 1][2] / 1000.0;
            // Gives ERAs of 3.45, 4.00 and 4.55 for clubs 1 to 3.
            team.m_record.m_teamPitching.m_era = 3.45 + 0.55 * (club - 1);
            // WriteClub has already saved the club once; it is saved again to include the two
            // averages.
            team.WriteRecord(club);
        }
        SetDivision(0, 0, {1, 2, 3});
        std::strcpy(m_league.m_subLeagues[0].m_name, "Eastern");
        std::strcpy(m_league.m_subLeagues[0].m_divisionNames[0], "East");
        // Comes last because it needs the clubs on disk and the division filled.
        m_league.UpdateStandings();
    }
    // Players of the season with the figures the rate records look at.
    CPlayer* Hitter(const char* name, int atBats, double avg) {
        CPlayer* p = NewPlayer(3, 300, name);
        p->m_batSeason.m_atBats = static_cast<uint16_t>(atBats);
        p->m_batSeason.m_avg = avg;
        return p;
    }
    CPlayer* Pitcher(const char* name, int innings, double era) {
        CPlayer* p = NewPitcher(1, 300, name);
        p->m_pitSeason.m_inningsPitched = static_cast<uint16_t>(innings);
        p->m_pitSeason.m_era = era;
        return p;
    }
};

}  // namespace

TEST_F(SeasonRecap, StandingsAndClubParagraphsReadAsTheyShould) {
    m_league.WriteSeasonRecap();
    ExpectGolden(News("news/lhistory.txt"), "season/recap_one_division_lhistory.txt");
    ExpectGolden(News("news/this1.txt"), "season/recap_one_division_this1.txt");
    ExpectGolden(News("news/this2.txt"), "season/recap_one_division_this2.txt");
    // The recap leaves this global sort direction set to descending.
    EXPECT_EQ(g_sortDescending, 1);
}

TEST_F(SeasonRecap, TopListsNeedTheTitlesAtBatsAndShowTheSeasonsClubText) {
    for (int k = 0; k < 7; ++k) {
        CPlayer* p = NewPlayer(3, 300, ("Hitter" + std::to_string(k)).c_str());
        // Hitter6 has the best average, .360, but is one at-bat short. The five behind him are
        // Hitter5 to Hitter1, and Hitter0 at .300 comes sixth and drops out.
        p->m_batSeason.m_atBats = static_cast<uint16_t>(k == 6 ? 501 : 502);
        p->m_batSeason.m_avg = 0.300 + k / 100.0;
        p->m_batSeason.m_homeRuns = static_cast<uint8_t>(10 + k);
        // The row has no year, so it is still free and its text counts as the clubs of the present
        // season.
        TextToField("TST", p->m_batHistory[0].m_teams, 15);
    }
    CPlayer* full = g_players.GetItem<CPlayer>(5);
    // With a year in every row this player has no free row left, so the list shows empty brackets
    // after his name.
    for (auto& row : full->m_batHistory) row.m_year = 1980;
    m_league.WriteSeasonRecap();
    const std::string history = News("news/lhistory.txt");
    EXPECT_NE(history.find("6  TOP 5 in BATTING AVG :\n"
                           "3   .350  Sam Hitter5()\n"
                           "3   .340  Sam Hitter4(TST)\n"
                           "3   .330  Sam Hitter3(TST)\n"
                           "3   .320  Sam Hitter2(TST)\n"
                           "3   .310  Sam Hitter1(TST)\n\n"),
              std::string::npos)
        << history;
    // He is missing from the whole file, not just from the batting list.
    EXPECT_EQ(history.find("Hitter6"), std::string::npos);
}

TEST_F(SeasonRecap, TheAverageRecordWantsMoreThanTheTitlesAtBatsAndTheEraRecordAStrictlyLowerEra) {
    // The players are signed to the club saved as number 7, so the league must count that far for
    // it to be looked at.
    m_league.m_teamCount = 7;
    CPlayer* qualified = Hitter("Enough", 503, 0.320);
    // At exactly 502 at-bats he does not qualify, though .400 would beat everyone; 503 is enough.
    CPlayer* short502 = Hitter("Short", 502, 0.400);
    CPlayer* veteran = Hitter("Vet", 510, 0.330);
    veteran->m_batHistory[0].m_year = 1999;
    // One at-bat decides who is still a rookie: 131 in earlier seasons rule this player out, while
    // 130 leave the other in.
    veteran->m_batHistory[0].m_atBats = 131;
    qualified->m_batHistory[0].m_year = 1999;
    qualified->m_batHistory[0].m_atBats = 130;
    CPlayer* ace = Pitcher("Ace", 162, 2.50);
    CPlayer* twin = Pitcher("Twin", 170, 2.50);
    for (CPlayer* p : {qualified, short502, veteran, ace, twin}) Sign(p);
    m_team.WriteRecord(7);

    m_league.UpdateSeasonRateRecords();
    CRecordBook book;
    ASSERT_TRUE(book.ReadFile());
    EXPECT_DOUBLE_EQ(book.TeamEntry(7, 0)->m_average, 0.330);
    EXPECT_EQ(book.TeamEntry(7, 0)->m_playerId, veteran->m_playerId);
    EXPECT_DOUBLE_EQ(book.LeagueEntry(0, 0)->m_average, 0.330);
    // The veteran's .330 is higher but does not count here, so the rookie entry goes to the .320
    // hitter.
    EXPECT_DOUBLE_EQ(book.TeamEntry(7, 1)->m_average, 0.320);
    EXPECT_EQ(book.TeamEntry(7, 1)->m_playerId, qualified->m_playerId);
    EXPECT_DOUBLE_EQ(book.TeamEntry(7, 29)->m_average, 2.50);
    const int eraHolder = book.TeamEntry(7, 29)->m_playerId;
    // Both pitchers have 2.50, and the one looked at first keeps the entry; the test does not
    // depend on which that is.
    EXPECT_TRUE(eraHolder == ace->m_playerId || eraHolder == twin->m_playerId);

    // A second pass: an equal average takes the record over, an equal ERA does not.
    m_league.UpdateSeasonRateRecords();
    ASSERT_TRUE(book.ReadFile());
    EXPECT_EQ(book.TeamEntry(7, 29)->m_playerId, eraHolder);
}

TEST_F(SeasonRecap, ThePlayoffBlockListsEachPlayedRoundOnceAndNoBye) {
    // A 4 + 2 field as the calendar leaves it: three rounds, a bye in round 2.
    m_league.m_subLeagueCount = 2;
    for (int club = 4; club <= 9; ++club) WriteClub(club, 1, 80, 162);
    SetDivision(1, 0, {4, 5, 6, 7, 8, 9});
    std::strcpy(m_league.m_subLeagues[1].m_name, "Western");
    std::strcpy(m_league.m_subLeagues[1].m_divisionNames[0], "West");
    m_league.m_playoffRounds = 3;
    const char* names[] = {"Division Series", "League Series", "Final"};
    for (int r = 0; r < 3; ++r) std::strcpy(m_league.m_roundNames[r], names[r]);
    // Indexed by round, row and side; 0 means no club. Club 7 stands alone in round 2, which is
    // the bye.
    const int rows[3][4][2] = {{{5, 1}, {3, 2}, {9, 7}, {0, 0}}, {{2, 1}, {0, 0}, {7, 0}, {0, 0}}, {{7, 1}, {0, 0}, {0, 0}, {0, 0}}};
    for (int r = 1; r <= 3; ++r) {
        for (int row = 0; row < 4; ++row) {
            // Rounds count from 1 here, but from 0 in the table and in the round names.
            m_league.SeriesTeam(row, r, 0) = static_cast<uint8_t>(rows[r - 1][row][0]);
            m_league.SeriesTeam(row, r, 1) = static_cast<uint8_t>(rows[r - 1][row][1]);
            // The second club wins each series: 1, 2 and 7 go through round 1, 1 beats 2 in round
            // 2, and 1 beats 7 in the final. The bye gets no wins.
            if (rows[r - 1][row][1] != 0) m_league.SeriesWins(row, r, 1) = 3;
        }
    }
    m_league.WriteSeasonRecap();
    ExpectGolden(News("news/lhistory.txt"), "season/recap_uneven_field_lhistory.txt");
}

// A book that already holds the club's and the league's records: the league block is tried only
// when the club entry was taken, an ERA record falls only to a strictly lower ERA, an average
// record also to an equal one.
TEST_F(SeasonRecap, StandingRecordsFallOnlyAsTheirRulesAllow) {
    m_league.m_teamCount = 7;
    CRecordBook book;
    CRecordTaker old;
    // No player id is given, so entries still held by the old holder show id 0 in the checks
    // below.
    old.m_holderName = "Old Holder";
    old.m_year = 1990;
    CRecordBook::TakeAverage(*book.TeamEntry(7, 0), 0.400, old);
    // Set below the club's .400 on purpose: the rookie's .350 would beat it if the league entry
    // were tried without the club entry being taken first.
    CRecordBook::TakeAverage(*book.LeagueEntry(0, 0), 0.300, old);
    CRecordBook::TakeAverage(*book.TeamEntry(7, 1), 0.350, old);
    CRecordBook::TakeAverage(*book.LeagueEntry(0, 1), 0.360, old);
    CRecordBook::TakeAverage(*book.TeamEntry(7, 29), 3.00, old);
    CRecordBook::TakeAverage(*book.LeagueEntry(0, 29), 2.00, old);
    ASSERT_TRUE(book.WriteFile());

    // He has no earlier seasons, so his .350 is tried for the rookie entry as well as for the
    // overall one.
    CPlayer* rookie = Hitter("Rookie", 503, 0.350);
    CPlayer* equal = Pitcher("Equal", 180, 3.00);
    CPlayer* lower = Pitcher("Lower", 161, 2.90);   // short of the 162 games at first
    for (CPlayer* p : {rookie, equal, lower}) Sign(p);
    m_team.WriteRecord(7);

    m_league.UpdateSeasonRateRecords();
    ASSERT_TRUE(book.ReadFile());
    EXPECT_EQ(book.TeamEntry(7, 29)->m_playerId, 0) << "an equal ERA took the record";
    // One more inning makes him eligible, and his 2.90 now beats the club's 3.00 but not the
    // league's 2.00.
    lower->m_pitSeason.m_inningsPitched = 162;
    m_league.UpdateSeasonRateRecords();
    ASSERT_TRUE(book.ReadFile());
    // The pointers lead into the book, so the table is built only after the last ReadFile.
    struct Expected {
        const CRecordEntry* entry;
        double value;
        int holder;
    } expected[] = {
        {book.TeamEntry(7, 0), 0.400, 0},                     // .350 does not reach the club's .400 ...
        {book.LeagueEntry(0, 0), 0.300, 0},                   // ... so the league's .300 is not tried
        {book.TeamEntry(7, 1), 0.350, rookie->m_playerId},    // an equal rookie average takes it
        {book.LeagueEntry(0, 1), 0.360, 0},                   // the league's is higher
        {book.TeamEntry(7, 29), 2.90, lower->m_playerId},     // a lower ERA takes it
        {book.LeagueEntry(0, 29), 2.00, 0},
    };
    for (size_t k = 0; k < std::size(expected); ++k) {
        EXPECT_DOUBLE_EQ(expected[k].entry->m_average, expected[k].value) << k;
        EXPECT_EQ(expected[k].entry->m_playerId, expected[k].holder) << k;
    }
    // The name is checked as well as the id, since the entry held another name before.
    EXPECT_EQ(std::string(CRecordBook::HolderName(*book.TeamEntry(7, 1))), "Sam Rookie");
}
