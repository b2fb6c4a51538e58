/*
 * Puts trade proposals between two freshly built, equal clubs to Evaluate and checks the verdict,
 * its overall reason and the reason kept for each player slot. Most cases are a function that
 * changes the clubs and fills the proposal; Propose builds the clubs, runs that function and hands
 * the proposal back. Since the clubs start out equal, a swap of 300 for 300 is a tie that is
 * accepted, and a case can move one number across a bound and see one rule decide. The last test
 * fills its proposals itself, because it must first count who plays where.
 */
#include <vector>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "model/Finances.h"
#include "tests/transactions/ClubsFixture.h"
#include "transactions/TradeProposal.h"

namespace {

// Club 1 offers, club 2 receives. Each club: two players at every position 2..10 (300 and 250),
// five starters (300), five relievers (250), a closer (300), all 27 years old on minor-league
// contracts, at the A level.
class TradeEvaluation : public ClubsFixture {
protected:
    // Both arrays are indexed by position code, so entries 0 and 1 stay null. The pointers belong
    // to the latest Build and must be read again after the next one.
    struct Club {
        CPlayer* best[11] = {};
        CPlayer* backup[11] = {};
    };
    void Build() {
        // Cases age players, sign them to big contracts and empty the cash, so everybody is thrown
        // away and made anew. The financial system is switched on again here too, because one case
        // turns it off.
        g_players.DeleteAll();
        MakeClubs(2);
        m_league.m_financialSystem = 1;
        for (int t = 1; t <= 2; ++t) {
            Club& club = m_clubs[t];
            for (int position = 2; position <= 10; ++position) {
                club.best[position] = NewPlayer(position, 300);
                club.backup[position] = NewPlayer(position, 250);
                Join(t, club.best[position], 4);
                Join(t, club.backup[position], 4);
            }
            for (int k = 0; k < 5; ++k) Join(t, NewPitcher(1, 300), 4);
            for (int k = 0; k < 5; ++k) Join(t, NewPitcher(2, 250), 4);
            Join(t, NewPitcher(3, 300), 4);
            // Ample cash keeps the payroll rule out of the way; the cases about payroll set it to
            // 0 after Build.
            EditClub(t, [](CTeamRecord& r) { r.m_cash = 50000000; });
        }
    }
    // A player of club 1 to offer, 27 years old, on a minor-league contract.
    CPlayer* Offered(int position, int value) {
        // He comes on top of the club's regular squad, so his value can be chosen freely while the
        // players in m_clubs keep theirs.
        CPlayer* player = NewPlayer(position, value);
        Join(1, player, 4);
        return player;
    }
    // A fresh pair of clubs and club 1's proposal to club 2, as make fills it.
    CTradeProposal Propose(const std::function<void(CTradeProposal&)>& make) {
        // Build has to run before make: the case functions read player ids through m_clubs and
        // edit clubs that must already exist.
        Build();
        CTradeProposal proposal;
        proposal.m_offeringTeam = 1;
        proposal.m_receivingTeam = 2;
        make(proposal);
        return proposal;
    }
    // Age, value and salary rules are tried on such a contract, since the fixture's players are on
    // minor-league ones.
    static void BigContract(CPlayer* player, int salary) {
        player->m_bigLeagueContract = 1;
        player->m_salary = salary;
        player->m_contractYearsLeft = 3;
    }
    Club m_clubs[3];
};

// One digit per slot: 0 no objection, 1 not needed, 2 untouchable, 3 unwanted, 4 cannot be spared.
// A string lets a failure show at once which slot differs, and it holds as long as reasons stay
// below 10.
std::string Reasons(const CTradeEvaluation& e) {
    std::string text;
    for (int reason : e.m_playerReasons) text += char('0' + reason);
    return text;
}

TEST_F(TradeEvaluation, EdgeCasesOfTheVerdict) {
    struct Case {
        const char* name;
        std::function<void(CTradeProposal&)> make;
        bool accepted;
        int overall;
        const char* reasons;  // offered slots 0..4, then wanted slots 0..4
    };
    // A function and not an id, because the table below is set up before the first Build and the
    // shortstop is a new player in each case.
    auto ss = [this] { return m_clubs[2].best[6]->m_playerId; };
    const Case cases[] = {
        {"one for one, a tie accepts",
         [&](CTradeProposal& p) { p.m_offeredIds[0] = Offered(6, 300)->m_playerId, p.m_wantedIds[0] = ss(); },
         true, 0, "0000000000"},
        {"one for one, one point less refuses",
         [&](CTradeProposal& p) { p.m_offeredIds[0] = Offered(6, 299)->m_playerId, p.m_wantedIds[0] = ss(); },
         false, 1, "0000000000"},
        {"two for one lifts the strength after by 0.3 %",
         [&](CTradeProposal& p) {
             // The same 299 that is refused alone above passes with a second player beside him.
             // Slot 1 is left empty, so the offered players need not be packed together.
             p.m_offeredIds[0] = Offered(6, 299)->m_playerId;
             p.m_offeredIds[2] = Offered(2, 100)->m_playerId;
             p.m_wantedIds[0] = ss();
         },
         true, 0, "0000000000"},
        {"one for two lowers it by 0.3 %",
         [&](CTradeProposal& p) {
             // The even swap of 300 for 300 now fails because club 2 gives up two players and gets
             // one.
             p.m_offeredIds[0] = Offered(6, 300)->m_playerId;
             p.m_wantedIds[0] = ss();
             p.m_wantedIds[1] = m_clubs[2].backup[7]->m_playerId;
         },
         false, 1, "0000000000"},
        {"a 36-year-old at 1,000,001 is unwanted",
         [&](CTradeProposal& p) {
             // His value ties with the shortstop's, so the refusal comes from age and salary
             // alone: one dollar less in the next case and the tie is accepted.
             CPlayer* old = Offered(6, 300);
             old->m_age = 36;
             BigContract(old, 1000001);
             p.m_offeredIds[0] = old->m_playerId, p.m_wantedIds[0] = ss();
         },
         false, 1, "3000000000"},
        {"a 36-year-old at 1,000,000 is not",
         [&](CTradeProposal& p) {
             CPlayer* old = Offered(6, 300);
             old->m_age = 36;
             BigContract(old, 1000000);
             p.m_offeredIds[0] = old->m_playerId, p.m_wantedIds[0] = ss();
         },
         true, 0, "0000000000"},
        {"a 35-year-old valued 339 at 2,500,001 is unwanted",
         [&](CTradeProposal& p) {
             CPlayer* old = Offered(6, 339);
             old->m_age = 35;
             BigContract(old, 2500001);
             // At 339 against 300 he would win on strength, yet one unwanted player sinks the
             // whole trade. Slot 1 puts the 3 in the second digit.
             p.m_offeredIds[1] = old->m_playerId, p.m_wantedIds[0] = ss();
         },
         false, 1, "0300000000"},
        {"valued 340 he is not",
         [&](CTradeProposal& p) {
             CPlayer* old = Offered(6, 340);
             old->m_age = 35;
             BigContract(old, 2500001);
             p.m_offeredIds[1] = old->m_playerId, p.m_wantedIds[0] = ss();
         },
         true, 0, "0000000000"},
        {"a 23-year-old prospect is untouchable for a best offer of 409",
         [&](CTradeProposal& p) {
             // His talent at short is set just over 330, the bound for an untouchable prospect.
             // Wanted slot 3 is digit 5 + 3 counted from 0, the ninth of the string. The offer of
             // 409 is far above his 300, so the refusal is not a matter of strength.
             CPlayer* prospect = m_clubs[2].best[6];
             prospect->m_age = 23;
             prospect->m_valueByRole[6] = 331;
             p.m_offeredIds[0] = Offered(6, 409)->m_playerId, p.m_wantedIds[3] = ss();
         },
         false, 1, "0000000020"},
        {"but not for 410",
         [&](CTradeProposal& p) {
             CPlayer* prospect = m_clubs[2].best[6];
             prospect->m_age = 23;
             prospect->m_valueByRole[6] = 331;
             p.m_offeredIds[0] = Offered(6, 410)->m_playerId, p.m_wantedIds[3] = ss();
         },
         true, 0, "0000000000"},
        {"one of two healthy catchers cannot be spared",
         [&](CTradeProposal& p) {
             // Club 2 has two catchers and must keep two, so even 400 for a backup of 250 is
             // refused.
             p.m_offeredIds[0] = Offered(6, 400)->m_playerId;
             p.m_wantedIds[0] = m_clubs[2].backup[2]->m_playerId;
         },
         false, 1, "0000040000"},
        {"one of three can",
         [&](CTradeProposal& p) {
             // The third catcher leaves two after the trade, and it does not matter that he is
             // worth just 200.
             Join(2, NewPlayer(2, 200), 4);
             p.m_offeredIds[0] = Offered(6, 400)->m_playerId;
             p.m_wantedIds[0] = m_clubs[2].backup[2]->m_playerId;
         },
         true, 0, "0000000000"},
        {"a payroll beyond income refuses",
         [&](CTradeProposal& p) {
             // Without cash the payroll has to be met from income and a margin of 2,000,000; this
             // salary is one dollar over it. The players tie, so the overall reason is 2, money,
             // and no slot carries a reason.
             EditClub(2, [](CTeamRecord& r) { r.m_cash = 0; });
             CPlayer* costly = Offered(6, 300);
             BigContract(costly, 2000001);
             p.m_offeredIds[0] = costly->m_playerId, p.m_wantedIds[0] = ss();
         },
         false, 2, "0000000000"},
        {"not with the financial system off",
         [&](CTradeProposal& p) {
             // Build has switched the system on, so it is turned off here, after it. The same
             // contract and empty cash then no longer count.
             m_league.m_financialSystem = 0;
             EditClub(2, [](CTeamRecord& r) { r.m_cash = 0; });
             CPlayer* costly = Offered(6, 300);
             BigContract(costly, 2000001);
             p.m_offeredIds[0] = costly->m_playerId, p.m_wantedIds[0] = ss();
         },
         true, 0, "0000000000"},
        {"a user-managed receiver accepts and keeps the reasons",
         [&](CTradeProposal& p) {
             // A user's club is not decided for: 200 for 300 with an unwanted veteran would fail
             // twice over for a computer club. The verdict is yes with overall reason 0, but the 3
             // stays so that the objection can still be seen.
             EditClub(2, [](CTeamRecord& r) { r.m_humanControlled = 1; });
             CPlayer* old = Offered(6, 200);
             old->m_age = 36;
             BigContract(old, 1000001);
             p.m_offeredIds[0] = old->m_playerId, p.m_wantedIds[0] = ss();
         },
         true, 0, "3000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTradeProposal proposal = Propose(c.make);
        // Evaluate must leave the proposal as it was; this copy is compared byte for byte
        // afterwards.
        const CTradeProposalRecord before = proposal;
        // Cleared for each case, so the 1 expected below must have been set by this Evaluate and
        // is not left from an earlier one.
        g_sortDescending = 0;
        const CTradeEvaluation verdict = proposal.Evaluate();
        EXPECT_EQ(verdict.m_accepted != 0, c.accepted);
        EXPECT_EQ(verdict.m_overallReason, c.overall);
        EXPECT_EQ(Reasons(verdict), c.reasons);
        EXPECT_EQ(g_sortDescending, 1);
        EXPECT_EQ(std::memcmp(&before, static_cast<CTradeProposalRecord*>(&proposal), sizeof before), 0);
    }
}

// Every rule of the verdict on both sides of each of its bounds: the reasons it writes, and the
// verdict where a rule alone decides it.
TEST_F(TradeEvaluation, EveryRuleHoldsOnBothSidesOfItsBounds) {
    struct Case {
        const char* name;
        std::function<void(CTradeProposal&)> make;
        int accepted;         // -1: left to the strength, not asked
        const char* reasons;  // offered slots 0..4, then wanted slots 0..4
    };
    auto ss = [this] { return m_clubs[2].best[6]->m_playerId; };
    // Club 2's player of the value at the position (11 a starter, 12 a reliever), wanted.
    auto own = [this](int position, int value) {
        CPlayer* player = position >= 11 ? NewPitcher(position - 10, value) : NewPlayer(position, value);
        Join(2, player, 4);
        return player;
    };
    // A star of club 2's active roster at short, and a weak player of club 2 asked for.
    auto notNeeded = [&](int offered, int wanted, int star) {
        // The returned function runs long after this call is over, so it copies the numbers and
        // the helper own; references to the parameters would dangle by then. The other makers
        // below do the same.
        return [=, this](CTradeProposal& p) {
            Join(2, NewPlayer(6, star), 1);
            p.m_offeredIds[0] = Offered(6, offered)->m_playerId;
            p.m_wantedIds[0] = own(7, wanted)->m_playerId;
        };
    };
    auto untouchable = [&](int age, int talent) {
        return [=, this](CTradeProposal& p) {
            CPlayer* prospect = m_clubs[2].best[6];
            prospect->m_age = int16_t(age);
            prospect->m_valueByRole[6] = uint16_t(talent);
            // An even swap, so the verdict hangs on the untouchable rule alone and can be asked
            // for on both sides of the bound.
            p.m_offeredIds[0] = Offered(6, 300)->m_playerId, p.m_wantedIds[0] = ss();
        };
    };
    auto costly = [&](int age, int value, int salary) {
        return [=, this](CTradeProposal& p) {
            // The values used, 339 and 400, beat the shortstop's 300, so a refusal can come only
            // from the age and salary rules.
            CPlayer* old = Offered(6, value);
            old->m_age = int16_t(age);
            BigContract(old, salary);
            p.m_offeredIds[0] = old->m_playerId, p.m_wantedIds[0] = ss();
        };
    };
    auto prospect = [&](int age, int talent) {
        return [=, this](CTradeProposal& p) {
            // One point short of the shortstop, which is refused in a plain swap. A young player
            // with enough talent is credited for it, and that tips the verdict to yes.
            CPlayer* young = Offered(6, 299);
            young->m_age = int16_t(age);
            young->m_valueByRole[6] = uint16_t(talent);
            p.m_offeredIds[0] = young->m_playerId, p.m_wantedIds[0] = ss();
        };
    };
    auto payroll = [&](int salary) {
        return [=, this](CTradeProposal& p) {
            EditClub(2, [](CTeamRecord& r) { r.m_cash = 0; });
            CPlayer* paid = Offered(6, 300);
            BigContract(paid, salary);
            p.m_offeredIds[0] = paid->m_playerId, p.m_wantedIds[0] = ss();
        };
    };
    // After a case where a rule applies come cases that move one number by a single step out of
    // its range, the others unchanged. For 331, 279 and 351 these are 330, 280 and 350, so each
    // bound of the rule is tried by itself.
    const Case cases[] = {
        {"not needed: 331 offered for 279 beside a star of 351", notNeeded(331, 279, 351), 0, "1000000000"},
        {"offered 330", notNeeded(330, 279, 351), -1, "0000000000"},
        {"asked 280", notNeeded(331, 280, 351), -1, "0000000000"},
        {"a star of 350", notNeeded(331, 279, 350), -1, "0000000000"},
        {"untouchable at 23 with talent 331", untouchable(23, 331), 0, "0000020000"},
        {"not at 24", untouchable(24, 331), 1, "0000000000"},
        {"not with talent 330", untouchable(23, 330), 1, "0000000000"},
        {"unwanted at 35, 339 and 2,500,001", costly(35, 339, 2500001), 0, "3000000000"},
        {"not at 34", costly(34, 339, 2500001), 1, "0000000000"},
        {"not at 2,500,000", costly(35, 339, 2500000), 1, "0000000000"},
        {"unwanted at 36 and 1,000,001 whatever his value", costly(36, 400, 1000001), 0, "3000000000"},
        {"not at 35", costly(35, 400, 1000001), 1, "0000000000"},
        {"a prospect of 23 with talent 311 makes up a point", prospect(23, 311), 1, "0000000000"},
        {"not at 24", prospect(24, 311), 0, "0000000000"},
        {"not with talent 310", prospect(23, 310), 0, "0000000000"},
        {"a payroll of income and 2,000,000 is affordable", payroll(2000000), 1, "0000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTradeProposal proposal = Propose(c.make);
        const CTradeEvaluation verdict = proposal.Evaluate();
        if (c.accepted >= 0) {
            EXPECT_EQ(verdict.m_accepted != 0, c.accepted == 1);
        }
        EXPECT_EQ(Reasons(verdict), c.reasons);
    }
}

// Asking for players of a position or pitching role: a club left with fewer than its minimum
// (two catchers, one at each other position 3 to 9, five healthy starters, five healthy
// relievers) cannot spare them; one left with exactly its minimum can. A closer is always spared.
TEST_F(TradeEvaluation, EveryPositionCannotBeSparedJustBelowItsMinimum) {
    struct Position {
        int code;
        int minimum;
    };
    std::vector<Position> positions = {{2, 2}, {11, 5}, {12, 5}, {13, 0}};
    // Code 10 is left out because the offered player below plays there.
    for (int code = 3; code <= 9; ++code) positions.push_back({code, 1});
    for (const Position& position : positions) {
        for (int left : {position.minimum, position.minimum - 1}) {
            for (bool injuredExtra : {false, true}) {
                // A closer has a minimum of 0, and one below it would be a count of -1.
                if (left < 0) continue;
                SCOPED_TRACE(testing::Message() << "code " << position.code << ", " << left << " left"
                                                << (injuredExtra ? ", one more hurt for good" : ""));
                Build();
                // Club 2's players of the code: the fixture's two (five starters or relievers, one closer).
                std::vector<CPlayer*> held;
                // Players are found by their position code rather than through m_clubs, which does
                // not keep the pitchers.
                for (int i = 0; i < g_players.GetSize(); ++i) {
                    CPlayer* player = g_players.GetItem<CPlayer>(i);
                    if (InClub(2, player->m_playerId) && PlayerPositionCode(*player) == position.code) held.push_back(player);
                }
                // One more of the code when the trade is to leave the minimum, so that one is asked for.
                int wanted = int(held.size()) - left;
                // Two catchers with two to be left would mean asking for none. The extra one makes
                // three, one is asked for and two remain. For one left, the fixture's two are
                // enough and wanted is already 1.
                if (wanted < 1) {
                    CPlayer* extra = position.code >= 11 ? NewPitcher(position.code - 10, 200) : NewPlayer(position.code, 200);
                    Join(2, extra, 4);
                    held.push_back(extra);
                    wanted = 1;
                }
                // A player hurt for good does not count: one more of them changes nothing.
                if (injuredExtra) {
                    // He joins after held was collected, so he is neither asked for nor part of
                    // the count. If he did count, a club left with one catcher would seem to have
                    // two, and the expected 4 would turn into 0.
                    CPlayer* hurt = position.code >= 11 ? NewPitcher(position.code - 10, 200) : NewPlayer(position.code, 200);
                    hurt->m_injuryDays = 254;
                    Join(2, hurt, 4);
                }
                // A proposal has five wanted slots, and the loop below writes one per player.
                ASSERT_LE(wanted, 5);
                CTradeProposal proposal;
                proposal.m_offeringTeam = 1;
                proposal.m_receivingTeam = 2;
                // His arrival must not fill the gap that the wanted players leave, or the club
                // could spare them after all.
                proposal.m_offeredIds[0] = Offered(10, 400)->m_playerId;   // of no code asked for
                std::string expected = "00000";
                for (int k = 0; k < wanted; ++k) {
                    proposal.m_wantedIds[k] = held[size_t(k)]->m_playerId;
                    // Each player asked for carries the 4, not just the one who breaks the
                    // minimum. With no left fielder to remain, both are wanted and the string is
                    // 0000044000.
                    expected += left < position.minimum ? '4' : '0';
                }
                expected.resize(10, '0');
                EXPECT_EQ(Reasons(proposal.Evaluate()), expected);
            }
        }
    }
}

}  // namespace
