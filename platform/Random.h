#pragma once
#include <cstdint>
#include <functional>

// The generator's state and whether a scripted source replaces it (Random.cpp): Rand runs for
// every draw of a game, so its common path is inline.
namespace random_state {
extern uint32_t g_seed;
extern bool g_scripted;
int ScriptedRand(int range);
}  // namespace random_state

// The game's own 15-bit generator (0..32767), the classic linear congruential one:
// state = state * 214013 + 2531011, result = (state >> 16) & 0x7FFF.
// `range` is the number of values the caller makes of the draw (RandomRange(n) tells n; 0 for a
// raw draw): the generator ignores it, a scripted source can check it.
inline int Rand(int range = 0) {
    if (random_state::g_scripted) return random_state::ScriptedRand(range);
    random_state::g_seed = random_state::g_seed * 214013u + 2531011u;
    return static_cast<int>((random_state::g_seed >> 16) & 0x7FFF);
}
void Srand(unsigned seed);

// Tests may replace the generator by a scripted source, which is told the range of each draw;
// an empty function restores it.
void SetRandomSource(std::function<int(int range)> source);
