// The end of a game as far as the game itself reads it: the crowd, the player of the game, the
// pitchers of record, the standings and the club's season totals, the box score.
#include <algorithm>

#include "core/Helpers.h"
#include "core/StyledText.h"
#include "game/Game.h"
#include "game/GameNotes.h"
#include "gamescreens/BoxScoreScreen.h"
#include "model/League.h"
#include "model/ParkRecord.h"
#include "model/Team.h"
#include "platform/File.h"

namespace {

bool InPostseason() { return g_league->m_inPostseason != 0; }

}  // namespace

// The league ranks feed the commentary's introductions, which a game without commentary lacks.
void CGame::RankLeaguePlayers() {}

void CGame::ComputeAttendance() {
    const int capacity = m_park ? m_park->m_capacity : 0;
    const int market = std::clamp<int>(m_homeTeam->m_record.m_marketSize, 1, 10);
    m_attendance = capacity * (50 + 5 * market) / 100;
    m_sellout = capacity > 0 && m_attendance * 100 >= capacity * 98;
}

// The pitchers of record get their win and loss: in this game's line always, in the season or
// postseason line when the game counts.
void CGame::ProcessGameEnd() {
    ComputeGameTime();
    const auto credit = [this](CPlayer* pitcher, uint8_t CPitchingLine::*field, uint8_t CPitchingTotals::*total) {
        if (!pitcher) return;
        ++(pitcher->m_pitGame.*field);
        if (m_exhibition) return;
        if (InPostseason())
            ++(pitcher->m_pitPostseason.*field);
        else
            ++(pitcher->m_pitSeason.*total);
    };
    credit(m_winningPitcher, &CPitchingLine::m_wins, &CPitchingTotals::m_wins);
    credit(m_losingPitcher, &CPitchingLine::m_losses, &CPitchingTotals::m_losses);
    CreditDecisions();
}

// Feats, milestones and the game's money are written by the end-of-game statistics.
void CGame::ReportGameFeats() {}

void CGame::SettleGameFinances() {}

void CGame::WriteBoxScore(int leagueGame) {
    const int number = leagueGame ? m_gameNumber : 0;
    CStdioFile file;
    if (!file.Open(g_programFolder + g_leagueName + "\\box\\box" + IntToText(number) + ".txt",
                   CFile::modeCreate | CFile::modeWrite | CStdioFile::typeText))
        return;
    for (int side = 0; side < 2; ++side) {
        const CTeamRecord& record = Team(side)->m_record;
        CString line = "3 " + StripLinkMark(FieldToText(record.m_name, sizeof record.m_name));
        PadRight(line, 30);
        for (int inning = 1; inning < std::min<int>(m_inning + 1, GAME_INNINGS); ++inning)
            line += " " + IntToText(m_inningRuns[inning][side]);
        line += "  " + IntToText(m_teamTotals[side].m_runs) + " " + IntToText(m_teamTotals[side].m_hits) + " " +
                IntToText(m_teamTotals[side].m_errors) + "\n";
        file.WriteString(line);
    }
    for (int i = 0; i < g_gameNotes.GetSize(); ++i) file.WriteString(g_gameNotes.GetItem<CNoteLine>(i)->m_text);
    if (g_gameNoteLine) file.WriteString(g_gameNoteLine->m_text + "\n");
    file.Close();
    // A watched game shows what was written.
    if (!m_quickSim || m_simUntil) {
        CBoxScoreScreen viewer(number, 1, "");
        viewer.Run();
    }
}
