/*
 * Works the pitching staff editor by mouse, keys and direct commands, and checks the panel, the
 * staff entries and the bytes of the teams file. Input is queued in the order the screen will ask
 * for it: button, pitcher, slot, any prompt, then leaving and the save question. Edits go into the
 * team's record in memory; Yes writes it to the file and No puts the old values back. The panel's
 * slot numbers are not the indexes of the staff array.
 */
#include "teamscreens/PitchingStaffScreen.h"

#include <cstddef>

#include "teamscreens/TeamScreen.h"
#include "teamscreens/TeamScreenFixture.h"

namespace {

constexpr int kBottomY = 585, kInsertX = 75, kRemoveX = 225, kAutoX = 375, kNextStarterX = 525, kRotationX = 675;
// Sixth in the panel, after the five starters, but kept in entry 18 of the staff array.
constexpr int kSpotStarterSlot = 6;

class PitchingStaffEditor : public TeamScreenTest {
protected:
    CPitchingStaffScreen& Open() {
        m_team->BuildOrganisationList();   // as the team screen leaves it
        m_screen = std::make_unique<CPitchingStaffScreen>(m_team.get());
        return *m_screen;
    }
    void Pick(int playerId) const { ClickListRow(*m_screen->m_list, playerId); }
    static void Slot(int slot) { ClickAt(700, CPitchingStaffScreen::SlotTop(slot) + 10); }
    // Queues only the clicks. Filling this slot opens the percentage prompt, so the caller must
    // queue an answer right after.
    void InsertIntoSpotStarter(int playerId) const {
        ClickAt(kInsertX, kBottomY);
        Pick(playerId);
        Slot(kSpotStarterSlot);
    }
    // Place of a field of club 1 in the teams file: one whole record comes before it. It holds for
    // club 1 only.
    static size_t Offset(size_t field) { return sizeof(CTeamRecord) + field; }
    std::unique_ptr<CPitchingStaffScreen> m_screen;
};

TEST_F(PitchingStaffEditor, DrawsTheLegendPanelAndInformationBar) {
    // Player 14 is also the first starter, so he must appear twice: in the rotation at y 80 and as
    // spot starter, with the percentage, at y 205.
    m_team->m_record.m_staff[18] = 14;
    Open();
    EXPECT_TRUE(DrawnAt("WHITE : Available", 310, 8));
    EXPECT_TRUE(DrawnAt("LIGHT BLUE : Ejected", 540, 27));
    EXPECT_TRUE(DrawnAt("Rotationsize :  5         Next Starter : 1", 150, 545));
    EXPECT_TRUE(DrawnAt("Starting Rotation", 620, 60));
    EXPECT_TRUE(DrawnAt("Closer", 620, 485));
    EXPECT_TRUE(DrawnAt("1)  R  T. Player14", 610, 80));
    EXPECT_TRUE(DrawnAt("    R  T. Player14  10%", 610, 205));
    const std::vector<ButtonRow> headers = Headers(m_screen->m_buttons, 120);
    ASSERT_EQ(headers.size(), 15u);
    EXPECT_EQ(headers[0], (ButtonRow{95, "Role", 10, 120, 40, 140}));
    EXPECT_EQ(headers[2], (ButtonRow{54, "Era", 140, 120, 170, 140}));
    EXPECT_EQ(headers[14], (ButtonRow{23, "T", 533, 120, 556, 140}));
}

// 50 is stored; 150 and 300 are refused and leave it at 50. The pitcher is set apart from the
// percentage, so player 16 takes the slot although his prompt is left with Esc.
TEST_F(PitchingStaffEditor, SpotStartPercentageOutsideItsRangeIsRefusedAndEscKeepsIt) {
    CPitchingStaffScreen& screen = Open();
    InsertIntoSpotStarter(14);
    Type("50");
    InsertIntoSpotStarter(14);
    Type("150");
    Yes();                                     // "Invalid percentage !"
    InsertIntoSpotStarter(15);
    // 300 is past what a byte holds: cut to 8 bits it would be 44 and look like a valid
    // percentage.
    Type("300");
    Yes();
    InsertIntoSpotStarter(16);
    Headless::QueueKey(VK_ESCAPE);             // the prompt: the pitcher stays, so does the percentage
    Leave();
    Yes();
    RunToTheEnd(screen);
    EXPECT_EQ(TimesDrawn("Invalid percentage !"), 2 * 2);   // each with its shadow
    CTeam stored;
    stored.ReadRecord(1);
    EXPECT_EQ(stored.m_record.m_staff[18], 16);
    EXPECT_EQ(stored.m_record.m_spotStartPct, 50);
    EXPECT_EQ(stored.m_record.m_staff[14], m_team->m_record.m_staff[14]);
}

TEST_F(PitchingStaffEditor, NextStarterAndRotationSizeCycle) {
    CPitchingStaffScreen& screen = Open();
    CTeamRecord& r = m_team->m_record;
    std::vector<int> starters;
    for (int i = 0; i < 6; ++i) {
        // The command is given straight to the screen, so no input has to be queued and nothing is
        // left in the queue.
        screen.HandleCommand(4);
        starters.push_back(r.m_nextStarter);
    }
    EXPECT_EQ(starters, (std::vector<int>{2, 3, 4, 5, 1, 2}));
    r.m_rotationSize = 3;
    // A starter beyond the rotation, 5 of 3, goes to 1 and not on to 6.
    r.m_nextStarter = 5;
    screen.HandleCommand(4);
    EXPECT_EQ(r.m_nextStarter, 1);
    std::vector<int> sizes;
    r.m_rotationSize = 2;   // as the computer's staff may leave it
    for (int i = 0; i < 5; ++i) {
        screen.HandleCommand(5);
        sizes.push_back(r.m_rotationSize);
    }
    // The size steps up to 5 and then returns to 3; the 2 it began with is not reached again.
    EXPECT_EQ(sizes, (std::vector<int>{3, 4, 5, 3, 4}));
    EXPECT_EQ(g_command, 0);
    EXPECT_TRUE(DrawnAt("Rotationsize :  4         Next Starter : 1", 150, 545));
}

TEST_F(PitchingStaffEditor, RemovalsReachTheLastSlotAndTheFirst) {
    // Fills the last entry, so that the 0 expected below can only come from the removal.
    m_team->m_record.m_staff[17] = 20;
    CPitchingStaffScreen& screen = Open();
    ClickAt(kRemoveX, kBottomY);
    // Seventeen steps down end on entry 17, and the single step up of the second removal ends on
    // entry 0. The neighbours, 16 and 1, are checked to catch a walk that is one step off.
    for (int i = 0; i < 17; ++i) Headless::QueueKey(VK_DOWN);
    Headless::QueueKey(VK_RETURN);
    ClickAt(kRemoveX, kBottomY);
    Headless::QueueKey(VK_UP);
    Headless::QueueKey(VK_RETURN);
    Leave();
    Yes();
    RunToTheEnd(screen);
    CTeam stored;
    stored.ReadRecord(1);
    EXPECT_EQ(stored.m_record.m_staff[17], 0);
    EXPECT_EQ(stored.m_record.m_staff[16], 25);
    EXPECT_EQ(stored.m_record.m_staff[0], 0);
    EXPECT_EQ(stored.m_record.m_staff[1], 15);
}

TEST_F(PitchingStaffEditor, LeavingWithoutAChangeAsksNothingAndNoKeepsTheFileByteForByte) {
    const std::string before = TeamsFile();
    CPitchingStaffScreen& screen = Open();
    Leave();
    RunToTheEnd(screen);
    EXPECT_EQ(TimesAsked(), 0);

    ClickAt(kNextStarterX, kBottomY);
    ClickAt(kRotationX, kBottomY);
    Leave();
    No();
    RunToTheEnd(screen);
    // Two edits lead to one question.
    EXPECT_EQ(TimesAsked(), 1);
    EXPECT_EQ(TeamsFile(), before);
    // No must undo the edit in memory too, or a later write of this record would carry it into the
    // file.
    EXPECT_EQ(m_team->m_record.m_nextStarter, 1);
    EXPECT_EQ(m_team->m_record.m_rotationSize, 5);
}

TEST_F(PitchingStaffEditor, YesWritesTheEditedRecordByteForByte) {
    std::string expected = TeamsFile();
    // Starter 1 becomes 2, and the rest of the file must match, so a write that touches another
    // field or club fails here.
    expected[Offset(offsetof(CTeamRecord, m_nextStarter))] = 2;
    CPitchingStaffScreen& screen = Open();
    ClickAt(kNextStarterX, kBottomY);
    Leave();
    Yes();
    RunToTheEnd(screen);
    EXPECT_EQ(TeamsFile(), expected);
}

TEST_F(PitchingStaffEditor, AutoStaffRedrawsTheWholeEditorWithANewList) {
    CPitchingStaffScreen& screen = Open();
    // A view other than the one a new list starts with; finding 3 afterwards shows that the list
    // was replaced.
    screen.m_list->m_view = 6;
    m_team->m_record.m_staff[15] = 21;
    // Drops the texts of the opening, so "Starting Rotation" can only come from the redraw.
    DrawnTexts().clear();
    ClickAt(kAutoX, kBottomY);
    Leave();
    No();
    RunToTheEnd(screen);
    EXPECT_EQ(screen.m_list->m_view, 3);
    EXPECT_EQ(screen.m_list->Count(), 12);
    EXPECT_EQ(TimesAsked(), 1);
    EXPECT_GT(TimesDrawn("Starting Rotation"), 0);
}

TEST_F(PitchingStaffEditor, OpensFromTheTeamScreenAndTheRecordIsWrittenAfter) {
    auto team = std::make_unique<CTeamScreen>(m_team.get());
    ClickAt(50, kBottomY);          // "Pitching"
    ClickAt(kNextStarterX, kBottomY);
    // The first Leave and the Yes close the pitching editor, the second Leave the team screen
    // beneath it.
    Leave();
    Yes();
    Leave();
    RunToTheEnd(*team);
    CTeam stored;
    stored.ReadRecord(1);
    EXPECT_EQ(stored.m_record.m_nextStarter, 2);
    EXPECT_EQ(team->m_rosterLists[1]->Count(), 4);
}

}  // namespace
