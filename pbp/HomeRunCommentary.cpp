// The home run: the ordinary one with the outfielder at the wall, the monster shot and the
// inside-the-park home run; and the remark on how far it went, made after the play.
#include "core/Helpers.h"
#include "game/Game.h"
#include "pbp/PbpText.h"

namespace {

// "@d" is the distance in feet.
constexpr const char* kDistanceLines[] = {
    "That ball landed about @d feet from home plate !", "That one travelled @d feet.",
    "This one is measured at @d feet.", "How far did it go ? @d feet !", "The distance on that one is @d feet."};
constexpr const char* kLongWays[] = {"A tape-measure shot !!", "MAN, that is a loooong way !", "THAT IS FAR !"};

// Shorter home runs get their distance quoted only now and then; long ones always, the longest
// with a remark and an exclamation.
constexpr int kQuotedFeet = 400;
constexpr int kExclaimedFeet = 430;
constexpr int kFarFeet = 450;

}  // namespace

void CGame::CommentHomeRunDistance() {
    if (!CoinFlip() && m_homeRunFeet <= kQuotedFeet) return;
    const CString feet = IntToText(m_homeRunFeet);
    ShowPbpLine(FillLine(kDistanceLines[RandomRange(5) - 1], [&feet](char) { return feet; }));
    if (m_homeRunFeet > kFarFeet) ShowPbpLine(kLongWays[CoinFlipsInTurn(3)]);
    if (m_homeRunFeet > kExclaimedFeet) Exclaim();
}
