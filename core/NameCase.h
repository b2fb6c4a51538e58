#pragma once
#include "platform/String.h"

// True for a name as a source written in one case gives it: a run of three capitals ("SMITH",
// "McDONALD", "O'NEILL") or no capital at all ("smith"). Such a source's names are re-cased;
// every other name is kept as written: both cases ("McDonald", "DePhillips", "O'Brien") and
// initials ("C. J.", "CC").
bool NameNeedsRecasing(const CString& name);
