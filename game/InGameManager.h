#pragma once
// What the computer manager's calls, pitching changes and substitutions share.
#include "model/Player.h"

class CObjectArray;
class CTeam;

// Rows of CGame::m_tendencies.
enum TendencyRow { TEND_STEAL, TEND_HIT_AND_RUN, TEND_SAC_BUNT, TEND_HOOK, TEND_PITCH_AROUND, TEND_WALK };

// The hit-and-run byte (-2..2), as the row holds it: the chance out of 25 that the call is made.
inline constexpr int kHitAndRunChance[5] = {1, 3, 4, 6, 10};

// Bullpen roles, in the order a request falls back through them (closer first).
enum RelieverRole { ROLE_MOP_UP, ROLE_MIDDLE, ROLE_SETUP, ROLE_CLOSER };

// How a pitcher's day has gone, as the decisions to take him out read it.
struct CPitcherDay {
    explicit CPitcherDay(const CPlayer* pitcher)
        : m_innings(pitcher->m_pitGame.m_inningsPitched), m_hits(pitcher->m_pitGame.m_hits),
          m_runs(pitcher->m_pitGame.m_runs), m_pitches(pitcher->m_gamePitches), m_stamina(pitcher->m_gameStamina) {}
    int m_innings;  // whole innings pitched
    int m_hits;
    int m_runs;
    int m_pitches;
    int m_stamina;  // pitch limit for the game
};

// Status 0 available, 4 tired or 6 day-to-day: a player who may still come into the game.
bool MayEnterGame(const CPlayer* player);

// A pitcher outside the rotation who is available or only tired: who the bullpen can send in.
bool CanRelieve(const CPlayer* player, const CTeam* team);

// The list's player at a 1-based position drawn with RandomRange over its size. The draw is
// turned into a 0-based index, so the last one drawn is the last player, never past the end.
CPlayer* PlayerAtRandomPosition(const CObjectArray& list);
