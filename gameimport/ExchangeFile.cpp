#include "gameimport/ExchangeFile.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <set>

#include "core/Helpers.h"
#include "model/ExchangedRecords.h"
#include "model/League.h"
#include "model/Player.h"
#include "model/ScheduleRecord.h"
#include "model/Team.h"
#include "platform/File.h"

CBoxLineList g_importBoxLines[2];

namespace {

constexpr int kMaxPlayers = 250;
constexpr size_t kTeamSize = sizeof(CTeamRecord);
constexpr size_t kPlayerSize = kPlayerRecordSize;
constexpr size_t kLineSize = sizeof(CBoxLineRecord);
constexpr size_t kPerPlayer = kPlayerSize + kLineSize;
constexpr size_t kBlockHead = kTeamSize + sizeof(int32_t);
constexpr size_t kResultSize = sizeof(CGameResultBlock);
constexpr size_t kLargestContent = 2 * kBlockHead + 2 * kMaxPlayers * kPerPlayer + kResultSize;

}  // namespace

void EmptyImportBoxLines() {
    for (CBoxLineList& list : g_importBoxLines) list.DeleteAll();
}

CString GameExchangeFilePath(int gameNumber) {
    return LeagueFilePath("EXPIMP/GAME" + IntToText(gameNumber) + ".EXP");
}

bool CExchangeFile::Read(const char* path) {
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary)) return false;
    const int64_t length = file.GetLength();
    if (length < 0) return false;
    m_length = length;
    m_bytes.resize(size_t(std::min<int64_t>(length, int64_t(kLargestContent))));
    return m_bytes.empty() || file.Read(m_bytes.data(), unsigned(m_bytes.size())) == m_bytes.size();
}

template <class T>
T CExchangeFile::At(size_t offset) const {
    T value{};
    std::memcpy(&value, m_bytes.data() + offset, sizeof value);
    return value;
}

size_t CExchangeFile::BlockOffset(int side) const {
    return side == 0 ? 0 : kBlockHead + size_t(CountAt(kTeamSize)) * kPerPlayer;
}

int CExchangeFile::CountAt(size_t offset) const {
    if (m_bytes.size() < offset + sizeof(int32_t)) return -1;
    const int32_t count = At<int32_t>(offset);
    return count >= 0 && count <= kMaxPlayers ? count : -1;
}

int CExchangeFile::Count(int side) const { return CountAt(BlockOffset(side) + kTeamSize); }

CTeamRecord CExchangeFile::TeamRecord(int side) const { return At<CTeamRecord>(BlockOffset(side)); }

void CExchangeFile::CopyPlayerRecord(int side, int k, CPlayerRecord& record) const {
    std::memcpy(&record, m_bytes.data() + BlockOffset(side) + kBlockHead + size_t(k) * kPlayerSize, kPlayerSize);
}

int CExchangeFile::RecordId(int side, int k) const {
    return At<int16_t>(BlockOffset(side) + kBlockHead + size_t(k) * kPlayerSize + offsetof(CPlayerRecord, m_playerId));
}

CBoxLineRecord CExchangeFile::BoxLine(int side, int k) const {
    const size_t lines = BlockOffset(side) + kBlockHead + size_t(Count(side)) * kPlayerSize;
    return At<CBoxLineRecord>(lines + size_t(k) * kLineSize);
}

CGameResultBlock CExchangeFile::Result() const {
    return At<CGameResultBlock>(2 * kBlockHead + size_t(Count(0) + Count(1)) * kPerPlayer);
}

// Each count as it is read, then the length the two counts ask for. The playing copy writes a
// new export over an older one without shortening it, so a longer file is taken when what
// follows the result is the end of an earlier export of more players: whole players' records
// and box lines.
CString CExchangeFile::CheckLayout() const {
    for (int side = 0; side < 2; ++side) {
        const size_t offset = BlockOffset(side) + kTeamSize;
        if (m_bytes.size() < offset + sizeof(int32_t)) return "file too short";
        if (CountAt(offset) < 0) return "count out of range";
    }
    const int64_t content = int64_t(2 * kBlockHead + size_t(Count(0) + Count(1)) * kPerPlayer + kResultSize);
    if (m_length < content) return "file too short";
    if ((m_length - content) % int64_t(kPerPlayer) != 0) return "file size does not match its counts";
    return CString();
}

// Both clubs of this league.
CString CExchangeFile::CheckClubs() const {
    for (int side = 0; side < 2; ++side) {
        const CTeamRecord team = TeamRecord(side);
        if (team.m_teamNumber < 1 || team.m_teamNumber > g_league->ClubCount() ||
            team.m_subLeague >= g_league->m_subLeagueCount)
            return "unknown team";
    }
    return CString();
}

// Each club's record one this copy could have written.
CString CExchangeFile::CheckClubRecords() const {
    for (int side = 0; side < 2; ++side)
        if (CString fault = TeamRecordFault(TeamRecord(side)); !fault.IsEmpty()) return fault;
    return CString();
}

// Every player a player of this league, each once, with his own box line, and each block the
// organisation of its club in slot order.
CString CExchangeFile::CheckPlayers() const {
    const int players = g_players.GetSize();
    for (int side = 0; side < 2; ++side)
        for (int k = 0; k < Count(side); ++k) {
            const int id = RecordId(side, k);
            if (id < 1 || id > players) return "unknown player id " + IntToText(id);
        }
    std::set<int> seen;
    for (int side = 0; side < 2; ++side)
        for (int k = 0; k < Count(side); ++k)
            if (!seen.insert(RecordId(side, k)).second) return "player listed twice";
    for (int side = 0; side < 2; ++side)
        for (int k = 0; k < Count(side); ++k)
            if (BoxLine(side, k).m_playerId != RecordId(side, k)) return "box line for another player";
    for (int side = 0; side < 2; ++side) {
        const CTeamRecord team = TeamRecord(side);
        std::vector<int> organisation;
        for (int slot = 0; slot < kMaxPlayers; ++slot)
            if (team.m_rosterSlots[slot] != 0) organisation.push_back(team.m_rosterSlots[slot]);
        bool same = int(organisation.size()) == Count(side);
        for (int k = 0; same && k < Count(side); ++k) same = organisation[size_t(k)] == RecordId(side, k);
        if (!same) return "organisation does not match team " + IntToText(team.m_teamNumber);
    }
    return CString();
}

// Each player's record one this copy could have written, no player on a club here other than the
// one the file gives him, and every player of the two clubs here in his club's block: the block
// is the club's whole organisation, and one left out of it would stay signed to no club.
CString CExchangeFile::CheckPlayerRecords() const {
    auto record = std::make_unique<CPlayerRecord>();
    std::map<int, int> fileClub;
    for (int side = 0; side < 2; ++side)
        for (int k = 0; k < Count(side); ++k) {
            CopyPlayerRecord(side, k, *record);
            if (CString fault = PlayerRecordFault(*record); !fault.IsEmpty()) return fault;
            fileClub.emplace(RecordId(side, k), TeamNumber(side));
        }
    for (int number = 1; number <= g_league->ClubCount(); ++number) {
        CTeam club;
        club.ReadRecord(number);
        for (int slot = 0; slot < ORGANISATION_SLOTS.m_count; ++slot) {
            const int id = club.m_record.m_rosterSlots[ORGANISATION_SLOTS.m_first + slot];
            const auto there = fileClub.find(id);
            if (there != fileClub.end() && there->second != number)
                return "player " + IntToText(id) + " is on another club";
            if (id != 0 && there == fileClub.end() && (number == TeamNumber(0) || number == TeamNumber(1)))
                return "player " + IntToText(id) + " is not in his club's block";
        }
    }
    return CString();
}

// Every box line's flags and counts within what one game gives: an injury flag of 0 or 1, at
// most two outs over the whole innings, one win, one loss and one save at most.
CString CExchangeFile::CheckBoxLines() const {
    for (int side = 0; side < 2; ++side)
        for (int k = 0; k < Count(side); ++k) {
            const CBoxLineRecord line = BoxLine(side, k);
            const CPitchingLine& pit = line.m_pitching;
            if (line.m_injured > 1 || pit.m_inningsThirds > 2 || pit.m_wins > 1 || pit.m_losses > 1 || pit.m_saves > 1)
                return "box line damaged";
        }
    return CString();
}

// The result as a slot holds it (runs and innings within a byte), each club's runs those of its
// box lines, no pitcher with more innings than the game, and the pitchers of record of the
// winning and the losing club, none in a game left even.
CString CExchangeFile::CheckResult() const {
    const CGameResultBlock result = Result();
    const int runs[2] = {result.m_awayRuns, result.m_homeRuns};
    for (const int r : runs)
        if (r < 0 || r > 255) return "score out of range";
    if (result.m_innings < 1 || result.m_innings > 255) return "innings out of range";
    for (int side = 0; side < 2; ++side) {
        int scored = 0;
        for (int k = 0; k < Count(side); ++k) {
            const CBoxLineRecord line = BoxLine(side, k);
            scored += line.m_batting.m_runs;
            if (3 * line.m_pitching.m_inningsPitched + line.m_pitching.m_inningsThirds > 3 * result.m_innings)
                return "innings do not match the box lines";
        }
        if (scored != runs[side]) return "score does not match the box lines";
    }
    if (runs[0] == runs[1])
        return result.m_winningPitcher == 0 && result.m_losingPitcher == 0 ? CString() : "pitchers of record do not match";
    const int winner = runs[1] > runs[0] ? 1 : 0;
    if (!PitcherOfRecord(winner, result.m_winningPitcher, &CPitchingLine::m_wins) ||
        !PitcherOfRecord(1 - winner, result.m_losingPitcher, &CPitchingLine::m_losses))
        return "pitchers of record do not match";
    return CString();
}

// No pitcher, or a player of the club whose line of the game carries the decision.
bool CExchangeFile::PitcherOfRecord(int side, int playerId, uint8_t CPitchingLine::*decision) const {
    if (playerId == 0) return true;
    for (int k = 0; k < Count(side); ++k) {
        const CBoxLineRecord line = BoxLine(side, k);
        if (line.m_playerId == playerId) return line.m_pitching.*decision == 1;
    }
    return false;
}

CString CExchangeFile::Check(const CScheduleDayRecord& day, int gameNumber) const {
    if (CString layout = CheckLayout(); !layout.IsEmpty()) return layout;
    if (CString clubs = CheckClubs(); !clubs.IsEmpty()) return clubs;
    const int away = TeamNumber(0);
    const int home = TeamNumber(1);
    const CScheduleSlot* slot = nullptr;
    for (const CScheduleSlot& s : day.m_slots)
        if (s.m_gameNumber == gameNumber && s.m_awayTeam == away && s.m_homeTeam == home && !slot) slot = &s;
    if (away == home || !slot) return "teams do not match game " + IntToText(gameNumber);
    if (slot->m_played) return "game already played";
    for (auto check : {&CExchangeFile::CheckPlayers, &CExchangeFile::CheckClubRecords, &CExchangeFile::CheckPlayerRecords, &CExchangeFile::CheckBoxLines,
                       &CExchangeFile::CheckResult})
        if (CString fault = (this->*check)(); !fault.IsEmpty()) return fault;
    return CString();
}
