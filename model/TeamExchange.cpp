#include <algorithm>
#include <iterator>
#include <memory>

#include "core/Helpers.h"
#include "model/League.h"
#include "core/Journal.h"
#include "model/Team.h"
#include "platform/File.h"

namespace {

bool InOrganisation(const CTeamRecord& record, int playerId) {
    const uint16_t* first = record.m_rosterSlots + ORGANISATION_SLOTS.m_first;
    return std::find(first, first + ORGANISATION_SLOTS.m_count, playerId) != first + ORGANISATION_SLOTS.m_count;
}

bool EmptyOrInOrganisation(const CTeamRecord& record, int playerId) {
    return playerId == 0 || InOrganisation(record, playerId);
}

// Every player of a level, lineup, chart or staff slot must be a player of the organisation,
// and each may stand in one level only.
bool PlayersBelongToOrganisation(const CTeamRecord& file) {
    for (int slot = ACTIVE_SLOTS.m_first; slot < DISABLED_SLOTS.m_first + DISABLED_SLOTS.m_count; ++slot) {
        const int id = file.m_rosterSlots[slot];
        if (!EmptyOrInOrganisation(file, id)) return false;
        const uint16_t* rest = file.m_rosterSlots + slot + 1;
        if (id != 0 && std::find(rest, std::end(file.m_rosterSlots), id) != std::end(file.m_rosterSlots)) return false;
    }
    for (const auto& chart : file.m_depthCharts)
        for (const auto& row : chart)
            for (const CDepthChartEntry& entry : row)
                if (!EmptyOrInOrganisation(file, entry.m_playerId) || entry.m_startPct > 100) return false;
    for (const auto& lineup : file.m_lineups)
        for (const CLineupEntry& entry : lineup)
            if (!EmptyOrInOrganisation(file, entry.m_playerId) || entry.m_position > 10) return false;
    for (uint16_t id : file.m_staff)
        if (!EmptyOrInOrganisation(file, id)) return false;
    return true;
}

bool SettingsInRange(const CTeamRecord& file) {
    const int subLeagues = g_league && g_league->m_subLeagueCount > 0 ? std::min<int>(g_league->m_subLeagueCount, 2) : 2;
    return file.m_rotationSize <= 5 && file.m_nextStarter <= 5 && file.m_spotStartPct <= 100 &&
           file.m_subLeague < subLeagues;
}

// The file must come from this club, with the same organisation in the same order and the
// same number of games played. Since it comes from another person's copy of the game, its
// lists and settings are checked too before the record is replaced whole.
bool AcceptableExchangeRecord(const CTeamRecord& current, const CTeamRecord& file) {
    if (file.m_gamesPlayed != current.m_gamesPlayed || file.m_teamNumber != current.m_teamNumber) return false;
    if (!std::equal(current.m_rosterSlots, current.m_rosterSlots + ORGANISATION_SLOTS.m_count, file.m_rosterSlots))
        return false;
    return PlayersBelongToOrganisation(file) && SettingsInRange(file);
}

}  // namespace

CString CTeam::ExchangeFilePath() const {
    return LeagueFilePath("EXPIMP\\TEAM" + IntToText(m_record.m_teamNumber) + ".EXP");
}

TeamExchangeResult CTeam::ExportTeam() const {
    // Written whole under a temporary name and renamed: an older, longer file of the same name
    // is replaced by the one record, and a crash never leaves half a record to be imported.
    if (!WriteWholeFile(ExchangeFilePath(), &m_record, sizeof m_record)) return TeamExchangeResult::CouldNotCreate;
    return TeamExchangeResult::ExportDone;
}

TeamExchangeResult CTeam::ImportTeam() {
    const CString path = ExchangeFilePath();
    CFileStatus status;
    CFile file;
    if (!CFile::GetStatus(path, status) || !file.Open(path, CFile::modeRead | CFile::typeBinary))
        return TeamExchangeResult::CouldNotOpen;
    // Read once into a whole record: a short file is refused and never replaces part of ours.
    auto imported = std::make_unique<CTeamRecord>();
    if (file.Read(imported.get(), sizeof *imported) != sizeof *imported) return TeamExchangeResult::Invalid;
    if (!AcceptableExchangeRecord(m_record, *imported)) return TeamExchangeResult::Invalid;
    m_record = *imported;
    return TeamExchangeResult::ImportDone;
}
