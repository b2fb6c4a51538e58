// Asking for a player's game lines from memory ahead of the first pitch.

#include <cstddef>

#include "core/Prefetch.h"
#include "model/Player.h"

namespace {

// The fields from first to last, both included.
template <class First, class Last>
void Prefetch(const First& first, const Last& last) {
    const auto* from = reinterpret_cast<const char*>(&first);
    PrefetchBytes<true>(from, std::size_t(reinterpret_cast<const char*>(&last + 1) - from));
}

}  // namespace

void CPlayer::PrefetchGameLines(bool realSeason) const {
    // Everyone: the game state and tally, names and grades, streaks and career bests, the
    // availability (status, position in the game, recent pitches), and the check of the derived
    // rating lines.
    PrefetchWhole<true>(static_cast<const CPlayerGameState&>(*this));
    Prefetch(m_lastName, m_fieldingPct);
    Prefetch(m_pitcherOfMonthAwards, m_hitStreak);
    Prefetch(m_inRealSeason, m_status);
    Prefetch(m_ratingLinesVersion, m_derived.m_checkedPark);
    // The batting lines a plate appearance adds to, and the ratings it is drawn from.
    Prefetch(m_batSeason, m_batSeason);
    Prefetch(m_batVsLhp, m_batVsRhp);
    Prefetch(m_batRating, m_batPostseason);
    Prefetch(m_batThisWeek, m_batRisp);
    if (m_position >= 1 && m_position <= 10) Prefetch(m_fielding[m_position], m_fielding[m_position]);
    // The game's lines of the object, which every credit adds to, and the counts of the game
    // logs, after which the game's end writes their next entries.
    Prefetch(m_responsiblePitcher, m_batGame);
    Prefetch(m_batGameLogCount, m_batGameLogCount);
    // While a real season is in play the lineups and the manager weigh the real season's use:
    // the real batting line and the real games at each position.
    if (realSeason) {
        Prefetch(m_batReal, m_batReal);
        Prefetch(m_fieldingReal[0], m_fieldingReal[8]);
    }
    if (!m_isPitcher) return;
    Prefetch(m_pitSeason, m_pitSeason);
    Prefetch(m_pitGame, m_pitGame);
    Prefetch(m_pitGameLogCount, m_pitGameLogCount);
    if (realSeason) Prefetch(m_pitReal.m_inningsPitched, m_pitReal.m_gamesStarted);
    Prefetch(m_pitVsLhb, m_pitVsRhb);
    Prefetch(m_pitRating, m_pitAway);
}

// A function of prefetches alone has no effect the optimiser can see, and it drops a call of one
// it does not put inline: this one is kept a call.
[[gnu::noipa]] void CPlayer::PrefetchDayLines() const {
    // The fielding lines of the positions he may come to be rated at; his injury, disabled-list
    // days, role and ratings by position; his recent pitches, status and the day's pitch limit.
    Prefetch(m_fielding[1], m_fielding[9]);
    Prefetch(m_injuryDays, m_range[9]);
    Prefetch(m_pitchCounts, m_gameStamina);
}
