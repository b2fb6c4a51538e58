// injury.txt: the injury list read and each entry named.
#include "fuzz/FuzzFolder.h"
#include "model/InjuryType.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PutFile("injury.txt", data, size, false);
    ReadInjuryTable();
    for (int number = 0; number <= g_injuryTypes.GetSize() + 1; ++number) InjuryTypeName(number);
    g_injuryTypes.DeleteAll();
    return 0;
}
