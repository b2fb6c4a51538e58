/*
 * Turns counts and league records into the words that the commentary puts into its lines. A
 * missing club or player, or a sub-league or round out of range, yields an empty string, so
 * callers can join the result without testing it. Names held in fixed-size fields are read with
 * the field's size as the limit.
 */
#include "pbp/PbpText.h"

#include "model/League.h"
#include "model/Player.h"
#include "model/Team.h"
#include "model/TeamNews.h"

// With a fair coin a count of 3 gives odds of 1/2, 1/4 and 1/4, so earlier entries are favoured.
int CoinFlipsInTurn(int count) {
    for (int i = 0; i < count - 1; ++i)
        if (CoinFlip()) return i;
    return count - 1;
}

CString Nth(int n) { return IntToText(n) + OrdinalSuffix(n); }

CString CountText(int n, const char* none, const char* one, const char* many) {
    if (n == 0) return none;
    if (n == 1) return one;
    return IntToText(n) + many;
}

CString TeamName(const CTeam* team) {
    return team ? FieldToText(team->m_record.m_name, sizeof team->m_record.m_name) : CString();
}

CString TeamNickname(const CTeam* team) {
    return team ? FieldToText(team->m_record.m_nickname, sizeof team->m_record.m_nickname) : CString();
}

CString SubLeagueName(const CTeam* team) {
    const int subLeague = team ? team->m_record.m_subLeague : -1;
    if (subLeague < 0 || subLeague > 1) return CString();
    const CSubLeague& entry = g_league->m_subLeagues[subLeague];
    return FieldToText(entry.m_name, sizeof entry.m_name);
}

CString RoundName(int round) {
    if (round < 1 || round > 3) return CString();
    return FieldToText(g_league->m_roundNames[round - 1], sizeof g_league->m_roundNames[round - 1]);
}

CString LastNameOf(const CPlayer* player) { return player ? player->LastName() : CString(); }
CString FirstNameOf(const CPlayer* player) { return player ? player->FirstName() : CString(); }
CString FullNameOf(const CPlayer* player) { return player ? PlayerFullName(*player) : CString(); }
