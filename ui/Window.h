#pragma once
#include "platform/Surface.h"

// The window, the back buffer and presentation.
extern CSurface g_backBuffer;   // 800 x 600, every screen draws here

// Creates and shows the window and the surfaces; 0, or -1 (no window) / -2 (no surfaces)
// after the failure message has been shown.
int InitApp();
void ReleaseDirectDraw();
void AcquireBackDC();
void ReleaseBackDC();
// True between AcquireBackDC and ReleaseBackDC (bookkeeping only: drawing always reaches
// the back buffer).
bool BackDCAcquired();
// Copies the whole back buffer to the window, then resets the drawing state
// (transparent text, alignment 0, font 1, text colour 100).
void PresentScreen();
// PresentScreen, then transparent background mode. Screens call it at the end of drawing.
void FlipScreen();
// Waits ms milliseconds (none for 0 or less) while the window keeps the events that arrive.
void Delay(int ms);
