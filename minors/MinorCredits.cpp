// Booking a minor-league play beyond the batter's and the pitcher's credits (MinorLeagueGame.h):
// the runner's level row, the errors of the inning and the rates of the rows. No fielding
// statistic is kept in these games.
#include "minors/MinorLeagueGame.h"
#include "model/Team.h"

// Only the game's level row: the game credits no other, and each row's rates were made from its
// counts at the end of the last game that credited it, so that the other rows, not read here,
// stay out of the cache.
void CMinorLeagueGame::ComputeMinorBattingRates(CPlayer* player, int level) {
    CBattingLine& line = player->m_batMinors[level - 1];
    line.m_totalBases = line.m_hits + line.m_doubles + 2 * line.m_triples + 3 * line.m_homeRuns;
    if (line.m_atBats > 0) {
        line.m_avg = double(line.m_hits) / line.m_atBats;
        line.m_slg = double(line.m_totalBases) / line.m_atBats;
    }
    if (line.m_plateAppearances > 0)
        line.m_obp = double(line.m_hits + line.m_walks + line.m_hitByPitch + line.m_sacrificeFlies) /
                     line.m_plateAppearances;
}

// Nothing in a game reads the rates of the level rows, and they follow from the counts alone:
// made once at its end they are what making them after every credit made.
void CMinorLeagueGame::ComputeOwedRates(CPlayer* player) {
    if (player->m_minorBattingRatesOwed) ComputeMinorBattingRates(player, m_level);
    if (player->m_minorPitchingRatesOwed) ComputeMinorPitchingRates(player, m_level);
    player->m_minorBattingRatesOwed = player->m_minorPitchingRatesOwed = 0;
}

void CMinorLeagueGame::ComputeMinorPitchingRates(CPlayer* player, int level) {
    CPitchingLine& line = player->m_pitMinors[level - 1];
    if (line.m_inningsPitched != 0 || line.m_inningsThirds != 0)
        line.m_era = line.m_earnedRuns * 9 / (line.m_inningsPitched + line.m_inningsThirds * 0.333);
    if (line.m_atBats > 0) {
        line.m_oppAvg = double(line.m_hits) / line.m_atBats;
        line.m_oppSlg = double(line.m_hits + line.m_doubles + 2 * line.m_triples + 3 * line.m_homeRuns) / line.m_atBats;
    }
    if (line.m_battersFaced > 0)
        line.m_oppObp = double(line.m_hits + line.m_walks + line.m_hitBatsmen) / line.m_battersFaced;
}

void CMinorLeagueGame::CreditRunner(int runs, int stolenBases, int caughtStealing, CPlayer* runner) {
    CBattingLine& line = runner->m_batMinors[m_level - 1];
    line.m_runs += runs;
    line.m_stolenBases += stolenBases;
    line.m_caughtStealing += caughtStealing;
}

void CMinorLeagueGame::CreditFielding(int errors) {
    if (InningRow() >= 0) m_inningErrors[InningRow()][m_fieldingSide] += errors;
}
