/*
 * Changes a player's rating lines and talent grades by one week of chance. DevelopBatter and
 * DevelopPitcher draw a weekly amount and pass it with their improve and decline steps to
 * RegularPasses, which compares the overall line with the band of the talent grade and steps the
 * statistics. A step writes the two split lines through MoveSplits, not the overall line it was
 * judged by; a step the band refuses may change the grade instead. Rare events follow, and
 * Recompute comes last so that it sees all of the week's changes.
 */
#include "season/Development.h"

#include <algorithm>
#include <cstdint>

#include "core/Helpers.h"
#include "model/ComputerManager.h"
#include "model/Player.h"
#include "model/Team.h"

namespace {

// The talent bands, [stat - 1][grade - 1] = {lower, upper}.
constexpr double kBattingBands[6][5][2] = {
    {{.150, .200}, {.200, .250}, {.250, .300}, {.300, .350}, {.350, .400}},
    {{6, 11}, {11, 22}, {22, 33}, {33, 44}, {44, 55}},
    {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 15}},
    {{1, 8}, {8, 16}, {16, 24}, {24, 32}, {32, 70}},
    {{10, 24}, {24, 48}, {48, 72}, {72, 96}, {96, 140}},
    {{150, 180}, {120, 150}, {80, 120}, {40, 80}, {15, 40}},
};
// For a pitcher a better grade means less allowed, so the first five rows fall from grade 1 to
// grade 5 and only strikeouts rise: 20 to 40 at grade 1, 160 to 200 at grade 5. Each pair still
// has its smaller number first, as the lower and upper lookups expect.
constexpr double kPitchingBands[6][5][2] = {
    {{.350, .400}, {.300, .350}, {.250, .300}, {.200, .250}, {.150, .200}},
    {{44, 55}, {33, 44}, {22, 33}, {11, 22}, {6, 11}},
    {{8, 20}, {6, 7}, {4, 5}, {2, 3}, {0, 1}},
    {{32, 60}, {24, 32}, {16, 24}, {8, 16}, {1, 8}},
    {{96, 120}, {72, 96}, {48, 72}, {24, 48}, {10, 24}},
    {{20, 40}, {40, 80}, {80, 120}, {120, 160}, {160, 200}},
};

// Rating lines are counts over 550 at-bats, so 165 hits are an average of .300.
constexpr int RATING_AT_BATS = 550;
constexpr int HITS = 1, DOUBLES = 2, TRIPLES = 3, HOME_RUNS = 4, WALKS = 5, STRIKEOUTS = 6;

double Band(const double (&table)[6][5][2], int stat, int grade, int end) {
    if (stat < 1 || stat > 6 || grade < 1 || grade > 5) return 0.0;
    return table[stat - 1][grade - 1][end];
}

// The grade that bounds a statistic (walks and strikeouts use crossed slots).
int Grade(const CPlayer& player, int stat) {
    static constexpr int kSlot[6] = {0, 1, 2, 3, 5, 4};
    const int slot = kSlot[stat - 1];
    return player.m_isPitcher ? player.m_pitTalent[slot] : player.m_batTalent[slot];
}
double Lower(const CPlayer& player, int stat) {
    return player.m_isPitcher ? PitchingBandLower(stat, Grade(player, stat)) : BattingBandLower(stat, Grade(player, stat));
}
double Upper(const CPlayer& player, int stat) {
    return player.m_isPitcher ? PitchingBandUpper(stat, Grade(player, stat)) : BattingBandUpper(stat, Grade(player, stat));
}

// A count of a rating line by statistic (hits for statistic 1), and the room its field has.
template <class Line>
double Count(const Line& line, int stat) {
    switch (stat) {
    case HITS: return line.m_hits;
    case DOUBLES: return line.m_doubles;
    case TRIPLES: return line.m_triples;
    case HOME_RUNS: return line.m_homeRuns;
    case WALKS: return line.m_walks;
    default: return line.m_strikeouts;
    }
}
template <class Line>
void SetCount(Line& line, int stat, int value) {
    // Hits and strikeouts are 16-bit counts, the others bytes; no count wraps past its ends.
    const int maximum = stat == HITS || stat == STRIKEOUTS ? UINT16_MAX : UINT8_MAX;
    // Clamped before the narrowing casts below, which would store 256 doubles as 0 and -1 hits as
    // 65535.
    value = std::clamp(value, 0, maximum);
    switch (stat) {
    case HITS: line.m_hits = static_cast<uint16_t>(value); break;
    case DOUBLES: line.m_doubles = static_cast<uint8_t>(value); break;
    case TRIPLES: line.m_triples = static_cast<uint8_t>(value); break;
    case HOME_RUNS: line.m_homeRuns = static_cast<uint8_t>(value); break;
    case WALKS: line.m_walks = static_cast<uint8_t>(value); break;
    default: line.m_strikeouts = static_cast<uint16_t>(value); break;
    }
}
void SetAverage(CBattingLine& line) { line.m_avg = line.m_hits / double(RATING_AT_BATS); }
void SetAverage(CPitchingLine& line) { line.m_oppAvg = line.m_hits / double(RATING_AT_BATS); }

// Which results a split line may take: anything, at least 0, or above 0.
enum class Guard { None, NotNegative, Positive };

// Judges and changes one split line on its own count, so of two splits one may move while the
// other is refused. A refused change is dropped whole, not cut short: under Guard::Positive 2
// strikeouts with a change of -2 stay 2. With Guard::None the result is written as far as
// SetCount's clamp allows, and the average follows the hits.
template <class Line>
void MoveSplit(Line& line, int stat, double change, Guard guard) {
    const double result = Count(line, stat) + change;
    if ((guard == Guard::NotNegative && result < 0) || (guard == Guard::Positive && result <= 0)) return;
    SetCount(line, stat, RoundHalfUp(result));
    if (stat == HITS) SetAverage(line);
}
void MoveSplits(CPlayer& player, int stat, double change, Guard guard = Guard::None) {
    if (player.m_isPitcher) {
        MoveSplit(player.m_pitRatingVsLhb, stat, change, guard);
        MoveSplit(player.m_pitRatingVsRhb, stat, change, guard);
    } else {
        MoveSplit(player.m_batRatingVsLhp, stat, change, guard);
        MoveSplit(player.m_batRatingVsRhp, stat, change, guard);
    }
    // Called after both splits, and even when the guard refused them, because the overall line is
    // not written here.
    player.RatingLinesChanged();
}

// The overall line's count of the statistic, as last derived.
double Overall(const CPlayer& player, int stat) {
    return player.m_isPitcher ? Count(player.m_pitRating, stat) : Count(player.m_batRating, stat);
}
// The value the band of statistic 1 is compared with is the average; the others are counts.
double BandValue(const CPlayer& player, int stat) {
    if (stat == HITS) return player.m_isPitcher ? player.m_pitRating.m_oppAvg : player.m_batRating.m_avg;
    return Overall(player, stat);
}
// A step's bound on statistic 1 is in hits: the band's average times 550.
double Bound(int stat, double bandEnd) { return stat == HITS ? bandEnd * RATING_AT_BATS : bandEnd; }

// − (RR(2) − 1): 0 or 1 taken away with even chance; + RR(3) − 1: 0, 1 or 2 added.
int LessZeroOrOne() { return -(RandomRange(2) - 1); }
// The strikeout amount: on a coin flip 0 to 2 more, else 1 more.
double StrikeoutAmount(double amount) { return amount + (CoinFlip() ? RandomRange(3) - 1 : 1); }
// Homeruns move only one week in four.
double HomeRunAmount(double amount) { return RandomRange(7) >= 6 ? amount : 0.0; }

// The talent draw of an improving step that the band refused.
void RaiseDraw(CPlayer& player, int stat, CTeam& team, int n, bool anyAge = false) {
    if (RandomRange(n) == 1 && (anyAge || player.m_age > 24)) RaiseTalent(player, stat, team);
}
// The drop draw of a declining step that the band refused.
void DropDraw(CPlayer& player, int stat, CTeam& team, int n) {
    // Past 36 the coin flip is a second chance: with n = 12 the odds are 1/12 + 11/12 × 1/2, about
    // 54 in 100, against 1 in 12 for a younger player.
    if (RandomRange(n) == 1 || (CoinFlip() && player.m_age > 36)) DropTalent(player, stat, team);
}

// Two draws of 0 to 6 must both reach 41 minus the age. At 35 both must be 6 (1 in 49), at 38 at
// least 3 (16 in 49), and from 41 on every draw passes.
bool IsAging(const CPlayer& player) {
    if (player.m_age < 35) return false;
    const int needed = 41 - player.m_age;
    return RandomRange(7) - 1 >= needed && RandomRange(7) - 1 >= needed;
}

int Level(const CPlayer& player, const CTeam& team) { return team.PlayerLevel(player.m_playerId); }

using StepFunc = void (*)(int, double, CPlayer&, CTeam&);

// Steps 3 to 6 of the week: the improvement pass toward the band, the decline pass back into it,
// the aging test and a burst one way or the other. growsWithHomeRuns: a batter's aging decline
// burst hits harder from the homeruns statistic on. Returns whether he is aging.
bool RegularPasses(CPlayer& player, CTeam& team, double weekly, StepFunc improve, StepFunc decline,
                   bool growsWithHomeRuns) {
    const bool young = player.m_age < 26;
    // His level, looked for in the club's roster once: nothing in the passes moves him.
    int level = -1;
    const auto levelOf = [&] { return level >= 0 ? level : (level = Level(player, team)); };
    for (int stat = 1; stat <= 6; ++stat) {
        // This test and the next end the whole improvement pass for the week, not just this
        // statistic. CoinFlip stands first, so it is drawn for older players too.
        if (CoinFlip() && young && !QualifiesForLevel(levelOf(), player)) break;
        if (RandomRange(3) == 1 && young && levelOf() > 2 && QualifiesForLevel(levelOf() - 1, player)) break;
        if (IsBelowTalentBand(player, stat)) improve(stat, weekly, player, team);
    }
    for (int stat = 1; stat <= 6; ++stat)
        if (IsAboveTalentBand(player, stat)) decline(stat, weekly, player, team);

    const bool aging = IsAging(player);
    // An aging player never improves here. Others do half the time, and a young one, who cannot be
    // aging, gets two more chances in seven: 1/2 + 1/2 × 2/7 = 9/14.
    const bool improving = (CoinFlip() && !aging) || (young && RandomRange(7) < 3);
    if (improving) {
        // When this gate stays shut the player has no burst at all: the return below also skips
        // the decline.
        if (levelOf() == 4 || CoinFlip() || player.m_age > 26 || QualifiesForLevel(levelOf(), player)) {
            for (int stat = 1; stat <= 6; ++stat)
                if (RandomRange(5) == 1 && !IsBelowTalentBand(player, stat)) improve(stat, 1, player, team);
        }
        return aging;
    }
    double amount = aging ? 2 : 1;
    for (int stat = 1; stat <= 6; ++stat) {
        // Odds before the m_status test are 1 in 5, and for an aging player 1/5 + 4/5 × 1/2 = 3 in
        // 5.
        const bool hit = RandomRange(5) == 1 || (aging && CoinFlip()) || (player.m_status == 5 && RandomRange(10) == 1);
        if (!hit) continue;
        // Reached only when the homeruns statistic is itself hit; the higher amount then stays for
        // walks and strikeouts too, 3 instead of 2.
        if (growsWithHomeRuns && aging && stat == HOME_RUNS) amount += 1;
        decline(stat, amount, player, team);
    }
    return aging;
}

void Recompute(CPlayer& player) {
    player.ComputeActualGrades();
    player.ComputeValues();
}

}  // namespace

double BattingBandLower(int stat, int grade) { return Band(kBattingBands, stat, grade, 0); }
double BattingBandUpper(int stat, int grade) { return Band(kBattingBands, stat, grade, 1); }
double PitchingBandLower(int stat, int grade) { return Band(kPitchingBands, stat, grade, 0); }
double PitchingBandUpper(int stat, int grade) { return Band(kPitchingBands, stat, grade, 1); }

bool IsBelowTalentBand(const CPlayer& player, int stat) {
    if (stat < 1 || stat > 6) return false;
    const double value = BandValue(player, stat);
    // Below means worse, not smaller: more is better for a batter except in strikeouts, for a
    // pitcher only in strikeouts. A grade 5 pitcher with 30 walks against a band of 10 to 24 is
    // below it. A value equal to a band end is inside.
    const bool higherIsBetter = player.m_isPitcher ? stat == STRIKEOUTS : stat != STRIKEOUTS;
    return higherIsBetter ? value < Lower(player, stat) : value > Upper(player, stat);
}

bool IsAboveTalentBand(const CPlayer& player, int stat) {
    if (stat < 1 || stat > 6) return false;
    const double value = BandValue(player, stat);
    const bool higherIsBetter = player.m_isPitcher ? stat == STRIKEOUTS : stat != STRIKEOUTS;
    return higherIsBetter ? value > Upper(player, stat) : value < Lower(player, stat);
}

// Judges the step on the overall line and then moves both splits by it. At hits grade 4 the upper
// bound is .350 × 550 = 192.5: from 191 hits a step of 1 fits, from 192 it does not, and the
// player gets a talent draw instead.
void ImproveBattingStat(int stat, double a, CPlayer& player, CTeam& team) {
    const double value = Overall(player, stat);
    const double lower = Bound(stat, Lower(player, stat));
    const double upper = Bound(stat, Upper(player, stat));
    bool moves = false;
    int raiseOdds = 12;
    switch (stat) {
    case HITS:
        a = std::max(a + RandomRange(2) - 1, 0.0);
        moves = value + a <= upper;
        break;
    case DOUBLES:
        if (value > 50) a = 0;
        a = std::max(a + LessZeroOrOne(), 0.0);
        moves = value + a <= upper;
        break;
    case TRIPLES:
        if (value > 15) a = 0;
        if (a > 0) a = std::max(a + LessZeroOrOne(), 0.0);
        // Strict, unlike the other statistics here: with an upper end of 3, 2 triples plus 1 are
        // refused.
        moves = value + a < upper;
        raiseOdds = 200;
        break;
    case HOME_RUNS: {
        a = HomeRunAmount(a);
        const bool slugger = Grade(player, HOME_RUNS) == 5 && player.m_age < 27;
        // Both jumps fit the grade 5 limit of 70: at most 64 + 4 = 68 here and 59 + 10 = 69 on the
        // next line, which replaces this step when both hit.
        if (slugger && RandomRange(8) == 1 && value < 65) a = RandomRange(3) + 1;
        if (slugger && RandomRange(300) == 1 && value < 60) a = 10;
        moves = value + a <= upper;
        break;
    }
    case WALKS:
        moves = value + a <= upper;
        break;
    case STRIKEOUTS:
        a = std::max(StrikeoutAmount(a), 0.0);
        moves = value - a >= lower;
        break;
    default:
        return;
    }
    // A step of 0 that fits counts as a move: nothing changes, but no talent draw follows either.
    if (moves)
        MoveSplits(player, stat, stat == STRIKEOUTS ? -a : a);
    else
        RaiseDraw(player, stat, team, raiseOdds);
}

void DeclineBattingStat(int stat, double a, CPlayer& player, CTeam& team) {
    const double value = Overall(player, stat);
    const double lower = Bound(stat, Lower(player, stat));
    const double upper = Bound(stat, Upper(player, stat));
    bool moves = false;
    int dropOdds = 12;
    switch (stat) {
    case HITS:
        a = std::max(a + RandomRange(2) - 1, 0.0);
        moves = value - a >= lower;
        break;
    case DOUBLES:
        a = std::max(a + LessZeroOrOne(), 0.0);
        moves = value - a > lower;
        break;
    case TRIPLES:
        if (a > 0) a = std::max(a + LessZeroOrOne(), 0.0);
        // At 0 even a step of 0 is refused, so a batter without triples goes to the drop draw,
        // with its longer odds of 1 in 200.
        moves = value > 0 && value - a >= lower;
        dropOdds = 200;
        break;
    case HOME_RUNS:
        a = HomeRunAmount(a);
        a = std::max(a + LessZeroOrOne(), 0.0);
        moves = value > 0 && value - a >= lower;
        break;
    case WALKS:
        moves = value - a >= lower;
        break;
    case STRIKEOUTS:
        a = std::max(StrikeoutAmount(a), 0.0);
        moves = value + a <= upper;
        break;
    default:
        return;
    }
    // Hits go unguarded and stop at SetCount's 0; the other falling counts leave a split alone
    // that would drop below 0, which can happen when it is smaller than the overall count.
    if (!moves)
        DropDraw(player, stat, team, dropOdds);
    else if (stat == STRIKEOUTS)
        MoveSplits(player, stat, a);
    else
        MoveSplits(player, stat, -a, stat == HITS ? Guard::None : Guard::NotNegative);
}

void ImprovePitchingStat(int stat, double a, CPlayer& player, CTeam& team) {
    const double value = Overall(player, stat);
    const double lower = Bound(stat, Lower(player, stat));
    const double upper = Bound(stat, Upper(player, stat));
    bool moves = false;
    bool anyAge = false;
    Guard guard = Guard::None;
    switch (stat) {
    case HITS:
        a = a + RandomRange(2) - 1;
        if (CoinFlip()) a += 1;
        a = std::max(a, 0.0);
        moves = value - a >= lower;
        break;
    case DOUBLES:
        a = std::max(a + LessZeroOrOne(), 0.0);
        moves = value - a >= lower;
        // Lets the raise draw for doubles skip the test for older than 24.
        anyAge = true;
        break;
    case TRIPLES:
        // Pitchers' triples allowed do not develop: the amount is drawn, nothing follows.
        if (a > 0) LessZeroOrOne();
        return;
    case HOME_RUNS:
        a = HomeRunAmount(a);
        moves = value > 0 && value - a >= lower;
        guard = Guard::NotNegative;
        break;
    case WALKS:
        moves = value - a >= lower;
        break;
    case STRIKEOUTS:
        a = std::max(StrikeoutAmount(a), 0.0);
        moves = value + a <= upper;
        break;
    default:
        return;
    }
    if (moves)
        MoveSplits(player, stat, stat == STRIKEOUTS ? a : -a, guard);
    else
        RaiseDraw(player, stat, team, 12, anyAge);
}

void DeclinePitchingStat(int stat, double a, CPlayer& player, CTeam& team) {
    const double value = Overall(player, stat);
    const double lower = Bound(stat, Lower(player, stat));
    const double upper = Bound(stat, Upper(player, stat));
    bool moves = false;
    switch (stat) {
    case HITS:
        a = std::max(a + RandomRange(2) - 1, 0.0);
        moves = value + a <= upper;
        break;
    case DOUBLES:
        if (value > 50) a = 0;
        a = std::max(a + LessZeroOrOne(), 0.0);
        moves = value + a <= upper;
        break;
    case TRIPLES:
        if (value > 15) a = 0;
        if (a > 0) LessZeroOrOne();
        return;
    case HOME_RUNS:
        a = HomeRunAmount(a);
        moves = value + a <= upper;
        break;
    case WALKS:
        moves = value + a <= upper;
        break;
    case STRIKEOUTS:
        a = std::max(StrikeoutAmount(a), 0.0);
        moves = value - a >= lower;
        break;
    default:
        return;
    }
    // A split that the step would take to 0 strikeouts or less keeps its count.
    if (!moves)
        DropDraw(player, stat, team, 12);
    else if (stat == STRIKEOUTS)
        MoveSplits(player, stat, -a, Guard::Positive);
    else
        MoveSplits(player, stat, a);
}

void DevelopBatter(CPlayer& player, CTeam& team) {
    if (player.m_age < 22 && RandomRange(200) == 1) SetBackYoungPlayer(player, team);
    // Up to 25 the amount is 1 in 9 draws of 14, else 0. A week of 0 still runs the passes, where
    // hits can add 1 and strikeouts up to 2 by themselves.
    const double weekly = player.m_age > 25 || RandomRange(14) <= 9 ? 1 : 0;
    const bool aging = RegularPasses(player, team, weekly, ImproveBattingStat, DeclineBattingStat, true);
    // The range changes are one chain, so at most one happens in a week; the speed draws after it
    // are independent and can both hit.
    if (aging && RandomRange(15) == 1) {
        DropSpeedOrStealing(player, team);
        DropRange(player, team);
        player.m_injuryRating = 2;
    } else if (RandomRange(300) == 1) {
        RaiseRange(player, team);
    } else if (RandomRange(300) == 1) {
        DropRange(player, team);
    }
    if (RandomRange(400) == 1) RaiseSpeedOrStealing(player, team);
    if (RandomRange(500) == 1) DropSpeedOrStealing(player, team);
    if (RandomRange(1000) == 1)
        CollapseTalents(player, team);
    else if (RandomRange(1000) == 1)
        SurgeTalents(player, team);
    Recompute(player);
}

void DevelopPitcher(CPlayer& player, CTeam& team) {
    const double weekly = player.m_age > 25 || RandomRange(14) <= 9 ? 1 : 0;
    if (player.m_age < 22 && RandomRange(200) == 1) SetBackYoungPlayer(player, team);
    const bool aging = RegularPasses(player, team, weekly, ImprovePitchingStat, DeclinePitchingStat, false);
    if (aging && RandomRange(10) == 1) {
        DropDuration(player, team);
        if (CoinFlip()) DropRange(player, team);
        player.m_injuryRating = 2;
    }
    if (RandomRange(400) == 1)
        RaiseDuration(player, team);
    else if (RandomRange(400) == 1)
        DropDuration(player, team);
    // The else keeps a collapse and a surge out of the same week.
    if (RandomRange(1000) == 1)
        CollapseTalents(player, team);
    else if (RandomRange(1000) == 1)
        SurgeTalents(player, team);
    Recompute(player);
}

// Grades drop first, so ratings that fitted the old band can now lie above the new one; up to ten
// steps per statistic then pull them down. A refused decline step may drop a grade once more.
void SetBackYoungPlayer(CPlayer& player, CTeam& team) {
    for (int stat : {HITS, HOME_RUNS, WALKS, STRIKEOUTS})
        if (CoinFlip()) DropTalent(player, stat, team);
    if (player.m_isPitcher && CoinFlip() && CoinFlip()) DropDuration(player, team);
    const StepFunc decline = player.m_isPitcher ? DeclinePitchingStat : DeclineBattingStat;
    for (int pass = 0; pass < 10; ++pass) {
        for (int stat = 1; stat <= 6; ++stat)
            if (IsAboveTalentBand(player, stat)) decline(stat, 1, player, team);
    }
    Recompute(player);
}

// Only the grades fall here. Ratings that now lie above their bands come down in later weeks
// through the decline pass of RegularPasses.
void CollapseTalents(CPlayer& player, CTeam& team) {
    for (int stat : {HITS, HOME_RUNS, WALKS, STRIKEOUTS})
        if (CoinFlip()) DropTalent(player, stat, team);
    Recompute(player);
}

void SurgeTalents(CPlayer& player, CTeam& team) {
    // A raise here starts from grade 3 at most, so one step ends at 4; for homeruns this limit
    // holds for batters only, and walks and strikeouts have none here.
    if (CoinFlip() && Grade(player, HITS) < 4) RaiseTalent(player, HITS, team);
    if (CoinFlip() && (player.m_isPitcher || Grade(player, HOME_RUNS) < 4)) RaiseTalent(player, HOME_RUNS, team);
    if (CoinFlip()) RaiseTalent(player, WALKS, team);
    if (CoinFlip()) RaiseTalent(player, STRIKEOUTS, team);
    Recompute(player);
}
