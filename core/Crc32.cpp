#include "core/Crc32.h"

#include <immintrin.h>
#include <zlib.h>

#include <algorithm>

namespace {

// zlib's own, for short stretches and the ends of long ones.
uint32_t ByteCrc(uint32_t crc, const unsigned char* data, size_t size) {
    for (size_t part; size > 0; size -= part, data += part) {
        part = std::min<size_t>(size, 1u << 30);
        crc = static_cast<uint32_t>(::crc32(crc, data, static_cast<uInt>(part)));
    }
    return crc;
}

// Below this, folding costs more than it saves.
constexpr size_t kFoldedMin = 128;

// One 128-bit lane folded forward over the next 16 bytes: its low and high halves multiplied by
// the constants for that distance, added (xor) to those bytes.
__attribute__((target("pclmul,sse4.1"))) inline __m128i Fold(__m128i lane, __m128i constants, __m128i next) {
    return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(lane, constants, 0x00), _mm_clmulepi64_si128(lane, constants, 0x11)),
                         next);
}

__attribute__((target("pclmul,sse4.1"))) inline __m128i Load(const unsigned char* data) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(data));
}

// The CRC register (not inverted) carried over size bytes, size a multiple of 16 and at least 64:
// four lanes folded 64 bytes at a time, then into one, then 16 bytes at a time, reduced to 64
// bits and to 32 by a Barrett reduction, all in the bit-reflected order of the CRC.
__attribute__((target("pclmul,sse4.1"))) uint32_t FoldedCrc(uint32_t crc, const unsigned char* data, size_t size) {
    const __m128i by64 = _mm_set_epi64x(0x1c6e41596, 0x154442bd4);
    const __m128i by16 = _mm_set_epi64x(0x0ccaa009e, 0x1751997d0);
    const __m128i to32 = _mm_set_epi64x(0, 0x163cd6124);
    const __m128i barrett = _mm_set_epi64x(0x1f7011641, 0x1db710641);
    const __m128i low32 = _mm_set_epi32(0, 0, 0, -1);
    __m128i x1 = _mm_xor_si128(Load(data), _mm_cvtsi32_si128(static_cast<int>(crc)));
    __m128i x2 = Load(data + 16);
    __m128i x3 = Load(data + 32);
    __m128i x4 = Load(data + 48);
    data += 64;
    size -= 64;
    for (; size >= 64; data += 64, size -= 64) {
        x1 = Fold(x1, by64, Load(data));
        x2 = Fold(x2, by64, Load(data + 16));
        x3 = Fold(x3, by64, Load(data + 32));
        x4 = Fold(x4, by64, Load(data + 48));
    }
    x1 = Fold(x1, by16, x2);
    x1 = Fold(x1, by16, x3);
    x1 = Fold(x1, by16, x4);
    for (; size >= 16; data += 16, size -= 16) x1 = Fold(x1, by16, Load(data));
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), _mm_clmulepi64_si128(by16, x1, 0x01));
    x2 = _mm_srli_si128(x1, 4);
    x1 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, low32), to32, 0x00), x2);
    x2 = x1;
    x1 = _mm_and_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, low32), barrett, 0x10), low32);
    x1 = _mm_xor_si128(_mm_clmulepi64_si128(x1, barrett, 0x00), x2);
    return static_cast<uint32_t>(_mm_extract_epi32(x1, 1));
}

bool CanFold() {
    static const bool can = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    return can;
}

}  // namespace

uint32_t Crc32(uint32_t crc, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    if (size < kFoldedMin || !CanFold()) return ByteCrc(crc, bytes, size);
    const size_t folded = size & ~size_t(15);
    crc = ~FoldedCrc(~crc, bytes, folded);
    return ByteCrc(crc, bytes + folded, size - folded);
}
