// Steal attempts: the runner on first going for second, the runner on second going for third
// alone or in a double steal; the jump, the pitch, the catcher's throw and the tag, and then the
// runner's steals or the catcher's record against base stealers. The counts quoted already
// include the attempt being told.
#include "core/Helpers.h"
#include "game/Game.h"
#include "model/Player.h"
#include "pbp/PbpText.h"

namespace {

// The texts that differ between the steal of second and the steal of third.
struct CStealTexts {
    const char* m_going;
    const char* m_throw;
    const char* m_fires;
    const char* m_easy;
    const char* m_after;
    const char* m_away;
};
constexpr CStealTexts kStealTexts[] = {
    {" is going for second ...", "the throw down to second ...", " fires to second ...", " slides safely into second ...",
     " goes over to third.", "It`s into center field ..."},
    {" is going for third ...", "the throw down to third ...", " fires to third ...", " slides safely into third ...",
     " will score.", "It`s into left field ..."},
};

// The runner's steals by k ("@n" the count, "@o" the count with its suffix, "@r" the runner).
constexpr const char* kStealCounts[] = {"He has stolen @n bases this year.", "That`s steal no. @n for @r.",
                                        "That`s his @o steal on the year.", "That`s his @o steal of the postseason."};
constexpr int kPostseasonCount = 3;

constexpr int kEasyStealSpeed = 3;       // a runner faster than this may steal it easily
constexpr int kQuotedPctAttempts = 2;    // the catcher's rate is quoted above this many attempts

}  // namespace

void CGame::CommentStealSecond() { CommentSteal(false); }
void CGame::CommentStealThird() { CommentSteal(true); }

void CGame::CommentSteal(bool third) {
    const CStealTexts& texts = kStealTexts[third ? 1 : 0];
    const bool hitAndRun = m_offensiveCall == CALL_HIT_AND_RUN;
    const bool doubleSteal = third && m_eventDigit3 == 1;
    const auto showPitch = [&] {
        if (!hitAndRun) ShowPbpLine(m_priorBalls == 1 ? "the pitch is a ball ..." : "the pitch is a strike ...");
    };
    CommentPitch();
    if (m_eventDigit1 == 0) {
        ShowPbpLine(LastNameOf(third ? m_runner2 : m_runner1) + " will not get a good jump here.");
        showPitch();
        return;
    }
    const CPlayer* runner = m_eventRunner;
    const CString runnerName = LastNameOf(runner);
    const CPlayer* catcher = FielderAt(POS_C);
    if (hitAndRun)
        ShowPbpLine(LastNameOf(m_batter) + " swings and misses ...");
    else if (doubleSteal)
        ShowPbpLine("the runners are going ...");
    else
        ShowPbpLine(runnerName + (CoinFlip() ? " is going ..." : texts.m_going));
    showPitch();
    ShowPbpLine(CoinFlip() ? CString(texts.m_throw) : FullNameOf(catcher) + texts.m_fires);

    if (m_eventDigit4 == 1) {
        ShowPbpLine(CoinFlip() ? "terrible throw !!" : "wild throw !!");
        ShowPbpLine(texts.m_away);
        ShowPbpLine("and " + runnerName + texts.m_after);
        AnnounceErrorShort(POS_C);
        return;
    }
    const CPlayer* baseFielder = FielderAt(third ? POS_3B : m_fielderPos2);
    if (m_eventDigit1 == 1) {
        const int k = RandomRange(3) - 1;
        const bool easy = k == 0 && runner && runner->m_speed > kEasyStealSpeed && (!third || CoinFlip());
        if (easy) {
            ShowPbpLine(CoinFlip() ? "but too late ..." : "it`s late ...");
            ShowPbpLine(FullNameOf(runner) + (CoinFlip() ? texts.m_easy : " steals it easily ..."));
        } else {
            CommentStealTagPlay(baseFielder);
            ShowSafeCall();
            if (CoinFlip() && CoinFlip()) ShowPbpLine("Good slide.");
        }
        const int steals = !runner                ? 0
                           : m_countedPostseason ? runner->m_batPostseason.m_stolenBases
                                                 : runner->m_batSeason.m_stolenBases;
        int line = RandomRange(3) - 1;
        if (m_countedPostseason) line = kPostseasonCount;
        ShowPbpLine(FillLine(kStealCounts[line], [&](char key) {
            return key == 'n' ? IntToText(steals) : key == 'o' ? Nth(steals) : runnerName;
        }));
    } else if (m_eventDigit1 == 2) {
        CommentStealTagPlay(baseFielder);
        ShowOutCall("OUT !!!");
        if (CoinFlip() && CoinFlip()) ShowPbpLine("Good throw.");
    }
    if (doubleSteal) ShowPbpLine(LastNameOf(m_runner1) + " takes second.");
    if (m_eventDigit1 != 2) return;

    // The catcher's record against base stealers this season.
    const CFieldingLine* record = catcher ? &catcher->m_fielding[POS_C] : nullptr;
    const int attempts = record ? record->m_stolenBasesAgainst : 0;
    const CString thrownOut = IntToText(record ? record->m_thrownOut : 0);
    const CString name = LastNameOf(catcher);
    if (RandomRange(2) - 1 == 1) {
        ShowPbpLine(CoinFlip() ? name + " has thrown out " + thrownOut + " base stealers this season."
                               : name + " gunned down " + thrownOut + " base stealers this year.");
        return;
    }
    const CString ofAttempts = thrownOut + " of " + IntToText(attempts) + " base stealers.";
    ShowPbpLine(CoinFlip() ? name + " has thrown out " + ofAttempts : name + " gunned down " + ofAttempts);
    const double pct = record ? record->m_caughtStealingPct * 100 : 0.0;
    if (CoinFlip() && attempts > kQuotedPctAttempts) ShowPbpLine("That`s " + FloatToText(pct, 1) + " %");
}

// The fielder covering the base takes the throw and tags the runner.
void CGame::CommentStealTagPlay(const CPlayer* baseFielder) {
    if (CoinFlip() && CoinFlip() && CoinFlip())
        ShowPbpLine(LastNameOf(baseFielder) + " takes it on a hop ...");
    else
        ShowPbpLine(FullNameOf(baseFielder) + (CoinFlip() ? " takes it ..." : " has it ..."));
    ShowPbpLine(CoinFlip() ? FullNameOf(m_eventRunner) + " slides ..." : CString("the slide ..."));
    ShowPbpLine(CoinFlip() ? FullNameOf(baseFielder) + " puts on the tag ..." : CString("the tag ..."));
    if (CoinFlip()) CommentClosePlay();
}
