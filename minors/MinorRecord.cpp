// The pitchers of record of a minor-league game, followed through every change of the lead,
// and the decisions, complete games and shutouts at its end.
#include "game/Game.h"
#include "minors/MinorLeagueGame.h"
#include "model/Team.h"

void CMinorLeagueGame::ChangeLead(int state) {
    m_leadState = state;

    // The go-ahead run: the runner of this play who put the batting side in front.
    CPlayer* charged = nullptr;
    if (state != 2) {
        const int lead = m_teamTotals[m_battingSide].m_runs - m_teamTotals[m_fieldingSide].m_runs;
        const int index = m_scoringRunners.GetSize() - lead;
        if (lead > 0 && index >= 0) charged = m_scoringRunners.GetItem<CPlayer>(index)->m_responsiblePitcher;
    }
    if (m_pitcher) m_pitcher->m_saveSituation = 0;
    if (state == 2) {
        m_winningPitcher = m_losingPitcher = nullptr;
    } else {
        m_winningPitcher = m_teams[state]->m_fielders[POS_P - 1];
        m_losingPitcher = charged;
    }
}

void CMinorLeagueGame::FinishGame() {
    // A starter who did not go five innings cannot win: the next man of his side does.
    for (const CObArray& pitchers : m_pitchersUsed) {
        if (m_winningPitcher && pitchers.GetSize() > 1 && pitchers.GetAt(0) == m_winningPitcher &&
            m_winningPitcher->m_pitGame.m_inningsPitched < 5)
            m_winningPitcher = static_cast<CPlayer*>(pitchers.GetAt(1));
    }
    if (m_winningPitcher) ++m_winningPitcher->m_pitMinors[m_level - 1].m_wins;
    if (m_losingPitcher) ++m_losingPitcher->m_pitMinors[m_level - 1].m_losses;

    for (int side = 0; side < 2; ++side) {
        const CObArray& pitchers = m_pitchersUsed[side];
        CPlayer* current = m_teams[side]->m_fielders[POS_P - 1];
        CPitchingLine& row = current->m_pitMinors[m_level - 1];
        if (pitchers.GetSize() == 1) {
            ++row.m_completeGames;
            if (current->m_pitGame.m_runs == 0) ++row.m_shutouts;
        } else if (pitchers.GetSize() > 1) {
            // A long reliever who finishes a win he did not get, and pitched well, saves it.
            auto* last = static_cast<CPlayer*>(pitchers.GetAt(pitchers.GetSize() - 1));
            const CPitchingLine& line = last->m_pitGame;
            if (IsLeading(side) && last != m_winningPitcher && line.m_inningsPitched >= 3 && line.m_earnedRuns < 2 &&
                line.m_hits <= line.m_inningsPitched)
                last->m_saveSituation = 1;
        }
        if (current->m_saveSituation && IsLeading(side) && current != m_winningPitcher) ++row.m_saves;
    }
}
