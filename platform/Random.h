#pragma once
#include <functional>

// The game's own 15-bit generator (0..32767), the classic linear congruential one:
// state = state * 214013 + 2531011, result = (state >> 16) & 0x7FFF.
int Rand();
void Srand(unsigned seed);

// Tests may replace the generator by a scripted source; an empty function restores it.
void SetRandomSource(std::function<int()> source);
