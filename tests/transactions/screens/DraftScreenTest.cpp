#include "transactions/screens/DraftScreen.h"

#include <cstring>

#include "core/Helpers.h"
#include "model/League.h"
#include "platform/File.h"
#include "platform/Paths.h"
#include "teamscreens/TeamScreenFixture.h"
#include "transactions/DraftState.h"
#include "ui/PlayerList.h"

namespace {

// Places to click.
constexpr int kBottomY = 585, kContinueX = 75, kCustomX = 375, kResetX = 650;
constexpr int kUserPickX = 60, kComputerPickX = 175, kFinishDraftX = 320;
constexpr int kReverseX = 235, kOrderY = 135;

// The fixture league's two clubs with a rookie draft prepared: ten rookies (ids 51..60), club 2
// first, two rounds.
class DraftScreen : public TeamScreenTest {
protected:
    void SetUp() override {
        TeamScreenTest::SetUp();
        for (int id = 51; id <= 60; ++id) {
            CPlayer* rookie = game_fixture::MakePlayer(id, 0, id % 25);
            rookie->m_unsigned = 1;
            rookie->m_experienceYears = 0;
            rookie->m_seasonsUnsigned = 2;
            g_players.Add(rookie);
        }
        WriteAllPlayers();
        CDraftState state;
        state.m_order[0] = 2;
        state.m_order[1] = 1;
        state.m_round = 1;
        state.m_pick = 1;
        state.m_rounds = 2;
        state.m_rookieDraft = 1;
        state.m_draftForCareer = 1;
        state.Save();
        g_draftSortColumn = 20;
    }
    static CDraftState Stored() {
        CDraftState state;
        state.Load();
        return state;
    }
    static void MakeClubs(int count) {
        g_league->m_teamCount = int16_t(count);
        CDraftState state = Stored();
        for (int t = 1; t <= count; ++t) {
            state.m_order[t - 1] = t;
            if (t <= 2) continue;
            CTeam club;
            club.m_record.m_teamNumber = uint8_t(t);
            TextToField(("Club" + std::to_string(t)).c_str(), club.m_record.m_name, sizeof club.m_record.m_name);
            club.WriteRecord(t);
        }
        state.Save();
    }
    static void RunScreen(CDraftScreen& screen) {
        Leave();
        screen.Run();
        EXPECT_FALSE(Headless::RanDry());
        EXPECT_EQ(g_command, 0);
    }
};

TEST_F(DraftScreen, FortyClubsStandInColumnsOfFifteen) {
    MakeClubs(40);
    CDraftScreen screen;
    std::vector<ButtonRow> teams;
    for (const ButtonRow& row : ButtonRows(screen.m_buttons))
        if (row.command > 300 && row.command <= 340) teams.push_back(row);
    ASSERT_EQ(teams.size(), 40u);
    EXPECT_EQ(teams[0], (ButtonRow{301, "Club1", 240, 112, 360, 133}));
    EXPECT_EQ(teams[15], (ButtonRow{316, "Club16", 440, 112, 560, 133}));
    EXPECT_EQ(teams[30], (ButtonRow{331, "Club31", 640, 112, 760, 133}));
    EXPECT_EQ(teams[39], (ButtonRow{340, "Club40", 640, 382, 760, 403}));
    EXPECT_TRUE(DrawnAt("40)", 605, 383));
    EXPECT_TRUE(DrawnAt("DRAFT ORDER", 400, 85));
    EXPECT_TRUE(DrawnAt("Career League", 420, 55));
    EXPECT_TRUE(DrawnAt("Straight Draft", 660, 55));
}

// Esc during the entry puts the order back; a whole entry replaces it.
TEST_F(DraftScreen, CustomOrderTakesOnlyTheClubsAndEscRestoresTheOldOrder) {
    MakeClubs(40);
    CDraftScreen screen;
    ClickAt(kCustomX, kBottomY);
    ClickAt(280, 142);   // Club2 first
    Leave();
    RunScreen(screen);
    EXPECT_EQ(screen.m_page, CDraftScreen::SETTINGS);
    EXPECT_EQ(screen.m_state->m_order[0], 1);
    EXPECT_EQ(screen.m_state->m_order[39], 40);

    screen.HandleCommand(3);   // "Custom Draft Order"
    EXPECT_EQ(screen.m_page, CDraftScreen::CUSTOM_ORDER);
    std::vector<ButtonRow> choices = ButtonRows(screen.m_buttons);
    ASSERT_EQ(choices.size(), 40u);
    EXPECT_EQ(choices[0], (ButtonRow{1, "Club1", 200, 102, 360, 124}));
    EXPECT_EQ(choices[15], (ButtonRow{16, "Club16", 400, 102, 560, 124}));
    EXPECT_EQ(choices[39], (ButtonRow{40, "Club40", 600, 372, 760, 394}));
    EXPECT_TRUE(DrawnAt("Choose Pick 1 :", 150, 30));
    Leave();
    RunScreen(screen);
    EXPECT_EQ(screen.m_state->m_order[0], 1);

    ClickAt(kCustomX, kBottomY);
    ClickAt(280, 142);
    for (int k = 1; k < 40; ++k) ClickAt(280, 112);
    RunScreen(screen);
    EXPECT_EQ(screen.m_page, CDraftScreen::SETTINGS);
    EXPECT_EQ(screen.m_state->m_order[0], 2);
    EXPECT_EQ(screen.m_state->m_order[1], 1);
    EXPECT_EQ(screen.m_state->m_order[2], 3);
    EXPECT_EQ(screen.m_state->m_order[39], 40);
    EXPECT_EQ(Stored().m_order[0], 2);   // saved when the screen closed
}

TEST_F(DraftScreen, WithoutADraftThereIsNoClubOnTheClock) {
    ASSERT_TRUE(DeleteFileAt(LeagueFilePath("draft.dat")));
    CDraftScreen screen;
    ClickAt(kContinueX, kBottomY);
    Yes();
    RunScreen(screen);
    EXPECT_EQ(TimesDrawn("No draft has been prepared !"), 2);
    EXPECT_EQ(screen.m_page, CDraftScreen::SETTINGS);
}

TEST_F(DraftScreen, TheUsersPickJoinsTheClubOnTheClock) {
    CDraftScreen screen;
    ClickAt(kContinueX, kBottomY);
    ClickAt(kUserPickX, kBottomY);
    Headless::QueueKey(VK_RETURN);   // the first row
    Yes();                           // "Sign ... ?"
    Leave();                         // page 1
    RunScreen(screen);
    const CPlayer* picked = nullptr;
    for (int id = 51; id <= 60; ++id)
        if (InClub(2, id)) picked = FindPlayer(id);
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->m_unsigned, 0);
    EXPECT_EQ(picked->m_seasonsUnsigned, 0);
    EXPECT_GT(TimesDrawn("Sign " + picked->FirstName() + " " + picked->LastName() + " ?"), 0);
    EXPECT_TRUE(DrawnAt("Round : 1/2, Pick : 1, Team :Club2", 550, 25));
    EXPECT_EQ(Stored().m_pick, 2);
    EXPECT_EQ(Stored().m_started, 1);
}

// The club on the clock has no room: the player stays in the pool and the club on the clock.
TEST_F(DraftScreen, APickIntoAFullOrganisationIsRefused) {
    CTeam club;
    club.ReadRecord(2);
    for (int k = 25; k < 250; ++k) club.m_record.m_rosterSlots[ORGANISATION_SLOTS.m_first + k] = uint16_t(1000 + k);
    club.WriteRecord(2);
    CDraftScreen screen;
    ClickAt(kContinueX, kBottomY);
    ClickAt(kUserPickX, kBottomY);
    Headless::QueueKey(VK_RETURN);
    Yes();
    Yes();                           // "The organisation is full !"
    Leave();
    RunScreen(screen);
    EXPECT_EQ(TimesDrawn("The organisation is full !"), 2);
    for (int id = 51; id <= 60; ++id) {
        EXPECT_EQ(FindPlayer(id)->m_unsigned, 1) << id;
        EXPECT_EQ(FindPlayer(id)->m_seasonsUnsigned, 2) << id;
    }
    EXPECT_EQ(screen.m_state->m_pick, 1);
    EXPECT_EQ(screen.m_state->m_started, 0);
}

// A player signed since the pool was listed is not drafted, and not for the want of room: the
// club on the clock keeps its turn.
TEST_F(DraftScreen, APlayerWhoLeftThePoolSinceItWasListedIsNotAvailable) {
    CDraftScreen screen;
    CPlayer* signedSince = screen.m_poolList->PlayerAt(0);
    signedSince->m_unsigned = 0;
    ClickAt(kContinueX, kBottomY);
    ClickAt(kUserPickX, kBottomY);
    Headless::QueueKey(VK_RETURN);   // the first row
    Yes();                           // "Sign ... ?"
    Yes();                           // "This player is not available !"
    Leave();                         // page 1
    RunScreen(screen);
    EXPECT_EQ(TimesDrawn("This player is not available !"), 2);
    EXPECT_EQ(TimesDrawn("The organisation is full !"), 0);
    EXPECT_FALSE(InClub(2, signedSince->m_playerId));
    EXPECT_EQ(signedSince->m_seasonsUnsigned, 2);
    EXPECT_EQ(Stored().m_pick, 1);
}

// What a club's screen opened from the draft order did to the players shows in the pool when
// the user comes back: a rookie signed there is listed no more.
TEST_F(DraftScreen, ThePoolIsListedAgainAfterAClubsScreen) {
    CDraftScreen screen;
    ASSERT_EQ(screen.m_poolList->Count(), 10);
    FindPlayer(51)->m_unsigned = 0;
    ClickAt(300, 122);               // Club2, first in the order
    Leave();                         // the club's screen
    RunScreen(screen);
    ASSERT_EQ(screen.m_poolList->Count(), 9);
    for (int row = 0; row < 9; ++row) EXPECT_NE(screen.m_poolList->PlayerAt(row)->m_playerId, 51);
}

struct RoundsCase {
    const char* name;
    const char* typed;   // null: Esc
    int rounds;
    bool told;           // the answer is refused with a message
};

class DraftRounds : public DraftScreen, public ::testing::WithParamInterface<RoundsCase> {};

TEST_P(DraftRounds, OnlyANumberOfRoundsFromOneUpIsTaken) {
    const RoundsCase& c = GetParam();
    CDraftScreen screen;
    ClickAt(410, 35);
    if (c.typed)
        Type(c.typed);
    else
        Leave();
    if (c.told) Headless::QueueKey(VK_RETURN);
    RunScreen(screen);
    EXPECT_EQ(screen.m_state->m_rounds, c.rounds);
    EXPECT_EQ(TimesDrawn("Enter a number of rounds") > 0, c.told);
    EXPECT_EQ(TimesDrawn("from 1 to 999 !") > 0, c.told);
}

INSTANTIATE_TEST_SUITE_P(Answers, DraftRounds,
                         ::testing::Values(RoundsCase{"Three", "3", 3, false}, RoundsCase{"Esc", nullptr, 2, false},
                                           RoundsCase{"Zero", "0", 2, true}, RoundsCase{"Empty", "", 2, true},
                                           RoundsCase{"TrailingText", "4x", 2, true}),
                         [](const ::testing::TestParamInfo<RoundsCase>& info) { return std::string(info.param.name); });

TEST_F(DraftScreen, ResetDraftAsksFirst) {
    CDraftState state = Stored();
    state.m_rookieDraft = 0;
    state.Save();
    CDraftScreen screen;
    ClickAt(kResetX, kBottomY);
    No();
    RunScreen(screen);
    EXPECT_TRUE(InClub(1, 1));
    EXPECT_EQ(FindPlayer(1)->m_unsigned, 0);

    ClickAt(kResetX, kBottomY);
    Yes();
    RunScreen(screen);
    EXPECT_FALSE(InClub(1, 1));
    EXPECT_EQ(FindPlayer(1)->m_unsigned, 1);
    EXPECT_TRUE(screen.m_state->IsRunning());
}

TEST_F(DraftScreen, ResetIsRefusedInARookieDraft) {
    CDraftScreen screen;
    ClickAt(kResetX, kBottomY);
    Yes();
    RunScreen(screen);
    EXPECT_EQ(TimesDrawn("Not allowed in rookie-draft!"), 2);
    EXPECT_TRUE(InClub(1, 1));
}

TEST_F(DraftScreen, ReverseOrderBeforeAnyHeaderSortsByPositionTheOtherWay) {
    CDraftScreen screen;
    ClickAt(kContinueX, kBottomY);
    ClickAt(kReverseX, kOrderY);
    Leave();
    RunScreen(screen);
    const CPlayerList& list = *screen.m_poolList;
    ASSERT_EQ(list.Count(), 10);
    EXPECT_EQ(g_draftSortColumn, 20);
    EXPECT_EQ(g_sortDescending, 1);
    EXPECT_GE(list.PlayerAt(0)->m_position, list.PlayerAt(9)->m_position);
    EXPECT_GT(list.PlayerAt(0)->m_position, list.PlayerAt(9)->m_position);
}

TEST_F(DraftScreen, LetComputerFinishAnsweredNoChangesNothingButTheList) {
    CDraftScreen screen;
    ClickAt(kContinueX, kBottomY);
    screen.m_poolList->m_view = 6;
    ClickAt(180, 160);   // "Name"
    ClickAt(kFinishDraftX, kBottomY);
    No();
    Leave();
    RunScreen(screen);
    EXPECT_EQ(screen.m_state->m_pick, 1);
    EXPECT_EQ(screen.m_state->m_started, 0);
    EXPECT_EQ(screen.m_poolList->m_view, 6);
    EXPECT_EQ(g_draftSortColumn, 21);
    // Made anew: in the list's own order by position, the name order dropped.
    for (int i = 1; i < screen.m_poolList->Count(); ++i)
        EXPECT_LE(screen.m_poolList->PlayerAt(i - 1)->m_position, screen.m_poolList->PlayerAt(i)->m_position);
}

TEST_F(DraftScreen, ComputerPicksFinishTheDraft) {
    CDraftScreen screen;
    ClickAt(kContinueX, kBottomY);
    ClickAt(kComputerPickX, kBottomY);
    Yes();   // "<club> picks"
    ClickAt(kFinishDraftX, kBottomY);
    Yes();
    RunScreen(screen);
    EXPECT_EQ(screen.m_page, CDraftScreen::SETTINGS);
    EXPECT_TRUE(screen.m_state->m_over);
    int drafted = 0;
    for (int id = 51; id <= 60; ++id) drafted += InClub(1, id) + InClub(2, id);
    EXPECT_EQ(drafted, 4);
    EXPECT_TRUE(Stored().m_over);
}

// A finished draft's settings page says it is over, whether its rounds ran out (2 rounds of two
// clubs) or its pool did (ten rookies for 40 rounds), instead of naming a round past the last.
TEST_F(DraftScreen, AFinishedDraftSaysItIsOver) {
    for (int rounds : {2, 40}) {
        SCOPED_TRACE(rounds);
        TearDown();
        SetUp();
        CDraftState state = Stored();
        state.m_rounds = rounds;
        state.Save();
        CDraftScreen screen;
        EXPECT_TRUE(DrawnAt("Current Round :  1", 550, 25));
        ClickAt(kContinueX, kBottomY);
        ClickAt(kFinishDraftX, kBottomY);
        Yes();
        size_t finished = 0;
        RunScreen(screen);
        ASSERT_TRUE(screen.m_state->m_over);
        for (size_t i = 0; i < DrawnTexts().size(); ++i)
            if (DrawnTexts()[i].m_text == "DRAFTING") finished = i;
        ASSERT_GT(finished, 0u);
        bool over = false;
        for (size_t i = finished; i < DrawnTexts().size(); ++i) {
            const CDrawnText& text = DrawnTexts()[i];
            EXPECT_NE(std::string(text.m_text.c_str()).rfind("Current Round", 0), 0u) << text.m_text.c_str();
            over |= text.m_text == "The draft is over !" && text.m_x == 550 && text.m_y == 23;
        }
        EXPECT_TRUE(over);
    }
}

// The rookies of the pool play 1B (51, 59), 2B (52, 60) and one each of 3B .. DH; no pitcher.
// A filter button narrows the list to its position, keeps the view, and is framed in light
// green; "All" brings the whole pool back.
TEST_F(DraftScreen, ThePositionFilterRowNarrowsThePoolAndFramesTheFilter) {
    struct FilterCase {
        const char* caption;
        int slot;      // place in the row
        int filter;
        int count;
    } cases[] = {{"1B", 2, 3, 2}, {"2B", 3, 4, 2}, {"DH", 9, 10, 1}, {"SP", 10, 11, 0}, {"C", 1, 2, 0}, {"All", 0, 0, 10}};
    BuildDraftPool();
    CDraftScreen screen;
    screen.HandleCommand(1);    // "Continue Draft"
    screen.HandleCommand(13);   // "Pitching Ratings"
    for (const FilterCase& c : cases) {
        const int x = 100 + 43 * c.slot;
        ClickAt(x + 20, 70);
        g_command = 0;
        screen.HandleCommand(screen.RunUntilCommand(true));
        EXPECT_EQ(screen.m_positionFilter, c.filter) << c.caption;
        EXPECT_EQ(screen.m_poolList->m_view, 6) << c.caption;
        ASSERT_EQ(screen.m_poolList->Count(), c.count) << c.caption;
        for (int i = 0; i < c.count && c.filter != 0; ++i)
            EXPECT_EQ(screen.m_poolList->PlayerAt(i)->m_position, c.filter) << c.caption;
        const CSurface& shown = Headless::LastPresented();
        EXPECT_EQ(shown.GetPixel(x - 2, 70), GetPaletteColor(9)) << c.caption;
        const int other = 100 + 43 * (c.slot == 0 ? 12 : 0);
        EXPECT_NE(shown.GetPixel(other - 2, 70), GetPaletteColor(9)) << c.caption;
    }
}

// Views 6 and 9 list pitchers: their first header is "Role".
TEST_F(DraftScreen, TalentViewsHaveTheirOwnHeaders) {
    CDraftScreen screen;
    screen.HandleCommand(1);    // "Continue Draft"
    screen.HandleCommand(12);   // "Pitching Talent"
    const std::vector<ButtonRow> headers = Headers(screen.m_buttons, 150);
    ASSERT_EQ(headers.size(), 9u);
    EXPECT_EQ(headers[0], (ButtonRow{95, "Role", 100, 150, 130, 170}));
    EXPECT_EQ(headers[4], (ButtonRow{115, "Hits", 276, 150, 336, 170}));
    EXPECT_EQ(headers[8], (ButtonRow{119, "Strikeouts", 516, 150, 586, 170}));
}

}  // namespace
