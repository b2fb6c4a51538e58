// Building a minor-league game: the two squads of the level, filled up with filler players,
// the computer manager's staff, charts and lineups, the starters and the batting orders; and
// taking it down again.
#include <algorithm>
#include <cstring>
#include <vector>

#include "core/Helpers.h"
#include "core/Prefetch.h"
#include "game/Game.h"
#include "game/InGameManager.h"
#include "minors/MinorLeagueGame.h"
#include "model/Finances.h"
#include "model/League.h"
#include "model/ParkRecord.h"
#include "model/Team.h"
#include "model/TeamRecord.h"
#include "season/PlayerGeneration.h"

namespace {

// Every minor-league game is played in park 31.
constexpr int kMinorPark = 31;
constexpr int kSquadSize = 25;
constexpr int kFirstFillerId = 10000;
constexpr int kActiveFirstSlot = 250;

// The level's roster slots: AAA 400-449, AA 350-399, A 300-349.
int LevelFirstSlot(int level) { return level == 1 ? 400 : level == 2 ? 350 : 300; }
constexpr int kLevelSlots = 50;

// What a squad must hold before the random fillers: position code and how many.
struct CSquadNeed {
    int m_code;
    int m_count;
};
constexpr CSquadNeed kSquadNeeds[] = {{11, 5}, {12, 5}, {13, 1}, {2, 2}, {3, 1}, {4, 1},
                                      {5, 1},  {6, 1},  {7, 1},  {8, 1}, {9, 1}};

// The filler players of the games taken down, kept for the next games' fillers: a filler leaves
// his past seasons and game logs empty, so that he is made new again without writing his whole
// 13.9 KB. Made once and never destroyed, like the players' own storage.
std::vector<CPlayer*>& SpareFillers() {
    static auto* spare = new std::vector<CPlayer*>;
    return *spare;
}

CPlayer* BlankFiller() {
    std::vector<CPlayer*>& spare = SpareFillers();
    if (spare.empty()) return nullptr;
    CPlayer* player = spare.back();
    spare.pop_back();
    player->ClearAsNewWithoutPast();
    return player;
}

// The squads of the games taken down, kept for the next games' squads: a new one costs a large
// allocation from a heap that a season's saves keep full of the files they hold. Made once and
// never destroyed, like the fillers.
std::vector<CTeam*>& SpareSquads() {
    static auto* spare = new std::vector<CTeam*>;
    return *spare;
}

CTeam* NewSquad() {
    std::vector<CTeam*>& spare = SpareSquads();
    if (spare.empty()) return new CTeam;
    CTeam* squad = spare.back();
    spare.pop_back();
    squad->ClearAsNew();
    return squad;
}

// A new squad of the organisation's league players at the level, with the lines that the count of
// their positions reads first asked for. The squad's list is made as the slots are copied: of a
// new squad, whose active slots are the ones copied, it is what BuildActiveList lists.
CTeam* LeagueSquad(const CTeamRecord& organisation, int level) {
    CTeam* squad = NewSquad();
    const uint16_t* slots = organisation.m_rosterSlots + LevelFirstSlot(level);
    int next = kActiveFirstSlot;
    for (int k = 0; k < kLevelSlots; ++k) {
        if (slots[k] == 0) continue;
        squad->m_record.m_rosterSlots[next++] = slots[k];
        if (CPlayer* player = FindPlayer(slots[k])) {
            squad->m_players.Add(player);
            PrefetchFields(player->m_position, player->m_role);
        }
    }
    return squad;
}

bool IsAllZero(const CParkRecord& park) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&park);
    return std::all_of(bytes, bytes + sizeof park, [](unsigned char b) { return b == 0; });
}

// Both organisations (away first) and the park of the minor-league games.
struct CMinorGameSources {
    CMinorGameSources(int homeTeam, int awayTeam) {
        CRecordReader teamsFile = OpenTeamsFile();
        away.ReadRecord(awayTeam, teamsFile);
        home.ReadRecord(homeTeam, teamsFile);
        park.Read(kMinorPark);
    }
    CTeam away;
    CTeam home;
    CParkRecord park{};
};

}  // namespace

CMinorLeagueGame::CMinorLeagueGame(int homeTeam, int awayTeam, int level) : m_level(level) {
    const CMinorGameSources sources(homeTeam, awayTeam);
    SetUp(sources.home.m_record, sources.away.m_record, sources.park);
}

CMinorLeagueGame::CMinorLeagueGame(const CTeamRecord& home, const CTeamRecord& away, const CParkRecord& park,
                                   int level)
    : m_level(level) {
    SetUp(home, away, park);
}

void PlayMinorLeagueGames(const CTeamRecord& home, const CTeamRecord& away) {
    CParkRecord park{};
    park.Read(kMinorPark);
    for (int level = 1; level <= 3; ++level) {
        CMinorLeagueGame game(home, away, park, level);
        game.Play();
    }
}

void CGame::PlayClubsMinorLeagueGames() const { PlayMinorLeagueGames(m_homeTeam->m_record, m_awayTeam->m_record); }

void CMinorLeagueGame::SetUp(const CTeamRecord& home, const CTeamRecord& away, const CParkRecord& park) {
    // The lists of the game take their room at once instead of growing an item at a time.
    m_fillers.Reserve(2 * kSquadSize);
    for (CObArray& pitchers : m_pitchersUsed) pitchers.Reserve(kSquadSize);
    m_batters.Reserve(2 * kSquadSize);
    m_scoringRunners.Reserve(4);
    m_park = new CParkRecord(park);
    // A league without park 31 plays its minor-league games in a neutral park rather than one
    // that halves every rate a park scales.
    m_parkInPlay = IsAllZero(*m_park) ? nullptr : m_park;
    SetUpTeams(home, away);
    if (!m_teamsReady) return;

    m_setupPhase = 1;
    for (int side : {1, 0}) {
        ChooseStartingPitcher(side);
        CPlayer* starter = m_teams[side]->m_fielders[POS_P - 1];
        m_pitchersUsed[side].Add(starter);
        starter->m_status = STATUS_PLAYING;
        // His game line and his row of the level are asked for: his lineup's set-up counts his
        // start in them.
        PrefetchEnds(starter->m_pitGame);
        PrefetchEnds(starter->m_pitMinors[m_level - 1]);
    }
    for (int side : {1, 0}) SetUpLineup(side);
    m_batter = PlayerAtEntry(m_teams[0], 0);
    if (m_batter) m_batter->m_reachedOnError = 0;
    m_pitcher = m_teams[1]->m_fielders[POS_P - 1];
    m_currentTeam = m_teams[0];
    m_setupPhase = 0;
}

void CMinorLeagueGame::SetUpTeams(const CTeamRecord& home, const CTeamRecord& away) {
    const CTeamRecord* organisations[2] = {&away, &home};
    m_teamsReady = 1;
    // Filler ids lie above every id of the league, so that no lookup by id finds a league
    // player in a filler's place.
    m_nextFillerId = std::max(kFirstFillerId, g_players.GetSize() + 1);

    // Both squads' league players are listed first, so that the home squad's come from memory
    // while the away squad is made.
    for (int side = 0; side < 2; ++side) m_teams[side] = LeagueSquad(*organisations[side], m_level);
    for (int side = 0; side < 2; ++side) {
        CTeam* squad = m_teams[side];
        FillSquad(squad);
        squad->NoteFoundPlaces();

        // The game starts its pitchers by their rest and never asks for a spot starter.
        squad->AutoPitchingStaff(false, false);
        squad->AutoDepthCharts(false);
        CopyTendencies(side);
    }
}

// The squad's manager tendencies, the hit and run's byte as its chance in 25 (a byte outside
// -2..2 counts as the nearer end). A squad's record is fresh, so these are the neutral ones.
void CMinorLeagueGame::CopyTendencies(int side) {
    const CTeamRecord& r = m_teams[side]->m_record;
    m_tendencies[TEND_STEAL][side] = r.m_tendencySteal;
    const int hitAndRun = std::clamp<int>(r.m_tendencyHitAndRun, -2, 2);
    m_tendencies[TEND_HIT_AND_RUN][side] = kHitAndRunChance[hitAndRun + 2];
    m_tendencies[TEND_SAC_BUNT][side] = r.m_tendencySacBunt;
    m_tendencies[TEND_HOOK][side] = r.m_tendencyHook;
    m_tendencies[TEND_PITCH_AROUND][side] = r.m_tendencyPitchAround;
    m_tendencies[TEND_WALK][side] = r.m_tendencyIntentionalWalk;
}

void CMinorLeagueGame::FillSquad(CTeam* squad) {
    int counts[14] = {};
    for (int i = 0; i < squad->m_players.GetSize(); ++i) {
        const int code = PlayerPositionCode(*squad->m_players.GetItem<CPlayer>(i));
        if (code >= 0 && code < 14) ++counts[code];
    }
    for (const CSquadNeed& need : kSquadNeeds)
        for (int k = counts[need.m_code]; k < need.m_count; ++k) AddFillerPlayer(squad, need.m_code);
    while (squad->m_players.GetSize() < kSquadSize) AddFillerPlayer(squad, RandomRange(8) + 1);
}

void CMinorLeagueGame::AddFillerPlayer(CTeam* squad, int code) {
    CPlayer* filler = GenerateFillerPlayer(m_level, code, m_nextFillerId++, BlankFiller());
    m_fillers.Add(filler);
    squad->m_players.Add(filler);
}

// The fillers of the game are numbered on from the first id it gave one, above every id of the
// league (the league's players are numbered by their places in it). Read unsigned, so that a
// number past the id's sign bit still counts.
bool CMinorLeagueGame::IsFiller(const CPlayer* player) const {
    const int firstFillerId = m_nextFillerId - m_fillers.GetSize();
    return uint16_t(player->m_playerId) >= firstFillerId;
}

void CMinorLeagueGame::SetUpLineup(int side) {
    CTeam* squad = m_teams[side];
    m_currentTeam = squad;
    const CPlayer* opposingStarter = m_teams[1 - side]->m_fielders[POS_P - 1];
    const int chart = opposingStarter->m_throws == 'R' ? 0 : 2;
    {
        // Only the lineup against the opposing starter's hand is read, so it is made once he is
        // known; nothing between the charts and here reads what the lineups leave on the
        // players. They take each starter's matchups, and nothing here changes what those
        // come from.
        const CRatingsHold ratingsHold;
        squad->AutoLineupOfChart(chart);
    }
    std::copy(std::begin(squad->m_record.m_lineups[chart]), std::end(squad->m_record.m_lineups[chart]),
              squad->m_battingOrder);
    GiveRestDays(squad, chart);
    FillLineupHoles();

    // The batters' rows of the level, which their entry into the game below is the first to read
    // since their last game at it, are asked for here, with the pitchers' limits set in between.
    for (const CLineupEntry& entry : squad->m_battingOrder) {
        CPlayer* player = squad->FindPlayer(entry.m_playerId);
        if (player) PrefetchEnds(player->m_batMinors[m_level - 1]);
        if (!player || entry.m_position < POS_C || entry.m_position > POS_DH) continue;
        squad->m_fielders[entry.m_position - 1] = player;
        player->m_gamePosition = entry.m_position;
    }
    CPlayer* starter = squad->m_fielders[POS_P - 1];
    starter->m_gamePosition = POS_P;
    starter->m_pitGame.m_games++;
    starter->m_pitGame.m_gamesStarted++;
    starter->m_pitMinors[m_level - 1].m_games++;
    starter->m_pitMinors[m_level - 1].m_gamesStarted++;

    for (int i = 0; i < squad->m_players.GetSize(); ++i) {
        CPlayer* player = squad->m_players.GetItem<CPlayer>(i);
        if (player->m_isPitcher) SetPitchLimit(player);
    }

    // The pitcher bats in the last entry without a position. With none free he does not bat,
    // and a reliever later takes his place on the mound directly.
    m_pitcherLineupSlot[side] = NO_PITCHER_SLOT;
    for (int entry = 8; entry >= 0; --entry) {
        if (squad->m_battingOrder[entry].m_position == 0) {
            squad->m_battingOrder[entry] = {static_cast<uint16_t>(starter->m_playerId), POS_P, 0};
            m_pitcherLineupSlot[side] = entry;
            break;
        }
    }
    EnterLineupBatters(squad);
}

// A regular rests when his chart row names a backup (entries 3 to 5) whose start percentage
// the draw falls within, or, playing hurt, on a coin flip.
void CMinorLeagueGame::GiveRestDays(CTeam* squad, int chart) {
    for (CLineupEntry& entry : squad->m_battingOrder) {
        if (entry.m_playerId == 0 || entry.m_position > 12) continue;
        const CPlayer* regular = squad->FindPlayer(entry.m_playerId);
        for (int k = 2; k < 5; ++k) {
            const CDepthChartEntry& backup = squad->m_record.m_depthCharts[chart][entry.m_position][k];
            if (backup.m_playerId == 0) continue;
            const bool rests = RandomRange(100) + 1 <= backup.m_startPct ||
                               (regular && regular->m_injuryStatus && CoinFlip());
            if (rests && !IsInBattingOrder(backup.m_playerId, squad)) {
                entry.m_playerId = backup.m_playerId;
                break;
            }
        }
    }
}

// Each batter of the lineup plays (or, injured, is marked so) and has a game at the level.
void CMinorLeagueGame::EnterLineupBatters(CTeam* squad) {
    for (int entry = 0; entry < 9; ++entry) {
        CPlayer* player = PlayerAtEntry(squad, entry);
        if (!player) continue;
        player->m_status = player->m_injuryDays > 0 ? STATUS_INJURED : STATUS_PLAYING;
        player->m_batMinors[m_level - 1].m_games++;
        m_batters.Add(player);
    }
}

CMinorLeagueGame::~CMinorLeagueGame() {
    m_scoringRunners.RemoveAll();
    for (CTeam* squad : m_teams) {
        if (!squad) continue;
        const CPlayerArray& players = squad->m_players;
        // The lines read are asked for some players ahead: the game has pushed most of them out
        // of the nearest cache.
        WalkPrefetchingAhead(
            players.GetSize(), 6,
            [&](int i) {
                const CPlayer& player = *players.GetItem<CPlayer>(i);
                PrefetchFields(player.m_playerId, player.m_injuryStatus, player.m_status);
            },
            [&](int i) {
                CPlayer* player = players.GetItem<CPlayer>(i);
                // A filler goes with the game and is made new before he plays again: nothing of
                // him is settled.
                if (!IsFiller(player)) SettleLeagueStatus(player);
            });
    }
    // Only who batted, ran or pitched was credited or given a responsible pitcher, so that the
    // rest of the squads' flags and pointers of those are left out of the cache.
    for (int i = 0; i < m_batters.GetSize(); ++i) {
        auto* batter = static_cast<CPlayer*>(m_batters.GetAt(i));
        if (!IsFiller(batter)) SettleLeaguePlayer(batter);
    }
    m_batters.RemoveAll();
    SettleLeaguePitchers();
    for (CObArray& pitchers : m_pitchersUsed) pitchers.RemoveAll();
    for (CTeam* squad : m_teams)
        if (squad) SpareSquads().push_back(squad);
    std::vector<CPlayer*>& spareFillers = SpareFillers();
    for (int i = 0; i < m_fillers.GetSize(); ++i) spareFillers.push_back(m_fillers.GetItem<CPlayer>(i));
    m_fillers.RemoveAll();
    delete m_park;
}

void CMinorLeagueGame::SettleLeagueStatus(CPlayer* player) {
    if (player->m_status < STATUS_TIRED) player->m_status = STATUS_AVAILABLE;
    if (player->m_injuryStatus) player->m_status = STATUS_DAY_TO_DAY;
}

void CMinorLeagueGame::SettleLeaguePlayer(CPlayer* player) {
    ComputeOwedRates(player);
    // The filler pitchers go with the game: nobody is left pointing at one.
    if (player->m_responsiblePitcher && IsFiller(player->m_responsiblePitcher)) player->m_responsiblePitcher = nullptr;
}

// Each league pitcher the game used is settled, his game line cleared. The game credits no
// batter's game line and no pitcher's but those of the pitchers it used, so that the lines of the
// rest of the squads, which would be read into the cache only to be cleared, are left as the game
// found them: clear.
void CMinorLeagueGame::SettleLeaguePitchers() {
    for (const CObArray& pitchers : m_pitchersUsed)
        for (int i = 0; i < pitchers.GetSize(); ++i) {
            auto* pitcher = static_cast<CPlayer*>(pitchers.GetAt(i));
            if (IsFiller(pitcher)) continue;
            SettleLeaguePlayer(pitcher);
            if (m_gameOver) pitcher->m_pitGame = CPitchingLine{};
        }
}

CPlayer* CMinorLeagueGame::FielderAt(int position) const {
    if (position < 1 || position > 9) return nullptr;
    return m_teams[m_fieldingSide]->m_fielders[position - 1];
}

bool CMinorLeagueGame::IsInBattingOrder(int playerId, const CTeam* squad) const {
    return EntryOfPlayer(squad, playerId) >= 0;
}

int CMinorLeagueGame::EntryOfPlayer(const CTeam* squad, int playerId) const {
    for (int entry = 0; entry < 9; ++entry)
        if (squad->m_battingOrder[entry].m_playerId == playerId && playerId != 0) return entry;
    return -1;
}

CPlayer* CMinorLeagueGame::PlayerAtEntry(const CTeam* squad, int entry) const {
    if (entry < 0 || entry > 8) return nullptr;
    const int id = squad->m_battingOrder[entry].m_playerId;
    return id ? squad->FindPlayer(id) : nullptr;
}
