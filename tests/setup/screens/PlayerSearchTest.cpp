/*
 * Checks the player search at two levels: the search functions called directly on the fixture's
 * league, and the two screens that show their results as buttons. Tests change single players or
 * criteria and compare the ids found, then read captions, places and drawn texts from the screens.
 * Unsigned players come before the clubs in every result checked here, which is why id 101 leads
 * the lists. Input for a question has to be queued before the command that asks it.
 */
#include "setup/PlayerSearch.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/Helpers.h"
#include "model/League.h"
#include "model/Player.h"
#include "model/Team.h"
#include "season/screens/SeasonScreenFixture.h"
#include "setup/screens/FindPlayersScreen.h"
#include "setup/screens/FoundMatchesScreen.h"

namespace {

// Four clubs of 25 players ("T<club> Player<id>", club abbreviations "C<n>"), and two players
// outside them: id 101 "Anna Freeman", unsigned, and id 102, unsigned but deleted.
class PlayerSearch : public SeasonScreenTest {
protected:
    void SetUp() override {
        SeasonScreenTest::SetUp();
        AddPlayer("Anna", "Freeman", 0);
        AddPlayer("Nobody", "Freeman", 1);
    }
    // The id is the list's size plus one, so ids continue after the clubs' 100 players and depend
    // on the order of the calls. A slotFree of 1 marks the player as deleted.
    static void AddPlayer(const char* first, const char* last, int slotFree) {
        CPlayer* p = game_fixture::MakePlayer(g_players.GetSize() + 1, 0, 4);
        TextToField(first, p->m_firstName, sizeof p->m_firstName);
        TextToField(last, p->m_lastName, sizeof p->m_lastName);
        p->m_unsigned = 1;
        p->m_slotFree = static_cast<uint8_t>(slotFree);
        g_players.Add(p);
    }
    // The id must exist, as the result of the lookup is dereferenced unchecked.
    static CPlayer& Player(int id) { return *FindPlayer(id); }
    static std::vector<int> Ids(const std::vector<CFoundPlayer>& found) {
        std::vector<int> ids;
        for (const CFoundPlayer& f : found) ids.push_back(f.player->m_playerId);
        return ids;
    }
    // The text drawn last at that place.
    std::string TextAt(int x, int y) const {
        std::string text;
        for (const CDrawnText& drawn : m_texts)
            if (drawn.m_x == x && drawn.m_y == y) text = drawn.m_text.str();
        return text;
    }
    // Keeps the order of the screen's buttons, so an index into the captions also picks the button
    // itself.
    std::vector<std::string> Captions(const CScreen& screen) const {
        std::vector<std::string> captions;
        for (int i = 0; i < screen.m_buttons.GetSize(); ++i)
            captions.push_back(screen.m_buttons.GetItem<CScreenButton>(i)->m_caption.str());
        return captions;
    }
};

TEST_F(PlayerSearch, TheDefaultsFindUnsignedPlayersFirstThenEveryOrganisationWithinTheirRanges) {
    // Each pair tries both sides of a limit: ages 17 and 46 fall outside 18 to 45 while 45 is
    // still in, and a salary of 10000000 passes where one more does not. A speed or stealing of 0
    // lies below the default minimum.
    Player(5).m_age = 17;
    Player(30).m_age = 46;
    Player(31).m_age = 45;
    Player(55).m_speed = 0;
    Player(56).m_stealing = 0;
    Player(80).m_salary = 10000001;
    Player(81).m_salary = 10000000;
    const std::vector<int> ids = Ids(FindPlayers(CPlayerSearchCriteria{}));
    std::vector<int> expected = {101};
    for (int id = 1; id <= 100; ++id)
        if (id != 5 && id != 30 && id != 55 && id != 56 && id != 80) expected.push_back(id);
    EXPECT_EQ(ids, expected);   // the last club's players included
    const std::vector<CFoundPlayer> found = FindPlayers(CPlayerSearchCriteria{});
    // Team 0 stands for unsigned, so the first entry is player 101 and the last belongs to club 4.
    EXPECT_EQ(found.front().team, 0);
    EXPECT_EQ(found.back().team, 4);
}

TEST_F(PlayerSearch, PositionsRangesAndFieldingNarrowTheSearch) {
    CPlayerSearchCriteria criteria;
    // Only the designated hitters (the ninth man of each club) reach fielding 4: they have no
    // fielding rating and pass it.
    criteria.m_minFielding = 4;
    // The ninth man of each club of 25: 9, 9 + 25, 9 + 50 and 9 + 75.
    EXPECT_EQ(Ids(FindPlayers(criteria)), (std::vector<int>{9, 34, 59, 84}));
    criteria.m_minFielding = 3;
    Player(2).m_range[3] = 2;   // the first baseman of club 1
    std::vector<int> ids = Ids(FindPlayers(criteria));
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 2), 0);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 9), 1);

    // Without the pitchers' three roles only the hitters of the clubs and the unsigned man stay.
    criteria = CPlayerSearchCriteria{};
    for (int code : {11, 12, 13}) criteria.m_positionFilter[code] = 0;
    ids = Ids(FindPlayers(criteria));
    // The unsigned player plus 13 hitters from each of four clubs makes 53. Taking out one
    // designated hitter per club leaves 49.
    EXPECT_EQ(ids.size(), 1u + 4 * 13);
    // Without DH the designated hitters go too.
    criteria.m_positionFilter[10] = 0;
    EXPECT_EQ(Ids(FindPlayers(criteria)).size(), 1u + 4 * 12);
}

TEST_F(PlayerSearch, TheResultsPageListsThirtyNineInThreeColumnsWithTheClubs) {
    CFindPlayersScreen screen;
    screen.HandleCommand(1);
    ASSERT_EQ(screen.m_showResults, 1);
    // All 100 club players and the unsigned one are kept, although the page has buttons for only
    // 39 of them.
    EXPECT_EQ(screen.m_results.size(), 101u);
    const std::vector<std::string> captions = Captions(screen);
    // Two more buttons follow the players. This is an ASSERT because the captions are indexed up
    // to 39 below.
    ASSERT_EQ(captions.size(), 39u + 2);
    EXPECT_EQ(captions[0], "SS A. Freeman");
    EXPECT_EQ(captions[1], "C  T. Player1 C1");   // "C " and a blank
    const CScreenButton* last = screen.m_buttons.GetItem<CScreenButton>(38);
    // Button 38 is the last of 3 columns of 13 rows: third column, thirteenth row, so left 495 and
    // top 420.
    EXPECT_EQ(last->m_left, 115 + 2 * 190);
    EXPECT_EQ(last->m_top, 120 + 12 * 25);
    EXPECT_EQ(captions[39], "New Search");
    // "New Search" keeps the criteria and the results.
    screen.HandleCommand(1);
    EXPECT_EQ(screen.m_showResults, 0);
    EXPECT_EQ(screen.m_results.size(), 101u);
}

TEST_F(PlayerSearch, CriteriaTakeWholeNumbersAndRatingLettersCycle) {
    CFindPlayersScreen screen;
    // Trailing letters, an empty answer and plain text each bring up the message and leave the
    // minimum age at 18.
    for (const char* refused : {"12abc", "", "x"}) {
        Headless::QueueText(refused);
        Headless::QueueKey(VK_RETURN);
        Headless::QueueKey(VK_RETURN);   // the message's OK
        m_texts.clear();
        screen.HandleCommand(30);
        EXPECT_EQ(screen.m_criteria.m_minAge, 18) << refused;
        EXPECT_TRUE(Drew("Enter a number")) << refused;
    }
    // Escape keeps the old value and shows no message, so it needs no second key.
    Headless::QueueKey(VK_ESCAPE);
    screen.HandleCommand(31);
    EXPECT_EQ(screen.m_criteria.m_maxAge, 45);
    Headless::QueueText("30");
    Headless::QueueKey(VK_RETURN);
    screen.HandleCommand(31);
    EXPECT_EQ(screen.m_criteria.m_maxAge, 30);
    Headless::QueueText("250000");
    Headless::QueueKey(VK_RETURN);
    m_texts.clear();
    screen.HandleCommand(36);
    EXPECT_EQ(screen.m_criteria.m_minSalary, 250000);
    EXPECT_TRUE(Drew("$250.000"));

    // The rating starts at 1, shown as "E". Six presses go through the other five letters and back
    // to 1, without stopping at 0.
    const char* letters[] = {"D", "C", "B", "A", "*", "E"};
    for (const char* letter : letters) {
        m_texts.clear();
        screen.HandleCommand(32);
        EXPECT_EQ(TextAt(280, 221), letter);
    }
    EXPECT_EQ(screen.m_criteria.m_minSpeed, 1);
    // The button's offset, 9, is not the position code, 11. One press turns off a filter that is
    // on by default.
    screen.HandleCommand(12 + 9);   // "SP"
    EXPECT_EQ(screen.m_criteria.m_positionFilter[11], 0);
}

TEST_F(PlayerSearch, NamesAreFoundWhateverTheCaseAcrossTheBlankAndUpToTwentySeven) {
    // Matches the end of "Anna", the blank and the start of "Freeman", so first and last name are
    // searched as one text.
    EXPECT_EQ(Ids(FindPlayersByName("na fr", 27)), (std::vector<int>{101}));
    EXPECT_EQ(Ids(FindPlayersByName("FREEMAN", 27)), (std::vector<int>{101}));   // never the deleted one
    EXPECT_EQ(Ids(FindPlayersByName("t4 player100", 27)), (std::vector<int>{100}));
    EXPECT_TRUE(FindPlayersByName("", 27).empty());

    // All 100 club players match, but the box stops at 27 and adds its OK button. Button 26 is the
    // last of 3 columns of 9 rows, at left 480 and top 420.
    CFoundMatchesScreen box("player");
    box.Draw();
    std::vector<std::string> captions = Captions(box);
    ASSERT_EQ(captions.size(), 27u + 1);
    EXPECT_EQ(captions[0], "T. Player1, C1");
    EXPECT_EQ(captions[26], "T. Player27, C2");
    EXPECT_EQ(captions[27], "OK");
    const CScreenButton* last = box.m_buttons.GetItem<CScreenButton>(26);
    EXPECT_EQ(last->m_left, 210 + 2 * 135);
    EXPECT_EQ(last->m_top, 220 + 8 * 25);
    EXPECT_EQ(box.m_searchText, "PLAYER");

    CFoundMatchesScreen empty("");
    empty.Draw();
    EXPECT_EQ(Captions(empty), (std::vector<std::string>{"OK"}));
    // A search again at every draw: a name changed meanwhile shows.
    CFoundMatchesScreen anna("anna");
    anna.Draw();
    EXPECT_EQ(Captions(anna).front(), "A. Freeman");
    // Player 3 now matches "anna" as well and comes second, behind the unsigned player.
    TextToField("Annabel", Player(3).m_firstName, sizeof Player(3).m_firstName);
    anna.Draw();
    EXPECT_EQ(Captions(anna)[1], "A. Player3, C1");
}

}  // namespace
