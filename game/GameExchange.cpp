// EXPIMP\GAME<n>.EXP: both clubs' records and organisations after the game, each player's
// game, and the result, for entering the game into another copy of the league.
#include "game/GameExchange.h"

#include <memory>

#include "core/Helpers.h"
#include "game/Game.h"
#include "model/League.h"
#include "model/Team.h"
#include "platform/File.h"
#include "core/UserDialogs.h"

namespace {

bool WriteTeamBlock(CFile& file, const CTeam* team, CBoxLine& box) {
    bool ok = file.Write(&team->m_record, sizeof team->m_record);
    const int32_t count = team->m_players.GetSize();
    ok = file.Write(&count, sizeof count) && ok;
    for (int i = 0; i < count; ++i) {
        const CPlayer* player = team->m_players.GetItem<CPlayer>(i);
        ok = file.Write(&player->Record(), kPlayerRecordSize) && ok;
    }
    for (int i = 0; i < count; ++i) {
        const CPlayer* player = team->m_players.GetItem<CPlayer>(i);
        CBoxLineRecord& line = box.m_record;
        line.m_batting = player->m_batGame;
        line.m_pitching = player->m_pitGame;
        line.m_playerId = player->m_playerId;
        line.m_injuryPlayKind = player->m_injuredThisGame ? uint32_t(player->m_injuryPlayKind) : 0;
        line.m_injured = player->m_injuredThisGame ? 1 : 0;
        ok = file.Write(&line, sizeof line) && ok;
    }
    return ok;
}

}  // namespace

CString CGame::GameExchangeFilePath() const {
    return LeagueFilePath("EXPIMP/GAME" + IntToText(m_gameNumber) + ".EXP");
}

// Exporting again to the same game number overwrites the file from its start; a longer earlier
// file keeps its tail, which the importer never reads.
bool CGame::WriteGameExchangeFile() {
    const CString path = GameExchangeFilePath();
    CFileStatus status;
    const unsigned mode = CFile::GetStatus(path, status) ? CFile::modeWrite | CFile::modeNoTruncate | CFile::modeCreate
                                                         : CFile::modeCreate | CFile::modeWrite;
    CFile file;
    if (!file.Open(path, mode | CFile::typeBinary)) return false;
    auto box = std::make_unique<CBoxLine>();
    bool ok = WriteTeamBlock(file, m_awayTeam, *box);
    ok = WriteTeamBlock(file, m_homeTeam, *box) && ok;
    CGameResultBlock result{};
    result.m_homeRuns = m_teamTotals[1].m_runs;
    result.m_awayRuns = m_teamTotals[0].m_runs;
    result.m_winningPitcher = m_winningPitcher ? m_winningPitcher->m_playerId : 0;
    result.m_losingPitcher = m_losingPitcher ? m_losingPitcher->m_playerId : 0;
    result.m_innings = m_halfInningsBegun;
    result.m_restarted = m_restarted;
    ok = file.Write(&result, sizeof result) && ok;
    file.Close();
    return ok;
}

void ReportExport(bool written, const CString& path) {
    UserDialogs().ShowInfoBox(written ? "Results saved to" : "Could not save the results to", path);
}
