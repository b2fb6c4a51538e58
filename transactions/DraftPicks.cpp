// The computer's draft picks and the recording of every pick, the user's included.
#include <algorithm>

#include "core/Helpers.h"
#include "core/Journal.h"
#include "model/ComputerManager.h"
#include "model/Comparators.h"
#include "model/Contracts.h"
#include "model/Finances.h"
#include "model/League.h"
#include "model/Team.h"
#include "transactions/DraftState.h"
#include "core/UserDialogs.h"

namespace {

constexpr int ANY_POSITION = 15;
constexpr int ROOKIE_TRIES = 100;
constexpr int NEW_POSITION_DRAWS = 200;
constexpr int TARGET_TRIES = 500;
// From this try (counted before the try) the draws reach further down the pool.
constexpr int WIDER_DRAWS_AFTER = 25;

// A player's code for the draft: a pitcher's role (11 starter, 12 reliever, 13 closer), else his
// position.
int DraftCode(const CPlayer& player) {
    // A pitcher without a role from 1 to 3 gets code 1. Its targets are zero and neither
    // FindDraftNeed nor the draws of ChooseForTargets ask for it, so he fills no need.
    if (player.m_isPitcher || player.m_position == 1)
        return player.m_role >= 1 && player.m_role <= 3 ? 10 + player.m_role : 1;
    return player.m_position;
}

// Sorting a pool already in the comparator's order moves nothing, so the sort is left out then:
// the pool is checked pair by pair, far cheaper than a sort that finds nothing to do.
void SortPool(CompareFunc compare) {
    // The direction must be set before the pair check, because the check and the sort have to
    // agree on what counts as ordered. Equal neighbours pass as sorted, and a pool of none or one
    // skips the loop.
    g_sortDescending = 1;
    for (int i = 1; i < g_draftPool.GetSize(); ++i) {
        if (compare(g_draftPool.GetAt(i), g_draftPool.GetAt(i - 1)) < 0) {
            g_draftPool.Sort(compare);
            return;
        }
    }
}

CPlayer* PoolPlayer(int place) { return g_draftPool.GetItem<CPlayer>(place); }

// Organisation counts by code 0..13 (fielders by position, pitchers by role), of players the
// test admits.
template <class Test>
void CountOrganisation(const CTeam& team, int (&counts)[14], Test admits) {
    std::fill(std::begin(counts), std::end(counts), 0);
    for (int slot = ORGANISATION_SLOTS.m_first; slot < ORGANISATION_SLOTS.m_first + ORGANISATION_SLOTS.m_count; ++slot) {
        const CPlayer* player = FindPlayer(team.m_record.m_rosterSlots[slot]);
        if (!player || !admits(*player)) continue;
        const int code = DraftCode(*player);
        // A fielder's code is his raw position, so the range test keeps an odd value from writing
        // outside the array.
        if (code >= 0 && code <= 13) ++counts[code];
    }
}

// Targets of the need-driven rounds by code, before and from the late rounds.
struct CDraftTarget {
    int early;
    int late;
};
// Indexed by DraftCode. A club with 4 starters (code 11) has met the early target of 4 but is 2
// short of the late target of 6.
constexpr CDraftTarget DRAFT_TARGETS[14] = {
    {0, 0}, {0, 0}, {2, 3}, {1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 1}, {4, 6}, {4, 11}, {1, 2},
};

CString PickLine(const CPlayer& player) {
    return PositionAbbrev(player.m_position) + " " + player.FirstName() + " " + player.LastName();
}

}  // namespace

CompareFunc CDraftState::Comparator() const {
    // The rookie flag is tested first, so the career flag has no effect in a rookie draft.
    if (m_rookieDraft) return CmpPlayerTalentValue;
    return m_draftForCareer ? CmpPlayerTotalValue : CmpPlayerValue;
}

bool CDraftState::PoolHasPosition(int code) const {
    if (code == ANY_POSITION) return true;
    for (int i = 0; i < g_draftPool.GetSize(); ++i)
        if (DraftCode(*PoolPlayer(i)) == code) return true;
    return false;
}

CPlayer* CDraftState::PickBestForPosition(int code) const {
    // The size needs its own test, since ANY_POSITION counts as present even in an empty pool.
    if (!PoolHasPosition(code) || g_draftPool.GetSize() == 0) return nullptr;
    SortPool(Comparator());
    // The draw gives places 0 to 3, so the top four of a larger pool share the chance; a pool
    // under ten gives up its first player.
    if (code >= 14) return PoolPlayer(g_draftPool.GetSize() >= 10 ? RandomRange(4) - 1 : 0);
    for (int i = 0; i < g_draftPool.GetSize(); ++i) {
        CPlayer* player = PoolPlayer(i);
        int playerCode = DraftCode(*player);
        // A closer may stand in for a reliever, so the higher ranked of the two is taken, provided
        // the exact test above found a reliever in the pool.
        if (code == 12 && playerCode == 13) playerCode = 12;
        // Through round 17 the result can be null although the pool holds the code, when none of
        // those players is an eligible regular. MakePick then falls back to ANY_POSITION.
        if (playerCode == code && (IsEligibleRegular(*player) || m_round > 17)) return player;
    }
    return nullptr;
}

// The order of the tests is the priority: holes in the field, then pitching, then a second man at
// each position. With every position filled once, 6 starters and 5 relievers the answer is 12,
// even if most positions lack a backup. Closers do not count towards the relievers.
int FindDraftNeed(CTeam& team) {
    team.m_players.RemoveAll();
    int counts[14];
    CountOrganisation(team, counts, [](const CPlayer& p) { return p.m_age < 36; });
    for (int position = 2; position <= 9; ++position)
        if (counts[position] == 0) return position;
    if (counts[11] < 6) return 11;
    if (counts[12] < 6) return 12;
    if (counts[13] == 0) return 13;
    for (int position = 2; position <= 9; ++position)
        if (counts[position] < 2) return position;
    return ANY_POSITION;
}

bool TeamLacksPosition(int position, const CTeam& team) {
    // Compares m_position rather than the draft code, so a single pitcher of whatever role means
    // the club no longer lacks position 1.
    for (int slot = ORGANISATION_SLOTS.m_first; slot < ORGANISATION_SLOTS.m_first + ORGANISATION_SLOTS.m_count; ++slot)
        if (const CPlayer* player = FindPlayer(team.m_record.m_rosterSlots[slot]); player && player->m_position == position)
            return false;
    return true;
}

// Needs a pool that is not empty and already sorted, because places are taken directly from it;
// MakePick sees to both. The first 26 tries keep place 0, the top player, and later ones draw from
// the first ten. The place matters only when no particular position is needed. Null after the last
// try leaves the choice to MakePick's fallback.
CPlayer* CDraftState::ChooseRookie(CTeam& team) const {
    const int size = g_draftPool.GetSize();
    for (int tries = 0; tries < ROOKIE_TRIES;) {
        int place = 0;
        if (tries > WIDER_DRAWS_AFTER) {
            place = RandomRange(10) - 1;
            // In a pool of 4, a drawn place of 7 is drawn again from 0 to 3.
            if (place >= size) place = RandomRange(size) - 1;
        }
        ++tries;
        int need = FindDraftNeed(team);
        // The first round ignores needs and takes one of the top three; the cap keeps the place
        // inside a pool of one or two.
        if (m_round == 1) {
            need = ANY_POSITION;
            place = std::min(RandomRange(3) - 1, size - 1);
        }
        CPlayer* candidate = need == ANY_POSITION ? PoolPlayer(place) : PickBestForPosition(need);
        if (candidate && !TeamHasSurplusAtPosition(team, PlayerPositionCode(*candidate))) return candidate;
    }
    return nullptr;
}

// Looks for a position the organisation does not have yet, among the top three for 26 draws and
// then the top ten. If all draws fail, the last player drawn is returned, so a pool with players
// in it always yields one.
CPlayer* CDraftState::ChooseNewPosition(const CTeam& team) const {
    const int size = g_draftPool.GetSize();
    CPlayer* drawn = nullptr;
    for (int draws = 0; draws < NEW_POSITION_DRAWS; ++draws) {
        int place = RandomRange(draws > WIDER_DRAWS_AFTER ? 10 : 3) - 1;
        if (place >= size) place = 0;
        drawn = PoolPlayer(place);
        if (TeamLacksPosition(drawn->m_position, team)) return drawn;
    }
    return drawn;
}

CPlayer* CDraftState::ChooseForTargets(const CTeam& team, bool useDh) const {
    // Without the designated hitter both limits come one round sooner: the late targets start in
    // round 19 instead of 20, and the free choice in round 32 instead of 33.
    const int d = useDh ? 0 : 1;
    if (m_round >= 33 - d) return PickBestForPosition(ANY_POSITION);
    const bool late = m_round >= 20 - d;
    int counts[14];
    CountOrganisation(team, counts, [](const CPlayer& p) {
        // Fielders count by position 2..10; a pitcher only by his role.
        return p.m_isPitcher ? p.m_role >= 1 && p.m_role <= 3 : p.m_position >= 2 && p.m_position <= 10;
    });
    const int starters = counts[11], relievers = counts[12], closers = counts[13];
    // Zero or negative once the club has reached or passed its target for the code.
    auto need = [&](int code) { return (late ? DRAFT_TARGETS[code].late : DRAFT_TARGETS[code].early) - counts[code]; };
    for (int tries = 0;;) {
        // Gives codes 2 to 13. Each try draws a fresh code, which the rules below may swap or
        // reject before the need is tested.
        int code = RandomRange(12) + 1;
        ++tries;
        if (!late) {
            // While the club has fewer than 4 starters, one draw in six is turned into a starter
            // whatever code came up.
            if (RandomRange(6) == 1 && starters < 4) code = 11;
            if (code == 10 && !useDh) continue;
            // Relievers must trail starters by at least three to stay the choice: with 3 starters
            // and 1 reliever the code becomes 11, with 4 and 1 it stays 12. The first closer then
            // takes precedence over that reliever.
            if (code == 12 && relievers - starters >= -2) code = 11;
            if (code == 13 && starters < 3) continue;
            if (code == 12 && closers == 0) code = 13;
        } else {
            if (code == 10 && !useDh) continue;
            if (code == 12 && starters < 5) code = 11;
        }
        // Past the try limit the next code that survives the rules is taken even if its target is
        // met, which ends the loop when no need is left.
        if (need(code) > 0 || tries > TARGET_TRIES) return PickBestForPosition(code);
    }
}

DraftPickResult CDraftState::MakePick(bool showMessage) {
    const int teamNumber = TeamOnClock();
    if (teamNumber == 0) return DraftPickResult::NotADraft;
    CLeagueSave save;
    CTeam team;
    team.ReadRecord(teamNumber);
    const bool useDh = team.m_record.m_useDh != 0;
    // The pool as it stands now, whoever built it last.
    BuildDraftPool();
    // ChooseRookie and ChooseNewPosition pick by place, so the pool must be in ranking order
    // before they run.
    SortPool(Comparator());

    CPlayer* player = nullptr;
    if (g_draftPool.GetSize() > 0) {
        if (m_rookieDraft)
            player = ChooseRookie(team);
        else if (m_round <= 3)
            player = ChooseNewPosition(team);
        else
            player = ChooseForTargets(team, useDh);
        if (!player) player = PickBestForPosition(ANY_POSITION);
    }
    // A player whom the club cannot place (a full organisation, no level with room) stays
    // unsigned in the pool, and the club's pick passes as "NO PICK".
    if (player && !team.AddPlayer(player->m_playerId)) player = nullptr;
    // Called for a null player too, so that a passed pick still moves the clock on.
    RecordPick(teamNumber, team, player, showMessage);
    return player ? DraftPickResult::Picked : DraftPickResult::NoPick;
}

DraftPickResult CDraftState::PickPlayer(int playerId, bool showMessage) {
    const int teamNumber = TeamOnClock();
    if (teamNumber == 0) return DraftPickResult::NotADraft;
    CPlayer* player = FindPlayer(playerId);
    // Tests the player's present state rather than looking him up in g_draftPool, so a list shown
    // earlier may be out of date without harm.
    if (!player || !IsDraftable(*player)) return DraftPickResult::NotInPool;
    CLeagueSave save;
    CTeam team;
    team.ReadRecord(teamNumber);
    // AddPlayer changes nothing when it refuses: the club keeps its turn.
    if (!team.AddPlayer(playerId)) return DraftPickResult::Refused;
    RecordPick(teamNumber, team, player, showMessage);
    return DraftPickResult::Picked;
}

// The order matters: the lines use m_round before AdvancePick can raise it, and the club is
// written before AdvancePick, which may end the draft and start the computer managers. Rebuilding
// the pool drops the player just signed.
void CDraftState::RecordPick(int teamNumber, CTeam& team, const CPlayer* player, bool showMessage) {
    if (player) {
        const CString teamName = FieldToText(team.m_record.m_name, sizeof team.m_record.m_name);
        const CString line = PickLine(*player);
        AppendLog("1    " + teamName + " pick:  " + line);
        if (showMessage) {
            UserDialogs().ShowNotice(teamName + " picks", line);
        }
        if (m_round == 1) team.AppendHistory("6 Draft Picks :");
        team.AppendHistory("1    Round " + IntToText(m_round) + " pick:  " + line);
    } else {
        AppendLog("1    NO PICK !!!");
    }
    team.WriteRecord(teamNumber);
    BuildDraftPool();
    AdvancePick();
}

// The outer save spans all the picks, and the saves inside MakePick join it. Passed picks count as
// well; the loop ends because every pick, made or passed, advances the draft.
int CDraftState::ComputerFinishDraft() {
    CLeagueSave save;
    int picks = 0;
    while (IsRunning() && MakePick(false) != DraftPickResult::NotADraft) ++picks;
    return picks;
}

int CDraftState::ComputerFinishRound() {
    CLeagueSave save;
    // Remembered beforehand because AdvancePick changes m_round. IsRunning also stops the loop
    // when the pool runs dry in the middle of a round.
    const int round = m_round;
    int picks = 0;
    while (m_round == round && IsRunning() && MakePick(false) != DraftPickResult::NotADraft) ++picks;
    return picks;
}
