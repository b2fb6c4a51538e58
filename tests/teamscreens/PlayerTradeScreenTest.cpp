#include "teamscreens/PlayerTradeScreen.h"

#include <cstring>
#include <string>
#include <vector>

#include "CaseName.h"
#include "TeamScreenFixture.h"
#include "model/ComputerManager.h"
#include "model/League.h"

namespace {

constexpr int kAddOfferedX = 155, kAddWantedX = 485, kAddY = 240;
constexpr int kReceivingX = 480, kReceivingY = 93;
constexpr int kMakeTradeX = 400, kMakeTradeY = 510;
constexpr int kChooseX = 275, kChooseY = 575;   // the chooser's "Choose Player"
constexpr int kFirstRowX = 300, kFirstRowY = 182;

// Club 1 trades with club 2 of the fixture league, both in its one division.
class PlayerTrade : public TeamScreenTest {
protected:
    void SetUp() override {
        TeamScreenTest::SetUp();
        g_league->m_subLeagues[0].m_teams[0][0] = 1;
        g_league->m_subLeagues[0].m_teams[0][1] = 2;
        g_league->m_subLeagues[0].m_divisionCount = 1;
        m_team->BuildOrganisationList();
    }
    CPlayerTradeScreen& Open() {
        DrawnTexts().clear();
        m_trade = std::make_unique<CPlayerTradeScreen>(m_team.get());
        return *m_trade;
    }
    // "Add Player" of a side, then the first row of the chooser's list.
    static void AddFirstPlayer(int addX) {
        ClickAt(addX, kAddY);
        ClickAt(kChooseX, kChooseY);
        ClickAt(kFirstRowX, kFirstRowY);
    }
    // The team chooser answered by its first button (club 1) or its second (club 2).
    static void ChooseClub(int number) {
        ClickAt(kReceivingX, kReceivingY);
        if (number == 2) Headless::QueueKey(VK_RIGHT);
        Headless::QueueKey(VK_RETURN);
    }
    std::unique_ptr<CPlayerTradeScreen> m_trade;
};

TEST_F(PlayerTrade, TheReceivingSideNeedsAClubOtherThanTheUsersOwn) {
    Open();
    EXPECT_TRUE(DrawnAt("None Selected !", 550, 85));
    ClickAt(kAddWantedX, kAddY);
    Yes();
    ChooseClub(1);
    Yes();
    Leave();
    RunToTheEnd(*m_trade);
    EXPECT_NE(LastDrawn("Choose a Team first !"), nullptr);
    EXPECT_NE(LastDrawn("This is your own team !"), nullptr);
    EXPECT_EQ(m_trade->m_partnerTeam, nullptr);
    EXPECT_EQ(m_trade->m_proposal.m_receivingTeam, 0);

    // A chooser closed with the window changes nothing either.
    Open();
    ClickAt(kReceivingX, kReceivingY);
    Headless::QueueClose();
    m_trade->Run();
    EXPECT_EQ(m_trade->m_partnerTeam, nullptr);
}

TEST_F(PlayerTrade, BothSidesShowTheAnswerAndAnAcceptedTradeIsMade) {
    SetClub(2, true);
    Open();
    AddFirstPlayer(kAddOfferedX);
    AddFirstPlayer(kAddOfferedX);   // the same player again
    Yes();
    ChooseClub(2);
    AddFirstPlayer(kAddWantedX);
    Leave();
    RunToTheEnd(*m_trade);
    EXPECT_NE(LastDrawn("Player is already in the list !"), nullptr);
    const int offered = m_trade->m_proposal.m_offeredIds[0];
    const int wanted = m_trade->m_proposal.m_wantedIds[0];
    ASSERT_NE(offered, 0);
    ASSERT_NE(wanted, 0);
    EXPECT_EQ(m_trade->m_proposal.m_offeredIds[1], 0);
    EXPECT_TRUE(DrawnAt("Club2 Comments :", 400, 310));
    EXPECT_TRUE(DrawnAt("That's a good offer !", 400, 330));
    EXPECT_TRUE(DrawnAt("Player 1 :", 110, 110));

    // A new receiving club empties the wanted side and keeps the offered one.
    ChooseClub(2);
    Leave();
    RunToTheEnd(*m_trade);
    EXPECT_EQ(m_trade->m_proposal.m_wantedIds[0], 0);
    EXPECT_EQ(m_trade->m_proposal.m_offeredIds[0], offered);

    AddFirstPlayer(kAddWantedX);
    ClickAt(kMakeTradeX, kMakeTradeY);
    RunToTheEnd(*m_trade);
    CTeam one, two;
    one.ReadRecord(1);
    two.ReadRecord(2);
    EXPECT_EQ(one.PlayerLevel(offered), LEVEL_NONE);
    EXPECT_NE(two.PlayerLevel(offered), LEVEL_NONE);
    EXPECT_NE(one.PlayerLevel(wanted), LEVEL_NONE);
}

// The other club takes "Make Trade" as its answer; a club without room in its organisation for
// what it would get stops the trade: the user is told which club, nobody moves, nothing is
// written, and the screen stays with the proposal for the user to change.
TEST_F(PlayerTrade, ATradeAClubHasNoRoomForIsToldAndTheScreenStays) {
    struct FullCase {
        const char* name;
        int fullClub;
        std::vector<int> offered, wanted;
        const char* line;
    };
    const FullCase cases[] = {
        {"the receiving club gets two for one", 2, {1, 2}, {26}, "Club2 : the organisation is full !"},
        {"the user's club gets two for one", 1, {1}, {26, 27}, "Club1 : the organisation is full !"},
    };
    for (const FullCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        SetClub(2, true);
        ASSERT_NO_FATAL_FAILURE(FillOrganisation(c.fullClub));
        m_team->ReadRecord(1);
        Open();
        ChooseClub(2);
        Leave();
        RunToTheEnd(*m_trade);
        for (size_t i = 0; i < c.offered.size(); ++i) m_trade->m_proposal.m_offeredIds[i] = c.offered[i];
        for (size_t i = 0; i < c.wanted.size(); ++i) m_trade->m_proposal.m_wantedIds[i] = c.wanted[i];
        m_trade->Draw();
        ASSERT_TRUE(DrawnAt("That's a good offer !", 400, 330));
        const std::string before = TeamsFile();
        const CTradeProposalRecord proposal = m_trade->m_proposal;
        DrawnTexts().clear();
        ClickAt(kMakeTradeX, kMakeTradeY);
        Yes();     // the message
        Leave();   // the screen is still there to leave
        RunToTheEnd(*m_trade);
        EXPECT_NE(LastDrawn("The trade cannot be made !"), nullptr);
        EXPECT_NE(LastDrawn(c.line), nullptr);
        EXPECT_NE(LastDrawn("Player Trade"), nullptr) << "the screen is drawn again after the message";
        EXPECT_EQ(TeamsFile(), before);
        EXPECT_EQ(std::memcmp(&proposal, static_cast<const CTradeProposalRecord*>(&m_trade->m_proposal), sizeof proposal), 0);
        for (int id : c.offered) EXPECT_TRUE(InClub(1, id)) << id;
        for (int id : c.wanted) EXPECT_TRUE(InClub(2, id)) << id;
    }
}

// A computer club asked for its best players for one of ours refuses, and only then.
TEST_F(PlayerTrade, ARefusedOfferShowsItsReasonsAndNoTradeButton) {
    SetClub(2, false);
    Open();
    ChooseClub(2);
    Leave();
    RunToTheEnd(*m_trade);
    m_trade->m_proposal.m_offeredIds[0] = 25;   // a reliever
    for (int i = 0; i < kTradeSlots; ++i) m_trade->m_proposal.m_wantedIds[i] = 26 + i;
    DrawnTexts().clear();
    m_trade->Draw();
    EXPECT_TRUE(DrawnAt("Club2 Comments :", 400, 310));
    EXPECT_EQ(LastDrawn("That's a good offer !"), nullptr);
    EXPECT_TRUE(DrawnAt("This trade would hurt our team !", 400, 330) ||
                DrawnAt("We cannot afford the contracts of the offered players !", 400, 330));
    for (const ButtonRow& row : ButtonRows(m_trade->m_buttons)) EXPECT_NE(row.command, 4);
}

// The comments list the overall reason, then offered slots of reason 1, wanted of 2, offered of 3
// and wanted of 4, 17 pixels apart; a human-managed club accepts and its reasons still show.
TEST_F(PlayerTrade, ReasonLinesStandInTheirOrder) {
    SetClub(2, true);
    CPlayer* veteran = FindPlayer(1);   // club 1's catcher: old and costly
    veteran->m_age = 37;
    veteran->m_salary = 1500000;
    veteran->m_bigLeagueContract = 1;
    veteran->WriteRecord(1);
    CPlayer* prospect = FindPlayer(27);   // a young talent of club 2
    prospect->m_age = 21;
    prospect->m_valueByRole[6] = 380;
    prospect->WriteRecord(27);
    Open();
    ChooseClub(2);
    Leave();
    RunToTheEnd(*m_trade);
    m_trade->m_proposal.m_offeredIds[0] = 1;
    m_trade->m_proposal.m_wantedIds[0] = 26;   // club 2's only catcher
    m_trade->m_proposal.m_wantedIds[1] = 27;
    DrawnTexts().clear();
    m_trade->Draw();
    const CTradeEvaluation verdict = m_trade->m_proposal.Evaluate();
    ASSERT_TRUE(verdict.m_accepted);
    std::vector<std::string> expected = {"That's a good offer !"};
    constexpr const char* WORDS[] = {"", "We don't need ", "We won't trade ", "We don't want ", "We cannot trade "};
    for (int reason = 1; reason <= 4; ++reason)
        for (int i = 0; i < kTradeSlots; ++i) {
            const bool offered = reason % 2 == 1;
            if (verdict.m_playerReasons[(offered ? 0 : kTradeSlots) + i] != reason) continue;
            const int id = offered ? m_trade->m_proposal.m_offeredIds[i] : m_trade->m_proposal.m_wantedIds[i];
            expected.push_back(std::string(WORDS[reason]) + "T" + (id > 25 ? "2" : "1") + " Player" +
                               std::to_string(id) + ".");
        }
    EXPECT_GE(expected.size(), 3u);
    for (size_t k = 0; k < expected.size(); ++k)
        EXPECT_TRUE(DrawnAt(expected[k].c_str(), 400, int(330 + 17 * k))) << expected[k];
}

// One answer of the computer-managed club 2 to club 1's offer of one player for one: what the
// case changes of the players (in memory, where the verdict reads them) and whether the league
// runs its finances, and the comment lines it shows under "Club2 Comments :".
struct VerdictCase {
    const char* name;
    void (*arrange)();
    int offered;
    int wanted;
    bool financialSystem;
    std::vector<std::string> lines;
};

void PrintTo(const VerdictCase& c, std::ostream* out) { *out << c.name; }

void SetValue(int id, int value) { FindPlayer(id)->m_value = int16_t(value); }

// Club 1's first baseman (2) for club 2's (27; club 2 has a second one, 35, and one catcher, 26).
const VerdictCase VERDICT_CASES[] = {
    {"even swap", [] {}, 2, 27, false, {"That's a good offer !"}},
    {"better player wanted", [] { FindPlayer(27)->m_valueByRole[7] = 500; }, 2, 27, false,
     {"This trade would hurt our team !"}},
    {"contract beyond the payroll",
     [] {
         CPlayer& offered = *FindPlayer(2);
         offered.m_bigLeagueContract = 1;
         offered.m_salary = 90000000;
     },
     2, 27, true, {"We cannot afford the contracts of the offered players !"}},
    {"not needed",
     [] {
         SetValue(2, 400);   // a star offered where club 2 has one already, for a weak player
         SetValue(35, 400);
         SetValue(27, 250);
     },
     2, 27, false, {"This trade would hurt our team !", "We don't need T1 Player2."}},
    {"untouchable",
     [] {
         CPlayer& prospect = *FindPlayer(27);
         prospect.m_age = 21;
         prospect.m_valueByRole[6] = 380;
     },
     2, 27, false, {"This trade would hurt our team !", "We won't trade T2 Player27."}},
    {"unwanted contract",
     [] {
         CPlayer& veteran = *FindPlayer(2);
         veteran.m_age = 37;
         veteran.m_bigLeagueContract = 1;
         veteran.m_salary = 1500000;
     },
     2, 27, false, {"This trade would hurt our team !", "We don't want T1 Player2."}},
    {"cannot spare", [] {}, 2, 26, false, {"This trade would hurt our team !", "We cannot trade T2 Player26."}},
};

class TradeVerdict : public PlayerTrade, public ::testing::WithParamInterface<VerdictCase> {};

// The lines stand 17 pixels apart from y 330 in that order and no other; "Make Trade" only when
// the club accepts.
TEST_P(TradeVerdict, TheCommentsGiveTheClubsReason) {
    const VerdictCase& c = GetParam();
    SetClub(2, false);
    g_league->m_financialSystem = c.financialSystem ? 1 : 0;
    c.arrange();
    Open();
    ChooseClub(2);
    Leave();
    RunToTheEnd(*m_trade);
    m_trade->m_proposal.m_offeredIds[0] = c.offered;
    m_trade->m_proposal.m_wantedIds[0] = c.wanted;
    DrawnTexts().clear();
    m_trade->Draw();
    std::vector<std::string> shown;
    for (const CDrawnText& text : DrawnTexts())
        if (text.m_x == 400 && text.m_y >= 330 && text.m_y < 450) {
            EXPECT_EQ(text.m_y, int(330 + 17 * shown.size())) << text.m_text.c_str();
            shown.push_back(text.m_text.c_str());
        }
    EXPECT_EQ(shown, c.lines);
    bool makeTrade = false;
    for (const ButtonRow& row : ButtonRows(m_trade->m_buttons)) makeTrade |= row.command == 4;
    EXPECT_EQ(makeTrade, c.lines.front() == "That's a good offer !");
}

INSTANTIATE_TEST_SUITE_P(Reasons, TradeVerdict, ::testing::ValuesIn(VERDICT_CASES),
                         [](const ::testing::TestParamInfo<VerdictCase>& info) { return CaseName(info.param.name); });

TEST_F(PlayerTrade, ClearedSlotsKeepTheirNumbersAndTheRowsCloseUp) {
    Open();
    m_trade->m_proposal.m_offeredIds[0] = 1;
    m_trade->m_proposal.m_offeredIds[1] = 2;
    m_trade->m_proposal.m_offeredIds[2] = 3;
    m_trade->Draw();
    ClickAt(350, 110 + 22 + 10);   // "Clear" of the second row
    Leave();
    RunToTheEnd(*m_trade);
    EXPECT_EQ(m_trade->m_proposal.m_offeredIds[1], 0);
    EXPECT_TRUE(DrawnAt("Player 1 :", 110, 110));
    EXPECT_TRUE(DrawnAt("Player 3 :", 110, 132));
    EXPECT_EQ(LastDrawn("Club2 Comments :"), nullptr);
}

}  // namespace
