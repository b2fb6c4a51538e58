// The building blocks of a ball on the ground: its kind, its direction with the fielder's chance,
// the pickup, the throw, the call at the base and the close play; and the held batted-ball phrase
// that the kind of ball may leave for the direction line.
#include "core/Helpers.h"
#include "game/Game.h"
#include "pbp/HeldPhrase.h"
#include "pbp/PbpText.h"

namespace {

// A choice among texts: one coin flip between two, coin flips in turn among more.
struct CChoice {
    const char* m_texts[5];
    // Counted by hand beside the texts. Choose trusts it, so a count larger than the list could
    // pick one of the null slots.
    int m_count;
};

const char* Choose(const CChoice& choice) { return choice.m_texts[CoinFlipsInTurn(choice.m_count)]; }

// The kind of grounder 0..10; kind 11 has its own draws.
constexpr CChoice kGrounders[] = {
    {{"here`s a groundball ...", "ground ball ...", "he hits it on the ground ...", "a bouncing ball ...",
      "here's a tapper ..."}, 5},
    {{"it`s a ground ball ...", "a one-hopper ...", "a two-hopper ..."}, 3},
    {{"hit on the ground ...", "he hits it on the ground ..."}, 2},
    {{"grounded ...", "a bouncer ..."}, 2},
    {{"hit hard on the ground ..."}, 1},
    {{"grounded hard ...", "it is a hard grounder ..."}, 2},
    {{"sharp grounder ...", "hot grounder ..."}, 2},
    {{"hot smash on the ground ..."}, 1},
    {{"slow bouncer ...", "it`s bounced slowly ..."}, 2},
    {{"grounded weakly ...", "a weak ground ball ..."}, 2},
    {{"high chopper ..."}, 1},
};
// One past the last row of kGrounders, so GrounderPhrase can also use it as the upper bound of the
// table lookup. A row added to the table moves this number.
constexpr int kRoller = 11;

// The grounder's direction 1..9; direction 5 has its own draws.
constexpr CChoice kGroundDirections[] = {
    {{"down the third-base line ...", "toward the bag at third ..."}, 2},
    {{"to third ...", "to the left side ..."}, 2},
    {{"between third and short...", "to the hole in left ...", "into the hole, left side ..."}, 3},
    {{"to short ...", "to the left side ..."}, 2},
    {{}, 0},
    {{"to second ...", "to the right side ..."}, 2},
    {{"between first and second ...", "to the hole in right ...", "into the hole, right side ..."}, 3},
    {{"to first ...", "to the right side ..."}, 2},
    {{"down the first-base line ...", "toward the bag at first ..."}, 2},
};
// For direction 5 when the pitcher fields the ball. The empty row in kGroundDirections keeps the
// later directions in place, so that direction minus one is still the right row.
constexpr CChoice kToTheMound = {{"to the mound ...", "left side of the mound ...", "right side of the mound ..."}, 3};
constexpr const char* kUpTheMiddle[] = {"up the middle ...", "straight up the middle ...", "toward the bag at second ...",
                                        "back up the middle ..."};

// The chance lines by r ("@n" the fielder's name): 0..5 routine, 6..10 tough.
constexpr const char* kChances[] = {
    "routine chance for @n",   "@n will have a play",      "no problem for @n",       "easy play for @n",
    "@n has an easy chance",   "@n should make the play",  "a difficult task for @n", "tough chance for @n",
    "a difficult play for @n", "there is a tough play for @n", "that`s trouble for @n",
};
constexpr CChoice kDiveMissed = {{"but he did not get it ...", "but he has no play ...", "it's out of his reach ..."}, 3};

// Picked with a literal RandomRange(5), so the draw in CommentPickup has to change along with the
// length of this list.
constexpr const char* kCharges[] = {"@n comes in fast ...", "@n comes in ...", "@n charges it ...", "@n goes for it ...",
                                    "coming in is @n ..."};
constexpr const char* kPickups[] = {"he fields it ...", "he picks it up ...",       "he has it ...",
                                    "he takes it ...",  "he gloves it ...",         "he fields it cleanly ...",
                                    "he is up with it ...", "he takes it in ..."};
// The order matters: CommentThrow picks entries 2 and 5 by number for a hard play, and a bunt
// draws from the first seven only, which leaves out the last entry with the first baseman's name.
constexpr const char* kThrowsToFirst[] = {"the throw to first ...", "and he throws to first ...",
                                          "fires the ball to first ...", "easy throw to first ...",
                                          "throws to first ...",      "hard throw to first ...",
                                          "over to first ...",        "over to @n ..."};
// The order matters here too: a first baseman's throw uses entry 0 or 3, so he never flips the
// ball or makes an easy throw.
constexpr const char* kThrowsToSecond[] = {"the throw to second ...", "and he flips the ball to second ...",
                                           "easy throw to second ...", "throws to second ...", "over to second ..."};
// "@l" becomes the batter's last name and "@b" the result of PlayerName.
constexpr const char* kRoutineOuts[] = {"and @l is out at first.", "and @b is retired.", "and @l is out by a couple of steps.",
                                        "retiring @b.", "@b is retired at first."};
constexpr const char* kClosePlays[] = {"close play ...", "OHH, a very close play ...", "here is a close call ...",
                                       "it'll be close ...", "REAL close call ..."};

constexpr int kSlowKinds = 8;  // kinds from 8 on are slow grounders, choppers and rollers
// A held phrase and its direction share a line only while their lengths add up to less than this.
constexpr int kHeldPhraseLimit = 50;

}  // namespace

// Either prints the phrase at once or keeps it for ShowDirectionLine. Callers that print the
// direction with plain ShowPbpLine must set g_pbpPhraseNoHold first, because nothing else here
// would print a phrase that was held.
void CGame::ShowOrHoldPhrase(const CString& phrase) {
    if (CoinFlip() && !g_pbpPhraseNoHold) {
        // Drops the closing three dots but keeps the space before them, so "ground ball ..." is
        // held as "ground ball " and "to short ..." can follow directly. A phrase of three
        // characters or fewer is kept whole.
        g_pbpPhrase = phrase.GetLength() > 3 ? phrase.Left(phrase.GetLength() - 3) : phrase;
        g_pbpPhrasePending = 1;
    } else {
        ShowPbpLine(phrase);
    }
}

// Must come after the phrase of the same event. The pending flag is not cleared here, so a second
// direction line in that event would carry the phrase again.
void CGame::ShowDirectionLine(const CString& direction) {
    if (!g_pbpPhrasePending) {
        ShowPbpLine(direction);
    } else if (direction.GetLength() + g_pbpPhrase.GetLength() < kHeldPhraseLimit) {
        ShowPbpLine(g_pbpPhrase + direction);
    } else {
        // Puts back the dots that were cut off when the phrase was held.
        ShowPbpLine(g_pbpPhrase + "...");
        ShowPbpLine(direction);
    }
}

CString CGame::FielderCallName() {
    const CPlayer* fielder = FielderAt(m_fielderPos);
    CString name = CoinFlip() ? FullNameOf(fielder) : PositionAbbrev(m_fielderPos) + " " + LastNameOf(fielder);
    // Replaces the first pick one time in four, which leaves the full name and the position with
    // last name at three in eight each.
    if (CoinFlip() && CoinFlip()) name = PlayerName(fielder);
    return name;
}

// Takes the kind from m_hitQuality, which must be set before the call. A kind outside 0..11 leaves
// the phrase empty.
void CGame::GrounderPhrase() {
    CString phrase;
    if (m_hitQuality >= 0 && m_hitQuality < kRoller) {
        phrase = Choose(kGrounders[m_hitQuality]);
    } else if (m_hitQuality == kRoller) {
        // The pitcher always gets the dribbler. For the others four rollers in five are slow ones,
        // and the remaining fifth splits two to one between the checked swing and the bat.
        if (m_fielderPos == POS_P)
            phrase = "a dribbler ...";
        else if (RandomRange(5) <= 4)
            phrase = "slow roller ...";
        else
            phrase = RandomRange(3) <= 2 ? "checked-swing roller ..." : "a brocken-bat grounder ...";
    }
    ShowOrHoldPhrase(phrase);
}

// Prints the direction, which also releases a held phrase, and then the fielder's chance. Event
// types from 8 on always get a chance line; lower ones may stop after the direction.
void CGame::GrounderChancePhrase() {
    CString direction;
    if (m_infieldDirection == 5) {
        if (m_fielderPos == POS_P)
            direction = Choose(kToTheMound);
        else if (m_fielderPos == POS_C)
            direction = "in front of the plate ...";
        else
            direction = kUpTheMiddle[RandomRange(4) - 1];
    } else if (m_infieldDirection >= 1 && m_infieldDirection <= 9) {
        direction = Choose(kGroundDirections[m_infieldDirection - 1]);
    }
    ShowDirectionLine(direction);

    const CString name = FielderCallName();
    // The callback ignores the key because "@n" is the only placeholder in kChances. The index
    // must stay within 0..10.
    const auto chanceLine = [&name](int r) { return FillLine(kChances[r], [&name](char) { return name; }) + " ..."; };
    if (m_eventType >= 8) {
        // Starts with a routine line, 0..5. A hard play replaces it with a tough one, 6..10, and
        // the catcher overrides both with entry 2 or 3, so his chance is called easy even on a
        // hard play.
        int r = RandomRange(6) - 1;
        if (m_hitKind > 0) r = RandomRange(5) + 5;
        if (m_fielderPos == POS_C) r = RandomRange(2) + 1;
        ShowPbpLine(chanceLine(r));
        return;
    }
    const int r = RandomRange(5) + 5;
    // Without m_repeatFlag the tough line appears on a coin flip. Digit 3, which CommentSingle
    // sends to the infield single, keeps it regardless of the flip.
    if (!m_repeatFlag && !CoinFlip() && m_eventDigit1 != 3) return;
    ShowPbpLine(chanceLine(r));
    // One time in four the fielder dives in vain. Digit 3 is excluded because on an infield single
    // he does reach the ball, and slow kinds because they give no cause to dive.
    if (m_hitQuality < kSlowKinds && m_eventType == 4 && m_eventDigit1 != 3 && CoinFlip() && CoinFlip()) {
        ShowPbpLine("he dives ...");
        ShowPbpLine(Choose(kDiveMissed));
    }
}

// A hard play on a faster ball gets a spectacular stop and returns; everything else, including a
// hard play on a slow ball, gets the plain pickup. The catcher always gets the plain one.
void CGame::CommentPickup() {
    const int fielder = m_fielderPos;
    if (m_hitKind != 0 && m_hitQuality < kSlowKinds && fielder != POS_C) {
        int r = RandomRange(4) - 1;
        // Keeps the pitcher to the two knock-down variants, away from the dives and the backhand.
        if (fielder == POS_P) r = CoinFlip() ? 0 : 3;
        const int direction = m_infieldDirection;
        switch (r) {
        case 0:
            ShowPbpLine("he knocks it down ...");
            ShowPbpLine("recovers ...");
            break;
        case 1:
            ShowPbpLine("he dives ...");
            ShowPbpLine(LastNameOf(FielderAt(fielder)) + " really gloved it, ");
            ShowPbpLine(CoinFlip() ? "now he gets up ..." : "he is on his knees ...");
            break;
        case 2:
            // These are balls to the fielder's right, toward third base, where a right-handed
            // thrower has to reach across his body. In other directions this variant becomes a
            // dive.
            if ((fielder == POS_SS && direction >= 1 && direction <= 3) || (fielder == POS_2B && direction == 5) ||
                (fielder == POS_3B && direction == 1)) {
                ShowPbpLine(CoinFlip() ? "backhanded stop ..." : "backhanded play ...");
            } else {
                ShowPbpLine("he dives ...");
                ShowPbpLine(CoinFlip() ? "MAN, he knocked it down ..." : "hey, he really got a glove on it ...");
                ShowPbpLine(CoinFlip() ? "he gets up ..." : "he is on his knees ...");
            }
            break;
        default:
            ShowPbpLine(CoinFlip() ? "he blocks it ..." : "he knocks it down ...");
            ShowPbpLine("picks it up ...");
            break;
        }
        return;
    }
    // Only infielders come in on a slow ball; for the pitcher and the catcher the pickup line
    // stands alone.
    if (m_hitQuality >= kSlowKinds && fielder != POS_P && fielder != POS_C)
        ShowPbpLine(FillLine(kCharges[RandomRange(5) - 1], [&](char) { return PlayerName(FielderAt(fielder)); }));
    ShowPbpLine(kPickups[RandomRange(8) - 1]);
}

// Target 3 means the throw to first, not to third; 2 is second base and 4 is home. Any other
// target prints nothing. m_throwTarget must be set before the call.
void CGame::CommentThrow() {
    const int fielder = m_fielderPos;
    if (m_throwTarget == 3) {
        const bool bunt = m_eventType > 30;
        // A bunt draws 0..6, so "over to @n" with the first baseman's name cannot come up just
        // before the line that has the second baseman covering the bag.
        int r = bunt ? RandomRange(7) - 1 : RandomRange(8) - 1;
        // A hard play needs a hurried throw: "fires the ball to first" or "hard throw to first".
        if (m_hitKind > 0) r = CoinFlip() ? 2 : 5;
        // The first baseman has nobody at his own bag to throw to, so he takes it himself or feeds
        // the pitcher, as m_pitcherCoversFirst decides.
        if (fielder == POS_1B && m_eventType >= 8 && m_eventType <= 29) {
            if (!m_pitcherCoversFirst)
                ShowPbpLine(CoinFlip() ? "he steps on the bag himself ..." : "he will take it to first himself ...");
            else
                ShowPbpLine(CoinFlip() ? "he throws to " + LastNameOf(FielderAt(POS_P)) + " who covers first ..."
                                       : CString("he underhands it to the pitcher ..."));
            return;
        }
        if (fielder == POS_3B && RandomRange(5) == 1 && m_hitQuality < kSlowKinds)
            ShowPbpLine("long throw across the diamond ...");
        else if (fielder == POS_2B && RandomRange(4) == 1 && m_hitQuality >= kSlowKinds)
            ShowPbpLine("snap throw to first ...");
        else
            ShowPbpLine(FillLine(kThrowsToFirst[r], [this](char) { return PlayerName(FielderAt(POS_1B)); }));
        if (bunt && m_fielderPos2 != POS_1B) ShowPbpLine(LastNameOf(FielderAt(POS_2B)) + " is covering there ...");
    } else if (m_throwTarget == 2) {
        int r = RandomRange(5) - 1;
        if (fielder == POS_1B) r = CoinFlip() ? 0 : 3;
        ShowPbpLine(kThrowsToSecond[r]);
    } else if (m_throwTarget == 4) {
        ShowPbpLine(CoinFlip() ? "he throws home ..." : "he is going home with it ...");
    }
}

// Names the runner by the base he came from: an out at second is m_runner1, at third m_runner2.
// The runner fields must therefore still show the bases as they were before the play.
void CGame::CommentOutAtBase(int base) {
    switch (base) {
    case 1: CommentOutAtFirst(); break;
    case 2:
        ShowPbpLine(LastNameOf(m_runner1) + (CoinFlip() ? " is out at second." : " is retired at second base"));
        break;
    case 3: ShowPbpLine(LastNameOf(m_runner2) + (CoinFlip() ? " is out at third." : " is retired at third.")); break;
    case 4: ShowPbpLine(LastNameOf(m_runner3) + " is out at home !!!"); break;
    default: break;
    }
}

// Tells an out in order: now and then a bad throw that is saved, the close play if it was a hard
// one, the call, and on a coin flip the number of outs.
void CGame::CommentOutAtFirst() {
    const CString batter = LastNameOf(m_batter);
    // One throw in twenty is off, a third of those high and the rest in the dirt. A first baseman
    // who fielded the ball himself is left out, since he would be catching his own throw.
    if (RandomRange(20) == 1 && m_fielderPos != POS_1B) {
        const CString firstBaseman = LastNameOf(FielderAt(POS_1B));
        if (RandomRange(3) == 3) {
            ShowPbpLine("the throw is high ...");
            ShowPbpLine(firstBaseman + " leaps ...");
            ShowPbpLine("he has it ...");
            ShowPbpLine(firstBaseman + " steps on the base ...");
        } else {
            ShowPbpLine(CoinFlip() ? "the throw is in the dirt ..." : "it is in the dirt ...");
            ShowPbpLine(firstBaseman + (CoinFlip() ? " scoops it nicely ..." : " digs it out ..."));
        }
    }
    if (m_hitKind > 0) CommentClosePlay();
    int r = RandomRange(5) - 1;
    if (m_hitKind == 0) {
        ShowPbpLine(FillLine(kRoutineOuts[r], [&](char key) { return key == 'l' ? batter : PlayerName(m_batter); }));
    } else {
        r = RandomRange(5) - 1;
        // One time in twenty the drawn call gives way to the argument in the default case.
        if (RandomRange(20) == 1) r = 5;
        switch (r) {
        case 0: ShowPbpLine("IN time !"); break;
        case 1:
            ShowPbpLine(CoinFlip() ? "and " + batter + " is OUT !! A very close call !"
                                   : CString("OUT !! That was really close !"));
            break;
        case 2: ShowPbpLine("and " + PlayerName(m_batter) + " is out by half a step !"); break;
        case 3: ShowPbpLine("and they got him !!"); break;
        case 4: ShowPbpLine("IN TIME !"); break;
        default:
            ShowPbpLine("OUT BY AN INCH !");
            ShowPbpLine(batter + " really doesn`t like the call !");
            break;
        }
        if (CoinFlip() && CoinFlip()) Exclaim();
        if (m_repeatFlag) ShowPbpLine("Man, he took a hit away from " + batter + " !!");
    }
    // m_outs is read as the count before this out, so 0 gives "One down." Calling this after the
    // count has gone up would announce one too many. At 2 nothing is said about the third out.
    if (CoinFlip()) {
        if (m_outs == 0) ShowPbpLine(CoinFlip() ? "One down." : "That`s out number one.");
        if (m_outs == 1) ShowPbpLine(CoinFlip() ? "Two down." : "That`s out number two.");
    }
}

// Only builds the suspense; the caller must follow with the safe or out call.
void CGame::CommentClosePlay() { ShowPbpLine(kClosePlays[RandomRange(5) - 1]); }
