/*
 * Encodes a surface as a PNG wholly in memory, then writes it out in one go. SavePng flattens the
 * pixels to RGB scanlines, deflates them with zlib and wraps header, data and end mark through
 * PutChunk. The target is opened only once compression has succeeded, so a failure there leaves an
 * existing file untouched.
 */
#include "platform/Png.h"

#include <cstdio>
#include <vector>
#include <zlib.h>

#include "platform/Paths.h"

namespace {

void PutBig32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 24));
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

// A chunk: length, type, data, CRC of type and data.
void PutChunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
    PutBig32(out, static_cast<uint32_t>(data.size()));
    // The buffer already holds the signature and earlier chunks, so the CRC has to start from this
    // chunk's type; the length stays outside it.
    const size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, out.data() + typeAt, static_cast<uInt>(4 + data.size()));
    PutBig32(out, static_cast<uint32_t>(crc));
}

}  // namespace

bool SavePng(const CSurface& surface, const char* path) {
    if (!path || surface.IsEmpty()) return false;
    const int width = surface.Width(), height = surface.Height();

    // Raw scanlines, each led by filter type 0 (none).
    std::vector<uint8_t> raw;
    raw.reserve(static_cast<size_t>(height) * (1 + static_cast<size_t>(width) * 3));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        // Rows lie end to end without padding; a pixel's top byte is dropped, so 0xFF102030 gives
        // 10 20 30.
        const uint32_t* row = surface.Pixels() + static_cast<size_t>(y) * static_cast<size_t>(width);
        for (int x = 0; x < width; ++x) {
            raw.push_back(static_cast<uint8_t>(row[x] >> 16));
            raw.push_back(static_cast<uint8_t>(row[x] >> 8));
            raw.push_back(static_cast<uint8_t>(row[x]));
        }
    }
    // Goes into compress2 as the room available and comes back as the bytes used, hence the resize
    // after it.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_SPEED) != Z_OK)
        return false;
    packed.resize(packedSize);

    std::vector<uint8_t> header;
    PutBig32(header, static_cast<uint32_t>(width));
    PutBig32(header, static_cast<uint32_t>(height));
    header.push_back(8);   // bit depth
    header.push_back(2);   // colour type RGB
    header.push_back(0);   // deflate
    header.push_back(0);   // adaptive filtering
    header.push_back(0);   // no interlace

    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", packed);
    PutChunk(out, "IEND", {});

    FILE* file = OpenTextFile(path, "wb");
    if (!file) return false;
    bool ok = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    // Buffered bytes may reach the system only here, so a failed close counts as a failed write.
    if (std::fclose(file) != 0) ok = false;
    return ok;
}
