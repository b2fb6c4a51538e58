#include "game/LogNames.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstring>

#include "core/Helpers.h"
#include "model/Player.h"
#include "model/Team.h"

namespace {

static_assert(2 * kNameWidth + 1 <= 32, "a full name fits the 32 bytes a line copies");
static_assert(kNameWidth + 1 + 32 <= 48, "32 bytes can be read from the start of the last name");

// A player's last and first name fields, which lie side by side in his record, as read in four
// words (the last one overlapping the one before): all that his name is made of.
static_assert(offsetof(CPlayerRecord, m_firstName) == offsetof(CPlayerRecord, m_lastName) + kNameWidth);
constexpr size_t kNameFieldsWidth = 2 * kNameWidth;
static_assert(kNameFieldsWidth > 24 && kNameFieldsWidth <= 32);
struct CNameFields {
    uint64_t m_words[4];
    bool operator==(const CNameFields&) const = default;
};
CNameFields NameFieldsOf(const CPlayer& player) {
    const char* fields = player.m_lastName;
    CNameFields read;
    for (size_t i = 0; i < 3; ++i) std::memcpy(&read.m_words[i], fields + 8 * i, 8);
    std::memcpy(&read.m_words[3], fields + kNameFieldsWidth - 8, 8);
    return read;
}

}  // namespace

// A name made, with the name fields it was made of. Games name the same players day after day:
// their names are made again only when the fields they are made of changed, or when another
// player's name took the slot.
struct CLogNames::CKeptEntry {
    CNameFields m_fields;
    bool m_made;
    CEntry m_entry;
};

CLogNames::CKeptEntry CLogNames::s_keptEntries[CLogNames::kKeptSlots];

const std::array<CLogWord<8>, CLogNames::kPositionCodes> CLogNames::s_positions = [] {
    std::array<CLogWord<8>, kPositionCodes> words{};
    for (int code = 0; code < kPositionCodes; ++code) words[size_t(code)] = CLogWord<8>(std::string_view(PositionAbbrevText(code)));
    return words;
}();

void CLogNames::Clear() {
    std::memset(m_players, 0, sizeof m_players);
    for (CEntry& entry : m_entries) entry.m_length = entry.m_lastStart = 0;
    m_kept = 0;
    for (CTeamEntry& team : m_teams) team = CTeamEntry{};
}

CLogSpan<32> CLogNames::FullName(const CPlayer* player) {
    const CEntry& entry = Find(player);
    return {entry.m_text, entry.m_length};
}

CLogSpan<32> CLogNames::LastName(const CPlayer* player) {
    const CEntry& entry = Find(player);
    return {entry.m_text + entry.m_lastStart, size_t(entry.m_length - entry.m_lastStart)};
}

CLogSpan<64> CLogNames::TeamName(const CTeam* team) {
    for (const CTeamEntry& entry : m_teams)
        if (entry.m_team == team) return entry.m_name.Span();
    return AddTeam(team);
}

const CLogNames::CEntry& CLogNames::Find(const CPlayer* player) {
    size_t slot = SlotOf(player);
    for (;;) {
        if (m_players[slot] == player) return m_entries[slot];
        if (!m_players[slot]) return Add(player, slot);
        slot = (slot + 1) & (kSlots - 1);
    }
}

const CLogNames::CEntry& CLogNames::Add(const CPlayer* player, size_t slot) {
    CEntry* entry = &m_spares[m_nextSpare];
    if (m_kept < kMostKept) {
        m_players[slot] = player;
        ++m_kept;
        entry = &m_entries[slot];
    } else {
        m_nextSpare = (m_nextSpare + 1) % kSpares;
    }
    *entry = KeptEntry(*player);
    return *entry;
}

const CLogNames::CEntry& CLogNames::KeptEntry(const CPlayer& player) {
    const size_t slot = size_t((uint64_t(reinterpret_cast<uintptr_t>(&player)) * 0x9E3779B97F4A7C15ull) >>
                               (64 - std::countr_zero(kKeptSlots)));
    CKeptEntry& kept = s_keptEntries[slot];
    const CNameFields fields = NameFieldsOf(player);
    if (kept.m_made && kept.m_fields == fields) return kept.m_entry;
    size_t lastStart = 0;
    const CLogText name = MakeFullName(player, &lastStart);
    CEntry& entry = kept.m_entry;
    std::memset(entry.m_text, 0, sizeof entry.m_text);
    std::memcpy(entry.m_text, name.View().data(), name.View().size());
    entry.m_length = uint8_t(name.View().size());
    entry.m_lastStart = uint8_t(lastStart);
    kept.m_fields = fields;
    kept.m_made = true;
    return entry;
}

CLogSpan<32> CLogNames::KeptFullName(const CPlayer& player) {
    const CEntry& entry = KeptEntry(player);
    return {entry.m_text, entry.m_length};
}

CLogText CLogNames::MakeFullName(const CPlayer& player, size_t* lastStart) {
    CLogText name;
    name.AppendField(player.m_firstName, kNameWidth).Append(" ");
    if (lastStart) *lastStart = name.View().size();
    return name.AppendField(player.m_lastName, kNameWidth);
}

CLogSpan<64> CLogNames::AddTeam(const CTeam* team) {
    static const CLogWord<64> kNoName;
    if (!team) return kNoName.Span();
    CTeamEntry& entry = m_teams[m_nextTeam];
    m_nextTeam = (m_nextTeam + 1) % 2;
    entry.m_team = team;
    CLogText name;
    name.AppendField(team->m_record.m_name, sizeof team->m_record.m_name);
    entry.m_name = CLogWord<64>(name.View());
    return entry.m_name.Span();
}
