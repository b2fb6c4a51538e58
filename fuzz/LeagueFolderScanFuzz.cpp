// The league folder scan: folders named by the input's lines are made in the program folder;
// what the chooser lists must be folders directly inside it.
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "fuzz/FuzzFolder.h"
#include "ui/Choosers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string root = fuzz::ProgramFolder() + "scan/";
    std::filesystem::remove_all(root);
    ::mkdir(root.c_str(), 0755);
    const std::string text(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    for (int made = 0; made < 32 && start <= text.size(); ++made) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string name = text.substr(start, end - start);
        if (!name.empty() && name.find('\0') == std::string::npos) ::mkdir((root + name).c_str(), 0755);
        start = end + 1;
    }
    g_programFolder = root.c_str();
    for (const CString& name : FindLeagueFolders())
        if (!IsLeagueFolderName(name) || !std::filesystem::is_directory(root + name.str())) __builtin_trap();
    fuzz::ProgramFolder();
    return 0;
}
