// The money of one counted game, when the league keeps its clubs' finances: in the regular
// season each club's per-game share of salaries, merchandising and broadcasting and the home
// club's gate; in the postseason a broadcasting share and the gate as playoff revenue.
#include "core/Helpers.h"
#include "core/Prefetch.h"
#include "game/Game.h"
#include "model/League.h"
#include "model/Player.h"
#include "model/Team.h"

namespace {

constexpr int kAnyMarket = 1000;

// A broadcasting share moves with the club's market and record, each test on the share before.
struct CBroadcastAdjustment {
    int m_marketAbove;  // the market size lies strictly between these two
    int m_marketBelow;
    bool m_above;  // the winning percentage is above the mark, else below it
    double m_mark;
    double m_factor;
};
constexpr CBroadcastAdjustment kBroadcastAdjustments[] = {
    {5, kAnyMarket, false, 0.4, 0.95},
    {1, 5, false, 0.3, 0.95},
    {5, kAnyMarket, true, 0.63, 1.05},
    {1, 5, true, 0.5, 1.05},
};

int AdjustBroadcastShare(int share, const CTeamRecord& club) {
    const int market = club.m_marketSize;
    if (club.m_gamesPlayed <= 40) return share;
    for (const CBroadcastAdjustment& a : kBroadcastAdjustments) {
        if (market <= a.m_marketAbove || market >= a.m_marketBelow) continue;
        if (a.m_above ? club.m_winPct > a.m_mark : club.m_winPct < a.m_mark) share = RoundHalfUp(share * a.m_factor);
    }
    return share;
}

// The salaries of the club's organisation for one game; players on minor-league contracts and
// slots holding no player of the league cost nothing. The minor-league games have pushed the
// players' contracts out of the processor's caches: each is asked for some slots ahead.
int64_t SalaryShare(const CTeamRecord& club, int games) {
    const uint16_t* slots = club.m_rosterSlots + ORGANISATION_SLOTS.m_first;
    const auto playerAt = [slots](int i) { return slots[i] ? FindPlayer(slots[i]) : nullptr; };
    int64_t total = 0;
    WalkPrefetchingAhead(
        ORGANISATION_SLOTS.m_count, 8,
        [&](int i) {
            if (const CPlayer* player = playerAt(i)) PrefetchFields(player->m_bigLeagueContract, player->m_salary);
        },
        [&](int i) {
            const CPlayer* player = playerAt(i);
            if (player && player->m_bigLeagueContract) total += RoundHalfUp(double(player->m_salary) / games);
        });
    return total;
}

// Adds a game's share to a season's amount, which stays within what the field holds.
void Book(int32_t& amount, int64_t share) { amount = Clamped32(int64_t(amount) + share); }

void BookRegularSeasonShares(CTeamRecord& club, int games) {
    Book(club.m_playerExpenses, SalaryShare(club, games));
    Book(club.m_merchRevenue, int64_t(RoundHalfUp(double(club.m_lastMerchRevenue) / games)) + 2500 - RandomRange(5000));
    const int64_t broadcast = int64_t(RoundHalfUp(double(club.m_lastBroadcastRevenue) / games)) + 2500 - RandomRange(5000);
    Book(club.m_broadcastRevenue, AdjustBroadcastShare(Clamped32(broadcast), club));
}

int Gate(const CTeamRecord& home, int attendance) { return RoundHalfUp(double(home.m_ticketPrice) * attendance); }

}  // namespace

void CGame::SettleGameFinances() {
    const CLeague& league = *g_league;
    if (!league.m_financialSystem) return;
    // Every share is a season's sum over its games: a league without games books none.
    const int games = league.m_gamesPerSeason;
    CTeamRecord& home = m_homeTeam->m_record;
    if (league.m_inPostseason) {
        for (CTeamRecord* club : {&m_awayTeam->m_record, &home})
            if (games > 0)
                Book(club->m_playoffRevenue,
                     int64_t(RoundHalfUp(club->m_lastBroadcastRevenue * 0.5 / games)) + 5000 - RandomRange(2500));
        Book(home.m_playoffRevenue, Gate(home, m_attendance));
        return;
    }
    if (games > 0)
        for (CTeamRecord* club : {&m_awayTeam->m_record, &home}) BookRegularSeasonShares(*club, games);
    Book(home.m_attendanceRevenue, Gate(home, m_attendance));
}
