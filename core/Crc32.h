#pragma once
#include <cstddef>
#include <cstdint>

// The CRC-32 of zlib's crc32 (the polynomial of gzip and PNG), carried on from crc (0 to start):
// Crc32(Crc32(0, a), b) is the CRC of a followed by b. Long stretches are folded with the
// processor's carry-less multiply where it has one, many bytes an instruction.
uint32_t Crc32(uint32_t crc, const void* data, size_t size);
