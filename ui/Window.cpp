// The window, the back buffer and presentation, on the platform backend. The
// window's client area is the whole 800 x 600 back buffer, so the outer-
// rectangle mapping of the original is not needed: back-buffer pixels are window pixels.
#include "ui/Window.h"

#include <new>

#include "platform/Backend.h"
#include "ui/Dialogs.h"
#include "ui/Graphics.h"

CSurface g_backBuffer;

namespace {

constexpr const char* kWindowTitle = "Brindlemark 2";
constexpr int kBackBufferWidth = 800;
constexpr int kBackBufferHeight = 600;

bool g_backDCAcquired = false;

// The surface step of the DirectDraw set-up: the back buffer, then the picture surfaces.
// Memory is the only thing that can fail here; it is reported as DirectDraw reported it.
bool InitDirectDraw() {
    PaintHeldDrawing();
    try {
        g_backBuffer.Create(kBackBufferWidth, kBackBufferHeight);
        CreatePictureSurfaces();
    } catch (const std::bad_alloc&) {
        PlatformShowMessage("CreateSurface: Backbuffer", "OUTOFMEMORY");
        ReleaseDirectDraw();
        return false;
    }
    return true;
}

}  // namespace

int InitApp() {
    if (!PlatformOpenWindow(kWindowTitle, kBackBufferWidth, kBackBufferHeight)) {
        PlatformShowMessage("InitApp", "Error  Init Windows");
        return -1;
    }
    if (!InitDirectDraw()) {
        PlatformShowMessage("InitApp", "Error InitDirectDraw");
        return -2;
    }
    UseWindowDialogs();
    return 0;
}

void ReleaseDirectDraw() {
    PaintHeldDrawing();
    ReleasePictureSurfaces();
    g_backBuffer = CSurface();
}

void AcquireBackDC() {
    g_backDCAcquired = true;
    SetTransparentText();
}

void ReleaseBackDC() { g_backDCAcquired = false; }

bool BackDCAcquired() { return g_backDCAcquired; }

void PresentScreen() {
    PaintHeldDrawing();
    ReleaseBackDC();
    PlatformPresent(g_backBuffer);
    AcquireBackDC();
    SetTransparentText();
    SetAlign(0);
    SelectFontIndex(1);
    SetTextColorIndex(100);
}

void FlipScreen() {
    PresentScreen();
    SetTransparentText();
}

void Delay(int ms) {
    if (ms > 0) PlatformDelay(ms);
}
