#pragma once
#include <cstdint>

#include "platform/String.h"

// The batted-ball phrase that a ball-in-play line can hold back to print at the front of the
// next direction line of the same event. Both flags are cleared at every event.
extern CString g_pbpPhrase;
extern uint8_t g_pbpPhrasePending;
extern uint8_t g_pbpPhraseNoHold;
