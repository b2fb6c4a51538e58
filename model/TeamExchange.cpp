#include <algorithm>
#include <memory>

#include "core/Helpers.h"
#include "model/League.h"
#include "core/Journal.h"
#include "model/ExchangedRecords.h"
#include "model/ParkRecord.h"
#include "model/Team.h"
#include "platform/File.h"

namespace {

bool SubLeagueInRange(const CTeamRecord& file) {
    const int subLeagues = g_league && g_league->m_subLeagueCount > 0 ? std::min<int>(g_league->m_subLeagueCount, 2) : 2;
    return file.m_subLeague < subLeagues;
}

// The home park is one of the league's parks (record 0 of Park.dat is none): a club whose park
// the parks' file does not hold keeps the league from loading.
bool HomeParkInRange(const CTeamRecord& file) {
    CFileStatus parks;
    return file.m_homePark >= 1 && CFile::GetStatus(LeagueFilePath("Park.dat"), parks) &&
           ParkFileHoldsPark(parks.m_size, file.m_homePark);
}

// The file must come from this club, with the same organisation in the same order and the
// same number of games played. Since it comes from another person's copy of the game, every
// field is checked too before the record is replaced whole. Why it cannot be taken, or empty.
CString ExchangeRecordFault(const CTeamRecord& current, const CTeamRecord& file) {
    if (file.m_teamNumber != current.m_teamNumber) return "another team";
    if (file.m_gamesPlayed != current.m_gamesPlayed) return "games played differ";
    if (!std::equal(current.m_rosterSlots, current.m_rosterSlots + ORGANISATION_SLOTS.m_count, file.m_rosterSlots))
        return "organisation differs";
    if (!SubLeagueInRange(file)) return "sub-league out of range";
    if (!HomeParkInRange(file)) return "home park out of range";
    return TeamRecordFault(file);
}

}  // namespace

CString CTeam::ExchangeFilePath() const {
    return LeagueFilePath("EXPIMP/TEAM" + IntToText(m_record.m_teamNumber) + ".EXP");
}

TeamExchangeResult CTeam::ExportTeam() const {
    // Written whole under a temporary name and renamed: an older, longer file of the same name
    // is replaced by the one record, and a crash never leaves half a record to be imported.
    if (!WriteWholeFile(ExchangeFilePath(), &m_record, sizeof m_record)) return TeamExchangeResult::CouldNotCreate;
    return TeamExchangeResult::ExportDone;
}

TeamExchangeResult CTeam::ImportTeam(CString* refusal) {
    const CString path = ExchangeFilePath();
    CFileStatus status;
    CFile file;
    if (!CFile::GetStatus(path, status) || !file.Open(path, CFile::modeRead | CFile::typeBinary))
        return TeamExchangeResult::CouldNotOpen;
    // Read once into a whole record: a short file is refused and never replaces part of ours.
    auto imported = std::make_unique<CTeamRecord>();
    const CString fault = file.Read(imported.get(), sizeof *imported) != sizeof *imported
                              ? CString("file too short")
                              : ExchangeRecordFault(m_record, *imported);
    if (!fault.IsEmpty()) {
        if (refusal) *refusal = fault;
        return TeamExchangeResult::Invalid;
    }
    m_record = *imported;
    return TeamExchangeResult::ImportDone;
}
