/*
 * Builds, for each test, a small league on disk and in memory from which a web site can be
 * published, and gives tests the means to look at the result. SetUp lets the report fixture make
 * its clubs and players, then adds settings, folders, schedule, news, staff and careers; the box
 * folder has to exist before the box scores are written into it. Text drawn in the window is
 * collected through a static pointer into the running test's own list.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "model/ScheduleDay.h"
#include "platform/Headless.h"
#include "reports/HtmlSite.h"
#include "reports/SitePages.h"
#include "tests/pbp/screens/HeadlessGameWindow.h"
#include "tests/reports/ReportFixture.h"
#include "ui/Graphics.h"
#include "ui/Input.h"

// The report fixture's league (tests/reports/ReportFixture.h) made a league with a site to
// publish, in the headless window:
// - day 100 is the current day (Tuesday 6/13/2000); days 92 to 111 are dated, the days before
//   them are empty records of schedule.dat;
// - day 99 holds two played games: game 11 (Harbor City 3 @ Bayside 5) with its box score and
//   game log, game 12 (Riverton 2 @ Northfield 1) with its box score only; day 98 game 9, played,
//   whose files are gone; day 100 game 13 to play, game 14 already played and the all-star
//   game; days 101 and 110 one game each, day 111 one game past the window;
// - the league news, team 1's news and the league history exist, no other news file;
// - Bayside's batting order against right-handers and its pitching staff have gaps, and its
//   pitcher Mays and catcher Ortega have contracts and careers;
// - players 20 (retired) and 21 (deleted) have free slots;
// - the site folder is "site", the default (made already), with the default colours.
class SiteFixture : public ReportFixture {
protected:
    static void SetUpTestSuite() { OpenHeadlessGameWindow(); }

    void SetUp() override {
        ReportFixture::SetUp();
        Headless::Reset();
        g_command = 0;
        // The pointer is set before the observer and cleared after it in TearDown, so the observer
        // does not run with it null. The lambda captures nothing and cannot reach m_texts itself;
        // it goes through the static, which allows one running fixture at a time.
        s_texts = &m_texts;
        SetTextObserver([](const CDrawnText& text) { s_texts->push_back(text.m_text.c_str()); });
        TextToField("#000000", m_league.m_htmlTextColor, sizeof m_league.m_htmlTextColor);
        TextToField("#EFEFDF", m_league.m_htmlBackgroundColor, sizeof m_league.m_htmlBackgroundColor);
        TextToField("#0000FF", m_league.m_htmlLinkColor, sizeof m_league.m_htmlLinkColor);
        TextToField("site", m_league.m_htmlSiteFolder, sizeof m_league.m_htmlSiteFolder);
        m_league.m_currentDay = 100;
        m_league.m_subLeagues[0].m_firstTeam = 1;
        m_league.m_subLeagues[0].m_lastTeam = 5;
        ASSERT_TRUE(MakeFolder(LeagueFilePath("box")));
        // The site folder as a run makes it, for the page writers called on their own.
        ASSERT_TRUE(MakeFolder(LeagueFilePath("site")));
        BuildSchedule();
        BuildNews();
        BuildStaff();
        BuildCareers();
        // Both slots are free and the name alone tells the two apart. The ids 20 and 21 come from
        // the order of creation, so a player added before these two would shift them.
        NewPlayer("Old", "Timer", 8)->m_slotFree = 1;    // 20: retired
        NewPlayer("", "", 0)->m_slotFree = 1;            // 21: deleted
        // BuildStaff changed only the club in memory; code that reads club 1 from its record needs
        // this write, which has to come after BuildStaff.
        ASSERT_TRUE(m_teams[1].WriteRecord(1));
    }
    void TearDown() override {
        SetTextObserver(nullptr);
        s_texts = nullptr;
        ReportFixture::TearDown();
    }

    // Day d: June, the 13th on day 100, Tuesday.
    static void DateDay(CScheduleDay& day, int d) {
        // Monday is 1 and Sunday 7. The added 7 keeps the remainder from going negative before day
        // 99: day 98 gives -1, then 6, then weekday 7, which is Sunday the 11th.
        day.m_record.m_weekday = static_cast<uint8_t>(((d - 100 + 1) % 7 + 7) % 7 + 1);
        // No month is carried over, so the sum holds for days 88 to 117, the 1st to the 30th of
        // June; the schedule uses 92 to 111, the 5th to the 24th.
        day.m_record.m_day = 13 + d - 100;
        day.m_record.m_month = 6;
        day.m_record.m_year = 2000;
        day.m_record.m_dayNumber = d;
    }
    static void SetGame(CScheduleDay& day, int slot, int game, int away, int home, int awayRuns, int homeRuns,
                        bool played) {
        CScheduleSlot& s = day.m_record.m_slots[slot];
        s.m_gameNumber = game;
        s.m_awayTeam = static_cast<uint8_t>(away);
        s.m_homeTeam = static_cast<uint8_t>(home);
        s.m_awayRuns = static_cast<uint8_t>(awayRuns);
        s.m_homeRuns = static_cast<uint8_t>(homeRuns);
        s.m_played = played ? 1 : 0;
    }
    void BuildSchedule() {
        for (int d = 92; d <= 111; ++d) {
            CScheduleDay day;
            DateDay(day, d);
            if (d == 98) SetGame(day, 0, 9, 5, 1, 0, 2, true);
            if (d == 99) {
                SetGame(day, 0, 11, 2, 1, 3, 5, true);
                SetGame(day, 1, 12, 4, 3, 2, 1, true);
            }
            if (d == 100) {
                // Slot 2 stays unused between the games of day 100, and the only game of day 101
                // sits in slot 2, so a reader that stopped at the first unused slot would lose
                // games.
                SetGame(day, 0, 13, 1, 2, 0, 0, false);
                SetGame(day, 1, 14, 3, 4, 6, 2, true);
                SetGame(day, 3, ALL_STAR_GAME_NUMBER, 0, 0, 0, 0, false);
            }
            if (d == 101) SetGame(day, 2, 15, 3, 5, 0, 0, false);
            if (d == 110) SetGame(day, 0, 20, 4, 1, 0, 0, false);
            if (d == 111) SetGame(day, 0, 21, 5, 2, 0, 0, false);
            day.Write(d);
        }
        // The literal is split after \xA7 because a hex escape takes in every hex digit that
        // follows; joined, the 1 of 1.htm would become part of it. The second \xA7 is followed by
        // a blank and needs no split.
        WriteText("box\\box11.txt", "2  Harbor City 3 @ Bayside 5\n\n\xA7" "1.htm     $   L. Ortega\xA7   4  2  1\n");
        WriteText("box\\log11.txt", "6  Top of the 1st\n   Ortega singles.\n");
        WriteText("box\\box12.txt", "2  Riverton 2 @ Northfield 1\n");
    }
    void BuildNews() {
        WriteText("news\\lnews.txt", "6  Tuesday, 6/13/2000\n   Bayside wins again.\n");
        WriteText("news\\tnews1.txt", "6  Tuesday, 6/13/2000\n   Ortega hits a homer.\n");
        WriteText("news\\lhistory.txt", "2  1999\n   Harbor City wins it all.\n");
    }
    void BuildStaff() {
        CTeamRecord& r = m_teams[1].m_record;
        // Id 0 is a gap: entries 2 and 8 keep a position without a player, entry 7 has neither.
        // Entry 3 pairs player 5 with position 10, beyond the nine fielding places.
        const int ids[9] = {4, 2, 0, 5, 1, 3, 10, 0, 0};          // 10 plays at AAA
        const int positions[9] = {7, 3, 8, 10, 2, 6, 9, 0, 4};
        for (int i = 0; i < 9; ++i) {
            r.m_lineups[0][i].m_playerId = static_cast<uint16_t>(ids[i]);
            r.m_lineups[0][i].m_position = static_cast<uint8_t>(positions[i]);
        }
        r.m_lineups[2][0].m_playerId = 3;
        r.m_lineups[2][0].m_position = 6;
        r.m_staff[0] = 6;
        r.m_staff[1] = 7;
        r.m_staff[5] = 8;
        r.m_staff[7] = 9;
        r.m_staff[8] = 8;
        r.m_staff[16] = 9;
        r.m_staff[18] = 7;
        r.m_gamesPlayed = 12;
    }
    void BuildCareers() {
        // GetItem takes a place in the list, not a player id, so this depends on the order in
        // which the report fixture adds its players; likewise for Ortega at place 0.
        CPlayer& mays = *g_players.GetItem<CPlayer>(5);
        mays.m_bigLeagueContract = 1;
        mays.m_salary = 500000;
        mays.m_contractYearsLeft = 2;
        mays.m_extensionSalary = 1250000;
        mays.m_extensionYears = 3;
        mays.m_range[1] = 3;
        mays.m_fieldingPct[1] = 0.955;
        mays.m_starterDuration = 4;
        mays.m_relieverDuration = 2;
        mays.m_holdingRunners = 3;
        mays.m_groundballPct = 52;
        mays.m_pitEraGrade = 7;
        for (int k = 0; k < 6; ++k) {
            // Grades run from 1 to 5 and wrap at the sixth: 1 2 3 4 5 1 here. Each following table
            // starts one higher, so at any index the four tables hold four different grades.
            mays.m_pitGrade[k] = static_cast<uint8_t>(1 + k % 5);
            mays.m_pitGradeVsRhb[k] = static_cast<uint8_t>(1 + (k + 1) % 5);
            mays.m_pitGradeVsLhb[k] = static_cast<uint8_t>(1 + (k + 2) % 5);
            mays.m_pitTalent[k] = static_cast<uint8_t>(1 + (k + 3) % 5);
        }
        mays.m_pitHistory[0] = PitchingRow(1997, " ABC", 3.21, 12, 8, 180, 1);
        mays.m_pitHistory[1] = PitchingRow(1998, " ABC DEF GHI", 4.05, 9, 11, 150, 2);
        TextToField(" BAY", mays.m_pitHistory[2].m_teams, sizeof mays.m_pitHistory[2].m_teams);
        mays.m_pitHistory[3] = PitchingRow(1999, " DEF", 0.5, 1, 0, 18, 0);
        mays.m_pitByMonth[2] = mays.m_pitHome;
        mays.m_pitByMonth[5] = mays.m_pitHome;

        CPlayer& ortega = *g_players.GetItem<CPlayer>(0);
        ortega.m_bigLeagueContract = 1;
        ortega.m_salary = 500000;
        ortega.m_contractYearsLeft = 2;
        ortega.m_range[2] = 4;
        ortega.m_fieldingPct[2] = 0.991;
        ortega.m_range[3] = 2;
        ortega.m_fieldingPct[3] = 1.0;
        ortega.m_catcherArm = 5;
        ortega.m_speed = 2;
        ortega.m_stealing = 1;
        ortega.m_sacrificeBunt = 3;
        ortega.m_buntForHit = 6;   // outside the ratings: "*"
        for (int k = 0; k < 6; ++k) {
            ortega.m_batGrade[k] = static_cast<uint8_t>(1 + k % 5);
            ortega.m_batGradeVsRhp[k] = static_cast<uint8_t>(1 + (k + 2) % 5);
            ortega.m_batGradeVsLhp[k] = static_cast<uint8_t>(1 + (k + 4) % 5);
            ortega.m_batTalent[k] = static_cast<uint8_t>(k % 6);
        }
        ortega.m_batHistory[0] = BattingRow(1998, " ABC", 120, 33, 4);
        TextToField(" BAY", ortega.m_batHistory[1].m_teams, sizeof ortega.m_batHistory[1].m_teams);
        ortega.m_batHistory[2] = BattingRow(1999, " ABC DEF", 410, 120, 17);
        ortega.m_batByMonth[2] = ortega.m_batHome;
        ortega.m_batByMonth[5] = ortega.m_batHome;
        ortega.m_batCloseLate = ortega.m_batHome;
    }
    // Figures not passed in are derived or fixed. For 12 wins, 8 losses, 180 innings and an ERA of
    // 3.21 the row has 30 games, 200 strikeouts and 64 earned runs: 3.21 x 180 / 9 = 64.2, cut to
    // a whole number. outs is the thirds of an inning beyond the full ones and does not enter that
    // sum.
    static CPitchingHistoryRow PitchingRow(int year, const char* teams, double era, int wins, int losses, int innings,
                                           int outs) {
        CPitchingHistoryRow row{};
        row.m_year = static_cast<uint16_t>(year);
        TextToField(teams, row.m_teams, sizeof row.m_teams);
        row.m_era = era;
        row.m_wins = static_cast<uint8_t>(wins);
        row.m_losses = static_cast<uint8_t>(losses);
        row.m_games = static_cast<uint8_t>(wins + losses + 10);
        row.m_completeGames = 2;
        row.m_shutouts = 1;
        row.m_inningsPitched = static_cast<uint16_t>(innings);
        row.m_inningsThirds = static_cast<uint8_t>(outs);
        row.m_earnedRuns = static_cast<uint8_t>(era * innings / 9);
        row.m_walks = 40;
        row.m_strikeouts = static_cast<uint16_t>(innings + 20);
        return row;
    }
    // For 120 at-bats, 33 hits and 4 homers: 30 games, 6 doubles, 12 RBI, 11 runs, 20 strikeouts,
    // average .275; whole-number division drops the remainders. atBats must not be 0, as it
    // divides the average.
    static CBattingHistoryRow BattingRow(int year, const char* teams, int atBats, int hits, int homeRuns) {
        CBattingHistoryRow row{};
        row.m_year = static_cast<uint16_t>(year);
        TextToField(teams, row.m_teams, sizeof row.m_teams);
        row.m_atBats = static_cast<uint16_t>(atBats);
        row.m_hits = static_cast<uint16_t>(hits);
        row.m_homeRuns = static_cast<uint8_t>(homeRuns);
        row.m_games = static_cast<uint8_t>(atBats / 4);
        row.m_doubles = static_cast<uint8_t>(hits / 5);
        row.m_rbi = static_cast<uint8_t>(homeRuns * 3);
        row.m_runs = static_cast<uint8_t>(hits / 3);
        row.m_walks = 30;
        row.m_strikeouts = static_cast<uint16_t>(atBats / 6);
        row.m_avg = double(hits) / atBats;
        row.m_obp = 0.345;
        row.m_slg = 0.456;
        return row;
    }

    // Binary mode keeps each newline as one byte. A failed open ends only this function, so its
    // callers go on, though the test is marked failed.
    static void WriteText(const char* name, const char* text) {
        FILE* file = OpenTextFile(LeagueFilePath(name), "wb");
        ASSERT_NE(file, nullptr) << name;
        std::fputs(text, file);
        std::fclose(file);
    }

    // The files of the site folder by name.
    std::set<std::string> SitePages() const {
        std::set<std::string> names;
        std::error_code ignored;
        // The error code overload yields no entries for a folder that cannot be opened, so a
        // missing site gives an empty set instead of an exception. The set sorts the names,
        // whatever order the directory returns.
        for (const auto& entry : std::filesystem::directory_iterator(SiteFolder(), ignored)) names.insert(entry.path().filename().string());
        return names;
    }
    std::string SiteFolder() const { return ResolvePath(LeagueFilePath("site")); }
    std::string SitePage(const std::string& name) const { return SiteFolder() + "/" + name; }
    static std::string FileText(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    bool Drew(const char* text) const {
        for (const std::string& drawn : m_texts)
            if (drawn == text) return true;
        return false;
    }

    static inline std::vector<std::string>* s_texts = nullptr;
    std::vector<std::string> m_texts;
};
