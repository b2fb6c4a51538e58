// Home runs told draw by draw: the ordinary one, the monster shot, the inside-the-park home run,
// and the remark on the distance made after the play.
#include <gtest/gtest.h>

#include "pbp/screens/PbpFixture.h"

namespace {

using Lines = std::vector<std::string>;
using HomeRuns = BallInPlayFixture;

// The body runs once for each row of kDistances and kHomeRuns. A row holds its name, a setup for
// the game, the scripted draws, the call or event to play, and the lines expected. The draws stand
// in the order in which the commentary asks for them, so an added or dropped flip in the told code
// shifts the draws behind it.
TEST_P(HomeRuns, ToldLineByLine) { RunCase(); }

// The distance is captured by value, because the closure is stored in a static table and runs long
// after this function has returned.
std::function<void(CGame&)> Feet(int feet) {
    return [feet](CGame& g) { g.m_homeRunFeet = feet; };
}
// Calls the remark directly, without a pitch before it, so the scripts in kDistances start with
// the remark's own flip.
void Distance(CGame& g) { g.CommentHomeRunDistance(); }

// The rows sit on both sides of the limits. At 400 feet the flip decides whether anything is said;
// at 401 the flip is still drawn, but false no longer silences the line. A draw of 1 to 5 then
// picks the wording. The 431 row adds one exclamation draw, and the rows from 451 up put two flips
// before it: false and true give "MAN, that is a loooong way !", false and false give "THAT IS FAR
// !".
const CCommentCase kDistances[] = {
    {"FourHundredFeetGoUnsaidOnAFalseFlip", Feet(400), [](CScriptedDraws& d) { d.Coin(false); }, Distance, {}},
    {"FourHundredFeetAreQuotedOnATrueFlip", Feet(400), [](CScriptedDraws& d) { d.Coin(true).Draw(1, 5); }, Distance,
     {"That ball landed about 400 feet from home plate !"}},
    {"FourHundredAndOneFeetAreAlwaysQuoted", Feet(401), [](CScriptedDraws& d) { d.Coin(false).Draw(2, 5); }, Distance,
     {"That one travelled 401 feet."}},
    {"FourHundredAndThirtyOneFeetGetAnExclamation", Feet(431),
     [](CScriptedDraws& d) { d.Coin(false).Draw(3, 5).Draw(2, 5); }, Distance,
     {"This one is measured at 431 feet.", "WOW !"}},
    {"FourHundredAndFiftyOneFeetAreALongWay", Feet(451),
     [](CScriptedDraws& d) { d.Coin(false).Draw(4, 5).Coin(false).Coin(true).Draw(1, 5); }, Distance,
     {"How far did it go ? 451 feet !", "MAN, that is a loooong way !", "Holy Cow !!"}},
    {"TheLastOfTheLongWays", Feet(480),
     [](CScriptedDraws& d) { d.Coin(true).Draw(5, 5).Coin(false).Coin(false).Draw(5, 5); }, Distance,
     {"The distance on that one is 480 feet.", "THAT IS FAR !", "Oh Man !"}},
};
// Two tables feed the same TEST_P, so each needs a prefix of its own, and gtest demands that the
// names within one table are unique.
INSTANTIATE_TEST_SUITE_P(Distance, HomeRuns, ::testing::ValuesIn(kDistances), CommentCaseName);

// A drive to deep center field with Cy Center going back; the wall out there is 10 feet high.
std::function<void(CGame&)> ToCenter(int wallFeet = 10, bool pitcherBats = false) {
    return [=](CGame& g) {
        g.m_fielderPos = POS_CF;
        g.m_hitDirection = 4;
        g.m_hitQuality = 1;
        g.m_ballDepth = 3;
        // The height decides whether he can leap: the row at 10 feet has "he leaps ...", while the
        // one at 11 feet goes on without it and uses one flip less.
        g.m_park->m_wallHeights[3] = int16_t(wallFeet);
        // Written in both cases, so a row without a batting pitcher doesn't depend on what the
        // fixture left there.
        g.m_batter->m_isPitcher = pitcherBats ? 1 : 0;
    };
}
// "fly ball to deep center field ..." and Cy Center going back, hard (difficulty 1) on a flip.
CScriptedDraws& GoingBack(CScriptedDraws& d) { return FullFielderName(d.Coin(true).Coin(true).Coin(true)).Coin(true); }
// What the draws of GoingBack produce; a row that uses them lists only the lines that follow.
const Lines kGoingBack = {"fly ball to deep center field ...", "Cy Center is going back ..."};
// The first list is taken by value, so the shared kGoingBack stays unchanged when lines are
// appended. After is applied here to the joined list; rows that don't use Then call it themselves.
Lines Then(Lines lines, const Lines& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return After(lines);
}

// The ball off the fielder's head is a draw of 1 in 60,000; 3 is the lowest other value the
// generator gives.
constexpr int kNoBounce = 3;

// In the rows where he goes back on the ball, the draw of 60,000 comes before the draw of 10 that
// picks the ending. The monster shots skip the fielder's draws and start with a draw of 10 right
// after the swing.
const CCommentCase kHomeRuns[] = {
    {"OrdinaryOverALowWallWithTheLeap", ToCenter(10, true),
     [](CScriptedDraws& d) {
         // After the draw of 3 the first flip picks "near the wall" over "at the track". The last
         // flip is true and so brings the draw of 3 in 5, "My, oh my !". The pitcher's line then
         // follows without a draw.
         GoingBack(PitchAndSwing(d)).Draw(kNoBounce, 60000).Draw(3, 10).Coin(false).Coin(true).Coin(true).Coin(true).Draw(3, 5);
     },
     Event(74080),
     Then(kGoingBack, {"Center is near the wall ...", "he leaps ...", "but it is over the wall !!", "HOMERUN !!", "My, oh my !",
                       "Hey, pitchers aren`t supposed to do this !"})},
    {"NoLeapOverAnElevenFootWall", ToCenter(11, false),
     [](CScriptedDraws& d) { GoingBack(PitchAndSwing(d)).Draw(kNoBounce, 60000).Draw(3, 10).Coin(true).Coin(true).Coin(false); },
     Event(74080), Then(kGoingBack, {"Center is at the track ...", "but it is over the wall !!", "HOMERUN !!"})},
    {"TheSpectator", ToCenter(10, true),
     [](CScriptedDraws& d) { GoingBack(PitchAndSwing(d)).Draw(kNoBounce, 60000).Draw(1, 10).Coin(false); }, Event(74080),
     Then(kGoingBack,
          {"but he is just a spectator.", "GONE !!! It`s a homer !!", "Hey, pitchers aren`t supposed to do this !"})},
    {"HeTurnsAndWatchesItGo", ToCenter(10, false),
     [](CScriptedDraws& d) {
         // The last flip asks for an exclamation, and 4 in 5 is "Unbelievable !"; with a false
         // flip there would be no fifth draw.
         GoingBack(PitchAndSwing(d)).Draw(kNoBounce, 60000).Draw(6, 10).Coin(false).Coin(false).Coin(false).Coin(true).Draw(4, 5);
     },
     Event(74080),
     Then(kGoingBack, {"Center is at the warning track ...", "but he just turns and watches it go !", "Unbelievable !"})},
    {"LeavingTheYard", ToCenter(10, false),
     [](CScriptedDraws& d) { GoingBack(PitchAndSwing(d)).Draw(kNoBounce, 60000).Draw(9, 10).Coin(true).Coin(false); }, Event(74080),
     Then(kGoingBack, {"hey, it will leave the yard ...", "it`s back ...", "back ...", "outta here !!"})},
    {"OffTheFieldersHeadWithoutThePitcherLine", ToCenter(10, true),
     [](CScriptedDraws& d) {
         // The third flip is false here, where GoingBack has true, which turns "is going back"
         // into "has to hurry"; the draw of 1 in 4 then words how he runs.
         FullFielderName(PitchAndSwing(d).Coin(true).Coin(true).Coin(false)).Draw(1, 4).Coin(false).Coin(false);
         // The one value that sends the ball off his head. Nothing is drawn after it, and the
         // pitcher's line stays away although ToCenter made the batter a pitcher.
         d.Draw(1, 60000);
     },
     Event(74080),
     Then({"fly ball to deep center field ...", "Cy Center has to hurry ...", "he races back ..."},
          {"Center is near the wall ...", "OH MY GOD,", "it hit his head and bounced over the wall !!!",
           "I don`t believe what I just saw !", "A 'Velmarin'-Play !! WOW."})},
    {"InsideTheParkEndsWithAnExclamationAndNoPitcherLine", ToCenter(10, true),
     [](CScriptedDraws& d) { FullFielderName(PitchAndSwing(d).Coin(false).Coin(false).Coin(true)).Coin(true).Draw(2, 5); },
     Event(74081),
     After({"here is a flyball ...", "to deep center field ...", "Cy Center is going back ...", "he dives ...",
            "but he has no play ...", "Bat is on his way to third ...", "the ball takes a tricky hop at the wall ...",
            "Bat is around third ...", "Center finally gets it and throws home ...",
            "but it is late !!! Inside-the-park-homer !!", "WOW !"})},
    {"MonsterShotTheOutfielderDidNotMove", ToCenter(10, true),
     [](CScriptedDraws& d) { PitchAndSwing(d).Draw(1, 10).Coin(true).Coin(true).Draw(5, 5); }, Event(74180),
     After({"THAT", "BALL", "IS", "GONE !!", "Man, he chrushed that pitch !", "The outfielder Center didn`t even move.",
            "Oh Man !"})},
    {"MonsterShotADriveHasNoExclamation", ToCenter(), [](CScriptedDraws& d) { PitchAndSwing(d).Draw(8, 10); }, Event(74180),
     After({"there is a drive ...", "to deep center field ...", "oh man, lets watch this one ...", "going ...", "going ...",
            "GONE !!!"})},
    {"MonsterShotABomb", ToCenter(), [](CScriptedDraws& d) { PitchAndSwing(d).Draw(6, 10).Coin(false).Coin(false); },
     Event(74180), After({"there`s a bomb ...", "to deep center field ...", "WAY back ...", "GONE !!"})},
    {"MonsterShotToHawaii", ToCenter(), [](CScriptedDraws& d) { PitchAndSwing(d).Draw(3, 10).Coin(true).Draw(1, 5); },
     Event(74180),
     After({"and hammered ...", "to deep center field ...", "oh Lordy, where will this one land ? Hawaii ?", "Back ...",
            "back ...", "back ...", "GONE !", "A monster-shot !", "Holy Cow !!"})},
};
INSTANTIATE_TEST_SUITE_P(HomeRun, HomeRuns, ::testing::ValuesIn(kHomeRuns), CommentCaseName);

}  // namespace
