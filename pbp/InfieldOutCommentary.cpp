// Outs on the ground: the ground out, the force at second, third or home, the double-play try
// that gets one, the double play and the triple play, strung together from the ground-ball
// building blocks. In a watched game the rare turn off the pitcher credits him an assist.
#include "core/Helpers.h"
#include "game/Game.h"
#include "pbp/PbpText.h"

namespace {

// The count of three here must match the RandomRange(3) - 1 in CommentGroundOut. Its fill ignores
// the letter and gives the fielder's first name for whatever follows the "@".
constexpr const char* kChecksRunner[] = {"and he looks the runner back to second ...",
                                         "he looks over to second,forcing the runner back ...",
                                         "@f looks the runner back to second ..."};
// Two letters are in use: "@f" becomes the fielder's full name, while "@n" goes through
// PlayerName, which may choose a nickname or the first name alone.
constexpr const char* kPraise[] = {"That was a nice play by @f !!", "Nice play !", "Outstanding play !",
                                   "Good glovework by @n.", "@n made a good play there."};
constexpr const char* kDoublePlayChances[] = {"could be a double play ...", "a chance for two here ...",
                                              "maybe a double play ...", "they might get two here ..."};
// Picked by CoinFlipsInTurn(3), not by an even draw, so order matters: with a fair coin the first
// text comes half the time and the other two a quarter each. "@p" is the pivot man's last name.
constexpr const char* kRelays[] = {"@p with the throw to first ...", "over to first ...", "quick throw to first ..."};

// Upper limit, itself excluded, on m_hitQuality for the line about looking the runner back: 7
// still allows it, 8 does not.
constexpr int kSlowKinds = 8;

}  // namespace

void CGame::PitchAndSwing() {
    CommentPitch();
    SwingPhrase();
}

// For plays with nothing to say between the grounder's chance and the pickup. The double and
// triple plays call the three pieces themselves, because their "might be two" line has to fall in
// between or the order differs.
void CGame::GrounderOpening() {
    GrounderPhrase();
    GrounderChancePhrase();
    CommentPickup();
}

void CGame::ShowSafeLines() {
    ShowSafeCall();
    const CString batter = LastNameOf(m_batter);
    ShowPbpLine(batter + (CoinFlip() ? " just beat it out." : " just beats the throw."));
}

void CGame::ShowOutTwoLine() { ShowPbpLine(CoinFlip() ? "out !!!" : "for number two !"); }
void CGame::ShowMaybeTwoLine() { ShowPbpLine(CoinFlip() ? "this might be two ..." : "maybe a double play ..."); }
void CGame::ShowDoublePlayChance() { ShowPbpLine(kDoublePlayChances[RandomRange(4) - 1]); }

// Tells the out through a chain of early exits: the rare carom off the pitcher, the first baseman
// on his own, the out at home, and last the ordinary throw to first. Each exit supplies its own
// ending, so a new branch must return before the throw and the call at first are added.
void CGame::CommentGroundOut() {
    PitchAndSwing();
    // Drawn after the pitch and swing but before GrounderOpening, since CommentOffThePitcher
    // describes the batted ball itself and would otherwise follow a grounder already told.
    if (RandomRange(2000) == 1) {
        CommentOffThePitcher();
        return;
    }
    GrounderOpening();
    // The first baseman makes this out without a throw, so the method leaves before CommentThrow.
    if (m_firstBasemanAlone) {
        ShowPbpLine("he tags " + LastNameOf(m_batter) + " for the out.");
        return;
    }
    // A fourth digit of 2 puts the out at the plate. The heads text is a force and is followed by
    // the call at base 4, home; the tails text is a tag on the runner from third and already
    // states the out.
    if (m_eventDigit4 == 2) {
        if (CoinFlip()) {
            ShowPbpLine(LastNameOf(FielderAt(POS_C)) + " steps on home plate for the force out.");
            CommentOutAtBase(4);
        } else {
            ShowPbpLine("and he tags " + LastNameOf(m_runner3) + " for the out.");
        }
        return;
    }
    const CPlayer* fielder = FielderAt(m_fielderPos);
    // The look only makes sense with a runner on second, third base empty, fewer than two outs and
    // the ball at third or short; on a hit-and-run the line is left out. With a runner on second,
    // one out, m_hitQuality 5 and m_hitKind 0, a ball to short shows it; with two outs it is
    // skipped.
    if (m_hitQuality < kSlowKinds && m_hitKind == 0 && m_offensiveCall != CALL_HIT_AND_RUN && m_outs < 2 && m_runner2 &&
        !m_runner3 && (m_fielderPos == POS_3B || m_fielderPos == POS_SS))
        ShowPbpLine(FillLine(kChecksRunner[RandomRange(3) - 1], [&](char) { return FirstNameOf(fielder); }));
    CommentThrow();
    // Applies to balls fielded by the catcher, once in 200. The batter is first called safe and
    // then out, so the result stays a ground out, and the return keeps CommentOutAtBase(1) from
    // calling it a second time.
    if (m_fielderPos == POS_C && RandomRange(200) == 1) {
        ShowPbpLine("the throw hits " + LastNameOf(m_batter) + " in the back !!");
        ShowPbpLine("And he is safe !");
        ShowPbpLine("Hey, wait a minute ...");
        ShowPbpLine("He`s called out, ");
        ShowPbpLine("for running outside the base-line !! Unbelievable.");
        return;
    }
    CommentOutAtBase(1);
    // Praise needs an m_hitKind above 0 and then a coin, so a play with m_hitKind 0 ends on the
    // call at first.
    if (m_hitKind > 0 && CoinFlip())
        ShowPbpLine(FillLine(kPraise[RandomRange(5) - 1],
                             [&](char key) { return key == 'f' ? FullNameOf(fielder) : PlayerName(fielder); }));
}

// The rare ball that takes a turn off the pitcher to an infielder, who throws the batter out:
// the kind becomes a line drive and the pitcher gets an assist (watched games only).
void CGame::CommentOffThePitcher() {
    // The value has to be in place before FlyBallPhrase runs, and it stays 9 after the method
    // returns, because nothing here restores the old one.
    m_hitQuality = 9;
    FlyBallPhrase();
    ShowPbpLine("it hits " + LastNameOf(m_pitcher) + " !!");
    // Gives 4, 5 or 6, in baseball's usual numbering second base, third base and shortstop. The
    // first baseman, 3, stays out of it because he is the one taking the throw.
    const int position = RandomRange(3) + 3;
    ShowPbpLine("it bounces to " + LastNameOf(FielderAt(position)) + " ...");
    ShowPbpLine("he picks it up ...");
    ShowPbpLine("fires it to first ...");
    CommentClosePlay();
    ShowPbpLine("He`s OUT !! What a strange play !");
    Exclaim();
    // Unlike the lines above, this changes the fielding record, so it must run exactly once for
    // the play.
    CreditFielding(POS_P, 1, 0, 0, 0);
}

void CGame::CommentForceAtSecond() {
    PitchAndSwing();
    GrounderOpening();
    CommentThrow();
    CommentOutAtBase(2);
}

// The fielder makes this out himself, so a line of its own replaces CommentThrow, which the force
// at second uses.
void CGame::CommentForceAtThird() {
    PitchAndSwing();
    GrounderOpening();
    ShowPbpLine(CoinFlip() ? "he simply steps on third-base ..." : "he takes it to third ...");
    CommentOutAtBase(3);
}

void CGame::CommentForceAtHome() {
    PitchAndSwing();
    GrounderOpening();
    ShowPbpLine(CoinFlip() ? "he throws home for the force ..." : "he throws home ...");
    CommentOutAtBase(4);
}

// The first out is always made and the third event digit selects how the second one fails: 4 goes
// from third base to first, 5 from home to first, 0 is a relay that arrives late, and other values
// tell of a double play that was never completed.
void CGame::CommentDoublePlayTry() {
    PitchAndSwing();
    GrounderPhrase();
    GrounderChancePhrase();
    ShowDoublePlayChance();
    CommentPickup();
    // m_fielderPos2 is the man who takes the first throw and should relay it; m_fielderPos is the
    // one who picked the ball up.
    const CString pivot = LastNameOf(FielderAt(m_fielderPos2));
    if (m_eventDigit3 == 4) {
        ShowPbpLine(CoinFlip() ? "he steps on third base for one ..." : "he takes it to third himself for one ...");
        ShowPbpLine(CoinFlip() ? "long throw to first ..." : "hard throw to first ...");
        ShowSafeLines();
        return;
    }
    // The out at home is called before the catcher throws on, so the lines keep the order of the
    // play; only the batter is then safe.
    if (m_eventDigit3 == 5) {
        ShowPbpLine("he throws home for out no. 1 ...");
        CommentOutAtBase(4);
        ShowPbpLine(LastNameOf(FielderAt(POS_C)) + " with the cannon to first ...");
        ShowSafeLines();
        return;
    }
    CommentThrow();
    ShowPbpLine(CoinFlip() ? "for one ..." : "for out no. 1 ...");
    if (m_eventDigit3 == 0) {
        ShowPbpLine(FillLine(kRelays[CoinFlipsInTurn(3)], [&](char) { return pivot; }));
        ShowSafeLines();
        return;
    }
    const CString cannotTurnIt = "but " + pivot + " cannot turn it,";
    // With even draws the three reasons get a third each: the slide, the pivot man failing, and
    // the batter's speed. The last needs m_speed of 4 or more; a batter with 3, or no batter,
    // falls back to the pivot man's line.
    if (RandomRange(3) == 3) {
        ShowPbpLine("but that is all they get,");
        const CString runner = LastNameOf(m_runner1);
        ShowPbpLine(CoinFlip() ? "as " + runner + " breaks it up with a good slide !"
                               : runner + " took " + PositionAbbrev(m_fielderPos2) + " " + pivot + " out with a great slide !");
    } else if (CoinFlip()) {
        ShowPbpLine(cannotTurnIt);
    } else if (m_batter && m_batter->m_speed >= 4) {
        const CString batter = LastNameOf(m_batter);
        ShowPbpLine(CoinFlip() ? "there is no chance to get " + batter + "," : "but they have no play on " + batter + ",");
        ShowPbpLine(CoinFlip() ? "he was flying down the basepath ..." : "he is was simply too fast ...");
    } else {
        ShowPbpLine(cannotTurnIt);
    }
    // Common ending of the branches above, several of which stop on a comma and rely on this line
    // to finish the sentence.
    ShowPbpLine(CoinFlip() ? "So they get just one." : "but they got one.");
}

// The fourth event digit selects the route: 0 is relayed through the pivot man, 1 and 2 are
// started by the fielder himself at second or third, and 3 goes home and then to first. Cases 1
// and 2 break to the shared ending below; 0 and 3 bring their own and return.
void CGame::CommentDoublePlay() {
    PitchAndSwing();
    GrounderPhrase();
    const CString pivot = LastNameOf(FielderAt(m_fielderPos2));
    const CString catcher = LastNameOf(FielderAt(POS_C));
    switch (m_eventDigit4) {
    case 0:
        GrounderChancePhrase();
        ShowDoublePlayChance();
        CommentPickup();
        CommentRelayedDoublePlay();
        return;
    case 1:
        // Set ahead of the chance and pickup phrases so that both run with the new direction; it
        // is not put back afterwards.
        m_infieldDirection = 5;  // he takes the ball up the middle to the bag himself
        GrounderChancePhrase();
        CommentPickup();
        ShowMaybeTwoLine();
        ShowPbpLine(CoinFlip() ? "he steps on second base for one ..." : "he takes it to second himself for one ...");
        ShowPbpLine(CoinFlip() ? "over to first ..." : "quick throw to first ...");
        break;
    case 2:
        GrounderChancePhrase();
        ShowMaybeTwoLine();
        CommentPickup();
        ShowPbpLine(CoinFlip() ? "he steps on third base for one ..." : "he takes it to third himself for one ...");
        ShowPbpLine(CoinFlip() ? "long throw to first ..." : "hard throw to first ...");
        break;
    case 3:
        GrounderChancePhrase();
        ShowMaybeTwoLine();
        CommentPickup();
        ShowPbpLine(CoinFlip() ? "he throws home for out no. 1 ..." : "quick throw to home for one ...");
        CommentOutAtBase(4);
        ShowPbpLine(CoinFlip() ? catcher + " with the cannon to first ..." : "hard throw to first by " + catcher + " ...");
        CommentClosePlay();
        ShowOutTwoLine();
        ShowPbpLine("My goodness ! Great play !");
        return;
    default: return;
    }
    if (CoinFlip()) CommentClosePlay();
    ShowOutTwoLine();
    ShowPbpLine(CoinFlip() ? "And they turn the double play !!" : "Double play !");
    if (m_hitKind > 0) ShowPbpLine(CoinFlip() ? "What a play !!" : "Man, what a terrific play !");
    // An m_hitKind above 0 guarantees the exclamation; otherwise the coin decides.
    if (CoinFlip() || m_hitKind > 0) Exclaim();
}

// The double play from the fielder through the pivot man to first: quick, broken up by
// interference, or relayed with its ending.
void CGame::CommentRelayedDoublePlay() {
    const CString pivot = LastNameOf(FielderAt(m_fielderPos2));
    // The quick version names fielder, pivot man and first baseman in turn, so a ball to the first
    // baseman is excluded: his name would come up at both ends.
    if (m_fielderPos != POS_1B && RandomRange(15) == 1) {
        ShowPbpLine(LastNameOf(FielderAt(m_fielderPos)) + " ...");
        ShowPbpLine("to " + pivot + " ...");
        ShowPbpLine("to " + LastNameOf(FielderAt(POS_1B)) + " ...");
        ShowPbpLine(CoinFlip() ? "Double play ! Perfectly executed." : "A tailor made double-play ball ...");
        return;
    }
    CommentThrow();
    CommentOutAtBase(2);
    // Still two outs: the runner was called out at second just above, and the interference call
    // takes the batter. The return skips the throw to first, which this version does not need.
    if (RandomRange(300) == 1) {
        ShowPbpLine("but that is all they get,");
        ShowPbpLine("as " + LastNameOf(m_runner1) + " breaks it up with a good slide !");
        ShowPbpLine("Wait a minute ... the ump signals interference !!");
        ShowPbpLine("So " + LastNameOf(m_batter) + " is out ! Wow, rare call.");
        Exclaim();
        return;
    }
    ShowPbpLine(CoinFlip() ? pivot + " with the throw to first ..." : CString("over to first ..."));
    if (RandomRange(3) == 1) CommentClosePlay();
    ShowOutTwoLine();
    // Around the horn means third to second to first, hence the test for the third baseman. The
    // return prevents a second announcement of the same double play.
    if (CoinFlip() && m_fielderPos == POS_3B) {
        ShowPbpLine("They go around the horn !");
        return;
    }
    ShowPbpLine(CoinFlip() ? "And they turn the double play !!" : "Double play !");
    if (m_hitKind > 0) ShowPbpLine("What a play !!");
}

void CGame::CommentTriplePlay() {
    const CString pivot = LastNameOf(FielderAt(m_fielderPos2));
    switch (m_eventDigit4) {
    // Outs at second and first, then the runner from third is thrown out at home by the first
    // baseman; the names used at the plate are therefore m_runner3 and the catcher.
    case 1: {
        PitchAndSwing();
        GrounderPhrase();
        GrounderChancePhrase();
        ShowMaybeTwoLine();
        CommentPickup();
        CommentThrow();
        CommentOutAtBase(2);
        ShowPbpLine(CoinFlip() ? pivot + " with the throw to first ..." : CString("over to first ..."));
        ShowOutTwoLine();
        const CString runner = LastNameOf(m_runner3);
        const CString catcher = LastNameOf(FielderAt(POS_C));
        ShowPbpLine(runner + " hesitated going home ...");
        ShowPbpLine("now he`s going ...");
        ShowPbpLine(LastNameOf(FielderAt(POS_1B)) + " turns and fires it home ...");
        ShowPbpLine(catcher + (CoinFlip() ? " takes it ..." : " has it ..."));
        ShowPbpLine(CoinFlip() ? CString("the slide ...") : runner + " slides ...");
        ShowPbpLine(CoinFlip() ? CString("the tag ...") : catcher + " put the tag on ...");
        if (CoinFlip()) CommentClosePlay();
        ShowPbpLine("OUT !!! I don`t believe it !!");
        ShowPbpLine("TRIPLE PLAY !! Unbelievable !!");
        return;
    }
    case 2:
        // CommentFlyOut tells the catch, which is the first out, so the text goes on with number
        // two at second and the tag on the runner from first as the third.
        CommentFlyOut();
        ShowPbpLine("The runners are WAY too far off the bases ...");
        if (CoinFlip()) ShowPbpLine("could be a triple play ...");
        ShowPbpLine("he steps on second for number two ...");
        ShowPbpLine("now he goes after " + LastNameOf(m_runner1) + " ...");
        ShowPbpLine("and he tags him !!!");
        ShowPbpLine("TRIPLE PLAY !! Unbelievable !!");
        ShowPbpLine("An unassisted triple play by " + LastNameOf(FielderAt(m_fielderPos)) + " !! WOW.");
        ShowPbpLine("What a play !?");
        ShowPbpLine("That will definately make the highlight reel !");
        return;
    // Both digits share one wording: after the catch the ball goes to the pivot man at second, who
    // throws to first for the third out.
    case 3:
    case 4:
        CommentFlyOut();
        ShowPbpLine("The runners are WAY too far off the bases ...");
        if (CoinFlip()) ShowPbpLine("could be a triple play ...");
        ShowPbpLine("he throws to second for number two ...");
        ShowPbpLine(pivot + " fires it to first ...");
        ShowPbpLine("IN TIME !!");
        ShowPbpLine("TRIPLE PLAY !! Unbelievable !!");
        ShowPbpLine("What a play !?");
        return;
    default: return;
    }
}
