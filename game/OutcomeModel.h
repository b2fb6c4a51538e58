#pragma once
// The shares a game's plate appearances are drawn from, kept for the game where nothing they are
// made from can change.
#include <cstdint>

#include "core/Prefetch.h"
#include "game/OutcomeChances.h"
#include "model/Player.h"

struct CParkRecord;

// Every plate appearance asks for the batter's shares against the pitcher's hand and the
// pitcher's against the batter's side, in the game's park: each player keeps his beside the
// matchup line they are made from, for as long as the line is kept, from one game to the next.
// While the game holds its players' ratings (CRatingsHold: no rating line, hand, pitcher flag or
// role changes, nor the park's factors, nor in a game nobody watches the league's totals), the
// chances of a batter against a pitcher are the same every time the two meet: they are kept in
// a small table, shared by every game's keeping, where each holds its own pairs only. Without
// the hold no chances are kept.
// A pitcher's bars on a pitch with runners on: a wild pitch when a draw of 1..500 is at most
// m_wildPitch, a balk when a draw of 1..m_balkRange is at most m_balks.
struct CBatteryBars {
    int m_wildPitch;
    int m_balkRange;
    int m_balks;
};

class COutcomeSharesKept {
public:
    // From now on shares are kept, until Forget.
    void Begin();
    void Forget() { m_keeping = false; }

    // The player's shares against an opponent of that hand or side, batting or pitching: those he
    // keeps beside his matchup line (CPlayer::MatchupShares).
    static const COutcomeShares& Of(CPlayer& player, bool pitching, bool opponentLeft, const CParkRecord* park);
    const COutcomeShares& League();
    // The pitcher's wild-pitch and balk bars, from his matchup line against a left-handed
    // batter in the park; kept the same way for the two pitchers of the game on the mound.
    const CBatteryBars& BatteryOf(CPlayer& pitcher, const CParkRecord* park);
    // The chances of the batter's plate appearance against the pitcher in the park, before the
    // calls and the pitcher's fatigue move them: kept for the two while neither is hurt, the same
    // at every plate appearance of theirs while shares are kept.
    COutcomeChances Chances(CPlayer& batter, CPlayer& pitcher, bool pitcherLeft, bool batsLeft,
                            const CParkRecord* park) {
        CMatchup* slot = nullptr;
        if (m_keeping && !batter.m_injuryStatus && !pitcher.m_injuryStatus) {
            slot = &s_matchups[MatchupSlot(batter, pitcher)];
            if (slot->m_batter == &batter && slot->m_pitcher == &pitcher && slot->m_keeping == m_keepingNumber)
                return slot->m_chances;
        }
        return MakeChances(batter, pitcher, pitcherLeft, batsLeft, park, slot);
    }

    // Asks, as the batter comes up, for what Chances reads first from memory: the batter's shares
    // against the pitcher's hand, whose first reading in a game otherwise waited on memory for a
    // third of the time spent making chances. The pitcher's, read at each of his plate
    // appearances, are mostly at hand. Always inline, as CPlayer::PrefetchMatchupShares.
    [[gnu::always_inline]] static void Prefetch(const CPlayer& batter, const CPlayer& pitcher, const CParkRecord* park) {
        batter.PrefetchMatchupShares(false, pitcher.m_throws == 'L', park);
    }
    // Asks for the slot of the two's kept chances, which Chances reads before anything else: the
    // table is shared by every game, and a slot a game comes back to is mostly far by then.
    [[gnu::always_inline]] static void PrefetchPair(const CPlayer& batter, const CPlayer& pitcher) {
        PrefetchEnds(s_matchups[MatchupSlot(batter, pitcher)]);
    }

private:
    bool m_keeping = false;
    // This keeping's number, new at each Begin: no other keeping, of this game or another, gives
    // its pairs' slots the same.
    uint32_t m_keepingNumber = 0;
    COutcomeShares m_league{};
    bool m_leagueHasZero = false;  // AnyShareZero(m_league)
    const CPlayer* m_batteryPitchers[2]{};
    CBatteryBars m_battery[2]{};
    int m_batteryNext = 0;
    // The games' batters against their pitchers: a slot each, by the two players, holding the
    // number of the keeping that made it. One table for all: a game's own cost the clearing of
    // its slots at every set-up and Begin, and a game meets some forty pairs, for which a table
    // of its own small enough to clear took one pair's slot from another too often.
    static constexpr int kMatchupSlots = 256;
    struct CMatchup {
        const CPlayer* m_batter;
        const CPlayer* m_pitcher;
        uint32_t m_keeping;
        COutcomeChances m_chances;
    };
    static CMatchup s_matchups[kMatchupSlots];
    static unsigned MatchupSlot(const CPlayer& batter, const CPlayer& pitcher) {
        const uint64_t key = uint64_t(reinterpret_cast<uintptr_t>(&batter)) * 0x9E3779B97F4A7C15u ^
                             uint64_t(reinterpret_cast<uintptr_t>(&pitcher)) * 0xC2B2AE3D27D4EB4Fu;
        static_assert(kMatchupSlots == 1 << 8);
        return unsigned(key >> 56);
    }
    // Chances where they are not kept: made, and kept in the pair's slot (none while either is
    // hurt or nothing is kept). Out of line: the kept chances are read inline without its stack
    // frame.
    [[gnu::noinline]] COutcomeChances MakeChances(CPlayer& batter, CPlayer& pitcher, bool pitcherLeft, bool batsLeft,
                                                  const CParkRecord* park, CMatchup* slot);
    void SetLeague();
};
