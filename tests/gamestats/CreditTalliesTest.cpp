#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "game/FixtureLeagueTest.h"
#include "game/Game.h"
#include "gamestats/AccountingFixture.h"
#include "gamestats/StatLines.h"
#include "model/League.h"

namespace {

using namespace plays;

constexpr std::array<int, 16> kNone = {};
constexpr std::array<int, 16> kSingleAllowed = {1, 1, 0, 1, 1};
constexpr std::array<int, 16> kHomeRunAllowed = {1, 1, 0, 1, 0, 0, 0, 1, 1, 1};
constexpr std::array<int, 16> kAtBatTakenBack = {0, -1};
constexpr std::array<int, 16> kHitWithoutAtBat = {1, 0, 1, 1};
constexpr std::array<int, 16> kWalkTakenBack = {-1, 0, 0, 0, 0, 0, 0, 0, -1};

// The season's lines as the game's readers find them: rates a tallied game left to be made are
// made first (on a copy here, so that the credits that follow meet the player as they left him).
CBattingTotals SeasonBattingAsRead(const CPlayer& b) {
    CBattingTotals season = b.m_batSeason;
    if (b.m_creditTally.m_battingSeasonStale) ComputeSeasonBattingRates(season);
    return season;
}
CPitchingTotals SeasonPitchingAsRead(const CPlayer& p) {
    CPitchingTotals season = p.m_pitSeason;
    if (p.m_creditTally.m_pitchingSeasonStale) ComputeSeasonPitchingRates(season, true);
    return season;
}

// A situation's line as the game reads it: only the batter's introduction does, in a game
// someone watches, which ends the tallies first; so rates a tallied game left to be made are made
// first (on a copy here too).
CBattingLine SituationAsRead(const CPlayer& b, const CBattingLine& line) {
    CBattingLine read = line;
    if (b.m_creditTally.m_batted) ComputeBattingLineRates(read);
    return read;
}

template <class Line>
bool SameBytes(const Line& a, const Line& b) {
    return std::memcmp(&a, &b, sizeof(Line)) == 0;
}

// The lines a game itself reads while it is played: this game's, the season's, and the
// situations the batter's introduction tells of.
struct CLiveLines {
    CBattingLine m_batGame, m_risp, m_closeLate, m_pinchHitting;
    CBattingTotals m_batSeason;
    CPitchingLine m_pitGame;
    CPitchingTotals m_pitSeason;

    CLiveLines(const CPlayer& b, const CPlayer& p)
        : m_batGame(b.m_batGame), m_risp(SituationAsRead(b, b.m_batRisp)),
          m_closeLate(SituationAsRead(b, b.m_batCloseLate)), m_pinchHitting(SituationAsRead(b, b.m_batPinchHitting)),
          m_batSeason(SeasonBattingAsRead(b)), m_pitGame(p.m_pitGame),
          m_pitSeason(SeasonPitchingAsRead(p)) {}
    bool operator==(const CLiveLines& o) const {
        return SameBytes(m_batGame, o.m_batGame) && SameBytes(m_risp, o.m_risp) &&
               SameBytes(m_closeLate, o.m_closeLate) && SameBytes(m_pinchHitting, o.m_pinchHitting) &&
               SameBytes(m_batSeason, o.m_batSeason) && SameBytes(m_pitGame, o.m_pitGame) &&
               SameBytes(m_pitSeason, o.m_pitSeason);
    }
};

// What happens to the batter before a step's credits (or, STEAL_AFTER, a steal after them).
enum Between { NOTHING, STEAL, CAUGHT, DOUBLE_PLAY, STEAL_AFTER };

struct CCreditStep {
    std::array<int, 16> m_batting, m_pitching;
    bool m_right, m_risp, m_closeAndLate, m_pinchHitting;
    Between m_before;
};

class CreditTallies : public AccountingFixture {
protected:
    void SetUp() override {
        AccountingFixture::SetUp();
        CPlayer& b = *G().m_batter;
        CPlayer& p = *G().m_pitcher;
        const int month = MonthLineIndex(g_league->m_month);
        // Rates that disagree with their counts, as lines read from the disk may hold; the
        // week's with a rate but no at-bat, so that an at-bat taken back (a fly out turned into
        // a sacrifice fly) meets a line whose rates only that at-bat had made.
        for (CBattingLine* line : {&b.m_batVsLhp, &b.m_batVsRhp, &b.m_batHome, &b.m_batAway, &b.m_batByMonth[month],
                                   &b.m_batRisp, &b.m_batPostseason}) {
            line->m_atBats = 40;
            line->m_hits = 10;
            line->m_plateAppearances = 46;
            line->m_avg = line->m_obp = line->m_slg = 0.9;
        }
        for (CPitchingLine* line : {&p.m_pitVsLhb, &p.m_pitVsRhb, &p.m_pitHome, &p.m_pitAway, &p.m_pitByMonth[month],
                                    &p.m_pitPostseason}) {
            line->m_atBats = 40;
            line->m_hits = 10;
            line->m_battersFaced = 46;
            line->m_inningsPitched = 11;
            line->m_earnedRuns = 4;
            line->m_era = line->m_oppAvg = line->m_oppObp = line->m_oppSlg = 0.9;
        }
        // Defensive thirds past a whole inning, as a damaged record may hold them: each credit
        // carries one inning until they stand below 3.
        p.m_fielding[POS_P].m_inningsThirds = 40;
        b.m_batThisWeek = {};
        b.m_batThisWeek.m_avg = b.m_batThisWeek.m_slg = 0.9;
        p.m_pitThisWeek = {};
        p.m_pitThisWeek.m_oppAvg = p.m_pitThisWeek.m_oppSlg = 0.9;
        m_batterStart = b.Record();
        m_pitcherStart = p.Record();
    }

    // The steps credited from the same start, tallied or in their turn: the lines the game reads
    // after each step, and both records at the end.
    struct CResult {
        std::vector<CLiveLines> m_live;
        CPlayerRecord m_batter, m_pitcher;
    };
    CResult Credit(std::span<const CCreditStep> steps, bool tallied) {
        CPlayer& b = *G().m_batter;
        CPlayer& p = *G().m_pitcher;
        b.Record() = m_batterStart;
        p.Record() = m_pitcherStart;
        b.ResetGameState();
        p.ResetGameState();
        G().m_tallyCredits = tallied;
        CResult result;
        for (const CCreditStep& step : steps) {
            if (step.m_before == STEAL) G().CreditRunner(0, 1, 0, &b);
            if (step.m_before == CAUGHT) G().CreditRunner(0, 0, 1, &b);
            if (step.m_before == DOUBLE_PLAY) G().CreditGroundedIntoDoublePlay();
            p.m_throws = step.m_right ? 'R' : 'L';
            G().m_batsRight = step.m_right;
            G().m_runnersInScoringPosition = step.m_risp;
            G().m_closeAndLate = step.m_closeAndLate;
            b.m_gamePosition = step.m_pinchHitting ? POS_PH : POS_C;
            Bat(step.m_batting);
            Pitch(step.m_pitching);
            if (step.m_before == STEAL_AFTER) G().CreditRunner(0, 1, 0, &b);
            result.m_live.emplace_back(b, p);
        }
        G().EndCreditTallies();
        EXPECT_FALSE(G().m_tallyCredits);
        result.m_batter = b.Record();
        result.m_pitcher = p.Record();
        return result;
    }

    void ExpectTheSameAsInTheirTurn(std::span<const CCreditStep> steps) {
        const CResult inTurn = Credit(steps, false);
        const CResult tallied = Credit(steps, true);
        ASSERT_EQ(inTurn.m_live.size(), tallied.m_live.size());
        for (size_t i = 0; i < inTurn.m_live.size(); ++i)
            EXPECT_TRUE(inTurn.m_live[i] == tallied.m_live[i]) << "step " << i;
        EXPECT_EQ(std::memcmp(&inTurn.m_batter, &tallied.m_batter, sizeof(CPlayerRecord)), 0);
        EXPECT_EQ(std::memcmp(&inTurn.m_pitcher, &tallied.m_pitcher, sizeof(CPlayerRecord)), 0);
    }

    CPlayerRecord m_batterStart{};
    CPlayerRecord m_pitcherStart{};
};

// A game's credits to a batter and a pitcher, tallied and added at the end, leave both records
// byte for byte as adding each credit in its turn does, against either hand, in every situation,
// with steals and double plays between them and credits that take something back; and the
// lines the game reads meanwhile are the same at every step.
TEST_F(CreditTallies, LeaveTheRecordsOfCreditsAddedInTheirTurn) {
    const CCreditStep steps[] = {
        {kOut, kOneOut, true, false, false, false, NOTHING},
        {kSacrificeFlyCorrection, kAtBatTakenBack, true, false, false, false, NOTHING},
        {kSingle, kSingleAllowed, false, true, false, false, STEAL},
        {kWalk, kWalkAllowed, true, false, true, false, CAUGHT},
        {kStrikeout, kStrikeoutPitched, false, false, false, true, NOTHING},
        {kHomeRun, kHomeRunAllowed, true, true, true, false, DOUBLE_PLAY},
        {kRbiTakenBack, kEarnedRun, false, false, false, false, NOTHING},
        {kDouble, kDoublePlay, false, true, false, false, STEAL},
        {kNone, kOneOut, true, false, false, false, NOTHING},
        {kInterference, kNone, true, false, true, true, NOTHING},
    };
    ExpectTheSameAsInTheirTurn(steps);
    // The tallies were added: the week's line holds the game.
    EXPECT_EQ(G().m_batter->m_batThisWeek.m_plateAppearances, 7);
}

// An at-bat taken back on lines that hold no other: each rate stays as that at-bat made it.
TEST_F(CreditTallies, AddWhatWasTalliedBeforeACreditThatTakesSomethingBack) {
    const CCreditStep steps[] = {
        {kOut, kOneOut, true, false, false, false, NOTHING},
        {kSacrificeFlyCorrection, kAtBatTakenBack, true, false, false, false, NOTHING},
    };
    ExpectTheSameAsInTheirTurn(steps);
}

// Season rates left to the end of a tallied game come out as the last credit made them, from
// seasons whose rates disagree with their counts (all 0): also where a later credit makes a
// divisor 0 again (an at-bat taken back, a hit without an at-bat) or a steal comes after the
// last credit, which no rate of the season takes in until the batter's next credit.
TEST_F(CreditTallies, LeaveTheSeasonRatesAsTheLastCreditMadeThem) {
    const CCreditStep atBatTakenBack[] = {
        {kWalk, kWalkAllowed, true, false, false, false, NOTHING},
        {kOut, kStrikeoutPitched, true, false, false, false, NOTHING},
        {kSacrificeFlyCorrection, kAtBatTakenBack, true, false, false, false, NOTHING},
    };
    const CCreditStep walkTakenBack[] = {
        {kRbi, kOneOut, true, false, false, false, NOTHING},
        {kWalk, kWalkAllowed, true, false, false, false, NOTHING},
        {kWalkTakenBack, kNone, true, false, false, false, NOTHING},
    };
    const CCreditStep hitWithoutAtBat[] = {
        {kWalk, kWalkAllowed, true, false, false, false, NOTHING},
        {kOut, kOneOut, false, false, false, false, NOTHING},
        {kHitWithoutAtBat, kSingleAllowed, false, false, false, false, NOTHING},
    };
    const CCreditStep stealAfterTheLast[] = {
        {kWalk, kWalkAllowed, true, false, false, false, NOTHING},
        {kSingle, kSingleAllowed, true, false, false, false, STEAL_AFTER},
    };
    const CCreditStep stealsBetween[] = {
        {kWalk, kWalkAllowed, true, false, false, false, NOTHING},
        {kOut, kOneOut, true, false, false, false, STEAL_AFTER},
        {kDouble, kSingleAllowed, false, true, false, false, CAUGHT},
        {kHomeRun, kHomeRunAllowed, true, false, false, false, DOUBLE_PLAY},
        {kRbi, kNone, true, false, false, false, STEAL_AFTER},
    };
    const std::span<const CCreditStep> cases[] = {atBatTakenBack, walkTakenBack, hitWithoutAtBat, stealAfterTheLast,
                                                  stealsBetween};
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        CPlayer& b = *G().m_batter;
        CPlayer& p = *G().m_pitcher;
        b.Record() = m_batterStart;
        p.Record() = m_pitcherStart;
        b.m_batSeason = {};
        p.m_pitSeason = {};
        for (double* rate : {&b.m_batSeason.m_avg, &b.m_batSeason.m_obp, &b.m_batSeason.m_slg,
                             &b.m_batSeason.m_runsCreated, &b.m_batSeason.m_runsCreated27,
                             &b.m_batSeason.m_totalAverage, &b.m_batSeason.m_stealPct, &p.m_pitSeason.m_era,
                             &p.m_pitSeason.m_oppAvg, &p.m_pitSeason.m_oppObp, &p.m_pitSeason.m_componentEra})
            *rate = 0.9;
        const CPlayerRecord batterStart = m_batterStart, pitcherStart = m_pitcherStart;
        m_batterStart = b.Record();
        m_pitcherStart = p.Record();
        ExpectTheSameAsInTheirTurn(cases[i]);
        m_batterStart = batterStart;
        m_pitcherStart = pitcherStart;
    }
}

// Whole games nobody watches, with game logs (which read the season's and the situations' lines
// as they go): each leaves every player's record as the same seeded game leaves it when its
// credits go to every line in their turn, as in a game the user is to jump into at an inning it
// never reaches. (Such a game shows its box score at its end, so each is played on a fresh league.)
class CreditTalliesInGames : public FixtureLeagueTest {
protected:
    std::vector<unsigned char> PlayGame(int n, bool tallied) {
        g_league->m_simOptions[SIMOPT_GAME_LOGS] = 1;
        // Nobody is offered to jump in: the games are played to their end as they began.
        for (int option = SIMOPT_JUMP_NO_HITTER; option <= SIMOPT_JUMP_500TH_HOMER; ++option)
            g_league->m_simOptions[option] = 0;
        auto game = std::make_unique<CGame>(1 + n % 2, 2 - n % 2, 1, 0, 100 + n);
        EXPECT_TRUE(game->m_setupComplete);
        if (!tallied) {
            game->m_simUntil = 1;
            game->m_simUntilInning = 99;
        }
        game->Play();
        EXPECT_EQ(game->m_talliedCount, 0);
        EXPECT_FALSE(game->m_tallyCredits);
        std::vector<unsigned char> bytes;
        for (int i = 0; i < g_players.GetSize(); ++i) {
            const CPlayerRecord& record = g_players.GetItem<CPlayer>(i)->Record();
            const auto* first = reinterpret_cast<const unsigned char*>(&record);
            bytes.insert(bytes.end(), first, first + sizeof record);
        }
        return bytes;
    }
};

TEST_F(CreditTalliesInGames, LeaveEveryRecordAsCreditsAddedInTheirTurn) {
    for (int n = 1; n <= 6; ++n) {
        Srand(m_seed + unsigned(n));
        const auto tallied = PlayGame(n, true);
        TearDown();
        SetUp();
        Srand(m_seed + unsigned(n));
        const auto inTurn = PlayGame(n, false);
        TearDown();
        SetUp();
        EXPECT_TRUE(tallied == inTurn) << "game " << n;
    }
}

}  // namespace
