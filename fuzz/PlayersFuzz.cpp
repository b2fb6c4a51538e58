// players.dat and retired.dat: every player read, his ratings derived for both hands and his
// talent grades worked out.
#include "fuzz/FuzzFolder.h"
#include "model/Player.h"

namespace {

void Exercise(CPlayerArray& players) {
    for (int i = 0; i < players.GetSize(); ++i) {
        CPlayer* player = players.GetItem<CPlayer>(i);
        player->DeriveRatings(true, false, nullptr);
        player->DeriveRatings(false, true, nullptr);
        player->ComputeTalentGrades();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PutFile("players.dat", data, size);
    fuzz::PutFile("retired.dat", data, size);
    ReadAllPlayers();
    Exercise(g_players);
    g_players.DeleteAll();
    ReadAllRetiredPlayers();
    Exercise(g_retiredPlayers);
    g_retiredPlayers.DeleteAll();
    return 0;
}
