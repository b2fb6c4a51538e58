/*
 * Drives the ballpark editor without a window: answers are queued first, a command is then handed
 * straight to the screen, and the test reads the texts drawn, the park held in memory and the park
 * read back from disk. Edits stay in the screen's own record until its Run ends, except the
 * picture name, which is on disk as soon as it is accepted. Input must be queued before the
 * command that asks for it, because the question is answered while the command is being handled.
 */
#include "setup/screens/ParkEditorScreen.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/Helpers.h"
#include "season/screens/SeasonScreenFixture.h"

namespace {

// Reads into a fresh record, so the result shows what has been saved and not what the screen
// holds.
CParkRecord ParkOnDisk(int number) {
    CParkRecord park{};
    park.Read(number);
    return park;
}

class ParkEditor : public SeasonScreenTest {
protected:
    CParkEditorScreen& Open(int park) {
        m_screen = std::make_unique<CParkEditorScreen>(park);
        m_texts.clear();
        m_screen->Draw();
        return *m_screen;
    }
    void Press(int command) {
        m_texts.clear();
        m_screen->HandleCommand(command);
    }
    // Call this before Press. An answer that is refused needs one more Return queued, to close the
    // message box.
    static void Answer(const char* text) {
        Headless::QueueText(text);
        Headless::QueueKey(VK_RETURN);
    }
    std::unique_ptr<CParkEditorScreen> m_screen;
};

TEST(ParkFactors, WeighRightHandersTwoThirdsWithTheGamesOwnConstants) {
    EXPECT_EQ(OverallParkFactor(120, 90), 110);
    EXPECT_EQ(OverallParkFactor(100, 100), 100);
    EXPECT_EQ(OverallParkFactor(0, 0), 0);
    // (2 * 200 + 1) / 3 is 133.67, so the factor is rounded and not cut off.
    EXPECT_EQ(OverallParkFactor(200, 1), 134);
}

TEST_F(ParkEditor, FieldsTakeTheirAnswersAndTheParkIsWrittenOnLeaving) {
    Open(1);
    Answer("Fixture Field");
    Press(1);
    Press(2);
    Press(3);
    Answer("45000");
    Press(4);
    Answer("120");
    Press(7);
    Answer("90");
    Press(9);
    Answer("250");
    Press(5);
    Answer("12abc");
    Headless::QueueKey(VK_RETURN);
    Press(6);
    EXPECT_TRUE(Drew("Enter a factor"));
    EXPECT_TRUE(Drew("from 0 to 32767 !"));
    Answer("330");
    Press(11);
    Answer("37");
    Press(24);
    // A reference into the open screen: it follows the later presses, and must not be used once
    // Open makes another screen.
    const CParkRecord& park = m_screen->m_park;
    EXPECT_EQ(FieldToText(park.m_name, 40), "Fixture Field");
    EXPECT_EQ(park.m_type, 1);
    EXPECT_EQ(park.m_surface, 1);
    EXPECT_EQ(park.m_capacity, 45000);
    // Follows from the answers to commands 7 and 9: (2 * 120 + 90) / 3 = 110.
    EXPECT_EQ(park.m_avgFactor, 110);
    EXPECT_EQ(park.m_doublesFactor, 250);
    EXPECT_EQ(park.m_distances[0], 330);
    EXPECT_EQ(park.m_wallHeights[3], 37);
    EXPECT_TRUE(Drew("Dome"));
    EXPECT_TRUE(Drew("Astro Turf"));
    EXPECT_LE(Headless::PendingEvents(), 1);

    // The type wraps after "Retractable Roof", the surface after "Astro Turf".
    Press(2);
    EXPECT_TRUE(Drew("Retractable Roof"));
    Press(2);
    Press(3);
    EXPECT_EQ(park.m_type, 0);
    EXPECT_EQ(park.m_surface, 0);
    EXPECT_TRUE(Drew("Open Ballpark"));
    EXPECT_TRUE(Drew("Grass"));

    EXPECT_NE(FieldToText(ParkOnDisk(1).m_name, 40), "Fixture Field");
    Headless::QueueKey(VK_ESCAPE);
    m_screen->Run();
    EXPECT_EQ(FieldToText(ParkOnDisk(1).m_name, 40), "Fixture Field");
    EXPECT_EQ(ParkOnDisk(1).m_avgFactor, 110);

    // A screen dropped without being left writes nothing (it may outlive the league it read).
    Open(1);
    Answer("Other Field");
    Press(1);
    m_screen.reset();
    EXPECT_EQ(FieldToText(ParkOnDisk(1).m_name, 40), "Fixture Field");
}

TEST_F(ParkEditor, OnlyAPlainNameOfAnExistingPictureIsTaken) {
    Open(1);
    const std::string before = FieldToText(m_screen->m_park.m_picture, 20).str();
    // Parent folders, a subfolder, a drive prefix and a bare ".." are refused like a name that
    // does not exist, and the old name stays.
    for (const char* refused : {"..\\..\\x.bmp", "../x.bmp", "sub/back.bmp", "c:back.bmp", "missing.bmp", ".."}) {
        Answer(refused);
        Headless::QueueKey(VK_RETURN);   // the box
        Press(50);
        EXPECT_TRUE(Drew("FILE NOT FOUND !")) << refused;
        EXPECT_EQ(FieldToText(m_screen->m_park.m_picture, 20).str(), before) << refused;
    }
    // Escape at the question itself gives up without a message, so no second key is queued.
    Headless::QueueKey(VK_ESCAPE);
    Press(51);
    EXPECT_FALSE(Drew("FILE NOT FOUND !"));

    std::filesystem::create_directories(m_root + "Graphics");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // command looks for it. Two bytes are enough for the name to be taken.
    std::ofstream(m_root + "Graphics/back.bmp") << "BM";
    Answer("back.bmp");
    Press(51);
    EXPECT_FALSE(Drew("FILE NOT FOUND !"));
    EXPECT_EQ(FieldToText(m_screen->m_park.m_gamePicture, 20), "back.bmp");
    EXPECT_EQ(FieldToText(ParkOnDisk(1).m_gamePicture, 20), "back.bmp");   // written at once
    EXPECT_LE(Headless::PendingEvents(), 1);
}

}  // namespace
