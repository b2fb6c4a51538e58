/*
 * The painter builds cairo paths from ground coordinates in feet and fills or strokes them. Every
 * point passes through LineTo, which turns the foul-line axes into across and outward distances
 * and hands them to the projection, so the same shapes serve any view. Shapes collect in the
 * current path until Fill or Stroke paints and clears them. DrawInfield depends on its painting
 * order, as later layers cover earlier ones.
 */
#include "tools/assets/Diamond.h"

#include <cmath>

#include "tools/assets/Paint.h"

namespace assets {

namespace {

constexpr double kBaseDistance = 90;  // feet
constexpr double kMound = 60.5 / M_SQRT2;  // the mound on both lines' axes
constexpr double kBaseSize = 3;

}  // namespace

void CDiamondPainter::LineTo(double p, double q) {
    // This turns the axes by 45 degrees: first base at (90, 0) gives u = v = 63.6, and second base
    // at (90, 90) gives u = 0, v = 127.3.
    const CPoint point = m_projection((p - q) / M_SQRT2, (p + q) / M_SQRT2);
    cairo_line_to(m_cr, point.x, point.y);
}

void CDiamondPainter::Polar(double angle, double radius, double centreP, double centreQ) {
    LineTo(centreP + radius * std::cos(angle), centreQ + radius * std::sin(angle));
}

void CDiamondPainter::Circle(double p, double q, double radius) {
    BeginShape();
    // The circle is a polygon of 48 points, 7.5 degrees apart, so that the projection can flatten
    // or distort it.
    for (int k = 0; k < 48; ++k) Polar(k * M_PI / 24, radius, p, q);
    EndShape();
}

void CDiamondPainter::Square(double p0, double q0, double p1, double q1) {
    BeginShape();
    LineTo(p0, q0);
    LineTo(p1, q0);
    LineTo(p1, q1);
    LineTo(p0, q1);
    EndShape();
}

void CDiamondPainter::Fill(CColor color, double alpha) {
    SetColor(m_cr, color, alpha);
    cairo_fill(m_cr);
}

void CDiamondPainter::Stroke(CColor color, double width) {
    SetColor(m_cr, color);
    cairo_set_line_width(m_cr, width);
    cairo_stroke(m_cr);
}

void CDiamondPainter::DrawInfield(CColor grass, CColor dirt, CColor chalk, double lineLength, double lineWidth) {
    // Dirt arc, kept a few feet outside the lines.
    cairo_save(m_cr);
    cairo_new_path(m_cr);
    // The clip cuts the dirt arc 6 feet outside the foul lines; it must be lifted again before the
    // home circle, which reaches 14 feet out.
    Square(-6, -6, 200, 200);
    cairo_clip(m_cr);
    Circle(kMound, kMound, 95);
    Fill(dirt);
    cairo_restore(m_cr);
    Circle(0, 0, 14);
    Circle(kBaseDistance, 0, 12);
    Circle(0, kBaseDistance, 12);
    Fill(dirt);
    Square(5, 5, kBaseDistance - 5, kBaseDistance - 5);
    Fill(grass);
    // The grass square has just covered part of the home circle, so the circle is painted again.
    Circle(0, 0, 14);
    Fill(dirt);
    Circle(kMound, kMound, 9);
    Fill(Mix(dirt, Rgb(60, 30, 10), 0.2));
    Circle(kMound, kMound, 7);
    Fill(dirt);
    Square(kMound - 1.2, kMound + 0.2, kMound + 0.2, kMound - 1.2);
    Fill(chalk);
    cairo_new_path(m_cr);
    LineTo(0, 0);
    LineTo(lineLength, 0);
    BeginShape();
    LineTo(0, 0);
    LineTo(0, lineLength);
    Stroke(chalk, lineWidth);
    Square(-1.2, -1.2, 1.2, 1.2);
    Square(kBaseDistance - kBaseSize, 0, kBaseDistance, kBaseSize);
    Square(kBaseDistance - kBaseSize, kBaseDistance - kBaseSize, kBaseDistance, kBaseDistance);
    Square(0, kBaseDistance - kBaseSize, kBaseSize, kBaseDistance);
    Fill(chalk);
}

}  // namespace assets
