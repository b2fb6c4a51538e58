#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/GameFixture.h"
#include "model/ComputerManager.h"
#include "model/RosterOperations.h"
#include "model/Team.h"
#include "platform/Paths.h"

namespace {

// The fixture league's club 1 as the user's: ids 1-9 the lineup (C .. DH), 10-13 the bench, 14-18
// the rotation, 19-24 relievers, 25 the closer; staff slots 7, 10, 11 and 14 .. 18 left empty by
// the user; each depth chart's starters are the lineup's players. Its AAA affiliate holds a
// starter (51) and a reliever (52).
class EmptiedSpots : public ::testing::Test {
protected:
    void SetUp() override {
        m_root = game_fixture::CreateLeague(true);
        ASSERT_FALSE(m_root.empty());
        for (int id : {51, 52}) {
            CPlayer* pitcher = game_fixture::MakePlayer(id, 1, id == 51 ? 13 : 18);
            g_players.Add(pitcher);
        }
        WriteAllPlayers();
        CTeam club;
        club.ReadRecord(1);
        CTeamRecord& r = club.m_record;
        r.m_humanControlled = 1;
        for (int id : {51, 52}) {
            ASSERT_TRUE(PutInFirstEmptySlot(r, ORGANISATION_SLOTS, id));
            ASSERT_TRUE(PutInFirstEmptySlot(r, AAA_SLOTS, id));
        }
        for (int chart = 0; chart < 4; ++chart)
            for (const CLineupEntry& entry : r.m_lineups[chart])
                if (entry.m_playerId != 0) r.m_depthCharts[chart][entry.m_position][0].m_playerId = entry.m_playerId;
        ASSERT_TRUE(club.WriteRecord(1));
    }
    void TearDown() override { game_fixture::RemoveLeague(m_root); }

    static std::string TeamNews() {
        std::string text;
        ReadWholeFile(LeagueFilePath("news\\tnews1.txt"), 1 << 16, text);
        return text;
    }

    std::string m_root;
};

// The second baseman (3) and a starter (16) leave the club, the closer (25) too, and the
// catcher (1) is hurt: each of their spots, and only those, gets a player who can take it (the
// bench's for the fielders, pitchers called up from AAA while the active roster has room for
// them); the spots the user had left empty stay empty, and the club's news tells each move.
TEST_F(EmptiedSpots, OnlyTheSpotsOfPlayersWhoLeftOrAreHurtAreFilledAndTold) {
    CTeam club;
    club.ReadRecord(1);
    const CTeamRecord before = club.m_record;
    for (int id : {3, 16, 25}) club.RemovePlayer(id, false);
    FindPlayer(1)->m_status = 5;
    EXPECT_GT(club.FillEmptiedSpots(before), 0);
    ASSERT_TRUE(club.WriteRecord(1));
    club.ReadRecord(1);
    const CTeamRecord& after = club.m_record;

    const auto level = [&](int id) { return club.PlayerLevel(id); };
    // The pitching staff: slot 2 of the rotation and the closer's slot filled from AAA.
    for (int slot = 0; slot < 19; ++slot) {
        SCOPED_TRACE(slot);
        if (slot == 2) {
            EXPECT_EQ(after.m_staff[slot], 51);
        } else if (slot == 16) {
            EXPECT_EQ(after.m_staff[slot], 52);
        } else {
            EXPECT_EQ(after.m_staff[slot], before.m_staff[slot]);
        }
    }
    EXPECT_EQ(level(51), LEVEL_ACTIVE);
    EXPECT_EQ(level(52), LEVEL_ACTIVE);
    // Every lineup: the catcher's and the second baseman's slots keep their positions and get a
    // bench player each; every other slot stays.
    for (int chart = 0; chart < 4; ++chart) {
        SCOPED_TRACE(chart);
        for (int slot = 0; slot < 9; ++slot) {
            const CLineupEntry& was = before.m_lineups[chart][slot];
            const CLineupEntry& is = after.m_lineups[chart][slot];
            EXPECT_EQ(is.m_position, was.m_position) << slot;
            if (slot == 0 || slot == 2) {
                EXPECT_GE(is.m_playerId, 10) << slot;
                EXPECT_LE(is.m_playerId, 13) << slot;
                EXPECT_EQ(after.m_depthCharts[chart][was.m_position][0].m_playerId, is.m_playerId) << slot;
            } else {
                EXPECT_EQ(is.m_playerId, was.m_playerId) << slot;
            }
            for (int other = 0; other < slot && is.m_playerId != 0; ++other)
                EXPECT_NE(after.m_lineups[chart][other].m_playerId, is.m_playerId);
        }
    }
    const std::string news = TeamNews();
    for (const char* line : {"T1 Player51 was called up to the active roster.", "T1 Player51 takes an empty spot in the rotation.",
                             "T1 Player52 takes an empty spot in the pitching staff."})
        EXPECT_NE(news.find(line), std::string::npos) << line << "\n" << news;
    EXPECT_NE(news.find("takes an empty spot in the lineups at C."), std::string::npos) << news;
    EXPECT_NE(news.find("takes an empty spot in the lineups at 2B."), std::string::npos) << news;

    // Nothing left empty by a departure: nothing is done and nothing told.
    const CTeamRecord whole = club.m_record;
    EXPECT_EQ(club.FillEmptiedSpots(whole), 0);
    EXPECT_EQ(std::memcmp(&whole, &club.m_record, sizeof whole), 0);
}

// A player of the user's club hurt in a game leaves his spots at the close of the day: the
// lineups' slots of the second baseman (3), out for ten days, go to a bench player, and the
// club's news tells it; nothing else of the club changes.
TEST_F(EmptiedSpots, AHurtPlayersSpotsAreFilledAtTheCloseOfTheDay) {
    CTeam club;
    club.ReadRecord(1);
    const CTeamRecord before = club.m_record;
    CPlayer& hurt = *FindPlayer(3);
    hurt.m_status = 5;
    hurt.m_injuryDays = 10;
    g_league->AdvanceDay();
    club.ReadRecord(1);
    for (int chart = 0; chart < 4; ++chart) {
        const CLineupEntry& second = club.m_record.m_lineups[chart][2];
        EXPECT_EQ(second.m_position, before.m_lineups[chart][2].m_position);
        EXPECT_GE(second.m_playerId, 10) << chart;
        EXPECT_LE(second.m_playerId, 13) << chart;
        for (int slot : {0, 1, 3, 4, 5, 6, 7, 8})
            EXPECT_EQ(club.m_record.m_lineups[chart][slot].m_playerId, before.m_lineups[chart][slot].m_playerId);
    }
    EXPECT_EQ(std::memcmp(club.m_record.m_staff, before.m_staff, sizeof before.m_staff), 0);
    EXPECT_NE(TeamNews().find("takes an empty spot in the lineups at 2B."), std::string::npos) << TeamNews();
}

}  // namespace
