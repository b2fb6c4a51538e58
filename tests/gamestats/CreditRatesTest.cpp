/*
 * Credits plays one at a time to the game's pitcher or batter and compares his whole record, after
 * each, with a copy whose rates were all computed anew. The lines start with rates that contradict
 * their counts, so a rate that a credit should have refreshed but did not shows up as a
 * difference. Each step sets the situation first, then passes its array of changes to Pitch() or
 * Bat(), and then compares.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "gamestats/AccountingFixture.h"
#include "gamestats/StatLines.h"

namespace {

using namespace plays;

// Pitching: BF, AB, outs, H, 1B, 2B, 3B, HR, R, ER, BB, K, HBP, -, WP, BK.
constexpr std::array<int, 16> kSingleAllowed = {1, 1, 0, 1, 1};
constexpr std::array<int, 16> kDoubleAllowed = {1, 1, 0, 1, 0, 1};
constexpr std::array<int, 16> kHomeRunAllowed = {1, 1, 0, 1, 0, 0, 0, 1, 1, 1};
// A batter faced without an at-bat, so the two counts move apart.
constexpr std::array<int, 16> kHitBatter = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
constexpr std::array<int, 16> kWildPitch = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
// Takes an at-bat away without a batter faced, so a divisor shrinks while the other counts stay.
constexpr std::array<int, 16> kAtBatTakenBack = {0, -1};
// A run without an earned run, unlike the home run above, which adds one of each.
constexpr std::array<int, 16> kUnearnedRun = {0, 0, 0, 0, 0, 0, 0, 0, 1};

// Counts with rates that do not agree with them, as a line read from the disk may hold.
template <class Line>
void GiveStaleLine(Line& line) {
    // 10 hits in 40 at-bats make an average of .250, far from the 0.9 the callers store. A
    // template serves here because batting and pitching lines share these field names.
    line.m_atBats = 40;
    line.m_hits = 10;
    line.m_doubles = 2;
    line.m_walks = 5;
}

void GiveStalePitching(CPitchingLine& line) {
    GiveStaleLine(line);
    // Agrees with the other counts: 40 at-bats, 5 walks and 1 hit batsman make 46.
    line.m_battersFaced = 46;
    line.m_hitBatsmen = 1;
    line.m_inningsPitched = 11;
    line.m_inningsThirds = 1;
    line.m_earnedRuns = 4;
    // 4 earned runs in 11 1/3 innings make about 3.18, so 99 cannot pass for a computed value.
    line.m_era = 99;
    line.m_oppAvg = line.m_oppObp = line.m_oppSlg = 0.9;
}

void GiveStaleBatting(CBattingLine& line) {
    GiveStaleLine(line);
    line.m_plateAppearances = 46;
    line.m_hitByPitch = 1;
    line.m_avg = line.m_obp = line.m_slg = 0.9;
}

class CreditRates : public AccountingFixture {
protected:
    // The player's record after a full recomputation of his rates, as every credit once made.
    static std::unique_ptr<CPlayer> Recomputed(const CPlayer& p, bool pitching, bool home) {
        // Works on a copy so that the player under test keeps whatever rates the credits gave him;
        // repairing him here would hide a stale rate from the next steps. Just one side, pitching
        // or batting, is recomputed, and the other is compared as it was copied.
        auto copy = std::make_unique<CPlayer>();
        copy->Record() = p.Record();
        if (pitching)
            copy->ComputePitchingRates(home);
        else
            RecomputeBatterRates(*copy, home);
        return copy;
    }
};

// A credit recomputes only the lines it added to; the values must be those of recomputing every
// line after every credit, from the game's first credit (which meets rates that disagree with
// their counts) on.
TEST_F(CreditRates, EveryPitchingCreditLeavesTheRatesOfAFullRecomputation) {
    CPlayer& p = *G().m_pitcher;
    const int month = MonthLineIndex(g_league->m_month);
    for (CPitchingLine* line : {&p.m_pitVsLhb, &p.m_pitVsRhb, &p.m_pitHome, &p.m_pitAway, &p.m_pitThisWeek,
                                &p.m_pitByMonth[month], &p.m_pitPostseason})
        GiveStalePitching(*line);
    // The season is kept in a type of its own, not in a CPitchingLine, so it is filled by hand.
    p.m_pitSeason.m_atBats = 40;
    p.m_pitSeason.m_hits = 10;
    p.m_pitSeason.m_battersFaced = 46;
    p.m_pitSeason.m_inningsPitched = 11;
    p.m_pitSeason.m_earnedRuns = 4;
    p.m_pitSeason.m_era = p.m_pitSeason.m_oppAvg = p.m_pitSeason.m_componentEra = 99;

    const struct {
        std::array<int, 16> m_changes;
        bool m_batsRight;
    } steps[] = {{kOneOut, true},        {kWalkAllowed, false},   {kSingleAllowed, true},  {kStrikeoutPitched, false},
                 {kOneOut, false},       {kDoubleAllowed, false}, {kEarnedRun, true},      {kHitBatter, true},
                 {kWildPitch, false},    {kHomeRunAllowed, true}, {kUnearnedRun, false},   {kAtBatTakenBack, true},
                 {kDoublePlay, false},   {kWalkAllowed, true},    {kOneOut, true}};
    int n = 0;
    for (const auto& step : steps) {
        // Set before the credit, because the batter's side decides between the lines against
        // left-handed and right-handed batters. The steps switch sides so that both lines are
        // credited with others in between.
        G().m_batsRight = step.m_batsRight;
        Pitch(step.m_changes);
        // The copy takes its counts from the player after the credit, so a difference can lie only
        // in the rates. The last argument says that the pitcher is at home.
        const auto expected = Recomputed(p, true, true);
        ASSERT_EQ(std::memcmp(&p.Record(), &expected->Record(), sizeof(CPlayerRecord)), 0) << "credit " << n;
        ++n;
    }
}

// The batter's season figures also take what other plays add between his credits: intentional
// walks, interference, double plays grounded into, steals and times caught.
TEST_F(CreditRates, EveryBattingCreditLeavesTheRatesOfAFullRecomputation) {
    CPlayer& b = *G().m_batter;
    const int month = MonthLineIndex(g_league->m_month);
    for (CBattingLine* line : {&b.m_batVsLhp, &b.m_batVsRhp, &b.m_batPinchHitting, &b.m_batCloseLate, &b.m_batHome,
                               &b.m_batAway, &b.m_batRisp, &b.m_batByMonth[month], &b.m_batThisWeek,
                               &b.m_batPostseason})
        GiveStaleBatting(*line);
    b.m_batSeason.m_atBats = 40;
    b.m_batSeason.m_hits = 10;
    b.m_batSeason.m_plateAppearances = 46;
    // Runs created is made stale as well, since it is one of the season's computed figures.
    b.m_batSeason.m_avg = b.m_batSeason.m_runsCreated = 0.9;

    // What is added to the batter before a step's credit.
    enum Between { NOTHING, INTENTIONAL, INTERFERENCE, DOUBLE_PLAY, STEAL, CAUGHT };
    const struct {
        std::array<int, 16> m_changes;
        bool m_againstRight, m_risp, m_closeAndLate, m_pinchHitting;
        Between m_before;
    } steps[] = {{kOut, true, false, false, false, NOTHING},      {kSingle, false, true, false, false, STEAL},
                 {kWalk, true, false, true, false, INTENTIONAL},  {kDouble, true, true, true, false, CAUGHT},
                 {kStrikeout, false, false, false, true, NOTHING}, {kInterference, true, false, false, true, INTERFERENCE},
                 {kHomeRun, false, true, true, true, NOTHING},    {kRbi, true, false, false, false, DOUBLE_PLAY},
                 {kSacrificeFlyCorrection, false, true, false, false, NOTHING},
                 {kOut, false, false, true, false, STEAL},       {kRbiTakenBack, true, true, false, false, NOTHING}};
    int n = 0;
    for (const auto& step : steps) {
        // These additions change counts without a comparison of their own. The credit that follows
        // has to bring them into the season's rates, or the comparison after it fails.
        switch (step.m_before) {
        case INTENTIONAL: ++b.m_batSeason.m_intentionalWalks; break;
        case INTERFERENCE: ++b.m_batSeason.m_catcherInterference; break;
        case DOUBLE_PLAY: G().CreditGroundedIntoDoublePlay(); break;
        case STEAL: G().CreditRunner(0, 1, 0, &b); break;
        case CAUGHT: G().CreditRunner(0, 0, 1, &b); break;
        case NOTHING: break;
        }
        // The pitcher's hand, the two situation flags and the batter's position select the split
        // lines, so they must be in place before Bat().
        G().m_pitcher->m_throws = step.m_againstRight ? 'R' : 'L';
        G().m_runnersInScoringPosition = step.m_risp;
        G().m_closeAndLate = step.m_closeAndLate;
        b.m_gamePosition = step.m_pinchHitting ? POS_PH : POS_C;
        Bat(step.m_changes);
        // The batter plays for the visitors, so the copy is recomputed with home false.
        const auto expected = Recomputed(b, false, false);
        ASSERT_EQ(std::memcmp(&b.Record(), &expected->Record(), sizeof(CPlayerRecord)), 0) << "credit " << n;
        ++n;
    }
}

}  // namespace
