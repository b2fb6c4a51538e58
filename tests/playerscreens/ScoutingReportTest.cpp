/*
 * Checks the scouting report from the line wrapper up to the button that shows it. Most cases fill
 * a player with middling values, change the few fields under test, write the report into a
 * temporary league folder and read the file back. Whole reports are compared with golden files,
 * while single sentences are searched for in the text with its wrapping undone. Values sit on both
 * sides of the table bounds, so a changed comparison or rounding shows up. Each report goes to the
 * same file, so the text has to be read before the next one is written.
 */
#include "playerscreens/ScoutingReport.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "PlayerScreenFixture.h"
#include "core/Folders.h"
#include "platform/Paths.h"
#include "tests/GoldenFile.h"
#include "tests/model/TempLeagueFolder.h"
#include "ui/TextPage.h"

namespace {

std::string ReportPath() { return ResolvePath(LeagueFilePath(SCOUTING_FILE)); }

// Opened as binary so that line ends arrive as they are stored, which the checks on '\n' need. A
// file that cannot be opened gives an empty string. The extra parentheses around the first
// iterator keep the line from being parsed as a function declaration.
std::string ReportText() {
    std::ifstream in(ReportPath(), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool Has(const std::string& text, const char* piece) { return text.find(piece) != std::string::npos; }

// The body as one paragraph: each line break of the wrap, with the blank that starts the next
// line, taken out.
std::string Flat(std::string text) {
    // A closed line ends in a blank before its line end, so "a \n b" becomes "a b" with one blank
    // left. In the heading's ": \n\n Jim" the second line end goes and the first stays.
    for (std::string::size_type at; (at = text.find("\n ")) != std::string::npos;) text.erase(at, 2);
    return text;
}

// The body starts with a blank and each word is followed by one. Runs of blanks shrink to one, and
// the end of a piece ends a word, so "one," and "two. " need no blank between them.
TEST(ScoutingWrap, ClosesALineOnlyOncePastSixtyCharacters) {
    const std::string sixty = std::string(58, 'a');   // " " + 58 + " " = 60 characters
    const struct {
        std::vector<std::string> pieces;
        const char* body;
    } cases[] = {
        {{"one,", "two. "}, " one, two. "},
        {{"He is fast, ", "and quick."}, " He is fast, and quick. "},
        {{"a  big   league ", "  x"}, " a big league x "},
        {{"   "}, " "},
    };
    for (const auto& c : cases) {
        // A new object for each case, since appended text accumulates.
        CScoutingLines lines;
        for (const std::string& piece : c.pieces) lines.Append(piece.c_str());
        EXPECT_STREQ(lines.Text(), c.body);
    }
    // A line of exactly 60 characters stays open for the next word; one of 61 is closed before it.
    CScoutingLines exact;
    exact.Append(sixty.c_str());
    exact.Append("b");
    EXPECT_EQ(std::string(exact.Text()), " " + sixty + " b ");
    CScoutingLines past;
    past.Append((sixty + "a").c_str());
    past.Append("b c");
    // 1 + 59 + 1 = 61 characters, so the next word closes the line and the new line starts with
    // its own blank.
    EXPECT_EQ(std::string(past.Text()), " " + sixty + "a \n b c ");
    // The word that carries a line past 60 stays on it.
    CScoutingLines carried;
    carried.Append((std::string(50, 'x') + " " + std::string(20, 'y') + " z").c_str());
    // After the x's the line holds 1 + 50 + 1 = 52 characters and is still open. The y's take it
    // to 73, so the break falls before "z".
    EXPECT_EQ(std::string(carried.Text()), " " + std::string(50, 'x') + " " + std::string(20, 'y') + " \n z ");
}

// Fill sets the fields that choose the sentences, and Write returns the file's text after checking
// that the writing succeeded. Fill can be called again on the same player to undo a test's
// changes.
class ScoutingReport : public TempLeagueFolder {
protected:
    // A player whose every piece of the report is chosen: an established player by default.
    static void Fill(CPlayer& p, bool pitcher, int role, int position) {
        TextToField("Jim", p.m_firstName, sizeof p.m_firstName);
        TextToField("Scoutman", p.m_lastName, sizeof p.m_lastName);
        p.m_isPitcher = pitcher ? 1 : 0;
        p.m_role = static_cast<uint8_t>(role);
        p.m_position = static_cast<int16_t>(position);
        // Together these make an established player. The tests turn him into a prospect by
        // lowering either one: age 23 with 10 years of experience is a prospect, and so is age 29
        // with 1 year.
        p.m_age = 29;
        p.m_experienceYears = 6;
        p.m_value = 400;
        // Slot 6 is the talent that the verdict on a prospect uses. Slots 0 and 1 are the values
        // against left and right; being equal, they add no left/right sentence unless a test
        // changes one.
        p.m_valueByRole[6] = 300;
        p.m_valueByRole[0] = 300;
        p.m_valueByRole[1] = 300;
        for (int i = 0; i < 6; ++i) {
            p.m_pitGrade[i] = 5;
            p.m_batGrade[i] = 5;
        }
        p.m_holdingRunners = 3;
        p.m_sacrificeBunt = 2;
        p.m_speed = 3;
        p.m_stealing = 3;
        p.m_catcherArm = 3;
        for (uint8_t& r : p.m_range) r = 3;
    }
    std::string Write(const CPlayer& p) {
        EXPECT_TRUE(WriteScoutingReport(p));
        return ReportText();
    }
};

// Each block compares a complete file, so a change in wording, sentence order or wrapping fails
// here even where no single-sentence test looks.
TEST_F(ScoutingReport, GoldenReportsAtTheEdgesOfTheTables) {
    {
        CPlayer p;   // a starter prospect of value 331 with an infinite left/right ratio
        Fill(p, true, 1, 1);
        p.m_age = 23;
        p.m_experienceYears = 10;
        // One above 330, the last value at which a prospect gets no sentence on how he would do
        // now.
        p.m_value = 331;
        p.m_valueByRole[6] = 381;
        p.m_valueByRole[0] = 300;
        // The divisor of the left/right ratio is 0 here: 300 against 0.
        p.m_valueByRole[1] = 0;
        p.m_pitGrade[0] = 10;
        p.m_pitGrade[3] = 9;
        p.m_pitGrade[5] = 2;
        p.m_pitGrade[4] = 7;
        p.m_holdingRunners = 5;
        p.m_range[1] = 1;
        p.m_sacrificeBunt = 4;
        ExpectGolden(Write(p), "playerscreens/scouting_starter_prospect.txt");
    }
    {
        CPlayer p;   // an established closer at 256, the row of threshold 365
        Fill(p, true, 3, 1);
        // Bounds for relievers and closers are the table's thresholds times 0.7: 365 x 0.7 =
        // 255.5, so 256 is the first whole value above it.
        p.m_value = 256;
        p.m_valueByRole[0] = 350;
        p.m_valueByRole[1] = 300;
        p.m_pitGrade[0] = 0;
        p.m_holdingRunners = 0;
        ExpectGolden(Write(p), "playerscreens/scouting_closer.txt");
    }
    {
        CPlayer p;   // a reliever prospect at talent 252: the row of threshold 360
        Fill(p, true, 2, 1);
        p.m_experienceYears = 1;
        // 360 x 0.7 in double arithmetic comes out just below 252, so 252 already counts as above
        // that threshold. 380 x 0.7 comes out as exactly 266, which is why 266 does not. Integer
        // arithmetic would move this report to another row.
        p.m_valueByRole[6] = 252;
        ExpectGolden(Write(p), "playerscreens/scouting_reliever_prospect.txt");
    }
    {
        CPlayer p;   // an established catcher without an arm, better against lefties
        Fill(p, false, 0, 2);
        // One above 490, where the row of the verdict table changes for position players.
        p.m_value = 491;
        // 340 / 300 is about 1.13, enough for a left/right sentence for a batter.
        p.m_valueByRole[0] = 340;
        p.m_batGrade[3] = 12;
        p.m_catcherArm = 0;
        p.m_speed = 1;
        p.m_stealing = 5;
        ExpectGolden(Write(p), "playerscreens/scouting_catcher.txt");
    }
    {
        CPlayer p;   // a designated hitter prospect at 331 without speed
        Fill(p, false, 0, 10);
        p.m_age = 21;
        p.m_value = 331;
        p.m_valueByRole[6] = 375;
        p.m_speed = 0;
        ExpectGolden(Write(p), "playerscreens/scouting_designated_hitter.txt");
    }
}

TEST_F(ScoutingReport, FileHoldsHeadingEmptyLineAndBodyWithoutAFinalLineEnd) {
    CPlayer p;
    Fill(p, false, 0, 6);
    const std::string text = Write(p);
    // rfind with position 0 looks at the start alone, so this means "begins with". It is an ASSERT
    // because the search for the empty line below relies on the heading being there.
    ASSERT_EQ(text.rfind("5Scouting Report on Jim Scoutman : \n\n ", 0), 0u);
    EXPECT_NE(text.back(), '\n');
    // The blank that follows each word also follows the last one.
    EXPECT_EQ(text.back(), ' ');
    // Every body line but the last holds more than 60 characters before its line end.
    std::string::size_type start = text.find("\n\n") + 2;
    // Steps from line end to line end. The last line has none, so the loop stops before it and its
    // length is not checked.
    for (std::string::size_type end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        EXPECT_GT(end - start, 60u);
    EXPECT_EQ(Write(p), text);   // the same record, the same file
}

// The flag is looked at before the role: role 1 with the flag clear gives the report of a position
// player. With the flag set, role 0 reads like role 3, the closer.
TEST_F(ScoutingReport, TheWriterFollowsThePitcherFlagAndTheRole) {
    const struct {
        bool pitcher;
        int role;
        const char* expected;
    } cases[] = {
        {false, 1, "Jim Scoutman will be one of the best on some teams."},
        {true, 1, "Jim Scoutman is a very good pitcher, no doubt about that."},
        {true, 2, "Jim Scoutman is a very good reliever , no doubt about that."},
        {true, 3, "Jim Scoutman is a star closer which every team"},
        {true, 0, "Jim Scoutman is a star closer which every team"},
    };
    for (const auto& c : cases) {
        CPlayer p;
        Fill(p, c.pitcher, c.role, c.pitcher ? 1 : 6);
        // Each kind of player is rated on its own scale: 250 is a very good reliever, while a
        // starter gets the same praise at 390.
        p.m_value = !c.pitcher ? 360 : c.role == 1 ? 390 : c.role == 2 ? 250 : 340;
        EXPECT_TRUE(Has(Flat(Write(p)), c.expected)) << c.pitcher << " " << c.role;
    }
}

// Neighbouring values such as 500 and 501 or 255 and 256 pin each bound from both sides. For a
// prospect the talent picks the verdict and the value decides on the paragraph about the present;
// an established player is judged by his value.
TEST_F(ScoutingReport, VerdictRowsAtTheirBounds) {
    const struct {
        bool pitcher;
        int role;
        bool prospect;
        int value;
        int talent;
        const char* expected;
        const char* absent;
    } cases[] = {
        // A prospect at 330 gets no band and no stuff paragraph; at 331 both.
        {true, 1, true, 330, 300, "Jim Scoutman has above average stuff", "Already he will pitch"},
        {true, 1, true, 331, 300, "Already he will pitch rather good against big leaguers. Jim is average in avoiding",
         nullptr},
        {false, 0, true, 330, 300, "Jim Scoutman has above average talent", "He will play rather good"},
        {false, 0, true, 331, 300, "He will play rather good in the big leagues to date. Jim is mediocre", nullptr},
        {true, 1, false, 500, 0, "could really contend for the Pellanor Award", "Truly a dominator!"},
        {true, 1, false, 501, 0, "Truly a dominator!", "Pellanor"},
        {true, 3, false, 255, 0, "is an above average closer . He is capable", "He'll do a nice job"},
        {true, 3, false, 256, 0, "Jim Scoutman is a good closer. He'll do a nice job", nullptr},
        // 380 x 0.7 is exactly 266, so 266 is not above it.
        {true, 2, true, 200, 266, "Possibly a the best in the pen", "shot at having a great career"},
        {true, 2, true, 200, 267, "shot at having a great career out of the bullpen!", nullptr},
        {true, 2, true, 200, 0, "should not be a big league pitcher.", nullptr},
        {true, 3, false, 0, 0, "at least not as a closer . He hasn't good stuff. Period.", nullptr},
        {false, 0, false, 490, 0, "He is the kind of shortstop you build your team around.", "Dorvix"},
        {false, 0, false, 195, 0, "at least not as a shortstop. He hasn't the ability. Period.", nullptr},
    };
    for (const auto& c : cases) {
        CPlayer p;
        Fill(p, c.pitcher, c.role, c.pitcher ? 1 : 6);
        // Age alone is enough, as Fill leaves the experience at 6 years.
        if (c.prospect) p.m_age = 22;
        p.m_value = static_cast<uint16_t>(c.value);
        p.m_valueByRole[6] = static_cast<uint16_t>(c.talent);
        // Flattened because an expected sentence may run across a line break.
        const std::string text = Flat(Write(p));
        EXPECT_TRUE(Has(text, c.expected)) << c.value << " " << c.talent << "\n" << text;
        // Null means that the row has no sentence to rule out, and it must not reach find.
        if (c.absent) {
            EXPECT_FALSE(Has(text, c.absent)) << c.value << " " << c.talent;
        }
        // A relief prospect's report ends with the defense right after the talent sentence.
        if (c.pitcher && c.role != 1 && c.prospect) {
            EXPECT_FALSE(Has(text, "Jim is average in avoiding hits"));
        }
    }
}

// Batters need a wider gap than pitchers. 330 / 300 = 1.10 gives a pitcher a sentence and a batter
// none; the strong wording comes by 350 / 300 = 1.17 for a pitcher and by 370 / 300 = 1.23 for a
// batter. 0 against 0 counts as even.
TEST_F(ScoutingReport, LeftRightSentencesByRatio) {
    const struct {
        bool pitcher;
        int left, right;
        const char* expected;   // null: none of the four
    } cases[] = {
        {true, 330, 300, "Righties give him more trouble than lefties."},
        {true, 350, 300, "He much more effective against lefties than righties."},
        {true, 300, 350, "He much more effective against righties than lefties."},
        {true, 300, 330, "Lefties give him more trouble than righties."},
        {true, 300, 300, nullptr},
        {true, 0, 0, nullptr},
        {true, 0, 10, "He much more effective against righties than lefties."},
        {false, 330, 300, nullptr},
        {false, 340, 300, "Righties give him more trouble than lefties."},
        {false, 370, 300, "He much more effective against lefties than righties."},
    };
    for (const auto& c : cases) {
        CPlayer p;
        Fill(p, c.pitcher, 1, c.pitcher ? 1 : 6);
        p.m_valueByRole[0] = static_cast<uint16_t>(c.left);
        p.m_valueByRole[1] = static_cast<uint16_t>(c.right);
        const std::string text = Flat(Write(p));
        if (c.expected) {
            EXPECT_TRUE(Has(text, c.expected)) << c.left << "/" << c.right;
        } else {
            // The two fragments together cover all four sentences.
            EXPECT_FALSE(Has(text, "effective against") || Has(text, "give him more trouble")) << c.left << "/" << c.right;
        }
    }
}

TEST_F(ScoutingReport, DefenseAndRunningPieces) {
    CPlayer p;
    Fill(p, true, 1, 1);
    p.m_holdingRunners = 0;
    EXPECT_TRUE(Has(Flat(Write(p)), "It could be better, though. and his defense is nothing more than average."));

    CPlayer fielder;
    Fill(fielder, false, 0, 1);   // position 1 with the pitcher flag clear: the arm, no position word
    EXPECT_TRUE(Has(Flat(Write(fielder)), "Jim has an average arm"));
    // Filling again restores the middling values, so the zeros set next are the sole difference.
    Fill(fielder, false, 0, 8);
    // The range is looked up by position, here 8. A zero in it drops the sentence on defense, and
    // zero speed drops the one on running.
    fielder.m_range[8] = 0;
    fielder.m_speed = 0;
    const std::string none = Flat(Write(fielder));
    EXPECT_FALSE(Has(none, "runner"));
    EXPECT_FALSE(Has(none, "defensive"));
    fielder.m_range[8] = 5;
    EXPECT_TRUE(Has(Flat(Write(fielder)), "Jim is a spectacular center fielder."));
    // All ranges are 3 again, so it is position 10, the designated hitter, that leaves the defense
    // out.
    Fill(fielder, false, 0, 10);
    EXPECT_FALSE(Has(Flat(Write(fielder)), "defensive"));
}

// Two reports in a row: the second file holds nothing of the first.
TEST_F(ScoutingReport, SecondReportReplacesTheFirst) {
    CPlayer first;
    Fill(first, false, 0, 6);
    CPlayer second;
    Fill(second, true, 1, 1);
    TextToField("Al", second.m_firstName, sizeof second.m_firstName);
    Write(first);
    const std::string text = Write(second);
    EXPECT_EQ(text.rfind("5Scouting Report on Al Scoutman : \n\n", 0), 0u);
    // The first report is on a shortstop and the second on a pitcher, so this word could only be a
    // leftover.
    EXPECT_FALSE(Has(text, "shortstop"));
    // A wrapper made after two reports starts empty, so no text is kept between objects.
    CScoutingLines alone;
    alone.Append("x");
    EXPECT_STREQ(alone.Text(), " x ");
}

// The contract page's button writes the report and shows it; a report that cannot be written
// leaves the page empty rather than showing the previous player's.
using ScoutingOnPlayerScreen = PlayerScreenTest;

TEST_F(ScoutingOnPlayerScreen, ButtonShowsTheReportOrAnEmptyPage) {
    CPlayerScreen& screen = Open(FindPlayer(2));
    screen.HandleCommand(CPlayerScreen::CONTRACT);
    screen.HandleCommand(400);
    EXPECT_EQ(screen.m_page, CPlayerScreen::TEXT_VIEW);
    ASSERT_GT(screen.m_textPage->LineCount(), 2);
    EXPECT_STREQ(screen.m_textPage->LineText(0), "5Scouting Report on T1 Player2 : \n");

    const std::string path = ReportPath();
    ASSERT_TRUE(std::filesystem::remove(path));
    // A directory under the report's own name makes opening the file for writing fail, without
    // relying on access rights.
    ASSERT_TRUE(std::filesystem::create_directory(path));
    EXPECT_FALSE(WriteScoutingReport(*FindPlayer(3)));
    // The page still holds the report on Player2 at this point, so a count of 0 shows that it was
    // emptied.
    screen.HandleCommand(400);
    EXPECT_EQ(screen.m_textPage->LineCount(), 0);
}

}  // namespace
