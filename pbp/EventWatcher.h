#pragma once
#include <functional>

class CGame;

// Hears every event a game reports, once it has been logged and, in a watched game, told: a
// tally of the plays kept by a test or a tool. The game itself sets none.
using CEventWatcher = std::function<void(const CGame& game, int code)>;
void SetEventWatcher(CEventWatcher watcher);
