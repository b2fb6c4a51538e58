// Bunts: the sacrifice, the lead runner retired, the bunt for a hit, the squeeze, the missed
// hit-and-run and the bunt fouled off into two strikes. The bunt itself is told by a lead-in
// shared by all of them; the fielding is told with the ground-ball building blocks.
#include "core/Helpers.h"
#include "game/Game.h"
#include "pbp/PbpText.h"

namespace {

// Puts a bunt play that is already decided into words: the digits of the event code pick the
// outcome, and random draws vary the wording. Most plays run through CommentBuntAttempt, which
// tells the pitch and the bunt, and then through pickup and throw. The callers add the result and
// the runners. The steps share the game's own fields, so m_hitKind must be set before
// CommentBuntAttempt, which works out the direction from it, and m_throwTarget before
// CommentPickup.
constexpr int kWeakGrounder = 9;

// The batter's intent by the first draw; the squeeze has its own.
constexpr const char* kIntents[] = {" will lay one down ...", " opens to bunt ..."};

// A bunt goes where the fielder who takes it stands: in front of the plate for the catcher and
// the pitcher, down a line when the play is close, else toward the corner.
int BuntDirection(int fielder, int difficulty, int direction) {
    // The difficulty is the caller's m_hitKind. A bunt to the third baseman goes to direction 1,
    // the line, when it is 1, and to 2 otherwise; first base mirrors this with 9 and 8. A middle
    // infielder keeps the direction already stored.
    switch (fielder) {
    case POS_P:
    case POS_C: return 5;
    case POS_3B: return difficulty == 1 ? 1 : 2;
    case POS_1B: return difficulty == 1 ? 9 : 8;
    default: return direction;
    }
}

}  // namespace

// The kind is 0 for a sacrifice, 1 for a bunt for a hit and 2 for a squeeze. It matters only when
// the draw gives 2, or for the squeeze, which overrides the draw with 3. Draws 0 and 1 use the
// neutral intents, which fit either of the other kinds.
void CGame::CommentBuntAttempt(int kind) {
    CommentPitch();
    int r = RandomRange(3) - 1;
    if (kind == 2) r = 3;
    const CString batter = LastNameOf(m_batter);
    if (r < 2) {
        ShowPbpLine(batter + kIntents[r]);
    } else if (r == 2) {
        ShowPbpLine(kind == 0 ? CString("the sacrifice is on ...") : batter + " tries to bunt his way on ...");
    } else {
        ShowPbpLine("the squeeze-play is on ...");
        ShowPbpLine(LastNameOf(m_runner3) + " is going home ...");
        ShowPbpLine(batter + kIntents[1]);
    }
    ShowPbpLine(CoinFlip() ? "he bunts it ..." : "he puts it in play ...");
    // Direction and quality are replaced before the chance phrase, so that it follows a bunt and
    // not the values left from before.
    m_infieldDirection = BuntDirection(m_fielderPos, m_hitKind, m_infieldDirection);
    m_hitQuality = kWeakGrounder;
    GrounderChancePhrase();
}

// The bunt fielded and thrown to first.
void CGame::CommentBuntFielded(int kind) {
    // Stops after the throw to first (target 3). The caller must add the call at the base, because
    // both safe and out plays come through here.
    CommentBuntAttempt(kind);
    m_throwTarget = 3;
    CommentPickup();
    CommentThrow();
}

void CGame::ShowBuntBeatenOut() {
    CommentClosePlay();
    ShowPbpLine(CoinFlip() ? "SAFE !!" : "He is SAFE !!");
    ShowPbpLine(CoinFlip() ? "Outstanding bunt !" : "Excellent bunt !");
}

// The third digit decides the batter's fate: 0 is out at first, anything else a bunt single. The
// fourth moves the runners: 0 the man on first, 1 the man on second, 2 both, with the lead runner
// told first. So 320002 is a sacrifice moving two runners, and 320010 a bunt single with the man
// on first going to second. The runner fields must still name the men where they stood before the
// play.
void CGame::CommentBuntSingleOrSacrifice() {
    if (m_eventDigit3 == 0) {
        m_hitKind = RandomRange(5) == 1 ? 1 : 0;
        CommentBuntFielded(0);
        CommentOutAtBase(1);
    } else {
        m_hitKind = 1;
        CommentBuntFielded(0);
        ShowBuntBeatenOut();
    }
    if (m_eventDigit4 == 1 || m_eventDigit4 == 2) {
        const CString runner = LastNameOf(m_runner2);
        ShowPbpLine(runner + (CoinFlip() ? " advances to third." : " gets to third on the play."));
    }
    if (m_eventDigit4 == 0 || m_eventDigit4 == 2) {
        const CString runner = LastNameOf(m_runner1);
        ShowPbpLine(runner + (CoinFlip() ? " moves along to second." : " goes to second."));
    }
}

// The throw goes after a runner, so its lines are written out here and CommentThrow is not used. A
// fourth digit of 0 is the out at second; other values tell an out at third.
void CGame::CommentBuntFieldersChoice() {
    m_hitKind = 0;
    CommentBuntAttempt(0);
    m_throwTarget = 3;
    CommentPickup();
    const CString batter = LastNameOf(m_batter);
    const CString shortstop = LastNameOf(FielderAt(POS_SS));
    if (m_eventDigit4 == 0) {
        ShowPbpLine(CoinFlip() ? "he fires to second ..." : "hard throw to second ...");
        ShowPbpLine(shortstop + " is there ...");
        if (CoinFlip()) CommentClosePlay();
        ShowPbpLine(CoinFlip() ? "OUT ! Good play." : "He`s out ! Good throw.");
        ShowPbpLine(batter + (CoinFlip() ? " failed to bunt him along." : " failed to move him over to second."));
        if (CoinFlip()) ShowPbpLine("Nevertheless he`s safe at first.");
        return;
    }
    ShowPbpLine(CoinFlip() ? "he fires to third ..." : "hard throw to third ...");
    // With 1 there is no runner behind the man from second, so he has to be tagged. With 2 the man
    // on first is moving up as well, which makes it a force, and the tag lines are left out.
    if (m_eventDigit4 == 1) {
        ShowPbpLine(shortstop + " is there ...");
        ShowPbpLine("the tag ...");
    }
    if (CoinFlip()) CommentClosePlay();
    ShowPbpLine(CoinFlip() ? "IN time ! Good play." : "He`s out ! Good throw.");
    ShowPbpLine(CoinFlip() ? batter + " failed to bunt " + LastNameOf(m_runner2) + " to third."
                           : batter + " failed to move the lead-runner over to thrid.");
    // The batter is safe either way; the coin only decides whether it is mentioned.
    if (CoinFlip()) ShowPbpLine("Nevertheless he`s safe at first.");
    if (m_eventDigit4 == 2) ShowPbpLine(LastNameOf(m_runner1) + " goes over to second.");
}

// The fourth digit settles it: 0 is a bunt he beats out, 1 an out at first. Any other value says
// nothing, not even the pitch. Kind 1 keeps the sacrifice wording out of the lead-in.
void CGame::CommentBuntOut() {
    if (m_eventDigit4 == 0) {
        m_hitKind = 1;
        CommentBuntFielded(1);
        ShowBuntBeatenOut();
    } else if (m_eventDigit4 == 1) {
        m_hitKind = CoinFlip() ? 1 : 0;
        CommentBuntFielded(1);
        CommentOutAtBase(1);
    }
}

// The fourth digit is 0 when the run scores, 1 when the runner is out at the plate and 2 when the
// batter misses the bunt. The miss has its own lines and leaves the hit fields alone, since no
// ball is put in play.
void CGame::CommentSqueeze() {
    const CString catcher = LastNameOf(FielderAt(POS_C));
    if (m_eventDigit4 == 2) {
        ShowPbpLine(LastNameOf(m_runner3) + " is going for home ...");
        ShowPbpLine("the batter tries to lay one down ...");
        ShowPbpLine("but he misses it ...");
        ShowPbpLine(catcher + " tags the runner...");
        ShowPbpLine("OUT !!");
        ShowPbpLine("What a play !!");
        ShowPbpLine("The squeeze didn't work this time !");
        Exclaim();
        return;
    }
    if (m_eventDigit4 != 0 && m_eventDigit4 != 1) return;
    const bool scores = m_eventDigit4 == 0;
    // A scoring squeeze is always told as close. An out is close half the time, and only the other
    // half may end with "It wasn`t even close."
    m_hitKind = scores ? 1 : (CoinFlip() ? 1 : 0);
    CommentBuntAttempt(2);
    // Target 4 sends the throw home. CommentBuntFielded cannot be used here because it sets the
    // target to first.
    m_throwTarget = 4;
    CommentPickup();
    CommentThrow();
    ShowPbpLine(catcher + " takes it ...");
    ShowPbpLine("the slide ...");
    ShowPbpLine("the tag ...");
    if (m_hitKind == 1) CommentClosePlay();
    if (scores) {
        ShowPbpLine("Safe !!");
        ShowPbpLine("What a play !!");
        Exclaim();
        return;
    }
    ShowPbpLine("OUT !!");
    if (m_hitKind == 0) ShowPbpLine("It wasn`t even close.");
}

void CGame::CommentRunnerCaught() {
    CommentPitch();
    ShowPbpLine(LastNameOf(m_batter) + " swings and misses !");
    ShowPbpLine(LastNameOf(m_runner3) + " is a dead duck ...");
    ShowPbpLine(LastNameOf(FielderAt(POS_C)) + " tags him for the out ! Weird play.");
}

void CGame::CommentFoulBunt() {
    if (CoinFlip()) {
        ShowPbpLine(PlayerName(m_batter) + " wasn't able to put the ball in play.");
        ShowPbpLine("Two strikes on the batter ...");
    } else {
        ShowPbpLine(PlayerName(m_batter) + " fouled off two bunt attempts ...");
    }
}
