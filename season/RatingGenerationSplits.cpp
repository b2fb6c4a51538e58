// The left/right split lines drawn from the overall rating line, the fixed off-role lines, and
// the two weakenings of young and minor-league players (split lines only).
#include "core/Helpers.h"
#include "model/Player.h"
#include "season/PlayerGenerationRatings.h"

namespace {

// The cast keeps only the low eight bits, so a count must stay below 256: 256 itself would be
// stored as 0.
uint8_t Byte(int value) { return static_cast<uint8_t>(value); }
// What is rounded here, a generated line's counts and averages by small factors, is always a
// number far within an int.
int Scaled(int count, double factor) { return RoundHalfUpWithin(count * factor); }
// Each generated line here is counted over 550 at-bats, so an average of .280 stands for 154 hits.
int HitsOf(double average) { return RoundHalfUpWithin(average * 550); }

// The factors against left-handers and right-handers, moved apart or together by one shift.
struct CSplitFactors {
    double left;
    double right;
};

CSplitFactors DrawSplitFactors(bool favoursLeft) {
    const CSplitFactors base = favoursLeft ? CSplitFactors{1.05, 0.975} : CSplitFactors{0.9, 1.05};
    // One draw moves both factors by the same amount in opposite directions, so their sum stays
    // 2.025 or 1.95. With a draw of 80, c is 0.03 and a pair of 1.05 and 0.975 becomes 1.02 and
    // 1.005.
    const double c = (RandomRange(100) - 50) / 1000.0;
    return {base.left - c, base.right + c};
}

void SplitBatting(const CBattingLine& from, CBattingLine& to, double f) {
    to.m_atBats = 550;
    to.m_avg = from.m_avg * f;
    // Hits are worked out from the new average, not scaled from the old hits, so that the two
    // agree: .280 at a factor of 1.05 gives .294 and 162 hits.
    to.m_hits = static_cast<uint16_t>(HitsOf(to.m_avg));
    to.m_doubles = Byte(Scaled(from.m_doubles, f));
    to.m_triples = Byte(Scaled(from.m_triples, f));
    to.m_homeRuns = Byte(Scaled(from.m_homeRuns, f));
    to.m_walks = Byte(Scaled(from.m_walks, f));
    to.m_strikeouts = static_cast<uint16_t>(Scaled(from.m_strikeouts, f));
}

// A factor above 1 raises what the pitcher allows, but his strikeouts too. Hit batsmen, balks and
// wild pitches are copied unscaled to both sides.
void SplitPitching(const CPitchingLine& from, CPitchingLine& to, double f) {
    to.m_oppAvg = from.m_oppAvg * f;
    to.m_hits = static_cast<uint16_t>(HitsOf(to.m_oppAvg));
    to.m_doubles = Byte(Scaled(from.m_doubles, f));
    to.m_triples = Byte(Scaled(from.m_triples, f));
    to.m_homeRuns = Byte(Scaled(from.m_homeRuns, f));
    to.m_walks = Byte(Scaled(from.m_walks, f));
    to.m_strikeouts = static_cast<uint16_t>(Scaled(from.m_strikeouts, f));
    to.m_hitBatsmen = from.m_hitBatsmen;
    to.m_balks = from.m_balks;
    to.m_wildPitches = from.m_wildPitches;
}

// A position player pitches only in an emergency, and then badly.
void SetPositionPlayerPitching(CPitchingLine& line) {
    line.m_oppAvg = .400;
    line.m_hits = static_cast<uint16_t>(HitsOf(line.m_oppAvg));
    line.m_doubles = 50;
    line.m_triples = 10;
    line.m_homeRuns = 40;
    line.m_walks = 130;
    line.m_strikeouts = 20;
    line.m_hitBatsmen = 20;
    line.m_balks = 10;
    line.m_wildPitches = 15;
}

void WeakenPitchingSide(CPitchingLine& line, double l) {
    const int hits = RoundHalfUpWithin(HitsOf(line.m_oppAvg) * 1.5 * l);
    line.m_hits = static_cast<uint16_t>(hits);
    line.m_oppAvg = hits / 550.0;
    line.m_doubles = Byte(Scaled(line.m_doubles, 1.5 * l));
    line.m_homeRuns = Byte(Scaled(line.m_homeRuns, 1.7 * l));
    line.m_walks = Byte(Scaled(line.m_walks, 1.5 * l));
    line.m_strikeouts = static_cast<uint16_t>(Scaled(line.m_strikeouts, 0.7));
}

void WeakenPitcher(double l) {
    CPlayer& p = *g_generatedPlayer;
    p.RatingLinesChanged();
    WeakenPitchingSide(p.m_pitRatingVsLhb, l);
    WeakenPitchingSide(p.m_pitRatingVsRhb, l);
    // Only the right-handed side is tested, after its weakening, but both sides are raised. With l
    // at 0.7, .180 becomes 104 hits or .189, which is under the limit, so it ends at 125 hits or
    // .227.
    if (p.m_pitRatingVsRhb.m_oppAvg < .280) {
        for (CPitchingLine* line : {&p.m_pitRatingVsLhb, &p.m_pitRatingVsRhb}) {
            line->m_hits = static_cast<uint16_t>(Scaled(line->m_hits, 1.2));
            line->m_oppAvg = line->m_hits / 550.0;
        }
    }
}

void WeakenBattingSide(CBattingLine& line, double l, double homeRunFactor) {
    const int hits = RoundHalfUpWithin(HitsOf(line.m_avg) * 0.5 * l);
    line.m_hits = static_cast<uint16_t>(hits);
    line.m_avg = hits / 550.0;
    line.m_doubles = Byte(Scaled(line.m_doubles, 0.5 * l));
    line.m_triples = Byte(Scaled(line.m_triples, 0.6 * l));
    line.m_homeRuns = Byte(Scaled(line.m_homeRuns, homeRunFactor));
    line.m_walks = Byte(Scaled(line.m_walks, 0.5 * l));
    line.m_strikeouts = static_cast<uint16_t>(Scaled(line.m_strikeouts, 1.3));
}

void WeakenBatter(double l, double homeRunFactor) {
    g_generatedPlayer->RatingLinesChanged();
    WeakenBattingSide(g_generatedPlayer->m_batRatingVsLhp, l, homeRunFactor);
    WeakenBattingSide(g_generatedPlayer->m_batRatingVsRhp, l, homeRunFactor);
}

}  // namespace

void GenerateBatterSplits() {
    CPlayer& p = *g_generatedPlayer;
    p.RatingLinesChanged();
    // The coin is tossed only for a switch hitter; any other batter who is not right-handed gets
    // the pair that favours right-handers.
    const bool favoursLeft = p.m_bats == 'R' || (p.m_bats == 'S' && CoinFlip());
    const CSplitFactors f = DrawSplitFactors(favoursLeft);
    SplitBatting(p.m_batRating, p.m_batRatingVsLhp, f.left);
    SplitBatting(p.m_batRating, p.m_batRatingVsRhp, f.right);
    for (CPitchingLine* line : {&p.m_pitRating, &p.m_pitRatingVsLhb, &p.m_pitRatingVsRhb})
        SetPositionPlayerPitching(*line);
}

void GeneratePitcherSplits() {
    CPlayer& p = *g_generatedPlayer;
    p.RatingLinesChanged();
    const CSplitFactors f = DrawSplitFactors(p.m_throws == 'R');
    SplitPitching(p.m_pitRating, p.m_pitRatingVsLhb, f.left);
    SplitPitching(p.m_pitRating, p.m_pitRatingVsRhb, f.right);

    // A draw of 30 gives .080, or 44 hits. The values are drawn once, before the loop, so the
    // overall line and both split lines are identical and a pitcher has no split at the plate.
    double average = RandomRange(50) / 1000.0 + 0.05;
    if (p.m_role == 1 && CoinFlip()) average += RandomRange(100) / 1000.0;
    const int doubles = RandomRange(10) + 10;
    const int walks = RandomRange(10) + 20;
    const int strikeouts = RandomRange(50) + 150;
    for (CBattingLine* line : {&p.m_batRating, &p.m_batRatingVsLhp, &p.m_batRatingVsRhp}) {
        line->m_atBats = 550;
        line->m_avg = average;
        line->m_hits = static_cast<uint16_t>(HitsOf(average));
        line->m_doubles = Byte(doubles);
        line->m_triples = 1;
        line->m_homeRuns = 2;
        line->m_walks = Byte(walks);
        line->m_strikeouts = static_cast<uint16_t>(strikeouts);
    }
}

void WeakenYoungPlayer() {
    if (g_generatedPlayer->m_isPitcher) WeakenPitcher(1.0);
    else WeakenBatter(1.0, 0.35);
}

void WeakenForLevel(int levelType) {
    static constexpr double kBatterLevel[4] = {1.0, 1.9, 1.5, 1.0};
    static constexpr double kPitcherLevel[4] = {1.0, 0.7, 0.85, 1.0};
    // A level outside 1 to 3 counts as 3, so entry 0 of the tables is never read. At level 1 a
    // batter keeps 0.95 of his hits and 0.9975 of his home runs, while a pitcher allows 1.05 times
    // the hits.
    const int type = levelType >= 1 && levelType <= 3 ? levelType : 3;
    if (g_generatedPlayer->m_isPitcher) WeakenPitcher(kPitcherLevel[type]);
    else WeakenBatter(kBatterLevel[type], 0.35 * kBatterLevel[type] * 1.5);
}
