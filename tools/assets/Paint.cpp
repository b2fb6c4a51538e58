/*
 * Drawing helpers for the pictures: colours, rounded shapes, gradients, bevelled plates, row bands
 * and outlined lettering, all painted through a cairo context that the caller owns. Lettering
 * takes a detour: the font draws into a game surface, whose pixels become a cairo mask, and the
 * outline and the gradient are painted through that mask. SetFontFolders must run before any
 * thread draws letters, because the folder it stores is shared and written without the lock.
 */
#include "tools/assets/Paint.h"

#include <cmath>
#include <mutex>
#include <string>

#include "platform/Font.h"

namespace assets {

namespace {

// File names are appended directly, so the folder must end in '/'.
std::string g_fontProgramFolder;
constexpr const char* kSystemFontFolder = "/usr/share/fonts/truetype/liberation2/";
// The program folder's names of the system's Liberation files.
struct CFontFile {
    const char* m_programName;
    const char* m_systemName;
};
constexpr CFontFile kFontFiles[] = {
    {"timesm.ttf", "LiberationSerif-Regular.ttf"},  {"timesmb.ttf", "LiberationSerif-Bold.ttf"},
    {"timesmi.ttf", "LiberationSerif-Italic.ttf"},  {"timesmz.ttf", "LiberationSerif-BoldItalic.ttf"},
    {"arialm.ttf", "LiberationSans-Regular.ttf"},   {"arialmb.ttf", "LiberationSans-Bold.ttf"},
    {"courm.ttf", "LiberationMono-Regular.ttf"},    {"courmb.ttf", "LiberationMono-Bold.ttf"},
};

// The program folder's own font wins; otherwise the table gives the system file to load. A name
// that is in neither place fails.
bool LoadFont(CFont& font, const char* fontFile, int cellHeight) {
    if (font.Load((g_fontProgramFolder + "Graphics/" + fontFile).c_str(), cellHeight)) return true;
    for (const CFontFile& file : kFontFiles)
        if (std::string(file.m_programName) == fontFile)
            return font.Load((std::string(kSystemFontFolder) + file.m_systemName).c_str(), cellHeight);
    return false;
}

// The text's coverage as an A8 cairo surface, padded by pad pixels on every side.
cairo_surface_t* TextMask(CFont& font, const char* text, int pad, int& width) {
    // The width handed back leaves out the padding, because DrawLetters centres the text by it.
    width = font.TextWidth(text);
    CSurface coverage(width + 2 * pad, font.CellHeight() + 2 * pad);
    font.Draw(coverage, pad, pad, text, 0xFFFFFF);
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, coverage.Width(), coverage.Height());
    unsigned char* data = cairo_image_surface_get_data(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    // White text has the same value in all three channels, so the low byte is enough as coverage.
    // Rows are addressed by cairo's stride, which may be larger than the width.
    for (int y = 0; y < coverage.Height(); ++y)
        for (int x = 0; x < coverage.Width(); ++x) data[y * stride + x] = coverage.GetPixel(x, y) & 255;
    cairo_surface_mark_dirty(mask);
    return mask;
}

}  // namespace

void SetColor(cairo_t* cr, CColor color, double alpha) { cairo_set_source_rgba(cr, color.r, color.g, color.b, alpha); }

void RoundedRect(cairo_t* cr, double x, double y, double width, double height, double radius) {
    if (radius <= 0) {
        cairo_rectangle(cr, x, y, width, height);
        return;
    }
    // The arcs run from the top right corner clockwise, since y points down, and cairo joins them
    // with the straight sides.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + width - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x + width - radius, y + height - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x + radius, y + height - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Fills the path the caller has built and clears it; the gradient stays set as the context's
// source.
void FillGradient(cairo_t* cr, double x0, double y0, CColor a, double x1, double y1, CColor b) {
    cairo_pattern_t* gradient = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgb(gradient, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(gradient, 1, b.r, b.g, b.b);
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
}

void DrawPlate(cairo_t* cr, double x, double y, double width, double height, const CPlateStyle& style) {
    const CColor light = Mix(style.m_top, Rgb(255, 255, 255), 0.35);
    const CColor dark = Mix(style.m_bottom, Rgb(1, 1, 1), 0.55);
    const double rim = style.m_rim;
    // Rim: the whole plate in the dark tone, the light tone over its upper-left part.
    RoundedRect(cr, x, y, width, height, style.m_radius);
    // A sunken plate swaps the two tones, so its upper-left rim is dark and the rest light.
    SetColor(cr, style.m_sunken ? light : dark);
    cairo_fill(cr);
    cairo_save(cr);
    RoundedRect(cr, x, y, width, height, style.m_radius);
    cairo_clip(cr);
    // The light area ends in diagonals at the top right and bottom left corners. For a 100 by 40
    // plate at (0, 0) its points are (0,0), (100,0), (80,20), (20,20) and (0,40); the face painted
    // later hides the inner part.
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + width, y);
    cairo_line_to(cr, x + width - height / 2, y + height / 2);
    cairo_line_to(cr, x + height / 2, y + height / 2);
    cairo_line_to(cr, x, y + height);
    cairo_close_path(cr);
    SetColor(cr, style.m_sunken ? dark : light);
    cairo_fill(cr);
    cairo_restore(cr);
    // Face and accent line.
    const double inner = std::fmax(0, style.m_radius - rim);
    RoundedRect(cr, x + rim, y + rim, width - 2 * rim, height - 2 * rim, inner);
    if (style.m_sunken)
        FillGradient(cr, 0, y + rim, style.m_bottom, 0, y + height - rim, style.m_top);
    else
        FillGradient(cr, 0, y + rim, style.m_top, 0, y + height - rim, style.m_bottom);
    const double inset = rim + std::fmax(1.5, rim * 0.6);
    RoundedRect(cr, x + inset, y + inset, width - 2 * inset, height - 2 * inset, std::fmax(0, style.m_radius - inset));
    SetColor(cr, style.m_accent, 0.7);
    cairo_set_line_width(cr, std::fmax(1.0, rim * 0.4));
    cairo_stroke(cr);
}

void DrawRowBands(cairo_t* cr, double x, double top, double width, double rowHeight, int rows, double strength) {
    // Every second row is tinted, starting with the first: five rows give bands on rows 0, 2 and
    // 4.
    for (int row = 0; row < rows; row += 2) {
        cairo_rectangle(cr, x, top + row * rowHeight, width, rowHeight);
        cairo_set_source_rgba(cr, 1, 1, 1, strength);
        cairo_fill(cr);
    }
}

void SetFontFolders(const char* programFolder) { g_fontProgramFolder = programFolder; }

bool DrawLetters(cairo_t* cr, const char* fontFile, int cellHeight, double x, double y, bool centred, const char* text,
                 CColor top, CColor bottom, CColor outline, int outlineWidth) {
    // Pictures are drawn on several threads; the font renderer shares one FreeType library.
    static std::mutex fontMutex;
    // The lock is taken before the font is created and, as locals are destroyed in reverse order,
    // released only after the font is gone.
    const std::lock_guard<std::mutex> lock(fontMutex);
    CFont font;
    if (!LoadFont(font, fontFile, cellHeight)) return false;
    int width = 0;
    const int pad = outlineWidth;
    cairo_surface_t* mask = TextMask(font, text, pad, width);
    // The mask starts pad pixels before the letters. Centred at x = 100 with width 50 and pad 2,
    // it is placed at 73 and the letters begin at 75.
    const double left = (centred ? x - width / 2.0 : x) - pad;
    const double topY = y - pad;
    // Outline: the mask stamped around a circle of the outline's width.
    SetColor(cr, outline);
    // The extra 1 in the distance test fills out the corners: width 1 stamps all eight neighbours,
    // while width 2 takes (2,1) but not (2,2). Width 0 stamps nothing.
    for (int dy = -outlineWidth; dy <= outlineWidth; ++dy)
        for (int dx = -outlineWidth; dx <= outlineWidth; ++dx)
            if ((dx || dy) && dx * dx + dy * dy <= outlineWidth * outlineWidth + 1)
                cairo_mask_surface(cr, mask, left + dx, topY + dy);
    // The gradient spans the letter cell without the padding, and is painted after the outline so
    // that the letters lie on top.
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y, 0, y + font.CellHeight());
    cairo_pattern_add_color_stop_rgb(gradient, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(gradient, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, gradient);
    cairo_mask_surface(cr, mask, left, topY);
    cairo_pattern_destroy(gradient);
    cairo_surface_destroy(mask);
    return true;
}

}  // namespace assets
