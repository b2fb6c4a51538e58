#include <gtest/gtest.h>

#include <algorithm>

#include "core/Journal.h"
#include "core/SimulationState.h"
#include "game/RealSeasonUse.h"
#include "season/CopiedLeague.h"

namespace {

// The default league starts from the real 2000 season. Its first weeks are played from one seed
// as that real season, as a later season of the same players (a champion crowned: the rules of
// a made-up season), and as a real season whose players have no intentional-walk counts.
class RealSeasonUse : public CopiedLeague {
protected:
    void SetUp() override { CopyLeague("car2000.lg", 11); }

    void PlayDays(int days) {
        CLeagueSave save;
        g_simulating = 1;
        for (int day = 0; day < days; ++day) ASSERT_TRUE(PlayDay());
        g_simulating = 0;
    }
};

// How the weeks used the players.
struct CUse {
    double m_partTimerShare = 0;  // of all plate appearances, by hitters of under 100 real ones
    int m_unrealFinishes = 0;     // complete games by pitchers without a real one
    int m_pastPace = 0;           // pitchers more than a game past their real season's pace
    int m_intentionalWalks = 0;
};

CUse MeasureUse(const CLeague& league) {
    CUse use;
    long long pa = 0, partTimerPa = 0, starts = 0;
    for (int i = 0; i < g_players.GetSize(); ++i) starts += g_players.GetItem<CPlayer>(i)->m_pitSeason.m_gamesStarted;
    // Every game has two starters: the clubs' games played on average, over the season's.
    const double share = std::min(1.0, (double(starts) / std::max<int>(league.m_teamCount, 1) + 1) /
                                           std::max<int>(league.m_gamesPerSeason, 1));
    for (int i = 0; i < g_players.GetSize(); ++i) {
        const CPlayer& player = *g_players.GetItem<CPlayer>(i);
        const CBattingTotals& bat = player.m_batSeason;
        pa += bat.m_plateAppearances;
        if (!player.m_isPitcher && player.m_batReal.m_plateAppearances < 100) partTimerPa += bat.m_plateAppearances;
        use.m_intentionalWalks += bat.m_intentionalWalks;
        const CPitchingTotals& pit = player.m_pitSeason;
        const CPitchingTotals& real = player.m_pitReal;
        if (real.m_completeGames == 0 && real.m_games != 0) use.m_unrealFinishes += pit.m_completeGames;
        if (real.m_games != 0 && pit.m_games > real.m_games * share * 1.1 + 3) ++use.m_pastPace;
    }
    use.m_partTimerShare = double(partTimerPa) / std::max(pa, 1LL);
    return use;
}

// Against the later season of the same players (value decides who plays, pitchers are used by
// the rules of a made-up season), the real season gives the players who hardly played in it a
// small part of the plate appearances, has few complete games by pitchers who had none, and few
// pitchers past their real pace; without intentional-walk counts nobody is walked on purpose.
TEST_F(RealSeasonUse, ItsRegularsPlayAndItsPitchersWorkAsTheRealSeasonUsedThem) {
    const struct {
        const char* name;
        int16_t champion;
        bool intentionalWalkCounts;
    } cases[] = {
        {"a later season of the same players", 1, true},
        {"the real season it starts from", 0, true},
        {"a real season without intentional-walk counts", 0, false},
    };
    CUse later;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        CopyLeague("car2000.lg", 11);
        m_played.clear();
        m_league.m_championTeam = c.champion;
        if (!c.intentionalWalkCounts)
            for (int i = 0; i < g_players.GetSize(); ++i) g_players.GetItem<CPlayer>(i)->m_batReal.m_intentionalWalks = 0;
        PlayDays(15);
        const CUse use = MeasureUse(m_league);
        EXPECT_EQ(use.m_intentionalWalks > 0, c.intentionalWalkCounts);
        if (c.champion != 0) {
            later = use;
            continue;
        }
        EXPECT_LT(use.m_partTimerShare, 0.03);
        EXPECT_LT(use.m_partTimerShare * 3, later.m_partTimerShare);
        EXPECT_LT(use.m_unrealFinishes * 4, later.m_unrealFinishes);
        EXPECT_LT(use.m_pastPace * 4, later.m_pastPace);
    }
}

// A reliever's usual outing is his real outs per game, those past three and a half counted three
// times, rounded and kept within 3-12; a pitcher who also started has six (his relief innings are
// not told apart), one without real games none.
TEST(RealReliefOuting, FollowsTheRealOutsPerGame) {
    const struct {
        int games, starts, innings, thirds;
        int expected;
    } cases[] = {
        {0, 0, 0, 0, 0},    {60, 0, 55, 1, 3},  {60, 0, 66, 2, 3},  {50, 0, 60, 0, 4},  {40, 0, 60, 0, 7},
        {36, 0, 60, 0, 8},  {30, 0, 74, 2, 12}, {10, 0, 45, 0, 12}, {2, 0, 0, 1, 3},    {30, 5, 60, 0, 6},
        {33, 33, 220, 0, 6}, {40, 1, 100, 0, 6},
    };
    for (const auto& c : cases) {
        CPlayer pitcher;
        pitcher.m_pitReal.m_games = uint8_t(c.games);
        pitcher.m_pitReal.m_gamesStarted = uint8_t(c.starts);
        pitcher.m_pitReal.m_inningsPitched = uint16_t(c.innings);
        pitcher.m_pitReal.m_inningsThirds = uint16_t(c.thirds);
        EXPECT_EQ(RealReliefOuts(&pitcher), c.expected) << c.games << " G, " << c.starts << " GS";
    }
}

}  // namespace
