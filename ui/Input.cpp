/*
 * Turns platform events into a few globals that screens poll: the pointer position, the click flag
 * and the command code. DispatchInput is the one place that applies an event to all of them.
 * PumpMessage, TakeWaitingEvent and PollClick differ in how they take the event off the queue
 * before passing it there.
 */
#include "ui/Input.h"

#include "ui/Window.h"

int g_command = 0;
unsigned char g_mouseDown = 0;

namespace {
int g_mouseX = 0;
int g_mouseY = 0;
}  // namespace

void DispatchInput(const PlatformEvent& event) {
    switch (event.type) {
        case PlatformEvent::MouseMove:
            g_mouseX = event.x;
            g_mouseY = event.y;
            break;
        case PlatformEvent::MouseDown:
            g_mouseX = event.x;
            g_mouseY = event.y;
            g_mouseDown = 1;
            break;
        case PlatformEvent::MouseUp:
            g_mouseX = event.x;
            g_mouseY = event.y;
            g_mouseDown = 0;
            break;
        case PlatformEvent::Close:
            g_command = CMD_QUIT;   // the window stays open; the running loop ends
            break;
        case PlatformEvent::Expose:
            PresentScreen();
            break;
        default:
            break;
    }
}

// An empty queue hands back a default event, so a caller that looks at it afterwards doesn't act
// on the previous one.
bool PumpMessage(PlatformEvent& event) {
    if (!PlatformPeekEvent(event, true)) {
        event = PlatformEvent();
        PlatformDelay(1);
        return false;
    }
    DispatchInput(event);
    return true;
}

bool TakeWaitingEvent(PlatformEvent& event) {
    if (!PlatformEventWaiting() || !PlatformPeekEvent(event, true)) return false;
    DispatchInput(event);
    return true;
}

bool PollClick() {
    PlatformEvent event;
    // The event is only looked at first; anything but a press stays queued for the loop's own
    // pump.
    if (PlatformPeekEvent(event, false) && event.type == PlatformEvent::MouseDown) {
        PlatformPeekEvent(event, true);
        DispatchInput(event);
    }
    bool clicked = g_mouseDown != 0;
    // Clearing the flag makes one press count once, even while the button is still held.
    g_mouseDown = 0;
    return clicked;
}

int GetMouseX() { return g_mouseX; }
int GetMouseY() { return g_mouseY; }

void WaitMouseUp() {
    // PollClick may already have cleared the flag while the button is down, so it is set again
    // here; otherwise the loop would end before the release.
    g_mouseDown = 1;
    PlatformEvent event;
    while (g_mouseDown) PumpMessage(event);
    g_mouseDown = 0;
}

void WaitKeyUp() {
    PlatformEvent event;
    for (;;) {
        if (!PlatformPeekEvent(event, true)) {
            PlatformDelay(1);
            continue;
        }
        if (event.type == PlatformEvent::KeyUp) return;
        // A close request is not swallowed: the running loop still has to end.
        if (event.type == PlatformEvent::Close) {
            g_command = CMD_QUIT;
            return;
        }
    }
}

void IdleHook() {}
void BeginDrawHook() {}
void EndDrawHook() {}
