/*
 * Runs the league's contract and free agent steps on a small league and checks who holds each
 * player afterwards. The year-end test signs players to club 7, saves the club and reads the
 * result from the player objects, the saved roster and the club's news file. The weekly-moves
 * tests script each random draw in advance, so the order of the draws is part of what they check.
 * WeeklyMoves builds on the contract fixture and runs once for each row of its table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptedDraws.h"
#include "season/SeasonFixture.h"

namespace {

// The fixture's club 7 with players whose contracts run out this year.
class LeagueContracts : public SeasonFixture {
protected:
    void SetUp() override {
        SeasonFixture::SetUp();
        m_league.m_teamCount = 7;
        m_league.m_financialSystem = 1;
    }
    // The leftover offer from club 3 is there so that a test can see it cleared. With played false
    // the real batting line stays without plate appearances, which makes the player count as idle
    // at the year end.
    CPlayer* UnderContract(int years, int experience, bool played, const char* name) {
        CPlayer* p = NewPlayer(3, 300, name);
        p->m_bigLeagueContract = 1;
        p->m_contractYearsLeft = years;
        p->m_salary = 1000000;
        p->m_experienceYears = static_cast<int16_t>(experience);
        if (played) p->m_batReal.m_plateAppearances = 300;
        p->m_offerTeam = 3;
        p->m_offerSalary = 5;
        Sign(p, 1);
        return p;
    }
    bool InOrganisation7(int id) { return InOrganisationOf(7, id); }
    static bool InOrganisationOf(int club, int id) {
        // Reads the club back from its saved record instead of looking at m_team, so a roster
        // change that was made only in memory would not pass.
        CTeam team;
        team.ReadRecord(club);
        for (int slot = 0; slot < 250; ++slot)
            if (team.m_record.m_rosterSlots[slot] == id) return true;
        return false;
    }
};

}  // namespace

TEST_F(LeagueContracts, TheYearEndKeepsYoungAndIdlePlayersAndFreesTheVeterans) {
    CPlayer* young = UnderContract(1, 4, true, "Young");
    CPlayer* veteran = UnderContract(1, 5, true, "Veteran");
    CPlayer* idle = UnderContract(1, 8, false, "Idle");
    CPlayer* extended = UnderContract(1, 9, true, "Extended");
    // An expired contract with an extension is renewed instead of ended: the 3 and the 2000000
    // come back below as the new years and salary, and the stored extension salary returns to 0.
    extended->m_extension = CContractTerms{0, 1, {}, 3, 2000000, 0};
    CPlayer* minor = UnderContract(2, 9, true, "Minor");
    minor->m_bigLeagueContract = 0;
    CPlayer* longer = UnderContract(3, 9, true, "Longer");
    // Must come after the last signing, because the membership checks below read club 7's saved
    // record.
    m_team.WriteRecord(7);

    m_league.ProcessFreeAgents();

    EXPECT_EQ(m_league.m_freeAgentPeriod, 1);
    EXPECT_EQ(m_league.m_offseasonPhase, 1);
    // The limit lies between four and five years of experience: with one year left, Young (4)
    // keeps his contract year and salary, while Veteran (5) leaves the club and becomes unsigned.
    EXPECT_EQ(young->m_contractYearsLeft, 1);
    EXPECT_EQ(young->m_salary, 1000000);
    EXPECT_TRUE(InOrganisation7(young->m_playerId));
    EXPECT_FALSE(InOrganisation7(veteran->m_playerId));
    EXPECT_EQ(veteran->m_unsigned, 1);
    // Eight years would have freed him, but without real plate appearances he stays in the
    // organisation and loses only his big league contract and salary.
    EXPECT_EQ(idle->m_bigLeagueContract, 0);
    EXPECT_EQ(idle->m_salary, 0);
    EXPECT_TRUE(InOrganisation7(idle->m_playerId));
    EXPECT_EQ(extended->m_contractYearsLeft, 3);
    EXPECT_EQ(extended->m_salary, 2000000);
    EXPECT_EQ(extended->m_extensionSalary, 0);
    EXPECT_TRUE(InOrganisation7(extended->m_playerId));
    // Contract years run down only under a big league contract, so Minor keeps his 2 while Longer
    // goes from 3 to 2.
    EXPECT_EQ(minor->m_contractYearsLeft, 2);
    EXPECT_TRUE(InOrganisation7(minor->m_playerId));
    EXPECT_EQ(longer->m_contractYearsLeft, 2);
    for (CPlayer* p : {young, idle, extended, minor, longer}) EXPECT_EQ(p->m_offerTeam, 0);

    const std::string news = News("news/tnews7.txt");
    EXPECT_NE(news.find("1    Sam Veteran becomes a free agent.\n"), std::string::npos);
    EXPECT_EQ(news.find("Young"), std::string::npos);
}

TEST_F(LeagueContracts, TheWeeklyMovesDrawTheDirectionThenEachBestAvailableRoundAndItsClub) {
    m_league.m_teamCount = 3;
    for (int club = 1; club <= 3; ++club) WriteClub(club, 0, 0, 0, true);
    m_league.m_subLeagues[1].m_option = 1;
    {
        // Down from club 3; a round (2 <= 2) at club 3, another (2 <= 2) at club 1, then 3 > 2.
        CScriptedDraws draws({{2, 2}, {3, 2}, {3, 3}, {3, 2}, {3, 1}, {3, 2}});
        m_league.RunComputerFreeAgentMoves();
    }
    m_league.m_subLeagues[1].m_option = 0;
    {
        // The script is empty because none of these calls should draw: the first is stopped by the
        // option at 0, the other two by the financial system at 0.
        CScriptedDraws none;
        m_league.RunComputerFreeAgentMoves();
        m_league.m_subLeagues[1].m_option = 1;
        m_league.m_financialSystem = 0;
        m_league.RunComputerFreeAgentMoves();
        m_league.OfferComputerExtensions();
    }
}

namespace {

// Three computer clubs with empty organisations and money to spend, and three free agents: a
// starting pitcher, whom every club needs first, and two relievers (250 and 240), whom only the
// best-available rounds take.
struct CWeeklyMovesCase {
    const char* m_name;
    int m_direction;             // the coin: 1 heads, clubs 1 to 3; 2 tails, 3 to 1
    std::vector<int> m_rounds;   // the clubs drawn for the best-available rounds
    int m_starterClub;           // who holds each free agent afterwards (0 nobody)
    int m_relieverClub, m_secondRelieverClub;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const CWeeklyMovesCase& test, std::ostream* out) { *out << test.m_name; }

class WeeklyMoves : public LeagueContracts, public ::testing::WithParamInterface<CWeeklyMovesCase> {};

TEST_P(WeeklyMoves, SignTheNeededInTheirDirectionThenTheBestForTheDrawnClubs) {
    const CWeeklyMovesCase& test = GetParam();
    m_league.m_teamCount = 3;
    m_league.m_subLeagues[1].m_option = 1;
    m_league.m_quietRosterMoves = 1;
    for (int club = 1; club <= 3; ++club) {
        WriteClub(club);
        CTeam team;
        team.ReadRecord(club);
        team.m_record.m_cash = 50000000;
        team.WriteRecord(club);
    }
    // The order matches the expected array below: index 0 is the starter, 1 the better reliever, 2
    // the other one.
    CPlayer* free[3] = {NewPitcher(1, 300), NewPitcher(2, 250), NewPitcher(2, 240)};
    for (CPlayer* p : free) p->m_unsigned = 1;

    CScriptedDraws draws;
    // Draw takes the value first and the range second, the reverse of the pairs in the
    // constructor's list above. The calls must stand in the order in which the league draws.
    draws.Draw(test.m_direction, 2);
    // Each club's needed signings: one round, a second refused (1 < 2).
    for (int club = 1; club <= 3; ++club) draws.Draw(1, 5).Draw(1, 5);
    // RandomRange(3) rounds of the best available, each to a drawn club that takes anyone (1 of 3).
    const int rounds = int(test.m_rounds.size());
    // The number of rounds is drawn afresh before each round. For the clubs {2, 1} the values are
    // 2, 2, 1 for the first round and 2, 1, 1 for the second.
    for (int club : test.m_rounds) draws.Draw(rounds, 3).Draw(club, 3).Draw(1, 3);
    // This last draw ends the loop: with two rounds played, the third is refused since 3 > 2.
    draws.Draw(rounds, 3);
    m_league.RunComputerFreeAgentMoves();

    const int expected[3] = {test.m_starterClub, test.m_relieverClub, test.m_secondRelieverClub};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        // Asks all three clubs about each player, so one signed twice or by the wrong club fails
        // as well as one not signed.
        for (int club = 1; club <= 3; ++club) EXPECT_EQ(InOrganisationOf(club, free[k]->m_playerId), club == expected[k]);
        EXPECT_EQ(free[k]->m_unsigned, expected[k] == 0 ? 1 : 0);
    }
}

// In the first row tails starts at club 3, which takes the starter, and the one round gives the
// 250 reliever to club 1, leaving the 240 one unsigned. The case names become part of the test
// names, so they must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Table, WeeklyMoves,
    ::testing::Values(CWeeklyMovesCase{"DownwardTheLastClubSignsTheStarter", 2, {1}, 3, 1, 0},
                      CWeeklyMovesCase{"UpwardTheFirstClubSignsTheStarter", 1, {3}, 1, 3, 0},
                      CWeeklyMovesCase{"TwoRoundsTakeTheRelieversBestFirst", 2, {2, 1}, 3, 2, 1}),
    [](const ::testing::TestParamInfo<CWeeklyMovesCase>& info) { return std::string(info.param.m_name); });

}  // namespace
