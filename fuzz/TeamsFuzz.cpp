// Teams.dat: every club's record read and its organisation listed from the player ids it holds.
#include "fuzz/FuzzFolder.h"
#include "model/Team.h"
#include "model/TeamRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PutFile("Teams.dat", data, size);
    for (int number = 0; number <= MAX_TEAMS + 1; ++number) {
        CTeam team;
        team.ReadRecord(number);
        team.BuildOrganisationList();
    }
    return 0;
}
