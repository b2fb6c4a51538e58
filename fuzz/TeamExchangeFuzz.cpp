// A team exchange file (EXPIMP\TEAMn.EXP): imported over a club, or refused.
#include "fuzz/FuzzFolder.h"
#include "model/Team.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PutFile("EXPIMP/TEAM1.EXP", data, size);
    CTeam team;
    team.m_record.m_teamNumber = 1;
    team.ImportTeam();
    team.BuildOrganisationList();
    return 0;
}
