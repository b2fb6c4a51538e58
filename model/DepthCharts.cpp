#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

#include "core/Helpers.h"
#include "model/Comparators.h"
#include "model/ComputerManager.h"
#include "model/League.h"
#include "model/Team.h"

namespace {

constexpr int kChartRows = 13;
constexpr int kChartEntries = 5;
constexpr int kMaxStarterPasses = 100;
constexpr int kRatedStarterPasses = 10;
// The fielding positions 2..9 as bits.
constexpr unsigned kFieldingPlaces = 0x3fcu;

// What the charts read of a candidate, gathered once a ranking: the passes over every candidate
// at every position of four charts read these few bytes side by side instead of the players.
struct CChartCandidate {
    const CPlayer* m_player;
    int m_id;
    int m_position;
    // May start where the strict test asks it: while a real season is in play, only a regular.
    bool m_mayStart;
    // One of the starters chosen so far (a candidate with a starter's id counts as one), noted as
    // each is chosen.
    bool m_starts;
    uint8_t m_range[10];  // by position code; 0 = cannot play there
    unsigned m_rated;     // bit p set where m_range[p] is not 0, for the fielding positions 2..9
    // Bit p where he may start at his own position p, a fielding position (2..9); else none.
    unsigned m_ownPlace;
};

// Which fielding positions 2..9 a range table rates (bit p), from its eight bytes at once: the
// top bit of each byte ends set where the byte is not zero, and the multiplication gathers those
// eight bits into the top byte of the product, position 2's lowest.
unsigned RatedFieldingPositions(const uint8_t (&range)[10]) {
    static_assert(std::endian::native == std::endian::little);
    uint64_t bytes;
    std::memcpy(&bytes, range + 2, sizeof bytes);
    constexpr uint64_t kLow7 = 0x7f7f7f7f7f7f7f7full;
    const uint64_t nonZero = (((bytes & kLow7) + kLow7) | bytes) & ~kLow7;
    return unsigned((nonZero >> 7) * 0x0102040810204080ull >> 56) << 2;
}

// The candidates as ranked, the starter chosen for each position code (2..10) and the chart
// being built.
std::vector<CChartCandidate> g_chartCandidates;
// Whether an id stands more than once among the candidates (a list built twice over).
bool g_candidateIdsRepeat = false;
const CChartCandidate* g_lineupWork[11];
CDepthChartEntry g_depthChartWork[kChartRows][kChartEntries];

// The fielding places' starters of the last chart before and after their swaps. The swaps read
// nothing but those starters, so that the next chart of the same candidates that comes to them
// with the same starters (most often the designated hitter's chart after its hand's) takes what
// they made. Gathering the candidates anew forgets them.
struct CSwapsMade {
    const CChartCandidate* m_before[8];
    const CChartCandidate* m_after[8];
    bool m_made;
};
CSwapsMade g_swapsMade{};

void GatherChartCandidates(const CTeam& team) {
    const bool realSeason = IsRealSeasonInPlay();
    g_chartCandidates.clear();
    g_swapsMade.m_made = false;
    // Each candidate is written in his place in the list, instead of made aside and copied in:
    // the copy read back in wide pieces the fields just written in small ones, and waited on them.
    g_chartCandidates.resize(size_t(team.m_candidates.GetSize()));
    for (int i = 0; i < team.m_candidates.GetSize(); ++i) {
        const CPlayer& player = *team.m_candidates.GetItem<CPlayer>(i);
        CChartCandidate& candidate = g_chartCandidates[size_t(i)];
        candidate = {&player, player.m_playerId, player.m_position, !realSeason || IsEligibleRegular(player), false,
                     {}, 0, 0};
        static_assert(sizeof candidate.m_range == sizeof player.m_range);
        std::memcpy(candidate.m_range, player.m_range, sizeof candidate.m_range);
        candidate.m_rated = RatedFieldingPositions(player.m_range);
        const bool fieldingPosition = candidate.m_position >= 2 && candidate.m_position <= 9;
        if (fieldingPosition && candidate.m_mayStart) candidate.m_ownPlace = 1u << candidate.m_position;
    }
}

// Whether an id stands more than once among the candidates gathered: the rankings only reorder
// them, so this is asked once for all the charts. The ids are first told apart by their low
// twelve bits, which most often differ for all: only where two share them are the ids compared.
bool CandidateIdsRepeat() {
    constexpr unsigned kLowBits = 4096;
    uint64_t seen[kLowBits / 64] = {};
    bool lowBitsShared = false;
    for (const CChartCandidate& candidate : g_chartCandidates) {
        const unsigned low = unsigned(candidate.m_id) % kLowBits;
        const uint64_t bit = uint64_t(1) << (low % 64);
        lowBitsShared = lowBitsShared || (seen[low / 64] & bit) != 0;
        seen[low / 64] |= bit;
    }
    if (!lowBitsShared) return false;
    for (size_t i = 1; i < g_chartCandidates.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (g_chartCandidates[j].m_id == g_chartCandidates[i].m_id) return true;
    return false;
}

int RangeAt(const CChartCandidate* candidate, int position) {
    return candidate && position >= 1 && position <= 9 ? candidate->m_range[position] : 0;
}

// HasRangeAt of the candidate's player.
bool IsRatedAt(const CChartCandidate& candidate, int position) {
    if (position == 0 || position == 10) return true;
    return position >= 1 && position <= 9 && candidate.m_range[position] > 0;
}

// CanPlayPosition(player, position, true) of the candidate's player.
bool MayStartAt(const CChartCandidate& candidate, int position) {
    return candidate.m_mayStart && (position == 0 || position == 10 || position == candidate.m_position);
}

// The first ranked candidate who is not a starter yet and passes the test, noted as a starter
// (he takes an open place).
template <class Test>
const CChartCandidate* TakeFirstNonStarter(Test test) {
    for (CChartCandidate& candidate : g_chartCandidates) {
        if (candidate.m_starts || !test(candidate)) continue;
        candidate.m_starts = true;
        if (g_candidateIdsRepeat)
            for (CChartCandidate& other : g_chartCandidates)
                if (other.m_id == candidate.m_id) other.m_starts = true;
        return &candidate;
    }
    return nullptr;
}

// Each fielding position's first ranked candidate who may start there, as TakeFirstNonStarter
// takes them position after position, in one walk: a candidate has one position, so no position
// takes the one another would have. The places are all open at first.
void TakeOwnPositionStarters() {
    unsigned open = kFieldingPlaces;
    for (CChartCandidate& candidate : g_chartCandidates) {
        if (!(candidate.m_ownPlace & open) || candidate.m_starts) continue;
        open &= ~candidate.m_ownPlace;
        g_lineupWork[candidate.m_position] = &candidate;
        candidate.m_starts = true;
        if (g_candidateIdsRepeat)
            for (CChartCandidate& other : g_chartCandidates)
                if (other.m_id == candidate.m_id) other.m_starts = true;
    }
}

void ClearStarters() {
    for (const CChartCandidate*& starter : g_lineupWork) starter = nullptr;
    for (CChartCandidate& candidate : g_chartCandidates) candidate.m_starts = false;
}

// The designated hitter takes the field where he is the better fielder.
void SwapDesignatedHitterIn() {
    const CChartCandidate*& hitter = g_lineupWork[10];
    if (!hitter) return;
    for (int position = 2; position <= 9; ++position) {
        const CChartCandidate*& fielder = g_lineupWork[position];
        if (fielder && hitter->m_range[position] > fielder->m_range[position]) std::swap(hitter, fielder);
    }
}

// Which fielding positions (bits 2..9) each place's starter is rated at, and the other way round:
// which places (bits) hold a starter rated at each position. Two places a and b can change
// places only where a's starter is rated at b and b's at a, so the swaps are tried, in their
// order, only for such pairs: every other pair of the 64 is left without reading its ratings.
struct CRatedPlaces {
    unsigned m_ratedAt[10] = {};    // by place: his positions
    unsigned m_placesAt[10] = {};   // by position: the places whose starters are rated there

    // The second table is the first's eight rows of eight bits turned over, all at once: the rows
    // stand as the bytes of a word, and three steps trade blocks of bits across the diagonal.
    CRatedPlaces() {
        uint64_t rows = 0;
        for (int place = 2; place <= 9; ++place) {
            if (const CChartCandidate* starter = g_lineupWork[place]) m_ratedAt[place] = starter->m_rated;
            rows |= uint64_t(m_ratedAt[place] >> 2) << 8 * (place - 2);
        }
        uint64_t trade = (rows ^ rows >> 7) & 0x00aa00aa00aa00aaull;
        rows ^= trade ^ trade << 7;
        trade = (rows ^ rows >> 14) & 0x0000cccc0000ccccull;
        rows ^= trade ^ trade << 14;
        trade = (rows ^ rows >> 28) & 0x00000000f0f0f0f0ull;
        rows ^= trade ^ trade << 28;
        for (int position = 2; position <= 9; ++position)
            m_placesAt[position] = unsigned(rows >> 8 * (position - 2) & 0xffu) << 2;
    }
    // The places after the one given that could change places with a.
    unsigned PartnersOf(int a, int after) const {
        return m_ratedAt[a] & m_placesAt[a] & ~(1u << a) & ~((2u << after) - 1);
    }
    // Whether a's starter is rated at b and b's at a (then both places hold one).
    bool MayChange(int a, int b) const { return (m_ratedAt[a] >> b & 1u) && (m_ratedAt[b] >> a & 1u); }
    // A and B, places that MayChange, change places when A, at least as good at both positions,
    // belongs at b: it is his own position, or B's own is a, or his margin over B is larger at b
    // than at a, which raises the sum of the two ratings. Returns whether they changed places.
    bool TrySwap(int a, int b) {
        const CChartCandidate*& first = g_lineupWork[a];
        const CChartCandidate*& second = g_lineupWork[b];
        const int firstAtA = first->m_range[a];
        const int firstAtB = first->m_range[b];
        const int secondAtA = second->m_range[a];
        const int secondAtB = second->m_range[b];
        if (firstAtA < secondAtA || firstAtB < secondAtB) return false;
        if (first->m_position != b && second->m_position != a && firstAtB - secondAtB <= firstAtA - secondAtA)
            return false;
        std::swap(first, second);
        // Only the positions one of the two is rated at and the other not change their places.
        for (unsigned differ = m_ratedAt[a] ^ m_ratedAt[b]; differ != 0; differ &= differ - 1)
            m_placesAt[std::countr_zero(differ)] ^= 1u << a | 1u << b;
        std::swap(m_ratedAt[a], m_ratedAt[b]);
        return true;
    }
};

// The swaps of every pair of fielding positions, a then b in order, then the outfield
// pairs once more.
void ImproveStarterSwaps() {
    CRatedPlaces rated;
    for (int a = 2; a <= 9; ++a)
        for (unsigned partners = rated.PartnersOf(a, 1); partners != 0;) {
            const int b = std::countr_zero(partners);
            partners &= partners - 1;
            if (rated.TrySwap(a, b)) partners = rated.PartnersOf(a, b);
        }
    constexpr std::pair<int, int> kOutfieldPairs[] = {{7, 9}, {9, 7}, {9, 8}, {7, 8}};
    for (auto [a, b] : kOutfieldPairs)
        if (rated.MayChange(a, b)) rated.TrySwap(a, b);
}

void ImproveStarterSwapsOnce() {
    const CChartCandidate** places = g_lineupWork + 2;
    if (g_swapsMade.m_made && std::equal(places, places + 8, g_swapsMade.m_before)) {
        std::copy(std::begin(g_swapsMade.m_after), std::end(g_swapsMade.m_after), places);
        return;
    }
    std::copy(places, places + 8, g_swapsMade.m_before);
    ImproveStarterSwaps();
    std::copy(places, places + 8, g_swapsMade.m_after);
    g_swapsMade.m_made = true;
}

// Fills g_lineupWork and the starters' entries of the chart. When the positions cannot all be
// filled within the passes allowed (too few players are left) the chart gets no starters at all.
void PickStarters(bool useDh) {
    const int last = useDh ? 10 : 9;
    ClearStarters();
    TakeOwnPositionStarters();
    if (useDh) g_lineupWork[10] = TakeFirstNonStarter([](const CChartCandidate& c) { return MayStartAt(c, 10); });

    // Each pass fills the first open place, or leaves it open for the next: the places are taken
    // in order, each by as many passes as it takes.
    int pass = 0;
    for (int open = 2; open <= last; ++open) {
        while (!g_lineupWork[open]) {
            const bool rated = ++pass <= kRatedStarterPasses;
            g_lineupWork[open] =
                TakeFirstNonStarter([&](const CChartCandidate& c) { return !rated || IsRatedAt(c, open); });
            if (pass == kMaxStarterPasses) {
                ClearStarters();
                return;
            }
        }
    }

    // While a real season is in play a designated hitter of it is chosen as the hitter he was,
    // and stays at the plate whatever his fielding ratings say.
    const bool swapDh = useDh && !(IsRealSeasonInPlay() && g_lineupWork[10] &&
                                   g_lineupWork[10]->m_player->m_batReal.m_games != 0);
    if (swapDh) SwapDesignatedHitterIn();
    ImproveStarterSwapsOnce();
    if (swapDh) SwapDesignatedHitterIn();

    for (int position = 2; position <= last; ++position)
        g_depthChartWork[position][0].m_playerId = static_cast<uint16_t>(g_lineupWork[position]->m_id);
}

// The candidates who are not starters, by rank: whom the replacements and backups come from.
std::vector<const CChartCandidate*> g_nonStarters;

// The candidates are taken a few at a time: each is written at the next place of a small buffer,
// which keeps the non-starters, and the buffer is added to the list, without a branch on each
// candidate: the starters stand among the others in no order a branch could learn.
void ListNonStarters() {
    constexpr size_t kBuffer = 32;
    const CChartCandidate* passed[kBuffer];
    g_nonStarters.clear();
    const size_t count = g_chartCandidates.size();
    for (size_t first = 0; first < count; first += kBuffer) {
        const size_t last = std::min(count, first + kBuffer);
        size_t taken = 0;
        for (size_t i = first; i < last; ++i) {
            passed[taken] = &g_chartCandidates[i];
            taken += !g_chartCandidates[i].m_starts;
        }
        g_nonStarters.insert(g_nonStarters.end(), passed, passed + taken);
    }
}

// Each fielding position's non-starter of the best range above its starter's, the first by rank
// of equals: one walk over the non-starters, each tried only at the positions he is rated at
// (elsewhere his range of 0 is above nobody's).
void PickDefensiveReplacements() {
    int best[10] = {};
    for (int position = 2; position <= 9; ++position) best[position] = RangeAt(g_lineupWork[position], position);
    for (const CChartCandidate* candidate : g_nonStarters)
        for (unsigned rated = candidate->m_rated; rated != 0; rated &= rated - 1) {
            const int position = std::countr_zero(rated);
            if (candidate->m_range[position] <= best[position]) continue;
            best[position] = candidate->m_range[position];
            g_depthChartWork[position][1].m_playerId = static_cast<uint16_t>(candidate->m_id);
        }
}

// A player's real games at a fielding position. The statistics database keeps an outfielder's
// games as one line, which the import holds at center field: where he has none at either corner,
// a third of them count at each of the three places. (Counted whole at center field they made
// every backup outfielder take a regular's share of the center fielder's starts, and none of
// the corner men's.)
bool OutfieldAsOne(const CFieldingLine* real) { return real[6].m_games == 0 && real[8].m_games == 0; }

int RealGamesAt(const CPlayer& player, int position) {
    const CFieldingLine* real = player.m_fieldingReal;
    const bool outfieldAsOne = position >= 7 && position <= 9 && OutfieldAsOne(real);
    return outfieldAsOne ? RoundHalfUp(real[7].m_games / 3.0) : real[position - 1].m_games;
}

}  // namespace

// The starts a player of the real season made, as his plate appearances tell them (the
// statistics database keeps no games started): a start brings about 4 plate appearances and a
// game entered from the bench under one, so each game takes 0.8 and each start 3.2 more, at most
// one start a game.
constexpr double kBenchGamePlateAppearances = 0.8;
constexpr double kStartPlateAppearances = 4.0;

double RealStarts(const CPlayer& player) {
    const CBattingTotals& real = player.m_batReal;
    const double starts = (real.m_plateAppearances - kBenchGamePlateAppearances * real.m_games) /
                          (kStartPlateAppearances - kBenchGamePlateAppearances);
    return std::clamp(starts, 0.0, double(real.m_games));
}

namespace {

// RealGamesAt summed over the fielding positions 2..9, the outfield's three places at once.
int RealFieldGames(const CPlayer& player) {
    const CFieldingLine* real = player.m_fieldingReal;
    int games = 0;
    for (int p = 2; p <= 6; ++p) games += real[p - 1].m_games;
    return games + (OutfieldAsOne(real) ? 3 * RoundHalfUp(real[7].m_games / 3.0)
                                  : real[6].m_games + real[7].m_games + real[8].m_games);
}

}  // namespace

// His real starts at a fielding position: his starts shared out as his real games in the field.
double RealStartsAt(const CPlayer& player, int position) {
    const int fieldGames = RealFieldGames(player);
    return fieldGames > 0 ? RealStarts(player) * RealGamesAt(player, position) / fieldGames : 0;
}

namespace {

// The share of starts a backup of a club without a real season gets: a few for the first backup
// (more behind the catcher) and the odd one for the others.
int BackupStartPct(int position, int entry) {
    const bool catcherFirstBackup = position == 2 && entry == 2;
    if (entry > 2) return 1;
    return (catcherFirstBackup ? 15 : 5) + RandomRange(5);
}

// While a real season is in play the starter and the backups of a fielding position share its
// starts as their real starts there: each backup starts his real starts' share of the club's
// games, or of all their starts together where these pass the games, and the starter the rest,
// so that a regular rests as often as his season had him rest. A backup comes in only where those
// listed before him did not (the game tries them in order), so each one's chance is his share of
// the starts the earlier ones leave. A made-up player has no real starts. A club none of whose
// players there has a real season (a career league of made-up players) keeps the few starts.
bool UsesRealStartShares(int position, int lastEntry) {
    if (position > 9 || !(IsReplayLeague() || IsRealSeasonInPlay())) return false;
    if (g_lineupWork[position] && g_lineupWork[position]->m_player->m_batReal.m_games != 0) return true;
    for (int entry = 2; entry <= lastEntry; ++entry) {
        const CPlayer* backup = FindPlayer(g_depthChartWork[position][entry].m_playerId);
        if (backup && backup->m_batReal.m_games != 0) return true;
    }
    return false;
}

void SetRealStartShares(int position, int lastEntry) {
    double starts[kChartEntries] = {};
    double all = g_lineupWork[position] ? RealStarts(*g_lineupWork[position]->m_player) : 0;
    for (int entry = 2; entry <= lastEntry; ++entry) {
        const CPlayer* backup = FindPlayer(g_depthChartWork[position][entry].m_playerId);
        starts[entry] = backup ? RealStartsAt(*backup, position) : 0;
        all += starts[entry];
    }
    const double shared = std::max<double>(all, g_league->m_gamesPerSeason);
    double left = 1;
    for (int entry = 2; entry <= lastEntry; ++entry) {
        const double share = shared > 0 ? starts[entry] / shared : 0;
        const double chance = left > 0 ? share / left : 0;
        g_depthChartWork[position][entry].m_startPct = static_cast<uint8_t>(std::clamp(RoundHalfUp(100 * chance), 0, 100));
        left -= share;
    }
}

// How a chart's backups got their start percentages, by position: the last entry filled, and
// whether they share the real starts (no draw) or drew the few starts.
struct CBackupStarts {
    int m_lastEntry[kChartRows];
    bool m_realShares[kChartRows];
};

void DrawBackupStartPcts(int position, int lastEntry) {
    for (int e = 2; e <= lastEntry; ++e)
        g_depthChartWork[position][e].m_startPct = static_cast<uint8_t>(BackupStartPct(position, e));
}

// Each fielding position's backups (entries 2 to 4) are its first non-starters by rank rated
// there, taken in one walk over the non-starters, each at the positions he is rated at that
// still have room; the designated hitter's (entry 2 alone) is the first non-starter.
void PickDepthBackups(bool useDh, CBackupStarts& made) {
    constexpr int kFirstBackup = 2;
    constexpr int kFieldingBackups = 3;
    int taken[kChartRows] = {};
    unsigned room = kFieldingPlaces;
    for (const CChartCandidate* candidate : g_nonStarters) {
        if (room == 0) break;
        for (unsigned rated = candidate->m_rated & room; rated != 0; rated &= rated - 1) {
            const int position = std::countr_zero(rated);
            g_depthChartWork[position][kFirstBackup + taken[position]++].m_playerId =
                static_cast<uint16_t>(candidate->m_id);
            if (taken[position] == kFieldingBackups) room &= ~(1u << position);
        }
    }
    if (useDh && !g_nonStarters.empty()) {
        g_depthChartWork[10][kFirstBackup].m_playerId = static_cast<uint16_t>(g_nonStarters.front()->m_id);
        taken[10] = 1;
    }
    for (int position = 2; position <= (useDh ? 10 : 9); ++position) {
        const int entry = kFirstBackup + taken[position];
        made.m_lastEntry[position] = entry - 1;
        made.m_realShares[position] = UsesRealStartShares(position, entry - 1);
        if (made.m_realShares[position]) SetRealStartShares(position, entry - 1);
        else DrawBackupStartPcts(position, entry - 1);
    }
}

// A chart of the same candidates in the same order as one made before is that chart again: its
// starters, replacements, backups and real shares come from nothing else. Only the few starts
// its backups get are drawn again, as PickDepthBackups draws them.
void RemakeChart(const CDepthChartEntry (&made)[kChartRows][kChartEntries], const CBackupStarts& starts,
                 bool useDh) {
    std::memcpy(g_depthChartWork, made, sizeof g_depthChartWork);
    for (int position = 2; position <= (useDh ? 10 : 9); ++position)
        if (!starts.m_realShares[position]) DrawBackupStartPcts(position, starts.m_lastEntry[position]);
}

// Whether the ranking left the candidates in the order they were gathered in.
bool RankedAsGathered(const CObjectArray& candidates) {
    if (size_t(candidates.GetSize()) != g_chartCandidates.size()) return false;
    for (int i = 0; i < candidates.GetSize(); ++i)
        if (candidates.GetAt(i) != g_chartCandidates[size_t(i)].m_player) return false;
    return true;
}

}  // namespace

void CTeam::AutoDepthCharts(bool rebuild) {
    m_candidates.RemoveAll();
    if (rebuild) BuildActiveList();
    g_sortDescending = 1;
    ListHealthyCandidates(*this, false);
    const bool replay = IsReplayLeague();
    // The charts against right-handers (0 and 1) as made, for those against left-handers (2, 3).
    CBackupStarts backupStarts[2];
    bool rankedAsAgainstRight = false;
    for (int chart = 0; chart < 4; ++chart) {
        const bool useDh = chart % 2 == 1;
        const bool vsLeft = chart >= 2;
        g_sortDescending = 1;
        // A designated-hitter chart takes the order its hand's chart was sorted into: sorting
        // sorted candidates again by the same value moves none of them.
        if (!useDh) {
            if (vsLeft)
                RankForPlaying(m_candidates, replay ? CmpPlayerReplayValueVsLeft : CmpPlayerValueVsLeft);
            else
                RankForPlaying(m_candidates, replay ? CmpPlayerReplayValueVsRight : CmpPlayerValueVsRight);
            rankedAsAgainstRight = vsLeft && RankedAsGathered(m_candidates);
            if (!rankedAsAgainstRight) GatherChartCandidates(*this);
            if (chart == 0) g_candidateIdsRepeat = CandidateIdsRepeat();
        }
        if (rankedAsAgainstRight) {
            RemakeChart(m_record.m_depthCharts[chart - 2], backupStarts[chart - 2], useDh);
        } else {
            std::memset(g_depthChartWork, 0, sizeof g_depthChartWork);
            PickStarters(useDh);
            ListNonStarters();
            PickDefensiveReplacements();
            PickDepthBackups(useDh, backupStarts[chart % 2]);
        }
        static_assert(sizeof m_record.m_depthCharts[chart] == sizeof g_depthChartWork);
        std::memcpy(m_record.m_depthCharts[chart], g_depthChartWork, sizeof g_depthChartWork);
    }
    m_candidates.RemoveAll();
    if (rebuild) m_players.RemoveAll();
}
