#pragma once
#include "ui/Screen.h"

class CGame;
struct CScheduleDayRecord;
struct CScheduleSlot;

// The SCHEDULE screen: one day of schedule.dat at a time, where single games are played or
// quick-simulated and days, weeks, months, the season and the postseason are simulated.
class CScheduleScreen : public CScreen {
public:
    CScheduleScreen();
    void Draw() override;
    void HandleCommand(int command) override;

    // The date bar and the game boxes of the displayed day, with their buttons.
    void DrawDay();

    // The drivers. PlayGame plays one slot of the displayed day (watched unless quick);
    // SimulateDay quick-simulates every open game of the league's current day; the longer runs
    // repeat SimulateDay until their end or a stop.
    void PlayGame(int slot, bool quick);
    void SimulateDay();
    void SimulateWeek();
    void SimulateMonth();
    void SimulateSeason(bool stopBeforePlayoffs);
    // The SIMULATE progress screen: date, standings or bracket.
    void DrawProgress();
    // Takes one waiting event: a key press asks the running simulation to stop, and so does a
    // request to close the window, which then closes this screen once the run has saved.
    void PollInterruptKey();
    // A game played in another copy of the program, from its exchange file.
    void ImportGame(int gameNumber, bool confirm);

    bool m_stopRequested = false;
    bool m_closeRequested = false;
    int m_displayedDay = 1;

    // What the simulation drivers did since the screen was made, and where their time went.
    struct CRunFigures {
        int games = 0;
        int days = 0;
        double secondsInGames = 0;
        double secondsAdvancing = 0;
        double secondsDrawing = 0;
    } m_figures;

private:
    // Plays one slot's game (the started mark written first); returns the game, played or
    // not, for the caller to read and delete, or null when the slot holds no game.
    CGame* PlaySlot(CScheduleDayRecord& day, int dayNumber, int slot, bool quick);
    // Copies an ended game's result into its slot and credits a postseason win.
    void StoreResult(CScheduleSlot& slot, const CGame& game);
    void DrawResultStrip(const CGame& game);
    // Simulates days until the run's end test holds or a stop is asked for; every player is
    // written once at the end.
    template <class TEnd>
    void RunDays(TEnd isOver);
    // SimulateDay's day under its own save.
    void SimulateDaySaved();
};
