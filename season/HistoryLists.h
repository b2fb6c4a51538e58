#pragma once
#include "platform/String.h"

class CPlayer;

// The league's running history lists in the news folder. Each writer appends one line and a
// line end to its file (created when missing) and closes it again; a file that cannot be opened
// loses the line. Nothing in the game ever empties these files. The league's own narrative
// history is CLeague::AppendLeagueHistory (news\lhistory.txt).
void AppendNoHitterHistory(const char* line);              // news\lnohit.txt
void AppendThreeHomerGameHistory(const char* line);        // news\l3hr.txt
void AppendSixHitGameHistory(const char* line);            // news\l6h.txt
void AppendFifteenStrikeoutGameHistory(const char* line);  // news\l15k.txt
void AppendFiftyHomerSeasonHistory(const char* line);      // news\l50hr.txt
void AppendTwentyWinSeasonHistory(const char* line);       // news\l20w.txt

// The lines of the feat lists. The game lines take the player's line of the game just played
// (CPlayer::m_batGame, m_pitGame), the league's current date and his club's abbreviation; the
// season lines take his season totals, the year and his club's full name.
CString NoHitterHistoryLine(const CPlayer& pitcher, const char* abbreviation);
CString ThreeHomerGameHistoryLine(const CPlayer& batter, const char* abbreviation);
CString SixHitGameHistoryLine(const CPlayer& batter, const char* abbreviation);
CString FifteenStrikeoutGameHistoryLine(const CPlayer& pitcher, const char* abbreviation);
CString FiftyHomerSeasonHistoryLine(const CPlayer& batter, int year, const char* teamName);
CString TwentyWinSeasonHistoryLine(const CPlayer& pitcher, int year, const char* teamName);
