// Fly, line and pop outs, the runner's plain advance, and the errors of infielders and
// outfielders with the announcement that may quote the fielder's errors this season.
#include "core/Helpers.h"
#include "game/Game.h"
#include "pbp/HeldPhrase.h"
#include "pbp/PbpText.h"

namespace {

// Tells fly outs, runner advances and errors from the stored event digits and the hit fields. The
// out and the batted-ball errors open with the pitch and swing, add phrases for the ball's flight
// or roll, and then branch on who fields it and how hard the play is. The error comments finish
// with AnnounceError, which may quote the season count, or with AnnounceErrorShort, which names
// only the fielder. Random draws vary the wording, but one rare fly out also credits the pitcher
// with a fielding play.
constexpr const char* kErrorAnnouncements[] = {
    "Charge an error to @n.", "That is an error by @l.", "@n commits his @c error at @p this year.",
    "That is error no. @k at @p for @n."};
// A diving infielder's direction line by the fly direction 1..9 (none for the even ones).
constexpr const char* kDivingDirections[] = {"over the bag at third ...", nullptr, "between third and short ...", nullptr,
                                             "up the middle ...", nullptr, "between first and second ...", nullptr,
                                             "over the bag at first ..."};
constexpr const char* kRunnerAdvances[] = {" goes to second.", " goes to third.", " scores."};
constexpr const char* kMishandled[] = {"he bobbles it !", "he cannot handle it !!", "but he could not get the glove on it !",
                                       "he has it ... but he drops it !!"};

}  // namespace

// The error is quoted with the count and the position at which it was credited; a position
// outside the nine fielding positions gets the short announcement.
void CGame::AnnounceError() {
    const CPlayer* fielder = FielderAt(m_fielderPos);
    // The draw runs from 1 to 4, and only the last two patterns carry a count and a position. In a
    // counted postseason the second draw replaces the first and stays at 1 or 2, so no season
    // count is quoted. Keep the counted patterns last if the table grows.
    int r = RandomRange(4);
    if (m_countedPostseason) r = RandomRange(2);
    const int position = m_fielderPos;
    if (r >= 3 && (position < 1 || position > 9)) {
        AnnounceErrorShort();
        return;
    }
    // An empty position gives a count of 0 instead of reading through a null fielder.
    const int errors = fielder ? fielder->m_fielding[position].m_errors : 0;
    // The keys are those of the patterns, and @p falls to the default. With 5 errors the fourth
    // pattern reads "That is error no. 5 at", then the position and the name.
    ShowPbpLine(FillLine(kErrorAnnouncements[r - 1], [&](char key) -> CString {
        switch (key) {
        case 'n': return PlayerName(fielder);
        case 'l': return LastNameOf(fielder);
        case 'c': return Nth(errors);
        case 'k': return IntToText(errors);
        default: return PositionAbbrev(position);
        }
    }));
}

void CGame::AnnounceErrorShort() { AnnounceErrorShort(m_fielderPos); }

// Takes the position as an argument, so an error can be announced for a fielder other than the one
// in m_fielderPos.
void CGame::AnnounceErrorShort(int position) {
    const CString last = LastNameOf(FielderAt(position));
    ShowPbpLine(CoinFlip() ? "Charge an error to " + last + "." : "That is an error by " + last + ".");
}

// The cases run from rarest to plainest, and each special one returns, so a catch is told once.
// The pitcher's own catch is tested before the diving play, because he counts as an infielder too
// and would otherwise be given a dive.
void CGame::CommentFlyOut() {
    PitchAndSwing();
    const bool infield = m_fielderPos < POS_LF;
    // Set before the flight phrase on either path. ShowCommentary clears the flag at the start of
    // each event, so it does not carry over to the next one.
    g_pbpPhraseNoHold = infield ? 1 : 0;
    const CPlayer* fielder = FielderAt(m_fielderPos);
    // One hard infield catch in 2000 is told as a deflection. Quality 9 must be stored before
    // FlyBallPhrase for the flight to match. The credit to the pitcher is a change to the game's
    // record made from the commentary, so moving or repeating this branch affects more than text.
    if (infield && m_hitKind == 1 && RandomRange(2000) == 1) {
        m_hitQuality = 9;  // the ball loops off the pitcher as a liner (watched games only)
        FlyBallPhrase();
        ShowPbpLine("it hits " + LastNameOf(m_pitcher) + " !!");
        ShowPbpLine("it loops to " + LastNameOf(fielder) + " ...");
        ShowPbpLine("and he makes the catch !!! WOW !");
        Exclaim();
        CreditFielding(POS_P, 1, 0, 0, 0);
        return;
    }
    FlyBallPhrase();
    if (m_fielderPos == POS_P) {
        ShowPbpLine("right at the pitcher ...");
        if (CoinFlip()) {
            ShowPbpLine("it's right at " + LastNameOf(fielder) + " ...");
            ShowPbpLine("and he grabbed it ! WOW !");
        } else {
            ShowPbpLine(LastNameOf(fielder) + " just got the glove up to catch it.");
        }
        ShowPbpLine("Nice reaction.");
        if (RandomRange(5) == 1) ShowPbpLine("These balls are really dangerous !");
        return;
    }
    if (infield && m_hitKind == 1) {
        // Directions count from 1 and the table from 0, so direction 3 reads entry 2, "between
        // third and short ...". Even directions hold null and are skipped, and the range test
        // guards the index.
        if (m_hitDirection >= 1 && m_hitDirection <= 9 && kDivingDirections[m_hitDirection - 1])
            ShowPbpLine(kDivingDirections[m_hitDirection - 1]);
        ShowPbpLine(CoinFlip() ? PlayerName(fielder) + " dives ..." : LastNameOf(fielder) + " reaches out ...");
        ShowPbpLine(CoinFlip() ? "and he makes the catch, WOW !" : "and he makes a terrific catch !!");
        // The draw runs from 0 to 9: 0 and 1 bring short praise, 3 the highlight reel, and the
        // other seven nothing.
        const int r = RandomRange(10) - 1;
        if (r <= 1) ShowPbpLine(CoinFlip() ? "Good play !" : "Good glovework !");
        if (r == 3) ShowPbpLine("That will make the highlight reel !");
        return;
    }
    // Two coin flips let about one such ball in four be told as a leap. The rest fall through to
    // the ordinary catch below, along with outfield flies and easy infield pops.
    if ((m_fielderPos == POS_SS || m_fielderPos == POS_2B) && m_hitQuality == 9 && CoinFlip() && CoinFlip()) {
        ShowPbpLine(m_fielderPos == POS_SS ? "over the shortstop ..." : "over the second baseman ...");
        ShowPbpLine(CoinFlip() ? PlayerName(fielder) + " leaps ..." : LastNameOf(fielder) + " jumps ...");
        ShowPbpLine(CoinFlip() ? "and he has it !" : "and he makes the catch !");
        if (RandomRange(10) - 1 <= 1) ShowPbpLine(CoinFlip() ? "Good play !" : "Good glovework !");
        return;
    }
    FlyDirectionPhrase();
    CommentFielderPursuit();
    CommentGreatCatch();
}

void CGame::CommentRunnerAdvance() {
    // The first digit is the base reached, with 3 for a run: 132000 gives " goes to third." Other
    // values stay silent, which also keeps the table index in range.
    if (m_eventDigit1 < 1 || m_eventDigit1 > 3) return;
    ShowPbpLine(PlayerName(m_eventRunner) + kRunnerAdvances[m_eventDigit1 - 1]);
}

// A first digit of 1 means the ball was mishandled, so the play ends before any pickup or throw.
// Otherwise the fourth digit is the base thrown to, with 4 for home.
void CGame::CommentThrowingError() {
    PitchAndSwing();
    GrounderPhrase();
    GrounderChancePhrase();
    if (m_eventDigit1 == 1) {
        ShowPbpLine(kMishandled[CoinFlipsInTurn(4)]);
        AnnounceError();
        return;
    }
    CommentPickup();
    CommentThrow();
    const CString firstBaseman = LastNameOf(FielderAt(POS_1B));
    const auto wildThrow = [this] { ShowPbpLine(CoinFlip() ? "the throw is WAY off target ..." : "he throws it away ..."); };
    switch (m_eventDigit4) {
    case 1:
        // At first base a third digit of 0 means the throw is caught but the batter is safe, as
        // with 250001. Any other value means it gets away and he reaches second.
        if (m_eventDigit3 == 0) {
            if (CoinFlip()) {
                ShowPbpLine(CoinFlip() ? "the throw is in the dirt ..." : "it is in the dirt ...");
                ShowPbpLine(firstBaseman + " digs it out ...");
            } else {
                ShowPbpLine("the throw is high ...");
                ShowPbpLine(firstBaseman + " leaps ...");
                ShowPbpLine("he has it ...");
                ShowPbpLine(firstBaseman + " steps on the base ...");
            }
            ShowPbpLine("SAFE !!");
            ShowPbpLine("Bad throw !");
        } else {
            wildThrow();
            ShowPbpLine(LastNameOf(FielderAt(m_fielderPos2)) + " cannot reach it ...");
            ShowPbpLine("that will be extra bases !");
            ShowPbpLine(LastNameOf(m_batter) + (CoinFlip() ? " moves along to second ..." : " reaches second ..."));
        }
        AnnounceError();
        break;
    case 4:
        wildThrow();
        ShowPbpLine(LastNameOf(FielderAt(POS_C)) + " cannot reach it ...");
        ShowPbpLine("it rolls all the way to the backstop ...");
        ShowPbpLine("that will be extra bases !");
        AnnounceError();
        break;
    case 2:
    case 3:
        wildThrow();
        AnnounceErrorShort();
        break;
    default: break;
    }
}

// A first digit of 0 is a dropped fly. Any other value is a ball that gets past the fielder to the
// wall, with the runners' advance told only in general terms.
void CGame::CommentFieldingError() {
    PitchAndSwing();
    FlyBallPhrase();
    FlyDirectionPhrase();
    CommentFielderPursuit();
    if (m_eventDigit1 == 0) {
        ShowPbpLine(CoinFlip() ? "and he DROPS it !! OOPS ..." : "hey, he cannot handle it ...");
        AnnounceError();
        return;
    }
    ShowPbpLine(CoinFlip() ? "it gets by him !!" : "he missed it !!");
    ShowPbpLine("The ball rolls to the wall ...");
    ShowPbpLine(LastNameOf(FielderAt(m_fielderPos)) + " finally picks it up and throws it in ...");
    ShowPbpLine("but the runners have already advanced !");
    AnnounceErrorShort();
}

// No pitch or swing is told, so the lines read as the continuation of a play under way. The fourth
// digit, 4 for home, sets one flag that the runner, the throw and the place where the ball ends up
// all share, so they agree on the base.
void CGame::CommentErrorOnThrowHome() {
    const CString runner = LastNameOf(m_eventRunner);
    const CString fielder = LastNameOf(FielderAt(m_fielderPos));
    const bool home = m_eventDigit4 == 4;
    ShowRunnerSent(runner, home);
    ShowThrowIn(fielder, home);
    ShowPbpLine(CoinFlip() ? "terrible throw !!" : "wild throw !!");
    ShowPbpLine(home ? "It goes all the way to the backstop ..." : "It bounces into the dogout ...");
    ShowPbpLine(home ? "and the runners will advance !" : "and the runners will advance ...");
    AnnounceErrorShort();
}
