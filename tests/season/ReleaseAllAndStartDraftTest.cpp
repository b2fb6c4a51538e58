/*
 * Checks what releasing every player and opening a draft does to the league in memory and on disk.
 * The fixture fills a temporary league folder with three clubs and puts four player records in the
 * global g_players list, where a player's id is his index plus one. After ReleaseAllAndStartDraft,
 * the club records, draft.dat and the draft log are read back from the folder. The first test
 * scripts the random numbers and so fixes contract lengths and draft order; the second only seeds
 * the generator and checks what holds for any order.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "core/Helpers.h"
#include "model/Contracts.h"
#include "model/League.h"
#include "model/Player.h"
#include "model/Team.h"
#include "platform/Random.h"
#include "tests/season/GenerationFixture.h"
#include "ScriptedDraws.h"
#include "transactions/DraftState.h"

namespace {

// A league of three clubs: a young catcher on club 1, two veterans on club 2 (the second with
// a season behind him and a row of the present season), and a freed record.
class ReleaseAll : public TempLeagueInPlay {
protected:
    void SetUp() override {
        TempLeagueInPlay::SetUp();
        // The draft log is written into this folder further down, so a failure here ends the
        // set-up.
        ASSERT_TRUE(MakeFolder(LeagueFilePath("news")));
        m_league.m_teamCount = 3;
        m_league.m_year = 2000;
        m_league.m_offseasonPhase = 0;
        g_players.DeleteAll();
        // Ids follow the order of these calls: the catcher is 1, the veterans 2 and 3, the freed
        // record 4.
        AddPlayer(2, 3);
        AddPlayer(7, 8);
        CPlayer* veteran = AddPlayer(8, 10);
        // The year marks this row as a past season. The two rows below get club text but no year,
        // so they count as free.
        veteran->m_batHistory[0].m_year = 1999;
        std::memcpy(veteran->m_batHistory[0].m_teams, "BOS NY", 6);
        std::memcpy(veteran->m_batHistory[1].m_teams, "ABCDEFGHIJKLMNO", 15);
        std::memcpy(veteran->m_pitHistory[0].m_teams, "PQRSTUVWXYZ", 11);
        CPlayer* freed = AddPlayer(3, 6);
        freed->m_slotFree = 1;
        // Signed, and with a salary unlike the others, so that any change made to a freed record
        // shows.
        freed->m_unsigned = 0;
        freed->m_salary = 777700;

        PlaceOnClub(1, {1});
        PlaceOnClub(2, {2, 3});
        // Club 3 has no players but still needs a record, since the checks read all three clubs.
        CTeam empty;
        empty.WriteRecord(3);
        WriteFile("news\\draftlog.txt", "1    an old pick\n");
    }
    void TearDown() override {
        g_players.DeleteAll();
        TempLeagueInPlay::TearDown();
    }
    // The id comes from the list size before the player is added, which is why Player(id) looks at
    // index id - 1.
    CPlayer* AddPlayer(int position, int experience) {
        auto* player = new CPlayer;
        player->m_playerId = static_cast<int16_t>(g_players.GetSize() + 1);
        player->m_position = static_cast<int16_t>(position);
        player->m_experienceYears = static_cast<int16_t>(experience);
        player->m_age = static_cast<int16_t>(22 + experience);
        player->m_value = 480;
        for (uint16_t& value : player->m_valueByRole) value = 480;
        player->m_contract.m_years = 4;
        player->m_salary = 2500000;
        g_players.Add(player);
        return player;
    }
    // Puts each id at the same offset in the organisation list, the active list and the staff, so
    // that all three have something to lose.
    static void PlaceOnClub(int teamNumber, std::initializer_list<int> ids) {
        CTeam team;
        int slot = 0;
        for (int id : ids) {
            team.m_record.m_rosterSlots[ORGANISATION_SLOTS.m_first + slot] = static_cast<uint16_t>(id);
            team.m_record.m_rosterSlots[ACTIVE_SLOTS.m_first + slot] = static_cast<uint16_t>(id);
            team.m_record.m_staff[slot] = static_cast<uint16_t>(id);
            ++slot;
        }
        team.WriteRecord(teamNumber);
    }
    void WriteFile(const char* name, const char* text) { std::ofstream(ResolvePath(LeagueFilePath(name))) << text; }
    static std::string ReadFile(const char* name) {
        std::ifstream file(ResolvePath(LeagueFilePath(name)), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    // What the player asks for as a free agent in the first signing round.
    CContractTerms FreeAgentDemand(const CPlayer& player) {
        // The demand is worked out with period 1 and phase 1 in force. Both are put back
        // afterwards, the period to 0, so that asking does not alter the league under test.
        m_league.m_freeAgentPeriod = 1;
        const int32_t phase = m_league.m_offseasonPhase;
        m_league.m_offseasonPhase = 1;
        const CContractTerms demand = ContractDemand(player, false);
        m_league.m_freeAgentPeriod = 0;
        m_league.m_offseasonPhase = phase;
        return demand;
    }
    CPlayer& Player(int id) { return *g_players.GetItem<CPlayer>(id - 1); }
};

TEST_F(ReleaseAll, EmptiesEveryClubAndPreparesAFortyRoundDraftInRandomOrder) {
    // Taken before the release, which overwrites salary and contract years. It must exceed one
    // year, or a contract cut to one year would look the same as a full demand.
    const CContractTerms veteranDemand = FreeAgentDemand(Player(3));
    ASSERT_GT(veteranDemand.m_years, 1);
    {
        // One demand-years draw per player in use, then the order: 2, 2 again, 3, 1.
        CScriptedDraws draws({{4, 1}, {4, 1}, {4, 3}, {3, 2}, {3, 2}, {3, 3}, {3, 1}});
        // Player 2 draws 1 and gets one year; player 3 draws 3 and keeps the years he asked for.
        // In the order, the repeated 2 is passed over because that club is already placed, so four
        // draws give 2, 3, 1.
        m_league.ReleaseAllAndStartDraft();
    }
    for (int n = 1; n <= 3; ++n) {
        CTeam team;
        team.ReadRecord(n);
        for (int slot = 0; slot < ORGANISATION_SLOTS.m_count + ACTIVE_SLOTS.m_count; ++slot)
            ASSERT_EQ(team.m_record.m_rosterSlots[slot], 0) << n;
        for (uint16_t id : team.m_record.m_staff) EXPECT_EQ(id, 0) << n;
    }
    for (int id = 1; id <= 3; ++id) EXPECT_EQ(Player(id).m_unsigned, 1) << id;
    // A young player asks for the minimum for one year; a veteran for his demand, for one
    // year when the draw says so.
    EXPECT_EQ(Player(1).m_salary, 100000);
    EXPECT_EQ(Player(1).m_contractYearsLeft, 1);
    EXPECT_EQ(Player(2).m_contractYearsLeft, 1);
    EXPECT_EQ(Player(2).m_salary, FreeAgentDemand(Player(2)).m_salary);
    EXPECT_EQ(Player(3).m_contractYearsLeft, veteranDemand.m_years);
    EXPECT_EQ(Player(3).m_salary, veteranDemand.m_salary);
    // The rows of past seasons keep their clubs; free rows lose the first ten characters.
    EXPECT_EQ(std::string(Player(3).m_batHistory[0].m_teams, 6), "BOS NY");
    EXPECT_EQ(std::string(Player(3).m_batHistory[1].m_teams, 15), std::string(10, '\0') + "KLMNO");
    EXPECT_EQ(std::string(Player(3).m_pitHistory[0].m_teams, 11), std::string(10, '\0') + "Z");
    // A freed record is left alone.
    EXPECT_EQ(Player(4).m_unsigned, 0);
    EXPECT_EQ(Player(4).m_salary, 777700);

    EXPECT_EQ(m_league.m_freeAgentPeriod, 0);
    EXPECT_EQ(m_league.m_offseasonPhase, 1);
    EXPECT_EQ(m_league.m_draftPending, 1);
    CDraftState state;
    state.Load();
    EXPECT_EQ(ReadFile("draft.dat").size(), 300u);
    EXPECT_EQ(state.m_order[0], 2);
    EXPECT_EQ(state.m_order[1], 3);
    EXPECT_EQ(state.m_order[2], 1);
    // With three clubs the fourth place stays 0.
    EXPECT_EQ(state.m_order[3], 0);
    EXPECT_EQ(state.m_round, 1);
    EXPECT_EQ(state.m_pick, 1);
    EXPECT_EQ(state.m_rounds, 40);
    EXPECT_EQ(state.m_draftForCareer, 1);
    EXPECT_EQ(state.m_rookieDraft, 0);
    EXPECT_EQ(state.m_serpentine, 0);
    EXPECT_EQ(state.m_started, 0);
    // The old pick from SetUp is gone: the log is started again, not added to.
    EXPECT_EQ(ReadFile("news\\draftlog.txt"), "6  Round 1:\n");
}

TEST_F(ReleaseAll, AReplayLeagueDraftsForReplayAndASecondRunStartsAnew) {
    m_league.m_leagueMode = 1;
    Srand(7);
    m_league.ReleaseAllAndStartDraft();
    // The second run meets clubs that are already empty and a draft already prepared; it must
    // leave one round heading in the log, not two.
    m_league.ReleaseAllAndStartDraft();
    CDraftState state;
    state.Load();
    EXPECT_EQ(state.m_draftForCareer, 0);
    int seen[4] = {};
    // One count each for clubs 1, 2 and 3 proves the order holds every club once, whichever order
    // the seed gives.
    for (int k = 0; k < 3; ++k) ++seen[state.m_order[k]];
    EXPECT_TRUE(seen[1] == 1 && seen[2] == 1 && seen[3] == 1);
    EXPECT_EQ(ReadFile("news\\draftlog.txt"), "6  Round 1:\n");
    for (int id = 1; id <= 3; ++id) EXPECT_EQ(Player(id).m_unsigned, 1);
}

}  // namespace
