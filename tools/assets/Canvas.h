#pragma once
#include <cairo.h>

#include <cstdint>

#include "platform/Surface.h"

namespace assets {

// A picture being drawn with cairo on a canvas with an alpha channel.
//
// Pictures that the game copies with colour key 0 let exact black show what lies beneath.
// ToSurface therefore turns every pixel the drawing left uncovered (alpha below one half)
// into exact black and lifts exact black elsewhere to (1,1,1), so that only the places
// meant to be transparent are. A picture that covers its whole canvas has no exact black.
class CCanvas {
public:
    CCanvas(int width, int height);
    ~CCanvas();
    CCanvas(const CCanvas&) = delete;
    CCanvas& operator=(const CCanvas&) = delete;

    cairo_t* Cr() const { return m_cr; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

    // Grain: every covered pixel brightened or darkened by up to amount (0..255), the same
    // for every run with the same seed.
    void AddGrain(int amount, uint32_t seed);
    CSurface ToSurface();

private:
    int m_width;
    int m_height;
    cairo_surface_t* m_surface;
    cairo_t* m_cr;
};

struct CColor {
    double r, g, b;
};
constexpr CColor Rgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }
// Mixes a towards b by t (0..1).
constexpr CColor Mix(CColor a, CColor b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// A small deterministic hash for textures (the game's generator stays untouched).
uint32_t Hash(uint32_t a, uint32_t b = 0, uint32_t c = 0);
double HashUnit(uint32_t a, uint32_t b = 0, uint32_t c = 0);  // 0..1

}  // namespace assets
