#pragma once
#include <cstdint>
#include <span>

#include "platform/String.h"
#include "platform/Surface.h"

// Colours of the game are indexes into a fixed table (0..15); every other index is white.
uint32_t GetPaletteColor(int index);

extern int g_drawColor;   // colour of lines, frames and boxes, 0..19

void SetTextColorIndex(int index);
void SelectFontIndex(int font);            // 1..9; anything else changes nothing
void SetAlign(int mode);                   // 0 left, 2 x is the right edge, 6 centred; y is the top
void SetTransparentText();
void ResetDrawColor();

void PutText(int x, int y, const char* text);
void PutShadowText(int x, int y, const char* text);
// Every text drawn is also handed to the observer, when one is set, with where and how it was
// drawn: tests read what a screen wrote without decoding pixels.
struct CDrawnText {
    int m_x;
    int m_y;
    int m_color;
    int m_font;
    int m_align;
    CString m_text;
    int m_left = 0;    // the columns the text takes, [m_left, m_right)
    int m_right = 0;
};
using TextObserver = void (*)(const CDrawnText& text);
void SetTextObserver(TextObserver observer);
// Width in pixels of the text in font n (used by layouts that measure).
int TextWidth(int font, const char* text);
// Cell height in pixels of font n.
int FontCellHeight(int font);

// Texts in boxes. The layouts were made for the metrics of fonts a little narrower than ours;
// a text that is wider than its box is fitted here, never by moving the layout.
// The longest start of the text that is at most width pixels wide in font n: names are cut
// to their box as the game cuts them to their fields.
CString CutToWidth(int font, const char* text, int width);
// PutText of the start of the text that fits width pixels (with the alignment in force).
void PutCutText(int x, int y, const char* text, int width);
// PutText within width pixels: a wider text is drawn in a narrower cut of the selected font,
// down to 70 percent of its width, and cut when even that is too wide. Captions and legends,
// which must be read whole.
void PutFittedText(int x, int y, const char* text, int width);
void PutFittedShadowText(int x, int y, const char* text, int width);
// How wide PutFittedText draws the text in font n within width pixels.
int FittedTextWidth(int font, const char* text, int width);
// Whether PutFittedText draws the text in font n whole within width pixels.
bool FitsWhenFitted(int font, const char* text, int width);

// One entry of a colour legend: its text in its colour, left-aligned at (x, y).
struct CLegendEntry {
    const char* text;
    int color;
    int x;
    int y;
};
// Draws the legend in the selected font, each entry fitted to the room before the next entry
// of its row (or the window's right edge).
void PutLegend(std::span<const CLegendEntry> entries);

// Painting held back. A screen that draws far more often than it is shown (a run's progress,
// drawn after every game and every day, shown a few times a second) draws inside a
// CHeldPainting: every drawing call measures and places its text or picture as always (the text
// observer sees each text then), but its pixels are painted, in the order drawn, only when the
// back buffer is next shown, read, or painted outside the hold; what a later held fill or
// unkeyed picture covers whole is never painted. Whatever is shown is therefore what
// painting at once would have shown. A picture copied while painting is held is read when the
// copy is painted: it must outlive the hold (the picture surfaces do; a change to one through
// LoadBitmapToSurface paints what is held first).
class CHeldPainting {
public:
    CHeldPainting();
    ~CHeldPainting();
    CHeldPainting(const CHeldPainting&) = delete;
    CHeldPainting& operator=(const CHeldPainting&) = delete;
};
// Paints what is held, in order: before the back buffer is shown, read or replaced, and before
// a picture surface or font that a held call uses changes.
void PaintHeldDrawing();

void DrawLine(int x1, int y1, int x2, int y2);
void DrawFrame(int left, int top, int right, int bottom);
void FillBox(int left, int top, int right, int bottom);

// Copies the whole picture stretched to (x, y, width, height). key 0: exact black is not
// copied; key 1000: every pixel is copied. Resets the drawing state afterwards
// (transparent text, font 1, alignment 0, text colour 0).
void BlitSurface(const CSurface& surface, int x, int y, int width, int height, int key);
// Loads a BMP file scaled to width x height into the surface; a file that cannot be read
// leaves the surface as it was.
bool LoadBitmapToSurface(CSurface& surface, int width, int height, const char* path);

void LoadGraphics();
void InitGraphicsObjects();
void ReleaseFontFiles();
void PlaySoundFile(const char* fileName);

// A screen's title with its shadow in the font and colour selected, centred in the title corner
// (0 to 300, top 30) and fitted to it.
void PutTitleText(const char* title);

// The standard frame most screens draw first: background, title corner and bar, title.
void DrawScreenFrame(const char* title);
// The same frame with the title bar's two lines in white and the title in the font given: the
// league's leaders, history, record book and hall of fame screens.
void DrawLeagueScreenFrame(const char* title, int titleFont);

// Text state read back by tests and by code that must restore it.
int GetTextColorIndex();
int GetSelectedFont();
int GetAlign();

// The picture surfaces of the graphics table, made at their fixed sizes in table order
// (InitApp's surface step) and released by ReleaseDirectDraw.
void CreatePictureSurfaces();
void ReleasePictureSurfaces();

extern CSurface g_sback1Surface, g_logoSurface, g_list1Surface, g_list2Surface, g_list3Surface,
    g_sback2Surface, g_rat1Surface, g_rat2Surface, g_rat3Surface, g_rat4Surface, g_backgroundSurface,
    g_buback1Surface, g_buback2Surface, g_buback3Surface, g_buback4Surface, g_depthoSurface,
    g_eckeSurface, g_ecke2Surface, g_schedb1Surface, g_fieldb1Surface, g_field1Surface, g_scorebSurface,
    g_preback1Surface, g_preback2Surface, g_preback3Surface, g_hofSurface;
