// records.dat: the record book read whole.
#include "fuzz/FuzzFolder.h"
#include "records/RecordBook.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PutFile("records.dat", data, size);
    CRecordBook book;
    book.ReadFile();
    return 0;
}
