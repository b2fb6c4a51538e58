/*
 * Checks the helpers for random draws, rounding, number and field text, parsing, files and dates,
 * mostly by running tables of inputs against exact expected results. The draw tests replace the
 * generator with a scripted source, so a result can be worked out from one raw number. That source
 * and the program folder are state shared by the whole process, as is the current folder, so tests
 * that change them set them back before they end. The parsers are also checked for what they do to
 * the caller's variable on refusal.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/Helpers.h"
#include "model/League.h"
#include "platform/Random.h"
#include "TempFolder.h"

namespace {

// Feeds every raw value 0..32767 once and counts how often each result comes up.
std::vector<int> Distribution(int n) {
    // Results run from 1 to n, so index 0 stays at zero for a positive n. For n of 0 or less there
    // is room for the results 0 and 1 only.
    std::vector<int> counts(static_cast<size_t>(n > 0 ? n + 1 : 2), 0);
    for (int r = 0; r <= 32767; ++r) {
        // The value r is copied into the source, so a fresh source is installed on each pass and
        // however often RandomRange asks, it gets the same number.
        SetRandomSource([r](int) { return r; });
        int value = RandomRange(n);
        // A result outside the table is dropped rather than written past its end; it then shows up
        // as a count that is too low.
        if (value >= 0 && value < static_cast<int>(counts.size())) ++counts[static_cast<size_t>(value)];
    }
    SetRandomSource(nullptr);
    return counts;
}

}  // namespace

// A raw number r is scaled to r / 32767 x (n - 1) and rounded, so the first and last values each
// gather only half a step. For n = 3 the scaled number stays below 0.5 up to r = 8191, which gives
// 8192 ones, while 2 takes the 16384 numbers in the middle. For n = 10 a full step is 32767 / 9,
// about 3640.8 raw numbers, hence 3640 or 3641 for the inner values.
TEST(RandomRange, EndValuesComeUpHalfAsOften) {
    auto two = Distribution(2);
    EXPECT_EQ(two[1], 16384);
    EXPECT_EQ(two[2], 16384);
    auto three = Distribution(3);
    EXPECT_EQ(three[1], 8192);
    EXPECT_EQ(three[2], 16384);
    EXPECT_EQ(three[3], 8192);
    auto ten = Distribution(10);
    EXPECT_EQ(ten[1], 1821);
    EXPECT_EQ(ten[10], 1821);
    for (int v = 2; v <= 9; ++v) EXPECT_TRUE(ten[v] == 3640 || ten[v] == 3641) << v;
    auto one = Distribution(1);
    EXPECT_EQ(one[1], 32768);
}

// Every generator number against a table of ranges, small, near the generator's width, the
// outcome draw's, and up to the largest int, besides a spread of others: each draw must give
// what r / 32767 x (n - 1) rounded half up in double arithmetic gave, so that no game changes.
TEST(RandomRange, GivesWhatTheDoubleArithmeticGaveForEveryNumberAndRange) {
    // The division comes before the multiplication, since the other order can round differently in
    // the last bit. The cast cuts toward zero, so for a negative x the difference is never 0.5 or
    // more and nothing is added: r = 32767 with n = 0 gives x = -1 and the result 0.
    const auto doubleResult = [](int r, int n) {
        const double x = r / 32767.0 * (n - 1);
        const int whole = static_cast<int>(x);
        return whole + (x - whole >= 0.5 ? 1 : 0) + 1;
    };
    std::vector<int> ranges = {1,     2,      3,      4,      6,       7,        10,        12,        100,
                               101,   450,    500,    1000,   32766,   32767,    32768,     32769,     58666,
                               65534, 65535,  65536,  300000, 1 << 20, 30000001, 1 << 30,   INT_MAX - 1, INT_MAX};
    // A fixed start makes the extra ranges the same on every run. The arithmetic is unsigned, so
    // it wraps by definition, and the remainder is taken before the cast so that 1 + 1999999999
    // still fits an int.
    uint32_t step = 12345;
    for (int k = 0; k < 200; ++k) {
        step = step * 1103515245u + 12345u;
        ranges.push_back(1 + static_cast<int>(step % 2000000000u));
        ranges.push_back(1 + static_cast<int>(step % 70000u));
    }
    int r = 0;
    // Here r is captured by reference: one source serves all the loops below, which steer it by
    // using r itself as their counter.
    SetRandomSource([&r](int) { return r; });
    for (const int n : ranges)
        for (r = 0; r <= 32767; ++r) ASSERT_EQ(RandomRange(n), doubleResult(r, n)) << "r " << r << ", n " << n;
    // Outside the generator's numbers (a scripted source) and below a range of 1, the double
    // arithmetic itself.
    for (const int n : {-1000, -3, -1, 0, 1, 5, 1000})
        for (r = -40000; r <= 40000; r += 997) ASSERT_EQ(RandomRange(n), doubleResult(r, n)) << "r " << r << ", n " << n;
    // The source refers to the local r, so it must be gone before r is.
    SetRandomSource(nullptr);
}

// With n = 0 the factor is -1, so x lies between -1 and 0 and is cut to 0, giving 1. Only r =
// 32767 reaches -1 exactly and gives 0.
TEST(RandomRange, ZeroGivesOneExceptAtTheTopRawValue) {
    SetRandomSource([](int) { return 0; });
    EXPECT_EQ(RandomRange(0), 1);
    SetRandomSource([](int) { return 32767; });
    EXPECT_EQ(RandomRange(0), 0);
    // The flip changes sides between 16383 and 16384, the same place where RandomRange(2) goes
    // from 1 to 2: 16383 / 32767 is just under a half, 16384 / 32767 just over.
    SetRandomSource([](int) { return 16383; });
    EXPECT_TRUE(CoinFlip());
    SetRandomSource([](int) { return 16384; });
    EXPECT_FALSE(CoinFlip());
    SetRandomSource(nullptr);
}

// The three numbers hold only straight after Srand(1) and in this order, because each draw moves
// the generator on.
TEST(RandomGenerator, IsTheClassicFifteenBitSequence) {
    Srand(1);
    EXPECT_EQ(Rand(), 41);
    EXPECT_EQ(Rand(), 18467);
    EXPECT_EQ(Rand(), 6334);
    // The bounds matter beyond this test: the even shares expected of RandomRange rest on raw
    // numbers from 0 to 32767.
    for (int i = 0; i < 10000; ++i) {
        int r = Rand();
        ASSERT_TRUE(r >= 0 && r <= 32767);
    }
}

// Halves go up, so 2.5 gives 3 and -0.5 gives 0, but a negative number otherwise just loses its
// fraction: -2.7 gives -2, not -3. The case 0.49999999999999994 catches rounding done by adding
// 0.5 and cutting, since that sum becomes 1.0 in a double.
TEST(Rounding, HalfUpAndHundreds) {
    // Every case is a number within half an int's range, which the unguarded rounding rounds alike.
    struct Case { double x; int expected; } cases[] = {
        {0.5, 1}, {-0.5, 0}, {2.5, 3}, {2.4999, 2}, {-2.5, -2}, {-2.7, -2}, {0.0, 0}, {7.0, 7},
        {0.49999999999999994, 0}, {1e9 + 0.5, 1000000001}, {-1e9 - 0.5, -1000000000},
        {1073741823.0, 1073741823}, {255 * 1.3, 332}, {550 * .2995, 165},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundHalfUp(c.x), c.expected) << c.x;
        EXPECT_EQ(RoundHalfUpWithin(c.x), c.expected) << c.x;
    }
    EXPECT_EQ(RoundToHundred(149.99), 100);
    EXPECT_EQ(RoundToHundred(150), 200);
    // The lower bound is left out and the upper one belongs to the range.
    EXPECT_FALSE(IsBetween(5, 5, 10));
    EXPECT_TRUE(IsBetween(10, 5, 10));
}

// The unguarded rounding works otherwise than the guarded one: both are asked of every quarter
// from -5,000 to 5,000, of the numbers just either side of each half and whole, and of counts up
// to 65,535 scaled by the factors the generated lines are scaled by.
TEST(Rounding, WithinGivesHalfUpAcrossHalvesWholesAndScaledCounts) {
    // ASSERT_EQ returns from the lambda only, so a mismatch is reported and the loops go on to the
    // next number.
    const auto expectAlike = [](double x) { ASSERT_EQ(RoundHalfUpWithin(x), RoundHalfUp(x)) << x; };
    // Quarters are exact in binary, so every half and whole is hit precisely and the neighbours
    // below are the closest doubles on each side.
    for (int quarters = -20000; quarters <= 20000; ++quarters) {
        const double x = quarters / 4.0;
        expectAlike(x);
        expectAlike(std::nextafter(x, -1e9));
        expectAlike(std::nextafter(x, 1e9));
    }
    // These products carry the rounding error of their factors and may land a hair beside a half.
    // The largest, 65535 x 1.3 = 85195.5, is far inside the range the unguarded rounding is meant
    // for.
    for (int count = 0; count <= 65535; ++count)
        for (double factor : {0.5, 0.6, 0.7, 0.9, 0.975, 1.05, 1.2, 1.3, 1.5 * 0.85, 0.35 * 1.9 * 1.5, 550.0 / 1000})
            expectAlike(count * factor);
}

// The sign is dropped, so -2.5 gives "2.5". The zero before the point is left out with one or
// three decimals (".4", ".275") but kept with two ("0.50"). Rounding can carry into the whole
// part: 0.9996 with three decimals gives "1.000".
TEST(NumberText, FloatToTextFormats) {
    struct Case { double value; int decimals; const char* expected; } cases[] = {
        {0.2754, 3, ".275"}, {0.05, 3, ".050"}, {1.0, 3, "1.000"}, {0.0, 3, ".000"}, {0.5, 2, "0.50"},
        {3.456, 2, "3.46"},  {0.36, 1, ".4"},   {-2.5, 1, "2.5"},   {0.0004, 3, ".000"}, {0.9996, 3, "1.000"},
        {-0.3, 3, ".300"},   {12.345, 1, "12.3"}, {4.5, 2, "4.50"}, {0.004, 2, "0.00"},
        // Either side of 10^18 once scaled, where the digits are made in two ways.
        {123456.7891, 2, "123456.79"}, {999999999999999.9, 3, "999999999999999.875"},
        {1e15, 3, "1000000000000000.000"}, {1e18, 0, "1000000000000000000"},
        // A half rounds up; a hair below one, once scaled, does not, though it is nearer the whole above.
        {0.0625, 3, ".063"}, {std::nextafter(0.0625, 0.0), 3, ".062"}, {2.5, 0, "3"},
        {std::nextafter(2.5, 0.0), 0, "2"}, {std::nextafter(0.125, 0.0), 2, "0.12"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(FloatToText(c.value, c.decimals), c.expected) << c.value << " " << c.decimals;
        // Written in place: whole with room for exactly the text, not at all with one less.
        const int length = int(std::strlen(c.expected));
        std::string text(size_t(length), '#');
        // The room counts the characters of the text alone, with none set aside for a terminating
        // zero.
        EXPECT_EQ(FloatToChars(c.value, c.decimals, text.data(), length), length);
        EXPECT_EQ(text, c.expected);
        text.assign(size_t(length), '#');
        // The length needed is returned even when nothing is written, so a caller has to compare
        // it with the room to know whether the text is there.
        EXPECT_EQ(FloatToChars(c.value, c.decimals, text.data(), length - 1), length);
        EXPECT_EQ(text, std::string(size_t(length), '#')) << c.expected;
    }
    // Longer than FloatToText's own room for the text.
    EXPECT_STREQ(FloatToText(0.0, 70), ("." + std::string(70, '0')).c_str());
}

// Only the last two groups of three are split off; whatever stands before them stays together, as
// in "1234.567.890".
TEST(NumberText, GroupedTextHasAtMostTwoPoints) {
    struct Case { int value; const char* expected; } cases[] = {
        {999, "999"},         {1000, "1.000"},           {-1000, "-1.000"},      {123456, "123.456"},
        {-999999, "-999.999"}, {1000000, "1.000.000"},   {1234567890, "1234.567.890"}, {0, "0"},
    };
    for (const Case& c : cases) EXPECT_STREQ(IntToGroupedText(c.value), c.expected) << c.value;
    EXPECT_STREQ(IntToText(-42), "-42");
}

// Sums of 32-bit amounts are grouped in 64 bits, never wrapped.
TEST(NumberText, GroupedTextOfSumsPastThirtyTwoBits) {
    // The first operand is made 64 bits wide so that the sum itself does not overflow an int
    // before the call.
    EXPECT_STREQ(IntToGroupedText(int64_t{2000000000} + 500000000), "2500.000.000");
    EXPECT_STREQ(IntToGroupedText(-int64_t{3000000000}), "-3000.000.000");
}

// The "th" of the teens is expected for 11, 12 and 13 themselves, while 111 and 112 go by their
// last digit. Zero and negative numbers take "th".
TEST(NumberText, OrdinalSuffixes) {
    struct Case { int n; const char* expected; } cases[] = {
        {1, "st"}, {2, "nd"}, {3, "rd"}, {4, "th"}, {11, "th"}, {12, "th"}, {13, "th"},
        {21, "st"}, {111, "st"}, {112, "nd"}, {-1, "th"}, {0, "th"},
    };
    for (const Case& c : cases) EXPECT_STREQ(OrdinalSuffix(c.n), c.expected) << c.n;
}

// Padding only lengthens: a text already wider than asked stays whole. PadRight changes the text
// it is given, whereas PadLeft returns its result. SubText counts positions from 1 and gives an
// empty text for a start past the end.
TEST(TextFields, PaddingAndSubText) {
    EXPECT_STREQ(PadLeft("12", 5), "   12");
    EXPECT_STREQ(PadLeft("12", 1), "12");
    CString text = "ab";
    PadRight(text, 4);
    EXPECT_STREQ(text, "ab  ");
    PadRight(text, 2);
    EXPECT_STREQ(text, "ab  ");
    EXPECT_STREQ(SubText("ABCDE", 2, 9), "BCDE");
    EXPECT_STREQ(SubText("ABCDE", 7, 9), "");
    EXPECT_STREQ(SubText("ABCDE", 1, 1), "A");
}

// A field counts only when a comma ends it, so "c" cannot be reached and asking for it looks the
// same as asking for a field that does not exist. That is why the later lines end in a comma.
TEST(TextFields, CsvFieldNeverReturnsTheLastField) {
    CString line = "a,\"b\",c";
    EXPECT_STREQ(CsvField(line, 0), "a");
    EXPECT_STREQ(CsvField(line, 1), "b");
    EXPECT_STREQ(CsvField(line, 2), "");
    EXPECT_STREQ(CsvField(line, 5), "");
    EXPECT_STREQ(CsvField("\",x,", 0), "\"");   // a one-character field keeps its quote
    EXPECT_STREQ(CsvField("\"Sprained ankle\",12,", 0), "Sprained ankle");
    EXPECT_STREQ(CsvField(",,z,", 1), "");
}

TEST(TextFields, TextToFieldFillsWithoutTerminatorWhenFull) {
    char field[10];
    // The filler makes each byte the call writes visible, zeros included, and the two bytes past
    // the width of 8 show any overrun.
    std::memset(field, 'x', sizeof field);
    TextToField("ABCDEFGHIJ", field, 8);
    EXPECT_EQ(std::string(field, 8), "ABCDEFGH");
    EXPECT_EQ(field[8], 'x');   // nothing written past the width
    EXPECT_STREQ(FieldToText(field, 8), "ABCDEFGH");
    TextToField("AB", field, 8);
    // A shorter text is filled up with zeros to the full width, so nothing of the earlier
    // "ABCDEFGH" is left behind.
    EXPECT_EQ(field[2], 0);
    EXPECT_EQ(field[7], 0);
    EXPECT_STREQ(FieldToText(field, 8), "AB");
}

TEST(TextFields, ReadLineDropsTheLastCharacter) {
    // mkstemp writes the chosen name over the six X's, so it needs a buffer it may change; path
    // points into name, which must therefore stay alive and unchanged.
    std::string name = TempRoot() + "/readlineXXXXXX";
    char* path = name.data();
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    const char content[] = "first\nsecond\r\nlast";
    ASSERT_EQ(write(fd, content, sizeof content - 1), static_cast<ssize_t>(sizeof content - 1));
    close(fd);
    FILE* file = std::fopen(path, "r");
    EXPECT_STREQ(ReadLine(file), "first");
    EXPECT_STREQ(ReadLine(file), "second");
    // The last character goes whether or not it is a line end, so a final line without one loses a
    // letter. In "second" the carriage return went as well.
    EXPECT_STREQ(ReadLine(file), "las");
    EXPECT_STREQ(ReadLine(file), "");
    std::fclose(file);
    EXPECT_STREQ(ReadLine(nullptr), "");
    unlink(path);
}

// Numbers without an entry give a text rather than fail: empty for position 13, "*" or a blank for
// rating 0. The pitcher's abbreviation carries a blank to fill two characters.
TEST(Vocabulary, TablesAndDefaults) {
    EXPECT_STREQ(PositionAbbrev(1), "P ");
    EXPECT_STREQ(PositionAbbrev(10), "DH");
    EXPECT_STREQ(PositionAbbrev(13), "");
    EXPECT_STREQ(PositionName(8), "Centerfield");
    EXPECT_STREQ(DayName(7), "Sunday");
    EXPECT_STREQ(MonthName(9), "SEPTEMBER");
    EXPECT_STREQ(MarketSizeName(6), "Slightly Above Average");
    EXPECT_STREQ(FanLoyaltyName(7), "GREAT");
    EXPECT_STREQ(HandednessName('S'), "Both");
    EXPECT_STREQ(PitcherRoleAbbrev(3), "CL");
    EXPECT_STREQ(PitcherRoleName(2), "Middle Reliever");
    EXPECT_STREQ(RatingLetter(5), "A");
    EXPECT_STREQ(RatingLetter(0), "*");
    EXPECT_STREQ(RatingWord(0), " ");
    EXPECT_STREQ(RatingWord(5), "Brilliant");
}

// The whole text has to be used up: blanks may stand around the number but not within it, and at
// least one digit is needed. Both ends of the 64-bit range are accepted, and one step past either
// is refused.
TEST(ReadNumber, TakesBlanksASignAndDigitsOnly) {
    const struct {
        const char* text;
        bool ok;
        int64_t value;
    } cases[] = {
        {"12", true, 12},
        {" 12 ", true, 12},
        {"-3", true, -3},
        {"+7", true, 7},
        {"0", true, 0},
        {"12abc", false, 0},
        {"1 2", false, 0},
        {"", false, 0},
        {"  ", false, 0},
        {"-", false, 0},
        {"0.345", false, 0},
        {"9223372036854775807", true, INT64_MAX},
        {"-9223372036854775808", true, INT64_MIN},
        {"9223372036854775808", false, 0},
        {"-9223372036854775809", false, 0},
        {"99999999999999999999999", false, 0},
    };
    for (const auto& c : cases) {
        // No case expects 4242, so a write on refusal would show.
        int64_t value = 4242;
        EXPECT_EQ(ReadNumber(c.text, value), c.ok) << '"' << c.text << '"';
        // A refused text leaves the value alone.
        EXPECT_EQ(value, c.ok ? c.value : 4242) << '"' << c.text << '"';
    }
}

// Words such as "nan" and "inf", which the C library's own parser accepts, are refused here, and
// so is "1e999", which is too large for a double.
TEST(ReadDecimal, TakesANumberBetweenBlanksAndNothingElse) {
    const struct {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {"0.310", true, 0.31}, {" .275 ", true, 0.275}, {"3", true, 3.0},        {"-0.5", true, -0.5},
        {"1e2", true, 100.0},  {"", false, 0},          {"  ", false, 0},        {"abc", false, 0},
        {"0.3x", false, 0},    {".", false, 0},         {"0.3 1", false, 0},     {"nan", false, 0},
        {"inf", false, 0},     {"-INF", false, 0},      {"1e999", false, 0},
    };
    for (const auto& c : cases) {
        double value = 42.5;
        EXPECT_EQ(ReadDecimal(c.text, value), c.ok) << '"' << c.text << '"';
        // A refused text leaves the value alone.
        EXPECT_DOUBLE_EQ(value, c.ok ? c.value : 42.5) << '"' << c.text << '"';
    }
}

// Reading stops at the first character that does not fit, and having no digits counts as a
// successful 0, unlike in ReadNumber. The limit is judged by value and not by digit count, so a
// long run of leading zeros before 12 is accepted.
TEST(ReadLeadingNumber, ReadsAsAtoiDoesButRefusesWhatWouldWrap) {
    const struct {
        const char* text;
        bool ok;
        int value;
    } cases[] = {
        {"412", true, 412},           {" \t 12abc", true, 12},        {".412", true, 0},
        {"abc", true, 0},             {"", true, 0},                  {"-7x", true, -7},
        {"+ 5", true, 0},             {"2147483647", true, INT32_MAX}, {"-2147483648", true, INT32_MIN},
        {"2147483648", false, 0},     {"-2147483649", false, 0},      {"99999999999", false, 0},
        {"000000000000000000012", true, 12},
    };
    for (const auto& c : cases) {
        int value = 4242;
        EXPECT_EQ(ReadLeadingNumber(c.text, value), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(value, c.ok ? c.value : 4242) << '"' << c.text << '"';
    }
}

TEST(FilesAndFolders, FolderExistsLeavesTheProgramFolderCurrent) {
    const std::string folder = MakeTempFolder("folder");
    ASSERT_FALSE(folder.empty());
    std::string sub = std::string(folder) + "/Sub.LG";
    ASSERT_EQ(mkdir(sub.c_str(), 0755), 0);
    CString saved = g_programFolder;
    // Names are joined straight onto the program folder, so it has to end in a slash.
    g_programFolder = CString(folder.c_str()) + "/";
    EXPECT_TRUE(FolderExists(g_programFolder + "SUB.lg"));
    // Looking into a folder must not leave the process there: relative paths used afterwards
    // depend on the current folder.
    EXPECT_STREQ(GetCurrentFolder(), folder.c_str());
    EXPECT_FALSE(FolderExists(g_programFolder + "none"));
    EXPECT_FALSE(FileExists(g_programFolder + "SUB.lg"));   // a folder is no file
    std::string file = sub + "/Teams.dat";
    FILE* f = std::fopen(file.c_str(), "w");
    std::fclose(f);
    // Names match whatever their case, and a backslash separates folders as a slash does.
    EXPECT_TRUE(FileExists(g_programFolder + "sub.lg\\teams.DAT"));
    g_programFolder = saved;
    // The process still stands in the temporary folder, so it moves out before that folder is
    // deleted; otherwise later tests would run in a folder that no longer exists.
    EXPECT_EQ(chdir(TempRoot().c_str()), 0);
    std::filesystem::remove_all(folder);
}

// One table of month lengths: the calendar's 0 and the rollover's 31 for a month that does not
// exist, and no leap day.
TEST(CalendarDates, MonthLengthsAndDaysOfTheYear) {
    struct Month { int month, calendar, length; } months[] = {
        {1, 31, 31}, {2, 28, 28}, {4, 30, 30}, {9, 30, 30}, {12, 31, 31}, {0, 0, 31}, {13, 0, 31}, {-1, 0, 31},
    };
    for (const Month& m : months) {
        EXPECT_EQ(CalendarDaysInMonth(m.month), m.calendar) << m.month;
        EXPECT_EQ(MonthLength(m.month), m.length) << m.month;
    }
    // A date that does not exist, such as 29/2, 0/5, 1/13 or 31/4, counts as day 1. For 15/7 the
    // six months before add up to 181 days, and 181 + 15 = 196.
    struct Date { int day, month, dayOfYear; } dates[] = {
        {1, 1, 1}, {1, 3, 60}, {31, 12, 365}, {29, 2, 1}, {28, 2, 59}, {0, 5, 1}, {1, 13, 1}, {31, 4, 1}, {15, 7, 196},
    };
    for (const Date& d : dates) EXPECT_EQ(DayOfYear(d.day, d.month), d.dayOfYear) << d.day << "/" << d.month;
}
