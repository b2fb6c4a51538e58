/*
 * Steps drafts through their picks in memory and checks the clubs on the clock, the draft's end
 * and the pool of players to choose from. Draft fills a state by hand, and ClubsOnTheClock
 * alternates TeamOnClock and AdvancePick until m_over is set. AdvancePick also works on the shared
 * league, the news log and league.dat, so a test sets the league's flags or players first and
 * reads flags and files afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/transactions/ClubsFixture.h"
#include "transactions/DraftState.h"

namespace {

class DraftProgress : public ClubsFixture {
protected:
    void SetUp() override {
        ClubsFixture::SetUp();
        // Human clubs: the computer managers at the draft's end leave them alone.
        MakeClubs(3, true);
        // A draft ends when nobody is left to pick, so this one unsigned player keeps the pool
        // filled and lets the rounds run their full length.
        m_left = Rookie(2, 300);
    }
    CDraftState Draft(std::vector<int> order, int rounds, bool serpentine) {
        CDraftState draft;
        for (size_t k = 0; k < order.size(); ++k) draft.m_order[k] = order[k];
        draft.m_round = 1;
        draft.m_pick = 1;
        draft.m_rounds = rounds;
        draft.m_serpentine = serpentine;
        return draft;
    }
    // The clubs on the clock, one AdvancePick after each, until the draft ends.
    std::vector<int> ClubsOnTheClock(CDraftState& draft) {
        std::vector<int> clubs;
        // The guard stops a draft that fails to end; the longest one here takes 80 picks, 40 clubs
        // in two rounds.
        for (int guard = 0; guard < 200 && !draft.m_over; ++guard) {
            clubs.push_back(draft.TeamOnClock());
            draft.AdvancePick();
        }
        return clubs;
    }
    CPlayer* m_left = nullptr;
};

TEST_F(DraftProgress, StraightRoundsRunForwardAndTheLogHeadsOnlyRoundsThatExist) {
    CDraftState draft = Draft({2, 3, 1}, 2, false);
    EXPECT_EQ(ClubsOnTheClock(draft), (std::vector<int>{2, 3, 1, 2, 3, 1}));
    // Six picks use up both rounds, so the counter stands one past the last, and round 3 gets no
    // heading.
    EXPECT_EQ(draft.m_round, 3);
    EXPECT_EQ(draft.m_started, 1);
    EXPECT_EQ(News("news\\draftlog.txt"), "\n6 Round 2 :\n");
}

TEST_F(DraftProgress, SerpentineRoundsTurnBack) {
    CDraftState draft = Draft({2, 3, 1}, 2, true);
    EXPECT_EQ(ClubsOnTheClock(draft), (std::vector<int>{2, 3, 1, 1, 3, 2}));
    EXPECT_EQ(News("news\\draftlog.txt"), "\n6 Round 2 :\n");
}

TEST_F(DraftProgress, TheEndClearsThePendingDraftsAndSavesTheLeague) {
    m_league.m_draftPending = 1;
    m_league.m_rookieDraftPending = 1;
    // With zero rounds to play, the first AdvancePick already ends the draft.
    CDraftState draft = Draft({2, 3, 1}, 0, false);
    draft.AdvancePick();
    EXPECT_EQ(draft.m_over, 1);
    EXPECT_EQ(m_league.m_draftPending, 0);
    EXPECT_EQ(m_league.m_rookieDraftPending, 0);
    EXPECT_EQ(m_league.m_quietRosterMoves, 0);
    EXPECT_EQ(FileBytes("league.dat").size(), sizeof(CLeagueRecord));
    EXPECT_EQ(draft.TeamOnClock(), 0);
}

TEST_F(DraftProgress, NobodyLeftToDraftEndsTheDraftInTheMiddleOfARound) {
    CDraftState draft = Draft({1, 2, 3}, 5, false);
    // Signing the last draftable player empties the pool, so the draft stops at pick 2 of round 1
    // although five rounds were asked for.
    m_left->m_unsigned = 0;
    draft.AdvancePick();
    EXPECT_EQ(draft.m_over, 1);
    EXPECT_EQ(draft.m_round, 1);
    EXPECT_EQ(draft.m_pick, 2);
}

TEST_F(DraftProgress, FortyClubsUseTheFirstFortyEntries) {
    MakeClubs(40, true);
    std::vector<int> order;
    for (int t = 1; t <= 40; ++t) order.push_back(41 - t);
    CDraftState draft = Draft(order, 2, true);
    std::vector<int> expected = order;
    // The second round reads the order backwards, so club 1 picks both 40th and 41st.
    expected.insert(expected.end(), order.rbegin(), order.rend());
    EXPECT_EQ(ClubsOnTheClock(draft), expected);
    for (int k = 40; k < kDraftOrderEntries; ++k) EXPECT_EQ(draft.m_order[k], 0);
}

// The club on the clock is entry m_pick - 1: a state that is no running draft picks nothing and
// reads and writes no club.
TEST_F(DraftProgress, OnlyARunningDraftPicks) {
    struct Case {
        const char* name;
        std::vector<int> order;
        int pick;
        bool over;
    };
    // The whole order counts, not just the club on the clock: in {1, 0, 3} and {1, 2, 2} pick 1
    // points at club 1, which exists, and the draft is still refused.
    const Case cases[] = {
        {"no draft.dat (pick 0)", {0, 0, 0}, 0, false},
        {"pick past the clubs", {1, 2, 3}, 4, false},
        {"custom order not filled", {1, 0, 3}, 1, false},
        {"club beyond the league", {1, 2, 4}, 1, false},
        {"club twice", {1, 2, 2}, 1, false},
        {"over", {1, 2, 3}, 1, true},
    };
    const std::string before = AllFiles();
    for (const Case& c : cases) {
        CDraftState draft = Draft(c.order, 5, false);
        draft.m_pick = c.pick;
        draft.m_over = c.over;
        EXPECT_FALSE(draft.IsRunning()) << c.name;
        EXPECT_EQ(draft.MakePick(false), DraftPickResult::NotADraft) << c.name;
        EXPECT_EQ(draft.PickPlayer(m_left->m_playerId, false), DraftPickResult::NotADraft) << c.name;
        EXPECT_EQ(draft.ComputerFinishDraft(), 0) << c.name;
    }
    EXPECT_EQ(AllFiles(), before);
    EXPECT_TRUE(m_left->m_unsigned);
}

TEST_F(DraftProgress, ThePoolHoldsTheDraftablePlayersInIdOrder) {
    CPlayer* veteran = Rookie(3, 400);
    veteran->m_experienceYears = 3;
    CPlayer* retired = Rookie(4, 400);
    retired->m_slotFree = 1;
    CPlayer* rookie = Rookie(5, 200);
    Sign(NewPlayer(6, 500));
    BuildDraftPool();
    ASSERT_EQ(g_draftPool.GetSize(), 2);
    EXPECT_EQ(g_draftPool.GetItem<CPlayer>(0), m_left);
    EXPECT_EQ(g_draftPool.GetItem<CPlayer>(1), rookie);
    // A pending league draft lets the veteran in, while the retired and the signed player stay
    // out. The values then run 300, 400, 200, which shows that the order is not by value.
    m_league.m_draftPending = 1;
    BuildDraftPool();
    EXPECT_EQ(g_draftPool.GetSize(), 3);
    EXPECT_EQ(g_draftPool.GetItem<CPlayer>(1), veteran);
    EXPECT_FALSE(IsDraftPoolEmpty());
    // The pool is global and outlasts the test, so it is emptied here.
    g_draftPool.RemoveAll();
}

}  // namespace
