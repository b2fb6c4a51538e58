// draft.dat: the draft's state read, then its next pick made on a small league of four clubs.
// The league is made once, as a new custom league of fictional players is (every player
// unsigned and the draft prepared), and every input starts from its files as they were then.
// An input of draft.dat's 300 bytes lets the computer pick for the club on the clock; a longer
// one is the user's pick of the player whose id its next two bytes hold.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/Helpers.h"
#include "core/Journal.h"
#include "fuzz/FuzzFolder.h"
#include "leaguecreate/NewLeague.h"
#include "model/League.h"
#include "model/Player.h"
#include "platform/Random.h"
#include "season/PlayerGeneration.h"
#include "transactions/DraftState.h"

namespace {

namespace fs = std::filesystem;

constexpr int kClubs = 4;
constexpr size_t kUserPick = sizeof(CDraftStateRecord);

using CFiles = std::vector<std::pair<fs::path, std::string>>;

fs::path LeagueFolder() { return fs::path(fuzz::ProgramFolder()) / "FUZZ.LG"; }

CFiles TakeFiles() {
    CFiles files;
    for (const auto& entry : fs::recursive_directory_iterator(LeagueFolder())) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files.emplace_back(entry.path(), std::string((std::istreambuf_iterator<char>(in)), {}));
    }
    return files;
}

void PutFiles(const CFiles& files) {
    for (const auto& entry : fs::recursive_directory_iterator(LeagueFolder()))
        if (entry.is_regular_file()) fs::remove(entry.path());
    for (const auto& [path, bytes] : files) std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

// The league's files once its draft is prepared (draft.dat among them).
const CFiles& PreparedLeague() {
    static const CFiles files = [] {
        const char names[] = "SMITH 3\nJONES 2\nBROWN 1\n#\n";
        const char firstNames[] = "BOB 2\nTOM 1\n#\n";
        fuzz::PutFile("names.dat", reinterpret_cast<const uint8_t*>(names), sizeof names - 1, false);
        fuzz::PutFile("fnames.dat", reinterpret_cast<const uint8_t*>(firstNames), sizeof firstNames - 1, false);
        g_league = new CLeague();
        Srand(1);
        CNewLeagueStructure structure;
        structure.leagueCount = 1;
        structure.divisionCount = 1;
        structure.teamsPerDivision[0][0] = kClubs;
        CNewLeagueNames clubNames;
        clubNames.teamName = [](int n) { return "Team " + IntToText(n); };
        clubNames.teamAbbreviation = [](int n) { return "T" + IntToText(n); };
        clubNames.subLeagueAbbreviations[0] = "L1";
        clubNames.subLeagueAbbreviations[1] = "L2";
        SetUpNewLeague("Fuzz", 2000, structure, clubNames);
        GenerateLeaguePlayers(kClubs);
        ReadAllPlayers();
        for (int k = 0; k < g_players.GetSize(); ++k) g_players.GetItem<CPlayer>(k)->m_unsigned = 1;
        g_league->ReleaseAllAndStartDraft();
        g_league->WriteFile();
        WriteAllPlayers();
        return TakeFiles();
    }();
    return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PutFiles(PreparedLeague());
    g_league->ReadFile();
    g_draftPool.RemoveAll();
    g_players.DeleteAll();
    ReadAllPlayers();
    Srand(1);
    fuzz::PutFile("draft.dat", data, size);
    CDraftState state;
    state.Load();
    if (size > kUserPick + 1) {
        int16_t playerId;
        std::memcpy(&playerId, data + kUserPick, sizeof playerId);
        state.PickPlayer(playerId, false);
    } else {
        state.MakePick(false);
    }
    state.Save();
    TakeSaveFailure();
    return 0;
}
