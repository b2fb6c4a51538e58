#pragma once
#include "ui/Screen.h"

// The HTML site of the league. Until the site writer exists, the options screen answers
// "cancel" and the generator writes nothing.
class CHtmlExportOptionsScreen : public CScreen {
public:
    void Draw() override {}
    // 1000 when the user continues, 0 when he cancels.
    int Run() { return 0; }
};

void GenerateHtmlSite();
