// The derived pitching values that a game keeps up to date after every pitching event.
#include <algorithm>

#include "model/League.h"
#include "model/Player.h"

namespace {

// Innings as a number: whole innings and thirds at 0.333 each (not a true third).
double InningsOf(int innings, int thirds) { return innings + thirds * 0.333; }

template <class Line>
void ComputeOpponentRates(Line& line) {
    if (line.m_atBats != 0) line.m_oppAvg = double(line.m_hits) / line.m_atBats;
    if (line.m_battersFaced != 0)
        line.m_oppObp = double(line.m_hits + line.m_walks + line.m_hitBatsmen) / line.m_battersFaced;
    if (line.m_atBats != 0)
        line.m_oppSlg = double(line.m_hits + line.m_doubles + 2 * line.m_triples + 3 * line.m_homeRuns) / line.m_atBats;
}

void ComputeLineRates(CPitchingLine& line, bool opponentsChanged) {
    if (line.m_inningsPitched != 0 || line.m_inningsThirds != 0)
        line.m_era = line.m_earnedRuns * 9 / InningsOf(line.m_inningsPitched, line.m_inningsThirds);
    if (opponentsChanged) ComputeOpponentRates(line);
}

}  // namespace

int MonthLineIndex(int month) { return std::clamp(month, 4, 9) - 4; }

void ComputeSeasonPitchingRates(CPitchingTotals& s, bool opponentsChanged) {
    if (s.m_inningsPitched != 0 || s.m_inningsThirds != 0) {
        const double per9 = 9 / InningsOf(s.m_inningsPitched, s.m_inningsThirds);
        s.m_era = s.m_earnedRuns * per9;
        s.m_hitsPer9 = s.m_hits * per9;
        s.m_homeRunsPer9 = s.m_homeRuns * per9;
        s.m_walksPer9 = s.m_walks * per9;
        s.m_strikeoutsPer9 = s.m_strikeouts * per9;
        s.m_runnersPer9 = (s.m_hits + s.m_hitBatsmen + s.m_walks) * per9;
    }
    if (opponentsChanged) ComputeOpponentRates(s);
    // Whole innings only; a reliever whose outs all came on the bases has faced no batter and
    // keeps his old value.
    if (s.m_inningsPitched > 0 && s.m_battersFaced > 0)
        s.m_componentEra =
            ComponentEra(s.m_hits, s.m_homeRuns, s.m_walks + s.m_hitBatsmen, s.m_battersFaced, s.m_inningsPitched);
}

void CPlayer::ComputePitchingRates(bool home, unsigned lines, bool opponentsChanged) {
    if (lines & PIT_RATES_SEASON) ComputeSeasonPitchingRates(m_pitSeason, opponentsChanged);
    if (opponentsChanged) {
        if (lines & PIT_RATES_VS_LHB) ComputeOpponentRates(m_pitVsLhb);
        if (lines & PIT_RATES_VS_RHB) ComputeOpponentRates(m_pitVsRhb);
    }
    if (lines & PIT_RATES_VENUE) ComputeLineRates(home ? m_pitHome : m_pitAway, opponentsChanged);
    if (lines & PIT_RATES_WEEK) ComputeLineRates(m_pitThisWeek, opponentsChanged);
    if (lines & PIT_RATES_MONTH)
        ComputeLineRates(m_pitByMonth[MonthLineIndex(g_league ? g_league->m_month : 0)], opponentsChanged);
    if (lines & PIT_RATES_POSTSEASON) ComputeLineRates(m_pitPostseason, opponentsChanged);
}
