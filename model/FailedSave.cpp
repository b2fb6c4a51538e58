/*
 * Turns a failed league save into one message box: the failure is taken, settled into an outcome
 * where the league is running, and worded for the user.
 */
#include "model/FailedSave.h"

#include "core/Journal.h"
#include "core/UserDialogs.h"
#include "model/ActiveLeague.h"
#include "model/League.h"

namespace {

CString NotSavedLine(const char* leagueFolderName, const char* what, int error) {
    return CString(leagueFolderName) + what + " (" + SaveFailureReason(error) + ").";
}

}  // namespace

bool ReportFailedSave(const char* lostLine) {
    const CSaveFailure failure = TakeSaveFailure();
    const ESavedStep step = SettleFailedSave(failure);
    if (step == ESavedStep::Saved) return false;
    // Settling comes first because its outcome picks the second text: Dropped shows the caller's
    // line, any other failure promises completion at the next load.
    UserDialogs().ShowInfoBox(NotSavedLine(g_leagueName, " could not be saved", failure.m_error),
                step == ESavedStep::Dropped ? lostLine : "It is finished when the league is next loaded.");
    return true;
}

void ReportUnfinishedSave(const char* leagueFolderName, const char* afterLine) {
    const CSaveFailure failure = TakeSaveFailure();
    UserDialogs().ShowInfoBox(NotSavedLine(leagueFolderName, "'s last save could not be finished", failure.m_error), afterLine);
}
