#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/Helpers.h"
#include "leaguecreate/HistoricImport.h"
#include "leaguecreate/PlayerImport.h"
#include "leaguecreate/RookieImport.h"
#include "model/Team.h"
#include "tests/leaguecreate/screens/DatabaseFixture.h"

namespace {

// A league of two clubs, NY of sub-league "A" and BOS of "N", and a tiny database of the 1998
// rookies and one veteran.
class PlayerImports : public DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        m_league.m_teamCount = 2;
        m_league.m_subLeagueCount = 2;
        m_league.m_activeRosterLimit = 25;
        const char* subLeagues[2] = {"A", "N"};
        const char* clubs[2] = {"NY", "BOS"};
        for (int s = 0; s < 2; ++s) {
            TextToField(subLeagues[s], m_league.m_subLeagues[s].m_abbreviation, 3);
            m_league.m_subLeagues[s].m_firstTeam = m_league.m_subLeagues[s].m_lastTeam = static_cast<uint8_t>(s + 1);
            CTeam team;
            team.m_record.m_teamNumber = static_cast<uint8_t>(s + 1);
            TextToField(clubs[s], team.m_record.m_abbreviation, 3);
            team.WriteRecord(s + 1);
        }
        for (const char* file : {"names.dat", "fnames.dat"})
            std::filesystem::copy_file(std::string(TEST_PROGRAM_FOLDER) + file, m_root + "/" + file);
        // The first line is no heading here: a debut on it is listed but never built.
        Write("master.csv",
              "first01,First,Line,R,R,1,1,1975,1998\n"
              "rook01,ONE,rook,R,R,6,14,1975,1998-04-01\n"
              "rook02,Two,Rook,L,L,1,1,1976,1998\n"
              "vet01,Vet,Eran,R,R,1,1,1960,1985\n"
              "Rook03,Three,Rook,B,R,,,,1998\n",
              false);
        Write("batting.csv",
              "1,vet01,1997,NY,A,100,300,40,90,120,10,2,6,40,1,2,5,2,30,3,4,50,O\n"
              "1,rook01,1998,NY,A,50,200,30,60,90,10,1,8,30,1,2,4,1,20,2,1,40,S\n"
              "2,rook01,1998,BOS,N,60,250,30,70,100,12,1,9,30,1,2,4,1,25,2,1,45,S\n"
              "1,Rook03,1998,XX,A,10,20,2,4,4,0,0,0,1,0,0,0,0,2,0,0,5,C\n"
              "1,vet01,1998,NY,A,100,300,40,90,120,10,2,6,40,1,2,5,2,30,3,4,50,O\n"
              "1,rook01,1999,BOS,N,150,550,80,170,260,30,3,20,80,2,4,10,3,60,4,3,90,S\n"
              "1,rook02,1998,BOS,N,30,3,0,0,0,0,0,0,0,2,0,0,0,0,0,0,2,P\n"
              "1,rook01,2000,BOS,N,150,560,80,170,260,30,3,20,80,2,4,10,3,60,4,3,90,S\n");
        Write("pitching.csv", "1,rook02,1998,NY,A,5,4,20,15,1,0,0,100.33,90,40,9,30,80\n"
                              "1,rook02,1999,NY,A,10,8,30,30,2,1,0,190.00,170,80,18,60,150\n");
        Write("fielding.csv", "1,rook01,SS,1998,NY,A,50,80,150,10,30\n1,rook01,2B,1998,BOS,N,5,8,12,1,3\n");
    }

    // Queues the answers: Yes or No to the assignment question, then the database folder.
    static void Answer(bool assign, const std::string& folder) {
        if (!assign) Headless::QueueKey(VK_RIGHT);
        Headless::QueueKey(VK_RETURN);
        if (folder.empty()) {
            Headless::QueueKey(VK_ESCAPE);
            return;
        }
        Headless::QueueText(folder.c_str());
        Headless::QueueKey(VK_RETURN);
    }
    std::string DatabasePath() const { return m_root + "/DB"; }
    static std::unique_ptr<CPlayer> Reloaded(int id) {
        auto player = std::make_unique<CPlayer>();
        player->ReadRecord(id);
        return player;
    }
    static std::vector<int> Organisation(int team) {
        CTeam club;
        club.ReadRecord(team);
        std::vector<int> ids;
        for (int slot = 0; slot < 250; ++slot)
            if (club.m_record.m_rosterSlots[slot]) ids.push_back(club.m_record.m_rosterSlots[slot]);
        return ids;
    }
};

TEST_F(PlayerImports, DebutListTakesEachDebutOnceWithTheClubOfHisLastMatchingRow) {
    LoadStatsDatabaseForward(Folder(), 1998);
    g_importPlayerIds.DeleteAll();
    BuildRookieIdList();
    ASSERT_EQ(g_importPlayerIds.GetSize(), 4);
    const auto entry = [](int k) { return g_importPlayerIds.GetItem<CImportPlayerEntry>(k); };
    EXPECT_EQ(entry(0)->m_id, "first01");
    EXPECT_EQ(entry(1)->m_id, "rook01");
    EXPECT_EQ(entry(1)->m_team, 2);   // NY first, then BOS: the last row decides
    EXPECT_EQ(entry(2)->m_id, "rook02");
    EXPECT_EQ(entry(2)->m_team, 1);   // no batting row of a club: his pitching row's
    EXPECT_EQ(entry(3)->m_id, "Rook03");
    EXPECT_EQ(entry(3)->m_team, 0);   // XX is no club of the league
    g_importPlayerIds.DeleteAll();
}

TEST_F(PlayerImports, RealRookiesJoinTheirClubsAndKeepTheirFlagsOnDisk) {
    Answer(true, DatabasePath());
    ImportRealRookies();
    EXPECT_LE(Headless::PendingEvents(), 1);
    ASSERT_EQ(g_players.GetSize(), 3);   // the first line's debut is skipped
    EXPECT_EQ(ReadPlayerCount(), 3);
    EXPECT_EQ(m_league.m_rookieDraftPending, 0);
    EXPECT_EQ(g_importPlayerIds.GetSize(), 0);
    EXPECT_EQ(g_importMasterRows.Count(), 0);

    const auto one = Reloaded(1);
    EXPECT_EQ(one->LastName(), "One");
    EXPECT_EQ(one->m_age, 22);             // born 14 June 1975, on 1 April 1998
    EXPECT_EQ(one->m_batReal.m_atBats, 450);  // the debut season, both clubs
    EXPECT_EQ(one->m_position, 6);
    EXPECT_EQ(one->m_unsigned, 0);
    EXPECT_EQ(one->m_experienceYears, 0);
    EXPECT_EQ(one->m_inRealSeason, 1);
    EXPECT_EQ(one->m_bigLeagueContract, 0);
    // His talent comes from his career; the history rows that made it are gone.
    EXPECT_GT(one->m_batTalent[0], 0);
    EXPECT_EQ(one->m_pitTalent[0], 1);
    for (const CBattingHistoryRow& row : one->m_batHistory) EXPECT_EQ(row.m_year, 0);
    EXPECT_EQ(Organisation(2), std::vector<int>{1});

    const auto two = Reloaded(2);
    EXPECT_EQ(two->m_isPitcher, 1);
    EXPECT_EQ(two->m_pitReal.m_inningsPitched, 100);
    EXPECT_EQ(two->m_pitReal.m_inningsThirds, 1);
    EXPECT_LE(two->m_batTalent[0], 3);     // a pitcher with under 100 career at-bats
    EXPECT_EQ(Organisation(1), std::vector<int>{2});

    // Without a club he is unsigned, and the flags reached his record all the same.
    const auto three = Reloaded(3);
    EXPECT_EQ(three->m_unsigned, 1);
    EXPECT_EQ(three->m_inRealSeason, 1);
    EXPECT_EQ(three->m_experienceYears, 0);
    EXPECT_EQ(three->m_age, 0);
    EXPECT_EQ(three->m_bats, 'S');
}

// A season's real players are signed to their clubs at their demands, under big-league
// contracts, and saved so; the rookie import above keeps minor-league ones.
TEST_F(PlayerImports, SeasonImportSignsEachRealPlayerToABigLeagueContract) {
    ASSERT_TRUE(ImportSeasonPlayers(Folder(), 1998, {}));
    ASSERT_GE(g_players.GetSize(), 3);
    for (int id = 1; id <= g_players.GetSize(); ++id) {
        const auto player = Reloaded(id);
        EXPECT_EQ(player->m_bigLeagueContract, 1) << id;
        EXPECT_GE(player->m_contractYearsLeft, 1) << id;
        EXPECT_GE(player->m_salary, 100000) << id;
        EXPECT_EQ(player->m_contractTeam, 0) << id;
    }
}

TEST_F(PlayerImports, DeclinedAssignmentLeavesEveryRookieToTheDraft) {
    const std::vector<int> before = Organisation(1);
    Answer(false, DatabasePath());
    ImportRealRookies();
    ASSERT_EQ(g_players.GetSize(), 3);
    for (int id = 1; id <= 3; ++id) EXPECT_EQ(Reloaded(id)->m_unsigned, 1) << id;
    EXPECT_EQ(m_league.m_rookieDraftPending, 1);
    EXPECT_EQ(Organisation(1), before);
    EXPECT_TRUE(Organisation(2).empty());
}

TEST_F(PlayerImports, NoFolderGivesNoRookiesAndAWrongOneOffersFictionalRookies) {
    m_league.m_rookieDraftPending = 1;
    Answer(true, "");
    ImportRealRookies();
    EXPECT_EQ(g_players.GetSize(), 0);
    EXPECT_EQ(m_league.m_rookieDraftPending, 0);

    // A wrong folder: the box, then "Enter again?" answered Yes, the right folder.
    Headless::Reset();
    g_command = 0;
    Answer(true, m_root + "/nowhere");
    Headless::QueueKey(VK_RETURN);  // "Could not open database !"
    Headless::QueueKey(VK_RETURN);  // "Enter again?" Yes
    Headless::QueueText(DatabasePath().c_str());
    Headless::QueueKey(VK_RETURN);
    ImportRealRookies();
    EXPECT_EQ(g_players.GetSize(), 3);

    // And answered No: five fictional rookies a club.
    g_players.DeleteAll();
    WritePlayerCount(0);
    Headless::Reset();
    g_command = 0;
    Answer(false, m_root + "/nowhere");
    Headless::QueueKey(VK_RETURN);
    Headless::QueueKey(VK_RIGHT);
    Headless::QueueKey(VK_RETURN);
    ImportRealRookies();
    EXPECT_EQ(ReadPlayerCount(), 10);
    EXPECT_EQ(m_league.m_rookieDraftPending, 0);
}

TEST_F(PlayerImports, SinglePlayerImportAddsAnUnsignedFreeAgentFoundWithoutRegardToCase) {
    auto* existing = new CPlayer;
    existing->m_playerId = 1;
    g_players.Add(existing);
    const auto import = [this](const char* id, const char* year, int boxes) {
        Headless::Reset();
        g_command = 0;
        Headless::QueueText(DatabasePath().c_str());
        Headless::QueueKey(VK_RETURN);
        Headless::QueueText(id);
        Headless::QueueKey(VK_RETURN);
        Headless::QueueText(year);
        Headless::QueueKey(VK_RETURN);
        for (int k = 0; k < boxes; ++k) Headless::QueueKey(VK_RETURN);
        ImportPlayerFromDatabase();
        EXPECT_LE(Headless::PendingEvents(), 1) << id;
    };
    import("VET01", "1998", 0);
    ASSERT_EQ(g_players.GetSize(), 2);
    EXPECT_EQ(ReadPlayerCount(), 2);
    const auto vet = Reloaded(2);
    EXPECT_EQ(vet->m_playerId, 2);
    EXPECT_EQ(vet->LastName(), "Vet");
    EXPECT_EQ(vet->m_unsigned, 1);
    EXPECT_EQ(vet->m_batReal.m_atBats, 300);
    EXPECT_EQ(vet->m_batHistory[0].m_year, 1997);
    EXPECT_EQ(vet->m_experienceYears, 1);
    EXPECT_GT(vet->m_salary, 0);
    EXPECT_EQ(g_importMasterRows.Count(), 0);

    // Typed in lower case; the first line is searched too.
    import("first01", "1998", 0);
    EXPECT_EQ(g_players.GetSize(), 3);
    import("nobody", "1998", 1);      // "ID not found !"
    import("vet01", "soon", 1);       // "Invalid Year !"
    EXPECT_EQ(g_players.GetSize(), 3);
    EXPECT_EQ(ReadPlayerCount(), 3);
}

}  // namespace
