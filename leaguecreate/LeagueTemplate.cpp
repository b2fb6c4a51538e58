#include "leaguecreate/LeagueTemplate.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/Helpers.h"
#include "leaguecreate/HistoricImport.h"
#include "leaguecreate/LeagueFolder.h"
#include "leaguecreate/ScheduleGenerator.h"
#include "leaguecreate/TemplateData.h"
#include "model/ComputerManager.h"
#include "model/Finances.h"
#include "model/League.h"
#include "model/LeagueCheck.h"
#include "model/ParkRecord.h"
#include "model/Player.h"
#include "model/RosterOperations.h"
#include "model/ScheduleDay.h"
#include "model/Team.h"
#include "platform/File.h"
#include "platform/Paths.h"
#include "season/PlayerGeneration.h"

namespace {

constexpr int CASH_MAXIMUM = 5000000;

// Three divisions in each sub-league: 5, 5, 4 clubs with the designated hitter, then 5, 6, 5.
struct CTemplateSubLeague {
    const char* name;
    const char* abbreviation;
    int divisionSizes[3];
    int useDh;
};

constexpr CTemplateSubLeague kSubLeagues[2] = {
    {"American Circuit", "A", {5, 5, 4}, 1},
    {"National Circuit", "N", {5, 6, 5}, 0},
};
constexpr int FirstSubLeagueClubs() {
    return kSubLeagues[0].divisionSizes[0] + kSubLeagues[0].divisionSizes[1] + kSubLeagues[0].divisionSizes[2];
}
constexpr const char* kDivisionNames[3] = {"East", "Central", "West"};
constexpr const char* kRoundNames[3] = {"Divisional Series", "League Series", "World Championship"};
constexpr int kBestOf[3] = {5, 7, 7};
// Hits, home runs, hits with the average, wins, saves, wins with the ERA.
constexpr int kHallOfFameThresholds[6] = {3000, 500, 2500, 300, 300, 250};

// Real opening days: 3 April 2000 and 5 April 1999, both Mondays.
int OpeningDay(int year) { return year == 1999 ? 95 : 93; }

void WriteCalendar(int year) {
    CScheduleDay day;
    for (int d = 1; d <= 365; ++d) {
        std::memset(&day.m_record, 0, sizeof day.m_record);
        int month;
        int dayOfMonth;
        DayToDate(d, month, dayOfMonth);
        day.m_record.m_day = dayOfMonth;
        day.m_record.m_month = month;
        day.m_record.m_year = year;
        day.m_record.m_dayNumber = d;
        day.m_record.m_weekday = static_cast<uint8_t>(WeekdayOf(year, month, dayOfMonth));
        day.Write(d);
    }
}

void SetLeagueRecord(CLeague& league, int year, bool replay) {
    TextToField(replay ? "Standard 1999" : "Standard 2000", league.m_name, 25);
    league.m_year = static_cast<int16_t>(year);
    league.m_openingDay = league.m_currentDay = static_cast<int16_t>(OpeningDay(year));
    int month;
    int dayOfMonth;
    DayToDate(league.m_openingDay, month, dayOfMonth);
    league.m_month = static_cast<int16_t>(month);
    league.m_dayOfMonth = static_cast<int16_t>(dayOfMonth);
    league.m_weekday = static_cast<int16_t>(WeekdayOf(year, month, dayOfMonth));
    league.m_gameCounter = 1;
    league.m_teamCount = TEMPLATE_CLUBS;
    league.m_subLeagueCount = 2;
    league.m_activeRosterLimit = 25;
    league.m_leagueMode = replay ? 1 : 0;
    league.m_financialSystem = 1;
    league.m_offseasonPhase = 1;
    league.m_playoffRounds = 3;
    for (int r = 0; r < 3; ++r) {
        league.m_bestOf[r] = static_cast<uint8_t>(kBestOf[r]);
        TextToField(kRoundNames[r], league.m_roundNames[r], sizeof league.m_roundNames[r]);
    }
    TextToField("Iron Arm Award", league.m_pitcherAwardName, sizeof league.m_pitcherAwardName);
    TextToField("Golden Lumber Award", league.m_batterAwardName, sizeof league.m_batterAwardName);
    league.m_simOptions[SIMOPT_NOTICE_INJURIES] = 1;
    league.m_simOptions[SIMOPT_NOTICE_TRADE_OFFERS] = 1;
    league.m_simOptions[SIMOPT_GAME_LOGS] = 1;
    std::copy(std::begin(kHallOfFameThresholds), std::end(kHallOfFameThresholds), league.m_hallOfFameThresholds);
    league.m_hallOfFameAvg = .300;
    league.m_hallOfFameEra = 3.00;
    league.m_simMinors = 1;
    league.m_cashMaximum = CASH_MAXIMUM;

    int team = 1;
    for (int s = 0; s < 2; ++s) {
        const CTemplateSubLeague& from = kSubLeagues[s];
        CSubLeague& sub = league.m_subLeagues[s];
        TextToField(from.name, sub.m_name, sizeof sub.m_name);
        TextToField(from.abbreviation, sub.m_abbreviation, sizeof sub.m_abbreviation);
        sub.m_firstTeam = static_cast<uint8_t>(team);
        for (int d = 0; d < 3; ++d) {
            TextToField(kDivisionNames[d], sub.m_divisionNames[d], sizeof sub.m_divisionNames[d]);
            for (int k = 0; k < from.divisionSizes[d]; ++k) sub.m_teams[d][k] = static_cast<uint8_t>(team++);
        }
        sub.m_lastTeam = static_cast<uint8_t>(team - 1);
        sub.m_divisionCount = 3;
        sub.m_designatedHitter = static_cast<uint8_t>(from.useDh);
        sub.m_option = 1;  // in-game injuries in the first entry, computer trades in the second
    }

}

void WriteParks() {
    for (int p = 1; p <= TEMPLATE_PARKS; ++p) TemplateParkRecord(p).Write(p);
}

void WriteClubs() {
    for (int n = 1; n <= TEMPLATE_CLUBS; ++n) {
        const CTemplateClub& from = kTemplateClubs[n - 1];
        CTeam team;
        CTeamRecord& r = team.m_record;
        TextToField(from.city, r.m_name, sizeof r.m_name);
        TextToField(from.nickname, r.m_nickname, sizeof r.m_nickname);
        TextToField(CityAbbreviation(from.city), r.m_abbreviation, 3);
        r.m_teamNumber = static_cast<uint8_t>(n);
        r.m_homePark = static_cast<uint8_t>(n);
        r.m_rotationSize = 5;
        r.m_nextStarter = 1;
        r.m_subLeague = n <= FirstSubLeagueClubs() ? 0 : 1;
        r.m_useDh = static_cast<uint8_t>(kSubLeagues[r.m_subLeague].useDh);
        r.m_marketSize = static_cast<uint8_t>(from.marketSize);
        r.m_fanLoyalty = static_cast<uint8_t>(from.fanLoyalty);
        r.m_cash = from.cashMillions * 250000;
        r.m_ticketPrice = 10 + from.marketSize;
        r.m_lastAttendance = 1200000 + 180000 * from.marketSize;
        r.m_lastAttendanceRevenue = r.m_lastAttendance * r.m_ticketPrice;
        r.m_lastBroadcastRevenue = 8000000 + 4000000 * from.marketSize;
        r.m_lastMerchRevenue = 2000000 + 1000000 * from.marketSize;
        team.WriteRecord(n);
    }
}

bool Schedule() {
    CScheduleGeneration generation;
    return generation.GenerateSeason() == ScheduleRefusal::None;
}

// The smallest squad a minor-league level is left with.
constexpr int MINOR_SQUAD = 8;

bool HasMinorSquads(const CTeam& team) {
    return team.CountA() >= MINOR_SQUAD && team.CountAa() >= MINOR_SQUAD && team.CountAaa() >= MINOR_SQUAD;
}

// Generated players fill what each minor level lacks. The computer manager then moves the real
// players who are not on the active roster down among them, which can leave the lowest level
// short: it is filled again until every level has its squad.
void FillOrganisations() {
    for (int n = 1; n <= TEMPLATE_CLUBS; ++n) {
        CTeam team;
        team.ReadRecord(n);
        for (int pass = 0; pass < 3 && (pass == 0 || !HasMinorSquads(team)); ++pass) FillMinorsWithFictionalPlayers(&team);
        team.WriteRecord(n);
    }
}

// How much the real season used a player: the plate appearances of a batter, the batters a
// pitcher faced.
int RealUse(const CPlayer& player) {
    return player.m_isPitcher ? player.m_pitReal.m_battersFaced : player.m_batReal.m_plateAppearances;
}

// The club's real players who pass the test, most used first.
template <class Test>
std::vector<CPlayer*> RealPlayersByUse(CTeam& team, Test test) {
    team.BuildOrganisationList();
    std::vector<CPlayer*> players;
    for (int i = 0; i < team.m_players.GetSize(); ++i) {
        CPlayer* player = team.m_players.GetItem<CPlayer>(i);
        if (player->HasRealSeason() && test(*player)) players.push_back(player);
    }
    std::stable_sort(players.begin(), players.end(),
                     [](const CPlayer* a, const CPlayer* b) { return RealUse(*a) > RealUse(*b); });
    return players;
}

}  // namespace

// The import hands its center fielders left, center and right field in turn over the whole
// league, so that a club could have all its outfielders at one corner and a made-up minor
// leaguer its only man at another. Each club's three most used outfielders take the places their
// real fielding makes most likely: center field the one who caught the most balls a game, right
// field the stronger arm (assists a game) of the other two, left field the third; the rest take
// left, center and right field in turn.
void SpreadOutfielders(CTeam& team) {
    std::vector<CPlayer*> outfielders =
        RealPlayersByUse(team, [](const CPlayer& p) { return !p.m_isPitcher && p.m_position >= 7 && p.m_position <= 9; });
    const auto perGame = [](const CPlayer* p, int count) {
        const CFieldingLine& line = p->m_fieldingReal[8 - 1];
        return line.m_games != 0 ? double(count) / line.m_games : 0.0;
    };
    const auto putouts = [&](const CPlayer* p) { return perGame(p, p->m_fieldingReal[8 - 1].m_putouts); };
    const auto assists = [&](const CPlayer* p) { return perGame(p, p->m_fieldingReal[8 - 1].m_assists); };
    const size_t regulars = std::min<size_t>(outfielders.size(), 3);
    // The three regulars in the order left, center, right.
    std::stable_sort(outfielders.begin(), outfielders.begin() + regulars,
                     [&](const CPlayer* a, const CPlayer* b) { return putouts(a) > putouts(b); });
    if (regulars >= 2) std::swap(outfielders[0], outfielders[1]);
    if (regulars == 3 && assists(outfielders[0]) > assists(outfielders[2])) std::swap(outfielders[0], outfielders[2]);
    for (size_t k = 0; k < outfielders.size(); ++k) {
        CPlayer& player = *outfielders[k];
        const int position = 7 + static_cast<int>(k % 3);
        if (player.m_position == position) continue;
        player.m_fieldingPct[position] = player.m_fieldingPct[player.m_position];
        player.m_position = static_cast<int16_t>(position);
        player.ComputeValues();
    }
}

namespace {

// What the computer manager carries: fourteen position players, five starters and six relievers.
constexpr int ACTIVE_POSITION_PLAYERS = 14;
constexpr int ACTIVE_PITCHERS = 11;

// The opening day's active roster: the club's real players by their real use; whom it leaves
// out goes down to the first minor level with room.
void PlaceRealPlayersActive(CTeam& team) {
    std::vector<CPlayer*> chosen = RealPlayersByUse(team, [](const CPlayer& p) { return !p.m_isPitcher; });
    chosen.resize(std::min<size_t>(chosen.size(), ACTIVE_POSITION_PLAYERS));
    std::vector<CPlayer*> pitchers = RealPlayersByUse(team, [](const CPlayer& p) { return p.m_isPitcher != 0; });
    pitchers.resize(std::min<size_t>(pitchers.size(), ACTIVE_PITCHERS));
    chosen.insert(chosen.end(), pitchers.begin(), pitchers.end());

    const CRosterSection active = LevelSlots(LEVEL_ACTIVE);
    std::vector<int> wasActive;
    for (int slot = active.m_first; slot < active.m_first + active.m_count; ++slot)
        if (team.m_record.m_rosterSlots[slot] != 0) wasActive.push_back(team.m_record.m_rosterSlots[slot]);
    ClearSection(team.m_record, active);
    for (CPlayer* player : chosen) {
        team.RemoveFromLevels(player->m_playerId, false);
        PutInFirstEmptySlot(team.m_record, active, player->m_playerId);
    }
    for (int id : wasActive) {
        if (team.PlayerLevel(id) != LEVEL_NONE) continue;
        for (int level : {LEVEL_AAA, LEVEL_AA, LEVEL_A})
            if (PutInFirstEmptySlot(team.m_record, LevelSlots(level), id)) break;
    }
    team.AutoPitchingStaff(true);
    team.AutoDepthCharts(true);
    team.AutoLineups(true);
}

// Made-up players take no part in the real season: a replay's computer managers use them only
// where its real players leave a place, and every league's prefer real relievers to them.
void MarkMadeUpPlayers() {
    for (int k = 0; k < g_players.GetSize(); ++k) {
        CPlayer* player = g_players.GetItem<CPlayer>(k);
        if (player->HasRealSeason() || !player->m_inRealSeason) continue;
        player->m_inRealSeason = 0;
        player->ComputeValues();
    }
}

// The clubs' outfielders spread, their minor levels filled with made-up players, and each
// opening-day roster made of the club's real players.
void FormClubs() {
    for (int n = 1; n <= TEMPLATE_CLUBS; ++n) {
        CTeam team;
        team.ReadRecord(n);
        SpreadOutfielders(team);
    }
    FillOrganisations();
    MarkMadeUpPlayers();
    for (int n = 1; n <= TEMPLATE_CLUBS; ++n) {
        CTeam team;
        team.ReadRecord(n);
        PlaceRealPlayersActive(team);
        team.WriteRecord(n);
    }
}

bool WriteEmptyRecordBook() {
    CFile file;
    if (!file.Open(LeagueFilePath("records.dat"), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary)) return false;
    const std::vector<char> zeros(RECORD_BOOK_FILE_SIZE, 0);
    return file.Write(zeros.data(), RECORD_BOOK_FILE_SIZE);
}

}  // namespace

void DayToDate(int dayNumber, int& month, int& dayOfMonth) {
    static constexpr int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    month = 1;
    dayOfMonth = dayNumber;
    while (month < 12 && dayOfMonth > kLengths[month - 1]) dayOfMonth -= kLengths[month++ - 1];
}

int WeekdayOf(int year, int month, int dayOfMonth) {
    static constexpr int kMonthOffsets[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    if (month < 3) --year;
    const int sundayFirst = (year + year / 4 - year / 100 + year / 400 + kMonthOffsets[month - 1] + dayOfMonth) % 7;
    return sundayFirst == 0 ? 7 : sundayFirst;
}

bool WriteLeagueTemplate(const char* folder, int year, bool replay, const CString& database) {
    g_leagueName = folder;
    // The files are made empty first, so that they carry the names a league folder shows
    // whatever spelling the writers use.
    for (const char* file : kLeagueFiles) {
        DeleteFileAt(LeagueFilePath(file));
        if (FILE* empty = OpenTextFile(LeagueFilePath(file), "wb")) fclose(empty);
    }
    g_players.DeleteAll();
    CLeague* previous = g_league;
    auto* league = new CLeague;
    g_league = league;

    SetLeagueRecord(*league, year, replay);
    WriteCalendar(year);
    WriteParks();
    WriteClubs();
    bool written = Schedule();

    WritePlayerCount(0);
    written = ImportSeasonPlayers(database, year, nullptr) && written;
    league->RecalculateTotals();
    if (!replay) {
        // In a career league every player may be used; the values follow.
        for (int k = 0; k < g_players.GetSize(); ++k) {
            CPlayer* player = g_players.GetItem<CPlayer>(k);
            player->m_inRealSeason = 1;
            player->ComputeValues();
        }
    }
    FormClubs();
    written = WriteAllPlayers() && written;
    written = WriteEmptyRecordBook() && written;
    written = league->WriteFile() && written;

    g_players.DeleteAll();
    g_league = previous;
    delete league;
    return written;
}
