#pragma once
#include "model/Team.h"
#include "platform/String.h"

// The information box that tells the outcome of a team export or import; path is the
// exchange file's path, shown where the message names the file; refusal, why an import was
// refused, follows the message.
void ShowTeamExchangeResult(TeamExchangeResult result, const CString& path, const CString& refusal = CString());
