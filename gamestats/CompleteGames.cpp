// A side that used one pitcher: his complete game, a shutout when he allowed no run, and the
// news of a shutout of few hits, a no-hitter or a perfect game with its line in the no-hitter list.
#include "core/Helpers.h"
#include "game/Game.h"
#include "game/GameCounts.h"
#include "gamestats/GameEndSteps.h"
#include "gamestats/GameFeats.h"
#include "gamestats/RecordChecks.h"
#include "gamestats/NoHitters.h"
#include "model/League.h"
#include "model/Team.h"
#include "season/HistoryLists.h"

namespace {

constexpr const char* kNewsPrefix = "1    ";

enum Feat { NO_FEAT, SHUTOUT, NO_HITTER, PERFECT_GAME };

// The first row that holds.
Feat FeatOf(const CPlayer& pitcher, int errors) {
    const CPitchingLine& q = pitcher.m_pitGame;
    // A hitless game fails the lower bound and goes on to the two tests below. A shutout of six
    // hits or more is not SHUTOUT here, though CreditCompleteGame still counts it.
    if (q.m_runs == 0 && q.m_hits >= 1 && q.m_hits <= 5) return SHUTOUT;
    if (IsNoHitter(pitcher, errors)) return NO_HITTER;
    if (IsPerfectGame(pitcher, errors)) return PERFECT_GAME;
    return NO_FEAT;
}

}  // namespace

void ReportCompleteGameFeat(const CPlayer& pitcher, CTeam& club, const CTeam& opponent, int errors) {
    const Feat feat = FeatOf(pitcher, errors);
    if (feat == NO_FEAT) return;
    const CString abbreviation = ClubAbbreviation(club);
    const int hits = pitcher.m_pitGame.m_hits;
    // Three hits give " pitches a 3-hit shutout against ". The other two texts are wrapped in
    // CString so that the branches share one type.
    const CString what = feat == SHUTOUT        ? " pitches a " + IntToText(hits) + "-hit shutout against "
                         : feat == NO_HITTER    ? CString(" pitches a NO-HITTER against ")
                                                : CString(" pitches a PERFECT GAME against ");
    const CString text = NewsName(pitcher) + what + ClubName(opponent) + " !!";
    club.AppendTeamNews(kNewsPrefix + text);
    // The league hears of a shutout only at one or two hits; one of three to five stays in the
    // club's news.
    if (feat != SHUTOUT || hits <= 2) g_league->AppendLeagueNews(kNewsPrefix + abbreviation + ": " + text);
    if (feat == SHUTOUT) return;
    CString line = NoHitterHistoryLine(pitcher, abbreviation);
    if (feat == PERFECT_GAME) line += " (PERFECT GAME !)";
    AppendNoHitterHistory(line);
}

namespace {

// A game that does not count leaves no news behind.
void AnnounceFeat(const CGame& game, CPlayer& pitcher, int side) {
    // The errors are those of the pitcher's own side, while 1 - side picks the opponent.
    if (GameCounts(game))
        ReportCompleteGameFeat(pitcher, *game.Team(side), *game.Team(1 - side), game.m_teamTotals[side].m_errors);
}

}  // namespace

void CreditCompleteGame(CGame& game, int side) {
    // An empty list leaves here too, so GetAt(0) below has an entry to return.
    if (game.m_pitchersUsed[side].GetSize() != 1) return;
    CPlayer& pitcher = *static_cast<CPlayer*>(game.m_pitchersUsed[side].GetAt(0));
    const bool postseason = g_league->m_inPostseason != 0;
    const bool shutout = pitcher.m_pitGame.m_runs == 0;
    const bool home = side == 1;
    CreditPitcher(pitcher, COMPLETE_GAMES, MONTH_LINE | WEEK_LINE | GAME_LINE, home);
    // Postseason games stay out of the home and away lines, and a shutout then skips the game line
    // as well.
    if (!postseason) {
        CreditPitcher(pitcher, COMPLETE_GAMES, VENUE_LINE, home);
        if (shutout) CreditPitcher(pitcher, SHUTOUTS, GAME_LINE | VENUE_LINE, home);
    }
    // Must come before the percentage, which reads the season count raised here outside the
    // postseason.
    CreditPitcher(pitcher, COMPLETE_GAMES, DECISION_LINE, home);
    CPitchingTotals& season = pitcher.m_pitSeason;
    // Without a start there is nothing to divide by, and the old percentage stays. With 5 complete
    // games in 20 starts it becomes 25.0.
    if (!postseason && season.m_gamesStarted)
        season.m_completeGamePct = season.m_completeGames * 100.0 / season.m_gamesStarted;
    if (shutout) CreditPitcher(pitcher, SHUTOUTS, DECISION_LINE | MONTH_LINE | WEEK_LINE, home);
    AnnounceFeat(game, pitcher, side);
}
