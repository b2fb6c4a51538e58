#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "core/Helpers.h"
#include "leaguecreate/ImportSeason.h"
#include "leaguecreate/RatingsConversion.h"
#include "leaguecreate/StatsBuilders.h"
#include "model/League.h"
#include "model/Player.h"
#include "platform/Random.h"
#include "ScriptedDraws.h"

namespace {

// Every draw of RandomRange gives its lowest value while it lives.
class CLowestDraws {
public:
    CLowestDraws() { SetRandomSource([](int) { return 0; }); }
    ~CLowestDraws() { SetRandomSource(nullptr); }
};

class RatingsConversion : public ::testing::Test {
protected:
    // Every case starts from a neutral import season, whatever a database loaded before it left.
    void SetUp() override {
        m_saved = g_league;
        g_league = &m_league;
        m_league.m_year = 1998;
        m_league.m_month = 4;
        m_league.m_dayOfMonth = 1;
        m_savedSeason = g_importSeason;
        ClearImportSeason();
    }
    void TearDown() override {
        g_league = m_saved;
        g_importSeason = m_savedSeason;
    }

    static std::unique_ptr<CPlayer> Batter(int atBats, int position) {
        auto player = std::make_unique<CPlayer>();
        player->m_position = static_cast<int16_t>(position);
        player->m_age = 27;
        player->m_throws = 'R';
        player->m_batReal.m_atBats = static_cast<uint16_t>(atBats);
        return player;
    }
    static void Side(CBattingLine& line, int atBats, double avg) {
        line.m_atBats = static_cast<uint16_t>(atBats);
        line.m_avg = avg;
    }

    CLeague m_league;
    CLeague* m_saved = nullptr;
    CImportSeason m_savedSeason;
};

TEST_F(RatingsConversion, FewAtBatsTakeStepAveragesAndOneDrawPerCountForAllThreeLines) {
    auto player = Batter(25, 7);
    Side(player->m_batRealVsRhp, 17, .280);
    Side(player->m_batRealVsLhp, 8, .250);
    {
        CScriptedDraws draws({{19, 5}, {3, 2}, {14, 7}, {40, 20}, {30, 15}});
        DeriveImportedRatings(*player);
    }
    EXPECT_DOUBLE_EQ(player->m_batRatingVsRhp.m_avg, .270);
    EXPECT_DOUBLE_EQ(player->m_batRatingVsLhp.m_avg, .240);
    EXPECT_DOUBLE_EQ(player->m_batRating.m_avg, (.240 + 2 * .270) / 3);
    for (const CBattingLine* line : {&player->m_batRating, &player->m_batRatingVsLhp, &player->m_batRatingVsRhp}) {
        EXPECT_EQ(line->m_doubles, 15);
        EXPECT_EQ(line->m_triples, 3);
        EXPECT_EQ(line->m_homeRuns, 9);
        EXPECT_EQ(line->m_walks, 30);
        EXPECT_EQ(line->m_strikeouts, 105);
        EXPECT_EQ(line->m_hitByPitch, 0);
    }
    // Not a pitcher: the fixed pitching line on all three.
    EXPECT_DOUBLE_EQ(player->m_pitRatingVsLhb.m_oppAvg, .400);
    EXPECT_EQ(player->m_pitRating.m_walks, 130);

    // The .230 step exists against left-handers only; pitchers fall to their own floor.
    Side(player->m_batRealVsRhp, 17, .250);
    player->m_isPitcher = 1;
    DeriveImportedRatings(*player);
    EXPECT_DOUBLE_EQ(player->m_batRatingVsRhp.m_avg, .050);
    EXPECT_DOUBLE_EQ(player->m_batRatingVsLhp.m_avg, .240);
    EXPECT_EQ(player->m_batRating.m_strikeouts, 220);
}

TEST_F(RatingsConversion, EnoughAtBatsTakeTheSeasonsCountsOnBothSidesWithRandomAveragesForShortSidesAndLimits) {
    auto player = Batter(90, 8);
    player->m_batReal.m_hitByPitch = 10;
    CBattingTotals& season = player->m_batReal;
    season.m_doubles = 9;          // 55 per 550, limited to 50
    season.m_homeRuns = 4;         // 24.4
    season.m_strikeouts = 30;      // 183.3, limited to 160
    season.m_walks = 10;           // 48.9 with the 2 intentional left out
    season.m_intentionalWalks = 2;
    Side(player->m_batRealVsLhp, 30, .320);
    Side(player->m_batRealVsRhp, 60, .320);
    {
        CScriptedDraws draws({{20, 10}});      // vs LHP, under 40 at-bats: .281 .. .300
        DeriveImportedRatings(*player);
    }
    const CBattingLine& right = player->m_batRatingVsRhp;
    const CBattingLine& left = player->m_batRatingVsLhp;
    EXPECT_DOUBLE_EQ(left.m_avg, .290);
    EXPECT_DOUBLE_EQ(right.m_avg, .320);
    for (const CBattingLine* line : {&player->m_batRating, &player->m_batRatingVsLhp, &player->m_batRatingVsRhp}) {
        EXPECT_EQ(line->m_doubles, 50);
        EXPECT_EQ(line->m_triples, 0);   // none stays none
        EXPECT_EQ(line->m_homeRuns, 24);
        EXPECT_EQ(line->m_strikeouts, 160);
        EXPECT_EQ(line->m_walks, 49);
    }
    // Ten hit-by-pitch in 90 at-bats: 61 per 550, above 20, so 30 on both sides and overall.
    EXPECT_EQ(left.m_hitByPitch, 30);
    EXPECT_EQ(right.m_hitByPitch, 30);
    EXPECT_EQ(player->m_batRating.m_hitByPitch, 30);

    // A .480 hitter is held at .450 on his side and overall; a pitcher's good side drops to .270.
    Side(player->m_batRealVsLhp, 200, .480);
    Side(player->m_batRealVsRhp, 400, .480);
    player->m_batReal.m_atBats = 600;
    player->m_batReal.m_hitByPitch = 0;
    DeriveImportedRatings(*player);
    EXPECT_DOUBLE_EQ(player->m_batRatingVsLhp.m_avg, .450);
    EXPECT_DOUBLE_EQ(player->m_batRating.m_avg, .450);
    EXPECT_EQ(player->m_batRatingVsLhp.m_hitByPitch, 1);   // none becomes 1
    player->m_isPitcher = 1;
    Side(player->m_batRealVsRhp, 400, .350);
    {
        CScriptedDraws draws({{3, 1}, {3, 1}});   // the pitching triples
        player->m_pitReal.m_inningsPitched = 100;
        DeriveImportedRatings(*player);
    }
    EXPECT_DOUBLE_EQ(player->m_batRatingVsRhp.m_avg, .270);
}

// The database holds no split by the pitcher's hand: the import splits each season two thirds
// to one third. Each side and the whole line count what the season did per 550 at-bats, however
// the split rounds; the shares of one home run used to give 3 against right-handers and the
// default 1 against left-handers, and a season of none 1 on each.
TEST_F(RatingsConversion, EverySideCountsTheSeasonsRatesHoweverItsSplitRounds) {
    struct CCase {
        const char* name;
        int atBats, doubles, triples, homeRuns, walks, strikeouts;
        int perDoubles, perTriples, perHomeRuns, perWalks, perStrikeouts;
    };
    const CCase cases[] = {
        {"a season of none", 300, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"one of each", 300, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2},
        {"two of each", 300, 2, 2, 2, 2, 2, 4, 4, 4, 4, 4},
        {"a regular's season", 550, 31, 4, 22, 58, 97, 31, 4, 22, 58, 97},
        {"a part-timer's season", 100, 4, 1, 2, 7, 25, 22, 6, 11, 39, 138},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto player = Batter(c.atBats, 5);
        CBattingTotals& season = player->m_batReal;
        season.m_hits = static_cast<uint16_t>(c.atBats / 4);
        season.m_doubles = static_cast<uint8_t>(c.doubles);
        season.m_triples = static_cast<uint8_t>(c.triples);
        season.m_homeRuns = static_cast<uint8_t>(c.homeRuns);
        season.m_walks = static_cast<uint8_t>(c.walks);
        season.m_strikeouts = static_cast<uint16_t>(c.strikeouts);
        import_rows::SplitRealBatting(*player);
        {
            CLowestDraws lowest;
            DeriveImportedRatings(*player);
        }
        for (const CBattingLine* line : {&player->m_batRating, &player->m_batRatingVsLhp, &player->m_batRatingVsRhp}) {
            EXPECT_EQ(line->m_doubles, c.perDoubles);
            EXPECT_EQ(line->m_triples, c.perTriples);
            EXPECT_EQ(line->m_homeRuns, c.perHomeRuns);
            EXPECT_EQ(line->m_walks, c.perWalks);
            EXPECT_EQ(line->m_strikeouts, c.perStrikeouts);
        }
    }
}

TEST_F(RatingsConversion, PitchingSidesComeFromTheRealSplitsWithDefaultsForTheEmpty) {
    auto player = Batter(10, 1);
    player->m_isPitcher = 1;
    player->m_pitReal.m_inningsPitched = 45;
    CPitchingLine& real = player->m_pitRealVsRhb;
    real.m_atBats = 60;
    real.m_oppAvg = .050;
    real.m_strikeouts = 12;
    real.m_walks = 0;
    player->m_pitRealVsLhb.m_atBats = 20;
    player->m_pitRealVsLhb.m_oppAvg = .500;
    player->m_pitRealVsLhb.m_homeRuns = 2;
    {
        // Batting of a pitcher with few at-bats draws nothing; a triple draw per side, right first.
        CScriptedDraws draws({{3, 2}, {3, 3}});
        DeriveImportedRatings(*player);
    }
    EXPECT_DOUBLE_EQ(real.m_oppAvg, .050);
    const CPitchingLine& right = player->m_pitRatingVsRhb;
    const CPitchingLine& left = player->m_pitRatingVsLhb;
    EXPECT_DOUBLE_EQ(right.m_oppAvg, .100);
    EXPECT_DOUBLE_EQ(left.m_oppAvg, .450);
    EXPECT_EQ(right.m_triples, 3);
    EXPECT_EQ(left.m_triples, 4);
    EXPECT_EQ(right.m_doubles, 26);
    EXPECT_EQ(right.m_homeRuns, 10);      // none allowed in fewer than 50 innings
    EXPECT_EQ(right.m_strikeouts, 110);
    EXPECT_EQ(right.m_walks, 80);
    EXPECT_EQ(left.m_homeRuns, 10);       // 20 at-bats against: not computed
    EXPECT_EQ(left.m_strikeouts, 100);
    for (const CPitchingLine* line : {&left, &right, static_cast<const CPitchingLine*>(&player->m_pitRating)}) {
        EXPECT_EQ(line->m_hitBatsmen, 4);
        EXPECT_EQ(line->m_wildPitches, 4);
        EXPECT_EQ(line->m_balks, 1);
    }
    player->m_pitReal.m_inningsPitched = 55;
    {
        CScriptedDraws draws({{3, 1}, {3, 1}});
        DeriveImportedRatings(*player);
    }
    EXPECT_EQ(player->m_pitRatingVsRhb.m_homeRuns, 0);

    player->m_pitReal.m_inningsPitched = 19;
    {
        CScriptedDraws draws({{100, 50}, {10, 5}, {20, 10}, {40, 20}});
        DeriveImportedRatings(*player);
    }
    EXPECT_DOUBLE_EQ(player->m_pitRating.m_oppAvg, .330);
    EXPECT_EQ(player->m_pitRatingVsLhb.m_homeRuns, 25);
    EXPECT_EQ(player->m_pitRatingVsRhb.m_walks, 60);
    EXPECT_EQ(player->m_pitRating.m_strikeouts, 70);
    EXPECT_EQ(player->m_pitRating.m_doubles, 30);
}

// The draws for a pitcher of few innings, and the home runs of a side of one without any, are a
// modern league's: a season that hit .240 with a home run every 12.5 hits (0.569 times the modern
// rate of home runs an at-bat) scales them by its rates, and his doubles and triples are its
// shares of his hits. A side without a home run takes his season's rate where he gave up any.
TEST_F(RatingsConversion, FewInningsPitchersStandToTheirSeasonAsToAModernOne) {
    g_importSeason.m_average = .240;
    g_importSeason.m_doublesPerHit = .15;
    g_importSeason.m_triplesPerHit = .03;
    g_importSeason.m_homeRunsPerHit = .08;
    auto player = Batter(10, 1);
    player->m_isPitcher = 1;
    player->m_pitReal.m_inningsPitched = 19;
    {
        CScriptedDraws draws({{100, 50}, {10, 5}, {20, 10}, {40, 20}});
        DeriveImportedRatings(*player);
    }
    const CPitchingLine& few = player->m_pitRatingVsLhb;
    const double oppAvg = .330 * .240 / .270;
    EXPECT_NEAR(few.m_oppAvg, oppAvg, 1e-12);
    EXPECT_EQ(few.m_homeRuns, 14);                                 // 25 x 0.569
    EXPECT_EQ(few.m_doubles, RoundHalfUp(.15 * oppAvg * 550));     // 24
    EXPECT_EQ(few.m_triples, RoundHalfUp(.03 * oppAvg * 550));     // 5
    EXPECT_EQ(few.m_walks, 60);

    player->m_pitReal.m_inningsPitched = 45;
    player->m_pitRealVsRhb.m_atBats = 60;
    player->m_pitRealVsRhb.m_oppAvg = .250;
    player->m_pitRealVsLhb.m_atBats = 30;
    player->m_pitRealVsLhb.m_oppAvg = .250;
    {
        CScriptedDraws draws({{3, 2}, {3, 2}});
        DeriveImportedRatings(*player);
    }
    EXPECT_EQ(player->m_pitRatingVsRhb.m_homeRuns, 6);   // none in the season: 10 x 0.569
    EXPECT_EQ(player->m_pitRatingVsRhb.m_doubles, RoundHalfUp(.15 * .250 * 550));
    EXPECT_EQ(player->m_pitRatingVsRhb.m_triples, RoundHalfUp(.03 * .250 * 550));
    player->m_pitReal.m_homeRuns = 4;
    player->m_pitReal.m_atBats = 170;
    {
        CScriptedDraws draws({{3, 2}, {3, 2}});
        DeriveImportedRatings(*player);
    }
    EXPECT_EQ(player->m_pitRatingVsRhb.m_homeRuns, 13);  // 4 in 170 at-bats: 12.9 a 550
    EXPECT_EQ(player->m_pitRatingVsLhb.m_homeRuns, 13);
}

struct CPitcherCase {
    int games, starts, saves, innings;
    int role, starterDuration, relieverDuration, inRealSeason;
};

TEST_F(RatingsConversion, PitcherRoleDurationsAndReplayEligibilityFollowTheSeason) {
    const CPitcherCase cases[] = {
        {30, 13, 0, 100, 1, 3, 3, 1},  // 13 of 30 starts: a starter, 6.4 innings a start
        {32, 30, 0, 200, 1, 4, 3, 1},  // 6.6 innings a start
        {30, 30, 0, 140, 1, 1, 0, 1},  // 4.67 innings a start, never relieved
        {30, 12, 0, 100, 2, 1, 5, 1},  // a reliever who started, 3.3 innings a game
        {60, 0, 11, 70, 3, 0, 3, 1},   // a closer, 1.17 innings a game
        {40, 0, 5, 20, 2, 0, 1, 0},    // 0.5 an outing, too few innings to be used
        {0, 0, 0, 0, 2, 0, 2, 0},      // no games: a reliever of the middle duration
        {5, 3, 0, 20, 1, 3, 3, 0},     // six innings a start, but too few starts to be used
    };
    CLowestDraws lowest;
    for (const CPitcherCase& c : cases) {
        auto player = Batter(0, 1);
        player->m_isPitcher = 1;
        player->m_pitReal.m_games = static_cast<uint8_t>(c.games);
        player->m_pitReal.m_gamesStarted = static_cast<uint8_t>(c.starts);
        player->m_pitReal.m_saves = static_cast<uint8_t>(c.saves);
        player->m_pitReal.m_inningsPitched = static_cast<uint16_t>(c.innings);
        DeriveImportedAbilities(*player, true);
        const auto label = testing::Message() << c.games << "/" << c.starts << "/" << c.saves << "/" << c.innings;
        EXPECT_EQ(player->m_role, c.role) << label;
        EXPECT_EQ(player->m_starterDuration, c.starterDuration) << label;
        EXPECT_EQ(player->m_relieverDuration, c.relieverDuration) << label;
        EXPECT_EQ(player->m_inRealSeason, c.inRealSeason) << label;
        EXPECT_EQ(player->m_position, 1);
        EXPECT_EQ(player->m_injuryRating, 1);
    }
}

TEST_F(RatingsConversion, PitcherAbilitiesDrawInTheirOrder) {
    auto player = Batter(0, 1);
    player->m_isPitcher = 1;
    player->m_throws = 'L';
    player->m_pitReal.m_games = 32;
    player->m_pitReal.m_gamesStarted = 30;
    player->m_pitReal.m_inningsPitched = 200;
    player->m_batReal.m_sacrificeHits = 7;
    player->m_fieldingReal[0].m_fieldingPct = .950;
    {
        CScriptedDraws draws({{3, 2}, {2, 1}, {2, 2}, {4, 3}, {3, 1}, {2, 1}, {5, 4}, {99, 42}});
        DeriveImportedAbilities(*player, false);
    }
    EXPECT_EQ(player->m_bestGameWalksAllowed, 7);
    EXPECT_EQ(player->m_winStreakCareerBest, 6);
    EXPECT_EQ(player->m_lossStreakCareerBest, 7);
    EXPECT_EQ(player->m_bestGameStrikeouts, 10);
    EXPECT_EQ(player->m_bestGameHitsAllowed, 11);
    EXPECT_EQ(player->m_bestGameSaved[4], 7);   // the copy of the highs
    EXPECT_EQ(player->m_holdingRunners, 4);     // left-handed and the coin came up
    EXPECT_EQ(player->m_range[1], 4);
    EXPECT_DOUBLE_EQ(player->m_fieldingPct[1], .950);
    EXPECT_EQ(player->m_uniformNumber, 42);
    EXPECT_EQ(player->m_sacrificeBunt, 4);
    EXPECT_EQ(player->m_groundballPct, 57);
    EXPECT_NEAR(player->m_pitReal.m_inningsPerStart, 6.6, 1e-9);
}

struct CRunnerCase {
    int atBats, steals, caught;
    int speed, stealing;
};

TEST_F(RatingsConversion, SpeedAndStealingComeFromStealsPerAtBatAndSuccess) {
    const CRunnerCase cases[] = {
        {550, 30, 10, 4, 4}, {550, 2, 0, 1, 1},  {550, 50, 5, 5, 5}, {550, 6, 4, 2, 2},
        {550, 10, 6, 2, 3},  {550, 8, 8, 2, 2},  {550, 8, 9, 2, 1},  {0, 0, 0, 1, 1},  // no at-bats: slowest
        {100, 5, 0, 4, 5},
    };
    CLowestDraws lowest;
    for (const CRunnerCase& c : cases) {
        auto player = Batter(c.atBats, 5);
        player->m_batReal.m_stolenBases = static_cast<uint8_t>(c.steals);
        player->m_batReal.m_caughtStealing = static_cast<uint8_t>(c.caught);
        DeriveImportedAbilities(*player, false);
        EXPECT_EQ(player->m_speed, c.speed) << c.atBats << " " << c.steals << " " << c.caught;
        EXPECT_EQ(player->m_stealing, c.stealing) << c.atBats << " " << c.steals << " " << c.caught;
    }
}

TEST_F(RatingsConversion, CenterFieldersRotateThroughTheOutfieldWithTheirCenterFieldPercentage) {
    g_rotatingOutfieldPosition = 7;
    std::vector<int> positions;
    for (int k = 0; k < 4; ++k) {
        auto player = Batter(400, 8);
        player->m_batReal.m_plateAppearances = 450;
        player->m_fieldingReal[8 - 1].m_fieldingPct = .990;
        {
            // RBI, runs and hitting-streak highs, the outfield arm, three ranges, the uniform.
            CScriptedDraws draws({{2, 1}, {2, 1}, {4, 1}, {5, 3}, {5, 2}, {5, 4}, {5, 5}, {99, 7}});
            DeriveImportedAbilities(*player, true);
        }
        positions.push_back(player->m_position);
        EXPECT_DOUBLE_EQ(player->m_fieldingPct[player->m_position], .990);
        EXPECT_EQ(player->m_range[7], 2);
        EXPECT_EQ(player->m_range[9], 5);
        EXPECT_EQ(player->m_outfieldArm, 3);
        EXPECT_EQ(player->m_inRealSeason, 1);
    }
    EXPECT_EQ(positions, (std::vector<int>{7, 8, 9, 7}));
}

TEST_F(RatingsConversion, FinishingGivesGradesAContractAndRestoresTheLeaguesPeriod) {
    m_league.m_freeAgentPeriod = 0;
    m_league.m_offseasonPhase = 3;
    auto player = Batter(500, 6);
    player->m_batRatingVsRhp.m_avg = .300;
    player->m_batRatingVsLhp.m_avg = .280;
    player->m_experienceYears = 8;
    player->m_age = 30;
    player->m_fieldingPct[6] = .970;
    {
        CLowestDraws lowest;
        FinishImportedPlayer(*player);
    }
    EXPECT_EQ(m_league.m_freeAgentPeriod, 0);
    EXPECT_EQ(m_league.m_offseasonPhase, 3);
    EXPECT_EQ(player->m_contractYearsLeft, 1);   // RandomRange(4) gave 1
    EXPECT_GT(player->m_salary, 0);
    EXPECT_EQ(player->m_contractTeam, 0);
    EXPECT_EQ(player->m_bigLeagueContract, 1);  // the demand is a big-league contract
    EXPECT_DOUBLE_EQ(player->m_fieldingPct[6], .970);
    EXPECT_DOUBLE_EQ(player->m_fieldingPct[3], .93);
    EXPECT_EQ(player->m_batRating.m_atBats, 550);
    EXPECT_GT(player->m_value, 0);
}

TEST_F(RatingsConversion, ImportRangeGivesOneWhereThereIsNothingToDeriveFrom) {
    auto player = Batter(0, 0);
    for (int p = 1; p <= 9; ++p) EXPECT_EQ(ImportRangeAtPosition(*player, p), 1) << p;
    player->m_position = 2;
    EXPECT_EQ(ImportRangeAtPosition(*player, 3), 2);
    player->m_position = 6;
    player->m_range[6] = 4;
    EXPECT_EQ(ImportRangeAtPosition(*player, 4), 3);
    EXPECT_EQ(ImportRangeAtPosition(*player, 8), 3);
    EXPECT_EQ(ImportRangeAtPosition(*player, 6), 4);
    player->m_range[6] = 1;
    EXPECT_EQ(ImportRangeAtPosition(*player, 5), 1);
}

}  // namespace
