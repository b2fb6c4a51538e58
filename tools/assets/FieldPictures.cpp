// The baseball field seen from above: the game screen's field (fielders and runners are drawn
// on it) and the depth chart's. Everything outside the walls stays exact black, so the park
// behind shows through.
#include <cmath>

#include "tools/assets/Diamond.h"
#include "tools/assets/Paint.h"
#include "tools/assets/Pictures.h"

namespace assets {

namespace {

constexpr CColor kFieldGrass = Rgb(44, 120, 52);
constexpr CColor kFieldDirt = Rgb(178, 128, 80);
constexpr CColor kFieldTrack = Rgb(140, 98, 62);
constexpr CColor kFieldWall = Rgb(18, 62, 36);
constexpr CColor kFieldChalk = Rgb(250, 250, 244);
constexpr double kFoulGround = 32;  // feet between foul line and stands

// How the field lies in the picture: home plate's pixel, pixels per foot across (x) and up
// (y; the field is seen a little from behind home, so it is shortened upward), and the
// distance to the centre-field wall in feet. Distances are not to scale: the outfield is
// drawn short so the whole field fits.
struct CFieldView {
    double m_homeX, m_homeY, m_scaleX, m_scaleY, m_fence;
};
constexpr CFieldView kGameField = {300, 445, 2.67, 1.964, 224};
constexpr CFieldView kDepthChartField = {320, 440, 2.36, 1.886, 228};

class CTopViewField {
public:
    CTopViewField(cairo_t* cr, const CFieldView& view)
        : m_view(view), m_painter(cr, [&view](double u, double v) {
              return CPoint{view.m_homeX + u * view.m_scaleX, view.m_homeY - v * view.m_scaleY};
          }) {}

    CDiamondPainter& Painter() { return m_painter; }
    // The wall's distance at an angle from the first-base line (0) to the third-base line
    // (pi/2): deepest in centre field.
    double Fence(double angle) const { return m_view.m_fence * (0.9 + 0.1 * std::sin(2 * angle)); }
    // The fair fan out to the wall, shrunk by inset feet.
    void Fan(double inset) {
        m_painter.BeginShape();
        m_painter.LineTo(0, 0);
        for (int k = 0; k <= 60; ++k) {
            const double angle = k * (M_PI / 2) / 60;
            m_painter.Polar(angle, Fence(angle) - inset);
        }
        m_painter.EndShape();
    }
    // The whole ground inside the stands: the fan, and foul ground beside the lines and
    // behind home plate.
    void Ground() {
        const double g = kFoulGround;
        m_painter.BeginShape();
        m_painter.LineTo(Fence(0), -g);
        for (int k = 0; k <= 60; ++k) {
            const double angle = k * (M_PI / 2) / 60;
            m_painter.Polar(angle, Fence(angle));
        }
        m_painter.LineTo(-g, Fence(M_PI / 2));
        for (int k = 0; k <= 12; ++k) m_painter.Polar(M_PI + k * (M_PI / 2) / 12, g);
        m_painter.EndShape();
    }

private:
    const CFieldView& m_view;
    CDiamondPainter m_painter;
};

void DrawField(CCanvas& canvas, const CFieldView& view) {
    cairo_t* cr = canvas.Cr();
    CTopViewField field(cr, view);
    CDiamondPainter& painter = field.Painter();
    // Grass with a mowed checkerboard and the warning track, the wall around it all.
    field.Ground();
    painter.Fill(kFieldGrass);
    cairo_save(cr);
    field.Ground();
    cairo_clip(cr);
    for (int a = -4; a < 14; ++a)
        for (int b = -4; b < 14; ++b)
            if ((a + b) % 2 == 0) {
                painter.Square(a * 22.0, b * 22.0, (a + 1) * 22.0, (b + 1) * 22.0);
                painter.Fill(Rgb(255, 255, 255), 0.06);
            }
    field.Fan(0);
    field.Fan(14);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    painter.Fill(kFieldTrack);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_restore(cr);
    field.Ground();
    painter.Stroke(kFieldWall, 5);
    field.Ground();
    painter.Stroke(Rgb(230, 196, 60), 1);

    painter.DrawInfield(kFieldGrass, kFieldDirt, kFieldChalk, field.Fence(0), 1.6);
    // On-deck circles.
    painter.Circle(-20, 30, 3);
    painter.Circle(30, -20, 3);
    painter.Fill(Mix(kFieldGrass, Rgb(1, 1, 1), 0.3));
    canvas.AddGrain(5, 90);
}

}  // namespace

bool DrawGameField(CCanvas& canvas, int) {
    DrawField(canvas, kGameField);
    return true;
}

bool DrawDepthChartField(CCanvas& canvas, int) {
    DrawField(canvas, kDepthChartField);
    return true;
}

}  // namespace assets
