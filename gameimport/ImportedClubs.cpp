#include "gameimport/ImportedClubs.h"

#include "model/League.h"

CImportedClubs::CImportedClubs(int awayTeam, int homeTeam) {
    const int numbers[2] = {awayTeam, homeTeam};
    for (int side = 0; side < 2; ++side) {
        m_clubs[side] = std::make_unique<CTeam>();
        m_clubs[side]->ReadRecord(numbers[side]);
        m_clubs[side]->m_record.m_tnewsDay = g_league->m_currentDay - 1;
        m_clubs[side]->m_record.m_tinjDay = g_league->m_currentDay - 1;
    }
}

void CImportedClubs::WriteBack() const {
    for (const auto& club : m_clubs) club->WriteRecord(club->m_record.m_teamNumber);
}

// The history line builders and the feats read a player's game from his own lines, as after a
// game played here; between games they are empty again.
CPlayer& CImportedClubs::LoadBoxLine(const CBoxLineRecord& line) {
    CPlayer& player = *g_players.GetItem<CPlayer>(line.m_playerId - 1);
    player.m_batGame = line.m_batting;
    player.m_pitGame = line.m_pitching;
    return player;
}

void CImportedClubs::UnloadBoxLine(CPlayer& player) {
    player.m_batGame = CBattingLine{};
    player.m_pitGame = CPitchingLine{};
}
