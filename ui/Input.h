#pragma once
#include "platform/Backend.h"

// The current command code: 0 none, a button's code when it fires, CMD_QUIT to end a loop.
extern int g_command;
constexpr int CMD_QUIT = 99999;
// The click flag: set by a press of the left button, cleared by its release.
extern unsigned char g_mouseDown;

// Virtual-key codes the screens map.
enum VirtualKey {
    VK_BACK = 8, VK_RETURN = 13, VK_ESCAPE = 27, VK_PRIOR = 33, VK_NEXT = 34, VK_END = 35, VK_HOME = 36,
    VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40
};

// Hands one event to the window layer: pointer position, click flag, close and repaint.
void DispatchInput(const PlatformEvent& event);
// Takes one pending event off the queue and dispatches it; false when none is waiting
// (the caller's pass then idles briefly, so that polling loops do not spin a core).
bool PumpMessage(PlatformEvent& event);
// Takes one waiting event and dispatches it like PumpMessage, without waiting when there is
// none (false then).
bool TakeWaitingEvent(PlatformEvent& event);

// True once for each press of the left button. A waiting press is taken off the queue and
// dispatched here, so the loop's own pump never sees it a second time.
bool PollClick();
int GetMouseX();
int GetMouseY();
void WaitMouseUp();
void WaitKeyUp();

void IdleHook();
void BeginDrawHook();
void EndDrawHook();
