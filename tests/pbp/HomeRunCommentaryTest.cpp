// Home runs told draw by draw: the ordinary one, the monster shot, the inside-the-park home run,
// and the remark on the distance made after the play.
#include <gtest/gtest.h>

#include "pbp/PbpFixture.h"

namespace {

using HomeRuns = BallInPlayFixture;

TEST_P(HomeRuns, ToldLineByLine) { RunCase(); }

// The returned function holds its own copy of the distance, since the table runs it after this
// call has ended.
std::function<void(CGame&)> Feet(int feet) {
    return [feet](CGame& g) { g.m_homeRunFeet = feet; };
}
void Distance(CGame& g) { g.CommentHomeRunDistance(); }

// The coin is taken even past 400 feet, where the distance is quoted either way: at 401 a false
// coin is followed by Draw(2, 5), which picks "That one travelled". At 431 one more draw picks the
// exclamation. At 451 two coins before it choose the remark: false, true for the "loooong way" and
// false, false for "THAT IS FAR !".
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
INSTANTIATE_TEST_SUITE_P(Distance, HomeRuns, ::testing::ValuesIn(kDistances), CommentCaseName);

}  // namespace
