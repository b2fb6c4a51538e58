#pragma once
#include <vector>

#include "platform/Surface.h"

// Script and inspection of the headless backend (linked into tests only).
// When the script runs dry, the backend first releases a held mouse button or key and then
// answers every poll with a close request, so that every screen loop of a test ends.
namespace Headless {
void Reset();
void QueueMouseMove(int x, int y);
void QueueMouseDown(int x, int y);
void QueueMouseUp(int x, int y);
void QueueClick(int x, int y);             // move, press, release
void QueueKeyDown(int vk);
void QueueKeyUp(int vk);
void QueueKey(int vk, char ch = 0);        // press, the typed character if any, release
void QueueText(const char* text);          // one key and character per letter
void QueueClose();
int PendingEvents();
bool RanDry();                              // true once a poll found the script empty
int PresentCount();
// A test that reads no pixel may spare their painting (long runs of watched games): the drawing
// calls still measure and place every text and hand it to the text observer, delays are still
// recorded, but no pixel is painted into the back buffer and no copy is kept at a presentation
// (the last one kept stays). Reset paints again.
void PaintPixels(bool paint);
// The scripted clock: every delay asked for since Reset, in milliseconds, in order (none waits).
const std::vector<int>& Delays();
const CSurface& LastPresented();

// The last message of PlatformShowMessage (empty when none since Reset) and how many came.
const char* LastMessageCaption();
const char* LastMessageText();
int MessageCount();
// Makes PlatformOpenWindow fail (to test the start-up's failure path); Reset clears it.
void FailOpenWindow(bool fail);
bool WindowOpen();
}  // namespace Headless
