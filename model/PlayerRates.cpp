// Rate statistics, career totals, recent form and the fielding rating away from a player's
// own position. A rate whose divisor is zero keeps its previous value.

#include <algorithm>

#include "model/League.h"
#include "model/Player.h"

namespace {

// A hit already counts once in hits, so a double adds one more base, a triple two and a home run
// three: 10 hits with 2 doubles, 1 triple and 1 home run make 10 + 2 + 2 + 3 = 17.
int TotalBases(int hits, int doubles, int triples, int homeRuns) { return hits + doubles + 2 * triples + 3 * homeRuns; }

// Takes m_plateAppearances as the line holds it, while ComputeTotalsRates makes that count anew
// from its parts. Total bases are set even without at-bats, and before the slugging that reads
// them.
void ComputeSplitRates(CBattingLine& line) {
    line.m_totalBases = TotalBases(line.m_hits, line.m_doubles, line.m_triples, line.m_homeRuns);
    if (line.m_atBats != 0) {
        line.m_avg = double(line.m_hits) / line.m_atBats;
        line.m_slg = double(line.m_totalBases) / line.m_atBats;
    }
    if (line.m_plateAppearances != 0)
        line.m_obp = double(line.m_hits + line.m_walks + line.m_hitByPitch) / line.m_plateAppearances;
}

// The order matters: plate appearances and total bases come first because the rates divide by or
// build on them, and runs created must be made before the figure per 27 outs.
void ComputeTotalsRates(CBattingTotals& t) {
    t.m_plateAppearances = t.m_atBats + t.m_walks + t.m_hitByPitch + t.m_catcherInterference + t.m_sacrificeFlies +
                           t.m_sacrificeHits;
    t.m_totalBases = TotalBases(t.m_hits, t.m_doubles, t.m_triples, t.m_homeRuns);
    t.m_extraBaseHits = t.m_doubles + t.m_triples + t.m_homeRuns;
    const bool atBats = t.m_atBats != 0;
    // With fewer hits than at-bats at least one out was made, which keeps the divisors of the two
    // per-out figures above zero. A batter with 3 hits in 3 at-bats keeps his old values there.
    const bool madeOuts = atBats && t.m_hits < t.m_atBats;
    if (atBats) {
        t.m_avg = double(t.m_hits) / t.m_atBats;
        t.m_slg = double(t.m_totalBases) / t.m_atBats;
    }
    if (t.m_plateAppearances != 0) {
        t.m_obp = double(t.m_hits + t.m_walks + t.m_hitByPitch + t.m_catcherInterference + t.m_sacrificeFlies) /
                  t.m_plateAppearances;
        // Plate appearances made only of catcher's interference leave no divisor: no runs created.
        const int chances = t.m_atBats + t.m_walks + t.m_hitByPitch + t.m_sacrificeHits + t.m_sacrificeFlies;
        // Runs created are weighted bases times runners kept on base, over chances. With 100
        // at-bats, 30 hits, 5 doubles, 5 home runs and 10 walks, bases are 50 + 2.6 = 52.6, onBase
        // is 40 and chances 110, giving about 19.1.
        const double bases = t.m_totalBases + 0.26 * (t.m_walks - t.m_intentionalWalks + t.m_hitByPitch) +
                             0.52 * (t.m_sacrificeHits + t.m_sacrificeFlies + t.m_stolenBases);
        const int onBase = t.m_hits + t.m_walks + t.m_hitByPitch - t.m_caughtStealing - t.m_doublePlays;
        t.m_runsCreated = chances != 0 ? bases * onBase / chances : 0.0;
    }
    if (madeOuts) {
        // Spreads the runs created just made over the outs used, scaled to 27 outs: 19.1 runs in
        // 70 outs come to about 7.4.
        t.m_runsCreated27 = t.m_runsCreated /
                            (t.m_atBats - t.m_hits + t.m_doublePlays + t.m_caughtStealing + t.m_sacrificeHits +
                             t.m_sacrificeFlies) * 27;
    }
    // Made without a guard, since nothing is divided: without at-bats it is the difference of the
    // two kept values. The sum of slugging and on-base below works the same way.
    t.m_isolatedPower = t.m_slg - t.m_avg;
    if (madeOuts) {
        t.m_totalAverage = double(t.m_totalBases + t.m_walks + t.m_hitByPitch + t.m_stolenBases) /
                           (t.m_atBats - t.m_hits + t.m_caughtStealing + t.m_doublePlays);
    }
    if (t.m_stolenBases + t.m_caughtStealing != 0)
        t.m_stealPct = double(t.m_stolenBases) / (t.m_stolenBases + t.m_caughtStealing) * 100;
    t.m_ops = t.m_slg + t.m_obp;
}

// The split lines are computed from their own counts and are never checked against the totals.
void ComputeBlockRates(CBattingTotals& totals, CBattingLine& vsLeft, CBattingLine& vsRight) {
    ComputeTotalsRates(totals);
    ComputeSplitRates(vsLeft);
    ComputeSplitRates(vsRight);
}

// Opponents' average and slugging per at-bat, on-base per batter faced.
template <class Line>
void ComputeOpponentRates(Line& line, int hitBatsmen) {
    // The two divisors are tested apart, so a line with batters faced but no at-bats gets a new
    // on-base rate and keeps its average and slugging.
    if (line.m_atBats != 0) {
        line.m_oppAvg = double(line.m_hits) / line.m_atBats;
        line.m_oppSlg = double(TotalBases(line.m_hits, line.m_doubles, line.m_triples, line.m_homeRuns)) / line.m_atBats;
    }
    if (line.m_battersFaced != 0)
        line.m_oppObp = double(line.m_hits + line.m_walks + hitBatsmen) / line.m_battersFaced;
}

// Recent-form sums cover the log entries from index `last` down to `first` that exist.
template <class Visit>
void VisitLogRange(int first, int last, Visit visit) {
    // Runs from the newest game back. A range reaching before the log is cut at 0: with 3 games
    // and first at -2 it visits 2, 1, 0. An empty log gives last = -1 and no visit.
    for (int i = last; i >= std::max(first, 0); --i) visit(i);
}

// Adds counts only; a caller that wants the average calls SetScratchAverage once after the last
// game.
void AddGameToScratch(CBattingLine& line, const CGameLogBatting& game) {
    line.m_atBats += game.m_atBats;
    line.m_hits += game.m_hits;
    line.m_homeRuns += game.m_homeRuns;
    line.m_rbi += game.m_rbi;
}

void SetScratchAverage(CBattingLine& line) {
    if (line.m_atBats != 0) line.m_avg = double(line.m_hits) / line.m_atBats;
}

// A career total: the season's count plus every history row's, whatever the row's year.
template <class SeasonBlock, class SeasonField, class Row, class RowField>
int CareerTotal(const SeasonBlock& season, SeasonField SeasonBlock::*seasonField, const Row (&rows)[kHistoryRows],
                RowField Row::*rowField) {
    // Every row is summed, used or not, so unused rows must hold zero counts. A season copied to a
    // history row while the season block still holds it would count twice.
    int total = season.*seasonField;
    for (const Row& row : rows) total += row.*rowField;
    return total;
}

}  // namespace

// Batters faced and innings must not be zero; the caller tests both. For 180 hits, 20 home runs,
// 60 walks and hit batsmen, 850 batters and 200 innings the result is about 2.98. There is no
// floor: no hits and no walks give -0.56.
double ComponentEra(int hits, int homeRuns, int walksAndHbp, int battersFaced, int innings) {
    return (hits + walksAndHbp) * (0.89 * (1.255 * (hits - homeRuns) + 4 * homeRuns) + 0.475 * walksAndHbp) /
               battersFaced * 9 / innings -
           0.56;
}

void CPlayer::ComputeBattingRates() {
    ComputeBlockRates(m_batSeason, m_batVsLhp, m_batVsRhp);
    ComputeBlockRates(m_batReal, m_batRealVsLhp, m_batRealVsRhp);
}

void CPlayer::ComputeRealPitchingRates() {
    CPitchingTotals& t = m_pitReal;
    // Thirds alone are enough, so a pitcher who got a single out still has his rates made.
    if (t.m_inningsPitched != 0 || t.m_inningsThirds != 0) {
        // Thirds become a decimal part: 6 innings and 1 third are 6.333, so 3 earned runs give an
        // ERA of 27 / 6.333, about 4.26.
        const double innings = t.m_inningsPitched + t.m_inningsThirds * 0.333;
        t.m_era = t.m_earnedRuns * 9 / innings;
        t.m_hitsPer9 = t.m_hits * 9 / innings;
        t.m_homeRunsPer9 = t.m_homeRuns * 9 / innings;
        t.m_walksPer9 = t.m_walks * 9 / innings;
        t.m_strikeoutsPer9 = t.m_strikeouts * 9 / innings;
        t.m_runnersPer9 = (t.m_hits + t.m_hitBatsmen + t.m_walks) * 9 / innings;
    }
    if (t.m_gamesStarted != 0) t.m_completeGamePct = t.m_completeGames * 100.0 / t.m_gamesStarted;
    ComputeOpponentRates(t, t.m_hitBatsmen);
    ComputeOpponentRates(m_pitRealVsLhb, m_pitRealVsLhb.m_hitBatsmen);
    ComputeOpponentRates(m_pitRealVsRhb, m_pitRealVsRhb.m_hitBatsmen);
    // Whole innings only, as the component ERA always was; a season without batters faced
    // (a damaged record) keeps its old value rather than dividing by zero.
    if (t.m_inningsPitched != 0 && t.m_battersFaced != 0)
        t.m_componentEra = ComponentEra(t.m_hits, t.m_homeRuns, t.m_walks + t.m_hitBatsmen, t.m_battersFaced,
                                        t.m_inningsPitched);
}

// Sums the last n - 1 games, not n: the form shown before a game has always been read so.
void CPlayer::RecentPitching(int n) {
    // The same scratch line receives the matchup ratings of DeriveRatings, so the sums must be
    // read before either is made again.
    m_pitScratch = {};
    const int count = PitchingGameLogCount();
    // With 10 games logged and n = 5 this covers entries 6 to 9, four games; n = 1 covers none.
    VisitLogRange(count - n + 1, count - 1, [this](int i) {
        const CGameLogPitching& game = m_pitGameLog[i];
        m_pitScratch.m_inningsPitched += game.m_innings;
        m_pitScratch.m_inningsThirds += game.m_inningsThirds;
        // Carried after each game so that the thirds stay between 0 and 2: 2 thirds plus 2 thirds
        // become 1 inning and 1 third.
        while (m_pitScratch.m_inningsThirds >= 3) {
            m_pitScratch.m_inningsThirds -= 3;
            ++m_pitScratch.m_inningsPitched;
        }
        m_pitScratch.m_earnedRuns += game.m_earnedRuns;
        m_pitScratch.m_walks += game.m_walks;
        m_pitScratch.m_strikeouts += game.m_strikeouts;
        if (game.m_decision == 1) ++m_pitScratch.m_wins;
        if (game.m_decision == 2) ++m_pitScratch.m_losses;
    });
    if (m_pitScratch.m_inningsPitched != 0)
        m_pitScratch.m_era =
            m_pitScratch.m_earnedRuns * 9 / (m_pitScratch.m_inningsPitched + m_pitScratch.m_inningsThirds * 0.3333);
}

void CPlayer::RecentBatting(int n) {
    m_batScratch = {};
    const int count = BattingGameLogCount();
    // Here all n games count, unlike RecentPitching: with 10 logged and n = 5, entries 5 to 9.
    VisitLogRange(count - n, count - 1, [this](int i) { AddGameToScratch(m_batScratch, m_batGameLog[i]); });
    SetScratchAverage(m_batScratch);
}

// Only the entries in use count: the slots past the count may still hold an old season.
void CPlayer::BattingVsTeam(int team) {
    m_batScratch = {};
    const int gamesPerSeason = g_league ? g_league->m_gamesPerSeason : kBattingGameLogCapacity;
    // Without a league the capacity stands in and the clamp brings it down to the entries in use.
    // A negative season length reads no games.
    const int games = std::clamp(gamesPerSeason, 0, BattingGameLogCount());
    for (int i = 0; i < games; ++i)
        if (m_batGameLog[i].m_opponent == team) AddGameToScratch(m_batScratch, m_batGameLog[i]);
    SetScratchAverage(m_batScratch);
}

// Yesterday's game by the day of the month alone, so a game on the last day of the previous
// month never matches.
void CPlayer::LastGameBatting() {
    m_batScratch = {};
    const int count = BattingGameLogCount();
    // With two or fewer games logged, or no league, the scratch line is left cleared.
    if (count <= 2 || !g_league) return;
    const CGameLogBatting& game = m_batGameLog[count - 1];
    if (game.m_day != g_league->m_dayOfMonth - 1) return;
    AddGameToScratch(m_batScratch, game);
    // AddGameToScratch leaves strikeouts out, so they are set here for this one game.
    m_batScratch.m_strikeouts = game.m_strikeouts;
}

int CPlayer::RangeAtPosition(int position) const {
    // A position outside 0 to 9 reads as unrated instead of reaching past the ratings.
    const auto rating = [this](int p) { return p >= 0 && p < 10 ? int(m_range[p]) : 0; };
    const int own = m_position;
    // A stored rating at the position asked for wins over the estimates below.
    if (rating(position) != 0) return rating(position);
    int range = 0;
    // The first matching case decides, so the order counts. A player at 6 rated 4 gets 3 at
    // position 7 or 5, while one at 8 rated 4 matches no case for position 5 and gets 0. Position
    // 3 gives a fixed 1 or 2 whatever his own rating is.
    if (position >= 4 && own <= 3)
        range = 0;
    else if (position == 3)
        range = own > 3 ? 1 : own == 2 ? 2 : 0;
    else if (position >= 7 && own >= 4 && own <= 9)
        range = rating(own) - 1;
    else if (position >= 4 && position <= 6 && own >= 4 && own <= 6)
        range = rating(own) - 1;
    // A player without a rating at his own position would bring -1; he brings nothing.
    return std::max(range, 0);
}

int CPlayer::CareerHomeRuns() const {
    return CareerTotal(m_batSeason, &CBattingTotals::m_homeRuns, m_batHistory, &CBattingHistoryRow::m_homeRuns);
}
int CPlayer::CareerRuns() const {
    return CareerTotal(m_batSeason, &CBattingTotals::m_runs, m_batHistory, &CBattingHistoryRow::m_runs);
}
int CPlayer::CareerStolenBases() const {
    return CareerTotal(m_batSeason, &CBattingTotals::m_stolenBases, m_batHistory, &CBattingHistoryRow::m_stolenBases);
}
int CPlayer::CareerDoubles() const {
    return CareerTotal(m_batSeason, &CBattingTotals::m_doubles, m_batHistory, &CBattingHistoryRow::m_doubles);
}
int CPlayer::CareerTriples() const {
    return CareerTotal(m_batSeason, &CBattingTotals::m_triples, m_batHistory, &CBattingHistoryRow::m_triples);
}
int CPlayer::CareerHits() const {
    return CareerTotal(m_batSeason, &CBattingTotals::m_hits, m_batHistory, &CBattingHistoryRow::m_hits);
}
int CPlayer::CareerAtBats() const {
    return CareerTotal(m_batSeason, &CBattingTotals::m_atBats, m_batHistory, &CBattingHistoryRow::m_atBats);
}
int CPlayer::CareerRbi() const {
    return CareerTotal(m_batSeason, &CBattingTotals::m_rbi, m_batHistory, &CBattingHistoryRow::m_rbi);
}
int CPlayer::CareerWalks() const {
    return CareerTotal(m_batSeason, &CBattingTotals::m_walks, m_batHistory, &CBattingHistoryRow::m_walks);
}
int CPlayer::CareerStrikeouts() const {
    return CareerTotal(m_batSeason, &CBattingTotals::m_strikeouts, m_batHistory, &CBattingHistoryRow::m_strikeouts);
}

// Made from the summed hits and at-bats, so long seasons weigh more than short ones; without
// at-bats it is 0.
double CPlayer::CareerAverage() const {
    const int atBats = CareerAtBats();
    return atBats < 1 ? 0.0 : double(CareerHits()) / atBats;
}

// The rows' thirds are carried into whole innings; the season's thirds never count.
int CPlayer::CareerInningsPitched() const {
    // Thirds are summed over all rows before the division, so three rows with 2 thirds each add 2
    // whole innings, where carrying row by row would add none.
    int thirds = 0;
    for (const CPitchingHistoryRow& row : m_pitHistory) thirds += row.m_inningsThirds;
    return CareerTotal(m_pitSeason, &CPitchingTotals::m_inningsPitched, m_pitHistory,
                       &CPitchingHistoryRow::m_inningsPitched) +
           thirds / 3;
}

// The season in play is left out. Stopping early relies on no row being negative. The limit itself
// already fails: with a limit of 130, rows of 100 and 30 return false.
bool CPlayer::PastAtBatsBelow(int limit) const {
    int atBats = 0;
    for (const CBattingHistoryRow& row : m_batHistory)
        if ((atBats += row.m_atBats) >= limit) return false;
    return true;
}

bool CPlayer::PastInningsAtMost(int limit) const {
    int innings = 0, thirds = 0;
    for (const CPitchingHistoryRow& row : m_pitHistory) {
        innings += row.m_inningsPitched;
        thirds += row.m_inningsThirds;
        // Here the limit itself still passes: with a limit of 50, 49 innings and 5 thirds make 50
        // and go on, while a sixth third makes 51 and returns false.
        if (innings + thirds / 3 > limit) return false;
    }
    return true;
}

int CPlayer::CareerHitsAllowed() const {
    return CareerTotal(m_pitSeason, &CPitchingTotals::m_hits, m_pitHistory, &CPitchingHistoryRow::m_hits);
}
int CPlayer::CareerHomeRunsAllowed() const {
    return CareerTotal(m_pitSeason, &CPitchingTotals::m_homeRuns, m_pitHistory, &CPitchingHistoryRow::m_homeRuns);
}
// Outs come from whole innings, so leftover thirds are dropped: 100 innings and 90 hits give 390.
// Walks are not included.
int CPlayer::CareerOutsPlusHits() const { return 3 * CareerInningsPitched() + CareerHitsAllowed(); }
int CPlayer::CareerWins() const {
    return CareerTotal(m_pitSeason, &CPitchingTotals::m_wins, m_pitHistory, &CPitchingHistoryRow::m_wins);
}
int CPlayer::CareerStrikeoutsPitched() const {
    return CareerTotal(m_pitSeason, &CPitchingTotals::m_strikeouts, m_pitHistory, &CPitchingHistoryRow::m_strikeouts);
}
int CPlayer::CareerWalksAllowed() const {
    return CareerTotal(m_pitSeason, &CPitchingTotals::m_walks, m_pitHistory, &CPitchingHistoryRow::m_walks);
}
int CPlayer::CareerLosses() const {
    return CareerTotal(m_pitSeason, &CPitchingTotals::m_losses, m_pitHistory, &CPitchingHistoryRow::m_losses);
}
int CPlayer::CareerSaves() const {
    return CareerTotal(m_pitSeason, &CPitchingTotals::m_saves, m_pitHistory, &CPitchingHistoryRow::m_saves);
}
int CPlayer::CareerCompleteGames() const {
    return CareerTotal(m_pitSeason, &CPitchingTotals::m_completeGames, m_pitHistory,
                       &CPitchingHistoryRow::m_completeGames);
}
int CPlayer::CareerShutouts() const {
    return CareerTotal(m_pitSeason, &CPitchingTotals::m_shutouts, m_pitHistory, &CPitchingHistoryRow::m_shutouts);
}
int CPlayer::CareerEarnedRuns() const {
    return CareerTotal(m_pitSeason, &CPitchingTotals::m_earnedRuns, m_pitHistory, &CPitchingHistoryRow::m_earnedRuns);
}

// Divides by whole innings only, and is 0 below one inning: 80 earned runs in 200 innings give
// 3.6.
double CPlayer::CareerEra() const {
    const int innings = CareerInningsPitched();
    return innings < 1 ? 0.0 : CareerEarnedRuns() * 9.0 / innings;
}
