#pragma once
#include "core/Journal.h"
#include "model/FailedSave.h"

// Runs a step that writes league files under one save. A save that fails is told, with what was
// lost, and the running league is read back from its files (ReportFailedSave). True when saved.
template <class TStep>
bool SaveLeagueStep(TStep step, const char* lostLine = "Nothing of this change was kept.") {
    {
        CLeagueSave save;
        step();
    }
    return !ReportFailedSave(lostLine);
}
