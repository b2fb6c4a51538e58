#pragma once
#include <cstdio>
#include <string>

#include "tests/gamescreens/GameScreenFixture.h"
#include "platform/Paths.h"
#include "ui/Input.h"

// The headless window over the fixture league (two clubs, GameFixture.h) for the record book,
// history, hall of fame and retired players screens, with every drawn text recorded.
class RecordsScreenTest : public GameScreenTest {
protected:
    static void WriteLeagueText(const char* fileName, const std::string& text) {
        FILE* file = OpenTextFile(LeagueFilePath(fileName), "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }
    // The file's bytes; empty when there is none.
    static std::string LeagueBytes(const char* fileName) {
        std::string bytes;
        ReadWholeFile(LeagueFilePath(fileName), size_t(1) << 30, bytes);
        return bytes;
    }
    static bool LeagueFileExists(const char* fileName) { return IsRegularFile(LeagueFilePath(fileName)); }
    static void Type(const char* text) {
        Headless::QueueText(text);
        Headless::QueueKey(VK_RETURN);
    }
    static void Escape() { Headless::QueueKey(VK_ESCAPE); }
    static void Yes() { Headless::QueueKey(VK_RETURN); }
    static void No() {
        Headless::QueueKey(VK_RIGHT);
        Headless::QueueKey(VK_RETURN);
    }
    static int Command(const CScreenButtonArray& buttons, int index) {
        return buttons.GetItem<CScreenButton>(index)->m_command;
    }
};
