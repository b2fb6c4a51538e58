#include "model/ComputerManager.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "core/Helpers.h"
#include "model/Comparators.h"
#include "model/Finances.h"
#include "model/League.h"
#include "model/RosterOperations.h"
#include "model/Team.h"
#include "model/TeamNews.h"

namespace {

constexpr int kMinorLevelCapacity = 40;
constexpr int kInjured = 5;
constexpr int kNewContractSalary = 100000;

// Value a player must pass to be placed at AAA (level 2) or AA (level 3), by position group.
struct CLevelThresholds {
    double starter;
    double reliever;
    double closer;
    double positionPlayer;
};
constexpr CLevelThresholds kAaaThresholds{280, 280 * 0.6, 280 * 0.7, 260};
constexpr CLevelThresholds kAaThresholds{245, 245 * 0.6, 245 * 0.7, 230};

// Below 20 players a level takes a player only while his group is under its quota.
int GroupQuota(int code) {
    if (code == 11) return 5;
    if (code == 12) return 6;
    if (code == 13) return 1;
    if (code >= 2 && code <= 9) return 2;
    return -1;  // no quota
}

// The levels in the order CTeam::PlayerLevel tries them: a player named at two is at the first.
constexpr int kLevelOrder[] = {LEVEL_ACTIVE, LEVEL_AAA, LEVEL_AA, LEVEL_A, LEVEL_DISABLED};
static_assert(std::is_sorted(std::begin(kLevelOrder), std::end(kLevelOrder)));

// The level of each id of the club whose roster AutoRoster is making, LEVEL_NONE where it stands
// at none: its passes ask whether a candidate is active some 200,000 times a regular season, and
// whether he has a level yet for every player of the organisation at each fill, each one a walk
// over the slots otherwise. Meanwhile its disabled list stands still and only PlaceAt fills its
// other levels; an id named at two levels keeps the first of the order, the lesser level.
struct CLevelMarks {
    const CTeam* m_team = nullptr;
    uint8_t m_levels[INT16_MAX + 1] = {};
    int m_filled[LEVEL_DISABLED + 1] = {};  // the slots PlaceAt has filled at each level
};
CLevelMarks g_levelMarks;

void MarkLevel(int playerId, int level) {
    uint8_t& mark = g_levelMarks.m_levels[playerId];
    if (mark == LEVEL_NONE || level < mark) mark = static_cast<uint8_t>(level);
}

bool IsMarkedClub(const CTeam& team) { return &team == g_levelMarks.m_team; }

bool IsMarked(const CTeam& team, int playerId) { return IsMarkedClub(team) && playerId > 0; }

bool IsActive(const CTeam& team, const CPlayer& player) {
    const int id = player.m_playerId;
    if (IsMarked(team, id)) return g_levelMarks.m_levels[id] == LEVEL_ACTIVE;
    return !IsNotAtLevel(id, LEVEL_ACTIVE, team);
}

// The level CTeam::PlayerLevel gives the id, from the marks while the club's roster is made.
// Always inline: the roster's fills and its news ask it of every player of the organisation, and
// the compiler left it a call.
[[gnu::always_inline]] inline int LevelOf(const CTeam& team, int playerId) {
    if (IsMarked(team, playerId)) return g_levelMarks.m_levels[playerId];
    return team.PlayerLevel(playerId);
}

// Marks the club's levels while it lasts: its levels other than the disabled list are empty at
// its start, and every id in its slots is unmarked again at its end.
class CMarkingLevels {
public:
    explicit CMarkingLevels(const CTeam& team) : m_team(team) {
        g_levelMarks.m_team = &team;
        std::fill(std::begin(g_levelMarks.m_filled), std::end(g_levelMarks.m_filled), 0);
        ForEachMarkableId(DISABLED_SLOTS, [](int id) { MarkLevel(id, LEVEL_DISABLED); });
    }
    ~CMarkingLevels() {
        for (int level : kLevelOrder)
            ForEachMarkableId(LevelSlots(level), [](int id) { g_levelMarks.m_levels[id] = LEVEL_NONE; });
        g_levelMarks.m_team = nullptr;
    }
    CMarkingLevels(const CMarkingLevels&) = delete;
    CMarkingLevels& operator=(const CMarkingLevels&) = delete;

private:
    template <class Action>
    void ForEachMarkableId(CRosterSection slots, Action action) const {
        for (int slot = slots.m_first; slot < slots.m_first + slots.m_count; ++slot) {
            const int id = m_team.m_record.m_rosterSlots[slot];
            if (id > 0 && id <= INT16_MAX) action(id);
        }
    }
    const CTeam& m_team;
};

// Each id's level as CTeam::PlayerLevel gives it, for a pass that asks it of every player of the
// organisation while the slots stand still: one walk over the slots, instead of a search of the
// five levels for every player. The ids stand in a table of their own, hashed: a manager's run
// makes half a dozen of these and asks each some hundred times.
class CLevelsById {
public:
    explicit CLevelsById(const CTeam& team) {
        for (int rank = 0; rank < int(std::size(kLevelOrder)); ++rank) {
            const CRosterSection slots = LevelSlots(kLevelOrder[rank]);
            for (int slot = slots.m_first; slot < slots.m_first + slots.m_count; ++slot) {
                const unsigned id = team.m_record.m_rosterSlots[slot];
                if (id == 0) {
                    if (m_emptyRank < 0) m_emptyRank = rank;  // where an id of 0 stands
                    continue;
                }
                // The first level an id stands at is his: a later one leaves him where he is.
                unsigned& entry = m_table[At(id)];
                if (entry == 0) entry = id | unsigned(rank + 1) << kIdBits;
            }
        }
    }
    int Of(int playerId) const {
        if (playerId == 0) return m_emptyRank < 0 ? LEVEL_NONE : kLevelOrder[m_emptyRank];
        if (playerId < 0 || playerId > int(kIdMask)) return LEVEL_NONE;
        const unsigned entry = m_table[At(unsigned(playerId))];
        return entry != 0 ? kLevelOrder[(entry >> kIdBits) - 1] : LEVEL_NONE;
    }

private:
    // An entry holds the id and his level's rank and one, 0 where none stands: the levels hold
    // 220 slots, under half the table.
    static constexpr unsigned kIdBits = 16;
    static constexpr unsigned kIdMask = (1u << kIdBits) - 1;
    static constexpr unsigned kTableBits = 9;
    static_assert(ACTIVE_SLOTS.m_count + AAA_SLOTS.m_count + AA_SLOTS.m_count + A_SLOTS.m_count +
                      DISABLED_SLOTS.m_count < (1 << kTableBits) / 2);
    // The place of the id's entry, or of the empty one where it would go.
    unsigned At(unsigned id) const {
        unsigned at = (id * 0x9E3779B1u) >> (32 - kTableBits);
        while (m_table[at] != 0 && (m_table[at] & kIdMask) != id) at = (at + 1) & ((1u << kTableBits) - 1);
        return at;
    }
    unsigned m_table[1u << kTableBits] = {};
    int m_emptyRank = -1;
};

// PutInFirstEmptySlot for a level of the club whose roster is being made: the levels it makes
// are empty when its marks are taken and only PlaceAt fills them, so they fill from their first
// slot on (an id of 0 leaves its slot empty) and the first empty one is the one after the filled.
bool PutInNextSlot(CTeam& team, int level, int playerId) {
    const CRosterSection slots = LevelSlots(level);
    int& filled = g_levelMarks.m_filled[level];
    if (filled == slots.m_count) return false;
    team.m_record.m_rosterSlots[slots.m_first + filled] = static_cast<uint16_t>(playerId);
    filled += playerId != 0;
    return true;
}

bool PlaceAt(CTeam& team, const CPlayer& player, int level) {
    const int id = player.m_playerId;
    if (!IsMarkedClub(team)) return PutInFirstEmptySlot(team.m_record, LevelSlots(level), id);
    if (!PutInNextSlot(team, level, id)) return false;
    if (id > 0) MarkLevel(id, level);
    return true;
}

// Candidates: the working-list players that pass the test, ranked best first.
template <class Test>
void GatherCandidates(CTeam& team, Test test) {
    team.m_candidates.RemoveAll();
    for (int i = 0; i < team.m_players.GetSize(); ++i) {
        CPlayer* player = team.m_players.GetItem<CPlayer>(i);
        if (test(*player)) team.m_candidates.Add(player);
    }
    RankByValue(team.m_candidates);
}

CPlayer* Candidate(const CTeam& team, int i) { return team.m_candidates.GetItem<CPlayer>(i); }

// Injured players who are not on the disabled list keep a place on the active roster; each one
// takes a place of his group's quota.
void PlaceInjuredCandidates(CTeam& team, int& quota) {
    for (int i = 0; i < team.m_candidates.GetSize(); ++i) {
        CPlayer* player = Candidate(team, i);
        if (player->m_status == kInjured && PlaceAt(team, *player, LEVEL_ACTIVE)) --quota;
    }
}

// Places the player (if any) on the active roster; counts the place against the quota.
bool PlaceBackup(CTeam& team, CPlayer* player, int& quota) {
    if (!player || !PlaceAt(team, *player, LEVEL_ACTIVE)) return false;
    --quota;
    return true;
}

// The first ranked candidate off the active roster who plays one of the two corners.
CPlayer* FirstAtCorner(const CTeam& team, int first, int second) {
    for (int i = 0; i < team.m_candidates.GetSize(); ++i) {
        CPlayer* player = Candidate(team, i);
        if (!IsActive(team, *player) && (player->m_position == first || player->m_position == second)) return player;
    }
    return nullptr;
}

// The first ranked corner player off the active roster as a backup; returns the other corner
// (0, anyone, when there was no corner player to take).
int PlaceCornerBackup(CTeam& team, int first, int second, int& count) {
    if (count <= 0) return 0;
    CPlayer* corner = FirstAtCorner(team, first, second);
    PlaceBackup(team, corner, count);
    if (!corner) return 0;
    return corner->m_position == first ? second : first;
}

void PlaceInfieldBackups(CTeam& team, int count) {
    if (count > 0) PlaceBackup(team, BestAvailableAtPosition(4, team), count);
    if (count > 0) PlaceBackup(team, BestAvailableAtPosition(6, team), count);
    int other = PlaceCornerBackup(team, 5, 3, count);
    // Each round places someone or stops, so the loop ends.
    while (count > 0 && PlaceBackup(team, BestAvailableAtPosition(other, team), count)) {
    }
}

void PlaceOutfieldBackups(CTeam& team, int count) {
    if (count > 0) PlaceBackup(team, BestAvailableAtPosition(8, team), count);
    int other = PlaceCornerBackup(team, 7, 9, count);
    if (count > 0) PlaceBackup(team, BestAvailableAtPosition(other, team), count);
}

// While a real season is in play, the players it used most are placed first.
void RankCandidatesForPlaying(CTeam& team) {
    if (IsRealSeasonInPlay()) RankForPlaying(team.m_candidates, IsReplayLeague() ? CmpPlayerReplayValue : CmpPlayerValue);
}

// Step 2: the catchers and fielders, the designated hitter and the bench.
void PlacePositionPlayers(CTeam& team, int extras) {
    GatherCandidates(team, [](const CPlayer& p) { return !p.m_isPitcher && p.m_previousLevel != LEVEL_DISABLED; });
    RankCandidatesForPlaying(team);
    PlaceInjuredCandidates(team, extras);
    const bool useDh = team.m_record.m_useDh != 0;
    if (!useDh) ++extras;
    constexpr int kStarterPositions[] = {2, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (int position : kStarterPositions) {
        if (position == 10 && !useDh) continue;
        if (CPlayer* player = BestAvailableAtPosition(position, team)) PlaceAt(team, *player, LEVEL_ACTIVE);
    }
    int infield = std::min(3, RoundHalfUp(extras / 2.0));
    PlaceInfieldBackups(team, infield);
    PlaceOutfieldBackups(team, extras - infield);
}

// Five starters: regular starters first (while the real season is in play, its regulars that
// its pace leaves work for, then, in walks of their own, the held passes of FitsHeldStarterPass);
// once the list has been walked, anyone who can start.
void PlaceStarters(CTeam& team) {
    const int size = team.m_candidates.GetSize();
    const bool realSeason = IsRealSeasonInPlay();
    const int heldWalks = realSeason ? kHeldStarterPasses : 0;
    int placed = 0;
    for (int step = 0; step < 100 + heldWalks * size && placed < 5; ++step) {
        CPlayer* player = Candidate(team, step % size);
        if (IsActive(team, *player)) continue;
        bool starter = player->m_role == 1;
        const int walk = step / size;
        const bool regular = !realSeason || (IsEligibleRegular(*player) && IsWithinRealPace(*player, team));
        bool fits = walk == 0            ? starter && regular
                    : walk <= heldWalks ? FitsHeldStarterPass(*player, team, walk)
                                        : starter || player->m_starterDuration > 0;
        if (fits && PlaceAt(team, *player, LEVEL_ACTIVE)) ++placed;
    }
}

// The relievers; while a real season is in play the first walk passes over those its pace has
// used up and the second over those past what it allows at most, so that the bullpen's work goes
// round the organisation as a real season's did.
void PlaceRelievers(CTeam& team, int count) {
    for (int walk = 0; walk < 3; ++walk) {
        for (int i = 0; i < team.m_candidates.GetSize() && count > 0; ++i) {
            CPlayer* player = Candidate(team, i);
            if (IsActive(team, *player)) continue;
            bool reliever = player->m_role != 1;
            bool fits = walk == 0   ? reliever && IsEligibleRegular(*player) && IsWithinRealPace(*player, team)
                        : walk == 1 ? (reliever || player->m_relieverDuration > 0) && IsWithinRealGames(*player, team)
                                    : reliever || player->m_relieverDuration > 0;
            if (fits && PlaceAt(team, *player, LEVEL_ACTIVE)) --count;
        }
    }
}

// Step 3; false when the organisation has no healthy pitcher to place.
bool PlacePitchers(CTeam& team, int relievers) {
    GatherCandidates(team, [](const CPlayer& p) { return p.m_isPitcher && p.m_previousLevel != LEVEL_DISABLED; });
    if (team.m_candidates.GetSize() == 0) return false;
    RankCandidatesForPlaying(team);
    PlaceInjuredCandidates(team, relievers);
    PlaceStarters(team);
    PlaceRelievers(team, relievers);
    return true;
}

// The players filling a level are counted as they are placed (each placing fills one slot more)
// instead of the level's slots being counted again for every candidate.
void FillActiveRoster(CTeam& team) {
    const int limit = g_league->m_activeRosterLimit;
    GatherCandidates(team, [&](const CPlayer& p) { return LevelOf(team, p.m_playerId) == LEVEL_NONE; });
    for (int i = 0, active = team.CountActive(); i < team.m_candidates.GetSize() && active < limit; ++i, ++active)
        if (!PlaceAt(team, *Candidate(team, i), LEVEL_ACTIVE)) break;
}

// A level's players as IsLevelFullForPlayer counts them, all and by position group, kept as the
// level is filled.
class CLevelCount {
public:
    CLevelCount(const CTeamRecord& record, CRosterSection slots) {
        for (int slot = slots.m_first; slot < slots.m_first + slots.m_count; ++slot) {
            const int id = record.m_rosterSlots[slot];
            if (id == 0) continue;
            ++m_total;
            if (const CPlayer* player = FindPlayer(id)) CountGroup(*player);
        }
    }
    int Total() const { return m_total; }
    void Add(const CPlayer& player) {
        ++m_total;
        CountGroup(player);
    }
    // IsLevelFullForPlayer.
    bool IsFullFor(const CPlayer& player) const {
        if (m_total >= 30) return true;
        if (m_total >= 20) return false;
        const int code = PlayerPositionCode(player);
        const int quota = GroupQuota(code);
        return quota >= 0 && m_inGroup[code] >= quota;  // a group with a quota is one of 2..13
    }

private:
    void CountGroup(const CPlayer& player) {
        const int code = PlayerPositionCode(player);
        if (code >= 0 && code < int(std::size(m_inGroup))) ++m_inGroup[code];
    }
    int m_total = 0;
    int m_inGroup[14] = {};
};

// AAA and AA take the players good enough for them while their groups have room; A takes the
// best of the rest.
void FillMinorLevel(CTeam& team, int level) {
    GatherCandidates(team, [&](const CPlayer& p) { return LevelOf(team, p.m_playerId) == LEVEL_NONE; });
    CLevelCount count(team.m_record, LevelSlots(level));
    for (int i = 0; i < team.m_candidates.GetSize(); ++i) {
        if (count.Total() >= kMinorLevelCapacity) break;
        CPlayer* player = Candidate(team, i);
        if (level != LEVEL_A && (!QualifiesForLevel(level, *player) || count.IsFullFor(*player))) continue;
        if (PlaceAt(team, *player, level)) count.Add(*player);
    }
}

// A player who lost his level because every level was full stays in the organisation without
// a line: "promoted to" nowhere would tell the reader nothing true.
void WriteLevelChangeNews(CTeam& team) {
    for (int i = 0; i < team.m_players.GetSize(); ++i) {
        CPlayer* player = team.m_players.GetItem<CPlayer>(i);
        int level = LevelOf(team, player->m_playerId);
        int previous = player->m_previousLevel;
        if (level == previous || previous == LEVEL_NONE || level == LEVEL_NONE) continue;
        CString verb = previous > level ? " was promoted from " : " was sent down from ";
        team.AppendTransactionNews("1    " + PlayerFullName(*player) + verb + RosterLevelName(previous, team) + " to " +
                                   RosterLevelName(level, team) + ".");
    }
}

void GiveActivePlayersContracts(CTeam& team) {
    for (int i = 0; i < team.m_players.GetSize(); ++i) {
        CPlayer* player = team.m_players.GetItem<CPlayer>(i);
        if (!IsActive(team, *player) || player->m_bigLeagueContract) continue;
        player->m_bigLeagueContract = 1;
        player->m_salary = kNewContractSalary;
        player->m_contractYearsLeft = 1;
    }
}

}  // namespace

bool IsReplayLeague() { return g_league->m_leagueMode != 0; }

bool IsEligibleRegular(const CPlayer& player) { return player.m_inRealSeason != 0; }

namespace {

// The rankings of the computer manager sort by a value of the player record (CmpPlayerValue and
// the values by role of ComparatorTable.h), larger first, at times after the real season's use:
// these sorts read each player's key once instead of two players' at every comparison.
struct CRankValue {
    CompareFunc m_compare;
    int m_role;  // the index of m_valueByRole, or -1 for m_value
};
constexpr CRankValue kRankValues[] = {
    {CmpPlayerValue, -1},
    {CmpPlayerValueVsLeft, 0},
    {CmpPlayerValueVsRight, 1},
    {CmpPlayerOffenseValueVsLeft, 3},
    {CmpPlayerOffenseValueVsRight, 4},
    {CmpPlayerReplayValue, 8},
    {CmpPlayerReplayValueVsRight, 9},
    {CmpPlayerReplayValueVsLeft, 10},
};

const CRankValue* FindRankValue(CompareFunc compare) {
    for (const CRankValue& value : kRankValues)
        if (value.m_compare == compare) return &value;
    return nullptr;
}

struct CKeyedObject {
    uint32_t m_key;
    CObject* m_object;
};

// The order list.SortWith(before) gives where before(a, b) is key(a) > key(b): the same shell
// sort, its comparisons made between the keys gathered beside the objects. The sort moves an item
// only past one on its left that it goes before, so the items of the least key that end the list
// (a minor-league squad's fillers, valued at nought) stay where they are, and the items ahead of
// them are sorted as a list of their own would be: only those are sorted.
template <class KeyOf>
void SortByKeyDescending(CObjectArray& list, KeyOf keyOf) {
    // An organisation's players fit on the stack.
    constexpr int kOnStack = 256;
    CKeyedObject onStack[kOnStack];
    std::vector<CKeyedObject> onHeap;
    const int n = list.GetSize();
    CKeyedObject* items = onStack;
    if (n > kOnStack) {
        onHeap.resize(size_t(n));
        items = onHeap.data();
    }
    uint32_t least = UINT32_MAX;
    for (int i = 0; i < n; ++i) {
        CObject* object = list.GetAt(i);
        items[i] = {keyOf(*static_cast<const CPlayer*>(object)), object};
        least = std::min(least, items[i].m_key);
    }
    int ahead = n;
    while (ahead > 0 && items[ahead - 1].m_key == least) --ahead;
    GappedInsertionSort(items, ahead, [](const CKeyedObject& a, const CKeyedObject& b) { return a.m_key > b.m_key; });
    for (int i = 0; i < ahead; ++i) list.SetAt(i, items[i].m_object);
}

uint32_t RankValueOf(const CPlayer& player, int role) { return role < 0 ? player.m_value : player.m_valueByRole[role]; }

// list.Sort(compare) of a ranking value, larger first (g_sortDescending is 1).
void SortByRankValue(CObjectArray& list, int role) {
    SortByKeyDescending(list, [role](const CPlayer& player) { return RankValueOf(player, role); });
}

}  // namespace

void RankByValue(CObjectArray& list) {
    g_sortDescending = 1;
    SortByRankValue(list, IsReplayLeague() ? 8 : -1);
}

int RealSeasonUse(const CPlayer& player) {
    if (!player.m_isPitcher) return player.m_batReal.m_plateAppearances;
    // Both uses are made and one taken, without a branch on the role: a staff mixes starters and
    // relievers in no order a branch could learn.
    const CPitchingTotals& real = player.m_pitReal;
    const int starts = real.m_gamesStarted;
    const int relief = std::max(real.m_games - starts, 0);
    const int starter = player.m_role == 1;
    return relief + starter * (starts - relief);
}

namespace {

constexpr double kPaceMargin = 1.1;
constexpr int kPaceGames = 2;
constexpr int kMostGames = 88;

// Whether clubs are held to their real season's use: in the regular season of a real season in
// play.
bool HoldsToRealSeason() { return !g_league->m_inPostseason && IsRealSeasonInPlay(); }

// The real games a pitcher's use is held to, -1 where none is. A club of a real season in play
// holds its pitchers to their real games in its regular season; one of them without any (a
// made-up pitcher, or one the real season never used) is held to none, so that he pitches only
// where its real pitchers leave work. Clubs of made-up players hold nobody.
int RealGamesHeldTo(const CPlayer& pitcher, const CTeam& team) {
    if (!HoldsToRealSeason()) return -1;
    if (pitcher.m_pitReal.m_games != 0) return pitcher.m_pitReal.m_games;
    return ClubHasRealPitchers(team) ? 0 : -1;
}

// The games a pitcher held to his real games stays under: 1.25 times them and four, at most 88.
double RealGamesBound(int realGames) { return std::min(1.25 * realGames + 4, double(kMostGames)); }

// Whether a pitcher held to his real games stays under their bound, with those still to come.
bool IsUnderRealGames(const CPlayer& pitcher, int realGames, int gamesToCome = 0) {
    return pitcher.m_pitSeason.m_games + gamesToCome < RealGamesBound(realGames);
}

// The rotation is made again each week, and a starter may start twice before then: he is taken
// first while one more start leaves him under his real games, so that the second takes him at
// most one past them.
constexpr int kStartsBeforeTheNextRotation = 1;

}  // namespace

bool HasRealPitchers(const CObjectArray& players) {
    for (int i = 0; i < players.GetSize(); ++i)
        if (players.GetItem<CPlayer>(i)->m_pitReal.m_games != 0) return true;
    return false;
}

namespace {

// The clubs a CRealPitchersKnown is held for (a null where it holds one), and their answers once
// asked (-1 before).
const CTeam* g_realPitchersClubs[2] = {nullptr, nullptr};
int g_realPitchersKnown[2] = {-1, -1};

}  // namespace

CRealPitchersKnown::CRealPitchersKnown(const CTeam& team, const CTeam* secondTeam)
    : m_outerClubs{g_realPitchersClubs[0], g_realPitchersClubs[1]},
      m_outerKnown{g_realPitchersKnown[0], g_realPitchersKnown[1]} {
    g_realPitchersClubs[0] = &team;
    g_realPitchersClubs[1] = secondTeam;
    g_realPitchersKnown[0] = g_realPitchersKnown[1] = -1;
}

CRealPitchersKnown::~CRealPitchersKnown() {
    for (int i = 0; i < 2; ++i) {
        g_realPitchersClubs[i] = m_outerClubs[i];
        g_realPitchersKnown[i] = m_outerKnown[i];
    }
}

bool ClubHasRealPitchers(const CTeam& team) {
    for (int i = 0; i < 2; ++i) {
        if (&team != g_realPitchersClubs[i]) continue;
        if (g_realPitchersKnown[i] < 0) g_realPitchersKnown[i] = HasRealPitchers(team.m_players) ? 1 : 0;
        return g_realPitchersKnown[i] == 1;
    }
    return HasRealPitchers(team.m_players);
}

namespace {

// The share of the season the club's games played so far and the next one make.
double SeasonShare(const CTeam& team) {
    const int seasonGames = std::max<int>(g_league->m_gamesPerSeason, 1);
    return std::min(1.0, (team.m_record.m_gamesPlayed + 1.0) / seasonGames);
}

// Whether games keep the pace of real games over the club's games played so far.
bool KeepsRealPace(int games, int realGames, const CTeam& team) {
    return games < realGames * SeasonShare(team) * kPaceMargin + kPaceGames;
}

}  // namespace

double RealStartsBehindPace(const CPlayer& pitcher, const CTeam& team) {
    if (RealGamesHeldTo(pitcher, team) < 0) return 0;
    return pitcher.m_pitReal.m_gamesStarted * SeasonShare(team) - pitcher.m_pitSeason.m_gamesStarted;
}

bool IsWithinRealPace(const CPlayer& pitcher, const CTeam& team) {
    const int realGames = RealGamesHeldTo(pitcher, team);
    if (realGames < 0) return true;
    return KeepsRealPace(pitcher.m_pitSeason.m_games, realGames, team) && IsUnderRealGames(pitcher, realGames);
}

bool IsWithinRealBenchPace(const CPlayer& hitter, const CTeam& team, bool clubHasRealPitchers) {
    if (!HoldsToRealSeason()) return true;
    const int realGames = hitter.m_batReal.m_games;
    if (realGames == 0 && !clubHasRealPitchers) return true;
    return KeepsRealPace(hitter.m_batSeason.m_games, realGames, team);
}

bool IsBehindRealPlateAppearances(const CPlayer& hitter, const CTeam& team) {
    if (!HoldsToRealSeason()) return false;
    return hitter.m_batSeason.m_plateAppearances < hitter.m_batReal.m_plateAppearances * SeasonShare(team);
}

double RealStartsBehindPaceAt(const CPlayer& hitter, int position, const CTeam& team) {
    if (!HoldsToRealSeason() || hitter.m_batReal.m_games == 0) return 0;
    const double real = position == 0 ? RealStarts(hitter) : RealStartsAt(hitter, position);
    const int starts = position == 0 ? hitter.m_batSeason.m_gamesStarted : hitter.m_fielding[position].m_gamesStarted;
    return real * SeasonShare(team) - starts;
}

bool IsWithinRealReliefPace(const CPlayer& pitcher, const CTeam& team) {
    const int realGames = RealGamesHeldTo(pitcher, team);
    if (realGames < 0) return true;
    const CPitchingTotals& season = pitcher.m_pitSeason;
    const int realRelief = realGames - pitcher.m_pitReal.m_gamesStarted;
    return realRelief > 0 && KeepsRealPace(season.m_games - season.m_gamesStarted, realRelief, team) &&
           IsUnderRealGames(pitcher, realGames);
}

bool IsWithinRealGames(const CPlayer& pitcher, const CTeam& team) {
    const int realGames = RealGamesHeldTo(pitcher, team);
    return realGames < 0 || IsUnderRealGames(pitcher, realGames);
}

bool IsUnderMostRealGames(const CPlayer& pitcher, const CTeam& team) {
    return RealGamesHeldTo(pitcher, team) < 0 || pitcher.m_pitSeason.m_games < kMostGames;
}

bool FitsHeldStarterPass(const CPlayer& pitcher, const CTeam& team, int pass) {
    const int realGames = RealGamesHeldTo(pitcher, team);
    if (pass == 2) return pitcher.m_role == 1 && realGames == 0;
    const bool starts = pass == 4 ? pitcher.m_pitReal.m_gamesStarted > 0 : pitcher.m_role == 1;
    const int gamesToCome = pass == 1 ? kStartsBeforeTheNextRotation : 0;
    return starts && (realGames < 0 || IsUnderRealGames(pitcher, realGames, gamesToCome));
}

namespace {

// The comparator RankForPlaying breaks its ties with.
CompareFunc g_playingTieBreak = nullptr;

// The real season's use first (the larger first), then the tie-break.
int CmpPlayerRealUse(const CObject* first, const CObject* second) {
    const int a = RealSeasonUse(*static_cast<const CPlayer*>(first));
    const int b = RealSeasonUse(*static_cast<const CPlayer*>(second));
    if (a != b) return a > b ? -1 : 0;
    return g_playingTieBreak(first, second);
}

}  // namespace

namespace {

// The club RankByRealGamesLeft ranks the pitchers of.
const CTeam* g_gamesLeftTeam = nullptr;

double RealGamesLeft(const CPlayer& pitcher, const CTeam& team) {
    const int realGames = RealGamesHeldTo(pitcher, team);
    if (realGames < 0) return kMostGames;
    return RealGamesBound(realGames) - pitcher.m_pitSeason.m_games;
}

// The games left first (the more first), then the tie-break.
int CmpPitcherRealGamesLeft(const CObject* first, const CObject* second) {
    const double a = RealGamesLeft(*static_cast<const CPlayer*>(first), *g_gamesLeftTeam);
    const double b = RealGamesLeft(*static_cast<const CPlayer*>(second), *g_gamesLeftTeam);
    if (a != b) return a > b ? -1 : 0;
    return g_playingTieBreak(first, second);
}

}  // namespace

void RankByRealGamesLeft(CObjectArray& list, const CTeam& team, CompareFunc compare) {
    g_sortDescending = 1;
    g_playingTieBreak = compare;
    g_gamesLeftTeam = &team;
    list.Sort(CmpPitcherRealGamesLeft);
}

void RankForPlaying(CObjectArray& list, CompareFunc compare) {
    g_sortDescending = 1;
    const CRankValue* value = FindRankValue(compare);
    if (!IsRealSeasonInPlay()) {
        if (value) SortByRankValue(list, value->m_role);
        else list.Sort(compare);
        return;
    }
    // A real season's regulars keep their places however their ratings compare: a rating made
    // from a few games would put a player who hardly played ahead of them. The use and the value
    // are 16 bits each: one key orders by the use, then the value.
    if (value) {
        const int role = value->m_role;
        SortByKeyDescending(list, [role](const CPlayer& player) {
            return uint32_t(RealSeasonUse(player)) << 16 | RankValueOf(player, role);
        });
        return;
    }
    g_playingTieBreak = compare;
    list.Sort(CmpPlayerRealUse);
}

// The players are taken a few at a time: each is written at the next place of a small buffer,
// which keeps those who pass, and the buffer is added to the list, without a branch on each
// player, where a mixed list of pitchers and hitters sends one the wrong way at about every other.
void ListHealthyCandidates(CTeam& team, bool pitchers) {
    constexpr int kBuffer = 32;
    CObject* passed[kBuffer];
    const int count = team.m_players.GetSize();
    for (int first = 0; first < count; first += kBuffer) {
        const int last = std::min(count, first + kBuffer);
        int taken = 0;
        for (int i = first; i < last; ++i) {
            CObject* object = team.m_players.GetAt(i);
            const CPlayer& player = *static_cast<const CPlayer*>(object);
            passed[taken] = object;
            taken += int((player.m_isPitcher != 0) == pitchers) & int(player.m_status != kInjured);
        }
        for (int i = 0; i < taken; ++i) team.m_candidates.Add(passed[i]);
    }
}

bool HasRangeAt(const CPlayer& player, int position) {
    if (position == 0 || position == 10) return true;
    return position >= 1 && position <= 9 && player.m_range[position] > 0;
}

bool IsRealSeasonInPlay() {
    // A career league started from a real season plays that season first; its postseason crowns
    // the league's first champion.
    return IsReplayLeague() || g_league->m_championTeam == 0;
}

bool CanPlayPosition(const CPlayer& player, int position, bool strict) {
    if (strict && IsRealSeasonInPlay() && !IsEligibleRegular(player)) return false;
    return position == 0 || position == 10 || position == player.m_position;
}

bool IsNotAtLevel(int playerId, int level, const CTeam& team) {
    if (level < LEVEL_ACTIVE || level > LEVEL_DISABLED) return true;
    return !SectionHolds(team.m_record, LevelSlots(level), playerId);
}

int CTeam::PlayerLevel(int playerId) const {
    for (int level : kLevelOrder)
        if (!IsNotAtLevel(playerId, level, *this)) return level;
    return LEVEL_NONE;
}

CString RosterLevelName(int level, const CTeam& team) {
    const CTeamRecord& r = team.m_record;
    switch (level) {
        case LEVEL_ACTIVE: return "the active roster";
        case LEVEL_AAA: return "AAA " + FieldToText(r.m_affiliateNameAAA, sizeof r.m_affiliateNameAAA);
        case LEVEL_AA: return "AA " + FieldToText(r.m_affiliateNameAA, sizeof r.m_affiliateNameAA);
        case LEVEL_A: return "A " + FieldToText(r.m_affiliateNameA, sizeof r.m_affiliateNameA);
        default: return "";
    }
}

bool QualifiesForLevel(int level, const CPlayer& player) {
    if (level == LEVEL_ACTIVE || level == LEVEL_A) return true;
    if (level != LEVEL_AAA && level != LEVEL_AA) return false;
    const CLevelThresholds& t = level == LEVEL_AAA ? kAaaThresholds : kAaThresholds;
    double value = player.m_value;
    switch (PlayerPositionCode(player)) {
        case 11: return value > t.starter;
        case 12: return value > t.reliever;
        case 13: return value > t.closer;
        // A pitcher without a role has no bar to pass: he never qualifies.
        default: return !player.m_isPitcher && value > t.positionPlayer;
    }
}

bool IsLevelFullForPlayer(const CPlayer& player, const CTeam& team, int level) {
    const CRosterSection slots = LevelSlots(level);
    const int code = PlayerPositionCode(player);
    int total = 0;
    int inGroup = 0;
    for (int slot = slots.m_first; slot < slots.m_first + slots.m_count; ++slot) {
        int id = team.m_record.m_rosterSlots[slot];
        if (id == 0) continue;
        ++total;
        if (const CPlayer* other = FindPlayer(id); other && PlayerPositionCode(*other) == code) ++inGroup;
    }
    if (total >= 30) return true;
    if (total >= 20) return false;
    int quota = GroupQuota(code);
    return quota >= 0 && inGroup >= quota;
}

CPlayer* BestAvailableAtPosition(int position, CTeam& team) {
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < team.m_candidates.GetSize(); ++i) {
            CPlayer* player = Candidate(team, i);
            if (player->m_position == 0 || IsActive(team, *player)) continue;
            if (pass == 0 ? CanPlayPosition(*player, position, true) : HasRangeAt(*player, position)) return player;
        }
    }
    return nullptr;
}

void CTeam::RunComputerManager() {
    if (m_record.m_humanControlled) return;
    AutoRoster();
    AutoPitchingStaff(true);
    AutoDepthCharts(true);
    AutoLineups(true);
}

void CTeam::AutoRoster() {
    BuildOrganisationList();
    if (m_players.GetSize() == 0) return;
    const CLevelsById levels(*this);
    for (int i = 0; i < m_players.GetSize(); ++i) {
        CPlayer* player = m_players.GetItem<CPlayer>(i);
        player->m_previousLevel = levels.Of(player->m_playerId);
    }
    for (int level : {LEVEL_ACTIVE, LEVEL_AAA, LEVEL_AA, LEVEL_A}) ClearSection(m_record, LevelSlots(level));
    const CMarkingLevels marking(*this);
    const bool expanded = g_league->m_activeRosterLimit == 40;

    PlacePositionPlayers(*this, expanded ? 12 : 4);
    if (PlacePitchers(*this, expanded ? 13 : 6)) {
        FillActiveRoster(*this);
        for (int level : {LEVEL_AAA, LEVEL_AA, LEVEL_A}) FillMinorLevel(*this, level);
        if (!g_league->m_quietRosterMoves) WriteLevelChangeNews(*this);
        GiveActivePlayersContracts(*this);
    }
    m_candidates.RemoveAll();
    m_players.RemoveAll();
}
