/*
 * Drives the custom page of the league creation screen and checks the league that comes out of it.
 * Several tests set the screen's fields directly, queue the keys and text its dialogues will read,
 * then send CONTINUE as command 7 and look at g_leagueName, g_league, the players and the files.
 * Input has to be queued before the command, because the command runs its dialogues to their end
 * before it returns. When input is refused, OLD.LG must still be the league in play.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "leaguecreate/LeagueTemplate.h"
#include "ui/Graphics.h"
#include "tests/leaguecreate/screens/NewLeagueFixture.h"

namespace {

// The helper queues the answers in the order the page needs them: the boxes of its checks first,
// then the name. A null name queues no text, so a name dialogue opened after a refusal would find
// no input and fail the RanDry check.
class CustomLeague : public NewLeagueFixture {
protected:
    // Runs "CONTINUE" on a custom page set as given; `boxes` information boxes are answered.
    void Continue(CCreateLeagueScreen& screen, const char* name, int boxes = 0) {
        Headless::Reset();
        g_command = 0;
        for (int k = 0; k < boxes; ++k) Headless::QueueKey(VK_RETURN);
        if (name) {
            Headless::QueueText(name);
            Headless::QueueKey(VK_RETURN);
        }
        screen.m_customPage = 1;
        screen.Draw();
        screen.HandleCommand(7);
        // One event may be left over, but input that runs out means a dialogue wanted more answers
        // than the caller foresaw.
        EXPECT_LE(Headless::PendingEvents(), 1);
        EXPECT_FALSE(Headless::RanDry());
    }
};

// One league layout and what must come out of it. teams[s][d] is the size of division d in
// sub-league s; entries beyond the league and division counts are still set on the screen but must
// have no effect. Club numbers start at 1, and firstTeams and lastTeams are inclusive.
struct CStructureCase {
    const char* name;
    int leagues;
    int divisions;
    int teams[2][3];
    int teamCount;
    int firstTeams[2];
    int lastTeams[2];
    int rounds;
    int bestOf[3];
    const char* roundNames[3];
};

TEST_F(CustomLeague, StructuresGiveTheirClubsSubLeaguesAndPlayoffs) {
    // Thirty shows the numbering: 5 + 5 + 4 gives the first sub-league clubs 1 to 14, and 5 + 6 +
    // 5 gives the second 15 to 30. Single fills its unused divisions with 9, so a sum over the
    // whole grid would not give 4.
    const CStructureCase cases[] = {
        {"Defaults", 2, 2, {{4, 4, 4}, {4, 4, 4}}, 16, {1, 9}, {8, 16}, 2, {7, 7, 0}, {"League Series", "World Championship"}},
        {"Thirty", 2, 3, {{5, 5, 4}, {5, 6, 5}}, 30, {1, 15}, {14, 30}, 3, {5, 7, 7},
         {"Divisional Series", "League Series", "World Championship"}},
        {"Single", 1, 1, {{4, 9, 9}, {9, 9, 9}}, 4, {1}, {4}, 0, {0, 0, 0}, {}},
        {"OneOfThree", 1, 3, {{2, 2, 2}, {0, 0, 0}}, 6, {1}, {6}, 2, {0, 7, 7}, {"League Series", "World Championship"}},
    };
    for (const CStructureCase& c : cases) {
        CCreateLeagueScreen screen;
        screen.m_leagueCount = c.leagues;
        screen.m_divisionCount = c.divisions;
        for (int s = 0; s < 2; ++s)
            for (int d = 0; d < 3; ++d) screen.m_teamsPerDivision[s][d] = c.teams[s][d];
        screen.m_playersOption = 2;
        Continue(screen, c.name);
        // These two stop the test at once, since the checks below would otherwise judge whatever
        // league is still in play.
        ASSERT_EQ(g_leagueName, CString(c.name) + ".lg") << c.name;
        ASSERT_FALSE(Exists(std::string(c.name) + ".lg.new")) << c.name;

        // Rereads the league from its file, so the checks see what was saved and not just what was
        // left in memory.
        g_league->ReadFile();
        const CLeague& league = *g_league;
        EXPECT_EQ(FieldToText(league.m_name, 26), c.name);
        EXPECT_EQ(league.m_teamCount, c.teamCount) << c.name;
        EXPECT_EQ(league.m_subLeagueCount, c.leagues) << c.name;
        for (int s = 0; s < c.leagues; ++s) {
            const CSubLeague& sub = league.m_subLeagues[s];
            EXPECT_EQ(sub.m_firstTeam, c.firstTeams[s]) << c.name << s;
            EXPECT_EQ(sub.m_lastTeam, c.lastTeams[s]) << c.name << s;
            EXPECT_EQ(sub.m_divisionCount, c.divisions);
            EXPECT_EQ(FieldToText(sub.m_name, 25), "League " + IntToText(s + 1));
            EXPECT_EQ(FieldToText(sub.m_abbreviation, 3), "L" + IntToText(s + 1));
            // The third division has its name even where the league uses one or two divisions.
            EXPECT_EQ(FieldToText(sub.m_divisionNames[2], 25), "Division 3");
            // Slots hold the team numbers in order, division by division.
            int next = c.firstTeams[s];
            for (int d = 0; d < 3; ++d)
                for (int k = 0; k < 10; ++k) {
                    // next moves on only for a slot in use, and the other slots must be 0. In
                    // Thirty the second sub-league starts at 15, so its first division holds 15 to
                    // 19 and slot 0 of its second holds 20.
                    const int expected = d < c.divisions && k < c.teams[s][d] ? next++ : 0;
                    EXPECT_EQ(sub.m_teams[d][k], expected) << c.name << " " << s << "/" << d << "/" << k;
                }
            for (int n = sub.m_firstTeam; n <= sub.m_lastTeam; ++n) {
                EXPECT_EQ(Team(n).m_subLeague, s);
                EXPECT_EQ(Team(n).m_useDh, sub.m_designatedHitter);
            }
        }
        EXPECT_EQ(league.m_playoffRounds, c.rounds) << c.name;
        for (int r = 0; r < 3; ++r) EXPECT_EQ(league.m_bestOf[r], c.bestOf[r]) << c.name << r;
        // Stops at the rounds in use, as the table leaves later names null and a null pointer
        // cannot be compared as text.
        for (int r = 0; r < c.rounds; ++r) EXPECT_EQ(FieldToText(league.m_roundNames[r], 40), c.roundNames[r]) << c.name;
        EXPECT_EQ(league.m_bracket[0][0], 0);
        EXPECT_TRUE(ScheduleIsEmpty()) << c.name;
    }
}

TEST_F(CustomLeague, ClubsAndCalendarOfANewLeague) {
    CCreateLeagueScreen screen;
    screen.m_playersOption = 2;
    screen.m_startYear = 1999;
    Continue(screen, "Calendar");
    g_league->ReadFile();
    const CLeague& league = *g_league;
    EXPECT_EQ(league.m_year, 1999);
    // Days are numbered from 1 January as day 1: 31 + 28 + 31 days come before April, so the 1st
    // is day 91.
    EXPECT_EQ(league.m_currentDay, 91);
    EXPECT_EQ(league.m_openingDay, 91);
    EXPECT_EQ(league.m_month, 4);
    EXPECT_EQ(league.m_dayOfMonth, 1);
    EXPECT_EQ(league.m_weekday, 4);     // 1 April 1999 was a Thursday
    EXPECT_EQ(league.m_gameCounter, 1);
    EXPECT_EQ(league.m_allStarDay, 0);
    EXPECT_EQ(league.m_financialSystem, 0);
    EXPECT_EQ(league.m_activeRosterLimit, 25);
    EXPECT_EQ(league.m_leagueMode, 0);
    CScheduleDay day;
    day.Read(91);
    EXPECT_EQ(day.m_record.m_weekday, 4);
    EXPECT_EQ(day.m_record.m_year, 1999);
    // Day 91 lies 90 days after day 1, which is 12 weeks and 6 days: Friday 5 plus 6 is 11, and
    // less 7 it is the Thursday 4 checked above.
    day.Read(1);
    EXPECT_EQ(day.m_record.m_weekday, 5);  // 1 January 1999, a Friday

    const CTeamRecord twelve = Team(12);
    EXPECT_EQ(FieldToText(twelve.m_name, 50), "Team 12");
    // The whole 50-byte field is compared, 7 characters and 43 zero bytes, so stray bytes behind
    // the name would fail here.
    EXPECT_EQ(std::string(twelve.m_name, 50), std::string("Team 12") + std::string(43, '\0'));
    EXPECT_EQ(FieldToText(twelve.m_abbreviation, 50), "T12");
    EXPECT_EQ(twelve.m_teamNumber, 12);
    EXPECT_EQ(twelve.m_homePark, 31);
    EXPECT_EQ(twelve.m_rotationSize, 5);
    EXPECT_EQ(twelve.m_nextStarter, 1);
    EXPECT_EQ(FieldToText(twelve.m_nickname, 50), "");
    EXPECT_EQ(twelve.m_rosterSlots[0], 0);
    EXPECT_EQ(twelve.m_cash, 0);
}

TEST_F(CustomLeague, PlayersByOption) {
    // Real players: the template's, every one unsigned with a draft pending.
    CCreateLeagueScreen real;
    Continue(real, "Real");
    const int templatePlayers = g_players.GetSize();
    EXPECT_GT(templatePlayers, 0);
    for (int k = 0; k < templatePlayers; ++k) ASSERT_EQ(g_players.GetItem<CPlayer>(k)->m_unsigned, 1) << k;
    EXPECT_EQ(g_league->m_draftPending, 1);
    EXPECT_TRUE(Exists("Real.lg/draft.dat"));
    EXPECT_TRUE(Exists("Real.lg/records.dat"));
    EXPECT_EQ(Team(1).m_rosterSlots[0], 0);

    // Fictional players: 42 a club.
    CCreateLeagueScreen fictional;
    fictional.m_playersOption = 1;
    fictional.m_leagueCount = 1;
    fictional.m_divisionCount = 1;
    // One sub-league with one division of 10 clubs: 10 times 42 players makes the 420 expected
    // below.
    fictional.m_teamsPerDivision[0][0] = 10;
    fictional.m_blankRecordBook = 1;
    Continue(fictional, "Fictional");
    EXPECT_EQ(g_players.GetSize(), 420);
    EXPECT_EQ(ReadPlayerCount(), 420);
    EXPECT_EQ(g_league->m_draftPending, 1);
    EXPECT_FALSE(Exists("Fictional.lg/records.dat"));

    // None: an empty players.dat and no draft.
    CCreateLeagueScreen none;
    none.m_playersOption = 2;
    Continue(none, "Nobody");
    EXPECT_EQ(g_players.GetSize(), 0);
    EXPECT_TRUE(FileExists(LeagueFilePath("players.dat")));   // written as the count header
    EXPECT_EQ(ReadPlayerCount(), 0);
    EXPECT_EQ(g_league->m_draftPending, 0);
    EXPECT_FALSE(Exists("Nobody.lg/draft.dat"));
}

TEST_F(CustomLeague, ChecksRefuseOddSubLeaguesNoTeamsAndMoreThanFortyTeams) {
    struct CCheckCase {
        int teams[2][3];
        int boxes;
    };
    // The limit of 40 is for both sub-leagues together: 22 + 20 passes the even check but not this
    // one. In the first row both sub-leagues have 21 clubs, yet one box covers the oddness and one
    // the total, hence two answers and not three.
    const CCheckCase cases[] = {
        {{{7, 7, 7}, {7, 7, 7}}, 2},     // odd first sub-league and 42 teams: both boxes
        {{{10, 10, 2}, {10, 10, 0}}, 1}, // even, but 42
        {{{3, 3, 4}, {5, 0, 0}}, 1},     // the second sub-league is odd
        {{{10, 10, 10}, {10, 10, 0}}, 1},
        {{{0, 0, 0}, {0, 0, 0}}, 1},     // no club at all: a folder no load would take
    };
    for (const CCheckCase& c : cases) {
        CCreateLeagueScreen screen;
        screen.m_divisionCount = 3;
        for (int s = 0; s < 2; ++s)
            for (int d = 0; d < 3; ++d) screen.m_teamsPerDivision[s][d] = c.teams[s][d];
        Continue(screen, nullptr, c.boxes);
        EXPECT_EQ(g_command, 0);
        EXPECT_STREQ(g_leagueName, "OLD.LG");
        EXPECT_EQ(screen.m_customPage, 1);
    }
}

// A typed count or year outside what the league can hold is refused with a box saying what is
// allowed, and the value stays as it was; Esc keeps it without a word.
TEST_F(CustomLeague, TypedCountsAreHeldBetweenNoneAndTenAndYearsWithinTheCalendar) {
    // Static so that the observer, a lambda without captures, can reach it.
    static std::vector<CString> boxes;
    SetTextObserver([](const CDrawnText& text) { boxes.push_back(text.m_text); });
    // For a count, the tens digit of the command gives the sub-league and the units digit the
    // division: 21 is [0][0] and 33 is [1][2]. Command 6 is the start year.
    struct CTypedCase {
        int command;
        const char* typed;   // null: Esc
        int value;
        const char* refusal;   // the box's second line, or null for none
    };
    // One screen serves all rows, so their order matters: "25" is refused and leaves the 6 typed
    // in the row before, and the refused years leave 1975.
    const CTypedCase cases[] = {
        {21, "6", 6, nullptr},         {21, "25", 6, "from 0 to 10 !"}, {22, "-30", 4, "from 0 to 10 !"},
        {31, "abc", 4, "from 0 to 10 !"}, {31, "12abc", 4, "from 0 to 10 !"}, {23, "", 4, "from 0 to 10 !"},
        {23, nullptr, 4, nullptr},     {33, "0", 0, nullptr},
        // With real players the year cannot come before the database's first season.
        {6, "1975", 1975, nullptr},    {6, "0", 1975, "from 1876 to 9999 !"},
        {6, "1850", 1975, "from 1876 to 9999 !"}, {6, "70000", 1975, "from 1876 to 9999 !"},
        {6, "abc", 1975, "from 1876 to 9999 !"}, {6, nullptr, 1975, nullptr}, {6, "2010", 2010, nullptr},
    };
    CCreateLeagueScreen screen;
    screen.m_customPage = 1;
    for (const CTypedCase& c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : "(Esc)");
        Headless::Reset();
        if (c.typed) {
            Headless::QueueText(c.typed);
            Headless::QueueKey(VK_RETURN);
        } else {
            Headless::QueueKey(VK_ESCAPE);
        }
        if (c.refusal) Headless::QueueKey(VK_RETURN);
        screen.Draw();
        // Emptied after the drawing, so that only texts drawn by the command itself are judged.
        boxes.clear();
        screen.HandleCommand(c.command);
        const int value = c.command == 6 ? screen.m_startYear : screen.m_teamsPerDivision[c.command / 10 - 2][c.command % 10 - 1];
        EXPECT_EQ(value, c.value);
        // Looks for the start of any range message, so a box shown where none is due fails
        // whatever its numbers; the exact line is compared afterwards.
        const bool refused = std::any_of(boxes.begin(), boxes.end(), [](const CString& t) { return t.Left(5) == "from "; });
        EXPECT_EQ(refused, c.refusal != nullptr);
        if (c.refusal) {
            EXPECT_NE(std::find(boxes.begin(), boxes.end(), CString(c.refusal)), boxes.end());
        }
        EXPECT_FALSE(Headless::RanDry());
    }
    // Fictional players may start in any year of the calendar; a change back to real players
    // is refused at CONTINUE while the year is before the database.
    screen.m_playersOption = 1;
    Headless::Reset();
    Headless::QueueText("1850");
    Headless::QueueKey(VK_RETURN);
    screen.HandleCommand(6);
    EXPECT_EQ(screen.m_startYear, 1850);
    // Changes the option alone and leaves the year at 1850, so command 7 is what has to notice the
    // clash.
    screen.m_playersOption = 0;
    Headless::Reset();
    Headless::QueueKey(VK_RETURN);
    boxes.clear();
    g_command = 0;
    screen.HandleCommand(7);
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), CString("Real players start in 1876")), boxes.end());
    EXPECT_STREQ(g_leagueName, "OLD.LG");
    // Ends the collecting here; the observer would otherwise go on filling the static vector in
    // later tests.
    SetTextObserver(nullptr);
    // The option buttons go round.
    screen.HandleCommand(4);
    screen.HandleCommand(4);
    EXPECT_EQ(screen.m_playersOption, 2);
    screen.HandleCommand(4);
    EXPECT_EQ(screen.m_playersOption, 0);
    screen.HandleCommand(10);
    EXPECT_EQ(screen.m_leagueCount, 1);
    screen.HandleCommand(11);
    screen.HandleCommand(11);
    EXPECT_EQ(screen.m_divisionCount, 1);
    screen.HandleCommand(5);
    EXPECT_EQ(screen.m_blankRecordBook, 1);
    EXPECT_EQ(screen.m_buttons.GetSize(), 8);  // one sub-league of one division
}

TEST_F(CustomLeague, BadNamesAndTakenFoldersLeaveTheLeagueInPlay) {
    std::filesystem::create_directories(m_root + "/Taken.lg");
    // The number is how many boxes the name brings up: an empty name ends without one.
    const std::pair<const char*, int> cases[] = {{"../escape", 1}, {"Taken", 1}, {"", 0}};
    for (auto [typed, boxes] : cases) {
        CCreateLeagueScreen screen;
        Headless::Reset();
        g_command = 0;
        Headless::QueueText(typed);
        Headless::QueueKey(VK_RETURN);
        for (int k = 0; k < boxes; ++k) Headless::QueueKey(VK_RETURN);
        // Called directly, past the page's checks on the counts, so that the name alone decides
        // the outcome.
        screen.CreateCustomLeague();
        EXPECT_STREQ(g_leagueName, "OLD.LG") << typed;
        EXPECT_LE(Headless::PendingEvents(), 1) << typed;
    }
    EXPECT_FALSE(Exists("escape.lg"));
    EXPECT_FALSE(Exists("Taken.lg/league.dat"));
}

TEST_F(CustomLeague, TheCustomPageRunsThroughItsChecksIntoANewLeague) {
    CCreateLeagueScreen screen;
    screen.m_playersOption = 2;
    // Here keys do the whole way from the first page, and all of them must be queued before Run
    // starts to read them.
    Headless::QueueKey(VK_DOWN);
    Headless::QueueKey(VK_DOWN);
    Headless::QueueKey(VK_RETURN);   // "Custom League"
    Headless::QueueKey(VK_UP);       // round to "Cancel", then "CONTINUE"
    Headless::QueueKey(VK_UP);
    Headless::QueueKey(VK_RETURN);
    Headless::QueueText("Through");
    Headless::QueueKey(VK_RETURN);
    screen.Draw();
    screen.Run();
    EXPECT_EQ(g_command, CMD_QUIT);
    EXPECT_STREQ(g_leagueName, "Through.lg");
    EXPECT_TRUE(Exists("Through.lg/NEWS/info.txt"));
    EXPECT_EQ(g_league->m_teamCount, 16);
    // The league that was in play was saved into its own folder.
    EXPECT_TRUE(Exists("OLD.LG/league.dat"));
}

}  // namespace
