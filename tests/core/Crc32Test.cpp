#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/Crc32.h"

// The CRC agrees with zlib's, which journals written earlier were checked with, whatever the
// length (short ones, every remainder of the folded stretch, long ones), the place the bytes
// start at and the CRC carried in; and carrying it over pieces gives the CRC of the whole.
TEST(Crc32, AgreesWithZlibForAnyLengthStartAndCarriedCrc) {
    std::vector<unsigned char> bytes(70000 + 16);
    uint32_t seed = 12345;
    for (unsigned char& byte : bytes) {
        seed = seed * 1103515245u + 12345u;
        byte = static_cast<unsigned char>(seed >> 16);
    }
    std::vector<size_t> lengths;
    for (size_t length = 0; length <= 300; ++length) lengths.push_back(length);
    for (size_t length : {1000, 4095, 4096, 4097, 61234, 70000}) lengths.push_back(length);
    for (size_t length : lengths)
        for (size_t start : {0, 1, 7, 15})
            for (uint32_t carried : {0u, 0xdeadbeefu}) {
                const uLong expected = ::crc32(carried, bytes.data() + start, static_cast<uInt>(length));
                EXPECT_EQ(Crc32(carried, bytes.data() + start, length), expected)
                    << "length " << length << ", start " << start << ", carried " << carried;
            }
    const uLong whole = ::crc32(0, bytes.data(), 70000);
    for (size_t cut : {0, 100, 129, 30000, 69999})
        EXPECT_EQ(Crc32(Crc32(0, bytes.data(), cut), bytes.data() + cut, 70000 - cut), whole) << "cut at " << cut;
    const std::string zeros(1000, '\0');
    EXPECT_EQ(Crc32(0, zeros.data(), zeros.size()), ::crc32(0, reinterpret_cast<const Bytef*>(zeros.data()), 1000));
}
