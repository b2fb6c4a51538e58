// Booking a minor-league play: the pitcher's game line and the level rows of the batter, the
// pitcher and the runner, with the rates of the rows. No fielding statistic is kept in these
// games, and nothing in them reads a batter's game line, which the game's end clears: a batter's
// credits go to his level row alone.
#include "minors/MinorLeagueGame.h"
#include "model/Team.h"

void CMinorLeagueGame::CreditBatting(int pa, int ab, int h, int b1, int b2, int b3, int hr, int rbi, int bb, int k,
                                     int hbp, int sh, int sf) {
    if (InningRow() >= 0) m_inningHits[InningRow()][m_battingSide] += h;
    CBattingLine& line = m_batter->m_batMinors[m_level - 1];
    line.m_plateAppearances += pa;
    line.m_atBats += ab;
    line.m_hits += h;
    line.m_strikeouts += k;
    line.m_doubles += b2;
    line.m_triples += b3;
    line.m_homeRuns += hr;
    line.m_rbi += rbi;
    line.m_walks += bb;
    line.m_hitByPitch += hbp;
    line.m_sacrificeHits += sh;
    line.m_sacrificeFlies += sf;
    line.m_totalBases += b1 + 2 * b2 + 3 * b3 + 4 * hr;
    m_batter->m_minorBattingRatesOwed = 1;
}

void CMinorLeagueGame::ComputeMinorBattingRates(CPlayer* player) {
    for (CBattingLine& line : player->m_batMinors) {
        line.m_totalBases = line.m_hits + line.m_doubles + 2 * line.m_triples + 3 * line.m_homeRuns;
        if (line.m_atBats > 0) {
            line.m_avg = double(line.m_hits) / line.m_atBats;
            line.m_slg = double(line.m_totalBases) / line.m_atBats;
        }
        if (line.m_plateAppearances > 0)
            line.m_obp = double(line.m_hits + line.m_walks + line.m_hitByPitch + line.m_sacrificeFlies) /
                         line.m_plateAppearances;
    }
}

void CMinorLeagueGame::CreditPitching(int bf, int ab, int outs, int h, int b2, int b3, int hr, int r, int er, int bb,
                                      int k, int hbp, int wp, int bk, CPlayer* pitcher) {
    CPitchingLine& game = pitcher->m_pitGame;
    CPitchingLine& level = pitcher->m_pitMinors[m_level - 1];
    for (CPitchingLine* line : {&game, &level}) {
        line->m_battersFaced += bf;
        line->m_atBats += ab;
        line->m_hits += h;
        line->m_doubles += b2;
        line->m_triples += b3;
        line->m_homeRuns += hr;
        line->m_runs += r;
        line->m_earnedRuns += er;
        line->m_walks += bb;
        line->m_strikeouts += k;
        line->m_hitBatsmen += hbp;
        line->m_inningsThirds += outs;
    }
    game.m_wildPitches += wp;
    game.m_balks += bk;
    // The game line starts its thirds over at each whole inning; the row carries the rest.
    if (game.m_inningsThirds >= 3) {
        ++game.m_inningsPitched;
        game.m_inningsThirds = 0;
    }
    if (level.m_inningsThirds >= 3) {
        ++level.m_inningsPitched;
        level.m_inningsThirds -= 3;
    }
    pitcher->m_minorPitchingRatesOwed = 1;
}

// Nothing in a game reads the rates of the level rows, and they follow from the counts alone:
// made once at its end they are what making them after every credit made.
void CMinorLeagueGame::ComputeOwedRates() {
    for (CTeam* squad : m_teams) {
        if (!squad) continue;
        for (int i = 0; i < squad->m_players.GetSize(); ++i) {
            CPlayer* player = squad->m_players.GetItem<CPlayer>(i);
            if (player->m_minorBattingRatesOwed) ComputeMinorBattingRates(player);
            if (player->m_minorPitchingRatesOwed) ComputeMinorPitchingRates(player, m_level);
            player->m_minorBattingRatesOwed = player->m_minorPitchingRatesOwed = 0;
        }
    }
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
