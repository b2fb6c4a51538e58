// Last year's finances, fresh cash and a market size for every club, from its payroll.
#include <algorithm>
#include <cstdint>

#include "core/Helpers.h"
#include "model/League.h"
#include "model/Team.h"

namespace {

// The two values given to a club whose last attendance is 0; other clubs keep their own.
constexpr int NEW_CLUB_ATTENDANCE = 2300000;
constexpr int NEW_CLUB_FAN_LOYALTY = 5;
constexpr int TICKET_PRICE = 7;
constexpr int CASH_LIMIT = 5000000;

// Revenue above which a club has each market size, largest first.
struct CMarketStep {
    int64_t revenueAbove;
    int size;
};
constexpr CMarketStep kMarketSteps[] = {
    {53000000, 10}, {50000000, 9}, {46000000, 8}, {43000000, 7}, {40000000, 6},
    {37000000, 5},  {33000000, 4}, {28000000, 3}, {23000000, 2},
};

// The first step exceeded decides, so the table must stay in falling order. The comparison is
// strict: 53000000 gives 9, one more gives 10, and 23000000 or less gives 1.
int MarketSize(int64_t revenue) {
    for (const CMarketStep& step : kMarketSteps)
        if (revenue > step.revenueAbove) return step.size;
    return 1;
}

void AdjustMarket(CTeam& team) {
    CTeamRecord& r = team.m_record;
    if (r.m_lastAttendance == 0) {
        r.m_fanLoyalty = NEW_CLUB_FAN_LOYALTY;
        r.m_lastAttendance = NEW_CLUB_ATTENDANCE;
    }
    r.m_ticketPrice = TICKET_PRICE;
    const int64_t payroll = team.Payroll();
    // Widened before multiplying, so that the product is formed in 64 bits: 2300000 at 7 is
    // 16100000.
    const int64_t attendance = int64_t(r.m_lastAttendance) * r.m_ticketPrice + RandomRange(100000) - 50000;
    // With a payroll of 40000000 and attendance revenue of 16100000, the share is 17925000 and the
    // fixed part makes it 20875000, before the random amount.
    int64_t broadcast = RoundHalfUp(double(payroll - attendance) * 0.75) + RandomRange(100000) + 2950000;
    // This is still last year's market size; the new one, stored at the end, depends on the
    // broadcast revenue worked out here.
    if (r.m_marketSize >= 10)
        broadcast = RoundHalfUp(double(broadcast) * 1.2);
    else if (r.m_marketSize >= 7)
        broadcast = RoundHalfUp(double(broadcast) * 1.1);
    else if (r.m_marketSize == 6)
        broadcast = RoundHalfUp(double(broadcast) * 1.05);
    const int64_t merchandise = RoundHalfUp(double(broadcast) * 0.25) + RandomRange(10000) - 5000;
    r.m_lastPayroll = Clamped32(payroll);
    r.m_lastAttendanceRevenue = Clamped32(attendance);
    r.m_lastBroadcastRevenue = Clamped32(broadcast);
    r.m_lastMerchRevenue = Clamped32(merchandise);
    // Only the upper side is limited here: a loss stays negative.
    r.m_cash = Clamped32(std::min<int64_t>(merchandise + broadcast + attendance - payroll, CASH_LIMIT));
    r.m_marketSize = static_cast<uint8_t>(MarketSize(broadcast + attendance + merchandise));
}

}  // namespace

void CLeague::AdjustTeamMarkets() {
    const int teams = std::clamp<int>(m_teamCount, 0, MAX_TEAMS);
    for (int n = 1; n <= teams; ++n) {
        CTeam team;
        team.ReadRecord(n);
        AdjustMarket(team);
        team.WriteRecord(n);
    }
}
