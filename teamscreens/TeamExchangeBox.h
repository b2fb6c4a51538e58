#pragma once
#include "model/Team.h"
#include "platform/String.h"

// The information box that tells the outcome of a team export or import; path is the
// exchange file's path, shown where the message names the file.
void ShowTeamExchangeResult(TeamExchangeResult result, const CString& path);
