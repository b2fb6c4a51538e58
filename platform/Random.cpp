/*
 * Holds the state behind Rand: a seed starting at 1, and a replacement source whose presence
 * g_scripted mirrors, so SetRandomSource sets both together.
 */
#include "platform/Random.h"

#include <utility>

namespace {
std::function<int(int)> g_randSource;
}  // namespace

namespace random_state {
uint32_t g_seed = 1;
bool g_scripted = false;
int ScriptedRand(int range) { return g_randSource(range); }
}  // namespace random_state

void Srand(unsigned seed) { random_state::g_seed = seed; }

void SetRandomSource(std::function<int(int)> source) {
    g_randSource = std::move(source);
    random_state::g_scripted = static_cast<bool>(g_randSource);
}
