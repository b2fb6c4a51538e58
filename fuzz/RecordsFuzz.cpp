// records.dat: the record book read whole, then written out as the record book report, which
// shows every entry of the league blocks and of two clubs' blocks (values, averages, dates,
// holders and clubs), so that what the entries hold is used and not only copied.
#include "fuzz/FuzzFolder.h"
#include "model/League.h"
#include "records/RecordBook.h"
#include "reports/Reports.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PutFile("records.dat", data, size);
    CRecordBook book;
    book.ReadFile();
    static CLeague* const league = [] {
        auto* made = new CLeague();
        made->m_subLeagueCount = 2;
        made->m_teamCount = 2;
        return made;
    }();
    g_league = league;
    WriteRecordBookReport();
    return 0;
}
