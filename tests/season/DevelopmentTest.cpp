#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "model/ComputerManager.h"
#include "season/Development.h"
#include "ScriptedDraws.h"
#include "season/SeasonFixture.h"

namespace {

// A player of team 7 (the organisation fixture's club) whose rating lines sit inside the bands
// of talent grade 3 in every statistic.
class Development : public SeasonFixture {
protected:
    CPlayer* Batter(int age) {
        CPlayer* p = NewPlayer(3, 300, "Lane");
        p->m_age = static_cast<int16_t>(age);
        for (uint8_t& grade : p->m_batTalent) grade = 3;
        CBattingLine line{};
        line.m_atBats = 550;
        line.m_hits = 151;  // .275
        line.m_avg = 151 / 550.0;
        line.m_doubles = 27;
        line.m_triples = 4;
        line.m_homeRuns = 20;
        line.m_walks = 60;
        line.m_strikeouts = 100;
        p->m_batRating = p->m_batRatingVsLhp = p->m_batRatingVsRhp = line;
        Sign(p, 1);
        return p;
    }
    CPlayer* Pitcher(int age) {
        CPlayer* p = NewPitcher(1, 300, "Hurl");
        p->m_age = static_cast<int16_t>(age);
        for (uint8_t& grade : p->m_pitTalent) grade = 3;
        CPitchingLine line{};
        line.m_atBats = 550;
        line.m_hits = 151;
        line.m_oppAvg = 151 / 550.0;
        line.m_doubles = 27;
        line.m_triples = 4;
        line.m_homeRuns = 20;
        line.m_walks = 60;
        line.m_strikeouts = 100;
        p->m_pitRating = p->m_pitRatingVsLhb = p->m_pitRatingVsRhb = line;
        Sign(p, 1);
        return p;
    }
    std::string DevNews() const { return News("news/tdev7.txt"); }
    std::string LastDevLine() const {
        std::string text = DevNews();
        if (text.empty()) return text;
        text.pop_back();
        return text.substr(text.rfind('\n') + 1);
    }
    using Draws = std::vector<std::pair<int, int>>;
    // The draws of the rare events at the end of a quiet week: none happen.
    static void AppendQuietEnd(Draws& draws, bool pitcher) {
        if (pitcher) {
            draws.insert(draws.end(), {{400, 2}, {400, 2}});
        } else {
            draws.insert(draws.end(), {{300, 2}, {300, 2}, {400, 2}, {500, 2}});
        }
        draws.insert(draws.end(), {{1000, 2}, {1000, 2}});
    }
};

}  // namespace

TEST_F(Development, TheBandTablesHoldTheGradesRanges) {
    struct Case {
        double (*table)(int, int);
        int stat, grade;
        double value;
    } cases[] = {
        {BattingBandLower, 1, 1, .150}, {BattingBandUpper, 1, 5, .400}, {BattingBandUpper, 3, 5, 15},
        {BattingBandLower, 6, 5, 15},   {BattingBandUpper, 6, 1, 180},  {BattingBandUpper, 4, 5, 70},
        {PitchingBandLower, 1, 1, .350}, {PitchingBandUpper, 3, 1, 20}, {PitchingBandLower, 6, 5, 160},
        {PitchingBandUpper, 4, 1, 60},  {PitchingBandUpper, 5, 2, 96},  {BattingBandLower, 0, 3, 0},
        {BattingBandUpper, 7, 3, 0},    {PitchingBandLower, 2, 0, 0},   {PitchingBandUpper, 2, 6, 0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.table(c.stat, c.grade), c.value) << c.stat << "/" << c.grade;
}

TEST_F(Development, BandTestsAreStrictAndTurnForStrikeoutsAndPitchers) {
    CPlayer* b = Batter(30);
    EXPECT_FALSE(IsBelowTalentBand(*b, 1));
    EXPECT_FALSE(IsAboveTalentBand(*b, 3));  // 4 triples at the band's lower end
    b->m_batRating.m_avg = 0.2499;
    EXPECT_TRUE(IsBelowTalentBand(*b, 1));
    b->m_batRating.m_strikeouts = 121;
    EXPECT_TRUE(IsBelowTalentBand(*b, 6));
    b->m_batRating.m_strikeouts = 79;
    EXPECT_TRUE(IsAboveTalentBand(*b, 6));
    CPlayer* p = Pitcher(30);
    p->m_pitRating.m_oppAvg = 0.31;
    EXPECT_TRUE(IsBelowTalentBand(*p, 1));
    p->m_pitRating.m_homeRuns = 15;
    EXPECT_TRUE(IsAboveTalentBand(*p, 4));
    p->m_pitRating.m_strikeouts = 121;
    EXPECT_TRUE(IsAboveTalentBand(*p, 6));
}

TEST_F(Development, AStepMovesBothSplitsAndKeepsTheAverageWithTheHits) {
    CPlayer* b = Batter(30);
    {
        CScriptedDraws draws({{2, 2}});  // + RR(2) - 1 = +1
        ImproveBattingStat(1, 1, *b, m_team);
    }
    EXPECT_EQ(b->m_batRatingVsLhp.m_hits, 153);
    EXPECT_EQ(b->m_batRatingVsRhp.m_hits, 153);
    EXPECT_DOUBLE_EQ(b->m_batRatingVsLhp.m_avg, 153 / 550.0);
    EXPECT_EQ(b->m_batRating.m_hits, 151) << "the overall line waits for the week's end";
}

// A week's step is seen by the next derivation of a player who derived his matchups before it:
// his matchup lines are those of a fresh player with his new record.
TEST_F(Development, AStepIsSeenByTheNextMatchupDerivation) {
    struct CCase {
        const char* m_name;
        bool m_pitcher;
        void (*m_step)(CPlayer&, CTeam&);
        std::vector<std::pair<int, int>> m_draws;
    };
    const CCase cases[] = {
        {"batter's hits", false, [](CPlayer& p, CTeam& t) { ImproveBattingStat(1, 1, p, t); }, {{2, 2}}},
        {"batter's doubles", false, [](CPlayer& p, CTeam& t) { DeclineBattingStat(2, 1, p, t); }, {{2, 2}}},
        {"pitcher's walks", true, [](CPlayer& p, CTeam& t) { ImprovePitchingStat(5, 1, p, t); }, {}},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.m_name);
        CPlayer* p = c.m_pitcher ? Pitcher(30) : Batter(30);
        for (bool left : {false, true}) {
            p->DeriveRatings(left, false, nullptr);
            p->DeriveRatings(left, true, nullptr);
        }
        {
            CScriptedDraws draws(c.m_draws);
            c.m_step(*p, m_team);
        }
        CPlayer fresh;
        fresh.Record() = std::as_const(*p).Record();
        for (bool left : {false, true}) {
            fresh.DeriveRatings(left, false, nullptr);
            const CBattingLine& batting = p->MatchupBatting(left, nullptr);
            const CPitchingLine& pitching = p->MatchupPitching(left, nullptr);
            EXPECT_EQ(std::memcmp(&batting, &fresh.m_batScratch, sizeof batting), 0) << left;
            EXPECT_EQ(std::memcmp(&pitching, &fresh.m_pitScratch, sizeof pitching), 0) << left;
        }
    }
}

// Home runs move only on a draw of 6 or 7 of 7; a slugger (grade 5, under 27) may jump
// two to four on a draw of 1 in 8, or ten on 1 in 300 (below 65 and 60 homers).
struct CHomeRunStepCase {
    const char* m_name;
    int m_age;
    int m_grade;
    std::vector<std::pair<int, int>> m_draws;
    int m_homeRuns;
};

TEST_F(Development, HomeRunStepsAndTheSluggersJumps) {
    const CHomeRunStepCase cases[] = {
        {"a quiet week", 30, 3, {{7, 5}}, 20},
        {"a week of one more", 30, 3, {{7, 6}}, 21},
        {"a slugger's jump of three", 26, 5, {{7, 6}, {8, 1}, {3, 2}, {300, 2}}, 23},
        {"a slugger's jump in a quiet week", 26, 5, {{7, 5}, {8, 1}, {3, 3}, {300, 2}}, 24},
        {"a slugger's long shot of ten", 26, 5, {{7, 6}, {8, 2}, {300, 1}}, 30},
        {"a slugger without a jump", 26, 5, {{7, 7}, {8, 2}, {300, 2}}, 21},
        {"no slugger at 27", 27, 5, {{7, 6}}, 21},
        {"no slugger below grade 5", 26, 4, {{7, 6}}, 21},
    };
    for (const CHomeRunStepCase& c : cases) {
        SCOPED_TRACE(c.m_name);
        CPlayer* b = Batter(c.m_age);
        b->m_batTalent[3] = uint8_t(c.m_grade);
        {
            CScriptedDraws draws(c.m_draws);
            ImproveBattingStat(4, 1, *b, m_team);
        }
        EXPECT_EQ(b->m_batRatingVsLhp.m_homeRuns, c.m_homeRuns);
        EXPECT_EQ(b->m_batRatingVsRhp.m_homeRuns, c.m_homeRuns);
    }
}

TEST_F(Development, AGuardedSplitStaysWhereTheOtherMovesAndNoCountWraps) {
    CPlayer* b = Batter(30);
    b->m_batRatingVsLhp.m_doubles = 0;
    b->m_batRatingVsLhp.m_strikeouts = 65535;
    {
        CScriptedDraws draws({{2, 1}, {2, 2}});  // doubles: less 0; strikeouts: no coin, 1 + 1
        DeclineBattingStat(2, 1, *b, m_team);
        DeclineBattingStat(6, 1, *b, m_team);
    }
    EXPECT_EQ(b->m_batRatingVsLhp.m_doubles, 0);
    EXPECT_EQ(b->m_batRatingVsRhp.m_doubles, 26);
    EXPECT_EQ(b->m_batRatingVsLhp.m_strikeouts, 65535);
    EXPECT_EQ(b->m_batRatingVsRhp.m_strikeouts, 102);
}

TEST_F(Development, ARefusedStepMakesItsTalentDraw) {
    CPlayer* b = Batter(30);
    b->m_batRating.m_walks = 72;  // + 1 would pass the upper end
    {
        CScriptedDraws draws({{12, 1}});
        ImproveBattingStat(5, 1, *b, m_team);
    }
    EXPECT_EQ(b->m_batTalent[5], 4);
    EXPECT_EQ(LastDevLine(), "1   Sam Lane increases his talent in taking walks to Good !");
    EXPECT_EQ(b->m_batRatingVsLhp.m_walks, 60);
}

TEST_F(Development, PitchersTriplesAreDrawnForButNeverDevelop) {
    CPlayer* p = Pitcher(30);
    {
        CScriptedDraws draws({{2, 2}});
        ImprovePitchingStat(3, 1, *p, m_team);
    }
    {
        CScriptedDraws draws({{2, 2}});
        DeclinePitchingStat(3, 1, *p, m_team);
    }
    EXPECT_EQ(p->m_pitRatingVsLhb.m_triples, 4);
    EXPECT_EQ(DevNews(), "");
}

TEST_F(Development, AQuietWeekDrawsInItsOrderAndChangesNothing) {
    CPlayer* b = Batter(30);
    Draws script;
    for (int stat = 1; stat <= 6; ++stat) script.insert(script.end(), {{2, 2}, {3, 2}});
    script.push_back({2, 2});  // no improvement burst; not young
    for (int stat = 1; stat <= 6; ++stat) script.push_back({5, 2});
    AppendQuietEnd(script, false);
    {
        CScriptedDraws draws(script);
        DevelopBatter(*b, m_team);
    }
    EXPECT_EQ(b->m_batRatingVsLhp.m_homeRuns, 20);
    EXPECT_EQ(DevNews(), "");
}

TEST_F(Development, AnAgingBattersDeclineBurstGrowsAtHomerunsAndStaysGrown) {
    CPlayer* b = Batter(35);
    Draws script;
    for (int stat = 1; stat <= 6; ++stat) script.insert(script.end(), {{2, 2}, {3, 2}});
    script.insert(script.end(), {{7, 7}, {7, 7}});  // aging at 35: both draws give 6
    script.push_back({2, 1});                        // the coin comes up, but he is aging
    script.insert(script.end(), {{5, 2}, {2, 2}, {5, 2}, {2, 2}, {5, 2}, {2, 2}});  // 1-3 spared
    script.insert(script.end(), {{5, 1}, {7, 6}, {2, 1}});  // homeruns hit with 3: kept, less 0
    script.insert(script.end(), {{5, 2}, {2, 1}});          // walks hit by the coin, still 3
    script.insert(script.end(), {{5, 2}, {2, 2}});          // strikeouts spared
    script.push_back({15, 2});
    AppendQuietEnd(script, false);
    {
        CScriptedDraws draws(script);
        DevelopBatter(*b, m_team);
    }
    EXPECT_EQ(b->m_batRatingVsLhp.m_homeRuns, 17);
    EXPECT_EQ(b->m_batRatingVsRhp.m_walks, 57);
    EXPECT_EQ(b->m_batRatingVsRhp.m_strikeouts, 100);
}

TEST_F(Development, APitcherDrawsHisWeeklyAmountBeforeTheSetbackDraw) {
    CPlayer* p = Pitcher(21);
    p->m_status = 0;
    Draws script = {{14, 10}, {200, 2}};  // amount 0, no setback
    for (int stat = 1; stat <= 6; ++stat) script.insert(script.end(), {{2, 2}, {3, 2}});
    script.insert(script.end(), {{2, 2}, {7, 3}});  // no coin; young, RR(7) = 3: decline burst
    for (int stat = 1; stat <= 6; ++stat) script.push_back({5, 2});
    AppendQuietEnd(script, true);
    CScriptedDraws draws(script);
    DevelopPitcher(*p, m_team);
}

TEST_F(Development, TalentLinesReadWholeAndStopAtTheirLimits) {
    CPlayer* b = Batter(30);
    RaiseTalent(*b, 4, m_team);
    EXPECT_EQ(LastDevLine(), "1   Sam Lane increases his talent in hitting homers to Good !");
    b->m_batTalent[4] = 1;
    DropTalent(*b, 6, m_team);
    EXPECT_EQ(b->m_batTalent[4], 1);
    CPlayer* p = Pitcher(30);
    DropTalent(*p, 6, m_team);
    EXPECT_EQ(LastDevLine(), "1   Sam Hurl's talent in getting strikeouts drops to Fair ...");
    DropTalent(*p, 3, m_team);
    EXPECT_EQ(p->m_pitTalent[2], 3);
    p->m_pitTalent[0] = 5;
    RaiseTalent(*p, 1, m_team);
    EXPECT_EQ(p->m_pitTalent[0], 5);
    EXPECT_EQ(LastDevLine(), "1   Sam Hurl's talent in getting strikeouts drops to Fair ...");
}

TEST_F(Development, ATalentDropAt21To23GoesAheadOnlyOnAFour) {
    CPlayer* b = Batter(22);
    {
        CScriptedDraws draws({{4, 3}});
        DropTalent(*b, 1, m_team);
    }
    EXPECT_EQ(b->m_batTalent[0], 3);
    {
        CScriptedDraws draws({{4, 4}});
        DropTalent(*b, 1, m_team);
    }
    EXPECT_EQ(b->m_batTalent[0], 2);
    EXPECT_EQ(LastDevLine(), "1   Sam Lane's talent in hitting for average drops to Fair ...");
    b->m_age = 24;
    DropTalent(*b, 1, m_team);  // no draw at 24
    EXPECT_EQ(b->m_batTalent[0], 1);
}

TEST_F(Development, SecondaryRatingsMoveOneStepWithTheirLines) {
    CPlayer* c = NewPlayer(2, 300, "Mask");
    c->m_range[2] = 3;
    c->m_range[3] = 2;
    c->m_range[7] = 1;
    c->m_fielding[2].m_games = 11;
    c->m_fielding[3].m_games = 10;
    c->m_fieldingPct[2] = c->m_fieldingPct[3] = c->m_fieldingPct[7] = 0.990;
    {
        CScriptedDraws draws({{15, 15}, {15, 1}});
        DropRange(*c, m_team);
    }
    EXPECT_EQ(c->m_range[2], 2);
    EXPECT_EQ(c->m_range[3], 2);
    EXPECT_EQ(LastDevLine(), "1   Sam Mask range at C  drops to D ...");
    EXPECT_NEAR(c->m_fieldingPct[2], 0.975, 1e-12);
    EXPECT_NEAR(c->m_fieldingPct[3], 0.989, 1e-12);
    EXPECT_DOUBLE_EQ(c->m_fieldingPct[7], 0.990);

    c->m_speed = 1;
    c->m_stealing = 4;
    {
        CScriptedDraws draws({{2, 1}});  // speed chosen: already 1, stealing is not tried
        DropSpeedOrStealing(*c, m_team);
    }
    EXPECT_EQ(c->m_stealing, 4);

    CPlayer* p = Pitcher(30);
    p->m_starterDuration = 1;
    p->m_relieverDuration = 3;
    DropDuration(*p, m_team);
    EXPECT_EQ(p->m_relieverDuration, 2);
    EXPECT_EQ(LastDevLine(), "1   Sam Hurl duration drops to D ...");
    p->m_starterDuration = 5;
    p->m_relieverDuration = 1;
    RaiseDuration(*p, m_team);
    EXPECT_EQ(p->m_relieverDuration, 1);
    EXPECT_EQ(p->m_starterDuration, 5);
}

namespace {

// The improvement pass of a young player's week (under 26) ends early for a man out of place: on
// heads when he falls short of his own level, on a 1 of RandomRange(3) when he is good enough
// for the level above his AA or A club. A position player's bars: 230 for AA, 260 for AAA. He
// sits below the band in hitting for average only, so a pass that goes on raises his hits by the
// week's amount plus RandomRange(2) - 1.
struct CYoungWeekCase {
    const char* m_name;
    int m_age;
    int m_level;
    int m_value;
    std::vector<std::pair<int, int>> m_pass;  // (range, value) from the weekly amount to the first statistic's step
    bool m_passEnds;
    int m_hits;
};

void PrintTo(const CYoungWeekCase& test, std::ostream* out) { *out << test.m_name; }

class YoungWeek : public Development, public ::testing::WithParamInterface<CYoungWeekCase> {};

TEST_P(YoungWeek, EndsTheImprovementPassForAManOutOfPlace) {
    const CYoungWeekCase& test = GetParam();
    CPlayer* b = Batter(test.m_age);
    for (CBattingLine* line : {&b->m_batRating, &b->m_batRatingVsLhp, &b->m_batRatingVsRhp}) {
        line->m_hits = 130;
        line->m_avg = 130 / 550.0;
    }
    for (int slot = 250; slot < 450; ++slot)
        if (m_team.m_record.m_rosterSlots[slot] == b->m_playerId) m_team.m_record.m_rosterSlots[slot] = 0;
    PutInSlots(test.m_level == LEVEL_AAA ? 400 : 350, 50, b->m_playerId);
    ASSERT_EQ(m_team.PlayerLevel(b->m_playerId), test.m_level);
    b->m_value = uint16_t(test.m_value);

    Draws script = test.m_pass;
    // The statistics the pass reaches after the first: in the band, a coin and a RandomRange(3)
    // that ends nothing.
    if (!test.m_passEnds)
        for (int stat = 2; stat <= 6; ++stat) script.insert(script.end(), {{2, 2}, {3, 2}});
    // A decline burst that hits nothing; only the young draw RandomRange(7).
    script.push_back({2, 2});
    if (test.m_age < 26) script.push_back({7, 3});
    for (int stat = 1; stat <= 6; ++stat) script.push_back({5, 2});
    AppendQuietEnd(script, false);
    {
        CScriptedDraws draws(script);
        DevelopBatter(*b, m_team);
    }
    EXPECT_EQ(b->m_batRatingVsLhp.m_hits, test.m_hits);
    EXPECT_EQ(b->m_batRatingVsRhp.m_hits, test.m_hits);
}

INSTANTIATE_TEST_SUITE_P(
    Table, YoungWeek,
    ::testing::Values(
        // Short of AA: heads ends the pass before his first step; had the RandomRange(3) come
        // first, its 1 would have ended nothing (he is no AAA man) and the step would be made.
        CYoungWeekCase{"ShortOfHisLevelHeadsEndsThePass", 23, LEVEL_AA, 200, {{14, 9}, {2, 1}}, true, 130},
        CYoungWeekCase{"ShortOfHisLevelTailsGoesOn", 23, LEVEL_AA, 200, {{14, 9}, {2, 2}, {3, 1}, {2, 1}}, false, 131},
        // Good enough for AAA: a 1 of RandomRange(3) ends it, whatever the coin said.
        CYoungWeekCase{"AnAAAManAtAAEndsThePassOnAOne", 23, LEVEL_AA, 300, {{14, 9}, {2, 1}, {3, 1}}, true, 130},
        CYoungWeekCase{"AnAAAManAtAAGoesOnOnATwo", 23, LEVEL_AA, 300, {{14, 9}, {2, 1}, {3, 2}, {2, 2}}, false, 132},
        CYoungWeekCase{"AnAAManOnlyGoesOnOnAOne", 23, LEVEL_AA, 250, {{14, 9}, {2, 1}, {3, 1}, {2, 1}}, false, 131},
        // At AAA the level above is the active roster: the one ends nothing.
        CYoungWeekCase{"AtAAAAOneEndsNothing", 23, LEVEL_AAA, 300, {{14, 9}, {2, 1}, {3, 1}, {2, 1}}, false, 131},
        // At 25 he is still young enough for the rules.
        CYoungWeekCase{"At25HeadsStillEndsThePass", 25, LEVEL_AA, 200, {{14, 9}, {2, 1}}, true, 130},
        // At 26 neither rule holds, and his weekly amount is 1 without a draw.
        CYoungWeekCase{"At26NeitherEndsThePass", 26, LEVEL_AA, 200, {{2, 1}, {3, 1}, {2, 1}}, false, 131},
        // Under 26 the weekly amount is 1 on RandomRange(14) up to 9, else 0.
        CYoungWeekCase{"AWeekOfAmountZero", 23, LEVEL_AA, 300, {{14, 10}, {2, 1}, {3, 2}, {2, 2}}, false, 131},
        CYoungWeekCase{"AWeekOfAmountZeroAndNoStep", 23, LEVEL_AA, 300, {{14, 10}, {2, 1}, {3, 2}, {2, 1}}, false, 130}),
    [](const ::testing::TestParamInfo<CYoungWeekCase>& info) { return std::string(info.param.m_name); });

// A pitcher's week moves his hits allowed by the weekly amount (1, or 0 on RandomRange(14)
// above 9 under 26) plus RandomRange(2) - 1, plus one more on heads, when he sits above the band.
struct CPitcherWeekCase {
    const char* m_name;
    int m_weeklyDraw, m_stepDraw, m_coin;  // RandomRange(14), RandomRange(2), coin (1 heads)
    int m_fewerHits;
};

void PrintTo(const CPitcherWeekCase& test, std::ostream* out) { *out << test.m_name; }

class PitcherWeek : public Development, public ::testing::WithParamInterface<CPitcherWeekCase> {};

TEST_P(PitcherWeek, MovesHisHitsByTheWeeklyAmount) {
    const CPitcherWeekCase& test = GetParam();
    CPlayer* p = Pitcher(21);
    p->m_status = 0;
    const int hits = static_cast<int>(550 * PitchingBandUpper(1, 3)) + 10;
    for (CPitchingLine* line : {&p->m_pitRating, &p->m_pitRatingVsLhb, &p->m_pitRatingVsRhb}) {
        line->m_hits = uint16_t(hits);
        line->m_oppAvg = hits / 550.0;
    }
    ASSERT_TRUE(IsBelowTalentBand(*p, 1));
    Draws script = {{14, test.m_weeklyDraw}, {200, 2}, {2, 2}, {3, 2}, {2, test.m_stepDraw}, {2, test.m_coin}};
    for (int stat = 2; stat <= 6; ++stat) script.insert(script.end(), {{2, 2}, {3, 2}});
    script.insert(script.end(), {{2, 2}, {7, 3}});
    for (int stat = 1; stat <= 6; ++stat) script.push_back({5, 2});
    AppendQuietEnd(script, true);
    {
        CScriptedDraws draws(script);
        DevelopPitcher(*p, m_team);
    }
    EXPECT_EQ(p->m_pitRatingVsLhb.m_hits, hits - test.m_fewerHits);
    EXPECT_EQ(p->m_pitRatingVsRhb.m_hits, hits - test.m_fewerHits);
    EXPECT_EQ(p->m_pitTalent[0], 3);
    EXPECT_EQ(DevNews(), "");
}

INSTANTIATE_TEST_SUITE_P(Table, PitcherWeek,
                         ::testing::Values(CPitcherWeekCase{"AmountOne", 9, 1, 2, 1},
                                           CPitcherWeekCase{"AmountZero", 10, 1, 2, 0},
                                           CPitcherWeekCase{"AmountZeroAStepAndHeads", 10, 2, 1, 2},
                                           CPitcherWeekCase{"AmountOneAStepAndHeads", 9, 2, 1, 3}),
                         [](const ::testing::TestParamInfo<CPitcherWeekCase>& info) {
                             return std::string(info.param.m_name);
                         });

}  // namespace
