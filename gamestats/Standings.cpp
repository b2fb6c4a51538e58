// A finished league game in the standings of both clubs and in their season totals.
#include "core/Prefetch.h"
#include "game/Game.h"
#include "model/League.h"
#include "model/Team.h"

namespace {

void AddBatting(CTeamBattingTotals& club, const CBattingLine& b) {
    club.m_plateAppearances += b.m_plateAppearances;
    club.m_atBats += b.m_atBats;
    club.m_hits += b.m_hits;
    club.m_doubles += b.m_doubles;
    club.m_triples += b.m_triples;
    club.m_homeRuns += b.m_homeRuns;
    club.m_rbi += b.m_rbi;
    club.m_runs += b.m_runs;
    club.m_walks += b.m_walks;
    club.m_hitByPitch += b.m_hitByPitch;
    club.m_strikeouts += b.m_strikeouts;
    club.m_stolenBases += b.m_stolenBases;
    club.m_caughtStealing += b.m_caughtStealing;
}

// The rates of the totals, once the game's lines are added: a rate whose divisor is still 0
// keeps its value.
void SetBattingRates(CTeamBattingTotals& club) {
    if (club.m_plateAppearances != 0)
        club.m_obp = double(club.m_hits + club.m_walks + club.m_hitByPitch) / club.m_plateAppearances;
    if (club.m_atBats != 0) {
        club.m_avg = double(club.m_hits) / club.m_atBats;
        club.m_slg =
            double(club.m_hits + club.m_doubles + 2 * club.m_triples + 3 * club.m_homeRuns) / club.m_atBats;
    }
}

void AddPitching(CTeamPitchingTotals& club, const CPitchingLine& q) {
    club.m_inningsPitched += q.m_inningsPitched;
    club.m_inningsThirds += q.m_inningsThirds;
    if (club.m_inningsThirds > 2) {
        ++club.m_inningsPitched;
        club.m_inningsThirds -= 3;
    }
    club.m_runs += q.m_runs;
    club.m_wins += q.m_wins;
    club.m_losses += q.m_losses;
    club.m_saves += q.m_saves;
    club.m_earnedRuns += q.m_earnedRuns;
    club.m_hits += q.m_hits;
    club.m_doubles += q.m_doubles;
    club.m_triples += q.m_triples;
    club.m_homeRuns += q.m_homeRuns;
    club.m_walks += q.m_walks;
    club.m_strikeouts += q.m_strikeouts;
    club.m_hitBatsmen += q.m_hitBatsmen;
    club.m_completeGames += q.m_completeGames;
    club.m_shutouts += q.m_shutouts;
    club.m_battersFaced += q.m_battersFaced;
    club.m_atBats += q.m_atBats;
}

void SetPitchingRates(CTeamPitchingTotals& club) {
    if (club.m_atBats != 0) club.m_oppAvg = double(club.m_hits) / club.m_atBats;
    const double innings = club.m_inningsPitched + club.m_inningsThirds * 0.33333;
    if (innings != 0) club.m_era = club.m_earnedRuns * 9 / innings;
}

// Anything but 'R' throws left.
bool StartedRightHanded(const CObArray& pitchersUsed) {
    return pitchersUsed.GetSize() > 0 && static_cast<const CPlayer*>(pitchersUsed.GetAt(0))->m_throws == 'R';
}

}  // namespace

void CGame::UpdateTeamRecords() {
    m_homeTeam->m_record.m_attendance += m_attendance;
    for (CTeam* team : {m_awayTeam, m_homeTeam}) {
        uint8_t* lastTen = team->m_record.m_lastTen;
        for (int i = 1; i < 10; ++i) lastTen[i - 1] = lastTen[i];
    }
    const int winnerSide = IsLeading(0) ? 0 : 1;
    const int loserSide = 1 - winnerSide;
    CTeamRecord& winner = Team(winnerSide)->m_record;
    CTeamRecord& loser = Team(loserSide)->m_record;
    ++(winnerSide == 1 ? winner.m_homeWins : winner.m_roadWins);
    ++(loserSide == 1 ? loser.m_homeLosses : loser.m_roadLosses);
    // The season series by the record's own accessors: the all-star clubs (numbers past 40)
    // have none.
    ++winner.WinsAgainst(loser.m_teamNumber);
    ++loser.LossesAgainst(winner.m_teamNumber);
    winner.m_lastTen[9] = 2;
    loser.m_lastTen[9] = 1;
    if (m_halfInningsBegun > 9) {
        ++winner.m_extraInningWins;
        ++loser.m_extraInningLosses;
    }
    if (LeadMargin(winnerSide) < 2) {
        ++winner.m_oneRunWins;
        ++loser.m_oneRunLosses;
    }
    ++(StartedRightHanded(m_pitchersUsed[loserSide]) ? winner.m_winsVsRhp : winner.m_winsVsLhp);
    ++(StartedRightHanded(m_pitchersUsed[winnerSide]) ? loser.m_lossesVsRhp : loser.m_lossesVsLhp);
    winner.m_streak = int16_t(winner.m_streak > 0 ? winner.m_streak + 1 : 1);
    loser.m_streak = int16_t(loser.m_streak < 0 ? loser.m_streak - 1 : -1);
    ++winner.m_wins;
    ++winner.m_gamesPlayed;
    ++loser.m_losses;
    ++loser.m_gamesPlayed;
    loser.m_winPct = double(loser.m_wins) / loser.m_gamesPlayed;
    winner.m_winPct = double(winner.m_wins) / winner.m_gamesPlayed;
    if (g_league->m_inPostseason) return;

    // The rates come from the sums: made once after the last line, they are what making them
    // after each line left. The game's lines are asked for some players ahead: the day's
    // minor-league games have pushed them out of the processor's caches.
    for (int side = 0; side < 2; ++side) {
        CTeam* team = Team(side);
        const CPlayerArray& players = team->m_players;
        WalkPrefetchingAhead(
            players.GetSize(), 4, [&](int i) { PrefetchWhole(players.GetItem<CPlayer>(i)->m_batGame); },
            [&](int i) { AddBatting(team->m_record.m_teamBatting, players.GetItem<CPlayer>(i)->m_batGame); });
        if (team->m_players.GetSize() > 0) SetBattingRates(team->m_record.m_teamBatting);
        for (int i = 0; i < m_pitchersUsed[side].GetSize(); ++i)
            AddPitching(team->m_record.m_teamPitching, static_cast<const CPlayer*>(m_pitchersUsed[side].GetAt(i))->m_pitGame);
        if (m_pitchersUsed[side].GetSize() > 0) SetPitchingRates(team->m_record.m_teamPitching);
    }
}
