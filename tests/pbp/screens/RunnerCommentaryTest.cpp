// Runners taking an extra base told draw by draw: the runner going for third or home, the throw
// home cut off and played to second, and the batter thrown out stretching his hit.
#include <gtest/gtest.h>

#include "pbp/screens/PbpFixture.h"

namespace {

using Lines = std::vector<std::string>;

// Rex Runner is the runner of the event, Tim Trail the runner on first; the center fielder has
// the ball and no relay man is set.
class RunnerPlays : public BallInPlayFixture {
protected:
    // The base SetUp runs first, because the lines below change the game it prepares and it could
    // otherwise overwrite them. A case's own setup runs later still, from the test body, so it can
    // replace any of these values.
    void SetUp() override {
        BallInPlayFixture::SetUp();
        const int slot = G().m_battingOrderSlot[G().m_battingSide];
        // The two runners are the next two men in the order, so neither is the batter himself. The
        // remainder wraps the nine slots: from slot 8 they are 0 and 1.
        CPlayer* runner = Batter((slot + 1) % 9);
        CPlayer* trail = Batter((slot + 2) % 9);
        Name(runner, "Rex", "Runner");
        Name(trail, "Tim", "Trail");
        G().m_eventRunner = runner;
        G().m_runner1 = trail;
        G().m_fielderPos = POS_CF;
        // Zero means no relay man, so a relay line appears only in cases that set one.
        G().m_fielderPos2 = 0;
    }
};

// The three tables below share this body, and each instantiation adds its own prefix to the test
// names.
TEST_P(RunnerPlays, ToldLineByLine) { RunCase(); }

// The relay number is captured by value, since the returned function outlives this call.
std::function<void(CGame&)> Relay(int relay) {
    return [relay](CGame& g) { g.m_fielderPos2 = relay; };
}

// In these event numbers the last digit is the base, 0 for home and 1 for third, and a tens digit
// of 1 is a tag-up, whose opening line takes no draw. The thousands digit is 0 for no throw, 1 for
// safe and 2 for out. A safe runner needs a Draw(n, 3): 1 is a throw that fails, 2 has him already
// by, 3 is a play on him. Plays at home follow it with Draw(n, 100), where 1 jars the ball loose;
// plays at third have no such draw. An out skips both.
const CCommentCase kExtraBases[] = {
    {"HomeWithoutAThrowStandsAlone", nullptr, [](CScriptedDraws& d) { d.Coin(true).Coin(false); }, Event(200000),
     {"Runner is going home ...", "he will score without a throw."}},
    {"HomeWithoutAThrowAfterItIsThrownBack", nullptr, [](CScriptedDraws& d) { d.Coin(false).Coin(true).Coin(false); },
     Event(200000), {"they are sending Runner home ...", "Center just throws it back in ...", "Runner crosses the plate ..."}},
    {"TagUpAtSecondIsThrownBackWithoutADraw", nullptr, [](CScriptedDraws& d) { d.Coin(true); }, Event(200011),
     {"Runner is tagging up at second ...", "Center just throws it back in ...", "Runner is safe at third ..."}},
    {"HomeBeatsTheRelay", Relay(POS_2B), [](CScriptedDraws& d) { d.Coin(true).Coin(true).Draw(1, 3).Draw(2, 100).Coin(true).Coin(true); },
     Event(201000),
     {"Runner is going home ...", "Center throws home ...", "Second with the relay ...", "but the throw is not in time ...",
      "Runner scores ..."}},
    {"TagUpHomeHasNoRelayAndIsAlreadyBy", nullptr,
     [](CScriptedDraws& d) { d.Coin(false).Draw(2, 3).Draw(100, 100).Coin(false).Coin(false); }, Event(201010),
     {"Runner is tagging up ...", "Center is throwing home ...", "Catch has it ...",
      "but too late, the runner is already by him ...", "Runner crosses the plate ..."}},
    {"ThirdOffTargetDrawsNoCollision", nullptr, [](CScriptedDraws& d) { d.Coin(false).Coin(false).Draw(1, 3).Coin(false).Coin(false); },
     Event(201001),
     {"they are sending Runner to third ...", "Center is throwing to third ...", "the throw is off target ...",
      "Runner reaches third safely ..."}},
    {"ThirdAlreadyByTheBag", nullptr, [](CScriptedDraws& d) { d.Coin(true).Coin(true).Draw(2, 3).Coin(true).Coin(false); },
     Event(201001),
     {"Runner is going for third ...", "Center throws to third ...", "Third takes it ...",
      "but too late, he slid already by him ...", "Runner reaches third ..."}},
    {"ThirdTagPlayGoodSlideWithAPeriod", nullptr,
     [](CScriptedDraws& d) {
         // Two coins word the start and the throw, and Draw(3, 3) brings the play at the bag. The
         // next three choose "takes it", "Runner slides" and "Third put the tag on". Coin(true)
         // then allows a close call, and Draw(2, 5) words it.
         d.Coin(true).Coin(true).Draw(3, 3).Coin(true).Coin(false).Coin(false).Coin(true).Draw(2, 5);
         // Coin(false) gives "he is SAFE !!!" where true would drop "he is". The last coin turns
         // the closing exclamation on, and Draw(1, 5) makes it "Holy Cow !!".
         d.Coin(false).Coin(true).Coin(true).Coin(true).Draw(1, 5);
     },
     Event(201001),
     {"Runner is going for third ...", "Center throws to third ...", "Third takes it ...", "Runner slides ...",
      "Third put the tag on ...", "OHH, a very close play ...", "he is SAFE !!!", "Good slide.", "Holy Cow !!"}},
    {"HomeTagPlayGoodSlideWithABang", nullptr,
     [](CScriptedDraws& d) {
         // Draw(2, 100) has to be scripted here because the play is at home, though it leaves the
         // ball in the catcher's hand. The final Coin(false) means no close call, so no Draw(n, 5)
         // follows it.
         d.Coin(true).Coin(true).Draw(3, 3).Draw(2, 100).Coin(false).Coin(true).Coin(true).Coin(false);
         // The last coin is false, so the telling stops at "Good slide !" with no exclamation to
         // draw.
         d.Coin(true).Coin(true).Coin(true).Coin(false);
     },
     Event(201000),
     {"Runner is going home ...", "Center throws home ...", "Catch has it ...", "the slide ...", "the tag ...", "SAFE !!!",
      "Good slide !"}},
    {"TheBallJarredLooseOnTheOneInAHundred", nullptr,
     [](CScriptedDraws& d) { d.Coin(true).Coin(true).Draw(1, 3).Draw(1, 100).Coin(true).Coin(true).Coin(true).Draw(5, 5); },
     Event(201000),
     {"Runner is going home ...", "Center throws home ...", "the throw is there in plenty of time ...", "Catch takes it ...",
      "Runner knocks him down ...", "and the ball is loose !!!", "SAFE !!!", "Oh Man !"}},
    {"TheHurtCatcherLosesTheBallWhateverTheDraw", [](CGame& g) { g.m_injuryOnPlay = 1; },
     [](CScriptedDraws& d) { d.Coin(true).Coin(true).Draw(3, 3).Draw(50, 100).Coin(false).Coin(false).Coin(false).Draw(2, 5); },
     Event(201000),
     {"Runner is going home ...", "Center throws home ...", "the throw is there in plenty of time ...", "Catch has it ...",
      "and the ball is loose !!!", "he is SAFE !!!", "WOW !"}},
    {"OutAtHomeAfterTheRelay", Relay(POS_SS),
     [](CScriptedDraws& d) { d.Coin(true).Coin(true).Coin(true).Coin(true).Coin(true).Coin(false).Coin(true).Coin(true).Coin(false); },
     Event(202000),
     {"Runner is going home ...", "Center throws home ...", "Short with the relay ...", "Catch takes it ...", "the slide ...",
      "the tag ...", "OUT !!!", "Good throw there by Cy Center !"}},
    {"OutAtThirdHasNoRelayLine", Relay(POS_2B),
     [](CScriptedDraws& d) { d.Coin(true).Coin(true).Coin(true).Coin(true).Coin(true).Coin(false).Coin(true).Coin(false).Coin(true).Draw(3, 5); },
     Event(202001),
     {"Runner is going for third ...", "Center throws to third ...", "Third takes it ...", "the slide ...", "the tag ...",
      "Out !!!", "My, oh my !"}},
    {"AnyOtherFirstDigitTellsOnlyTheStart", nullptr, [](CScriptedDraws& d) { d.Coin(true); }, Event(203000),
     {"Runner is going home ..."}},
    {"AMissingRunnerHasAnEmptyName", [](CGame& g) { g.m_eventRunner = nullptr; }, [](CScriptedDraws& d) { d.Coin(true).Coin(false); },
     Event(200000), {" is going home ...", "he will score without a throw."}},
};
INSTANTIATE_TEST_SUITE_P(ExtraBases, RunnerPlays, ::testing::ValuesIn(kExtraBases), CommentCaseName);

// The last digit is the result at second, 1 safe and 2 out. The tens digit is the position
// covering the bag: 4 shows Second, 6 shows Short, 0 leaves the name empty. The man who cuts the
// ball off comes from m_fielderPos2 instead, so the two must differ for a sensible telling.
const CCommentCase kCutOffs[] = {
    {"CutOffAndSafeAtSecond", [](CGame& g) {
         g.m_fielderPos = POS_LF;
         g.m_fielderPos2 = POS_SS;
     },
     [](CScriptedDraws& d) {
         // The first three coins word the run home, the throw and "no chance"; Trail's start for
         // second has no draw. Coin(true) is "cuts it off", and two false coins in a row are
         // needed to reach "off-balance throw".
         d.Coin(true).Coin(true).Coin(true).Coin(true).Coin(false).Coin(false);
         // In order: "takes it", "slides", "the tag", no close call, "SAFE !!!" without "he is",
         // and the extra "That was close ...".
         d.Coin(true).Coin(false).Coin(true).Coin(false).Coin(true).Coin(true);
     },
     Event(240041),
     {"Runner is going home ...", "Left throws home ...", "There`s no chance to get him.", "Trail is going for second ...",
      "Short cuts it off ...", "off-balance throw to second ...", "Second takes it ...", "Trail slides ...", "the tag ...",
      "SAFE !!!", "That was close ..."}},
    {"CutOffAndOutAtSecond", Relay(POS_2B),
     [](CScriptedDraws& d) {
         // The fourth coin is false, giving "takes it and turns" in place of "cuts it off". The
         // fifth is true, so the plain throw is chosen at once and the second throw coin is not
         // drawn.
         d.Coin(false).Coin(false).Coin(false).Coin(false).Coin(true);
         // Coin(true) before Draw(4, 5) allows the close call "it'll be close ...". The last coin
         // only words the out; "Great play !" follows any out here without a draw.
         d.Coin(false).Coin(true).Coin(false).Coin(true).Draw(4, 5).Coin(false);
     },
     Event(240062),
     {"they are sending Runner home ...", "Center is throwing home ...", "Runner will score easily ...",
      "Trail is going for second ...", "Second takes it and turns ...", "he throws to second ...", "Short has it ...",
      "the slide ...", "Short put the tag on ...", "it'll be close ...", "he is OUT !!!", "Great play !"}},
    {"MissingCutOffManCoverAndRunnerHaveEmptyNames", [](CGame& g) { g.m_runner1 = nullptr; },
     [](CScriptedDraws& d) {
         // Absent players don't change the number of draws: this half is spent just as it would be
         // with names, and the blank before each verb stays in the expected text.
         d.Coin(true).Coin(true).Coin(true).Coin(true).Coin(true);
         d.Coin(true).Coin(false).Coin(false).Coin(false).Coin(true);
     },
     Event(240002),
     {"Runner is going home ...", "Center throws home ...", "There`s no chance to get him.", " is going for second ...",
      " cuts it off ...", "he throws to second ...", " takes it ...", " slides ...", " put the tag on ...", "OUT !!!",
      "Great play !"}},
};
INSTANTIATE_TEST_SUITE_P(CutOffs, RunnerPlays, ::testing::ValuesIn(kCutOffs), CommentCaseName);

// "line drive ..." to center, shown at once, and the center fielder there.
CScriptedDraws& LinerToCenter(CScriptedDraws& d) { return FullFielderName(d.Coin(true).Coin(false)).Draw(1, 5); }
// The pitch and swing, the opening lines of the ball, then more.
Lines AfterBall(Lines ball, const Lines& more) {
    ball.insert(ball.end(), more.begin(), more.end());
    return After(ball);
}
Lines AfterLiner(const Lines& more) { return AfterBall({"line drive ...", "to center field ...", "Cy Center is there ..."}, more); }
// Sets up the batter trying to stretch a hit. The direction starts as 4, center field, and a case
// that needs another one must set it after this call.
std::function<void(CGame&)> Stretch(int kind, int fielder) {
    return [=](CGame& g) {
        g.m_eventType = 21;
        g.m_hitQuality = kind;
        g.m_hitDirection = 4;
        g.m_fielderPos = fielder;
    };
}
// "well hit ..." to deep left, shown at once, the left fielder going back for it.
void DeepToLeft(CGame& g) {
    // Calls the built step at once, then replaces its direction 4 with 2. In the other order the
    // ball would go to center while the left fielder chased it.
    Stretch(3, POS_LF)(g);
    g.m_hitDirection = 2;
    g.m_ballDepth = 3;
}
// Returns nothing, unlike the other draw helpers, so a case continues on d itself, which has been
// extended in place.
void DeepToLeftDraws(CScriptedDraws& d) {
    PitchAndSwing(d).Coin(false).Coin(true).Coin(false);
    FullFielderName(d).Draw(1, 5).Coin(true).Coin(true).Coin(false);
}
Lines AfterDeepToLeft(const Lines& more) {
    return AfterBall({"well hit ...", "to deep left field...", "Lou Left is going back a bit...", "he is there ..."}, more);
}

// The thousands digit is the base where the batter is out, from 211000 at first to 213000 at
// third. At third, a relay man in m_fielderPos2 gives "throws it in" and a relay line; without one
// the fielder throws straight to the bag. Balls down a line end their draws with the close call,
// while balls in the air have one more coin after it, for an exclamation.
const CCommentCase kStretches[] = {
    {"OutAtFirstOnASingleToTheOutfield", Stretch(9, POS_CF), [](CScriptedDraws& d) { LinerToCenter(PitchAndSwing(d)).Coin(true); },
     Event(211000),
     AfterLiner({"it drops in ...", "hey, Center fires it to first ...", "OUT !!!! Impossible ... what a play !!"})},
    {"OutAtSecondKeepsTheTwoBlanks", Stretch(9, POS_CF),
     [](CScriptedDraws& d) {
         // The first coin after the liner words the landing: false is "it falls in", true "it
         // drops in".
         LinerToCenter(PitchAndSwing(d)).Coin(false).Coin(true).Draw(5, 10).Coin(false).Coin(false);
         // Coin(true) with Draw(1, 5) adds "close play ...", and the final Coin(false) chooses the
         // "Hell of throw" ending. Its double blank is part of the expected text, so don't tidy
         // it.
         d.Coin(false).Draw(5, 10).Coin(true).Coin(true).Draw(1, 5).Coin(false);
     },
     Event(212000),
     AfterLiner({"it falls in ...", "Center cuts it off nicely ...", "Al Bat is heading for second ...", "Center fields it ...",
                 "long throw to second ...", "Al Bat with a head-first slide ...", "the tag ...", "close play ...",
                 "He is  OUT !! Hell of throw !"})},
    {"OutAtSecondNailedByTheFielder", Stretch(9, POS_CF),
     [](CScriptedDraws& d) {
         // The last two coins are no close call and then true for "nailed him", the other ending
         // of the out at second.
         LinerToCenter(PitchAndSwing(d)).Coin(true).Coin(false).Coin(true).Coin(true).Coin(true).Coin(false).Coin(true);
     },
     Event(212000),
     AfterLiner({"it drops in ...", "Center cuts it off nicely ...", "Bat is going for two ...", "Center picks it up ...",
                 "he throws to second ...", "Bat slides ...", "the tag ...", "Out !! Center nailed him !"})},
    {"OutAtThirdDownTheLeftFieldLineEndsWithoutExclamation", Stretch(4, POS_LF),
     [](CScriptedDraws& d) {
         PitchAndSwing(d).Coin(true).Coin(false).Coin(true).Draw(5, 10).Coin(false).Coin(true).Draw(5, 10);
         // The script ends on Coin(false), so no close call is told, and nothing is drawn for an
         // exclamation.
         d.Coin(false).Coin(true).Coin(false);
     },
     Event(213000),
     After({"hit hard on the ground ...", "down the third-base line ...", "Ted Third cannot reach it ...",
            "it rolls all the way into the corner ...", "Al Bat is around second ...", "he is heading for third ...",
            "Left throws it to third ...", "Bat slides ...", "the tag ...", "Out !!! Great play !"})},
    {"AHeldPhraseDownTheFirstBaseLineIsNeverShown", [](CGame& g) {
         Stretch(4, POS_RF)(g);
         g.m_fielderPos2 = POS_2B;
     },
     [](CScriptedDraws& d) {
         // The second coin after the swing is true here and false in the case above. That holds
         // the opening phrase back, and the expected lines start at the first-base line without
         // it.
         PitchAndSwing(d).Coin(true).Coin(true).Coin(false).Coin(true).Coin(false);
         // Draw(3, 5) is the close call told before the out, and not an exclamation after it, so
         // the script ends there.
         d.Coin(true).Coin(false).Coin(true).Draw(3, 5);
     },
     Event(213000),
     After({"down the first-base line ...", "it is out of the reach of First ...", "it is down into the corner ...",
            "Bat is rounding second ...", "he is going for three ...", "Right gets it and throws it in ...",
            "Second with the relay ...", "Bat slides ...", "the tag ...", "here is a close call ...", "Out !!! Great play !"})},
    {"TheCenterFielderIsAlwaysInTheAir", [](CGame& g) {
         Stretch(9, POS_CF)(g);
         g.m_fielderPos2 = POS_SS;
     },
     [](CScriptedDraws& d) {
         // One coin is spent between the swing and the usual liner draws, so it has to be chained
         // before LinerToCenter is called.
         LinerToCenter(PitchAndSwing(d).Coin(true)).Coin(true).Coin(false).Coin(true);
         // The last false coin leaves out the close call. The true one after it lets Draw(2, 5)
         // add "WOW !" behind the out.
         d.Coin(true).Coin(false).Coin(false).Coin(true).Draw(2, 5);
     },
     Event(213000),
     AfterLiner({"but he has no play ...", "it bounces to the wall ...", "Bat is around second ...", "he is going for three ...",
                 "Center gets it and throws it in ...", "Short with the relay ...", "Bat slides ...", "the tag ...",
                 "Out !!! Great play !", "WOW !"})},
    {"OffTheWallAfterTheLeap", DeepToLeft,
     [](CScriptedDraws& d) {
         DeepToLeftDraws(d);
         // Draw(1, 10) sends the fielder to the wall for the leap. The last two coins are both
         // false: no close call and no exclamation.
         d.Draw(1, 10).Coin(false).Coin(true).Coin(true).Coin(true).Coin(false).Draw(5, 10);
         d.Coin(true).Coin(true).Coin(false).Coin(false);
     },
     Event(213000),
     AfterDeepToLeft({"Left is near the wall ...", "he leaps ...", "it is off the wall ...", "Al Bat is rounding second ...",
            "he is going for three ...", "Left throws it to third ...", "Bat slides ...", "the tag ...", "Out !!! Great play !"})},
    {"DeepOverHisHeadDrawsNoMiss", DeepToLeft,
     [](CScriptedDraws& d) {
         DeepToLeftDraws(d);
         // Draw(3, 10) puts the ball over his head at once, which leaves out the wall and the leap
         // and makes the rest of the script shorter.
         d.Draw(3, 10).Coin(true).Coin(true).Coin(true).Coin(true).Coin(false).Coin(false);
     },
     Event(213000),
     AfterDeepToLeft({"it is over his head ...", "it rolls to the wall ...", "Bat is around second ...", "he is going for three ...",
            "Left throws it to third ...", "Bat slides ...", "the tag ...", "Out !!! Great play !"})},
    {"AnyOtherDigitTellsOnlyThePitchAndSwing", nullptr, [](CScriptedDraws& d) { PitchAndSwing(d); }, Event(210000), After({})},
};
INSTANTIATE_TEST_SUITE_P(Stretches, RunnerPlays, ::testing::ValuesIn(kStretches), CommentCaseName);

}  // namespace

namespace {

// The simulator plays the batter-runner out at second after the throw home: the runner from
// third, who scores, stays the runner of the event in the panel and in the log.
TEST_F(RunnerPlays, TheCutOffToSecondScoresTheRunnerFromThirdAndPlaysTheBatterOut) {
    CGame& g = G();
    g.m_fielderPos = POS_LF;
    // The batter takes Trail's place on first, so the man thrown out at second is the batter,
    // while m_eventRunner is still Runner from SetUp.
    g.m_runner1 = g.m_batter;
    g.m_batter->m_loggedIntro = 1;
    // Declared outside the block because the log is compared after the scripted draws are gone.
    std::vector<std::string> log;
    {
        CScriptedDraws d;
        d.Draw(1, 4).Coin(true);  // the batter tries for second and is thrown out
        // These word the telling in the order of the cut-off cases: start, throw, "no chance",
        // cut-off, throw to second, catch, slide, tag, no close call, out. The two draws above
        // belong to the play itself and must come first.
        d.Coin(true).Coin(true).Coin(true).Coin(true).Coin(true).Coin(true).Coin(true).Coin(true).Coin(false).Coin(true);
        // The game is not handed the script, so the play has to run while d is alive. AllUsed then
        // shows that the play asked for no fewer draws than were scripted.
        log = LogLinesOf([&] { EXPECT_TRUE(g.AttemptSecondOnThrow(1)); });
        EXPECT_TRUE(d.AllUsed()) << d.Left() << " draws left";
    }
    EXPECT_EQ(log, (Lines{"1   Runner scores.", "1   Bat thrown out at second."}));
    EXPECT_EQ(PanelLines(), (Lines{"Runner is going home ...", "Left throws home ...", "There`s no chance to get him.",
                                   "Bat is going for second ...", "Short cuts it off ...", "he throws to second ...",
                                   "Second takes it ...", "the slide ...", "the tag ...", "OUT !!!", "Great play !"}));
    // The out must also clear the base, or the batter would stay on first after being retired.
    EXPECT_EQ(g.m_runner1, nullptr);
}

}  // namespace

namespace {

// A runner tagging up at third is thrown out without a relay, even after a steal earlier in the
// turn left the fielder who covered second in the relay man's place.
TEST_F(RunnerPlays, ATagUpAtThirdHasNoRelayManLeftByAnEarlierSteal) {
    CGame& g = G();
    // The same player is both the man on third and the runner of the event, so the panel names him
    // as Runner. First base is emptied below to leave him the only runner set up here.
    g.m_runner3 = g.m_eventRunner;
    g.m_runner3->m_speed = 0;
    g.m_runner1 = nullptr;
    // Stands in for the value an earlier steal leaves behind. Were it taken for a relay man,
    // "Second with the relay ..." would come between the throw and the catch, as it does in
    // HomeBeatsTheRelay.
    g.m_fielderPos2 = POS_2B;
    g.m_ballDepth = 2;
    {
        CScriptedDraws d;
        d.Draw(1, 1000).Coin(false);  // out at home; no tag-up without a throw on a shallow fly
        // The first coin already words the throw, since the tag-up line has no draw. Then come
        // "takes it", the slide, the tag, no close call and "OUT !!!". The last two leave out the
        // praise for the throw and the exclamation.
        d.Coin(true).Coin(true).Coin(true).Coin(true).Coin(false).Coin(true).Coin(false).Coin(false);
        g.AttemptScoreFromThird(1);
        EXPECT_TRUE(d.AllUsed()) << d.Left() << " draws left";
    }
    EXPECT_EQ(PanelLines(), (Lines{"Runner is tagging up ...", "Center throws home ...", "Catch takes it ...", "the slide ...",
                                   "the tag ...", "OUT !!!"}));
    EXPECT_EQ(g.m_runner3, nullptr);
}

}  // namespace
