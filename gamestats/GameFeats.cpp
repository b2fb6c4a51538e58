// Outstanding games and career milestones of a finished game: the smaller feats in the player's
// team news, the bigger ones in the league news, and the biggest in the league's history lists.
#include <algorithm>
#include <optional>

#include "core/Helpers.h"
#include "core/Prefetch.h"
#include "game/Game.h"
#include "game/GameCounts.h"
#include "gamestats/GameFeats.h"
#include "gamestats/RecordChecks.h"
#include "model/League.h"
#include "model/Team.h"
#include "season/HistoryLists.h"

namespace {

constexpr int kHomerMilestones[] = {500, 600, 700, 800};
constexpr int kHitMilestones[] = {2000, 2500, 3000, 3500, 4000};
constexpr const char* kHomerVerbs[] = {"slams", "hits", "crushes"};

// The milestone this game crossed, when the total before it stood exactly one below; else 0.
// The career total (a sum over every history row) is taken only for a player who added to it.
template <size_t N>
int MilestoneReached(const int (&milestones)[N], const CPlayer& player, int (CPlayer::*careerTotal)() const,
                     int inGame) {
    if (inGame <= 0) return 0;
    const int total = (player.*careerTotal)();
    for (int milestone : milestones)
        if (total - inGame == milestone - 1) return milestone;
    return 0;
}

// One player's feat lines: each starts with the news style and names him, the league's lines
// after his club's abbreviation. The names are made at the first line that needs them: most
// players of a game have no feat.
class CFeatWriter {
public:
    CFeatWriter(const CPlayer& player, CTeam& team, const CTeam& opponent)
        : m_player(player), m_team(team), m_opponentTeam(opponent) {}

    void ToTeam(const CString& text) { m_team.AppendTeamNews("1    " + Name() + text); }
    void ToLeague(const CString& text) { g_league->AppendLeagueNews("1    " + Abbreviation() + ": " + Name() + text); }
    // " against " or " againts " as each line has it, the opponent and the closing mark.
    CString Against(const char* word, const char* end) {
        if (!m_opponent) m_opponent = ClubName(m_opponentTeam);
        return CString(" ") + word + " " + *m_opponent + end;
    }
    const CString& Abbreviation() {
        if (!m_abbreviation) m_abbreviation = ClubAbbreviation(m_team);
        return *m_abbreviation;
    }

private:
    const CString& Name() {
        if (!m_name) m_name = NewsName(m_player);
        return *m_name;
    }

    const CPlayer& m_player;
    CTeam& m_team;
    const CTeam& m_opponentTeam;
    std::optional<CString> m_name;
    std::optional<CString> m_abbreviation;
    std::optional<CString> m_opponent;
};

CString RbiText(bool drivesIn, int rbi, CFeatWriter& w) {
    return drivesIn ? " drives in " + IntToText(rbi) + " runs" + w.Against("against", ".")
                    : " has " + IntToText(rbi) + " RBI" + w.Against("againts", ".");
}

CString StrikeoutText(bool strikesOut, int strikeouts, CFeatWriter& w) {
    return strikesOut ? " strikes out " + IntToText(strikeouts) + w.Against("againts", ".")
                      : " fans " + IntToText(strikeouts) + " batters" + w.Against("againts", ".");
}

}  // namespace

void ReportPlayerFeats(const CPlayer& p, CTeam& club, const CTeam& opponent, bool milestones) {
    CFeatWriter w(p, club, opponent);
    const CBattingLine& bat = p.m_batGame;
    const int hits = bat.m_hits;
    const int homers = bat.m_homeRuns;
    if (hits > 3) w.ToTeam(" has " + IntToText(hits) + " hits" + w.Against("against", "."));
    if (hits - bat.m_doubles - bat.m_triples - homers > 0 && bat.m_doubles > 0 && bat.m_triples > 0 && homers > 0) {
        const CString cycle = " hits for the cycle" + w.Against("againts", " !");
        w.ToTeam(cycle);
        w.ToLeague(cycle);
    }
    if (milestones) {
        if (int m = MilestoneReached(kHomerMilestones, p, &CPlayer::CareerHomeRuns, homers))
            w.ToLeague(" hits his " + IntToText(m) + "th career homer !!");
        if (int m = MilestoneReached(kHitMilestones, p, &CPlayer::CareerHits, hits))
            w.ToLeague(" gets his " + IntToText(m) + "th career hit !!");
    }
    if (hits > 5) {
        w.ToLeague(" has " + IntToText(hits) + " hits" + w.Against("againts", "."));
        AppendSixHitGameHistory(SixHitGameHistoryLine(p, w.Abbreviation()));
    }
    // Drawn for everybody, whether he homered or not.
    const char* homerVerb = kHomerVerbs[RandomRange(3) - 1];
    if (homers > 1) {
        const CString homerText = CString(" ") + homerVerb + " " + IntToText(homers) + " homers" + w.Against("againts", ".");
        w.ToTeam(homerText);
        if (homers > 2) {
            w.ToLeague(homerText);
            AppendThreeHomerGameHistory(ThreeHomerGameHistoryLine(p, w.Abbreviation()));
        }
    }
    if (bat.m_rbi > 4) w.ToTeam(RbiText(CoinFlip(), bat.m_rbi, w));
    if (bat.m_rbi > 7) w.ToLeague(RbiText(CoinFlip(), bat.m_rbi, w));
    if (bat.m_runs > 3) w.ToTeam(" scores " + IntToText(bat.m_runs) + " runs" + w.Against("againts", "."));
    const int strikeouts = p.m_pitGame.m_strikeouts;
    if (strikeouts > 10) w.ToTeam(StrikeoutText(CoinFlip(), strikeouts, w));
    if (strikeouts > 14) {
        w.ToLeague(StrikeoutText(CoinFlip(), strikeouts, w));
        AppendFifteenStrikeoutGameHistory(FifteenStrikeoutGameHistoryLine(p, w.Abbreviation()));
    }
}

namespace {

// Asks for the lines of the game that ReportPlayerFeats reads.
[[gnu::always_inline]] inline void PrefetchFeatLines(const CPlayer& player) {
    PrefetchEnds(player.m_batGame);
    __builtin_prefetch(&player.m_pitGame.m_strikeouts);
}

// Asks for the rows of the past that the career hits and homers of a player who hit in the game
// are summed over, for the milestones: a line or two of each of the 25, none of them read since
// the season began.
[[gnu::always_inline]] inline void PrefetchCareerHitLines(const CPlayer& player) {
    if (player.m_batGame.m_hits <= 0) return;
    for (const CBattingHistoryRow& row : player.m_batHistory) PrefetchFields(row.m_hits, row.m_homeRuns);
}

// The lines of a player's past are asked for this many players ahead, once his lines of the
// game, asked for further ahead, tell whether he hit.
constexpr int kCareerLinesAhead = 2;

}  // namespace

void CGame::ReportGameFeats() {
    // A game whose statistics are thrown away leaves no news behind.
    if (!GameCounts(*this)) return;
    const bool milestones = !g_league->m_inPostseason;
    // The minor-league games have pushed the game's lines out of the processor's caches: they are
    // asked for some players ahead rather than waited for a player at a time.
    for (int side = 0; side < 2; ++side) {
        m_currentTeam = Team(side);
        const CPlayerArray& players = m_currentTeam->m_players;
        WalkPrefetchingAhead(
            players.GetSize(), 4, [&](int i) { PrefetchFeatLines(*players.GetItem<CPlayer>(i)); },
            [&](int i) {
                if (milestones && i + kCareerLinesAhead < players.GetSize())
                    PrefetchCareerHitLines(*players.GetItem<CPlayer>(i + kCareerLinesAhead));
                ReportPlayerFeats(*players.GetItem<CPlayer>(i), *m_currentTeam, *Team(1 - side), milestones);
            });
    }
}
