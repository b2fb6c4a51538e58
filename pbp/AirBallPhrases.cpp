// The building blocks of a ball in the air: its kind, its direction and depth, the fielder's
// pursuit with a second outfielder calling for it, and the catch, from the routine one to the
// home run taken away at the wall.
#include "core/Helpers.h"
#include "game/Game.h"
#include "pbp/HeldPhrase.h"
#include "pbp/PbpText.h"

namespace {

// One row of wordings. Only the first m_count texts are filled, so a draw must stay below m_count;
// the remaining pointers are null.
struct CChoice {
    const char* m_texts[4];
    int m_count;
};

// The kind of air ball 0..9; kind 5 has its own draw.
constexpr CChoice kAirBalls[] = {
    {{"hit in the air ...", "this one`s lifted ..."}, 2},
    {{"fly ball ...", "here is a flyball ..."}, 2},
    {{"hit hard ...", "it`s ripped ...", "there's a shot ..."}, 3},
    {{"well hit ...", "this one`s pretty well hit ..."}, 2},
    {{"HIGH fly ball ...", "it`s skied ...", "here's a very high flyball ..."}, 3},
    {{}, 0},
    {{"lazy fly ball ...", "a little flyball ..."}, 2},
    {{"hit softly ...", "a looping liner ...", "it's a little looper ..."}, 3},
    {{"popped up ..."}, 1},
    {{"line drive ...", "it`s lined ...", "here's a line-shot ..."}, 3},
};
constexpr int kEasyFly = 5;
constexpr int kPopUp = 8;

// Indexed by m_ballDepth 0..3. The words carry their own spaces because the patterns leave none
// around "@d": depth 3 turns "to@dleft field..." into "to deep left field...", and depth 0 puts in
// a single space.
constexpr const char* kDepthWords[] = {" ", " short ", " shallow ", " deep "};
// The direction 1..9; "@d" is the depth word.
constexpr const char* kAirDirections[] = {
    "down the left field line ...", "to@dleft field...",     "to@dleft-center ...",
    "to@dcenter field ...",         "to@dright-center ...",  "to@dright field ...",
    "down the right field line ...", "to the gap in left-center ...", "to the gap in right-center ...",
};
constexpr int kDeep = 3;

// Pursuit lines; "@n" is the fielder's name, "@o" the second outfielder's.
constexpr const char* kDeepRetreats[] = {"@n is going back a bit...", "@n retreats easily ...", "@n steps back ...",
                                         "@n moves back ..."};
// Slot 3 is null on purpose: CommentFielderPursuit catches a draw of 3 beforehand and words it
// itself, so this table must not be read at that index.
constexpr const char* kRoutineArrivals[] = {"@n is there ...", "@n is right there ...", "@n will be there ...", nullptr,
                                            "@n has a routine chance ..."};
constexpr const char* kGoingBack[] = {"@n is going back ...", "@n goes back ...", "@n races back ..."};
constexpr const char* kToughPursuits[] = {"@n is after it ...", "@n is on the run ...", "@n is in pursuit ...",
                                          "@n goes for it ...", "@n has a bead on it ...", "here comes @n ..."};
constexpr const char* kSecondOutfielders[] = {"also on the move is @o ...", "@o is also going for it ...",
                                              "@o has an eye on it too ...", "also calling for it is @o ..."};
constexpr const char* kHurries[] = {"@n has to hurry ...", "a long run for @n ...", "that`s trouble for @n ...",
                                    "very tough play for @n ..."};

// One text is listed twice, which gives it two of the seven draws in CommentGreatCatch.
constexpr const char* kRoutineCatches[] = {"he puts it away.", "and he makes the catch.", "he has it.",
                                           "and he grabs it.", "and he has it.", "he makes the catch.",
                                           "and he grabs it."};
// Lies outside the 0..7 that CommentGreatCatch draws for its ending, so it can only be set on
// purpose and matches no case of the switch there.
constexpr int kHomeRunTakenAway = 10;

}  // namespace

// Kind 5 is tested first because its row in kAirBalls is empty. A kind outside 0..9 leaves the
// phrase empty, and it is still handed on.
void CGame::FlyBallPhrase() {
    CString phrase;
    if (m_hitQuality == kEasyFly) {
        phrase = RandomRange(4) <= 3 ? "easy fly ball ..." : "an easy pop-up ...";
    } else if (m_hitQuality >= 0 && m_hitQuality <= 9) {
        const CChoice& choice = kAirBalls[m_hitQuality];
        phrase = choice.m_texts[CoinFlipsInTurn(choice.m_count)];
    }
    ShowOrHoldPhrase(phrase);
}

// Directions 1, 7, 8 and 9 have no "@d" in their pattern, so for them the depth is left untold.
void CGame::FlyDirectionPhrase() {
    CString direction;
    if (m_hitDirection >= 1 && m_hitDirection <= 9) {
        const CString depth = m_ballDepth >= 0 && m_ballDepth <= 3 ? CString(kDepthWords[m_ballDepth]) : CString();
        direction = FillLine(kAirDirections[m_hitDirection - 1], [&depth](char) { return depth; });
    }
    // A pop-up to the battery or the infield replaces the direction text found above, even when
    // the direction was out of range and the text still empty.
    if (m_eventType == 9 && m_hitQuality == kPopUp && m_fielderPos < POS_LF)
        direction = m_fielderPos == POS_C ? "behind the plate ..." : "on the infield ...";
    if (!direction.IsEmpty()) ShowDirectionLine(direction);
}

// m_hitKind sets the tone: 0 is a routine chance, 1 a chase that a second outfielder may join, 2 a
// ball the fielder has to hurry for. Any other value shows nothing.
void CGame::CommentFielderPursuit() {
    CString name = FielderCallName();
    // The lambda holds name by reference, so setting name to "he" further down also changes what
    // later patterns print: first "<name> steps back ...", then "he is there ...".
    const auto line = [&name](const char* pattern) { return FillLine(pattern, [&name](char) { return name; }); };
    const bool deep = m_ballDepth == kDeep;
    if (m_hitKind == 0) {
        // Positions below POS_LF get one line and leave here, since the depth remarks that follow
        // are worded for outfielders.
        if (m_fielderPos < POS_LF) {
            if (m_hitQuality == kPopUp)
                ShowPbpLine(name + " is waiting for it ...");
            else
                ShowPbpLine(CoinFlip() ? name + " is there ..." : "it`s right at " + name + " ...");
            return;
        }
        // Gives 0..4 for the arrival line at the end of this branch. On a deep ball it is redrawn
        // as 0 or 3, which leaves only "is there", "looks up" or "settles under it" after the
        // retreat.
        int r = RandomRange(5) - 1;
        if (deep) {
            r = CoinFlip() ? 0 : 3;
            ShowPbpLine(line(kDeepRetreats[CoinFlipsInTurn(4)]));
            name = "he";
            if (CoinFlip()) ShowPbpLine(CoinFlip() ? "he has room ..." : "plenty of room ...");
        } else if (m_ballDepth == 1 || m_ballDepth == 2) {
            ShowPbpLine(CoinFlip() ? name + " comes in ..." : name + " drifts a bit forward ...");
            name = "he";
        }
        // Must be tested before the table is used, because entry 3 of kRoutineArrivals is null.
        if (r == 3)
            ShowPbpLine(CoinFlip() ? name + " looks up ..." : name + " settles under it ...");
        else
            ShowPbpLine(line(kRoutineArrivals[r]));
    } else if (m_hitKind == 1) {
        // A deep ball of this kind gets only the going-back line; the second outfielder is brought
        // in only on the shallower ones.
        if (deep) {
            ShowPbpLine(line(kGoingBack[CoinFlipsInTurn(3)]));
            return;
        }
        ShowPbpLine(line(kToughPursuits[RandomRange(6) - 1]));
        CommentSecondOutfielder();
    } else if (m_hitKind == 2) {
        ShowPbpLine(line(kHurries[RandomRange(4) - 1]));
        name = "he";
        if (deep)
            ShowPbpLine(line(kGoingBack[CoinFlipsInTurn(3)]));
        else
            ShowPbpLine(RandomRange(2) == 1 ? name + " is on the run ..." : name + " is running fast ...");
    }
}

// Toward the gaps the center fielder and the corner outfielder both go for the ball.
void CGame::CommentSecondOutfielder() {
    // Zero means that nobody else goes for the ball. Directions 3 and 8 are left-center, 5 and 9
    // right-center. With direction 8 and the center fielder in pursuit, other becomes POS_LF; with
    // the left fielder in pursuit it becomes POS_CF.
    int other = 0;
    if (m_hitDirection == 3 || m_hitDirection == 8) other = m_fielderPos == POS_CF ? POS_LF : POS_CF;
    if (m_hitDirection == 5 || m_hitDirection == 9) other = m_fielderPos == POS_CF ? POS_RF : POS_CF;
    // Even in the gaps the second man is mentioned in only one of five draws. With no second man
    // the test ends before a number is drawn.
    if (!other || RandomRange(5) != 1) return;
    ShowPbpLine(FillLine(kSecondOutfielders[RandomRange(4) - 1], [&](char) { return PlayerName(FielderAt(other)); }));
    ShowPbpLine(CoinFlip() ? "but " + PlayerName(FielderAt(m_fielderPos)) + " waves him off ..."
                           : "but " + PlayerName(FielderAt(m_fielderPos)) + " will get there first ...");
}

// Builds the catch in steps: a line about the wall for deep balls, perhaps a leap or a slide, then
// the ending chosen by r. The leap and slide steps overwrite r so that the ending suits what was
// just told.
void CGame::CommentGreatCatch() {
    const CPlayer* fielder = FielderAt(m_fielderPos);
    if (m_hitKind == 0) {
        ShowPbpLine(kRoutineCatches[RandomRange(7) - 1]);
        return;
    }
    // A first choice among the eight endings 0..7. It stands only if none of the steps below
    // replaces it.
    int r = RandomRange(8) - 1;
    if (m_ballDepth == kDeep) {
        switch (CoinFlipsInTurn(4)) {
        case 0: ShowPbpLine(LastNameOf(fielder) + " is at the track ..."); break;
        case 1: ShowPbpLine(PlayerName(fielder) + " is near the wall ..."); break;
        case 2: ShowPbpLine("he is at the wall ..."); break;
        default: ShowPbpLine(LastNameOf(fielder) + " is at the warning track ..."); break;
        }
        if (CoinFlip() && m_hitKind == 2) {
            // The over-the-shoulder catch is a complete ending of its own, so it returns before
            // the switch and skips the m_repeatFlag line as well.
            if (CoinFlip()) {
                ShowPbpLine("and he makes an over the shoulder catch !!");
                if (CoinFlip() && CoinFlip() && CoinFlip()) ShowPbpLine("Drusko style !");
                CommentHustle();
                return;
            }
            ShowPbpLine("he leaps ...");
            // Only endings that can follow a leap: the running catch, the slide and the dive are
            // left out.
            constexpr int kLeaps[] = {0, 1, 3};
            r = kLeaps[CoinFlipsInTurn(3)];
            // Falls back to 0 for a missing fielder or a position outside 1..9, which guards the
            // array access and rules out the home run catch below.
            const int range = fielder && m_fielderPos >= 1 && m_fielderPos <= 9 ? fielder->m_range[m_fielderPos] : 0;
            // Needs a range of 4 or more, a wall height below 11 and one draw in twenty. Nothing
            // below overwrites it, since the slide needs depth 1 or 2 and the other branch needs
            // m_hitKind 1.
            if (range > 3 && WallHeight(m_hitDirection) < 11 && RandomRange(20) == 1) r = kHomeRunTakenAway;
        }
    }
    // Two coin flips make the slide a one-in-four event. Its endings 0 and 3 do not mention
    // sliding again.
    if ((m_ballDepth == 1 || m_ballDepth == 2) && CoinFlip() && CoinFlip()) {
        ShowPbpLine("he slides ...");
        r = CoinFlip() ? 0 : 3;
    } else if (m_hitKind == 1) {
        r = CoinFlip() ? 2 : 6;
    }
    switch (r) {
    case 0: ShowPbpLine(CoinFlip() ? "he makes a brilliant catch !" : "and an amazing catch !!"); break;
    case 1: ShowPbpLine("ohh, what a catch by " + PlayerName(fielder) + " !!"); break;
    case 2: ShowPbpLine("he makes a nice running catch."); break;
    case 3: ShowPbpLine("and a spectacular catch !"); break;
    case 4: ShowPbpLine("and he makes a sliding catch !"); break;
    case 5:
        ShowPbpLine("he dives ...");
        ShowPbpLine("ohhh,baby, what a catch !!");
        break;
    case 6:
    case 7: ShowPbpLine(CoinFlip() ? "a nice catch by " + LastNameOf(fielder) + " !!" : CString("pretty catch !")); break;
    default: break;
    }
    if (m_repeatFlag) ShowPbpLine("Man, he took a hit away from " + LastNameOf(m_batter) + " !!");
    if (r == kHomeRunTakenAway) {
        ShowPbpLine(CoinFlip() ? "WOW, HE HAS IT !" : "WHAT A CATCH !!!");
        ShowPbpLine("He robbed " + LastNameOf(m_batter) + " of a homer !!!");
        ShowPbpLine("That will make the highlight reel !");
        // Leaves before CommentHustle, which could otherwise repeat the highlight reel line just
        // shown.
        return;
    }
    CommentHustle();
}

// Of the ten draws, 0 and 1 praise the hustle and 3 adds the highlight line for m_hitKind 2 only;
// the others stay silent.
void CGame::CommentHustle() {
    const int r = RandomRange(10) - 1;
    if (r == 0 || r == 1) ShowPbpLine("Good hustle !");
    if (r == 3 && m_hitKind == 2) ShowPbpLine("That will make the highlight reel !");
}
