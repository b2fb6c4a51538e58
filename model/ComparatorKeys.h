#pragma once
// The keys the comparators of ComparatorTable.h are generated from: what a key reads of a
// player, and the one rule every comparator shares (OrderValues).
#include <cmath>
#include <type_traits>

#include "model/ObjectArray.h"
#include "model/Player.h"

namespace comparators {

// A rate computed with a divisor of 0 is stored as not-a-number; it sorts as 0.
template <class T>
T Comparable(T value) {
    if constexpr (std::is_floating_point_v<T>) return std::isnan(value) ? T(0) : value;
    return value;
}

template <class T>
int OrderValues(T first, T second) {
    first = Comparable(first);
    second = Comparable(second);
    if (g_sortDescending == 1) return first > second ? -1 : 0;
    return first < second ? -1 : 0;
}

inline const CPlayer& AsPlayer(const CObject* object) { return *static_cast<const CPlayer*>(object); }

struct Key {
    static constexpr bool kPitchersOnly = false;
};

constexpr auto BAT_SEASON = &CPlayer::m_batSeason;
constexpr auto BAT_REAL = &CPlayer::m_batReal;
constexpr auto BAT_VS_LHP = &CPlayer::m_batVsLhp;
constexpr auto BAT_VS_RHP = &CPlayer::m_batVsRhp;
constexpr auto BAT_REAL_VS_LHP = &CPlayer::m_batRealVsLhp;
constexpr auto BAT_REAL_VS_RHP = &CPlayer::m_batRealVsRhp;
constexpr auto BAT_SCRATCH = &CPlayer::m_batScratch;
constexpr auto PIT_SEASON = &CPlayer::m_pitSeason;
constexpr auto PIT_REAL = &CPlayer::m_pitReal;
constexpr auto PIT_VS_LHB = &CPlayer::m_pitVsLhb;
constexpr auto PIT_VS_RHB = &CPlayer::m_pitVsRhb;
constexpr auto PIT_REAL_VS_LHB = &CPlayer::m_pitRealVsLhb;
constexpr auto PIT_REAL_VS_RHB = &CPlayer::m_pitRealVsRhb;
constexpr auto PIT_SCRATCH = &CPlayer::m_pitScratch;

// A field of the player object.
template <auto Member>
struct Field : Key {
    static auto Get(const CPlayer& p) { return p.*Member; }
};

// Element i of an array of the player record.
template <auto Array, int Index>
struct Element : Key {
    static auto Get(const CPlayer& p) { return (p.*Array)[Index]; }
};

// A field of one of the player's statistics blocks.
template <auto Block, auto Member>
struct Stat : Key {
    static auto Get(const CPlayer& p) { return (p.*Block).*Member; }
};

// Pitched innings as a number: each out beyond the whole innings counts 0.333.
template <auto Block>
struct PitchingInnings : Key {
    static double Get(const CPlayer& p) { return (p.*Block).m_inningsPitched + (p.*Block).m_inningsThirds * 0.333; }
};

// A field of the fielding line at g_sortPosition (0 all positions, 1 P .. 10 DH).
inline bool SortPositionValid() { return g_sortPosition >= 0 && g_sortPosition <= 10; }

template <auto Member>
struct Fielding : Key {
    static constexpr bool kNeedsSortPosition = true;
    static auto Get(const CPlayer& p) { return p.m_fielding[g_sortPosition].*Member; }
};

// Defensive innings: each out counts 0.33, not the 0.333 of the pitching lines.
struct FieldingInnings : Key {
    static constexpr bool kNeedsSortPosition = true;
    static double Get(const CPlayer& p) {
        const CFieldingLine& line = p.m_fielding[g_sortPosition];
        return line.m_innings + line.m_inningsThirds * 0.33;
    }
};

struct Salary : Key {
    static int32_t Get(const CPlayer& p) { return p.m_salary; }
};

// A career total, computed afresh at every comparison.
template <auto Method>
struct Career : Key {
    static auto Get(const CPlayer& p) { return (p.*Method)(); }
};

// Compares only when the first player is a pitcher; the second is not tested.
template <class Inner>
struct PitchersOnly : Inner {
    static constexpr bool kPitchersOnly = true;
};

template <class K>
int ComparePlayers(const CObject* a, const CObject* b) {
    const CPlayer& first = AsPlayer(a);
    if constexpr (K::kPitchersOnly) {
        if (!first.m_isPitcher) return 0;
    }
    // A position selector set out of range orders nothing rather than read past the lines.
    if constexpr (requires { K::kNeedsSortPosition; }) {
        if (!SortPositionValid()) return 0;
    }
    return OrderValues(K::Get(first), K::Get(AsPlayer(b)));
}

// Names compare byte by byte as unsigned characters, so capitals sort before small letters.
struct LastName : Key {
    static CString Get(const CPlayer& p) { return p.LastName(); }
};

int CompareText(const CString& first, const CString& second);

}  // namespace comparators
