// A journal left in a league folder: finished when complete (its paths only inside the league
// folder), dropped otherwise.
#include "core/Journal.h"
#include "fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PutFile(JOURNAL_FILE, data, size);
    RecoverLeague(g_programFolder + g_leagueName);
    return 0;
}
