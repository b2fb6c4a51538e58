#pragma once
#include "platform/String.h"

// A club's name and abbreviation by its team number, read from Teams.dat on every call (nothing
// is cached, so a renamed club shows its new name at once). A number past the end of the file,
// or a missing file, gives an empty text.
CString GetTeamName(int teamNumber);
CString GetTeamAbbreviation(int teamNumber);
