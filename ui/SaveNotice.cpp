/*
 * Commits a league save and shows a message when the commit fails.
 */
#include "ui/SaveNotice.h"

#include "core/Journal.h"
#include "ui/Dialogs.h"

void TellIfNotSaved(CLeagueSave& save) {
    if (!save.Commit()) ShowInfoBox("The league could not be saved.", "The files keep what they had.");
}
