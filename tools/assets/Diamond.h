#pragma once
#include <cairo.h>

#include <functional>
#include <utility>

#include "tools/assets/Canvas.h"

namespace assets {

struct CPoint {
    double x, y;
};
// Where a point of the ground lands in the picture: u across (feet, first-base side
// positive), v out from home plate toward centre field.
using GroundProjection = std::function<CPoint(double u, double v)>;

// Draws on the ground in feet along the first-base line (p) and the third-base line (q)
// from home plate, through a projection: from above for the field pictures, in perspective
// for the ballparks.
class CDiamondPainter {
public:
    CDiamondPainter(cairo_t* cr, GroundProjection projection) : m_cr(cr), m_projection(std::move(projection)) {}

    // A closed outline: BeginShape, LineTo or Polar for its points, EndShape.
    void BeginShape() { cairo_new_sub_path(m_cr); }
    void EndShape() { cairo_close_path(m_cr); }
    void LineTo(double p, double q);
    void Polar(double angle, double radius, double centreP = 0, double centreQ = 0);
    void Circle(double p, double q, double radius);
    void Square(double p0, double q0, double p1, double q1);
    void Fill(CColor color, double alpha = 1);
    void Stroke(CColor color, double width);

    // The infield: the dirt arc around the mound, the cut-outs at home, first and third, the
    // grass inside the base paths, the mound and rubber, the foul lines out to the given
    // lengths, home plate and the bases.
    void DrawInfield(CColor grass, CColor dirt, CColor chalk, double lineLength, double lineWidth);

private:
    cairo_t* m_cr;
    GroundProjection m_projection;
};

}  // namespace assets
