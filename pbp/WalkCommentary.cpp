// Walks and the other ways to first base without a hit: the intentional walk, the hit batsman,
// catcher's interference, and the walk with its fourth ball, the walk line and the pitcher's
// walks today. The batter is put on first and credited only after this commentary.
#include "core/Helpers.h"
#include "game/Game.h"
#include "pbp/PbpText.h"

namespace {

// Compared with m_eventDigit4 in CommentWalk; a value other than these three gets the commentary
// of an ordinary walk.
constexpr int kIntentional = 1;
constexpr int kHitByPitch = 2;
constexpr int kInterference = 3;

// "@b" the batter's name, "@B" his last name, "@F" his first name; "@p" the pitcher's name,
// "@P" his last name, "@Q" his first name; "@n" the count of walks.
constexpr const char* kIntentionalLines[] = {"They will not pitch to @b ...", "They are putting @B on ...",
                                             "Looks like as if @B won\xB4t get a chance to swing ..."};

// A band includes m_upTo and starts just above the bound before it, so a table must be in
// ascending order.
struct CBand {
    int m_upTo;
    const char* m_text;
};
// A miss by location, by RandomRange(100).
constexpr CBand kMissedLocations[] = {
    {19, "off the outside corner ..."}, {39, "way outside ..."},        {49, "off the inside corner ..."},
    {59, "way inside ..."},             {64, "low and inside ..."},     {69, "low and outside ..."},
    {74, "high and inside ..."},        {79, "high and outside ..."},   {89, "too low ..."},
    {100, "too high ..."},
};
constexpr const char* kMissPrefixes[] = {"", "it`s ", "the pitch is "};
// A near miss, by RandomRange(100) - 1.
constexpr CBand kNearMisses[] = {{29, "just misses the outside corner ..."},
                                 {59, "missed outside ..."},
                                 {79, "just misses the inside corner ..."},
                                 {99, "missed inside ..."}};
// The last name fills two of the four places, so it has twice the chance of "he" or the first
// name.
constexpr const char* kCheckedSwingNames[] = {"he", "@B", "@B", "@F"};
constexpr const char* kCheckedSwings[][2] = {
    {" tries to hold up ...", "and the ump says he held up in time."},
    {" checks his swing ...", "he checked in time."},
    {" checks his swing ...", "and the ump calls a ball."},
};
constexpr const char* kWalkLines[] = {"@P lost him.",       "@p walks him.",        "@P walks the batter.",
                                      "@B takes his base.", "@b takes the walk.",   "@B trots down to first."};
constexpr const char* kPitcherWalkCounts[] = {"@Q @P has walked @n today.", "That`s BB number @n for @Q.",
                                              "@p has walked @n men today."};

// Steps to the first band whose bound is not below the draw: 50 passes 19, 39 and 49 and stops at
// 59, "way inside ...". No table length is given, so the last bound must reach the highest draw,
// 100 for kMissedLocations and 99 for kNearMisses.
const char* InBand(const CBand* band, int draw) {
    while (draw > band->m_upTo) ++band;
    return band->m_text;
}

}  // namespace

// The count matters only to "@n"; callers whose pattern lacks it pass 0. An unknown key yields an
// empty text.
CString CGame::WalkText(const char* pattern, int count) {
    return FillLine(pattern, [this, count](char key) -> CString {
        switch (key) {
        case 'b': return PlayerName(m_batter);
        case 'B': return LastNameOf(m_batter);
        case 'F': return FirstNameOf(m_batter);
        case 'p': return PlayerName(m_pitcher);
        case 'P': return LastNameOf(m_pitcher);
        case 'Q': return FirstNameOf(m_pitcher);
        case 'n': return IntToText(count);
        default: return CString();
        }
    });
}

// The three special kinds return early, so the pitcher's count of walks is given only after an
// ordinary walk.
void CGame::CommentWalk() {
    switch (m_eventDigit4) {
    case kIntentional:
        ShowPbpLine(WalkText(kIntentionalLines[RandomRange(3) - 1], 0));
        ShowPbpLine("Intentional walk.");
        return;
    case kInterference:
        CommentPitch();
        SwingPhrase();
        ShowPbpLine("Fouled off ...");
        ShowPbpLine("wait a minute, the ump signals ...");
        ShowPbpLine("Catchers interference. WOW, that is a rare play.");
        return;
    case kHitByPitch:
        CommentPitch();
        ShowPbpLine(CoinFlip() ? "It hit him !!" : "it got a piece of him !!");
        ShowPbpLine(LastNameOf(m_batter) + " trots down to first.");
        return;
    default: break;
    }

    CommentPitch();
    CommentBallFour();
    if (CoinFlip()) ShowPbpLine("That is ball four.");

    // Gives 0 to 5, an index into kWalkLines; 6 lies outside the table and stands for the leadoff
    // lines.
    int line = RandomRange(6) - 1;
    // The runs are checked too because a leadoff home run also leaves no outs and empty bases, yet
    // the next batter does not lead off.
    if (m_outs == 0 && BasesEmpty() && m_inningRuns[InningRow()][m_battingSide] == 0) line = 6;
    if (line == 6)
        ShowPbpLine(CoinFlip() ? LastNameOf(m_batter) + " takes a leadoff-walk."
                               : "A leadoff-walk for " + PlayerName(m_batter) + ".");
    else
        ShowPbpLine(WalkText(kWalkLines[line], 0));

    // This walk is not yet in m_walks, hence the before + 1 below. Without a pitcher the count is
    // 0 and the method ends here.
    const int before = m_pitcher ? m_pitcher->m_pitGame.m_walks : 0;
    if (before <= 4) return;
    const bool flip = CoinFlip();
    // The sixth and seventh walks are mentioned on a coin flip, later ones always: with before at
    // 5 and a won flip the line says 6.
    if (!flip && before <= 6) return;
    ShowPbpLine(WalkText(kPitcherWalkCounts[RandomRange(3) - 1], before + 1));
    if (before > 8) Exclaim();
}

// Of 15 draws, 8 give a clear miss, 6 a near miss and 1 a checked swing.
void CGame::CommentBallFour() {
    const int kind = RandomRange(15);
    if (kind <= 8) {
        const int draw = RandomRange(100);
        const char* prefix = kMissPrefixes[RandomRange(3) - 1];
        ShowPbpLine(CString(prefix) + InBand(kMissedLocations, draw));
    } else if (kind <= 14) {
        // One is taken off because these bands count from 0: 0 to 29 is the first, 80 to 99 the
        // last.
        const int draw = RandomRange(100) - 1;
        const CString prefix = RandomRange(2) == 1 ? CString("he ") : LastNameOf(m_pitcher) + " ";
        ShowPbpLine(prefix + InBand(kNearMisses, draw));
    } else {
        const CString name = WalkText(kCheckedSwingNames[RandomRange(4) - 1], 0);
        const auto& lines = kCheckedSwings[RandomRange(3) - 1];
        // The first part begins with its own space, so it joins the name directly.
        ShowPbpLine(name + lines[0]);
        ShowPbpLine(lines[1]);
    }
}
