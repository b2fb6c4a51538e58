/*
 * Checks a club's or a player's record by reading it alone, without looking anything up in a
 * league, and stops at the first fault. The club check runs in three steps: its texts, then its
 * players, then its settings. The middle step measures levels, charts, lineups and staff against
 * the record's own organisation slots. The player check shares only the text test with it. Nothing
 * is changed or remembered between calls.
 */
#include "model/ExchangedRecords.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// A character the game can show: no control code, and none of the five bytes that
// Windows-1252 leaves without a character.
bool Printable(unsigned char c) {
    if (c < 0x20 || c == 0x7F) return false;
    return c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D;
}

// The text of a field: printable characters up to its zero. A club's texts always end within
// their fields; a player's names may fill theirs.
bool TextHolds(const char* field, int width, bool ended) {
    const auto* text = reinterpret_cast<const unsigned char*>(field);
    // Without a zero in the field, end lands on text + width. Bytes after the first zero are not
    // looked at, and an empty text passes.
    const auto* end = std::find(text, text + width, 0);
    if (ended && end == text + width) return false;
    return std::all_of(text, end, Printable);
}

bool InOrganisation(const CTeamRecord& record, int playerId) {
    const uint16_t* first = record.m_rosterSlots + ORGANISATION_SLOTS.m_first;
    return std::find(first, first + ORGANISATION_SLOTS.m_count, playerId) != first + ORGANISATION_SLOTS.m_count;
}

// Zero marks an empty place and must be let through before the search, which would find it only if
// the organisation had an empty slot itself.
bool EmptyOrInOrganisation(const CTeamRecord& record, int playerId) {
    return playerId == 0 || InOrganisation(record, playerId);
}

// The member pointer fixes the width at 50, so a field of another size cannot join the table. With
// its zero, such a text holds at most 49 characters.
struct CClubText {
    char (CTeamRecord::*field)[50];
    const char* name;
};

constexpr CClubText kClubTexts[] = {
    {&CTeamRecord::m_name, "team name"},
    {&CTeamRecord::m_nickname, "nickname"},
    {&CTeamRecord::m_affiliateNameA, "A affiliate"},
    {&CTeamRecord::m_affiliateNameAA, "AA affiliate"},
    {&CTeamRecord::m_affiliateNameAAA, "AAA affiliate"},
    {&CTeamRecord::m_managerName, "manager name"},
    {&CTeamRecord::m_abbreviation, "abbreviation"},
};

// Every player of a level, lineup, chart or staff slot is a player of the organisation, and
// each stands on one level only.
CString ClubPlayersFault(const CTeamRecord& r) {
    for (int slot = ACTIVE_SLOTS.m_first; slot < DISABLED_SLOTS.m_first + DISABLED_SLOTS.m_count; ++slot) {
        const int id = r.m_rosterSlots[slot];
        if (!EmptyOrInOrganisation(r, id)) return "player outside the organisation";
        // The search runs from the next slot to the end of the whole array, so it relies on the
        // organisation slots lying before the levels; behind them, each player would be found
        // again there. Zeros are skipped because empty slots repeat.
        const uint16_t* rest = r.m_rosterSlots + slot + 1;
        if (id != 0 && std::find(rest, std::end(r.m_rosterSlots), id) != std::end(r.m_rosterSlots))
            return "player on two levels";
    }
    for (const auto& chart : r.m_depthCharts)
        for (const auto& row : chart)
            for (const CDepthChartEntry& entry : row)
                if (!EmptyOrInOrganisation(r, entry.m_playerId) || entry.m_startPct > 100) return "depth chart damaged";
    // Position 0 passes here, though a player's own position must be 1 to 10. An entry without a
    // player still has its position checked.
    for (const auto& lineup : r.m_lineups)
        for (const CLineupEntry& entry : lineup)
            if (!EmptyOrInOrganisation(r, entry.m_playerId) || entry.m_position > 10) return "lineup damaged";
    for (uint16_t id : r.m_staff)
        if (!EmptyOrInOrganisation(r, id)) return "pitching staff damaged";
    return CString();
}

CString ClubSettingsFault(const CTeamRecord& r) {
    if (r.m_rotationSize > 5 || r.m_nextStarter > 5 || r.m_spotStartPct > 100) return "pitching staff damaged";
    const int8_t tendencies[] = {r.m_tendencySteal,       r.m_tendencyHitAndRun,   r.m_tendencySacBunt,
                                 r.m_tendencyHook,        r.m_tendencyPitchAround, r.m_tendencyIntentionalWalk};
    // Tendencies are signed, so both ends are tested: -2 and 2 pass, -3 and 3 do not.
    for (const int8_t tendency : tendencies)
        if (tendency < -2 || tendency > 2) return "manager tendency out of range";
    if (r.m_useDh > 1 || r.m_humanControlled > 1) return "team setting out of range";
    if (r.m_marketSize > 10 || r.m_fanLoyalty > 7) return "market out of range";
    for (const uint8_t game : r.m_lastTen)
        if (game > 2) return "last ten games damaged";
    return CString();
}

}  // namespace

CString TeamRecordFault(const CTeamRecord& record) {
    for (const CClubText& text : kClubTexts)
        if (!TextHolds(record.*text.field, int(sizeof(record.*text.field)), true))
            return CString(text.name) + " damaged";
    if (CString fault = ClubPlayersFault(record); !fault.IsEmpty()) return fault;
    return ClubSettingsFault(record);
}

CString PlayerRecordFault(const CPlayerRecord& r) {
    if (!TextHolds(r.m_lastName, kNameWidth, false) || !TextHolds(r.m_firstName, kNameWidth, false) ||
        !TextHolds(r.m_nickname, kNameWidth, false))
        return "player name damaged";
    // S is accepted for batting only; a throwing hand must be R or L.
    const bool handed = (r.m_bats == 'R' || r.m_bats == 'L' || r.m_bats == 'S') && (r.m_throws == 'R' || r.m_throws == 'L');
    if (!handed || r.m_position < 1 || r.m_position > 10 || r.m_role > 3 || r.m_isPitcher > 1)
        return "player ratings damaged";
    if (r.m_injuryDays < 0 || r.m_injuryType < 0 || r.m_dlDaysLeft < 0) return "player injury damaged";
    // A count equal to the capacity is a full log and passes; one more would reach past its
    // entries.
    if (r.m_batGameLogCount < 0 || r.m_batGameLogCount > kBattingGameLogCapacity || r.m_pitGameLogCount < 0 ||
        r.m_pitGameLogCount > kPitchingGameLogCapacity)
        return "player game log damaged";
    return CString();
}
