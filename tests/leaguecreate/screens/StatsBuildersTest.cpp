#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Helpers.h"
#include "leaguecreate/StatsBuilders.h"
#include "leaguecreate/StatsDatabase.h"
#include "tests/leaguecreate/screens/DatabaseFixture.h"

namespace {

class StatsBuilders : public DatabaseFixture {
protected:
    // Loads the database for the year and builds the player of the id from his rows.
    std::unique_ptr<CPlayer> Build(const char* id, int year = 1998) {
        LoadStatsDatabase(Folder(), year);
        const int master = [&] {
            for (int k = 0; k < g_importMasterRows.Count(); ++k)
                if (UpperCased(RowField(g_importMasterRows.Row(k), 0)) == UpperCased(id)) return k;
            return -1;
        }();
        EXPECT_GE(master, 0) << id;
        std::unique_ptr<CPlayer> player(PlayerFromMasterRow(g_importMasterRows.Row(master), year));
        BuildRealFielding(year, id, *player);
        BuildRealBatting(year, id, *player);
        BuildRealPitching(year, id, *player);
        return player;
    }
};

TEST_F(StatsBuilders, MasterRowGivesNamesHandsBirthdayAndAgeOnTheLeaguesDate) {
    Write("master.csv", "smithjo01,SMITH,john,B,,6,14,1970,1990\nearlyb01,early,bird,L,L,3,14,1970,1990\n"
                        "nobody01,x,y,R,R,6,14,,1990\nfaraway01,x,y,R,R,13,40,1700,1990\n");
    auto smith = Build("smithjo01");
    EXPECT_EQ(smith->LastName(), "Smith");
    EXPECT_EQ(smith->FirstName(), "John");
    EXPECT_EQ(smith->m_bats, 'S');
    EXPECT_EQ(smith->m_throws, 'R');
    EXPECT_EQ(smith->m_playerId, 1);
    EXPECT_EQ(smith->m_unsigned, 1);
    EXPECT_EQ(smith->m_birthMonth, 6);
    EXPECT_EQ(smith->m_birthDay, 14);
    EXPECT_EQ(smith->m_birthYear, 1970);
    EXPECT_EQ(smith->m_age, 27);  // his birthday comes after 1 April
    EXPECT_EQ(Build("earlyb01")->m_age, 28);
    // No birth year: the age stays 0, and is lowered for a birthday still to come.
    EXPECT_EQ(Build("nobody01")->m_age, -1);
    // A month and a day that no calendar has are not taken.
    auto faraway = Build("faraway01");
    EXPECT_EQ(faraway->m_birthMonth, 0);
    EXPECT_EQ(faraway->m_birthDay, 0);
    EXPECT_EQ(faraway->m_age, 0);
}

// A name written in both cases, or as initials, is the player's own spelling and is kept; one
// written in a single case is lower-cased with a capital first letter.
TEST_F(StatsBuilders, NamesInBothCasesAreKeptAsWrittenAndOneCaseNamesAreCapitalised) {
    struct CNameCase {
        const char* id;
        const char* last;
        const char* first;
        const char* shownLast;
        const char* shownFirst;
    };
    const CNameCase cases[] = {
        {"mclemma01", "McLemore", "Mark", "McLemore", "Mark"},
        {"obrieca01", "O'Brien", "Charlie", "O'Brien", "Charlie"},
        {"parkch01", "Park", "Chan Ho", "Park", "Chan Ho"},
        {"damicje01", "D'Amico", "J.", "D'Amico", "J."},
        {"mclemma02", "MCLEMORE", "MARK", "Mclemore", "Mark"},
        {"mclemma03", "mclemore", "mark", "Mclemore", "Mark"},
        {"oneil01", "O'NEILL", "paul", "O'neill", "Paul"},
        {"nitkocj01", "Nitkowski", "C. J.", "Nitkowski", "C. J."},
        {"sabatcc01", "Sabathia", "CC", "Sabathia", "CC"},
        {"dephijo01", "DePhillips", "Joe", "DePhillips", "Joe"},
    };
    std::string master;
    for (const CNameCase& c : cases) master += std::string(c.id) + "," + c.last + "," + c.first + ",R,R,6,14,1970,1990\n";
    Write("master.csv", master);
    for (const CNameCase& c : cases) {
        auto player = Build(c.id);
        EXPECT_EQ(player->LastName(), c.shownLast) << c.id;
        EXPECT_EQ(player->FirstName(), c.shownFirst) << c.id;
    }
}

TEST_F(StatsBuilders, StintsOfTheYearAddUpAndEarlierSeasonsBecomeHistoryRows) {
    Write("master.csv", "twoteams01,Two,Teams,R,R,1,1,1970,1990\n");
    Write("batting.csv",
          "1,twoteams01,1996,CHI,N,100,300,40,90,120,10,2,6,40,1,2,5,2,30,3,4,50,O\n"
          "1,twoteams01,1997,NY,A,50,200,20,60,80,8,0,4,20,0,1,2,1,20,1,2,30,O\n"
          "2,twoteams01,1997,BOS,A,40,100,10,30,40,4,0,2,10,0,0,1,0,10,0,1,20,O\n"
          "1,twoteams01,1998,NY,A,80,300,45,90,140,15,1,12,50,2,3,6,3,40,4,3,60,O\n"
          "2,TwoTeams01,1998,BOS,A,60,200,30,60,90,10,1,8,30,1,2,4,1,20,2,1,40,/*S\n"
          "1,twoteams01,1999,BOS,A,150,600,90,180,270,30,2,20,90,3,4,10,4,60,6,5,100,S\n");
    auto player = Build("twoteams01");
    const CBattingTotals& real = player->m_batReal;
    EXPECT_EQ(real.m_games, 140);
    EXPECT_EQ(real.m_atBats, 500);
    EXPECT_EQ(real.m_hits, 150);
    EXPECT_EQ(real.m_homeRuns, 20);
    EXPECT_EQ(real.m_intentionalWalks, 6);
    EXPECT_EQ(real.m_sacrificeFlies, 5);
    EXPECT_DOUBLE_EQ(real.m_avg, 0.3);
    EXPECT_EQ(player->m_position, 6);  // the second stint's "/*S"; 1999 is past the import year
    // 500 at-bats split 2:1, every count in proportion.
    EXPECT_EQ(player->m_batRealVsRhp.m_atBats, 333);
    EXPECT_EQ(player->m_batRealVsLhp.m_atBats, 167);
    EXPECT_EQ(player->m_batRealVsRhp.m_homeRuns, 13);
    EXPECT_EQ(player->m_batRealVsLhp.m_homeRuns, 7);
    EXPECT_EQ(player->m_batRealVsRhp.m_plateAppearances, 333 + player->m_batRealVsRhp.m_walks);

    EXPECT_EQ(player->m_batHistory[0].m_year, 1996);
    EXPECT_EQ(FieldToText(player->m_batHistory[0].m_teams, 15), " CHI");
    EXPECT_EQ(player->m_batHistory[1].m_year, 1997);
    EXPECT_EQ(player->m_batHistory[1].m_atBats, 300);
    EXPECT_EQ(FieldToText(player->m_batHistory[1].m_teams, 15), " NY BOS");
    EXPECT_DOUBLE_EQ(player->m_batHistory[1].m_avg, 0.3);
    EXPECT_EQ(player->m_batHistory[2].m_year, 0);
    EXPECT_EQ(player->m_experienceYears, 2);
    EXPECT_EQ(player->m_isPitcher, 0);
}

TEST_F(StatsBuilders, ThirtyEarlierSeasonsKeepTheFirstTwentyFiveRowsAndSumsStopAtTheFieldsMaximum) {
    std::string rows;
    for (int year = 1968; year <= 1998; ++year) {
        rows += "1,veteran01," + std::to_string(year) + ",NY,A,1,10,1,3,3,0,0,0,0,0,0,0,0,2,0,0,1,1\n";
        if (year == 1968) rows += "2,veteran01,1968,BOS,A,1,10,1,3,3,0,0,0,0,0,0,0,0,254,0,0,1,1\n";
    }
    Write("master.csv", "veteran01,Vet,Eran,R,R,1,1,1940,1968\n");
    Write("batting.csv", rows);
    Write("pitching.csv", "1,wild01,1997,NY,A,0,0,40,40,0,0,0,150.00,150,80,10,150,100\n"
                          "2,wild01,1997,BOS,A,0,0,10,10,0,0,0,50.00,50,20,3,139,20\n");
    auto veteran = Build("veteran01");
    for (int h = 0; h < kHistoryRows; ++h) EXPECT_EQ(veteran->m_batHistory[h].m_year, 1968 + h) << h;
    EXPECT_EQ(veteran->m_experienceYears, 25);
    // Nothing of the seasons past the 25th row reached the game logs that follow the rows.
    EXPECT_EQ(veteran->m_batGameLog[0].m_order, 0);
    EXPECT_EQ(veteran->m_batHistory[0].m_walks, 255);  // 2 + 254 stays at the 8-bit maximum
    EXPECT_EQ(veteran->m_batReal.m_atBats, 10);

    Write("master.csv", "wild01,Wild,Arm,R,R,1,1,1970,1990\n");
    auto wild = Build("wild01");
    EXPECT_EQ(wild->m_pitHistory[0].m_walks, 255);
    EXPECT_EQ(wild->m_pitHistory[0].m_inningsPitched, 200);
}

struct CInningsCase {
    const char* texts[2];
    int innings;
    int outs;
};

TEST_F(StatsBuilders, InningsTextsAddWholeInningsAndCarryTheirOuts) {
    const CInningsCase cases[] = {
        {{"45.66", nullptr}, 45, 2},
        {{"45.33", nullptr}, 45, 1},
        {{"45.00", nullptr}, 45, 0},
        {{"45.66", "45.33"}, 91, 0},
        {{"45.33", "45.33"}, 90, 2},
        {{"45.66", "45.66"}, 91, 1},
        {{"", nullptr}, 0, 0},
    };
    Write("master.csv", "arm01,Arm,Strong,R,R,1,1,1970,1990\n");
    for (const CInningsCase& c : cases) {
        std::string rows;
        for (const char* text : c.texts)
            if (text) rows += std::string("1,arm01,1998,NY,A,1,1,10,5,0,0,0,") + text + ",20,5,1,5,10\n";
        Write("pitching.csv", rows);
        auto player = Build("arm01");
        EXPECT_EQ(player->m_pitReal.m_inningsPitched, c.innings) << c.texts[0];
        EXPECT_EQ(player->m_pitReal.m_inningsThirds, c.outs) << c.texts[0];
        const int atBats = 3 * c.innings + c.outs + player->m_pitReal.m_hits;
        EXPECT_EQ(player->m_pitReal.m_atBats, atBats);
        EXPECT_EQ(player->m_pitReal.m_battersFaced, atBats + player->m_pitReal.m_walks);
    }
}

TEST_F(StatsBuilders, PitcherIsOneWithFewerAtBatsThanAtBatsAgainst) {
    Write("master.csv", "pitcher01,P,One,R,R,1,1,1970,1990\ntwoway01,T,Way,R,R,1,1,1970,1990\n");
    // 300 at-bats against (80 innings and 60 hits) and 20 at-bats: a pitcher.
    // The league's batters have the 500 at-bats its pitchers had against them, so that the
    // at-bats against stand as counted.
    Write("batting.csv", "1,pitcher01,1998,NY,A,30,20,1,3,3,0,0,0,1,5,0,0,0,1,0,0,10,P\n"
                         "1,twoway01,1998,NY,A,60,200,20,60,80,10,2,2,20,0,0,0,0,10,0,0,30,1\n"
                         "1,other01,1998,NY,A,90,280,30,70,90,10,2,2,30,0,0,0,0,20,0,0,50,2\n");
    Write("pitching.csv", "1,pitcher01,1997,NY,A,5,5,20,20,1,0,0,100.00,90,40,8,30,70\n"
                          "1,pitcher01,1998,NY,A,8,6,30,25,2,1,0,80.00,60,30,6,25,60\n"
                          "1,twoway01,1998,NY,A,2,2,20,0,0,0,1,40.00,80,30,6,25,60\n");
    auto pitcher = Build("pitcher01");
    EXPECT_EQ(pitcher->m_isPitcher, 1);
    EXPECT_EQ(pitcher->m_position, 1);
    EXPECT_EQ(pitcher->m_experienceYears, 1);
    EXPECT_EQ(pitcher->m_pitReal.m_atBats, 300);
    EXPECT_EQ(pitcher->m_pitRealVsRhb.m_atBats, 200);
    EXPECT_EQ(pitcher->m_pitRealVsLhb.m_atBats, 100);
    EXPECT_EQ(pitcher->m_pitRealVsRhb.m_strikeouts, 40);
    EXPECT_EQ(pitcher->m_pitRealVsRhb.m_battersFaced, 200 + pitcher->m_pitRealVsRhb.m_walks);
    EXPECT_DOUBLE_EQ(pitcher->m_pitRealVsRhb.m_oppAvg, 40.0 / 200);
    EXPECT_NEAR(pitcher->m_pitReal.m_era, 30 * 9 / 80.0, 1e-9);
    // The database keeps earned runs only: the runs allowed are those, the relief appearances the
    // games not started, and the share of complete games follows from the starts.
    EXPECT_EQ(pitcher->m_pitReal.m_runs, 30);
    EXPECT_EQ(pitcher->m_pitReal.m_reliefAppearances, 5);
    EXPECT_DOUBLE_EQ(pitcher->m_pitReal.m_completeGamePct, 2 * 100.0 / 25);
    EXPECT_EQ(FieldToText(pitcher->m_pitHistory[0].m_teams, 15), " NY");

    auto twoWay = Build("twoway01");  // 200 at-bats and 200 against
    EXPECT_EQ(twoWay->m_isPitcher, 0);
    EXPECT_EQ(twoWay->m_position, 3);
}

TEST_F(StatsBuilders, FieldingLinesOfTheYearWithTheLowFloorOfFewGames) {
    Write("master.csv", "glove01,G,Love,R,R,1,1,1970,1990\n");
    Write("fielding.csv",
          "1,glove01,SS,1998,NY,A,20,10,24,6,3\n"   // 40 chances, .850 in 20 games
          "1,glove01,2B,1998,NY,A,30,10,24,6,3\n"   // .850 in 30 games
          "2,glove01,2B,1998,BOS,A,5,2,2,0,1\n"
          "1,glove01,DH,1998,NY,A,50,0,0,0,0\n"      // no position: no line
          "1,glove01,3B,1997,NY,A,50,40,60,0,5\n");  // another year
    auto player = Build("glove01");
    const CFieldingLine& shortstop = player->m_fieldingReal[6 - 1];
    EXPECT_EQ(shortstop.m_games, 20);
    EXPECT_EQ(shortstop.m_totalChances, 40);
    EXPECT_DOUBLE_EQ(shortstop.m_fieldingPct, 0.85);
    EXPECT_DOUBLE_EQ(player->m_fieldingPct[6], 0.9);
    const CFieldingLine& second = player->m_fieldingReal[4 - 1];
    EXPECT_EQ(second.m_games, 35);
    EXPECT_EQ(second.m_doublePlays, 4);
    EXPECT_DOUBLE_EQ(player->m_fieldingPct[4], 38.0 / 44);
    EXPECT_DOUBLE_EQ(player->m_fieldingPct[5], 0.93);  // only another year's games there
    EXPECT_EQ(player->m_fieldingReal[5 - 1].m_games, 0);
    // The designated hitter's games land nowhere: the season line of position 10 stays empty.
    EXPECT_EQ(player->m_fielding[10].m_games, 0);
    EXPECT_EQ(player->m_fielding[9].m_games, 0);
    // No position is known while fielding is built.
    EXPECT_EQ(player->m_range[0], 3);
}

}  // namespace
