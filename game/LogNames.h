#pragma once
// The names a game's log writes, each made once a game: a player's first and last name, a club's
// name (without the link mark and control characters, so that a name can neither open a link nor
// start a line of its own in the styled file), and the positions' abbreviations. A game's log
// names a player about a dozen times; his name is made from his record once a game.
#include <array>
#include <cstddef>
#include <cstdint>

#include "game/LogLine.h"

class CPlayer;
class CTeam;

class CLogNames {
public:
    CLogNames() { Clear(); }
    // Forgets every name (a new game's players may lie where the last game's lay).
    void Clear();

    // "First Last"; empty for no player.
    CLogSpan<32> FullName(const CPlayer* player);
    // "Last"; empty for no player.
    CLogSpan<32> LastName(const CPlayer* player);
    CLogSpan<64> TeamName(const CTeam* team);
    // A position's abbreviation ("SS", "P "); empty for a code that has none.
    static CLogSpan<8> Position(int code) {
        return s_positions[code >= 0 && code < kPositionCodes ? size_t(code) : 0].Span();
    }
    // A player's "First Last" made from his record, as FullName gives it.
    static CLogText MakeFullName(const CPlayer& player, size_t* lastStart = nullptr);

private:
    // A full name is at most 15 + 1 + 15 bytes; the last name starts at most 16 bytes in, and
    // 32 bytes are read from there.
    struct alignas(64) CEntry {
        char m_text[48];
        uint8_t m_length;
        uint8_t m_lastStart;
    };
    struct CTeamEntry {
        const CTeam* m_team;
        CLogWord<64> m_name;
    };
    static constexpr size_t kSlots = 128;      // a power of two
    static constexpr size_t kMostKept = 96;    // more players than a game names; then a spare
    static constexpr size_t kSpares = 4;       // entries for players past kMostKept, taken in turn

    static size_t SlotOf(const CPlayer* player) {
        return size_t((uint64_t(reinterpret_cast<uintptr_t>(player)) * 0x9E3779B97F4A7C15ull) >> 57);
    }
    const CEntry& Find(const CPlayer* player);
    // Out of line: a game names a player many more times than it adds him.
    [[gnu::noinline]] const CEntry& Add(const CPlayer* player, size_t slot);
    // The player's names made from his record as MakeFullName makes them, the bytes past them
    // zeros.
    static void MakeEntry(const CPlayer& player, CEntry& entry);
    CLogSpan<64> AddTeam(const CTeam* team);

    // The abbreviations of the codes 0..12, read once from their texts (code 0 has none).
    static constexpr int kPositionCodes = 13;
    static const std::array<CLogWord<8>, kPositionCodes> s_positions;

    // A slot without a player holds an empty name: it is what no player (the null pointer) finds.
    const CPlayer* m_players[kSlots];
    size_t m_kept = 0;
    size_t m_nextSpare = 0;
    CEntry m_entries[kSlots];
    CEntry m_spares[kSpares];
    CTeamEntry m_teams[2];
    size_t m_nextTeam = 0;
};
