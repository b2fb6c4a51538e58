#pragma once
#include <cstdint>

#include "model/PlayerStats.h"
#include "platform/String.h"

class CGame;
class CPlayer;
class CTeam;

// The steps of the end of a finished game (CGame::ProcessGameEnd) that live in files of their
// own, and what they share.

// --- News of the end of a game (GameEndNews.cpp) ---
// The club's news and the league news only follow a game that counts: the notes of any game
// belong to its box score, but an exhibition or all-star game leaves no news behind.
void PostClubNews(const CGame& game, CTeam& club, const CString& line);
void PostLeagueNews(const CGame& game, const CString& line);

// --- The pitchers' counters (PitchingCredits.cpp) ---
// A counter kept both in the pitching lines and in the season totals.
struct CPitcherCount {
    uint8_t CPitchingLine::*m_line;
    uint8_t CPitchingTotals::*m_totals;
};
constexpr CPitcherCount WINS{&CPitchingLine::m_wins, &CPitchingTotals::m_wins};
constexpr CPitcherCount LOSSES{&CPitchingLine::m_losses, &CPitchingTotals::m_losses};
constexpr CPitcherCount SAVES{&CPitchingLine::m_saves, &CPitchingTotals::m_saves};
constexpr CPitcherCount COMPLETE_GAMES{&CPitchingLine::m_completeGames, &CPitchingTotals::m_completeGames};
constexpr CPitcherCount SHUTOUTS{&CPitchingLine::m_shutouts, &CPitchingTotals::m_shutouts};

// The lines a credit goes to. The decision line is the postseason line in the postseason, the
// season totals otherwise; the venue line is the home line or the away line.
enum CreditedLines : unsigned {
    DECISION_LINE = 1, GAME_LINE = 2, MONTH_LINE = 4, WEEK_LINE = 8, VENUE_LINE = 16
};
void CreditPitcher(CPlayer& pitcher, CPitcherCount count, unsigned lines, bool home);

// --- Complete games, shutouts, no-hitters and perfect games (CompleteGames.cpp) ---
void CreditCompleteGame(CGame& game, int side);

// --- The batters' streaks and the hitting-streak records (BattingStreaks.cpp) ---
void CreditBatterStreaks(CGame& game, int side);

// --- The game logs (GameLogs.cpp): a full log records no further game ---
void AddPitchingLogEntry(const CGame& game, CPlayer& pitcher, int side, bool started);
void AddBattingLogEntries(const CGame& game, int side);
