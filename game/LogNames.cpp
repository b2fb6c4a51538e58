/*
 * Supplies the names that log lines copy as fixed-size blocks, building each from its record once
 * and then serving it from a cache. Players sit in an open-addressed table keyed by their address;
 * once it holds kMostKept of them, further names go through a few spare entries used in turn.
 * Teams have two entries, replaced alternately. The spans returned point into this storage, so
 * they must be used before their entry is reused or cleared, and a name changed in a cached record
 * shows up only after Clear.
 */
#include "game/LogNames.h"

#include <array>
#include <cstddef>
#include <cstring>

#include "core/Helpers.h"
#include "model/Player.h"
#include "model/Team.h"

// All three limits hold up to a kNameWidth of 15, which gives 31, 48 and 46.
static_assert(2 * kNameWidth + 1 <= 32, "a full name fits the 32 bytes a line copies");
static_assert(kNameWidth + 1 + 32 <= 48, "32 bytes can be read from the start of the last name");
static_assert(2 * kNameWidth + 1 + kNameWidth <= 48, "the bytes past a full name are cleared a field's width");

const std::array<CLogWord<8>, CLogNames::kPositionCodes> CLogNames::s_positions = [] {
    std::array<CLogWord<8>, kPositionCodes> words{};
    for (int code = 0; code < kPositionCodes; ++code) words[size_t(code)] = CLogWord<8>(std::string_view(PositionAbbrevText(code)));
    return words;
}();

// Nulling m_players is what empties the table. The old text may stay, since MakeEntry zeroes it
// before reuse, but the lengths must go to zero for the null case in Find.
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

// The last name is the tail of the full one: for "Al Smith" it starts at 3 and has 8 - 3 = 5
// bytes.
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
        // This test comes before the one for an empty slot so that a null player matches the first
        // empty slot and gets its zero-length entry; in Add it would be dereferenced.
        if (m_players[slot] == player) return m_entries[slot];
        if (!m_players[slot]) return Add(player, slot);
        slot = (slot + 1) & (kSlots - 1);
    }
}

const CLogNames::CEntry& CLogNames::Add(const CPlayer* player, size_t slot) {
    // A spare is not entered in m_players, so such a player's name is rebuilt on each request, and
    // his span lasts until the spares have gone round.
    CEntry* entry = &m_spares[m_nextSpare];
    if (m_kept < kMostKept) {
        m_players[slot] = player;
        ++m_kept;
        entry = &m_entries[slot];
    } else {
        m_nextSpare = (m_nextSpare + 1) % kSpares;
    }
    MakeEntry(*player, *entry);
    return *entry;
}

void CLogNames::MakeEntry(const CPlayer& player, CEntry& entry) {
    std::memset(entry.m_text, 0, sizeof entry.m_text);
    CPlainName first, last;
    if (ReadPlainName(player.m_firstName, kNameWidth, first) && ReadPlainName(player.m_lastName, kNameWidth, last)) {
        // The whole field is stored, including bytes past the name; the space and the last name
        // then write over them.
        char* out = PutPlainName(entry.m_text, first, kNameWidth);
        *out++ = ' ';
        entry.m_lastStart = uint8_t(out - entry.m_text);
        out = PutPlainName(out, last, kNameWidth);
        entry.m_length = uint8_t(out - entry.m_text);
        std::memset(out, 0, kNameWidth);  // the last name field's bytes past the name
        return;
    }
    // A field that ReadPlainName refuses, such as one with a control character inside the name, is
    // filtered byte by byte here.
    size_t lastStart = 0;
    const CLogText name = MakeFullName(player, &lastStart);
    std::memcpy(entry.m_text, name.View().data(), name.View().size());
    entry.m_length = uint8_t(name.View().size());
    entry.m_lastStart = uint8_t(lastStart);
}

CLogText CLogNames::MakeFullName(const CPlayer& player, size_t* lastStart) {
    CLogText name;
    name.AppendField(player.m_firstName, kNameWidth).Append(" ");
    // Taken after the space, so an empty first name gives 1.
    if (lastStart) *lastStart = name.View().size();
    return name.AppendField(player.m_lastName, kNameWidth);
}

CLogSpan<64> CLogNames::AddTeam(const CTeam* team) {
    static const CLogWord<64> kNoName;
    // A null team gets an empty name without pushing a real team out of its entry.
    if (!team) return kNoName.Span();
    CTeamEntry& entry = m_teams[m_nextTeam];
    m_nextTeam = (m_nextTeam + 1) % 2;
    entry.m_team = team;
    CLogText name;
    name.AppendField(team->m_record.m_name, sizeof team->m_record.m_name);
    entry.m_name = CLogWord<64>(name.View());
    return entry.m_name.Span();
}
