// The batter coming up at an entry of the order, taken from the last find where the entry's player
// is unchanged, against a search of the squad for the entry's id.
#include <gtest/gtest.h>

#include <random>

#include "minors/MinorFixture.h"

namespace {

class MinorBatterAtEntry : public MinorGameFixture {
protected:
    void ExpectEveryEntryAsTheSquadHoldsIt(int round) {
        for (int side = 0; side < 2; ++side)
            for (int entry = -1; entry <= 9; ++entry)
                ASSERT_EQ(m_game->BatterAtEntry(side, entry), m_game->PlayerAtEntry(m_game->Squad(side), entry))
                    << "round " << round << ", side " << side << ", entry " << entry;
    }
};

// Both orders through pinch hitters, pinch runners, fielders and pitchers coming in, entries
// emptied and refilled and players trading entries: after each change every entry of both sides,
// and the entries outside the order, give whom a search of the squad for the entry's id finds.
TEST_F(MinorBatterAtEntry, IsThePlayerTheSquadHoldsUnderTheEntrysIdThroughEveryChange) {
    std::mt19937 draws(7);
    const int codes[] = {POS_PH, POS_PR, POS_C, POS_SS, POS_CF, POS_P};
    ExpectEveryEntryAsTheSquadHoldsIt(-1);
    for (int round = 0; round < 300; ++round) {
        const int side = int(draws() % 2);
        CTeam* squad = m_game->Squad(side);
        const int entry = int(draws() % 9);
        CLineupEntry& held = squad->m_battingOrder[entry];
        switch (draws() % 4) {
        case 0: held.m_playerId = 0; break;
        case 1: std::swap(held, squad->m_battingOrder[(entry + 1 + draws() % 8) % 9]); break;
        default: {
            const CPlayer* newcomer = squad->m_players.GetItem<CPlayer>(int(draws() % squad->m_players.GetSize()));
            if (m_game->IsInBattingOrder(newcomer->m_playerId, squad)) held.m_playerId = uint16_t(newcomer->m_playerId);
            else m_game->SubstitutePlayer(entry, newcomer->m_playerId, codes[draws() % std::size(codes)], squad, side);
        }
        }
        ExpectEveryEntryAsTheSquadHoldsIt(round);
    }
}

}  // namespace
