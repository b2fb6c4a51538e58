/*
 * Checks how a player's overall lines, matchup lines, grades and values follow from his two split
 * lines. The splits go in first; DeriveRatings blends them into the overall lines and leaves the
 * lines for one matchup in m_batScratch and m_pitScratch. ComputeActualGrades and
 * ComputeFillerGrades work from the splits, while ComputeTalentGrades takes the overall lines as
 * they stand. ComputeValues comes last, since it uses talents and, for a pitcher, actual grades
 * that must already be there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "core/Helpers.h"
#include "model/ParkRecord.h"
#include "model/Player.h"

namespace {

// Writes only what a derivation reads. Hits, plate appearances, on-base and slugging figures stay
// as they were until DeriveRatings fills them. It does not call RatingLinesChanged, so a player
// who has already derived his lines needs that call afterwards.
void SetBattingRating(CBattingLine& line, double avg, int doubles, int triples, int homeRuns, int strikeouts,
                      int walks, int hitByPitch) {
    line.m_avg = avg;
    line.m_doubles = doubles;
    line.m_triples = triples;
    line.m_homeRuns = homeRuns;
    line.m_strikeouts = strikeouts;
    line.m_walks = walks;
    line.m_hitByPitch = hitByPitch;
}

void SetPitchingRating(CPitchingLine& line, double oppAvg, int doubles, int triples, int homeRuns, int strikeouts,
                       int walks, int hitBatsmen) {
    line.m_oppAvg = oppAvg;
    line.m_doubles = doubles;
    line.m_triples = triples;
    line.m_homeRuns = homeRuns;
    line.m_strikeouts = strikeouts;
    line.m_walks = walks;
    line.m_hitBatsmen = hitBatsmen;
}

// A shortstop aged 28 with speed 4, stealing 3 and range 4 at short.
void MakeBatter(CPlayer& p) {
    p.m_position = 6;
    p.m_bats = 'R';
    p.m_throws = 'R';
    p.m_age = 28;
    p.m_speed = 4;
    p.m_stealing = 3;
    p.m_range[6] = 4;
    // With this at 0 the overall replay value would be cut to 0.8 of itself, as the second half of
    // ValuesOfTheFixtureBatter shows.
    p.m_inRealSeason = 1;
    SetBattingRating(p.m_batRatingVsLhp, 0.300, 30, 3, 20, 90, 60, 5);
    SetBattingRating(p.m_batRatingVsRhp, 0.268, 27, 6, 17, 102, 51, 3);
}

// A left-handed starter aged 32 with a full real-life season.
void MakePitcher(CPlayer& p) {
    p.m_position = 1;
    p.m_isPitcher = 1;
    p.m_throws = 'L';
    p.m_role = 1;
    p.m_age = 32;
    p.m_pitReal.m_gamesStarted = 30;
    p.m_pitReal.m_inningsPitched = 190;
    SetPitchingRating(p.m_pitRatingVsLhb, 0.230, 24, 3, 14, 130, 45, 4);
    SetPitchingRating(p.m_pitRatingVsRhb, 0.262, 30, 5, 19, 105, 58, 6);
}

// Copies the six grades into a vector so that a failed comparison prints them all. The order is
// hits, doubles, triples, home runs, strikeouts, walks; the pointer must have six bytes behind it.
std::vector<int> Grades(const uint8_t* grades) { return {grades, grades + 6}; }

}  // namespace

// The split against right-handers counts twice: (3 + 2 x 6) / 3 = 5 triples. Hits come from the
// blended average over 550 at-bats, 0.2787 x 550 = 153.3, so 153. Hit by pitch does not follow the
// blend, which would give 11 / 3; the expected 5 equals the count against left-handers. Total
// bases are 153 + 28 + 2 x 5 + 3 x 18 = 245.
TEST(PlayerRatings, DeriveRatingsBuildsTheOverallBattingLine) {
    CPlayer p;
    MakeBatter(p);
    p.DeriveRatings(false, false, nullptr);

    const CBattingLine& o = p.m_batRating;
    EXPECT_DOUBLE_EQ(o.m_avg, (0.300 + 2 * 0.268) / 3);
    EXPECT_EQ(o.m_atBats, 550);
    EXPECT_EQ(o.m_doubles, 28);
    EXPECT_EQ(o.m_triples, 5);
    EXPECT_EQ(o.m_homeRuns, 18);
    EXPECT_EQ(o.m_strikeouts, 98);
    EXPECT_EQ(o.m_walks, 54);
    EXPECT_EQ(o.m_hitByPitch, 5);
    EXPECT_EQ(o.m_hits, 153);
    EXPECT_EQ(o.m_plateAppearances, 609);
    EXPECT_DOUBLE_EQ(o.m_obp, 212.0 / 609);
    EXPECT_DOUBLE_EQ(o.m_slg, 245.0 / 550);
    EXPECT_EQ(p.m_batRatingVsLhp.m_hits, 165);
    EXPECT_EQ(p.m_batRatingVsRhp.m_hits, 147);
    EXPECT_EQ(p.m_batRatingVsRhp.m_plateAppearances, 604);
    // Opponent right-handed, splits: the matchup is the vs-right line.
    EXPECT_EQ(p.m_batScratch.m_hits, 147);
    EXPECT_EQ(p.m_pitScratch.m_atBats, 550);
}

// Pitching blends the hits, (127 + 2 x 144) / 3 = 138.3, and takes the average from the rounded
// 138. Hit batsmen are not derived for the overall line, so it faces 550 + 54 = 604 batters, while
// the split against left-handers faces 550 + 45 + 4 = 599. The second argument asks for the
// overall line as the matchup, hence the equal ERAs.
TEST(PlayerRatings, LeftHandersWeighTheRightSplitTwice) {
    CPlayer p;
    MakePitcher(p);
    p.DeriveRatings(true, true, nullptr);

    const CPitchingLine& o = p.m_pitRating;
    EXPECT_EQ(p.m_pitRatingVsRhb.m_hits, 144);
    EXPECT_EQ(p.m_pitRatingVsLhb.m_hits, 127);
    EXPECT_EQ(o.m_hits, 138);
    EXPECT_DOUBLE_EQ(o.m_oppAvg, 138.0 / 550);
    EXPECT_EQ(o.m_doubles, 28);
    EXPECT_EQ(o.m_triples, 4);
    EXPECT_EQ(o.m_homeRuns, 17);
    EXPECT_EQ(o.m_strikeouts, 113);
    EXPECT_EQ(o.m_walks, 54);
    EXPECT_EQ(o.m_battersFaced, 604);
    EXPECT_EQ(p.m_pitRatingVsLhb.m_battersFaced, 599);
    EXPECT_EQ(o.m_inningsPitched, 141);
    EXPECT_NEAR(o.m_era, 3.930660391714809, 1e-12);
    EXPECT_NEAR(p.m_pitScratch.m_era, 3.930660391714809, 1e-12);
}

// An average of 1.2 gives 1.2 x 550 = 660 hits, more than the at-bats, so innings must stop at 0
// instead of going negative. Dividing by them would make the ERA infinite, and the pitcher's value
// is computed from the ERA.
TEST(PlayerRatings, HopelessPitcherHasNoInningsAndAFiniteEra) {
    CPlayer p;
    MakePitcher(p);
    p.m_pitRatingVsLhb.m_oppAvg = 1.2;
    p.m_pitRatingVsRhb.m_oppAvg = 1.2;
    p.DeriveRatings(false, true, nullptr);
    EXPECT_EQ(p.m_pitRating.m_hits, 660);
    EXPECT_EQ(p.m_pitRating.m_inningsPitched, 0);
    EXPECT_TRUE(std::isfinite(p.m_pitScratch.m_era));
    EXPECT_GT(p.m_pitScratch.m_era, 100.0);
}

// The expected 136 also shows that rounded hits are averaged: the mean of the averages, 0.246 x
// 550 = 135.3, would round to 135.
TEST(PlayerRatings, RightHandersTakeThePlainMeanOfTheirSplits) {
    CPlayer p;
    MakePitcher(p);
    p.m_throws = 'R';
    p.DeriveRatings(false, false, nullptr);
    EXPECT_EQ(p.m_pitRating.m_hits, 136);  // (144 + 127) / 2 = 135.5
    EXPECT_EQ(p.m_pitRating.m_doubles, 27);
    EXPECT_EQ(p.m_pitRating.m_triples, 4);
    EXPECT_EQ(p.m_pitRating.m_homeRuns, 17);  // 16.5
    EXPECT_EQ(p.m_pitRating.m_strikeouts, 118);  // 117.5
    EXPECT_EQ(p.m_pitRating.m_walks, 52);  // 51.5
}

// Every pair of split counts a rating line's byte holds, both ways of blending them: the overall
// count is the blend rounded half up.
TEST(PlayerRatings, OverallCountsAreTheirSplitsBlendRoundedHalfUp) {
    // The throwing hand changes only the pitching blend. A sum divided by three never ends in one
    // half, so only the right-hander's plain mean reaches the half-up case, such as (0 + 1) / 2
    // giving 1.
    for (char throws : {'L', 'R'}) {
        CPlayer p;
        MakePitcher(p);
        p.m_throws = throws;
        for (int left = 0; left <= 255; ++left) {
            for (int right = 0; right <= 255; ++right) {
                p.m_batRatingVsLhp.m_doubles = uint8_t(left);
                p.m_batRatingVsRhp.m_doubles = uint8_t(right);
                p.m_pitRatingVsLhb.m_walks = uint8_t(left);
                p.m_pitRatingVsRhb.m_walks = uint8_t(right);
                // The splits were written in place after an earlier derivation, so the player must
                // be told, or he could answer from the lines he kept.
                p.RatingLinesChanged();
                p.DeriveRatings(false, true, nullptr);
                ASSERT_EQ(p.m_batRating.m_doubles, RoundHalfUp((left + 2.0 * right) / 3.0)) << left << " " << right;
                const double pitching = throws == 'R' ? (left + right) / 2.0 : (left + 2.0 * right) / 3.0;
                ASSERT_EQ(p.m_pitRating.m_walks, RoundHalfUp(pitching)) << throws << " " << left << " " << right;
            }
        }
    }
}

// The blend would be (0.500 + 2 x 0.480) / 3 = 0.487. The cap is assigned as it is, so an exact
// comparison holds.
TEST(PlayerRatings, OverallAverageIsCappedAtFourFifty) {
    CPlayer p;
    p.m_batRatingVsLhp.m_avg = 0.500;
    p.m_batRatingVsRhp.m_avg = 0.480;
    p.DeriveRatings(false, true, nullptr);
    EXPECT_EQ(p.m_batRating.m_avg, 0.45);
    EXPECT_EQ(p.m_batScratch.m_avg, 0.45);
}

// An average of 0.0009 gives 0.495 hits, which rounds to 0 and is replaced by 30. The split left
// at 0 and the overall line get the same replacement.
TEST(PlayerRatings, HitlessLineIsGivenThirtyHits) {
    CPlayer p;
    p.m_batRatingVsLhp.m_avg = 0.0009;
    p.DeriveRatings(true, false, nullptr);
    EXPECT_EQ(p.m_batRatingVsLhp.m_hits, 30);
    EXPECT_EQ(p.m_batRatingVsRhp.m_hits, 30);
    EXPECT_EQ(p.m_batRating.m_hits, 30);
}

// The closer's bonus goes into the scratch line only. If it were written back to the split, it
// would grow with every derivation.
TEST(PlayerRatings, CloserMatchupIsBetterThanHisStoredLine) {
    CPlayer p;
    MakePitcher(p);
    p.m_role = 3;
    p.DeriveRatings(false, false, nullptr);
    EXPECT_DOUBLE_EQ(p.m_pitScratch.m_oppAvg, 0.262 * 0.9);
    EXPECT_EQ(p.m_pitScratch.m_homeRuns, 18);    // 19 x 0.95 = 18.05
    EXPECT_EQ(p.m_pitScratch.m_strikeouts, 110); // 105 x 1.05 = 110.25
    EXPECT_EQ(p.m_pitScratch.m_walks, 55);       // 58 x 0.95 = 55.1
    EXPECT_EQ(p.m_pitRatingVsRhb.m_oppAvg, 0.262);
    EXPECT_EQ(p.m_pitRatingVsRhb.m_homeRuns, 19);
}

// The scale is the park factor at half weight, (100 + factor) / 200: 200 gives 1.5 and 1 gives
// 0.505.
struct ParkCase {
    int m_factor;
    double m_scale;
};

std::string ParkCaseName(const ParkCase& c) { return "Factor" + std::to_string(c.m_factor); }
void PrintTo(const ParkCase& c, std::ostream* out) { *out << ParkCaseName(c); }

class PlayerRatingsPark : public ::testing::TestWithParam<ParkCase> {};

TEST_P(PlayerRatingsPark, FactorsApplyAtHalfWeight) {
    const ParkCase c = GetParam();
    CParkRecord park{};
    park.m_avgFactorVsLeft = static_cast<int16_t>(c.m_factor);
    park.m_homeRunFactorVsLeft = static_cast<int16_t>(c.m_factor);
    park.m_doublesFactor = static_cast<int16_t>(c.m_factor);
    park.m_triplesFactor = static_cast<int16_t>(c.m_factor);
    park.m_avgFactorVsRight = 1;  // the other hand's factors must not be used
    park.m_homeRunFactorVsRight = 1;

    CPlayer batter;
    MakeBatter(batter);
    batter.DeriveRatings(true, false, &park);
    EXPECT_DOUBLE_EQ(batter.m_batScratch.m_avg, 0.300 * c.m_scale);
    EXPECT_EQ(batter.m_batScratch.m_doubles, RoundHalfUp(30 * c.m_scale));
    EXPECT_EQ(batter.m_batScratch.m_triples, RoundHalfUp(3 * c.m_scale));
    EXPECT_EQ(batter.m_batScratch.m_homeRuns, RoundHalfUp(20 * c.m_scale));
    EXPECT_EQ(batter.m_pitScratch.m_oppAvg, batter.m_pitRatingVsLhb.m_oppAvg);

    CPlayer pitcher;
    MakePitcher(pitcher);
    pitcher.DeriveRatings(true, false, &park);
    EXPECT_DOUBLE_EQ(pitcher.m_pitScratch.m_oppAvg, 0.230 * c.m_scale);
    EXPECT_EQ(pitcher.m_pitScratch.m_homeRuns, RoundHalfUp(14 * c.m_scale));
    EXPECT_EQ(pitcher.m_batScratch.m_avg, pitcher.m_batRatingVsLhp.m_avg);
}

INSTANTIATE_TEST_SUITE_P(Factors, PlayerRatingsPark,
                         ::testing::Values(ParkCase{100, 1.0}, ParkCase{200, 1.5}, ParkCase{1, 0.505}),
                         [](const ::testing::TestParamInfo<ParkCase>& info) { return ParkCaseName(info.param); });

// No derivation is asked for beforehand; ComputeActualGrades produces the overall line it grades.
// The triples grades 3, 6 and 5 equal the triples counts of the two splits and the overall line.
TEST(PlayerRatings, ActualGradesOfTheFixtureBatter) {
    CPlayer p;
    MakeBatter(p);
    p.ComputeActualGrades();
    EXPECT_EQ(Grades(p.m_batGradeVsLhp), (std::vector<int>{6, 5, 3, 5, 5, 5}));
    EXPECT_EQ(Grades(p.m_batGradeVsRhp), (std::vector<int>{5, 5, 6, 4, 5, 4}));
    EXPECT_EQ(Grades(p.m_batGrade), (std::vector<int>{5, 5, 5, 5, 5, 5}));
}

TEST(PlayerRatings, ActualGradesOfTheFixturePitcher) {
    CPlayer p;
    MakePitcher(p);
    p.ComputeActualGrades();
    EXPECT_EQ(Grades(p.m_pitGradeVsLhb), (std::vector<int>{7, 6, 7, 7, 7, 6}));
    EXPECT_EQ(Grades(p.m_pitGradeVsRhb), (std::vector<int>{6, 5, 5, 5, 6, 5}));
    EXPECT_EQ(Grades(p.m_pitGrade), (std::vector<int>{6, 5, 6, 6, 6, 6}));
}

// A filler's batting grades, from the overall line his splits derive, are a kept derivation's
// (a closer's too), and his lines are left to be derived at the first matchup asked of him, those
// he is weakened to in between included.
TEST(PlayerRatings, FillerGradesAreTheKeptOnesAndLeaveTheLinesToBeDerived) {
    for (int role : {1, 3}) {
        CPlayer kept, filler;
        for (CPlayer* p : {&kept, &filler}) {
            MakeBatter(*p);
            MakePitcher(*p);
            p->m_isPitcher = 0;
            p->m_role = uint8_t(role);
        }
        kept.ComputeActualGrades();
        filler.MatchupBatting(true, nullptr);  // a derivation kept before, of the same lines
        filler.m_batRating = {};               // an overall line other than the one the splits derive
        // This has to grade from the splits, not from the emptied overall line, and also drop the
        // derivation kept above. Otherwise the matchup below would still show the old 20 home
        // runs.
        filler.ComputeFillerGrades();
        EXPECT_EQ(Grades(filler.m_batGrade), Grades(kept.m_batGrade)) << role;

        // Weakened in place, as a filler is, without a word to the derivation.
        filler.m_batRatingVsLhp.m_homeRuns = 2;
        EXPECT_EQ(filler.MatchupBatting(true, nullptr).m_homeRuns, 2) << role;
        EXPECT_EQ(filler.m_batRating.m_homeRuns, 12) << role;  // (2 + 2 x 17) / 3
        EXPECT_EQ(std::memcmp(&filler.m_pitRating, &kept.m_pitRating, sizeof(CPitchingLine)), 0) << role;
    }
}

// Bad counts stop at 0 instead of going below it, which an unsigned grade would turn into a large
// number. The pitcher's strikeout grade may pass 10: 300 strikeouts give 16.
TEST(PlayerRatings, ActualGradesAreCappedAndNeverNegative) {
    CPlayer p;
    SetBattingRating(p.m_batRatingVsLhp, 0.100, 0, 40, 0, 400, 0, 0);
    SetBattingRating(p.m_batRatingVsRhp, 0.100, 0, 40, 0, 0, 0, 0);
    SetPitchingRating(p.m_pitRatingVsLhb, 0.500, 90, 40, 80, 300, 200, 0);
    p.ComputeActualGrades();
    EXPECT_EQ(p.m_batGradeVsLhp[0], 0);   // hits clamped at 0
    EXPECT_EQ(p.m_batGradeVsLhp[2], 20);  // triples at most 20
    EXPECT_EQ(p.m_batGradeVsLhp[4], 0);   // 400 strikeouts
    EXPECT_EQ(p.m_batGradeVsRhp[4], 10);  // no strikeouts: 10
    EXPECT_EQ(Grades(p.m_pitGradeVsLhb), (std::vector<int>{0, 0, 0, 0, 16, 0}));
}

// One row of inputs with the batting grades expected from them; the pitching grades are worked out
// from these as 6 minus the grade.
struct TalentCase {
    double m_avg;
    int m_doubles;
    int m_strikeouts;
    int m_hitsGrade;
    int m_doublesGrade;
    int m_strikeoutsGrade;
};

std::string TalentCaseName(const TalentCase& c) {
    return "Average" + std::to_string(static_cast<int>(c.m_avg * 1000 + 0.5)) + "Doubles" + std::to_string(c.m_doubles);
}
void PrintTo(const TalentCase& c, std::ostream* out) { *out << TalentCaseName(c); }

class PlayerTalentGrades : public ::testing::TestWithParam<TalentCase> {};

// Writes the overall lines directly, because ComputeTalentGrades does not rebuild them from the
// splits. The cases sit on both sides of the thresholds: 10 doubles grade 1 and 11 grade 2, while
// 39 strikeouts grade 5 and 40 grade 4. For a pitcher, an average of 0.199 turns from 1 into 6 - 1
// = 5.
TEST_P(PlayerTalentGrades, ThresholdsAreTestedFromTheSmallestUp) {
    const TalentCase c = GetParam();
    CPlayer p;
    p.m_batRating.m_avg = c.m_avg;
    p.m_batRating.m_doubles = c.m_doubles;
    p.m_batRating.m_strikeouts = c.m_strikeouts;
    p.m_pitRating.m_oppAvg = c.m_avg;
    p.m_pitRating.m_doubles = c.m_doubles;
    p.m_pitRating.m_strikeouts = c.m_strikeouts;
    p.ComputeTalentGrades();
    EXPECT_EQ(p.m_batTalent[0], c.m_hitsGrade);
    EXPECT_EQ(p.m_batTalent[1], c.m_doublesGrade);
    EXPECT_EQ(p.m_batTalent[4], c.m_strikeoutsGrade);
    // Pitching turns each scale round: allowing little is good, striking out many is good.
    EXPECT_EQ(p.m_pitTalent[0], 6 - c.m_hitsGrade);
    EXPECT_EQ(p.m_pitTalent[1], 6 - c.m_doublesGrade);
    EXPECT_EQ(p.m_pitTalent[4], 6 - c.m_strikeoutsGrade);
}

INSTANTIATE_TEST_SUITE_P(Edges, PlayerTalentGrades,
                         ::testing::Values(TalentCase{0.25, 11, 40, 3, 2, 4}, TalentCase{0.199, 10, 39, 1, 1, 5},
                                           TalentCase{0.35, 44, 160, 5, 5, 1}, TalentCase{0.349, 43, 159, 4, 4, 2}),
                         [](const ::testing::TestParamInfo<TalentCase>& info) { return TalentCaseName(info.param); });

TEST(PlayerRatings, TalentGradesOfTheOtherCountsFollowTheirTables) {
    CPlayer p;
    p.m_batRating.m_triples = 6;
    p.m_batRating.m_homeRuns = 15;
    p.m_batRating.m_walks = 96;
    p.m_pitRating.m_triples = 1;
    p.m_pitRating.m_homeRuns = 32;
    p.m_pitRating.m_walks = 47;
    p.ComputeTalentGrades();
    EXPECT_EQ(p.m_batTalent[2], 4);
    EXPECT_EQ(p.m_batTalent[3], 2);
    EXPECT_EQ(p.m_batTalent[5], 5);
    EXPECT_EQ(p.m_pitTalent[2], 5);
    EXPECT_EQ(p.m_pitTalent[3], 1);
    EXPECT_EQ(p.m_pitTalent[5], 4);
}

// Each step begins at its lower bound: 1.99 grades 10, 2.0 already 9, and from 6.8 on the grade is
// 0. The ERA is read from m_pitScratch, so whatever matchup was derived last decides the grade.
TEST(PlayerRatings, EraGradeSteps) {
    const struct {
        double m_era;
        int m_grade;
    } cases[] = {{1.99, 10}, {2.0, 9}, {2.49, 9}, {2.5, 8}, {3.93, 6}, {4.7, 4}, {6.79, 1}, {6.8, 0}, {12.0, 0}};
    for (const auto& c : cases) {
        CPlayer p;
        p.m_pitScratch.m_era = c.m_era;
        p.ComputeEraGrade();
        EXPECT_EQ(p.m_pitEraGrade, c.m_grade) << c.m_era;
    }
}

// Talents are set by hand because ComputeValues reads them without computing them. Entry 7 is the
// sum of the value and entry 6; with a real season, entries 8, 9 and 10 repeat the value, entry 1
// and entry 0.
TEST(PlayerRatings, ValuesOfTheFixtureBatter) {
    CPlayer p;
    MakeBatter(p);
    const uint8_t talents[6] = {4, 2, 1, 5, 3, 2};
    std::copy(talents, talents + 6, p.m_batTalent);
    p.ComputeValues();

    EXPECT_EQ(p.m_value, 367);
    EXPECT_EQ(p.m_valueByRole[0], 394);
    EXPECT_EQ(p.m_valueByRole[1], 354);
    EXPECT_EQ(p.m_valueByRole[2], 306);
    EXPECT_EQ(p.m_valueByRole[3], 332);
    EXPECT_EQ(p.m_valueByRole[4], 293);
    EXPECT_EQ(p.m_valueByRole[5], 18);
    EXPECT_EQ(p.m_valueByRole[6], 374);
    EXPECT_EQ(p.m_valueByRole[7], 367 + 374);
    EXPECT_EQ(p.m_valueByRole[8], 367);
    EXPECT_EQ(p.m_valueByRole[9], 354);
    EXPECT_EQ(p.m_valueByRole[10], 394);

    p.m_inRealSeason = 0;
    p.m_age = 39;
    p.ComputeValues();
    // 367 x 0.8 = 293.6, rounded to 294.
    EXPECT_EQ(p.m_valueByRole[8], 294);  // only the overall replay value is cut
    EXPECT_EQ(p.m_valueByRole[9], 354);
    EXPECT_EQ(p.m_valueByRole[6], 112);  // every age step applies
}

TEST(PlayerRatings, ValuesOfTheFixturePitcher) {
    CPlayer p;
    MakePitcher(p);
    p.ComputeActualGrades();
    const uint8_t talents[6] = {4, 2, 5, 3, 1, 2};
    std::copy(talents, talents + 6, p.m_pitTalent);
    p.m_valueByRole[2] = 999;  // batting-only values are not a pitcher's
    p.ComputeValues();

    // The value is 11 / 3.9307 x 50 = 139.9 from the overall ERA, plus 3 x 6 for walks, 2 x 6 for
    // strikeouts and 180, which makes 349.9 and rounds to 350.
    EXPECT_EQ(p.m_value, 350);
    EXPECT_EQ(p.m_pitEraGrade, 6);
    EXPECT_EQ(p.m_valueByRole[0], 189);
    EXPECT_EQ(p.m_valueByRole[1], 157);
    EXPECT_EQ(p.m_valueByRole[2], 999);
    EXPECT_EQ(p.m_valueByRole[6], 222);
    EXPECT_EQ(p.m_valueByRole[7], 350 + 222);
    EXPECT_EQ(p.m_valueByRole[8], 350);
    EXPECT_EQ(p.m_valueByRole[9], 157);
    EXPECT_EQ(p.m_valueByRole[10], 189);
}

// Against the starter's 350, role 3 gives 350 x 0.7 = 245 and role 2 gives 350 x 0.6 = 210. With
// no real-life starts, entries 9 and 10 are cut as well as entry 8, unlike a batter's: 157 x 0.8 =
// 125.6 and 189 x 0.8 = 151.2.
TEST(PlayerRatings, RoleAndRealSeasonScalePitcherValues) {
    CPlayer p;
    MakePitcher(p);
    p.ComputeActualGrades();
    const uint8_t talents[6] = {4, 2, 5, 3, 1, 2};
    std::copy(talents, talents + 6, p.m_pitTalent);
    p.m_role = 3;
    p.m_pitReal.m_gamesStarted = 0;
    p.ComputeValues();
    EXPECT_EQ(p.m_value, 245);
    EXPECT_EQ(p.m_valueByRole[6], 178);
    EXPECT_EQ(p.m_valueByRole[8], 196);  // 245 x 0.8
    EXPECT_EQ(p.m_valueByRole[9], 126);
    EXPECT_EQ(p.m_valueByRole[10], 151);

    p.m_role = 2;
    p.ComputeValues();
    EXPECT_EQ(p.m_value, 210);
    EXPECT_EQ(p.m_valueByRole[6], 156);
}

// An ERA at or below 0.5 is valued as 0.5 instead of leaving the value undefined.
TEST(PlayerRatings, UnbeatablePitcherGetsTheValueOfTheLowestValuedEra) {
    CPlayer p;
    MakePitcher(p);
    SetPitchingRating(p.m_pitRatingVsLhb, 0.010, 0, 0, 0, 300, 0, 0);
    SetPitchingRating(p.m_pitRatingVsRhb, 0.010, 0, 0, 0, 300, 0, 0);
    p.ComputeActualGrades();
    p.ComputeValues();
    // Puts the overall line back into m_pitScratch, so that the assertion below tests the ERA the
    // value is based on.
    p.DeriveRatings(true, true, nullptr);
    ASSERT_LE(p.m_pitScratch.m_era, 0.5);
    const int walks = p.m_pitGrade[5];
    const int strikeouts = p.m_pitGrade[4];
    // The ERA part stops at 11 / 0.5 x 50 = 1100, however close to zero the ERA comes.
    EXPECT_EQ(p.m_value, 11.0 / 0.5 * 50 + 3 * walks + 2 * strikeouts + 180);
    EXPECT_EQ(p.m_pitEraGrade, 10);
}
