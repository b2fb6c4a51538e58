#include "gameimport/ExchangeFile.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "core/Helpers.h"
#include "model/League.h"
#include "model/Player.h"
#include "model/ScheduleRecord.h"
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
    return g_programFolder + g_leagueName + "\\EXPIMP\\GAME" + IntToText(gameNumber) + ".EXP";
}

bool CExchangeFile::Read(const char* path) {
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary)) return false;
    const int64_t length = file.GetLength();
    if (length < 0) return false;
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

// Each count as it is read, then the length the two counts ask for.
CString CExchangeFile::CheckLayout() const {
    for (int side = 0; side < 2; ++side) {
        const size_t offset = BlockOffset(side) + kTeamSize;
        if (m_bytes.size() < offset + sizeof(int32_t)) return "file too short";
        if (CountAt(offset) < 0) return "count out of range";
    }
    if (m_bytes.size() < 2 * kBlockHead + size_t(Count(0) + Count(1)) * kPerPlayer + kResultSize)
        return "file too short";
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

CString CExchangeFile::Check(const CScheduleDayRecord& day, int gameNumber) const {
    if (CString layout = CheckLayout(); !layout.IsEmpty()) return layout;
    const int away = TeamNumber(0);
    const int home = TeamNumber(1);
    for (int side = 0; side < 2; ++side) {
        const CTeamRecord team = TeamRecord(side);
        if (team.m_teamNumber < 1 || team.m_teamNumber > g_league->ClubCount() ||
            team.m_subLeague >= g_league->m_subLeagueCount)
            return "unknown team";
    }
    const CScheduleSlot* slot = nullptr;
    for (const CScheduleSlot& s : day.m_slots)
        if (s.m_gameNumber == gameNumber && s.m_awayTeam == away && s.m_homeTeam == home && !slot) slot = &s;
    if (away == home || !slot) return "teams do not match game " + IntToText(gameNumber);
    if (slot->m_played) return "game already played";
    return CheckPlayers();
}
