// A journal left in a league folder: finished when complete (its paths only inside the league
// folder), dropped otherwise. The input is an entry count (4 bytes) and the entries' body; the
// head and a correct tail (count, CRC-32, length) are put around it, so that the fuzzing reaches
// the reading and applying of entries instead of stopping at the checksum. An input of fewer
// than 4 bytes is written as it is: the torn journals.
#include <zlib.h>

#include <cstring>
#include <string>

#include "core/Journal.h"
#include "fuzz/FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) {
        fuzz::PutFile(JOURNAL_FILE, data, size);
    } else {
        uint32_t count = 0;
        std::memcpy(&count, data, sizeof count);
        std::string journal = "QUAVJNL1";
        journal.append(reinterpret_cast<const char*>(data) + 4, size - 4);
        const auto crc = static_cast<uint32_t>(
            ::crc32(::crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(journal.data()), static_cast<uInt>(journal.size())));
        const auto length = static_cast<int64_t>(journal.size());
        journal += "QUAVJEND";
        journal.append(reinterpret_cast<const char*>(&count), sizeof count);
        journal.append(reinterpret_cast<const char*>(&crc), sizeof crc);
        journal.append(reinterpret_cast<const char*>(&length), sizeof length);
        fuzz::PutFile(JOURNAL_FILE, reinterpret_cast<const uint8_t*>(journal.data()), journal.size());
    }
    RecoverLeague(g_programFolder + g_leagueName);
    return 0;
}
