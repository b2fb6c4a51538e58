// Runners trying for one base more than the hit gives them: the runner going for third or home
// against the outfielder's throw or on a tag-up, the throw home cut off and played to second, and
// the batter thrown out stretching his hit. A missing fielder or runner is named by the empty text.
#include "core/Helpers.h"
#include "game/Game.h"
#include "pbp/PbpText.h"

namespace {

// The runner beats the throw by k: 0 the throw is late or off target, 1 he is by the base
// fielder before the tag, 2 the tag play, 3 (home only) the ball jarred loose in a collision.
enum { kThrowLate, kAlreadyBy, kTagPlay, kCollision };

}  // namespace

void CGame::ShowSafeCall() { ShowPbpLine(CoinFlip() ? "SAFE !!!" : "he is SAFE !!!"); }

// The caller passes its own wording, used on half of the flips; the other half gives the fixed
// line, so the two callers can differ in punctuation only.
void CGame::ShowOutCall(const char* out) { ShowPbpLine(CoinFlip() ? CString(out) : CString("he is OUT !!!")); }

// Here and in ShowThrowIn, home picks the plate and false means third; no other base is worded.
void CGame::ShowRunnerSent(const CString& runner, bool home) {
    if (home)
        ShowPbpLine(CoinFlip() ? runner + " is going home ..." : "they are sending " + runner + " home ...");
    else
        ShowPbpLine(CoinFlip() ? runner + " is going for third ..." : "they are sending " + runner + " to third ...");
}

void CGame::ShowThrowIn(const CString& fielder, bool home) {
    if (home)
        ShowPbpLine(fielder + (CoinFlip() ? " throws home ..." : " is throwing home ..."));
    else
        ShowPbpLine(fielder + (CoinFlip() ? " throws to third ..." : " is throwing to third ..."));
}

// A zero m_fielderPos2 means no relay man, and the line is then left out, so callers need no check
// of their own.
void CGame::ShowRelayLine() {
    if (m_fielderPos2 != 0) ShowPbpLine(LastNameOf(FielderAt(m_fielderPos2)) + " with the relay ...");
}

// Tells the catch, the slide and the tag but stops before the verdict: the caller must follow with
// ShowSafeCall or ShowOutCall, or the play has no result.
void CGame::CommentTagAtBase(const CString& fielder, const CString& runner) {
    ShowPbpLine(fielder + (CoinFlip() ? " takes it ..." : " has it ..."));
    ShowPbpLine(CoinFlip() ? CString("the slide ...") : runner + " slides ...");
    ShowPbpLine(CoinFlip() ? CString("the tag ...") : fielder + " put the tag on ...");
    if (CoinFlip()) CommentClosePlay();
}

// The event digits steer the telling: digit 4 is 0 for home and otherwise third, digit 3 is 1 for
// a tag-up, and digit 1 gives the result: 0 no play on him, 1 safe against the throw, 2 out. With
// digits 4, 3 and 1 at 0, 1 and 2, the runner tags up, the throw goes home and he is called out
// there.
void CGame::CommentRunnerToThirdOrHome() {
    const bool home = m_eventDigit4 == 0;
    const CString runner = LastNameOf(m_eventRunner);
    if (m_eventDigit3 == 1)
        ShowPbpLine(runner + (home ? " is tagging up ..." : " is tagging up at second ..."));
    else
        ShowRunnerSent(runner, home);

    const CString fielder = LastNameOf(FielderAt(m_fielderPos));
    const CString baseFielder = LastNameOf(FielderAt(home ? POS_C : POS_3B));
    // Both arguments are wordings for third; at home they are ignored and the run scoring is told
    // instead.
    const auto reachesBase = [&](const char* safe, const char* reaches) {
        if (home)
            ShowPbpLine(runner + (CoinFlip() ? " scores ..." : " crosses the plate ..."));
        else
            ShowPbpLine(runner + (CoinFlip() ? safe : reaches));
    };
    switch (m_eventDigit1) {
    case 0:
        // Only at home can the play end without any throw, on half of the flips. A runner to third
        // always gets the throw back in.
        if (home && !CoinFlip()) {
            ShowPbpLine("he will score without a throw.");
            break;
        }
        ShowPbpLine(fielder + " just throws it back in ...");
        reachesBase(" is safe at third ...", " reaches third ...");
        break;
    case 1: {
        ShowThrowIn(fielder, home);
        ShowRelayLine();
        // The draw of 1..3 becomes 0..2, matching the first three enum values: a 3 gives k = 2,
        // the tag play. kCollision is never drawn here.
        int k = RandomRange(3) - 1;
        // The collision replaces whatever was drawn, one time in a hundred or whenever
        // m_injuryOnPlay is set, and only at home, as its lines suit the catcher alone.
        if (home && (RandomRange(100) == 1 || m_injuryOnPlay)) k = kCollision;
        switch (k) {
        case kThrowLate:
            ShowPbpLine(CoinFlip() ? "but the throw is not in time ..." : "the throw is off target ...");
            reachesBase(" is safe ...", " reaches third safely ...");
            break;
        case kAlreadyBy:
            ShowPbpLine(baseFielder + (CoinFlip() ? " takes it ..." : " has it ..."));
            ShowPbpLine(home ? "but too late, the runner is already by him ..." : "but too late, he slid already by him ...");
            reachesBase(" is safe at third ...", " reaches third ...");
            break;
        case kTagPlay:
            CommentTagAtBase(baseFielder, runner);
            ShowSafeCall();
            // Two flips in a row make this a one in four remark.
            if (CoinFlip() && CoinFlip()) ShowPbpLine(home ? "Good slide !" : "Good slide.");
            if (CoinFlip()) Exclaim();
            break;
        // Reached by kCollision alone, since k is otherwise 0..2.
        default:
            ShowPbpLine("the throw is there in plenty of time ...");
            ShowPbpLine(baseFielder + (CoinFlip() ? " takes it ..." : " has it ..."));
            if (CoinFlip()) ShowPbpLine(runner + " knocks him down ...");
            ShowPbpLine("and the ball is loose !!!");
            ShowSafeCall();
            Exclaim();
            break;
        }
        break;
    }
    case 2:
        ShowThrowIn(fielder, home);
        // An out at third names no relay man, even when m_fielderPos2 is set.
        if (home) ShowRelayLine();
        CommentTagAtBase(baseFielder, runner);
        ShowOutCall(home ? "OUT !!!" : "Out !!!");
        if (CoinFlip()) ShowPbpLine("Good throw there by " + FullNameOf(FielderAt(m_fielderPos)) + " !");
        if (CoinFlip()) Exclaim();
        break;
    default: break;
    }
}

// Two runners are told at once: m_eventRunner goes home and draws the throw, while m_runner1
// trails him to second, where the play is made. The fielder at m_fielderPos throws and the one at
// m_fielderPos2 cuts it off.
void CGame::CommentRunnerToSecond() {
    const CString runner = LastNameOf(m_eventRunner);
    const CString trailRunner = LastNameOf(m_runner1);
    const CString cutoff = LastNameOf(FielderAt(m_fielderPos2));
    ShowRunnerSent(runner, true);
    ShowThrowIn(LastNameOf(FielderAt(m_fielderPos)), true);
    ShowPbpLine(CoinFlip() ? CString("There`s no chance to get him.") : runner + " will score easily ...");
    ShowPbpLine(trailRunner + " is going for second ...");
    ShowPbpLine(cutoff + (CoinFlip() ? " cuts it off ..." : " takes it and turns ..."));
    constexpr const char* kThrows[] = {"he throws to second ...", "the throw to second ...", "off-balance throw to second ..."};
    // The result is used directly as an index, so it has to stay within 0..2.
    ShowPbpLine(kThrows[CoinFlipsInTurn(3)]);
    // Digit 3 is a fielding position here, that of the man covering second, not the tag-up flag it
    // is in CommentRunnerToThirdOrHome.
    CommentTagAtBase(LastNameOf(FielderAt(m_eventDigit3)), trailRunner);
    // Digit 4 decides the trailing runner's fate: 1 is safe, any other value out.
    if (m_eventDigit4 == 1) {
        ShowSafeCall();
        if (CoinFlip()) ShowPbpLine("That was close ...");
    } else {
        ShowOutCall("OUT !!!");
        ShowPbpLine("Great play !");
    }
}

// The event stands for the whole plate appearance: out at first on a single to the outfield, at
// second on a single, at third on a double (down the line on the ground, or in the air).
void CGame::CommentBatterStretch() {
    // The pitch and swing come before the range check, so a digit outside 1..3 still gets them and
    // nothing more.
    PitchAndSwing();
    if (m_eventDigit1 < 1 || m_eventDigit1 > 3) return;
    const CString batter = LastNameOf(m_batter);
    // A double to left or right goes down the line on half of the flips. Center field has no line,
    // so those doubles always take the path through the air below.
    if (m_eventDigit1 == 3 && CoinFlip() && m_fielderPos != POS_CF) {
        CommentDownTheLine(m_fielderPos == POS_LF);
        ShowPbpLine(CoinFlip() ? PlayerName(m_batter) + " is around second ..." : batter + " is rounding second ...");
        CommentPlayAtThird();
        return;
    }
    // From here on the ball is in the air: every single, and the doubles not told above.
    FlyBallPhrase();
    FlyDirectionPhrase();
    CommentFielderPursuit();
    const CString fielder = LastNameOf(FielderAt(m_fielderPos));
    if (m_eventDigit1 == 3) {
        CommentBallToTheWall(fielder);
        ShowPbpLine(CoinFlip() ? batter + " is around second ..." : PlayerName(m_batter) + " is rounding second ...");
        CommentPlayAtThird();
        if (CoinFlip()) Exclaim();
        return;
    }
    // Digit 3 has returned by now, so only the singles, 1 and 2, get the ball dropping in.
    ShowPbpLine(CoinFlip() ? "it drops in ..." : "it falls in ...");
    if (m_eventDigit1 == 1) {
        ShowPbpLine("hey, " + fielder + " fires it to first ...");
        ShowPbpLine("OUT !!!! Impossible ... what a play !!");
        return;
    }
    ShowPbpLine(fielder + " cuts it off nicely ...");
    ShowPbpLine(CoinFlip() ? PlayerName(m_batter) + " is heading for second ..." : batter + " is going for two ...");
    ShowPbpLine(fielder + (CoinFlip() ? " picks it up ..." : " fields it ..."));
    ShowPbpLine(CoinFlip() ? "he throws to second ..." : "long throw to second ...");
    ShowPbpLine(CoinFlip() ? batter + " slides ..." : PlayerName(m_batter) + " with a head-first slide ...");
    ShowPbpLine("the tag ...");
    if (CoinFlip() && CoinFlip()) CommentClosePlay();
    ShowPbpLine(CoinFlip() ? "Out !! " + fielder + " nailed him !" : CString("He is  OUT !! Hell of throw !"));
}

// Shared ending of both kinds of double. It always closes with the out, so it fits only a batter
// who is thrown out at third.
void CGame::CommentPlayAtThird() {
    ShowGoingForThree(LastNameOf(FielderAt(m_fielderPos)));
    ShowRelayLine();
    ShowPbpLine(LastNameOf(m_batter) + " slides ...");
    ShowPbpLine("the tag ...");
    if (CoinFlip()) CommentClosePlay();
    ShowPbpLine("Out !!! Great play !");
}
