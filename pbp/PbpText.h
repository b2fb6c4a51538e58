#pragma once
// Small pieces of wording shared by the commentary and the game log: the draws that choose
// among variants, counts in words, ordinals, and names read safely from the league's records.
#include "core/Helpers.h"
#include "platform/String.h"

class CPlayer;
class CTeam;

// Coin flips drawn one after another until one is true: the index of that flip, or count - 1
// when all count - 1 flips fail (the last text is then taken).
int CoinFlipsInTurn(int count);

// A line of a variant table with its names filled in: "@" + a letter stands for a text the
// caller gives for that letter, asked for only where it occurs and in the order it occurs (so a
// name drawn at random is drawn only by the lines that use it).
template <class Fill>
CString FillLine(const char* pattern, Fill&& fill) {
    CString line;
    for (const char* p = pattern; *p; ++p) {
        if (*p == '@' && p[1]) {
            line += fill(*++p);
        } else {
            line += *p;
        }
    }
    return line;
}

// n with its ordinal suffix: 1st, 2nd, 11th, 21st.
CString Nth(int n);
// 0: none, 1: one, else the number + many ("no runs, ", "one run, ", "3 runs, ").
CString CountText(int n, const char* none, const char* one, const char* many);

// The club's city name and nickname within their 50-character fields.
CString TeamName(const CTeam* team);
CString TeamNickname(const CTeam* team);
// The name of the club's sub-league within its 25 characters; empty outside the two entries.
CString SubLeagueName(const CTeam* team);
// The league's name of postseason round 1..3; any other round has no name.
CString RoundName(int round);

// A player's names as stored, empty for a missing player; full is first + " " + last.
CString LastNameOf(const CPlayer* player);
CString FirstNameOf(const CPlayer* player);
CString FullNameOf(const CPlayer* player);
