#include "transactions/screens/TradeOfferScreen.h"

#include <algorithm>

#include "teamscreens/TeamScreenFixture.h"
#include "transactions/screens/TradeOffers.h"
#include "transactions/TradeProposal.h"
#include "ui/Window.h"

namespace {

constexpr int kButtonX = 400, kAcceptY = 405, kDeclineY = 430;

// Club 2 (players 26..50) makes offers to club 1 (players 1..25).
class TradeOffers : public TeamScreenTest {
protected:
    static void Offer(std::initializer_list<int> offered, std::initializer_list<int> wanted, int from = 2, int to = 1) {
        CTradeProposal proposal;
        int k = 0;
        for (int id : offered) proposal.m_offeredIds[k++] = id;
        k = 0;
        for (int id : wanted) proposal.m_wantedIds[k++] = id;
        proposal.m_offeringTeam = from;
        proposal.m_receivingTeam = to;
        ASSERT_TRUE(AppendTradeProposal(proposal));
    }
    static bool Closed(int recordNumber) {
        CTradeProposal proposal;
        proposal.Read(recordNumber);
        return proposal.m_closed != 0;
    }
    static int BoxesShown() { return TimesDrawn("TRADE OFFER") / 2; }
};

TEST_F(TradeOffers, TheBoxShowsBothSidesAsPlayerButtons) {
    Offer({26, 27}, {1});
    CTradeProposal proposal;
    proposal.Read(1);
    CTradeOfferScreen box(&proposal);
    EXPECT_TRUE(DrawnAt("Club2 offers ...", 400, 215));
    EXPECT_TRUE(DrawnAt("For ...", 400, 280));
    const std::vector<ButtonRow> rows = ButtonRows(box.m_buttons);
    ASSERT_EQ(rows.size(), 6u);
    const CPlayer& first = *FindPlayer(26);
    const CString caption = PositionAbbrev(first.m_position) + " T2 Player26";
    EXPECT_EQ(rows[0], (ButtonRow{126, caption.c_str(), 320, 235, 480, 255}));
    EXPECT_EQ(rows[1].top, 256);
    EXPECT_EQ(rows[2].command, 101);
    EXPECT_EQ(rows[2].top, 300);
    EXPECT_EQ(rows[3], (ButtonRow{1, "Accept Offer", 325, 395, 475, 415}));
    EXPECT_EQ(rows[5], (ButtonRow{CMD_QUIT, "Check Later Again", 325, 445, 475, 465}));
    EXPECT_EQ(FocusedButton(box.m_buttons), 0);
}

// Back from the screen of a player of the offer, the box stands again over the screen it was
// shown over, not over what the player's screen left.
TEST_F(TradeOffers, BackFromAPlayerOfTheOfferDrawsTheBoxOverTheScreenUnderIt) {
    Offer({26}, {1});
    CTradeProposal proposal;
    proposal.Read(1);
    CTradeOfferScreen box(&proposal);
    const CSurface first = g_backBuffer;
    ClickAt(400, 245);   // the player offered: his screen, left at once, and then the box
    EXPECT_EQ(box.Run(), CTradeOfferScreen::CHECK_LATER);
    EXPECT_TRUE(Headless::RanDry());
    EXPECT_TRUE(std::equal(first.Pixels(), first.Pixels() + 800 * 600, g_backBuffer.Pixels()));
}

TEST_F(TradeOffers, EachPendingOfferIsShownInFileOrderAndEscLeavesItPending) {
    Offer({26}, {1});
    Offer({27}, {2}, 2, 2);   // to club 2 itself's number: not club 1's
    Offer({28}, {3});
    Leave();                       // the first: later
    ClickAt(kButtonX, kDeclineY);  // the third: declined
    ReviewTradeOffers(1);
    EXPECT_EQ(BoxesShown(), 2);
    EXPECT_FALSE(Closed(1));
    EXPECT_FALSE(Closed(2));
    EXPECT_TRUE(Closed(3));
    EXPECT_TRUE(InClub(1, 1));
    EXPECT_FALSE(Headless::RanDry());
}

TEST_F(TradeOffers, AnAcceptedOfferIsCarriedOutAndClosesTheOffersItOvertakes) {
    Offer({26}, {1});
    Offer({28}, {1});
    ClickAt(kButtonX, kAcceptY);
    ReviewTradeOffers(1);
    EXPECT_EQ(BoxesShown(), 1);
    EXPECT_TRUE(Closed(1));
    EXPECT_TRUE(Closed(2));
    EXPECT_TRUE(InClub(1, 26));
    EXPECT_TRUE(InClub(2, 1));
}

// An accepted offer that cannot be carried out is told with its reason and nobody moves; one
// that waits only for room in a club stays pending, one that can never be made is closed.
TEST_F(TradeOffers, AnAcceptedOfferThatCannotBeMadeIsToldAndNobodyMoves) {
    struct RefusedCase {
        const char* name;
        int fullClub;   // 0: none
        std::vector<int> offered, wanted;
        const char* line;
        bool closed;
    };
    const RefusedCase cases[] = {
        {"the user's club gets two for one", 1, {26, 27}, {1}, "Club1 : the organisation is full !", false},
        {"the offering club gets two for one", 2, {26}, {1, 2}, "Club2 : the organisation is full !", false},
        {"a player named twice", 0, {26, 26}, {1}, "It is no trade between two teams !", true},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.fullClub != 0) {
            ASSERT_NO_FATAL_FAILURE(FillOrganisation(c.fullClub));
        }
        CTradeProposal proposal;
        for (size_t k = 0; k < c.offered.size(); ++k) proposal.m_offeredIds[k] = c.offered[k];
        for (size_t k = 0; k < c.wanted.size(); ++k) proposal.m_wantedIds[k] = c.wanted[k];
        proposal.m_offeringTeam = 2;
        proposal.m_receivingTeam = 1;
        ASSERT_TRUE(AppendTradeProposal(proposal));
        const std::string before = TeamsFile();
        ClickAt(kButtonX, kAcceptY);
        Yes();   // the message
        ReviewTradeOffers(1);
        EXPECT_FALSE(Headless::RanDry());
        EXPECT_NE(LastDrawn("The trade cannot be made !"), nullptr);
        EXPECT_NE(LastDrawn(c.line), nullptr);
        EXPECT_EQ(TeamsFile(), before);
        EXPECT_EQ(Closed(1), c.closed);
        for (int id : c.offered) EXPECT_TRUE(InClub(2, id)) << id;
        for (int id : c.wanted) EXPECT_TRUE(InClub(1, id)) << id;
    }
}

// An offer of a player who has left the offering club since can never be made: closed unseen.
TEST_F(TradeOffers, AStaleOfferIsClosedWithoutBeingShown) {
    Offer({3}, {1});   // player 3 is club 1's own
    ReviewTradeOffers(1);
    EXPECT_EQ(BoxesShown(), 0);
    EXPECT_TRUE(Closed(1));
    EXPECT_TRUE(InClub(1, 1));
}

TEST_F(TradeOffers, APlayerButtonShowsHimAndReturnsToTheBox) {
    Offer({26}, {1});
    ClickAt(kButtonX, 245);
    Leave();                      // the player screen
    ClickAt(kButtonX, kDeclineY);
    ReviewTradeOffers(1);
    EXPECT_EQ(BoxesShown(), 2);   // drawn again after the player screen
    EXPECT_TRUE(Closed(1));
    EXPECT_TRUE(InClub(1, 1));
}

}  // namespace
