/*
 * Chooses the player of the week and the best pitcher and batter of a month and of the season for
 * each sub-league, then writes the news about them. A selection walks the clubs' organisations,
 * drops players with too little playing time and offers the rest, with a score, to a
 * CAwardCandidate. The leader's score is kept in the player himself, in m_awardScore, which the
 * selections share and overwrite; the season announcement reads it again, so it must follow its
 * own selection directly. The announcements raise counters in the player objects and do not save
 * the players themselves.
 */
#include "season/Awards.h"

#include <algorithm>

#include "core/Helpers.h"
#include "model/League.h"
#include "model/Player.h"
#include "model/Team.h"
#include "model/TeamNews.h"
#include "model/ClubNames.h"

namespace {

// The best candidate of one kind and the club in whose organisation he was found.
struct CAwardCandidate {
    // Stays null, with team 0, when nobody was eligible; the announcements test for both.
    CPlayer* player = nullptr;
    int team = 0;

    // The first eligible player is taken; a later one only with a strictly higher score.
    void Offer(CPlayer* candidate, int teamNumber, double score) {
        // Stored before the comparison, so losing candidates carry their score too. The leader's
        // score is read back from his own m_awardScore, so nothing else may change that field
        // between offers. On a tie the earlier one stays: the lower club number, then the earlier
        // slot.
        candidate->m_awardScore = score;
        if (player && score <= player->m_awardScore) return;
        player = candidate;
        team = teamNumber;
    }
};

// An ERA of 0 would divide by zero: it is scored as 0.1 (the line keeps its 0.00).
double ScoringEra(double era) { return era == 0.0 ? 0.1 : era; }

// Two wins, one shutout and 3 earned runs give 44 + 15 - 3 = 56. Without wins or shutouts the
// score can be negative, which can still win if no one does better.
double WeekPitcherScore(const CPitchingLine& week) {
    return 22 * week.m_wins + 15 * week.m_shutouts - week.m_earnedRuns;
}
// Hits count double here, unlike in the month's score. Ten hits, 2 home runs and 8 RBI at .400 and
// .700 give 30 * 1.1 * 1.3 = 42.9. Pitchers and batters compete for one weekly award, so changing
// either formula shifts the balance between them.
double WeekBatterScore(const CBattingLine& week) {
    return (2 * week.m_hits + week.m_homeRuns + week.m_rbi) * (week.m_avg + week.m_slg) * 1.3;
}
// An ERA of 2.00 is worth 80; with 3 wins, a loss and a shutout the score is 80 + 60 - 5 + 5 =
// 140. The ERA part grows steeply near zero: an ERA of 0 scores 1600 before anything else.
double MonthPitcherScore(const CPitchingLine& month) {
    return 4.0 / ScoringEra(month.m_era) * 40 + 20 * month.m_wins - 5 * month.m_losses + 5 * month.m_shutouts;
}
double MonthBatterScore(const CBattingLine& month) {
    return (month.m_hits + month.m_homeRuns + month.m_rbi) * (month.m_avg + month.m_slg) * 1.3;
}
// An ERA of 2.50 is worth 144; 18 wins and 7 losses bring it to 144 + 234 - 7 = 371.
double YearPitcherScore(const CPitchingTotals& season) {
    return 4.0 / ScoringEra(season.m_era) * 90 + 13 * season.m_wins - season.m_losses;
}
// For 180 hits, 30 home runs and 100 RBI at .300 and .500: (120 + 30 + 130) * 0.8 = 224.
double YearBatterScore(const CBattingTotals& season) {
    return (season.m_hits / 1.5 + season.m_homeRuns + 1.3 * season.m_rbi) * (season.m_avg + season.m_slg);
}

// Walks the organisations of the sub-league's clubs in team-number order and slot order.
template <class Visit>
void ForEachCandidate(int subLeague, Visit visit) {
    // Callers number sub-leagues from 1, the array from 0.
    const CSubLeague& entry = g_league->m_subLeagues[subLeague - 1];
    const int last = std::min<int>(entry.m_lastTeam, MAX_TEAMS);
    // Both ends are held to valid club numbers; a last club below the first visits nobody.
    for (int t = std::max<int>(entry.m_firstTeam, 1); t <= last; ++t) {
        CTeam team;
        team.ReadRecord(t);
        team.BuildOrganisationList();
        // The record passed along lives only until the next club is read, so a visitor must copy
        // what it keeps, as the selections do with the team number. The player pointer, by
        // contrast, is kept by the selections after this team object is gone.
        for (int i = 0; i < team.m_players.GetSize(); ++i) visit(team.m_players.GetItem<CPlayer>(i), team.m_record);
    }
}

CString SubLeagueName(int subLeague) {
    const CSubLeague& entry = g_league->m_subLeagues[subLeague - 1];
    return FieldToText(entry.m_name, sizeof entry.m_name);
}

// "7" for seven whole innings, "7.2" with two outs beyond them.
CString InningsText(int innings, int outs) { return IntToText(innings) + (outs != 0 ? "." + IntToText(outs) : ""); }

// The plural text brings its own leading space, and 0 takes the plural: "0 games".
CString CountText(int count, const char* one, const char* many) {
    return count == 1 ? CString(one) : IntToText(count) + many;
}

// "1    " + first + " " + last + " (" + club + ") !!"
CString WinnerLine(const CPlayer& player, int team) {
    return "1    " + PlayerFullName(player) + " (" + GetTeamAbbreviation(team) + ") !!";
}

// A line to the club's team news; the club is written back so that its news heading day stays.
void AppendToTeamNews(int teamNumber, const CString& line) {
    // The record is read afresh on each call, so a second line for the same club builds on what
    // the first one wrote back.
    CTeam team;
    team.ReadRecord(teamNumber);
    team.AppendTeamNews(line);
    team.WriteRecord(teamNumber);
}

void ToLeagueAndTeam(int team, const CString& line) {
    g_league->AppendLeagueNews(line);
    AppendToTeamNews(team, line);
}

// The first history row whose year is still 0 is the one this season will fill.
template <class Row>
void MarkSeasonAward(Row (&rows)[kHistoryRows]) {
    // With the years 2001, 2002, 0, 0 the third row is marked. It has to happen before this
    // season's year is entered, and when no row is free nothing is marked.
    for (Row& row : rows) {
        if (row.m_year != 0) continue;
        row.m_award = 1;
        return;
    }
}

}  // namespace

void CLeague::SelectPlayerOfWeek() {
    for (int s = 1; s <= std::clamp<int>(m_subLeagueCount, 0, 2); ++s) {
        CAwardCandidate best;
        ForEachCandidate(s, [&](CPlayer* player, const CTeamRecord& team) {
            // Either test is enough: 16 plate appearances or 2 starts. The lines read are last
            // week's, so WeeklyUpdate must have moved the finished week there first.
            if (player->m_batLastWeek.m_plateAppearances <= 15 && player->m_pitLastWeek.m_gamesStarted <= 1) return;
            best.Offer(player, team.m_teamNumber,
                       player->m_isPitcher ? WeekPitcherScore(player->m_pitLastWeek)
                                           : WeekBatterScore(player->m_batLastWeek));
        });
        // Called even without a winner; the team of 0 then makes it return at once.
        AnnouncePlayerOfWeek(best.player, best.team, s);
    }
}

void CLeague::SelectMonthlyAwards() {
    // Entering May gives the March/April line (0), entering October September's (5); the
    // monthly lines hold nothing for any other month.
    const int line = m_month - 5;
    if (line < 0 || line > 5) return;
    for (int s = 1; s <= std::clamp<int>(m_subLeagueCount, 0, 2); ++s) {
        CAwardCandidate pitcher;
        CAwardCandidate batter;
        // Pitchers and batters are judged apart, each by one threshold: 3 starts or 50 plate
        // appearances in the month.
        ForEachCandidate(s, [&](CPlayer* player, const CTeamRecord& team) {
            if (player->m_isPitcher) {
                const CPitchingLine& month = player->m_pitByMonth[line];
                if (month.m_gamesStarted >= 3) pitcher.Offer(player, team.m_teamNumber, MonthPitcherScore(month));
            } else {
                const CBattingLine& month = player->m_batByMonth[line];
                if (month.m_plateAppearances >= 50) batter.Offer(player, team.m_teamNumber, MonthBatterScore(month));
            }
        });
        AnnounceMonthlyAwards(pitcher.player, pitcher.team, batter.player, batter.team, s, line);
    }
}

void CLeague::SelectYearAwards() {
    for (int s = 1; s <= std::clamp<int>(m_subLeagueCount, 0, 2); ++s) {
        CAwardCandidate pitcher;
        CAwardCandidate batter;
        ForEachCandidate(s, [&](CPlayer* player, const CTeamRecord& team) {
            const int games = team.m_gamesPlayed;
            // The thresholds follow the games of the club he is found with. After 162 games 3.1 *
            // 162 = 502.2 rounds to 502, so a player needs 503 plate appearances, or 21 starts,
            // since 20.25 rounds to 20. Meeting either one is enough, and m_isPitcher alone
            // decides which award he competes for.
            if (player->m_batSeason.m_plateAppearances <= RoundHalfUp(3.1 * games) &&
                player->m_pitSeason.m_gamesStarted <= RoundHalfUp(games / 8.0))
                return;
            if (player->m_isPitcher)
                pitcher.Offer(player, team.m_teamNumber, YearPitcherScore(player->m_pitSeason));
            else
                batter.Offer(player, team.m_teamNumber, YearBatterScore(player->m_batSeason));
        });
        AnnounceYearAwards(pitcher.player, pitcher.team, batter.player, batter.team, s);
    }
}

void AnnouncePlayerOfWeek(CPlayer* player, int team, int subLeague) {
    // Returns before the first line is written, so no heading appears without a winner.
    if (team == 0 || !player) return;
    CLeague& league = *g_league;
    league.AppendLeagueNews(" ");
    league.AppendLeagueNews("6 " + SubLeagueName(subLeague) + "-Player of the Week : ");
    league.AppendLeagueNews("1    " + PositionAbbrev(player->m_position) + " " + PlayerFullName(*player) + " (" +
                            GetTeamAbbreviation(team) + ") !!");
    AppendToTeamNews(team, "1    " + PlayerFullName(*player) + " was named Player of the Week !!");
    if (player->m_isPitcher) {
        ++player->m_playerOfWeekPitching;
        const CPitchingLine& week = player->m_pitLastWeek;
        const CString won = "1    He won " + CountText(week.m_wins, "one game", " games");
        const CString innings = ", pitched " + InningsText(week.m_inningsPitched, week.m_inningsThirds) + " innings";
        // Two wins, one shutout and 16 innings with two outs read "He won 2 games, with one
        // shutout, pitched 16.2 innings". The sentence runs on into the ERA line below, so the two
        // must stay together.
        ToLeagueAndTeam(team, week.m_shutouts != 0
                                  ? won + ", with " + CountText(week.m_shutouts, "one shutout", " shutouts") + innings
                                  : won + innings);
        ToLeagueAndTeam(team, "1    with an ERA of " + FloatToText(week.m_era, 2) + ", fanning " +
                                  IntToText(week.m_strikeouts) + ".");
    } else {
        ++player->m_playerOfWeekBatting;
        const CBattingLine& week = player->m_batLastWeek;
        const CString batted = "1    He batted " + FloatToText(week.m_avg, 3) + " in " + IntToText(week.m_atBats) + " AB, ";
        ToLeagueAndTeam(team, week.m_homeRuns != 0 ? batted + "with " + IntToText(week.m_homeRuns) + " HR and " +
                                                         IntToText(week.m_rbi) + " RBI."
                                                   : batted + " with " + IntToText(week.m_rbi) + " RBI.");
    }
    league.AppendLeagueNews(" ");
}

void AnnounceMonthlyAwards(CPlayer* pitcher, int pitcherTeam, CPlayer* batter, int batterTeam, int subLeague,
                           int monthLine) {
    // The two awards are announced together or not at all: if no batter qualified, the pitcher
    // gets neither news nor his counter.
    if (pitcherTeam == 0 || batterTeam == 0 || !pitcher || !batter) return;
    CLeague& league = *g_league;
    const CString name = SubLeagueName(subLeague);
    const CPitchingLine& pitching = pitcher->m_pitByMonth[monthLine];
    const CBattingLine& batting = batter->m_batByMonth[monthLine];

    league.AppendLeagueNews(" ");
    league.AppendLeagueNews("6 " + name + "-Pitcher of the Month : ");
    league.AppendLeagueNews(WinnerLine(*pitcher, pitcherTeam));
    AppendToTeamNews(pitcherTeam, "1    " + PlayerFullName(*pitcher) + " was named " + name + "-Pitcher of the Month !");
    ++pitcher->m_pitcherOfMonthAwards;
    // The shutouts are named only when there are some; otherwise a full stop ends the sentence.
    ToLeagueAndTeam(pitcherTeam, "1    He had a record of " + IntToText(pitching.m_wins) + "-" +
                                     IntToText(pitching.m_losses) + " in " + IntToText(pitching.m_gamesStarted) +
                                     " games started, with an ERA of " + FloatToText(pitching.m_era, 2) +
                                     (pitching.m_shutouts != 0 ? " and " + IntToText(pitching.m_shutouts) + " shutouts."
                                                               : CString(".")));

    league.AppendLeagueNews("6 " + name + "-Batter of the Month : ");
    league.AppendLeagueNews(WinnerLine(*batter, batterTeam));
    AppendToTeamNews(batterTeam, "1    " + PlayerFullName(*batter) + " was named " + name + "-Batter of the Month !!");
    ++batter->m_batterOfMonthAwards;
    ToLeagueAndTeam(batterTeam, "1    He batted " + FloatToText(batting.m_avg, 3) + " in " + IntToText(batting.m_atBats) +
                                    " AB, with " + IntToText(batting.m_homeRuns) + " homers and " +
                                    IntToText(batting.m_rbi) + " RBI.");
    league.AppendLeagueNews("");
}

void AnnounceYearAwards(CPlayer* pitcher, int pitcherTeam, CPlayer* batter, int batterTeam, int subLeague) {
    if (pitcherTeam == 0 || batterTeam == 0 || !pitcher || !batter) return;
    // The scores are those the season selection has just stored. If either is exactly 0, as for a
    // batter without hits, home runs or RBI, neither award is given.
    if (pitcher->m_awardScore == 0.0 || batter->m_awardScore == 0.0) return;
    CLeague& league = *g_league;
    const CString name = SubLeagueName(subLeague);
    const CPitchingTotals& pitching = pitcher->m_pitSeason;
    const CBattingTotals& batting = batter->m_batSeason;
    // For lines that belong in both league files but not in the club's news.
    auto toLeagueAndHistory = [&](const CString& line) {
        league.AppendLeagueNews(line);
        league.AppendLeagueHistory(line);
    };

    const CString pitcherAward = FieldToText(league.m_pitcherAwardName, sizeof league.m_pitcherAwardName);
    // The explicit CString gives the list's elements one type, which the loop needs to deduce it.
    // The same heading then goes to the history.
    for (const CString& line : {CString(" "), "6 " + name + " " + pitcherAward + " : ", WinnerLine(*pitcher, pitcherTeam)})
        league.AppendLeagueNews(line);
    for (const CString& line : {CString(" "), "6 " + name + " " + pitcherAward + " : ", WinnerLine(*pitcher, pitcherTeam)})
        league.AppendLeagueHistory(line);
    AppendToTeamNews(pitcherTeam, "1    " + PlayerFullName(*pitcher) + " was named " + name + "-Pitcher of the year !");
    // One counter serves the pitcher's and the batter's award; the history row marked next tells
    // which season it was.
    ++pitcher->m_yearAwards;
    MarkSeasonAward(pitcher->m_pitHistory);
    toLeagueAndHistory("1    He had a record of " + IntToText(pitching.m_wins) + "-" + IntToText(pitching.m_losses) +
                       " with an ERA of " + FloatToText(pitching.m_era, 2) +
                       (pitching.m_shutouts != 0 ? " and " + IntToText(pitching.m_shutouts) + " shutouts." : CString(".")));
    const CString workload = "1    In " + IntToText(pitching.m_gamesStarted) + " games started, he pitched " +
                             InningsText(pitching.m_inningsPitched, pitching.m_inningsThirds) + " innings, fanning " +
                             IntToText(pitching.m_strikeouts) + " and walking " + IntToText(pitching.m_walks) +
                             " batters.";
    // Unlike the record line before it, the workload also goes to the club's news.
    toLeagueAndHistory(workload);
    AppendToTeamNews(pitcherTeam, workload);

    const CString batterAward = FieldToText(league.m_batterAwardName, sizeof league.m_batterAwardName);
    // No blank line first: the batter's part continues the block begun for the pitcher, and the
    // empty lines at the end close it in both files.
    for (const CString& line : {"6 " + name + " " + batterAward + " : ", WinnerLine(*batter, batterTeam)})
        league.AppendLeagueNews(line);
    for (const CString& line : {"6 " + name + " " + batterAward + " : ", WinnerLine(*batter, batterTeam)})
        league.AppendLeagueHistory(line);
    AppendToTeamNews(batterTeam, "1    " + PlayerFullName(*batter) + " was named " + name + "-Batter of the Year !!");
    ++batter->m_yearAwards;
    MarkSeasonAward(batter->m_batHistory);
    const CString batted = "1    He batted " + FloatToText(batting.m_avg, 3) + " in " + IntToText(batting.m_atBats) +
                           " AB, with " + IntToText(batting.m_homeRuns) + " homers and " + IntToText(batting.m_rbi) +
                           " RBI.";
    toLeagueAndHistory(batted);
    AppendToTeamNews(batterTeam, batted);
    league.AppendLeagueNews("");
    league.AppendLeagueHistory("");
}
