#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/Surface.h"

// Windows BMP files, read by our own loader: 8-bit paletted, 24-bit and 32-bit pictures,
// bottom-up or top-down, uncompressed (BI_RGB) or, for 32 bits, BI_BITFIELDS with byte-aligned
// 8-bit masks. Every header field and the file's size are checked; a file that cannot be read
// is rejected and the picture given stays as it was.

// Decodes a BMP file held in memory into a picture of the file's own size.
bool DecodeBmp(const uint8_t* data, size_t size, CSurface& picture);
// Reads a BMP file (a path of the game: '\' and any case are accepted, see ResolvePath).
bool LoadBmp(const char* path, CSurface& picture);
// Reads a BMP file scaled (nearest neighbour) to width x height; the surface becomes
// width x height only on success.
bool LoadBmpScaled(const char* path, int width, int height, CSurface& surface);

// Nearest-neighbour scaling of a whole picture to width x height.
CSurface ScaleNearest(const CSurface& picture, int width, int height);

// Writes the picture as an uncompressed 24-bit bottom-up BMP; false when it cannot be written.
bool SaveBmp24(const CSurface& picture, const char* path);
