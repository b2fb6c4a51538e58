// A short scripted stretch of a game whose record announcements, career-high note and injury
// report are compared byte for byte with small golden files: the league and club news with
// their day headings, the injury news and the game notes. WRITE_GOLDEN=1 in the environment
// writes the files anew after a deliberate change of wording.
#include <gtest/gtest.h>

#include <string>

#include "ScriptedDraws.h"
#include "gamestats/AccountingFixture.h"
#include "model/InjuryType.h"
#include "tests/GoldenFile.h"

namespace {

using namespace plays;

// The stretch is played as a watched game writes its news, each line in its turn, and as a game
// nobody watches (its credits tallied, its news batched), which holds the announcements back
// until the next note or news line or its end: the files and notes must be the same.
class RecordNewsGolden : public AccountingFixture, public ::testing::WithParamInterface<bool> {
protected:
    static std::string FileText(const char* file) {
        CStdioFile in;
        std::string text;
        if (!in.Open(LeagueFilePath(file), CFile::modeRead)) return text;
        for (CString line; in.ReadString(line);) text += std::string(static_cast<const char*>(line)) + "\n";
        return text;
    }
    static std::string NotesText() {
        std::string text;
        for (int i = 0; i < g_gameNotes.GetSize(); ++i) text += g_gameNotes.GetItem<CNoteLine>(i)->m_text;
        if (g_gameNoteLine) text += std::string(g_gameNoteLine->m_text) + "\n";
        return text;
    }
};

TEST_P(RecordNewsGolden, AnnouncementsNotesAndAnInjuryReportReadAsTheGoldenFiles) {
    const bool unwatched = GetParam();
    if (unwatched) {
        G().m_newsBatch.emplace();
        G().m_tallyCredits = true;
    }
    g_league->m_year = 2001;
    g_league->m_month = 6;
    g_league->m_dayOfMonth = 14;
    g_league->m_weekday = 4;
    CPlayer& batter = *G().m_batter;
    const CPlayer& mate = *Batter(1);
    for (CRecordEntry* entry : {&League(4), &Club(4)}) {
        entry->m_value = 10;
        entry->m_playerId = mate.m_playerId;
    }
    for (CRecordEntry* entry : {&League(2), &Club(2)}) {
        entry->m_value = 30;
        entry->m_playerId = batter.m_playerId;
    }
    batter.m_batHistory[0].m_year = 2000;
    batter.m_batHistory[0].m_atBats = 500;
    batter.m_batSeason.m_hits = 9;
    batter.m_batSeason.m_atBats = 30;
    Bat(kSingle);
    if (unwatched) {
        EXPECT_EQ(NotesText(), "");
    }

    CPlayer& pitcher = *G().m_pitcher;
    pitcher.m_bestGameWalksAllowed = 4;
    League(34).m_value = 5;
    League(34).m_playerId = 999;
    for (int i = 0; i < 5; ++i) Pitch(kWalkAllowed);

    g_league->m_subLeagues[0].m_option = 1;
    CStdioFile table;
    ASSERT_TRUE(table.Open(g_programFolder + "injury.txt", CFile::modeCreate | CFile::modeWrite));
    table.WriteString("Injury table\nKinds\nBruised wrist,0,1,30,1,0,0,0,0,\n");
    table.Close();
    ReadInjuryTable();
    CPlayer* hurt = Batter(2);
    hurt->m_batRating.m_hitByPitch = 0;
    {
        CScriptedDraws draws;
        draws.Draw(1, 1800).Coin(false).Draw(9, 10).Draw(1, 1).Coin(false);
        ASSERT_TRUE(G().CheckInjury(hurt, 0));
        EXPECT_TRUE(draws.AllUsed());
    }
    if (unwatched) {
        G().EndCreditTallies();
        G().m_newsBatch.reset();
    }

    ExpectGolden(FileText("news\\lnews.txt"), "gamestats/lnews.txt");
    ExpectGolden(FileText("news\\tnews1.txt"), "gamestats/tnews1.txt");
    ExpectGolden(FileText("news\\tnews2.txt"), "gamestats/tnews2.txt");
    ExpectGolden(FileText("news\\linj.txt"), "gamestats/linj.txt");
    ExpectGolden(FileText("news\\tinj1.txt"), "gamestats/tinj1.txt");
    ExpectGolden(NotesText(), "gamestats/notes.txt");
}

INSTANTIATE_TEST_SUITE_P(Games, RecordNewsGolden, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Unwatched" : "Watched"; });

}  // namespace
