#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "core/Folders.h"
#include "core/UserDialogs.h"
#include "model/ActiveLeague.h"
#include "platform/Clock.h"
#include "platform/Headless.h"
#include "platform/Paths.h"
#include "ui/Graphics.h"
#include "ui/Window.h"
#include "model/FailedSave.h"
#include "model/InjuryType.h"
#include "season/DayCompletion.h"
#include "season/RunOfDays.h"
#include "season/screens/ScheduleScreen.h"
#include "tests/core/FileSizeLimit.h"
#include "tests/season/screens/SeasonScreenFixture.h"

namespace {

using season_fixture::CGameSpec;
using season_fixture::WriteDay;

// The weekday and date of a day of the fixture's year: day 1 is Monday 1 May.
void WriteSeasonDay(int day, const std::vector<CGameSpec>& games) {
    const int weekday = 1 + (day - 1) % 7;
    const int month = day <= 31 ? 5 : 6;
    WriteDay(day, weekday, month, day <= 31 ? day : day - 31, games);
}

class SimulationDrivers : public SeasonScreenTest {
protected:
    // Starts the league on Monday 1 May, day 1, with `days` days of two games each between the
    // two clubs of each sub-league (or of the one sub-league), home sides taking turns.
    void WriteSeason(int days) {
        CLeague& league = *g_league;
        league.m_currentDay = 1;
        league.m_openingDay = 1;
        league.m_weekday = 1;
        league.m_month = 5;
        league.m_dayOfMonth = 1;
        league.m_gamesPerSeason = int16_t(days);
        league.m_allStarDay = 300;
        league.m_playoffRounds = 1;
        league.m_bestOf[0] = 3;   // mapped to a series of 5
        league.WriteFile();
        int number = 1;
        for (int day = 1; day <= days; ++day) {
            std::vector<CGameSpec> games;
            for (int pair = 0; pair < m_teams / 2; ++pair) {
                const int a = 1 + 2 * pair;
                games.push_back({pair, number++, day % 2 ? a : a + 1, day % 2 ? a + 1 : a});
            }
            WriteSeasonDay(day, games);
        }
        league.m_gameCounter = int16_t(number);
        league.WriteFile();
    }
    // Two weeks with injuries on, every club human-managed and the injury notice on.
    void WriteInjuryFortnight() {
        WriteSeason(14);
        g_league->m_subLeagues[0].m_option = 1;
        g_league->m_simOptions[SIMOPT_NOTICE_INJURIES] = 1;
        g_league->WriteFile();
        for (int number = 1; number <= 4; ++number) {
            CTeam team;
            team.ReadRecord(number);
            team.m_record.m_humanControlled = 1;
            team.WriteRecord(number);
        }
        std::filesystem::copy_file(std::string(TEST_PROGRAM_FOLDER) + "injury.txt", m_root + "injury.txt",
                                   std::filesystem::copy_options::overwrite_existing);
        ReadInjuryTable();
        Srand(4242);
    }
    static std::vector<CScheduleSlot> PlayedSlots(int lastDay) {
        std::vector<CScheduleSlot> slots;
        for (int day = 1; day <= lastDay; ++day) {
            CScheduleDay record;
            record.Read(day);
            for (const CScheduleSlot& slot : record.m_record.m_slots)
                if (slot.m_gameNumber > 0) slots.push_back(slot);
        }
        return slots;
    }
};

class SimulationDriversOneSubLeague : public SimulationDrivers {
protected:
    SimulationDriversOneSubLeague() { m_teams = 2, m_subLeagues = 1; }
};

}  // namespace

TEST_F(SimulationDrivers, SimDayOnADayWithoutGamesMovesTheCalendarOnByOneDay) {
    WriteSeason(3);
    CScheduleDay empty;
    empty.Read(2);
    empty.m_record.m_slots[0].m_gameNumber = 0;
    empty.m_record.m_slots[1].m_gameNumber = 0;
    empty.Write(2);
    g_league->m_currentDay = 2;
    CScheduleScreen screen;
    screen.HandleCommand(3);
    EXPECT_EQ(g_league->m_currentDay, 3);
    EXPECT_TRUE(Drew("SIMULATE"));
    // The screen still shows the day that was simulated.
    EXPECT_EQ(screen.m_displayedDay, 2);
}

TEST_F(SimulationDrivers, SimDayPlaysEveryOpenGameInSlotOrderAndClosesTheDay) {
    WriteSeason(3);
    CScheduleScreen screen;
    screen.SimulateDay();
    CScheduleDay day;
    day.Read(1);
    for (int s = 0; s < 2; ++s) {
        const CScheduleSlot& slot = day.m_record.m_slots[s];
        EXPECT_EQ(slot.m_played, 1) << s;
        EXPECT_EQ(slot.m_started, 1) << s;
        EXPECT_NE(slot.m_homeRuns, slot.m_awayRuns) << s;
        EXPECT_TRUE(FindPlayer(slot.m_winningPitcher) && FindPlayer(slot.m_losingPitcher)) << s;
    }
    EXPECT_EQ(g_league->m_currentDay, 2);
    // The result strip of the last game: both clubs with a decision each.
    EXPECT_TRUE(Drew("W:"));
    EXPECT_TRUE(Drew("L:"));
}

TEST_F(SimulationDrivers, AKeyPressedDuringAWeekStopsItAfterTheGameInProgress) {
    WriteSeason(10);
    CScheduleScreen screen;
    Headless::QueueKey(VK_RETURN);
    screen.SimulateWeek();
    // The key is taken after the first game: its day stays open, the second game unplayed.
    CScheduleDay day;
    day.Read(1);
    EXPECT_EQ(day.m_record.m_slots[0].m_played, 1);
    EXPECT_EQ(day.m_record.m_slots[1].m_played, 0);
    EXPECT_EQ(g_league->m_currentDay, 1);
    EXPECT_EQ(screen.m_displayedDay, 1);
    EXPECT_EQ(g_simulating, 0);
    // The next Sim Day carries on with the open game.
    screen.SimulateDay();
    day.Read(1);
    EXPECT_EQ(day.m_record.m_slots[1].m_played, 1);
    EXPECT_EQ(g_league->m_currentDay, 2);
}

// A request to close the window stops a run as a key does, the run's save holds the game played,
// and the schedule screen then closes, for Sim Week and Sim Day alike.
TEST_F(SimulationDrivers, ACloseRequestedDuringARunStopsItSavesAndClosesTheScreen) {
    constexpr int kSimDay = 3, kSimWeek = 4;
    for (const int command : {kSimWeek, kSimDay}) {
        SCOPED_TRACE(command);
        WriteSeason(10);
        CScheduleScreen screen;
        Headless::QueueClose();
        g_command = command;
        screen.HandleCommand(command);
        EXPECT_EQ(g_command, CMD_QUIT);
        EXPECT_EQ(g_simulating, 0);
        // On disk: the first game played, the second not, the calendar still on day 1.
        CScheduleDay day;
        day.Read(1);
        EXPECT_EQ(day.m_record.m_slots[0].m_played, 1);
        EXPECT_EQ(day.m_record.m_slots[1].m_played, 0);
        CLeague onDisk;
        onDisk.ReadFile();
        EXPECT_EQ(onDisk.m_currentDay, 1);
    }
}

// The run of days on its own, as a benchmark runs it: a view of its own is told every game and
// every day, and its stop ends the run after the game it came on.
TEST_F(SimulationDrivers, ARunOfDaysWithoutAScreenTellsItsViewEachGameAndDayAndStopsWhenItAsks) {
    struct CCountingView : CRunOfDaysView {
        void RunStarts() override { ++runs; }
        void GamePlayed(const CGame&) override { ++played; }
        void GameDone(bool) override { ++done; }
        void DayDone() override { ++days; }
        bool StopAsked() override { return played == stopAfter; }
        int stopAfter = 0;
        int runs = 0, played = 0, done = 0, days = 0;
    };
    const struct {
        int stopAfter;   // 0: never
        int games;
        int currentDay;
    } cases[] = {{0, 14, 8}, {1, 1, 1}, {2, 2, 2}, {3, 3, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stopAfter);
        WriteSeason(7);
        CCountingView view;
        view.stopAfter = c.stopAfter;
        CRunOfDays run(view);
        run.SimulateWeek();
        EXPECT_EQ(run.m_stopRequested, c.stopAfter != 0);
        EXPECT_EQ(view.runs, 1);
        EXPECT_EQ(view.played, c.games);
        EXPECT_EQ(view.done, c.games);
        EXPECT_EQ(run.m_figures.games, c.games);
        EXPECT_EQ(view.days, run.m_figures.days);
        EXPECT_EQ(g_league->m_currentDay, c.currentDay);
        int playedSlots = 0;
        for (const CScheduleSlot& slot : PlayedSlots(7)) playedSlots += slot.m_played;
        EXPECT_EQ(playedSlots, c.games);
        EXPECT_EQ(g_simulating, 0);
    }
}

TEST_F(SimulationDrivers, AWeekRunsToMondayAndShowsTheNewCurrentDay) {
    WriteSeason(12);
    g_league->m_currentDay = 3;
    g_league->m_weekday = 3;
    g_league->m_dayOfMonth = 3;
    CScheduleScreen screen;
    screen.SimulateWeek();
    EXPECT_EQ(g_league->m_currentDay, 8);
    EXPECT_EQ(g_league->m_weekday, 1);
    EXPECT_EQ(screen.m_displayedDay, 8);
    EXPECT_EQ(g_simulating, 0);
}

TEST_F(SimulationDrivers, AWholeSeasonEndsWithAChampionEveryGamePlayedOnceAndStandingsFromTheResults) {
    const int days = 12;
    WriteSeason(days);
    CScheduleScreen screen;
    // "Stop before playoffs ?" answered yes: the run ends on the postseason's first day.
    screen.SimulateSeason(true);
    EXPECT_EQ(g_league->m_inPostseason, 1);
    EXPECT_EQ(g_league->m_postseasonState, 0);
    // Clubs tied for a division meet once more after the last day; that game counts too.
    std::map<int, int> wins, losses;
    int lastRegularGame = 0;
    for (const CScheduleSlot& slot : PlayedSlots(365)) {
        if (slot.m_gameNumber > days * 2 && !slot.m_played) continue;
        EXPECT_EQ(slot.m_played, 1);
        EXPECT_EQ(slot.m_timesPlayed, 1);
        lastRegularGame = std::max(lastRegularGame, slot.m_gameNumber);
        const bool homeWon = slot.m_homeRuns > slot.m_awayRuns;
        ++wins[homeWon ? slot.m_homeTeam : slot.m_awayTeam];
        ++losses[homeWon ? slot.m_awayTeam : slot.m_homeTeam];
    }
    for (int number = 1; number <= 4; ++number) {
        CTeam team;
        team.ReadRecord(number);
        EXPECT_EQ(team.m_record.m_wins, wins[number]) << number;
        EXPECT_EQ(team.m_record.m_losses, losses[number]) << number;
    }
    // Then through the postseason: each postseason game credits one series win.
    screen.SimulateSeason(false);
    EXPECT_EQ(g_league->m_postseasonState, 1);
    EXPECT_GT(g_league->m_championTeam, 0);
    int postseasonGames = 0;
    for (const CScheduleSlot& slot : PlayedSlots(365))
        if (slot.m_played && slot.m_gameNumber > lastRegularGame) ++postseasonGames;
    int seriesWins = 0;
    for (const auto& row : g_league->m_seriesWins)
        for (uint8_t w : row) seriesWins += w;
    EXPECT_EQ(seriesWins, postseasonGames);
    EXPECT_GE(postseasonGames, 3);
    // Once the season is over nothing moves the calendar any more.
    const int day = g_league->m_currentDay;
    screen.m_displayedDay = day;
    screen.HandleCommand(3);
    screen.HandleCommand(4);
    EXPECT_EQ(g_league->m_currentDay, day);
}

TEST_F(SimulationDriversOneSubLeague, WithOneSubLeagueStopBeforePlayoffsEndsWithTheSeason) {
    WriteSeason(6);
    CScheduleScreen screen;
    screen.SimulateSeason(true);
    EXPECT_EQ(g_league->m_postseasonState, 1);
    EXPECT_EQ(g_league->m_inPostseason, 0);
    const int day = g_league->m_currentDay;
    EXPECT_LE(day, 8);
}

TEST_F(SimulationDrivers, InAnInternetLeagueALaterDayPlayedFirstLeavesTheCalendarAlone) {
    g_league->m_internetLeague = 1;
    WriteSeason(3);
    CScheduleScreen screen;
    screen.m_displayedDay = 2;
    screen.PlayGame(0, true);
    screen.PlayGame(1, true);
    CScheduleDay day;
    day.Read(2);
    EXPECT_EQ(day.m_record.m_slots[0].m_played, 1);
    EXPECT_EQ(day.m_record.m_slots[1].m_played, 1);
    EXPECT_EQ(g_league->m_currentDay, 1);
    EXPECT_FALSE(CompleteDayIfCurrent(2));
    // The current day's games are still played, and then the calendar moves.
    screen.m_displayedDay = 1;
    screen.PlayGame(0, true);
    EXPECT_EQ(g_league->m_currentDay, 1);
    screen.PlayGame(1, true);
    EXPECT_EQ(g_league->m_currentDay, 2);
}

// A run of days draws every result and every day's progress, but shows a picture in the window
// at most once a frame's time (a picture costs more than a quick game there), and the last one,
// with the day the run reached, when it ends.
TEST_F(SimulationDrivers, ARunShowsItsProgressAtABoundedRateAndItsLastPictureAtTheEnd) {
    WriteSeason(40);
    CScheduleScreen screen;
    const int shownBefore = Headless::PresentCount();
    const int64_t start = MonotonicMs();
    screen.SimulateSeason(true);
    const int64_t elapsed = MonotonicMs() - start;
    ASSERT_EQ(screen.m_run.m_figures.days, 40);
    // Every game's result strip and every day's progress screen were drawn.
    EXPECT_EQ(std::count_if(m_texts.begin(), m_texts.end(), 
                            [](const CDrawnText& t) { return t.m_color == 6 && t.m_x == 240 && t.m_text == "W:"; }),
              screen.m_run.m_figures.games);
    EXPECT_GE(std::count_if(m_texts.begin(), m_texts.end(), 
                            [](const CDrawnText& t) { return t.m_color == 6 && t.m_text == "SIMULATE"; }),
              40);
    // The first picture, one a frame's time at the most, and the last.
    const int shown = Headless::PresentCount() - shownBefore;
    EXPECT_GE(shown, 2);
    EXPECT_LE(shown, 2 + elapsed / CScheduleScreen::kFrameMs) << "in " << elapsed << " ms";
    const CSurface& last = Headless::LastPresented();
    ASSERT_EQ(last.Width(), g_backBuffer.Width());
    ASSERT_EQ(last.Height(), g_backBuffer.Height());
    EXPECT_TRUE(std::equal(last.Pixels(), last.Pixels() + last.Width() * last.Height(), g_backBuffer.Pixels()))
        << "the back buffer holds a picture the window did not show";
}

TEST_F(SimulationDrivers, AnInjuryOnAHumanClubAsksWhetherToStopTheRun) {
    auto setUpLeague = [this] { WriteInjuryFortnight(); };
    setUpLeague();
    // Answered "no" (the empty script closes the box): the week runs to Monday.
    {
        CScheduleScreen screen;
        screen.SimulateWeek();
    }
    EXPECT_EQ(g_league->m_currentDay, 8);
    size_t notice = 0;
    while (notice < m_texts.size() && m_texts[notice].m_text.Find("Player has been injured !") < 0) ++notice;
    ASSERT_LT(notice, m_texts.size()) << "no injury on a human club in a week";
    // Every event the run took before the notice: one after each game, one after each day.
    int polls = 0;
    for (size_t i = 0; i < notice; ++i) {
        const CDrawnText& text = m_texts[i];
        if (text.m_color == 6 && text.m_x == 240 && text.m_text == "W:") ++polls;
        if (text.m_color == 6 && text.m_text == "SIMULATE") ++polls;
    }
    --polls;   // the progress screen drawn at the start of the run follows no day

    // The same week again, answered "yes": it stops after that game.
    game_fixture::RemoveLeague(m_root);
    m_root = season_fixture::CreateLeague(m_teams, m_subLeagues);
    setUpLeague();
    m_texts.clear();
    for (int i = 0; i < polls; ++i) Headless::QueueMouseMove(1, 1);
    Headless::QueueKey(VK_RETURN);
    CScheduleScreen screen;
    screen.SimulateWeek();
    EXPECT_TRUE(std::any_of(m_texts.begin(), m_texts.end(),
                            [](const CDrawnText& t) { return t.m_text.Find("Player has been injured !") >= 0; }));
    EXPECT_LT(g_league->m_currentDay, 8);
    EXPECT_EQ(screen.m_displayedDay, g_league->m_currentDay);
}

namespace {

// The window's boxes, each frame a box showed kept. paintFirst paints what the screen has drawn
// before each box, as painting at once would have, and counts the boxes before which it held
// something.
class CBoxFrames : public CUserDialogs {
public:
    explicit CBoxFrames(bool paintFirst) : m_window(UserDialogs()), m_paintFirst(paintFirst) { SetUserDialogs(this); }
    ~CBoxFrames() override { SetUserDialogs(&m_window); }
    void ShowNotice(const char* line1, const char* line2) override {
        PaintFirst();
        m_window.ShowNotice(line1, line2);
        m_frames.push_back(Headless::LastPresented());
    }
    bool AskYesNo(const char* line1, const char* line2) override {
        PaintFirst();
        const bool yes = m_window.AskYesNo(line1, line2);
        m_frames.push_back(Headless::LastPresented());
        return yes;
    }

    std::vector<CSurface> m_frames;
    int m_heldBefore = 0;

private:
    void PaintFirst() {
        if (!m_paintFirst) return;
        const CSurface before = g_backBuffer;
        PaintHeldDrawing();
        if (!std::equal(before.Pixels(), before.Pixels() + before.Width() * before.Height(), g_backBuffer.Pixels()))
            ++m_heldBefore;
    }

    CUserDialogs& m_window;
    bool m_paintFirst;
};

}  // namespace

// A notice in the middle of a run (an injury on a human club) stands over the progress screen and
// the result strip as they were drawn before it, though their pixels wait for a frame to be shown:
// every box's frame is the one that painting everything at once gives.
TEST_F(SimulationDrivers, ANoticeDuringARunStandsOverTheProgressDrawnBeforeIt) {
    std::vector<CSurface> frames[2];
    int heldBefore = 0;
    for (const bool paintFirst : {false, true}) {
        if (paintFirst) {
            game_fixture::RemoveLeague(m_root);
            m_root = season_fixture::CreateLeague(m_teams, m_subLeagues);
        }
        WriteInjuryFortnight();
        CBoxFrames boxes(paintFirst);
        CScheduleScreen screen;
        screen.SimulateWeek();
        frames[paintFirst] = boxes.m_frames;
        heldBefore = boxes.m_heldBefore;
    }
    ASSERT_FALSE(frames[false].empty()) << "no notice in a week";
    ASSERT_EQ(frames[true].size(), frames[false].size());
    EXPECT_GT(heldBefore, 0) << "nothing was waiting to be painted under a notice";
    for (size_t i = 0; i < frames[false].size(); ++i) {
        const CSurface& held = frames[false][i];
        const CSurface& atOnce = frames[true][i];
        ASSERT_EQ(held.Width() * held.Height(), atOnce.Width() * atOnce.Height());
        EXPECT_TRUE(std::equal(held.Pixels(), held.Pixels() + held.Width() * held.Height(), atOnce.Pixels()))
            << "notice " << i;
    }
}

namespace {

// Every file of the active league folder, the journal included, by path.
std::map<std::string, std::string> LeagueFolderImage() {
    std::map<std::string, std::string> image;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(g_programFolder + g_leagueName)))
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            image[entry.path().string()] = std::string((std::istreambuf_iterator<char>(in)), {});
        }
    return image;
}

}  // namespace

// A save that cannot be made durable (here: the journal passes a file-size limit, as on a full
// disk) is told in one box naming the league and the reason; the running league is read back, so
// that memory and disk stand as before the step, the run stops, and Quit's save afterwards writes
// nothing of the lost step. Once the disk takes writes again, the same day plays.
TEST_F(SimulationDrivers, ASaveThatFailsIsToldAndLeavesTheLeagueAsBeforeTheStep) {
    WriteSeason(10);
    ASSERT_TRUE(SaveRunningLeague());
    const auto before = LeagueFolderImage();
    const int players = g_players.GetSize();
    struct CRun {
        const char* m_what;
        void (CScheduleScreen::*m_run)();
        const char* m_lost;
    };
    const CRun runs[] = {
        {"Sim Day", &CScheduleScreen::SimulateDay, "Nothing of this day was kept."},
        {"Sim Week", &CScheduleScreen::SimulateWeek, "Nothing of these days was kept."},
    };
    CScheduleScreen screen;
    for (const CRun& run : runs) {
        SCOPED_TRACE(run.m_what);
        m_texts.clear();
        {
            CFileSizeLimit limit(4096);
            (screen.*run.m_run)();
        }
        g_command = 0;
        EXPECT_TRUE(Drew("SEASON.LG could not be saved (a file grew beyond the size allowed)."));
        EXPECT_TRUE(Drew(run.m_lost));
        EXPECT_TRUE(LeagueFolderImage() == before);
        EXPECT_EQ(g_league->m_currentDay, 1);
        EXPECT_EQ(screen.m_displayedDay, 1);
        EXPECT_EQ(g_players.GetSize(), players);
        EXPECT_EQ(g_simulating, 0);
    }
    // What memory holds is what the disk holds: Quit's save changes no byte.
    EXPECT_TRUE(SaveRunningLeague());
    EXPECT_TRUE(LeagueFolderImage() == before);
    screen.SimulateDay();
    EXPECT_EQ(g_league->m_currentDay, 2);
    CScheduleDay day;
    day.Read(1);
    EXPECT_EQ(day.m_record.m_slots[0].m_played, 1);
}

// In an internet league a game is marked started on the disk before its first pitch, beside the
// save that a kill (here: a save that fails) loses with the game: the league keeping it is told,
// through the exchange file of the game played again, that it was restarted.
TEST_F(SimulationDrivers, InAnInternetLeagueAGameBegunStaysMarkedStartedWhenItsSaveIsLost) {
    g_league->m_internetLeague = 1;
    WriteSeason(3);
    ASSERT_TRUE(SaveRunningLeague());
    CScheduleScreen screen;
    {
        CFileSizeLimit limit(4096);
        screen.PlayGame(1, true);
    }
    g_command = 0;
    EXPECT_TRUE(Drew("Nothing of this game was kept."));
    CScheduleDay day;
    day.Read(1);
    EXPECT_EQ(day.m_record.m_slots[1].m_started, 1);
    EXPECT_EQ(day.m_record.m_slots[1].m_played, 0);
    EXPECT_EQ(day.m_record.m_slots[0].m_started, 0);
    // Played again, with its results exported ("Yes"): the file says the game was restarted.
    const CString path = LeagueFilePath("EXPIMP/GAME" + IntToText(day.m_record.m_slots[1].m_gameNumber) + ".EXP");
    Headless::QueueKey(VK_RETURN);
    screen.PlayGame(1, true);
    std::ifstream file(ResolvePath(path), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_GE(bytes.size(), 24u);
    EXPECT_EQ(bytes[bytes.size() - 4], 1);
    day.Read(1);
    EXPECT_EQ(day.m_record.m_slots[1].m_played, 1);
}

// A save whose journal was written but cannot be applied, even when tried again, closes the
// league: the box says the save is finished at the next load, the journal stays, and the
// drivers play nothing more on it.
TEST_F(SimulationDrivers, ASaveLeftInItsJournalClosesTheLeagueUntilItIsFinished) {
    WriteSeason(3);
    const std::string folder = std::string(g_programFolder + g_leagueName);
    {
        CLeagueSave save;
        FILE* file = OpenTextFile(LeagueFilePath("blocked.dat"), "w");
        ASSERT_NE(file, nullptr);
        std::fclose(file);
        ASSERT_TRUE(std::filesystem::create_directory(folder + "/blocked.dat"));
    }
    EXPECT_TRUE(ReportFailedSave("Nothing of this day was kept."));
    g_command = 0;
    EXPECT_TRUE(Drew("It is finished when the league is next loaded."));
    EXPECT_FALSE(g_league->IsLoaded());
    EXPECT_TRUE(std::filesystem::exists(folder + "/journal.dat"));
    const auto before = LeagueFolderImage();
    CScheduleScreen screen;
    screen.SimulateDay();
    screen.SimulateWeek();
    EXPECT_TRUE(LeagueFolderImage() == before);
    std::filesystem::remove(folder + "/blocked.dat");
    EXPECT_TRUE(RecoverLeague(g_programFolder + g_leagueName));
    EXPECT_TRUE(std::filesystem::is_regular_file(folder + "/blocked.dat"));
}
