// The batters' streaks after each game of their club: hitting, runs, RBI and home runs, with the
// snapped and extended hitting streaks, career highs and the season hitting-streak records.
#include "core/Helpers.h"
#include "game/Game.h"
#include "game/GameCounts.h"
#include "game/GameNotes.h"
#include "gamestats/GameEndSteps.h"
#include "gamestats/RecordChecks.h"
#include "model/League.h"
#include "model/Team.h"
#include "records/RecordBook.h"

namespace {

constexpr const char* kNewsPrefix = "1    ";
constexpr const char* kRecordPrefix = "1     ";
constexpr int kHittingStreakEntry = 6;
constexpr int kAnnouncedAbove = 5;

// The takes of the season hitting-streak records whose club entry the streak reached, with their
// news: the name and the count are made only for a record that is news. Most streaks that reach
// the club's entry are its holder's own, a game longer.
[[gnu::cold]] void TakeHittingStreakRecords(CGame& game, CPlayer& batter, CTeam& club, CRecordEntry& team,
                                            CRecordEntry& league, int streak) {
    game.m_recordsChanged = 1;
    const CRecordTaker taker = RecordTaker(batter, club);
    const auto name = [&batter] { return NewsName(batter); };
    const auto games = [streak] { return IntToText(streak) + " games"; };
    if (streak >= league.m_value && CRecordBook::TakeValue(league, streak, taker, false) &&
        streak > kAnnouncedAbove) {
        const CString text = name() + " sets a new season " + SubLeagueAbbreviation(club) +
                             "-Record for Hitting Streak with " + games();
        PostLeagueNews(game, kRecordPrefix + ClubAbbreviation(club) + ": " + text + " !!!");
        PostClubNews(game, club, kRecordPrefix + text + " !!!");
        AppendGameNote(text + "!!!");
    }
    if (CRecordBook::TakeValue(team, streak, taker, false) && streak > kAnnouncedAbove)
        game.PostRecordNews(club, name() + " sets a new season " + ClubName(club) + "-Record for Hitting Streak with " +
                                      games() + " !!!",
                            name() + " sets a new season Team-Record for Hitting Streak with " + games() + " !!!");
}

// The season hitting-streak record of his club and, once he has taken that, of his sub-league.
// Kept only in a game that counts, and only for the clubs the book has blocks for.
void CheckHittingStreakRecords(CGame& game, CPlayer& batter, CTeam& club) {
    if (!GameCounts(game)) return;
    const int streak = batter.m_hitStreak;
    CRecordEntry* team = game.m_recordBook->TeamEntry(club.m_record.m_teamNumber, kHittingStreakEntry);
    CRecordEntry* league = game.m_recordBook->LeagueEntry(club.m_record.m_subLeague, kHittingStreakEntry);
    if (!team || !league || streak < team->m_value) return;
    TakeHittingStreakRecords(game, batter, club, *team, *league, streak);
}

void NoteOnClubNews(const CGame& game, CTeam& club, const CString& text) {
    AppendGameNote(text);
    PostClubNews(game, club, kNewsPrefix + text);
}

// The notes of a hitting streak: snapped, at a career high, extended. Each is rare, and makes
// the name and the count only when it is written.
[[gnu::cold]] void NoteSnappedHittingStreak(CGame& game, CPlayer& batter, CTeam& club) {
    NoteOnClubNews(game, club,
                   NewsName(batter) + "'s hitting streak was snapped at " + IntToText(batter.m_hitStreak) + " games !");
}

[[gnu::cold]] void NoteCareerHighHittingStreak(CGame& game, CPlayer& batter, CTeam& club, int streak) {
    const CString text = NewsName(batter) + " extends his hitting streak to a career high " + IntToText(streak) +
                         " games !";
    if (streak > 19)
        NoteOnClubNews(game, club, text);
    else
        AppendGameNote(text);
    if (streak > 29)
        PostLeagueNews(game, kNewsPrefix + ClubAbbreviation(club) + ": " + NewsName(batter) +
                                 " extends his hitting streak to " + IntToText(streak) + " games !");
}

[[gnu::cold]] void NoteExtendedHittingStreak(CGame& game, CPlayer& batter, CTeam& club, int streak) {
    NoteOnClubNews(game, club, NewsName(batter) + " extends his hitting streak to " + IntToText(streak) + " games !");
}

void CreditHittingStreak(CGame& game, CPlayer& batter, CTeam& club) {
    const CBattingLine& b = batter.m_batGame;
    if (b.m_atBats > 0 && b.m_hits == 0) {
        if (batter.m_hitStreak > 19) NoteSnappedHittingStreak(game, batter, club);
        batter.m_hitStreak = 0;
    }
    if (b.m_hits > 0) {
        ++batter.m_hitStreak;
        CheckHittingStreakRecords(game, batter, club);
    }
    const int streak = batter.m_hitStreak;
    if (streak > batter.m_hitStreakBest) batter.m_hitStreakBest = uint8_t(streak);
    if (streak > batter.m_hitStreakCareerBest) {
        batter.m_hitStreakCareerBest = uint8_t(streak);
        if (streak > 5) NoteCareerHighHittingStreak(game, batter, club, streak);
    } else if (b.m_hits > 0 && streak > 15) {
        NoteExtendedHittingStreak(game, batter, club, streak);
    }
}

// A streak of games with at least one of something: a game that gave a chance and none ends
// it, a game with one extends it, any other game leaves it.
void CountStreak(uint8_t& streak, uint8_t& best, int chances, int count) {
    if (chances > 0 && count == 0) streak = 0;
    if (count > 0) ++streak;
    if (streak > best) best = streak;
}

// Told after every game of his club while it stands, a game on the bench too.
[[gnu::cold]] void AnnounceHomeRunStreak(const CGame& game, const CPlayer& batter, CTeam& club) {
    const CString name = NewsName(batter);
    const CString text = " has homered in " + IntToText(batter.m_homeRunStreak) + " straight games !";
    AppendGameNote(name + text);
    PostClubNews(game, club, kRecordPrefix + name + text);
    PostLeagueNews(game, kRecordPrefix + ClubAbbreviation(club) + ": " + name + text);
}

void CreditHomeRunStreak(const CGame& game, CPlayer& batter, CTeam& club) {
    const CBattingLine& b = batter.m_batGame;
    CountStreak(batter.m_homeRunStreak, batter.m_homeRunStreakBest, b.m_atBats, b.m_homeRuns);
    if (batter.m_homeRunStreak > kAnnouncedAbove) AnnounceHomeRunStreak(game, batter, club);
}

}  // namespace

void CreditBatterStreaks(CGame& game, int side) {
    CTeam& club = *game.Team(side);
    for (int i = 0; i < club.m_players.GetSize(); ++i) {
        CPlayer& batter = *club.m_players.GetItem<CPlayer>(i);
        const CBattingLine& b = batter.m_batGame;
        CreditHittingStreak(game, batter, club);
        CountStreak(batter.m_runStreak, batter.m_runStreakBest, b.m_plateAppearances, b.m_runs);
        CountStreak(batter.m_rbiStreak, batter.m_rbiStreakBest, b.m_plateAppearances, b.m_rbi);
        CreditHomeRunStreak(game, batter, club);
    }
}
