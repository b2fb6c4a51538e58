// Starting lineups, the pitchers' stamina for the day and the players the computer picks.
#include <algorithm>

#include "core/Helpers.h"
#include "game/Game.h"
#include "game/RealSeasonUse.h"
#include "model/Comparators.h"
#include "model/ComputerManager.h"
#include "model/League.h"
#include "model/ParkRecord.h"
#include "model/Team.h"

namespace {

constexpr int kStarterA[6] = {75, 85, 90, 105, 115, 125};
constexpr int kStarterB[6] = {115, 155, 175, 195, 215, 235};
constexpr int kRelieverA[6] = {65, 30, 35, 45, 55, 70};
constexpr int kRelieverB[6] = {155, 55, 65, 75, 85, 105};

int ChartIndex(const CPlayer* opposingStarter, bool useDH) {
    const bool left = opposingStarter && opposingStarter->m_throws != 'R';
    return (useDH ? 1 : 0) + (left ? 2 : 0);
}

bool InPostseason() { return g_league->m_inPostseason != 0; }

// The first player of a full order without a position takes the position; when the pitcher
// bats, the last of them is left for his slot. False when there is nobody to take it.
bool GivePositionToPlayerWithout(CLineupEntry (&order)[9], int position, bool pitcherBats) {
    int first = -1;
    int without = 0;
    for (int slot = 0; slot < 9; ++slot) {
        if (order[slot].m_position != 0) continue;
        if (first < 0) first = slot;
        ++without;
    }
    if (without == 0 || (pitcherBats && without == 1)) return false;
    order[first].m_position = uint8_t(position);
    return true;
}

// The designated hitter's slot, when there is none, is the pitcher's: the last slot without a
// position (or without a player) takes the starter.
int PutPitcherInOrder(CTeam* team, bool needPlayerToo) {
    for (int slot = 8; slot >= 0; --slot) {
        CLineupEntry& entry = team->m_battingOrder[slot];
        if (entry.m_position == 0 || (needPlayerToo && entry.m_playerId == 0)) {
            entry.m_playerId = team->m_fielders[0] ? team->m_fielders[0]->m_playerId : 0;
            entry.m_position = POS_P;
            return slot;
        }
    }
    return 100;
}

void CountStarterGames(CPlayer* starter, int side) {
    ++starter->m_pitThisWeek.m_games;
    ++starter->m_pitThisWeek.m_gamesStarted;
    if (InPostseason()) {
        ++starter->m_pitPostseason.m_games;
        ++starter->m_pitPostseason.m_gamesStarted;
        return;
    }
    const int month = std::clamp(int(g_league->m_month), 4, 9) - 4;
    CPitchingLine* lines[] = {&starter->m_pitGame, &starter->m_pitByMonth[month],
                              side == 0 ? &starter->m_pitAway : &starter->m_pitHome};
    for (CPitchingLine* line : lines) {
        ++line->m_games;
        ++line->m_gamesStarted;
    }
    ++starter->m_pitSeason.m_games;
    ++starter->m_pitSeason.m_gamesStarted;
    ++starter->m_fielding[POS_P].m_games;
    ++starter->m_fielding[POS_P].m_gamesStarted;
}

void CountLineupGames(CPlayer* player, int position, int side) {
    ++player->m_batThisWeek.m_games;
    if (InPostseason()) {
        ++player->m_batPostseason.m_games;
        return;
    }
    const int month = std::clamp(int(g_league->m_month), 4, 9) - 4;
    ++player->m_batSeason.m_games;
    ++player->m_batSeason.m_gamesStarted;
    ++player->m_batByMonth[month].m_games;
    ++(side == 0 ? player->m_batAway : player->m_batHome).m_games;
    if (position != POS_P && position != POS_DH && position >= 1 && position <= 10) {
        ++player->m_fielding[position].m_games;
        ++player->m_fielding[position].m_gamesStarted;
    }
}

// A backup this many starts behind the pace of his real starts at a position catches up on them.
constexpr double kStartsBehindToCatchUp = 1.0;

// While a real season is in play a backup a start or more behind the pace of his real starts at
// the position takes the start from a regular not behind the pace of his own: a backup's share
// of the starts is of the whole season, and those on the roster for part of it (in 1968 the
// hitters of under 200 real plate appearances) made half their real starts.
bool CatchesUpOnRealStarts(const CPlayer* backup, const CPlayer* regular, int position, const CTeam& team) {
    return backup && regular && RealStartsBehindPaceAt(*backup, position, team) >= kStartsBehindToCatchUp &&
           RealStartsBehindPaceAt(*regular, 0, team) <= 0;
}

}  // namespace

void CGame::BuildLineup(int side) {
    CTeam* team = Team(side);
    CTeamRecord& record = team->m_record;
    m_currentTeam = team;
    if (m_quickSim) {
        m_humanOffense[side] = m_humanDefense[side] = m_humanSubstitutions[side] = m_humanBaseRunning[side] = 0;
    }
    CPlayer* opposingStarter = Team(1 - side)->m_fielders[0];
    const int chart = ChartIndex(opposingStarter, m_useDH);
    std::copy(std::begin(record.m_lineups[chart]), std::end(record.m_lineups[chart]), team->m_battingOrder);
    // A saved lineup may still name a player who has left the active roster since; his slot is
    // filled like an injured player's instead of sending a batter who is not there.
    for (CLineupEntry& entry : team->m_battingOrder)
        if (entry.m_playerId != 0 && !team->FindPlayer(entry.m_playerId)) entry = CLineupEntry{};

    const bool computer = !m_humanSubstitutions[side];
    if (computer && !InPostseason()) {
        for (int slot = 0; slot < 9; ++slot) {
            CLineupEntry& entry = team->m_battingOrder[slot];
            if (entry.m_playerId == 0 || entry.m_position > 12) continue;
            CPlayer* regular = team->FindPlayer(entry.m_playerId);
            for (int e = 2; e <= 4; ++e) {
                const CDepthChartEntry& backup = record.m_depthCharts[chart][entry.m_position][e];
                if (backup.m_playerId == 0) continue;
                const int r = RandomRange(100);
                // A depth chart may still name a player who has left the active roster since: he
                // cannot take the slot, or the game would send a batter who is not there.
                const CPlayer* backupPlayer = team->FindPlayer(backup.m_playerId);
                const bool catchUp = CatchesUpOnRealStarts(backupPlayer, regular, entry.m_position, *team);
                if (!(backup.m_startPct > r || catchUp || (regular && regular->m_injuryStatus && CoinFlip()))) continue;
                if (IsInBattingOrder(backup.m_playerId, team) || !backupPlayer) continue;
                entry.m_playerId = backup.m_playerId;
                if (slot >= 2 && slot <= 4) RaiseSubstituteInOrder(slot + 1, team);
                break;
            }
        }
    }
    if (computer) FillComputerLineup();

    if (!computer) {
        m_pitcherSlot[side] = m_useDH ? 100 : PutPitcherInOrder(team, false);
        for (CLineupEntry& entry : team->m_battingOrder) {
            CPlayer* player = team->FindPlayer(entry.m_playerId);
            if (player && player->m_status == STATUS_INJURED) entry = CLineupEntry{};
        }
        m_view->RunRoster(team, side, 0);
    }

    for (const CLineupEntry& entry : team->m_battingOrder) {
        if (entry.m_position < 2 || entry.m_position > 10) continue;
        CPlayer* fielder = team->FindPlayer(entry.m_playerId);
        team->m_fielders[entry.m_position - 1] = fielder;
        if (fielder) {
            fielder->m_gamePosition = entry.m_position;
            // The starting position opens the list of positions played that the box score shows.
            if (fielder->m_gamePositionsPlayed[0] == 0) fielder->m_gamePositionsPlayed[0] = entry.m_position;
        }
    }
    CPlayer* starter = team->m_fielders[0];
    if (starter) {
        starter->m_gamePosition = POS_P;
        if (starter->m_gamePositionsPlayed[0] == 0) starter->m_gamePositionsPlayed[0] = POS_P;
        CountStarterGames(starter, side);
        if (m_warmupRule) starter->m_warmedUp = 1;
    }
    DecideRealStarterUse(*this, starter, side);
    m_intentionalWalks[side] = RealSeasonAllowsIntentionalWalks(*this, *team);

    for (int i = 0; i < team->m_players.GetSize(); ++i) {
        CPlayer* player = team->m_players.GetItem<CPlayer>(i);
        if (player->m_isPitcher) SetPitcherStamina(player);
    }
    SpareFinishingStarterFatigue(*this, starter, side);
    if (computer) m_pitcherSlot[side] = m_useDH ? 100 : PutPitcherInOrder(team, true);

    for (int slot = 0; slot < 9; ++slot) {
        CPlayer* player = PlayerInSlot(team, slot);
        if (player) m_slotPlayers[side][slot].Add(player);
    }
    MarkLineupStatus(team);
    for (const CLineupEntry& entry : team->m_battingOrder) {
        CPlayer* player = team->FindPlayer(entry.m_playerId);
        if (player) CountLineupGames(player, entry.m_position, side);
    }
}

// Injured players leave the order, and so does the position of a slot that names nobody on the
// club (a player the user took out, or one since traded away): every position nobody covers then
// goes to the first empty slot. With no slot empty, it goes to the first player the order holds
// without a position (the lineup editor takes a position from the player who had it), who bats
// where he stands; when the pitcher bats, the last slot without a position stays his. A roster
// too small to cover them all stops once no slot is left.
void CGame::FillComputerLineup() {
    CTeam* team = m_currentTeam;
    for (CLineupEntry& entry : team->m_battingOrder) {
        CPlayer* player = team->FindPlayer(entry.m_playerId);
        if (!player || player->m_status == STATUS_INJURED) entry = CLineupEntry{};
    }
    for (int position = FirstUncoveredPosition(); position != 0; position = FirstUncoveredPosition()) {
        int slot = 0;
        while (slot < 9 && team->m_battingOrder[slot].m_playerId != 0) ++slot;
        if (slot == 9) {
            if (!GivePositionToPlayerWithout(team->m_battingOrder, position, !m_useDH)) return;
            continue;
        }
        const int id = PickPlayerForPosition(position);
        if (id == 0) return;
        team->m_battingOrder[slot] = CLineupEntry{uint16_t(id), uint8_t(position), 0};
    }
}

int CGame::PickPlayerForPosition(int position) {
    CTeam* team = m_currentTeam;
    CPlayerArray& list = team->m_players;
    if (position > 10) position = RandomRange(8) + 2;
    if (position <= 1) {
        using Test = bool (*)(const CTeam*, const CPlayer*);
        static constexpr Test kTests[] = {
            [](const CTeam* t, const CPlayer* p) {
                return p->m_status == STATUS_AVAILABLE && p->m_starterDuration != 0 && NotInRotation(t, p->m_playerId);
            },
            [](const CTeam* t, const CPlayer* p) {
                return p->m_status == STATUS_AVAILABLE && p->m_isPitcher && p->m_role < 3 &&
                       NotInRotation(t, p->m_playerId);
            },
            [](const CTeam*, const CPlayer* p) { return p->m_isPitcher && p->m_status != STATUS_INJURED; },
            [](const CTeam*, const CPlayer* p) { return p->m_isPitcher != 0; },
            [](const CTeam*, const CPlayer* p) { return p->m_status == STATUS_AVAILABLE; },
        };
        for (Test test : kTests)
            for (int i = 0; i < list.GetSize(); ++i)
                if (test(team, list.GetItem<CPlayer>(i))) return list.GetItem<CPlayer>(i)->m_playerId;
        return 0;
    }

    const int side = team == m_homeTeam ? 1 : 0;
    const int chart = ChartIndex(Team(1 - side)->m_fielders[0], m_useDH);
    for (int e = 2; e <= 4; ++e) {
        const int id = team->m_record.m_depthCharts[chart][position][e].m_playerId;
        CPlayer* player = team->FindPlayer(id);
        if (player && player != team->m_fielders[0] && player->m_status == STATUS_AVAILABLE && !IsInBattingOrder(id, team))
            return id;
    }
    for (int pass = 1; pass <= 4; ++pass) {
        team->m_candidates.RemoveAll();
        for (int i = 0; i < list.GetSize(); ++i) {
            CPlayer* p = list.GetItem<CPlayer>(i);
            // The day's starting pitcher is never put at a fielding position as well: on a roster
            // thinned by injuries he would otherwise hold two slots of the order.
            if (p == team->m_fielders[0] || IsInBattingOrder(p->m_playerId, team)) continue;
            const bool usable = p->m_status == STATUS_AVAILABLE || p->m_status == STATUS_DAY_TO_DAY;
            // At designated hitter everyone counts as rated (the ratings stop at right field).
            if (pass == 1 && !(usable && HasRangeAt(*p, position) && !p->m_isPitcher)) continue;
            if (pass == 2 && !(usable && !p->m_isPitcher)) continue;
            if (pass == 3 && !usable) continue;
            team->m_candidates.Add(p);
        }
        if (team->m_candidates.GetSize() == 0) continue;
        // The last resort takes the first of them in roster order.
        // While a real season is in play, the one it used most (RankForPlaying).
        if (pass < 4) RankForPlaying(team->m_candidates, CmpPlayerValue);
        const int id = team->m_candidates.GetItem<CPlayer>(0)->m_playerId;
        team->m_candidates.RemoveAll();
        return id;
    }
    return 0;
}

void CGame::SetPitcherStamina(CPlayer* player) {
    int recent = 0;
    for (int day = 1; day <= 4; ++day) recent += player->m_pitchCounts[day];
    const int r1 = RandomRange(10);
    const int r2 = RandomRange(10);
    int a = 0;
    int b = 0;
    if (!NotInRotation(m_currentTeam, player->m_playerId)) {
        const int d = player->m_starterDuration;
        if (d > 5) return;
        a = r1 + kStarterA[d];
        b = kStarterB[d] - recent + r2 - 20 * HeavyPitchDay(player);
    } else {
        const int d = player->m_relieverDuration;
        if (d > 5) return;
        a = r1 + kRelieverA[d];
        b = kRelieverB[d] - recent + r2;
    }
    // Compared as unsigned 16-bit values: a negative B never replaces A.
    uint16_t stamina = uint16_t(a);
    if (uint16_t(a) > uint16_t(b)) stamina = uint16_t(b);
    player->m_gameStamina = stamina == 0 ? 15 : stamina;
}

int HeavyPitchDay(const CPlayer* player) {
    for (int day = 2; day <= 4; ++day)
        if (player->m_pitchCounts[day] > 20) return day;
    return 0;
}

void ResetPlayersForExhibition(CTeam* team) {
    for (int i = 0; i < team->m_players.GetSize(); ++i) {
        CPlayer* player = team->m_players.GetItem<CPlayer>(i);
        std::fill(std::begin(player->m_pitchCounts), std::end(player->m_pitchCounts), 0);
        player->m_status = STATUS_AVAILABLE;
    }
}

void RaiseSubstituteInOrder(int firstSlot, CTeam* team) {
    for (int k = firstSlot - 1; k <= 5 && k >= 0; ++k) {
        CPlayer* upper = team->FindPlayer(team->m_battingOrder[k].m_playerId);
        CPlayer* lower = team->FindPlayer(team->m_battingOrder[k + 1].m_playerId);
        if (!upper || !lower || lower->m_valueByRole[2] <= upper->m_valueByRole[2]) return;
        std::swap(team->m_battingOrder[k], team->m_battingOrder[k + 1]);
    }
}

bool IsInBattingOrder(int playerId, const CTeam* team) {
    for (const CLineupEntry& entry : team->m_battingOrder)
        if (entry.m_playerId == playerId) return true;
    return false;
}

int CGame::WallHeight(int direction) const {
    static constexpr int kWall[10] = {-1, 0, 1, 2, 3, 4, 5, 6, 2, 4};
    if (direction < 1 || direction > 9) return 8;
    return m_park->m_wallHeights[kWall[direction]];
}

int CGame::FenceDistance(int direction) const {
    if (direction < 1 || direction > 7) return 0;
    return m_park->m_distances[direction - 1];
}

CPlayer* CGame::PlayerInSlot(CTeam* team, int slot) const {
    if (slot < 0 || slot > 8) return nullptr;
    return team->FindPlayer(team->m_battingOrder[slot].m_playerId);
}

int CGame::BattingSlotOf(CTeam* team, int playerId) const {
    for (int slot = 0; slot < 9; ++slot)
        if (team->m_battingOrder[slot].m_playerId == playerId) return slot;
    return -1;
}

namespace {

// Extends a hot or cold run game by game while it holds: a better (hot) or worse (cold) figure
// becomes the best, anything else counts a miss; two misses or the end of the log stop it.
template <class Recent, class Better>
int LongestRun(int first, int logged, double best, Recent recent, Better better) {
    int bestN = first;
    int misses = 0;
    for (int n = first + 1; n <= logged && misses < 2; ++n) {
        const double figure = recent(n);
        if (better(figure, best)) {
            best = figure;
            bestN = n;
        } else {
            ++misses;
        }
    }
    return bestN;
}

}  // namespace

void CGame::AdjustStartersForm() {
    for (int side = 0; side < 2; ++side) {
        CTeam* team = Team(side);
        for (const CLineupEntry& entry : team->m_battingOrder) {
            CPlayer* player = team->FindPlayer(entry.m_playerId);
            if (!player || player->m_isPitcher) continue;
            const int logged = player->BattingGameLogCount();
            if (logged <= 7) continue;
            const auto recent = [player](int n) {
                player->RecentBatting(n);
                return player->m_batScratch.m_avg;
            };
            const double average = recent(5);
            const double rating = player->m_batRating.m_avg;
            int bestN = 0;
            if (average > 1.2 * rating) {
                player->m_form = 1;
                bestN = LongestRun(5, logged, average, recent, [](double a, double b) { return a >= b; });
            } else if (average < 0.7 * rating) {
                player->m_form = 2;
                bestN = LongestRun(5, logged, average, recent, [](double a, double b) { return a <= b; });
            }
            if (bestN == 0) continue;
            recent(bestN);
            player->m_formGames = uint16_t(bestN);
        }
        CPlayer* pitcher = m_sidePitcher[side];
        if (!pitcher) continue;
        const int logged = pitcher->PitchingGameLogCount();
        if (logged <= 4) continue;
        const auto recent = [pitcher](int n) {
            pitcher->RecentPitching(n);
            return pitcher->m_pitScratch.m_era;
        };
        const double era = recent(3);
        const CPitchingLine& line = pitcher->m_pitScratch;
        const double rating = pitcher->m_pitRating.m_era;
        int bestN = 0;
        if (line.m_wins > line.m_losses && line.m_wins >= 2 && era < 3.5 && era < 0.9 * rating) {
            pitcher->m_form = 1;
            bestN = LongestRun(3, logged, era, recent, [](double a, double b) { return a <= b; });
        } else if (line.m_losses > line.m_wins && era > 1.2 * rating) {
            pitcher->m_form = 2;
            bestN = LongestRun(3, logged, era, recent, [](double a, double b) { return a >= b; });
        }
        if (bestN == 0) continue;
        recent(bestN);
        pitcher->m_formGames = uint16_t(bestN);
    }
}
