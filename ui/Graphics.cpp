// Drawing primitives and graphics resources on our own back buffer, with the semantics of GDI:
// the colour table, the nine fonts, lines, frames, boxes, stretched pictures with a colour key.
#include "ui/Graphics.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "model/League.h"
#include "platform/Backend.h"
#include "platform/Bmp.h"
#include "platform/Font.h"
#include "ui/Input.h"
#include "ui/ParkBackground.h"
#include "ui/Window.h"

CSurface g_sback1Surface, g_logoSurface, g_list1Surface, g_list2Surface, g_list3Surface, g_sback2Surface,
    g_rat1Surface, g_rat2Surface, g_rat3Surface, g_rat4Surface, g_backgroundSurface, g_buback1Surface,
    g_buback2Surface, g_buback3Surface, g_buback4Surface, g_depthoSurface, g_eckeSurface, g_ecke2Surface,
    g_schedb1Surface, g_fieldb1Surface, g_field1Surface, g_scorebSurface, g_preback1Surface, g_preback2Surface,
    g_preback3Surface, g_hofSurface;

int g_drawColor = 0;

namespace {

constexpr int kLastColor = 19;     // pens and brushes 0..19
constexpr int kNoColorKey = 1000;  // BlitSurface key that copies every pixel

constexpr uint32_t kColorTable[16] = {
    MakeRgb(0, 0, 0),       MakeRgb(0, 0, 100),     MakeRgb(200, 0, 0),     MakeRgb(0, 150, 0),
    MakeRgb(200, 200, 200), MakeRgb(100, 100, 100), MakeRgb(255, 255, 0),   MakeRgb(0, 220, 220),
    MakeRgb(250, 250, 100), MakeRgb(100, 250, 100), MakeRgb(0, 150, 255),   MakeRgb(247, 239, 222),
    MakeRgb(255, 150, 0),   MakeRgb(255, 150, 150), MakeRgb(0, 100, 50),    MakeRgb(245, 245, 230),
};

// The three font files of Graphics/ with the system's Liberation files of the same faces,
// used when a file of the program folder is missing.
struct FontFamily {
    const char* face;          // the face name of the table
    const char* file;          // Graphics/<file><suffix>.ttf
    const char* systemFile;    // the Debian fonts-liberation2 file
};
constexpr FontFamily kTimes = {"Times New Roman", "timesm", "LiberationSerif"};
constexpr FontFamily kCourier = {"Courier New", "courm", "LiberationMono"};
constexpr FontFamily kArial = {"Arial", "arialm", "LiberationSans"};
constexpr const char* kSystemFontFolder = "/usr/share/fonts/truetype/liberation2/";

struct FontEntry {
    const FontFamily* family;
    int height;   // cell height, 0 = default
    int width;    // average character width, 0 = default
    int weight;
    bool italic;
};

// Fonts 1 to 9 of the table; font 4 names no face and asks for a roman one: Times.
constexpr FontEntry kFontEntries[10] = {
    {nullptr, 0, 0, 0, false},
    {&kTimes, 0, 0, 500, false},
    {&kTimes, 30, 0, 500, false},
    {&kCourier, 0, 10, 500, false},
    {&kTimes, 22, 0, 700, true},
    {&kTimes, 16, 0, 600, false},
    {&kCourier, 0, 10, 700, false},
    {&kTimes, 16, 0, 500, false},
    {&kTimes, 15, 0, 500, false},
    {&kArial, 15, 0, 500, false},
};

CFont g_fonts[10];

// The text state of the back buffer's device context.
int g_textColorIndex = 0;
int g_selectedFont = 1;
int g_align = 0;

struct PictureSlot {
    CSurface* surface;
    const char* file;  // in Graphics/ of the program folder; null for the background
    int width;
    int height;
};

// The picture surfaces in the order they are made, with their fixed sizes.
const PictureSlot kPictures[] = {
    {&g_sback1Surface, "sback1.bmp", 300, 20},    {&g_logoSurface, "logo.bmp", 500, 99},
    {&g_list1Surface, "list1.bmp", 400, 400},     {&g_list2Surface, "list2.bmp", 400, 400},
    {&g_list3Surface, "list3.bmp", 400, 400},     {&g_sback2Surface, "sback2.bmp", 300, 50},
    {&g_rat1Surface, "rat1.bmp", 50, 50},         {&g_rat2Surface, "rat2.bmp", 50, 50},
    {&g_rat3Surface, "rat3.bmp", 50, 50},         {&g_rat4Surface, "rat4.bmp", 50, 50},
    {&g_backgroundSurface, nullptr, 800, 600},    {&g_buback1Surface, "buback1.bmp", 200, 100},
    {&g_buback2Surface, "buback2.bmp", 200, 100}, {&g_buback3Surface, "buback3.bmp", 200, 55},
    {&g_buback4Surface, "buback4.bmp", 200, 55},  {&g_depthoSurface, "deptho.bmp", 640, 480},
    {&g_eckeSurface, "ecke.bmp", 265, 37},        {&g_ecke2Surface, "ecke2.bmp", 500, 50},
    {&g_schedb1Surface, "schedb1.bmp", 200, 65},  {&g_fieldb1Surface, "fieldb1.bmp", 200, 65},
    {&g_field1Surface, "field1.bmp", 600, 480},   {&g_scorebSurface, "scoreb.bmp", 400, 45},
    {&g_preback1Surface, "preback1.bmp", 250, 45}, {&g_preback2Surface, "preback2.bmp", 250, 45},
    {&g_preback3Surface, "preback3.bmp", 250, 45}, {&g_hofSurface, "hof.bmp", 300, 80},
};

// Coordinates beyond this are not drawn at all (a line that long would only be clipped).
constexpr int kCoordinateLimit = 1 << 20;

bool WithinLimit(int value) { return value > -kCoordinateLimit && value < kCoordinateLimit; }

// The colour of lines, frames and boxes, after reducing g_drawColor to 19 as every drawing
// operation does first.
uint32_t DrawColor() {
    if (g_drawColor > kLastColor) g_drawColor = kLastColor;
    return GetPaletteColor(g_drawColor);
}

// Painting held back by a CHeldPainting: each call with what it paints, in the order drawn.
struct CHeldPaint {
    enum Kind { kFill, kCopy, kText, kLine } kind;
    // fill: its corners; copy: x, y, width, height; text: left, top; line: its ends
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    uint32_t color = 0;   // fill, text, line
    int key = 0;          // copy
    const CSurface* picture = nullptr;
    CFont* font = nullptr;
    CString text = CString();
    // The pixels of the back buffer it may change.
    CFont::InkBox box = {};
};
std::vector<CHeldPaint> g_heldPaints;
int g_holdDepth = 0;

// True while painting is held; otherwise what is held is painted first, so that what is painted
// now lands over it as it was drawn.
bool PaintingHeld() {
    if (g_holdDepth > 0) return true;
    PaintHeldDrawing();
    return false;
}

bool IsInside(const CFont::InkBox& inner, const CFont::InkBox& outer) {
    return inner.right <= inner.left || inner.bottom <= inner.top ||
           (inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right && inner.bottom <= outer.bottom);
}

// Holds a painting that may change the pixels of [left,right) x [top,bottom). One that paints
// every pixel of that box (opaque: a fill, a copy without a colour key) leaves nothing to paint
// of what was held inside the box before it: a text held between them blends differently only
// inside the box, which the opaque painting covers.
void HoldPaint(CHeldPaint paint, int left, int top, int right, int bottom, bool opaque) {
    paint.box = {std::max(left, 0), std::max(top, 0), std::min(right, g_backBuffer.Width()),
                 std::min(bottom, g_backBuffer.Height())};
    if (opaque) std::erase_if(g_heldPaints, [&](const CHeldPaint& held) { return IsInside(held.box, paint.box); });
    g_heldPaints.push_back(std::move(paint));
}

void PaintRect(int left, int top, int right, int bottom, uint32_t color) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, g_backBuffer.Width());
    bottom = std::min(bottom, g_backBuffer.Height());
    for (int y = top; y < bottom; ++y)
        std::fill_n(g_backBuffer.Pixels() + static_cast<size_t>(y) * g_backBuffer.Width() + left,
                    std::max(right - left, 0), color);
}

// Fills [left,right) x [top,bottom) clipped to the back buffer.
void FillRect(int left, int top, int right, int bottom, uint32_t color) {
    if (!PlatformPaintsPixels()) return;
    if (PaintingHeld())
        HoldPaint({.kind = CHeldPaint::kFill, .x1 = left, .y1 = top, .x2 = right, .y2 = bottom, .color = color}, left,
                  top, right, bottom, true);
    else
        PaintRect(left, top, right, bottom, color);
}

CString FontPath(const FontEntry& entry, bool inProgramFolder) {
    const bool bold = entry.weight >= 600;
    if (inProgramFolder) {
        const char* suffix = bold ? (entry.italic ? "z" : "b") : (entry.italic ? "i" : "");
        return g_programFolder + "Graphics/" + entry.family->file + suffix + ".ttf";
    }
    const char* style = bold ? (entry.italic ? "-BoldItalic" : "-Bold") : (entry.italic ? "-Italic" : "-Regular");
    return CString(kSystemFontFolder) + entry.family->systemFile + style + ".ttf";
}

// The left edge of a text of the given width placed at x with the current alignment.
int AlignedLeft(int x, int width) {
    if ((g_align & 6) == 6) return x - width / 2;
    if ((g_align & 6) == 2) return x - width;
    return x;
}

bool CopyPaints(const CSurface& picture, int x, int y, int width, int height) {
    return !picture.IsEmpty() && width > 0 && height > 0 && WithinLimit(x) && WithinLimit(y) && WithinLimit(width) &&
           WithinLimit(height);
}

void CopyPicture(const CSurface& picture, int x, int y, int width, int height, int key) {
    if (!CopyPaints(picture, x, y, width, height)) return;
    const bool keyed = key != kNoColorKey;
    const uint32_t transparent = static_cast<uint32_t>(key & 0xFFFF);
    const int firstX = std::max(x, 0), lastX = std::min(x + width, g_backBuffer.Width());
    const int firstY = std::max(y, 0), lastY = std::min(y + height, g_backBuffer.Height());
    if (firstX >= lastX || firstY >= lastY) return;
    // A picture copied onto itself is read from a copy.
    const CSurface copy = &picture == &g_backBuffer ? picture : CSurface();
    const CSurface& source = &picture == &g_backBuffer ? copy : picture;
    if (width == source.Width() && height == source.Height()) {
        // At its own size each pixel lands where it is, row by row: a screen's background is
        // copied whole at every redraw.
        const auto count = static_cast<size_t>(lastX - firstX);
        for (int dy = firstY; dy < lastY; ++dy) {
            const uint32_t* src = source.Pixels() + static_cast<size_t>(dy - y) * source.Width() + (firstX - x);
            uint32_t* dst = g_backBuffer.Pixels() + static_cast<size_t>(dy) * g_backBuffer.Width() + firstX;
            if (!keyed) {
                std::memcpy(dst, src, count * sizeof *dst);
                continue;
            }
            for (size_t n = 0; n < count; ++n)
                if (src[n] != transparent) dst[n] = src[n];
        }
        return;
    }
    std::vector<int> columns(static_cast<size_t>(lastX - firstX));
    for (int dx = firstX; dx < lastX; ++dx)
        columns[static_cast<size_t>(dx - firstX)] =
            static_cast<int>(static_cast<int64_t>(dx - x) * source.Width() / width);
    for (int dy = firstY; dy < lastY; ++dy) {
        const int sy = static_cast<int>(static_cast<int64_t>(dy - y) * source.Height() / height);
        const uint32_t* src = source.Pixels() + static_cast<size_t>(sy) * source.Width();
        uint32_t* dst = g_backBuffer.Pixels() + static_cast<size_t>(dy) * g_backBuffer.Width();
        for (int dx = firstX; dx < lastX; ++dx) {
            const uint32_t pixel = src[columns[static_cast<size_t>(dx - firstX)]];
            if (!keyed || pixel != transparent) dst[dx] = pixel;
        }
    }
}

// The stretched copy of BlitSurface: nearest neighbour, destination clipped to the back buffer.
void StretchCopy(const CSurface& picture, int x, int y, int width, int height, int key) {
    if (!PlatformPaintsPixels()) return;
    // The back buffer copied onto itself reads what is held: that is painted first.
    if (&picture == &g_backBuffer) {
        PaintHeldDrawing();
    } else if (PaintingHeld()) {
        if (!CopyPaints(picture, x, y, width, height)) return;
        HoldPaint({.kind = CHeldPaint::kCopy, .x1 = x, .y1 = y, .x2 = width, .y2 = height, .key = key, .picture = &picture},
                  x, y, x + width, y + height, key == kNoColorKey);
        return;
    }
    CopyPicture(picture, x, y, width, height, key);
}

}  // namespace

uint32_t GetPaletteColor(int index) {
    if (index >= 0 && index < 16) return kColorTable[index];
    return MakeRgb(255, 255, 255);
}

void SetTextColorIndex(int index) { g_textColorIndex = index; }

void SelectFontIndex(int font) {
    if (font >= 1 && font <= 9) g_selectedFont = font;
}

void SetAlign(int mode) { g_align = mode; }

// Text is always drawn with a transparent background; there is no opaque mode to leave.
void SetTransparentText() {}

void ResetDrawColor() { g_drawColor = 0; }

int GetTextColorIndex() { return g_textColorIndex; }
int GetSelectedFont() { return g_selectedFont; }
int GetAlign() { return g_align; }

int TextWidth(int font, const char* text) {
    if (font < 1 || font > 9) font = g_selectedFont;
    return g_fonts[font].TextWidth(text);
}

int FontCellHeight(int font) {
    if (font < 1 || font > 9) font = g_selectedFont;
    return g_fonts[font].CellHeight();
}

namespace {

TextObserver g_textObserver = nullptr;

// The narrower cuts of each font, 95, 90 ... 70 percent of its width, loaded when first asked for.
constexpr int kNarrowCuts = 6;
CFont g_narrowFonts[10][kNarrowCuts];

bool LoadFont(CFont& font, int n, double widthScale) {
    const FontEntry& entry = kFontEntries[n];
    return font.Load(FontPath(entry, true), entry.height, entry.width, widthScale) ||
           font.Load(FontPath(entry, false), entry.height, entry.width, widthScale);
}

CFont& NarrowFont(int n, int cut) {
    CFont& font = g_narrowFonts[n][cut];
    if (!font.IsLoaded() && g_fonts[n].IsLoaded()) LoadFont(font, n, 1.0 - 0.05 * (cut + 1));
    return font;
}

// The font n or the widest of its narrower cuts in which the text is at most width pixels wide;
// the narrowest cut (or the font, when no cut could be loaded) when none is.
CFont& FittingFont(int n, const char* text, int width, bool& fits) {
    fits = true;
    if (g_fonts[n].TextWidth(text) <= width) return g_fonts[n];
    CFont* narrowest = &g_fonts[n];
    for (int cut = 0; cut < kNarrowCuts; ++cut) {
        CFont& font = NarrowFont(n, cut);
        if (!font.IsLoaded()) break;
        if (font.TextWidth(text) <= width) return font;
        narrowest = &font;
    }
    fits = false;
    return *narrowest;
}

CString CutForFont(CFont& font, const char* text, int width) {
    // The width of a text is the sum of its characters' advances.
    int length = 0, used = 0;
    for (; text[length]; ++length) {
        const char one[2] = {text[length], 0};
        used += font.TextWidth(one);
        if (used > width) break;
    }
    return CString(text).Left(length);
}

void DrawText(CFont& font, int x, int y, const char* text) {
    if (!text || !WithinLimit(x) || !WithinLimit(y)) return;
    const int width = font.TextWidth(text);
    const int left = AlignedLeft(x, width);
    if (g_textObserver) g_textObserver({x, y, g_textColorIndex, g_selectedFont, g_align, text, left, left + width});
    if (!PlatformPaintsPixels()) return;
    const uint32_t color = GetPaletteColor(g_textColorIndex);
    if (PaintingHeld()) {
        const CFont::InkBox ink = font.InkOf(left, y, text);
        HoldPaint({.kind = CHeldPaint::kText, .x1 = left, .y1 = y, .color = color, .font = &font, .text = text}, ink.left,
                  ink.top, ink.right, ink.bottom, false);
    } else {
        font.Draw(g_backBuffer, left, y, text, color);
    }
}

void DrawFitted(int x, int y, const char* text, int width) {
    if (!text) return;
    bool fits = false;
    CFont& font = FittingFont(g_selectedFont, text, width, fits);
    DrawText(font, x, y, fits ? CString(text) : CutForFont(font, text, width));
}

}  // namespace

void SetTextObserver(TextObserver observer) { g_textObserver = observer; }

void PutText(int x, int y, const char* text) { DrawText(g_fonts[g_selectedFont], x, y, text); }

void PutShadowText(int x, int y, const char* text) {
    const int color = g_textColorIndex;
    SetTextColorIndex(0);
    PutText(x + 2, y + 2, text);
    SetTextColorIndex(color);
    PutText(x, y, text);
}

CString CutToWidth(int font, const char* text, int width) {
    if (font < 1 || font > 9) font = g_selectedFont;
    return text ? CutForFont(g_fonts[font], text, width) : CString();
}

void PutCutText(int x, int y, const char* text, int width) {
    if (text) PutText(x, y, CutToWidth(g_selectedFont, text, width));
}

void PutFittedText(int x, int y, const char* text, int width) { DrawFitted(x, y, text, width); }

void PutFittedShadowText(int x, int y, const char* text, int width) {
    const int color = g_textColorIndex;
    SetTextColorIndex(0);
    DrawFitted(x + 2, y + 2, text, width);
    SetTextColorIndex(color);
    DrawFitted(x, y, text, width);
}

void PutLegend(std::span<const CLegendEntry> entries) {
    constexpr int kLegendGap = 6;
    SetAlign(0);
    for (const CLegendEntry& entry : entries) {
        int end = g_backBuffer.Width() - 2;
        for (const CLegendEntry& other : entries)
            if (other.y == entry.y && other.x > entry.x) end = std::min(end, other.x - kLegendGap);
        SetTextColorIndex(entry.color);
        PutFittedText(entry.x, entry.y, entry.text, end - entry.x);
    }
}

int FittedTextWidth(int font, const char* text, int width) {
    if (font < 1 || font > 9) font = g_selectedFont;
    if (!text) return 0;
    bool fits = false;
    CFont& fitting = FittingFont(font, text, width, fits);
    return fitting.TextWidth(fits ? CString(text) : CutForFont(fitting, text, width));
}

bool FitsWhenFitted(int font, const char* text, int width) {
    if (font < 1 || font > 9) font = g_selectedFont;
    bool fits = false;
    if (text) FittingFont(font, text, width, fits);
    return fits;
}

namespace {

void PaintLine(int x1, int y1, int x2, int y2, uint32_t color) {
    // Bresenham from the start point up to, not including, the end point (GDI LineTo).
    const int dx = std::abs(x2 - x1), stepX = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), stepY = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    int x = x1, y = y1;
    while (x != x2 || y != y2) {
        g_backBuffer.SetPixel(x, y, color);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

}  // namespace

void DrawLine(int x1, int y1, int x2, int y2) {
    const uint32_t color = DrawColor();
    if (!PlatformPaintsPixels() || !WithinLimit(x1) || !WithinLimit(y1) || !WithinLimit(x2) || !WithinLimit(y2)) return;
    if (PaintingHeld())
        HoldPaint({.kind = CHeldPaint::kLine, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .color = color}, std::min(x1, x2),
                  std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1, false);
    else
        PaintLine(x1, y1, x2, y2, color);
}

CHeldPainting::CHeldPainting() { ++g_holdDepth; }

CHeldPainting::~CHeldPainting() { --g_holdDepth; }

void PaintHeldDrawing() {
    // Taken out first: painting a held call holds nothing new.
    const std::vector<CHeldPaint> held = std::move(g_heldPaints);
    g_heldPaints.clear();
    for (const CHeldPaint& paint : held) {
        switch (paint.kind) {
            case CHeldPaint::kFill: PaintRect(paint.x1, paint.y1, paint.x2, paint.y2, paint.color); break;
            case CHeldPaint::kCopy: CopyPicture(*paint.picture, paint.x1, paint.y1, paint.x2, paint.y2, paint.key); break;
            case CHeldPaint::kText: paint.font->Draw(g_backBuffer, paint.x1, paint.y1, paint.text, paint.color); break;
            case CHeldPaint::kLine: PaintLine(paint.x1, paint.y1, paint.x2, paint.y2, paint.color); break;
        }
    }
}

void DrawFrame(int left, int top, int right, int bottom) {
    DrawLine(left, top, right, top);
    DrawLine(right, top, right, bottom);
    DrawLine(right, bottom, left, bottom);
    DrawLine(left, bottom, left, top);
}

void FillBox(int left, int top, int right, int bottom) {
    const uint32_t brush = DrawColor();
    // GDI's Rectangle orders the corners itself; an empty rectangle draws nothing.
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    if (left == right || top == bottom) return;
    // The outline is always black: pen 0 after any DrawLine, the default black pen before one.
    const uint32_t pen = GetPaletteColor(0);
    FillRect(left + 1, top + 1, right - 1, bottom - 1, brush);
    FillRect(left, top, right, top + 1, pen);
    FillRect(left, bottom - 1, right, bottom, pen);
    FillRect(left, top, left + 1, bottom, pen);
    FillRect(right - 1, top, right, bottom, pen);
}

void BlitSurface(const CSurface& surface, int x, int y, int width, int height, int key) {
    ReleaseBackDC();
    StretchCopy(surface, x, y, width, height, key);
    AcquireBackDC();
    SetTransparentText();
    SelectFontIndex(1);
    SetAlign(0);
    SetTextColorIndex(0);
}

bool LoadBitmapToSurface(CSurface& surface, int width, int height, const char* path) {
    PaintHeldDrawing();
    CSurface picture;
    if (!LoadBmpScaled(path, width, height, picture)) return false;
    if (surface.IsEmpty()) {
        surface = std::move(picture);
        return true;
    }
    // Copied into the surface at (0, 0), as far as the surface reaches.
    const int columns = std::min(surface.Width(), picture.Width());
    for (int y = 0; y < std::min(surface.Height(), picture.Height()); ++y)
        std::copy_n(picture.Pixels() + static_cast<size_t>(y) * picture.Width(), columns,
                    surface.Pixels() + static_cast<size_t>(y) * surface.Width());
    return true;
}

void CreatePictureSurfaces() {
    PaintHeldDrawing();
    for (const PictureSlot& slot : kPictures) slot.surface->Create(slot.width, slot.height);
}

void ReleasePictureSurfaces() {
    PaintHeldDrawing();
    for (const PictureSlot& slot : kPictures) *slot.surface = CSurface();
}

void LoadGraphics() {
    auto load = [](const PictureSlot& slot) {
        LoadBitmapToSurface(*slot.surface, slot.width, slot.height, g_programFolder + "Graphics/" + slot.file);
    };
    load(kPictures[0]);  // sback1 first, then the random park, then the rest in table order
    DrawParkBackground(0);
    for (const PictureSlot& slot : kPictures)
        if (slot.file && slot.surface != &g_sback1Surface) load(slot);
}

void InitGraphicsObjects() {
    PaintHeldDrawing();
    // A font whose file is missing from the program folder is the system's font of that
    // face, as Windows finds it when the font resource could not be added. Pens and brushes
    // are the colours of the table, taken by index while drawing.
    for (int n = 1; n <= 9; ++n) {
        LoadFont(g_fonts[n], n, 1.0);
        for (CFont& cut : g_narrowFonts[n]) cut.Release();
    }
}

void ReleaseFontFiles() {
    PaintHeldDrawing();
    for (CFont& font : g_fonts) font.Release();
    for (auto& cuts : g_narrowFonts)
        for (CFont& font : cuts) font.Release();
}

void PlaySoundFile(const char* fileName) { (void)fileName; }

namespace {

void DrawFrameWithTitle(const char* title, int lineColor, int titleFont) {
    EndDrawHook();
    ResetDrawColor();
    BlitSurface(g_backgroundSurface, 0, 0, 800, 600, kNoColorKey);
    BlitSurface(g_eckeSurface, 0, 0, 300, 50, 0);
    BlitSurface(g_ecke2Surface, 301, 0, 499, 50, kNoColorKey);
    g_drawColor = lineColor;
    DrawLine(0, 50, 800, 50);
    DrawLine(300, 0, 300, 50);
    SetAlign(6);
    SetTextColorIndex(6);
    SelectFontIndex(titleFont);
    PutTitleText(title);
}

}  // namespace

void PutTitleText(const char* title) {
    // Centred at 150 with its shadow: a few pixels of the corner's edges stay free.
    constexpr int kTitleRoom = 284;
    SetAlign(6);
    PutFittedShadowText(150, 30, title, kTitleRoom);
}

void DrawScreenFrame(const char* title) { DrawFrameWithTitle(title, 0, 9); }

void DrawLeagueScreenFrame(const char* title, int titleFont) { DrawFrameWithTitle(title, 100, titleFont); }
