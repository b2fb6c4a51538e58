#include "season/PlayerGeneration.h"

#include "core/Helpers.h"
#include "model/Contracts.h"
#include "model/Finances.h"
#include "model/League.h"
#include "model/Player.h"
#include "model/Team.h"
#include "season/NamePools.h"
#include "season/PlayerGenerationRatings.h"
#include "core/UserDialogs.h"

namespace {

constexpr int PLAYERS_PER_TEAM = 42;
constexpr int ROOKIES_PER_TEAM = 5;

// Upper ends of R(1120) for C, 1B .. RF; above the last a pitcher of random role.
constexpr int kRookieScale[8] = {90, 165, 247, 317, 380, 455, 525, 600};
constexpr int kEstablishedScale[8] = {90, 165, 240, 310, 370, 445, 515, 590};

int DrawPosition(const int (&scale)[8]) {
    const int f = RandomRange(1120);
    for (int k = 0; k < 8; ++k)
        if (f <= scale[k]) return k + 2;
    return 1;
}

void GiveNames(CPlayer& player) {
    TextToField(PickLastName(), player.m_lastName, sizeof player.m_lastName);
    TextToField(PickFirstName(), player.m_firstName, sizeof player.m_firstName);
}

// The driver's birth year from the league year, with its own draws.
using BirthYearRule = int (*)(int year);
int YoungBirthYear(int year) { return year - 20 - RandomRange(3); }
int MinorLeagueBirthYear(int year) { return year - 22 - RandomRange(3); }
int EstablishedBirthYear(int year) { return year + RandomRange(20) - 38; }
int LeagueBirthYear(int year) { return CoinFlip() ? year + RandomRange(10) - 34 : year + RandomRange(20) - 40; }

// Uniform number, birthday and age.
void GiveBirthday(CPlayer& player, BirthYearRule rule) {
    const CLeague& league = *g_league;
    player.m_uniformNumber = static_cast<int16_t>(RandomRange(100));
    player.m_birthMonth = static_cast<int16_t>(RandomRange(12));
    int year = rule(league.m_year);
    for (int k = 0; k < 3; ++k)
        if (RandomRange(10) == 1) ++year;
    player.m_birthYear = static_cast<int16_t>(year);
    player.m_birthDay = static_cast<int16_t>(RandomRange(BirthdayMonthLength(player.m_birthMonth)));
    // A year younger while his birthday is still to come, asked without a branch: the birthday
    // is random.
    const bool birthdayToCome = (player.m_birthMonth > league.m_month) |
                                ((player.m_birthMonth == league.m_month) & (player.m_birthDay > league.m_dayOfMonth));
    player.m_age = static_cast<int16_t>(league.m_year - year - (birthdayToCome ? 1 : 0));
}

// The steps after the position generator: splits, injury rating, grades and values. A filler
// takes only the grades his minor-league game reads and no values, and his lines are weakened
// for his level right after.
void FinishRatings(CPlayer& player, bool filler) {
    player.m_inRealSeason = 1;  // a generated player may always take a regular's place
    if (player.m_isPitcher) GeneratePitcherSplits();
    else GenerateBatterSplits();
    const int u = RandomRange(100);
    player.m_injuryRating = static_cast<int16_t>(u < 5 ? 0 : (u < 90 ? 1 : 2));
    if (filler) {
        player.ComputeFillerGrades();
        return;
    }
    player.ComputeActualGrades();
    player.ComputeTalentGrades();
    player.ComputeValues();
}

void RegradeAfterWeakening(CPlayer& player) {
    player.ComputeActualGrades();
    player.ComputeValues();
}

void Save(CPlayer& player, int playerId) {
    player.m_playerId = static_cast<int16_t>(playerId);
    player.m_unsigned = 1;
    player.m_slotFree = 0;
    player.WriteRecord(playerId);
}

// Puts the player at his id: a freed player's place, or the end of the array.
void PlaceInPlayers(CPlayer* player, int playerId) {
    if (playerId > g_players.GetSize()) {
        g_players.Add(player);
        return;
    }
    delete g_players.GetAt(playerId - 1);
    g_players.SetAt(playerId - 1, player);
}

// Into blank, a player as new, or a new player.
CPlayer* StartPlayer(uint8_t weak, uint8_t star, CPlayer* blank = nullptr) {
    auto* player = blank ? blank : new CPlayer;
    g_generatedPlayer = player;
    g_generateWeak = weak;
    g_generateStar = star;
    return player;
}

// The contract of a player of a new league: his demand as a free agent, a fifth more, and
// the minimum for a young player of little value.
void GiveLeagueContract(CPlayer& player) {
    CLeague& league = *g_league;
    const uint8_t savedPeriod = league.m_freeAgentPeriod;
    const int32_t savedPhase = league.m_offseasonPhase;
    league.m_freeAgentPeriod = 1;
    league.m_offseasonPhase = 1;
    player.m_contract = ContractDemand(player, false);
    player.m_salary += RoundToHundred(player.m_salary * 0.2);
    if (player.m_experienceYears < 5 && player.m_value < 290) player.m_salary = 100000;
    else player.m_contractYearsLeft = RandomRange(4);
    league.m_freeAgentPeriod = savedPeriod;
    league.m_offseasonPhase = savedPhase;
}

}  // namespace

int BirthdayMonthLength(int month) {
    static constexpr int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month >= 1 && month <= 12 ? kLengths[month - 1] : 30;
}

int FindFreePlayerSlot() {
    for (int id = 1; id <= g_players.GetSize(); ++id)
        if (g_players.GetItem<CPlayer>(id - 1)->m_slotFree) return id;
    // A count below the loaded players (a damaged file) must not hand out a live player's id.
    int count = ReadPlayerCount();
    if (count < g_players.GetSize()) count = g_players.GetSize();
    WritePlayerCount(count + 1);
    return count + 1;
}

CPlayer* GenerateRookie() {
    const uint8_t weak = RandomRange(20) > 11 ? 1 : 0;
    const uint8_t star = RandomRange(50) == 1 ? 1 : 0;
    CPlayer* player = StartPlayer(weak, star);
    GiveNames(*player);
    GiveBirthday(*player, YoungBirthYear);
    player->m_experienceYears = 0;
    const int code = DrawPosition(kRookieScale);
    if (code == 1) player->m_isPitcher = 1;
    GenerateRatingsForPosition(code);
    FinishRatings(*player, false);
    WeakenYoungPlayer();
    RegradeAfterWeakening(*player);
    const int id = FindFreePlayerSlot();
    Save(*player, id);
    PlaceInPlayers(player, id);
    return player;
}

void GenerateFictionalRookies() {
    CNamePoolsLoaded pools;
    const int count = g_league->m_teamCount * ROOKIES_PER_TEAM;
    for (int k = 0; k < count; ++k) GenerateRookie();
}

void GenerateLeaguePlayer(int playerId) {
    const uint8_t weak = CoinFlip() ? 1 : 0;
    const uint8_t star = RandomRange(50) == 1 ? 1 : 0;
    CPlayer* player = StartPlayer(weak, star);
    GiveNames(*player);
    GiveBirthday(*player, LeagueBirthYear);
    player->m_experienceYears = static_cast<int16_t>(player->m_age - 22 < 1 ? 1 : player->m_age - 22);
    const int code = DrawPosition(kEstablishedScale);
    if (code == 1) player->m_isPitcher = 1;
    GenerateRatingsForPosition(code);
    FinishRatings(*player, false);
    GiveLeagueContract(*player);
    Save(*player, playerId);
    delete player;
    g_generatedPlayer = nullptr;
}

void GenerateLeaguePlayers(int teams) {
    g_generateWeak = 0;
    CNamePoolsLoaded pools;
    const int count = teams * PLAYERS_PER_TEAM;
    for (int id = 1; id <= count; ++id) GenerateLeaguePlayer(id);
    WritePlayerCount(count);
}

CPlayer* GenerateCreatedPlayer(bool youngster, int position) {
    CPlayer* player = StartPlayer(0, 0);
    GiveNames(*player);
    GiveBirthday(*player, youngster ? YoungBirthYear : EstablishedBirthYear);
    player->m_experienceYears = static_cast<int16_t>(youngster ? 0 : RandomRange(5) + 2);
    const int code = position == 10 ? DrawPosition(kEstablishedScale) : position;
    player->m_isPitcher = code == 1 ? 1 : 0;
    GenerateRatingsForPosition(code);
    FinishRatings(*player, false);
    if (youngster) {
        WeakenYoungPlayer();
        RegradeAfterWeakening(*player);
    }
    const int id = g_players.GetSize() + 1;
    WritePlayerCount(id);
    g_players.Add(player);
    if (UserDialogs().AskYesNo("Make him available for rookie draft ?", "(Normal free agent otherwise)")) player->m_experienceYears = 0;
    else if (player->m_experienceYears == 0) player->m_experienceYears = 1;
    Save(*player, id);
    return player;
}

CPlayer* CreatePlayer(bool youngster) {
    g_generateWeak = 0;
    const int position = UserDialogs().ChoosePosition();
    // The popup closed with the window: nothing is made.
    if (position == 0) return nullptr;
    UserDialogs().ShowWaitBox("GENERATING PLAYER");
    CNamePoolsLoaded pools;
    CPlayer* player = GenerateCreatedPlayer(youngster, position);
    player->WriteRecord(player->m_playerId);
    return player;
}

CPlayer* GenerateMinorLeaguePlayer(int code, int levelType) {
    CPlayer* player = StartPlayer(code == 13 ? 1 : 0, 0);
    GiveNames(*player);
    GiveBirthday(*player, MinorLeagueBirthYear);
    player->m_experienceYears = 0;
    if (code >= 11) GeneratePitcher(code - 10);
    else GenerateFielderRatings(code == 10 ? 3 : code);
    player->m_isPitcher = code >= 11 ? 1 : 0;
    player->m_bigLeagueContract = 0;
    FinishRatings(*player, false);
    WeakenForLevel(levelType);
    RegradeAfterWeakening(*player);
    const int id = FindFreePlayerSlot();
    Save(*player, id);
    PlaceInPlayers(player, id);
    return player;
}

CPlayer* GenerateFillerPlayer(int levelType, int code, int playerId, CPlayer* blank) {
    CPlayer* player = StartPlayer(0, 0, blank);
    GiveBirthday(*player, YoungBirthYear);
    player->m_experienceYears = 0;
    if (code >= 10) GeneratePitcher(code - 10);
    else GenerateRatingsForPosition(code);
    FinishRatings(*player, true);
    WeakenForLevel(levelType);
    player->m_playerId = static_cast<int16_t>(playerId);
    return player;
}

namespace {

// What one minor-league level must hold: four starters, four relievers, a closer and one
// player at each fielding position.
struct CLevelNeed {
    int code;
    int wanted;
};

constexpr CLevelNeed kLevelNeeds[] = {{11, 4}, {12, 4}, {13, 1}, {2, 1}, {3, 1}, {4, 1},
                                      {5, 1},  {6, 1},  {7, 1},  {8, 1}, {9, 1}};

void FillLevel(CTeam& team, void (CTeam::*buildList)(), int levelType) {
    int counts[14] = {};
    (team.*buildList)();
    for (int k = 0; k < team.m_players.GetSize(); ++k) {
        const int code = PlayerPositionCode(*team.m_players.GetItem<CPlayer>(k));
        if (code >= 0 && code < 14) ++counts[code];
    }
    for (const CLevelNeed& need : kLevelNeeds) {
        for (int k = counts[need.code]; k < need.wanted; ++k) {
            CPlayer* player = GenerateMinorLeaguePlayer(need.code, levelType);
            player->WriteRecord(player->m_playerId);
            team.AddPlayer(player->m_playerId);
        }
    }
}

}  // namespace

void FillMinorsWithFictionalPlayers(CTeam* team) {
    g_generateWeak = 0;
    g_generateStar = 0;
    UserDialogs().ShowWaitBox("GENERATING PLAYERS");
    CNamePoolsLoaded pools;
    FillLevel(*team, &CTeam::BuildAList, 3);
    FillLevel(*team, &CTeam::BuildAaList, 2);
    FillLevel(*team, &CTeam::BuildAaaList, 1);
    if (!team->m_record.m_humanControlled) team->RunComputerManager();
}
