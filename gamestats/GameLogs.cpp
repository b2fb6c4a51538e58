// The game-by-game logs: one entry per game for every pitcher who appeared and for every player
// who appeared in the batting order. A full log records no further game.
#include "game/Game.h"
#include "gamestats/GameEndSteps.h"
#include "model/League.h"
#include "model/Team.h"

namespace {

// Sides are 0 and 1, so 1 - side is the other club; its team number is what both kinds of entry
// store.
uint8_t Opponent(const CGame& game, int side) { return game.Team(1 - side)->m_record.m_teamNumber; }

// Keeps the low eight bits only: 255 is the largest value that survives, and 256 would be logged
// as 0.
uint8_t Byte(int value) { return uint8_t(value); }

}  // namespace

// Copies the pitcher's line of the game into a fresh entry, so it must run once that line and the
// pitchers of record are final.
void AddPitchingLogEntry(const CGame& game, CPlayer& pitcher, int side, bool started) {
    const CPitchingLine& q = pitcher.m_pitGame;
    CGameLogPitching entry{};
    entry.m_innings = Byte(q.m_inningsPitched);
    entry.m_inningsThirds = q.m_inningsThirds;
    entry.m_hits = Byte(q.m_hits);
    entry.m_runs = q.m_runs;
    entry.m_earnedRuns = q.m_earnedRuns;
    entry.m_walks = q.m_walks;
    entry.m_strikeouts = Byte(q.m_strikeouts);
    // The decision stays 0 from the entry's zeroed start unless he is a pitcher of record: 1 for
    // the win, 2 for the loss, 3 for the save. A later match would overwrite an earlier one.
    if (&pitcher == game.m_winningPitcher) entry.m_decision = 1;
    if (&pitcher == game.m_losingPitcher) entry.m_decision = 2;
    if (&pitcher == game.m_savePitcher) entry.m_decision = 3;
    // The date is the league's current one, so the entry has to be made before the calendar moves
    // on.
    entry.m_day = Byte(g_league->m_dayOfMonth);
    entry.m_month = Byte(g_league->m_month);
    entry.m_opponent = Opponent(game, side);
    entry.m_playerOfGame = &pitcher == game.m_playerOfTheGame;
    entry.m_started = started;
    pitcher.AddPitchingGameLog(entry);
}

// Walks the nine batting slots of one side; each slot's list can hold several players, and each of
// them gets his own entry with that slot's number, counted from 1.
void AddBattingLogEntries(const CGame& game, int side) {
    for (int slot = 0; slot < 9; ++slot) {
        const CObArray& players = game.m_slotPlayers[side][slot];
        for (int i = 0; i < players.GetSize(); ++i) {
            CPlayer& batter = *static_cast<CPlayer*>(players.GetAt(i));
            const CBattingLine& b = batter.m_batGame;
            CGameLogBatting entry{};
            entry.m_order = Byte(slot + 1);
            entry.m_atBats = Byte(b.m_atBats);
            entry.m_runs = b.m_runs;
            entry.m_hits = Byte(b.m_hits);
            entry.m_rbi = b.m_rbi;
            entry.m_homeRuns = b.m_homeRuns;
            entry.m_strikeouts = Byte(b.m_strikeouts);
            entry.m_walks = b.m_walks;
            entry.m_opponent = Opponent(game, side);
            entry.m_doubles = b.m_doubles;
            entry.m_triples = b.m_triples;
            entry.m_day = Byte(g_league->m_dayOfMonth);
            entry.m_month = Byte(g_league->m_month);
            entry.m_playerOfGame = &batter == game.m_playerOfTheGame;
            batter.AddBattingGameLog(entry);
        }
    }
}
