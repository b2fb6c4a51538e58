#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/InjuryType.h"
#include "model/League.h"
#include "model/Player.h"
#include "model/Team.h"
#include "model/TempLeagueFolder.h"
#include "platform/Paths.h"
#include "reports/ReportColumnsCheck.h"
#include "reports/ReportFile.h"
#include "reports/Reports.h"

namespace {

namespace fs = std::filesystem;

// The league the build makes, copied to a temporary folder and read as the game reads it.
class DefaultLeagueReports : public TempLeagueFolder {
protected:
    void SetUp() override {
        TempLeagueFolder::SetUp();
        const fs::path from = fs::path(TEST_PROGRAM_FOLDER) / DEFAULT_LEAGUE_FOLDER;
        const fs::path to = ResolvePath(g_programFolder + g_leagueName);
        for (const char* name : {"league.dat", "players.dat", "teams.dat", "records.dat"})
            fs::copy_file(from / name, to / name);
        ASSERT_TRUE(MakeFolder(LeagueFilePath("news")));
        m_savedLeague = g_league;
        g_league = &m_league;
        m_league.ReadFile();
        g_players.DeleteAll();
        ReadAllPlayers();
        ASSERT_GT(g_players.GetSize(), 0);
        ASSERT_GT(m_league.m_teamCount, 0);
    }
    void TearDown() override {
        g_players.DeleteAll();
        g_league = m_savedLeague;
        TempLeagueFolder::TearDown();
    }
    static std::string Report() {
        FILE* file = OpenTextFile(ReportFilePath(), "rb");
        std::string text;
        if (!file) return text;
        for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
        std::fclose(file);
        return text;
    }
    static int Count(const std::string& text, const std::string& part) {
        int n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }

    CLeague m_league;
    CLeague* m_savedLeague = nullptr;
};

// Every writer on a whole league: each report is written, every club stands in the league
// tables, every active player of a club in its roster, and no league file changes.
TEST_F(DefaultLeagueReports, EveryWriterRunsOverTheWholeLeague) {
    const std::vector<unsigned char> teamsBefore = FileBytes("teams.dat");
    const std::vector<unsigned char> playersBefore = FileBytes("players.dat");

    ASSERT_TRUE(WriteStandingsReport());
    const std::string standings = Report();
    for (int n = 1; n <= m_league.m_teamCount; ++n)
        EXPECT_GE(Count(standings, "\xA7team" + std::to_string(n) + ".htm"), 2) << n;
    bool (*const leagueWriters[])() = {
        WriteLeagueBattingReport, WriteLeaguePitchingReport, WriteLeagueFieldingReport,
        WriteLeagueFinancialReport, WriteRecordBookReport, WriteCareerLeadersReport,
        [] { return WriteFreeAgentRatingsReport(false); }, [] { return WriteFreeAgentRatingsReport(true); },
    };
    for (auto writer : leagueWriters) {
        EXPECT_TRUE(writer());
        EXPECT_FALSE(Report().empty());
    }
    bool (*const teamWriters[])(CTeam&) = {
        WriteTeamBattingReport, WriteTeamPitchingReport, WriteTeamFieldingReport, WriteMinorLeagueReport,
        WriteTeamFinancialReport, WriteSalaryReport, WriteTeamRatingsReport,
    };
    for (int n = 1; n <= m_league.m_teamCount; ++n) {
        CTeam team;
        team.ReadRecord(n);
        ASSERT_TRUE(WriteRosterReport(team));
        // One row for each active player of a group: batters by position, pitchers by role.
        int grouped = 0;
        team.BuildActiveList();
        for (int i = 0; i < team.m_players.GetSize(); ++i) {
            const CPlayer& p = *team.m_players.GetItem<CPlayer>(i);
            grouped += (p.m_position >= 2 && p.m_position <= 10) + (p.m_role >= 1 && p.m_role <= 3);
        }
        const std::string roster = Report();
        const std::string beforeDisabled = roster.substr(0, roster.find("6  DISABLED LIST :"));
        EXPECT_EQ(Count(beforeDisabled, "\n\xA7"), grouped) << n;
        for (auto writer : teamWriters) EXPECT_TRUE(writer(team)) << n;
    }
    EXPECT_EQ(FileBytes("teams.dat"), teamsBefore);
    EXPECT_EQ(FileBytes("players.dat"), playersBefore);
}

}  // namespace
