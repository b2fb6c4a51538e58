// Plays that happen seldom: the wild pitch and the passed ball, the pickoff (told although the
// simulator never tries one), the runner hit by a batted ball and the runner doubled off after a
// caught liner or fly.
#include "core/Helpers.h"
#include "game/Game.h"
#include "pbp/PbpText.h"

namespace {

// A pitch that gets away from the catcher: how he missed it and how it is scored ("@n" his name
// on the scoring line of the passed ball, the pitcher's on that of the wild pitch).
struct CPitchAway {
    const char* m_missed[2];
    const char* m_scored[2];
};
constexpr CPitchAway kWildPitch = {{"@n had no chance to get it ...", "@n couldn`t get it ..."},
                                   {"score it a wild pitch.", "a wild pitch by @n."}};
constexpr CPitchAway kPassedBall = {{"@n can`t handle it ...", "@n couldn`t come up with it ..."},
                                    {"score it a passed ball .", "a passed ball by @n."}};

constexpr const char* kWildPitches[] = {"it`s in the dirt ...", "a 58 foot breaking ball ...",
                                        "the pitch bounces in front of the plate ...", nullptr, "WAY outside ...",
                                        "MAN, he throws it behind the batter ..."};
constexpr int kHighPitch = 3;
constexpr int kBehindTheBatter = 5;
constexpr const char* kPassedBalls[] = {"it`s in the dirt ...", "the pitch bounces in front of the plate ...",
                                        "it`s low ...", "the pitch hits the dirt ..."};

// The runner doubled off by an outfielder's throw, by his base 1..3.
constexpr const char* kAlreadyGone[] = {" was already on his way to second ...", " was already on his way to third base ...",
                                        " was already on his way home ..."};
constexpr const char* kBaseNames[] = {"first", "second", "third"};

const char* Either(const char* const (&texts)[2]) { return texts[CoinFlip() ? 0 : 1]; }

void ShowPitchAway(CGame& game, const CPitchAway& play, const CString& scoredTo) {
    const CString catcher = LastNameOf(game.FielderAt(POS_C));
    game.ShowPbpLine(FillLine(Either(play.m_missed), [&](char) { return catcher; }));
    game.ShowPbpLine(CoinFlip() ? "it rolls to the backstop ..." : "it bounces to the screen ...");
    game.ShowPbpLine(FillLine(Either(play.m_scored), [&](char) { return scoredTo; }));
}

}  // namespace

void CGame::CommentWildPitch() {
    CommentPitch();
    int r = RandomRange(5) - 1;
    if (RandomRange(100) == 1) r = kBehindTheBatter;
    if (r == kHighPitch)
        ShowPbpLine(CoinFlip() ? "it`s high by 3 feet ..." : "it`s WAY too high ...");
    else
        ShowPbpLine(kWildPitches[r]);
    ShowPitchAway(*this, kWildPitch, LastNameOf(m_pitcher));
}

void CGame::CommentPassedBall() {
    CommentPitch();
    ShowPbpLine(kPassedBalls[RandomRange(4) - 1]);
    ShowPitchAway(*this, kPassedBall, LastNameOf(FielderAt(POS_C)));
}

void CGame::CommentPickoff() {
    const CString pitcher = LastNameOf(m_pitcher);
    const int throwTo = m_eventDigit1;
    const CPlayer* firstBaseman = FielderAt(POS_1B);
    if (throwTo <= 2) {
        ShowPbpLine(pitcher + (CoinFlip() ? " with a quick move to first ..." : " throws over to first ..."));
        CommentPickoffPlay(m_runner1, firstBaseman, throwTo == 1, 5, true);
    } else if (throwTo <= 4) {
        ShowPbpLine(pitcher + (CoinFlip() ? " with a quick move to second ..." : " turns and throws over to second ..."));
        CommentPickoffPlay(m_runner2, FielderAt(POS_SS), throwTo == 3, 3, false);
    } else {
        CommentPitch();
        ShowPbpLine(m_priorBalls > 0 ? "the pitch is a ball ..." : "in there for a strike ...");
        ShowPbpLine(LastNameOf(FielderAt(POS_C)) + " fires to first ...");
        CommentPickoffPlay(m_runner1, firstBaseman, throwTo == 5, 5, false);
        if (throwTo == 5) Exclaim();
    }
}

// The runner diving back and the call: out, or safe by a slide and a tag that come one time in
// safeOdds, else back without a play (beating the throw by a step only at first off the pitcher).
void CGame::CommentPickoffPlay(const CPlayer* runner, const CPlayer* cover, bool out, int safeOdds, bool beatsThrow) {
    const CString name = LastNameOf(runner);
    const auto slideAndTag = [&] {
        ShowPbpLine(name + " slides back head-first ...");
        ShowPbpLine(CoinFlip() ? LastNameOf(cover) + " puts the tag on ..." : CString("the tag ..."));
    };
    if (out) {
        slideAndTag();
        CommentClosePlay();
        ShowPbpLine("OUT !! And he`s picked off !!");
    } else if (RandomRange(safeOdds) == 1) {
        slideAndTag();
        if (CoinFlip()) CommentClosePlay();
        ShowPbpLine(CoinFlip() ? "Safe ! He just made it back." : "SAFE ! That was close !");
    } else if (beatsThrow && RandomRange(3) == 1) {
        ShowPbpLine("But " + name + " gets to the bag before the throw ...");
    } else {
        ShowPbpLine("But " + name + " is back standing up.");
    }
}

void CGame::CommentRunnerHitByBall() {
    PitchAndSwing();
    GrounderPhrase();
    GrounderChancePhrase();
    const CPlayer* runner = m_eventDigit4 == 0 ? m_runner2 : m_runner1;
    ShowPbpLine(CoinFlip() ? CString("and it hits the runner !!") : "and it hits " + LastNameOf(runner) + " !!");
    ShowPbpLine(CoinFlip() ? FullNameOf(runner) + " is OUT ! Rare play !" : "So " + FullNameOf(runner) + " is ruled out !");
    Exclaim();
}

void CGame::CommentLineDriveDoublePlay() {
    CommentFlyOut();
    const CString fielder = LastNameOf(FielderAt(m_fielderPos));
    const int base = m_eventDigit1;
    const CPlayer* runners[] = {m_runner1, m_runner2, m_runner3};
    const auto tooFarOff = [&](int onBase) { ShowPbpLine(LastNameOf(runners[onBase - 1]) + " is too far off the base ..."); };
    if (m_fielderPos < POS_LF) {
        if (m_eventDigit4 == 0 && base == 1) {
            tooFarOff(1);
            ShowPbpLine("and " + fielder + (CoinFlip() ? " tags him out !!" : " just steps on the base for the out !"));
        } else if (m_eventDigit4 == 0 && base == 3) {
            tooFarOff(3);
            ShowPbpLine("and " + fielder + " just steps on the base for the out !");
        } else if (m_eventDigit4 == 1) {
            tooFarOff(2);
            ShowPbpLine("and " + fielder + (CoinFlip() ? " throws to second ..." : " just flips it to second ..."));
        } else if (m_eventDigit4 == 2) {
            tooFarOff(2);
            ShowPbpLine("and " + fielder + (CoinFlip() ? " steps on second ..." : " simply steps on second base..."));
        }
    } else if (base >= 1 && base <= 3) {
        if (CoinFlip())
            tooFarOff(base);
        else
            ShowPbpLine(LastNameOf(runners[base - 1]) + kAlreadyGone[base - 1]);
        ShowPbpLine("and " + fielder + (CoinFlip() ? " throws to " : " fires it to ") + kBaseNames[base - 1] + " ...");
    }
    ShowPbpLine("Double play !");
}
