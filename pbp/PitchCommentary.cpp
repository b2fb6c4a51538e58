// The pitch: the introductions when their turn comes, the outs and the count, the delivery and,
// on a full count with two outs, the runners breaking. Most events open with it; reported on
// its own it is the balk.
#include "core/Helpers.h"
#include "game/Game.h"
#include "pbp/PbpText.h"

namespace {

constexpr int kBalk = 39;

// The count lines by variant 0..10: "@c" is the count, "@p" and "@b" the pitcher's and the
// batter's names, "@t" "the payoff pitch ..." on a full count else "the pitch ...". Variants 8
// to 10 go on with the delivery.
struct CCountVariant {
    const char* m_first;
    const char* m_second;
    bool m_delivery;
};
constexpr CCountVariant kCountVariants[11] = {
    {"The count is @c ...", "@t", false},
    {"The count is @c ...", "@p pitches ...", false},
    {"The count is @c ...", "@p delivers ...", false},
    {"The @c pitch ...", nullptr, false},
    {"Here is the @c pitch to @b ...", nullptr, false},
    {"The @c pitch to @b ...", nullptr, false},
    {"The @c from @p ...", nullptr, false},
    {"@b waits for the @c pitch ...", nullptr, false},
    {"The count is @c ...", nullptr, true},
    {"The count is @c ...", nullptr, true},
    {"The count is @c ...", nullptr, true},
};

}  // namespace

void CGame::CommentPitch() {
    // The introductions.
    if (m_pitcher && !m_pitcher->m_introduced) CommentGameOpening(m_pitchersUsed[m_fieldingSide].GetSize() >= 2);
    const bool flip = CoinFlip();
    const bool leadsOff = m_outs == 0 && RunnersOnBase() == 0 && m_inningRuns[InningRow()][m_battingSide] == 0;
    if (flip || leadsOff || (m_batter && m_batter->m_batGame.m_plateAppearances == 0)) CommentBatterIntro();

    // The outs; the second batter of the game's first inning hears none.
    const CString outs = m_outs == 0 ? CString("no") : IntToText(m_outs);
    const CString outsText = m_outs == 1 ? "is " + outs + " out." : CoinFlip() ? "are " + outs + " outs." : "are " + outs + " down.";
    if (CoinFlip() && !(m_inning == 1 && m_battingOrderSlot[m_battingSide] == 1)) ShowPbpLine("There " + outsText);

    // The count and the delivery.
    const CString count = RandomRange(2) == 1 ? IntToText(m_balls) + " and " + IntToText(m_strikes)
                                              : IntToText(m_balls) + "-" + IntToText(m_strikes);
    int variant = RandomRange(11) - 1;
    if (m_eventType == kBalk) variant = 8;
    const auto fill = [&](char key) -> CString {
        switch (key) {
        case 'c': return count;
        case 'p': return PlayerName(m_pitcher);
        case 'b': return PlayerName(m_batter);
        case 't': return m_balls == 3 && m_strikes == 2 ? "the payoff pitch ..." : "the pitch ...";
        default: return CString();
        }
    };
    const CCountVariant& lines = kCountVariants[variant];
    ShowPbpLine(FillLine(lines.m_first, fill));
    if (lines.m_second) ShowPbpLine(FillLine(lines.m_second, fill));
    if (lines.m_delivery) CommentDelivery();

    // The runners going on a full count with two outs.
    if (m_outs == 2 && m_balls == 3 && m_strikes == 2 && m_runner1)
        ShowPbpLine(m_runner2 ? CString("the runners are going ...") : PlayerName(m_runner1) + " is going ...");

    if (m_eventType == kBalk) ShowPbpLine(CoinFlip() ? "but the ump calls a balk !" : "hey, the ump called a balk !");
}

void CGame::CommentDelivery() {
    switch (RandomRange(3)) {
    case 1:
        ShowPbpLine(PlayerName(m_pitcher) + (BasesEmpty() ? " winds up ..." : " from the stretch ..."));
        ShowPbpLine("here it comes ...");
        break;
    case 2: ShowPbpLine(PlayerName(m_pitcher) + " winds and deals ..."); break;
    default: ShowPbpLine(PlayerName(m_pitcher) + " kicks and fires ..."); break;
    }
}
