// Wild pitches, passed balls, pickoffs, the runner hit by a batted ball and the runner doubled
// off, told draw by draw.
#include <gtest/gtest.h>

#include "pbp/screens/PbpFixture.h"

namespace {

using Lines = std::vector<std::string>;
using RarePlays = BasesLoadedFixture;

// One test body serves the four tables below. Each row gives a name, an optional change to the
// game, the draws to script, the event number and the exact lines expected, so a new telling is
// tested by adding a row rather than code. Draw(2, 5) scripts the result 2 from a range of 5, and
// Coin scripts a yes or no. The draws must stand in the order the commentary asks for them,
// because each one settles the wording of a particular line.
TEST_P(RarePlays, ToldLineByLine) { RunCase(); }

// Hands back the same script it was given, so a case goes on chaining the draws that follow the
// pitch.
CScriptedDraws& Pitch(CScriptedDraws& d) { return WatchedPbpFixture::QuietPitch(d); }
// Puts the quiet pitch line in front of the expected lines. Use it together with Pitch, since the
// draws and the line describe the same pitch.
Lines Pitched(const Lines& more) {
    Lines lines = {WatchedPbpFixture::kQuietPitchLine};
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

// A wild pitch (370000) opens with a draw of 5 and then one of 100, and the second is scripted
// even where it changes nothing. After a 5, Draw(1, 100) puts the ball behind the batter, while
// Draw(2, 100) leaves it way outside. After a 4, an extra coin picks 3 feet high or WAY too high.
// Three coins then word the catcher, the stop and the scoring. A passed ball (380000) opens with a
// draw of 4 and has no draw of 100, so the two scripts can't be swapped.
const CCommentCase kPitchesAway[] = {
    {"WildPitchInTheDirt", nullptr, [](CScriptedDraws& d) { Pitch(d).Draw(1, 5).Draw(2, 100).Coin(true).Coin(true).Coin(true); },
     Event(370000),
     Pitched({"it`s in the dirt ...", "Catch had no chance to get it ...", "it rolls to the backstop ...",
              "score it a wild pitch."})},
    {"WildPitchOfFiftyEightFeet", nullptr,
     [](CScriptedDraws& d) { Pitch(d).Draw(2, 5).Draw(100, 100).Coin(false).Coin(false).Coin(false); }, Event(370000),
     Pitched({"a 58 foot breaking ball ...", "Catch couldn`t get it ...", "it bounces to the screen ...",
              "a wild pitch by Arm."})},
    {"WildPitchBouncesInFront", nullptr,
     [](CScriptedDraws& d) { Pitch(d).Draw(3, 5).Draw(2, 100).Coin(true).Coin(false).Coin(true); }, Event(370000),
     Pitched({"the pitch bounces in front of the plate ...", "Catch had no chance to get it ...",
              "it bounces to the screen ...", "score it a wild pitch."})},
    {"WildPitchHighByThreeFeet", nullptr,
     [](CScriptedDraws& d) { Pitch(d).Draw(4, 5).Draw(2, 100).Coin(true).Coin(true).Coin(true).Coin(false); },
     Event(370000),
     Pitched({"it`s high by 3 feet ...", "Catch had no chance to get it ...", "it rolls to the backstop ...",
              "a wild pitch by Arm."})},
    {"WildPitchWayTooHigh", nullptr,
     [](CScriptedDraws& d) { Pitch(d).Draw(4, 5).Draw(50, 100).Coin(false).Coin(true).Coin(true).Coin(true); },
     Event(370000),
     Pitched({"it`s WAY too high ...", "Catch had no chance to get it ...", "it rolls to the backstop ...",
              "score it a wild pitch."})},
    {"WildPitchWayOutside", nullptr,
     [](CScriptedDraws& d) { Pitch(d).Draw(5, 5).Draw(2, 100).Coin(true).Coin(true).Coin(true); }, Event(370000),
     Pitched({"WAY outside ...", "Catch had no chance to get it ...", "it rolls to the backstop ...",
              "score it a wild pitch."})},
    {"WildPitchBehindTheBatterNeedsTheSecondDraw", nullptr,
     [](CScriptedDraws& d) { Pitch(d).Draw(5, 5).Draw(1, 100).Coin(true).Coin(true).Coin(true); }, Event(370000),
     Pitched({"MAN, he throws it behind the batter ...", "Catch had no chance to get it ...",
              "it rolls to the backstop ...", "score it a wild pitch."})},
    {"PassedBallInTheDirtKeepsTheBlankBeforeTheStop", nullptr,
     [](CScriptedDraws& d) { Pitch(d).Draw(1, 4).Coin(true).Coin(true).Coin(true); }, Event(380000),
     Pitched({"it`s in the dirt ...", "Catch can`t handle it ...", "it rolls to the backstop ...",
              "score it a passed ball ."})},
    {"PassedBallBouncesInFront", nullptr, [](CScriptedDraws& d) { Pitch(d).Draw(2, 4).Coin(false).Coin(false).Coin(false); },
     Event(380000),
     Pitched({"the pitch bounces in front of the plate ...", "Catch couldn`t come up with it ...",
              "it bounces to the screen ...", "a passed ball by Catch."})},
    {"PassedBallLow", nullptr, [](CScriptedDraws& d) { Pitch(d).Draw(3, 4).Coin(true).Coin(false).Coin(false); },
     Event(380000),
     Pitched({"it`s low ...", "Catch can`t handle it ...", "it bounces to the screen ...", "a passed ball by Catch."})},
    {"PassedBallHitsTheDirt", nullptr, [](CScriptedDraws& d) { Pitch(d).Draw(4, 4).Coin(false).Coin(true).Coin(true); },
     Event(380000),
     Pitched({"the pitch hits the dirt ...", "Catch couldn`t come up with it ...", "it rolls to the backstop ...",
              "score it a passed ball ."})},
};
// GoogleTest rejects duplicate names within one instantiation and names with anything but letters,
// digits and underscores, so keep the row names in that form.
INSTANTIATE_TEST_SUITE_P(PitchesAway, RarePlays, ::testing::ValuesIn(kPitchesAway), CommentCaseName);

// The event number already settles the outcome, and the draws only word it. An out (401000,
// 403000, 405000) always has the runner sliding, so no slide draw is scripted. On 400000 and
// 409000 a draw of 5 decides the slide, and on 404000 a draw of 3. Only 402000 adds a Draw(n, 3)
// after the runner stays up, where 1 beats the throw and 2 is back standing up. For the catcher's
// throw, m_priorBalls chooses the pitch: 1 tells a ball, 0 a strike.
const CCommentCase kPickoffs[] = {
    {"PitcherPicksOffTheRunnerOnFirst", nullptr, [](CScriptedDraws& d) { d.Coin(true).Coin(true).Draw(1, 5); },
     Event(401000),
     {"Arm with a quick move to first ...", "Onfirst slides back head-first ...", "First puts the tag on ...",
      "close play ...", "OUT !! And he`s picked off !!"}},
    {"ThrowOverToFirstSafeOnACloseCall", nullptr,
     [](CScriptedDraws& d) { d.Coin(false).Draw(1, 5).Coin(false).Coin(true).Draw(2, 5).Coin(true); }, Event(400000),
     {"Arm throws over to first ...", "Onfirst slides back head-first ...", "the tag ...", "OHH, a very close play ...",
      "Safe ! He just made it back."}},
    {"ThrowOverToFirstBeatenByAStep", nullptr, [](CScriptedDraws& d) { d.Coin(true).Draw(2, 5).Draw(1, 3); }, Event(402000),
     {"Arm with a quick move to first ...", "But Onfirst gets to the bag before the throw ..."}},
    {"ThrowOverToFirstBackStandingUp", nullptr, [](CScriptedDraws& d) { d.Coin(true).Draw(3, 5).Draw(2, 3); }, Event(402000),
     {"Arm with a quick move to first ...", "But Onfirst is back standing up."}},
    {"PitcherPicksOffTheRunnerOnSecond", nullptr, [](CScriptedDraws& d) { d.Coin(false).Coin(true).Draw(5, 5); },
     Event(403000),
     {"Arm turns and throws over to second ...", "Onsecond slides back head-first ...", "Short puts the tag on ...",
      "REAL close call ...", "OUT !! And he`s picked off !!"}},
    {"ThrowOverToSecondSafe", nullptr, [](CScriptedDraws& d) { d.Coin(true).Draw(1, 3).Coin(false).Coin(false).Coin(false); },
     Event(404000),
     {"Arm with a quick move to second ...", "Onsecond slides back head-first ...", "the tag ...",
      "SAFE ! That was close !"}},
    {"ThrowOverToSecondNeverBeatenByAStep", nullptr, [](CScriptedDraws& d) { d.Coin(true).Draw(2, 3); }, Event(404000),
     {"Arm with a quick move to second ...", "But Onsecond is back standing up."}},
    {"CatcherPicksOffAfterABallWithAnExclamation", [](CGame& g) { g.m_priorBalls = 1; },
     [](CScriptedDraws& d) { Pitch(d).Coin(true).Draw(3, 5).Draw(2, 5); }, Event(405000),
     Pitched({"the pitch is a ball ...", "Catch fires to first ...", "Onfirst slides back head-first ...",
              "First puts the tag on ...", "here is a close call ...", "OUT !! And he`s picked off !!", "WOW !"})},
    {"CatchersThrowAfterAStrikeBackStandingUp", [](CGame& g) { g.m_priorBalls = 0; },
     [](CScriptedDraws& d) { Pitch(d).Draw(2, 5); }, Event(406000),
     Pitched({"in there for a strike ...", "Catch fires to first ...", "But Onfirst is back standing up."})},
    {"CatchersThrowSafe", [](CGame& g) { g.m_priorBalls = 0; },
     [](CScriptedDraws& d) { Pitch(d).Draw(1, 5).Coin(true).Coin(false).Coin(true); }, Event(409000),
     Pitched({"in there for a strike ...", "Catch fires to first ...", "Onfirst slides back head-first ...",
              "First puts the tag on ...", "Safe ! He just made it back."})},
};
INSTANTIATE_TEST_SUITE_P(Pickoff, RarePlays, ::testing::ValuesIn(kPickoffs), CommentCaseName);

// Builds the setup step for a ground ball. The lambda copies the three numbers because it runs
// long after this call has returned.
std::function<void(CGame&)> Grounder(int kind, int direction, int fielder) {
    return [=](CGame& g) {
        g.m_hitQuality = kind;
        g.m_infieldDirection = direction;
        g.m_fielderPos = fielder;
    };
}

// The last digit tells which runner was hit: 190000 names the runner from second and 190001 the
// runner from first. The first case keeps the bases loaded on purpose, to show that a runner on
// first doesn't change who is called out.
const CCommentCase kRunnersHit[] = {
    {"TheRunnerFromSecondEvenWithARunnerOnFirst", Grounder(2, 3, POS_SS),
     [](CScriptedDraws& d) {
         // The inner call runs first, so the three coins are scripted before the draws for the
         // fielder's full name. Draw(1, 6) then gives the routine chance, Coin(false) names
         // Onsecond instead of "the runner", Coin(true) calls the rare play, and Draw(3, 5) is
         // "My, oh my !".
         FullFielderName(PitchAndSwing(d).Coin(true).Coin(false).Coin(true)).Draw(1, 6).Coin(false).Coin(true).Draw(3, 5);
     },
     Event(190000),
     After({"hit on the ground ...", "between third and short...", "routine chance for Sam Short ...",
            "and it hits Onsecond !!", "Rob Onsecond is OUT ! Rare play !", "My, oh my !"})},
    {"TheRunnerFromFirst", Grounder(2, 7, POS_2B),
     [](CScriptedDraws& d) {
         // This direction takes one more coin ahead of the name than the case above. Draw(2, 6)
         // gives "will have a play", Coin(true) says "the runner" without a name, and Coin(false)
         // rules him out.
         FullFielderName(PitchAndSwing(d).Coin(true).Coin(false).Coin(false).Coin(true)).Draw(2, 6).Coin(true).Coin(false);
         d.Draw(5, 5);
     },
     Event(190001),
     After({"hit on the ground ...", "to the hole in right ...", "Tom Second will have a play ...",
            "and it hits the runner !!", "So Rob Onfirst is ruled out !", "Oh Man !"})},
};
INSTANTIATE_TEST_SUITE_P(RunnerHitByBall, RarePlays, ::testing::ValuesIn(kRunnersHit), CommentCaseName);

// A liner caught diving by the shortstop, and a routine fly caught by the right fielder.
void LinerToShort(CGame& g) {
    g.m_fielderPos = POS_SS;
    g.m_hitKind = 1;
    g.m_hitQuality = 9;
    g.m_hitDirection = 3;
}
// Scripts everything up to and including the catch, and returns the script so that each case adds
// only the draws for doubling off the runner.
CScriptedDraws& LinerCaught(CScriptedDraws& d) {
    return PitchAndSwing(d).Draw(2, 2000).Coin(true).Coin(true).Coin(true).Draw(5, 10).Coin(true).Draw(3, 10);
}
// The double play line closes every such telling and has no draw of its own, so it is added here
// and not in the rows.
Lines AfterTheLiner(const Lines& more) {
    Lines lines = {"line drive ...", "between third and short ...", "Sam Short dives ...", "and he makes the catch, WOW !"};
    lines.insert(lines.end(), more.begin(), more.end());
    lines.push_back("Double play !");
    return After(lines);
}
void FlyToRight(CGame& g) {
    g.m_fielderPos = POS_RF;
    g.m_hitKind = 0;
    g.m_hitQuality = 1;
    g.m_hitDirection = 6;
    g.m_ballDepth = 0;
}
// The order is pitch and swing, two coins, the fielder's full name, Draw(1, 5) for "is there" and
// Draw(3, 7) for "he has it". Moving the name call outward would shift every later draw.
CScriptedDraws& FlyCaught(CScriptedDraws& d) {
    return FullFielderName(PitchAndSwing(d).Coin(true).Coin(false)).Draw(1, 5).Draw(3, 7);
}
Lines AfterTheFly(const Lines& more) {
    Lines lines = {"fly ball ...", "to right field ...", "Ray Right is there ...", "he has it."};
    lines.insert(lines.end(), more.begin(), more.end());
    lines.push_back("Double play !");
    return After(lines);
}

// The fourth digit from the right is the base the runner had left: 291003 is first, 292003 second,
// 293003 third. The last digit is how he was put out: 0 by the infielder himself, 1 by a flip to
// second, 2 by stepping on second, 3 by an outfielder's throw. An infielder's play takes at most
// one coin, and at third none, which is why LinerCaught stands there by itself. An outfielder's
// play takes two, the first for how the runner strayed and the second for "throws" or "fires". For
// 291003, Coin(false) and Coin(true) give "already on his way" and "throws to first".
const CCommentCase kDoubledOff[] = {
    {"InfielderTagsTheRunnerFromFirst", LinerToShort, [](CScriptedDraws& d) { LinerCaught(d).Coin(true); }, Event(291000),
     AfterTheLiner({"Onfirst is too far off the base ...", "and Short tags him out !!"})},
    {"InfielderStepsOnFirst", LinerToShort, [](CScriptedDraws& d) { LinerCaught(d).Coin(false); }, Event(291000),
     AfterTheLiner({"Onfirst is too far off the base ...", "and Short just steps on the base for the out !"})},
    {"InfielderOnlyStepsOnThird", LinerToShort, LinerCaught, Event(293000),
     AfterTheLiner({"Onthird is too far off the base ...", "and Short just steps on the base for the out !"})},
    {"InfielderFlipsToSecond", LinerToShort, [](CScriptedDraws& d) { LinerCaught(d).Coin(false); }, Event(292001),
     AfterTheLiner({"Onsecond is too far off the base ...", "and Short just flips it to second ..."})},
    {"InfielderStepsOnSecond", LinerToShort, [](CScriptedDraws& d) { LinerCaught(d).Coin(false); }, Event(292002),
     AfterTheLiner({"Onsecond is too far off the base ...", "and Short simply steps on second base..."})},
    {"OutfielderThrowsToFirst", FlyToRight, [](CScriptedDraws& d) { FlyCaught(d).Coin(false).Coin(true); }, Event(291003),
     AfterTheFly({"Onfirst was already on his way to second ...", "and Right throws to first ..."})},
    {"OutfielderFiresToSecond", FlyToRight, [](CScriptedDraws& d) { FlyCaught(d).Coin(true).Coin(false); }, Event(292003),
     AfterTheFly({"Onsecond is too far off the base ...", "and Right fires it to second ..."})},
    {"OutfielderFiresToThird", FlyToRight, [](CScriptedDraws& d) { FlyCaught(d).Coin(false).Coin(false); }, Event(293003),
     AfterTheFly({"Onthird was already on his way home ...", "and Right fires it to third ..."})},
};
INSTANTIATE_TEST_SUITE_P(DoubledOff, RarePlays, ::testing::ValuesIn(kDoubledOff), CommentCaseName);

}  // namespace
