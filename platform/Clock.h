#pragma once
#include <cstdint>

// Milliseconds of a monotonic wall clock.
int64_t MonotonicMs();
