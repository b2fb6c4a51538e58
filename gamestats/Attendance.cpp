// The crowd of a game: a share of the park by the home club's fans, its record and its ticket
// price, fixed when the game is set up.
#include <algorithm>
#include <cstdint>

#include "core/Helpers.h"
#include "game/Game.h"
#include "model/League.h"
#include "model/ParkRecord.h"
#include "model/ScheduleRecord.h"
#include "model/Team.h"

namespace {

constexpr int kBaseShareByLoyalty[7] = {20, 30, 45, 60, 70, 80, 90};

struct CTicketFactor {
    int m_price;
    double m_factor;
};
// A price missing here ($7 among them) leaves the share as it is.
constexpr CTicketFactor kTicketFactors[] = {{4, 1.39}, {5, 1.28}, {6, 1.15}, {8, 0.86}, {9, 0.7}, {10, 0.54}};

constexpr int kSelloutShare = 98;

int ApplyTicketPrice(int share, int price) {
    for (const CTicketFactor& t : kTicketFactors)
        if (t.m_price == price) return RoundHalfUp(share * t.m_factor);
    return share;
}

// The home club's share of the park in percent, before the spread of the last draw.
int CrowdShare(const CTeamRecord& home) {
    // A loyalty outside 1..7 (a damaged club) counts as the nearest one.
    const int loyalty = std::clamp<int>(home.m_fanLoyalty, 1, 7);
    const int games = home.m_gamesPlayed;
    const double pct = home.m_winPct;
    int share = kBaseShareByLoyalty[loyalty - 1] + RandomRange(10);
    if (loyalty <= 2 && games > 40 && pct > 0.52) share += RandomRange(10);
    if (loyalty >= 3 && loyalty <= 5 && games > 40 && pct > 0.55) share += RandomRange(10);
    if (games > 50 && pct > 0.67) share += RandomRange(10);
    if (loyalty >= 4 && games > 50 && pct < 0.35) share -= RandomRange(10);
    if (home.m_homeWins + home.m_homeLosses == 0) share += 30;
    share = ApplyTicketPrice(share, home.m_ticketPrice);
    return std::clamp(share, 5, 100);
}

}  // namespace

void CGame::ComputeAttendance() {
    const int capacity = m_park ? m_park->m_capacity : 0;
    int attendance = 0;
    if (g_league->m_inPostseason || m_gameNumber == ALL_STAR_GAME_NUMBER) {
        // Nearly full; the sellout is judged by the crowd as in every game without a share.
        attendance = capacity - RandomRange(100) + 1;
        m_sellout = int64_t(attendance) * 100 >= int64_t(capacity) * kSelloutShare;
    } else {
        const int share = CrowdShare(m_homeTeam->m_record);
        m_sellout = share >= kSelloutShare;
        attendance = RoundHalfUp(share * double(capacity) / 100) + 25 - RandomRange(50);
    }
    // An empty park (a damaged one) holds nobody, and no crowd is ever below nobody.
    if (capacity <= 0) {
        attendance = 0;
        m_sellout = 0;
    }
    m_attendance = std::max(attendance, 0);
}
