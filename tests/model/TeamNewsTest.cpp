#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/Journal.h"
#include "core/NewsFile.h"
#include "model/OrganisationFixture.h"

namespace {

class TeamNews : public OrganisationFixture {};

constexpr char kFriday[] = "~\n\n6 Friday 4/14/2000 :\n";
constexpr char kSaturday[] = "~\n\n6 Saturday 4/15/2000 :\n";

TEST_F(TeamNews, OneHeadingADayAndEachFileKeepsItsOwnDay) {
    m_team.AppendTeamNews("1     first");
    m_team.AppendTeamNews("1     second");
    m_team.AppendTransactionNews("1    trade");
    m_league.m_currentDay = 11;
    m_league.m_weekday = 6;
    m_league.m_dayOfMonth = 15;
    m_team.AppendTeamNews("");
    m_team.AppendTeamNews(" ");
    EXPECT_EQ(News("news\\tnews7.txt"), std::string(kFriday) + "1     first\n1     second\n" + kSaturday + "\n \n");
    EXPECT_EQ(News("news\\ttrans7.txt"), std::string(kFriday) + "1    trade\n");
    EXPECT_EQ(m_team.m_record.m_tnewsDay, 11);
    EXPECT_EQ(m_team.m_record.m_ttransDay, 10);
}

TEST_F(TeamNews, FilesAreNamedByTeamNumberWithoutLeadingZeros) {
    m_team.AppendInjuryNews("hurt");
    m_team.AppendDevelopmentNews("better");
    m_team.m_record.m_teamNumber = 12;
    m_team.AppendHistory("1     history");
    m_league.m_currentDay = 12;
    m_team.AppendHistory("\n");
    EXPECT_EQ(News("news\\tinj7.txt"), std::string(kFriday) + "hurt\n");
    EXPECT_EQ(News("news\\tdev7.txt"), std::string(kFriday) + "better\n");
    EXPECT_EQ(News("news\\this12.txt"), "1     history\n\n\n");  // the history has no headings
    EXPECT_EQ(m_team.m_record.m_tinjDay, 10);
    EXPECT_EQ(m_team.m_record.m_tdevDay, 10);
}

TEST_F(TeamNews, TeamObjectReadAfreshWithoutTheSavedDayWritesTheHeadingAgain) {
    m_team.AppendTeamNews("one");
    CTeam fresh;
    fresh.m_record.m_teamNumber = 7;
    fresh.AppendTeamNews("two");
    EXPECT_EQ(News("news\\tnews7.txt"), std::string(kFriday) + "one\n" + kFriday + "two\n");
}

// The day is kept only once the heading has been written, so a day whose first line was lost
// still gets its heading with the next line that can be written.
TEST_F(TeamNews, MissingNewsFolderWritesNothingAndKeepsTheHeadingDay) {
    std::filesystem::remove_all(ResolvePath(LeagueFilePath("news")));
    m_team.AppendTeamNews("lost");
    m_league.AppendLeagueNews("lost");
    EXPECT_EQ(m_team.m_record.m_tnewsDay, 0);
    EXPECT_EQ(m_league.m_newsHeadingDay[0], 0);
    ASSERT_TRUE(MakeFolder(LeagueFilePath("news")));
    m_team.AppendTeamNews("kept");
    EXPECT_EQ(News("news\\tnews7.txt"), std::string(kFriday) + "kept\n");
}

class LeagueNews : public OrganisationFixture {};

TEST_F(LeagueNews, ThreeFilesWithTheirOwnHeadingDays) {
    m_league.AppendLeagueNews("1    record");
    m_league.AppendLeagueNews("1    another");
    m_league.AppendInjuryNews("1    hurt");
    m_league.m_currentDay = 11;
    m_league.m_weekday = 6;
    m_league.m_dayOfMonth = 15;
    m_league.AppendTransactionNews("1    signed");
    m_league.AppendLeagueNews("1    next day");
    EXPECT_EQ(News("news\\lnews.txt"),
              std::string(kFriday) + "1    record\n1    another\n" + kSaturday + "1    next day\n");
    EXPECT_EQ(News("news\\linj.txt"), std::string(kFriday) + "1    hurt\n");
    EXPECT_EQ(News("news\\ltrans.txt"), std::string(kSaturday) + "1    signed\n");
    EXPECT_EQ(m_league.m_newsHeadingDay[0], 11);
    EXPECT_EQ(m_league.m_newsHeadingDay[1], 10);
    EXPECT_EQ(m_league.m_newsHeadingDay[2], 11);
}

TEST_F(LeagueNews, NewDayNumberGetsAHeadingEvenOnTheSameDate) {
    m_league.AppendLeagueNews("a");
    m_league.m_currentDay = 11;
    m_league.AppendLeagueNews("b");
    EXPECT_EQ(News("news\\lnews.txt"), std::string(kFriday) + "a\n" + kFriday + "b\n");
    EXPECT_EQ(TodaysNewsHeading(), "6 Friday 4/14/2000 :");
}

// A quick game holds a batch: each file it writes stays open until the batch ends. The files
// and the heading days must come out as line-by-line appends leave them, whatever the order of
// files and days, and a file that cannot be opened keeps its heading day as it does without one.
TEST_F(LeagueNews, ABatchLeavesTheFilesAndHeadingDaysOfLineByLineAppends) {
    const char* const files[] = {"news\\lnews.txt", "news\\linj.txt", "news\\tnews7.txt", "news\\ttrans7.txt",
                                 "news\\this7.txt"};
    struct COutcome {
        std::vector<std::string> m_files;
        int32_t m_days[4];
    };
    const auto play = [&](bool batched) {
        m_league.m_currentDay = 10;
        m_league.m_newsHeadingDay[0] = m_league.m_newsHeadingDay[1] = 0;
        m_team.m_record.m_tnewsDay = m_team.m_record.m_ttransDay = 0;
        for (const char* file : files) std::filesystem::remove(ResolvePath(LeagueFilePath(file)));
        {
            std::optional<CNewsBatch> batch;
            if (batched) batch.emplace();
            m_league.AppendLeagueNews("1     one");
            m_team.AppendTeamNews("1     two");
            m_league.AppendInjuryNews("1     hurt");
            m_league.AppendLeagueNews("1     three");
            m_team.AppendHistory("1     history");
            m_league.m_currentDay = 11;
            m_team.AppendTeamNews("");
            m_league.AppendLeagueNews("1     next day");
            m_team.AppendTransactionNews("1     trade");
            std::optional<CNewsBatch> inner;  // an inner batch leaves the files to the outer one
            if (batched) inner.emplace();
            m_league.AppendLeagueNews("1     inner");
        }
        COutcome outcome{{}, {m_league.m_newsHeadingDay[0], m_league.m_newsHeadingDay[1], m_team.m_record.m_tnewsDay,
                              m_team.m_record.m_ttransDay}};
        for (const char* file : files) outcome.m_files.push_back(News(file));
        return outcome;
    };
    const COutcome plain = play(false);
    const COutcome batched = play(true);
    // A new day number gets its heading, on the same date.
    EXPECT_EQ(plain.m_files[0], std::string(kFriday) + "1     one\n1     three\n" + kFriday +
                                    "1     next day\n1     inner\n");
    for (size_t i = 0; i < std::size(files); ++i) EXPECT_EQ(batched.m_files[i], plain.m_files[i]) << files[i];
    for (int i = 0; i < 4; ++i) EXPECT_EQ(batched.m_days[i], plain.m_days[i]) << i;

    std::filesystem::remove_all(ResolvePath(LeagueFilePath("news")));
    m_league.m_newsHeadingDay[0] = 0;
    {
        CNewsBatch batch;
        m_league.AppendLeagueNews("lost");
    }
    EXPECT_EQ(m_league.m_newsHeadingDay[0], 0);
}

// A batch finds a file it holds open by its name in any case, among many open files: lines
// written under either spelling keep their order in the one file.
TEST_F(LeagueNews, ABatchFindsAnOpenFileByItsNameInAnyCase) {
    {
        CNewsBatch batch;
        m_league.AppendLeagueNews("1     first");
        for (int club = 1; club <= 40; ++club)
            EXPECT_TRUE(AppendNewsLine(("news\\tnews" + std::to_string(club) + ".txt").c_str(), "club"));
        EXPECT_TRUE(AppendNewsLine("NEWS\\LNews.TXT", "1     second"));
        m_league.AppendLeagueNews("1     third");
        EXPECT_TRUE(AppendNewsLine("news\\TNEWS12.txt", "again"));
    }
    EXPECT_EQ(News("news\\lnews.txt"), std::string(kFriday) + "1     first\n1     second\n1     third\n");
    EXPECT_EQ(News("news\\tnews12.txt"), "club\nagain\n");
}

// Within one save, a batch leaves its files open for the next batch (a run of games writes the
// same files game after game). Whatever comes between two batches, a line written without a
// batch, a file removed or a read, the files end with the bytes of line-by-line appends, and a
// reader after each batch sees every line of it, of the files it opened and of those it found
// open.
TEST_F(LeagueNews, BatchesOfOneSaveLeaveTheBytesOfLineByLineAppends) {
    const char* const files[] = {"news\\lnews.txt", "news\\linj.txt", "news\\tnews7.txt"};
    struct COutcome {
        std::vector<std::string> m_between;  // what a reader saw between the batches
        std::vector<std::string> m_files;
    };
    const auto play = [&](bool batched) {
        m_league.m_currentDay = 10;
        m_league.m_newsHeadingDay[0] = m_league.m_newsHeadingDay[1] = 0;
        m_team.m_record.m_tnewsDay = 0;
        for (const char* file : files) std::filesystem::remove(ResolvePath(LeagueFilePath(file)));
        COutcome outcome;
        {
            CLeagueSave save;
            for (int game = 0; game < 3; ++game) {
                {
                    std::optional<CNewsBatch> batch;
                    if (batched) batch.emplace();
                    m_league.AppendLeagueNews(("1     game " + std::to_string(game)).c_str());
                    m_team.AppendTeamNews(("1     club " + std::to_string(game)).c_str());
                    if (game == 1) m_league.AppendInjuryNews("1     hurt");
                }
                if (game == 0) m_league.AppendLeagueNews("1     between");
                for (const char* file : files) outcome.m_between.push_back(News(file));
                // The club's file goes; the next game's line makes it anew.
                if (game == 1) {
                    EXPECT_TRUE(DeleteFileAt(LeagueFilePath(files[2])));
                }
                ++m_league.m_currentDay;
            }
        }
        EXPECT_EQ(TakeSaveFailure().m_error, 0);
        EXPECT_EQ(OpenHeldStreams(), 0) << "a file kept open for the save outlived it";
        for (const char* file : files) outcome.m_files.push_back(News(file));
        return outcome;
    };
    const COutcome plain = play(false);
    const COutcome batched = play(true);
    EXPECT_EQ(plain.m_files[2], std::string(kFriday) + "1     club 2\n");
    for (size_t i = 0; i < std::size(files); ++i) EXPECT_EQ(batched.m_files[i], plain.m_files[i]) << files[i];
    EXPECT_EQ(batched.m_between, plain.m_between);
    // A batch after the save writes to the disk as before.
    {
        CNewsBatch batch;
        m_league.AppendLeagueNews("1     after");
    }
    EXPECT_EQ(News(files[0]), plain.m_files[0] + kFriday + "1     after\n");
}

}  // namespace
