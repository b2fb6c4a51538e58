#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Surface.h"

// A TrueType font at one size, rendered through FreeType: anti-aliased glyphs blended over a
// picture with a transparent background. Text is Windows-1252, one byte a character.
// Glyphs are rendered once and kept.
class CFont {
public:
    CFont();
    ~CFont();
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;

    // Opens the font file at cellHeight pixels (ascent + descent, as a positive font height of
    // Windows; 0 means a 16-pixel cell). fixedAdvance > 0 stretches the glyphs across to
    // that average width and places every character exactly that many pixels after the last.
    // widthScale below 1 gives a narrower cut of the same face and height (glyphs and advances
    // drawn across that share of their width). false (and the font stays unloaded) when the
    // file cannot be read.
    bool Load(const char* path, int cellHeight, int fixedAdvance = 0, double widthScale = 1.0);
    void Release();
    bool IsLoaded() const;

    int CellHeight() const { return m_cellHeight; }
    int Ascent() const { return m_ascent; }
    // Width in pixels of the text (sum of the advances).
    int TextWidth(const char* text);
    // Draws the text with the top-left corner of its cell at (x, y). Pixels outside the
    // picture are left out.
    void Draw(CSurface& target, int x, int y, const char* text, uint32_t color);
    // The box [left, right) x [top, bottom) holding every pixel that Draw at (x, y) may change;
    // empty (right <= left) when the text has no ink.
    struct InkBox {
        int left = 0, top = 0, right = 0, bottom = 0;
    };
    InkBox InkOf(int x, int y, const char* text);

private:
    struct Glyph {
        bool ready = false;
        int left = 0;       // from the pen position to the bitmap's left edge
        int top = 0;        // from the baseline up to the bitmap's top row
        int width = 0;
        int rows = 0;
        int advance = 0;
        std::vector<uint8_t> coverage;  // width x rows, 0..255
    };
    const Glyph& GetGlyph(uint8_t byte);
    // How far the pen moves past the glyph.
    int Advance(const Glyph& glyph) const { return m_fixedAdvance > 0 ? m_fixedAdvance : glyph.advance; }

    struct Face;
    std::unique_ptr<Face> m_face;
    int m_cellHeight = 0;
    int m_ascent = 0;
    int m_fixedAdvance = 0;
    std::array<Glyph, 256> m_glyphs;
};
