#pragma once
#include <cstdint>

#include "core/Helpers.h"
#include "season/RunOfDays.h"
#include "ui/Screen.h"
#include "ui/Window.h"

class CGame;

// The SCHEDULE screen: one day of schedule.dat at a time, where single games are played or
// quick-simulated and days, weeks, months, the season and the postseason are simulated.
class CScheduleScreen : public CScreen, private CRunOfDaysView {
public:
    CScheduleScreen();
    void Draw() override;
    void HandleCommand(int command) override;

    // The date bar and the game boxes of the displayed day, with their buttons.
    void DrawDay();

    // The run of days on the displayed day: PlayGame plays one slot (watched unless quick);
    // SimulateDay quick-simulates every open game of the league's current day; the longer runs
    // repeat SimulateDay until their end or a stop, and show the day they reached.
    void PlayGame(int slot, bool quick) { m_run.PlayGame(m_displayedDay, slot, quick); }
    void SimulateDay();
    void SimulateWeek();
    void SimulateMonth();
    void SimulateSeason(bool stopBeforePlayoffs);
    // The SIMULATE progress screen: date, standings or bracket.
    void DrawProgress();
    // A run shows a picture of its progress at most once in this many milliseconds.
    static constexpr int64_t kFrameMs = 100;
    // A game played in another copy of the program, from its exchange file.
    void ImportGame(int gameNumber, bool confirm);

    bool m_closeRequested = false;
    int m_displayedDay = 1;
    CRunOfDays m_run{*this};

private:
    // What the run shows: each game's result strip and the progress screen; a key press or a
    // request to close the window stops it, and the close request then closes this screen once
    // the run has saved.
    void RunStarts() override { DrawProgress(); }
    void GamePlayed(const CGame& game) override;
    void GameDone(bool jumpedIn) override;
    void PauseBetweenGames(int ms) override { Delay(ms); }
    void DayDone() override;
    bool StopAsked() override;

    // The progress is shown at a bounded rate: a quick game takes less time than showing a picture
    // in the window, so each result strip and each day's progress is drawn, and the picture is
    // shown only once a frame's time has passed since the last one shown; the run's last picture
    // is shown when it ends. Their pixels are held (CHeldPainting) until a picture is shown or a
    // notice is drawn over it, so that the many never shown are not painted.
    void DrawProgressPicture();
    void ShowWhenDue();
    void ShowOwedFrame();
    int64_t m_frameShownMs = 0;
    bool m_frameOwed = false;  // the back buffer holds something of the run not shown yet
};
