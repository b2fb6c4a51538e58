#pragma once
#include "ui/Screen.h"

// The commissioner's "SCHEDULE": one day of schedule.dat at a time, with the season's opening
// day, the all-star day and the weekday the year starts on; games and series are added and
// deleted, the schedule erased, generated or reported. Every change is in schedule.dat at once.
class CEditScheduleScreen : public CScreen {
public:
    CEditScheduleScreen(int displayedDay, int yearStartWeekday);
    void Draw() override;
    void HandleCommand(int command) override;

    void DrawDayView();
    void AddGame();
    void AddSeries();
    void DeleteGame(int slot);
    void ShiftYearStart();
    void WriteScheduleReport();

    int m_displayedDay;
    int m_yearStartWeekday;

private:
    void DrawDates();
    void AskOpeningDay();
    void AskAllStarDay();
    void ClearSchedule();
    void GenerateSchedule();
    // The visiting and home clubs; false when a chooser was closed without a choice.
    bool ChooseTeams(int& away, int& home);
};
