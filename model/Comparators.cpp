#include "model/Comparators.h"

#include <cstring>

#include "core/Helpers.h"
#include "model/ComparatorKeys.h"
#include "model/Team.h"

namespace comparators {

int CompareText(const CString& first, const CString& second) {
    // strcmp orders by unsigned bytes.
    const int order = std::strcmp(first, second);
    if (g_sortDescending == 1) return order > 0 ? -1 : 0;
    return order < 0 ? -1 : 0;
}

template <>
int ComparePlayers<LastName>(const CObject* a, const CObject* b) {
    return CompareText(LastName::Get(AsPlayer(a)), LastName::Get(AsPlayer(b)));
}

// Position first; players of the same position by last name in the same direction.
struct PositionThenName : Key {};

template <>
int ComparePlayers<PositionThenName>(const CObject* a, const CObject* b) {
    if (AsPlayer(a).m_position == AsPlayer(b).m_position) return ComparePlayers<LastName>(a, b);
    return OrderValues(AsPlayer(a).m_position, AsPlayer(b).m_position);
}

const CTeamRecord& AsTeamRecord(const CObject* object) { return static_cast<const CTeam*>(object)->m_record; }

}  // namespace comparators

using namespace comparators;

#define DEFINE_COMPARATOR(name, ...) \
    int name(const CObject* first, const CObject* second) { return ComparePlayers<__VA_ARGS__>(first, second); }
PLAYER_COMPARATORS(DEFINE_COMPARATOR)
#undef DEFINE_COMPARATOR

int CmpTeamWinPct(const CObject* first, const CObject* second) {
    return OrderValues(AsTeamRecord(first).m_winPct, AsTeamRecord(second).m_winPct);
}

int CmpTeamName(const CObject* first, const CObject* second) {
    const CTeamRecord& a = AsTeamRecord(first);
    const CTeamRecord& b = AsTeamRecord(second);
    return CompareText(FieldToText(a.m_name, sizeof a.m_name), FieldToText(b.m_name, sizeof b.m_name));
}

int CmpTeamGamesBehind(const CObject* first, const CObject* second) {
    // Compared as the template compares them (not-a-number as 0), so such a value ties
    // and goes to the tie-break like any other equal pair.
    const double a = Comparable(AsTeamRecord(first).m_gamesBehind);
    const double b = Comparable(AsTeamRecord(second).m_gamesBehind);
    if (a != b) return OrderValues(a, b);
    const int savedDirection = g_sortDescending;
    g_sortDescending = 1;
    const int result = CmpTeamWinPct(first, second);
    g_sortDescending = savedDirection;
    return result;
}
