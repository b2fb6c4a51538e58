/*
 * Tells perfect games from other no-hitters by the pitcher's line and his club's errors. Neither
 * test checks that he pitched the whole game, so the caller must know that.
 */
#include "gamestats/NoHitters.h"

#include "model/Player.h"

namespace {

constexpr int kPerfectGameBatters = 27;

}  // namespace

bool IsPerfectGame(const CPlayer& pitcher, int fieldingErrors) {
    const CPitchingLine& line = pitcher.m_pitGame;
    return line.m_runs == 0 && line.m_hits == 0 && line.m_walks == 0 && line.m_hitBatsmen == 0 &&
           line.m_battersFaced == kPerfectGameBatters && fieldingErrors == 0;
}

bool IsNoHitter(const CPlayer& pitcher, int fieldingErrors) {
    const CPitchingLine& line = pitcher.m_pitGame;
    // Each alternative breaks a condition of the perfect game, so no game passes both tests.
    return line.m_hits == 0 && (line.m_walks > 0 || line.m_hitBatsmen > 0 ||
                                line.m_battersFaced > kPerfectGameBatters || fieldingErrors > 0);
}
