// The end of a half-inning and the end of the game: the summary of the half-inning, the final
// result worded by margin, the tribute to a pitcher who shut the other club out by himself, and
// in the postseason the standing of the series or its end.
#include <cstdlib>

#include "core/Helpers.h"
#include "game/Game.h"
#include "gamestats/NoHitters.h"
#include "model/League.h"
#include "model/Team.h"
#include "pbp/PbpText.h"

namespace {

// Indexed directly by the number of runners left on, 0 to 3, so the order and the four entries are
// fixed.
constexpr const char* kLeftOnBase[] = {"nobody left on ...", "a runner left on ...", "two runners left on ...",
                                       "they leave the bases loaded ..."};
constexpr const char* kClosingPhrases[] = {"That`s the ballgame ...", "The game is over ...", "That`s your ballgame ...",
                                           "That`s the end of the game ...", "The game is in the books ..."};
// Shown whole and in this order, one line per entry, unlike the closing phrases, of which one is
// drawn.
constexpr const char* kPerfectGame[] = {"UNBELIEVABLE !!!", "His teammates jump around ...",
                                        "now they carry him off the field ...", "but not before he waived to the crowd !",
                                        "WHAT A GAME !!!"};
constexpr const char* kNoHitter[] = {"WOW ! I DON`T BELIEVE IT !!", "He was really untouchable today ..."};
// A hit margin above this is a rout.
constexpr int kCloseHitMargin = 7;

}  // namespace

// Runs and hits are read for the side at bat but errors for the side in the field. It has to run
// while the side, the inning and the bases still describe the half just played.
void CGame::CommentHalfInningSummary() {
    const int row = InningRow();
    const int runs = m_inningRuns[row][m_battingSide];
    const int hits = m_inningHits[row][m_battingSide];
    const int errors = m_inningErrors[row][m_fieldingSide];
    const CString club = TeamName(Team(m_battingSide));

    // With a fair coin the two general texts take a half and a quarter of the cases. The rest
    // depends on the side: only the top half, side 0, is named with its inning.
    if (CoinFlip())
        ShowPbpLine("That`s three down ...");
    else if (CoinFlip())
        ShowPbpLine("That retires the side ...");
    else if (m_battingSide == 1)
        ShowPbpLine("The inning is over ...");
    else
        ShowPbpLine("The top of the " + Nth(m_inning) + " is over ...");

    // A lambda because the line's place varies: after the totals in a scoreless half, before the
    // run when one scored. With the bases left loaded the pitcher gets his compliment too.
    const auto leftOnBase = [&]() {
        const int runners = RunnersOnBase();
        ShowPbpLine(kLeftOnBase[runners]);
        if (runners == 3 && runs < 2) ShowPbpLine(LastNameOf(m_pitcher) + " gets out of a jam nicely ...");
    };
    // With 3 hits and no errors this reads "No runs, 3 hits, no errors."
    if (runs == 0) {
        ShowPbpLine("No runs, " + CountText(hits, "no hits", "one hit", " hits") + ", " +
                    CountText(errors, "no errors.", "one error.", " errors."));
        leftOnBase();
    } else if (runs == 1) {
        // Comes first here so that "but ... gets a run" can follow on from the runners left.
        leftOnBase();
        // One run in this half and one in the whole game must be the same run. This relies on the
        // totals already including the half-inning.
        if (m_teamTotals[0].m_runs + m_teamTotals[1].m_runs == 1)
            ShowPbpLine(club + " scores the first run of this game.");
        else
            ShowPbpLine(CoinFlip() ? "but " + club + " gets a run." : club + " scores a run");
    } else {
        // Seven runs or more are huge, five or six are big, and two to four get the count alone.
        if (runs > 6)
            ShowPbpLine("WOW, what a huge inning !");
        else if (runs > 4)
            ShowPbpLine("BIG inning !");
        ShowPbpLine("they score " + IntToText(runs) + " runs on " + (hits == 1 ? CString("one hit.") : IntToText(hits) + " hits."));
    }
}

// Chooses one result line, then adds the tribute and the postseason standing. CommentSeriesEnd
// also counts the win, so calling this twice for a game would count it twice.
void CGame::CommentGameEnd() {
    const int winner = IsLeading(0) ? 0 : 1;
    const int loser = 1 - winner;
    const CString w = TeamName(Team(winner));
    const CString l = TeamName(Team(loser));
    const CString score = IntToText(m_teamTotals[winner].m_runs) + " to " + IntToText(m_teamTotals[loser].m_runs) + ".";
    // Measured in hits, not runs: 15 hits to 8 is a margin of 7 and no rout, 16 to 8 is one.
    const bool rout = std::abs(m_teamTotals[0].m_hits - m_teamTotals[1].m_hits) > kCloseHitMargin;
    const bool shutout = m_teamTotals[loser].m_runs == 0;
    const bool onePitcher = m_pitchersUsed[winner].GetSize() == 1;

    ShowPbpLine(kClosingPhrases[RandomRange(5) - 1]);
    // A rout takes precedence over a shutout. A shutout by a single pitcher gets the ordinary
    // wording here, because the tribute that follows tells of it.
    if (rout)
        ShowPbpLine(w + " destroys " + l + ", " + score);
    else if (shutout && !onePitcher)
        ShowPbpLine(w + " shuts out " + l + ", " + score);
    else
        ShowPbpLine(CoinFlip() ? w + " wins it, " + score : w + " beats " + l + ", " + score);
    if (shutout && onePitcher) CommentShutoutPitcher(winner, loser);
    CommentSeriesEnd(winner, loser);
}

// The winner's only pitcher shut the loser out. The perfect game is the one the statistics
// record: nobody reached, 27 batters, and no error by his own club behind him; any other hitless
// shutout is a no-hitter, so the commentary and the news agree.
void CGame::CommentShutoutPitcher(int winner, int loser) {
    // Index 0 exists because the caller has checked that exactly one pitcher was used; the cast
    // relies on the list holding CPlayer pointers.
    const CPlayer* pitcher = static_cast<const CPlayer*>(m_pitchersUsed[winner].GetAt(0));
    if (!pitcher) return;
    const CString name = FullNameOf(pitcher);
    const CPitchingLine& line = pitcher->m_pitGame;
    const CString loserHits = IntToText(m_teamTotals[loser].m_hits);
    if (line.m_hits == 0) {
        if (IsPerfectGame(*pitcher, m_teamTotals[winner].m_errors)) {
            ShowPbpLine(name + " HAS PITCHED A PERFECT GAME !!!!");
            for (const char* text : kPerfectGame) ShowPbpLine(text);
        } else {
            ShowPbpLine(name + " HAS PITCHED A NO-HITTER !!");
            for (const char* text : kNoHitter) ShowPbpLine(text);
        }
        return;
    }
    // Five hits give "a 5-hit shutout", six give "on 6 hits". Both end in a comma that the
    // strikeout line completes.
    if (line.m_hits <= 5)
        ShowPbpLine(name + " has a " + loserHits + "-hit shutout,");
    else
        ShowPbpLine(name + " shuts out " + TeamName(Team(loser)) + " on " + loserHits + " hits ,");
    ShowPbpLine("striking out " + IntToText(line.m_strikeouts) + " !");
    if (line.m_strikeouts > 9) ShowPbpLine(CoinFlip() ? "What a game he`s had !" : "What a game for him !");
}

void CGame::CommentSeriesEnd(int winner, int loser) {
    if (!m_countedPostseason) return;
    // Counted before any comparison, so everything below speaks of the standing after this game.
    ++m_seriesWins[winner];
    const int won = m_seriesWins[winner];
    const int other = m_seriesWins[loser];
    const CString w = TeamName(Team(winner));
    // From 1-2 a win makes it 2-2 and ends here, so the later branches can take the two counts as
    // different.
    if (won == other) {
        ShowPbpLine((CoinFlip() ? "The series is now tied at " : "They have tied the series at ") + IntToText(won) + " .");
        Exclaim();
        return;
    }
    // The series goes on. At 2-1 the winner leads; a win that makes it 1-3 only pulls him back,
    // and the loser is named as leader with his own count first.
    if (won < m_winsNeeded) {
        if (won > other) {
            ShowPbpLine(w + " now leads the series " + IntToText(won) + "-" + IntToText(other) + " !");
        } else {
            ShowPbpLine(w + " pulls one game back, but");
            ShowPbpLine(TeamName(Team(loser)) + " still leads the series " + IntToText(other) + "-" + IntToText(won) + " !");
        }
        return;
    }
    const CString round = RoundName(m_playoffRound);
    // The last round of the league's postseason closes the season as well, with its own farewell;
    // earlier rounds fall through to the plain result.
    if (m_playoffRound == g_league->m_playoffRounds) {
        for (int i = 0; i < 3; ++i) ShowPbpLine(w + " wins the " + round + " !!");
        Exclaim();
        Exclaim();
        ShowPbpLine("And they are going crazy for joy !");
        ShowPbpLine("That's it ... " + IntToText(g_league->m_year) + " comes to a close ...");
        ShowPbpLine(w + " adds another chapter to the QUAV history !!");
        ShowPbpLine("C U next year !");
        return;
    }
    // Index 0 is the away club and 1 the home club of this game; the larger count is printed
    // first.
    const int away = m_seriesWins[0];
    const int home = m_seriesWins[1];
    if (away > home)
        ShowPbpLine(TeamName(m_awayTeam) + " wins the " + round + " " + IntToText(away) + "-" + IntToText(home) + " !!");
    else
        ShowPbpLine(TeamName(m_homeTeam) + " has won the " + round + " " + IntToText(home) + "-" + IntToText(away) + " !!");
    Exclaim();
}
