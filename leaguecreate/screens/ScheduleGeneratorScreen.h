#pragma once
#include "leaguecreate/ScheduleGenerator.h"
#include "ui/Screen.h"

// The "GENERATE SCHEDULE" dialog of the schedule editor.
class CScheduleGeneratorScreen : public CScreen, public CScheduleGeneration {
public:
    CScheduleGeneratorScreen();
    void Draw() override;
    void HandleCommand(int command) override;
    // Shows the wait box and generates; a refusal is told in an information box.
    void Generate();
};
