// Rating derivation, grades and player values. A player's ability is stored as rating lines
// per 550 at-bats (batting) and 550 batters faced (pitching), split by the opponent's hand;
// everything else is derived from them here.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <iterator>

#include "core/Helpers.h"
#include "model/ParkRecord.h"
#include "model/Player.h"

namespace {

constexpr int kRatingAtBats = 550;
constexpr int kCloserRole = 3;
constexpr int kRelieverRole = 2;

// Grade slots: hits, doubles, triples, home runs, strikeouts, walks.
enum { kHits, kDoubles, kTriples, kHomeRuns, kStrikeouts, kWalks };

int Round(double x) { return RoundHalfUp(x); }

// The overall count from the two splits: a right-hander's plain mean, anyone else's weighted
// twice toward right-handed opponents.
int BlendCounts(int vsLeft, int vsRight, bool plainMean) {
    // Counts are whole and not negative: a half or two thirds rounds up, a third down, as Round
    // rounds them, in whole numbers.
    if (vsLeft >= 0 && vsRight >= 0) return plainMean ? (vsLeft + vsRight + 1) / 2 : (vsLeft + 2 * vsRight + 1) / 3;
    return plainMean ? Round((vsRight + vsLeft) / 2.0) : Round((vsLeft + 2.0 * vsRight) / 3.0);
}

void DeriveBattingOverall(const CBattingLine& vsL, const CBattingLine& vsR, CBattingLine& overall) {
    overall.m_avg = std::min((vsL.m_avg + 2 * vsR.m_avg) / 3, 0.45);
    overall.m_doubles = BlendCounts(vsL.m_doubles, vsR.m_doubles, false);
    overall.m_triples = BlendCounts(vsL.m_triples, vsR.m_triples, false);
    overall.m_homeRuns = BlendCounts(vsL.m_homeRuns, vsR.m_homeRuns, false);
    overall.m_strikeouts = BlendCounts(vsL.m_strikeouts, vsR.m_strikeouts, false);
    overall.m_walks = BlendCounts(vsL.m_walks, vsR.m_walks, false);
    overall.m_hitByPitch = vsL.m_hitByPitch;
}

void DerivePitchingOverall(CPitchingLine& vsL, CPitchingLine& vsR, CPitchingLine& overall, bool rightHanded) {
    vsR.m_hits = Round(vsR.m_oppAvg * kRatingAtBats);
    vsL.m_hits = Round(vsL.m_oppAvg * kRatingAtBats);
    overall.m_hits = BlendCounts(vsL.m_hits, vsR.m_hits, rightHanded);
    overall.m_oppAvg = overall.m_hits / double(kRatingAtBats);
    overall.m_doubles = BlendCounts(vsL.m_doubles, vsR.m_doubles, rightHanded);
    overall.m_triples = BlendCounts(vsL.m_triples, vsR.m_triples, rightHanded);
    overall.m_homeRuns = BlendCounts(vsL.m_homeRuns, vsR.m_homeRuns, rightHanded);
    overall.m_strikeouts = BlendCounts(vsL.m_strikeouts, vsR.m_strikeouts, rightHanded);
    overall.m_walks = BlendCounts(vsL.m_walks, vsR.m_walks, rightHanded);
}

// Hits, plate appearances, on-base and slugging of a batting rating line. A line with no
// hits at all is given 30, so that no batter is hopeless.
void CompleteBattingLine(CBattingLine& line) {
    line.m_hits = Round(line.m_avg * kRatingAtBats);
    if (line.m_hits == 0) line.m_hits = 30;
    line.m_plateAppearances = line.m_walks + kRatingAtBats + line.m_hitByPitch;
    line.m_obp = double(line.m_hits + line.m_hitByPitch + line.m_walks) / line.m_plateAppearances;
    line.m_slg = double(line.m_hits + line.m_doubles + 2 * line.m_triples + 3 * line.m_homeRuns) / kRatingAtBats;
}

// A park factor (100 = neutral) at half weight.
double ParkScale(int factor) { return (factor + 100) / 200.0; }

template <class Line>
void ApplyPark(Line& line, double& average, const CParkRecord& park, bool opponentLeft) {
    average *= ParkScale(opponentLeft ? park.m_avgFactorVsLeft : park.m_avgFactorVsRight);
    line.m_doubles = Round(line.m_doubles * ParkScale(park.m_doublesFactor));
    line.m_triples = Round(line.m_triples * ParkScale(park.m_triplesFactor));
    line.m_homeRuns =
        Round(line.m_homeRuns * ParkScale(opponentLeft ? park.m_homeRunFactorVsLeft : park.m_homeRunFactorVsRight));
}

// Grade tables: the four thresholds of grades 1..4 tested from the smallest upward. Where a
// higher value is better the first threshold the value stays below gives grades 1, 2, 3, 4
// (else 5); where a lower value is better it gives 5, 4, 3, 2 (else 1).
struct CGradeScale {
    double m_thresholds[4];
    bool m_higherIsBetter;
};

int GradeOnScale(double value, const CGradeScale& scale) {
    for (int k = 0; k < 4; ++k)
        if (value < scale.m_thresholds[k]) return scale.m_higherIsBetter ? k + 1 : 5 - k;
    return scale.m_higherIsBetter ? 5 : 1;
}

constexpr CGradeScale kAverageScale{{0.20, 0.25, 0.30, 0.35}, true};
constexpr CGradeScale kDoublesScale{{11, 22, 33, 44}, true};
constexpr CGradeScale kTriplesScale{{2, 4, 6, 8}, true};
constexpr CGradeScale kHomeRunsScale{{8, 16, 24, 32}, true};
constexpr CGradeScale kWalksScale{{24, 48, 72, 96}, true};
constexpr CGradeScale kStrikeoutsScale{{40, 80, 120, 160}, true};

constexpr CGradeScale Reversed(const CGradeScale& scale) {
    return {{scale.m_thresholds[0], scale.m_thresholds[1], scale.m_thresholds[2], scale.m_thresholds[3]},
            !scale.m_higherIsBetter};
}

// Actual grades: five is about average.
int GradeFrom(double x) { return std::max(0, Round(x)); }

// Round(x / 10.0) of a score of 0 to 100, worked out once.
const auto kScoreTenths = [] {
    std::array<uint8_t, 101> tenths{};
    for (int x = 0; x <= 100; ++x) tenths[size_t(x)] = static_cast<uint8_t>(Round(x / 10.0));
    return tenths;
}();

int HitsGrade(double average, bool pitching) {
    const double above = (average * 1000 - 150) / 2.5;
    const int x = std::clamp(Round(pitching ? 50 - above + 50 : above), 0, 100);
    return kScoreTenths[size_t(x)];
}

// Batting counts score up from zero; pitching counts allowed score down from ten.
double CountScore(int count, double average) { return count / average * 50 / 10; }
double AllowedScore(int count, double average) { return (50 - count / average * 50 + 50) / 10; }

// The grade of each count below kTabledCounts on one score and league average, worked out once
// as GradeFrom gives it: a player's grades are taken again whenever his ratings change (the
// minor-league games' filler players, made anew for every game, take theirs each), and each
// took a division or two. A count past the table is worked out.
class CCountGrades {
public:
    CCountGrades(double (*score)(int, double), double average) : m_score(score), m_average(average) {
        for (int count = 0; count < kTabledCounts; ++count) m_grades[size_t(count)] = int16_t(GradeFrom(score(count, average)));
    }
    int operator()(int count) const {
        return count >= 0 && count < kTabledCounts ? m_grades[size_t(count)] : GradeFrom(m_score(count, m_average));
    }

private:
    static constexpr int kTabledCounts = 512;
    double (*m_score)(int, double);
    double m_average;
    std::array<int16_t, kTabledCounts> m_grades;
};

const CCountGrades kDoublesHit(CountScore, 28), kTriplesHit(CountScore, 5), kHomeRunsHit(CountScore, 20),
    kWalksTaken(CountScore, 60), kStrikeoutsMade(CountScore, 95);
const CCountGrades kDoublesAllowed(AllowedScore, 28), kTriplesAllowed(AllowedScore, 5),
    kHomeRunsAllowed(AllowedScore, 20), kWalksAllowed(AllowedScore, 60), kStrikeoutsTaken(AllowedScore, 95);

void BattingGrades(const CBattingLine& line, uint8_t* grades) {
    grades[kHits] = HitsGrade(line.m_avg, false);
    grades[kDoubles] = kDoublesHit(line.m_doubles);
    grades[kTriples] = std::min(20, kTriplesHit(line.m_triples));
    grades[kHomeRuns] = kHomeRunsHit(line.m_homeRuns);
    grades[kWalks] = kWalksTaken(line.m_walks);
    grades[kStrikeouts] = std::min(20, kStrikeoutsTaken(line.m_strikeouts));
}

void PitchingGrades(const CPitchingLine& line, uint8_t* grades) {
    grades[kHits] = HitsGrade(line.m_oppAvg, true);
    grades[kDoubles] = kDoublesAllowed(line.m_doubles);
    grades[kTriples] = kTriplesAllowed(line.m_triples);
    grades[kHomeRuns] = kHomeRunsAllowed(line.m_homeRuns);
    grades[kWalks] = kWalksAllowed(line.m_walks);
    grades[kStrikeouts] = kStrikeoutsMade(line.m_strikeouts);
}

// "Avoiding Runs": the first ERA limit the ERA stays below gives 10, 9, ... 1; else 0.
constexpr double kEraGradeLimits[] = {2.0, 2.5, 2.9, 3.5, 4.1, 4.7, 5.0, 5.6, 6.2, 6.8};

// Position players' value by position code: fielding bonus per point of range, the value
// factor and the talent factor. Pitchers and unknown codes get no bonus and factor 1.
struct CPositionValue {
    int m_rangeBonus;
    double m_valueFactor;
    double m_talentFactor;
};
constexpr CPositionValue kPositionValues[] = {
    {0, 1.00, 1.00},  // none
    {0, 1.00, 1.00},  // P
    {8, 1.01, 1.02},  // C
    {4, 0.99, 0.98},  // 1B
    {10, 1.01, 1.03}, // 2B
    {8, 0.99, 0.99},  // 3B
    {10, 1.02, 1.04}, // SS
    {5, 0.99, 0.98},  // LF
    {10, 1.01, 1.02}, // CF
    {5, 0.99, 0.98},  // RF
    {0, 0.98, 0.98},  // DH
};

const CPositionValue& PositionValue(int position) {
    const bool known = position >= 0 && position < static_cast<int>(std::size(kPositionValues));
    return kPositionValues[known ? position : 0];
}

// Older players are worth less in the long run; every step above an age applies in turn.
int DiscountForAge(int talentValue, int age) {
    constexpr struct { int m_above; double m_factor; } kSteps[] = {{25, 0.9}, {30, 0.85}, {35, 0.7}, {38, 0.5}};
    for (const auto& step : kSteps)
        if (age > step.m_above) talentValue = Round(talentValue * step.m_factor);
    return talentValue;
}

// A pitcher whose rated ERA is this low or lower is valued as if it were this: the formula
// divides by the ERA and would otherwise give no value, infinity or a negative one.
constexpr double kLowestValuedEra = 0.5;

enum { kValueVsLeft, kValueVsRight, kBattingValue, kBattingValueVsLeft, kBattingValueVsRight, kRunningValue,
       kTalentValue, kTotalValue, kReplayValue, kReplayValueVsRight, kReplayValueVsLeft };

}  // namespace

void CPlayer::DeriveRatingLines() {
    CBattingLine* batting[] = {&m_batRating, &m_batRatingVsLhp, &m_batRatingVsRhp};
    CPitchingLine* pitching[] = {&m_pitRating, &m_pitRatingVsLhb, &m_pitRatingVsRhb};
    for (CBattingLine* line : batting) line->m_atBats = kRatingAtBats;
    for (CPitchingLine* line : pitching) line->m_atBats = kRatingAtBats;

    DeriveBattingOverall(m_batRatingVsLhp, m_batRatingVsRhp, m_batRating);
    DerivePitchingOverall(m_pitRatingVsLhb, m_pitRatingVsRhb, m_pitRating, m_throws == 'R');
    for (CBattingLine* line : batting) CompleteBattingLine(*line);
    for (CPitchingLine* line : pitching) line->m_battersFaced = line->m_walks + kRatingAtBats + line->m_hitBatsmen;

    CPitchingLine& overall = m_pitRating;
    // A line of 560 hits or more leaves no inning at all (not a negative count wrapped round);
    // its ERA is then taken over one inning instead of dividing by zero.
    overall.m_inningsPitched = std::max(
        0, Round((overall.m_battersFaced - overall.m_hitBatsmen - overall.m_walks - overall.m_hits + 10) / 3.0));
    if (m_isPitcher)
        overall.m_era = ComponentEra(overall.m_hits, overall.m_homeRuns, overall.m_walks + overall.m_hitBatsmen,
                                     overall.m_battersFaced, std::max<int>(overall.m_inningsPitched, 1));
}

namespace {

// A closer's pitching matchup: he is at his best for his inning.
void ApplyCloserRole(CPitchingLine& pitching) {
    pitching.m_oppAvg *= 0.9;
    pitching.m_homeRuns = Round(pitching.m_homeRuns * 0.95);
    pitching.m_strikeouts = Round(pitching.m_strikeouts * 1.05);
    pitching.m_walks = Round(pitching.m_walks * 0.95);
}

}  // namespace

void CPlayer::MakeMatchupLines(int matchup, uint8_t halves, bool opponentLeft, bool useOverall,
                               const CParkRecord* park) {
    if (halves & kPitchingHalf) {
        CPitchingLine& pitching = m_derived.m_pitMatchups[matchup];
        pitching = useOverall ? m_pitRating : opponentLeft ? m_pitRatingVsLhb : m_pitRatingVsRhb;
        if (m_role == kCloserRole) ApplyCloserRole(pitching);
        if (park && m_isPitcher) ApplyPark(pitching, pitching.m_oppAvg, *park, opponentLeft);
    }
    if (halves & kBattingHalf) {
        CBattingLine& batting = m_derived.m_batMatchups[matchup];
        batting = useOverall ? m_batRating : opponentLeft ? m_batRatingVsLhp : m_batRatingVsRhp;
        if (park && !m_isPitcher) ApplyPark(batting, batting.m_avg, *park, opponentLeft);
    }
}

namespace {

// The hold in force (0: none) and the last one given a number.
uint32_t g_ratingsHold = 0;
uint32_t g_lastRatingsHold = 0;

}  // namespace

CRatingsHold::CRatingsHold() : m_outer(g_ratingsHold) { g_ratingsHold = ++g_lastRatingsHold; }

// The outer hold gets a new number, so that what was checked before this one began is checked again.
CRatingsHold::~CRatingsHold() { g_ratingsHold = m_outer ? ++g_lastRatingsHold : 0; }

// The derivation reads nothing but the six rating lines, the throwing hand, the pitcher flag,
// the role and the park's factors, and deriving lines it derived before changes none of their
// bytes. So while all of these are as the last call left them, its results are the answer.
// The rating lines count as such while no writer has called RatingLinesChanged since.
void CPlayer::KeepRatingLinesDerived(bool checked) {
    CDerivedRatings& kept = m_derived;
    // Lines no writer has announced a change of since they were found as kept are not read again:
    // a player's first call of a game then touches none of his twelve lines of rating bytes.
    const bool sameKind = kept.m_linesKept && kept.m_throws == m_throws && kept.m_isPitcher == m_isPitcher;
    const bool linesKept = checked || (sameKind && kept.m_linesVersion == m_ratingLinesVersion) ||
                           (sameKind && std::memcmp(kept.m_batLines, &m_batRating, sizeof(CBattingLine)) == 0 &&
                                       std::memcmp(kept.m_batLines + 1, &m_batRatingVsLhp, sizeof(CBattingLine)) == 0 &&
                                       std::memcmp(kept.m_batLines + 2, &m_batRatingVsRhp, sizeof(CBattingLine)) == 0 &&
                                       std::memcmp(kept.m_pitLines, &m_pitRating, sizeof(CPitchingLine)) == 0 &&
                                       std::memcmp(kept.m_pitLines + 1, &m_pitRatingVsLhb, sizeof(CPitchingLine)) == 0 &&
                                       std::memcmp(kept.m_pitLines + 2, &m_pitRatingVsRhb, sizeof(CPitchingLine)) == 0);
    if (!checked) kept.m_linesVersion = m_ratingLinesVersion;
    if (linesKept) return;
    DeriveRatingLines();
    kept.m_linesKept = true;
    kept.m_throws = m_throws;
    kept.m_isPitcher = m_isPitcher;
    kept.m_batLines[0] = m_batRating;
    kept.m_batLines[1] = m_batRatingVsLhp;
    kept.m_batLines[2] = m_batRatingVsRhp;
    kept.m_pitLines[0] = m_pitRating;
    kept.m_pitLines[1] = m_pitRatingVsLhb;
    kept.m_pitLines[2] = m_pitRatingVsRhb;
    std::fill(std::begin(kept.m_matchupKept), std::end(kept.m_matchupKept), 0);
    kept.m_sharesKept = 0;
}

namespace {

// The park's factors a matchup reads (ApplyPark) lie side by side in its record, from the
// average's against right-handers to the home runs' against left-handers: kept and compared as
// they lie there.
constexpr std::size_t kMatchupParkFactors = offsetof(CParkRecord, m_avgFactorVsRight);
static_assert(offsetof(CParkRecord, m_doublesFactor) == kMatchupParkFactors + 2 &&
              offsetof(CParkRecord, m_triplesFactor) == kMatchupParkFactors + 4 &&
              offsetof(CParkRecord, m_homeRunFactorVsRight) == kMatchupParkFactors + 6 &&
              offsetof(CParkRecord, m_avgFactorVsLeft) == kMatchupParkFactors + 8 &&
              offsetof(CParkRecord, m_homeRunFactorVsLeft) == kMatchupParkFactors + 10);

}  // namespace

int CPlayer::KeptPlaceOf(const CParkRecord* park) const {
    if (!park) return 0;
    const auto* factors = reinterpret_cast<const unsigned char*>(park) + kMatchupParkFactors;
    for (int i = 0; i < kKeptParks; ++i)
        if (std::memcmp(m_derived.m_parkFactors[i], factors, sizeof m_derived.m_parkFactors[i]) == 0) return 1 + i;
    return -1;
}

void CPlayer::NoteParkPlayed(int place) {
    CDerivedRatings& kept = m_derived;
    if (place == 0) return;
    if (place != kept.m_lastParkPlace) kept.m_parksReturnedTo |= uint8_t(1u << (place - 1));
    kept.m_lastParkPlace = uint8_t(place);
}

// A player plays half his games in his home park and the others a series at a time in other
// parks: a new park takes the place of the kept park he has not come back to after another, and
// while he came back to neither or both, of the one he played in less lately.
int CPlayer::KeepPark(const CParkRecord* park) {
    CDerivedRatings& kept = m_derived;
    const int place = KeptPlaceOf(park);
    if (place >= 0) {
        NoteParkPlayed(place);
        return place;
    }
    static_assert(kKeptParks == 2);
    const int notReturnedTo = ~kept.m_parksReturnedTo & 0b11;
    const int given = notReturnedTo == 0b01 ? 1 : notReturnedTo == 0b10 ? 2 : kept.m_lastParkPlace == 1 ? 2 : 1;
    std::memcpy(kept.m_parkFactors[given - 1], reinterpret_cast<const unsigned char*>(park) + kMatchupParkFactors,
                sizeof kept.m_parkFactors[given - 1]);
    std::fill_n(kept.m_matchupKept + MatchupIndex(false, false, given), 4, 0);
    const unsigned placeShares = 0b11u << SharesSlot(false, false, given) | 0b11u << SharesSlot(true, false, given);
    kept.m_sharesKept &= uint16_t(~placeShares);
    kept.m_parksReturnedTo &= uint8_t(~(1u << (given - 1)));
    kept.m_lastParkPlace = uint8_t(given);
    return given;
}

int CPlayer::KeptMatchup(bool opponentLeft, bool useOverall, const CParkRecord* park, uint8_t halves) {
    CDerivedRatings& kept = m_derived;
    const bool checked = g_ratingsHold != 0 && kept.m_checkedInHold == g_ratingsHold;
    KeepRatingLinesDerived(checked);
    if (!checked || kept.m_checkedPark != park) {
        if (kept.m_role != m_role) {
            kept.m_role = m_role;
            std::fill(std::begin(kept.m_matchupKept), std::end(kept.m_matchupKept), 0);
            kept.m_sharesKept = 0;
        }
        kept.m_checkedPlace = uint8_t(KeepPark(park));
        kept.m_checkedInHold = g_ratingsHold;
        kept.m_checkedPark = park;
    }
    const int matchup = MatchupIndex(opponentLeft, useOverall, kept.m_checkedPlace);
    const uint8_t missing = halves & ~kept.m_matchupKept[matchup];
    if (missing) {
        MakeMatchupLines(matchup, missing, opponentLeft, useOverall, park);
        kept.m_matchupKept[matchup] |= missing;
    }
    return matchup;
}

void CPlayer::DeriveRatings(bool opponentLeft, bool useOverall, const CParkRecord* park) {
    const int matchup = KeptMatchup(opponentLeft, useOverall, park, kBothHalves);
    m_batScratch = m_derived.m_batMatchups[matchup];
    m_pitScratch = m_derived.m_pitMatchups[matchup];
}

const CBattingLine& CPlayer::MatchupBatting(bool opponentLeft, const CParkRecord* park) {
    return m_derived.m_batMatchups[KeptMatchup(opponentLeft, false, park, kBattingHalf)];
}

const CPitchingLine& CPlayer::MatchupPitching(bool opponentLeft, const CParkRecord* park) {
    return m_derived.m_pitMatchups[KeptMatchup(opponentLeft, false, park, kPitchingHalf)];
}

const COutcomeShares& CPlayer::MatchupShares(bool pitching, bool opponentLeft, const CParkRecord* park) {
    const CDerivedRatings& kept = m_derived;
    // Checked in this hold and park, a player's kept matchups stay kept, and so do their shares.
    if (g_ratingsHold != 0 && kept.m_checkedInHold == g_ratingsHold && kept.m_checkedPark == park) {
        const int slot = SharesSlot(pitching, opponentLeft, kept.m_checkedPlace);
        if (kept.m_sharesKept >> slot & 1) return kept.m_shares[slot];
    }
    return CheckMatchupShares(pitching, opponentLeft, park);
}

// A player's first call in a hold or park mostly finds his shares kept and all they were made
// from as it was: his lines unannounced, his hand, pitcher flag and role the same, the park's
// factors those of a kept park. That is settled here, marked checked as KeptMatchup marks it,
// without its call; anything else takes KeptMatchup.
const COutcomeShares& CPlayer::CheckMatchupShares(bool pitching, bool opponentLeft, const CParkRecord* park) {
    CDerivedRatings& kept = m_derived;
    const int place = KeptPlaceOf(park);
    const int slot = SharesSlot(pitching, opponentLeft, std::max(place, 0));
    if (place >= 0 && (kept.m_sharesKept >> slot & 1) && kept.m_linesKept &&
        kept.m_linesVersion == m_ratingLinesVersion && kept.m_throws == m_throws && kept.m_isPitcher == m_isPitcher &&
        kept.m_role == m_role) {
        NoteParkPlayed(place);
        kept.m_checkedPlace = uint8_t(place);
        kept.m_checkedInHold = g_ratingsHold;
        kept.m_checkedPark = park;
        return kept.m_shares[slot];
    }
    return MakeMatchupShares(pitching, opponentLeft, park);
}

const COutcomeShares& CPlayer::MakeMatchupShares(bool pitching, bool opponentLeft, const CParkRecord* park) {
    CDerivedRatings& kept = m_derived;
    const int matchup = KeptMatchup(opponentLeft, false, park, pitching ? kPitchingHalf : kBattingHalf);
    const int slot = SharesSlot(pitching, opponentLeft, kept.m_checkedPlace);
    const uint16_t bit = uint16_t(1u << slot);
    if (!(kept.m_sharesKept & bit)) {
        kept.m_shares[slot] = pitching ? PitchingShares(kept.m_pitMatchups[matchup]) : BattingShares(kept.m_batMatchups[matchup]);
        kept.m_sharesKept |= bit;
    }
    return kept.m_shares[slot];
}

void CPlayer::ComputeEraGrade() {
    const double era = m_pitScratch.m_era;
    const auto* limit = std::find_if(std::begin(kEraGradeLimits), std::end(kEraGradeLimits),
                                     [era](double l) { return era < l; });
    m_pitEraGrade = static_cast<uint8_t>(std::end(kEraGradeLimits) - limit);
}

void CPlayer::ComputeTalentGrades() {
    const CBattingLine& bat = m_batRating;
    m_batTalent[kHits] = GradeOnScale(bat.m_avg, kAverageScale);
    m_batTalent[kDoubles] = GradeOnScale(bat.m_doubles, kDoublesScale);
    m_batTalent[kTriples] = GradeOnScale(bat.m_triples, kTriplesScale);
    m_batTalent[kHomeRuns] = GradeOnScale(bat.m_homeRuns, kHomeRunsScale);
    m_batTalent[kWalks] = GradeOnScale(bat.m_walks, kWalksScale);
    m_batTalent[kStrikeouts] = GradeOnScale(bat.m_strikeouts, Reversed(kStrikeoutsScale));

    const CPitchingLine& pit = m_pitRating;
    m_pitTalent[kHits] = GradeOnScale(pit.m_oppAvg, Reversed(kAverageScale));
    m_pitTalent[kDoubles] = GradeOnScale(pit.m_doubles, Reversed(kDoublesScale));
    m_pitTalent[kTriples] = GradeOnScale(pit.m_triples, Reversed(kTriplesScale));
    m_pitTalent[kHomeRuns] = GradeOnScale(pit.m_homeRuns, Reversed(kHomeRunsScale));
    m_pitTalent[kWalks] = GradeOnScale(pit.m_walks, Reversed(kWalksScale));
    m_pitTalent[kStrikeouts] = GradeOnScale(pit.m_strikeouts, kStrikeoutsScale);
}

namespace {

// The grades read from the lines a derivation without a park leaves: the right-handers' batting
// matchup in the scratch line, the rating lines as derived.
void GradeDerivedLines(CPlayer& player) {
    BattingGrades(player.m_batScratch, player.m_batGradeVsRhp);
    BattingGrades(player.m_batRating, player.m_batGrade);
    PitchingGrades(player.m_pitRatingVsLhb, player.m_pitGradeVsLhb);
    PitchingGrades(player.m_pitRatingVsRhb, player.m_pitGradeVsRhb);
    PitchingGrades(player.m_pitRating, player.m_pitGrade);
}

}  // namespace

void CPlayer::ComputeActualGrades() {
    // The matchup lines against each hand without a park: the left-handers' read where it is
    // kept, the right-handers' left in the scratch lines, as the grades always left them. The
    // pitching grades read the rating lines as the derivation left them.
    BattingGrades(MatchupBatting(true, nullptr), m_batGradeVsLhp);
    DeriveRatings(false, false, nullptr);
    GradeDerivedLines(*this);
}

void CPlayer::ComputeFillerGrades() {
    CBattingLine overall = m_batRating;
    DeriveBattingOverall(m_batRatingVsLhp, m_batRatingVsRhp, overall);
    BattingGrades(overall, m_batGrade);
    m_derived.m_linesKept = false;
    m_derived.m_checkedInHold = 0;
}

void CPlayer::ComputeValues() {
    // Values by k: 0 overall, 1 vs left-handed opponents, 2 vs right-handed.
    int value[3];
    int replay[3];
    int talent;
    if (!m_isPitcher) {
        const CPositionValue& position = PositionValue(m_position);
        const int rangeHere = m_position >= 0 && m_position < 10 ? m_range[m_position] : 0;
        for (int k = 0; k < 3; ++k) {
            DeriveRatings(k != 2, k == 0, nullptr);
            const int hits = m_batScratch.m_hits;
            const int walks = m_batScratch.m_walks;
            const double slugging = double(hits + m_batScratch.m_doubles + 3 * m_batScratch.m_homeRuns) / kRatingAtBats;
            // Whole-number quotient, 0 for every real line: the salary tiers are set against it.
            const int onBase = (hits + walks) / (walks + kRatingAtBats);
            const double average = double(hits) / kRatingAtBats;
            const int batting = Round((1.4 * slugging + 0.7 * onBase + 0.6 * average) * 400);
            m_valueByRole[kBattingValue + k] = batting;
            const int v = batting + position.m_rangeBonus * rangeHere + 2 * m_speed + 2 * m_stealing;
            value[k] = Round(v * position.m_valueFactor);
            replay[k] = k == 0 && !m_inRealSeason ? Round(value[k] * 0.8) : value[k];
        }
        m_valueByRole[kRunningValue] = 3 * m_speed + 2 * m_stealing;
        const uint8_t* t = m_batTalent;
        talent = 20 * t[kHits] + 5 * t[kDoubles] + t[kTriples] + 16 * t[kHomeRuns] + 10 * t[kWalks] + 3 * t[kStrikeouts];
        talent = Round(talent * position.m_talentFactor);
    } else {
        DeriveRatings(true, true, nullptr);
        const double era = std::max(m_pitScratch.m_era, kLowestValuedEra);
        value[0] = Round(11.0 / era * 50 + 3 * m_pitGrade[kWalks] + 2 * m_pitGrade[kStrikeouts]) + 180;
        ComputeEraGrade();
        if (m_role == kRelieverRole) value[0] = Round(value[0] * 0.6);
        if (m_role == kCloserRole) value[0] = Round(value[0] * 0.7);
        const uint8_t* splits[] = {m_pitGradeVsLhb, m_pitGradeVsRhb};
        for (int k = 1; k < 3; ++k) {
            const uint8_t* g = splits[k - 1];
            value[k] = 15 * g[kHits] + 2 * g[kDoubles] + 4 * g[kHomeRuns] + 5 * g[kWalks] + 2 * g[kStrikeouts];
        }
        const bool fewRealInnings = m_pitReal.m_gamesStarted < 10 || m_pitReal.m_inningsPitched < 25;
        for (int k = 0; k < 3; ++k) replay[k] = fewRealInnings ? Round(value[k] * 0.8) : value[k];
        const uint8_t* t = m_pitTalent;
        talent = 22 * t[kHits] + 4 * t[kDoubles] + 8 * t[kHomeRuns] + 10 * t[kWalks] + 5 * t[kStrikeouts];
        if (m_role == kRelieverRole) talent = Round(talent * 0.7);
        if (m_role == kCloserRole) talent = Round(talent * 0.8);
    }
    talent = DiscountForAge(2 * talent, m_age);

    m_value = value[0];
    m_valueByRole[kValueVsLeft] = value[1];
    m_valueByRole[kValueVsRight] = value[2];
    m_valueByRole[kTalentValue] = talent;
    m_valueByRole[kTotalValue] = m_value + talent;
    m_valueByRole[kReplayValue] = replay[0];
    m_valueByRole[kReplayValueVsRight] = replay[2];
    m_valueByRole[kReplayValueVsLeft] = replay[1];
}
