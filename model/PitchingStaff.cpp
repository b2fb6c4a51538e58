#include <cstdint>

#include "core/Helpers.h"
#include "model/Comparators.h"
#include "model/ComputerManager.h"
#include "model/League.h"
#include "model/Team.h"

namespace {

// Slots of CTeamRecord::m_staff.
constexpr int kRotationFirst = 0;
constexpr int kRotationSize = 5;
constexpr int kMopUpFirst = 5;
constexpr int kMiddleFirst = 8;
constexpr int kSetupFirst = 12;
constexpr int kCloserFirst = 16;
constexpr int kSpotStarter = 18;
constexpr int kSpotStartPct = 20;

// While a staff is made, the ids its slots have held (an empty slot's 0 among them), by their low
// six bits: the making asks of every pitcher at each of its walks whether a group of the staff
// holds him, and a pitcher whose bit is clear is in no slot, so that only the others are looked
// for in the slots.
uint64_t g_staffIdBits = 0;

uint64_t IdBit(int id) { return uint64_t(1) << (unsigned(id) % 64); }

void NoteStaffIds(const CTeamRecord& record) {
    g_staffIdBits = IdBit(0);
    for (uint16_t id : record.m_staff) g_staffIdBits |= IdBit(id);
}

bool MayBeInStaff(int id) { return (g_staffIdBits & IdBit(id)) != 0; }

void PlaceInStaff(CTeamRecord& record, int slot, const CPlayer& player) {
    record.m_staff[slot] = static_cast<uint16_t>(player.m_playerId);
    g_staffIdBits |= IdBit(record.m_staff[slot]);
}

void ClearStaffSlots(CTeamRecord& record, int first, int count) {
    for (int slot = first; slot < first + count; ++slot) record.m_staff[slot] = 0;
}

CPlayer* Candidate(const CTeam& team, int i) { return team.m_candidates.GetItem<CPlayer>(i); }

void Rank(CTeam& team, CompareFunc compare) { RankForPlaying(team.m_candidates, compare); }

// NotInRotation of the staff being made.
bool OutOfRotation(const CTeam& team, int id) { return !MayBeInStaff(id) || NotInRotation(&team, id); }

// In no relief group of the staff being made and not a starter in the rotation.
bool IsUnplaced(const CTeam& team, int id, bool countMiddle) {
    if (!MayBeInStaff(id)) return true;
    return NotCloser(&team, id) && NotSetupReliever(&team, id) && NotInRotation(&team, id) &&
           (!countMiddle || NotMiddleReliever(&team, id));
}

// A pitcher this many starts behind the pace of his real starts takes a place of the rotation
// before the held passes.
constexpr double kStartsBehindForAPlace = 1.0;

// While a real season is in play the places its regular starters leave go first to the pitchers
// who started in it and are furthest behind the pace of their real starts, a start or more,
// within their real games: the held passes took the club's relievers of a start or two and its
// men of few real games, who spent on starts the games their real season had them relieve in,
// and the bullpen's work then went past what the real seasons of those left allow.
void PlaceStartersBehindTheirPace(CTeam& team, int& placed) {
    while (placed < kRotationSize) {
        CPlayer* chosen = nullptr;
        double furthest = kStartsBehindForAPlace;
        for (int i = 0; i < team.m_candidates.GetSize(); ++i) {
            CPlayer* player = Candidate(team, i);
            if (!OutOfRotation(team, player->m_playerId) || !FitsHeldStarterPass(*player, team, kHeldStarterPasses))
                continue;
            const double behind = RealStartsBehindPace(*player, team);
            if (behind < furthest) continue;
            furthest = behind;
            chosen = player;
        }
        if (!chosen) return;
        PlaceInStaff(team.m_record, kRotationFirst + placed++, *chosen);
    }
}

// The rotation, best first: regular starters (while the real season is in play, its regulars
// that its pace leaves work for, then those behind the pace of their real starts, then the held
// passes of FitsHeldStarterPass), then other starters, then anyone able to start. Returns the
// index after the last candidate the last pass looked at.
int PickRotation(CTeam& team) {
    const bool realSeason = IsRealSeasonInPlay();
    const int size = team.m_candidates.GetSize();
    int placed = 0;
    int next = 0;
    constexpr int kOtherStarters = kHeldStarterPasses + 1;
    for (int pass = 0; pass <= kOtherStarters + 1 && placed < kRotationSize; ++pass) {
        if (pass == 1 && realSeason) PlaceStartersBehindTheirPace(team, placed);
        for (int i = 0; i < size; ++i) {
            CPlayer* player = Candidate(team, i);
            next = i + 1;
            if (!OutOfRotation(team, player->m_playerId)) continue;
            bool starter = player->m_role == 1;
            // Whether a real season's pace leaves him work is asked only where it counts.
            auto regular = [&] {
                return !realSeason || (IsEligibleRegular(*player) && IsWithinRealPace(*player, team));
            };
            bool fits = pass == 0                 ? starter && regular()
                        : pass <= kHeldStarterPasses ? realSeason ? FitsHeldStarterPass(*player, team, pass)
                                                                  : pass == 1 && starter
                        : pass == kOtherStarters   ? starter
                                                   : player->m_starterDuration > 0;
            if (!fits) continue;
            PlaceInStaff(team.m_record, kRotationFirst + placed++, *player);
            if (placed == kRotationSize) break;
        }
    }
    if (placed < kRotationSize) team.m_record.m_rotationSize = static_cast<uint8_t>(placed);
    if (team.m_record.m_nextStarter > team.m_record.m_rotationSize) team.m_record.m_nextStarter = 1;
    return next;
}

// While its real season is in play a club's spot starter is the pitcher out of the rotation
// furthest behind the pace of his real starts, within his real games; none where nobody is
// behind it: the rotation's fifth turns are not given to a pitcher of few real starts.
void PickRealSeasonSpotStarter(CTeam& team) {
    const CPlayer* chosen = nullptr;
    double furthest = 0;
    for (int i = 0; i < team.m_candidates.GetSize(); ++i) {
        const CPlayer* player = Candidate(team, i);
        if (!OutOfRotation(team, player->m_playerId) || !IsWithinRealGames(*player, team)) continue;
        const double behind = RealStartsBehindPace(*player, team);
        if (behind <= furthest) continue;
        furthest = behind;
        chosen = player;
    }
    if (!chosen) return;
    PlaceInStaff(team.m_record, kSpotStarter, *chosen);
    team.m_record.m_spotStartPct = kSpotStartPct;
}

void PickSpotStarter(CTeam& team, int from) {
    team.m_record.m_staff[kSpotStarter] = 0;
    team.m_record.m_spotStartPct = 0;
    if (IsRealSeasonInPlay() && ClubHasRealPitchers(team)) {
        PickRealSeasonSpotStarter(team);
        return;
    }
    for (int i = from; i < team.m_candidates.GetSize(); ++i) {
        CPlayer* player = Candidate(team, i);
        if (player->m_role == 1 && OutOfRotation(team, player->m_playerId)) {
            PlaceInStaff(team.m_record, kSpotStarter, *player);
            team.m_record.m_spotStartPct = kSpotStartPct;
            return;
        }
    }
}

// A pitcher of the rotation is never also the closer, so that no one holds two roles.
void PickCloser(CTeam& team) {
    ClearStaffSlots(team.m_record, kCloserFirst, 2);
    for (int role : {3, 2}) {
        for (int i = 0; i < team.m_candidates.GetSize(); ++i) {
            CPlayer* player = Candidate(team, i);
            if (player->m_role == role && IsEligibleRegular(*player) && OutOfRotation(team, player->m_playerId)) {
                PlaceInStaff(team.m_record, kCloserFirst, *player);
                return;
            }
        }
    }
}

void PickSetupMan(CTeam& team, int slot, CompareFunc compare) {
    Rank(team, compare);
    for (int i = 0; i < team.m_candidates.GetSize(); ++i) {
        CPlayer* player = Candidate(team, i);
        if ((player->m_role == 2 || player->m_role == 3) && IsEligibleRegular(*player) &&
            IsUnplaced(team, player->m_playerId, false)) {
            PlaceInStaff(team.m_record, slot, *player);
            return;
        }
    }
}

// Up to count relievers into the slots from first on; the first walk may be choosier.
template <class FirstWalkTest>
void PickRelievers(CTeam& team, int first, int count, FirstWalkTest firstWalk, bool secondWalk) {
    int placed = 0;
    for (int walk = 0; walk < (secondWalk ? 2 : 1); ++walk) {
        for (int i = 0; i < team.m_candidates.GetSize() && placed < count; ++i) {
            CPlayer* player = Candidate(team, i);
            if (player->m_relieverDuration == 0 || (walk == 0 && !firstWalk(*player))) continue;
            if (!IsUnplaced(team, player->m_playerId, true)) continue;
            PlaceInStaff(team.m_record, first + placed++, *player);
        }
    }
}

}  // namespace

void CTeam::AutoPitchingStaff(bool rebuild, bool spotStarter) {
    if (rebuild) BuildActiveList();
    m_candidates.RemoveAll();
    ListHealthyCandidates(*this, true);
    const bool replay = IsReplayLeague();
    Rank(*this, replay ? CmpPlayerReplayValue : CmpPlayerValue);
    // The working list stays as it is until the staff is made.
    const CRealPitchersKnown realPitchers(*this);
    NoteStaffIds(m_record);

    m_record.m_rotationSize = kRotationSize;
    ClearStaffSlots(m_record, kRotationFirst, kRotationSize);
    if (m_candidates.GetSize() > 0) {
        const int afterRotation = PickRotation(*this);
        if (spotStarter) PickSpotStarter(*this, afterRotation);
        PickCloser(*this);

        ClearStaffSlots(m_record, kSetupFirst, 4);
        PickSetupMan(*this, kSetupFirst, replay ? CmpPlayerReplayValueVsRight : CmpPlayerValueVsRight);
        PickSetupMan(*this, kSetupFirst + 1, replay ? CmpPlayerReplayValueVsLeft : CmpPlayerValueVsLeft);

        ClearStaffSlots(m_record, kMiddleFirst, 4);
        Rank(*this, CmpPlayerValue);
        auto regular = [](const CPlayer& p) { return IsEligibleRegular(p) && (p.m_role != 1 || p.m_pitEraGrade > 3); };
        PickRelievers(*this, kMiddleFirst, 3, regular, true);

        ClearStaffSlots(m_record, kMopUpFirst, 3);
        PickRelievers(
            *this, kMopUpFirst, 2, [](const CPlayer&) { return true; }, false);
    }
    m_candidates.RemoveAll();
    if (rebuild) m_players.RemoveAll();
}
