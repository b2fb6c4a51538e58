// A game exchange file (EXPIMP\GAMEn.EXP): checked against a day of a league of two clubs and two
// players, and read part by part when it passes.
#include "fuzz/FuzzFolder.h"
#include "gameimport/ExchangeFile.h"
#include "model/League.h"
#include "model/Player.h"
#include "model/ScheduleRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        fuzz::ProgramFolder();
        delete g_league;
        g_league = new CLeague;
        g_league->m_teamCount = 2;
        g_league->m_subLeagueCount = 1;
        g_players.DeleteAll();
        for (int id = 1; id <= 2; ++id) {
            auto* player = new CPlayer;
            player->m_playerId = int16_t(id);
            g_players.Add(player);
        }
        return true;
    }();
    (void)ready;
    fuzz::PutFile("EXPIMP/GAME1.EXP", data, size);
    CExchangeFile file;
    if (!file.Read(GameExchangeFilePath(1))) return 0;
    CScheduleDayRecord day{};
    day.m_slots[0].m_gameNumber = 1;
    day.m_slots[0].m_awayTeam = 1;
    day.m_slots[0].m_homeTeam = 2;
    if (!file.Check(day, 1).IsEmpty()) return 0;
    auto record = std::make_unique<CPlayerRecord>();
    for (int side = 0; side < 2; ++side)
        for (int k = 0; k < file.Count(side); ++k) {
            file.CopyPlayerRecord(side, k, *record);
            if (file.BoxLine(side, k).m_playerId != record->m_playerId) std::abort();
        }
    file.Result();
    return 0;
}
