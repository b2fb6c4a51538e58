/*
 * Fills a player's history and season records and checks the text rows built from them for the
 * career tables. A table holds one row for each used history row, then the season's row unless the
 * player is retiring, then a total. Yearly rates are printed as stored, while the total's rates
 * are worked out from the summed counts. The season has no teams field of its own in these tests:
 * its teams are put into the first history row without a year.
 */
#include "playerscreens/CareerTables.h"

#include "PlayerScreenFixture.h"

namespace {

using CareerTables = PlayerScreenTest;

// Flattens a row to label, cells, teams, so that one comparison also catches a missing or extra
// cell.
std::vector<std::string> Texts(const CCareerRow& row) {
    std::vector<std::string> texts{row.m_label.c_str()};
    for (const CString& cell : row.m_cells) texts.push_back(cell.c_str());
    texts.push_back(row.m_teams.c_str());
    return texts;
}

// Innings are held as whole innings plus 0 to 2 outs, so 10 and 2 print as "10.2". Games, wins and
// losses are the same in each row, which keeps the totals easy to follow; fields not set stay zero
// and print as "0".
void SetPitchingRow(CPitchingHistoryRow& row, int year, int innings, int outs, int earnedRuns, double era,
                    const char* teams) {
    row = {};
    row.m_year = uint16_t(year);
    row.m_games = 30;
    row.m_wins = 10;
    row.m_losses = 5;
    row.m_inningsPitched = uint16_t(innings);
    row.m_inningsThirds = uint8_t(outs);
    row.m_earnedRuns = uint8_t(earnedRuns);
    row.m_era = era;
    TextToField(teams, row.m_teams, sizeof row.m_teams);
}

TEST_F(CareerTables, PitchingOutsCarryAndTheCareerEraUsesAThirdOfAnInningPerOut) {
    CPlayer* p = FindPlayer(14);
    SetPitchingRow(p->m_pitHistory[0], 1998, 10, 2, 4, 3.38, " C1");
    SetPitchingRow(p->m_pitHistory[1], 1999, 5, 2, 2, 3.18, " C1 BOST");
    // This row has no year, so it gives no line of its own and only lends its teams to the
    // season's row.
    TextToField(" C2 C1", p->m_pitHistory[2].m_teams, sizeof p->m_pitHistory[2].m_teams);
    p->m_pitSeason = {};
    p->m_pitSeason.m_games = 3;
    p->m_pitSeason.m_wins = 1;
    p->m_pitSeason.m_inningsPitched = 0;
    p->m_pitSeason.m_inningsThirds = 1;
    p->m_pitSeason.m_era = 0;
    const std::vector<CCareerRow> rows = CareerPitchingRows(*p);
    ASSERT_EQ(rows.size(), 4u);
    using V = std::vector<std::string>;
    EXPECT_EQ(Texts(rows[0]), (V{"1998", "30", "10", "5", "0", "0", "0", "10.2", "0", "4", "0", "0", "3.38", "C1"}));
    EXPECT_EQ(Texts(rows[1]), (V{"1999", "30", "10", "5", "0", "0", "0", "5.2", "0", "2", "0", "0", "3.18", "C1,BOST"}));
    // The season row keeps its leading blank.
    EXPECT_EQ(Texts(rows[2]), (V{"2000", "3", "1", "0", "0", "0", "0", "0.1", "0", "0", "0", "0", "0.00", " C2,C1"}));
    // 10.2 + 5.2 + 0.1 = 16.2; 6 earned runs over 16 + 2 x 0.3333 innings.
    EXPECT_EQ(Texts(rows[3]), (V{"Total", "63", "21", "10", "0", "0", "0", "16.2", "0", "6", "0", "0", "3.24", ""}));
    // History lines are 15 apart from 95 and the season follows in step at 125; the total stands
    // 20 below it.
    EXPECT_EQ(rows[0].m_y, 95);
    EXPECT_EQ(rows[2].m_y, 125);
    EXPECT_EQ(rows[3].m_y, 145);

    // Two rows of 10.2 and 5.2 alone total 16.1.
    p->m_retiring = 1;
    SetPitchingRow(p->m_pitHistory[1], 1999, 5, 2, 2, 3.18, "");
    p->m_pitHistory[1].m_inningsThirds = 2;
    const std::vector<CCareerRow> retired = CareerPitchingRows(*p);
    ASSERT_EQ(retired.size(), 3u);
    // 2 + 2 outs carry one inning and leave one: 10 + 5 + 1 = 16, and 1 out. The season's single
    // out would have made it 16.2, so this also shows that a retiring player's season is not
    // summed.
    EXPECT_EQ(retired[2].m_cells[6], "16.1");
    EXPECT_EQ(retired[2].m_y, 95 + 30 + 20);   // the season's line stays empty
}

TEST_F(CareerTables, PitchingTotalWithoutAWholeInningHasNoEra) {
    CPlayer* p = FindPlayer(3);
    p->m_pitSeason = {};
    p->m_pitSeason.m_inningsThirds = 2;
    p->m_pitSeason.m_earnedRuns = 1;
    const std::vector<CCareerRow> rows = CareerPitchingRows(*p);
    ASSERT_EQ(rows.size(), 2u);
    // Two outs alone are no whole inning, so the ERA cell is left out rather than printed as zero:
    // 11 cells instead of 12.
    EXPECT_EQ(rows[1].m_cells.size(), 11u);
    EXPECT_EQ(rows[1].m_cells[6], "0.2");
}

TEST_F(CareerTables, BattingTotalsAndRatesFromTheSums) {
    CPlayer* p = FindPlayer(1);
    CBattingHistoryRow& past = p->m_batHistory[0];
    past = {};
    past.m_year = 1999;
    past.m_games = 150;
    past.m_atBats = 500;
    past.m_hits = 150;
    past.m_doubles = 30;
    past.m_homeRuns = 20;
    past.m_walks = 60;
    past.m_totalBases = 240;
    past.m_avg = 0.3;
    past.m_obp = 0.375;
    past.m_slg = 0.48;
    TextToField(" C1 BOST", past.m_teams, sizeof past.m_teams);
    TextToField(" C2", p->m_batHistory[1].m_teams, sizeof p->m_batHistory[1].m_teams);
    p->m_batSeason = {};
    p->m_batSeason.m_games = 10;
    p->m_batSeason.m_atBats = 40;
    p->m_batSeason.m_hits = 12;
    p->m_batSeason.m_walks = 4;
    p->m_batSeason.m_totalBases = 20;
    // On-base and slugging stay at zero despite the walks and total bases, so the season's row
    // must print .000 for both: stored rates are not recomputed.
    p->m_batSeason.m_avg = 0.3;
    const std::vector<CCareerRow> rows = CareerBattingRows(*p);
    ASSERT_EQ(rows.size(), 3u);
    using V = std::vector<std::string>;
    EXPECT_EQ(Texts(rows[0]), (V{"1999", "150", "500", "150", "30", "0", "20", "0", "0", "0", "60", "0", "0", ".300",
                                 ".375", ".480", "C1,BOST"}));
    EXPECT_EQ(Texts(rows[1]),
              (V{"2000", "10", "40", "12", "0", "0", "0", "0", "0", "0", "4", "0", "0", ".300", ".000", ".000", "C2"}));
    // 162 / 540; (162 + 64) / (540 + 64); 260 / 540.
    EXPECT_EQ(Texts(rows[2]), (V{"Total", "160", "540", "162", "30", "0", "20", "0", "0", "0", "64", "0", "0", ".300",
                                 ".374", ".481", ""}));
    EXPECT_EQ(rows[2].m_y, 130);
}

TEST_F(CareerTables, BattingWithoutAtBatsHasNoCareerRates) {
    CPlayer* p = FindPlayer(14);
    p->m_batSeason = {};
    p->m_batSeason.m_games = 2;
    const std::vector<CCareerRow> rows = CareerBattingRows(*p);
    ASSERT_EQ(rows.size(), 2u);
    // Only the 12 counts remain; the three rates, which would divide by zero at-bats, are left
    // out.
    EXPECT_EQ(rows[1].m_cells.size(), 12u);
    EXPECT_EQ(rows[1].m_cells[0], "2");
}

// With every history row in use no row holds the season's teams, and none is read past the table.
TEST_F(CareerTables, AllTwentyFiveRowsInUse) {
    CPlayer* p = FindPlayer(14);
    for (int i = 0; i < kHistoryRows; ++i) {
        SetPitchingRow(p->m_pitHistory[i], 1975 + i, 1, 0, 0, 0, " C1");
        p->m_batHistory[i] = {};
        p->m_batHistory[i].m_year = uint16_t(1975 + i);
        TextToField(" C1", p->m_batHistory[i].m_teams, sizeof p->m_batHistory[i].m_teams);
    }
    for (const auto& rows : {CareerBattingRows(*p), CareerPitchingRows(*p)}) {
        // 25 history rows, the season and the total.
        ASSERT_EQ(rows.size(), 27u);
        EXPECT_EQ(rows[24].m_teams, "C1");
        EXPECT_EQ(rows[25].m_label, "2000");
        EXPECT_EQ(rows[25].m_teams, "");
        // 95 + 25 x 15 = 470 for the season, and the total 20 below.
        EXPECT_EQ(rows[25].m_y, 470);
        EXPECT_EQ(rows[26].m_y, 490);
    }
}

}  // namespace
