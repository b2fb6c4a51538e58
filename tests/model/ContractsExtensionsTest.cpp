/*
 * Checks how a computer-run club decides to extend the contracts of its own players. The first
 * tests call the separate questions (need, prospect, star, better player, market cap), then the
 * later ones run OfferContractExtensions from start to end. Contracted signs players straight to
 * the active roster, and most of the questions read the club's working list, so
 * BuildOrganisationList has to run after a signing and before the question. Chance is scripted: a
 * test lists the draws it expects and then checks that they were used up, which also shows how far
 * a player got before he was refused.
 */
#include "model/Contracts.h"
#include "model/OrganisationFixture.h"

namespace {

class ContractExtensions : public OrganisationFixture {
protected:
    void SetUp() override {
        OrganisationFixture::SetUp();
        // Ample cash for demands of about a million, so that money does not decide the tests
        // below. The market cap test needs more and sets its own.
        m_team.m_record.m_cash = 10000000;
    }
    // A player under a big-league contract with years left.
    CPlayer* Contracted(int role, int position, int value, int years, int age = 30) {
        // Role 0 makes a fielder at the given position. For a pitcher the position argument is
        // ignored, so the 1 passed along with a pitching role has no effect.
        CPlayer* player = role ? NewPitcher(role, value) : NewPlayer(position, value);
        player->m_bigLeagueContract = 1;
        player->m_contractYearsLeft = years;
        player->m_salary = 1000000;
        player->m_age = static_cast<int16_t>(age);
        Sign(player, LEVEL_ACTIVE);
        return player;
    }
};

TEST_F(ContractExtensions, StartersAreNeededUntilSixGoodOnesAreSignedOn) {
    CPlayer* candidate = Contracted(1, 1, 300, 1);
    for (int k = 0; k < 4; ++k) Contracted(1, 1, 326, 2);
    Contracted(1, 1, 325, 2);  // not good
    m_team.BuildOrganisationList();
    // Four good starters are short of six: the 325 misses the bound by one, and the candidate's
    // own id keeps him out of the count. Position 11 asks for starters, 12 for relievers and 13
    // for closers.
    EXPECT_TRUE(TeamNeedsPosition(11, m_team, candidate->m_playerId));
    Contracted(1, 1, 400, 3);
    Contracted(1, 1, 400, 1)->m_extensionSalary = 500000;  // signed on through his extension
    // The two new starters are not in the working list until it is built again. With them the
    // count is 4 + 2 = 6.
    m_team.BuildOrganisationList();
    EXPECT_FALSE(TeamNeedsPosition(11, m_team, candidate->m_playerId));
    EXPECT_FALSE(TeamNeedsPosition(1, m_team, candidate->m_playerId));
}

TEST_F(ContractExtensions, ClosersCountAsGoodOnTheirOwnScale) {
    CPlayer* closer = Contracted(3, 1, 464, 2);
    m_team.BuildOrganisationList();
    // 464 x 0.7 is 324.8, which rounds to 325 and is one short of good.
    EXPECT_TRUE(TeamNeedsPosition(13, m_team, 0));
    closer->m_value = 465;  // 465 x 0.7 rounds to 326
    // The list is not rebuilt here: the question sees the player's changed value directly.
    EXPECT_FALSE(TeamNeedsPosition(13, m_team, 0));
    // Passing his own id leaves him out, so a closer cannot fill the need that his own departure
    // would open.
    EXPECT_TRUE(TeamNeedsPosition(13, m_team, closer->m_playerId));
}

TEST_F(ContractExtensions, ProspectsAreYoungTalentedAndGoodEnough) {
    CPlayer* shortstop = Contracted(0, 6, 260, 1, 24);
    shortstop->m_valueByRole[6] = 300;
    m_team.BuildOrganisationList();
    EXPECT_TRUE(m_team.HasProspectAtPosition(6, 0));
    EXPECT_FALSE(m_team.HasProspectAtPosition(6, shortstop->m_playerId));
    // One condition is broken at a time. The value goes back to 260 before the age is raised to
    // 25, so that the age alone is the reason for the second refusal.
    shortstop->m_value = 259;
    EXPECT_FALSE(m_team.HasProspectAtPosition(6, 0));
    shortstop->m_value = 260;
    shortstop->m_age = 25;
    EXPECT_FALSE(m_team.HasProspectAtPosition(6, 0));
    // A reliever's talent counts at 0.65: 462 x 0.65 rounds to 300, value at least 169.
    CPlayer* reliever = Contracted(2, 1, 169, 1, 22);
    // The value floor shrinks by the same factor as the talent: 260 x 0.65 is 169, exactly the
    // value he was given.
    reliever->m_valueByRole[6] = 462;
    m_team.BuildOrganisationList();
    EXPECT_TRUE(m_team.HasProspectAtPosition(12, 0));
}

TEST_F(ContractExtensions, StarsAndBetterPlayersAreAskedOnlyForFielders) {
    CPlayer* star = Contracted(0, 8, 351, 2);
    CPlayer* ace = Contracted(1, 1, 500, 2);
    CPlayer* other = Contracted(0, 8, 300, 2);
    // Asked before any list was built: the question fills the working list itself, and leaves the
    // active roster in it.
    EXPECT_TRUE(TeamHasStarAtPosition(8, m_team));
    EXPECT_EQ(m_team.m_players.GetSize(), 3);  // the active roster
    // The ace's 500 is far above the 351 that makes a star in center field, so the refusal comes
    // from the position and not from his value.
    EXPECT_FALSE(TeamHasStarAtPosition(11, m_team));
    star->m_value = 350;
    EXPECT_FALSE(TeamHasStarAtPosition(8, m_team));
    // The star question left its own list behind, so the organisation is listed again before
    // players are compared.
    m_team.BuildOrganisationList();
    EXPECT_TRUE(TeamHasBetterPlayer(8, m_team, *other));
    EXPECT_FALSE(TeamHasBetterPlayer(8, m_team, *star));
    EXPECT_FALSE(TeamHasBetterPlayer(11, m_team, *NewPitcher(1, 100)));
    (void)ace;
}

TEST_F(ContractExtensions, MarketCapsTheSalary) {
    m_team.m_record.m_marketSize = 3;
    // The cap itself still fits and one dollar more does not. It rises with the market size, and
    // at size 8 even fifty million passes.
    EXPECT_TRUE(SalaryFitsMarket(m_team, 5000000));
    EXPECT_FALSE(SalaryFitsMarket(m_team, 5000001));
    m_team.m_record.m_marketSize = 7;
    EXPECT_TRUE(SalaryFitsMarket(m_team, 9500000));
    EXPECT_FALSE(SalaryFitsMarket(m_team, 9500001));
    m_team.m_record.m_marketSize = 8;
    EXPECT_TRUE(SalaryFitsMarket(m_team, 50000000));
}

TEST_F(ContractExtensions, NeededPlayerIsExtendedWithItsNews) {
    CPlayer* shortstop = Contracted(0, 6, 300, 1);
    Contracted(0, 6, 250, 3);  // no better player, no prospect
    ScriptRandom({RandFor(1, 3), RandFor(2, 4)});
    m_team.OfferContractExtensions();
    ExpectScriptUsedUp();
    EXPECT_EQ(shortstop->m_extensionYears, 3);
    EXPECT_EQ(shortstop->m_extensionSalary, 1040000);
    EXPECT_EQ(shortstop->m_extension.m_bigLeague, 1);
    const std::string heading = "~\n\n6 Friday 4/14/2000 :\n";
    // The club's own file leaves out the club's name, while the league's file puts it in front.
    // Both carry the same heading and terms.
    EXPECT_EQ(News("news\\ttrans7.txt"), heading +
                                             "1    Sam Player1 has been signed to a contract extension,\n"
                                             "1     $1.040.000 per year, for 3 years.\n\n");
    EXPECT_EQ(News("news\\ltrans.txt"), heading +
                                            "1    Testville : Sam Player1 has been signed to a contract extension,\n"
                                            "1       $1.040.000 per year, for 3 years.\n\n");
}

TEST_F(ContractExtensions, OnlyLastYearVeteransWithoutAnExtensionAreConsidered) {
    // Each of the four fails on one point: two years left, an extension already agreed, too little
    // experience, and no year left.
    Contracted(0, 6, 300, 2);
    Contracted(0, 7, 300, 1)->m_extensionSalary = 900000;
    Contracted(0, 8, 300, 1)->m_experienceYears = 3;
    Contracted(0, 9, 300, 0);
    ScriptRandom({});
    m_team.OfferContractExtensions();
    EXPECT_EQ(News("news\\ttrans7.txt"), "");
}

TEST_F(ContractExtensions, OlderStarterNeedsAValueOf310UnlessNeeded) {
    CPlayer* veteran = Contracted(1, 1, 300, 1, 33);
    // Six good starters signed on beyond this year fill the need for starters without the veteran.
    for (int k = 0; k < 6; ++k) Contracted(1, 1, 400, 2);
    // Not needed, and no prospect: the first draw is made, then the age and value refuse him.
    ScriptRandom({RandFor(1, 3)});
    m_team.OfferContractExtensions();
    ExpectScriptUsedUp();
    EXPECT_EQ(veteran->m_extensionSalary, 0);

    // A reliever of the same age is not held back by that step.
    CPlayer* reliever = Contracted(2, 1, 300, 1, 33);
    // The veteran is still in his last year without an extension, so he takes the first draw again
    // and is refused again. The other two draws belong to the reliever.
    ScriptRandom({RandFor(1, 3), RandFor(1, 3), RandFor(3, 4)});
    m_team.OfferContractExtensions();
    ExpectScriptUsedUp();
    EXPECT_NE(reliever->m_extensionSalary, 0);
}

TEST_F(ContractExtensions, DemandAboveTheMarketCapIsNeverExtended) {
    m_team.m_record.m_marketSize = 3;
    // Cash far above the demand, so that the refusal can come only from the cap of 5,000,000 for
    // market size 3.
    m_team.m_record.m_cash = 100000000;
    CPlayer* star = Contracted(0, 6, 460, 1);  // asks 6,400,000
    // Both draws are favourable and both are used up, so the cap is applied after them.
    ScriptRandom({RandFor(2, 3), RandFor(4, 4)});
    m_team.OfferContractExtensions();
    ExpectScriptUsedUp();
    EXPECT_EQ(star->m_extensionSalary, 0);
}

TEST_F(ContractExtensions, HumanTeamOffersNothing) {
    m_team.m_record.m_humanControlled = 1;
    CPlayer* shortstop = Contracted(0, 6, 300, 1);
    // The same kind of shortstop is extended under computer control. Here the club stops before
    // the first draw.
    ScriptRandom({});
    m_team.OfferContractExtensions();
    EXPECT_EQ(shortstop->m_extensionSalary, 0);
    EXPECT_EQ(News("news\\ttrans7.txt"), "");
}

// A player is refused on a 3 of 3 unless his club needs him at his fielding position, and on a
// 1 of 4 however much it needs him.
struct CExtensionDrawCase {
    const char* m_name;
    // Sets the value of the second center fielder, and through it whether the club is in need.
    bool m_needed;
    std::vector<std::pair<int, int>> m_draws;  // as ScriptRandom takes them
    bool m_extended;
};

class ExtensionDraws : public ContractExtensions, public ::testing::WithParamInterface<CExtensionDrawCase> {};

TEST_P(ExtensionDraws, MeetTheirLines) {
    const CExtensionDrawCase& c = GetParam();
    // At 330 he is above either teammate, so there is no better player in any case and the cases
    // differ by need and draws alone.
    CPlayer* candidate = Contracted(0, 8, 330, 1);
    // A weaker center fielder signed on leaves the club in need; a good one (above 325) does not.
    Contracted(0, 8, c.m_needed ? 250 : 326, 2);
    ScriptRandom(c.m_draws);
    m_team.OfferContractExtensions();
    // The length of the script matters too: a player who is refused on the first draw must not
    // cause a second one.
    ExpectScriptUsedUp();
    EXPECT_EQ(candidate->m_extensionSalary != 0, c.m_extended);
}

// The case names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    ContractExtensions, ExtensionDraws,
    ::testing::Values(CExtensionDrawCase{"NeededOnThreeOfThree", true, {RandFor(3, 3), RandFor(2, 4)}, true},
                      CExtensionDrawCase{"NotNeededOnThreeOfThree", false, {RandFor(3, 3)}, false},
                      CExtensionDrawCase{"NotNeededOnTwoOfThree", false, {RandFor(2, 3), RandFor(2, 4)}, true},
                      CExtensionDrawCase{"NeededOnOneOfFour", true, {RandFor(2, 3), RandFor(1, 4)}, false},
                      CExtensionDrawCase{"NeededOnTwoOfFour", true, {RandFor(2, 3), RandFor(2, 4)}, true}),
    [](const ::testing::TestParamInfo<CExtensionDrawCase>& info) { return std::string(info.param.m_name); });

}  // namespace
