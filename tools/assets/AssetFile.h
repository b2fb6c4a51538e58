#pragma once
#include <string>

#include "platform/Surface.h"

namespace assets {

// Files of the program folder are written only when their content changes (or they are
// missing), so that a rebuild leaves unchanged files and their times alone.

// Returns false when the file cannot be written.
bool WriteTextIfChanged(const char* path, const std::string& text);
bool WriteBmpIfChanged(const char* path, const CSurface& picture);

}  // namespace assets
