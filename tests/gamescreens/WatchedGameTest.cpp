// Watched games played through their screens with scripted input, to their end.
#include <algorithm>

#include "game/LogNames.h"
#include "gamescreens/GameRosterScreen.h"
#include "gamescreens/GameScreenFixture.h"
#include "gamescreens/WatchingUser.h"
#include "model/League.h"
#include "pbp/PbpText.h"
#include "platform/Paths.h"
#include "ui/Input.h"
#include "ui/PlayerList.h"

namespace {

using WatchedGame = GameScreenTest;

// Runs and hits of the line score add up to the game's totals.
::testing::AssertionResult LineScoreAddsUp(const CGame& game) {
    for (int side = 0; side < 2; ++side) {
        int runs = 0;
        int hits = 0;
        for (int row = 0; row < GAME_INNINGS; ++row) {
            runs += game.m_inningRuns[row][side];
            hits += game.m_inningHits[row][side];
        }
        if (runs != game.m_teamTotals[side].m_runs || hits != game.m_teamTotals[side].m_hits)
            return ::testing::AssertionFailure() << "side " << side << ": " << runs << " runs, " << hits << " hits";
    }
    return ::testing::AssertionSuccess();
}

// The row of the club's player in a roster list as the game's screens make it.
int ListRow(int club, int kind, const CPlayer* player) {
    CTeam team;
    team.ReadRecord(club);
    team.BuildActiveList();
    CPlayerList list(10, 120, 610, 537, kind, &team, false, 0);
    for (int i = 0; i < list.Count(); ++i)
        if (list.PlayerAt(i) == player) return i;
    return -1;
}

TEST_F(WatchedGame, UserSetsUpHisSideCallsAPlateAppearanceThenSimulatesToTheEnd) {
    SetClub(1, true);
    SetClub(2, true);
    CPlayer* starter = FindPlayer(25 + 16);   // the home club's fourth starter
    const int starterRow = ListRow(2, 7, starter);
    ASSERT_GE(starterRow, 0);
    Headless::QueueKey(VK_ESCAPE);   // GAME OPTIONS
    ClickAt(200, 585);               // home: "Choose Todays Starting Pitcher"
    ClickAt(200, 120 + 20 + 31 * starterRow + 12);
    ClickAt(600, 585);               // "Continue"
    Headless::QueueKey(VK_ESCAPE);   // away: the rotation's starter
    ClickAt(400, 585);               // home: "Exchange Players", spots 1 and 2
    ClickAt(700, LineupSpotTop(1) + 10);
    ClickAt(700, LineupSpotTop(2) + 10);
    Headless::QueueKey(VK_ESCAPE);   // leaves the lineup
    Headless::QueueKey(VK_ESCAPE);   // away: the lineup as it is
    Headless::QueueKey(VK_ESCAPE);   // PREGAME SHOW
    Headless::QueueKey(VK_RETURN);   // "Pitch"
    Headless::QueueKey(VK_RETURN);   // "Normal"
    Headless::QueueKey(VK_RETURN);   // "Swing Away"
    Headless::QueueKey(' ');         // the opening of the broadcast at the first pitch
    Headless::QueueKey(' ');         // the prompt after the play
    ClickAt(760, 62);                // "Simulate" at the next call
    Headless::QueueKey(VK_LEFT);     // "End"
    Headless::QueueKey(VK_RETURN);
    CGame& game = MakeWatchedGame();
    ASSERT_TRUE(game.m_setupComplete);
    EXPECT_EQ(game.m_sidePitcher[1], starter);
    EXPECT_EQ(game.m_homeTeam->m_battingOrder[0].m_playerId, 25 + 2);
    EXPECT_EQ(game.m_homeTeam->m_battingOrder[1].m_playerId, 25 + 1);
    game.Play();
    EXPECT_TRUE(game.m_gameOver);
    EXPECT_FALSE(game.m_quit);
    EXPECT_NE(game.m_teamTotals[0].m_runs, game.m_teamTotals[1].m_runs);
    EXPECT_TRUE(LineScoreAddsUp(game));
    EXPECT_EQ(game.m_halfInningsBegun >= 9, true);
    EXPECT_FALSE(Headless::RanDry());
    Headless::QueueKey(VK_ESCAPE);   // the box score the end of the game shows
    m_game.reset();
    EXPECT_FALSE(Headless::RanDry());
}

// The lines of the game's log, in order.
std::vector<std::string> LogLines(int gameNumber) {
    CStdioFile log;
    std::vector<std::string> lines;
    if (!log.Open(LeagueFilePath(("box\\log" + std::to_string(gameNumber) + ".txt").c_str()),
                  unsigned(CFile::modeRead) | CStdioFile::typeText))
        return lines;
    CString line;
    while (log.ReadString(line)) lines.push_back(std::string(line));
    return lines;
}

// The user's home club brings in a reliever through the Defensive Roster after the first
// batter: the play-by-play tells it before the next pitch and the game log names him under the
// second batter's heading, before anything of that plate appearance.
TEST_F(WatchedGame, PitcherTheUserBringsInIsToldAndLogged) {
    SetClub(2, true);
    g_league->m_simOptions[SIMOPT_GAME_LOGS] = 1;
    CPlayer* reliever = FindPlayer(25 + 21);
    const int relieverRow = ListRow(2, 7, reliever);
    ASSERT_GE(relieverRow, 0);
    for (int screen = 0; screen < 4; ++screen) Headless::QueueKey(VK_ESCAPE);   // options, starter, lineup, show
    Headless::QueueKey(VK_RETURN);   // "Pitch"
    Headless::QueueKey(VK_RETURN);   // "Normal"
    Headless::QueueKey(' ');         // the opening of the broadcast at the first pitch
    Headless::QueueKey(' ');         // the prompt after the play
    ClickAt(60, 62);                 // "Defensive Roster" at the next call
    ClickAt(150, 585);               // "Insert Pitcher"
    ClickAt(200, 120 + 20 + 31 * relieverRow + 12);
    Headless::QueueKey(VK_ESCAPE);   // leaves the roster
    Headless::QueueKey(' ');         // the prompt after the announcement
    ClickAt(760, 62);                // "Simulate"
    Headless::QueueKey(VK_LEFT);     // "End"
    Headless::QueueKey(VK_RETURN);
    CGame& game = MakeWatchedGame();
    ASSERT_TRUE(game.m_setupComplete);
    CPlayer* starter = game.m_sidePitcher[1];
    ASSERT_NE(starter, reliever);
    game.Play();
    EXPECT_TRUE(game.m_gameOver);
    EXPECT_FALSE(Headless::RanDry());
    ASSERT_GE(game.m_pitchersUsed[1].GetSize(), 2);
    EXPECT_EQ(game.m_pitchersUsed[1].GetAt(1), static_cast<CObject*>(reliever));
    EXPECT_TRUE(LastDrawn("There is a pitching change for " + TeamName(game.m_homeTeam) + " :"));
    const CString hand = reliever->m_throws == 'L' ? "LHP " : "RHP ";
    EXPECT_TRUE(LastDrawn("The new pitcher is " + hand + FullNameOf(reliever) + "."));
    Headless::QueueKey(VK_ESCAPE);   // the box score the end of the game shows
    m_game.reset();

    const std::vector<std::string> lines = LogLines(0);
    const std::string named = "1   New pitcher : " + std::string(CLogNames::MakeFullName(*reliever).View()) + ".";
    size_t at = 0;
    while (at < lines.size() && lines[at] != named) ++at;
    ASSERT_LT(at, lines.size()) << "the log names the new pitcher";
    ASSERT_GE(at, 4u);
    EXPECT_EQ(lines[at - 1].rfind("5  ", 0), 0u) << "under the second batter's heading: " << lines[at - 1];
    int headings = 0;
    for (size_t i = 0; i < at; ++i) headings += lines[i].rfind("5  ", 0) == 0 && lines[i].rfind("5  Batting", 0) != 0;
    EXPECT_EQ(headings, 2) << "the first batter's and the second's";
    EXPECT_EQ(std::count(lines.begin(), lines.end(), named), 1);
}

TEST_F(WatchedGame, QuitEndsTheGameWithoutAnEnd) {
    SetClub(2, true);
    for (int screen = 0; screen < 4; ++screen) Headless::QueueKey(VK_ESCAPE);   // options, starter, lineup, show
    ClickAt(760, 37);                // "Quit"
    Headless::QueueKey(VK_RETURN);   // "Yes"
    CGame& game = MakeWatchedGame();
    game.Play();
    EXPECT_TRUE(game.m_quit);
    EXPECT_FALSE(game.m_gameOver);
    m_game.reset();
    EXPECT_FALSE(Headless::RanDry());
}

// Both clubs the user's: at the first call after a plate appearance told in eleven lines or
// more he asks for "Replay PbP". The stored lines come again in their order, drawn as they were
// first drawn (rows 1 to 10, then the last eleven), the prompt waits for his key, the call is
// asked again and the next plate appearance starts on row 1; the game goes on to its end.
TEST_F(WatchedGame, ReplayAtACallShowsThePlateAppearanceAgainAndTheGameGoesOn) {
    SetClub(1, true);
    SetClub(2, true);
    for (int screen = 0; screen < 6; ++screen) Headless::QueueKey(VK_ESCAPE);   // options, starters, lineups, show
    CGame& game = MakeWatchedGame();
    ASSERT_TRUE(game.m_setupComplete);
    WatchingUser::Start(&game, 11);
    game.Play();
    EXPECT_TRUE(game.m_gameOver);
    EXPECT_FALSE(game.m_quit);
    EXPECT_TRUE(LineScoreAddsUp(game));
    m_game.reset();
    WatchingUser::Stop();
    EXPECT_TRUE(WatchingUser::SawBoxScore());
    EXPECT_FALSE(Headless::RanDry());

    ASSERT_TRUE(WatchingUser::Replayed());
    const std::vector<std::string>& stored = WatchingUser::StoredAtReplay();
    const std::vector<PanelDraw>& panel = WatchingUser::PanelDraws();
    const int n = int(stored.size());
    ASSERT_GE(n, 11);
    const int start = WatchingUser::ReplayStart();
    const int end = WatchingUser::ReplayEnd();
    ASSERT_GE(start, end - start);
    ASSERT_LT(end, int(panel.size()));
    const std::vector<PanelDraw> replay(panel.begin() + start, panel.begin() + end);
    const std::vector<PanelDraw> before(panel.begin() + start - (end - start), panel.begin() + start);
    EXPECT_EQ(replay, before) << "the replay draws the panel as the plate appearance drew it";
    ASSERT_GE(replay.size(), 21u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(replay[size_t(i)], (PanelDraw{stored[size_t(i)], 395 + 15 * i})) << i;
    const size_t last = replay.size() - 11;
    for (int row = 1; row <= 11; ++row)
        EXPECT_EQ(replay[last + size_t(row - 1)], (PanelDraw{stored[size_t(n - 12 + row)], 380 + 15 * row})) << row;
    EXPECT_EQ(panel[size_t(end)].y, 395) << "the next plate appearance starts on row 1";
}

}  // namespace
