#include "model/DailyUpkeep.h"

#include <algorithm>

#include "core/Helpers.h"
#include "core/Prefetch.h"
#include "core/SimulationState.h"
#include "model/ComputerManager.h"
#include "model/League.h"
#include "model/Team.h"

namespace {

enum PlayerStatus { STATUS_AVAILABLE = 0, STATUS_TIRED = 4, STATUS_INJURED = 5, STATUS_DAY_TO_DAY = 6 };

constexpr int kCareerEnding = 254;
constexpr int kRatedAfterStarts = 25;

// Pitches over the last four days that tire a pitcher, by his duration 0..5.
constexpr int kStarterRestThreshold[] = {120, 160, 180, 200, 220, 240};
constexpr int kRelieverRestThreshold[] = {80, 55, 65, 75, 90, 110};

bool IsStarter(const CPlayer& player) { return player.m_role == 1; }

}  // namespace

void UpdatePitcherRest(CPlayer& player, bool pitchedToday) {
    if (!player.m_isPitcher) return;
    uint8_t* counts = player.m_pitchCounts;
    for (int day = 0; day < 4; ++day) counts[day] = counts[day + 1];
    // A day's count is one byte: a marathon outing counts as 255 pitches rather than wrapping.
    counts[4] = pitchedToday ? static_cast<uint8_t>(std::min<int>(player.m_gamePitches, 255)) : 0;
    int lastFourDays = counts[1] + counts[2] + counts[3] + counts[4];

    int duration = IsStarter(player) ? player.m_starterDuration : player.m_relieverDuration;
    if (duration >= 0 && duration <= 5)
        player.m_gameStamina = static_cast<uint16_t>(IsStarter(player) ? kStarterRestThreshold[duration]
                                                                       : kRelieverRestThreshold[duration]);

    if (lastFourDays >= player.m_gameStamina && (player.m_status <= 2 || player.m_status == STATUS_TIRED))
        player.m_status = STATUS_TIRED;
    else if (lastFourDays < player.m_gameStamina && player.m_status == STATUS_TIRED)
        player.m_status = STATUS_AVAILABLE;

    bool longOuting = counts[2] > 50 || counts[3] > 50 || counts[4] > 50;
    if (IsStarter(player) && longOuting && player.m_status < STATUS_INJURED) player.m_status = STATUS_TIRED;
    if (player.m_injuryStatus) player.m_status = STATUS_DAY_TO_DAY;
}

void AdvancePlayerDay(CPlayer& player) {
    if (player.m_injuryDays >= 0 && player.m_injuryDays < kCareerEnding) {
        --player.m_injuryDays;
        if (player.m_injuryDays <= 0) {
            player.m_injuryDays = 0;
            if (player.m_status == STATUS_INJURED || player.m_status == STATUS_DAY_TO_DAY)
                player.m_status = STATUS_AVAILABLE;
            player.m_injuryStatus = 0;
            player.m_effectivenessPct = 0;
        }
    }
    if (player.m_dlDaysLeft > 0) --player.m_dlDaysLeft;
    // The range first: a position he is rated at needs no look at its fielding line, six lines
    // of memory for the nine.
    for (int position = 1; position <= 9; ++position) {
        if (player.m_range[position] == 0 && player.m_fielding[position].m_gamesStarted > kRatedAfterStarts)
            player.m_range[position] = static_cast<uint8_t>(player.RangeAtPosition(position));
    }
}

void AgePlayerOnBirthday(CPlayer& player) {
    if (g_league->m_month == player.m_birthMonth && g_league->m_dayOfMonth == player.m_birthDay) ++player.m_age;
}

int CountInjuredPlayers(const CTeam& team) {
    int count = 0;
    for (int i = 0; i < team.m_players.GetSize(); ++i)
        count += team.m_players.GetItem<CPlayer>(i)->m_status == STATUS_INJURED;
    return count;
}

bool HasTeammateAtPosition(const CPlayer& player, const CTeam& team) {
    for (int i = 0; i < team.m_players.GetSize(); ++i) {
        const CPlayer* other = team.m_players.GetItem<CPlayer>(i);
        if (other != &player && other->m_position == player.m_position) return true;
    }
    return false;
}

void CTeam::DailyUpdate(bool pitchedToday) {
    // Most of an organisation had no part in the day's game and its lines are far from the
    // processor: they are asked for some players ahead rather than waited for a player at a time.
    WalkPrefetchingAhead(
        m_players.GetSize(), 4, [this](int i) { m_players.GetItem<CPlayer>(i)->PrefetchDayLines(); },
        [&](int i) {
            CPlayer& player = *m_players.GetItem<CPlayer>(i);
            UpdatePitcherRest(player, pitchedToday);
            AdvancePlayerDay(player);
        });
    // A rested ace takes his turn again instead of the fourth or fifth starter.
    const CPlayer* ace = FindPlayer(m_record.m_staff[0]);  // in the working list
    if (!ace || m_record.m_nextStarter <= 3) return;
    const uint8_t* counts = ace->m_pitchCounts;
    if (counts[1] + counts[2] + counts[3] + counts[4] != 0) return;
    if (CoinFlip() || g_league->m_inPostseason) m_record.m_nextStarter = 1;
}

bool CTeam::ManageInjuries(bool save) {
    if (m_record.m_humanControlled) return false;
    const int injured = CountInjuredPlayers(*this);
    bool handled = false;
    for (int i = 0; i < m_players.GetSize(); ++i) {
        CPlayer* player = m_players.GetItem<CPlayer>(i);
        bool hurt = player->m_status == STATUS_INJURED || player->m_status == STATUS_DAY_TO_DAY;
        if (!hurt || player->m_dlDaysLeft != 0 || !IsNotAtLevel(player->m_playerId, LEVEL_DISABLED, *this)) continue;
        handled = true;
        int days = player->m_injuryDays;
        bool crowded = injured >= 3 && days >= 2;
        if (days == kCareerEnding) {
            RemovePlayer(player->m_playerId, true);
            player->m_unsigned = 1;
        } else if (player->m_status == STATUS_INJURED) {
            if (!HasTeammateAtPosition(*player, *this) || days > 7 || crowded) PutOnDisabledList(player->m_playerId);
        } else if (days > 10 || crowded) {
            PutOnDisabledList(player->m_playerId);
        }
    }
    if (!handled || g_league->m_inPostseason) return false;
    if (save && !g_simulating) SavePlayers();
    RunComputerManager();
    return true;
}
