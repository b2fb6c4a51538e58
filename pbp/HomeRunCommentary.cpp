// The home run: the ordinary one with the outfielder at the wall, the monster shot and the
// inside-the-park home run; and the remark on how far it went, made after the play.
#include "core/Helpers.h"
#include "game/Game.h"
#include "model/Player.h"
#include "pbp/PbpText.h"

namespace {

// A home run is told as a list of lines, each of which may be:
//   "a|b"   one coin flip between two texts, true the first;
//   "?text" the text when a coin flip is true;
//   "@w"    the fielder at the wall, said in one of three ways;
//   "@j"    a coin flip and, when it is true and the wall there is low enough to reach over, the leap;
//   "@d"    the ball's direction;
//   "!?"    an exclamation on a coin flip, "!" one always.
// Within a text "@f" is the fielder's last name and "@b" the batter's.
constexpr int kMaxLines = 11;
using CHomeRunLines = const char* const[kMaxLines];

constexpr CHomeRunLines kInsideThePark = {
    "he dives ...", "but he has no play ...", "@b is on his way to third ...", "the ball takes a tricky hop at the wall ...",
    "@b is around third ...", "@f finally gets it and throws home ...", "but it is late !!! Inside-the-park-homer !!", "!"};
constexpr CHomeRunLines kOffTheHead = {"@f is near the wall ...", "OH MY GOD,", "it hit his head and bounced over the wall !!!",
                                       "I don`t believe what I just saw !", "A 'Velmarin'-Play !! WOW."};
constexpr CHomeRunLines kOrdinary[] = {
    {"but he is just a spectator.", "GONE !!! It`s a homer !!", "!?"},
    {"but he will not catch this one !", "It is a homerun !!", "!?"},
    {"@w", "@j", "but it is over the wall !!", "HOMERUN !!", "!?"},
    {"@w", "but it`s in the stands !", "!?"},
    {"it`s going ...", "going ...", "gone ...", "!?"},
    {"@w", "but he just watches it go !|but he just turns and watches it go !", "!?"},
    {"@w", "but it clears the wall !", "!?"},
    {"it is back ...", "back ...", "back ...", "outta here !!", "!?"},
    {"hey, it will leave the yard ...", "it`s back ...", "back ...", "outta here !!|GONE !!", "!?"},
    {"this one is long enough ...", "IT IS GONE !!", "!?"},
};
constexpr CHomeRunLines kMonsterShots[] = {
    {"THAT", "BALL", "IS", "GONE !!", "Man, he chrushed that pitch !", "?The outfielder @f didn`t even move.", "!?"},
    {"and hammered ...", "@d", "he got all of that one ...", "this one won`t even come down !!", "?What a shot !", "!?"},
    {"and hammered ...", "@d", "oh Lordy, where will this one land ? Hawaii ?", "Back ...", "back ...", "back ...",
     "GONE !", "A monster-shot !", "!?"},
    {"and belted ...", "@d", "HIGH ...", "DEEP ...", "GONE !", "No doubt about that one !", "!?"},
    {"it`s ripped ...", "@d", "this will be a souvenir !!", "?He really got all of that pitch.", "!?"},
    {"there`s a bomb ...", "@d", "WAY back ...", "outta here !!|GONE !!", "!?"},
    {"there it goes ...", "@d", "and ...", "he can ...", "TOUCH `EM ALL !!", "!?"},
    {"there is a drive ...", "@d", "oh man, lets watch this one ...", "going ...", "going ...", "GONE !!!"},
    {"OH OH, watch out !", "he belted it ...", "@d", "and it is way out of here !!", "!?"},
    {"he chrushes it ...", "@d", "A TOWERING SHOT !!", "WAY BACK ...", "kiss it good bye !", "!?"},
};
constexpr int kVariants = 10;
constexpr int kHeadBounceOdds = 60000;
constexpr int kLeapableWall = 11;  // feet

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

void CGame::CommentHomeRun() {
    PitchAndSwing();
    if (m_eventDigit4 == 1) {
        CommentHomeRunFlight();
        ShowHomeRunLines(kInsideThePark);
        return;
    }
    if (m_eventDigit2 != 0) {
        ShowHomeRunLines(kMonsterShots[RandomRange(kVariants) - 1]);
        return;
    }
    CommentHomeRunFlight();
    if (RandomRange(kHeadBounceOdds) == 1) {
        ShowHomeRunLines(kOffTheHead);
        return;
    }
    ShowHomeRunLines(kOrdinary[RandomRange(kVariants) - 1]);
    if (m_batter && m_batter->m_isPitcher) ShowPbpLine("Hey, pitchers aren`t supposed to do this !");
}

// The ball on its way out and the outfielder going back for it, hard or easy on a coin flip.
void CGame::CommentHomeRunFlight() {
    FlyBallPhrase();
    m_ballDepth = 3;
    FlyDirectionPhrase();
    m_hitKind = CoinFlip() ? 1 : 2;
    CommentFielderPursuit();
}

void CGame::ShowHomeRunLines(const char* const* lines) {
    const CString fielder = LastNameOf(FielderAt(m_fielderPos));
    const CString batter = LastNameOf(m_batter);
    const auto names = [&](char key) { return key == 'f' ? fielder : batter; };
    for (int i = 0; i < kMaxLines && lines[i]; ++i) {
        const CString line = lines[i];
        if (line == "@w") {
            ShowWallLine(fielder);
        } else if (line == "@j") {
            if (CoinFlip() && WallHeight(m_hitDirection) < kLeapableWall) ShowPbpLine("he leaps ...");
        } else if (line == "@d") {
            FlyDirectionPhrase();
        } else if (line == "!?") {
            if (CoinFlip()) Exclaim();
        } else if (line == "!") {
            Exclaim();
        } else if (line[0] == '?') {
            if (CoinFlip()) ShowPbpLine(FillLine(lines[i] + 1, names));
        } else if (const int bar = line.Find('|'); bar >= 0) {
            ShowPbpLine(CoinFlip() ? line.Left(bar) : line.Mid(bar + 1));
        } else {
            ShowPbpLine(FillLine(lines[i], names));
        }
    }
}
