// The pictures of screens and panels: a navy and dark green theme with gold accents.
#include <cmath>

#include "tools/assets/Paint.h"
#include "tools/assets/Pictures.h"

namespace assets {

namespace {

constexpr CColor kNavyDeep = Rgb(8, 16, 40);
constexpr CColor kNavy = Rgb(22, 40, 86);
constexpr CColor kNavyLight = Rgb(48, 74, 134);
constexpr CColor kGreenDeep = Rgb(6, 38, 24);
constexpr CColor kGreen = Rgb(24, 92, 56);
constexpr CColor kGreenLight = Rgb(52, 140, 86);
constexpr CColor kGold = Rgb(214, 174, 82);
constexpr CColor kGoldLight = Rgb(250, 224, 140);
constexpr CColor kCream = Rgb(246, 240, 222);
constexpr CColor kStitchRed = Rgb(196, 36, 40);
constexpr CColor kDark = Rgb(1, 1, 1);

// A baseball: a shaded ball with its two stitched seams, tinted toward tint.
void DrawBall(cairo_t* cr, double cx, double cy, double radius, CColor tint) {
    cairo_pattern_t* shade = cairo_pattern_create_radial(cx - radius * 0.35, cy - radius * 0.4, radius * 0.1, cx, cy, radius);
    const CColor light = Mix(tint, Rgb(255, 255, 255), 0.75);
    const CColor dark = Mix(tint, Rgb(20, 20, 20), 0.45);
    cairo_pattern_add_color_stop_rgb(shade, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(shade, 0.7, tint.r, tint.g, tint.b);
    cairo_pattern_add_color_stop_rgb(shade, 1, dark.r, dark.g, dark.b);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    // Seams: two arcs bowing in from the left and right, with little stitches across.
    cairo_set_line_width(cr, std::fmax(1.0, radius * 0.07));
    for (int side = -1; side <= 1; side += 2) {
        const double seamX = cx + side * radius * 1.45;
        const double seamRadius = radius * 0.95;
        const double from = side < 0 ? -0.75 : M_PI - 0.75;
        SetColor(cr, kStitchRed);
        cairo_arc(cr, seamX, cy, seamRadius, from, from + 1.5);
        cairo_stroke(cr);
        for (int k = 0; k < 7; ++k) {
            const double angle = from + 0.1 + k * 0.216;
            const double px = seamX + std::cos(angle) * seamRadius;
            const double py = cy + std::sin(angle) * seamRadius;
            const double len = radius * 0.12;
            cairo_move_to(cr, px - std::cos(angle + 0.6) * len, py - std::sin(angle + 0.6) * len);
            cairo_line_to(cr, px + std::cos(angle + 0.6) * len, py + std::sin(angle + 0.6) * len);
            cairo_stroke(cr);
        }
    }
    cairo_arc(cr, cx, cy, radius - 0.5, 0, 2 * M_PI);
    SetColor(cr, Mix(tint, kDark, 0.7), 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

}  // namespace

bool DrawLogo(CCanvas& canvas, int) {
    cairo_t* cr = canvas.Cr();
    // A navy pennant sweeping right under the name, a ball at its head.
    cairo_move_to(cr, 40, 30);
    cairo_curve_to(cr, 200, 14, 380, 22, 498, 48);
    cairo_curve_to(cr, 380, 70, 200, 86, 40, 92);
    cairo_close_path(cr);
    FillGradient(cr, 40, 0, kNavyLight, 498, 0, kNavyDeep);
    cairo_move_to(cr, 40, 88);
    cairo_curve_to(cr, 200, 82, 380, 68, 498, 48);
    SetColor(cr, kGold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    DrawBall(cr, 48, 52, 45, Rgb(240, 236, 224));
    return DrawLetters(cr, "timesmz.ttf", 62, 288, 12, true, "Brindlemark", kGoldLight, kGold, kNavyDeep, 3) &&
           DrawLetters(cr, "arialmb.ttf", 70, 474, 8, true, "2", Rgb(255, 255, 255), Rgb(200, 210, 230), kStitchRed, 3);
}

bool DrawTextStrip(CCanvas& canvas, int) {
    DrawPlate(canvas.Cr(), 0, 0, canvas.Width(), canvas.Height(), {kNavyLight, kNavyDeep, kGold, 6, 2, false});
    canvas.AddGrain(3, 11);
    return true;
}

bool DrawTextPanel(CCanvas& canvas, int) {
    DrawPlate(canvas.Cr(), 0, 0, canvas.Width(), canvas.Height(), {kGreen, kGreenDeep, kGold, 8, 3, false});
    canvas.AddGrain(3, 12);
    return true;
}

// A gold triangle on a dark disc, pointing up (direction -1) or down (1).
static void DrawScrollArrow(cairo_t* cr, double x, double y, int direction) {
    cairo_arc(cr, x, y, 9, 0, 2 * M_PI);
    SetColor(cr, Rgb(10, 14, 30), 0.75);
    cairo_fill(cr);
    cairo_move_to(cr, x - 6, y - 3.5 * direction);
    cairo_line_to(cr, x + 6, y - 3.5 * direction);
    cairo_line_to(cr, x, y + 5 * direction);
    cairo_close_path(cr);
    SetColor(cr, kGold);
    cairo_fill(cr);
}

// The top of a list picture under its screen's header buttons (20 pixels of the screen).
constexpr double kHeaderStrip = 20;

bool DrawListPanel(CCanvas& canvas, int variant) {
    // Active roster and free agents navy, minor leagues and retired players green, disabled
    // list a deep red. Twelve rows of 31 pixels under a 25-pixel heading.
    struct CListColors {
        CColor m_top, m_bottom;
    };
    constexpr CListColors kColors[] = {{kNavy, kNavyDeep}, {kGreen, kGreenDeep}, {Rgb(112, 28, 36), Rgb(44, 8, 14)}};
    const CListColors& colors = kColors[variant];
    cairo_t* cr = canvas.Cr();
    const double width = canvas.Width(), height = canvas.Height();
    DrawPlate(cr, 0, 0, width, height, {colors.m_top, colors.m_bottom, kGold, 10, 3, false});
    cairo_rectangle(cr, 4, 4, width - 8, 19);
    FillGradient(cr, 0, 4, Mix(colors.m_top, Rgb(255, 255, 255), 0.2), 0, 23, colors.m_top);
    cairo_move_to(cr, 6, 24.5);
    cairo_line_to(cr, width - 6, 24.5);
    SetColor(cr, kGold);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    DrawRowBands(cr, 5, 25, width - 10, 31, 12, 0.05);
    canvas.AddGrain(3, 20 + static_cast<uint32_t>(variant));
    // The scroll arrows the list answers at its right edge: the up zone lies 15 to 75 pixels
    // below the top, the down zone 30 to 90 above the bottom, both within the last 20 pixels.
    DrawScrollArrow(cr, width - 12, 45, -1);
    DrawScrollArrow(cr, width - 12, height - 60, 1);
    // The screens draw the list's column headers along its top edge before the list: its top
    // strip is left clear (exact black in the file), which the list's colour key leaves out.
    cairo_rectangle(cr, 0, 0, width, kHeaderStrip);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    return true;
}

bool DrawRatingBall(CCanvas& canvas, int variant) {
    // Bronze, silver, gold and a glowing platinum ball for the top marks.
    constexpr CColor kTints[] = {Rgb(196, 120, 54), Rgb(196, 200, 212), Rgb(240, 196, 60), Rgb(150, 230, 255)};
    cairo_t* cr = canvas.Cr();
    if (variant == 3) {
        cairo_pattern_t* glow = cairo_pattern_create_radial(25, 25, 10, 25, 25, 25);
        cairo_pattern_add_color_stop_rgba(glow, 0, 0.6, 0.95, 1, 1);
        cairo_pattern_add_color_stop_rgba(glow, 1, 0.2, 0.6, 1, 0);
        cairo_arc(cr, 25, 25, 25, 0, 2 * M_PI);
        cairo_set_source(cr, glow);
        cairo_fill(cr);
        cairo_pattern_destroy(glow);
    }
    DrawBall(cr, 25, 25, variant == 3 ? 20 : 22, kTints[variant]);
    return true;
}

bool DrawButtonFace(CCanvas& canvas, int variant) {
    // Opaque: buttons are copied without a colour key. Variant 1 is the pressed look.
    const double rim = canvas.Height() * 0.08;
    const bool pressed = variant == 1;
    cairo_t* cr = canvas.Cr();
    cairo_rectangle(cr, 0, 0, canvas.Width(), canvas.Height());
    SetColor(cr, kGreenDeep);
    cairo_fill(cr);
    const CPlateStyle style = pressed ? CPlateStyle{Mix(kGreen, kGreenDeep, 0.6), kGreenDeep, kGold, 0, rim, true}
                                      : CPlateStyle{kGreenLight, Mix(kGreen, kGreenDeep, 0.5), kGoldLight, 0, rim, false};
    DrawPlate(cr, 0, 0, canvas.Width(), canvas.Height(), style);
    // A soft sheen over the upper half of the released face.
    if (!pressed) {
        cairo_rectangle(cr, rim, rim, canvas.Width() - 2 * rim, canvas.Height() / 2 - rim);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.08);
        cairo_fill(cr);
    }
    canvas.AddGrain(2, pressed ? 31 : 30);
    return true;
}

bool DrawTitleCorner(CCanvas& canvas, int) {
    cairo_t* cr = canvas.Cr();
    const double width = canvas.Width(), height = canvas.Height();
    // A navy plate rounded at its lower left, with a gold underline and a ball at the left.
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, width, 0);
    cairo_line_to(cr, width, height);
    cairo_line_to(cr, 14, height);
    cairo_arc_negative(cr, 14, height - 14, 14, M_PI / 2, M_PI);
    cairo_close_path(cr);
    FillGradient(cr, 0, 0, kNavyLight, 0, height, kNavyDeep);
    cairo_move_to(cr, 10, height - 3.5);
    cairo_line_to(cr, width, height - 3.5);
    SetColor(cr, kGold);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    DrawBall(cr, 20, 16, 11, kCream);
    canvas.AddGrain(3, 40);
    return true;
}

bool DrawTitleBar(CCanvas& canvas, int) {
    cairo_t* cr = canvas.Cr();
    const double width = canvas.Width(), height = canvas.Height();
    cairo_rectangle(cr, 0, 0, width, height);
    FillGradient(cr, 0, 0, kNavyLight, 0, height, kNavyDeep);
    // Pinstripes, as on a home uniform.
    for (double x = 6; x < width; x += 12) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, height);
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.06);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_move_to(cr, 0, height - 3.5);
    cairo_line_to(cr, width, height - 3.5);
    SetColor(cr, kGold);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    canvas.AddGrain(3, 41);
    return true;
}

bool DrawLightPanel(CCanvas& canvas, int variant) {
    // Light cards for black and dark blue text: cream for panels, a pale green for the
    // game screen's tags. Opaque, since callers copy them with either key. The frame is one
    // pixel: screens write a panel's heading from its top edge (stretched to 110 rows, a
    // thicker frame crossed the heading's capitals).
    const CColor face = variant == 0 ? kCream : Rgb(226, 240, 222);
    const CColor edge = variant == 0 ? Rgb(206, 192, 156) : Rgb(160, 196, 160);
    cairo_t* cr = canvas.Cr();
    const double width = canvas.Width(), height = canvas.Height();
    cairo_rectangle(cr, 0, 0, width, height);
    SetColor(cr, variant == 0 ? kNavy : kGreen);
    cairo_fill(cr);
    cairo_rectangle(cr, 1, 1, width - 2, height - 2);
    FillGradient(cr, 0, 1, face, 0, height - 1, Mix(face, edge, 0.6));
    canvas.AddGrain(4, 50 + static_cast<uint32_t>(variant));
    return true;
}

bool DrawScoreboardStrip(CCanvas& canvas, int) {
    // A green scoreboard in a dark frame; a lighter block behind the R H E columns and faint
    // separators between the innings (the line score's columns end at 120 + 20k).
    cairo_t* cr = canvas.Cr();
    const double width = canvas.Width(), height = canvas.Height();
    DrawPlate(cr, 0, 0, width, height, {Rgb(70, 70, 76), Rgb(28, 28, 32), kGold, 6, 3, false});
    cairo_rectangle(cr, 4, 4, width - 8, height - 8);
    FillGradient(cr, 0, 4, Rgb(20, 76, 44), 0, height - 4, Rgb(8, 44, 24));
    cairo_rectangle(cr, 282, 4, 62, height - 8);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.08);
    cairo_fill(cr);
    for (int k = 0; k <= 9; ++k) {
        cairo_move_to(cr, 102.5 + 20 * k, 16);
        cairo_line_to(cr, 102.5 + 20 * k, height - 5);
    }
    cairo_move_to(cr, 8, 15.5);
    cairo_line_to(cr, width - 8, 15.5);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    canvas.AddGrain(3, 60);
    return true;
}

bool DrawFormTag(CCanvas& canvas, int variant) {
    // Normal form navy, a hot streak fiery red, a cold spell icy pale blue (its text is black).
    constexpr CPlateStyle kStyles[] = {
        {kNavyLight, kNavyDeep, kGold, 8, 2, false},
        {Rgb(226, 96, 30), Rgb(120, 20, 14), kGoldLight, 8, 2, false},
        {Rgb(226, 240, 252), Rgb(150, 190, 226), Rgb(255, 255, 255), 8, 2, false},
    };
    DrawPlate(canvas.Cr(), 0, 0, canvas.Width(), canvas.Height(), kStyles[variant]);
    canvas.AddGrain(3, 70 + static_cast<uint32_t>(variant));
    return true;
}

bool DrawHallOfFamePlaque(CCanvas& canvas, int) {
    cairo_t* cr = canvas.Cr();
    const double width = canvas.Width(), height = canvas.Height();
    DrawPlate(cr, 0, 0, width, height, {Rgb(176, 120, 62), Rgb(92, 56, 24), Rgb(236, 196, 130), 9, 4, false});
    // Sunken field for the text and four rivets.
    RoundedRect(cr, 12, 9, width - 24, height - 18, 5);
    FillGradient(cr, 0, 9, Rgb(96, 60, 30), 0, height - 9, Rgb(122, 80, 40));
    for (int corner = 0; corner < 4; ++corner) {
        const double x = corner % 2 ? width - 7 : 7, y = corner / 2 ? height - 7 : 7;
        cairo_arc(cr, x, y, 2.5, 0, 2 * M_PI);
        SetColor(cr, Rgb(240, 210, 150));
        cairo_fill(cr);
    }
    canvas.AddGrain(6, 80);
    return true;
}

}  // namespace assets
