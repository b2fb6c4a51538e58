#include <vector>
#include <iterator>
#include <algorithm>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "GoldenFile.h"
#include "ScriptedDraws.h"
#include "tests/transactions/ClubsFixture.h"
#include "transactions/DraftState.h"

namespace {

// A draft of two clubs, club 1 on the clock in the given round, with 40 rounds so that no pick
// here ends it.
class DraftPicks : public ClubsFixture {
protected:
    void SetUp() override {
        ClubsFixture::SetUp();
        MakeClubs(2);
        m_draft.m_order[0] = 1;
        m_draft.m_order[1] = 2;
        m_draft.m_pick = 1;
        m_draft.m_rounds = 40;
        m_draft.m_draftForCareer = 1;
    }
    void AtRound(int round, bool rookieDraft) {
        m_draft.m_round = round;
        m_draft.m_pick = 1;
        m_draft.m_rookieDraft = rookieDraft;
        m_league.m_rookieDraftPending = rookieDraft;
        m_league.m_draftPending = !rookieDraft;
    }
    // Makes the pick for club 1 and returns the player it took (null for none).
    const CPlayer* Pick() {
        const int before = Club(1)->CountA() + Club(1)->CountActive();
        EXPECT_EQ(m_draft.TeamOnClock(), 1);
        const DraftPickResult result = m_draft.MakePick(false);
        EXPECT_EQ(m_draft.TeamOnClock(), 2) << "the draft moves on";
        const CPlayer* taken = nullptr;
        for (int i = 0; i < g_players.GetSize(); ++i) {
            const CPlayer* player = g_players.GetItem<CPlayer>(i);
            if (m_pool.count(player->m_playerId) && InClub(1, player->m_playerId)) taken = player;
        }
        EXPECT_EQ(result, taken ? DraftPickResult::Picked : DraftPickResult::NoPick);
        EXPECT_EQ(Club(1)->CountA() + Club(1)->CountActive(), before + (taken ? 1 : 0));
        return taken;
    }
    CPlayer* PoolRookie(int position, int value, const char* name) {
        CPlayer* player = Rookie(position, value, name);
        m_pool.insert(player->m_playerId);
        return player;
    }
    CPlayer* PoolPitcher(int role, int value, const char* name) {
        CPlayer* player = RookiePitcher(role, value, name);
        m_pool.insert(player->m_playerId);
        return player;
    }
    // Club 1 signs players of the position (not from the pool).
    void Holds(int position, int count, int age = 27) {
        for (int k = 0; k < count; ++k) {
            CPlayer* player = position >= 11 ? NewPitcher(position - 10, 250) : NewPlayer(position, 250);
            player->m_age = static_cast<int16_t>(age);
            Join(1, player, 4);
        }
    }
    // Ten more pool players of low value at left field, so that the pool is deep enough.
    void Filler(int count = 10) {
        for (int k = 0; k < count; ++k) PoolRookie(7, 100 + k, ("Filler" + std::to_string(k)).c_str());
    }

    CDraftState m_draft;
    std::set<int> m_pool;
};

TEST_F(DraftPicks, RookieRoundOneDrawsAnotherOfTheBestThreeWhenTheClubHasASurplus) {
    AtRound(1, true);
    PoolRookie(2, 400, "Catcher");
    const CPlayer* shortstop = PoolRookie(6, 390, "Short");
    PoolRookie(3, 380, "First");
    Holds(2, 11);  // a surplus of catchers
    CScriptedDraws script({{3, 1}, {3, 2}});
    EXPECT_EQ(Pick(), shortstop);
    EXPECT_FALSE(shortstop->m_unsigned);
    // A rookie starts in the low minors while the rookie draft is pending.
    EXPECT_EQ(Club(1)->PlayerLevel(shortstop->m_playerId), LEVEL_A);
    EXPECT_EQ(News("news\\draftlog.txt"), "1    Club 1 pick:  SS Sam Short\n");
    EXPECT_EQ(News("news\\this1.txt"), "6 Draft Picks :\n1    Round 1 pick:  SS Sam Short\n");
}

TEST_F(DraftPicks, RookieClubWithoutACatcherTakesTheBestRegularCatcherThenAnyFromRoundEighteen) {
    for (int round : {2, 18}) {
        SCOPED_TRACE(round);
        g_players.DeleteAll();
        m_pool.clear();
        MakeClubs(2);
        AtRound(round, true);
        CPlayer* irregular = PoolRookie(2, 420, "Irregular");
        irregular->m_inRealSeason = 0;
        const CPlayer* regular = PoolRookie(2, 350, "Regular");
        PoolRookie(6, 500, "Short");
        Holds(2, 1, 36);  // a catcher of 36 does not count
        CScriptedDraws script;
        EXPECT_EQ(Pick(), round < 18 ? regular : irregular);
    }
}

TEST_F(DraftPicks, EarlyRoundsOfAFullDraftTakeAPositionTheClubLacks) {
    AtRound(2, false);
    PoolPitcher(1, 500, "Arm");
    PoolRookie(6, 490, "Short");
    const CPlayer* centre = PoolRookie(8, 480, "Centre");
    Holds(11, 1);
    Holds(6, 1);
    CScriptedDraws script({{3, 1}, {3, 2}, {3, 3}});
    EXPECT_EQ(Pick(), centre);
}

TEST_F(DraftPicks, EarlyRoundsDrawAmongThePlayersPresentWhenThePoolIsShort) {
    MakeClubs(2, true);
    AtRound(3, false);
    const CPlayer* only = PoolRookie(6, 490, "Short");
    // A draw beyond the pool becomes the first place.
    CScriptedDraws script({{3, 3}});
    EXPECT_EQ(m_draft.MakePick(false), DraftPickResult::Picked);
    EXPECT_TRUE(InClub(1, only->m_playerId));
    EXPECT_EQ(m_draft.m_over, 1) << "nobody left to draft";
}

TEST_F(DraftPicks, NeedRoundsRedrawTheDesignatedHitterForAClubWithoutIt) {
    for (bool useDh : {true, false}) {
        SCOPED_TRACE(useDh);
        g_players.DeleteAll();
        m_pool.clear();
        MakeClubs(2);
        EditClub(1, [&](CTeamRecord& r) { r.m_useDh = useDh; });
        AtRound(4, false);
        const CPlayer* hitter = PoolRookie(10, 400, "Hitter");
        const CPlayer* catcher = PoolRookie(2, 300, "Catcher");
        Holds(11, 4);  // four starters: the starter rule stays out of the way
        Holds(12, 4);
        // Code 10 drawn first; RandomRange(6) is not 1.
        std::vector<std::pair<int, int>> draws = {{12, 9}, {6, 2}};
        if (!useDh) draws.insert(draws.end(), {{12, 1}, {6, 3}});
        CScriptedDraws script(draws);
        EXPECT_EQ(Pick(), useDh ? hitter : catcher);
    }
}

TEST_F(DraftPicks, LastRoundsTakeOneOfTheBestFourAndStartARoundEarlierWithoutTheDesignatedHitter) {
    EditClub(1, [](CTeamRecord& r) { r.m_useDh = 0; });
    AtRound(32, false);
    PoolRookie(2, 500, "First");
    const CPlayer* second = PoolRookie(3, 490, "Second");
    Filler();
    CScriptedDraws script({{4, 2}});
    EXPECT_EQ(Pick(), second);
}

TEST_F(DraftPicks, AnEmptyPoolIsNoPickAndEndsTheDraft) {
    MakeClubs(2, true);
    AtRound(5, false);
    CScriptedDraws script;
    EXPECT_EQ(m_draft.MakePick(false), DraftPickResult::NoPick);
    EXPECT_EQ(m_draft.m_over, 1);
    EXPECT_EQ(News("news\\draftlog.txt"), "1    NO PICK !!!\n");
}

// Mended: a pick that cannot be placed used to count as made. The player stays in the pool.
TEST_F(DraftPicks, AClubWithAFullOrganisationPassesAndThePlayerStaysUnsigned) {
    MakeClubs(2, true);
    AtRound(33, false);
    CPlayer* best = PoolRookie(3, 500, "Best");
    EditClub(1, [](CTeamRecord& r) {
        for (int slot = 0; slot < 250; ++slot) r.m_rosterSlots[slot] = 30000;
    });
    CScriptedDraws script;
    EXPECT_EQ(m_draft.MakePick(false), DraftPickResult::NoPick);
    EXPECT_TRUE(best->m_unsigned);
    EXPECT_EQ(News("news\\draftlog.txt"), "1    NO PICK !!!\n");
    EXPECT_EQ(m_draft.TeamOnClock(), 2);
    // The user's pick for a club without room is refused and the club keeps its turn.
    EditClub(2, [](CTeamRecord& r) {
        for (int slot = 0; slot < 250; ++slot) r.m_rosterSlots[slot] = 30000;
    });
    EXPECT_EQ(m_draft.PickPlayer(best->m_playerId, false), DraftPickResult::Refused);
    EXPECT_EQ(m_draft.TeamOnClock(), 2);
    EditClub(2, [](CTeamRecord& r) { r.m_rosterSlots[0] = 0; });
    // Nor does a player who has left the pool join it, room or not.
    best->m_unsigned = 0;
    EXPECT_EQ(m_draft.PickPlayer(best->m_playerId, false), DraftPickResult::NotInPool);
    EXPECT_EQ(m_draft.TeamOnClock(), 2);
    best->m_unsigned = 1;
    EXPECT_EQ(m_draft.PickPlayer(best->m_playerId, false), DraftPickResult::Picked);
    EXPECT_FALSE(best->m_unsigned);
    EXPECT_EQ(m_draft.m_over, 1);
}

TEST_F(DraftPicks, TheDraftComparatorLeavesTheSortDescending) {
    AtRound(40, false);
    Filler();
    g_sortDescending = 0;
    CScriptedDraws script({{4, 1}});
    Pick();
    EXPECT_EQ(g_sortDescending, 1);
}

}  // namespace

namespace {

// A whole small draft finished by the computer: two user-managed clubs (the computer managers at
// the end leave them alone), three straight rounds, a rookie pool of nine; the log, both
// histories and who went where read as the golden file.
TEST_F(DraftPicks, AFinishedSmallDraftReadsAsItsGoldenLogAndHistories) {
    MakeClubs(2, true);
    AtRound(1, false);
    m_draft.m_rounds = 3;
    m_draft.m_serpentine = 1;
    const int positions[] = {2, 6, 8, 3, 1, 1, 9, 4, 5};
    int value = 420;
    for (int position : positions) {
        CPlayer* player = position == 1 ? PoolPitcher(1, value, nullptr) : PoolRookie(position, value, nullptr);
        value -= 15;
        (void)player;
    }
    CDraftState::AppendLog("6  Round 1:");
    EXPECT_EQ(m_draft.ComputerFinishRound(), 2);
    EXPECT_EQ(m_draft.m_round, 2);
    EXPECT_EQ(m_draft.ComputerFinishDraft(), 4);
    EXPECT_EQ(m_draft.m_over, 1);
    std::string rosters;
    for (int t = 1; t <= 2; ++t) {
        auto club = Club(t);
        club->BuildOrganisationList();
        rosters += "Club " + std::to_string(t) + ":";
        for (int i = 0; i < club->m_players.GetSize(); ++i)
            rosters += " " + std::string(club->m_players.GetItem<CPlayer>(i)->LastName());
        rosters += "\n";
    }
    ExpectGolden(News("news\\draftlog.txt") + "--\n" + News("news\\this1.txt") + "--\n" + News("news\\this2.txt") +
                     "--\n" + rosters,
                 "transactions/small_draft.txt");
}

// The organisation full for every need (two at each position 2 to 9, six starters, six relievers,
// a closer), with one count changed: the need is the first short code, a count at its mark is
// no need, and players of 36 do not count.
TEST_F(DraftPicks, EveryNeedIsFoundJustBelowItsMarkAndNotAtIt) {
    struct Case {
        const char* what;
        int code;
        int count;
        int need;
        int shortOfStarters = 0;   // starters fewer than six as well: a position hole comes first
    };
    const Case cases[] = {
        {"no catcher", 2, 0, 2},         {"one catcher", 2, 1, 2},           {"no first baseman", 3, 0, 3},
        {"one first baseman", 3, 1, 3},  {"no second baseman", 4, 0, 4},     {"one second baseman", 4, 1, 4},
        {"no third baseman", 5, 0, 5},   {"one third baseman", 5, 1, 5},     {"no shortstop", 6, 0, 6},
        {"one shortstop", 6, 1, 6},      {"no left fielder", 7, 0, 7},       {"one left fielder", 7, 1, 7},
        {"no centre fielder", 8, 0, 8},  {"one centre fielder", 8, 1, 8},    {"no right fielder", 9, 0, 9},
        {"one right fielder", 9, 1, 9},  {"five starters", 11, 5, 11},       {"six starters", 11, 6, 15},
        {"five relievers", 12, 5, 12},   {"six relievers", 12, 6, 15},       {"no closer", 13, 0, 13},
        {"a closer", 13, 1, 15},         {"two at every position", 2, 2, 15},
        {"no right fielder and five starters", 9, 0, 9, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_players.DeleteAll();
        MakeClubs(2);
        const int full[14] = {0, 0, 2, 2, 2, 2, 2, 2, 2, 2, 0, 6, 6, 1};
        for (int code = 2; code <= 13; ++code)
            Holds(code, code == c.code ? c.count : full[code] - (code == 11 ? c.shortOfStarters : 0));
        Holds(c.code, 1, 36);   // too old to count
        EXPECT_EQ(FindDraftNeed(*Club(1)), c.need);
    }
}

// A club that needs a reliever takes a closer ranked above the pool's relievers; one that needs a
// closer takes no reliever for him (the best player of the pool instead, after the rookie draft's
// tries).
TEST_F(DraftPicks, ARelieverNeedTakesACloserButACloserNeedNoReliever) {
    for (int missing : {12, 13}) {
        SCOPED_TRACE(missing);
        g_players.DeleteAll();
        m_pool.clear();
        MakeClubs(2);
        AtRound(2, true);
        const int full[14] = {0, 0, 2, 2, 2, 2, 2, 2, 2, 2, 0, 6, 6, 1};
        for (int code = 2; code <= 13; ++code) Holds(code, code == missing ? full[code] - 1 : full[code]);
        const CPlayer* best = PoolRookie(7, 500, "Fielder");
        const CPlayer* other = PoolPitcher(missing == 12 ? 3 : 2, 400, "Arm");
        if (missing == 12) PoolPitcher(2, 300, "Spare");   // the pool has relievers
        // The rookie tries draw a place from the 27th on; each draws the first.
        std::vector<std::pair<int, int>> draws;
        if (missing == 13) draws.assign(74, {10, 1});
        CScriptedDraws script(draws);
        EXPECT_EQ(Pick(), missing == 12 ? other : best);
    }
}

// The need rounds' targets by code, before the late rounds and from them: a club one below a
// code's target takes that code when it is drawn; at the target the draw passes to the next.
TEST_F(DraftPicks, EveryTargetOfTheNeedRoundsIsWantedBelowItAndNotAtIt) {
    const int early[14] = {0, 0, 2, 1, 1, 1, 1, 1, 1, 1, 1, 4, 4, 1};
    const int late[14] = {0, 0, 3, 2, 2, 2, 2, 2, 2, 2, 1, 6, 11, 2};
    for (bool isLate : {false, true}) {
        for (int code = 2; code <= 13; ++code) {
            for (bool below : {true, false}) {
                SCOPED_TRACE(testing::Message() << (isLate ? "late" : "early") << " code " << code
                                                << (below ? " below" : " at") << " its target");
                g_players.DeleteAll();
                m_pool.clear();
                MakeClubs(2);
                AtRound(isLate ? 20 : 4, false);
                int counts[14];
                std::copy(std::begin(isLate ? late : early), std::end(isLate ? late : early), counts);
                // Before the late rounds a reliever is drawn only while the starters outnumber the
                // relievers by three.
                if (!isLate && code == 12) counts[11] = 8;
                const int next = code == 2 ? 3 : 2;   // drawn after a code at its target
                counts[next] -= 1;
                if (below) counts[code] -= 1;
                for (int c = 2; c <= 13; ++c) Holds(c, counts[c]);
                // One rookie of every code, a reliever worth more than the closer.
                const CPlayer* byCode[14] = {};
                for (int c = 2; c <= 13; ++c)
                    byCode[c] = c >= 11 ? PoolPitcher(c - 10, 400 - c, ("Arm" + std::to_string(c)).c_str())
                                        : PoolRookie(c, 400 - c, ("Bat" + std::to_string(c)).c_str());
                std::vector<std::pair<int, int>> draws = {{12, code - 1}};
                if (!isLate) draws.push_back({6, 2});
                if (!below) {
                    draws.push_back({12, next - 1});
                    if (!isLate) draws.push_back({6, 2});
                }
                CScriptedDraws script(draws);
                EXPECT_EQ(Pick(), byCode[below ? code : next]);
            }
        }
    }
}

}  // namespace
