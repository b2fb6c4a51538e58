/*
 * Checks the order that clubs take in the standings and what is stored for each: games behind,
 * division position and magic number. Rank writes clubs, loads them into the global list
 * g_standingsTeams and runs RankStandings on it, while the last two tests set up divisions and go
 * through m_league.UpdateStandings. Where Rank is called with full false, the test looks at the
 * teams in memory; with full true it reads the saved records back through ReadClub.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/Comparators.h"
#include "season/SeasonFixture.h"
#include "season/Standings.h"

namespace {

class Standings : public SeasonFixture {
protected:
    void TearDown() override {
        // The list is global and outlives the test, so clubs left in it would be ranked together
        // with those of the next test.
        g_standingsTeams.DeleteAll();
        SeasonFixture::TearDown();
    }
    // Club k + 1 of the list with its (wins, games), into g_standingsTeams.
    void Rank(const std::vector<std::pair<int, int>>& records, bool full, int direction = 1) {
        for (size_t k = 0; k < records.size(); ++k) {
            const int number = static_cast<int>(k) + 1;
            WriteClub(number, 0, records[k].first, records[k].second);
            auto* team = new CTeam();
            team->ReadRecord(number);
            // A marker that no ranking here would compute: a test that still finds 77 knows the
            // magic number was left alone.
            team->m_record.m_magicNumber = 77;
            g_standingsTeams.Add(team);
        }
        // Set before the ranking so that a test can choose the direction the sort starts from.
        g_sortDescending = direction;
        RankStandings(full);
    }
    // RankStandings sorts the list itself, so the club numbers read from front to back are the
    // ranking.
    std::vector<int> Order() const {
        std::vector<int> order;
        for (int i = 0; i < g_standingsTeams.GetSize(); ++i)
            order.push_back(g_standingsTeams.GetItem<CTeam>(i)->m_record.m_teamNumber);
        return order;
    }
};

}  // namespace

TEST_F(Standings, GamesBehindGoInHalvesWhicheverWayTheFirstSortRan) {
    for (int direction : {0, 1}) {
        // Rank only appends, so without this the second direction would rank eight clubs.
        g_standingsTeams.DeleteAll();
        Rank({{80, 150}, {84, 150}, {82, 151}, {75, 149}}, false, direction);
        EXPECT_EQ(Order(), (std::vector<int>{2, 3, 1, 4})) << direction;
        // Half the difference in wins minus losses: club 2 is 84-66 (+18), club 3 is 82-69 (+13),
        // so it stands (18 - 13) / 2 = 2.5 behind.
        const double expected[] = {0.0, 2.5, 4.0, 8.5};
        for (int i = 0; i < 4; ++i)
            EXPECT_DOUBLE_EQ(g_standingsTeams.GetItem<CTeam>(i)->m_record.m_gamesBehind, expected[i]) << direction;
        EXPECT_EQ(g_sortDescending, 0);
    }
}

TEST_F(Standings, ALeaderThreeAndAHalfAheadAfter150Of162HasMagicNumberEight) {
    // 90-60 is +30 and 87-64 is +23, a lead of 3.5. With 12 games left that makes 8.5, kept as the
    // whole number 8.
    Rank({{90, 150}, {87, 151}, {80, 150}}, true);
    const CTeamRecord leader = ReadClub(1);
    EXPECT_EQ(leader.m_magicNumber, 8);
    EXPECT_EQ(leader.m_divisionPosition, 1);
    // 1000 is what a club that does not lead gets; it is no real count.
    EXPECT_EQ(ReadClub(2).m_magicNumber, 1000);
    EXPECT_EQ(ReadClub(2).m_divisionPosition, 2);
    EXPECT_EQ(ReadClub(3).m_divisionPosition, 3);
}

TEST_F(Standings, ClubsSharingTheLeadAreAllFirstWithTheirOwnMagicNumbers) {
    // Club 3 has played two more games with the same margin: it shares the lead too.
    Rank({{80, 150}, {80, 150}, {81, 152}, {70, 150}}, true);
    for (int club : {1, 2, 3}) {
        EXPECT_EQ(ReadClub(club).m_divisionPosition, 1) << club;
        EXPECT_DOUBLE_EQ(ReadClub(club).m_gamesBehind, 0.0) << club;
        // With no lead to subtract, the games left remain: 12 for clubs 1 and 2, 10 for club 3.
        EXPECT_EQ(ReadClub(club).m_magicNumber, 162 - ReadClub(club).m_gamesPlayed) << club;
    }
    // The three clubs sharing first use up places 1 to 3, so the next one is fourth, not second.
    EXPECT_EQ(ReadClub(4).m_divisionPosition, 4);
}

TEST_F(Standings, EqualGamesBehindGoByWinningPercentage) {
    // Both stand 5 behind; club 3 has the better percentage (57-50 against 58-52).
    Rank({{62, 107}, {58, 110}, {57, 107}}, false, 0);
    EXPECT_EQ(Order(), (std::vector<int>{1, 3, 2}));
}

TEST_F(Standings, AClubAloneLeadsAndKeepsItsMagicNumber) {
    Rank({{40, 90}}, true);
    const CTeamRecord club = ReadClub(1);
    // Rank set the 77 only in memory, so finding it here also shows that the record was saved.
    EXPECT_EQ(club.m_magicNumber, 77);
    EXPECT_EQ(club.m_divisionPosition, 1);
    EXPECT_DOUBLE_EQ(club.m_gamesBehind, 0.0);
}

TEST_F(Standings, BeforeAnyGameEveryClubIsFirstWithTheSeasonAsMagicNumber) {
    Rank({{0, 0}, {0, 0}, {0, 0}}, true);
    for (int club : {1, 2, 3}) {
        EXPECT_EQ(ReadClub(club).m_divisionPosition, 1);
        EXPECT_EQ(ReadClub(club).m_magicNumber, 162);
    }
}

TEST_F(Standings, TheDailyPassRanksEveryDivisionOfBothSubLeaguesAndSavesIt) {
    WriteClub(1, 0, 10, 20);
    WriteClub(2, 0, 12, 20);
    WriteClub(3, 1, 5, 20);
    WriteClub(4, 1, 9, 20);
    WriteClub(5, 1, 15, 20);
    // The arguments are sub-league, division and clubs. Club 5 gets a division to itself, so it
    // must lead although club 4, in the same sub-league, leads another.
    SetDivision(0, 0, {1, 2});
    SetDivision(1, 0, {3, 4});
    SetDivision(1, 1, {5});
    m_league.UpdateStandings();
    EXPECT_EQ(ReadClub(2).m_divisionPosition, 1);
    EXPECT_DOUBLE_EQ(ReadClub(1).m_gamesBehind, 2.0);
    EXPECT_EQ(ReadClub(4).m_divisionPosition, 1);
    EXPECT_DOUBLE_EQ(ReadClub(3).m_gamesBehind, 4.0);
    EXPECT_EQ(ReadClub(5).m_divisionPosition, 1);
    EXPECT_DOUBLE_EQ(ReadClub(5).m_gamesBehind, 0.0);
}

// A club named twice in a division (a damaged structure) is ranked at both places and written
// at each that Teams.dat does not hold: the later place stands, even where it is the place the
// file held before the earlier one was written.
TEST_F(Standings, AClubNamedTwiceInADivisionKeepsItsLaterPlace) {
    CTeamRecord twice = WriteClub(1, 0, 10, 20);
    // These are the values third place gives. The ranking first writes club 1 as second, then as
    // third; comparing the third place with what the file held at the start would skip that write
    // and leave 2.
    twice.m_gamesBehind = 2.0;
    twice.m_magicNumber = 1000;
    twice.m_divisionPosition = 3;
    CTeam team;
    team.m_record = twice;
    ASSERT_TRUE(team.WriteRecord(1));
    WriteClub(2, 0, 12, 20);
    SetDivision(0, 0, {1, 2, 1});
    m_league.UpdateStandings();
    EXPECT_EQ(ReadClub(1).m_divisionPosition, 3);
    EXPECT_DOUBLE_EQ(ReadClub(1).m_gamesBehind, 2.0);
    EXPECT_EQ(ReadClub(2).m_divisionPosition, 1);
}
