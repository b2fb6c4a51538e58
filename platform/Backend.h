#pragma once
#include "platform/Surface.h"

// What the window layer hands to the game: mouse, keys (Windows virtual-key codes),
// typed characters (Windows-1252), close requests and repaint requests.
struct PlatformEvent {
    enum Type { None, MouseMove, MouseDown, MouseUp, KeyDown, KeyUp, Char, Close, Expose };
    Type type = None;
    int x = 0;      // pointer position in back-buffer pixels (mouse events)
    int y = 0;
    int key = 0;    // virtual-key code (KeyDown, KeyUp)
    char ch = 0;    // the typed character (Char)
};

// Two implementations share this interface: the SDL2 window of the game and the headless
// backend of the tests. Exactly one of them is linked into a program.
bool PlatformOpenWindow(const char* title, int width, int height);
void PlatformCloseWindow();
// Whether the drawing calls paint the back buffer's pixels: the window's always do; a headless
// test that reads no pixel may spare them (Headless::PaintPixels).
bool PlatformPaintsPixels();
// Shows the whole back buffer in the window at once.
void PlatformPresent(const CSurface& backBuffer);
// Takes (remove) or looks at (keep) the next pending event without waiting; false when none.
bool PlatformPeekEvent(PlatformEvent& event, bool remove);
// Whether an event is queued now; never waits. (A headless script that has run dry holds none:
// its closing event is for loops that wait for input.)
bool PlatformEventWaiting();
// Waits ms milliseconds on a monotonic clock, keeping events that arrive meanwhile.
void PlatformDelay(int ms);
// A modal message for failures before the game can draw its own boxes.
void PlatformShowMessage(const char* caption, const char* text);
