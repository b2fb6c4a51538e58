#include <algorithm>
#include <iterator>
#include <set>
#include <vector>

#include "model/ComputerManager.h"
#include "model/OrganisationFixture.h"

namespace {

class PitchingStaff : public OrganisationFixture {
protected:
    const uint16_t* Staff() const { return m_team.m_record.m_staff; }
    // Every relief group and the rotation hold each pitcher at most once between them; only the
    // spot starter (slot 18) may also relieve.
    void ExpectNoOneInTwoRoles() {
        std::set<int> seen;
        for (int slot = 0; slot < 18; ++slot) {
            if (Staff()[slot] == 0) continue;
            EXPECT_TRUE(seen.insert(Staff()[slot]).second) << "pitcher " << Staff()[slot] << " twice, slot " << slot;
        }
        EXPECT_EQ(Staff()[7], 0);
        EXPECT_EQ(Staff()[11], 0);
        EXPECT_EQ(Staff()[17], 0);
        EXPECT_EQ(m_team.m_record.m_spotStartPct, Staff()[18] ? 20 : 0);
    }
};

TEST_F(PitchingStaff, FillsEachGroupFromTheBestPitchers) {
    CPlayer* starters[7];
    for (CPlayer*& p : starters) Sign(p = NewPitcher(1, 400 - g_players.GetSize()), LEVEL_ACTIVE);
    CPlayer* relievers[6];
    for (CPlayer*& p : relievers) Sign(p = NewPitcher(2, 300 - g_players.GetSize()), LEVEL_ACTIVE);
    CPlayer* closer = NewPitcher(3, 250);
    Sign(closer, LEVEL_ACTIVE);
    m_team.m_record.m_nextStarter = 3;

    m_team.AutoPitchingStaff(true);

    for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(Staff()[slot], starters[slot]->m_playerId);
    EXPECT_EQ(m_team.m_record.m_rotationSize, 5);
    EXPECT_EQ(m_team.m_record.m_nextStarter, 3);
    EXPECT_EQ(Staff()[18], starters[5]->m_playerId);
    EXPECT_EQ(Staff()[16], closer->m_playerId);
    EXPECT_EQ(Staff()[12], relievers[0]->m_playerId);
    EXPECT_EQ(Staff()[13], relievers[1]->m_playerId);
    EXPECT_EQ(Staff()[8], relievers[2]->m_playerId);
    EXPECT_EQ(Staff()[9], relievers[3]->m_playerId);
    EXPECT_EQ(Staff()[10], relievers[4]->m_playerId);
    EXPECT_EQ(Staff()[5], relievers[5]->m_playerId);
    EXPECT_EQ(Staff()[6], 0);  // starters cannot relieve: their reliever duration is 0
    ExpectNoOneInTwoRoles();
    EXPECT_EQ(m_team.m_players.GetSize(), 0);
    EXPECT_EQ(m_team.m_candidates.GetSize(), 0);
}

// The groups come out as the ranking has them whatever the pitchers' ids (far apart or close,
// some a multiple of 64, some 64 apart) and whatever the staff named before: a staff that held
// the same pitchers in other groups, or other ids.
TEST_F(PitchingStaff, FillsEachGroupAsRankedWhateverTheIdsAndTheStaffBefore) {
    const struct {
        int firstId;
        int step;
        bool namedBefore;
    } cases[] = {{1, 1, false}, {1, 1, true}, {1, 64, false}, {64, 64, true}, {3, 128, true}, {60, 2, true}};
    // Pitchers 0-6 start, 7-12 relieve and 13 closes, each ranked below the one before; by slot,
    // the pitcher the staff takes there, -1 for none.
    constexpr int kExpected[19] = {0, 1, 2, 3, 4, 12, -1, -1, 9, 10, 11, -1, 7, 8, -1, -1, 13, -1, 5};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstId * 1000 + c.step * 10 + c.namedBefore);
        g_players.DeleteAll();
        std::fill(std::begin(m_team.m_record.m_rosterSlots), std::end(m_team.m_record.m_rosterSlots), 0);
        std::vector<int> ids;
        for (int k = 0; k < 14; ++k) {
            while (g_players.GetSize() + 1 < c.firstId + k * c.step) NewPlayer(5, 100);
            CPlayer* pitcher = NewPitcher(k < 7 ? 1 : k < 13 ? 2 : 3, 400 - k);
            Sign(pitcher, LEVEL_ACTIVE);
            ids.push_back(pitcher->m_playerId);
        }
        for (int slot = 0; slot < 19; ++slot)
            m_team.m_record.m_staff[slot] = static_cast<uint16_t>(c.namedBefore ? ids[size_t(18 - slot) % 14] : 64 * slot);
        m_team.AutoPitchingStaff(true);
        for (int slot = 0; slot < 19; ++slot)
            EXPECT_EQ(Staff()[slot], kExpected[slot] < 0 ? 0 : ids[size_t(kExpected[slot])]) << slot;
    }
}

TEST_F(PitchingStaff, ShortRotationResetsTheNextStarter) {
    for (int k = 0; k < 3; ++k) Sign(NewPitcher(1, 300 - k), LEVEL_ACTIVE);
    for (int k = 0; k < 4; ++k) Sign(NewPitcher(2, 250 - k), LEVEL_ACTIVE);
    m_team.m_record.m_nextStarter = 5;
    m_team.AutoPitchingStaff(true);
    EXPECT_EQ(m_team.m_record.m_rotationSize, 3);
    EXPECT_EQ(m_team.m_record.m_nextStarter, 1);
    EXPECT_EQ(Staff()[3], 0);
    EXPECT_EQ(Staff()[4], 0);
    // The rotation passes walked the whole list: no spot starter.
    EXPECT_EQ(Staff()[18], 0);
    ExpectNoOneInTwoRoles();
}

TEST_F(PitchingStaff, EveryPitcherInjuredKeepsOldReliefSlots) {
    CPlayer* hurt = NewPitcher(1, 300);
    hurt->m_status = 5;
    Sign(hurt, LEVEL_ACTIVE);
    m_team.m_record.m_staff[0] = 99;
    m_team.m_record.m_staff[16] = 98;
    m_team.m_record.m_rotationSize = 2;
    m_team.AutoPitchingStaff(true);
    EXPECT_EQ(m_team.m_record.m_rotationSize, 5);
    EXPECT_EQ(Staff()[0], 0);
    EXPECT_EQ(Staff()[16], 98);
}

TEST_F(PitchingStaff, WithoutACloserTheBestRegularRelieverCloses) {
    for (int k = 0; k < 5; ++k) Sign(NewPitcher(1, 300 - k), LEVEL_ACTIVE);
    CPlayer* irregular = NewPitcher(2, 260);
    irregular->m_inRealSeason = 0;
    CPlayer* best = NewPitcher(2, 250);
    Sign(irregular, LEVEL_ACTIVE);
    Sign(best, LEVEL_ACTIVE);
    m_team.AutoPitchingStaff(true);
    EXPECT_EQ(Staff()[16], best->m_playerId);
    ExpectNoOneInTwoRoles();
}

// A closer who can also start may be needed in a short rotation; he then does not close too.
TEST_F(PitchingStaff, ACloserInTheRotationDoesNotAlsoClose) {
    for (int k = 0; k < 4; ++k) Sign(NewPitcher(1, 300 - k), LEVEL_ACTIVE);
    CPlayer* swingman = NewPitcher(3, 280);
    swingman->m_starterDuration = 2;
    CPlayer* reliever = NewPitcher(2, 270);
    Sign(swingman, LEVEL_ACTIVE);
    Sign(reliever, LEVEL_ACTIVE);
    m_team.AutoPitchingStaff(true);
    EXPECT_EQ(Staff()[4], swingman->m_playerId);
    EXPECT_EQ(Staff()[16], reliever->m_playerId);
    ExpectNoOneInTwoRoles();
}

TEST_F(PitchingStaff, ReplayLeagueTakesIrregularStartersLast) {
    m_league.m_leagueMode = 1;
    CPlayer* irregular = NewPitcher(1, 400);
    irregular->m_inRealSeason = 0;
    Sign(irregular, LEVEL_ACTIVE);
    CPlayer* regulars[5];
    for (CPlayer*& p : regulars) Sign(p = NewPitcher(1, 300 - g_players.GetSize()), LEVEL_ACTIVE);
    m_team.AutoPitchingStaff(true);
    for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(Staff()[slot], regulars[slot]->m_playerId);
    // The first pass filled the rotation before the list ended: the search for a spot starter
    // goes on after the last regular and finds nobody.
    EXPECT_EQ(Staff()[18], 0);
}

// While a real season is in play the rotation takes its starters whose next start leaves them
// within their real games, then the pitchers who started in it a start or more behind the pace of
// their real starts within their games, the furthest behind first, then a made-up starter (who
// has no real games to pass) however good, then its starters with one start left, then any
// pitcher who started in it within his games, and only then a starter past his real games. The
// spot starter is the pitcher out of the rotation furthest behind the pace of his real starts
// within his real games, not the first starter left (who is past his); with nobody behind it
// there is none.
TEST_F(PitchingStaff, ARealSeasonsRotationTakesWhoStartedInItWithinHisGamesBeforeAStarterPastThem) {
    m_team.m_record.m_gamesPlayed = 81;
    const auto pitcher = [this](int role, int value, int realGames, int realStarts, int games) {
        CPlayer* p = NewPitcher(role, value);
        p->m_pitReal.m_games = uint8_t(realGames);
        p->m_pitReal.m_gamesStarted = uint8_t(realStarts);
        p->m_pitSeason.m_games = uint8_t(games);
        p->m_pitSeason.m_gamesStarted = uint8_t(games);
        p->m_starterDuration = 2;
        p->m_relieverDuration = 3;
        Sign(p, LEVEL_ACTIVE);
        return p;
    };
    CPlayer* madeUp = pitcher(1, 500, 0, 0, 10);
    madeUp->m_inRealSeason = 0;
    pitcher(1, 450, 10, 10, 20);  // a starter past his real games
    CPlayer* oneStartLeft = pitcher(1, 440, 20, 20, 28);  // under 1.25 x 20 + 4 for one start
    CPlayer* starters[2];
    for (int k = 0; k < 2; ++k) starters[k] = pitcher(1, 300 - k, 30, 30, 12);
    pitcher(2, 420, 40, 0, 20);  // a reliever who never started
    // With today's game 82 of 162: behind the pace of their real starts, each by less than one.
    CPlayer* swingman = pitcher(2, 250, 30, 12, 6);
    CPlayer* behind = pitcher(2, 240, 20, 8, 4);
    CPlayer* furthestBehind = pitcher(2, 230, 20, 10, 5);
    m_team.AutoPitchingStaff(true);
    for (int slot = 0; slot < 2; ++slot) EXPECT_EQ(Staff()[slot], starters[slot]->m_playerId) << slot;
    EXPECT_EQ(Staff()[2], madeUp->m_playerId);
    EXPECT_EQ(Staff()[3], oneStartLeft->m_playerId);
    EXPECT_EQ(Staff()[4], swingman->m_playerId);
    EXPECT_EQ(Staff()[18], furthestBehind->m_playerId);
    ExpectNoOneInTwoRoles();
    // Both ahead of the pace of their real starts.
    for (CPlayer* p : {behind, furthestBehind}) p->m_pitSeason.m_games = p->m_pitSeason.m_gamesStarted = 6;
    m_team.AutoPitchingStaff(true);
    EXPECT_EQ(Staff()[4], swingman->m_playerId);
    EXPECT_EQ(Staff()[18], 0);
    ExpectNoOneInTwoRoles();
    // A start or more behind it (10 x 82 / 162 = 5.06 real starts by now, of 4), one takes the
    // rotation's place that the held passes would have given: the swingman, a fraction behind
    // his, is left the spot starts.
    furthestBehind->m_pitSeason.m_games = furthestBehind->m_pitSeason.m_gamesStarted = 4;
    m_team.AutoPitchingStaff(true);
    EXPECT_EQ(Staff()[2], furthestBehind->m_playerId);
    EXPECT_EQ(Staff()[3], madeUp->m_playerId);
    EXPECT_EQ(Staff()[4], oneStartLeft->m_playerId);
    EXPECT_EQ(Staff()[18], swingman->m_playerId);
    ExpectNoOneInTwoRoles();
}

TEST_F(PitchingStaff, WithoutRebuildUsesTheListAsPrepared) {
    CPlayer* minorLeaguer = NewPitcher(1, 300);
    Sign(minorLeaguer, LEVEL_AAA);
    Sign(NewPitcher(1, 400), LEVEL_ACTIVE);
    m_team.BuildAaaList();
    m_team.AutoPitchingStaff(false);
    EXPECT_EQ(Staff()[0], minorLeaguer->m_playerId);
    EXPECT_EQ(m_team.m_record.m_rotationSize, 1);
    EXPECT_EQ(m_team.m_players.GetSize(), 1);
}

}  // namespace
