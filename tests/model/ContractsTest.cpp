#include "model/Contracts.h"
#include "model/OrganisationFixture.h"

namespace {

class Contracts : public OrganisationFixture {
protected:
    CPlayer* Player(int role, int value, int experience, int age) {
        CPlayer* player = role ? NewPitcher(role, value) : NewPlayer(6, value);
        player->m_experienceYears = static_cast<int16_t>(experience);
        player->m_age = static_cast<int16_t>(age);
        return player;
    }
    void SigningRound(int round) {
        m_league.m_freeAgentPeriod = round > 0;
        m_league.m_offseasonPhase = round;
    }
    static CContractTerms Offer(int years, int salary) {
        CContractTerms offer{};
        offer.m_bigLeague = 1;
        offer.m_years = years;
        offer.m_salary = salary;
        return offer;
    }
};

struct DemandCase {
    int role;  // 0 position player
    int value;
    int experience;
    int age;
    bool extension;
    int round;  // 0 outside the signing rounds
    int seasonsUnsigned;
    int currentSalary;
    int years;
    int salary;
};

TEST_F(Contracts, DemandFollowsValueKindExperienceAgeAndRound) {
    const DemandCase cases[] = {
        // A position player of value 300, 6 years in the league, aged 30.
        {0, 300, 6, 30, true, 0, 0, 0, 3, 1040000},
        {0, 300, 6, 30, false, 1, 0, 0, 3, 1040000},
        {0, 300, 6, 30, false, 1, 1, 0, 3, 416000},
        {0, 300, 6, 30, false, 2, 0, 0, 3, 728000},
        {0, 300, 6, 30, false, 3, 0, 0, 1, 520000},
        {0, 300, 6, 30, false, 0, 0, 0, 1, 312000},
        {0, 300, 6, 30, false, 4, 0, 0, 1, 208000},   // value below 350: x 0.2
        {0, 360, 6, 30, false, 4, 0, 0, 1, 1200000},  // 3,000,000 x 0.8 x 0.5
        // Tier edges.
        {0, 491, 6, 30, true, 0, 0, 0, 3, 8000000},
        {1, 491, 6, 30, true, 0, 0, 0, 3, 7600000},
        {0, 490, 6, 30, true, 0, 0, 0, 3, 7200000},
        {2, 232, 6, 30, true, 0, 0, 0, 3, 1440000},
        {2, 231, 6, 30, true, 0, 0, 0, 3, 1200000},
        {3, 400, 6, 30, true, 0, 0, 0, 3, 4000000},
        {0, 195, 6, 30, true, 0, 0, 0, 1, 112000},
        // Veterans: four years between 34 and 36, otherwise two.
        {0, 400, 13, 35, true, 0, 0, 0, 4, 3840000},
        {0, 400, 13, 37, true, 0, 0, 0, 2, 2688000},
        {0, 400, 13, 33, true, 0, 0, 0, 2, 3840000},
        // Bounds: a floor of 100,000, one year below 300,000, a cap of 10,000,000 unless an
        // extension keeps a higher current salary.
        {0, 150, 1, 22, false, 0, 0, 0, 1, 100000},
        {0, 150, 6, 30, true, 0, 0, 500000, 1, 500000},
        {1, 600, 12, 30, true, 0, 0, 0, 3, 10000000},
        {1, 600, 12, 30, true, 0, 0, 12000000, 3, 12000000},
        {1, 600, 12, 36, true, 0, 0, 12000000, 3, 7392000},  // from 36 on no longer kept
    };
    for (const DemandCase& c : cases) {
        CPlayer* player = Player(c.role, c.value, c.experience, c.age);
        player->m_seasonsUnsigned = static_cast<int16_t>(c.seasonsUnsigned);
        player->m_salary = c.currentSalary;
        SigningRound(c.round);
        CContractTerms demand = ContractDemand(*player, c.extension);
        EXPECT_EQ(demand.m_years, c.years) << "player " << player->m_playerId;
        EXPECT_EQ(demand.m_salary, c.salary) << "player " << player->m_playerId;
        EXPECT_EQ(demand.m_bigLeague, 1);
        EXPECT_EQ(demand.m_team, 0);
    }
}

struct VerdictCase {
    int experience;
    int age;
    bool extension;
    int round;
    int years;
    int salary;
    int verdict;
};

// Each row reaches one rule, in the order the rules are tried. The player is a position player
// of value 300; with 6 years in the league and aged 30 he asks 3 years at 1,040,000.
TEST_F(Contracts, VerdictRulesInOrder) {
    const VerdictCase cases[] = {
        {6, 30, false, 2, 4, 5000000, 2},   // round 2: more years than asked, under 6,000,000
        {6, 30, false, 3, 2, 1000000, 2},   // from round 3 one year only, under 6,000,000
        {6, 30, false, 0, 2, 10000000, 2},  // outside the rounds one year only
        {6, 40, true, 0, 2, 5000000, 3},    // 2 + 40 >= 42
        {6, 30, true, 0, 7, 2079999, 2},    // seven years under twice the demand
        {6, 30, true, 0, 9, 3120000, 2},    // nine years under four times the demand
        {6, 30, true, 0, 9, 8320001, 0},    // over eight times the demand
        {3, 30, true, 0, 4, 728000, 2},     // a young player (asks 2 at 728,000) offered too long
        {6, 24, true, 0, 5, 1040000, 2},    // under 25, five years at under twice the demand
        {6, 30, true, 0, 3, 1040000, 0},    // the demand itself
        {6, 30, true, 0, 4, 832000, 0},     // a year more at 80 %
        {6, 30, true, 0, 4, 831999, 1},    {6, 30, true, 0, 5, 780000, 0},  // two years more at 75 %
        {6, 30, true, 0, 2, 1248000, 0},                                    // a year less at 120 %
        {6, 30, true, 0, 1, 1456000, 0},                                    // two years less at 140 %
        {6, 30, true, 0, 1, 1455999, 4},   {6, 30, true, 0, 2, 1247999, 1},
        {6, 30, false, 1, 3, 1040000, 0},  // round 1 asks as an extension does
        {6, 40, true, 0, 1, 3000000, 0},   // one year is never too long
    };
    for (const VerdictCase& c : cases) {
        CPlayer* player = Player(0, 300, c.experience, c.age);
        SigningRound(c.round);
        EXPECT_EQ(JudgeContractOffer(*player, Offer(c.years, c.salary), c.extension), c.verdict)
            << c.years << " years at " << c.salary << ", age " << c.age << ", round " << c.round;
    }
}

TEST_F(Contracts, BetterOffersReplaceThePendingOne) {
    SigningRound(1);
    CPlayer* player = Player(0, 300, 6, 30);  // asks 3 years at 1,040,000
    EXPECT_EQ(ReceiveContractOffer(*player, Offer(1, 100000), 5), VERDICT_WANTS_MORE_YEARS);
    EXPECT_EQ(player->m_offerTeam, 0);

    EXPECT_EQ(ReceiveContractOffer(*player, Offer(3, 1040000), 5), VERDICT_ACCEPTED);
    EXPECT_EQ(player->m_offerTeam, 5);
    EXPECT_EQ(player->m_offerYears, 3);
    EXPECT_EQ(player->m_offerSalary, 1040000);
    EXPECT_EQ(player->m_pendingOffer.m_bigLeague, 1);

    EXPECT_EQ(ReceiveContractOffer(*player, Offer(3, 1040000), 6), VERDICT_ACCEPTED);
    EXPECT_EQ(player->m_offerTeam, 5);  // the same terms do not replace it
    ReceiveContractOffer(*player, Offer(3, 1040001), 6);
    EXPECT_EQ(player->m_offerTeam, 6);

    // Five years pending: a one-year offer replaces it only at one and a half times the money.
    player->m_offerYears = 5;
    player->m_offerSalary = 1000000;
    ReceiveContractOffer(*player, Offer(1, 1499999), 8);
    EXPECT_EQ(player->m_offerTeam, 6);
    ReceiveContractOffer(*player, Offer(1, 1500000), 8);
    EXPECT_EQ(player->m_offerTeam, 8);
    EXPECT_EQ(player->m_offerYears, 1);

    // A year less must be worth 120 % of the pending salary.
    player->m_offerYears = 3;
    player->m_offerSalary = 1500000;
    ReceiveContractOffer(*player, Offer(2, 1248000), 9);
    EXPECT_EQ(player->m_offerTeam, 8);
    ReceiveContractOffer(*player, Offer(2, 1250000), 9);
    EXPECT_EQ(player->m_offerTeam, 9);
}

}  // namespace
