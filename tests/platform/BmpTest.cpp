/*
 * Checks the reading and writing of BMP pictures in two ways. The file tests save a surface into a
 * temporary folder and load it back, plain or scaled, while the memory tests build the bytes of a
 * BMP by hand and pass them to the decoder, so they also cover layouts that the 24-bit writer does
 * not produce. Rejection is tested by damaging one valid image in a single place at a time. A
 * failed load or decode must leave the target picture unchanged, which the tests check by filling
 * it first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/Bmp.h"
#include "TempFolder.h"

namespace {

// BMP numbers are little-endian: 0x1234 goes out as 34 12, and bits above the sixteenth are
// dropped.
void Put16(std::vector<uint8_t>& out, unsigned v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
// Overwrites four bytes in place, low byte first; at + 4 must not pass the end of the vector.
void Set32(std::vector<uint8_t>& bytes, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// A BMP file as a Windows program writes one: file header, 40-byte info header, then the
// masks (BI_BITFIELDS), the palette and the rows, each padded to four bytes.
struct BmpFixture {
    // The case table below fills these fields by position, so their order is part of its meaning.
    int bits = 24;
    int width = 1;
    int height = 1;            // negative: top-down
    uint32_t compression = 0;
    std::vector<uint32_t> masks;     // BI_BITFIELDS: red, green, blue
    std::vector<uint32_t> palette;   // 0x00RRGGBB
    // y counts from the top of the picture whichever way the rows are stored. It must be set
    // before Bytes() is called, since calling an empty std::function throws.
    std::function<uint32_t(int x, int y)> pixel;  // a colour, or a palette index for 8 bits

    // Writes the fields as given without checking that they agree, so a test can also build a
    // picture that the decoder must refuse.
    std::vector<uint8_t> Bytes() const {
        const int rows = height < 0 ? -height : height;
        // Rounds the bits of a row up to whole 32-bit units: 5 pixels of 24 bits are 120 bits,
        // (120 + 31) / 32 is 4 units, so 16 bytes.
        const size_t rowSize = ((static_cast<size_t>(width) * bits + 31) / 32) * 4;
        // The pixels start after the headers, masks and palette; with two palette colours that is
        // 14 + 40 + 8 = 62.
        const uint32_t offset = static_cast<uint32_t>(14 + 40 + masks.size() * 4 + palette.size() * 4);
        std::vector<uint8_t> out = {'B', 'M'};
        Put32(out, static_cast<uint32_t>(offset + rowSize * rows));
        Put32(out, 0);
        Put32(out, offset);
        Put32(out, 40);
        Put32(out, static_cast<uint32_t>(width));
        // The cast keeps the sign as two's complement, which is how a top-down picture is marked:
        // -3 is stored as FD FF FF FF.
        Put32(out, static_cast<uint32_t>(height));
        Put16(out, 1);
        Put16(out, static_cast<unsigned>(bits));
        Put32(out, compression);
        Put32(out, static_cast<uint32_t>(rowSize * rows));
        Put32(out, 2835);
        Put32(out, 2835);
        Put32(out, static_cast<uint32_t>(palette.size()));
        Put32(out, 0);
        for (uint32_t mask : masks) Put32(out, mask);
        for (uint32_t color : palette) Put32(out, color);
        for (int row = 0; row < rows; ++row) {
            // Bottom-up files store the last row first: with two rows, stored row 0 is y = 1.
            const int y = height < 0 ? row : rows - 1 - row;
            const size_t start = out.size();
            for (int x = 0; x < width; ++x) {
                const uint32_t v = pixel(x, y);
                if (bits == 8) {
                    out.push_back(static_cast<uint8_t>(v));
                } else if (bits == 24) {
                    // A colour is 0x00RRGGBB, so writing the low byte first gives the file's order
                    // of blue, green, red.
                    out.push_back(static_cast<uint8_t>(v));
                    out.push_back(static_cast<uint8_t>(v >> 8));
                    out.push_back(static_cast<uint8_t>(v >> 16));
                } else {
                    Put32(out, v);
                }
            }
            // Pads the row with zeros up to rowSize; three 8-bit pixels get one extra byte.
            out.resize(start + rowSize, 0);
        }
        return out;
    }
};

// Each channel depends on the position in its own way, so swapped channels, flipped rows or a
// wrong row size show up as wrong pixels. The values fit a byte for the small pictures used here.
uint32_t Gradient(int x, int y) { return MakeRgb(x * 40, y * 50, 255 - x * y); }

bool Decode(const std::vector<uint8_t>& bytes, CSurface& picture) { return DecodeBmp(bytes.data(), bytes.size(), picture); }

// The size is checked first so that no pixel is read outside the picture. A failed ASSERT leaves
// only this helper, and the calling test goes on.
void ExpectPixels(const CSurface& picture, int width, int height, const std::function<uint32_t(int, int)>& expected) {
    ASSERT_EQ(picture.Width(), width);
    ASSERT_EQ(picture.Height(), height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) EXPECT_EQ(picture.GetPixel(x, y), expected(x, y)) << x << "," << y;
}

class BmpFile : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string pattern = MakeTempFolder("bmptest");
        // A fatal failure in SetUp keeps the test body from running, so no test works without its
        // folder.
        ASSERT_FALSE(pattern.empty());
        m_folder = pattern;
    }
    void TearDown() override {
        // The error_code overload reports a failed deletion here instead of throwing out of the
        // teardown.
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    std::string Path(const char* name) const { return m_folder + "/" + name; }
    void Write(const char* name, const std::vector<uint8_t>& bytes) const {
        std::ofstream(Path(name), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                          static_cast<std::streamsize>(bytes.size()));
    }
    std::string m_folder;
};

}  // namespace

TEST_F(BmpFile, SaveBmp24RoundTripsEveryPixelWithPaddedRows) {
    CSurface picture(5, 3);  // 15 bytes a row: one byte of padding
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) picture.SetPixel(x, y, Gradient(x, y));
    ASSERT_TRUE(SaveBmp24(picture, Path("round.bmp").c_str()));
    // Checks the padding on disk: 54 bytes of headers and three rows of 16 make 102, where
    // unpadded rows would make 99.
    EXPECT_EQ(std::filesystem::file_size(Path("round.bmp")), 14u + 40u + 16u * 3u);
    CSurface read;
    ASSERT_TRUE(LoadBmp(Path("round.bmp").c_str(), read));
    ExpectPixels(read, 5, 3, Gradient);
}

TEST_F(BmpFile, LoadFindsTheFileWhateverTheCaseAndSlashes) {
    CSurface picture(2, 2);
    picture.Fill(MakeRgb(1, 2, 3));
    ASSERT_TRUE(SaveBmp24(picture, Path("Logo.bmp").c_str()));
    CSurface read;
    // The name differs from the saved one in both case and separator, so on a case-sensitive
    // system a plain open would not find it.
    EXPECT_TRUE(LoadBmp((m_folder + "\\LOGO.BMP").c_str(), read));
    EXPECT_EQ(read.GetPixel(1, 1), MakeRgb(1, 2, 3));
}

TEST_F(BmpFile, ScaledLoadStretchesNearestNeighbour) {
    CSurface picture(2, 2);
    picture.SetPixel(0, 0, MakeRgb(255, 0, 0));
    picture.SetPixel(1, 0, MakeRgb(0, 255, 0));
    picture.SetPixel(0, 1, MakeRgb(0, 0, 255));
    picture.SetPixel(1, 1, MakeRgb(255, 255, 255));
    ASSERT_TRUE(SaveBmp24(picture, Path("small.bmp").c_str()));
    CSurface scaled;
    ASSERT_TRUE(LoadBmpScaled(Path("small.bmp").c_str(), 4, 3, scaled));
    // Integer division picks the source pixel: columns 0 to 3 read 0, 0, 1, 1 and rows 0 to 2 read
    // 0, 0, 1.
    ExpectPixels(scaled, 4, 3, [&](int x, int y) { return picture.GetPixel(x / 2, y * 2 / 3); });
}

TEST_F(BmpFile, MissingFileLeavesThePictureAsItWas) {
    CSurface picture(3, 3);
    picture.Fill(MakeRgb(9, 9, 9));
    EXPECT_FALSE(LoadBmp(Path("none.bmp").c_str(), picture));
    EXPECT_FALSE(LoadBmpScaled(Path("none.bmp").c_str(), 8, 8, picture));
    ExpectPixels(picture, 3, 3, [](int, int) { return MakeRgb(9, 9, 9); });
}

TEST(Bmp, ReadsEveryLayoutItSupports) {
    const std::vector<uint32_t> palette = {MakeRgb(10, 20, 30), MakeRgb(200, 100, 50), MakeRgb(0, 0, 0),
                                           MakeRgb(255, 255, 255)};
    // Uses the same index formula as the 8-bit fixtures below, so it gives the colour that each
    // stored index should become.
    auto paletted = [&](int x, int y) { return palette[static_cast<size_t>((x + y) % 4)]; };
    struct Case {
        const char* what;
        BmpFixture fixture;
        std::function<uint32_t(int, int)> expected;
    };
    const Case cases[] = {
        {"8 bits, bottom-up", {8, 3, 2, 0, {}, palette, [](int x, int y) { return uint32_t((x + y) % 4); }}, paletted},
        {"8 bits, top-down", {8, 5, -3, 0, {}, palette, [](int x, int y) { return uint32_t((x + y) % 4); }}, paletted},
        {"24 bits, top-down", {24, 3, -2, 0, {}, {}, Gradient}, Gradient},
        // The fourth byte of a 32-bit pixel is ignored.
        {"32 bits, top-down", {32, 4, -3, 0, {}, {}, [](int x, int y) { return Gradient(x, y) | 0xFF000000u; }},
         Gradient},
        {"32 bits, bottom-up", {32, 2, 3, 0, {}, {}, Gradient}, Gradient},
        {"32-bit fields, red in the low byte",
         {32, 2, 2, 3, {0x000000FF, 0x0000FF00, 0x00FF0000}, {},
          [](int x, int y) {
              // Swaps red and blue so that the stored value matches the masks of this case, which
              // put red in the low byte; decoding must swap them back to give Gradient.
              const uint32_t c = Gradient(x, y);
              return ((c >> 16) & 255) | (c & 0xFF00) | ((c & 255) << 16);
          }},
         Gradient},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSurface picture;
        ASSERT_TRUE(Decode(c.fixture.Bytes(), picture));
        const int height = c.fixture.height < 0 ? -c.fixture.height : c.fixture.height;
        ExpectPixels(picture, c.fixture.width, height, c.expected);
    }
}

TEST(Bmp, RejectsWhatItCannotReadAndLeavesThePictureAsItWas) {
    BmpFixture good;
    good.bits = 8;
    good.width = 3;
    good.height = 2;
    good.palette = {MakeRgb(1, 1, 1), MakeRgb(2, 2, 2)};
    good.pixel = [](int x, int) { return static_cast<uint32_t>(x % 2); };
    // The base image has 70 bytes: pixels start at 62, followed by two rows of three indices and
    // one padding byte. The damages below rely on these numbers.
    const std::vector<uint8_t> valid = good.Bytes();
    {
        CSurface check;
        // Proves that the undamaged image decodes, so that each rejection below comes from its own
        // damage.
        ASSERT_TRUE(Decode(valid, check));
    }
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
    };
    // The offsets are those that Bytes() writes: 2 file size, 10 pixel start, 14 header size, 18
    // width, 22 height, 26 planes, 28 bits, 30 compression, 34 image size, 46 palette count and 50
    // important colours. The limits are just missed in places: a pixel start of 58 lies before 62,
    // and 3 important colours exceed a palette of 2. The last case changes byte 66, the first
    // pixel of the last stored row, to index 7.
    const Case cases[] = {
        {"empty file", [](auto& b) { b.clear(); }},
        {"file header only", [](auto& b) { b.resize(14); }},
        {"truncated pixels", [](auto& b) { b.pop_back(); }},
        {"truncated info header", [](auto& b) { b.resize(30); }},
        {"not BM", [](auto& b) { b[0] = 'X'; }},
        {"file size beyond the file", [](auto& b) { Set32(b, 2, static_cast<uint32_t>(b.size() + 1)); }},
        {"pixels beyond the file", [](auto& b) { Set32(b, 10, static_cast<uint32_t>(b.size())); }},
        {"pixels inside the palette", [](auto& b) { Set32(b, 10, 14 + 40 + 4); }},
        {"core header", [](auto& b) { Set32(b, 14, 12); }},
        {"unknown header size", [](auto& b) { Set32(b, 14, 64); }},
        {"zero width", [](auto& b) { Set32(b, 18, 0); }},
        {"negative width", [](auto& b) { Set32(b, 18, static_cast<uint32_t>(-3)); }},
        {"zero height", [](auto& b) { Set32(b, 22, 0); }},
        {"huge height", [](auto& b) { Set32(b, 22, 0x7FFFFFFF); }},
        {"two planes", [](auto& b) { b[26] = 2; }},
        {"16 bits", [](auto& b) { b[28] = 16; }},
        {"4 bits", [](auto& b) { b[28] = 4; }},
        {"RLE8", [](auto& b) { Set32(b, 30, 1); }},
        {"bit fields on 8 bits", [](auto& b) { Set32(b, 30, 3); }},
        {"image size too small", [](auto& b) { Set32(b, 34, 4); }},
        {"palette of 300", [](auto& b) { Set32(b, 46, 300); }},
        {"important colours beyond the palette", [](auto& b) { Set32(b, 50, 3); }},
        {"index beyond the palette", [](auto& b) { b[b.size() - 4] = 7; }},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = valid;
        c.damage(bytes);
        CSurface picture(2, 2);
        // The 2 by 2 size differs from the 3 by 2 image, so a decoder that resized the picture
        // before failing would be caught as well.
        picture.Fill(MakeRgb(7, 8, 9));
        EXPECT_FALSE(Decode(bytes, picture)) << c.what;
        ExpectPixels(picture, 2, 2, [](int, int) { return MakeRgb(7, 8, 9); });
    }
}

TEST(Bmp, RejectsBitFieldsThatAreNotWholeBytes) {
    BmpFixture fixture;
    fixture.bits = 32;
    fixture.compression = 3;
    // Red and green cover whole bytes, but the last mask covers only four bits, and that alone
    // must cause the refusal.
    fixture.masks = {0x00FF0000, 0x0000FF00, 0x000000F0};
    fixture.pixel = Gradient;
    CSurface picture;
    EXPECT_FALSE(Decode(fixture.Bytes(), picture));
    EXPECT_TRUE(picture.IsEmpty());
}
