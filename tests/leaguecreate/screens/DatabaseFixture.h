#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "leaguecreate/StatsDatabase.h"
#include "model/League.h"
#include "model/Player.h"
#include "platform/Paths.h"
#include "tests/ui/ScreenFixture.h"
#include "TempFolder.h"

// A program folder in the temporary folder with a database folder DB holding the files a test writes, a
// league TEST.LG in play dated 1 April 1998 and no players; the headless window for the
// dialogues.
class DatabaseFixture : public HeadlessScreen {
protected:
    void SetUp() override {
        HeadlessScreen::SetUp();
        const std::string pattern = MakeTempFolder("statsdb");
        ASSERT_FALSE(pattern.empty());
        m_root = pattern;
        m_savedProgramFolder = g_programFolder;
        m_savedLeagueName = g_leagueName;
        m_savedLeague = g_league;
        g_programFolder = CString(m_root.c_str()) + "/";
        g_leagueName = "TEST.LG";
        std::filesystem::create_directories(m_root + "/DB");
        std::filesystem::create_directories(m_root + "/TEST.LG/news");
        g_league = &m_league;
        m_league.m_year = 1998;
        m_league.m_month = 4;
        m_league.m_dayOfMonth = 1;
        g_players.DeleteAll();
    }
    void TearDown() override {
        FreeStatsDatabase();
        g_players.DeleteAll();
        g_league = m_savedLeague;
        g_programFolder = m_savedProgramFolder;
        g_leagueName = m_savedLeagueName;
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }

    // Writes a database file: the heading line the real files carry, then the rows.
    void Write(const char* file, const std::string& rows, bool heading = true) {
        std::ofstream out(m_root + "/DB/" + file, std::ios::binary);
        if (heading) out << Heading(file) << "\n";
        out << rows;
    }
    static const char* Heading(const std::string& file) {
        if (file == "master.csv") return "id,last,first,bats,throws,birthmonth,birthday,birthyear,debut";
        if (file == "batting.csv") return "stint,id,year,team,lg,G,AB,R,H,TB,2B,3B,HR,RBI,SH,SF,SB,CS,BB,IBB,HBP,SO,pos";
        if (file == "pitching.csv") return "stint,id,year,team,lg,W,L,G,GS,CG,SHO,SV,IP,H,ER,HR,BB,SO";
        return "stint,id,pos,year,team,lg,G,PO,A,E,DP";
    }
    CString Folder() const { return CString((m_root + "/DB/").c_str()); }

    std::string m_root;
    CLeague m_league;
    CLeague* m_savedLeague = nullptr;
    CString m_savedProgramFolder;
    CString m_savedLeagueName;
};
