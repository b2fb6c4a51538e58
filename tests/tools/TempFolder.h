#pragma once
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace assets {

// A fresh folder under /tmp (its path ends in '/'), removed with everything in it at the end.
class CTempFolder {
public:
    CTempFolder() {
        char pattern[] = "/tmp/assets-test-XXXXXX";
        if (const char* folder = mkdtemp(pattern)) m_path = std::string(folder) + "/";
    }
    ~CTempFolder() {
        std::error_code ignored;
        if (!m_path.empty()) std::filesystem::remove_all(m_path, ignored);
    }
    CTempFolder(const CTempFolder&) = delete;
    CTempFolder& operator=(const CTempFolder&) = delete;
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

}  // namespace assets
