// A minor-league batting order: the lineup of the opposing starter's hand, the rest days its
// depth chart gives, and the tendencies every minor-league manager plays with.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/InGameManager.h"
#include "minors/MinorFixture.h"
#include "ScriptedDraws.h"

namespace {

// One row of the away squad's depth chart 0 at shortstop: its regular bats first; the backups
// named in chart entries 1..4 each start at a percentage.
struct CRestCase {
    const char* m_name;
    std::vector<std::pair<int, int>> m_backups;  // chart entry 1..4, start percentage
    bool m_regularHurt;
    int m_backupAlreadyBatting;                  // a chart entry whose man bats elsewhere, 0 none
    std::vector<std::pair<int, int>> m_draws;    // value, range
    int m_starter;                               // chart entry of the man who starts, 0 the regular
};

void PrintTo(const CRestCase& test, std::ostream* out) { *out << test.m_name; }

class MinorRestDays : public MinorGameFixture, public ::testing::WithParamInterface<CRestCase> {};

TEST_P(MinorRestDays, FollowTheDepthChart) {
    const CRestCase& test = GetParam();
    CTeam* squad = m_game->Squad(0);
    // The regular and four men who could take his place, none of them in the order below.
    std::vector<int> ids;
    for (int i = 0; i < 5; ++i) ids.push_back(squad->m_players.GetItem<CPlayer>(10 + i)->m_playerId);
    for (CLineupEntry& entry : squad->m_battingOrder) entry = {};
    squad->m_battingOrder[0] = {uint16_t(ids[0]), POS_SS, 0};
    for (auto& row : squad->m_record.m_depthCharts[0]) {
        for (CDepthChartEntry& entry : row) entry = {};
    }
    for (const auto& [k, pct] : test.m_backups)
        squad->m_record.m_depthCharts[0][POS_SS][k] = {uint16_t(ids[size_t(k)]), uint8_t(pct), 0};
    if (test.m_backupAlreadyBatting)
        squad->m_battingOrder[5] = {uint16_t(ids[size_t(test.m_backupAlreadyBatting)]), POS_LF, 0};
    squad->FindPlayer(ids[0])->m_injuryStatus = test.m_regularHurt ? 1 : 0;
    {
        CScriptedDraws draws;
        for (const auto& [value, range] : test.m_draws) draws.Draw(value, range);
        m_game->GiveRestDays(squad, 0);
    }
    EXPECT_EQ(squad->m_battingOrder[0].m_playerId, ids[size_t(test.m_starter)]);
    EXPECT_EQ(squad->m_battingOrder[0].m_position, POS_SS);
}

// A backup starts when RandomRange(100) + 1 is at most his percentage, or, for a regular who
// plays hurt, on heads; entries 3 to 5 of the chart row (1-based) are asked in order.
INSTANTIATE_TEST_SUITE_P(
    Table, MinorRestDays,
    ::testing::Values(
        CRestCase{"BackupAtHisPercentageStarts", {{2, 30}}, false, 0, {{29, 100}}, 2},
        CRestCase{"BackupAbovePercentageSits", {{2, 30}}, false, 0, {{30, 100}}, 0},
        CRestCase{"HurtRegularRestsOnHeads", {{2, 30}}, true, 0, {{30, 100}, {1, 2}}, 2},
        CRestCase{"HurtRegularPlaysOnTails", {{2, 30}}, true, 0, {{30, 100}, {2, 2}}, 0},
        CRestCase{"TheNextBackupAfterAMiss", {{2, 30}, {3, 50}}, false, 0, {{30, 100}, {49, 100}}, 3},
        CRestCase{"TheFirstWhoStartsEndsTheRow", {{2, 30}, {3, 50}}, false, 0, {{1, 100}}, 2},
        CRestCase{"TheLastBackupOfTheRow", {{4, 10}}, false, 0, {{9, 100}}, 4},
        CRestCase{"ABackupAlreadyBattingLeavesItToTheNext", {{2, 30}, {3, 50}}, false, 2, {{1, 100}, {49, 100}}, 3},
        // The second entry of the row is the regular's own understudy, not a rest-day backup.
        CRestCase{"TheSecondEntryIsNoRestDayBackup", {{1, 100}}, false, 0, {}, 0}),
    [](const ::testing::TestParamInfo<CRestCase>& info) { return std::string(info.param.m_name); });

class MinorLineupByHand : public MinorGameFixture, public ::testing::WithParamInterface<char> {};

// The away squad bats its lineup against right-handers (0) when the home starter throws right,
// the one against left-handers (2) otherwise.
TEST_P(MinorLineupByHand, FollowsTheOpposingStarter) {
    const char throws = GetParam();
    CTeam* squad = m_game->Squad(0);
    CTeamRecord& record = squad->m_record;
    std::copy(std::begin(record.m_lineups[0]), std::end(record.m_lineups[0]), record.m_lineups[2]);
    std::swap(record.m_lineups[2][0], record.m_lineups[2][1]);
    // No rest days: every backup of both charts is struck.
    for (int chart : {0, 2})
        for (auto& row : record.m_depthCharts[chart])
            for (int k = 2; k < 5; ++k) row[k] = {};
    for (int entry = 0; entry < 9; ++entry)
        if (CPlayer* p = m_game->PlayerAtEntry(squad, entry)) p->m_status = STATUS_AVAILABLE;
    m_game->Squad(1)->m_fielders[POS_P - 1]->m_throws = throws;
    m_game->SetUpLineup(0);
    const CLineupEntry* lineup = record.m_lineups[throws == 'R' ? 0 : 2];
    EXPECT_EQ(squad->m_battingOrder[0].m_playerId, lineup[0].m_playerId);
    EXPECT_EQ(squad->m_battingOrder[1].m_playerId, lineup[1].m_playerId);
    EXPECT_NE(lineup[0].m_playerId, lineup[1].m_playerId);
}

INSTANTIATE_TEST_SUITE_P(Table, MinorLineupByHand, ::testing::Values('R', 'L'),
                         [](const ::testing::TestParamInfo<char>& info) {
                             return std::string(info.param == 'R' ? "AgainstARightHander" : "AgainstALeftHander");
                         });

class MinorTendencies : public MinorFixture {};

// Whatever the organisation's manager is set to, a minor-league side plays without his
// tendencies: no steal, bunt, hook, pitch-around or walk leaning, and the hit and run's
// middle chance of 4 in 25.
TEST_F(MinorTendencies, AreTheNeutralOnesWhateverTheOrganisationSays) {
    for (int club = 1; club <= 2; ++club) {
        CTeam team;
        team.ReadRecord(club);
        CTeamRecord& r = team.m_record;
        r.m_tendencySteal = r.m_tendencyHitAndRun = r.m_tendencySacBunt = int8_t(club == 1 ? 2 : -2);
        r.m_tendencyHook = r.m_tendencyPitchAround = r.m_tendencyIntentionalWalk = int8_t(club == 1 ? -2 : 2);
        team.WriteRecord(club);
    }
    CMinorLeagueGame game(1, 2, 2);
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        EXPECT_EQ(game.m_tendencies[TEND_STEAL][side], 0);
        EXPECT_EQ(game.m_tendencies[TEND_HIT_AND_RUN][side], 4);
        EXPECT_EQ(game.m_tendencies[TEND_SAC_BUNT][side], 0);
        EXPECT_EQ(game.m_tendencies[TEND_HOOK][side], 0);
        EXPECT_EQ(game.m_tendencies[TEND_PITCH_AROUND][side], 0);
        EXPECT_EQ(game.m_tendencies[TEND_WALK][side], 0);
    }
}

// The hit and run's byte of a squad's record as its chance in 25: -2 gives 1, -1 3, 0 4, 1 6, 2
// 10, a byte outside -2..2 the nearer end. At each chance the call meets its lines: with a runner
// on first alone, nobody out and the game not close, a batter whose contact (hits and strikeouts
// grades) just passes 10 less a fifth of the chance goes on a draw of 25 up to the chance and
// not one above; one point less contact draws nothing. The steal draw that follows fails.
class MinorHitAndRunByte : public MinorGameFixture {};

TEST_F(MinorHitAndRunByte, GivesItsChanceAndTheCallMeetsIt) {
    struct CCase {
        int m_byte, m_chance, m_contact;
    };
    const CCase kCases[] = {{-2, 1, 11}, {-1, 3, 11}, {0, 4, 11},    {1, 6, 10},  {2, 10, 9},
                            {-3, 1, 11}, {3, 10, 9},  {-128, 1, 11}, {127, 10, 9}};
    struct CCall {
        int m_contact;
        std::vector<std::pair<int, int>> m_draws;  // (range, value)
        int m_call;
    };
    CMinorLeagueGame& g = *m_game;
    CPlayer* runner = Runner('a');
    runner->m_stealing = 0;
    g.m_teamTotals[0].m_runs = 6;
    for (const CCase& c : kCases) {
        SCOPED_TRACE(c.m_byte);
        g.Squad(0)->m_record.m_tendencyHitAndRun = int8_t(c.m_byte);
        g.CopyTendencies(0);
        EXPECT_EQ(g.m_tendencies[TEND_HIT_AND_RUN][0], c.m_chance);
        const CCall kCalls[] = {
            {c.m_contact, {{25, c.m_chance}, {1000, 1000}}, CALL_HIT_AND_RUN},
            {c.m_contact, {{25, c.m_chance + 1}, {1000, 1000}}, CALL_SWING_AWAY},
            {c.m_contact - 1, {{1000, 1000}}, CALL_SWING_AWAY},
        };
        for (const CCall& call : kCalls) {
            SCOPED_TRACE(::testing::Message() << "contact " << call.m_contact << ", draw " << call.m_draws[0].second);
            g.m_runner1 = runner;
            g.m_batter->m_batGrade[0] = uint8_t(call.m_contact - 5);
            g.m_batter->m_batGrade[4] = 5;
            g.m_batter->m_batGrade[3] = 3;
            CScriptedDraws draws(call.m_draws);
            g.ChooseOffensiveCall();
            EXPECT_EQ(g.m_offensiveCall, call.m_call);
        }
    }
}

}  // namespace
