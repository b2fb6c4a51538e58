#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "model/Comparators.h"
#include "reports/ReportColumnsCheck.h"
#include "reports/ReportFixture.h"
#include "reports/Reports.h"

namespace {

using TeamReports = ReportFixture;

constexpr const char* kHeaderA = "6   Name            G  AB   H 2B 3B HR RBI   R  BB   K  AVG  OBP  SLG";

// The ids of a team's working list, in order.
std::vector<int> ListIds(const CTeam& team) {
    std::vector<int> ids;
    for (int i = 0; i < team.m_players.GetSize(); ++i) ids.push_back(team.m_players.GetItem<CPlayer>(i)->m_playerId);
    return ids;
}

// The ids of a roster section of the team record, in slot order.
std::vector<int> SlotIds(const CTeam& team, int first, int count) {
    std::vector<int> ids;
    for (int slot = first; slot < first + count; ++slot)
        if (team.m_record.m_rosterSlots[slot]) ids.push_back(team.m_record.m_rosterSlots[slot]);
    return ids;
}

TEST_F(TeamReports, RosterGroupsTheActivePlayersAndListsTheDisabled) {
    CTeam& team = m_teams[1];
    g_sortDescending = 0;
    ASSERT_TRUE(WriteRosterReport(team));
    ExpectGolden("roster");
    EXPECT_EQ(ListIds(team), SlotIds(team, 0, 250));
    EXPECT_EQ(g_sortDescending, 1);
}

TEST_F(TeamReports, BattingShowsTheSeasonAndTheSplitsOfTheActiveRoster) {
    ASSERT_TRUE(WriteTeamBattingReport(m_teams[1]));
    ExpectGolden("team_batting");
    EXPECT_EQ(ListIds(m_teams[1]), SlotIds(m_teams[1], 0, 250));
}

TEST_F(TeamReports, PitchingShowsTheSeasonAndTheSplitsOfTheActiveRoster) {
    g_sortDescending = 7;
    ASSERT_TRUE(WriteTeamPitchingReport(m_teams[1]));
    ExpectGolden("team_pitching");
    EXPECT_EQ(ListIds(m_teams[1]), SlotIds(m_teams[1], 250, 50));
    EXPECT_EQ(g_sortDescending, 7);
}

TEST_F(TeamReports, MinorLeagueShowsEachLevelOldestFirstWithItsStatistics) {
    ASSERT_TRUE(WriteMinorLeagueReport(m_teams[1]));
    ExpectGolden("minor_league");
    EXPECT_EQ(ListIds(m_teams[1]), SlotIds(m_teams[1], 0, 250));
    EXPECT_EQ(g_sortDescending, 1);
}

TEST_F(TeamReports, FieldingListsEveryPositionPlayed) {
    g_sortDescending = 7;
    ASSERT_TRUE(WriteTeamFieldingReport(m_teams[1]));
    ExpectGolden("team_fielding");
    EXPECT_EQ(ListIds(m_teams[1]), SlotIds(m_teams[1], 0, 250));
    EXPECT_EQ(g_sortDescending, 7);
}

// The month tables reach the current month and never beyond September: in March none, in June
// three, from September on all six.
TEST_F(TeamReports, BattingMonthTablesFollowTheCalendar) {
    struct Case { int month; std::vector<std::string> titles; } cases[] = {
        {3, {}},
        {6, {"6   April/March :", "6   May :", "6   June :"}},
        {9, {"6   April/March :", "6   May :", "6   June :", "6   July :", "6   August :", "6   September/October :"}},
        {12, {"6   April/March :", "6   May :", "6   June :", "6   July :", "6   August :", "6   September/October :"}},
    };
    const std::vector<std::string> months = {"6   April/March :", "6   May :",    "6   June :",
                                             "6   July :",        "6   August :", "6   September/October :"};
    for (const Case& c : cases) {
        m_league.m_month = static_cast<int16_t>(c.month);
        ASSERT_TRUE(WriteTeamBattingReport(m_teams[1]));
        const std::string text = ReportText();
        std::vector<std::string> titles;
        for (const std::string& line : TextLines(text))
            if (std::find(months.begin(), months.end(), line) != months.end()) titles.push_back(line);
        EXPECT_EQ(titles, c.titles) << c.month;
        // The week tables and the situations stay whatever the month.
        EXPECT_NE(text.find("6   Last Week :\n"), std::string::npos);
        EXPECT_NE(text.find("6   Pinch Hitting :\n"), std::string::npos);
    }
    // In March the empty line that closes the weeks is followed at once by the one that closes
    // the months.
    m_league.m_month = 3;
    ASSERT_TRUE(WriteTeamBattingReport(m_teams[1]));
    EXPECT_NE(ReportText().find("6   Last Week :\n" + std::string(kHeaderA) + "\n\n\n~\n6   At Home :\n"), std::string::npos);
}

// Table k of the situations and months is written while k is not past the current month: in
// January only at home and away, and never more than the ten tables.
TEST_F(TeamReports, PitchingSituationTablesFollowTheCalendar) {
    struct Case { int month; const char* last; } cases[] = {
        {1, "6   Away :"},  {2, "6   This Week :"}, {3, "6   Last Week :"},
        {4, "6   March/April :"}, {9, "6   September/October :"}, {12, "6   September/October :"},
    };
    for (const Case& c : cases) {
        m_league.m_month = static_cast<int16_t>(c.month);
        ASSERT_TRUE(WriteTeamPitchingReport(m_teams[1]));
        const std::vector<std::string> lines = TextLines(ReportText());
        std::string lastTitle;
        for (size_t i = 1; i < lines.size(); ++i)
            if (lines[i - 1] == "~" && lines[i].rfind("6   ", 0) == 0) lastTitle = lines[i];
        EXPECT_EQ(lastTitle, c.last) << c.month;
    }
}

TEST_F(TeamReports, BattingAndFieldingValuesStandUnderTheirColumnHeaders) {
    struct Case { bool (*writer)(CTeam&); int nameWidth; } cases[] = {
        {WriteTeamBattingReport, 17}, {WriteTeamFieldingReport, 19}, {WriteMinorLeagueReport, 17},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.writer(m_teams[1]));
        std::string header;
        int rows = 0;
        for (const std::string& line : TextLines(ReportText())) {
            if (line.rfind("6   Name ", 0) == 0) header = line;
            // The 14-letter name and the values wider than their columns push their rows.
            if (line[0] != '\xA7' || line.find("Worthingtonson") != std::string::npos) continue;
            if (line.find("100.0") != std::string::npos || line.find("Comment") != std::string::npos) continue;
            if (header.find("Comment") != std::string::npos) continue;
            ExpectUnderHeader(header, line, c.nameWidth);
            ++rows;
        }
        EXPECT_GT(rows, 0);
    }
}

// The readiness comment of a minor leaguer from the bars of AAA and AA, compared strictly.
TEST_F(TeamReports, MinorLeagueReadinessComments) {
    struct Case { int level; int position; int role; int value; const char* comment; } cases[] = {
        {2, 1, 1, 280, "NOT ready for AAA !"}, {2, 1, 1, 281, ""},
        {2, 1, 0, 900, "NOT ready for AAA !"}, {3, 1, 0, 900, "NOT ready for AA !"}, {4, 1, 0, 900, ""},
        {3, 1, 1, 245, "NOT ready for AA !"},  {3, 1, 1, 246, ""},  {3, 1, 1, 281, "Ready for AAA."},
        {4, 6, 0, 231, "Ready for AA."},        {4, 6, 0, 261, "Ready for AAA."}, {4, 6, 0, 230, ""},
        {2, 6, 0, 260, "NOT ready for AAA !"}, {3, 1, 2, 148, ""}, {3, 1, 3, 171, "NOT ready for AA !"},
    };
    for (const Case& c : cases) {
        CTeam& team = m_teams[1];
        for (int slot = 300; slot < 450; ++slot) team.m_record.m_rosterSlots[slot] = 0;
        CPlayer* player = c.position == 1 ? NewPitcher("Zed", "Candidate", c.role, c.value) : NewPlayer("Zed", "Candidate", c.position);
        player->m_value = static_cast<uint16_t>(c.value);
        Sign(player, c.level);
        ASSERT_TRUE(WriteMinorLeagueReport(team));
        const std::string text = ReportText();
        const size_t row = text.find("Z Candidate");
        ASSERT_NE(row, std::string::npos);
        const std::string line = text.substr(row, text.find('\n', row) - row);
        EXPECT_EQ(line.substr(line.rfind("    ") + 4), c.comment) << c.level << " " << c.role << " " << c.value;
    }
}

// Names and club texts typed in the editors cannot open or end a link, nor break a line.
TEST_F(TeamReports, LinkMarksAndControlCharactersLeaveTheNames) {
    CPlayer* catcher = g_players.GetItem<CPlayer>(0);
    TextToField("Or\xA7te\x01ga", catcher->m_lastName, sizeof catcher->m_lastName);
    TextToField("Lu\xA7is", catcher->m_firstName, sizeof catcher->m_firstName);
    std::strcpy(m_teams[1].m_record.m_name, "Bay\xA7side\n");
    ASSERT_TRUE(WriteRosterReport(m_teams[1]));
    const std::string text = ReportText();
    EXPECT_NE(text.find("2  Bayside Gulls Report :\n"), std::string::npos);
    EXPECT_NE(text.find("\xA7" "1.htm    $  10 Luis Ortega\xA7           C "), std::string::npos) << text;
    ASSERT_TRUE(WriteTeamBattingReport(m_teams[1]));
    EXPECT_NE(ReportText().find("\xA7" "1.htm    $   L Ortega\xA7       12"), std::string::npos);
}

}  // namespace
