// The end of a finished game: who finally gets the win, the decisions with their splits and
// streaks, complete games, games finished and saves, quality starts, the pitchers' season rates,
// the game logs and holds, the batters' streaks, and last the season records of the decisions.
#include "core/Helpers.h"
#include "game/Game.h"
#include "game/GameNotes.h"
#include "gamestats/GameEndSteps.h"
#include "gamestats/RecordChecks.h"
#include "model/League.h"
#include "model/ScheduleRecord.h"
#include "model/Team.h"

namespace {

bool InPostseason() { return g_league->m_inPostseason != 0; }

CPlayer* PitcherAt(const CGame& game, int side, int k) {
    const CObArray& used = game.m_pitchersUsed[side];
    return k < used.GetSize() ? static_cast<CPlayer*>(used.GetAt(k)) : nullptr;
}

int PitchersUsed(const CGame& game, int side) { return game.m_pitchersUsed[side].GetSize(); }

// A decision's streaks: the streak of the decision and its best at the venue grow, the other
// decision's streak and its streak at this venue end.
struct CDecisionStreaks {
    uint8_t CPlayerRecord::*m_streak;
    uint8_t CPlayerRecord::*m_best;
    uint8_t CPlayerRecord::*m_careerBest;
    uint8_t CPlayerRecord::*m_endedStreak;
    uint8_t CPlayerRecord::*m_venueStreak[2];      // away, home
    uint8_t CPlayerRecord::*m_venueBest[2];
    uint8_t CPlayerRecord::*m_endedVenueStreak[2];
    int m_noteAbove;                                // a new career high above this is noted
    const char* m_note;                             // after the name...
    const char* m_noteEnd;                          // ...and after the count
};

constexpr CDecisionStreaks kWinStreaks = {
    &CPlayerRecord::m_winStreak, &CPlayerRecord::m_winStreakBest, &CPlayerRecord::m_winStreakCareerBest,
    &CPlayerRecord::m_lossStreak, {&CPlayerRecord::m_awayWinStreak, &CPlayerRecord::m_homeWinStreak},
    {&CPlayerRecord::m_awayWinStreakBest, &CPlayerRecord::m_homeWinStreakBest},
    {&CPlayerRecord::m_awayLossStreak, &CPlayerRecord::m_homeLossStreak}, 5,
    " extends his winning streak to a career high ", " consecutive decisions !"};

constexpr CDecisionStreaks kLossStreaks = {
    &CPlayerRecord::m_lossStreak, &CPlayerRecord::m_lossStreakBest, &CPlayerRecord::m_lossStreakCareerBest,
    &CPlayerRecord::m_winStreak, {&CPlayerRecord::m_awayLossStreak, &CPlayerRecord::m_homeLossStreak},
    {&CPlayerRecord::m_awayLossStreakBest, &CPlayerRecord::m_homeLossStreakBest},
    {&CPlayerRecord::m_awayWinStreak, &CPlayerRecord::m_homeWinStreak}, 4,
    "'s losing streak reaches a career high ", " consecutive decisions."};

void Raise(uint8_t& best, uint8_t value) {
    if (value > best) best = value;
}

// One decision of the game: the count in every line it goes to, then the streaks. The venue is
// the home line when the decision fell to the home side.
void CreditDecision(CPlayer& pitcher, CPitcherCount count, const CDecisionStreaks& streaks, bool home) {
    CreditPitcher(pitcher, count, DECISION_LINE | GAME_LINE | WEEK_LINE | (InPostseason() ? 0 : MONTH_LINE | VENUE_LINE),
                  home);
    uint8_t& streak = pitcher.*streaks.m_streak;
    ++streak;
    if (streak > pitcher.*streaks.m_careerBest) {
        pitcher.*streaks.m_careerBest = streak;
        if (streak > streaks.m_noteAbove)
            AppendGameNote(NewsName(pitcher) + streaks.m_note + IntToText(streak) + streaks.m_noteEnd);
    }
    pitcher.*streaks.m_endedStreak = 0;
    pitcher.*streaks.m_endedVenueStreak[home] = 0;
    Raise(pitcher.*streaks.m_best, streak);
    uint8_t& venue = pitcher.*streaks.m_venueStreak[home];
    ++venue;
    Raise(pitcher.*streaks.m_venueBest[home], venue);
}

// A starter who left before five whole innings cannot win: the win goes to the second pitcher
// of his side, whatever that pitcher did. The all-star game has no such rule.
void ApplyFiveInningRule(CGame& game) {
    if (game.m_gameNumber == ALL_STAR_GAME_NUMBER || !game.m_winningPitcher) return;
    for (int side = 0; side < 2; ++side) {
        CPlayer* second = PitcherAt(game, side, 1);
        if (PitcherAt(game, side, 0) == game.m_winningPitcher && game.m_winningPitcher->m_pitGame.m_inningsPitched < 5 &&
            second)
            game.m_winningPitcher = second;
    }
}

// The last pitcher of a side that used more than one finishes the game. A reliever who
// finished a win with three whole innings or more, at most one earned run and no more hits
// than whole innings is in line for the save, whether he came in in a save situation or not.
void CreditGameFinished(CGame& game, int side) {
    if (InPostseason() || PitchersUsed(game, side) < 2) return;
    CPlayer& last = *PitcherAt(game, side, PitchersUsed(game, side) - 1);
    ++last.m_pitSeason.m_gamesFinished;
    const CPitchingLine& line = last.m_pitGame;
    if (game.IsLeading(side) && !game.m_savePitcher && &last != game.m_winningPitcher && line.m_inningsPitched >= 3 &&
        line.m_earnedRuns <= 1 && line.m_hits <= line.m_inningsPitched)
        last.m_saveSituation = 1;
}

void CreditSave(CGame& game, int side) {
    CPlayer* closer = game.Team(side)->m_fielders[POS_P - 1];
    if (!closer || !closer->m_saveSituation || !game.IsLeading(side) || closer == game.m_winningPitcher) return;
    CreditPitcher(*closer, SAVES, DECISION_LINE | GAME_LINE | MONTH_LINE | WEEK_LINE | VENUE_LINE, side == 1);
    game.m_savePitcher = closer;
    ++closer->m_savesConverted;
}

void CreditQualityStart(CGame& game, int side) {
    CPlayer* starter = PitcherAt(game, side, 0);
    if (!starter) return;
    CPitchingTotals& season = starter->m_pitSeason;
    if (!InPostseason() && starter->m_pitGame.m_inningsPitched >= 6 && starter->m_pitGame.m_earnedRuns <= 3)
        ++season.m_qualityStarts;
    if (season.m_gamesStarted) season.m_qualityStartPct = season.m_qualityStarts * 100.0 / season.m_gamesStarted;
}

// The season rates of the game's counters, each only once its divisor is not 0.
void UpdateSeasonRates(CPitchingTotals& s) {
    struct CRate {
        double CPitchingTotals::*m_rate;
        uint8_t CPitchingTotals::*m_count;
        uint8_t CPitchingTotals::*m_divisor;
        double m_scale;
    };
    static constexpr CRate kRates[] = {
        {&CPitchingTotals::m_qualityStartPct, &CPitchingTotals::m_qualityStarts, &CPitchingTotals::m_gamesStarted, 100},
        {&CPitchingTotals::m_completeGamePct, &CPitchingTotals::m_completeGames, &CPitchingTotals::m_gamesStarted, 100},
        {&CPitchingTotals::m_savePct, &CPitchingTotals::m_saves, &CPitchingTotals::m_saveOpportunities, 1},
        {&CPitchingTotals::m_inheritedScoredPct, &CPitchingTotals::m_inheritedRunnersScored,
         &CPitchingTotals::m_inheritedRunners, 100},
        {&CPitchingTotals::m_runnersLeftScoredPct, &CPitchingTotals::m_runnersLeftScored,
         &CPitchingTotals::m_runnersLeft, 100},
    };
    for (const CRate& r : kRates)
        if (s.*r.m_divisor) s.*r.m_rate = s.*r.m_count * r.m_scale / s.*r.m_divisor;
}

// A pitcher still in line for a hold when his side won gets it, unless the game gave him the
// win or the save.
void CreditHold(CGame& game, CPlayer& pitcher, int side) {
    if (&pitcher == game.m_savePitcher || &pitcher == game.m_winningPitcher) pitcher.m_saveChance = 0;
    if (game.IsLeading(side) && pitcher.m_saveChance) ++pitcher.m_pitSeason.m_holds;
}

void CloseSide(CGame& game, int side) {
    CreditCompleteGame(game, side);
    CreditGameFinished(game, side);
    CreditSave(game, side);
    CreditQualityStart(game, side);
    CreditBatterStreaks(game, side);
    for (int k = 0; k < PitchersUsed(game, side); ++k) {
        CPlayer& pitcher = *PitcherAt(game, side, k);
        UpdateSeasonRates(pitcher.m_pitSeason);
        AddPitchingLogEntry(game, pitcher, side, k == 0);
        CreditHold(game, pitcher, side);
    }
    AddBattingLogEntries(game, side);
}

}  // namespace

void CreditPitcher(CPlayer& pitcher, CPitcherCount count, unsigned lines, bool home) {
    if (lines & DECISION_LINE) {
        if (InPostseason())
            ++(pitcher.m_pitPostseason.*count.m_line);
        else
            ++(pitcher.m_pitSeason.*count.m_totals);
    }
    if (lines & GAME_LINE) ++(pitcher.m_pitGame.*count.m_line);
    if (lines & MONTH_LINE) ++(pitcher.m_pitByMonth[MonthLineIndex(g_league->m_month)].*count.m_line);
    if (lines & WEEK_LINE) ++(pitcher.m_pitThisWeek.*count.m_line);
    // Through a reference: GCC 12 applies .* to a copy of a conditional expression's line.
    CPitchingLine& venue = home ? pitcher.m_pitHome : pitcher.m_pitAway;
    if (lines & VENUE_LINE) ++(venue.*count.m_line);
}

// Runs once after the last out of a game played to its end, exhibitions and the all-star game
// included; a game that does not count keeps its notes and writes no news.
void CGame::ProcessGameEnd() {
    ApplyFiveInningRule(*this);
    const bool homeWon = IsLeading(1);
    if (m_winningPitcher) CreditDecision(*m_winningPitcher, WINS, kWinStreaks, homeWon);
    if (m_losingPitcher) CreditDecision(*m_losingPitcher, LOSSES, kLossStreaks, !homeWon);
    for (int side = 0; side < 2; ++side) CloseSide(*this, side);
    CreditDecisions();
}
