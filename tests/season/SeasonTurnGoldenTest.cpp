// Small leagues cut from a copy of the default league, each played by seeded games to its end
// and carried into the next season; what the turn writes to the league history, a club's
// history, the signings log and the draft log (after the draft's first round and the first round
// of signings) is compared with golden files under
// tests/golden/season/ (WRITE_GOLDEN=1 writes them anew).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "leaguecreate/RookieImport.h"
#include "leaguecreate/ScheduleGenerator.h"
#include "season/CopiedLeague.h"
#include "tests/GoldenFile.h"
#include "transactions/DraftState.h"
#include "transactions/FreeAgentPool.h"
#include "transactions/FreeAgentRounds.h"

namespace {

using CDivisions = std::vector<std::vector<int>>;

struct CLeagueShape {
    const char* name;
    const char* goldenPrefix;
    std::vector<CDivisions> subLeagues;   // the clubs of each division, numbered from 1 in order
};

const CLeagueShape kShapes[] = {
    // Three divisions send their winners and a wildcard, two divisions only their winners.
    {"TwoSubLeaguesOneWithAWildcard", "two_leagues", {{{1, 2}, {3, 4}, {5, 6}}, {{7, 8}, {9, 10}}}},
    {"OneSubLeague", "one_league", {{{1, 2}, {3, 4}}}},
};

constexpr int kSeasonGames = 20;

class SeasonTurnGolden : public CopiedLeague, public ::testing::WithParamInterface<CLeagueShape> {
protected:
    void SetUp() override { CopyLeague("car2000.lg", 11); }

    // The default league keeps the clubs of the shape, in its sub-leagues and divisions, with
    // a short schedule of its own; the players of every other club leave their records free.
    void CutLeague(const CLeagueShape& shape) {
        int clubs = 0;
        for (const CDivisions& divisions : shape.subLeagues)
            for (const std::vector<int>& division : divisions) clubs += static_cast<int>(division.size());
        for (int t = clubs + 1; t <= m_league.m_teamCount; ++t) {
            CTeam dropped;
            dropped.ReadRecord(t);
            for (uint16_t id : dropped.m_record.m_rosterSlots)
                if (id != 0 && id <= g_players.GetSize()) g_players.GetItem<CPlayer>(id - 1)->m_slotFree = 1;
            CTeam().WriteRecord(t);
        }
        m_league.m_teamCount = static_cast<int16_t>(clubs);
        m_league.m_subLeagueCount = static_cast<int16_t>(shape.subLeagues.size());
        for (size_t s = 0; s < 2; ++s) {
            CSubLeague& sub = m_league.m_subLeagues[s];
            std::memset(sub.m_teams, 0, sizeof sub.m_teams);
            sub.m_divisionCount = sub.m_firstTeam = sub.m_lastTeam = 0;
            if (s >= shape.subLeagues.size()) continue;
            const CDivisions& divisions = shape.subLeagues[s];
            sub.m_divisionCount = static_cast<uint8_t>(divisions.size());
            sub.m_firstTeam = static_cast<uint8_t>(divisions.front().front());
            sub.m_lastTeam = static_cast<uint8_t>(divisions.back().back());
            for (size_t d = 0; d < divisions.size(); ++d) {
                for (size_t k = 0; k < divisions[d].size(); ++k) {
                    const int t = divisions[d][k];
                    sub.m_teams[d][k] = static_cast<uint8_t>(t);
                    CTeam team;
                    team.ReadRecord(t);
                    team.m_record.m_subLeague = static_cast<uint8_t>(s);
                    team.m_record.m_useDh = sub.m_designatedHitter;
                    team.WriteRecord(t);
                }
            }
        }
        ASSERT_TRUE(WritePlayers(g_players));
        CScheduleGeneration schedule;
        schedule.m_gameCount = kSeasonGames;
        ASSERT_EQ(schedule.GenerateSeason(), ScheduleRefusal::None);
        m_league.m_currentDay = m_league.m_openingDay;
        ASSERT_TRUE(m_league.WriteFile());
    }
};

}  // namespace

TEST_P(SeasonTurnGolden, APlayedSeasonIsCarriedIntoTheNextAsTheGoldenFilesRead) {
    const CLeagueShape& shape = GetParam();
    CutLeague(shape);
    PlaySeasonToItsEnd();
    ASSERT_TRUE(m_league.m_postseasonState);
    if (shape.subLeagues.size() == 2) {
        EXPECT_NE(m_league.m_championTeam, 0);
    }

    m_league.ProceedToNextSeason(ImportRealRookies);
    // The computer clubs make the rookie draft's first round and the first round of signings,
    // so that the logs show picks and signings, not only their headings.
    CDraftState draft;
    draft.Load();
    ASSERT_TRUE(draft.IsRunning());
    EXPECT_GT(draft.ComputerFinishRound(), 0);
    draft.Save();
    // The pool as the signing screen builds it when it opens.
    BuildFreeAgentPool();
    CTeam screenTeam;
    EXPECT_EQ(MakeComputerOffers(screenTeam, 1), FreeAgentRoundResult::Done);
    EXPECT_EQ(FinishRound(screenTeam, 1, true), FreeAgentRoundResult::Done);
    g_freeAgentPool.RemoveAll();

    const std::string prefix = std::string("season/") + shape.goldenPrefix;
    ExpectGolden(TextOf("news/lhistory.txt"), prefix + "_lhistory.txt");
    ExpectGolden(TextOf("news/this1.txt"), prefix + "_this1.txt");
    ExpectGolden(TextOf("news/agentlog.txt"), prefix + "_agentlog.txt");
    ExpectGolden(TextOf("news/draftlog.txt"), prefix + "_draftlog.txt");
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SeasonTurnGolden, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<CLeagueShape>& info) { return std::string(info.param.name); });
