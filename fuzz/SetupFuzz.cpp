// setup.dat: the active league's name, which must never lead out of the program folder.
#include "fuzz/FuzzFolder.h"
#include "model/League.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PutFile("setup.dat", data, size, false);
    ReadSetupFile();
    if (IsLeagueFolderName(g_leagueName) && (g_leagueName.Find('/') >= 0 || g_leagueName.Find("..") >= 0))
        __builtin_trap();
    fuzz::ProgramFolder();
    return 0;
}
