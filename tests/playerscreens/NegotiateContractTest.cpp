/*
 * Tests contract talks from the rules up to the screen: the wording and choice of a player's
 * answer, what SubmitOffer does to players, clubs, news and files, and the screen driven by queued
 * clicks and keys. The tests share the fixture's in-memory copy of club 1, the global player list
 * and league, and the files of the league folder. Random draws are scripted where the wording
 * depends on them. Screen tests queue their input first and then call Run, which works through it.
 */
#include "playerscreens/NegotiateContractScreen.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "PlayerScreenFixture.h"
#include "core/Folders.h"
#include "model/Contracts.h"
#include "model/Team.h"
#include "platform/Paths.h"
#include "playerscreens/ContractOffer.h"
#include "tests/GoldenFile.h"
#include "ScriptedDraws.h"
#include "ui/Input.h"

namespace {

// Click places of the screen's buttons.
constexpr int kSalaryX = 330, kSalaryY = 335;
constexpr int kYearsX = 330, kYearsY = 360;
constexpr int kSignX = 400, kSignY = 525;
constexpr int kAnswerY = 445;

// A missing file reads as an empty text, so a comparison with "" holds whether the file is absent
// or empty.
std::string FileText(const char* leagueFile) {
    std::ifstream in(ResolvePath(LeagueFilePath(leagueFile)), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Every file of the league folder with its bytes.
std::map<std::string, std::string> FolderBytes() {
    // Keyed by path, so comparing two maps shows files added or removed as well as changed bytes.
    std::map<std::string, std::string> files;
    const std::string folder = ResolvePath(g_programFolder + g_leagueName);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().string()] = std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    return files;
}

class Negotiation : public PlayerScreenTest {
protected:
    void SetUp() override {
        PlayerScreenTest::SetUp();
        m_team.ReadRecord(1);
        // Only this copy gets the money; club 1's record on disk is not rewritten here. Tests that
        // need a poor club lower the figure before making the offer or opening the screen.
        m_team.m_record.m_cash = 50000000;
    }
    // A free agent of six years' experience, player 51, in g_players and players.dat.
    CPlayer* FreeAgent() {
        CPlayer* p = game_fixture::MakePlayer(51, 3, 5);
        p->m_experienceYears = 6;
        p->m_unsigned = 1;
        g_players.Add(p);
        // The record has to exist on disk as well, because tests read player 51 back from the file
        // to see what an offer stored.
        p->WriteRecord(51);
        return p;
    }
    // An offer the free agent takes outside the free-agent period: one year, eight times his demand.
    static CContractTerms GenerousOffer(const CPlayer& p) {
        CContractTerms offer{};
        offer.m_bigLeague = 1;
        // One year is needed: outside the free-agent period he turns down two years even at this
        // salary.
        offer.m_years = 1;
        offer.m_salary = 8 * ContractDemand(p, false).m_salary + 100;
        return offer;
    }
    // A player under contract with club 1 who is open to an extension.
    CPlayer* ContractPlayer() {
        // Changed in memory only. Record 3 on disk gets the new values when an offer is stored.
        CPlayer* p = FindPlayer(3);
        p->m_bigLeagueContract = 1;
        p->m_contractYearsLeft = 2;
        p->m_salary = 200000;
        return p;
    }
    std::unique_ptr<CNegotiateContractScreen> OpenNegotiation(CPlayer* p, bool extension) {
        // The constructor already draws the screen, so the old texts go first; tests then check
        // the drawing without calling Run.
        DrawnTexts().clear();
        return std::make_unique<CNegotiateContractScreen>(&m_team, p, extension);
    }
    static void Type(int x, int y, const char* text) {
        // The click opens the amount's input, and Return ends the typed text. All of it is queued
        // and takes effect when the screen runs.
        ClickAt(x, y);
        Headless::QueueText(text);
        Headless::QueueKey(VK_RETURN);
    }
    // The line drawn last at the commentary's place.
    static CString Answer() {
        const auto& texts = DrawnTexts();
        for (auto it = texts.rbegin(); it != texts.rend(); ++it)
            if (it->m_x == 400 && it->m_y == kAnswerY) return it->m_text;
        return CString();
    }

    CTeam m_team;
};

TEST(ContractVerdicts, TwoWordedVerdictsFlipOnceAndTheOthersDrawNothing) {
    const struct {
        int verdict;
        const char* first;
        const char* second;
    } cases[] = {
        {0, "That's a good offer !", "OK, let's make a deal !"},
        {1, "I want more money !", "The amount of $ is not enough !"},
        {2, "I don't want so many years !", "I don't want to be tied up so long !"},
        {3, "I won't last that long anyway ... ", nullptr},
        {4, "I want more years !", "I want a longer contract !"},
        {5, "I want to test free agency !", "I would like to test the market next year !"},
        {6, "I won't sign with your team again.", nullptr},
    };
    for (const auto& c : cases) {
        // A verdict with a single wording must not use up a draw, so it runs against an empty
        // script.
        if (!c.second) {
            CScriptedDraws none;
            EXPECT_STREQ(VerdictLine(c.verdict), c.first);
            continue;
        }
        {
            // The pair scripts a two-way draw that comes out as 1, which picks the first wording;
            // 2 picks the second. The inner block ends this script before the next one is set up.
            CScriptedDraws heads({{2, 1}});
            EXPECT_STREQ(VerdictLine(c.verdict), c.first);
        }
        CScriptedDraws tails({{2, 2}});
        EXPECT_STREQ(VerdictLine(c.verdict), c.second);
    }
}

TEST_F(Negotiation, PlayedForTeamComparesWholeAbbreviations) {
    CPlayer* p = FindPlayer(4);
    const struct {
        const char* teams;       // the current row's text; null: every row dated
        const char* abbreviation;
        bool played;
    } cases[] = {
        {nullptr, "C1", false},     {" C1", "C1", true},     {" C2 C1", "C1", true}, {" C2 C1", "C2", true},
        {" C2", "C1", false},       {" c1", "C1", true},     {" C1", "", false},     {"", "", false},
        {" NYM", "NY", false},      {" NY NYM", "NYM", true}, {" C11", "C1", false},
    };
    for (const auto& c : cases) {
        // A year of 0 marks the current season's row. Dating every row first leaves none, and row
        // 3 then becomes the current one, which shows that the row is searched for and not assumed
        // to be the first.
        for (auto& row : p->m_batHistory) row.m_year = 1999;
        if (c.teams) {
            p->m_batHistory[3].m_year = 0;
            TextToField(c.teams, p->m_batHistory[3].m_teams, sizeof p->m_batHistory[3].m_teams);
        }
        TextToField(c.abbreviation, m_team.m_record.m_abbreviation, sizeof m_team.m_record.m_abbreviation);
        // Names are separated by spaces and compared whole, ignoring case. " NYM" does not match
        // NY and " C11" does not match C1, as a plain text search would; in " NY NYM" the shorter
        // name must not end the search for NYM. An empty abbreviation matches nothing.
        EXPECT_EQ(HasPlayedForTeam(*p, m_team), c.played) << (c.teams ? c.teams : "(dated)") << " / " << c.abbreviation;
    }
    // A pitcher is read from his pitching rows.
    CPlayer* pitcher = FindPlayer(15);
    for (auto& row : pitcher->m_pitHistory) row.m_year = 1999;
    for (auto& row : pitcher->m_batHistory) row.m_year = 0;
    // The batting rows would say yes and the pitching rows no, so the first check fails if the
    // wrong table is read. The same text in a current pitching row then turns the answer.
    TextToField(" C1", pitcher->m_batHistory[0].m_teams, sizeof pitcher->m_batHistory[0].m_teams);
    TextToField("C1", m_team.m_record.m_abbreviation, sizeof m_team.m_record.m_abbreviation);
    EXPECT_FALSE(HasPlayedForTeam(*pitcher, m_team));
    pitcher->m_pitHistory[0].m_year = 0;
    TextToField(" C1", pitcher->m_pitHistory[0].m_teams, sizeof pitcher->m_pitHistory[0].m_teams);
    EXPECT_TRUE(HasPlayedForTeam(*pitcher, m_team));
}

TEST_F(Negotiation, OpenToExtensionUnlessEitherRuleHolds) {
    const struct {
        int value, age, birthDay, market;
        double behind;
        int played;
        bool open;
    } cases[] = {
        {402, 30, 2, 5, 10.5, 30, false},  // rule 1
        {402, 30, 2, 6, 10.5, 30, true},   // market too big
        {402, 30, 2, 5, 10.0, 30, true},   // not more than 10 behind
        {403, 30, 2, 5, 10.5, 30, true},   // not divisible by 3
        {399, 30, 2, 5, 10.5, 30, true},   // 399 is not above 400
        {300, 30, 3, 9, 0.5, 21, false},   // rule 2: (30 + 3) % 4 == 1
        {300, 30, 3, 9, 0.5, 20, true},    // not more than 20 games
        {300, 30, 3, 9, 0.0, 30, true},    // not behind
        {300, 30, 4, 9, 0.5, 30, true},
    };
    CPlayer* p = FindPlayer(5);
    // Rule 1 needs a value above 400 that divides by 3, a market of 5 or less and more than 10
    // games behind. Rule 2 needs (age + birth day) % 4 == 1, more than 20 games played and a club
    // that is behind. Each open row breaks one condition of its rule: 403 leaves a remainder of 1,
    // 399 divides by 3 but is too low, and (30 + 4) % 4 is 2.
    for (const auto& c : cases) {
        p->m_value = static_cast<uint16_t>(c.value);
        p->m_age = static_cast<int16_t>(c.age);
        p->m_birthDay = static_cast<int16_t>(c.birthDay);
        m_team.m_record.m_marketSize = static_cast<uint8_t>(c.market);
        m_team.m_record.m_gamesBehind = c.behind;
        m_team.m_record.m_gamesPlayed = static_cast<uint8_t>(c.played);
        EXPECT_EQ(IsOpenToExtension(*p, m_team), c.open) << c.value << " " << c.birthDay << " " << c.behind;
    }
}

TEST_F(Negotiation, AnswerIsTheDemandUntilTheOfferIsCompleteAndAlwaysDuringFreeAgency) {
    CPlayer* agent = FreeAgent();
    const CContractTerms demand = ContractDemand(*agent, false);
    const CString demandLine = "I would like $" + IntToGroupedText(demand.m_salary) + " per year, over " +
                               IntToText(demand.m_years) + " years.";
    CContractTerms offer = GenerousOffer(*agent);
    {
        // Stating the demand uses no draw, so an empty script is enough for both answers in this
        // block.
        CScriptedDraws none;
        // The last two arguments are the extension flag and whether the offer is complete. Even a
        // generous offer is not judged while it is incomplete.
        const CContractAnswer incomplete = ContractAnswer(*agent, &m_team, offer, false, false);
        EXPECT_STREQ(incomplete.m_line, demandLine);
        EXPECT_FALSE(incomplete.m_accepted);
        g_league->m_freeAgentPeriod = 1;
        // Taken again with the period flag set, so that the expected line does not rest on the
        // figure from before.
        const CContractTerms periodDemand = ContractDemand(*agent, false);
        const CContractAnswer during = ContractAnswer(*agent, &m_team, offer, false, true);
        EXPECT_STREQ(during.m_line, "I would like $" + IntToGroupedText(periodDemand.m_salary) + " per year, over " +
                                        IntToText(periodDemand.m_years) + " years.");
        EXPECT_FALSE(during.m_accepted);
        // The cases below are judged outside the period, so the flag has to be cleared again.
        g_league->m_freeAgentPeriod = 0;
    }
    {
        CScriptedDraws heads({{2, 2}});
        const CContractAnswer accepted = ContractAnswer(*agent, &m_team, offer, false, true);
        EXPECT_STREQ(accepted.m_line, "OK, let's make a deal !");
        EXPECT_TRUE(accepted.m_accepted);
    }
    {
        // Two years outside the free-agent period: too many for a new contract.
        offer.m_years = 2;
        CScriptedDraws heads({{2, 1}});
        const CContractAnswer refused = ContractAnswer(*agent, &m_team, offer, false, true);
        EXPECT_STREQ(refused.m_line, "I don't want so many years !");
        EXPECT_FALSE(refused.m_accepted);
    }
    {
        // He played for the club this season: no draw, whatever the offer.
        offer.m_years = 1;
        for (auto& row : agent->m_batHistory) row.m_year = 1999;
        agent->m_batHistory[0].m_year = 0;
        // The club stands second in the list, so each name of the row has to be looked at. This
        // refusal comes before the offer is judged: the same one-year offer was accepted above.
        TextToField(" C9 C1", agent->m_batHistory[0].m_teams, sizeof agent->m_batHistory[0].m_teams);
        CScriptedDraws none;
        const CContractAnswer again = ContractAnswer(*agent, &m_team, offer, false, true);
        EXPECT_STREQ(again.m_line, "I won't sign with your team again.");
        EXPECT_FALSE(again.m_accepted);
    }
}

TEST_F(Negotiation, ExtensionOfAPlayerNotOpenToItWantsToTestTheMarketBelowAFifthOfHisDemand) {
    CPlayer* p = ContractPlayer();
    // (30 + 3) % 4 is 1, and with 40 games played and 3 games behind, rule 2 closes him to an
    // extension.
    p->m_age = 30;
    p->m_birthDay = 3;
    m_team.m_record.m_gamesBehind = 3.0;
    m_team.m_record.m_gamesPlayed = 40;
    ASSERT_FALSE(IsOpenToExtension(*p, m_team));
    const CContractTerms demand = ContractDemand(*p, true);
    CContractTerms offer{};
    offer.m_bigLeague = 1;
    offer.m_years = demand.m_years;
    // Just under a fifth, in whole numbers: a demand of 1,000,000 gives 199,999.
    offer.m_salary = demand.m_salary / 5 - 1;
    {
        // With the offer still incomplete he gives one fixed line in place of his demand, without
        // a draw.
        CScriptedDraws none;
        EXPECT_STREQ(ContractAnswer(*p, &m_team, offer, true, false).m_line,
                     "I will probably test the market. But let me hear your offer.");
    }
    // One script serves both answers below in order: the first draw picks the second wording about
    // the market, the next one the first wording of the good offer. An extra draw in between would
    // shift them.
    CScriptedDraws tails({{2, 2}, {2, 1}});
    EXPECT_STREQ(ContractAnswer(*p, &m_team, offer, true, true).m_line, "I would like to test the market next year !");
    // Not being open to an extension does not rule one out: at his full demand the offer is judged
    // as usual and accepted.
    offer.m_salary = demand.m_salary;
    const CContractAnswer judged = ContractAnswer(*p, &m_team, offer, true, true);
    EXPECT_STREQ(judged.m_line, "That's a good offer !");
    EXPECT_TRUE(judged.m_accepted);
}

TEST_F(Negotiation, SigningJoinsTheClubWithItsNews) {
    CPlayer* agent = FreeAgent();
    CContractTerms offer = GenerousOffer(*agent);
    // A fixed salary keeps the golden news text independent of how the demand is calculated.
    offer.m_salary = 750000;
    const COfferResult result = SubmitOffer(m_team, *agent, offer, false);
    EXPECT_EQ(result.m_outcome, OfferOutcome::Signed);
    CPlayer stored;
    // Read back from the file, so these checks cover what was stored and not just the object in
    // memory.
    stored.ReadRecord(51);
    EXPECT_EQ(stored.m_unsigned, 0);
    EXPECT_EQ(stored.m_salary, 750000);
    EXPECT_EQ(stored.m_contractYearsLeft, 1);
    EXPECT_EQ(stored.m_bigLeagueContract, 1);
    EXPECT_EQ(stored.m_contractTeam, 0);
    CTeam club;
    // Read afresh, because the club's record must have been saved too and not only changed in
    // m_team.
    club.ReadRecord(1);
    EXPECT_NE(club.PlayerLevel(51), -1);
    bool inOrganisation = false;
    // The flag collects over all 250 slots, since the player may land in whichever one was free.
    for (int slot = 0; slot < 250; ++slot) inOrganisation |= club.m_record.m_rosterSlots[slot] == 51;
    EXPECT_TRUE(inOrganisation);
    // Both news files go into one golden file, with the dashes marking where the first ends.
    ExpectGolden(FileText("news\\ttrans1.txt") + "----\n" + FileText("news\\ltrans.txt"),
                 "playerscreens/contract_signing_news.txt");
}

TEST_F(Negotiation, ExtensionFillsTheExtensionBlockWithItsNews) {
    CPlayer* p = ContractPlayer();
    CContractTerms offer{};
    offer.m_years = 3;
    offer.m_salary = 1250000;
    EXPECT_EQ(SubmitOffer(m_team, *p, offer, true).m_outcome, OfferOutcome::Extended);
    EXPECT_EQ(p->m_extensionSalary, 1250000);
    EXPECT_EQ(p->m_extensionYears, 3);
    // The running contract keeps its salary; the new terms wait in the extension fields beside it.
    EXPECT_EQ(p->m_salary, 200000);
    CPlayer stored;
    stored.ReadRecord(3);
    EXPECT_EQ(stored.m_extensionSalary, 1250000);
    ExpectGolden(FileText("news\\ttrans1.txt") + "----\n" + FileText("news\\ltrans.txt"),
                 "playerscreens/contract_extension_news.txt");
}

TEST_F(Negotiation, FreeAgencyOfferIsKeptRefusedOrOutbid) {
    // Set before the demand is taken, so that demand and offer are judged under the same
    // conditions.
    g_league->m_freeAgentPeriod = 1;
    CPlayer* agent = FreeAgent();
    const CContractTerms demand = ContractDemand(*agent, false);
    CContractTerms offer{};
    offer.m_years = demand.m_years;
    offer.m_salary = demand.m_salary;
    EXPECT_EQ(SubmitOffer(m_team, *agent, offer, false).m_outcome, OfferOutcome::Submitted);
    EXPECT_EQ(agent->m_offerTeam, 1);
    EXPECT_EQ(agent->m_offerSalary, demand.m_salary);
    // During the period an acceptable offer is only noted on the player; he stays unsigned and
    // other clubs may still bid.
    EXPECT_EQ(agent->m_unsigned, 1);
    CPlayer stored;
    stored.ReadRecord(51);
    EXPECT_EQ(stored.m_offerTeam, 1);
    // No news and no club change while the offer is only pending.
    EXPECT_EQ(FileText("news\\ltrans.txt"), "");

    // A better offer from club 2 stays; club 1's smaller one is not kept.
    CTeam other;
    other.ReadRecord(2);
    // The second club needs money of its own, because an offer is also checked against the bidding
    // club's cash.
    other.m_record.m_cash = 50000000;
    offer.m_salary = demand.m_salary * 2;
    EXPECT_EQ(SubmitOffer(other, *agent, offer, false).m_outcome, OfferOutcome::Submitted);
    offer.m_salary = demand.m_salary;
    EXPECT_EQ(SubmitOffer(m_team, *agent, offer, false).m_outcome, OfferOutcome::HoldsBetterOffer);
    // Club 1's demand-level offer is acceptable in itself but loses to the doubled one, and the
    // offer held must not be overwritten by it.
    EXPECT_EQ(agent->m_offerTeam, 2);

    // An offer below his demand is refused by his own judgement.
    offer.m_salary = demand.m_salary / 2;
    // Club 2's offer is still the better one, yet the outcome is Refused and not HoldsBetterOffer:
    // his own judgement comes before the comparison with the offer he holds.
    const COfferResult refused = SubmitOffer(m_team, *agent, offer, false);
    EXPECT_EQ(refused.m_outcome, OfferOutcome::Refused);
    EXPECT_EQ(refused.m_verdict, VERDICT_WANTS_MORE_MONEY);
}

TEST_F(Negotiation, UnaffordableOfferAndFullOrganisationChangeNoFile) {
    CPlayer* agent = FreeAgent();
    CContractTerms offer = GenerousOffer(*agent);
    // Taken after the free agent is written, since creating him changes players.dat.
    const auto before = FolderBytes();
    m_team.m_record.m_cash = 0;
    offer.m_salary = 1000001;   // the club has no income; a million beyond it is allowed
    EXPECT_EQ(SubmitOffer(m_team, *agent, offer, false).m_outcome, OfferOutcome::CannotAfford);
    EXPECT_EQ(FolderBytes(), before);

    // Exactly a million passes the money check, so the next refusal can only come from the full
    // roster.
    offer.m_salary = 1000000;
    // A slot of 0 is free; filling each of them with some other number leaves no room. This
    // happens in m_team alone, so the files still match the snapshot.
    for (int slot = 0; slot < 250; ++slot)
        if (m_team.m_record.m_rosterSlots[slot] == 0) m_team.m_record.m_rosterSlots[slot] = 999;
    const CContractTerms oldContract = agent->m_contract;
    EXPECT_EQ(SubmitOffer(m_team, *agent, offer, false).m_outcome, OfferOutcome::OrganisationFull);
    EXPECT_EQ(FolderBytes(), before);
    EXPECT_EQ(agent->m_unsigned, 1);
    // The refusal comes after he would have said yes, so his old contract must still be there byte
    // for byte.
    EXPECT_EQ(std::memcmp(&agent->m_contract, &oldContract, sizeof oldContract), 0);
}

TEST_F(Negotiation, ScreenShowsThePlayerTheMoneyAndTheOffer) {
    CPlayer* dh = FindPlayer(9);   // k = 8: the designated hitter
    ASSERT_EQ(dh->m_position, 10);
    // Set before the screen opens, because the constructor draws the money; no cash shows as
    // "NONE".
    m_team.m_record.m_cash = 0;
    auto screen = OpenNegotiation(dh, false);
    EXPECT_TRUE(DrawnAt("Negotiate Contract", 150, 30));
    EXPECT_TRUE(DrawnAt("T1 Player9", 350, 75));
    EXPECT_TRUE(DrawnAt("Range :", 420, 155));
    EXPECT_TRUE(DrawnAt("*", 515, 155));
    EXPECT_TRUE(DrawnAt("1999", 110, 225));
    EXPECT_TRUE(DrawnAt("SLG", 705, 210));
    EXPECT_TRUE(DrawnAt("NONE", 385, 267));
    EXPECT_TRUE(DrawnAt("$ 0", 420, 328));
    EXPECT_TRUE(DrawnAt("0 Years", 420, 353));
    const std::vector<ButtonRow> rows = ButtonRows(screen->m_buttons);
    // Only three buttons while the offer is empty; the one for signing appears when both salary
    // and years are set.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (ButtonRow{CMD_QUIT, "Cancel", 350, 550, 450, 570}));
    EXPECT_EQ(FocusedButton(screen->m_buttons), 0);

    m_team.m_record.m_cash = 2500000;
    CPlayer* pitcher = FindPlayer(14);
    // The new screen is built before the assignment destroys the old one, so its texts are drawn
    // while both exist.
    screen = OpenNegotiation(pitcher, true);
    EXPECT_TRUE(DrawnAt("Role :", 420, 155));
    EXPECT_TRUE(DrawnAt("2000", 110, 225));
    EXPECT_TRUE(DrawnAt("ERA", 480, 210));
    EXPECT_TRUE(DrawnAt("$ 2.500.000", 385, 267));
}

TEST_F(Negotiation, TypedAmountsBelowTheMinimumsOrUnreadableAreRefused) {
    auto screen = OpenNegotiation(FreeAgent(), false);
    const struct {
        bool salary;
        const char* typed;
        const char* message;   // null: accepted
    } cases[] = {
        {true, "1.000.000", "The minimum is $ 100.000 !"}, {true, "99999", "The minimum is $ 100.000 !"},
        {true, "12abc", "The minimum is $ 100.000 !"},     {true, "99999999999", "The minimum is $ 100.000 !"},
        {true, "100000", nullptr},                         {false, "0", "The minimum is 1 year !"},
        {false, "-2", "The minimum is 1 year !"},          {false, "4294967297", "The minimum is 1 year !"},
        {false, "20", nullptr},
    };
    int salary = 0, years = 0;
    // The rows run in order on one screen, so a refused amount must leave the value accepted
    // before it. Dots are refused although the screen itself shows them. 4294967297 is 2^32 + 1
    // and would pass as 1 year if it were cut to 32 bits.
    for (const auto& c : cases) {
        Type(c.salary ? kSalaryX : kYearsX, c.salary ? kSalaryY : kYearsY, c.typed);
        // The message box takes one key of its own; without this Return the Esc below would go to
        // the box and not to the screen.
        if (c.message) Headless::QueueKey(VK_RETURN);   // closes the message
        Headless::QueueKey(VK_ESCAPE);
        // Cleared for each row, or a message from an earlier refusal would still be found.
        DrawnTexts().clear();
        screen->Run();
        EXPECT_EQ(LastDrawn(c.message ? c.message : "The minimum is $ 100.000 !") != nullptr, c.message != nullptr)
            << c.typed;
        // The expected values move only on an accepted row, so they also prove that refused input
        // changed nothing.
        if (!c.message) (c.salary ? salary : years) = std::atoi(c.typed);
        EXPECT_EQ(int(screen->m_offer.m_salary), salary) << c.typed;
        EXPECT_EQ(int(screen->m_offer.m_years), years) << c.typed;
    }
    EXPECT_EQ(screen->m_offerComplete, 1);
    EXPECT_TRUE(DrawnAt("$ 100.000", 420, 328));
    EXPECT_TRUE(DrawnAt("20 Years", 420, 353));
}

TEST_F(Negotiation, AcceptedOfferIsSignedAfterAreYouSure) {
    CPlayer* agent = FreeAgent();
    auto screen = OpenNegotiation(agent, false);
    const int salary = GenerousOffer(*agent).m_salary;
    Type(kSalaryX, kSalaryY, IntToText(salary));
    Type(kYearsX, kYearsY, "1");
    Headless::QueueKey(VK_ESCAPE);
    screen->Run();
    const std::vector<ButtonRow> rows = ButtonRows(screen->m_buttons);
    // With both amounts typed the fourth button is there, and its command is 3.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[3], (ButtonRow{3, "SIGN CONTRACT", 300, 510, 500, 540}));

    // No keeps the screen and the offer; Yes signs and closes it.
    ClickAt(kSignX, kSignY);
    Headless::QueueKey(VK_ESCAPE);   // the question, answered by Esc
    // The first Esc only answers the question; this second one ends the run.
    Headless::QueueKey(VK_ESCAPE);
    screen->Run();
    EXPECT_EQ(agent->m_unsigned, 1);
    EXPECT_EQ(int(screen->m_offer.m_salary), salary);
    ClickAt(kSignX, kSignY);
    // No Esc follows, so the run has to end through the signing itself. RanDry below shows that it
    // did not ask for more input than was queued.
    Headless::QueueKey(VK_RETURN);   // "Yes" has the focus
    screen->Run();
    EXPECT_FALSE(Headless::RanDry());
    EXPECT_EQ(g_command, 0);
    EXPECT_EQ(agent->m_unsigned, 0);
    EXPECT_EQ(agent->m_salary, salary);
}

TEST_F(Negotiation, SubmissionDuringFreeAgencyTellsWhatBecameOfTheOffer) {
    g_league->m_freeAgentPeriod = 1;
    CPlayer* agent = FreeAgent();
    const CContractTerms demand = ContractDemand(*agent, false);
    const struct {
        int salary;
        int years;
        const char* message;
    } cases[] = {
        {demand.m_salary, demand.m_years, "Your offer has been submitted !"},
        // Acceptable, but a year more for the same money does not beat the offer he holds; he is
        // not said to hold a better one, which it need not be (an equal offer keeps the first).
        {demand.m_salary, demand.m_years + 1, "He prefers the offer he holds !"},
        {demand.m_salary / 2, demand.m_years, nullptr},   // his answer line for more money
    };
    // The order matters: the first row leaves the offer that the second fails to beat. Each row
    // opens a new screen, while the agent keeps the offer he holds.
    for (const auto& c : cases) {
        auto screen = OpenNegotiation(agent, false);
        Type(kSalaryX, kSalaryY, IntToText(c.salary));
        Type(kYearsX, kYearsY, IntToText(c.years));
        ClickAt(kSignX, kSignY);
        Headless::QueueKey(VK_RETURN);   // Yes
        Headless::QueueKey(VK_RETURN);   // the message
        screen->Run();
        EXPECT_FALSE(Headless::RanDry());
        if (c.message) {
            EXPECT_NE(LastDrawn(c.message), nullptr) << c.message;
        } else {
            // No draw is scripted here, so either wording may appear.
            EXPECT_TRUE(LastDrawn("I want more money !") || LastDrawn("The amount of $ is not enough !"));
        }
        // During the period the same button reads "SUBMIT OFFER", because pressing it does not
        // sign him.
        EXPECT_NE(LastDrawn("SUBMIT OFFER"), nullptr);
        EXPECT_EQ(LastDrawn("SIGN CONTRACT"), nullptr);
    }
    EXPECT_EQ(agent->m_unsigned, 1);
    EXPECT_EQ(agent->m_offerTeam, 1);
}

TEST_F(Negotiation, FullOrganisationIsToldAndNothingSigned) {
    CPlayer* agent = FreeAgent();
    // Filled before the offer is made; the terms are acceptable, so only the lack of a free slot
    // can stop the signing.
    for (int slot = 0; slot < 250; ++slot)
        if (m_team.m_record.m_rosterSlots[slot] == 0) m_team.m_record.m_rosterSlots[slot] = 999;
    auto screen = OpenNegotiation(agent, false);
    Type(kSalaryX, kSalaryY, IntToText(GenerousOffer(*agent).m_salary));
    Type(kYearsX, kYearsY, "1");
    ClickAt(kSignX, kSignY);
    // This Return answers Yes and the next one closes the message, after which the run ends.
    Headless::QueueKey(VK_RETURN);
    Headless::QueueKey(VK_RETURN);
    screen->Run();
    EXPECT_NE(LastDrawn("The organisation is full !"), nullptr);
    EXPECT_EQ(agent->m_unsigned, 1);
}

TEST_F(Negotiation, PlayerScreenOffersTheExtensionToItsClub) {
    CPlayer* p = ContractPlayer();
    CPlayerScreen& screen = Open(p, &m_team);
    screen.HandleCommand(CPlayerScreen::CONTRACT);
    ASSERT_TRUE(HasButton(300));
    // Queued first, because command 300 runs the whole negotiation before it returns and needs the
    // Esc to leave it.
    Headless::QueueKey(VK_ESCAPE);
    screen.HandleCommand(300);
    EXPECT_NE(LastDrawn("Negotiate Contract"), nullptr);
    // Leaving the inner screen must not leave a quit command behind that would close the player
    // screen too.
    EXPECT_EQ(g_command, 0);
    EXPECT_EQ(screen.m_page, CPlayerScreen::CONTRACT);
}

}  // namespace
