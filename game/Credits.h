#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "model/Player.h"

// The changes of a batting credit, in their order.
enum BattingChange {
    BAT_PA, BAT_AB, BAT_H, BAT_1B, BAT_2B, BAT_3B, BAT_HR, BAT_RBI, BAT_BB, BAT_K, BAT_HBP, BAT_IBB, BAT_CI, BAT_GDP,
    BAT_SH, BAT_SF, BATTING_CHANGES
};
// The changes of a pitching credit, in their order.
enum PitchingChange {
    PIT_BF, PIT_AB, PIT_OUTS, PIT_H, PIT_1B, PIT_2B, PIT_3B, PIT_HR, PIT_R, PIT_ER, PIT_BB, PIT_K, PIT_HBP,
    PIT_RESERVED, PIT_WP, PIT_BK, PITCHING_CHANGES
};
static_assert(BATTING_CHANGES == kCreditChanges && PITCHING_CHANGES == kCreditChanges);

// One credit of a game: its changes to the counts, and as bits the changes that add and those
// that take something back. A play passes one of the constant credits below, made once.
struct CCredit {
    int32_t m_changes[kCreditChanges];
    uint32_t m_adds;
    uint32_t m_takesBack;
};

// A credit of these changes, in their order.
constexpr CCredit MakeCredit(std::span<const int, kCreditChanges> changes) {
    CCredit credit{};
    for (int i = 0; i < kCreditChanges; ++i) {
        credit.m_changes[i] = changes[i];
        if (changes[i] > 0) credit.m_adds |= 1u << i;
        if (changes[i] < 0) credit.m_takesBack |= 1u << i;
    }
    return credit;
}

// A credit that adds one for each change named (two for one named twice) and takes one back for
// each of the second list.
consteval CCredit CreditOf(std::initializer_list<int> adds, std::initializer_list<int> takesBack = {}) {
    int changes[kCreditChanges] = {};
    for (int change : adds) ++changes[change];
    for (int change : takesBack) --changes[change];
    return MakeCredit(changes);
}

// The credits of a single, a double, a triple and a home run: these changes, and each its own
// from the single's on.
consteval std::array<CCredit, 4> HitCredits(std::initializer_list<int> changes, int single) {
    std::array<CCredit, 4> hits{};
    for (int bases = 1; bases <= 4; ++bases) {
        int each[kCreditChanges] = {};
        for (int change : changes) ++each[change];
        ++each[single + bases - 1];
        hits[bases - 1] = MakeCredit(each);
    }
    return hits;
}

// The batter's credits.
inline constexpr CCredit kBatAtBat = CreditOf({BAT_PA, BAT_AB});
inline constexpr CCredit kBatStrikeout = CreditOf({BAT_PA, BAT_AB, BAT_K});
inline constexpr std::array<CCredit, 4> kBatHits = HitCredits({BAT_PA, BAT_AB, BAT_H}, BAT_1B);
inline constexpr CCredit kBatWalk = CreditOf({BAT_PA, BAT_BB});
inline constexpr CCredit kBatHitByPitch = CreditOf({BAT_PA, BAT_HBP});
inline constexpr CCredit kBatPlateAppearance = CreditOf({BAT_PA});
inline constexpr CCredit kBatSacrificeHit = CreditOf({BAT_PA, BAT_SH});
inline constexpr CCredit kBatRbi = CreditOf({BAT_RBI});
// An out already credited turned into a sacrifice fly.
inline constexpr CCredit kBatSacrificeFly = CreditOf({BAT_SF}, {BAT_AB});

// The pitcher's credits.
inline constexpr CCredit kPitOut = CreditOf({PIT_OUTS});
inline constexpr CCredit kPitAtBat[3] = {CreditOf({PIT_BF, PIT_AB}), CreditOf({PIT_BF, PIT_AB, PIT_OUTS}),
                                             CreditOf({PIT_BF, PIT_AB, PIT_OUTS, PIT_OUTS})};  // by outs made
inline constexpr CCredit kPitStrikeout = CreditOf({PIT_BF, PIT_AB, PIT_OUTS, PIT_K});
inline constexpr std::array<CCredit, 4> kPitHits = HitCredits({PIT_BF, PIT_AB, PIT_H}, PIT_1B);
inline constexpr CCredit kPitWalk = CreditOf({PIT_BF, PIT_BB});
inline constexpr CCredit kPitHitBatsman = CreditOf({PIT_BF, PIT_HBP});
inline constexpr CCredit kPitBatterFaced = CreditOf({PIT_BF});
inline constexpr CCredit kPitSacrifice = CreditOf({PIT_BF, PIT_OUTS});
inline constexpr CCredit kPitRuns[2] = {CreditOf({PIT_R}), CreditOf({PIT_R, PIT_ER})};  // unearned, earned
inline constexpr CCredit kPitWildPitch = CreditOf({PIT_WP});
inline constexpr CCredit kPitBalk = CreditOf({PIT_BK});
// An out already credited turned into a sacrifice fly.
inline constexpr CCredit kPitSacrificeFly = CreditOf({}, {PIT_AB});
