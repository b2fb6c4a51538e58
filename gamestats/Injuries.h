#pragma once
#include "platform/String.h"

// An injury's length in words: "full season" (255), "career over" (254), "6 days", "one week",
// "1-2 weeks", "3 weeks".
CString InjuryDurationText(int days);

class CPlayer;
class CTeam;

// The injury report of a player hurt in a game, in his club's and the league's injury news: the
// kind of play (0..7; another kind writes no play line), the diagnosis of his injury type and
// the outlook (only when he has a type; a type the table lacks has an empty name), and the two
// closing blank lines. Returns the play line after the style mark, for the game's notes (empty
// without one). The outlook draws a coin only when he is out for a while.
CString WriteInjuryReport(const CPlayer& player, CTeam& team, int kind);
