#pragma once
#include <cairo.h>

#include "tools/assets/Canvas.h"

namespace assets {

// Drawing steps shared by the pictures.

void SetColor(cairo_t* cr, CColor color, double alpha = 1.0);
void RoundedRect(cairo_t* cr, double x, double y, double width, double height, double radius);
// Fills the current path with a gradient from (x0,y0) in colour a to (x1,y1) in colour b.
void FillGradient(cairo_t* cr, double x0, double y0, CColor a, double x1, double y1, CColor b);

// A bevelled plate filling the rectangle: a top-to-bottom gradient, a light rim along the
// top and left and a dark rim along the bottom and right (swapped when sunken), and a thin
// accent line inside the rim. Corners of the given radius are left uncovered.
struct CPlateStyle {
    CColor m_top;
    CColor m_bottom;
    CColor m_accent;
    double m_radius;
    double m_rim;      // rim width in pixels
    bool m_sunken;
};
void DrawPlate(cairo_t* cr, double x, double y, double width, double height, const CPlateStyle& style);

// Evenly spaced faint horizontal bands: rows of the given height from top, every other one
// lightened by strength (0..1).
void DrawRowBands(cairo_t* cr, double x, double top, double width, double rowHeight, int rows, double strength);

// Text drawn through the game's font renderer and laid onto the canvas as a mask, so it can be
// filled with gradients and outlined. The font is looked for among the program folder's
// fonts first and then where the system keeps the Liberation fonts.
void SetFontFolders(const char* programFolder);
// Writes a cell-height-sized line of text with its top-left at (x, y) (centred on x when
// centred), filled with a top-to-bottom gradient and an outline of outlineWidth pixels.
// False when the font file cannot be read.
bool DrawLetters(cairo_t* cr, const char* fontFile, int cellHeight, double x, double y, bool centred, const char* text,
                 CColor top, CColor bottom, CColor outline, int outlineWidth);

}  // namespace assets
