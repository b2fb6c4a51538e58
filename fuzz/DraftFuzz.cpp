// draft.dat: the draft's state read.
#include "fuzz/FuzzFolder.h"
#include "transactions/DraftState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PutFile("draft.dat", data, size);
    CDraftState state;
    state.Load();
    return 0;
}
