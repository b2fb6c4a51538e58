#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "reports/ReportColumnsCheck.h"
#include "reports/ReportFixture.h"
#include "reports/Reports.h"

namespace {

// Careers spread over the history rows: at-bats and hits, or whole innings with wins.
void GiveBattingCareer(CPlayer* p, int atBats, int hits, int homeRuns) {
    p->m_batSeason = {};
    for (CBattingHistoryRow& row : p->m_batHistory) row = {};
    p->m_batHistory[0].m_atBats = static_cast<uint16_t>(atBats);
    p->m_batHistory[0].m_hits = static_cast<uint16_t>(hits);
    p->m_batHistory[0].m_homeRuns = static_cast<uint8_t>(homeRuns);
    p->m_batHistory[0].m_year = 1999;
}
void GivePitchingCareer(CPlayer* p, int innings, int wins, int losses, int earnedRuns) {
    p->m_pitSeason = {};
    for (CPitchingHistoryRow& row : p->m_pitHistory) row = {};
    // Whole innings in rows of at most 250 with the earned runs spread along.
    for (int k = 0; innings > 0; ++k) {
        CPitchingHistoryRow& row = p->m_pitHistory[k];
        row.m_inningsPitched = static_cast<uint16_t>(innings > 250 ? 250 : innings);
        innings -= row.m_inningsPitched;
        row.m_earnedRuns = static_cast<uint8_t>(earnedRuns > 200 ? 200 : earnedRuns);
        earnedRuns -= row.m_earnedRuns;
        row.m_year = static_cast<uint16_t>(1990 + k);
    }
    p->m_pitHistory[0].m_wins = static_cast<uint8_t>(wins);
    p->m_pitHistory[0].m_losses = static_cast<uint8_t>(losses);
    p->m_pitHistory[0].m_saves = static_cast<uint8_t>(wins / 10);
}

// Three retired players in retired.dat, careers for some of team 1's players, and a deleted
// player whose record still holds the best career of all.
class CareerLeaders : public ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        for (int i = 0; i < g_players.GetSize(); ++i) {
            CPlayer* p = g_players.GetItem<CPlayer>(i);
            GiveBattingCareer(p, 100 + 10 * i, 25 + i, i % 4);
        }
        GiveBattingCareer(Active(2), 2100, 640, 80);      // qualifies for the average
        GiveBattingCareer(Active(4), 1999, 700, 90);      // one at-bat short
        GiveBattingCareer(Active(6), 2000, 500, 5);       // a pitcher who batted enough
        GivePitchingCareer(Active(6), 1000, 90, 70, 380);
        GivePitchingCareer(Active(7), 999, 120, 80, 300);  // one inning short of the ERA list
        GivePitchingCareer(Active(9), 40, 3, 4, 20);
        CPlayer* gone = Active(15);
        gone->m_slotFree = 1;
        GiveBattingCareer(gone, 9000, 4000, 255);

        CPlayer retired[3];
        const char* names[3][2] = {{"Old", "Timer"}, {"Ace", "Hurler"}, {"Spare", "Arm"}};
        for (int k = 0; k < 3; ++k) {
            TextToField(names[k][0], retired[k].m_firstName, sizeof retired[k].m_firstName);
            TextToField(names[k][1], retired[k].m_lastName, sizeof retired[k].m_lastName);
            retired[k].m_retiring = 1;
            retired[k].m_playerId = static_cast<int16_t>(100 + k);
        }
        GiveBattingCareer(&retired[0], 2500, 800, 120);
        retired[1].m_isPitcher = retired[2].m_isPitcher = 1;
        GivePitchingCareer(&retired[1], 1500, 150, 100, 500);
        GivePitchingCareer(&retired[2], 10, 1, 0, 3);
        for (int k = 0; k < 3; ++k) ASSERT_TRUE(WriteRetiredPlayer(k + 1, retired[k]));
        ASSERT_TRUE(WriteRetiredCount(3));
    }
    static CPlayer* Active(int id) { return g_players.GetItem<CPlayer>(id - 1); }

    // The names of a list's rows, in order.
    static std::vector<std::string> ListNames(const std::string& heading) {
        std::vector<std::string> names;
        const std::vector<std::string> lines = TextLines(ReportText());
        size_t i = 0;
        while (i < lines.size() && lines[i] != heading) ++i;
        for (++i; i < lines.size() && lines[i].rfind("3   ", 0) == 0; ++i)
            names.push_back(lines[i].substr(8, lines[i].find_last_not_of(' ', 29) - 7));
        return names;
    }
};

TEST_F(CareerLeaders, ListsRetiredAndActivePlayersTopTwentyFive) {
    // A short golden file: only five active players keep their record slots.
    for (int i = 0; i < g_players.GetSize(); ++i) {
        const int id = g_players.GetItem<CPlayer>(i)->m_playerId;
        if (id != 2 && id != 4 && id != 6 && id != 7 && id != 9) g_players.GetItem<CPlayer>(i)->m_slotFree = 1;
    }
    g_sortDescending = 0;
    ASSERT_TRUE(WriteCareerLeadersReport());
    ExpectGolden("career_leaders");
    EXPECT_EQ(g_sortDescending, 1);
}

// The admission rules at their bars: 2000 career at-bats for the average, 1000 whole innings
// for the earned run average, 10 for the other pitching lists.
TEST_F(CareerLeaders, AdmissionStopsAtTheBars) {
    ASSERT_TRUE(WriteCareerLeadersReport());
    EXPECT_EQ(ListNames("6  BATTING AVG TOP 25 (Minimum 2000 AB)"),
              (std::vector<std::string>{"Old Timer", "Ray Worthingtonson *", "Carl Mays *"}));
    EXPECT_EQ(ListNames("6  ERA TOP 25  (Minimum 1000 IP)"), (std::vector<std::string>{"Ace Hurler", "Carl Mays *"}));
    EXPECT_EQ(ListNames("6  WINS TOP 25"), (std::vector<std::string>{"Ace Hurler", "Dave Stone *", "Carl Mays *",
                                                                      "Ben Cruz *", "Spare Arm"}));
    // Pitchers never stand in the batting lists of every player; the deleted player nowhere.
    const std::vector<std::string> hits = ListNames("6  HITS TOP 25");
    EXPECT_EQ(hits.size(), 12u);
    EXPECT_EQ(hits.front(), "Old Timer");
    EXPECT_EQ(ReportText().find("Kidd"), std::string::npos);
}

// The report works on copies: the players of the league are as they were.
TEST_F(CareerLeaders, LeavesThePlayersOfTheLeagueAsTheyWere) {
    std::vector<CPlayerRecord> before;
    for (int i = 0; i < g_players.GetSize(); ++i) before.push_back(g_players.GetItem<CPlayer>(i)->Record());
    std::vector<CPlayer*> pointers;
    for (int i = 0; i < g_players.GetSize(); ++i) pointers.push_back(g_players.GetItem<CPlayer>(i));
    ASSERT_TRUE(WriteCareerLeadersReport());
    ASSERT_EQ(g_players.GetSize(), static_cast<int>(before.size()));
    for (int i = 0; i < g_players.GetSize(); ++i) {
        EXPECT_EQ(g_players.GetItem<CPlayer>(i), pointers[i]);
        EXPECT_EQ(std::memcmp(&g_players.GetItem<CPlayer>(i)->Record(), &before[i], sizeof(CPlayerRecord)), 0);
    }
}

TEST_F(CareerLeaders, ListsStopAtTwentyFiveRows) {
    for (int k = 0; k < 30; ++k) GiveBattingCareer(NewPlayer("Many", ("Hitter" + std::to_string(k)).c_str(), 7), 300, 90 + k, 1);
    ASSERT_TRUE(WriteCareerLeadersReport());
    const std::vector<std::string> hits = ListNames("6  HITS TOP 25");
    ASSERT_EQ(hits.size(), 25u);
    EXPECT_EQ(hits.front(), "Old Timer");
    EXPECT_EQ(hits[1], "Tom Reyes *");
}

}  // namespace
