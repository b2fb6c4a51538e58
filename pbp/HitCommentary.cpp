// Singles, doubles and triples, and the batter going into second after his double. The single
// that falls in chooses its kind of ball here, and in a watched game the simulator reads that kind
// again when the runners decide whether to try for the extra base.
#include "core/Helpers.h"
#include "game/Game.h"
#include "pbp/HeldPhrase.h"
#include "pbp/PbpText.h"

namespace {

// The kind of an air ball shares m_hitQuality with the grounders, where 9 is a weak ground ball.
// The number has a meaning only together with the phrase method that reads it.
constexpr int kLineDrive = 9;

// The ground-hit line: the kind by RandomRange(5) (a pair is one coin), then the direction.
constexpr const char* kGroundHitKinds[][2] = {{"a sharp grounder ", nullptr},   {"a ground-shot ", "a hard grounder "},
                                              {"sharp grounder ", "a hot grounder "}, {"a hot smash ", nullptr},
                                              {"a liner ", "line-shot "}};
// Rows are directions 1..9 and a null ends the texts of a row. Row 5 is empty because
// GroundHitPhrase takes that direction from kUpTheMiddle.
constexpr const char* kGroundHitDirections[][3] = {
    {"down the third-base line ...", "toward the bag at third ...", nullptr},
    {"to the left side ...", nullptr, nullptr},
    {"between third and short...", "to the hole in left ...", "into the hole, left side ..."},
    {"to the left side ...", nullptr, nullptr},
    {nullptr, nullptr, nullptr},
    {"to the right side ...", nullptr, nullptr},
    {"between first and second ...", "to the hole in right ...", "into the hole, right side ..."},
    {"to the right side ...", nullptr, nullptr},
    {"down the first-base line ...", "toward the bag at first ...", nullptr},
};
constexpr const char* kUpTheMiddle[] = {"up the middle ...", "straight up the middle ...", "toward the bag at second ...",
                                        "back up the middle ..."};

constexpr const char* kBaseHits[] = {"there is a base-hit ...", "it`s a base-hit ...", "there`s a single ...",
                                     "here is a single ..."};
// "@l" is the last name of the fielder the ball got past.
constexpr const char* kNoChance[] = {"@l dove but had no play ...", "@l didn`t have a chance ...",
                                     "no chance there for @l ...", "@l couldn`t reach that one ...",
                                     "that one was out of the reach of @l ..."};
// A liner over the infield by its direction 1..9: the line and the infielder it goes over (one
// of two on a coin flip where m_other is given).
struct CLinerOver {
    const char* m_line;
    int m_infielder;
    // Zero when the ball goes over one man only; CommentLinerOverTheInfield then skips the coin
    // flip.
    int m_other;
};
// Indexed by m_hitDirection minus one. Directions 8 and 9 repeat the lines of 3 and 5.
constexpr CLinerOver kLinersOver[] = {
    {"over the bag at third ...", POS_3B, 0},     {"between third and short ...", POS_3B, POS_SS},
    {"over the shortstop ...", POS_SS, 0},        {"up the middle ...", POS_2B, POS_SS},
    {"over the second baseman ...", POS_2B, 0},   {"between first and second ...", POS_2B, POS_1B},
    {"over the bag at first ...", POS_1B, 0},     {"over the shortstop ...", POS_SS, 0},
    {"over the second baseman ...", POS_2B, 0},
};
constexpr const char* kOffTheFence[] = {"it hits the top of the fence ...", "hey, it`s off the wall ...",
                                        "it hits the wall ...", "it`s off the fence ..."};

// The texts of a choice: one coin between two, coin flips in turn among three, none for one.
const char* ChooseAmong(const char* const* texts, int max) {
    // Counts up to the first null, but never past max, so a full row needs no null at its end.
    int count = 0;
    while (count < max && texts[count]) ++count;
    // An empty row gives an empty text instead of a null pointer, so the result can always be
    // added to a line.
    return count ? texts[CoinFlipsInTurn(count)] : "";
}

}  // namespace

// Builds kind and direction into one line by itself, without m_hitQuality and without the held
// phrase. The kinds end in a space so that the direction can follow directly.
void CGame::GroundHitPhrase() {
    const char* const* kind = kGroundHitKinds[RandomRange(5) - 1];
    CString line = ChooseAmong(kind, 2);
    if (m_infieldDirection == 5)
        line += kUpTheMiddle[RandomRange(4) - 1];
    else if (m_infieldDirection >= 1 && m_infieldDirection <= 9)
        line += ChooseAmong(kGroundHitDirections[m_infieldDirection - 1], 3);
    ShowPbpLine(line);
}

// The first event digit picks the story: 1 on the ground, 2 in the air, 3 an infield hit. With any
// other digit only the pitch and swing are told.
void CGame::CommentSingle() {
    PitchAndSwing();
    switch (m_eventDigit1) {
    case 1: CommentGroundSingle(); break;
    case 2: CommentAirSingle(); break;
    case 3: CommentInfieldSingle(); break;
    default: break;
    }
}

void CGame::CommentGroundSingle() {
    // One time in four the result comes first and the ball is described afterwards. This way
    // returns early, so the remarks on range and on the cut-off belong to the other telling.
    if (RandomRange(4) == 1) {
        ShowPbpLine(kBaseHits[RandomRange(4) - 1]);
        GroundHitPhrase();
        const CString fielder = LastNameOf(FielderAt(m_fielderPos));
        ShowPbpLine(FillLine(kNoChance[RandomRange(5) - 1], [&](char) { return fielder; }));
        return;
    }
    // This order is needed: GrounderPhrase may hold its text back, and the direction line inside
    // GrounderChancePhrase is what prints it.
    GrounderPhrase();
    GrounderChancePhrase();
    switch (RandomRange(3)) {
    case 1: ShowPbpLine("it goes through for a single."); break;
    case 2: ShowPbpLine("that is through for a hit."); break;
    default: {
        // Directions 1..4 go to left field, 5 to center and 6..9 to right.
        const char* field = m_infieldDirection == 5 ? "center field" : m_infieldDirection < 5 ? "left field" : "right field";
        ShowPbpLine(CoinFlip() ? CString("it`s into ") + field + " for a single."
                               : CString("it bounces into ") + field + " for a base-hit.");
        break;
    }
    }
    if (m_repeatFlag)
        ShowPbpLine(CoinFlip() ? "Maybe a better fielder would have made that play."
                               : "A fielder with more range would have made that play !");
    // Down the third-base line this is always said, down the first-base line on a coin flip. It
    // names m_fielderPos2, while the chance before was told about the man at m_fielderPos.
    if (m_infieldDirection == 1 || (m_infieldDirection == 9 && CoinFlip()))
        ShowPbpLine(LastNameOf(FielderAt(m_fielderPos2)) + " cut that one off nicely.");
}

// Draws one of five stories and sets m_hitQuality in each before FlyBallPhrase. That value
// outlasts the text, since the runners' decision reads it, so changing the kinds or the odds here
// can change play in a watched game.
void CGame::CommentAirSingle() {
    // Runs 0..99, so the limits below give shares of 15, 15, 10, 15 and 45 percent.
    const int x = RandomRange(100) - 1;
    const CPlayer* fielder = FielderAt(m_fielderPos);
    if (x <= 14) {
        // Picked by coin flips in turn, so the order of these kinds affects how often each comes
        // up.
        constexpr int kKinds[] = {9, 6, 7};
        m_hitQuality = kKinds[CoinFlipsInTurn(3)];
        FlyBallPhrase();
        FlyDirectionPhrase();
        CommentFielderPursuit();
        ShowPbpLine(CoinFlip() ? "it drops in for a hit." : "it falls in for a single.");
        // Direction 1 counts for any kind of ball, directions from 7 on only for a liner.
        if (m_hitDirection == 1 || (m_hitDirection >= 7 && m_hitQuality == kLineDrive))
            ShowPbpLine(LastNameOf(fielder) + " cuts it off nicely ...");
    } else if (x <= 29) {
        m_hitQuality = kLineDrive;
        m_hitKind = 2;
        FlyBallPhrase();
        FlyDirectionPhrase();
        CommentFielderPursuit();
        // One time in ten the outfielder leaves his feet; otherwise the ball simply drops in front
        // of him.
        if (RandomRange(10) == 1) {
            ShowPbpLine(CoinFlip() ? PlayerName(fielder) + " dives ..." : PlayerName(fielder) + " slides ...");
            ShowPbpLine(CoinFlip() ? "but he can't get it ..." : "but that ball is out of his reach ...");
        } else {
            ShowPbpLine(CoinFlip() ? "but it drops in front of " + FullNameOf(fielder) + "."
                                   : CString("but he has to play it on a hop."));
        }
        ShowPbpLine(CoinFlip() ? "it's a single !" : "that's a single !");
    } else if (x <= 39) {
        // Kinds 6 and 7 only, never the liner, because the lines that follow wonder whether the
        // ball will fall in.
        m_hitQuality = CoinFlip() ? 6 : 7;
        FlyBallPhrase();
        FlyDirectionPhrase();
        constexpr const char* kBloopers[] = {"it looks like a hit ...", "this one might fall in ...",
                                             "looks like nobody will get it ..."};
        ShowPbpLine(kBloopers[CoinFlipsInTurn(3)]);
        ShowPbpLine("and it drops in for a single.");
    } else if (x <= 54) {
        m_hitQuality = CoinFlip() ? kLineDrive : 2;
        FlyBallPhrase();
        FlyDirectionPhrase();
        ShowPbpLine(CoinFlip() ? "it drops in ..." : "it falls in ...");
        if (m_hitDirection == 1 || m_hitDirection >= 7) ShowPbpLine(PlayerName(fielder) + " cuts it off nicely ...");
        // The batter rounds first and goes back, which keeps the text in step with a single.
        ShowPbpLine(LastNameOf(m_batter) + " is around first ...");
        ShowPbpLine("but he returns to the bag ...");
    } else {
        CommentLinerOverTheInfield();
    }
}

// Nearly half of the air singles end here. The liner passes over or between infielders, one of
// them may try for it, and the hit is confirmed.
void CGame::CommentLinerOverTheInfield() {
    m_hitQuality = kLineDrive;
    // The direction below is printed with plain ShowPbpLine, which does not pick up a held phrase,
    // so the kind of ball must be shown at once.
    g_pbpPhraseNoHold = 1;
    FlyBallPhrase();
    // Stays 0 when the direction is outside 1..9. The direction tests further down then fail as
    // well, so no attempt by an infielder is told.
    int infielder = 0;
    if (m_hitDirection >= 1 && m_hitDirection <= 9) {
        const CLinerOver& over = kLinersOver[m_hitDirection - 1];
        ShowPbpLine(over.m_line);
        // For direction 2 the third baseman is named on a true flip and the shortstop on a false
        // one. For direction 3, with no second man, it is the shortstop and no flip is used.
        infielder = over.m_other && !CoinFlip() ? over.m_other : over.m_infielder;
    }
    const int d = m_hitDirection;
    // In these directions the ball goes straight over a man, so he can leap for it. The others
    // pass by a bag or through a gap, where he dives or reaches out instead.
    const bool overHim = d == 3 || d == 5 || d == 8 || d == 9;
    const CPlayer* player = FielderAt(infielder);
    if (RandomRange(3) == 1 && overHim) {
        ShowPbpLine(CoinFlip() ? PlayerName(player) + " leaps ..." : PlayerName(player) + " jumps ...");
        ShowPbpLine(CoinFlip() ? "but it is out of his reach ..." : "he cannot get it ...");
    } else if (CoinFlip() && infielder && (d == 1 || d == 2 || d == 4 || d == 6 || d == 7)) {
        ShowPbpLine(CoinFlip() ? PlayerName(player) + " dives ..." : LastNameOf(player) + " reaches out ...");
        ShowPbpLine(CoinFlip() ? "but it is out of his reach ..." : "he cannot get it ...");
    }
    if (CoinFlip()) ShowPbpLine("it falls in ...");
    ShowPbpLine(CoinFlip() ? CString("it is a clean single.") : "a good hit for " + PlayerName(m_batter) + ".");
}

// Tells the rare liner off the pitcher, or else a hard grounder that the batter beats out, with or
// without a throw.
void CGame::CommentInfieldSingle() {
    // Digit 9 in the fourth place forces this story; otherwise it comes up once in 300.
    if (RandomRange(300) == 1 || m_eventDigit4 == 9) {
        m_hitQuality = kLineDrive;
        FlyBallPhrase();
        ShowPbpLine("it hits " + LastNameOf(m_pitcher) + " !!");
        // Draws position 4, 5 or 6, which in standard scorekeeping are second base, third base and
        // shortstop.
        ShowPbpLine("it bounces to " + LastNameOf(FielderAt(RandomRange(3) + 3)) + " ...");
        ShowPbpLine("he picks it up ...");
        ShowPbpLine("but he has no play.");
        ShowPbpLine("An infield-hit for " + LastNameOf(m_batter) + " !");
        return;
    }
    // Marks the play as a hard one before the lines that depend on it: CommentThrow then picks one
    // of its two hurried throws to first.
    m_hitKind = 1;
    GrounderOpening();
    // Target 3 is the throw to first. It has to be set before CommentThrow, which would otherwise
    // go by whatever the field held.
    m_throwTarget = 3;
    // Two times in three there is a throw and so a safe call; without a throw there is nothing to
    // call.
    if (RandomRange(3) <= 2) {
        CommentThrow();
        CommentClosePlay();
        ShowPbpLine(CoinFlip() ? "SAFE !!!" : "He is safe !!!");
    } else {
        ShowPbpLine(CoinFlip() ? "but there is no throw." : "but he will not risk a bad throw.");
    }
    ShowPbpLine(CoinFlip() ? "An infield-hit for " + LastNameOf(m_batter) + "." : CString("That is a single."));
}

// First digit 2 is a ball down a line, with second digit 1 for the third-base side and anything
// else for the first-base side. Other doubles go through the air to the outfield.
void CGame::CommentDouble() {
    PitchAndSwing();
    const CString batter = LastNameOf(m_batter);
    if (m_eventDigit1 == 2) {
        const bool third = m_eventDigit2 == 1;
        const CPlayer* baseman = FielderAt(third ? POS_3B : POS_1B);
        // Both stories below print the direction themselves, so the kind of ball must not be held
        // back.
        g_pbpPhraseNoHold = 1;
        // One in three is a liner over the bag and overwrites m_hitQuality. The rest are grounders
        // told with the kind already in that field.
        if (RandomRange(3) == 1) {
            m_hitQuality = kLineDrive;
            FlyBallPhrase();
            ShowPbpLine(third ? "over the bag at third ..." : "over the bag at first ...");
            ShowPbpLine(CoinFlip() ? PlayerName(baseman) + " dives ..." : LastNameOf(baseman) + " reaches out ...");
            ShowPbpLine(CoinFlip() ? "but it is out of his reach ..." : "he cannot get it ...");
        } else {
            GrounderPhrase();
            ShowPbpLine(third ? "down the third-base line ..." : "down the first-base line ...");
            ShowPbpLine(CoinFlip() ? PlayerName(baseman) + " cannot reach it ..."
                                   : (third ? "it is out of the reach of " : "it`s out of the reach of ") +
                                         LastNameOf(baseman) + " ...");
        }
        // One time in four the outfielder cuts the ball off; otherwise it reaches the corner.
        if (CoinFlip() && CoinFlip()) {
            ShowPbpLine(LastNameOf(FielderAt(m_fielderPos)) + " cuts it off nicely ...");
            ShowPbpLine(batter + " is around first ...");
        } else {
            ShowPbpLine(CoinFlip() ? "it is down into the corner ..." : "it rolls all the way into the corner ...");
        }
        ShowPbpLine(CoinFlip() ? batter + " is heading for second ..." : PlayerName(m_batter) + " is going for two ...");
        return;
    }
    FlyBallPhrase();
    FlyDirectionPhrase();
    CommentFielderPursuit();
    const CString name = LastNameOf(FielderAt(m_fielderPos));
    if (m_hitQuality == kLineDrive) {
        // A cut-off fits only near the lines, direction 1 or from 7 on, and even there it is told
        // just one time in five.
        if ((m_hitDirection == 1 || m_hitDirection >= 7) && RandomRange(5) == 1) {
            ShowPbpLine(CoinFlip() ? "it drops in ..." : "it falls in ...");
            ShowPbpLine(name + (CoinFlip() ? " cuts it off nicely ..." : " gets behind it ..."));
        } else {
            // Three flips in a row make the dive a one-in-eight event.
            if (CoinFlip() && CoinFlip() && CoinFlip()) ShowPbpLine("he dives ...");
            ShowPbpLine(CoinFlip() ? "but he has no play ..." : "he does not get it ...");
            constexpr const char* kToTheWall[] = {"it rolls to the wall ...", "it bounces to the wall ...",
                                                  "it goes all the way to the wall ..."};
            ShowPbpLine(kToTheWall[CoinFlipsInTurn(3)]);
        }
    } else if (m_hitKind == 4) {
        ShowPbpLine("it is over his head ...");
        ShowPbpLine("and it bounces over the wall ...");
        ShowPbpLine("man, a ground-rule double !!");
        if (CoinFlip()) Exclaim();
        // Leaves before the closing line about heading for second, because on a ground-rule double
        // the base is awarded.
        return;
    } else {
        // Values 0 and 1 of ten, one double in five, go off the fence. The value is passed on, so
        // that only 0 can bring the leap.
        const int x = RandomRange(10) - 1;
        if (x <= 1) {
            // Two times in three the outfielder is placed at the wall before the ball hits it.
            if (RandomRange(3) >= 2) CommentAtTheWall(name, x);
            ShowPbpLine(kOffTheFence[RandomRange(4) - 1]);
        } else {
            CommentPastTheFielder(true);
        }
    }
    ShowPbpLine(batter + (CoinFlip() ? " is heading for second ..." : " is going for two ..."));
}

// The outfielder at the wall, leaping on the play's first variant.
void CGame::CommentAtTheWall(const CString& name, int variant) {
    ShowWallLine(name);
    // Callers pass 0 or 1 with equal odds, so the leap comes one time in four.
    if (CoinFlip() && variant == 0) ShowPbpLine("he leaps ...");
}

// Also serves the "@w" entries of the home-run lines. The texts start with a space, so the name is
// passed bare.
void CGame::ShowWallLine(const CString& name) {
    constexpr const char* kAtTheWall[] = {" is at the track ...", " is near the wall ...", " is at the warning track ..."};
    ShowPbpLine(name + kAtTheWall[CoinFlipsInTurn(3)]);
}

// The ball past the outfielder to the wall: over his head when deep, else a miss (three ways on
// a double, two on a triple).
void CGame::CommentPastTheFielder(bool threeWays) {
    // Depth 3 is the deepest story, the same value a home run sets before its direction is told.
    if (m_ballDepth == 3) {
        ShowPbpLine("it is over his head ...");
    } else {
        constexpr const char* kMisses[] = {"he cannot reach it ...", "it gets by him ...",
                                           "he cannot get to it in time ..."};
        // With two ways the last text is out of reach, so a triple never says that he could not
        // get there in time.
        ShowPbpLine(kMisses[CoinFlipsInTurn(threeWays ? 3 : 2)]);
    }
    ShowPbpLine(CoinFlip() ? "it rolls to the wall ..." : "it bounces to the wall ...");
}

// Uses the same digits as CommentDouble: down a line when the first is 2, otherwise through the
// air. Both ways send the batter past second, bring the ball in and leave the result to
// FinishTriple.
void CGame::CommentTriple() {
    PitchAndSwing();
    const CString batter = LastNameOf(m_batter);
    if (m_eventDigit1 == 2) {
        const bool third = m_eventDigit2 == 1;
        // CommentDownTheLine calls GrounderPhrase and then prints the direction with ShowPbpLine,
        // so holding must be off before it runs.
        g_pbpPhraseNoHold = 1;
        CommentDownTheLine(third);
        ShowPbpLine(CoinFlip() ? batter + " is around second ..." : PlayerName(m_batter) + " is rounding second ...");
        // The thrower follows from the side of the field and not from m_fielderPos.
        const CPlayer* outfielder = FielderAt(third ? POS_LF : POS_RF);
        ShowGoingForThree(LastNameOf(outfielder));
        // From the right-field corner the throw to third is long enough for a relay man; from left
        // field none is mentioned.
        if (outfielder && outfielder->m_gamePosition == POS_RF && CoinFlip())
            ShowPbpLine(LastNameOf(FielderAt(POS_2B)) + " with the relay ...");
        FinishTriple(true);
        return;
    }
    FlyBallPhrase();
    FlyDirectionPhrase();
    CommentFielderPursuit();
    const CString name = LastNameOf(FielderAt(m_fielderPos));
    CommentBallToTheWall(name);
    ShowPbpLine(CoinFlip() ? PlayerName(m_batter) + " is around second ..." : batter + " is rounding second ...");
    ShowGoingForThree(name);
    // Only directions from 5 on can have a relay. The shortstop takes it for direction 8, the
    // second baseman for the rest.
    if (m_hitDirection > 4 && CoinFlip())
        ShowPbpLine(LastNameOf(FielderAt(m_hitDirection == 8 ? POS_SS : POS_2B)) + " with the relay ...");
    FinishTriple(false);
    if (CoinFlip()) Exclaim();
}

// A grounder down the line past the corner man and into the corner.
void CGame::CommentDownTheLine(bool third) {
    const CPlayer* baseman = FielderAt(third ? POS_3B : POS_1B);
    // Needs g_pbpPhraseNoHold set by the caller, otherwise the kind of grounder could be held and
    // never shown.
    GrounderPhrase();
    ShowPbpLine(third ? "down the third-base line ..." : "down the first-base line ...");
    ShowPbpLine(CoinFlip() ? PlayerName(baseman) + " cannot reach it ..."
                           : "it is out of the reach of " + LastNameOf(baseman) + " ...");
    ShowPbpLine(CoinFlip() ? "it is down into the corner ..." : "it rolls all the way into the corner ...");
}

// An air ball that goes to the wall: the liner he cannot play, the ball off the wall, or past him.
void CGame::CommentBallToTheWall(const CString& name) {
    // A liner is settled first and never reaches the story at the wall or the one over his head.
    if (m_hitQuality == kLineDrive) {
        ShowPbpLine(CoinFlip() ? "but he has no play ..." : "he does not get it ...");
        ShowPbpLine(CoinFlip() ? "it rolls to the wall ..." : "it bounces to the wall ...");
        return;
    }
    const int x = RandomRange(10) - 1;
    // One ball in five hits the wall, with the outfielder always placed there first, unlike on a
    // double.
    if (x <= 1) {
        CommentAtTheWall(name, x);
        ShowPbpLine(CoinFlip() ? "it is off the wall ..." : "man, it hits the wall ...");
    } else {
        CommentPastTheFielder(false);
    }
}

// The batter heads for third and the outfielder (named) throws the ball in.
void CGame::ShowGoingForThree(const CString& name) {
    ShowPbpLine(CoinFlip() ? "he is going for three ..." : "he is heading for third ...");
    // Both endings start with a space and follow the bare name.
    ShowPbpLine(name + (CoinFlip() ? " throws it to third ..." : " gets it and throws it in ..."));
}

// The end of a triple: too late for a throw, or the slide, the tag, the close play (always down
// the line, on a coin flip from the outfield) and the call.
void CGame::FinishTriple(bool closePlayAlways) {
    const CString batter = LastNameOf(m_batter);
    // Half of the triples end without a play at the base. Each way announces the triple exactly
    // once, so callers must not add it.
    if (CoinFlip()) {
        ShowPbpLine(CoinFlip() ? "too late ..." : "it will be late ...");
        ShowPbpLine("and " + batter + " has a triple !!!");
        return;
    }
    ShowPbpLine(batter + " slides ...");
    ShowPbpLine("the tag ...");
    if (closePlayAlways || CoinFlip()) CommentClosePlay();
    ShowPbpLine("SAFE !!! Triple !");
}

// Tells how the batter takes second: one time in ten with a slide and a tag, four in ten on a
// throw that has no chance, and half the time standing up. He is safe in every case, so it must
// not be used for an out.
void CGame::CommentRunnerToSecondOnThrow() {
    const CPlayer* fielder = FielderAt(m_fielderPos);
    const CString name = LastNameOf(fielder);
    const CString batter = LastNameOf(m_batter);
    const int x = RandomRange(10) - 1;
    if (x <= 4) {
        ShowPbpLine(name + (CoinFlip() ? " throws to second ..." : " with a long throw to second ..."));
        // Only 0 of the throwing values 0..4 brings a real play; 1..4 let him in easily.
        if (x == 0) {
            ShowPbpLine(CoinFlip() ? batter + " slides ..." : PlayerName(m_batter) + " with a head-first slide ...");
            ShowPbpLine("the tag ...");
            // Two flips keep the close play to one tag in four.
            if (CoinFlip() && CoinFlip()) CommentClosePlay();
            ShowPbpLine(CoinFlip() ? "Safe !!" : "He is SAFE !!");
        } else {
            ShowPbpLine(CoinFlip() ? "but the throw is off target ..." : "but there is no chance to get him ...");
            ShowPbpLine(batter + (CoinFlip() ? " slides safely into second." : " will be safe at second."));
        }
        return;
    }
    ShowPbpLine(CoinFlip() ? name + " just throws it into the infield ..."
                           : FirstNameOf(fielder) + " " + name + " just brings it back in ...");
    ShowPbpLine(batter + (CoinFlip() ? " coasts into second standing up." : " is in there standing up."));
}
