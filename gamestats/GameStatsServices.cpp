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

void CGame::PickPlayerOfTheGame() {
    int best = -1;
    for (const auto& side : m_slotPlayers)
        for (const CObArray& slot : side)
            for (int i = 0; i < slot.GetSize(); ++i) {
                CPlayer* player = static_cast<CPlayer*>(slot.GetAt(i));
                const CBattingLine& line = player->m_batGame;
                const int score = line.m_totalBases + line.m_rbi + line.m_runs;
                if (score > best) {
                    best = score;
                    m_playerOfTheGame = player;
                }
            }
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
}

void CGame::UpdateTeamRecords() {
    const bool homeWon = m_teamTotals[1].m_runs > m_teamTotals[0].m_runs;
    for (int side = 0; side < 2; ++side) {
        CTeam* team = Team(side);
        CTeamRecord& record = team->m_record;
        const bool won = (side == 1) == homeWon;
        ++record.m_gamesPlayed;
        ++(won ? record.m_wins : record.m_losses);
        if (side == 1)
            ++(won ? record.m_homeWins : record.m_homeLosses);
        else
            ++(won ? record.m_roadWins : record.m_roadLosses);
        if (record.m_gamesPlayed != 0) record.m_winPct = double(record.m_wins) / record.m_gamesPlayed;

        CTeamBattingTotals& bat = record.m_teamBatting;
        CTeamPitchingTotals& pit = record.m_teamPitching;
        for (int i = 0; i < team->m_players.GetSize(); ++i) {
            const CPlayer* p = team->m_players.GetItem<CPlayer>(i);
            const CBattingLine& b = p->m_batGame;
            bat.m_plateAppearances += b.m_plateAppearances;
            bat.m_atBats += b.m_atBats;
            bat.m_hits += b.m_hits;
            bat.m_strikeouts += b.m_strikeouts;
            bat.m_doubles += b.m_doubles;
            bat.m_triples += b.m_triples;
            bat.m_homeRuns += b.m_homeRuns;
            bat.m_runs += b.m_runs;
            bat.m_rbi += b.m_rbi;
            bat.m_stolenBases += b.m_stolenBases;
            bat.m_caughtStealing += b.m_caughtStealing;
            bat.m_walks += b.m_walks;
            bat.m_hitByPitch += b.m_hitByPitch;
            const CPitchingLine& q = p->m_pitGame;
            pit.m_inningsPitched += q.m_inningsPitched;
            pit.m_inningsThirds += q.m_inningsThirds;
            if (pit.m_inningsThirds > 2) {
                pit.m_inningsThirds -= 3;
                ++pit.m_inningsPitched;
            }
            pit.m_hits += q.m_hits;
            pit.m_strikeouts += q.m_strikeouts;
            pit.m_runs += q.m_runs;
            pit.m_earnedRuns += q.m_earnedRuns;
            pit.m_walks += q.m_walks;
            pit.m_wins += q.m_wins;
            pit.m_losses += q.m_losses;
            pit.m_saves += q.m_saves;
            pit.m_hitBatsmen += q.m_hitBatsmen;
            pit.m_completeGames += q.m_completeGames;
            pit.m_shutouts += q.m_shutouts;
            pit.m_atBats += q.m_atBats;
            pit.m_battersFaced += q.m_battersFaced;
            pit.m_doubles += q.m_doubles;
            pit.m_triples += q.m_triples;
            pit.m_homeRuns += q.m_homeRuns;
        }
        if (bat.m_atBats != 0) {
            bat.m_avg = double(bat.m_hits) / bat.m_atBats;
            bat.m_slg = double(bat.m_hits + bat.m_doubles + 2 * bat.m_triples + 3 * bat.m_homeRuns) / bat.m_atBats;
        }
        if (bat.m_plateAppearances != 0)
            bat.m_obp = double(bat.m_hits + bat.m_walks + bat.m_hitByPitch) / bat.m_plateAppearances;
        const double innings = pit.m_inningsPitched + pit.m_inningsThirds * 0.33333;
        if (innings != 0) pit.m_era = pit.m_earnedRuns * 9 / innings;
        if (pit.m_atBats != 0) pit.m_oppAvg = double(pit.m_hits) / pit.m_atBats;
    }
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
