#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "model/League.h"
#include "platform/Paths.h"
#include "tests/ui/ScreenFixture.h"
#include "TempFolder.h"

// The headless window with a fresh program folder in the temporary folder holding the league folder
// "TEST.LG", and a league object with the default HTML colours.
class ShellFolder : public HeadlessScreen {
protected:
    void SetUp() override {
        HeadlessScreen::SetUp();
        const std::string pattern = MakeTempFolder("shell");
        ASSERT_FALSE(pattern.empty());
        m_root = pattern;
        m_savedProgramFolder = g_programFolder;
        m_savedLeagueName = g_leagueName;
        m_savedLeague = g_league;
        g_programFolder = CString(m_root.c_str()) + "/";
        g_leagueName = "TEST.LG";
        ASSERT_TRUE(MakeFolder(g_programFolder + g_leagueName));
        g_league = new CLeague();
        g_league->ReadFile();
    }
    void TearDown() override {
        delete g_league;
        g_league = m_savedLeague;
        g_programFolder = m_savedProgramFolder;
        g_leagueName = m_savedLeagueName;
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }

    // A click followed by a pointer move: the pass that takes the click also takes one more
    // event, which must not be the close request of an empty script.
    static void QueueChoice(int x, int y) {
        Headless::QueueClick(x, y);
        Headless::QueueMouseMove(x, y);
    }

    std::string PathOf(const std::string& name) const { return m_root + "/" + name; }
    void WriteFileText(const std::string& name, const std::string& text) const {
        std::ofstream(PathOf(name), std::ios::binary) << text;
    }
    static std::string ReadFileText(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string m_root;
    CString m_savedProgramFolder;
    CString m_savedLeagueName;
    CLeague* m_savedLeague = nullptr;
};
