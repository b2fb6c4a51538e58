#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/ReportColumnsCheck.h"
#include "reports/ReportFixture.h"
#include "reports/Reports.h"

namespace {

// Unsigned players beside team 1's organisation: two free agents, two rookies, one of negative
// experience, and a deleted player who is unsigned too.
class RatingsReports : public ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        for (int i = 0; i < g_players.GetSize(); ++i) Rate(g_players.GetItem<CPlayer>(i), 300 - i, 200 + i);
        m_veteran = Unsigned(NewPlayer("Walt", "Ames", 10), 5, 250, 100);
        m_veteranPitcher = Unsigned(NewPitcher("Gus", "Baer", 3, 240), 7, 240, 120);
        m_rookie = Unsigned(NewPlayer("Pete", "Quill", 8), 0, 150, 330);
        m_rookiePitcher = Unsigned(NewPitcher("", "Rusk", 1, 160), 0, 160, 330);
        m_negative = Unsigned(NewPlayer("Neil", "Minus", 4), -1, 400, 400);
        CPlayer* gone = Unsigned(NewPlayer("Dan", "Gone", 5), 3, 999, 999);
        gone->m_slotFree = 1;
        // A rating outside 1..5 shows "*" as a letter and a blank as a word.
        m_rookie->m_speed = 0;
        m_rookie->m_batTalent[3] = 6;
    }

    static void Rate(CPlayer* p, int value, int talent) {
        p->m_value = static_cast<uint16_t>(value);
        p->m_valueByRole[6] = static_cast<uint16_t>(talent);
        for (int k = 0; k < 6; ++k) {
            p->m_batGrade[k] = static_cast<uint8_t>(1 + (p->m_playerId + k) % 5);
            p->m_pitGrade[k] = static_cast<uint8_t>(1 + (p->m_playerId + 2 * k) % 5);
            p->m_batTalent[k] = static_cast<uint8_t>(1 + (p->m_playerId + 3 * k) % 5);
            p->m_pitTalent[k] = static_cast<uint8_t>(1 + (p->m_playerId + 4 * k) % 5);
        }
        p->m_pitEraGrade = static_cast<uint8_t>(1 + p->m_playerId % 10);
        p->m_speed = static_cast<uint8_t>(1 + p->m_playerId % 5);
        p->m_stealing = static_cast<uint8_t>(1 + (p->m_playerId + 1) % 5);
        p->m_starterDuration = p->m_role == 1 ? 4 : 1;
        p->m_relieverDuration = p->m_role == 1 ? 1 : 3;
        if (p->m_position >= 1 && p->m_position <= 9) p->m_range[p->m_position] = 4;
    }
    CPlayer* Unsigned(CPlayer* p, int experience, int value, int talent) {
        p->m_unsigned = 1;
        p->m_experienceYears = static_cast<int16_t>(experience);
        Rate(p, value, talent);
        return p;
    }

    // The link targets of the rows of the report, in order.
    static std::vector<std::string> RowTargets() {
        std::vector<std::string> targets;
        for (const std::string& line : TextLines(ReportText()))
            if (line[0] == '\xA7') targets.push_back(line.substr(1, line.find(".htm") - 1));
        return targets;
    }

    CPlayer* m_veteran = nullptr;
    CPlayer* m_veteranPitcher = nullptr;
    CPlayer* m_rookie = nullptr;
    CPlayer* m_rookiePitcher = nullptr;
    CPlayer* m_negative = nullptr;
};

TEST_F(RatingsReports, FreeAgentsByValue) {
    ASSERT_TRUE(WriteFreeAgentRatingsReport(false));
    ExpectGolden("free_agents");
    EXPECT_EQ(RowTargets(), (std::vector<std::string>{"20", "21"}));
    EXPECT_EQ(g_sortDescending, 1);
}

TEST_F(RatingsReports, RookiesByTalent) {
    ASSERT_TRUE(WriteFreeAgentRatingsReport(true));
    ExpectGolden("rookies");
    EXPECT_EQ(RowTargets(), (std::vector<std::string>{"22", "23"}));
}

// While a draft is pending the free agents are every unsigned player in use, each once; the
// rookies stay the rookies.
TEST_F(RatingsReports, APendingDraftListsEveryUnsignedPlayer) {
    m_league.m_draftPending = 1;
    ASSERT_TRUE(WriteFreeAgentRatingsReport(false));
    EXPECT_EQ(RowTargets(), (std::vector<std::string>{"24", "20", "22", "21", "23"}));
    ASSERT_TRUE(WriteFreeAgentRatingsReport(true));
    EXPECT_EQ(RowTargets(), (std::vector<std::string>{"22", "23"}));
}

TEST_F(RatingsReports, TeamRatingsByValueThenByTalent) {
    g_sortDescending = 0;
    ASSERT_TRUE(WriteTeamRatingsReport(m_teams[1]));
    ExpectGolden("team_ratings");
    EXPECT_EQ(g_sortDescending, 1);
    EXPECT_EQ(m_teams[1].m_players.GetSize(), 19);
    EXPECT_EQ(m_teams[1].m_players.GetItem<CPlayer>(0)->m_playerId, 1);
}

TEST_F(RatingsReports, ValuesStandUnderTheirColumnHeaders) {
    ASSERT_TRUE(WriteTeamRatingsReport(m_teams[1]));
    std::string header;
    int rows = 0;
    for (const std::string& line : TextLines(ReportText())) {
        if (line.rfind("6  Name", 0) == 0) header = line;
        if (line[0] != '\xA7') continue;
        // The talent tables' 16-character name column is too narrow for the long name.
        const bool talent = header.find("HITS") != std::string::npos;
        if (talent && line.find("Worthingtonson") != std::string::npos) continue;
        if (line.find("A. Nix") != std::string::npos) continue;   // no role: that column is empty
        // "P " and "C " end a place before the other positions, under "Po"; the duration
        // letters of the current ratings stand under the middle of "STA" and "REL".
        std::vector<size_t> setApart;
        if (header.find("Pos") != std::string::npos) setApart = {1};
        if (!talent && header.find("Role") != std::string::npos) setApart = {7, 8};
        ExpectUnderHeader(header, line, talent ? 16 : 23, setApart);
        ++rows;
    }
    EXPECT_EQ(rows, 19 * 2 - 3);
}

// A designated hitter has no range entry: his range shows the letter of no rating.
TEST_F(RatingsReports, ADesignatedHitterShowsNoRange) {
    ASSERT_TRUE(WriteFreeAgentRatingsReport(false));
    const std::string text = ReportText();
    const size_t row = text.find("W. Ames");
    ASSERT_NE(row, std::string::npos);
    const std::string line = text.substr(row, text.find('\n', row) - row);
    EXPECT_NE(line.find(" DH  "), std::string::npos) << line;
    EXPECT_EQ(line.substr(line.size() - 6), "    * ") << line;
}

}  // namespace
