#pragma once
#include "ui/Screen.h"

// "MASTER HTML EXPORT OPTIONS": the destination folder, the page switches, the days of box
// scores and the three colour tags of the pages, edited in the league object for this run of
// the program (never saved with the league).
class CHtmlExportOptionsScreen : public CScreen {
public:
    CHtmlExportOptionsScreen() { Draw(); }
    void Draw() override;
    void HandleCommand(int command) override;
    // 1000 on CONTINUE; 0 on Cancel, Esc or a close request, which leave CMD_QUIT in g_command.
    int Run();
};
