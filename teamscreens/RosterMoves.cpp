/*
 * Moves players between the sections of a club's record that stand for its roster levels, and
 * signs, releases or deletes them. The level moves share one pattern: find the player's level,
 * refuse before anything is changed, then take his id out of the old section, put it in the first
 * empty slot of the new one and write a news line. Releasing and signing open a league save
 * themselves, while the level moves change only memory. A level's number rises as the level gets
 * lower, which the range checks rely on.
 */
#include "teamscreens/RosterMoves.h"

#include <algorithm>
#include <climits>

#include "core/Helpers.h"
#include "core/Journal.h"
#include "model/ComputerManager.h"
#include "model/League.h"
#include "model/RosterOperations.h"
#include "model/Team.h"
#include "model/TeamNews.h"

namespace {

constexpr int kMinorLevelSize = 50;
constexpr int kPromotionSalary = 100000;
constexpr int kDisabledDays = 15;

int LevelCount(const CTeam& team, int level) { return CountSection(team.m_record, LevelSlots(level)); }

void MoveBetweenLevels(CTeam& team, int playerId, int from, int to) {
    ClearIdFromSection(team.m_record, LevelSlots(from), playerId);
    PutInFirstEmptySlot(team.m_record, LevelSlots(to), playerId);
}

void MoveNews(CTeam& team, const CPlayer& player, const char* verb, int from, int to) {
    team.AppendTransactionNews("1    " + PlayerFullName(player) + verb + RosterLevelName(from, team) + " to " +
                               RosterLevelName(to, team) + ".");
}

}  // namespace

// Full means the count has reached the limit, so the callers test it before they add a player: at
// 49 of 50 one more still fits.
bool IsLevelFull(const CTeam& team, int level) {
    const int count = LevelCount(team, level);
    switch (level) {
        case LEVEL_ACTIVE: return count >= g_league->m_activeRosterLimit;
        case LEVEL_DISABLED: return count >= DISABLED_SLOTS.m_count;
        default: return count >= kMinorLevelSize;
    }
}

RosterMove PromotePlayer(CTeam& team, CPlayer& player, int level) {
    const int from = team.PlayerLevel(player.m_playerId);
    // He must be in the minors (2 to 4) and go to a smaller number: from AA (3) to AAA (2) is a
    // promotion, from AA to A (4) gives Nothing.
    if (from < LEVEL_AAA || from > LEVEL_A || level < LEVEL_ACTIVE || level >= from) return RosterMove::Nothing;
    if (IsLevelFull(team, level)) return RosterMove::LevelFull;
    MoveNews(team, player, " was promoted from ", from, level);
    // A player who already has a big-league contract keeps his salary and years.
    if (level == LEVEL_ACTIVE && !player.m_bigLeagueContract) {
        player.m_bigLeagueContract = 1;
        player.m_salary = kPromotionSalary;
        player.m_contractYearsLeft = 1;
    }
    MoveBetweenLevels(team, player.m_playerId, from, level);
    return RosterMove::Moved;
}

RosterMove DemotePlayer(CTeam& team, CPlayer& player, int level) {
    const int from = team.PlayerLevel(player.m_playerId);
    // The mirror of the promotion check: from 1 to 3, to a larger number no higher than 4. The
    // disabled list (5) is therefore never reached by demotion.
    if (from < LEVEL_ACTIVE || from > LEVEL_AA || level <= from || level > LEVEL_A) return RosterMove::Nothing;
    if (IsLevelFull(team, level)) return RosterMove::LevelFull;
    MoveNews(team, player, " was sent down from ", from, level);
    ClearIdFromSection(team.m_record, LevelSlots(from), player.m_playerId);
    team.RemoveFromStaffAndLineups(player.m_playerId);
    PutInFirstEmptySlot(team.m_record, LevelSlots(level), player.m_playerId);
    return RosterMove::Moved;
}

RosterMove PutOnDisabledList(CTeam& team, CPlayer& player) {
    if (player.m_injuryDays == 0) return RosterMove::NotInjured;
    // The full list is tested before the player's level, so with a full list that answer comes
    // first, even for someone who is already on it.
    if (IsLevelFull(team, LEVEL_DISABLED)) return RosterMove::DisabledListFull;
    const int from = team.PlayerLevel(player.m_playerId);
    if (from < LEVEL_ACTIVE || from > LEVEL_A) return RosterMove::Nothing;
    ClearIdFromSection(team.m_record, LevelSlots(from), player.m_playerId);
    team.AppendTransactionNews("1    " + PlayerFullName(player) + " was put on the DL.");
    team.RemoveFromStaffAndLineups(player.m_playerId);
    PutInFirstEmptySlot(team.m_record, DISABLED_SLOTS, player.m_playerId);
    // CheckActivation answers DaysLeft until this count is 0.
    player.m_dlDaysLeft = kDisabledDays;
    return RosterMove::Moved;
}

// The days left come first: a player with days left is told so even when he is not on the list.
RosterMove CheckActivation(const CTeam& team, const CPlayer& player) {
    if (player.m_dlDaysLeft != 0) return RosterMove::DaysLeft;
    if (team.PlayerLevel(player.m_playerId) != LEVEL_DISABLED) return RosterMove::NotOnDisabledList;
    return RosterMove::Moved;
}

RosterMove ActivatePlayer(CTeam& team, CPlayer& player, int level) {
    const RosterMove check = CheckActivation(team, player);
    if (check != RosterMove::Moved) return check;
    // A full level gives Nothing here, not LevelFull, so a caller who wants to tell the user why
    // must ask IsLevelFull first.
    if (level < LEVEL_ACTIVE || level > LEVEL_A || IsLevelFull(team, level)) return RosterMove::Nothing;
    ClearIdFromSection(team.m_record, DISABLED_SLOTS, player.m_playerId);
    team.AppendTransactionNews("1    " + PlayerFullName(player) + " was activated from the DL.");
    PutInFirstEmptySlot(team.m_record, LevelSlots(level), player.m_playerId);
    return RosterMove::Moved;
}

// In 64 bits; games or years past the end count as none, and without games in the season only
// the later years cost.
int64_t ReleaseCost(const CTeam& team, const CPlayer& player) {
    const int64_t games = g_league->m_gamesPerSeason;
    const int64_t gamesLeft = std::max<int64_t>(games - team.m_record.m_gamesPlayed, 0);
    const int64_t salary = player.m_salary;
    const int64_t laterYears = std::max<int64_t>(player.m_contractYearsLeft - 1, 0);
    const int64_t thisSeason = games > 0 ? RoundHalfUp(double(gamesLeft) * double(salary) / double(games)) : 0;
    return thisSeason + laterYears * salary;
}

void ReleasePlayer(CTeam& team, CPlayer& player, int64_t cost) {
    // Lives to the end of the function, so the removal and the written club record fall within one
    // save.
    CLeagueSave save;
    int32_t& expenses = team.m_record.m_playerExpenses;
    // Added in 64 bits and then held to the field's range: 2,000,000,000 plus 500,000,000 is
    // stored as 2,147,483,647 instead of wrapping to a negative number.
    expenses = static_cast<int32_t>(std::clamp<int64_t>(int64_t{expenses} + cost, INT32_MIN, INT32_MAX));
    team.RemovePlayer(player.m_playerId, true);
    team.AppendTeamNews("1    " + PlayerFullName(player) + " has been released.");
    team.WriteRecord(team.m_record.m_teamNumber);
}

bool SignFreeAgentDirectly(CTeam& team, CPlayer& player) {
    CLeagueSave save;
    // A refusal returns before the player's flags are touched, so he stays an unsigned player.
    if (!team.AddPlayer(player.m_playerId)) return false;
    player.m_unsigned = 0;
    player.m_seasonsUnsigned = 0;
    return true;
}

// Only flags change and the record stays in g_players, which is why DeleteAllFreeAgents can walk
// the array by index while deleting.
void DeleteFreeAgent(CPlayer& player) {
    player.m_unsigned = 0;
    player.m_slotFree = 1;
}

void DeleteAllFreeAgents() {
    for (int i = 0; i < g_players.GetSize(); ++i) {
        CPlayer* player = g_players.GetItem<CPlayer>(i);
        if (player->m_unsigned) DeleteFreeAgent(*player);
    }
}
