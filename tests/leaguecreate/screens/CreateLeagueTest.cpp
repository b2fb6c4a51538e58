#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/Folders.h"
#include "core/Helpers.h"
#include "leaguecreate/screens/CreateLeague.h"
#include "leaguecreate/LeagueFolder.h"
#include "model/League.h"
#include "model/Player.h"
#include "platform/Paths.h"
#include "tests/ui/ScreenFixture.h"
#include "TempFolder.h"
#include "ui/Graphics.h"

namespace {

std::string ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// A program folder in the temporary folder with a 2000 template of two players and an active league OLD.LG
// of one player.
class CreateLeague : public HeadlessScreen {
protected:
    void SetUp() override {
        HeadlessScreen::SetUp();
        const std::string pattern = MakeTempFolder("createleague");
        ASSERT_FALSE(pattern.empty());
        m_root = pattern;
        m_savedLeague = g_league;
        m_savedName = g_leagueName;
        g_programFolder = CString(m_root.c_str()) + "/";
        ASSERT_TRUE(MakeFolder(g_programFolder + "create"));
        ASSERT_TRUE(MakeFolder(g_programFolder + "create\\2000"));
        ASSERT_TRUE(MakeFolder(g_programFolder + "OLD.LG"));

        g_league = &m_templateLeague;
        g_leagueName = "create\\2000";
        m_templateLeague.m_year = 2000;
        TextToField("Template", m_templateLeague.m_name, 25);
        m_templateLeague.WriteFile();
        for (int id = 1; id <= 2; ++id) {
            CPlayer player;
            player.m_playerId = static_cast<int16_t>(id);
            player.WriteRecord(id);
        }
        WritePlayerCount(2);
        for (const char* name : {"teams.dat", "schedule.dat", "park.dat", "records.dat"})
            std::ofstream(ResolvePath(LeagueFilePath(name)), std::ios::binary) << name;

        g_leagueName = "OLD.LG";
        g_league = &m_oldLeague;
        TextToField("Old", m_oldLeague.m_name, 25);
        auto* player = new CPlayer;
        player->m_playerId = 1;
        player->m_age = 33;
        g_players.Add(player);
    }
    void TearDown() override {
        g_players.DeleteAll();
        g_league = m_savedLeague;
        g_leagueName = m_savedName;
        g_programFolder = TEST_PROGRAM_FOLDER;
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }
    // Types the name, then answers the given number of information boxes with "OK" or, when
    // the league is made, the draft question with the key (Esc: No); every scripted key must be
    // used (the release of the last one may stay queued).
    void Create(const char* typed, int boxes = 0, int templateChoice = 1, int draftKey = VK_ESCAPE) {
        Headless::Reset();
        g_command = 0;
        Headless::QueueText(typed);
        Headless::QueueKey(VK_RETURN);
        for (int k = 0; k < boxes; ++k) Headless::QueueKey(VK_RETURN);
        if (boxes == 0) Headless::QueueKey(draftKey);
        CCreateLeagueScreen screen;
        screen.CreateStandardLeague(templateChoice);
        EXPECT_LE(Headless::PendingEvents(), 1) << typed;
        EXPECT_FALSE(Headless::RanDry()) << typed;
    }
    // "Broken", made from the 2000 template without a draft, whose save cannot write the file
    // (the template's copy is written); the failure's box is answered.
    void CreateWithoutWriting(const char* file) {
        FailFileOpens((std::string("Broken.lg.new/") + file).c_str(), false, true, 1);
        Headless::Reset();
        g_command = 0;
        Headless::QueueText("Broken");
        Headless::QueueKey(VK_RETURN);
        Headless::QueueKey(VK_ESCAPE);   // no draft
        Headless::QueueKey(VK_RETURN);   // the failure's box
        {
            CCreateLeagueScreen screen;
            screen.CreateStandardLeague(1);
        }
        FailFileOpens("", false, false);
        EXPECT_FALSE(Headless::RanDry());
    }
    bool Exists(const char* relative) const { return std::filesystem::exists(m_root + "/" + relative); }

    std::string m_root;
    CLeague m_templateLeague;
    CLeague m_oldLeague;
    CLeague* m_savedLeague = nullptr;
    CString m_savedName;
};

TEST_F(CreateLeague, StandardLeagueCopiesTheTemplateAndBecomesTheActiveLeague) {
    Create("Summer Nights");
    EXPECT_STREQ(g_leagueName, "Summer Nights.lg");
    // Every file is the template's, but for the name the new league.dat carries.
    for (const char* name : kLeagueFiles) {
        std::string made = ReadBytes(m_root + "/Summer Nights.lg/" + name);
        std::string copied = ReadBytes(m_root + "/create/2000/" + name);
        if (std::string(name) == "league.dat") {
            ASSERT_EQ(made.size(), copied.size());
            EXPECT_EQ(made.substr(0, sizeof g_league->m_name), std::string("Summer Nights").append(sizeof g_league->m_name - 13, '\0'));
            made.replace(0, sizeof g_league->m_name, copied, 0, sizeof g_league->m_name);
        }
        EXPECT_EQ(made, copied) << name;
    }
    EXPECT_FALSE(Exists("Summer Nights.lg.new"));
    for (const char* sub : {"NEWS", "BOX", "EXPIMP"})
        EXPECT_EQ(ReadBytes(m_root + "/Summer Nights.lg/" + sub + "/info.txt"), "INFO\n") << sub;
    EXPECT_EQ(FieldToText(g_league->m_name, 25), "Summer Nights");
    EXPECT_EQ(g_league->m_year, 2000);
    ASSERT_EQ(g_players.GetSize(), 2);
    EXPECT_EQ(g_players.GetItem<CPlayer>(1)->m_playerId, 2);
    // The league that was in play was saved into its own folder.
    EXPECT_TRUE(Exists("OLD.LG/league.dat"));
    g_leagueName = "OLD.LG";
    CPlayer saved;
    saved.ReadRecord(1);
    EXPECT_EQ(saved.m_age, 33);
}

TEST_F(CreateLeague, NoToTheDraftQuestionKeepsTheTemplateRostersAndYesReleasesEveryone) {
    Create("Kept");
    EXPECT_EQ(g_league->m_draftPending, 0);
    EXPECT_FALSE(Exists("Kept.lg/draft.dat"));
    EXPECT_EQ(g_players.GetItem<CPlayer>(0)->m_unsigned, 0);

    Create("Drafted", 0, 1, VK_RETURN);
    EXPECT_STREQ(g_leagueName, "Drafted.lg");
    EXPECT_EQ(g_league->m_draftPending, 1);
    EXPECT_TRUE(Exists("Drafted.lg/draft.dat"));
    EXPECT_EQ(ReadBytes(m_root + "/Drafted.lg/NEWS/draftlog.txt"), "6  Round 1:\n");
    for (int k = 0; k < g_players.GetSize(); ++k) EXPECT_EQ(g_players.GetItem<CPlayer>(k)->m_unsigned, 1) << k;
}

TEST_F(CreateLeague, LongNameNamesTheFolderInFullButIsCutInTheRecord) {
    Create("A Very Long League Name Of Many Words");
    EXPECT_TRUE(Exists("A Very Long League Name Of Many Words.lg/league.dat"));
    EXPECT_EQ(FieldToText(g_league->m_name, 26), "A Very Long League Name O");
}

// A league of the name exists, in whatever case the name is typed: the user is told so before
// anything is made.
TEST_F(CreateLeague, ExistingFolderIsReportedAndNothingChanges) {
    ASSERT_TRUE(MakeFolder(g_programFolder + "Taken.lg"));
    static std::vector<CString> texts;
    SetTextObserver([](const CDrawnText& text) { texts.push_back(text.m_text); });
    for (const char* typed : {"Taken", "TAKEN", "taken"}) {
        texts.clear();
        Create(typed, 1);
        EXPECT_NE(std::find(texts.begin(), texts.end(), CString("A league of that name")), texts.end()) << typed;
        EXPECT_EQ(std::find(texts.begin(), texts.end(), CString("CREATING LEAGUE")), texts.end()) << typed;
        EXPECT_STREQ(g_leagueName, "OLD.LG");
        EXPECT_EQ(g_league, &m_oldLeague);
        EXPECT_FALSE(Exists("Taken.lg/league.dat"));
        EXPECT_EQ(g_players.GetSize(), 1);
    }
    SetTextObserver(nullptr);
}

// The historic league's year: a refused answer says what is allowed and leaves the screen open.
TEST_F(CreateLeague, AHistoricYearOutsideTheDatabaseIsRefusedWithWhatIsAllowed) {
    static std::vector<CString> texts;
    SetTextObserver([](const CDrawnText& text) { texts.push_back(text.m_text); });
    for (const char* typed : {"abcd", "1850", "2001", "19x9"}) {
        texts.clear();
        Headless::Reset();
        g_command = 0;
        Headless::QueueText(typed);
        Headless::QueueKey(VK_RETURN);
        Headless::QueueKey(VK_RETURN);   // the box
        CCreateLeagueScreen screen;
        screen.HandleCommand(40);
        EXPECT_NE(std::find(texts.begin(), texts.end(), CString("from 1900 to 2000 !")), texts.end()) << typed;
        EXPECT_NE(g_command, CMD_QUIT) << typed;
        EXPECT_EQ(screen.m_startYear, 2000) << typed;
        EXPECT_STREQ(g_leagueName, "OLD.LG");
    }
    SetTextObserver(nullptr);
}

// The longest name whose folder setup.dat holds is the active league at the next start; one
// character more is refused.
TEST_F(CreateLeague, TheLongestNameIsStillTheActiveLeagueAtTheNextStart) {
    const std::string longest(SETUP_FILE_SIZE - 3, 'L');
    Create(longest.c_str());
    ASSERT_TRUE(Exists((longest + ".lg/league.dat").c_str()));
    WriteSetupFile();
    g_leagueName = "OTHER.LG";
    ReadSetupFile();
    EXPECT_EQ(g_leagueName, CString((longest + ".lg").c_str()));
    g_league = &m_oldLeague;
    g_leagueName = "OLD.LG";
    Create((longest + "L").c_str(), 1);
    EXPECT_STREQ(g_leagueName, "OLD.LG");
    EXPECT_FALSE(Exists((longest + "L.lg").c_str()));
}

TEST_F(CreateLeague, UnusableNamesAreRefusedBeforeAnythingIsMade) {
    for (const char* typed : {"", "../escape", "a\\b", "x/y", "what?", "dots.."}) {
        Create(typed, 1);
        EXPECT_STREQ(g_leagueName, "OLD.LG") << typed;
    }
    EXPECT_FALSE(Exists(".lg"));
    EXPECT_FALSE(Exists("escape.lg"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_root), std::filesystem::directory_iterator()), 2);
}

// A league file that cannot be written when the new league is saved (a full disk, a folder made
// read-only) leaves no new league and names the file; the league in play stays active.
TEST_F(CreateLeague, AFileThatCannotBeWrittenLeavesNoNewLeagueAndIsNamed) {
    std::vector<std::string> drawn;
    static std::vector<std::string>* s_drawn = nullptr;
    s_drawn = &drawn;
    SetTextObserver([](const CDrawnText& text) { s_drawn->push_back(text.m_text.c_str()); });
    for (const char* file : {"league.dat", "players.dat"}) {
        SCOPED_TRACE(file);
        drawn.clear();
        CreateWithoutWriting(file);
        EXPECT_FALSE(Exists("Broken.lg"));
        EXPECT_FALSE(Exists("Broken.lg.new"));
        EXPECT_STREQ(g_leagueName, "OLD.LG");
        EXPECT_EQ(FieldToText(g_league->m_name, 25), "Old");
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), "Could not write file"), drawn.end());
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), std::string(ShownPath(g_programFolder + "Broken.lg\\" + file))),
                  drawn.end());
    }
    SetTextObserver(nullptr);
}

// A league that did not load (a damaged file) is not played; a new league made then is whole
// and is played at once. A new league that cannot be saved leaves the old one as it was, not
// loaded and not saved over.
TEST_F(CreateLeague, ANewLeagueIsPlayedThoughTheLeagueBeforeItDidNotLoad) {
    m_oldLeague.m_damagedFile = "league.dat";
    CreateWithoutWriting("league.dat");
    EXPECT_FALSE(Exists("Broken.lg"));
    EXPECT_STREQ(g_leagueName, "OLD.LG");
    EXPECT_FALSE(g_league->IsLoaded());
    EXPECT_STREQ(g_league->m_damagedFile, "league.dat");
    EXPECT_FALSE(Exists("OLD.LG/league.dat"));

    Create("Fresh");
    EXPECT_STREQ(g_leagueName, "Fresh.lg");
    EXPECT_TRUE(g_league->IsLoaded());
    EXPECT_EQ(FieldToText(g_league->m_name, 25), "Fresh");
    EXPECT_EQ(g_players.GetSize(), 2);
}

TEST_F(CreateLeague, MissingTemplateFileLeavesNoLeagueBehind) {
    std::filesystem::remove(m_root + "/create/2000/records.dat");
    Create("Halfway", 1);
    EXPECT_FALSE(Exists("Halfway.lg"));
    EXPECT_STREQ(g_leagueName, "OLD.LG");
    // The 1999 set is not there at all.
    Create("Replay", 1, 2);
    EXPECT_FALSE(Exists("Replay.lg"));
}

TEST_F(CreateLeague, ScreenOffersTheFourKindsAndCancel) {
    CCreateLeagueScreen screen;
    screen.Draw();
    ASSERT_EQ(screen.m_buttons.GetSize(), 5);
    EXPECT_EQ(screen.m_buttons.GetItem<CScreenButton>(0)->m_caption, "Standard 2000 Career");
    EXPECT_EQ(screen.m_buttons.GetItem<CScreenButton>(3)->m_command, 40);
    EXPECT_EQ(screen.m_focusIndex, 0);

    Headless::QueueKey(VK_DOWN);
    Headless::QueueKey(VK_DOWN);
    Headless::QueueKey(VK_RETURN);   // "Custom League" turns to the custom page
    Headless::QueueKey(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(screen.m_customPage, 1);
    ASSERT_EQ(screen.m_buttons.GetSize(), 11);
    EXPECT_EQ(screen.m_buttons.GetItem<CScreenButton>(0)->m_caption, "Number of Leagues :");
    EXPECT_EQ(screen.m_buttons.GetItem<CScreenButton>(9)->m_caption, "CONTINUE");
    EXPECT_EQ(screen.m_focusIndex, 0);
    EXPECT_STREQ(g_leagueName, "OLD.LG");
}

}  // namespace
