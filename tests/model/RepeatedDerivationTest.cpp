#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <utility>

#include "model/OutcomeShares.h"
#include "model/ParkRecord.h"
#include "model/Player.h"
#include "tests/model/TempLeagueFolder.h"

namespace {

// A small generator of its own, so that the run is the same whatever else draws numbers.
class CSteps {
public:
    int Next(int n) {
        m_state = m_state * 1103515245u + 12345u;
        return int((m_state >> 16) % unsigned(n));
    }

private:
    unsigned m_state = 2024;
};

void Rate(CPlayer& p, CSteps& steps) {
    for (CBattingLine* line : {&p.m_batRatingVsLhp, &p.m_batRatingVsRhp}) {
        line->m_avg = 0.180 + steps.Next(200) / 1000.0;
        line->m_doubles = uint8_t(10 + steps.Next(40));
        line->m_triples = uint8_t(steps.Next(12));
        line->m_homeRuns = uint8_t(steps.Next(50));
        line->m_walks = uint8_t(20 + steps.Next(100));
        line->m_strikeouts = uint16_t(40 + steps.Next(150));
        line->m_hitByPitch = uint8_t(steps.Next(20));
    }
    for (CPitchingLine* line : {&p.m_pitRatingVsLhb, &p.m_pitRatingVsRhb}) {
        line->m_oppAvg = 0.200 + steps.Next(120) / 1000.0;
        line->m_doubles = uint8_t(10 + steps.Next(30));
        line->m_triples = uint8_t(steps.Next(6));
        line->m_homeRuns = uint8_t(5 + steps.Next(25));
        line->m_walks = uint8_t(20 + steps.Next(60));
        line->m_strikeouts = uint16_t(60 + steps.Next(140));
        line->m_hitBatsmen = uint8_t(steps.Next(15));
    }
}

CParkRecord Park(CSteps& steps) {
    CParkRecord park{};
    park.m_avgFactorVsLeft = int16_t(80 + steps.Next(40));
    park.m_avgFactorVsRight = int16_t(80 + steps.Next(40));
    park.m_doublesFactor = int16_t(80 + steps.Next(40));
    park.m_triplesFactor = int16_t(60 + steps.Next(80));
    park.m_homeRunFactorVsLeft = int16_t(70 + steps.Next(60));
    park.m_homeRunFactorVsRight = int16_t(70 + steps.Next(60));
    return park;
}

// More parks than a player keeps the matchups of, so that he gives up some for others.
constexpr int kParks = 3;

// One of the changes a player or a park may see between two derivations; the last three touch
// only what the derivation writes over (the recent-form lines), not what it reads, or announce a
// change of the rating lines that leaves their bytes as they were (a record taken to be written).
// Writers of the rating lines announce what they wrote, as the game's writers do.
void Change(CPlayer& player, CParkRecord (&parks)[kParks], CSteps& steps, int kind) {
    switch (kind) {
    case 0: Rate(player, steps); break;
    case 1: player.m_batRatingVsRhp.m_homeRuns = uint8_t(steps.Next(50)); break;
    case 2: player.m_pitRatingVsLhb.m_oppAvg += 0.001; break;
    case 3: player.m_pitRating.m_hitBatsmen = uint8_t(steps.Next(15)); break;   // never derived
    case 4: player.m_throws = steps.Next(2) ? 'L' : 'R'; break;
    case 5: player.m_role = uint8_t(steps.Next(4)); break;
    case 6: player.m_isPitcher = uint8_t(steps.Next(2)); break;
    case 7: parks[steps.Next(kParks)] = Park(steps); break;                       // the park editor
    case 8: player.m_batRating.m_avg = 0.5; break;                              // a derived field
    case 9: player.m_batScratch.m_hits = 999; break;
    case 10: player.m_pitScratch = CPitchingLine{}; break;
    case 11: player.RatingLinesChanged(); break;
    default: break;
    }
    if (kind <= 3 || kind == 8) player.RatingLinesChanged();
}
constexpr int kScratchChanges = 9;

// Derives a random matchup for the player and for a fresh copy of him, and checks that both
// are left with the same bytes. Of every four calls one asks the player for his batting and one
// for his pitching matchup line alone, as a plate appearance does, and one for the shares of one
// of them, as a game keeping its players' shares does: the line must hold the bytes the fresh
// copy's derivation leaves in that scratch line, the shares be those of these bytes, and the
// player's scratch lines stay untouched.
void DeriveBoth(CPlayer& player, CParkRecord (&parks)[kParks], CSteps& steps, int call) {
    const bool left = steps.Next(2) == 1;
    const bool overall = steps.Next(4) == 0;
    const int parkChoice = steps.Next(kParks + 1);
    const CParkRecord* park = parkChoice == kParks ? nullptr : &parks[parkChoice];

    auto fresh = std::make_unique<CPlayer>();
    fresh->Record() = std::as_const(player).Record();
    fresh->m_batScratch = player.m_batScratch;
    fresh->m_pitScratch = player.m_pitScratch;
    fresh->DeriveRatings(left, overall, park);
    const int way = overall ? 0 : call % 4;
    const CBattingLine batScratch = player.m_batScratch;
    const CPitchingLine pitScratch = player.m_pitScratch;
    if (way == 1) {
        const CBattingLine& line = player.MatchupBatting(left, park);
        ASSERT_EQ(std::memcmp(&line, &fresh->m_batScratch, sizeof(CBattingLine)), 0) << "call " << call;
    } else if (way == 2) {
        const CPitchingLine& line = player.MatchupPitching(left, park);
        ASSERT_EQ(std::memcmp(&line, &fresh->m_pitScratch, sizeof(CPitchingLine)), 0) << "call " << call;
    } else if (way == 3) {
        const bool pitching = steps.Next(2) == 1;
        const COutcomeShares& shares = player.MatchupShares(pitching, left, park);
        const COutcomeShares expected =
            pitching ? PitchingShares(fresh->m_pitScratch) : BattingShares(fresh->m_batScratch);
        ASSERT_EQ(std::memcmp(&shares, &expected, sizeof(COutcomeShares)), 0) << "call " << call;
    } else {
        player.DeriveRatings(left, overall, park);
    }

    ASSERT_EQ(std::memcmp(&std::as_const(player).Record(), &std::as_const(*fresh).Record(), sizeof(CPlayerRecord)), 0)
        << "call " << call;
    const CBattingLine& batExpected = way == 0 ? fresh->m_batScratch : batScratch;
    const CPitchingLine& pitExpected = way == 0 ? fresh->m_pitScratch : pitScratch;
    ASSERT_EQ(std::memcmp(&player.m_batScratch, &batExpected, sizeof(CBattingLine)), 0) << "call " << call;
    ASSERT_EQ(std::memcmp(&player.m_pitScratch, &pitExpected, sizeof(CPitchingLine)), 0) << "call " << call;
}

// The game asks for a player's matchup lines again and again while his lines, hand, role and
// park rarely change. Whatever happened in between, each call must leave exactly the bytes
// that a player meeting the same call for the first time is left with.
TEST(RepeatedDerivation, LeavesTheBytesOfAFirstDerivation) {
    CSteps steps;
    auto player = std::make_unique<CPlayer>();
    Rate(*player, steps);
    CParkRecord parks[kParks] = {Park(steps), Park(steps), Park(steps)};
    for (int call = 0; call < 3000; ++call) {
        Change(*player, parks, steps, steps.Next(13));
        ASSERT_NO_FATAL_FAILURE(DeriveBoth(*player, parks, steps, call));
    }
}

// A game nobody watches holds the ratings: nothing in it changes what the derivation reads, so
// its calls are not checked against the lines. Changes made between holds, and in an outer hold
// before an inner one begins or after it ends, are still seen; within a hold only the recent-form
// lines are written over.
TEST(RepeatedDerivation, AHoldLeavesTheBytesOfAFirstDerivationWhenNothingChangesWithinIt) {
    CSteps steps;
    auto player = std::make_unique<CPlayer>();
    Rate(*player, steps);
    CParkRecord parks[kParks] = {Park(steps), Park(steps), Park(steps)};
    int call = 0;
    auto heldCalls = [&] {
        CRatingsHold hold;
        for (int k = steps.Next(8); k >= 0; --k) {
            Change(*player, parks, steps, kScratchChanges + steps.Next(3));
            ASSERT_NO_FATAL_FAILURE(DeriveBoth(*player, parks, steps, call++));
        }
    };
    for (int round = 0; round < 400; ++round) {
        Change(*player, parks, steps, steps.Next(9));
        if (steps.Next(4) == 0) {
            CRatingsHold outer;
            ASSERT_NO_FATAL_FAILURE(DeriveBoth(*player, parks, steps, call++));
            ASSERT_NO_FATAL_FAILURE(heldCalls());
            Change(*player, parks, steps, steps.Next(9));
            ASSERT_NO_FATAL_FAILURE(heldCalls());
        } else {
            ASSERT_NO_FATAL_FAILURE(heldCalls());
        }
        ASSERT_NO_FATAL_FAILURE(DeriveBoth(*player, parks, steps, call++));
    }
}

}  // namespace

namespace {

// Each way a whole record reaches a player who has derived his matchups before: the next
// derivation must give what a fresh player with the new record derives, not the kept lines.
class RatingLinesWriters : public TempLeagueFolder {};

struct CRecordWriter {
    const char* m_name;
    void (*m_bring)(CPlayer& player, const CPlayer& other);
};

constexpr CRecordWriter kRecordWriters[] = {
    {"read from players.dat",
     [](CPlayer& player, const CPlayer& other) {
         ASSERT_TRUE(other.WriteRecord(7));
         player.ReadRecord(7);
     }},
    {"read from retired.dat",
     [](CPlayer& player, const CPlayer& other) {
         ASSERT_TRUE(WriteRetiredPlayer(3, other));
         ReadRetiredPlayer(3, player);
     }},
    {"whole record assigned", [](CPlayer& player, const CPlayer& other) { player.Record() = other.Record(); }},
};

TEST_F(RatingLinesWriters, TheNextDerivationSeesTheNewRecord) {
    CSteps steps;
    CParkRecord parks[kParks] = {Park(steps), Park(steps), Park(steps)};
    for (const CRecordWriter& writer : kRecordWriters) {
        SCOPED_TRACE(writer.m_name);
        auto player = std::make_unique<CPlayer>();
        auto other = std::make_unique<CPlayer>();
        Rate(*player, steps);
        Rate(*other, steps);
        player->m_playerId = other->m_playerId = 7;
        for (CParkRecord* park : {&parks[0], static_cast<CParkRecord*>(nullptr)}) {
            player->DeriveRatings(true, false, park);
            player->MatchupBatting(false, park);
            player->MatchupPitching(true, park);
        }
        ASSERT_NO_FATAL_FAILURE(writer.m_bring(*player, *other));
        for (int call = 0; call < 12; ++call) ASSERT_NO_FATAL_FAILURE(DeriveBoth(*player, parks, steps, call));
        // What the fresh copies derived from is the other player's record.
        EXPECT_EQ(player->m_batRatingVsLhp.m_avg, other->m_batRatingVsLhp.m_avg);
        EXPECT_EQ(player->m_pitRatingVsRhb.m_walks, other->m_pitRatingVsRhb.m_walks);
    }
}

}  // namespace
