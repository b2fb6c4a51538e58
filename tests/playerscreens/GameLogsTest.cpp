/*
 * Writes batting and pitching game logs for fixture players and compares the resulting text file
 * with golden files, literal text or line counts. The fixture's builders turn compact number lists
 * into log entries, and the tests pass the players to the two writers and read back the one file
 * both share. The last tests go through the player screen, where the same file fills the text
 * page.
 */
#include "playerscreens/GameLogs.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "GoldenFile.h"
#include "PlayerScreenFixture.h"
#include "core/Folders.h"
#include "model/Team.h"
#include "platform/Paths.h"
#include "ui/Input.h"
#include "ui/TextPage.h"

namespace {

class GameLogs : public PlayerScreenTest {
protected:
    // Club 2 gets a four-letter abbreviation and is written back to its record, because the log
    // takes the opponent's name from the teams file: once Teams.dat is removed, the name is blank.
    void SetUp() override {
        PlayerScreenTest::SetUp();
        CTeam team;
        team.ReadRecord(2);
        TextToField("BOST", team.m_record.m_abbreviation, sizeof team.m_record.m_abbreviation);
        team.WriteRecord(2);
    }
    static std::string LogPath() { return ResolvePath(LeagueFilePath(PLAYER_GAME_LOG_FILE)); }
    // Read in binary so that line ends are compared as written. A file that cannot be opened gives
    // an empty text.
    static std::string LogText() {
        std::ifstream in(LogPath(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The array runs order, at bats, runs, hits, RBI, walks, strikeouts, home runs: {3, 4, 1, 2,
    // 3, 0, 1, 1} is a third-place batter with 2 hits in 4 at bats, 3 RBI and a home run.
    static CGameLogBatting Batting(int month, int day, int opponent, std::array<int, 8> v, bool star) {
        CGameLogBatting g{};
        g.m_month = uint8_t(month), g.m_day = uint8_t(day), g.m_opponent = uint8_t(opponent);
        g.m_order = uint8_t(v[0]), g.m_atBats = uint8_t(v[1]), g.m_runs = uint8_t(v[2]), g.m_hits = uint8_t(v[3]);
        g.m_rbi = uint8_t(v[4]), g.m_walks = uint8_t(v[5]), g.m_strikeouts = uint8_t(v[6]);
        g.m_homeRuns = uint8_t(v[7]), g.m_playerOfGame = star;
        return g;
    }
    // innings, outs, hits, runs, earned runs, walks, strikeouts, decision
    static CGameLogPitching Pitching(int month, int day, int opponent, bool started, std::array<int, 8> v, bool star) {
        CGameLogPitching g{};
        g.m_month = uint8_t(month), g.m_day = uint8_t(day), g.m_opponent = uint8_t(opponent), g.m_started = started;
        g.m_innings = uint8_t(v[0]), g.m_inningsThirds = uint8_t(v[1]), g.m_hits = uint8_t(v[2]);
        g.m_runs = uint8_t(v[3]), g.m_earnedRuns = uint8_t(v[4]), g.m_walks = uint8_t(v[5]);
        g.m_strikeouts = uint8_t(v[6]), g.m_decision = uint8_t(v[7]), g.m_playerOfGame = star;
        return g;
    }
    static CPlayer* Batter() {
        CPlayer* p = FindPlayer(1);
        // Starting from zero makes the three games below the whole log.
        p->m_batGameLogCount = 0;
        p->AddBattingGameLog(Batting(4, 5, 1, {3, 4, 1, 2, 3, 0, 1, 1}, true));
        p->AddBattingGameLog(Batting(10, 12, 2, {1, 12, 0, 10, 0, 2, 0, 0}, false));
        p->AddBattingGameLog(Batting(9, 30, 7, {9, 0, 0, 0, 0, 0, 0, 0}, false));   // no such club
        return p;
    }
    static CPlayer* Pitcher() {
        CPlayer* p = FindPlayer(14);
        // The five games cover decisions 1, 0, 2, 3 and 9, and innings with 0, 1 and 2 thirds,
        // among them a start of more than nine innings.
        p->m_pitGameLogCount = 0;
        p->AddPitchingGameLog(Pitching(5, 3, 2, true, {7, 0, 5, 2, 2, 1, 8, 1}, true));
        p->AddPitchingGameLog(Pitching(6, 11, 1, false, {0, 2, 0, 0, 0, 0, 0, 0}, false));
        p->AddPitchingGameLog(Pitching(7, 4, 1, true, {10, 1, 12, 10, 9, 4, 11, 2}, false));
        p->AddPitchingGameLog(Pitching(8, 20, 2, false, {1, 0, 0, 0, 0, 0, 2, 3}, false));
        p->AddPitchingGameLog(Pitching(9, 1, 7, true, {9, 0, 3, 1, 1, 2, 6, 9}, false));
        return p;
    }
};

TEST_F(GameLogs, BattingLogLinesUpUnderItsHeading) {
    ASSERT_TRUE(WriteBattingGameLog(*Batter()));
    ExpectGolden(LogText(), "playerscreens/glog_batting.txt");
}

TEST_F(GameLogs, PitchingLogWordsEveryDecision) {
    ASSERT_TRUE(WritePitchingGameLog(*Pitcher()));
    ExpectGolden(LogText(), "playerscreens/glog_pitching.txt");
}

TEST_F(GameLogs, WithoutTeamsFileTheOpponentIsBlankAndWithoutGamesOnlyTheFrameIsWritten) {
    // SetUp has just written this file, so a failed removal would mean the path is wrong.
    ASSERT_TRUE(std::filesystem::remove(ResolvePath(LeagueFilePath("Teams.dat"))));
    ASSERT_TRUE(WriteBattingGameLog(*Batter()));
    const std::string text = LogText();
    EXPECT_NE(text.find("\n3  04/05/2000      3  4"), std::string::npos) << text;
    EXPECT_NE(text.find("\n3  10/12/2000      1  12"), std::string::npos) << text;

    CPlayer* p = FindPlayer(2);
    p->m_pitGameLogCount = 0;
    ASSERT_TRUE(WritePitchingGameLog(*p));
    EXPECT_EQ(LogText(),
              "6  Game-by-Game pitching of T1 Player2 :\n\n6  DATE       OPP Start  IP HA  R ER BB  K  Dec. PoG\n"
              "\n  * = Player of the Game\n\n");
}

// A count read from a damaged players.dat never reaches past the log's table.
TEST_F(GameLogs, CountsBeyondTheTablesAreCut) {
    CPlayer* p = Batter();
    p->m_batGameLogCount = 5000;
    ASSERT_TRUE(WriteBattingGameLog(*p));
    const std::string text = LogText();
    // Three lines of heading, 200 games at most, and three lines of footer: the count of 5000 is
    // cut to 200.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3 + 200 + 3);
    p->m_pitGameLogCount = -7;
    ASSERT_TRUE(WritePitchingGameLog(*p));
    const std::string empty = LogText();
    // A negative count is taken as no games, which leaves the six lines of the frame.
    EXPECT_EQ(std::count(empty.begin(), empty.end(), '\n'), 6);
}

TEST_F(GameLogs, GameByGameShowsTheLogOfItsPageAndScrollsWithTheKeys) {
    CPlayer* p = Batter();
    p->m_batGameLogCount = 60;
    Pitcher();
    CPlayerScreen& screen = Open(p);
    ClickAt(120, 585);   // "Batting stats"
    ClickAt(470, 520);   // "Game by Game"
    Headless::QueueKey(VK_NEXT);
    Headless::QueueKey(VK_DOWN);
    Headless::QueueKey(VK_UP);
    Headless::QueueKey(VK_DOWN);
    Headless::QueueKey(VK_ESCAPE);
    RunToTheEnd();
    EXPECT_EQ(screen.m_subView, CPlayerScreen::GAME_BY_GAME);
    // Six frame lines plus 60 games.
    ASSERT_EQ(screen.m_textPage->LineCount(), 66);
    EXPECT_STREQ(screen.m_textPage->LineText(0), "6  Game-by-Game batting of T1 Player1 :\n");
    // Page Down moves 24 lines, and Down, Up, Down add one more.
    EXPECT_EQ(screen.m_textPage->m_topLine, 25);
    EXPECT_EQ(screen.m_focusIndex, 1);   // the keys scrolled; the focus stayed on "Batting stats"

    ClickAt(230, 585);   // "Pitching stats"
    ClickAt(470, 520);   // "Game by Game"
    Headless::QueueKey(VK_ESCAPE);
    RunToTheEnd();
    EXPECT_STREQ(screen.m_textPage->LineText(0), "6  Game-by-Game pitching of T1 Player1 :\n");
    // Another log starts at its top and does not inherit the scroll position of 25.
    EXPECT_EQ(screen.m_textPage->m_topLine, 0);
}

// A log that cannot be written leaves no earlier player's log on the page.
TEST_F(GameLogs, LogThatCannotBeWrittenEmptiesThePage) {
    CPlayerScreen& screen = Open(Batter());
    screen.HandleCommand(CPlayerScreen::BATTING);
    screen.HandleCommand(23);
    ASSERT_GT(screen.m_textPage->LineCount(), 0);
    const std::string path = LogPath();
    ASSERT_TRUE(std::filesystem::remove(path));
    // A folder in the file's place makes opening it for writing fail, while the page still holds
    // the earlier log.
    ASSERT_TRUE(std::filesystem::create_directory(path));
    EXPECT_FALSE(WriteBattingGameLog(*FindPlayer(1)));
    screen.HandleCommand(23);
    EXPECT_EQ(screen.m_textPage->LineCount(), 0);
}

}  // namespace
