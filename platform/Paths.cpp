#include "platform/Paths.h"

#include <algorithm>
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool Exists(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

// Finds an entry of folder whose name equals name without regard to case.
bool FindNoCase(const std::string& folder, const std::string& name, std::string& found) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return false;
    bool ok = false;
    while (dirent* entry = ::readdir(dir)) {
        if (strcasecmp(entry->d_name, name.c_str()) == 0) {
            found = entry->d_name;
            ok = true;
            break;
        }
    }
    ::closedir(dir);
    return ok;
}

}  // namespace

std::string ResolvePath(const char* path) {
    std::string given = path ? path : "";
    std::replace(given.begin(), given.end(), '\\', '/');
    if (given.empty() || Exists(given)) return given;

    std::string result;
    size_t pos = 0;
    if (given[0] == '/') {
        result = "/";
        pos = 1;
    }
    bool stillExists = true;
    while (pos <= given.size()) {
        size_t slash = given.find('/', pos);
        std::string part = given.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
        if (!part.empty()) {
            std::string candidate = result + part;
            if (stillExists && part != "." && part != ".." && !Exists(candidate)) {
                std::string found;
                std::string folder = result.empty() ? std::string(".") : result;
                if (FindNoCase(folder, part, found))
                    candidate = result + found;
                else
                    stillExists = false;
            }
            result = candidate;
        }
        if (slash == std::string::npos) break;
        result += '/';
        pos = slash + 1;
    }
    return result;
}

FILE* OpenTextFile(const char* path, const char* mode) { return std::fopen(ResolvePath(path).c_str(), mode); }

bool IsRegularFile(const char* path) {
    struct stat info;
    return ::stat(ResolvePath(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool IsFolder(const char* path) {
    struct stat info;
    return ::stat(ResolvePath(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool MakeFolder(const char* path) { return ::mkdir(ResolvePath(path).c_str(), 0755) == 0; }

bool CopyFileTo(const char* from, const char* to) {
    FILE* in = OpenTextFile(from, "rb");
    if (!in) return false;
    FILE* out = OpenTextFile(to, "wb");
    if (!out) {
        std::fclose(in);
        return false;
    }
    char buffer[65536];
    bool ok = true;
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0)
        if (std::fwrite(buffer, 1, n, out) != n) ok = false;
    std::fclose(in);
    if (std::fclose(out) != 0) ok = false;
    return ok;
}

bool DeleteFileAt(const char* path) { return ::unlink(ResolvePath(path).c_str()) == 0; }

std::vector<std::string> ListFolder(const char* path) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(ResolvePath(path).c_str());
    if (!dir) return names;
    while (dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) < 0; });
    return names;
}
