#pragma once
#include <gtest/gtest.h>

#include <cstdio>

#include "model/League.h"
#include "../model/TempLeagueFolder.h"

// A temporary league folder with its own league object in g_league, and a writer for the
// program folder's text files (name pools).
class TempLeagueInPlay : public TempLeagueFolder {
protected:
    void SetUp() override {
        TempLeagueFolder::SetUp();
        m_savedLeague = g_league;
        g_league = &m_league;
    }
    void TearDown() override {
        g_league = m_savedLeague;
        TempLeagueFolder::TearDown();
    }
    void WriteProgramFile(const char* fileName, const char* text) {
        FILE* file = fopen((m_root + "/" + fileName).c_str(), "wb");
        ASSERT_NE(file, nullptr);
        fputs(text, file);
        fclose(file);
    }
    CLeague m_league;
    CLeague* m_savedLeague = nullptr;
};
