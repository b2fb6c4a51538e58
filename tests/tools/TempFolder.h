#pragma once
#include <stdlib.h>

#include <string>

// A fresh folder under /tmp, ending in '/'.
inline std::string MakeTempFolder() {
    char pattern[] = "/tmp/assets-test-XXXXXX";
    const char* folder = mkdtemp(pattern);
    return folder ? std::string(folder) + "/" : std::string();
}
