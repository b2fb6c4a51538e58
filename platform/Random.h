#pragma once
#include <functional>

// The game's own 15-bit generator (0..32767), the classic linear congruential one:
// state = state * 214013 + 2531011, result = (state >> 16) & 0x7FFF.
// `range` is the number of values the caller makes of the draw (RandomRange(n) tells n; 0 for a
// raw draw): the generator ignores it, a scripted source can check it.
int Rand(int range = 0);
void Srand(unsigned seed);

// Tests may replace the generator by a scripted source, which is told the range of each draw;
// an empty function restores it.
void SetRandomSource(std::function<int(int range)> source);
