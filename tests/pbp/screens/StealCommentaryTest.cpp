// Steal attempts told draw by draw: the jump, the start on a steal or a hit and run, the throw,
// the easy steal and the tag play, the runner's steals and the catcher's record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pbp/screens/PbpFixture.h"

namespace {

using Lines = std::vector<std::string>;

// Rex Runner (speed 2, 12 steals this season) is the stealer, Tim Trail the runner on first who
// trails in a double steal; the second baseman covers second; the pitch was a ball. The catcher
// has thrown out 1 of 3.
class Steals : public BallInPlayFixture {
protected:
    void SetUp() override {
        // The base fixture goes first because everything below works on the game that G() returns
        // and overrides its state.
        BallInPlayFixture::SetUp();
        CGame& g = G();
        const int slot = g.m_battingOrderSlot[g.m_battingSide];
        // The runners are the batters one and two places after the batting side's current slot; %
        // 9 wraps the order, so slot 8 gives slots 0 and 1.
        CPlayer* runner = Batter((slot + 1) % 9);
        CPlayer* trail = Batter((slot + 2) % 9);
        Name(runner, "Rex", "Runner");
        Name(trail, "Tim", "Trail");
        runner->m_speed = 2;
        runner->m_batSeason.m_stolenBases = 12;
        g.m_eventRunner = runner;
        // Rex stays on second even for the steal-of-second events, which name their stealer
        // through m_eventRunner; Tim on first matters only to the double steals of third.
        g.m_runner2 = runner;
        g.m_runner1 = trail;
        g.m_fielderPos2 = POS_2B;
        g.m_priorBalls = 1;
        g.m_offensiveCall = CALL_SWING_AWAY;
        CFieldingLine& catcher = g.FielderAt(POS_C)->m_fielding[POS_C];
        catcher.m_thrownOut = 1;
        catcher.m_stolenBasesAgainst = 3;
        // The rate is stored apart from the two counts, so all three have to agree; 1.0 / 3 is
        // what a case below quotes as 33.3 %.
        catcher.m_caughtStealingPct = 1.0 / 3;
    }

public:
    // Public and static because the case tables and helper functions, which are not members of the
    // fixture, use it to reach the stealer.
    static CPlayer* Stealer(CGame& g) { return g.m_eventRunner; }
};

TEST_P(Steals, ToldLineByLine) { RunCase(); }

// Puts the line of the quiet pitch in front of the expected lines; it pairs with Pitch(), which
// scripts the draws behind that line, so a case needs both or neither.
Lines Pitched(const Lines& more) {
    Lines lines = {WatchedPbpFixture::kQuietPitchLine};
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}
CScriptedDraws& Pitch(CScriptedDraws& d) { return WatchedPbpFixture::QuietPitch(d); }
void HitAndRun(CGame& g) { g.m_offensiveCall = CALL_HIT_AND_RUN; }
void Fast(CGame& g) { Steals::Stealer(g)->m_speed = 5; }
// Sets both counts and the rate together. The cast keeps 5 of 9 from becoming 0 in integer
// division, attempts must not be zero, and the capture is by value because the returned function
// outlives the arguments.
std::function<void(CGame&)> Attempts(int thrownOut, int attempts) {
    return [=](CGame& g) {
        CFieldingLine& catcher = g.FielderAt(POS_C)->m_fielding[POS_C];
        catcher.m_thrownOut = thrownOut;
        catcher.m_stolenBasesAgainst = attempts;
        catcher.m_caughtStealingPct = double(thrownOut) / attempts;
    };
}

// Each case gives its name, a change to the fixture's state or nullptr, the scripted draws, the
// event and the panel lines. In the event codes 28 is a steal of second and 30 a steal of third;
// the next digit is 0 for no jump, 1 for safe and 2 for caught, and a last digit of 1 is a throw
// that gets away.
const CCommentCase kStealsOfSecond[] = {
    {"SafeAfterTheTagPlay", nullptr,
     [](CScriptedDraws& d) {
         // The first coin picks "is going" over "is going for second" and the second picks the
         // catcher's throw. Draw(1, 3) could open the easy steal, but speed 2 keeps the tag play.
         // Three true coins then give the catch on a hop, followed by one each for the slide, the
         // tag, no close call and the wording of SAFE.
         Pitch(d).Coin(true).Coin(false).Draw(1, 3).Coin(true).Coin(true).Coin(true).Coin(true).Coin(true).Coin(false);
         // The first two coins add "Good slide."; a single false coin would leave it out. The last
         // draw picks the wording of the season count.
         d.Coin(true).Coin(true).Coin(true).Draw(1, 3);
     },
     Event(281000),
     Pitched({"Runner is going ...", "the pitch is a ball ...", "Cal Catch fires to second ...", "Second takes it on a hop ...",
              "Rex Runner slides ...", "Tom Second puts on the tag ...", "SAFE !!!", "Good slide.",
              "He has stolen 12 bases this year."})},
    {"OnTheHitAndRunTheBatterMissesAndASpeedsterStealsEasily",
     [](CGame& g) {
         // A hit and run replaces both the runner's start and the ball or strike with the batter's
         // miss, so the script has no coin for the start.
         HitAndRun(g);
         Fast(g);
     },
     [](CScriptedDraws& d) { Pitch(d).Coin(true).Draw(1, 3).Coin(false).Coin(true).Draw(2, 3); }, Event(281000),
     Pitched({"Bat swings and misses ...", "the throw down to second ...", "it`s late ...",
              "Rex Runner slides safely into second ...", "That`s steal no. 12 for Runner."})},
    {"CaughtWithTwoAttemptsDrawsTheRateFlipButQuotesNoRate", Attempts(1, 2),
     [](CScriptedDraws& d) {
         // The two coins after the throw decide how the fielder takes it: false, false is "has
         // it", and false, true in the next case is "takes it".
         Pitch(d).Coin(true).Coin(true).Coin(false).Coin(false).Coin(false).Coin(false).Coin(false).Coin(false);
         // Draw(1, 2) picks the "1 of 2" form and the first coin after it the verb. The final true
         // coin asks for the rate, but two attempts are too few to quote it; with three attempts
         // the same coin gives 33.3 %.
         d.Coin(true).Coin(true).Draw(1, 2).Coin(false).Coin(true);
     },
     Event(282000),
     Pitched({"Runner is going ...", "the pitch is a ball ...", "the throw down to second ...", "Tom Second has it ...",
              "the slide ...", "the tag ...", "he is OUT !!!", "Good throw.", "Catch gunned down 1 of 2 base stealers."})},
    {"CaughtQuotesTheSeasonTotal", Attempts(5, 9),
     [](CScriptedDraws& d) {
         Pitch(d).Coin(false).Coin(true).Coin(false).Coin(true).Coin(true).Coin(true).Coin(false).Coin(true);
         // Draw(2, 2) picks the plain total, which mentions no attempts and so draws no coin for
         // the rate; the last coin only chooses the wording.
         d.Coin(false).Draw(2, 2).Coin(true);
     },
     Event(282000),
     Pitched({"Runner is going for second ...", "the pitch is a ball ...", "the throw down to second ...",
              "Tom Second takes it ...", "Rex Runner slides ...", "Tom Second puts on the tag ...", "OUT !!!",
              "Catch has thrown out 5 base stealers this season."})},
    {"TheThrowGetsAwayAndNoCountFollows", nullptr,
     [](CScriptedDraws& d) { Pitch(d).Coin(false).Coin(true).Coin(true).Coin(false); }, Event(281001),
     Pitched({"Runner is going for second ...", "the pitch is a ball ...", "the throw down to second ...", "terrible throw !!",
              "It`s into center field ...", "and Runner goes over to third.", "That is an error by Catch."})},
    {"NoJumpTellsOnlyThePitch", [](CGame& g) { g.m_runner1 = g.m_eventRunner; }, Pitch, Event(280000),
     Pitched({"Runner will not get a good jump here.", "the pitch is a ball ..."})},
    {"AMissingCoverHasAnEmptyName", [](CGame& g) { g.m_fielderPos2 = 0; },
     [](CScriptedDraws& d) {
         // Position 0 has no fielder, so the name is empty and the expected lines start with the
         // space that would follow it. The draws are still spent as if someone were covering.
         Pitch(d).Coin(true).Coin(true).Draw(2, 3).Coin(true).Coin(true).Coin(true).Coin(false).Coin(true).Coin(false);
         d.Coin(true).Coin(false).Draw(1, 3);
     },
     Event(281000),
     Pitched({"Runner is going ...", "the pitch is a ball ...", "the throw down to second ...", " takes it on a hop ...",
              "the slide ...", " puts on the tag ...", "SAFE !!!", "He has stolen 12 bases this year."})},
};
INSTANTIATE_TEST_SUITE_P(Second, Steals, ::testing::ValuesIn(kStealsOfSecond), CommentCaseName);

// In these codes the tens digit sends the trailing runner: with 1 the start is told for both
// runners without a coin, and Tim's advance gets its own line unless the throw gets away.
const CCommentCase kStealsOfThird[] = {
    {"TheEasyStealNeedsItsExtraFlip", [](CGame& g) {
         Fast(g);
         // With no ball counted the pitch is told as a strike; the fixture's value of 1 tells it
         // as a ball.
         g.m_priorBalls = 0;
     },
     [](CScriptedDraws& d) {
         // Speed 5 and Draw(1, 3) would be enough for the easy steal at second, but at third one
         // more coin must be true. It is false here, so the tag play follows, and the next case
         // flips it to true.
         Pitch(d).Coin(false).Coin(true).Draw(1, 3).Coin(false).Coin(false).Coin(false).Coin(false).Coin(false).Coin(false);
         d.Coin(false).Coin(false).Draw(3, 3);
     },
     Event(301000),
     Pitched({"Runner is going for third ...", "the pitch is a strike ...", "the throw down to third ...",
              "Ted Third has it ...", "the slide ...", "the tag ...", "he is SAFE !!!", "That`s his 12th steal on the year."})},
    {"TheEasySteal", [](CGame& g) {
         Fast(g);
         // Three steals test the "rd" ending in the season's wording, where the fixture's 12 gives
         // "12th".
         Steals::Stealer(g)->m_batSeason.m_stolenBases = 3;
     },
     [](CScriptedDraws& d) { Pitch(d).Coin(true).Coin(false).Draw(1, 3).Coin(true).Coin(true).Coin(false).Draw(3, 3); },
     Event(301000),
     Pitched({"Runner is going ...", "the pitch is a ball ...", "Cal Catch fires to third ...", "but too late ...",
              "Rex Runner steals it easily ...", "That`s his 3rd steal on the year."})},
    {"APostseasonDoubleStealOnTheHitAndRun", [](CGame& g) {
         HitAndRun(g);
         g.m_countedPostseason = 1;
         // The season total stays at 12, so quoting "3rd" proves that the count comes from the
         // postseason line.
         Steals::Stealer(g)->m_batPostseason.m_stolenBases = 3;
     },
     [](CScriptedDraws& d) {
         // The true coin after the slide and the tag opens the close call, and Draw(5, 5) picks
         // its wording.
         Pitch(d).Coin(true).Draw(2, 3).Coin(false).Coin(true).Coin(false).Coin(false).Coin(true).Draw(5, 5);
         // In the regular season Draw(1, 3) gives "He has stolen ...", but in the postseason it
         // gives the ordinal wording.
         d.Coin(false).Coin(false).Draw(1, 3);
     },
     Event(301010),
     Pitched({"Bat swings and misses ...", "the throw down to third ...", "Ted Third takes it ...", "the slide ...", "the tag ...",
              "REAL close call ...", "he is SAFE !!!", "That`s his 3rd steal of the postseason.", "Trail takes second."})},
    {"ADoubleStealCaughtQuotesTheRateOfOneInThree", nullptr,
     [](CScriptedDraws& d) {
         // After the throw, a true coin opens the chance of a hop and the false one refuses it, so
         // the next coin still chooses between "takes it" and "has it".
         Pitch(d).Coin(false).Coin(true).Coin(false).Coin(true).Coin(true).Coin(true).Coin(false).Coin(true).Coin(false);
         // The catcher's record comes after the trailer's line. The last coin asks for the rate,
         // and 1 of 3 is enough attempts to quote it.
         d.Draw(1, 2).Coin(true).Coin(true);
     },
     Event(302010),
     Pitched({"the runners are going ...", "the pitch is a ball ...", "Cal Catch fires to third ...", "Ted Third takes it ...",
              "Rex Runner slides ...", "Ted Third puts on the tag ...", "OUT !!!", "Trail takes second.",
              "Catch has thrown out 1 of 3 base stealers.", "That`s 33.3 %"})},
    {"AThrowAwayOnTheDoubleStealScoresTheRunnerAndLeavesTheTrailerUntold", nullptr,
     [](CScriptedDraws& d) { Pitch(d).Coin(true).Coin(false).Coin(true); }, Event(301011),
     Pitched({"the runners are going ...", "the pitch is a ball ...", "the throw down to third ...", "wild throw !!",
              "It`s into left field ...", "and Runner will score.", "Charge an error to Catch."})},
    {"NoJumpAtSecond", [](CGame& g) { g.m_priorBalls = 0; }, Pitch, Event(300000),
     Pitched({"Runner will not get a good jump here.", "the pitch is a strike ..."})},
    {"AnyOtherFirstDigitStillSendsTheTrailer", nullptr, [](CScriptedDraws& d) { Pitch(d).Coin(true); }, Event(303010),
     Pitched({"the runners are going ...", "the pitch is a ball ...", "the throw down to third ...", "Trail takes second."})},
};
INSTANTIATE_TEST_SUITE_P(Third, Steals, ::testing::ValuesIn(kStealsOfThird), CommentCaseName);

// The postseason count of steals 1 to 23 with its ordinal suffix.
class StealOrdinals : public WatchedPbpFixture, public ::testing::WithParamInterface<int> {};

TEST_P(StealOrdinals, PostseasonCountHasItsSuffix) {
    // Entry steals - 1 belongs to a count, so 11, 12 and 13 read "th" while 21, 22 and 23 go back
    // to "st", "nd" and "rd".
    constexpr const char* kSuffixes[] = {"st", "nd", "rd", "th", "th", "th", "th", "th", "th", "th", "th", "th",
                                         "th", "th", "th", "th", "th", "th", "th", "th", "st", "nd", "rd"};
    const int steals = GetParam();
    CGame& g = G();
    CPlayer* runner = g.m_batter;
    // Speed 5 together with Draw(1, 3) below takes the short easy-steal path, so the script needs
    // no draws for a tag play.
    runner->m_speed = 5;
    runner->m_batPostseason.m_stolenBases = steals;
    g.m_eventRunner = runner;
    g.m_countedPostseason = 1;
    g.m_priorBalls = 1;
    g.m_offensiveCall = CALL_SWING_AWAY;
    {
        CScriptedDraws d;
        WatchedPbpFixture::QuietPitch(d).Coin(true).Coin(true).Draw(1, 3).Coin(true).Coin(true).Draw(3, 3);
        g.ShowCommentary(281000);
        EXPECT_TRUE(d.AllUsed());
    }
    const Lines lines = PanelLines();
    // Stops here on an empty panel, since back() on an empty vector is undefined.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "That`s his " + std::to_string(steals) + kSuffixes[steals - 1] + " steal of the postseason.");
}

// Range leaves out its end, so the counts run from 1 to 23; a wider range needs more entries in
// kSuffixes.
INSTANTIATE_TEST_SUITE_P(Steals, StealOrdinals, ::testing::Range(1, 24),
                         [](const ::testing::TestParamInfo<int>& info) { return "Steal" + std::to_string(info.param); });

}  // namespace

namespace {

// The simulator's steal of third is counted before it is told, as the steal of second is.
TEST_F(Steals, AStolenThirdIsQuotedWithTheRunnersOtherSteals) {
    CGame& g = G();
    CPlayer* runner = g.m_eventRunner;
    // Without a runner on first this is a single steal, so the telling begins with the coin for
    // Rex's start.
    g.m_runner1 = nullptr;
    {
        CScriptedDraws d;
        d.Draw(70, 100).Draw(1, 150).Draw(50, 100).Draw(1, 100);  // a ball, the jump, a clean throw, safe
        // The simulator spends its four draws before the commentary begins, so the script must
        // keep this order. Draw(2, 3) rules out the easy steal.
        Pitch(d).Coin(true).Coin(true).Draw(2, 3).Coin(false).Coin(true).Coin(false).Coin(false).Coin(false).Coin(true);
        d.Coin(false).Draw(1, 3);
        EXPECT_TRUE(g.AttemptStealThird(0));
        EXPECT_TRUE(d.AllUsed()) << d.Left() << " draws left";
    }
    // The fixture's 12 plus this one: a steal counted only after the telling would still read 12
    // here.
    EXPECT_EQ(PanelLines().back(), "He has stolen 13 bases this year.");
    EXPECT_EQ(runner->m_batSeason.m_stolenBases, 13);
    EXPECT_EQ(g.m_runner3, runner);
}

// The fielder who covers second on a steal is the one the commentary names.
TEST_F(Steals, TheFielderCoveringSecondTakesTheThrow) {
    CGame& g = G();
    CPlayer* runner = g.m_eventRunner;
    g.m_runner1 = runner;
    g.m_runner2 = nullptr;
    // A switch hitter facing a right-hander is the matchup for which the shortstop is expected to
    // cover.
    g.m_batter->m_bats = 'S';
    g.m_pitcher->m_throws = 'R';
    // Clears the fixture's second baseman, so the shortstop found at the end must have been set by
    // the attempt itself.
    g.m_fielderPos2 = 0;
    {
        CScriptedDraws d;
        d.Draw(70, 100).Draw(1, 100).Draw(1, 100).Draw(100, 100);  // a ball, the jump, a clean throw, caught
        Pitch(d).Coin(true).Coin(true).Coin(true).Coin(true).Coin(true).Coin(false).Coin(false).Coin(false);
        d.Coin(true).Coin(false).Draw(2, 2).Coin(true);
        EXPECT_TRUE(g.AttemptStealSecond());
        EXPECT_TRUE(d.AllUsed()) << d.Left() << " draws left";
    }
    const Lines lines = PanelLines();
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[4], "Short takes it on a hop ...");
    EXPECT_EQ(g.m_fielderPos2, POS_SS);
}

}  // namespace
