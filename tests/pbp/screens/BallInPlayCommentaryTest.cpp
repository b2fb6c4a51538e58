// Balls in play told draw by draw: the held phrase, the ground-ball and air-ball building blocks,
// and the outs and errors made of them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "pbp/screens/PbpFixture.h"

namespace {

using Lines = std::vector<std::string>;


using BallInPlay = BallInPlayFixture;

// The single body behind the four tables of this suite. Each row names a case, sets up the game,
// scripts the random draws in the order the commentary asks for them, gives the call to make and
// lists the lines it should print. Some rows tell a whole event through Event; others call one or
// more phrase methods directly and so pin a single building block. A new case is a new row.
TEST_P(BallInPlay, ToldLineByLine) { RunCase(); }


// The lambda copies the three numbers, so the returned setup can run after this call has ended.
// Rows that need more wrap it in a lambda of their own, call it first and then set the further
// fields.
std::function<void(CGame&)> Grounder(int kind, int direction, int fielder) {
    return [=](CGame& g) {
        g.m_hitQuality = kind;
        g.m_infieldDirection = direction;
        g.m_fielderPos = fielder;
    };
}
// GrounderPhrase has to come first. On a true flip it prints nothing and holds its words, and the
// direction line of GrounderChancePhrase then prints them ahead of its own.
void KindAndChance(CGame& g) {
    g.GrounderPhrase();
    g.GrounderChancePhrase();
}

// Scripts read from the inside out: in FullFielderName(d.Coin(true)).Draw(1, 6) the flip is
// scripted first, then the draws for the name, then the six-way draw. The first two rows pin the
// length at which a held phrase and its direction part. "hit hard on the ground " has 23
// characters; with the 26 of "between third and short..." that makes 49 and one line, with the 27
// of "toward the bag at third ..." it makes 50 and two lines.
const CCommentCase kGroundBlocks[] = {
    {"HeldPhraseAndDirectionOf49AreOneLine", Grounder(4, 3, POS_SS),
     [](CScriptedDraws& d) { FullFielderName(d.Coin(true).Coin(true)).Draw(1, 6); }, KindAndChance,
     {"hit hard on the ground between third and short...", "routine chance for Sam Short ..."}},
    {"HeldPhraseAndDirectionOf50AreTwoLines", Grounder(4, 1, POS_3B),
     [](CScriptedDraws& d) { FullFielderName(d.Coin(true).Coin(false)).Draw(2, 6); }, KindAndChance,
     {"hit hard on the ground ...", "toward the bag at third ...", "Ted Third will have a play ..."}},
    {"AHeldPhraseIsPrintedByEveryDirectionLineOfItsEvent", Grounder(4, 4, POS_SS),
     [](CScriptedDraws& d) {
         // The first flip holds the phrase and the second words the direction: true gives "to
         // short", false in the two calls below gives "to the left side". The 1 of 6 is the
         // routine chance.
         FullFielderName(d.Coin(true).Coin(true)).Draw(1, 6);
         FullFielderName(d.Coin(false)).Draw(1, 6);
         FullFielderName(d.Coin(false)).Draw(1, 6);
     },
     [](CGame& g) {
         KindAndChance(g);
         // Printing the held words does not use them up, so this second call puts them in front of
         // its direction again.
         g.GrounderChancePhrase();
         g.ShowCommentary(20000);  // the next event forgets it
         g.m_eventType = 8;
         g.GrounderChancePhrase();
     },
     {"hit hard on the ground to short ...", "routine chance for Sam Short ...", "hit hard on the ground to the left side ...",
      "routine chance for Sam Short ...", "to the left side ...", "routine chance for Sam Short ..."}},
    {"NoHoldStillDrawsItsFlip", [](CGame& g) {
         Grounder(10, 8, POS_1B)(g);
         // The scripted flip is true, which would hold the phrase. With this global set the phrase
         // is printed at once, but the flip is still taken from the script.
         g_pbpPhraseNoHold = 1;
     },
     [](CScriptedDraws& d) { d.Coin(true); }, [](CGame& g) { g.GrounderPhrase(); }, {"high chopper ..."}},
    {"AKindOutsideTheTableIsEmpty", Grounder(12, 8, POS_1B), [](CScriptedDraws& d) { d.Coin(false); },
     [](CGame& g) { g.GrounderPhrase(); }, {""}},
    {"RollerToThePitcherIsADribbler", Grounder(11, 5, POS_P), [](CScriptedDraws& d) { d.Coin(false); },
     [](CGame& g) { g.GrounderPhrase(); }, {"a dribbler ..."}},
    {"BrokenBatRoller", Grounder(11, 5, POS_SS), [](CScriptedDraws& d) { d.Draw(5, 5).Draw(3, 3).Coin(false); },
     [](CGame& g) { g.GrounderPhrase(); }, {"a brocken-bat grounder ..."}},
    {"ToughChance", [](CGame& g) {
         Grounder(4, 2, POS_3B)(g);
         // A tough chance takes two draws for its wording. The six-way draw of a routine chance is
         // made first, 3 of 6 here, and then 5 of 5 puts the trouble line in its place.
         g.m_hitKind = 1;
     },
     [](CScriptedDraws& d) { FullFielderName(d.Coin(true)).Draw(3, 6).Draw(5, 5); },
     [](CGame& g) { g.GrounderChancePhrase(); }, {"to third ...", "that`s trouble for Ted Third ..."}},
    {"TheCatchersChanceIsEasyEvenWhenTough", [](CGame& g) {
         Grounder(4, 5, POS_C)(g);
         // The catcher gets a third draw on top: 1 of 6, then 1 of 5 for the tough wording, and at
         // last 2 of 2, whose easy line replaces both.
         g.m_hitKind = 1;
     },
     [](CScriptedDraws& d) { d.Coin(false).Coin(true).Coin(true).Draw(5, 10).Draw(1, 6).Draw(1, 5).Draw(2, 2); },
     [](CGame& g) { g.GrounderChancePhrase(); }, {"in front of the plate ...", "easy play for Cal Catch ..."}},
    {"AHitShowsItsChanceOnlyOnItsFlip", [](CGame& g) {
         Grounder(4, 6, POS_2B)(g);
         g.m_eventType = 4;
         // For this hit there is no six-way draw. The name and the wording, 1 of 5, are drawn
         // before the flip that decides whether the chance is told, so the script has to supply
         // them although the false flip leaves only the direction line.
         g.m_eventDigit1 = 1;
     },
     [](CScriptedDraws& d) { FullFielderName(d.Coin(false)).Draw(1, 5).Coin(false); },
     [](CGame& g) { g.GrounderChancePhrase(); }, {"to the right side ..."}},
    {"ASingleGetsTheDive", [](CGame& g) {
         Grounder(4, 7, POS_2B)(g);
         g.m_eventType = 4;
         g.m_eventDigit1 = 1;
     },
     [](CScriptedDraws& d) {
         // The flip after the 1 of 5 is true here, so the chance is told and the dive follows,
         // with flips of its own.
         FullFielderName(d.Coin(false).Coin(true)).Draw(1, 5).Coin(true).Coin(true).Coin(true).Coin(false).Coin(false);
     },
     [](CGame& g) { g.GrounderChancePhrase(); },
     {"to the hole in right ...", "a difficult task for Tom Second ...", "he dives ...", "it's out of his reach ..."}},
    {"TheFirstBasemanTakesItHimself", Grounder(4, 8, POS_1B), [](CScriptedDraws& d) { d.Draw(1, 8).Coin(true); },
     [](CGame& g) { g.CommentThrow(); }, {"he steps on the bag himself ..."}},
    {"ThePitcherCoversFirst", [](CGame& g) {
         Grounder(4, 8, POS_1B)(g);
         // The draws are those of the row above, 1 of 8 and a true flip; this flag alone turns the
         // step on the bag into a throw to the pitcher.
         g.m_pitcherCoversFirst = 1;
     },
     [](CScriptedDraws& d) { d.Draw(1, 8).Coin(true); }, [](CGame& g) { g.CommentThrow(); },
     {"he throws to Arm who covers first ..."}},
    {"LongThrowAcrossTheDiamond", Grounder(4, 2, POS_3B), [](CScriptedDraws& d) { d.Draw(4, 8).Draw(1, 5); },
     [](CGame& g) { g.CommentThrow(); }, {"long throw across the diamond ..."}},
    {"OverToTheFirstBaseman", Grounder(4, 4, POS_SS), [](CScriptedDraws& d) { d.Draw(8, 8).Draw(5, 10); },
     [](CGame& g) { g.CommentThrow(); }, {"over to Fred First ..."}},
    {"BadThrowHighAtFirst", Grounder(4, 4, POS_SS),
     [](CScriptedDraws& d) { d.Draw(1, 20).Draw(3, 3).Draw(1, 5).Coin(true).Coin(false); }, [](CGame& g) { g.CommentOutAtBase(1); },
     {"the throw is high ...", "First leaps ...", "he has it ...", "First steps on the base ...", "and Bat is out at first.",
      "That`s out number two."}},
    {"NoOutCountWithTwoOut", [](CGame& g) { g.m_outs = 2; }, [](CScriptedDraws& d) { d.Draw(2, 20).Draw(3, 5).Coin(true); },
     [](CGame& g) { g.CommentOutAtBase(1); }, {"and Bat is out by a couple of steps."}},
    {"AToughOutTakesAHitAway", [](CGame& g) {
         // Makes the out a close one. The 4 of 5 gives "it'll be close", a line that a routine out
         // such as GroundOutToShort goes without.
         g.m_hitKind = 1;
         g.m_repeatFlag = 1;
     },
     [](CScriptedDraws& d) { d.Draw(2, 20).Draw(4, 5).Draw(1, 5).Draw(4, 5).Draw(2, 20).Coin(true).Coin(false).Coin(false); },
     [](CGame& g) { g.CommentOutAtBase(1); },
     {"it'll be close ...", "and they got him !!", "Man, he took a hit away from Bat !!"}},
    {"OutAtSecondWithoutAStop", [](CGame& g) { g.m_runner1 = g.m_batter; }, [](CScriptedDraws& d) { d.Coin(false); },
     [](CGame& g) { g.CommentOutAtBase(2); }, {"Bat is retired at second base"}},
};
// gtest asks CommentCaseName for the name of each test. Within a suite these names must differ and
// may hold only letters, digits and underscores, so a row's name has to keep to that.
INSTANTIATE_TEST_SUITE_P(GroundBlocks, BallInPlay, ::testing::ValuesIn(kGroundBlocks), CommentCaseName);

// Besides the four arguments this writes event type 9. A row that tells another type must assign
// it after calling this setup, or the 9 overwrites it.
std::function<void(CGame&)> AirBall(int difficulty, int depth, int direction, int fielder) {
    return [=](CGame& g) {
        g.m_eventType = 9;
        g.m_hitKind = difficulty;
        g.m_ballDepth = depth;
        g.m_hitDirection = direction;
        g.m_fielderPos = fielder;
    };
}
void Catch(CGame& g) { g.CommentGreatCatch(); }

// The rows for CommentFielderPursuit show that the range of its wording draw depends on the ball:
// 6 for difficulty 1, 5 for a routine fly at depth 3, and 7 for the catcher's pop-up in the next
// table. A ball in direction 8 also brings a second outfielder, who is waved off; one in direction
// 7 stops after the first man.
const CCommentCase kAirBlocks[] = {
    {"APopUpBehindThePlate", [](CGame& g) {
         AirBall(0, 0, 4, POS_C)(g);
         g.m_hitQuality = 8;
     },
     [](CScriptedDraws& d) { d.Coin(true); },
     [](CGame& g) {
         g.FlyBallPhrase();
         g.FlyDirectionPhrase();
     },
     {"popped up behind the plate ..."}},
    {"NoDirectionNoLineNotEvenTheHeldPhrase", [](CGame& g) {
         AirBall(0, 0, 0, POS_SS)(g);
         // Has to follow AirBall, which has just written 9 here.
         g.m_eventType = 26;
         g.m_hitQuality = 1;
     },
     [](CScriptedDraws& d) { d.Coin(true).Coin(true); },
     [](CGame& g) {
         // The phrase is held, but direction 0 gives the shortstop no direction line to carry it,
         // so nothing is printed. For the catcher it is different: PopUpToTheCatcher has direction
         // 0 as well and still gets "behind the plate ...".
         g.FlyBallPhrase();
         g.FlyDirectionPhrase();
     },
     {}},
    {"DeepToLeftHasNoBlankBeforeTheDots", AirBall(0, 3, 2, POS_LF), [](CScriptedDraws& d) { d.Coin(false).Coin(false); },
     [](CGame& g) {
         g.m_hitQuality = 0;
         // A false flip prints the phrase at once, so the direction gets a line of its own.
         g.FlyBallPhrase();
         g.FlyDirectionPhrase();
     },
     {"this one`s lifted ...", "to deep left field..."}},
    {"OverTheShoulder", AirBall(2, 3, 4, POS_CF),
     [](CScriptedDraws& d) {
         d.Draw(1, 8).Coin(false).Coin(false).Coin(true).Coin(true).Coin(true).Coin(true).Coin(true).Coin(true).Draw(1, 10);
     },
     Catch, {"he is at the wall ...", "and he makes an over the shoulder catch !!", "Drusko style !", "Good hustle !"}},
    {"HomeRunTakenAway", [](CGame& g) {
         AirBall(2, 3, 4, POS_CF)(g);
         // Range 4 at the position played brings a 20-way draw into this catch, and 1 of 20 takes
         // the home run away.
         g.FielderAt(POS_CF)->m_range[POS_CF] = 4;
     },
     [](CScriptedDraws& d) { d.Draw(1, 8).Coin(true).Coin(true).Coin(false).Coin(true).Draw(1, 20).Coin(true); }, Catch,
     {"Center is at the track ...", "he leaps ...", "WOW, HE HAS IT !", "He robbed Bat of a homer !!!",
      "That will make the highlight reel !"}},
    {"RangeThreeTakesNoHomeRunAway", [](CGame& g) {
         AirBall(2, 3, 4, POS_CF)(g);
         // The first five draws match the row above. At range 3 the 20-way draw is not made at
         // all; a script that held one would be out of step from there on.
         g.FielderAt(POS_CF)->m_range[POS_CF] = 3;
     },
     [](CScriptedDraws& d) { d.Draw(1, 8).Coin(true).Coin(true).Coin(false).Coin(true).Coin(false).Draw(5, 10); }, Catch,
     {"Center is at the track ...", "he leaps ...", "and an amazing catch !!"}},
    {"ARunningCatchTakesAHitAway", [](CGame& g) {
         AirBall(1, 0, 6, POS_RF)(g);
         g.m_repeatFlag = 1;
     },
     [](CScriptedDraws& d) { d.Draw(4, 8).Coin(true).Draw(3, 10); }, Catch,
     {"he makes a nice running catch.", "Man, he took a hit away from Bat !!"}},
    {"RoutineCatch", AirBall(0, 0, 6, POS_RF), [](CScriptedDraws& d) { d.Draw(7, 7); }, Catch, {"and he grabs it."}},
    {"ASecondOutfielderInTheGap", AirBall(1, 0, 8, POS_CF),
     [](CScriptedDraws& d) { FullFielderName(d).Draw(1, 6).Draw(1, 5).Draw(2, 4).Draw(5, 10).Coin(true).Draw(5, 10); },
     [](CGame& g) { g.CommentFielderPursuit(); },
     {"Cy Center is after it ...", "Lou Left is also going for it ...", "but Cy Center waves him off ..."}},
    {"NoSecondOutfielderDownTheLine", AirBall(1, 0, 7, POS_RF), [](CScriptedDraws& d) { FullFielderName(d).Draw(6, 6); },
     [](CGame& g) { g.CommentFielderPursuit(); }, {"here comes Ray Right ..."}},
    {"ARoutineDeepFly", AirBall(0, 3, 4, POS_CF),
     [](CScriptedDraws& d) { FullFielderName(d).Draw(2, 5).Coin(false).Coin(false).Coin(true).Coin(false).Coin(true); },
     [](CGame& g) { g.CommentFielderPursuit(); }, {"Cy Center retreats easily ...", "he looks up ..."}},
};
INSTANTIATE_TEST_SUITE_P(AirBlocks, BallInPlay, ::testing::ValuesIn(kAirBlocks), CommentCaseName);


// Rows that start with a pitch use PitchAndSwing in the script and After around the expected
// lines, and the two go together. Events 133000, 134000 and 270004 tell only of a runner or a
// throw and use neither.
const CCommentCase kPlays[] = {
    {"GroundOutToShort", Grounder(2, 4, POS_SS),
     [](CScriptedDraws& d) {
         // A whole ground ball takes one more flip ahead of those for holding and direction. The
         // 2000-way draw belongs to event 80000: the tag row below has it too, the double play and
         // the errors do not. On the throw, 2 of 20 arrives without trouble, where 1 of 20 in
         // BadThrowHighAtFirst sends it high. The last flip, false, leaves out the count of outs
         // that a true one adds in that row.
         FullFielderName(PitchAndSwing(d).Draw(2, 2000).Coin(false).Coin(false).Coin(true)).Draw(1, 6).Draw(1, 8).Draw(1, 8).Draw(2, 20).Draw(1, 5).Coin(false);
     },
     Event(80000),
     After({"he hits it on the ground ...", "to short ...", "routine chance for Sam Short ...", "he fields it ...",
            "the throw to first ...", "and Bat is out at first."})},
    {"FirstBasemanTagsTheBatter", [](CGame& g) {
         Grounder(8, 9, POS_1B)(g);
         // The play ends with the tag, so the script holds no draws for a throw or for the out at
         // first.
         g.m_firstBasemanAlone = 1;
     },
     [](CScriptedDraws& d) {
         FullFielderName(PitchAndSwing(d).Draw(2, 2000).Coin(true).Coin(false).Coin(true)).Draw(1, 6).Draw(2, 5).Draw(5, 10).Draw(2, 8);
     },
     Event(80000),
     After({"slow bouncer ...", "down the first-base line ...", "routine chance for Fred First ...", "Fred First comes in ...",
            "he picks it up ...",
            "he tags Bat for the out."})},
    {"DoublePlayTryBrokenUpBySpeed", [](CGame& g) {
         Grounder(1, 4, POS_SS)(g);
         g.m_fielderPos2 = POS_2B;
         g.m_throwTarget = 2;
         // The lines put the batter's escape down to his running: one out at second, then no play
         // at first.
         g.m_batter->m_speed = 5;
     },
     [](CScriptedDraws& d) {
         FullFielderName(PitchAndSwing(d).Coin(true).Coin(false).Coin(true)).Draw(1, 6).Draw(1, 4).Draw(1, 8).Draw(4, 5).Coin(true);
         d.Draw(1, 3).Coin(false).Coin(false).Coin(true).Coin(false);
     },
     Event(176413),
     After({"it`s a ground ball ...", "to short ...", "routine chance for Sam Short ...", "could be a double play ...",
            "he fields it ...", "throws to second ...", "for one ...", "but they have no play on Bat,",
            "he was flying down the basepath ...", "but they got one."})},
    {"InfieldErrorQuotesTheCountAtThePosition", [](CGame& g) {
         Grounder(1, 6, POS_2B)(g);
         // The count is quoted as it stands, 1 giving "1st", so it must already include the error
         // being told. It is read for the position played, second base here, and is not a total
         // over all positions.
         g.FielderAt(POS_2B)->m_fielding[POS_2B].m_errors = 1;
     },
     [](CScriptedDraws& d) {
         FullFielderName(PitchAndSwing(d).Coin(true).Coin(false).Coin(false)).Draw(1, 6).Coin(false).Coin(true).Draw(3, 4).Draw(5, 10);
     },
     Event(251000),
     After({"it`s a ground ball ...", "to the right side ...", "routine chance for Tom Second ...",
            "he cannot handle it !!", "Tom Second commits his 1st error at 2B this year."})},
    {"PostseasonErrorsQuoteNoCount", [](CGame& g) {
         Grounder(1, 6, POS_2B)(g);
         // With this set the error line quotes no count, and the draws after the chance differ
         // from those of the row above.
         g.m_countedPostseason = 1;
     },
     [](CScriptedDraws& d) {
         FullFielderName(PitchAndSwing(d).Coin(true).Coin(false).Coin(false)).Draw(1, 6).Coin(true).Draw(4, 4).Draw(2, 2);
     },
     Event(251000),
     After({"it`s a ground ball ...", "to the right side ...", "routine chance for Tom Second ...", "he bobbles it !",
            "That is an error by Second."})},
    {"PopUpToTheCatcher", [](CGame& g) {
         AirBall(0, 0, 0, POS_C)(g);
         g.m_hitQuality = 8;
     },
     [](CScriptedDraws& d) { FullFielderName(PitchAndSwing(d).Coin(false)).Draw(3, 7); }, Event(90000),
     After({"popped up ...", "behind the plate ...", "Cal Catch is waiting for it ...", "he has it."})},
    {"RunnerScores", [](CGame& g) { g.m_eventRunner = g.m_batter; }, [](CScriptedDraws& d) { d.Draw(5, 10); }, Event(133000),
     {"Al Bat scores."}},
    {"RunnerAdvanceOutsideTheDigits", nullptr, [](CScriptedDraws&) {}, Event(134000), {}},
    {"WildThrowHome", [](CGame& g) {
         g.m_fielderPos = POS_RF;
         // The line about sending the runner home takes its name from here, so the row has to set
         // it.
         g.m_eventRunner = g.m_batter;
     },
     [](CScriptedDraws& d) { d.Coin(false).Coin(true).Coin(true).Coin(false); }, Event(270004),
     {"they are sending Bat home ...", "Right throws home ...", "terrible throw !!",
      "It goes all the way to the backstop ...", "and the runners will advance !", "That is an error by Right."}},
};
INSTANTIATE_TEST_SUITE_P(Plays, BallInPlay, ::testing::ValuesIn(kPlays), CommentCaseName);

// After the swing a four-way draw picks the form of a ground single. 1 of 4 gives the short form,
// with kind and direction run together in one line; 2 of 4 in the next row gives the long one,
// which goes through kind, direction and chance like a ground out.
const CCommentCase kHits[] = {
    {"ShortFormGroundSingle", Grounder(4, 5, POS_SS),
     [](CScriptedDraws& d) { PitchAndSwing(d).Draw(1, 4).Draw(3, 4).Draw(4, 5).Draw(2, 4).Draw(4, 5); }, Event(41060),
     After({"there`s a single ...", "a hot smash straight up the middle ...", "Short couldn`t reach that one ..."})},
    {"LongFormGroundSingleDownTheLineIsCutOff", [](CGame& g) {
         Grounder(5, 1, POS_3B)(g);
         // The man who cuts the ball off. m_fielderPos stays with the infielder who had the first
         // chance at it.
         g.m_fielderPos2 = POS_LF;
         // On a hit this flag adds the remark about a better fielder. On an out, as in
         // AToughOutTakesAHitAway and ARunningCatchTakesAHitAway, it adds praise for the hit taken
         // away.
         g.m_repeatFlag = 1;
     },
     [](CScriptedDraws& d) {
         FullFielderName(PitchAndSwing(d).Draw(2, 4).Coin(true).Coin(false).Coin(true)).Draw(1, 5).Coin(false).Draw(3, 3).Coin(false).Coin(true);
     },
     Event(41050),
     After({"grounded hard ...", "down the third-base line ...", "a difficult task for Ted Third ...",
            "it bounces into left field for a base-hit.", "Maybe a better fielder would have made that play.",
            "Left cut that one off nicely."})},
    {"InfieldSingleOffThePitcher", [](CGame& g) { g.m_fielderPos = POS_P; },
     [](CScriptedDraws& d) { PitchAndSwing(d).Draw(2, 300).Coin(true).Coin(false).Draw(3, 3); }, Event(43019),
     After({"line drive ...", "it hits Arm !!", "it bounces to Short ...", "he picks it up ...", "but he has no play.",
            "An infield-hit for Bat !"})},
    {"LinerOverTheSecondBaseman", [](CGame& g) { g.m_hitDirection = 5; },
     [](CScriptedDraws& d) {
         PitchAndSwing(d).Draw(60, 100).Coin(true).Coin(true).Draw(1, 3).Coin(false).Draw(5, 10).Coin(false).Coin(false).Coin(true);
     },
     Event(42000),
     After({"line drive ...", "over the second baseman ...", "Tom Second jumps ...", "he cannot get it ...",
            "it is a clean single."})},
    {"GroundRuleDoubleEndsWithTheCall", [](CGame& g) {
         AirBall(4, 3, 5, POS_CF)(g);
         // Set after AirBall so that its 9 does not stand; this row tells a double. The held "well
         // hit" and its direction come to 33 characters and share a line.
         g.m_eventType = 5;
         g.m_hitQuality = 3;
     },
     [](CScriptedDraws& d) { FullFielderName(PitchAndSwing(d).Coin(true).Coin(true)).Coin(false); }, Event(51000),
     After({"well hit to deep right-center ...", "it is over his head ...", "and it bounces over the wall ...",
            "man, a ground-rule double !!"})},
    {"TripleDownTheFirstBaseLineWithTheRelay", [](CGame& g) {
         g.m_hitQuality = 4;
         g.FielderAt(POS_RF)->m_gamePosition = POS_RF;
     },
     [](CScriptedDraws& d) {
         PitchAndSwing(d).Coin(true).Coin(false).Coin(true).Coin(true).Coin(false).Coin(true).Coin(true).Coin(false);
         // Words the close call at third: 3 of 5 is "here is a close call ...", as it is for the
         // play at the plate in the bunt tables.
         d.Draw(3, 5);
     },
     Event(62200),
     After({"hit hard on the ground ...", "down the first-base line ...", "it is out of the reach of First ...",
            "it is down into the corner ...", "Bat is around second ...", "he is heading for third ...",
            "Right throws it to third ...", "Second with the relay ...", "Bat slides ...", "the tag ...",
            "here is a close call ...", "SAFE !!! Triple !"})},
    {"IntoSecondStandingUp", [](CGame& g) { g.m_fielderPos = POS_LF; }, [](CScriptedDraws& d) { d.Draw(8, 10).Coin(false).Coin(true); },
     Event(420000), {"Lou Left just brings it back in ...", "Bat coasts into second standing up."}},
};
INSTANTIATE_TEST_SUITE_P(Hits, BallInPlay, ::testing::ValuesIn(kHits), CommentCaseName);

}  // namespace
