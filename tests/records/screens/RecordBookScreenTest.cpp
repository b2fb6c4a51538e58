/*
 * Drives the record book screen with queued input and compares its buttons, drawn texts, in-memory
 * book and the bytes of records.dat. A page is chosen by scope (0 and 1 the sub-leagues, 2 a club)
 * and section (0 batting, 1 pitching, 2 single game), and is made of cards with four clickable
 * lines. The constructor reads the book from disk and draws the first page; edits change the book
 * in memory, and the file has them once the screen is gone. Tests that check the file therefore
 * close the screen's block first. The last part gives each entry its own number to prove that
 * cards and labels match the book's entries.
 */
#include <utility>
#include <set>
#include <cstdlib>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "records/screens/RecordBookScreen.h"
#include "model/ClubNames.h"
#include "tests/records/RecordBookFixture.h"
#include "tests/records/screens/RecordsScreenFixture.h"

namespace {

using record_fixture::kFullHolder;
using record_fixture::kFullTeam;

// The fixture league with two sub-leagues of one club each, and the fixture book on disk.
class RecordBookScreenTest : public RecordsScreenTest {
protected:
    void SetUp() override {
        RecordsScreenTest::SetUp();
        SetSubLeagues(2);
        WriteFixtureBook();
    }
    // Can be called again in the middle of a test to switch the count, since it rebuilds both
    // sub-leagues whatever the count is. A screen constructed afterwards sees the new layout.
    static void SetSubLeagues(int count) {
        CLeague& league = *g_league;
        league.m_subLeagueCount = int16_t(count);
        const char* names[] = {"American League", "National League"};
        for (int s = 0; s < 2; ++s) {
            CSubLeague& sub = league.m_subLeagues[s];
            TextToField(names[s], sub.m_name, sizeof sub.m_name);
            TextToField("East", sub.m_divisionNames[0], sizeof sub.m_divisionNames[0]);
            sub.m_divisionCount = 1;
            // Empties both club tables first, so going from two sub-leagues to one leaves no club
            // listed twice.
            std::memset(sub.m_teams, 0, sizeof sub.m_teams);
        }
        league.m_subLeagues[0].m_teams[0][0] = 1;
        // With a count of 2, club 2 takes the first slot of the second sub-league. With a count of
        // 1 it takes the second slot of the first, next to club 1.
        league.m_subLeagues[count - 1].m_teams[0][count == 2 ? 0 : 1] = 2;
    }
    // Replaces the whole file, which also undoes whatever an earlier screen saved. Call it before
    // constructing the screen that should read it.
    static void WriteFixtureBook() {
        CRecordBook book;
        record_fixture::FillBook(book);
        ASSERT_TRUE(book.WriteFile());
    }
    // The middle of line 0..3 of card i.
    static void ClickCard(int card, int line) {
        ClickAt(5 + 200 * (card / 4) + 40, 80 + 110 * (card % 4) + 30 + 20 * line);
    }
    static void ClickBottom(int x) { ClickAt(x, 585); }
    // Runs the screen on what is queued, then leaves it with Esc.
    static void RunThenLeave(CRecordBookScreen& screen) {
        // Queued last, so everything the test queued earlier is played first. A prompt left open
        // by mistake would swallow this Escape, and the run would then go dry.
        Escape();
        screen.Run();
        EXPECT_EQ(g_command, CMD_QUIT);
        EXPECT_FALSE(Headless::RanDry());
    }
};

TEST_F(RecordBookScreenTest, PagesHoldTheirButtonsInOrderWithCardIdsByEntryAndLine) {
    // The counts add up from fixed buttons and cards: 5 at the bottom, one for each sub-league, 3
    // sections and 4 for each card. Batting with two sub-leagues is 5 + 2 + 3 + 16 * 4 = 74. A
    // club page has 5 + 1 + 2 = 8 before its cards. A firstCardId of 0 marks the page that has no
    // cards.
    struct Case {
        int subLeagues, scope, section;
        int buttons;
        int firstCardId, lastCardId;
    };
    const Case cases[] = {
        {2, 0, 0, 74, 10, 73},  {2, 1, 1, 54, 100, 143}, {2, 0, 2, 66, 200, 255},
        {1, 0, 0, 73, 10, 73},  {1, 0, 1, 53, 100, 143}, {1, 0, 2, 65, 200, 255},
        {2, 2, 0, 60, 310, 361}, {2, 2, 1, 40, 400, 431}, {2, 2, 2, 8, 0, 0},
    };
    for (const Case& c : cases) {
        SetSubLeagues(c.subLeagues);
        CRecordBookScreen screen;
        // Sets the page directly instead of clicking to it, so Draw must follow to rebuild the
        // buttons.
        screen.m_scope = c.scope;
        screen.m_section = c.section;
        screen.Draw();
        const std::vector<ButtonRow> rows = ButtonRows(screen.m_buttons);
        ASSERT_EQ(int(rows.size()), c.buttons) << c.scope << " " << c.section;
        const std::vector<ButtonRow> fixed = {
            {1, "League Records", 3, 570, 200, 597},    {2, "Team Records", 200, 570, 400, 597},
            {3, "Clear Recordbook", 400, 570, 600, 597}, {500, "Report", 600, 570, 700, 597},
            {CMD_QUIT, "Back", 700, 570, 799, 597}};
        EXPECT_EQ(std::vector<ButtonRow>(rows.begin(), rows.begin() + 5), fixed);
        EXPECT_EQ(FocusedButton(screen.m_buttons), 0);
        if (c.scope == 2) {
            EXPECT_EQ(rows[5], (ButtonRow{9, "Current Team :", 325, 23, 525, 43}));
            EXPECT_EQ(rows[7].command, 7);
        } else {
            EXPECT_EQ(rows[5], (ButtonRow{4, "American League", 325, 28, 525, 48}));
            if (c.subLeagues == 2) {
                EXPECT_EQ(rows[6], (ButtonRow{5, "National League", 575, 28, 775, 48}));
            }
            // The last of the three section buttons: row 9 with two sub-leagues, row 8 with one.
            EXPECT_EQ(rows[4 + c.subLeagues + 3], (ButtonRow{8, "Single Game Records", 630, 546, 790, 566}));
        }
        if (!c.firstCardId) continue;
        // Index of card 0's first button: 10 or 9 on a sub-league page, 8 on a club page. Card c,
        // line n stands at firstCard + 4 * c + n, so card 5 begins 20 further on.
        const int firstCard = c.scope == 2 ? 8 : 5 + c.subLeagues + 3;
        for (int i = firstCard; i < c.buttons; ++i) EXPECT_EQ(rows[size_t(i)].command, c.firstCardId + i - firstCard);
        EXPECT_EQ(rows.back().command, c.lastCardId);
        // Card 0's buttons, and the fourth line's caption by page.
        EXPECT_EQ(rows[size_t(firstCard)], (ButtonRow{c.firstCardId, "Record :", 10, 100, 80, 120}));
        EXPECT_EQ(std::string(rows[size_t(firstCard) + 3].caption), c.section == 2 ? "Date :" : "Year :");
        // Card 5 stands in the second column, second row.
        EXPECT_EQ(rows[size_t(firstCard) + 20].left, 210);
        EXPECT_EQ(rows[size_t(firstCard) + 20].top, 210);
    }
}

TEST_F(RecordBookScreenTest, CardsShowTheirEntriesWhereThePagePutsThem) {
    CRecordBookScreen screen;
    EXPECT_TRUE(DrawnAt("American League Records", 150, 30));
    EXPECT_TRUE(DrawnAt("BATTING AVERAGE", 15, 82));
    EXPECT_TRUE(DrawnAt(".412", 85, 100));
    // A name longer than the card is fitted to it (cut at its end), not drawn over the next card.
    for (const auto& [full, y] : {std::pair{kFullHolder, 120}, std::pair{kFullTeam, 140}}) {
        const CDrawnText* drawn = nullptr;
        // Runs through the whole list without stopping, so the pointer ends on the latest text
        // drawn at that place.
        for (const CDrawnText& text : DrawnTexts())
            if (text.m_x == 85 && text.m_y == y) drawn = &text;
        ASSERT_NE(drawn, nullptr) << full;
        // rfind with position 0 is a prefix test: the drawn text must be the beginning of the full
        // name.
        EXPECT_EQ(std::string(full).rfind(drawn->m_text.c_str(), 0), 0u) << drawn->m_text.c_str();
        // An empty string is a prefix of everything, so a minimum length is needed to make the
        // check above mean something.
        EXPECT_GT(drawn->m_text.GetLength(), 10) << drawn->m_text.c_str();
        // The limit is x = 191, short of the next column, whose labels start at 215.
        EXPECT_LE(drawn->m_right, 5 + 190 - 4) << drawn->m_text.c_str();
    }
    EXPECT_TRUE(DrawnAt("1941", 85, 160));
    EXPECT_TRUE(DrawnAt("705", 85, 210));   // at bats, card 1
    // Column 3, row 3: x = 15 + 3 * 200 and y = 82 + 3 * 110. This is card 15, the last on the
    // batting page.
    EXPECT_TRUE(DrawnAt("ROOKIE RBI", 615, 412));
    EXPECT_EQ(LastDrawn(".412")->m_color, 100);
    EXPECT_EQ(LastDrawn("BATTING AVERAGE")->m_color, 6);

    // Texts pile up from one drawing to the next. Without clearing, a text left from the earlier
    // page could satisfy the checks that follow.
    DrawnTexts().clear();
    screen.m_scope = 1;
    screen.m_section = 1;
    screen.Draw();
    EXPECT_TRUE(DrawnAt("National League Records", 150, 30));
    EXPECT_TRUE(DrawnAt("1.12", 85, 100));
    EXPECT_TRUE(DrawnAt("Bob Gibson", 85, 120));

    DrawnTexts().clear();
    screen.m_scope = 0;
    screen.m_section = 2;
    screen.Draw();
    EXPECT_TRUE(DrawnAt("BATTING RECORDS", 10, 53));
    EXPECT_TRUE(DrawnAt("PITCHING RECORDS", 610, 53));
    EXPECT_TRUE(DrawnAt("AT BATS 9 INNINGS", 15, 82));
    EXPECT_TRUE(DrawnAt("7/4/1976", 85, 160));
    EXPECT_TRUE(DrawnAt("0/0/0", 85, 270));   // an empty single-game record

    DrawnTexts().clear();
    screen.m_scope = 2;
    screen.m_team = 2;
    screen.m_section = 1;
    screen.Draw();
    const CString club = GetTeamName(2);
    EXPECT_TRUE(DrawnAt(club + " Records", 150, 30));
    EXPECT_TRUE(DrawnAt(club, 530, 25));
    EXPECT_TRUE(DrawnAt("0.00", 85, 100));           // an empty earned run average
    EXPECT_TRUE(DrawnAt("K's IN ONE GAME", 215, 412));
    EXPECT_TRUE(DrawnAt("20", 285, 430));
    // A strikeout record for one game, yet on a club page its fourth line shows just the year; the
    // full date is drawn on the single-game page.
    EXPECT_TRUE(DrawnAt("1986", 285, 490));
}

struct EditCase {
    // Shown in the trace when a check fails. The line is 0 for the record, 1 for the holder, 2 for
    // the team and 3 for the year or date; answer queues the reply to the prompt, and check looks
    // at the book after the run.
    const char* what;
    int section;
    int card;
    int line;
    std::function<void()> answer;
    std::function<void(const CRecordBook&)> check;
};

TEST_F(RecordBookScreenTest, EachFieldTakesItsAnswerAndACancelledPromptChangesNothing) {
    // Returns a function instead of queueing at once. The reply must enter the queue after the
    // click that opens its prompt, not while the table is being built.
    const auto type = [](const char* text) { return [text] { Type(text); }; };
    const auto esc = [] { Headless::QueueKey(VK_ESCAPE); };
    const auto close = [] { Headless::QueueClose(); };
    // Hands out a copy of an entry of the first sub-league. Entry 0 is the batting average on card
    // 0, and entry 2 the at bats on card 1.
    const auto league = [](const CRecordBook& book, int entry) { return *book.LeagueEntry(0, entry); };
    // The cases fix how answers are read. A number is taken from the start of the text, so "12abc"
    // gives 12, and an empty answer gives 0. Infinity, nan and values too large for the field are
    // refused, as are Esc and closing the prompt: the fixture's 0.412, 705 or 1980 stays.
    const EditCase cases[] = {
        {"avg 412", 0, 0, 0, type("412"), [&](const CRecordBook& b) { EXPECT_EQ(league(b, 0).m_average, 412.0); }},
        {"avg .412", 0, 0, 0, type(".3995"), [&](const CRecordBook& b) {
             EXPECT_EQ(league(b, 0).m_average, 0.3995);
             // An average goes to m_average alone; the count beside it stays 0.
             EXPECT_EQ(league(b, 0).m_value, 0);
         }},
        {"avg nan", 0, 0, 0, type("nan"), [&](const CRecordBook& b) { EXPECT_EQ(league(b, 0).m_average, 0.412); }},
        {"avg inf", 0, 0, 0, type("-inf"), [&](const CRecordBook& b) { EXPECT_EQ(league(b, 0).m_average, 0.412); }},
        {"avg 1e999", 0, 0, 0, type("1e999"), [&](const CRecordBook& b) { EXPECT_EQ(league(b, 0).m_average, 0.412); }},
        {"count 412", 0, 1, 0, type("412"), [&](const CRecordBook& b) { EXPECT_EQ(league(b, 2).m_value, 412); }},
        {"count .412", 0, 1, 0, type(".412"), [&](const CRecordBook& b) {
             // A count is read as a whole number, which ends at the point, so ".412" is 0 and
             // nothing reaches m_average.
             EXPECT_EQ(league(b, 2).m_value, 0);
             EXPECT_EQ(league(b, 2).m_average, 0.0);
         }},
        {"12abc", 0, 1, 0, type("12abc"), [&](const CRecordBook& b) { EXPECT_EQ(league(b, 2).m_value, 12); }},
        {"empty Enter", 0, 1, 0, type(""), [&](const CRecordBook& b) { EXPECT_EQ(league(b, 2).m_value, 0); }},
        {"overflow", 0, 1, 0, type("99999999999"), [&](const CRecordBook& b) { EXPECT_EQ(league(b, 2).m_value, 705); }},
        {"record Esc", 0, 1, 0, esc, [&](const CRecordBook& b) { EXPECT_EQ(league(b, 2).m_value, 705); }},
        {"record close", 0, 1, 0, close, [&](const CRecordBook& b) { EXPECT_EQ(league(b, 2).m_value, 705); }},
        {"name", 0, 1, 1, type("George Brett"), [&](const CRecordBook& b) {
             EXPECT_EQ(CRecordBook::HolderName(league(b, 2)), "George Brett");
             // Retyping the holder changes the text only; the entry keeps the player id it had.
             EXPECT_EQ(league(b, 2).m_playerId, 77);
         }},
        {"name 45", 0, 1, 1, type("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrs"), [&](const CRecordBook& b) {
             // 45 characters are typed and 40 remain, A to Z and a to n. The name may fill its
             // field to the last byte, so reading it must not depend on a terminating zero.
             EXPECT_EQ(CRecordBook::HolderName(league(b, 2)), "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn");
         }},
        {"name Esc", 0, 1, 1, esc, [&](const CRecordBook& b) { EXPECT_EQ(CRecordBook::HolderName(league(b, 2)), "Willie Wilson"); }},
        {"name close", 0, 1, 1, close, [&](const CRecordBook& b) { EXPECT_EQ(CRecordBook::HolderName(league(b, 2)), "Willie Wilson"); }},
        {"name empty", 0, 1, 1, type(""), [&](const CRecordBook& b) {
             const CRecordEntry entry = league(b, 2);
             // Compares all 40 bytes, because a name cleared by its first byte alone would still
             // carry the rest of "Willie Wilson" into the file.
             EXPECT_EQ(std::string(entry.m_holderName, 40), std::string(40, '\0'));
         }},
        {"team", 0, 1, 2, type("Royals"), [&](const CRecordBook& b) { EXPECT_EQ(CRecordBook::TeamName(league(b, 2)), "Royals"); }},
        {"team Esc", 0, 1, 2, esc, [&](const CRecordBook& b) { EXPECT_EQ(CRecordBook::TeamName(league(b, 2)), "Kansas City"); }},
        {"team empty", 0, 1, 2, type(""), [&](const CRecordBook& b) { EXPECT_EQ(CRecordBook::TeamName(league(b, 2)), ""); }},
        {"year", 0, 1, 3, type("1985"), [&](const CRecordBook& b) { EXPECT_EQ(league(b, 2).m_year, 1985); }},
        {"year Esc", 0, 1, 3, esc, [&](const CRecordBook& b) { EXPECT_EQ(league(b, 2).m_year, 1980); }},
        {"year close", 0, 1, 3, close, [&](const CRecordBook& b) { EXPECT_EQ(league(b, 2).m_year, 1980); }},
        {"year overflow", 0, 1, 3, type("-3000000000"), [&](const CRecordBook& b) { EXPECT_EQ(league(b, 2).m_year, 1980); }},
    };
    struct DateCase {
        const char* answer;   // null: Esc
        int month, day, year;
    };
    // Only commas separate the parts, so "4/13/1951" gives month 4 and zeros for the rest. Missing
    // parts become 0, and a fourth number is ignored. One part out of range refuses the whole
    // date: with "4,13,99999999999" the month stays 7 although 4 could be read.
    const DateCase dates[] = {
        {"4,13,1951", 4, 13, 1951}, {" 4, 13, 1951", 4, 13, 1951}, {"4/13/1951", 4, 0, 0}, {"4,13", 4, 13, 0},
        {"", 0, 0, 0},              {"4,13,1951,9", 4, 13, 1951},  {nullptr, 7, 4, 1976},  {"4,13,99999999999", 7, 4, 1976},
    };
    // Plays one edit from a fresh book and a fresh screen. The queue must hold the click, then the
    // reply, then Escape, in that order.
    const auto run = [&](const char* what, int section, int card, int line, const std::function<void()>& answer,
                         const std::function<void(const CRecordBook&)>& check) {
        // The previous case's screen has saved its edit on closing, so the fixture book is written
        // again to keep the cases independent.
        WriteFixtureBook();
        CRecordBookScreen screen;
        screen.m_section = section;
        // The constructor drew the batting page. Without this, the click would meet that page's
        // buttons and not those of the chosen section.
        screen.Draw();
        ClickCard(card, line);
        answer();
        RunThenLeave(screen);
        SCOPED_TRACE(what);
        check(*screen.m_recordBook);
        // Every edit leaves the other fields as they were.
        if (line != 3) {
            EXPECT_EQ(screen.m_recordBook->LeagueEntry(0, 2)->m_year, 1980);
        }
    };
    for (const EditCase& c : cases) run(c.what, c.section, c.card, c.line, c.answer, c.check);
    for (const DateCase& d : dates) {
        const auto answer = [&] { d.answer ? Type(d.answer) : Headless::QueueKey(VK_ESCAPE); };
        // The lambdas capture by reference, which works because run calls them before the loop
        // moves on. Entry 36 is the first card of the single-game page.
        run(d.answer ? d.answer : "date Esc", 2, 0, 3, answer, [&](const CRecordBook& b) {
            const CRecordEntry& entry = *b.LeagueEntry(0, 36);
            EXPECT_EQ(entry.m_month, d.month);
            EXPECT_EQ(entry.m_day, d.day);
            EXPECT_EQ(entry.m_year, d.year);
            EXPECT_EQ(entry.m_value, 11);
        });
    }
}

TEST_F(RecordBookScreenTest, ClearedBookIsWrittenOnLeavingWhileTheReportStillShowsTheFile) {
    {
        CRecordBookScreen screen;
        // Two refusals are played in one run: Right and Enter pick No, the next Escape answers the
        // second question, and the Escape from RunThenLeave leaves the screen.
        ClickBottom(500);   // Clear Recordbook
        No();
        EXPECT_EQ(screen.m_recordBook->LeagueEntry(0, 2)->m_value, 705);
        ClickBottom(500);
        Escape();           // Esc on the question keeps the book and the screen
        RunThenLeave(screen);
        EXPECT_EQ(screen.m_recordBook->LeagueEntry(0, 2)->m_value, 705);

        ClickBottom(500);
        // Enter alone accepts, as the question opens with Yes focused. Then come the report, one
        // Escape for its viewer and one for the screen.
        Yes();
        ClickBottom(650);   // Report, then its viewer left with Esc
        Escape();
        RunThenLeave(screen);
        EXPECT_EQ(screen.m_recordBook->LeagueEntry(0, 2)->m_value, 0);
        EXPECT_TRUE(DrawnAt("RECORDS", 150, 30));
    }
    // The report is made from records.dat, which still holds the fixture's names here because
    // clearing has touched only the book in memory.
    EXPECT_NE(LeagueBytes("news\\report.txt").find("Willie Wilson"), std::string::npos);
    // Checked after the block, when the screen has saved. A cleared book is a file of full size
    // with zero bytes, not a short or missing one.
    EXPECT_EQ(LeagueBytes("records.dat"), std::string(143424, '\0'));
}

TEST_F(RecordBookScreenTest, BackWritesEveryEditAndAMissingFileBecomesAWholeBook) {
    // Must come before the constructor, which would otherwise read the fixture book. With no file
    // the screen opens on an empty book and draws .000.
    DeleteFileAt(LeagueFilePath("records.dat"));
    {
        CRecordBookScreen screen;
        EXPECT_TRUE(DrawnAt(".000", 85, 100));
        ClickBottom(750);
        screen.Run();
        EXPECT_EQ(g_command, CMD_QUIT);
        EXPECT_FALSE(Headless::RanDry());
    }
    // No edit was made, yet leaving writes the book, so a missing file comes back at full size.
    EXPECT_EQ(LeagueBytes("records.dat"), std::string(143424, '\0'));

    WriteFixtureBook();
    {
        CRecordBookScreen screen;
        ClickCard(1, 0);
        Type("800");
        RunThenLeave(screen);
    }
    // Reads the file into a separate book, so the checks depend on what was saved and not on the
    // screen's memory.
    CRecordBook book;
    ASSERT_TRUE(book.ReadFile());
    EXPECT_EQ(book.LeagueEntry(0, 2)->m_value, 800);
    // Club 40 is not in this league of two clubs. Its record shows that saving one edit carries
    // the rest of the book along unchanged.
    EXPECT_EQ(book.TeamEntry(40, 0)->m_average, 0.388);
}

TEST_F(RecordBookScreenTest, TeamScopeKeepsItsClubAndAClosedChooserChangesNothing) {
    CRecordBookScreen screen;
    ClickAt(710, 556);  // Single Game Records
    ClickBottom(300);   // Team Records: no cards on the single-game section
    RunThenLeave(screen);
    EXPECT_EQ(screen.m_scope, 2);
    EXPECT_EQ(screen.m_section, 2);
    // Club 1 is the one shown until another is chosen.
    EXPECT_EQ(screen.m_team, 1);
    EXPECT_EQ(screen.m_buttons.GetSize(), 8);

    ClickAt(425, 33);   // Current Team : the chooser's second club
    // Right moves from the first club to the second and Enter takes it. Both keys go to the
    // chooser, not to the screen's own buttons.
    Headless::QueueKey(VK_RIGHT);
    Headless::QueueKey(VK_RETURN);
    ClickAt(545, 556);  // Pitching Records
    RunThenLeave(screen);
    EXPECT_EQ(screen.m_team, 2);
    // 8 buttons before the cards and 8 pitching cards of 4 lines: 8 + 32 = 40.
    EXPECT_EQ(screen.m_buttons.GetSize(), 40);

    ClickBottom(100);   // League Records (the pitching section stays)
    ClickBottom(300);   // Team Records: the same club
    ClickAt(425, 33);
    Headless::QueueClose();   // the chooser closed: the club stays and so does the screen
    // The Escape queued here is still needed to leave, which shows that the close ended only the
    // chooser.
    RunThenLeave(screen);
    EXPECT_EQ(screen.m_scope, 2);
    EXPECT_EQ(screen.m_team, 2);

    ClickCard(7, 0);    // K's IN ONE GAME of club 2
    Type("21");
    RunThenLeave(screen);
    EXPECT_EQ(screen.m_recordBook->TeamEntry(2, 33)->m_value, 21);
    // The same entry number exists in each club's block and each sub-league's block, so these two
    // checks catch an edit that lands in the wrong block.
    EXPECT_EQ(screen.m_recordBook->TeamEntry(1, 33)->m_value, 0);
    EXPECT_EQ(screen.m_recordBook->LeagueEntry(0, 33)->m_value, 0);
}

TEST_F(RecordBookScreenTest, SingleGameSectionComesBackWithLeagueScopeAndOneSubLeagueHasNoSecond) {
    SetSubLeagues(1);
    CRecordBookScreen screen;
    ClickAt(710, 556);  // Single Game Records
    ClickBottom(300);   // Team Records
    ClickBottom(100);   // League Records: the single-game page again
    RunThenLeave(screen);
    EXPECT_EQ(screen.m_scope, 0);
    // 5 at the bottom, 1 sub-league, 3 sections and 14 cards of 4 lines: 5 + 1 + 3 + 56 = 65.
    EXPECT_EQ(screen.m_buttons.GetSize(), 65);
    // This point lies inside the "National League" button when there are two sub-leagues. With one
    // it must hit nothing, so the scope stays 0.
    ClickAt(675, 38);   // where the second sub-league's button would be
    RunThenLeave(screen);
    EXPECT_EQ(screen.m_scope, 0);
}

TEST_F(RecordBookScreenTest, LeftAndRightWalkEveryButtonUpAndDownDoNothingAndEnterEdits) {
    CRecordBookScreen screen;
    Headless::QueueKey(VK_LEFT);
    RunThenLeave(screen);
    // Left from button 0 wraps to the last of the 74 buttons. Right wraps back to 0 in the next
    // run, and Up and Down leave the focus there.
    EXPECT_EQ(screen.m_focusIndex, 73);
    EXPECT_EQ(FocusedButton(screen.m_buttons), 73);
    Headless::QueueKey(VK_RIGHT);
    Headless::QueueKey(VK_UP);
    Headless::QueueKey(VK_DOWN);
    RunThenLeave(screen);
    EXPECT_EQ(screen.m_focusIndex, 0);
    for (int i = 0; i < 14; ++i) Headless::QueueKey(VK_RIGHT);   // "Record :" of the at bats card
    Headless::QueueKey(VK_RETURN);
    Type("650");
    RunThenLeave(screen);
    EXPECT_EQ(screen.m_recordBook->LeagueEntry(0, 2)->m_value, 650);
    EXPECT_EQ(screen.m_focusIndex, 0);   // every command draws the page anew
}

TEST_F(RecordBookScreenTest, ABookThatCannotBeWrittenIsToldNamingItsFile) {
    DeleteFileAt(LeagueFilePath("records.dat"));
    // A folder that bears the file's name makes writing the book fail. The file has to be deleted
    // first to free the name.
    ASSERT_TRUE(MakeFolder(LeagueFilePath("records.dat")));
    {
        CRecordBookScreen screen;
        // Drops what the constructor drew, so a message found afterwards was drawn while the
        // screen was being closed.
        DrawnTexts().clear();
    }
    bool told = false;
    for (const CDrawnText& text : DrawnTexts()) told = told || std::string(text.m_text).find("records.dat") != std::string::npos;
    EXPECT_TRUE(told);
}

// What a card's label names, as the book describes its entries: the description and whether a
// pitcher holds it. Pitching pages, and the single-game page's fourth column, are the pitchers'.
struct CLabelMeaning {
    const char* m_label;
    // Null where no page of that kind uses the label, so a batting label found on a pitching card
    // does not match. STRIKEOUTS has both, and the page decides which description counts.
    const char* m_batting;
    const char* m_pitching;
};

constexpr CLabelMeaning LABELS[] = {
    {"BATTING AVERAGE", "batting average", nullptr},
    {"AVG", "batting average", nullptr},
    {"AT BATS", "at-bats", nullptr},
    {"AT BATS 9 INNINGS", "at-bats, nine innings", nullptr},
    {"AT BATS X INNINGS", "at-bats, extra innings", nullptr},
    {"HITS", "hits", nullptr},
    {"HITS 9 INNINGS", "hits, nine innings", nullptr},
    {"HITS X INNINGS", "hits, extra innings", nullptr},
    {"DOUBLES", "doubles", nullptr},
    {"TRIPLES", "triples", nullptr},
    {"HOMERUNS", "home runs", nullptr},
    {"HR", "home runs", nullptr},
    {"RBI", "runs batted in", nullptr},
    {"RUNS", "runs", nullptr},
    {"WALKS", "walks", nullptr},
    {"BASES ON BALLS", "walks", "walks allowed"},
    {"STRIKEOUTS", "strikeouts", "strikeouts (pitcher)"},
    {"K's IN ONE GAME", nullptr, "strikeouts (pitcher)"},
    {"STOLEN BASES", "stolen bases", nullptr},
    {"HITTING STREAK", "hitting streak", nullptr},
    {"EARNED RUN AVERAGE", nullptr, "earned run average"},
    {"GAMES", nullptr, "games pitched"},
    {"GAMES STARTED", nullptr, "games started"},
    {"WINS", nullptr, "wins"},
    {"LOSSES", nullptr, "losses"},
    {"SAVES", nullptr, "saves"},
};

// Whether a card's label names the book's entry k on a page of that kind.
bool LabelNames(std::string label, int k, bool pitching, bool singleGame) {
    const CRecordEntryInfo& info = kRecordEntries[k];
    RecordKind kind = singleGame ? RECORD_SINGLE_GAME : RECORD_SEASON;
    // This card stands on a club's pitching page among season records, so the page alone would
    // give the wrong kind.
    if (label == "K's IN ONE GAME") kind = RECORD_SINGLE_GAME;
    if (label.starts_with("ROOKIE ")) {
        // Cuts the seven characters of "ROOKIE ", so "ROOKIE RBI" is looked up as "RBI". The label
        // is passed by value, which leaves the caller's text alone.
        label = label.substr(7);
        kind = RECORD_ROOKIE_SEASON;
    }
    for (const CLabelMeaning& meaning : LABELS) {
        if (label != meaning.m_label) continue;
        const char* description = pitching ? meaning.m_pitching : meaning.m_batting;
        return description && info.m_record == std::string(description) && info.m_kind == kind;
    }
    // A label missing from the table counts as a mismatch, so a new caption on a card needs a row
    // in LABELS.
    return false;
}

// Every entry of both sub-leagues' blocks and of both clubs' blocks holds a value of its own:
// block b's entry k counts b * 1000 + k and averages b + k / 100 (b 1 and 2 the sub-leagues, 3
// and 4 the clubs).
void FillEveryEntry(CRecordBook& book) {
    // Both numbers are set because a card shows one or the other. Entry 2 of the first sub-league
    // gets 1002 and 1.02; entry 33 of club 2 gets 4033 and 4.33.
    const auto fill = [](CRecordEntry& entry, int block, int k) {
        entry.m_value = block * 1000 + k;
        entry.m_average = block + k / 100.0;
    };
    for (int s = 0; s < 2; ++s)
        for (int k = 0; k < RECORD_LEAGUE_ENTRIES; ++k) fill(*book.LeagueEntry(s, k), s + 1, k);
    for (int club = 1; club <= 2; ++club)
        for (int k = 0; k < RECORD_TEAM_ENTRIES; ++k) fill(*book.TeamEntry(club, k), club + 2, k);
}

// The block and entry a card's record text names.
std::pair<int, int> EntryShown(const std::string& text) {
    // Reverses FillEveryEntry. A point marks an average: 4.33 becomes 433 hundredths, hence block
    // 4, entry 33. Rounding is needed because the product may fall just below the whole number. A
    // count such as 4033 splits by 1000 into the same pair, and entry numbers must stay below 100
    // for the averages to work.
    if (text.find('.') != std::string::npos) {
        const int hundredths = int(std::lround(std::atof(text.c_str()) * 100));
        return {hundredths / 100, hundredths % 100};
    }
    const int value = std::atoi(text.c_str());
    return {value / 1000, value % 1000};
}

// Returns the first text drawn at exactly that place, or null. The list must be cleared before
// each page, or a text from an earlier page would be found.
const CDrawnText* DrawnAtPlace(int x, int y) {
    for (const CDrawnText& drawn : DrawnTexts())
        if (drawn.m_x == x && drawn.m_y == y) return &drawn;
    return nullptr;
}

TEST_F(RecordBookScreenTest, EveryCardOfEveryPageShowsTheEntryItsLabelNames) {
    {
        // Replaces the fixture book on disk before the screen is constructed, so the screen starts
        // with the numbered entries.
        CRecordBook book;
        FillEveryEntry(book);
        ASSERT_TRUE(book.WriteFile());
    }
    struct CPage {
        int scope, team, section;
        int block;
        int cards;
    };
    // Blocks 1 and 2 belong to the sub-leagues, 3 and 4 to clubs 1 and 2. The club's single-game
    // page is absent because it has no cards.
    const CPage pages[] = {
        {0, 1, 0, 1, 16}, {0, 1, 1, 1, 11}, {0, 1, 2, 1, 14}, {1, 1, 0, 2, 16}, {1, 1, 1, 2, 11},
        {1, 1, 2, 2, 14}, {2, 1, 0, 3, 13}, {2, 1, 1, 3, 8},  {2, 2, 0, 4, 13}, {2, 2, 1, 4, 8},
    };
    CRecordBookScreen screen;
    for (const CPage& page : pages) {
        SCOPED_TRACE(testing::Message() << "scope " << page.scope << " club " << page.team << " section "
                                        << page.section);
        DrawnTexts().clear();
        screen.m_scope = page.scope;
        screen.m_team = page.team;
        screen.m_section = page.section;
        screen.Draw();
        // Started anew for each page, so it catches two cards of one page that show the same
        // entry.
        std::set<int> shown;
        for (int card = 0; card < page.cards; ++card) {
            SCOPED_TRACE(testing::Message() << "card " << card);
            const int x = 200 * (card / 4), y = 110 * (card % 4);
            const CDrawnText* label = DrawnAtPlace(15 + x, 82 + y);
            const CDrawnText* record = DrawnAtPlace(85 + x, 100 + y);
            // Has to stop the test, since both pointers are used right below.
            ASSERT_TRUE(label && record);
            const auto [block, entry] = EntryShown(record->m_text.c_str());
            EXPECT_EQ(block, page.block) << record->m_text.c_str();
            EXPECT_TRUE(shown.insert(entry).second) << "entry " << entry << " shown twice";
            // On the single-game page, cards 12 and 13 are the fourth column, the pitchers' one.
            // Pitching pages count as a whole.
            const bool pitching = page.section == 1 || (page.section == 2 && card >= 12);
            EXPECT_TRUE(LabelNames(label->m_text.c_str(), entry, pitching, page.section == 2))
                << label->m_text.c_str() << " shows entry " << entry << " (" << kRecordEntries[entry].m_record << ")";
        }
        // Looks where the next card's label would be. After 13 cards that is column 3, row 1, at x
        // = 615 and y = 192.
        EXPECT_EQ(DrawnAtPlace(15 + 200 * (page.cards / 4), 82 + 110 * (page.cards % 4)), nullptr) << "a card more";
    }
}

}  // namespace
