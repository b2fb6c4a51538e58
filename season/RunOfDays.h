#pragma once

class CGame;
struct CScheduleDayRecord;
struct CScheduleSlot;

// What a run of days shows while it plays and how the user stops it: the schedule screen draws
// each result and the progress and takes a key press as a stop. Without a screen nothing is
// drawn and a run goes on to its end.
class CRunOfDaysView {
public:
    virtual ~CRunOfDaysView() = default;
    // Before the first day of a run of several.
    virtual void RunStarts() {}
    // A simulated game is over on the field; its end (statistics, box score) follows.
    virtual void GamePlayed(const CGame& /*game*/) {}
    // After a simulated game's end; jumpedIn when the user watched part of it.
    virtual void GameDone(bool /*jumpedIn*/) {}
    // The pause between simulated games that the options ask for.
    virtual void PauseBetweenGames(int /*ms*/) {}
    // After each simulated day.
    virtual void DayDone() {}
    // Whether the user asked to stop since he was last asked.
    virtual bool StopAsked() { return false; }
};

// What the runs did and where their time went.
struct CRunFigures {
    int games = 0;
    int days = 0;
    double secondsInGames = 0;
    double secondsAdvancing = 0;
    double secondsDrawing = 0;
};

// The season's run of days: single games of a day, a simulated day, week, month, the season and
// the postseason, each saved as one.
class CRunOfDays {
public:
    CRunOfDays();
    explicit CRunOfDays(CRunOfDaysView& view) : m_view(view) {}

    // Plays one slot of the day (watched unless quick), saved with the day it completes.
    void PlayGame(int dayNumber, int slot, bool quick);
    // Quick-simulates every open game of the league's current day; the longer runs repeat it
    // until their end or a stop.
    void SimulateDay();
    void SimulateWeek();
    void SimulateMonth();
    void SimulateSeason(bool stopBeforePlayoffs);

    bool m_stopRequested = false;
    CRunFigures m_figures;

private:
    // Plays one slot's game (the started mark written first); returns the game, played or
    // not, for the caller to read and delete, or null when the slot holds no game.
    CGame* PlaySlot(CScheduleDayRecord& day, int dayNumber, int slot, bool quick);
    // Copies an ended game's result into its slot and credits a postseason win.
    void StoreResult(CScheduleSlot& slot, const CGame& game);
    // Simulates days until the run's end test holds or a stop is asked for; every player is
    // written once at the end.
    template <class TEnd>
    void RunDays(TEnd isOver);
    // SimulateDay's day under its own save.
    void SimulateDaySaved();

    CRunOfDaysView& m_view;
};
