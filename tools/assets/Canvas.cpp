/*
 * A canvas owns a cairo image surface and the context that draws on it, and converts the finished
 * drawing into the game's surface format. Drawing goes through the context; AddGrain and ToSurface
 * then work on the pixel memory directly, so they flush cairo's pending drawing first. The hash
 * functions supply repeatable noise that depends only on their arguments.
 */
#include "tools/assets/Canvas.h"

#include <algorithm>

namespace assets {

CCanvas::CCanvas(int width, int height)
    : m_width(width),
      m_height(height),
      m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      m_cr(cairo_create(m_surface)) {}

CCanvas::~CCanvas() {
    cairo_destroy(m_cr);
    cairo_surface_destroy(m_surface);
}

uint32_t Hash(uint32_t a, uint32_t b, uint32_t c) {
    // The offsets on b and c keep their default of 0 from dropping out of the mix; unsigned
    // overflow simply wraps.
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    return h ^ (h >> 15);
}

// The low 24 bits are divided by their largest value, so both 0 and 1 can occur.
double HashUnit(uint32_t a, uint32_t b, uint32_t c) { return (Hash(a, b, c) & 0xFFFFFF) / 16777215.0; }

void CCanvas::AddGrain(int amount, uint32_t seed) {
    cairo_surface_flush(m_surface);
    unsigned char* data = cairo_image_surface_get_data(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);
    for (int y = 0; y < m_height; ++y) {
        // The stride counts bytes, so it is added before the cast to 32-bit pixels.
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < m_width; ++x) {
            const uint32_t pixel = row[x];
            const int alpha = static_cast<int>(pixel >> 24);
            // Colours are premultiplied and may not exceed alpha, so partly covered edge pixels
            // are left as they are.
            if (alpha != 255) continue;
            // With amount 5 the remainder is 0 to 10 and delta is -5 to 5. One delta serves all
            // three channels, so the grain changes brightness rather than tint.
            const int delta = static_cast<int>(Hash(static_cast<uint32_t>(x), static_cast<uint32_t>(y), seed) % (2 * amount + 1)) - amount;
            uint32_t out = 0xFF000000u;
            for (int shift = 0; shift < 24; shift += 8) {
                const int channel = std::clamp(static_cast<int>((pixel >> shift) & 255) + delta, 0, 255);
                out |= static_cast<uint32_t>(channel) << shift;
            }
            row[x] = out;
        }
    }
    cairo_surface_mark_dirty(m_surface);
}

CSurface CCanvas::ToSurface() {
    cairo_surface_flush(m_surface);
    const unsigned char* data = cairo_image_surface_get_data(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);
    CSurface picture(m_width, m_height);
    for (int y = 0; y < m_height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < m_width; ++x) {
            const uint32_t pixel = row[x];
            const uint32_t alpha = pixel >> 24;
            uint32_t color = 0;
            if (alpha >= 128) {
                // Premultiplied: an edge pixel is brought back to its full colour.
                for (int shift = 0; shift < 24; shift += 8) {
                    // For example, a channel of 100 at alpha 128 becomes 100 * 255 / 128 = 199.
                    const uint32_t channel = std::min<uint32_t>(255, ((pixel >> shift) & 255) * 255 / alpha);
                    color |= channel << shift;
                }
                if (color == 0) color = 0x010101;
            }
            picture.SetPixel(x, y, color);
        }
    }
    return picture;
}

}  // namespace assets
