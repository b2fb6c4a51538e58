/*
 * Tests the steps that make a played league ready for its next season: the full reset, renumbering
 * the schedule, clearing it and shuffling its clubs. Each test writes days, clubs or players with
 * recognisable old values, runs one league method, and reads the result back from the schedule and
 * club files or from the player in memory. The fixture first writes an empty year and then dates
 * the opening day, because the ages expected after a reset are those on that day.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "ScriptedDraws.h"
#include "season/SeasonFixture.h"

namespace {

// A league whose next season opens on day 92, 2 April 2001 (a Monday).
class ScheduleReset : public SeasonFixture {
protected:
    void SetUp() override {
        SeasonFixture::SetUp();
        m_league.m_openingDay = 92;
        m_league.m_year = 2001;
        WriteEmptyYear();
        CScheduleDay opening;
        // The day is read back before it is changed, so the day number written by WriteEmptyYear
        // is kept.
        opening.Read(92);
        opening.m_record.m_day = 2;
        opening.m_record.m_month = 4;
        opening.m_record.m_weekday = 1;
        opening.Write(92);
    }
    // The age passed in is the stored one, chosen to differ from the true age so that a
    // recalculation shows.
    CPlayer* BornOn(int day, int month, int year, int age) {
        CPlayer* p = NewPlayer(3, 300);
        p->m_birthDay = static_cast<int16_t>(day);
        p->m_birthMonth = static_cast<int16_t>(month);
        p->m_birthYear = static_cast<int16_t>(year);
        p->m_age = static_cast<int16_t>(age);
        return p;
    }
};

}  // namespace

TEST_F(ScheduleReset, AgesComeFromTheBirthYearAndAnUnknownOneIsLeftAlone) {
    CPlayer* june = BornOn(14, 6, 1975, 40);
    CPlayer* march = BornOn(14, 3, 1975, 40);
    CPlayer* unknown = BornOn(14, 6, 0, 30);
    m_league.ResetForNewSeason(false, false);
    EXPECT_EQ(m_league.m_currentDay, 92);
    EXPECT_EQ(m_league.m_month, 4);
    EXPECT_EQ(m_league.m_dayOfMonth, 2);
    // 2001 - 1975 is 26, but on 2 April the June birthday is still to come, so he is 25; the March
    // birthday has passed, so the other is 26.
    EXPECT_EQ(june->m_age, 25);
    EXPECT_EQ(march->m_age, 26);
    EXPECT_EQ(unknown->m_age, 30);
    // A second reset must not add a year to an age that has no birth year behind it.
    m_league.ResetForNewSeason(false, false);
    EXPECT_EQ(unknown->m_age, 30);
}

TEST_F(ScheduleReset, RenumberingCountsPastTheAllStarNumberAndEmptiesAddedAndLateDays) {
    // 250 full days of 20 games: 5000 games, the last of them numbered 5001.
    for (int d = 1; d <= 250; ++d) {
        CScheduleDay day;
        day.Read(d);
        for (int k = 0; k < 20; ++k) {
            CScheduleSlot& slot = day.m_record.m_slots[k];
            // The same twenty numbers are repeated every day and lie far above the expected range,
            // so an old number left in place would break the checks below.
            slot.m_gameNumber = 9000 + k;
            slot.m_homeTeam = 1;
            slot.m_awayTeam = 2;
            slot.m_played = 1;
            slot.m_homeRuns = 5;
        }
        day.Write(d);
    }
    // The number alone marks this slot as taken, since the game has no clubs yet.
    AddGame(260, 0, 0, ALL_STAR_GAME_NUMBER);
    m_league.m_allStarDay = 260;
    AddGame(270, 1, 2, 777);
    CScheduleDay added;
    added.Read(270);
    // Marks the day as holding a game added to the schedule; renumbering has to empty such a day
    // and set the count back to 0.
    added.m_record.m_addedGames = 1;
    added.Write(270);
    AddGame(370, 1, 2, 778);  // a series game past the year

    m_league.RenumberSchedule();

    std::vector<int> numbers;
    for (int d = 1; d <= 365; ++d) {
        for (const CScheduleSlot& slot : ReadDay(d).m_slots) {
            if (slot.m_gameNumber == 0) continue;
            numbers.push_back(slot.m_gameNumber);
            EXPECT_EQ(slot.m_played, 0);
            EXPECT_EQ(slot.m_homeRuns, 0);
        }
    }
    // 5000 club games and the All-Star game; the games of days 270 and 370 are not among them.
    ASSERT_EQ(numbers.size(), 5001u);
    EXPECT_EQ(numbers[4998], 4999);
    // Index 4999 is the 5000th club game. It gets 5001 because 5000 is passed over, and so the
    // counter ends at 5002, the next number to give out.
    EXPECT_EQ(numbers[4999], 5001);
    EXPECT_EQ(numbers[5000], ALL_STAR_GAME_NUMBER);
    EXPECT_EQ(m_league.m_gameCounter, 5002);
    EXPECT_TRUE(GamesOn(270).empty());
    EXPECT_EQ(ReadDay(270).m_addedGames, 0);
    EXPECT_TRUE(GamesOn(370).empty());
    // The club numbers must go as well as the game number: AddGame treats a slot with a home club
    // as taken.
    EXPECT_EQ(ReadDay(370).m_slots[0].m_homeTeam, 0);
}

TEST_F(ScheduleReset, ClearingLeavesNoGameAnywhereAndStartsTheNumbersAgain) {
    AddGame(10, 1, 2, 5);
    // Day 366 lies past the empty year written in SetUp, so clearing must reach beyond day 365.
    AddGame(366, 1, 2, 6);
    m_league.m_gameCounter = 77;
    m_league.ClearSchedule();
    EXPECT_TRUE(GamesOn(10).empty());
    EXPECT_TRUE(GamesOn(366).empty());
    // The fixture puts no year on its days; 2001 is the league's year.
    EXPECT_EQ(ReadDay(10).m_year, 2001);
    EXPECT_EQ(ReadDay(92).m_month, 4);
    EXPECT_EQ(m_league.m_gameCounter, 1);
}

TEST_F(ScheduleReset, ShufflingMapsEachDivisionOntoItselfWithTwoDrawsPerClub) {
    SetDivision(0, 0, {1, 2, 3});
    SetDivision(0, 1, {4, 5});
    AddGame(5, 1, 2, 40, true);
    AddGame(5, 3, 4, 41, true);
    AddGame(6, 5, 1, 42);
    AddGame(10, 1, 2, ALL_STAR_GAME_NUMBER);
    m_league.m_allStarDay = 10;
    {
        // Division 1: 1 -> 3, then 2 -> 1, then 3 -> 2; division 2: 4 -> 5, then 5 -> 4.
        CScriptedDraws draws({{3, 1}, {3, 3}, {2, 1}, {2, 1}, {1, 1}, {1, 1}, {2, 1}, {2, 2}, {1, 1}, {1, 1}});
        // In each pair the first draw can be read as the place of a club among those still to be
        // moved, the second as the place of its new number among those still unused. Draws 1 and 3
        // of three send 1 to 3; the next pair then picks 2 from {2, 3} and 1 from {1, 2}.
        m_league.ShuffleScheduleTeams();
    }
    using Games = std::vector<std::pair<int, int>>;
    // Game by game: 1-2 becomes 3-1, 3-4 becomes 2-5, and 5-1 on day 6 becomes 4-3. Home and away
    // sides are kept.
    EXPECT_EQ(GamesOn(5), (Games{{3, 1}, {2, 5}}));
    EXPECT_EQ(GamesOn(6), (Games{{4, 3}}));
    EXPECT_EQ(ReadDay(5).m_slots[0].m_played, 0);
    EXPECT_EQ(ReadDay(5).m_year, 2001);
    const CScheduleSlot allStar = ReadDay(10).m_slots[0];
    EXPECT_EQ(allStar.m_gameNumber, ALL_STAR_GAME_NUMBER);
    // The All-Star game keeps its number but loses the clubs it was given, rather than having them
    // mapped.
    EXPECT_EQ(allStar.m_homeTeam, 0);
    EXPECT_EQ(allStar.m_awayTeam, 0);
}

// Two clubs and a player whose every byte is 0x5A: the reset clears the season's ranges of the
// clubs and nothing else, empties the disabled list of the computer's club only, clears the
// player's season (not his designated-hitter fielding line), gives back the award counts and
// single-game bests he began the season with, and empties the news and trade files.
TEST_F(ScheduleReset, TheResetClearsTheSeasonsBytesAndNothingElse) {
    CPlayer* player = NewPlayer(3, 300, "Reset");
    const int id = player->m_playerId;
    CPlayerRecord& p = player->Record();
    std::memset(&p, 0x5A, sizeof p);
    // The fill has also overwritten the id and the birth date. Both are needed again: the clubs
    // refer to him by id, and his age is worked out from the date.
    p.m_playerId = static_cast<int16_t>(id);
    p.m_birthYear = 1975;
    p.m_birthMonth = 6;
    p.m_birthDay = 14;
    for (int k = 0; k < 7; ++k) p.m_awardCountsSaved[k] = static_cast<uint16_t>(k + 1);
    for (int k = 0; k < 16; ++k) p.m_bestGameSaved[k] = static_cast<uint8_t>(0x20 + k);

    m_league.m_teamCount = 2;
    CTeamRecord expected[2];
    for (int n = 1; n <= 2; ++n) {
        CTeam team;
        CTeamRecord& r = team.m_record;
        std::memset(&r, 0x5A, sizeof r);
        // Otherwise every roster slot would hold 0x5A5A as a player id.
        std::memset(r.m_rosterSlots, 0, sizeof r.m_rosterSlots);
        r.m_teamNumber = static_cast<uint8_t>(n);
        r.m_humanControlled = n == 2;
        r.m_rosterSlots[0] = r.m_rosterSlots[DISABLED_SLOTS.m_first] = static_cast<uint16_t>(id);
        ASSERT_TRUE(team.WriteRecord(n));

        CTeamRecord& e = expected[n - 1];
        // The expected record starts as an exact copy, and only the fields the reset may touch are
        // changed, so the comparison of whole records also catches a stray write elsewhere.
        e = r;
        auto* bytes = reinterpret_cast<unsigned char*>(&e);
        std::memset(bytes + 1632, 0, 1768 - 1632);   // the standings block, up to the DH flag
        std::memset(bytes + 1776, 0, 1944 - 1776);   // the club's batting, pitching and fielding
        e.m_nextStarter = 1;
        e.m_attendance = e.m_attendanceRevenue = e.m_merchRevenue = e.m_broadcastRevenue = e.m_playerExpenses = 0;
        e.m_tinjDay = e.m_tnewsDay = e.m_ttransDay = e.m_tdevDay = 0;
        // Club 2 is run by a human and keeps its disabled player.
        if (n == 1) e.m_rosterSlots[DISABLED_SLOTS.m_first] = 0;
    }
    const char* files[] = {"news/lnews.txt", "Trade.dat", "news/linj.txt", "news/ltrans.txt", "news/tnews1.txt",
                           "news/tdev1.txt", "news/tinj1.txt", "news/ttrans2.txt"};
    for (const char* file : files) {
        FILE* out = OpenTextFile(LeagueFilePath(file), "w");
        ASSERT_NE(out, nullptr) << file;
        std::fputs("old\n", out);
        std::fclose(out);
    }

    m_league.ResetForNewSeason(false, false);

    for (int n = 1; n <= 2; ++n) {
        const CTeamRecord after = ReadClub(n);
        EXPECT_EQ(std::memcmp(&after, &expected[n - 1], sizeof after), 0) << "club " << n;
    }
    for (int position = 0; position < 10; ++position) {
        const CFieldingLine zero{};
        EXPECT_EQ(std::memcmp(&p.m_fielding[position], &zero, sizeof zero), 0) << position;
    }
    EXPECT_EQ(reinterpret_cast<const unsigned char*>(&p.m_fielding[10])[0], 0x5A);
    EXPECT_EQ(p.m_batSeason.m_atBats, 0);
    EXPECT_EQ(p.m_pitSeason.m_wins, 0);
    // Seven counts are compared in one go, starting at the first award field, so the award fields
    // must lie in memory in the same order as the saved ones. The same goes for the sixteen bests
    // below.
    EXPECT_EQ(std::memcmp(&p.m_pitcherOfMonthAwards, p.m_awardCountsSaved, sizeof p.m_awardCountsSaved), 0);
    EXPECT_EQ(std::memcmp(&p.m_bestGameRuns, p.m_bestGameSaved, sizeof p.m_bestGameSaved), 0);
    EXPECT_EQ(p.m_age, 25);
    EXPECT_EQ(p.m_batHistory[0].m_year, 0x5A5A);   // careers stay
    EXPECT_EQ(p.m_lastName[0], 0x5A);
    for (const char* file : files) EXPECT_EQ(News(file), "") << file;
}
