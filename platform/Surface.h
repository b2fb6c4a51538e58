/*
 * Holds a picture in one vector, row after row without padding, so pixel (x, y) lies at y * width
 * + x: in a 640 wide picture (3, 2) is element 1283.
 */
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// A 32-bit picture: one 0x00RRGGBB value a pixel, rows top to bottom.
class CSurface {
public:
    CSurface() = default;
    CSurface(int width, int height) { Create(width, height); }
    // Sizes below 0 count as 0, and all pixels become 0 even when the size stays the same.
    // Pointers taken from Pixels() before are no longer valid.
    void Create(int width, int height) {
        m_width = width > 0 ? width : 0;
        m_height = height > 0 ? height : 0;
        m_pixels.assign(static_cast<size_t>(m_width) * static_cast<size_t>(m_height), 0);
    }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool IsEmpty() const { return m_pixels.empty(); }
    uint32_t* Pixels() { return m_pixels.data(); }
    const uint32_t* Pixels() const { return m_pixels.data(); }
    // Reads and writes outside the picture are ignored (reads give 0).
    uint32_t GetPixel(int x, int y) const {
        if (x < 0 || y < 0 || x >= m_width || y >= m_height) return 0;
        return m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)];
    }
    void SetPixel(int x, int y, uint32_t color) {
        if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
        m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)] = color;
    }
    void Fill(uint32_t color) { m_pixels.assign(m_pixels.size(), color); }

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<uint32_t> m_pixels;
};

constexpr uint32_t MakeRgb(int r, int g, int b) {
    // Each part keeps its low 8 bits, so 256 becomes 0 and -1 becomes 255 instead of spilling into
    // a neighbour.
    return (static_cast<uint32_t>(r & 255) << 16) | (static_cast<uint32_t>(g & 255) << 8) | static_cast<uint32_t>(b & 255);
}
