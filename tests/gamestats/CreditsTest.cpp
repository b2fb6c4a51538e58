#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "game/Credits.h"

namespace {

// Each credit a play passes, with its changes written out in their order.
struct CCreditCase {
    const char* m_name;
    const CCredit& m_credit;
    std::array<int, kCreditChanges> m_changes;
};

// Batting: PA, AB, H, 1B, 2B, 3B, HR, RBI, BB, K, HBP, IBB, CI, GDP, SH, SF.
// Pitching: BF, AB, outs, H, 1B, 2B, 3B, HR, R, ER, BB, K, HBP, -, WP, BK.
const CCreditCase kCases[] = {
    {"at-bat", kBatAtBat, {1, 1}},
    {"strikeout", kBatStrikeout, {1, 1, 0, 0, 0, 0, 0, 0, 0, 1}},
    {"single", kBatHits[0], {1, 1, 1, 1}},
    {"double", kBatHits[1], {1, 1, 1, 0, 1}},
    {"triple", kBatHits[2], {1, 1, 1, 0, 0, 1}},
    {"home run", kBatHits[3], {1, 1, 1, 0, 0, 0, 1}},
    {"walk", kBatWalk, {1, 0, 0, 0, 0, 0, 0, 0, 1}},
    {"hit by pitch", kBatHitByPitch, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
    {"plate appearance", kBatPlateAppearance, {1}},
    {"sacrifice hit", kBatSacrificeHit, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
    {"run batted in", kBatRbi, {0, 0, 0, 0, 0, 0, 0, 1}},
    {"sacrifice fly", kBatSacrificeFly, {0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
    {"out", kPitOut, {0, 0, 1}},
    {"at-bat, no out", kPitAtBat[0], {1, 1}},
    {"at-bat, one out", kPitAtBat[1], {1, 1, 1}},
    {"at-bat, two outs", kPitAtBat[2], {1, 1, 2}},
    {"strikeout pitched", kPitStrikeout, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
    {"single allowed", kPitHits[0], {1, 1, 0, 1, 1}},
    {"double allowed", kPitHits[1], {1, 1, 0, 1, 0, 1}},
    {"triple allowed", kPitHits[2], {1, 1, 0, 1, 0, 0, 1}},
    {"home run allowed", kPitHits[3], {1, 1, 0, 1, 0, 0, 0, 1}},
    {"walk allowed", kPitWalk, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
    {"batter hit", kPitHitBatsman, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
    {"batter faced", kPitBatterFaced, {1}},
    {"sacrifice", kPitSacrifice, {1, 0, 1}},
    {"unearned run", kPitRuns[0], {0, 0, 0, 0, 0, 0, 0, 0, 1}},
    {"earned run", kPitRuns[1], {0, 0, 0, 0, 0, 0, 0, 0, 1, 1}},
    {"wild pitch", kPitWildPitch, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
    {"balk", kPitBalk, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
    {"sacrifice fly allowed", kPitSacrificeFly, {0, -1}},
};

// Each credit holds its changes, and as bits those that add and those that take something back.
TEST(Credits, HoldTheirChangesAndWhichOfThemAddOrTakeBack) {
    for (const CCreditCase& c : kCases) {
        EXPECT_EQ(std::memcmp(c.m_credit.m_changes, c.m_changes.data(), sizeof c.m_credit.m_changes), 0) << c.m_name;
        unsigned adds = 0, takesBack = 0;
        for (int i = 0; i < kCreditChanges; ++i) {
            if (c.m_changes[i] > 0) adds |= 1u << i;
            if (c.m_changes[i] < 0) takesBack |= 1u << i;
        }
        EXPECT_EQ(c.m_credit.m_adds, adds) << c.m_name;
        EXPECT_EQ(c.m_credit.m_takesBack, takesBack) << c.m_name;
    }
}

}  // namespace
