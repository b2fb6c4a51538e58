#include "game/RealSeasonUse.h"

#include <algorithm>
#include <limits>

#include "core/Helpers.h"
#include "game/Game.h"
#include "game/InGameManager.h"
#include "model/ComputerManager.h"
#include "model/League.h"
#include "model/Team.h"

namespace {

// A starter marked to finish can still be knocked out or pinch-hit for: the draw runs above
// his real rate of complete games so that about as many end as complete games.
constexpr double kFinishDrawFactor = 1.7;

// A rotation man this many starts behind his real pace may take the turn of one ahead of his.
constexpr double kStartsBehindToTakeATurn = 1.0;

// The usual relief outing of a pitcher who also started: two innings.
constexpr int kSwingmanReliefOuts = 6;

// Outings of relievers who pitched more than an inning and a sixth a game are cut short more often
// than they end where the reliever had his usual outs (the game ends, he is beaten, he tires): the
// outs past that are asked for three times over, so that such relievers' outings come out about
// as long as their real ones (and their games as many).
constexpr double kLongReliefFrom = 3.5;
constexpr double kLongReliefStretch = 2.0;

// Whether a pitcher of the club out of the rotation passes `admits`.
template <typename Admits>
bool AnyOutOfRotation(const CTeam& team, Admits admits) {
    for (int i = 0; i < team.m_players.GetSize(); ++i) {
        const CPlayer* p = team.m_players.GetItem<CPlayer>(i);
        if (p->m_isPitcher && NotInRotation(&team, p->m_playerId) && admits(*p)) return true;
    }
    return false;
}

}  // namespace

bool RealSeasonUseApplies(const CGame& game) {
    return game.m_gameNumber != ALL_STAR_GAME_NUMBER && IsRealSeasonInPlay();
}

bool RealSeasonAllowsIntentionalWalks(const CGame& game, const CTeam& team) {
    if (!RealSeasonUseApplies(game)) return true;
    bool anyReal = false;
    for (int i = 0; i < team.m_players.GetSize(); ++i) {
        const CBattingTotals& real = team.m_players.GetItem<CPlayer>(i)->m_batReal;
        if (real.m_intentionalWalks != 0) return true;
        anyReal = anyReal || real.m_plateAppearances != 0;
    }
    return !anyReal;
}

void DecideRealStarterUse(CGame& game, const CPlayer* starter, int side) {
    game.m_realStarter[side] = 0;
    game.m_starterMayFinish[side] = 0;
    if (!starter || !RealSeasonUseApplies(game)) return;
    const CPitchingTotals& real = starter->m_pitReal;
    if (real.m_games == 0) return;
    game.m_realStarter[side] = 1;
    if (real.m_completeGames == 0 || real.m_gamesStarted == 0) return;
    const double rate = std::min(1.0, kFinishDrawFactor * real.m_completeGames / real.m_gamesStarted);
    game.m_starterMayFinish[side] = RandomRange(1000) <= RoundHalfUp(1000 * rate);
}

int RotationSlotForToday(const CGame& game, const CTeam& team, int turn) {
    if (!RealSeasonUseApplies(game)) return turn;
    const CTeamRecord& record = team.m_record;
    const CPlayer* due = team.FindPlayer(record.m_staff[turn]);
    if (!due) return turn;
    const bool dueWithinGames = IsWithinRealGames(*due, team);
    const double dueBehind = RealStartsBehindPace(*due, team);
    if (dueWithinGames && dueBehind > 0) return turn;
    int chosen = turn;
    // One past what his real season allows gives his turn to any rested man within his; one ahead
    // of his pace to a man a start less far along his.
    double furthest = dueWithinGames ? std::min(kStartsBehindToTakeATurn, dueBehind + kStartsBehindToTakeATurn)
                                     : std::numeric_limits<double>::lowest();
    for (int slot = 0; slot < record.m_rotationSize; ++slot) {
        const CPlayer* p = team.FindPlayer(record.m_staff[slot]);
        if (!p || p->m_status != STATUS_AVAILABLE || !IsWithinRealGames(*p, team)) continue;
        const uint8_t* counts = p->m_pitchCounts;
        if (counts[2] != 0 || counts[3] != 0 || counts[4] != 0) continue;
        const double behind = RealStartsBehindPace(*p, team);
        if (behind < furthest) continue;
        furthest = behind;
        chosen = slot;
    }
    return chosen;
}

bool MayTakeTheSpotStart(const CGame& game, const CTeam& team) {
    constexpr int kSpotStarterSlot = 18;
    if (!RealSeasonUseApplies(game)) return true;
    const CPlayer* spot = team.FindPlayer(team.m_record.m_staff[kSpotStarterSlot]);
    return spot && IsWithinRealGames(*spot, team);
}

void SpareFinishingStarterFatigue(const CGame& game, CPlayer* starter, int side) {
    // More pitches than any game takes.
    constexpr uint16_t kWholeGameStamina = 300;
    if (starter && game.m_starterMayFinish[side]) starter->m_gameStamina = kWholeGameStamina;
}

bool HasRealWorkloadLeft(const CPlayer* pitcher, const CTeam* team, int strictness) {
    if (strictness == 0) return IsWithinRealPace(*pitcher, *team);
    if (strictness == 1) return IsWithinRealGames(*pitcher, *team);
    return IsUnderMostRealGames(*pitcher, *team);
}

bool IsBullpenSpent(const CGame& game, int side) {
    const CTeam* team = game.Team(side);
    if (!RealSeasonUseApplies(game) || !ClubHasRealPitchers(*team)) return false;
    return !AnyOutOfRotation(*team, [team](const CPlayer& p) {
        return p.m_status == STATUS_AVAILABLE && IsWithinRealPace(p, *team);
    });
}

int StarterBetweenStarts(const CTeam& team, bool withinRealGames) {
    const CTeamRecord& record = team.m_record;
    const int size = record.m_rotationSize;
    // Today's starter holds the turn the rotation stands at; the man after him starts next and
    // the man before him started last. Of the others, the one whose start lies furthest back is
    // asked first.
    const int today = std::clamp<int>(record.m_nextStarter, 1, std::max(size, 1)) - 1;
    for (int back = size - 2; back >= 2; --back) {
        const CPlayer* p = team.FindPlayer(record.m_staff[(today - back + size) % size]);
        if (p && (p->m_status == STATUS_AVAILABLE || p->m_status == STATUS_TIRED) &&
            (withinRealGames ? p->m_pitReal.m_games != 0 && IsWithinRealGames(*p, team)
                             : IsWithinRealReliefPace(*p, team)))
            return p->m_playerId;
    }
    return 0;
}

bool IsBullpenExhausted(const CGame& game, int side) {
    const CTeam* team = game.Team(side);
    if (!RealSeasonUseApplies(game) || !ClubHasRealPitchers(*team)) return false;
    return !AnyOutOfRotation(*team, [team](const CPlayer& p) { return MayEnterGame(&p) && IsWithinRealGames(p, *team); }) &&
           StarterBetweenStarts(*team, true) == 0;
}

int RealReliefOuts(const CPlayer* pitcher) {
    const CPitchingTotals& real = pitcher->m_pitReal;
    if (real.m_games == 0) return 0;
    // His innings in relief are not told apart from his starts'.
    if (real.m_gamesStarted != 0) return kSwingmanReliefOuts;
    const double perGame = (3.0 * real.m_inningsPitched + real.m_inningsThirds) / real.m_games;
    const double beyond = std::max(0.0, perGame - kLongReliefFrom);
    return std::clamp(RoundHalfUp(perGame + kLongReliefStretch * beyond), 3, 12);
}

int OutsPitched(const CPlayer* pitcher) {
    return 3 * pitcher->m_pitGame.m_inningsPitched + pitcher->m_pitGame.m_inningsThirds;
}
