#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Helpers.h"
#include "core/StyledText.h"
#include "model/InjuryType.h"
#include "model/League.h"
#include "model/Player.h"
#include "model/Team.h"
#include "model/TempLeagueFolder.h"
#include "platform/Paths.h"
#include "reports/ReportColumnsCheck.h"
#include "reports/ReportFile.h"
#include "reports/Reports.h"
#include "reports/SitePages.h"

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

// The row of every club in every league table leaves a blank after the club's name, and its
// values stand under their headings: every club of the default league, then three of them
// renamed to long names (the longest a historic league gives and one that fills the name's
// field). The tables: league batting, pitching and fielding, the standings (by division,
// expanded, wild card) and the site's front page.
TEST_F(DefaultLeagueReports, EveryClubsNameLeavesABlankBeforeTheValuesOfItsRow) {
    const struct {
        const char* what;
        bool (*writer)();
        std::vector<size_t> setApart;   // headings placed apart from their values
    } reports[] = {
        {"league batting", WriteLeagueBattingReport, {2}},
        {"league pitching", WriteLeaguePitchingReport, {}},
        {"league fielding", WriteLeagueFieldingReport, {}},
        {"standings", WriteStandingsReport, {}},
        {"front page", WriteLeagueIndexPage, {5}},   // its header's "ERA" stands a place left of the values
    };
    const char* const longNames[] = {"Los Angeles (A)", "Philadelphia (A)", "Albuquerque Thunderbirds of the Upper Rio Grande!"};
    for (const bool renamed : {false, true}) {
        if (renamed)
            for (int n = 1; n <= 3; ++n) {
                CTeam team;
                team.ReadRecord(n);
                TextToField(longNames[n - 1], team.m_record.m_name, sizeof team.m_record.m_name);
                team.WriteRecord(n);
            }
        for (const auto& report : reports) {
            SCOPED_TRACE(std::string(report.what) + (renamed ? ", long names" : ""));
            ASSERT_TRUE(report.writer());
            std::string header;
            int rows = 0;
            for (const std::string& line : TextLines(Report())) {
                if (line.rfind("3  (", 0) == 0) header = line;
                if (line.rfind("\xA7team", 0) != 0) continue;
                ++rows;
                CTeam team;
                team.ReadRecord(std::atoi(line.c_str() + 5));
                const std::string label = "   " + std::string(FieldToText(team.m_record.m_name, sizeof team.m_record.m_name));
                const std::string shown(LinkLabelText(CString(line)));
                ASSERT_GT(shown.size(), label.size()) << line;
                EXPECT_EQ(shown.substr(0, label.size() + 1), label + " ") << line;
                ExpectUnderHeader(header, line, std::max<int>(int(label.size()), 7), report.setApart);
            }
            EXPECT_GE(rows, m_league.m_teamCount);
        }
    }
}

}  // namespace
