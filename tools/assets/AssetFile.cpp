/*
 * Each writer first loads what is on disk and compares it with the new content, and opens the file
 * for writing only if the two differ or the old file cannot be loaded.
 */
#include "tools/assets/AssetFile.h"

#include <algorithm>
#include <cstdio>

#include "platform/Bmp.h"
#include "platform/Paths.h"

namespace assets {

namespace {

bool ReadWholeFile(const char* path, std::string& content) {
    FILE* file = OpenTextFile(path, "rb");
    if (!file) return false;
    char buffer[65536];
    size_t count;
    while ((count = fread(buffer, 1, sizeof buffer, file)) > 0) content.append(buffer, count);
    fclose(file);
    return true;
}

}  // namespace

bool WriteTextIfChanged(const char* path, const std::string& text) {
    std::string old;
    if (ReadWholeFile(path, old) && old == text) return true;
    FILE* file = OpenTextFile(path, "wb");
    if (!file) return false;
    // The result is kept until the file is closed, because buffered bytes may fail to reach the
    // disk only in fclose.
    const bool written = fwrite(text.data(), 1, text.size(), file) == text.size();
    return fclose(file) == 0 && written;
}

bool WriteBmpIfChanged(const char* path, const CSurface& picture) {
    CSurface old;
    // Both sizes must match before the pixels are compared, since std::equal reads as many pixels
    // from picture as old has.
    if (LoadBmp(path, old) && old.Width() == picture.Width() && old.Height() == picture.Height() &&
        std::equal(old.Pixels(), old.Pixels() + static_cast<size_t>(old.Width()) * static_cast<size_t>(old.Height()),
                   picture.Pixels()))
        return true;
    return SaveBmp24(picture, path);
}

}  // namespace assets
