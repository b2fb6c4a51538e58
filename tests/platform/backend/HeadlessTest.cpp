/*
 * Drives the platform calls against the headless backend, which plays a queued script of input and
 * records what would have been shown. Tests queue events through Headless, draw them with
 * PlatformPeekEvent as a game loop would, and compare what comes out. Once the script is used up,
 * the backend makes events of its own: releases for whatever is still held, then Close. Pictures,
 * messages and window opening are checked through the counts and copies that Headless keeps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Backend.h"
#include "platform/Headless.h"

namespace {

class HeadlessBackend : public ::testing::Test {
protected:
    // The backend's state belongs to no object, so events, counts and switches left by one test
    // would otherwise reach the next.
    void SetUp() override { Headless::Reset(); }

    static PlatformEvent Take() {
        PlatformEvent event;
        // An empty script still yields an event, so false is a failure at any point. EXPECT is
        // used because ASSERT cannot return from a function that gives a value.
        EXPECT_TRUE(PlatformPeekEvent(event, true));
        return event;
    }
};

}  // namespace

TEST_F(HeadlessBackend, DryScriptReleasesTheHeldButtonThenClosesForEver) {
    Headless::QueueMouseDown(5, 6);
    EXPECT_EQ(Take().type, PlatformEvent::MouseDown);
    // The queue is empty here, but the script counts as dry only once an event is taken beyond its
    // end.
    EXPECT_FALSE(Headless::RanDry());
    const PlatformEvent release = Take();
    EXPECT_EQ(release.type, PlatformEvent::MouseUp);
    EXPECT_EQ(release.x, 5);
    EXPECT_EQ(release.y, 6);
    EXPECT_TRUE(Headless::RanDry());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Take().type, PlatformEvent::Close);
}

// With both held, the order of the made-up releases is fixed: button, key, then Close, whatever
// order they were pressed in.
TEST_F(HeadlessBackend, DryScriptReleasesTheButtonBeforeTheKey) {
    Headless::QueueKeyDown(13);
    Headless::QueueMouseDown(1, 1);
    Take();
    Take();
    EXPECT_EQ(Take().type, PlatformEvent::MouseUp);
    const PlatformEvent key = Take();
    EXPECT_EQ(key.type, PlatformEvent::KeyUp);
    EXPECT_EQ(key.key, 13);
    EXPECT_EQ(Take().type, PlatformEvent::Close);
}

TEST_F(HeadlessBackend, EmptyScriptGivesCloseAtOnce) {
    EXPECT_EQ(Take().type, PlatformEvent::Close);
    EXPECT_TRUE(Headless::RanDry());
}

TEST_F(HeadlessBackend, PeekWithoutRemovingKeepsTheEvent) {
    Headless::QueueClick(30, 40);
    PlatformEvent event;
    ASSERT_TRUE(PlatformPeekEvent(event, false));
    EXPECT_EQ(event.type, PlatformEvent::MouseMove);
    ASSERT_TRUE(PlatformPeekEvent(event, false));
    EXPECT_EQ(event.type, PlatformEvent::MouseMove);
    // A click is queued as three events, move, press and release; the two looks above used up none
    // of them.
    EXPECT_EQ(Headless::PendingEvents(), 3);
    EXPECT_EQ(Take().type, PlatformEvent::MouseMove);
    EXPECT_EQ(Take().type, PlatformEvent::MouseDown);
    EXPECT_EQ(Take().type, PlatformEvent::MouseUp);
    EXPECT_EQ(Headless::PendingEvents(), 0);
    // A look at the dry script does not release anything yet.
    ASSERT_TRUE(PlatformPeekEvent(event, false));
    EXPECT_EQ(event.type, PlatformEvent::Close);
}

// A letter's key code is that of its capital, so 'a' and 'Z' give 'A' and 'Z'. Key events carry no
// character and Char events no key; four letters make 4 x 3 = 12 events.
TEST_F(HeadlessBackend, TextIsOneKeyAndCharacterPerLetter) {
    Headless::QueueText("aZ.\xE9");
    struct Expected {
        PlatformEvent::Type type;
        int key;
        char ch;
    };
    const std::vector<Expected> expected = {
        {PlatformEvent::KeyDown, 'A', 0}, {PlatformEvent::Char, 0, 'a'}, {PlatformEvent::KeyUp, 'A', 0},
        {PlatformEvent::KeyDown, 'Z', 0}, {PlatformEvent::Char, 0, 'Z'}, {PlatformEvent::KeyUp, 'Z', 0},
        {PlatformEvent::KeyDown, 190, 0}, {PlatformEvent::Char, 0, '.'}, {PlatformEvent::KeyUp, 190, 0},
        {PlatformEvent::KeyDown, 0xDF, 0}, {PlatformEvent::Char, 0, '\xE9'}, {PlatformEvent::KeyUp, 0xDF, 0},
    };
    ASSERT_EQ(Headless::PendingEvents(), static_cast<int>(expected.size()));
    for (const Expected& e : expected) {
        const PlatformEvent event = Take();
        EXPECT_EQ(event.type, e.type);
        EXPECT_EQ(event.key, e.key);
        EXPECT_EQ(event.ch, e.ch);
    }
}

TEST_F(HeadlessBackend, PresentKeepsACopyAndCounts) {
    CSurface picture(4, 4);
    picture.SetPixel(3, 3, MakeRgb(1, 2, 3));
    PlatformPresent(picture);
    picture.SetPixel(3, 3, 0);
    PlatformPresent(picture);
    picture.SetPixel(0, 0, MakeRgb(9, 9, 9));
    EXPECT_EQ(Headless::PresentCount(), 2);
    EXPECT_EQ(Headless::LastPresented().GetPixel(3, 3), 0u);
    // Drawn after the last present, so the kept copy must not show it.
    EXPECT_EQ(Headless::LastPresented().GetPixel(0, 0), 0u);
}

TEST_F(HeadlessBackend, WithoutPaintingTheLastCopyIsKeptUntilReset) {
    CSurface picture(4, 4);
    picture.SetPixel(1, 1, MakeRgb(1, 2, 3));
    PlatformPresent(picture);
    Headless::PaintPixels(false);
    picture.SetPixel(1, 1, 0);
    PlatformPresent(picture);
    // Presents are still counted with painting off; only the copying stops, so the pixel keeps its
    // first colour.
    EXPECT_EQ(Headless::PresentCount(), 2);
    EXPECT_EQ(Headless::LastPresented().GetPixel(1, 1), MakeRgb(1, 2, 3));
    Headless::Reset();
    PlatformPresent(picture);
    EXPECT_EQ(Headless::LastPresented().Width(), 4) << "kept again";
}

TEST_F(HeadlessBackend, MessagesAreRecordedNotShown) {
    EXPECT_EQ(Headless::MessageCount(), 0);
    PlatformShowMessage("Caption", "Text");
    EXPECT_EQ(Headless::MessageCount(), 1);
    EXPECT_STREQ(Headless::LastMessageCaption(), "Caption");
    EXPECT_STREQ(Headless::LastMessageText(), "Text");
}

TEST_F(HeadlessBackend, OpeningCanBeMadeToFail) {
    EXPECT_TRUE(PlatformOpenWindow("t", 800, 600));
    EXPECT_TRUE(Headless::WindowOpen());
    Headless::FailOpenWindow(true);
    EXPECT_FALSE(PlatformOpenWindow("t", 800, 600));
    // The failure switch stays on until it is reset, not just for one attempt.
    Headless::Reset();
    EXPECT_TRUE(PlatformOpenWindow("t", 800, 600));
}
