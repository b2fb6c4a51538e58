#pragma once
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// The folder the tests make their temporary files and folders in: $TMPDIR when it is set,
// else /tmp.
inline std::string TempRoot() {
    const char* folder = std::getenv("TMPDIR");
    return folder && *folder ? std::string(folder) : std::string("/tmp");
}

// A fresh folder <TempRoot>/<stem>XXXXXX (its path without a closing '/'), "" when it cannot
// be made.
inline std::string MakeTempFolder(const char* stem) {
    std::string pattern = TempRoot() + "/" + stem + "XXXXXX";
    return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

// A fresh folder for the life of the object (its path ends in '/'), removed with everything in
// it at the end.
class CTempFolder {
public:
    explicit CTempFolder(const char* stem = "test") {
        const std::string folder = MakeTempFolder(stem);
        if (!folder.empty()) m_path = folder + "/";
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
