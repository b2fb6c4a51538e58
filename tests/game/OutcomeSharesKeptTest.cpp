#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "game/OutcomeModel.h"
#include "model/League.h"
#include "model/ParkRecord.h"
#include "model/Player.h"

namespace {

// A player whose lines, hand, kind and role all follow from k.
std::unique_ptr<CPlayer> RatedPlayer(int k) {
    auto p = std::make_unique<CPlayer>();
    int step = k;
    for (CBattingLine* line : {&p->m_batRatingVsLhp, &p->m_batRatingVsRhp}) {
        line->m_avg = 0.200 + (step++ % 13) / 100.0;
        line->m_doubles = uint8_t(10 + step % 31);
        line->m_triples = uint8_t(step % 9);
        line->m_homeRuns = uint8_t(step % 41);
        line->m_walks = uint8_t(20 + step % 77);
        line->m_strikeouts = uint16_t(40 + step % 130);
        line->m_hitByPitch = uint8_t(step % 17);
    }
    for (CPitchingLine* line : {&p->m_pitRatingVsLhb, &p->m_pitRatingVsRhb}) {
        line->m_oppAvg = 0.210 + (step++ % 11) / 100.0;
        line->m_doubles = uint8_t(10 + step % 23);
        line->m_triples = uint8_t(step % 5);
        line->m_homeRuns = uint8_t(5 + step % 21);
        line->m_walks = uint8_t(20 + step % 53);
        line->m_strikeouts = uint16_t(60 + step % 120);
        line->m_hitBatsmen = uint8_t(step % 13);
    }
    p->m_throws = k % 2 ? 'L' : 'R';
    p->m_isPitcher = k % 3 == 0;
    p->m_role = uint8_t(k % 4);
    p->RatingLinesChanged();
    return p;
}

bool SameShares(const COutcomeShares& a, const COutcomeShares& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class OutcomeSharesKept : public ::testing::Test {
protected:
    OutcomeSharesKept() : m_saved(g_league) {
        g_league = &m_league;
        const int32_t totals[9] = {5500, 6200, 1500, 290, 30, 160, 560, 1000, 55};
        std::memcpy(m_league.m_leagueTotals, totals, sizeof totals);
        m_league.m_leagueAvg = 1500.0 / 5500;
        m_park.m_avgFactorVsLeft = 110;
        m_park.m_avgFactorVsRight = 94;
        m_park.m_doublesFactor = 104;
        m_park.m_triplesFactor = 80;
        m_park.m_homeRunFactorVsLeft = 120;
        m_park.m_homeRunFactorVsRight = 88;
    }
    ~OutcomeSharesKept() override { g_league = m_saved; }

    CLeague m_league;
    CLeague* m_saved;
    CParkRecord m_park{};
};

// In a held game the shares are kept, yet each is what the player's matchup line gives: for
// batters and pitchers of either kind, hand and role, asked again and again in any order.
TEST_F(OutcomeSharesKept, AreTheSharesOfTheMatchupLines) {
    std::vector<std::unique_ptr<CPlayer>> players;
    for (int k = 0; k < 150; ++k) players.push_back(RatedPlayer(k));
    CRatingsHold hold;
    auto kept = std::make_unique<COutcomeSharesKept>();
    kept->Begin();
    const int count = int(players.size());
    for (int round = 0; round < 3; ++round) {
        for (int k = 0; k < count; ++k) {
            CPlayer& batter = *players[size_t(k)];
            CPlayer& pitcher = *players[size_t((k * 7 + round) % count)];
            const bool left = (k + round) % 2 == 0;
            const COutcomeShares& b = kept->Of(batter, false, left, &m_park);
            const COutcomeShares& p = kept->Of(pitcher, true, !left, &m_park);
            ASSERT_TRUE(SameShares(b, BattingShares(batter.MatchupBatting(left, &m_park)))) << round << " " << k;
            ASSERT_TRUE(SameShares(p, PitchingShares(pitcher.MatchupPitching(!left, &m_park)))) << round << " " << k;
        }
    }
    EXPECT_TRUE(SameShares(kept->League(), LeagueShares()));
}

bool SameChances(const COutcomeChances& a, const COutcomeChances& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The chances a game keeps for a batter against a pitcher are those it would make anew, however
// many pairs it meets and whatever another game kept for the same pair meanwhile: two games in
// different parks, or over different league totals, take turns at more pairs than the kept
// table holds, against games that keep nothing.
TEST_F(OutcomeSharesKept, KeepEachGamesOwnChancesOfAPair) {
    struct CCase {
        const char* m_name;
        bool m_otherPark;      // the second game's park has other factors
        bool m_otherTotals;    // the league's totals change between the first game's start and the second's
    };
    const CCase cases[] = {{"same park and totals", false, false},
                           {"other park", true, false},
                           {"other league totals", false, true}};
    std::vector<std::unique_ptr<CPlayer>> batters, pitchers;
    for (int k = 0; k < 40; ++k) batters.push_back(RatedPlayer(k));
    for (int k = 0; k < 12; ++k) pitchers.push_back(RatedPlayer(3 * k + 1000));
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.m_name);
        const int32_t totals[9] = {5500, 6200, 1500, 290, 30, 160, 560, 1000, 55};
        std::memcpy(m_league.m_leagueTotals, totals, sizeof totals);
        CParkRecord parks[2] = {m_park, m_park};
        if (c.m_otherPark) parks[1].m_homeRunFactorVsRight = 130;
        CRatingsHold hold;
        auto games = std::make_unique<COutcomeSharesKept[]>(2);
        auto unkept = std::make_unique<COutcomeSharesKept[]>(2);
        games[0].Begin();
        if (c.m_otherTotals) m_league.m_leagueTotals[5] += 300;
        games[1].Begin();
        for (int round = 0; round < 3; ++round) {
            for (size_t b = 0; b < batters.size(); ++b) {
                for (size_t p = 0; p < pitchers.size(); ++p) {
                    const int game = int((b + p + size_t(round)) % 2);
                    // A game that keeps nothing weighs the league's totals as they are now.
                    std::memcpy(m_league.m_leagueTotals, totals, sizeof totals);
                    if (c.m_otherTotals && game == 1) m_league.m_leagueTotals[5] += 300;
                    const bool pitcherLeft = p % 2 == 0, batsLeft = b % 3 == 0;
                    const COutcomeChances kept = games[game].Chances(*batters[b], *pitchers[p], pitcherLeft, batsLeft,
                                                                     &parks[game]);
                    const COutcomeChances made = unkept[game].Chances(*batters[b], *pitchers[p], pitcherLeft,
                                                                      batsLeft, &parks[game]);
                    ASSERT_TRUE(SameChances(kept, made)) << round << " " << b << " " << p;
                }
            }
        }
    }
}

// A watched game keeps nothing, nor a game after it forgot: a change of a player's lines
// between two plate appearances reaches the next one.
TEST_F(OutcomeSharesKept, AreMadeAgainOutsideAHeldGame) {
    auto player = RatedPlayer(4);
    auto kept = std::make_unique<COutcomeSharesKept>();
    const auto raiseHomeRuns = [&] {
        player->m_batRatingVsRhp.m_homeRuns = uint8_t(player->m_batRatingVsRhp.m_homeRuns + 10);
        player->RatingLinesChanged();
    };
    for (const bool forgotten : {false, true}) {
        SCOPED_TRACE(forgotten ? "forgotten" : "never kept");
        if (forgotten) {
            kept->Begin();
            kept->Of(*player, false, false, &m_park);
            kept->Forget();
        }
        const COutcomeShares before = kept->Of(*player, false, false, &m_park);
        raiseHomeRuns();
        const COutcomeShares after = kept->Of(*player, false, false, &m_park);
        EXPECT_FALSE(SameShares(before, after));
        EXPECT_TRUE(SameShares(after, BattingShares(player->MatchupBatting(false, &m_park))));
    }
}

// The shares a player keeps from one held game to the next are those of his matchup lines in
// the next one, whatever changed between the two: nothing, his rating lines, his role (a
// closer's pitching line is not his stored one), his hand, the park's factors, or his being made
// a new filler with other lines; and in the park and without one, batting and pitching, against
// either hand.
TEST_F(OutcomeSharesKept, FollowTheMatchupLinesFromOneHeldGameToTheNext) {
    struct CChange {
        const char* m_name;
        bool m_moves;  // some shares differ from the game before's
        void (*m_apply)(CPlayer&, CParkRecord&);
    };
    const CChange changes[] = {
        {"nothing", false, [](CPlayer&, CParkRecord&) {}},
        {"lines", true,
         [](CPlayer& p, CParkRecord&) {
             p.m_batRatingVsLhp.m_walks = uint8_t(p.m_batRatingVsLhp.m_walks + 9);
             p.m_pitRatingVsRhb.m_strikeouts = uint16_t(p.m_pitRatingVsRhb.m_strikeouts + 9);
             p.RatingLinesChanged();
         }},
        {"role", true, [](CPlayer& p, CParkRecord&) { p.m_role = 3; }},
        // His lines are derived again, to the same matchups: only his overall line weighs his hand.
        {"hand", false, [](CPlayer& p, CParkRecord&) { p.m_throws = p.m_throws == 'L' ? 'R' : 'L'; }},
        {"park", true, [](CPlayer&, CParkRecord& park) { park.m_doublesFactor = 140; }},
        {"new filler", true,
         [](CPlayer& p, CParkRecord&) {
             const auto other = RatedPlayer(11);
             p.ClearAsNewWithoutPast();
             p.m_batRatingVsLhp = other->m_batRatingVsLhp;
             p.m_batRatingVsRhp = other->m_batRatingVsRhp;
             p.m_pitRatingVsLhb = other->m_pitRatingVsLhb;
             p.m_pitRatingVsRhb = other->m_pitRatingVsRhb;
             p.m_throws = other->m_throws;
             p.RatingLinesChanged();
         }},
    };
    for (const CChange& change : changes) {
        SCOPED_TRACE(change.m_name);
        auto player = RatedPlayer(6);
        CParkRecord park = m_park;
        std::vector<COutcomeShares> before;
        const auto askAll = [&](std::vector<COutcomeShares>* kept) {
            CRatingsHold hold;
            for (const CParkRecord* where : {static_cast<const CParkRecord*>(&park), static_cast<const CParkRecord*>(nullptr)})
                for (const bool left : {false, true}) {
                    const COutcomeShares& b = COutcomeSharesKept::Of(*player, false, left, where);
                    const COutcomeShares& p = COutcomeSharesKept::Of(*player, true, left, where);
                    EXPECT_TRUE(SameShares(b, BattingShares(player->MatchupBatting(left, where))));
                    EXPECT_TRUE(SameShares(p, PitchingShares(player->MatchupPitching(left, where))));
                    if (kept) kept->insert(kept->end(), {b, p});
                }
        };
        askAll(&before);
        change.m_apply(*player, park);
        std::vector<COutcomeShares> after;
        askAll(&after);
        bool moved = false;
        for (size_t k = 0; k < before.size(); ++k) moved = moved || !SameShares(before[k], after[k]);
        EXPECT_EQ(moved, change.m_moves);
    }
}

}  // namespace
