/*
 * Turns Windows-1252 text into anti-aliased pixels with FreeType. Load opens a face and works out
 * its pixel sizes from the wished cell height; after that a byte value is rendered when a text
 * first needs it and kept in a table until Release. Measuring, ink boxes and drawing walk the text
 * alike: a pen moves by each glyph's advance along a baseline. Loaded fonts share one counted
 * FreeType library, so a face is closed before its share of the library is given back.
 */
#include "platform/Font.h"

#include <algorithm>
#include <cmath>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include "platform/Cp1252.h"
#include "platform/Paths.h"

namespace {

constexpr int kDefaultCellHeight = 16;

// One FreeType library for all faces, made with the first and freed with the last.
FT_Library g_library = nullptr;
int g_libraryUsers = 0;

// Each true needs one matching ReleaseLibrary; a failed start leaves the count at zero, so the
// next caller tries again.
bool AcquireLibrary() {
    if (g_libraryUsers == 0 && FT_Init_FreeType(&g_library) != 0) return false;
    ++g_libraryUsers;
    return true;
}

void ReleaseLibrary() {
    if (g_libraryUsers > 0 && --g_libraryUsers == 0) {
        FT_Done_FreeType(g_library);
        g_library = nullptr;
    }
}

// a * (255 - alpha) + b * alpha, per channel.
uint32_t Blend(uint32_t under, uint32_t over, unsigned alpha) {
    if (alpha >= 255) return over;
    const unsigned keep = 255 - alpha;
    auto channel = [&](int shift) {
        // Adding 127 rounds the division to the nearest value: 200 over 100 at alpha 128 gives
        // (12700 + 25600 + 127) / 255 = 150.
        const unsigned value = (((under >> shift) & 255) * keep + ((over >> shift) & 255) * alpha + 127) / 255;
        return value << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

}  // namespace

// Keeps FreeType's types out of Font.h. The constructor and destructor are defined below it
// because unique_ptr needs the complete type to delete it.
struct CFont::Face {
    FT_Face face = nullptr;
};

CFont::CFont() = default;

CFont::~CFont() { Release(); }

void CFont::Release() {
    if (m_face) {
        FT_Done_Face(m_face->face);
        m_face.reset();
        ReleaseLibrary();
    }
    // Kept glyphs belong to the old face and size; a later Load would otherwise go on drawing
    // them.
    for (Glyph& glyph : m_glyphs) glyph = Glyph();
    m_cellHeight = m_ascent = m_fixedAdvance = 0;
}

bool CFont::IsLoaded() const { return m_face != nullptr; }

bool CFont::Load(const char* path, int cellHeight, int fixedAdvance, double widthScale) {
    Release();
    if (!path || !AcquireLibrary()) return false;
    FT_Face face = nullptr;
    if (FT_New_Face(g_library, ResolvePath(path).c_str(), 0, &face) != 0) {
        ReleaseLibrary();
        return false;
    }
    if (!FT_IS_SCALABLE(face)) {
        FT_Done_Face(face);
        ReleaseLibrary();
        return false;
    }
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);

    // A Windows font height is the cell height: the Windows ascent and descent of the font
    // (OS/2 usWinAscent + usWinDescent) scaled to that many pixels.
    const int cell = cellHeight > 0 ? cellHeight : kDefaultCellHeight;
    // FreeType gives the descender as negative below the baseline, hence the sign change. These
    // values stand when the OS/2 table is absent or its two heights are zero.
    double ascentUnits = face->ascender, descentUnits = -face->descender;
    if (const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2))) {
        if (os2->usWinAscent + os2->usWinDescent > 0) {
            ascentUnits = os2->usWinAscent;
            descentUnits = os2->usWinDescent;
        }
    }
    // With ascent 1854, descent 434, an em of 2048 units and a 16-pixel cell, this is 2288 / 16 =
    // 143 units a pixel, so the em is about 14.3 pixels and the ascent rounds to 13.
    const double unitsPerPixel = (ascentUnits + descentUnits) / cell;
    const double emPixels = face->units_per_EM / unitsPerPixel;
    double emPixelsAcross = emPixels;
    // A fixed width stretches the font across so that its average character is that wide.
    if (fixedAdvance > 0 && face->max_advance_width > 0) {
        double averageUnits = face->max_advance_width;
        if (const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2)))
            if (os2->xAvgCharWidth > 0) averageUnits = os2->xAvgCharWidth;
        // For a fixed advance of 8, an em of 2048 and an average of 1024 units, the em becomes 16
        // pixels across; the height is untouched.
        emPixelsAcross = fixedAdvance * face->units_per_EM / averageUnits;
    }
    if (widthScale > 0 && widthScale < 1) {
        emPixelsAcross *= widthScale;
        fixedAdvance = static_cast<int>(std::lround(fixedAdvance * widthScale));
    }
    // Sizes are in 64ths of a point, and at 72 dpi a point is one pixel.
    if (FT_Set_Char_Size(face, static_cast<FT_F26Dot6>(std::lround(emPixelsAcross * 64)),
                         static_cast<FT_F26Dot6>(std::lround(emPixels * 64)), 72, 72) != 0) {
        FT_Done_Face(face);
        ReleaseLibrary();
        return false;
    }
    // Set only once nothing can fail any more, so a failed Load leaves the font as Release left
    // it.
    m_face = std::make_unique<Face>();
    m_face->face = face;
    m_cellHeight = cell;
    m_ascent = static_cast<int>(std::lround(ascentUnits / unitsPerPixel));
    m_fixedAdvance = fixedAdvance > 0 ? fixedAdvance : 0;
    return true;
}

const CFont::Glyph& CFont::GetGlyph(uint8_t byte) {
    Glyph& glyph = m_glyphs[byte];
    if (glyph.ready || !m_face) return glyph;
    // Marked before rendering, so a character that fails to load is not tried again and stays
    // without ink or advance.
    glyph.ready = true;
    // Control characters leave no ink and take the room of a space.
    const uint32_t codePoint = byte < 0x20 ? 0x20 : Cp1252ToUnicode(byte);
    FT_Face face = m_face->face;
    if (FT_Load_Char(face, codePoint, FT_LOAD_DEFAULT | FT_LOAD_RENDER) != 0) return glyph;
    const FT_GlyphSlot slot = face->glyph;
    // Rounds 64ths of a pixel to whole pixels: 480 (7.5 pixels) becomes 8.
    glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    if (byte < 0x20 || slot->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return glyph;
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.width = static_cast<int>(slot->bitmap.width);
    glyph.rows = static_cast<int>(slot->bitmap.rows);
    glyph.coverage.resize(static_cast<size_t>(glyph.width) * static_cast<size_t>(glyph.rows));
    // The slot is reused by the next load, so the coverage is copied out, row by row because pitch
    // may exceed the width.
    for (int row = 0; row < glyph.rows; ++row)
        std::copy_n(slot->bitmap.buffer + static_cast<ptrdiff_t>(row) * slot->bitmap.pitch, glyph.width,
                    glyph.coverage.begin() + static_cast<ptrdiff_t>(row) * glyph.width);
    return glyph;
}

int CFont::TextWidth(const char* text) {
    if (!m_face || !text) return 0;
    int width = 0;
    for (const auto* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
        width += Advance(GetGlyph(*p));
    return width;
}

CFont::InkBox CFont::InkOf(int x, int y, const char* text) {
    InkBox box;
    if (!m_face || !text) return box;
    const int baseline = y + m_ascent;
    int pen = x;
    bool any = false;
    for (const auto* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        const Glyph& glyph = GetGlyph(*p);
        // Glyphs without ink, such as spaces, move the pen but must not widen the box.
        if (glyph.width > 0 && glyph.rows > 0) {
            const int left = pen + glyph.left, top = baseline - glyph.top;
            box = any ? InkBox{std::min(box.left, left), std::min(box.top, top), std::max(box.right, left + glyph.width),
                               std::max(box.bottom, top + glyph.rows)}
                      : InkBox{left, top, left + glyph.width, top + glyph.rows};
            any = true;
        }
        pen += Advance(glyph);
    }
    return box;
}

void CFont::Draw(CSurface& target, int x, int y, const char* text, uint32_t color) {
    if (!m_face || !text || target.IsEmpty()) return;
    const int baseline = y + m_ascent;
    int pen = x;
    for (const auto* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        const Glyph& glyph = GetGlyph(*p);
        const int left = pen + glyph.left;
        const int top = baseline - glyph.top;
        // Only the part of the glyph inside the picture.
        const int firstColumn = std::max(0, -left), lastColumn = std::min(glyph.width, target.Width() - left);
        const int firstRow = std::max(0, -top), lastRow = std::min(glyph.rows, target.Height() - top);
        for (int row = firstRow; row < lastRow; ++row) {
            uint32_t* dst = target.Pixels() + static_cast<size_t>(top + row) * static_cast<size_t>(target.Width());
            const uint8_t* coverage = glyph.coverage.data() + static_cast<size_t>(row) * static_cast<size_t>(glyph.width);
            for (int column = firstColumn; column < lastColumn; ++column)
                if (coverage[column] != 0) dst[left + column] = Blend(dst[left + column], color, coverage[column]);
        }
        pen += Advance(glyph);
    }
}
