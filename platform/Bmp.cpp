/*
 * Turns BMP bytes into a CSurface and a CSurface back into 24-bit BMP bytes. LoadBmpScaled goes
 * through LoadBmp, which reads the file into memory for DecodeBmp, and resamples with ScaleNearest
 * when the size differs. The decoder checks the headers against the buffer's length before it
 * reads palette or pixels, and fills a local surface that replaces the caller's only at the end.
 * Saving assembles the whole file in memory before the file is opened.
 */
#include "platform/Bmp.h"

#include <cstdio>
#include <vector>

#include "platform/Paths.h"

namespace {

constexpr int kMaxSide = 16384;        // larger pictures are refused rather than allocated
constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiBitfields = 3;

uint16_t Read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
// Assembled byte by byte, so neither the alignment of p nor the byte order of the machine matters.
// The casts come before the shifts because a high byte shifted by 24 could overflow a signed int.
uint32_t Read32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}
int32_t ReadSigned32(const uint8_t* p) { return static_cast<int32_t>(Read32(p)); }

void Put16(std::vector<uint8_t>& out, unsigned v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
// Low half first, as BMP fields are little-endian.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// The shift of a channel mask that is exactly one whole byte (0xFF << 8k), or -1.
int ByteMaskShift(uint32_t mask) {
    // 0x00FF0000 gives 16; a mask of 0 or one such as 0x7C00 matches no shift and gives -1.
    for (int shift = 0; shift <= 24; shift += 8)
        if (mask == (0xFFu << shift)) return shift;
    return -1;
}

// Far beyond an 800 x 600 picture of 32 bits.
constexpr size_t kMaxBmpBytes = 32u << 20;

bool ReadBmpFile(const char* path, std::vector<uint8_t>& data) {
    std::string bytes;
    if (!ReadWholeFile(path, kMaxBmpBytes, bytes)) return false;
    data.assign(bytes.begin(), bytes.end());
    return true;
}

}  // namespace

bool DecodeBmp(const uint8_t* data, size_t size, CSurface& picture) {
    // File header: "BM", file size, two reserved words (not checked: writers put anything
    // there), offset of the pixels.
    if (!data || size < kFileHeaderSize + 4) return false;
    if (data[0] != 'B' || data[1] != 'M') return false;
    const uint32_t fileSize = Read32(data + 2);
    const uint32_t pixelOffset = Read32(data + 10);
    // A size of 0 is accepted as not filled in, and bytes after the stated end are tolerated.
    if (fileSize != 0 && fileSize > size) return false;  // truncated

    // Info header: BITMAPINFOHEADER (40) or its V2/V3/V4/V5 extensions; the old core header
    // of OS/2 is not read.
    const uint32_t infoSize = Read32(data + kFileHeaderSize);
    if (infoSize != 40 && infoSize != 52 && infoSize != 56 && infoSize != 108 && infoSize != 124) return false;
    // The smallest accepted header has 40 bytes, so this check covers the field reads below, up to
    // info + 39.
    if (size < kFileHeaderSize + infoSize) return false;
    const uint8_t* info = data + kFileHeaderSize;
    const int32_t width = ReadSigned32(info + 4);
    const int32_t rawHeight = ReadSigned32(info + 8);
    const uint16_t planes = Read16(info + 12);
    const uint16_t bitCount = Read16(info + 14);
    const uint32_t compression = Read32(info + 16);
    const uint32_t imageSize = Read32(info + 20);
    const uint32_t colorsUsed = Read32(info + 32);
    const uint32_t colorsImportant = Read32(info + 36);

    if (width <= 0 || width > kMaxSide) return false;
    // The lower bound also keeps out the smallest 32-bit value, whose negation below would
    // overflow.
    if (rawHeight == 0 || rawHeight < -kMaxSide || rawHeight > kMaxSide) return false;
    const bool topDown = rawHeight < 0;
    const int height = topDown ? -rawHeight : rawHeight;
    if (planes != 1) return false;
    if (bitCount != 8 && bitCount != 24 && bitCount != 32) return false;
    if (compression != kBiRgb && !(compression == kBiBitfields && bitCount == 32)) return false;

    // Channel shifts: BGRx by default; BI_BITFIELDS masks follow a 40-byte header or sit in
    // the larger headers, and each must be one whole byte.
    int redShift = 16, greenShift = 8, blueShift = 0;
    size_t headerEnd = kFileHeaderSize + infoSize;
    if (compression == kBiBitfields) {
        // Offset 40 fits both layouts: right behind a 40-byte header, or inside a larger one. Only
        // in the first case do the 12 mask bytes lengthen the headers, from 54 to 66 bytes.
        const uint8_t* masks = info + 40;
        if (infoSize == 40) {
            headerEnd += 12;
            if (size < headerEnd) return false;
        }
        redShift = ByteMaskShift(Read32(masks));
        greenShift = ByteMaskShift(Read32(masks + 4));
        blueShift = ByteMaskShift(Read32(masks + 8));
        if (redShift < 0 || greenShift < 0 || blueShift < 0) return false;
        // Two channels may not share a byte.
        if (redShift == greenShift || redShift == blueShift || greenShift == blueShift) return false;
    }

    // Palette of 8-bit pictures: colorsUsed entries (0 means 256) of 4 bytes, between the
    // headers and the pixels. Other depths may carry an unused palette; it is skipped.
    uint32_t paletteCount = 0;
    if (bitCount == 8) {
        paletteCount = colorsUsed == 0 ? 256 : colorsUsed;
        if (paletteCount > 256) return false;
    } else if (colorsUsed > 256) {
        return false;
    }
    if (colorsImportant > (bitCount == 8 ? paletteCount : colorsUsed) && colorsImportant != 0) return false;
    // The palette must end at or before the pixels: with a 40-byte header and 256 entries that is
    // 14 + 40 + 1024 = 1078. As pixelOffset is held within the buffer below, the palette reads
    // stay inside it too.
    if (headerEnd + static_cast<size_t>(paletteCount) * 4 > pixelOffset) return false;

    // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits are 120 bits, so (120 + 31) /
    // 32 = 4 words, 16 bytes.
    const size_t rowSize = ((static_cast<size_t>(width) * bitCount + 31) / 32) * 4;
    const size_t pixelBytes = rowSize * static_cast<size_t>(height);
    // Comparing the offset first keeps the subtraction from wrapping below zero.
    if (pixelOffset > size || size - pixelOffset < pixelBytes) return false;
    if (imageSize != 0 && imageSize < pixelBytes) return false;

    uint32_t palette[256] = {};
    for (uint32_t i = 0; i < paletteCount; ++i) {
        const uint8_t* entry = data + headerEnd + i * 4;
        // Entries are stored blue, green, red and a fourth byte that is ignored.
        palette[i] = MakeRgb(entry[2], entry[1], entry[0]);
    }

    CSurface result(width, height);
    for (int row = 0; row < height; ++row) {
        const uint8_t* src = data + pixelOffset + rowSize * static_cast<size_t>(row);
        // In a bottom-up file the first stored row is the lowest: with height 600, row 0 goes to y
        // = 599.
        const int y = topDown ? row : height - 1 - row;
        uint32_t* dst = result.Pixels() + static_cast<size_t>(y) * static_cast<size_t>(width);
        for (int x = 0; x < width; ++x) {
            if (bitCount == 8) {
                const uint8_t index = src[x];
                // An index past the palette rejects the whole file; the half-filled result is
                // dropped.
                if (index >= paletteCount) return false;
                dst[x] = palette[index];
            } else if (bitCount == 24) {
                const uint8_t* p = src + x * 3;
                dst[x] = MakeRgb(p[2], p[1], p[0]);
            } else {
                const uint32_t v = Read32(src + x * 4);
                dst[x] = MakeRgb((v >> redShift) & 255, (v >> greenShift) & 255, (v >> blueShift) & 255);
            }
        }
    }
    picture = std::move(result);
    return true;
}

bool LoadBmp(const char* path, CSurface& picture) {
    std::vector<uint8_t> data;
    if (!path || !ReadBmpFile(path, data)) return false;
    return DecodeBmp(data.data(), data.size(), picture);
}

// Each target pixel takes the source pixel at its position scaled down and truncated: from 2 rows
// to 4, rows 0 to 3 read 0, 0, 1, 1. The quotient stays below the source size, and the products
// are 64-bit so they cannot overflow an int.
CSurface ScaleNearest(const CSurface& picture, int width, int height) {
    CSurface result(width, height);
    if (picture.IsEmpty() || result.IsEmpty()) return result;
    const int64_t sw = picture.Width(), sh = picture.Height();
    for (int y = 0; y < result.Height(); ++y) {
        const int sy = static_cast<int>(y * sh / result.Height());
        for (int x = 0; x < result.Width(); ++x)
            result.Pixels()[static_cast<size_t>(y) * result.Width() + x] =
                picture.GetPixel(static_cast<int>(x * sw / result.Width()), sy);
    }
    return result;
}

bool LoadBmpScaled(const char* path, int width, int height, CSurface& surface) {
    if (width <= 0 || height <= 0) return false;
    CSurface picture;
    if (!LoadBmp(path, picture)) return false;
    // A picture that already fits is moved over without resampling.
    if (picture.Width() == width && picture.Height() == height)
        surface = std::move(picture);
    else
        surface = ScaleNearest(picture, width, height);
    return true;
}

bool SaveBmp24(const CSurface& picture, const char* path) {
    if (!path || picture.IsEmpty()) return false;
    const int width = picture.Width(), height = picture.Height();
    const size_t rowSize = ((static_cast<size_t>(width) * 24 + 31) / 32) * 4;
    const uint32_t pixelBytes = static_cast<uint32_t>(rowSize * static_cast<size_t>(height));
    // The pixels follow the two headers directly, since 24-bit pictures need no palette.
    const uint32_t offset = 14 + 40;

    std::vector<uint8_t> out;
    out.reserve(offset + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    Put32(out, offset + pixelBytes);
    Put32(out, 0);                       // two reserved words
    Put32(out, offset);
    Put32(out, 40);                      // BITMAPINFOHEADER
    Put32(out, static_cast<uint32_t>(width));
    Put32(out, static_cast<uint32_t>(height));  // positive: bottom-up
    Put16(out, 1);                       // planes
    Put16(out, 24);                      // bits a pixel
    Put32(out, kBiRgb);
    Put32(out, pixelBytes);
    Put32(out, 2835);                    // 72 dpi
    Put32(out, 2835);
    Put32(out, 0);                       // colours used
    Put32(out, 0);                       // colours important
    // The lowest row goes first, to match the positive height in the header.
    for (int y = height - 1; y >= 0; --y) {
        const uint32_t* row = picture.Pixels() + static_cast<size_t>(y) * static_cast<size_t>(width);
        for (int x = 0; x < width; ++x) {
            // Blue, green, red: the lowest byte of the pixel first, the top byte dropped.
            out.push_back(static_cast<uint8_t>(row[x]));
            out.push_back(static_cast<uint8_t>(row[x] >> 8));
            out.push_back(static_cast<uint8_t>(row[x] >> 16));
        }
        // 5 pixels make 15 bytes, so one zero fills the row to 16.
        for (size_t pad = static_cast<size_t>(width) * 3; pad < rowSize; ++pad) out.push_back(0);
    }

    FILE* file = OpenTextFile(path, "wb");
    if (!file) return false;
    bool ok = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    // Closing flushes what is still buffered, so a full disk may show only here.
    if (std::fclose(file) != 0) ok = false;
    return ok;
}
