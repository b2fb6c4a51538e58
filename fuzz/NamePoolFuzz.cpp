// names.dat: a name pool read, and names drawn from it when it is usable.
#include "fuzz/FuzzFolder.h"
#include "season/NamePools.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PutFile("names.dat", data, size, false);
    CNamePool pool;
    int32_t total = 0;
    if (LoadNamePool(g_programFolder + "names.dat", pool, total))
        for (int draw = 0; draw < 16; ++draw) PickName(pool, total);
    pool.DeleteAll();
    return 0;
}
