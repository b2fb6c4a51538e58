#pragma once
// A small league for games: a program folder in the temporary folder with one league folder, two clubs of
// 25 players with the average ratings of the 2000 season, a neutral park and the 2000 league
// totals. Used by the game tests and by the game benchmark (no test framework needed here).
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/Helpers.h"
#include "core/SimulationState.h"
#include "model/League.h"
#include "model/ParkRecord.h"
#include "model/Player.h"
#include "model/Team.h"
#include "platform/Paths.h"
#include "tests/TempFolder.h"

namespace game_fixture {

// The major leagues of 2000 (both leagues together): AB, H, 2B, 3B, HR, BB, K, HBP, SF.
constexpr int kAtBats = 167290;
constexpr int kHits = 45246;
constexpr int kDoubles = 8901;
constexpr int kTriples = 952;
constexpr int kHomeRuns = 5693;
constexpr int kWalks = 18237;
constexpr int kStrikeouts = 31356;
constexpr int kHitByPitch = 1573;
constexpr int kSacrificeFlies = 1514;
constexpr int kPlateAppearances = kAtBats + kWalks + kHitByPitch + kSacrificeFlies;

constexpr int kPlayersPerTeam = 25;
constexpr int kPitchersPerTeam = 12;
constexpr int kStartersPerTeam = 5;

// Per 550 at-bats (or batters faced) at the league's rates.
inline int Per550(int count, int of) { return int(count * 550.0 / of + 0.5); }

inline void SetLeagueTotals(CLeague& league) {
    league.m_leagueAvg = double(kHits) / kAtBats;
    const int32_t totals[9] = {kAtBats, kPlateAppearances, kHits, kDoubles, kTriples, kHomeRuns, kWalks, kStrikeouts,
                               kHitByPitch};
    std::memcpy(league.m_leagueTotals, totals, sizeof totals);
}

// An average hitter's line and an average pitcher's line, the same against either hand.
inline void GiveAverageRatings(CPlayer& p) {
    const double avg = double(kHits) / kAtBats;
    const int hits = int(avg * 550 + 0.5);
    for (CBattingLine* line : {&p.m_batRatingVsLhp, &p.m_batRatingVsRhp}) {
        line->m_avg = avg;
        line->m_doubles = uint8_t(hits * double(kDoubles) / kHits + 0.5);
        line->m_triples = uint8_t(hits * double(kTriples) / kHits + 0.5);
        line->m_homeRuns = uint8_t(hits * double(kHomeRuns) / kHits + 0.5);
        line->m_walks = uint8_t(Per550(kWalks, kAtBats));
        line->m_strikeouts = uint16_t(Per550(kStrikeouts, kAtBats));
        line->m_hitByPitch = uint8_t(Per550(kHitByPitch, kAtBats));
    }
    for (CPitchingLine* line : {&p.m_pitRatingVsLhb, &p.m_pitRatingVsRhb}) {
        line->m_oppAvg = avg;
        line->m_doubles = uint8_t(hits * double(kDoubles) / kHits + 0.5);
        line->m_triples = uint8_t(hits * double(kTriples) / kHits + 0.5);
        line->m_homeRuns = uint8_t(hits * double(kHomeRuns) / kHits + 0.5);
        line->m_walks = uint8_t(Per550(kWalks, kAtBats));
        line->m_strikeouts = uint16_t(Per550(kStrikeouts, kAtBats));
        line->m_hitBatsmen = uint8_t(Per550(kHitByPitch, kAtBats));
        line->m_wildPitches = 6;
        line->m_balks = 1;
    }
    p.m_pitRating.m_hitBatsmen = uint8_t(Per550(kHitByPitch, kAtBats));
    p.RatingLinesChanged();
}

// Player k (0..24) of a club: 0-8 the lineup (C, 1B, 2B, 3B, SS, LF, CF, RF, DH), 9-12 the
// bench, 13-24 pitchers (13-17 the rotation).
inline CPlayer* MakePlayer(int id, int team, int k) {
    CPlayer* p = new CPlayer;
    p->m_playerId = int16_t(id);
    const std::string last = "Player" + std::to_string(id);
    const std::string first = "T" + std::to_string(team);
    TextToField(last.c_str(), p->m_lastName, sizeof p->m_lastName);
    TextToField(first.c_str(), p->m_firstName, sizeof p->m_firstName);
    p->m_bats = k % 3 == 1 ? 'L' : k % 3 == 2 ? 'S' : 'R';
    p->m_throws = k % 4 == 3 ? 'L' : 'R';
    p->m_age = 28;
    const bool pitcher = k >= 13;
    p->m_isPitcher = pitcher;
    p->m_position = int16_t(pitcher ? 1 : k < 8 ? k + 2 : k == 8 ? 10 : 2 + k % 8);
    p->m_speed = 3;
    p->m_stealing = 2;
    p->m_buntForHit = 2;
    p->m_sacrificeBunt = 3;
    p->m_injuryRating = 1;
    p->m_catcherArm = 3;
    p->m_outfieldArm = 3;
    p->m_passedBalls = 5;
    for (int pos = 1; pos <= 9; ++pos) {
        p->m_range[pos] = uint8_t(pos == p->m_position ? 3 : pitcher ? 0 : 1);
        p->m_fieldingPct[pos] = 0.980;
    }
    if (pitcher) {
        p->m_role = uint8_t(k < 13 + kStartersPerTeam ? 1 : k == 24 ? 3 : 2);
        p->m_starterDuration = uint8_t(k < 13 + kStartersPerTeam ? 3 : 0);
        p->m_relieverDuration = uint8_t(k < 13 + kStartersPerTeam ? 0 : 2);
        p->m_groundballPct = 45;
        p->m_holdingRunners = 2;
    }
    GiveAverageRatings(*p);
    p->DeriveRatings(false, true, nullptr);
    p->ComputeEraGrade();
    p->ComputeActualGrades();
    p->ComputeValues();
    return p;
}

inline void FillTeam(CTeam& team, int number, int firstId) {
    CTeamRecord& r = team.m_record;
    r = CTeamRecord{};
    r.m_teamNumber = uint8_t(number);
    const std::string name = "Club" + std::to_string(number);
    std::strncpy(r.m_name, name.c_str(), sizeof r.m_name - 1);
    std::strncpy(r.m_abbreviation, ("C" + std::to_string(number)).c_str(), sizeof r.m_abbreviation - 1);
    r.m_homePark = 1;
    r.m_rotationSize = kStartersPerTeam;
    r.m_nextStarter = 1;
    r.m_spotStartPct = 10;
    r.m_marketSize = 5;
    r.m_fanLoyalty = 4;
    for (int k = 0; k < kPlayersPerTeam; ++k) {
        r.m_rosterSlots[k] = uint16_t(firstId + k);
        r.m_rosterSlots[250 + k] = uint16_t(firstId + k);
    }
    // Rotation, two mop-up men, two middle relievers, two setup men and the closer.
    constexpr int kStaffSlot[kPitchersPerTeam] = {0, 1, 2, 3, 4, 5, 6, 8, 9, 12, 13, 16};
    for (int s = 0; s < kPitchersPerTeam; ++s) r.m_staff[kStaffSlot[s]] = uint16_t(firstId + 13 + s);
    for (int chart = 0; chart < 4; ++chart) {
        const bool dh = chart % 2 == 1;
        for (int slot = 0; slot < 9; ++slot) {
            CLineupEntry& entry = r.m_lineups[chart][slot];
            if (slot == 8 && !dh) continue;
            entry.m_playerId = uint16_t(firstId + slot);
            entry.m_position = uint8_t(slot < 8 ? slot + 2 : 10);
        }
    }
}

// A park of average factors and dimensions as park n of Park.dat.
inline void WriteNeutralPark(int number) {
    CParkRecord park{};
    std::strcpy(park.m_name, "Neutral Park");
    const int16_t distances[7] = {330, 375, 400, 405, 400, 375, 330};
    for (int d = 0; d < 7; ++d) {
        park.m_distances[d] = distances[d];
        park.m_wallHeights[d] = 10;
    }
    park.m_avgFactor = park.m_homeRunFactor = park.m_avgFactorVsRight = park.m_doublesFactor = 100;
    park.m_triplesFactor = park.m_homeRunFactorVsRight = park.m_avgFactorVsLeft = park.m_homeRunFactorVsLeft = 100;
    park.m_capacity = 45000;
    park.Write(number);
}

// A new program folder in the temporary folder holding the league folder (with its box, news and exchange
// folders) as the active league, and a fresh g_league. Returns the program folder (ending in
// '/'), empty when it could not be made.
inline std::string CreateLeagueFolder(const char* leagueName) {
    const std::string folder = MakeTempFolder("gamefixture");
    if (folder.empty()) return std::string();
    const std::string root = folder + "/";
    g_programFolder = root.c_str();
    g_leagueName = leagueName;
    MakeFolder(g_programFolder + g_leagueName);
    for (const char* folder : {"box", "news", "EXPIMP"}) MakeFolder(LeagueFilePath(folder));
    delete g_league;
    g_league = new CLeague;
    return root;
}

// Players 1.. of clubs 1..teams, kPlayersPerTeam each, into g_players and players.dat.
inline void WriteClubPlayers(int teams) {
    g_players.DeleteAll();
    for (int team = 1; team <= teams; ++team)
        for (int k = 0; k < kPlayersPerTeam; ++k) g_players.Add(MakePlayer(g_players.GetSize() + 1, team, k));
    WriteAllPlayers();
}

// Creates the program folder and league, fills g_league and g_players and writes the league's
// files. Returns the program folder (ending in '/').
inline std::string CreateLeague(bool useDH) {
    const std::string root = CreateLeagueFolder("FIXTURE.LG");
    if (root.empty()) return root;
    CLeague& league = *g_league;
    std::strcpy(league.m_name, "Fixture");
    league.m_teamCount = 2;
    league.m_subLeagueCount = 1;
    league.m_activeRosterLimit = 25;
    league.m_gamesPerSeason = 162;
    league.m_month = 5;
    league.m_dayOfMonth = 10;
    league.m_year = 2000;
    league.m_currentDay = 30;
    league.m_allStarDay = 100;
    SetLeagueTotals(league);
    league.WriteFile();
    g_simulating = 0;

    WriteClubPlayers(2);

    for (int number = 1; number <= 2; ++number) {
        CTeam team;
        FillTeam(team, number, 1 + (number - 1) * kPlayersPerTeam);
        team.m_record.m_useDh = useDH ? 1 : 0;
        team.WriteRecord(number);
    }
    WriteNeutralPark(1);
    return root;
}

inline void RemoveLeague(const std::string& root) {
    g_players.DeleteAll();
    delete g_league;
    g_league = nullptr;
    std::error_code ignored;
    if (!root.empty()) std::filesystem::remove_all(root, ignored);
}

}  // namespace game_fixture
