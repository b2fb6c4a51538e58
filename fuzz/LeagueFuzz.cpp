// league.dat: the check that decides whether a league is loaded, then the reading of the record.
#include "fuzz/FuzzFolder.h"
#include "model/League.h"
#include "model/LeagueCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PutFile("league.dat", data, size);
    CLeague league;
    if (FindDamagedLeagueFile("FUZZ.LG") != "league.dat") league.ReadFile();
    return 0;
}
