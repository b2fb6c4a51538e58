/*
 * Reads the steady clock, which changes to the system time don't move.
 */
#include "platform/Clock.h"

#include <chrono>

int64_t MonotonicMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
