/*
 * Builds a small, fixed league in memory and on disk so that report writers can be run and their
 * output compared with golden texts. SetUp puts the fixture's own league, players and injury types
 * behind the globals the reports read, then fills league, clubs and team 1 in that order and saves
 * the team records last. Tests add players with NewPlayer or NewPitcher, run a writer, and read
 * the result back through ReportText or ExpectGolden. TearDown hands the globals back. Ids, roster
 * slots and statistics follow from the order of the build calls, so a change in that order shows
 * up in the expected texts.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/Helpers.h"
#include "model/InjuryType.h"
#include "model/League.h"
#include "model/Player.h"
#include "model/Team.h"
#include "model/TempLeagueFolder.h"
#include "platform/Paths.h"
#include "reports/ReportFile.h"
#include "tests/GoldenFile.h"

// A small league written to a temporary folder for the report writers:
// - "Eastern League" with three divisions (East: teams 1 and 2, Central: 3 and 4, West: 5)
//   and "Western League" without divisions; the date is Tuesday, 6/13/2000.
// - Team 1 "Bayside Gulls" holds a player of every roster group, minor leaguers at AAA, AA
//   and A, and four disabled-list players; the other clubs hold only their records.
// - Two diagnoses in the injury table.
// Every team is written to Teams.dat; players live in g_players.
class ReportFixture : public TempLeagueFolder {
protected:
    // The globals are taken over before anything is built, because AddInjuryType and NewPlayer
    // number their entries by the current size of the global arrays. A derived fixture calls this
    // first and then adds its own players, whose ids start at 20.
    void SetUp() override {
        TempLeagueFolder::SetUp();
        // The report file goes into this folder; without it every writer returns false.
        ASSERT_TRUE(MakeFolder(LeagueFilePath("news")));
        m_savedLeague = g_league;
        g_league = &m_league;
        // The list must be empty here, or the first player built would not get id 1 and the ids
        // noted in BuildBayside would shift.
        g_players.DeleteAll();
        for (int i = 0; i < g_injuryTypes.GetSize(); ++i) m_savedInjuryTypes.Add(g_injuryTypes.GetAt(i));
        // RemoveAll, not DeleteAll: the entries are now listed in m_savedInjuryTypes and return to
        // the global array in TearDown.
        g_injuryTypes.RemoveAll();
        AddInjuryType("Sprained ankle");
        AddInjuryType("Torn hamstring");
        BuildLeague();
        BuildTeams();
        BuildBayside();
        // Saved last because BuildBayside still fills team 1's names and roster slots. A test that
        // changes a record afterwards has to write it again for Teams.dat to show it.
        for (int n = 1; n <= 5; ++n) ASSERT_TRUE(m_teams[n].WriteRecord(n));
    }
    // Undoes SetUp in reverse: the entries made for the test are deleted first, then the earlier
    // ones return. Players a test added through NewPlayer go with the rest of g_players.
    void TearDown() override {
        g_players.DeleteAll();
        g_injuryTypes.DeleteAll();
        for (int i = 0; i < m_savedInjuryTypes.GetSize(); ++i) g_injuryTypes.Add(m_savedInjuryTypes.GetAt(i));
        // Empties the holding array without deleting, so the entries handed back are listed in the
        // global array alone.
        m_savedInjuryTypes.RemoveAll();
        // m_league ends with the fixture object, so the global pointer must not keep pointing at
        // it.
        g_league = m_savedLeague;
        TempLeagueFolder::TearDown();
    }

    static void AddInjuryType(const char* name) {
        auto* type = new CInjuryType();
        std::strcpy(type->m_name, name);
        // Numbers count from 1 and are taken before the entry is added: the ankle becomes 1, the
        // hamstring 2. The injury types given to the disabled players in BuildBayside refer to
        // these numbers.
        type->m_number = g_injuryTypes.GetSize() + 1;
        g_injuryTypes.Add(type);
    }

    void BuildLeague() {
        std::strcpy(m_league.m_name, "Test League");
        // The weekday is stored, not worked out from the date; 2 is the value that the date
        // heading shows as Tuesday.
        m_league.m_weekday = 2;
        m_league.m_month = 6;
        m_league.m_dayOfMonth = 13;
        m_league.m_year = 2000;
        m_league.m_gamesPerSeason = 162;
        m_league.m_teamCount = 5;
        m_league.m_subLeagueCount = 2;
        CSubLeague& east = m_league.m_subLeagues[0];
        std::strcpy(east.m_name, "Eastern League");
        east.m_divisionCount = 3;
        const char* divisions[] = {"East", "Central", "West"};
        // Rows are divisions and entries are team numbers. The 0 fills the second place of West,
        // which has only team 5.
        const int teams[3][2] = {{1, 2}, {3, 4}, {5, 0}};
        for (int d = 0; d < 3; ++d) {
            std::strcpy(east.m_divisionNames[d], divisions[d]);
            for (int k = 0; k < 2; ++k) east.m_teams[d][k] = static_cast<uint8_t>(teams[d][k]);
        }
        std::strcpy(m_league.m_subLeagues[1].m_name, "Western League");
    }

    // Standings as the daily pass leaves them, and season totals of the three blocks.
    struct CStanding {
        const char* name;
        const char* nickname;
        int wins, losses;
        int place;
        double gamesBehind;
        // The reports show 1000 as "-" and 0 as "*", and any other number as it is, so Lakeshore's
        // -3 prints with its sign.
        int magic;
    };
    void BuildTeams() {
        // Row n - 1 belongs to team n. Games behind agree with the records: Bayside at 7-5 trails
        // Harbor City at 12-1 by ((12 - 7) + (5 - 1)) / 2 = 4.5, and Riverton trails Northfield by
        // 1. Anyone changing wins or losses has to adjust place and games behind by hand.
        const CStanding standings[] = {
            {"Bayside", "Gulls", 7, 5, 2, 4.5, 1000},          {"Harbor City", "Pilots", 12, 1, 1, 0, 0},
            {"Northfield", "Miners", 7, 5, 1, 0, 149},         {"Riverton", "Otters", 6, 6, 2, 1, 1000},
            {"Lakeshore Mountaineers", "Bears", 5, 7, 1, 0, -3},
        };
        for (int n = 1; n <= 5; ++n) {
            const CStanding& s = standings[n - 1];
            CTeamRecord& r = m_teams[n].m_record;
            r.m_teamNumber = static_cast<uint8_t>(n);
            std::strcpy(r.m_name, s.name);
            std::strcpy(r.m_nickname, s.nickname);
            r.m_wins = static_cast<uint8_t>(s.wins);
            r.m_losses = static_cast<uint8_t>(s.losses);
            r.m_gamesPlayed = static_cast<uint8_t>(s.wins + s.losses);
            // The cast keeps this from being an integer division, which would give 0 for every
            // club here. Each row needs at least one game.
            r.m_winPct = double(s.wins) / (s.wins + s.losses);
            r.m_divisionPosition = static_cast<uint8_t>(s.place);
            r.m_gamesBehind = s.gamesBehind;
            r.m_magicNumber = static_cast<int16_t>(s.magic);
            r.m_homeWins = static_cast<uint8_t>(s.wins / 2);
            r.m_homeLosses = static_cast<uint8_t>(s.losses / 2);
            // The road takes what the rounded-down home half leaves, so both add up to the record:
            // Bayside's 7-5 splits into 3-2 at home and 4-3 away.
            r.m_roadWins = static_cast<uint8_t>(s.wins - s.wins / 2);
            r.m_roadLosses = static_cast<uint8_t>(s.losses - s.losses / 2);
            r.m_oneRunWins = static_cast<uint8_t>(n);
            r.m_oneRunLosses = 1;
            r.m_extraInningWins = static_cast<uint8_t>(n % 2);
            r.m_extraInningLosses = 2;
            // The one win left out here is the win against left-handers below, so the two splits
            // together give the full record.
            r.m_winsVsRhp = static_cast<uint8_t>(s.wins - 1);
            r.m_lossesVsRhp = static_cast<uint8_t>(s.losses);
            r.m_winsVsLhp = 1;
            // Every club has played at least 12 games, so all ten entries are filled. Bayside with
            // 7 wins gets five 2s and then five 1s; Harbor City with 12 wins gets ten 2s.
            for (int k = 0; k < 10 && k < s.wins + s.losses; ++k) r.m_lastTen[k] = k < s.wins - 2 ? 2 : 1;
            CTeamBattingTotals& b = r.m_teamBatting;
            // The figures step with the team number so that clubs differ and sorts have a definite
            // order: batting average is highest for team 5, ERA lowest for team 1. Rates are set
            // apart from the counts, so team 1's .255 is not 102 hits divided by 401 at-bats.
            b.m_avg = 0.250 + n * 0.005;
            b.m_obp = 0.320 + n * 0.004;
            b.m_slg = 0.400 + n * 0.011;
            b.m_atBats = static_cast<uint16_t>(400 + n);
            b.m_hits = static_cast<uint16_t>(100 + 2 * n);
            b.m_homeRuns = static_cast<uint16_t>(10 + n);
            b.m_runs = static_cast<uint16_t>(50 + n);
            b.m_doubles = 20;
            b.m_triples = static_cast<uint16_t>(n);
            b.m_walks = 40;
            b.m_strikeouts = static_cast<uint16_t>(70 + n);
            CTeamPitchingTotals& p = r.m_teamPitching;
            p.m_era = 3.5 + n * 0.25;
            p.m_oppAvg = 0.240 + n * 0.003;
            p.m_wins = static_cast<uint16_t>(s.wins);
            p.m_losses = static_cast<uint16_t>(s.losses);
            p.m_saves = static_cast<uint16_t>(n);
            p.m_inningsPitched = static_cast<uint16_t>(107 + n);
            // Outs beyond the whole innings stay within 0 to 2: team 1 has 108.1 innings, team 3
            // has 110.0.
            p.m_inningsThirds = static_cast<uint16_t>(n % 3);
            p.m_hits = static_cast<uint16_t>(98 + n);
            p.m_earnedRuns = static_cast<uint16_t>(40 + n);
            p.m_walks = 35;
            p.m_strikeouts = static_cast<uint16_t>(80 + n);
            CTeamFieldingTotals& f = r.m_teamFielding;
            f.m_putouts = static_cast<uint16_t>(324 + n);
            f.m_assists = static_cast<uint16_t>(120 + n);
            f.m_errors = static_cast<uint16_t>(n);
            // Needs the three counts above. For team 1 it is 325 + 121 + 1 = 447, which makes the
            // fielding percentage 446 / 447, or .998.
            f.m_totalChances = static_cast<uint16_t>(f.m_putouts + f.m_assists + f.m_errors);
            f.m_fieldingPct = double(f.m_putouts + f.m_assists) / f.m_totalChances;
            f.m_doublePlays = static_cast<uint16_t>(8 + n);
        }
        // Team 3 has not lost at all in the field.
        m_teams[3].m_record.m_teamFielding.m_errors = 0;
        m_teams[3].m_record.m_teamFielding.m_totalChances = 447;
        m_teams[3].m_record.m_teamFielding.m_fieldingPct = 1.0;
    }

    // A player of g_players with the next id.
    CPlayer* NewPlayer(const char* first, const char* last, int position) {
        auto* player = new CPlayer();
        // Taken before the player is added, so ids run from 1 without gaps and equal the list
        // index plus one. Roster slots store this id, where 0 means an empty slot.
        player->m_playerId = static_cast<int16_t>(g_players.GetSize() + 1);
        TextToField(first, player->m_firstName, sizeof player->m_firstName);
        TextToField(last, player->m_lastName, sizeof player->m_lastName);
        player->m_position = static_cast<int16_t>(position);
        player->m_isPitcher = position == 1;
        player->m_bats = 'R';
        player->m_throws = 'R';
        player->m_age = 27;
        player->m_experienceYears = 5;
        player->m_uniformNumber = static_cast<int16_t>(10 + g_players.GetSize());
        player->m_birthMonth = 4;
        player->m_birthDay = 1;
        player->m_birthYear = 1973;
        // From here g_players owns the player; the returned pointer is for filling in further
        // fields and holds until the list is cleared.
        g_players.Add(player);
        return player;
    }
    CPlayer* NewPitcher(const char* first, const char* last, int role, int value) {
        // Position 1 is what makes NewPlayer set the pitcher flag.
        CPlayer* player = NewPlayer(first, last, 1);
        player->m_role = static_cast<uint8_t>(role);
        player->m_value = static_cast<uint16_t>(value);
        return player;
    }
    // Into team 1's organisation and at a level: 1 active, 2 AAA, 3 AA, 4 A, 5 disabled list.
    void Sign(const CPlayer* player, int level) {
        // Indexed by level; entry 0 is only a filler, since a level outside 1 to 5 enters the
        // organisation and nothing else.
        constexpr int kFirstSlot[] = {0, 250, 400, 350, 300, 450};
        // Every signed player takes an organisation slot besides the one for his level. Park, the
        // tenth signed and first at AAA, lands in slots 9 and 400.
        PutInSlots(0, 250, player->m_playerId);
        if (level >= 1 && level <= 5) PutInSlots(kFirstSlot[level], level == 5 ? 20 : 50, player->m_playerId);
    }
    void PutInSlots(int first, int count, int id) {
        uint16_t* slots = m_teams[1].m_record.m_rosterSlots;
        for (int slot = first; slot < first + count; ++slot) {
            // The first empty slot is taken, so each block keeps the order of signing. Tests
            // compare the working lists with the slots in this order.
            if (slots[slot] == 0) {
                slots[slot] = static_cast<uint16_t>(id);
                return;
            }
        }
        FAIL() << "no free slot";
    }

    static void SetBatting(CPlayer* p, int games, int atBats, int hits, int homeRuns, int walks) {
        CBattingTotals& s = p->m_batSeason;
        s.m_games = s.m_gamesStarted = static_cast<uint8_t>(games);
        s.m_atBats = static_cast<uint16_t>(atBats);
        s.m_hits = static_cast<uint16_t>(hits);
        s.m_homeRuns = static_cast<uint8_t>(homeRuns);
        s.m_walks = static_cast<uint8_t>(walks);
        // Set before on-base percentage, which divides by it, so at-bats and walks must not both
        // be 0.
        s.m_plateAppearances = static_cast<uint16_t>(atBats + walks);
        s.m_doubles = static_cast<uint8_t>(hits / 5);
        s.m_rbi = static_cast<uint8_t>(homeRuns * 3 + 2);
        s.m_runs = static_cast<uint8_t>(homeRuns * 2 + 3);
        s.m_strikeouts = static_cast<uint16_t>(atBats / 5);
        // Each hit counts one base, a double one more and a home run three more. The catcher's 11
        // hits with 2 doubles and 2 home runs make 11 + 2 + 6 = 19, a slugging of 19 / 40 = .475.
        s.m_totalBases = static_cast<uint16_t>(hits + s.m_doubles + 3 * homeRuns);
        s.m_avg = atBats ? double(hits) / atBats : 0;
        s.m_obp = double(hits + walks) / s.m_plateAppearances;
        s.m_slg = atBats ? double(s.m_totalBases) / atBats : 0;
        // Fixed figures, the same for every batter whatever his line; they only give the report
        // columns something to print.
        s.m_runsCreated = 12.34;
        s.m_runsCreated27 = 5.67;
        s.m_isolatedPower = s.m_slg - s.m_avg;
        s.m_totalAverage = 0.789;
        // Split lines: against right-handers all of it, at home and in May half of it.
        CBattingLine line{};
        line.m_games = s.m_games;
        line.m_atBats = s.m_atBats;
        line.m_hits = s.m_hits;
        line.m_homeRuns = s.m_homeRuns;
        line.m_walks = s.m_walks;
        line.m_plateAppearances = s.m_plateAppearances;
        line.m_strikeouts = s.m_strikeouts;
        line.m_avg = s.m_avg;
        line.m_obp = s.m_obp;
        line.m_slg = s.m_slg;
        // All four splits receive the same full season line, so they are not parts that add up to
        // it.
        p->m_batVsRhp = line;
        p->m_batHome = line;
        p->m_batByMonth[1] = line;
        p->m_batRisp = line;
    }
    static void SetPitching(CPlayer* p, int games, int innings, int outs, int hits, int walks, int earnedRuns) {
        CPitchingTotals& s = p->m_pitSeason;
        s.m_games = s.m_gamesStarted = static_cast<uint8_t>(games);
        s.m_inningsPitched = static_cast<uint16_t>(innings);
        s.m_inningsThirds = static_cast<uint16_t>(outs);
        s.m_hits = static_cast<uint16_t>(hits);
        s.m_walks = static_cast<uint16_t>(walks);
        s.m_earnedRuns = static_cast<uint8_t>(earnedRuns);
        s.m_runs = static_cast<uint8_t>(earnedRuns + 1);
        s.m_strikeouts = static_cast<uint16_t>(innings);
        // Three outs per inning, the extra outs, hits and walks. Mays with 45.2 innings, 40 hits
        // and 12 walks faces 135 + 2 + 40 + 12 = 189 batters, 177 of them at-bats.
        s.m_battersFaced = static_cast<uint16_t>(innings * 3 + outs + hits + walks);
        s.m_atBats = static_cast<uint16_t>(s.m_battersFaced - walks);
        // The extra outs count as thirds of an inning: 18 earned runs in 45.2 innings are 162 /
        // 45.67, about 3.55. With no whole inning the result is 0.
        s.m_era = innings ? earnedRuns * 9.0 / (innings + outs / 3.0) : 0;
        s.m_oppAvg = s.m_atBats ? double(hits) / s.m_atBats : 0;
        s.m_runnersPer9 = innings ? (hits + walks) * 9.0 / innings : 0;
        // Matches the strikeouts set above, one for each whole inning.
        s.m_strikeoutsPer9 = 9.0;
        s.m_componentEra = 2.95;
        CPitchingLine line{};
        line.m_games = s.m_games;
        line.m_inningsPitched = s.m_inningsPitched;
        line.m_inningsThirds = static_cast<uint8_t>(outs);
        line.m_hits = s.m_hits;
        line.m_walks = static_cast<uint8_t>(walks);
        line.m_earnedRuns = s.m_earnedRuns;
        line.m_battersFaced = s.m_battersFaced;
        line.m_atBats = s.m_atBats;
        line.m_era = s.m_era;
        line.m_oppAvg = s.m_oppAvg;
        p->m_pitVsLhb = line;
        p->m_pitHome = line;
        p->m_pitByMonth[0] = line;
    }

    // Team 1: two catchers' worth of groups, minor leaguers and a disabled list.
    void BuildBayside() {
        CTeamRecord& r = m_teams[1].m_record;
        std::strcpy(r.m_managerName, "Pat Moreno");
        r.m_humanControlled = 1;
        std::strcpy(r.m_affiliateNameAAA, "Bayside Clippers");
        std::strcpy(r.m_affiliateNameAA, "Port Wardens");
        std::strcpy(r.m_affiliateNameA, "Dune Crabs");

        // The number after each player is the id he gets from the order of creation. A player
        // inserted here would renumber all later ones, including those that tests add and look up
        // by id.
        CPlayer* catcher = NewPlayer("Luis", "Ortega", 2);              // 1
        catcher->m_birthMonth = 12;
        catcher->m_birthDay = 5;
        catcher->m_birthYear = 1975;
        SetBatting(catcher, 12, 40, 11, 2, 4);
        // Fielding lines are indexed by position. The values fill the members in the order they
        // are declared, so a member added or moved in that type shifts them.
        catcher->m_fielding[2] = {0.990, 0.25, 100, 90, 9, 100, 2, 8, 2, 12, 11, 1, 1, 3, {}};
        CPlayer* first = NewPlayer("Ray", "Worthingtonson", 3);          // 2
        first->m_bats = first->m_throws = 'L';
        SetBatting(first, 12, 45, 15, 4, 6);
        first->m_fielding[3] = {1.0, 0, 110, 100, 10, 102, 1, 0, 0, 12, 12, 0, 9, 0, {}};
        first->m_fielding[7] = {1.0, 0, 2, 2, 0, 3, 0, 0, 0, 1, 0, 0, 0, 0, {}};
        // An empty first name covers the printing of a name without an initial.
        CPlayer* shortstop = NewPlayer("", "Bell", 6);                   // 3
        shortstop->m_bats = 'S';
        SetBatting(shortstop, 11, 38, 9, 0, 3);
        CPlayer* left = NewPlayer("Tom", "Reyes", 7);                    // 4
        SetBatting(left, 10, 30, 9, 1, 2);
        left->m_batSeason.m_stolenBases = 4;
        // Held on a scale of 100, unlike the save percentage of Mays below, where 3 of 4 is 0.75.
        left->m_batSeason.m_stealPct = 100;
        CPlayer* hitter = NewPlayer("Hank", "Sutter", 10);               // 5
        SetBatting(hitter, 9, 33, 10, 3, 5);
        CPlayer* mays = NewPitcher("Carl", "Mays", 1, 300);              // 6
        SetPitching(mays, 8, 45, 2, 40, 12, 18);
        mays->m_pitSeason.m_saveOpportunities = 4;
        mays->m_pitSeason.m_saves = 3;
        mays->m_pitSeason.m_savePct = 0.75;
        CPlayer* stone = NewPitcher("Dave", "Stone", 1, 300);            // 7
        SetPitching(stone, 7, 40, 0, 38, 10, 15);
        CPlayer* lowe = NewPitcher("Ed", "Lowe", 2, 200);                // 8
        SetPitching(lowe, 5, 6, 1, 0, 0, 0);
        // Must come after SetPitching, which writes 2.95 here. The negative value checks that the
        // report keeps its sign.
        lowe->m_pitSeason.m_componentEra = -0.43;
        CPlayer* cruz = NewPitcher("Ben", "Cruz", 3, 250);               // 9
        SetPitching(cruz, 6, 7, 0, 5, 2, 3);
        for (CPlayer* p : {catcher, first, shortstop, left, hitter, mays, stone, lowe, cruz}) Sign(p, 1);

        CPlayer* park = NewPlayer("Jim", "Park", 4);                     // 10: AAA, ready
        park->m_value = 261;
        park->m_age = 24;
        park->m_batMinors[0] = {0.300, 0.350, 0.450, 60, 18, 12, 66, {}, 27, 16, 3, 0, 2, 9, 7, 1, 0, 6, 0, 0, 0};
        CPlayer* hall = NewPitcher("Ken", "Hall", 1, 280);               // 11: AAA, not ready
        hall->m_age = 26;
        hall->m_pitMinors[0] = {3.86, .250, .380, .310, 30, 28, 25, 112, 130, {}, 1, 14, 13, 12, 2, 3, 0, 0, 0, 1, 4, 1,
                                3, 0, 0, 9, 0, 0, 6, 6};
        CPlayer* pratt = NewPitcher("Lou", "Pratt", 1, 281);             // 12: AA, ready for AAA
        pratt->m_age = 22;
        // Role 0 leaves the role column of the ratings report empty.
        CPlayer* raw = NewPitcher("Al", "Nix", 0, 300);                  // 13: AA, role 0
        raw->m_age = 22;
        CPlayer* dunn = NewPlayer("Max", "Dunn", 8);                     // 14: A, ready for AA
        dunn->m_value = 240;
        dunn->m_age = 19;
        CPlayer* kid = NewPlayer("Joe", "Kidd", 9);                      // 15: A
        kid->m_value = 100;
        kid->m_age = 19;
        Sign(park, 2);
        Sign(hall, 2);
        Sign(pratt, 3);
        Sign(raw, 3);
        Sign(dunn, 4);
        Sign(kid, 4);
        // The catcher played at AA before he came up.
        catcher->m_batMinors[1] = park->m_batMinors[0];

        const int days[] = {254, 255, 17, 5};
        // The injury table holds numbers 1 and 2, so 0 and 9 are players whose type has no entry
        // there.
        const int types[] = {1, 2, 0, 9};
        const char* names[] = {"Moss", "Fenn", "Gray", "Holt"};
        for (int k = 0; k < 4; ++k) {                                    // 16-19: disabled list
            CPlayer* hurt = NewPlayer("Cy", names[k], 7);
            hurt->m_injuryDays = static_cast<int16_t>(days[k]);
            hurt->m_injuryType = static_cast<int16_t>(types[k]);
            // Capped at 15: the first three players get 15 days, the last keeps his 5.
            hurt->m_dlDaysLeft = static_cast<int16_t>(days[k] > 15 ? 15 : days[k]);
            Sign(hurt, 5);
        }
    }

    // The report file as written, whole ("" when missing).
    static std::string ReportText() {
        // Binary mode keeps the bytes as they were written, with no translation of line ends.
        FILE* file = OpenTextFile(ReportFilePath(), "rb");
        if (!file) return "";
        std::string text;
        // The character stays an int until after the comparison, so a byte of 0xFF is not taken
        // for the end of the file.
        for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
        std::fclose(file);
        return text;
    }

    // The report file against tests/golden/reports/<name>.txt.
    static void ExpectGolden(const char* name) { ::ExpectGolden(ReportText(), std::string("reports/") + name + ".txt"); }

    CLeague m_league;
    CLeague* m_savedLeague = nullptr;
    // Index equals team number, so entry 0 stays unused.
    CTeam m_teams[6];
    CInjuryTypeArray m_savedInjuryTypes;
};
