#pragma once
#include "platform/String.h"

// An injury's length in words: "full season" (255), "career over" (254), "6 days", "one week",
// "1-2 weeks", "3 weeks".
CString InjuryDurationText(int days);
