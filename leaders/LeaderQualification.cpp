// Who may enter a leader board: the position filter, then a minimum of plate appearances,
// innings, games or chances for the rate boards, measured against the games the player's club
// has played (or the calendar, on the weekly and monthly boards).
//
// Thresholds are doubles computed from the integer base, multiplied left to right; plate
// appearances, games and chances must exceed them, innings must reach them.

#include <initializer_list>

#include "leaders/LeaderList.h"
#include "model/League.h"

namespace {

enum Kind { BATTING = 0, PITCHING = 1, FIELDING = 2 };
constexpr int kFieldingPctBoard = 7;

// What a rule reads.
struct CQualifyInput {
    const CPlayer& player;
    int teamGames;   // T
    int section;     // S
    int weekday;     // WD
    int month;       // MO
    int dayOfMonth;  // DM
};

int SplitPlateAppearances(const CQualifyInput& in) { return in.player.m_batScratch.m_plateAppearances; }
int SeasonInnings(const CQualifyInput& in) { return in.player.m_pitSeason.m_inningsPitched; }
int StarterInnings(const CQualifyInput& in) { return in.player.m_pitSeason.m_starterInnings; }
int SplitInnings(const CQualifyInput& in) { return in.player.m_pitScratch.m_inningsPitched; }

bool SeasonPlateAppearances(const CQualifyInput& in) {
    return in.player.m_batSeason.m_plateAppearances > in.teamGames * 3.1;
}
bool VsHandPlateAppearances(const CQualifyInput& in) {
    const double share = in.section == 0 ? 0.33 : 0.66;
    return SplitPlateAppearances(in) > in.teamGames * share * 3.1;
}
// This week: 3.1 a day so far; last week: 18.6; a finished month 86.8; the month in
// progress 3.1 a day so far.
bool WeekOrMonthPlateAppearances(const CQualifyInput& in) {
    const int pa = SplitPlateAppearances(in);
    if (in.section == 0) return pa > in.weekday * 3.1;
    if (in.section == 1) return pa > 18.6;
    if (in.section + 2 < in.month) return pa > 86.8;
    return pa > in.dayOfMonth * 3.1;
}
bool HomeRoadPlateAppearances(const CQualifyInput& in) { return SplitPlateAppearances(in) > in.teamGames * 0.5 * 3.1; }
// Close and late, and with runners in scoring position, go without the factor 3.1.
bool SituationPlateAppearances(const CQualifyInput& in) {
    return SplitPlateAppearances(in) > in.teamGames * (in.section == 0 ? 0.31 : 0.62);
}
bool PinchHittingPlateAppearances(const CQualifyInput& in) { return SplitPlateAppearances(in) > in.teamGames * 0.15; }

bool SeasonInningsReachGames(const CQualifyInput& in) { return SeasonInnings(in) >= in.teamGames; }
bool ReliefInningsReachThird(const CQualifyInput& in) {
    return SeasonInnings(in) - StarterInnings(in) >= 0.33 * in.teamGames;
}
// The base of the weekly and monthly pitching boards: this week's days gone, last week's 6,
// 25 for a finished month, else the days of the month in progress.
int WeekOrMonthBase(const CQualifyInput& in) {
    if (in.section == 0) return in.weekday - 1;
    if (in.section == 1) return 6;
    return in.month > in.section + 2 ? 25 : in.dayOfMonth;
}
bool WeekOrMonthInnings(const CQualifyInput& in) { return SplitInnings(in) >= WeekOrMonthBase(in); }
bool WeekOrMonthReliefInnings(const CQualifyInput& in) {
    return SplitInnings(in) - StarterInnings(in) >= 0.33 * WeekOrMonthBase(in);
}
bool SplitInningsReachGames(const CQualifyInput& in) { return SplitInnings(in) >= in.teamGames; }
bool SplitReliefInnings(const CQualifyInput& in) { return SplitInnings(in) - StarterInnings(in) >= 0.33 * in.teamGames; }

constexpr unsigned Bits(std::initializer_list<int> numbers) {
    unsigned bits = 0;
    for (int n : numbers) bits |= 1u << n;
    return bits;
}
constexpr unsigned kAny = ~0u;
constexpr int kAnyMode = 0;   // any mode that asks for qualification (1 or 2)

// The minimum rules, tried in order after the position filter and the fielding tests; the
// first whose kind, group, board and mode match answers. No rule matched: qualified.
struct CQualifyRule {
    int kind;
    unsigned groups;
    unsigned boards;
    int mode;
    bool (*test)(const CQualifyInput&);
};

constexpr unsigned kRateBoards = Bits({0, 12, 13});   // AVG, OBP, SLG of the batting splits

constexpr CQualifyRule QUALIFY_RULES[] = {
    {BATTING, Bits({0}), Bits({0}), kAnyMode, SeasonPlateAppearances},
    {BATTING, Bits({1}), Bits({4, 5, 7, 9, 10}), kAnyMode, SeasonPlateAppearances},
    {BATTING, Bits({2}), kRateBoards, kAnyMode, VsHandPlateAppearances},
    {BATTING, Bits({3}), kRateBoards, kAnyMode, WeekOrMonthPlateAppearances},
    {BATTING, Bits({4}), kRateBoards, kAnyMode, HomeRoadPlateAppearances},
    {BATTING, Bits({5}), kRateBoards, kAnyMode, SituationPlateAppearances},
    {BATTING, Bits({6}), kRateBoards, kAnyMode, PinchHittingPlateAppearances},
    {PITCHING, Bits({0}), Bits({0, 17, 18, 19}), 1, SeasonInningsReachGames},
    {PITCHING, Bits({0, 1, 2, 3}), kAny, 2, ReliefInningsReachThird},
    {PITCHING, Bits({2}), Bits({10, 11, 12, 13, 14, 15, 16}), 1, SeasonInningsReachGames},
    {PITCHING, Bits({3}), Bits({0, 9, 10}), 1, SeasonInningsReachGames},
    {PITCHING, Bits({4}), Bits({0}), 1, WeekOrMonthInnings},
    {PITCHING, Bits({4}), Bits({0}), 2, WeekOrMonthReliefInnings},
    {PITCHING, Bits({5}), Bits({0}), 1, SplitInningsReachGames},
    {PITCHING, Bits({5}), Bits({0}), 2, SplitReliefInnings},
};

bool Has(unsigned bits, int n) { return n >= 0 && n < 32 && (bits >> n & 1u) != 0; }

}  // namespace

bool CLeaderList::IsQualified(const CPlayer& player) const {
    const CLeaderSettings& s = m_settings;
    const int position = s.m_position >= 0 && s.m_position <= 10 ? s.m_position : 0;
    // A chosen position lists only players of that position, on batting and fielding boards.
    if (s.m_kind != PITCHING && position != 0 && player.m_position != position) return false;
    if (s.m_qualifyMode == 0) return true;
    if (s.m_kind == FIELDING) {
        const CFieldingLine& line = player.m_fielding[position];
        if (line.m_games == 0) return false;
        if (s.m_board == kFieldingPctBoard) {
            if (position == 1) return line.m_totalChances > 0.19 * m_teamGamesPlayed;
            return line.m_games > 0.62 * m_teamGamesPlayed;
        }
    }
    const CQualifyInput in{player, m_teamGamesPlayed, m_splitIndex, g_league->m_weekday, g_league->m_month,
                           g_league->m_dayOfMonth};
    for (const CQualifyRule& rule : QUALIFY_RULES) {
        if (rule.kind != s.m_kind || !Has(rule.groups, s.m_group) || !Has(rule.boards, s.m_board)) continue;
        if (rule.mode != kAnyMode && rule.mode != s.m_qualifyMode) continue;
        return rule.test(in);
    }
    return true;
}
