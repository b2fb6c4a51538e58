#include "platform/Random.h"

#include <cstdint>
#include <utility>

namespace {
uint32_t g_randState = 1;
std::function<int(int)> g_randSource;
}  // namespace

int Rand(int range) {
    if (g_randSource) return g_randSource(range);
    g_randState = g_randState * 214013u + 2531011u;
    return static_cast<int>((g_randState >> 16) & 0x7FFF);
}

void Srand(unsigned seed) { g_randState = seed; }

void SetRandomSource(std::function<int(int)> source) { g_randSource = std::move(source); }
