#include <algorithm>
#include <map>
#include <random>
#include <vector>

#include "model/Comparators.h"
#include "model/ComputerManager.h"
#include "model/Finances.h"
#include "model/OrganisationFixture.h"

namespace {

class ComputerManager : public OrganisationFixture {
protected:
    // Active players by position code (11 starters, 12 relievers, 13 closers, else position).
    std::map<int, int> ActiveByCode() {
        std::map<int, int> counts;
        for (const CPlayer* p : AtLevel(LEVEL_ACTIVE)) ++counts[PlayerPositionCode(*p)];
        return counts;
    }
    // No players, an empty organisation, and a league of the mode with the champion given.
    void StartOver(uint8_t leagueMode, int16_t champion) {
        g_players.DeleteAll();
        std::fill(std::begin(m_team.m_record.m_rosterSlots), std::end(m_team.m_record.m_rosterSlots), 0);
        m_league.m_leagueMode = leagueMode;
        m_league.m_championTeam = champion;
    }
};

using Counts = std::map<int, int>;

TEST_F(ComputerManager, Limit25WithDesignatedHitterFillsEachGroup) {
    BuildStandardOrganisation();
    m_team.AutoRoster();
    // Two catchers, the fielders, the best one left as designated hitter (the third catcher),
    // backups at second and short, centre field and the first corner outfielder.
    EXPECT_EQ(ActiveByCode(),
              (Counts{{2, 3}, {3, 1}, {4, 2}, {5, 1}, {6, 2}, {7, 2}, {8, 2}, {9, 1}, {11, 5}, {12, 6}}));
    EXPECT_EQ(m_team.CountActive(), 25);
    EXPECT_EQ(m_team.CountAaa(), 22);
    EXPECT_EQ(m_team.CountAa() + m_team.CountA(), 0);
}

TEST_F(ComputerManager, Limit25WithoutDesignatedHitterTakesThreeInfieldBackups) {
    m_team.m_record.m_useDh = 0;
    BuildStandardOrganisation();
    m_team.AutoRoster();
    EXPECT_EQ(ActiveByCode(),
              (Counts{{2, 2}, {3, 2}, {4, 2}, {5, 1}, {6, 2}, {7, 2}, {8, 2}, {9, 1}, {11, 5}, {12, 6}}));
    EXPECT_EQ(m_team.CountActive(), 25);
}

TEST_F(ComputerManager, Limit40PlacesThreeOutfieldersByPositionAndFillsTheRest) {
    m_league.m_activeRosterLimit = 40;
    BuildStandardOrganisation(2);
    m_team.AutoRoster();
    // 10 starters, 3 infield and 3 outfield backups, 5 starters and 13 relievers make 34; the
    // fill adds the six best left, all catchers and first basemen.
    EXPECT_EQ(ActiveByCode(),
              (Counts{{2, 6}, {3, 5}, {4, 2}, {5, 1}, {6, 2}, {7, 2}, {8, 2}, {9, 2}, {11, 5}, {12, 12}, {13, 1}}));
    EXPECT_EQ(m_team.CountActive(), 40);
}

TEST_F(ComputerManager, Limit40WithoutDesignatedHitterPlacesTenOutfieldShares) {
    m_league.m_activeRosterLimit = 40;
    m_team.m_record.m_useDh = 0;
    BuildStandardOrganisation(2);
    m_team.AutoRoster();
    EXPECT_EQ(ActiveByCode(),
              (Counts{{2, 6}, {3, 5}, {4, 2}, {5, 1}, {6, 2}, {7, 2}, {8, 2}, {9, 2}, {11, 5}, {12, 12}, {13, 1}}));
    EXPECT_EQ(m_team.CountActive(), 40);
}

TEST_F(ComputerManager, InjuredPlayerOffTheDisabledListKeepsAnActivePlace) {
    BuildStandardOrganisation();
    CPlayer* hurt = g_players.GetItem<CPlayer>(10);  // a second baseman
    hurt->m_status = 5;
    m_team.AutoRoster();
    EXPECT_EQ(m_team.PlayerLevel(hurt->m_playerId), LEVEL_ACTIVE);
    EXPECT_EQ(m_team.CountActive(), 25);
}

TEST_F(ComputerManager, DisabledListStaysAndItsPlayersGetNoLevel) {
    BuildStandardOrganisation();
    CPlayer* hurt = g_players.GetItem<CPlayer>(0);
    m_team.m_record.m_rosterSlots[450] = static_cast<uint16_t>(hurt->m_playerId);
    m_team.AutoRoster();
    EXPECT_EQ(m_team.PlayerLevel(hurt->m_playerId), LEVEL_DISABLED);
    EXPECT_EQ(m_team.CountDisabled(), 1);
    EXPECT_EQ(m_team.CountActive(), 25);
}

TEST_F(ComputerManager, WeakPlayersCanOnlyBePlacedAtA) {
    BuildStandardOrganisation();
    CPlayer* weak = NewPlayer(4, 200);
    CPlayer* middling = NewPlayer(4, 240);
    Sign(weak);
    Sign(middling);
    m_team.AutoRoster();
    EXPECT_EQ(m_team.PlayerLevel(weak->m_playerId), LEVEL_A);
    // 240 is short of AAA (260) but good enough for AA (230).
    EXPECT_EQ(m_team.PlayerLevel(middling->m_playerId), LEVEL_AA);
}

TEST_F(ComputerManager, LevelChangesAreNewsUnlessQuiet) {
    BuildStandardOrganisation();
    CPlayer* riser = g_players.GetItem<CPlayer>(0);    // the best catcher, at AAA before
    CPlayer* faller = g_players.GetItem<CPlayer>(46);  // the last closer, active before
    m_team.m_record.m_rosterSlots[400] = static_cast<uint16_t>(riser->m_playerId);
    m_team.m_record.m_rosterSlots[250] = static_cast<uint16_t>(faller->m_playerId);
    m_team.AutoRoster();
    EXPECT_EQ(News("news\\ttrans7.txt"),
              "~\n\n6 Friday 4/14/2000 :\n"
              "1    Sam Player1 was promoted from AAA Hightown to the active roster.\n"
              "1    Sam Player47 was sent down from the active roster to AAA Hightown.\n");
    EXPECT_EQ(m_team.m_record.m_ttransDay, 10);
}

TEST_F(ComputerManager, QuietRosterMovesWriteNoNews) {
    BuildStandardOrganisation();
    m_team.m_record.m_rosterSlots[400] = 1;
    m_league.m_quietRosterMoves = 1;
    m_team.AutoRoster();
    EXPECT_EQ(m_team.PlayerLevel(1), LEVEL_ACTIVE);
    EXPECT_EQ(News("news\\ttrans7.txt"), "");
}

TEST_F(ComputerManager, NewActivePlayersGetABigLeagueContract) {
    BuildStandardOrganisation();
    CPlayer* star = g_players.GetItem<CPlayer>(0);
    CPlayer* signed_ = g_players.GetItem<CPlayer>(1);
    signed_->m_bigLeagueContract = 1;
    signed_->m_salary = 3000000;
    signed_->m_contractYearsLeft = 4;
    m_team.AutoRoster();
    EXPECT_EQ(star->m_bigLeagueContract, 1);
    EXPECT_EQ(star->m_salary, 100000);
    EXPECT_EQ(star->m_contractYearsLeft, 1);
    EXPECT_EQ(signed_->m_salary, 3000000);
    EXPECT_EQ(signed_->m_contractYearsLeft, 4);
    const CPlayer* minorLeaguer = AtLevel(LEVEL_AAA).front();
    EXPECT_EQ(minorLeaguer->m_bigLeagueContract, 0);
}

TEST_F(ComputerManager, OrganisationWithoutPitchersLeavesTheMinorsEmpty) {
    for (int position = 2; position <= 9; ++position)
        for (int k = 0; k < 4; ++k) Sign(NewPlayer(position, 300 - position - k), k == 3 ? 2 : 0);
    m_team.AutoRoster();
    EXPECT_GT(m_team.CountActive(), 0);
    EXPECT_EQ(m_team.CountAaa() + m_team.CountAa() + m_team.CountA(), 0);
    EXPECT_EQ(News("news\\ttrans7.txt"), "");
    EXPECT_EQ(g_players.GetItem<CPlayer>(0)->m_bigLeagueContract, 0);
}

TEST_F(ComputerManager, HumanManagedTeamIsNeverChanged) {
    BuildStandardOrganisation();
    m_team.m_record.m_humanControlled = 1;
    CTeamRecord before = m_team.m_record;
    m_team.RunComputerManager();
    EXPECT_EQ(std::memcmp(&before, &m_team.m_record, sizeof before), 0);
}

TEST_F(ComputerManager, RunComputerManagerSetsStaffChartsAndLineups) {
    BuildStandardOrganisation();
    m_team.RunComputerManager();
    const CTeamRecord& r = m_team.m_record;
    EXPECT_EQ(r.m_rotationSize, 5);
    for (int slot = 0; slot < 5; ++slot) EXPECT_NE(r.m_staff[slot], 0);
    for (int chart = 0; chart < 4; ++chart)
        for (int position = 2; position <= 9; ++position) EXPECT_NE(r.m_depthCharts[chart][position][0].m_playerId, 0);
    for (int lineup = 0; lineup < 4; ++lineup)
        for (int slot = 0; slot < 8; ++slot) EXPECT_NE(r.m_lineups[lineup][slot].m_playerId, 0);
    EXPECT_EQ(m_team.m_players.GetSize(), 0);
    EXPECT_EQ(m_team.m_candidates.GetSize(), 0);
}

TEST_F(ComputerManager, LevelQueriesFollowTheSlots) {
    BuildStandardOrganisation();
    m_team.m_record.m_rosterSlots[255] = 1;
    m_team.m_record.m_rosterSlots[449] = 2;
    m_team.m_record.m_rosterSlots[350] = 3;
    m_team.m_record.m_rosterSlots[349] = 4;
    m_team.m_record.m_rosterSlots[469] = 5;
    EXPECT_EQ(m_team.PlayerLevel(1), LEVEL_ACTIVE);
    EXPECT_EQ(m_team.PlayerLevel(2), LEVEL_AAA);
    EXPECT_EQ(m_team.PlayerLevel(3), LEVEL_AA);
    EXPECT_EQ(m_team.PlayerLevel(4), LEVEL_A);
    EXPECT_EQ(m_team.PlayerLevel(5), LEVEL_DISABLED);
    EXPECT_EQ(m_team.PlayerLevel(6), LEVEL_NONE);
    EXPECT_TRUE(IsNotAtLevel(1, LEVEL_AAA, m_team));
    EXPECT_FALSE(IsNotAtLevel(1, LEVEL_ACTIVE, m_team));
    EXPECT_TRUE(IsNotAtLevel(1, 6, m_team));
}

// A damaged roster can name a player at two levels: the rebuild takes him as at the first of the
// order (active, AAA, AA, A, disabled list) that names him, as PlayerLevel does, whichever slot
// comes first. One still on the disabled list that the rebuild places is active once, and placed
// no more.
TEST_F(ComputerManager, APlayerNamedAtTwoLevelsWasAtTheFirstOfTheOrder) {
    struct Case {
        int slots[2];
        int previous;
        int after;
    };
    const Case cases[] = {
        {{400, 300}, LEVEL_AAA, LEVEL_ACTIVE},   {{300, 400}, LEVEL_AAA, LEVEL_ACTIVE},
        {{469, 349}, LEVEL_A, LEVEL_ACTIVE},     {{450, 299}, LEVEL_ACTIVE, LEVEL_ACTIVE},
        {{360, 355}, LEVEL_AA, LEVEL_ACTIVE},    {{460, 0}, LEVEL_DISABLED, LEVEL_DISABLED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slots[0]);
        StartOver(m_league.m_leagueMode, m_league.m_championTeam);
        BuildStandardOrganisation();
        CPlayer* player = g_players.GetItem<CPlayer>(0);
        for (int slot : c.slots)
            if (slot != 0) m_team.m_record.m_rosterSlots[slot] = static_cast<uint16_t>(player->m_playerId);
        m_team.AutoRoster();
        EXPECT_EQ(player->m_previousLevel, c.previous);
        EXPECT_EQ(m_team.PlayerLevel(player->m_playerId), c.after);
        const uint16_t* active = m_team.m_record.m_rosterSlots + ACTIVE_SLOTS.m_first;
        EXPECT_EQ(std::count(active, active + ACTIVE_SLOTS.m_count, player->m_playerId), c.after == LEVEL_ACTIVE ? 1 : 0);
        EXPECT_EQ(m_team.CountActive(), 25);
    }
}

TEST_F(ComputerManager, RosterLevelNamesNameTheAffiliates) {
    EXPECT_EQ(RosterLevelName(1, m_team), "the active roster");
    EXPECT_EQ(RosterLevelName(2, m_team), "AAA Hightown");
    EXPECT_EQ(RosterLevelName(3, m_team), "AA Midtown");
    EXPECT_EQ(RosterLevelName(4, m_team), "A Lowtown");
    EXPECT_EQ(RosterLevelName(5, m_team), "");
    EXPECT_EQ(RosterLevelName(0, m_team), "");
}

struct QualifyCase {
    int level;
    int role;  // 0 position player
    int value;
    bool qualifies;
};

TEST_F(ComputerManager, QualifiesForLevelByValueAndRole) {
    const QualifyCase cases[] = {
        {1, 0, 0, true},    {4, 1, 0, true},    {5, 0, 999, false}, {0, 0, 999, false}, {2, 1, 281, true},
        {2, 1, 280, false}, {2, 2, 169, true},  {2, 2, 168, false}, {2, 3, 197, true},  {2, 3, 196, false},
        {2, 0, 261, true},  {2, 0, 260, false}, {3, 1, 246, true},  {3, 1, 245, false}, {3, 2, 148, true},
        {3, 2, 147, false}, {3, 3, 172, true},  {3, 3, 171, false}, {3, 0, 231, true},  {3, 0, 230, false},
    };
    for (const QualifyCase& c : cases) {
        CPlayer* player = c.role ? NewPitcher(c.role, c.value) : NewPlayer(6, c.value);
        EXPECT_EQ(QualifiesForLevel(c.level, *player), c.qualifies)
            << "level " << c.level << " role " << c.role << " value " << c.value;
    }
}

TEST_F(ComputerManager, LevelIsFullAtThirtyAndBelowTwentyByGroupQuota) {
    CPlayer* starter = NewPitcher(1, 300);
    CPlayer* reliever = NewPitcher(2, 300);
    for (int k = 0; k < 5; ++k) Sign(NewPitcher(1, 290), LEVEL_AAA);
    EXPECT_TRUE(IsLevelFullForPlayer(*starter, m_team, LEVEL_AAA));
    EXPECT_FALSE(IsLevelFullForPlayer(*reliever, m_team, LEVEL_AAA));
    for (int k = 0; k < 15; ++k) Sign(NewPlayer(7, 280), LEVEL_AAA);
    EXPECT_FALSE(IsLevelFullForPlayer(*starter, m_team, LEVEL_AAA));  // 20 players
    for (int k = 0; k < 10; ++k) Sign(NewPlayer(8, 280), LEVEL_AAA);
    EXPECT_TRUE(IsLevelFullForPlayer(*reliever, m_team, LEVEL_AAA));  // 30 players
    EXPECT_FALSE(IsLevelFullForPlayer(*reliever, m_team, LEVEL_AA));
}

// A club of a real season: every player of the standard organisation with a real-life line, and
// a made-up shortstop and a made-up starter in AAA, both of higher value than any real player.
// While a real season is in play (a replay, or a career league's first season, the real one its
// template starts it from) the weekly rebuild keeps them behind the real regulars at the
// position, in the rotation and on the depth charts, as a replay keeps its irregulars; once a
// career league has crowned its first champion, and among players all of the season, value
// decides.
TEST_F(ComputerManager, RealSeasonKeepsItsRegularsAheadOfMadeUpPlayers) {
    const struct {
        const char* name;
        uint8_t leagueMode;
        int16_t champion;
        uint8_t madeUpMarked;  // m_inRealSeason of the two made-up players
        bool regularsFirst;
    } cases[] = {
        {"career league in the real season it started from", 0, 0, 0, true},
        {"career league after its first season", 0, 3, 0, false},
        {"career league of players all of the season", 0, 0, 1, false},
        {"replay", 1, 0, 0, true},
        {"replay after a season played", 1, 3, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartOver(c.leagueMode, c.champion);
        BuildStandardOrganisation();
        for (int i = 0; i < g_players.GetSize(); ++i) {
            CPlayer* player = g_players.GetItem<CPlayer>(i);
            if (player->m_isPitcher)
                player->m_pitReal.m_games = 30;
            else
                player->m_batReal.m_games = 120;
        }
        CPlayer* shortstop = NewPlayer(6, 450, "Shortstop");
        CPlayer* starter = NewPitcher(1, 450, "Starter");
        for (CPlayer* madeUp : {shortstop, starter}) {
            madeUp->m_inRealSeason = c.madeUpMarked;
            Sign(madeUp, LEVEL_AAA);
        }
        m_team.RunComputerManager();

        const CTeamRecord& r = m_team.m_record;
        const int expectedLevel = c.regularsFirst ? LEVEL_AAA : LEVEL_ACTIVE;
        EXPECT_EQ(m_team.PlayerLevel(shortstop->m_playerId), expectedLevel);
        EXPECT_EQ(m_team.PlayerLevel(starter->m_playerId), expectedLevel);
        EXPECT_EQ(r.m_depthCharts[0][6][0].m_playerId == shortstop->m_playerId, !c.regularsFirst);
        EXPECT_EQ(std::count(r.m_staff, r.m_staff + 5, starter->m_playerId), c.regularsFirst ? 0 : 1);
        EXPECT_EQ(m_team.CountActive(), 25);
    }
}

// While a real season is in play the weekly rebuild follows its use of the players, not ratings
// that a few games can make: its regular holds the position a hot part-timer is rated above him
// at, its workhorse the rotation over a starter of a few starts, its designated hitter stays at
// the plate however he fields, and a reliever past his real season's pace makes room for one with
// work left. A career league after its first season keeps choosing by value.
TEST_F(ComputerManager, RealSeasonPlaysItsRegularsAsItUsedThem) {
    const struct {
        const char* name;
        uint8_t leagueMode;
        int16_t champion;
        bool realUse;
    } cases[] = {
        {"career league in the real season it started from", 0, 0, true},
        {"career league after its first season", 0, 3, false},
        {"replay", 1, 0, true},
        {"replay after a season played", 1, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartOver(c.leagueMode, c.champion);
        m_team.m_record.m_gamesPlayed = 40;
        BuildStandardOrganisation();
        for (int i = 0; i < g_players.GetSize(); ++i) {
            CPlayer* player = g_players.GetItem<CPlayer>(i);
            if (player->m_isPitcher) {
                player->m_pitReal.m_games = player->m_role == 1 ? 25 : 50;
                player->m_pitReal.m_gamesStarted = player->m_role == 1 ? 20 : 0;
            } else {
                player->m_batReal.m_games = 100;
                player->m_batReal.m_plateAppearances = 300;
            }
        }
        const auto hitter = [&](int position, int value, int realPa, const char* name) {
            CPlayer* player = NewPlayer(position, value, name);
            player->m_batReal.m_games = 150;
            player->m_batReal.m_plateAppearances = static_cast<uint16_t>(realPa);
            Sign(player, LEVEL_AAA);
            return player;
        };
        const auto pitcher = [&](int role, int value, int games, int starts, const char* name) {
            CPlayer* player = NewPitcher(role, value, name);
            player->m_pitReal.m_games = static_cast<uint8_t>(games);
            player->m_pitReal.m_gamesStarted = static_cast<uint8_t>(starts);
            Sign(player, LEVEL_AAA);
            return player;
        };
        CPlayer* regular = hitter(6, 200, 650, "Regular");
        CPlayer* partTimer = hitter(6, 500, 15, "PartTimer");
        CPlayer* slugger = hitter(10, 250, 620, "Slugger");
        slugger->m_range[3] = 5;
        CPlayer* workhorse = pitcher(1, 150, 34, 34, "Workhorse");
        CPlayer* spotStarter = pitcher(1, 500, 4, 3, "SpotStarter");
        CPlayer* overworked = pitcher(2, 500, 20, 0, "Overworked");
        overworked->m_pitSeason.m_games = 30;
        m_team.RunComputerManager();

        const CTeamRecord& r = m_team.m_record;
        for (int chart = 0; chart < 4; ++chart) {
            EXPECT_EQ(r.m_depthCharts[chart][6][0].m_playerId, (c.realUse ? regular : partTimer)->m_playerId) << chart;
            if (chart % 2 == 1) {
                EXPECT_EQ(r.m_depthCharts[chart][10][0].m_playerId == slugger->m_playerId, c.realUse) << chart;
            }
        }
        EXPECT_EQ(m_team.PlayerLevel(regular->m_playerId) == LEVEL_ACTIVE, c.realUse);
        EXPECT_EQ(std::count(r.m_staff, r.m_staff + 5, workhorse->m_playerId), c.realUse ? 1 : 0);
        EXPECT_EQ(std::count(r.m_staff, r.m_staff + 5, spotStarter->m_playerId), c.realUse ? 0 : 1);
        EXPECT_EQ(m_team.PlayerLevel(overworked->m_playerId), c.realUse ? LEVEL_AAA : LEVEL_ACTIVE);
        EXPECT_EQ(m_team.CountActive(), 25);
    }
}

}  // namespace

namespace {

// The gapped insertion of CObjectArray::Sort written out on indexes, with before(a, b) telling
// whether the element first at a goes before the one first at b.
template <class Before>
std::vector<int> ReferenceRanking(int n, Before before) {
    std::vector<int> order(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) order[size_t(i)] = i;
    int h = 1;
    while (h <= n) h = 3 * h + 1;
    while (h > 2) {
        h /= 3;
        for (int i = h; i < n; ++i)
            for (int j = i - h; j >= 0 && before(order[size_t(j + h)], order[size_t(j)]); j -= h)
                std::swap(order[size_t(j + h)], order[size_t(j)]);
    }
    return order;
}

}  // namespace

// A club's answer is kept only while a CRealPitchersKnown is held for it: another club, or the
// same club once it is let go, is looked up afresh, and an inner one held for another club leaves
// the outer one's answer as it was.
TEST(RealPitchersKnown, KeptForTheClubHeldOnlyWhileHeld) {
    CPlayer pitcher;
    CTeam held;
    CTeam other;
    held.m_players.Add(&pitcher);
    other.m_players.Add(&pitcher);
    {
        const CRealPitchersKnown known(held);
        EXPECT_FALSE(ClubHasRealPitchers(held));
        pitcher.m_pitReal.m_games = 12;
        EXPECT_FALSE(ClubHasRealPitchers(held));
        EXPECT_TRUE(ClubHasRealPitchers(other));
        {
            const CRealPitchersKnown inner(other);
            EXPECT_TRUE(ClubHasRealPitchers(other));
            pitcher.m_pitReal.m_games = 0;
            EXPECT_TRUE(ClubHasRealPitchers(other));
        }
        EXPECT_FALSE(ClubHasRealPitchers(held));
        pitcher.m_pitReal.m_games = 12;
    }
    EXPECT_TRUE(ClubHasRealPitchers(held));
}

// A game holds one for both its clubs: each club's answer is kept apart from the other's, a third
// club is looked up afresh, and an inner one held for a single club leaves both answers as they
// were once it is let go.
TEST(RealPitchersKnown, KeptForBothClubsOfAGame) {
    CPlayer awayPitcher;
    CPlayer homePitcher;
    CTeam away;
    CTeam home;
    CTeam third;
    away.m_players.Add(&awayPitcher);
    home.m_players.Add(&homePitcher);
    third.m_players.Add(&homePitcher);
    homePitcher.m_pitReal.m_games = 30;
    {
        const CRealPitchersKnown known(away, &home);
        EXPECT_FALSE(ClubHasRealPitchers(away));
        EXPECT_TRUE(ClubHasRealPitchers(home));
        awayPitcher.m_pitReal.m_games = 12;
        homePitcher.m_pitReal.m_games = 0;
        EXPECT_FALSE(ClubHasRealPitchers(away));
        EXPECT_TRUE(ClubHasRealPitchers(home));
        EXPECT_FALSE(ClubHasRealPitchers(third));
        {
            const CRealPitchersKnown inner(home);
            EXPECT_FALSE(ClubHasRealPitchers(home));
            EXPECT_TRUE(ClubHasRealPitchers(away));
        }
        EXPECT_FALSE(ClubHasRealPitchers(away));
        EXPECT_TRUE(ClubHasRealPitchers(home));
    }
    EXPECT_TRUE(ClubHasRealPitchers(away));
    EXPECT_FALSE(ClubHasRealPitchers(home));
}

// While a real season is in play the ranking is by the real season's use, the larger first, its
// ties by the value the caller names, moved as the shell sort moves them: for every value the
// computer manager ranks by, and one it seldom does.
TEST_F(ComputerManager, RankingForPlayingPutsTheRealSeasonsUseFirstThenTheValueAsked) {
    const struct {
        const char* name;
        CompareFunc compare;
        int valueIndex;  // of m_valueByRole, -1 for m_value
    } cases[] = {
        {"value", CmpPlayerValue, -1},
        {"value against left-handers", CmpPlayerValueVsLeft, 0},
        {"value against right-handers", CmpPlayerValueVsRight, 1},
        {"offense against left-handers", CmpPlayerOffenseValueVsLeft, 3},
        {"offense against right-handers", CmpPlayerOffenseValueVsRight, 4},
        {"running", CmpPlayerRunningValue, 5},
        {"replay value", CmpPlayerReplayValue, 8},
        {"replay value against right-handers", CmpPlayerReplayValueVsRight, 9},
        {"replay value against left-handers", CmpPlayerReplayValueVsLeft, 10},
    };
    StartOver(0, 0);
    std::mt19937 generator(777);
    std::vector<CPlayer*> players;
    for (int k = 0; k < 30; ++k) {
        CPlayer* player = NewPlayer(2 + k % 8, int(generator() % 4));
        for (uint16_t& value : player->m_valueByRole) value = uint16_t(generator() % 4);
        player->m_batReal.m_plateAppearances = uint16_t(generator() % 3 * 100);
        players.push_back(player);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto value = [&](int i) {
            return c.valueIndex < 0 ? players[size_t(i)]->m_value : players[size_t(i)]->m_valueByRole[c.valueIndex];
        };
        const auto use = [&](int i) { return players[size_t(i)]->m_batReal.m_plateAppearances; };
        const std::vector<int> expected = ReferenceRanking(int(players.size()), [&](int a, int b) {
            return use(a) != use(b) ? use(a) > use(b) : value(a) > value(b);
        });
        CPlayerArray list;
        for (CPlayer* player : players) list.Add(player);
        RankForPlaying(list, c.compare);
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(list.GetAt(int(i)), players[size_t(expected[i])]) << "place " << i;
        list.RemoveAll();
    }
}

// Outside a real season the rankings by value sort as the comparator's own sort does, ties moved
// as the shell sort moves them, for every value the computer manager ranks by and one it seldom
// does; RankByValue as the sort by the overall value (the replay value in a replay league).
TEST_F(ComputerManager, RankingsOutsideARealSeasonSortAsTheirComparators) {
    const CompareFunc compares[] = {CmpPlayerValue,
                                    CmpPlayerValueVsLeft,
                                    CmpPlayerValueVsRight,
                                    CmpPlayerOffenseValueVsLeft,
                                    CmpPlayerOffenseValueVsRight,
                                    CmpPlayerRunningValue,
                                    CmpPlayerReplayValue,
                                    CmpPlayerReplayValueVsRight,
                                    CmpPlayerReplayValueVsLeft};
    StartOver(0, 1);
    std::mt19937 generator(778);
    std::vector<CPlayer*> players;
    for (int k = 0; k < 300; ++k) {  // past what an organisation holds
        CPlayer* player = NewPlayer(2 + k % 8, int(generator() % 4));
        player->m_value = uint16_t(generator() % 5);
        for (uint16_t& value : player->m_valueByRole) value = uint16_t(generator() % 5);
        players.push_back(player);
    }
    const auto listOf = [&](int count) {
        CPlayerArray list;
        for (int i = 0; i < count; ++i) list.Add(players[size_t(i)]);
        return list;
    };
    for (int count : {0, 1, 2, 14, 45, 300}) {
        SCOPED_TRACE(count);
        for (size_t c = 0; c < std::size(compares); ++c) {
            SCOPED_TRACE(c);
            CPlayerArray ranked = listOf(count);
            CPlayerArray sorted = listOf(count);
            RankForPlaying(ranked, compares[c]);
            g_sortDescending = 1;
            sorted.Sort(compares[c]);
            for (int i = 0; i < count; ++i) EXPECT_EQ(ranked.GetAt(i), sorted.GetAt(i)) << "place " << i;
            ranked.RemoveAll();
            sorted.RemoveAll();
        }
        for (uint8_t mode : {uint8_t(0), uint8_t(1)}) {
            m_league.m_leagueMode = mode;
            CPlayerArray ranked = listOf(count);
            CPlayerArray sorted = listOf(count);
            RankByValue(ranked);
            g_sortDescending = 1;
            sorted.Sort(mode ? CmpPlayerReplayValue : CmpPlayerValue);
            for (int i = 0; i < count; ++i) EXPECT_EQ(ranked.GetAt(i), sorted.GetAt(i)) << "mode " << int(mode) << " place " << i;
            ranked.RemoveAll();
            sorted.RemoveAll();
        }
        m_league.m_leagueMode = 0;
    }
}

// Lists that end in players of the least key (a minor-league squad's fillers, valued at nought,
// come last), in a real season and outside one, rank as the comparator's own sort and the shell
// sort over the real season's use rank them: for every length of such a tail, lists in order and
// out of it, and keys that tie ahead of the tail too.
TEST_F(ComputerManager, ListsEndingInTheLeastKeyRankAsTheirSorts) {
    const struct {
        const char* name;
        int16_t champion;  // 0: a real season is in play
        int valueRange;
        bool inOrder;
    } cases[] = {
        {"outside a real season, ties ahead", 1, 3, false},
        {"outside a real season, keys apart", 1, 1000, false},
        {"outside a real season, in order", 1, 5, true},
        {"a real season, ties ahead", 0, 3, false},
        {"a real season, in order", 0, 5, true},
    };
    std::mt19937 generator(779);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartOver(0, c.champion);
        for (int size : {1, 2, 5, 11, 14, 25, 41}) {
            for (int tail = 0; tail <= size; ++tail) {
                SCOPED_TRACE(testing::Message() << size << " with " << tail << " at the least");
                std::vector<CPlayer*> players;
                for (int k = 0; k < size; ++k) {
                    CPlayer* player = NewPlayer(2 + k % 8, 0);
                    const bool least = k >= size - tail;
                    const int rank = c.inOrder ? c.valueRange * (size - k) : int(generator() % unsigned(c.valueRange));
                    // Out of order, players ahead of the tail may share its key too.
                    player->m_value = uint16_t(least ? 0 : c.inOrder ? 1 + rank : rank);
                    player->m_batReal.m_plateAppearances = uint16_t(least || c.champion != 0 ? 0 : generator() % 2 * 100);
                    if (c.inOrder) player->m_batReal.m_plateAppearances = 0;
                    players.push_back(player);
                }
                const std::vector<int> expected = ReferenceRanking(size, [&](int a, int b) {
                    const CPlayer& first = *players[size_t(a)];
                    const CPlayer& second = *players[size_t(b)];
                    const int useA = first.m_batReal.m_plateAppearances;
                    const int useB = second.m_batReal.m_plateAppearances;
                    return useA != useB ? useA > useB : first.m_value > second.m_value;
                });
                CPlayerArray ranked;
                CPlayerArray sorted;
                for (CPlayer* player : players) {
                    ranked.Add(player);
                    sorted.Add(player);
                }
                RankForPlaying(ranked, CmpPlayerValue);
                g_sortDescending = 1;
                sorted.Sort(CmpPlayerValue);
                for (int i = 0; i < size; ++i) {
                    EXPECT_EQ(ranked.GetAt(i), players[size_t(expected[size_t(i)])]) << "place " << i;
                    if (c.champion != 0) {
                        EXPECT_EQ(ranked.GetAt(i), sorted.GetAt(i)) << "place " << i;
                    }
                }
                ranked.RemoveAll();
                sorted.RemoveAll();
                g_players.DeleteAll();
            }
        }
    }
}

// The scratch list takes the club's pitchers, or its others, who are not injured, in the order
// of its working list: lists shorter and longer than the few players taken at a time, every
// status and both kinds mixed at random.
TEST_F(ComputerManager, HealthyCandidatesKeepTheWorkingListsOrder) {
    std::mt19937 generator(780);
    for (int size : {0, 1, 5, 31, 32, 33, 64, 70}) {
        SCOPED_TRACE(size);
        StartOver(0, 1);
        m_team.m_players.RemoveAll();
        for (int k = 0; k < size; ++k) {
            CPlayer* player = NewPlayer(generator() % 2 ? 1 : 2 + int(generator() % 8), 0);
            player->m_status = uint8_t(generator() % 7);
            m_team.m_players.Add(player);
        }
        for (bool pitchers : {true, false}) {
            SCOPED_TRACE(pitchers ? "pitchers" : "others");
            std::vector<const CObject*> expected;
            for (int i = 0; i < size; ++i) {
                const CPlayer* player = m_team.m_players.GetItem<CPlayer>(i);
                if ((player->m_isPitcher != 0) == pitchers && player->m_status != 5) expected.push_back(player);
            }
            m_team.m_candidates.RemoveAll();
            ListHealthyCandidates(m_team, pitchers);
            std::vector<const CObject*> listed;
            for (int i = 0; i < m_team.m_candidates.GetSize(); ++i) listed.push_back(m_team.m_candidates.GetAt(i));
            EXPECT_EQ(listed, expected);
        }
        m_team.m_candidates.RemoveAll();
        m_team.m_players.RemoveAll();
    }
}

// The real season's use: a hitter's plate appearances, a starter's starts, anyone else's games
// in relief (none where his starts pass his games).
TEST_F(ComputerManager, RealSeasonUseCountsWhatTheRealSeasonUsedThePlayerFor) {
    const struct {
        const char* name;
        int position;
        int role;
        int games;
        int starts;
        int plateAppearances;
        int use;
    } cases[] = {
        {"hitter", 6, 0, 30, 20, 412, 412},
        {"starter", 1, 1, 33, 31, 0, 31},
        {"reliever", 1, 2, 60, 3, 0, 57},
        {"closer", 1, 3, 70, 0, 0, 70},
        {"pitcher without a role", 1, 0, 12, 4, 0, 8},
        {"reliever of more starts than games", 1, 2, 3, 5, 0, 0},
        {"starter of more starts than games", 1, 1, 3, 5, 0, 5},
        {"pitcher without a real season", 1, 2, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPlayer* player = NewPlayer(c.position, 0);
        player->m_role = uint8_t(c.role);
        player->m_pitReal.m_games = uint8_t(c.games);
        player->m_pitReal.m_gamesStarted = uint8_t(c.starts);
        player->m_batReal.m_plateAppearances = uint16_t(c.plateAppearances);
        EXPECT_EQ(RealSeasonUse(*player), c.use);
    }
}
