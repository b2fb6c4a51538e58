#include "tests/game/InGameManagerFixture.h"

#include "game/RealSeasonUse.h"

namespace {

using F = InGameManagerFixture;
using Draws = std::vector<std::pair<int, int>>;

class PitchingChanges : public InGameManagerFixture {
protected:
    // The home side fields; its pitcher has thrown `pitches` of `stamina` and allowed what the
    // case says.
    struct Situation {
        const char* name;
        int inning, away, home, outs;
        int pitches, stamina, innings, hits, runs;
        int lastOutcome;
        bool runnerOn;
        int hook;
        Draws draws;
        bool expected;
        bool closer;
    };
    void Apply(const Situation& s, CPlayer* pitcher) {
        Calm();
        CGame& g = Game();
        g.m_inning = s.inning;
        Score(s.away, s.home);
        g.m_outs = s.outs;
        g.m_lastOutcome = s.lastOutcome;
        g.m_runner1 = s.runnerOn ? P(0, F::LEFT) : nullptr;
        g.m_tendencies[3][1] = s.hook;
        g.m_wantCloser[1] = 0;
        g.m_pitcher = pitcher;
        pitcher->m_gamePitches = uint16_t(s.pitches);
        pitcher->m_gameStamina = uint16_t(s.stamina);
        pitcher->m_pitGame.m_inningsPitched = uint16_t(s.innings);
        pitcher->m_pitGame.m_hits = uint16_t(s.hits);
        pitcher->m_pitGame.m_runs = uint8_t(s.runs);
    }
    void Check(const Situation& s, CPlayer* pitcher) {
        Apply(s, pitcher);
        CScriptedDraws random(s.draws);
        EXPECT_EQ(Game().WantsPitchingChange(1), s.expected) << s.name;
        EXPECT_EQ(Game().m_wantCloser[1] != 0, s.closer) << s.name;
    }
    // A middle reliever has taken over from the starter.
    CPlayer* BringInReliever() {
        CPlayer* reliever = P(1, F::MID1);
        Game().m_pitchersUsed[1].Add(reliever);
        return reliever;
    }
    // A situation of a real season's case, with who is on the mound (the real starter, or middle
    // man 1 after him) and the games middle man 2 has pitched.
    struct RealSeasonCase {
        Situation s;
        bool starter;
        int freshGames;
    };
    // A real season's case at the 80th of 162 games: the bullpen's men of 20 real games (outings
    // of three outs) have pitched `restGames`, middle man 2 `freshGames`; on the mound the real
    // starter, or middle man 1 after him.
    void CheckRealSeasonCase(const Situation& s, bool starter, int restGames, int freshGames) {
        g_league->m_gamesPerSeason = 162;
        Club(1)->m_record.m_gamesPlayed = 80;
        for (int member : {F::MOP1, F::MOP2, F::MID1, F::MID2, F::SET1, F::SET2, F::CLOSER}) {
            CPlayer* p = P(1, member);
            p->m_pitReal.m_games = 20;
            p->m_pitReal.m_inningsPitched = 20;
            p->m_pitSeason.m_games = uint8_t(member == F::MID2 ? freshGames : restGames);
        }
        Game().m_realStarter[1] = 1;
        Game().m_starterMayFinish[1] = 0;
        Game().m_pitchersUsed[1].RemoveAll();
        Game().m_pitchersUsed[1].Add(Game().m_sidePitcher[1]);
        Check(s, starter ? Game().m_sidePitcher[1] : BringInReliever());
    }
};

TEST_F(PitchingChanges, StarterDecisionFollowsItsRulesInOrder) {
    const Situation cases[] = {
        {"no hit allowed, far past his stamina", 7, 0, 0, 0, 150, 100, 6, 0, 0, 7, false, 0, {}, false, false},
        {"still in in the 10th", 10, 1, 1, 0, 50, 100, 9, 1, 1, 7, false, 0, {}, true, false},
        {"very quick hook: 3 runs", 5, 3, 0, 0, 50, 100, 4, 4, 3, 1, true, 2, {}, true, false},
        {"very quick hook: 2 runs", 5, 2, 0, 0, 50, 100, 4, 4, 2, 1, true, 2, {}, false, false},
        {"very slow hook: 7 runs", 5, 7, 0, 0, 50, 100, 4, 9, 7, 1, true, -2, {}, true, false},
        {"very slow hook: 6 runs", 5, 6, 0, 0, 50, 100, 4, 9, 6, 1, true, -2, {}, false, false},
        {"at his stamina", 5, 0, 0, 0, 100, 100, 4, 3, 0, 7, false, 0, {}, false, false},
        {"one pitch past his stamina", 5, 0, 0, 0, 101, 100, 4, 3, 0, 7, false, 0, {}, true, false},
        {"big lead, no run: rides past his stamina", 5, 0, 4, 0, 109, 100, 4, 3, 0, 7, false, 0, {}, false, false},
        {"big lead, no run: the grace ends", 5, 0, 4, 0, 110, 100, 4, 3, 0, 7, false, 0, {}, true, false},
        {"9th, small lead, tired: the closer", 9, 1, 3, 0, 100, 100, 8, 5, 1, 7, false, 0, {}, true, true},
        {"9th, small lead, fresh", 9, 1, 3, 0, 99, 100, 8, 5, 1, 7, false, 0, {}, false, false},
    };
    for (const Situation& s : cases) Check(s, Game().m_sidePitcher[1]);
}

// A real season's starter whose draw did not give him this start to finish leaves before an
// inning that may be the game's last: the ninth, and the visitors' eighth while they trail.
TEST_F(PitchingChanges, ARealStarterLeavesBeforeAnInningThatMayEndTheGameUnlessHeMayFinish) {
    const struct {
        const char* name;
        int side, inning, away, home;
        bool mayFinish;
        bool expected;
    } cases[] = {
        {"visitors behind in the 8th", 0, 8, 1, 2, false, true},
        {"visitors tied in the 8th", 0, 8, 2, 2, false, false},
        {"visitors ahead in the 8th", 0, 8, 2, 1, false, false},
        {"visitors behind in the 7th", 0, 7, 1, 2, false, false},
        {"visitors behind in the 8th, his start to finish", 0, 8, 1, 2, true, false},
        {"visitors ahead in the 9th", 0, 9, 2, 1, false, true},
        {"home behind in the 8th", 1, 8, 2, 1, false, false},
        {"home tied in the 9th", 1, 9, 2, 2, false, true},
        {"home tied in the 9th, his start to finish", 1, 9, 2, 2, true, false},
    };
    for (const auto& c : cases) {
        Calm();
        CGame& g = Game();
        g.m_inning = c.inning;
        Score(c.away, c.home);
        CPlayer* starter = g.m_sidePitcher[c.side];
        g.m_pitcher = starter;
        g.m_tendencies[3][c.side] = 0;
        g.m_wantCloser[c.side] = 0;
        g.m_realStarter[c.side] = 1;
        g.m_starterMayFinish[c.side] = c.mayFinish;
        starter->m_gamePitches = 80;
        starter->m_gameStamina = 120;
        starter->m_pitGame.m_inningsPitched = uint16_t(c.inning - 1);
        starter->m_pitGame.m_hits = 5;
        starter->m_pitGame.m_runs = 1;
        CScriptedDraws random;
        EXPECT_EQ(g.WantsPitchingChange(c.side), c.expected) << c.name;
    }
}

TEST_F(PitchingChanges, ShakyStarterWithAGoodEraGradeNeedsTheCoin) {
    CPlayer* starter = Game().m_sidePitcher[1];
    starter->m_pitEraGrade = 7;
    const Situation base{"", 5, 5, 0, 0, 50, 100, 4, 6, 5, 1, true, 0, {}, false, false};
    Situation heads = base;
    heads.name = "coin heads";
    heads.draws = {{2, 1}};
    heads.expected = true;
    Situation tails = base;
    tails.name = "coin tails";
    tails.draws = {{2, 2}};
    Check(heads, starter);
    Check(tails, starter);
}

TEST_F(PitchingChanges, AllStarPitchersGoAfterThreeAndTwoInnings) {
    Game().m_gameNumber = ALL_STAR_GAME_NUMBER;
    Check({"starter after 3", 4, 0, 0, 0, 40, 100, 3, 0, 0, 7, false, 0, {}, true, false}, Game().m_sidePitcher[1]);
    Check({"starter after 2", 3, 0, 0, 0, 40, 100, 2, 0, 0, 7, false, 0, {}, false, false}, Game().m_sidePitcher[1]);
    CPlayer* reliever = BringInReliever();
    Check({"reliever after 2", 6, 0, 0, 0, 30, 100, 2, 0, 0, 7, false, 0, {}, true, false}, reliever);
}

TEST_F(PitchingChanges, ReliefDecisionKeepsTheCloserUntilHeTiresOrBlowsUp) {
    CPlayer* reliever = BringInReliever();
    struct Case {
        Situation s;
        bool closerBefore;
    };
    const Case cases[] = {
        {{"closer stays", 9, 1, 2, 0, 10, 60, 0, 1, 0, 1, true, 0, {}, false, true}, true},
        {{"closer after two innings", 10, 1, 2, 0, 30, 60, 2, 1, 0, 7, false, 0, {}, true, false}, true},
        {{"three runs", 6, 4, 1, 0, 30, 60, 1, 3, 3, 1, false, 0, {}, true, false}, false},
        {{"three runs in a blowout, coin tails", 3, 11, 1, 0, 30, 60, 0, 3, 3, 1, false, 0, {{2, 2}}, false, false}, false},
        {{"tied in the 9th: closer", 9, 2, 2, 0, 10, 60, 0, 0, 0, 7, false, 0, {}, true, true}, false},
        {{"8th, small lead, runner on: the 1-in-5", 8, 1, 2, 1, 10, 60, 0, 0, 0, 7, true, 0, {{5, 1}}, true, true},
         false},
        {{"8th, small lead, runner on: no matchup", 8, 1, 2, 1, 10, 60, 0, 0, 0, 7, true, 0, {{5, 2}}, false, false},
         false},
    };
    for (const Case& c : cases) {
        Apply(c.s, reliever);
        Game().m_wantCloser[1] = c.closerBefore;
        CScriptedDraws random(c.s.draws);
        EXPECT_EQ(Game().WantsPitchingChange(1), c.s.expected) << c.s.name;
        EXPECT_EQ(Game().m_wantCloser[1] != 0, c.s.closer) << c.s.name;
    }
}

TEST_F(PitchingChanges, RelieverRoleFollowsTheGame) {
    struct Case {
        const char* name;
        bool starterIn;
        bool closerBefore;
        int inning, away, home, outs;
        bool runnerOn;
        Draws draws;
        int role;
    };
    const Case cases[] = {
        {"starter, blowout", true, false, 7, 9, 0, 0, false, {}, 0},
        {"starter, early", true, false, 5, 1, 0, 0, false, {}, 1},
        {"starter, close 8th", true, false, 8, 1, 0, 0, false, {}, 2},
        {"starter, 8th not close, runner on, no draw luck", true, false, 8, 5, 0, 1, true, {{5, 3}}, 1},
        {"starter, small lead in the 9th", true, false, 9, 1, 3, 0, false, {}, 3},
        {"starter, behind in the 9th", true, false, 9, 3, 1, 0, false, {}, 1},
        {"reliever, closer mode", false, true, 3, 0, 0, 0, false, {}, 3},
        {"reliever, tied 9th", false, false, 9, 0, 0, 0, false, {}, 3},
        {"reliever, 9th down two, coin heads", false, false, 9, 3, 1, 0, false, {{2, 1}}, 3},
        {"reliever, 9th down two, coin tails", false, false, 9, 3, 1, 0, false, {{2, 2}}, 1},
        {"reliever, blowout", false, false, 6, 0, 9, 0, false, {}, 0},
        {"reliever, 7th not close", false, false, 7, 0, 5, 0, false, {}, 2},
    };
    for (const Case& c : cases) {
        Calm();
        Game().m_pitchersUsed[1].RemoveAll();
        Game().m_pitchersUsed[1].Add(Game().m_sidePitcher[1]);
        if (!c.starterIn) Game().m_pitchersUsed[1].Add(P(1, F::MID1));
        Game().m_wantCloser[1] = c.closerBefore;
        Game().m_inning = c.inning;
        Score(c.away, c.home);
        Game().m_outs = c.outs;
        Game().m_runner1 = c.runnerOn ? P(0, F::LEFT) : nullptr;
        CScriptedDraws random(c.draws);
        EXPECT_EQ(Game().ChooseRelieverRole(1), c.role) << c.name;
        EXPECT_EQ(Game().m_wantCloser[1] != 0, c.role == 3) << c.name;
    }
}

TEST_F(PitchingChanges, CloserRequestFallsBackThroughTheBullpen) {
    CScriptedDraws random;
    Game().m_currentTeam = Club(1);
    struct Step {
        std::vector<int> usedUp;
        int expected;
    };
    const Step steps[] = {
        {{}, F::CLOSER},
        {{F::CLOSER}, F::SET1},
        {{F::SET1, F::SET2}, F::MID1},
        {{F::MID1, F::MID2}, F::MOP1},
        {{F::MOP1}, F::MOP2},
    };
    for (const Step& step : steps) {
        for (int member : step.usedUp) P(1, member)->m_status = STATUS_REMOVED;
        EXPECT_EQ(Game().PickReliever(3, 2), P(1, step.expected)->m_playerId);
        EXPECT_EQ(Club(1)->m_candidates.GetSize(), 0);
    }
    // The staff is spent: a tired arm before a position player, and a position player last
    // (the best one on the bench, here the designated hitter nobody uses without the rule).
    P(1, F::MOP2)->m_status = STATUS_REMOVED;
    P(1, F::SP2)->m_status = STATUS_TIRED;  // in the rotation: never
    P(1, F::MID2)->m_status = STATUS_TIRED;
    EXPECT_EQ(Game().PickReliever(3, 2), P(1, F::MID2)->m_playerId);
    P(1, F::MID2)->m_status = STATUS_REMOVED;
    EXPECT_EQ(Game().PickReliever(3, 2), P(1, F::DH)->m_playerId);
}

// While a real season is in play a club's bullpen looks first among the pitchers its real season
// leaves work for, of the role called for and below it and then of the roles above, then anywhere
// on the roster, and only then at its staff past what their real seasons allow; a pitcher of it
// without real games is held to a few; nobody passes 88 games while another can pitch. A club of
// made-up pitchers keeps the rules of old.
TEST_F(PitchingChanges, ARealSeasonsBullpenSpreadsItsWorkAsItsRealSeasonAllows) {
    CScriptedDraws random;
    Game().m_currentTeam = Club(1);
    // Middle man 2 leaves the staff: a pitcher of the roster in no bullpen role.
    Club(1)->m_record.m_staff[9] = 0;
    const auto use = [](int member, int realGames, int games) {
        P(1, member)->m_pitReal.m_games = uint8_t(realGames);
        P(1, member)->m_pitSeason.m_games = uint8_t(games);
    };
    // The staff a game past what 20 real games allow (1.25 x 20 + 4).
    for (int member : {F::MOP1, F::MOP2, F::MID1, F::SET1, F::SET2, F::CLOSER}) use(member, 20, 30);
    const struct {
        const char* name;
        int realGames, games;  // of middle man 2, off the staff
        int status;            // of middle man 2
        int closerGames;
        int setup2RealGames, setup2Games;
        int role;
        int expected;
    } cases[] = {
        {"the roster's pitcher with real work left", 40, 10, STATUS_AVAILABLE, 30, 20, 30, 3, F::MID2},
        {"a made-up pitcher within his few games", 0, 1, STATUS_AVAILABLE, 30, 20, 30, 3, F::MID2},
        {"the roster's tired pitcher with real work left", 40, 10, STATUS_TIRED, 30, 20, 30, 3, F::MID2},
        {"a made-up pitcher past them: the staff's least past its real games", 0, 4, STATUS_AVAILABLE, 29, 20, 30, 3, F::CLOSER},
        {"the closer at 88 games: the next of the staff", 0, 4, STATUS_AVAILABLE, 88, 20, 30, 3, F::SET1},
        {"setup men as far past their games: the first", 0, 4, STATUS_AVAILABLE, 30, 20, 30, 2, F::SET1},
        {"setup men past their games: the one least past them", 0, 4, STATUS_AVAILABLE, 30, 16, 24, 2, F::SET2},
        {"setup men past their games: not the one of more real games", 0, 4, STATUS_AVAILABLE, 30, 23, 34, 2, F::SET1},
        {"no middle man within his pace: the closer within his", 0, 4, STATUS_AVAILABLE, 1, 20, 26, 1, F::CLOSER},
        {"no setup man within his pace: the closer within his", 0, 4, STATUS_AVAILABLE, 1, 20, 26, 2, F::CLOSER},
        {"nobody within his pace: a setup man within his games", 0, 4, STATUS_AVAILABLE, 30, 20, 26, 1, F::SET2},
    };
    for (const auto& c : cases) {
        use(F::MID2, c.realGames, c.games);
        P(1, F::MID2)->m_status = uint8_t(c.status);
        use(F::CLOSER, 20, c.closerGames);
        use(F::SET2, c.setup2RealGames, c.setup2Games);
        EXPECT_EQ(Game().PickReliever(c.role, 2), P(1, c.expected)->m_playerId) << c.name;
        EXPECT_EQ(Club(1)->m_candidates.GetSize(), 0) << c.name;
    }
    // Nobody rested on the staff and nobody within his real games: of the tired, the one least
    // past what his real season allows, however the ratings rank them.
    use(F::MID2, 0, 10);
    use(F::SET2, 20, 30);
    use(F::CLOSER, 40, 52);
    for (int member : {F::MOP1, F::MOP2, F::MID1, F::MID2, F::SET1, F::SET2, F::CLOSER})
        P(1, member)->m_status = STATUS_TIRED;
    EXPECT_EQ(Game().PickReliever(1, 2), P(1, F::CLOSER)->m_playerId);
    EXPECT_EQ(Club(1)->m_candidates.GetSize(), 0);
    for (int member : {F::MOP1, F::MOP2, F::MID1, F::MID2, F::SET1, F::SET2, F::CLOSER})
        P(1, member)->m_status = STATUS_AVAILABLE;
    // Without a real season's pitcher the club's closer comes in however much he has pitched.
    for (int member : {F::MOP1, F::MOP2, F::MID1, F::MID2, F::SET1, F::SET2, F::CLOSER}) use(member, 0, 100);
    EXPECT_EQ(Game().PickReliever(3, 2), P(1, F::CLOSER)->m_playerId);
}

// While a real season is in play a manager whose bullpen has nobody within the pace of his real
// games leaves his pitcher in where the rules take him out by choice (the real starter before an
// inning that may be the game's last, a reliever whose usual outing is done); the tired and the
// beaten still go. One reliever within his pace opens the bullpen again.
TEST_F(PitchingChanges, ARealSeasonsSpentBullpenLeavesItsPitcherInUnlessHeTiresOrIsBeaten) {
    // The pace of 20 real games at the 80th game of 162: under 13.
    const RealSeasonCase cases[] = {
        {{"starter, tied 9th, bullpen spent", 9, 2, 2, 0, 80, 120, 8, 5, 1, 7, false, 0, {}, false, false},
         true, 20},
        {{"starter, tied 9th, one within his pace", 9, 2, 2, 0, 80, 120, 8, 5, 1, 7, false, 0, {}, true, false},
         true, 12},
        {{"starter tired, bullpen spent", 9, 2, 2, 0, 121, 120, 8, 5, 1, 7, false, 0, {}, true, false}, true, 20},
        {{"reliever's outing done, bullpen spent", 6, 1, 3, 0, 20, 60, 2, 2, 1, 1, false, 0, {{2, 1}}, false, false},
         false, 20},
        {{"outing done, one within his pace", 6, 1, 3, 0, 20, 60, 2, 2, 1, 1, false, 0, {{2, 1}}, true, false},
         false, 12},
        {{"reliever beaten, bullpen spent", 6, 4, 1, 0, 30, 60, 1, 3, 3, 1, false, 0, {}, true, false}, false, 20},
    };
    for (const auto& c : cases) CheckRealSeasonCase(c.s, c.starter, 20, c.freshGames);
}

// While a real season is in play a manager whose bullpen has nobody within what his real season
// allows (here 1.25 x 20 real games and four: 29) keeps his pitcher, tired or beaten, while he is
// within 20 pitches of his stamina and has given up fewer than six runs; one reliever within his
// real games, past his pace or not, opens the bullpen again. The rules' draws are made as ever.
TEST_F(PitchingChanges, ARealSeasonsExhaustedBullpenKeepsItsPitcherTiredOrBeaten) {
    const RealSeasonCase cases[] = {
        {{"starter tired, bullpen exhausted", 6, 2, 2, 0, 121, 120, 5, 5, 1, 7, false, 0, {}, false, false}, true, 30},
        {{"starter 20 pitches past his stamina", 6, 2, 2, 0, 140, 120, 5, 5, 1, 7, false, 0, {}, false, false}, true, 30},
        {{"starter 21 pitches past it", 6, 2, 2, 0, 141, 120, 5, 5, 1, 7, false, 0, {}, true, false}, true, 30},
        {{"starter tired, one within his real games", 6, 2, 2, 0, 121, 120, 5, 5, 1, 7, false, 0, {}, true, false}, true, 28},
        {{"starter beaten, bullpen exhausted", 5, 5, 0, 1, 60, 120, 4, 8, 5, 1, false, 0, {}, false, false}, true, 30},
        {{"reliever tired, bullpen exhausted", 6, 1, 3, 0, 61, 60, 1, 2, 1, 1, false, 0, {}, false, false}, false, 30},
        {{"reliever beaten, bullpen exhausted", 6, 4, 1, 0, 30, 60, 1, 3, 3, 1, false, 0, {}, false, false}, false, 30},
        {{"reliever beaten for six", 6, 7, 1, 0, 30, 60, 1, 6, 6, 1, false, 0, {}, true, false}, false, 30},
        {{"reliever beaten, one within his real games", 6, 4, 1, 0, 30, 60, 1, 3, 3, 1, false, 0, {}, true, false}, false, 28},
    };
    for (const auto& c : cases) CheckRealSeasonCase(c.s, c.starter, 30, c.freshGames);
}

// While a real season is in play a rotation man not behind his real season's pace of starts gives
// his turn to the rested man of the rotation furthest behind his, a start or more behind it or a
// start less far along it than he is; one who pitched in the last three days is passed over, and
// one behind his pace keeps his turn.
TEST_F(PitchingChanges, ARealSeasonsRotationGivesTheTurnOfOneAheadOfHisRealStartsOrPastHisGamesToOneBehind) {
    m_league.m_gamesPerSeason = 100;
    CTeam* club = Club(1);
    club->m_record.m_gamesPlayed = 49;  // with today's game half the season
    const auto starts = [](int member, int realStarts, int seasonStarts) {
        CPlayer* p = P(1, member);
        p->m_pitReal.m_games = p->m_pitReal.m_gamesStarted = uint8_t(realStarts);
        p->m_pitSeason.m_games = p->m_pitSeason.m_gamesStarted = uint8_t(seasonStarts);
    };
    starts(F::SP1, 30, 12);  // three behind
    starts(F::SP2, 30, 14);  // one behind
    starts(F::SP3, 30, 15);  // on his pace
    starts(F::SP4, 30, 15);
    starts(F::SP5, 10, 8);  // three ahead
    // Before the game: nobody is on the mound yet.
    P(1, F::SP1)->m_status = STATUS_AVAILABLE;
    EXPECT_EQ(RotationSlotForToday(Game(), *club, 4), 0);
    EXPECT_EQ(RotationSlotForToday(Game(), *club, 2), 0);
    EXPECT_EQ(RotationSlotForToday(Game(), *club, 1), 1);
    P(1, F::SP1)->m_pitchCounts[2] = 95;  // pitched three days ago
    EXPECT_EQ(RotationSlotForToday(Game(), *club, 4), 1);
    // Three ahead, he gives it to a man on his pace (the last of them).
    P(1, F::SP2)->m_status = STATUS_TIRED;
    EXPECT_EQ(RotationSlotForToday(Game(), *club, 4), 3);
    // On his own pace, he keeps it from those on theirs.
    P(1, F::SP5)->m_pitSeason.m_games = P(1, F::SP5)->m_pitSeason.m_gamesStarted = 5;
    EXPECT_EQ(RotationSlotForToday(Game(), *club, 4), 4);
    P(1, F::SP5)->m_pitSeason.m_gamesStarted = 8;
    // Past what his real season allows (17 games of 10: his relief appearances took him there) he
    // gives his turn to a rested man within his, however far behind his pace, and none past his
    // takes it; with nobody left, he keeps it.
    P(1, F::SP5)->m_pitSeason.m_games = 17;
    EXPECT_EQ(RotationSlotForToday(Game(), *club, 4), 3);
    P(1, F::SP4)->m_pitSeason.m_games = 42;
    EXPECT_EQ(RotationSlotForToday(Game(), *club, 4), 2);
    P(1, F::SP3)->m_status = STATUS_TIRED;
    EXPECT_EQ(RotationSlotForToday(Game(), *club, 4), 4);
    // Nor does a spot starter past his take the spot turn his draw gave him.
    club->m_record.m_staff[18] = P(1, F::SP5)->m_playerId;
    EXPECT_FALSE(MayTakeTheSpotStart(Game(), *club));
    P(1, F::SP5)->m_pitSeason.m_games = 16;
    EXPECT_TRUE(MayTakeTheSpotStart(Game(), *club));
    // Outside a real season the turn stands.
    P(1, F::SP1)->m_pitchCounts[2] = 0;
    P(1, F::SP5)->m_pitSeason.m_games = 17;
    m_league.m_championTeam = 1;
    EXPECT_EQ(RotationSlotForToday(Game(), *club, 4), 4);
    EXPECT_TRUE(MayTakeTheSpotStart(Game(), *club));
}

// While a real season is in play a starter of the rotation whose real season had him relieve
// comes out of the bullpen between his starts, as long as his relief appearances keep its pace:
// after the relievers its pace leaves work for, before those it only allows, and never the man
// who starts next or who started last. Once nobody else is within what his real season allows,
// a starter between his starts within his comes in before anyone past it.
TEST_F(PitchingChanges, ARealSeasonsStarterRelievesBetweenHisStartsAsItHadHim) {
    CScriptedDraws random;
    Game().m_currentTeam = Club(1);
    const auto use = [](int member, int realGames, int realStarts, int games, int starts) {
        CPlayer* p = P(1, member);
        p->m_pitReal.m_games = uint8_t(realGames);
        p->m_pitReal.m_gamesStarted = uint8_t(realStarts);
        p->m_pitSeason.m_games = uint8_t(games);
        p->m_pitSeason.m_gamesStarted = uint8_t(starts);
    };
    // The club's first game of 162: a pace of a tenth over and two games.
    g_league->m_gamesPerSeason = 162;
    Club(1)->m_record.m_gamesPlayed = 0;
    // The staff past what 20 real games allow; middle man 2 within his real games, past their pace.
    for (int member : {F::MOP1, F::MOP2, F::SET1, F::SET2, F::CLOSER}) use(member, 20, 0, 29, 0);
    use(F::MID2, 40, 0, 10, 0);
    // Starter 1 starts today: starter 2 is next, starter 5 started last, 4 before him, 3 before that.
    const struct {
        const char* name;
        int member;             // the starter with real relief appearances
        int realGames, games;   // of them starts: 20 real, 5 this season
        int status;
        bool middle1Paced;      // middle man 1 keeps the pace of his real games
        int expected;
    } cases[] = {
        {"the starter whose start lies furthest back", F::SP3, 30, 5, STATUS_AVAILABLE, false, F::SP3},
        {"the starter before last", F::SP4, 30, 5, STATUS_AVAILABLE, false, F::SP4},
        {"a tired starter too", F::SP3, 30, 5, STATUS_TIRED, false, F::SP3},
        {"a hurt starter: the reliever within his real games", F::SP3, 30, 5, STATUS_INJURED, false, F::MID2},
        {"the next starter never", F::SP2, 30, 5, STATUS_AVAILABLE, false, F::MID2},
        {"the last starter never", F::SP5, 30, 5, STATUS_AVAILABLE, false, F::MID2},
        {"a starter who only started", F::SP3, 20, 5, STATUS_AVAILABLE, false, F::MID2},
        {"a starter past his relief pace", F::SP3, 30, 8, STATUS_AVAILABLE, false, F::MID2},
        {"a reliever within his pace first", F::SP3, 30, 5, STATUS_AVAILABLE, true, F::MID1},
    };
    for (const auto& c : cases) {
        for (int member : {F::SP1, F::SP2, F::SP3, F::SP4, F::SP5}) {
            use(member, 20, 20, 5, 5);
            P(1, member)->m_status = STATUS_AVAILABLE;
        }
        use(c.member, c.realGames, 20, c.games, 5);
        P(1, c.member)->m_status = uint8_t(c.status);
        if (c.middle1Paced)
            use(F::MID1, 40, 0, 2, 0);
        else
            use(F::MID1, 20, 0, 29, 0);
        EXPECT_EQ(Game().PickReliever(3, 2), P(1, c.expected)->m_playerId) << c.name;
        EXPECT_EQ(Club(1)->m_candidates.GetSize(), 0) << c.name;
    }
    // Nobody out of the rotation within his real games: a starter between his starts within his
    // comes in before anyone passes them, his relief pace spent or not; the one rested longest
    // first, and never the next or the last.
    for (int member : {F::MID1, F::MID2}) use(member, 20, 0, 29, 0);
    for (int member : {F::SP1, F::SP2, F::SP3, F::SP4, F::SP5}) {
        use(member, 20, 20, 5, 5);
        P(1, member)->m_status = STATUS_AVAILABLE;
    }
    use(F::SP3, 30, 20, 8, 5);  // past the pace of his real relief
    EXPECT_EQ(Game().PickReliever(3, 2), P(1, F::SP3)->m_playerId);
    P(1, F::SP3)->m_status = STATUS_INJURED;
    EXPECT_EQ(Game().PickReliever(3, 2), P(1, F::SP4)->m_playerId);
    for (int member : {F::SP3, F::SP4}) use(member, 20, 20, 29, 5);  // at what 20 real games allow
    EXPECT_NE(Game().PickReliever(3, 2), P(1, F::SP2)->m_playerId);
    EXPECT_NE(Game().PickReliever(3, 2), P(1, F::SP5)->m_playerId);
    EXPECT_EQ(Club(1)->m_candidates.GetSize(), 0);
}

TEST_F(PitchingChanges, RandomPickAmongMopUpMenStaysInsideTheList) {
    Game().m_currentTeam = Club(1);
    const std::pair<int, int> cases[] = {{1, F::MOP1}, {2, F::MOP2}};
    for (auto [draw, member] : cases) {
        CScriptedDraws random({{2, draw}});
        EXPECT_EQ(Game().PickReliever(0, 2), P(1, member)->m_playerId);
    }
}

TEST_F(PitchingChanges, ChangeBooksTheRelieversAppearanceOnce) {
    CPlayer* starter = Game().m_sidePitcher[1];
    CPlayer* reliever = P(1, F::SET1);
    Game().m_runner1 = P(0, F::LEFT);
    Game().m_runner2 = P(0, F::RIGHT);
    Score(2, 4);
    const int slot = Game().m_pitcherSlot[1];
    Game().m_humanPickedReliever = 1;
    Game().m_humanReliever = reliever;
    CScriptedDraws random;
    Game().ChangePitcher(1);

    EXPECT_EQ(starter->m_pitSeason.m_runnersLeft, 2);
    EXPECT_EQ(starter->m_status, STATUS_REMOVED);
    EXPECT_EQ(reliever->m_pitSeason.m_inheritedRunners, 2);
    EXPECT_EQ(reliever->m_pitSeason.m_reliefAppearances, 1);
    EXPECT_EQ(reliever->m_pitSeason.m_saveOpportunities, 1);
    EXPECT_TRUE(reliever->m_saveSituation && reliever->m_saveChance);
    EXPECT_EQ(reliever->m_pitGame.m_games, 1);
    EXPECT_EQ(reliever->m_pitSeason.m_games, 1);
    EXPECT_EQ(reliever->m_pitThisWeek.m_games, 1);
    EXPECT_EQ(reliever->m_pitByMonth[2].m_games, 1);
    EXPECT_EQ(reliever->m_pitHome.m_games, 1);
    EXPECT_EQ(reliever->m_fielding[POS_P].m_games, 1);
    EXPECT_EQ(Club(1)->m_battingOrder[slot].m_playerId, reliever->m_playerId);
    EXPECT_EQ(Club(1)->m_battingOrder[slot].m_position, POS_P);
    EXPECT_EQ(Game().m_pitcher, reliever);
    EXPECT_EQ(Game().m_sidePitcher[1], reliever);
    EXPECT_EQ(Game().m_pitchersUsed[1].GetSize(), 2);
    EXPECT_TRUE(Game().m_pitchingChangePending);
    EXPECT_FALSE(Game().m_humanPickedReliever);
}

TEST_F(PitchingChanges, PostseasonChangeBooksOnlyThePostseasonAndTheWeek) {
    m_league.m_inPostseason = 1;
    CPlayer* starter = Game().m_sidePitcher[1];
    CPlayer* reliever = P(1, F::SET1);
    Game().m_runner1 = P(0, F::LEFT);
    Score(2, 3);
    Game().m_humanPickedReliever = 1;
    Game().m_humanReliever = reliever;
    Game().ChangePitcher(1);
    EXPECT_EQ(starter->m_pitSeason.m_runnersLeft, 0);
    EXPECT_EQ(reliever->m_pitSeason.m_inheritedRunners, 0);
    EXPECT_EQ(reliever->m_pitSeason.m_reliefAppearances, 0);
    EXPECT_EQ(reliever->m_pitSeason.m_saveOpportunities, 0);
    EXPECT_EQ(reliever->m_pitSeason.m_games, 0);
    EXPECT_EQ(reliever->m_fielding[POS_P].m_games, 0);
    EXPECT_EQ(reliever->m_pitPostseason.m_games, 1);
    EXPECT_EQ(reliever->m_pitThisWeek.m_games, 1);
    EXPECT_TRUE(reliever->m_saveSituation);
}

TEST_F(PitchingChanges, NoChangeWithoutAnAvailablePitcher) {
    for (int member : {F::MOP1, F::MOP2, F::MID1, F::MID2, F::SET1, F::SET2, F::CLOSER})
        P(1, member)->m_status = STATUS_REMOVED;
    CPlayer* starter = Game().m_sidePitcher[1];
    Game().m_needsNewPitcher[1] = 1;
    EXPECT_TRUE(Game().WantsPitchingChange(1));
    Game().ChangePitcher(1);
    EXPECT_EQ(Game().m_pitcher, starter);
    EXPECT_EQ(Club(1)->m_fielders[0], starter);
    EXPECT_EQ(Game().m_pitchersUsed[1].GetSize(), 1);
}

TEST_F(PitchingChanges, MatchupRelieverMustBeAFifthBetterAgainstTheBatter) {
    CPlayer* reliever = BringInReliever();
    Game().m_pitcher = reliever;
    Game().m_currentTeam = Club(1);
    Game().m_batter->m_bats = 'L';
    reliever->m_valueByRole[0] = 100;  // throws 'R': no bonus against a left-handed batter
    CPlayer* lefty = P(1, F::SET2);
    lefty->m_throws = 'L';
    struct Case {
        int value;
        bool found;
    };
    // 1.2 x 100 = 120 to beat; a left-hander gets his fifth: 100 -> 120 (not enough), 101 -> 121.
    for (const Case c : {Case{100, false}, Case{101, true}}) {
        lefty->m_valueByRole[0] = uint16_t(c.value);
        P(1, F::SET1)->m_valueByRole[0] = 90;
        EXPECT_EQ(Game().FindMatchupReliever(), c.found) << c.value;
        EXPECT_EQ(Game().m_humanReliever, c.found ? lefty : nullptr);
        EXPECT_EQ(Club(1)->m_candidates.GetSize(), 0);
    }
}

class PitchingChangesWithDH : public PitchingChanges {
protected:
    void SetUp() override { Build(true); }
};

TEST_F(PitchingChangesWithDH, ChangeLeavesTheBattingOrderAlone) {
    CPlayer* starter = Game().m_sidePitcher[1];
    CPlayer* reliever = P(1, F::MID1);
    CLineupEntry before[9];
    std::copy(std::begin(Club(1)->m_battingOrder), std::end(Club(1)->m_battingOrder), before);
    Game().m_humanPickedReliever = 1;
    Game().m_humanReliever = reliever;
    Game().ChangePitcher(1);
    EXPECT_EQ(starter->m_status, STATUS_REMOVED);
    EXPECT_EQ(reliever->m_status, STATUS_PLAYING);
    EXPECT_EQ(reliever->m_gamePosition, POS_P);
    EXPECT_EQ(Club(1)->m_fielders[0], reliever);
    EXPECT_EQ(Game().m_pitcher, reliever);
    EXPECT_EQ(reliever->m_fielding[POS_P].m_games, 1);
    for (int slot = 0; slot < 9; ++slot) EXPECT_EQ(Club(1)->m_battingOrder[slot].m_playerId, before[slot].m_playerId);
}

}  // namespace
