/*
 * Saves small pictures with SavePng and takes the bytes apart by hand, so the PNG layout is
 * checked without a PNG reader. One test walks the chunks in file order, using zlib for the
 * header's checksum and for inflating the rows. The other covers the cases where SavePng must
 * return false.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>
#include <zlib.h>

#include "platform/Png.h"
#include "TempFolder.h"

namespace {

uint32_t Big32(const std::vector<uint8_t>& b, size_t at) {
    // Each byte is widened before its shift: a plain uint8_t would become a signed int, and a top
    // byte of 0x80 or more shifted by 24 would reach the sign bit.
    return (static_cast<uint32_t>(b[at]) << 24) | (static_cast<uint32_t>(b[at + 1]) << 16) |
           (static_cast<uint32_t>(b[at + 2]) << 8) | b[at + 3];
}

}  // namespace

TEST(Png, WrittenFileHasSignatureHeaderAndThePixels) {
    const std::string folder = MakeTempFolder("pngtest");
    ASSERT_FALSE(folder.empty());
    const std::string path = std::string(folder) + "/shot.png";
    CSurface picture(7, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) picture.SetPixel(x, y, MakeRgb(x * 30, y * 50, 7));
    ASSERT_TRUE(SavePng(picture, path.c_str()));

    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    std::filesystem::remove_all(folder);
    ASSERT_GE(bytes.size(), 8u + 25u + 12u + 12u);
    const std::vector<uint8_t> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), bytes.begin()));
    EXPECT_EQ(Big32(bytes, 8), 13u);
    EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 16), "IHDR");
    EXPECT_EQ(Big32(bytes, 16), 7u);
    EXPECT_EQ(Big32(bytes, 20), 5u);
    EXPECT_EQ(bytes[24], 8);   // bits a channel
    EXPECT_EQ(bytes[25], 2);   // RGB
    // The checksum covers type and data, 4 + 13 bytes from offset 12, but not the length. It fills
    // bytes 29 to 32, so the next chunk starts at 33.
    EXPECT_EQ(Big32(bytes, 29), crc32(0, bytes.data() + 12, 17));

    // The image data inflates to the rows, each led by filter 0.
    const size_t idat = 33;
    ASSERT_EQ(std::string(bytes.begin() + idat + 4, bytes.begin() + idat + 8), "IDAT");
    const uint32_t length = Big32(bytes, idat);
    // A row is one filter byte and 7 x 3 colour bytes, 22 in all, so five rows take 110.
    std::vector<uint8_t> raw(5 * (1 + 7 * 3));
    // Goes in as the room in the buffer and comes back as the bytes written, so too short a stream
    // fails the size check below.
    uLongf rawSize = raw.size();
    ASSERT_EQ(uncompress(raw.data(), &rawSize, bytes.data() + idat + 8, length), Z_OK);
    ASSERT_EQ(rawSize, raw.size());
    for (int y = 0; y < 5; ++y) {
        EXPECT_EQ(raw[static_cast<size_t>(y) * 22], 0);
        for (int x = 0; x < 7; ++x) {
            const size_t at = static_cast<size_t>(y) * 22 + 1 + static_cast<size_t>(x) * 3;
            EXPECT_EQ(MakeRgb(raw[at], raw[at + 1], raw[at + 2]), picture.GetPixel(x, y));
        }
    }
    EXPECT_EQ(std::string(bytes.end() - 8, bytes.end() - 4), "IEND");
}

TEST(Png, EmptyPictureOrUnwritablePathFails) {
    const CTempFolder folder("pngtest");
    ASSERT_FALSE(folder.Path().empty());
    EXPECT_FALSE(SavePng(CSurface(), (folder.Path() + "never.png").c_str()));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() + "never.png"));
    EXPECT_FALSE(SavePng(CSurface(2, 2), "/nonexistent-folder/x.png"));
}
