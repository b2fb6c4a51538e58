/*
 * Turns the numbers, dates and codes of a baseball league into text and reads numbers back from
 * text, with small helpers for random draws, fixed-width fields, text lines and folders. Number
 * output runs through FloatToChars, which FloatToText wraps and GamesBehindNumber trims; code
 * names come from constant tables searched by one lookup template. The number readers return false
 * for text they refuse and then leave the caller's value untouched. No function keeps data between
 * calls, but FolderExists moves the process's current directory, which GetCurrentFolder reports.
 */
#include "core/Helpers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <unistd.h>

#include "core/Folders.h"
#include "platform/Paths.h"
#include "platform/Random.h"

// A scripted source or a range below 1: the draw is made, and taken as it comes, in the double
// arithmetic itself, rounded as RoundHalfUp rounds, without its checks.
int RandomRangeOfAnyDraw(int n) {
    const int r = Rand(n);
    if (n >= 1 && r >= 0 && r <= 32767) return random_draw::RangeOfDraw(r, n);
    // With n = 6, a draw of 40000 gives x = 6.10 and the result 7, so a draw above 32767 can pass
    // n. With n = 0, a draw of 32767 gives x = -1 and the result 0.
    const double x = r / 32767.0 * (n - 1);
    const int whole = static_cast<int>(x);
    return whole + (x - whole >= 0.5 ? 1 : 0) + 1;
}

// 1250 becomes 12.5, rounds to 13 and returns 1300.
int RoundToHundred(double x) { return RoundHalfUp(x / 100) * 100; }

// The low end is left out and the high end counts, so neighbouring ranges such as 0 to 10 and 10
// to 20 share no value: 10 falls in the first alone.
bool IsBetween(int value, int low, int high) { return low < value && value <= high; }

CString IntToText(int value) { return CString(std::to_string(value)); }

// Money is written with points between thousands, at most two of them.
CString IntToGroupedText(int64_t value) {
    CString s = CString(std::to_string(value));
    // m is the width of the minus sign, so that the length tests below count digits and no point
    // lands right after the sign.
    int m = s.GetLength() > 0 && s[0] == '-' ? 1 : 0;
    if (s.GetLength() > m + 3) s.Insert(s.GetLength() - 3, ".");
    // The length now includes the first point: 1234567 has become "1234.567", 8 characters, and a
    // point at 8 - 7 = 1 gives "1.234.567". Six digits make only 7 characters and stop at one
    // point.
    if (s.GetLength() >= m + 8) s.Insert(s.GetLength() - 7, ".");
    return s;
}

// Averages print without a leading zero (.275); only two-decimal values keep one (0.50).
int FloatToChars(double value, int decimals, char* out, int room) {
    if (decimals < 0) decimals = 0;
    // The powers of ten a long double holds exactly, as the power function gives them: a box
    // score writes some forty of these, and the power function costs more than the rest.
    static constexpr long double kPowersOfTen[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,
                                                   1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
                                                   1e14L, 1e15L, 1e16L, 1e17L, 1e18L};
    const long double power =
        decimals < int(std::size(kPowersOfTen)) ? kPowersOfTen[decimals] : std::pow(10.0L, decimals);
    // Works on the magnitude, so a negative value is written without its sign. Scaling first
    // leaves only whole digits to print: .275 with 3 decimals gives 275.5 here and the digits
    // "275".
    const long double halfUp = std::fabs(static_cast<long double>(value)) * power + 0.5L;
    char digits[64];
    int length;
    // Rounded, the value is the whole part of halfUp. Below 10^18 that is held exactly and prints
    // as the integer it is, without printf's long double path; halfUp is never below zero, so the
    // conversion, which cuts toward zero, takes its whole part without the floor function's two
    // switches of the processor's rounding mode.
    if (halfUp < 1e18L)
        length = int(std::to_chars(digits, digits + sizeof digits, static_cast<uint64_t>(halfUp)).ptr - digits);
    else
        length = std::snprintf(digits, sizeof digits, "%.0Lf", std::floor(halfUp)) < 0 ? 0 : int(std::strlen(digits));
    // How many digits stand before the point. Zero or less means the value is below 1, and a
    // negative count is the number of zeros missing after the point: 0.05 with 2 decimals has the
    // single digit "5" and a count of -1.
    const int integerDigits = length - decimals;
    const bool leadingZero = decimals == 2 && integerDigits < 1;
    const int size = (leadingZero ? 1 : 0) + (integerDigits >= 1 ? length + (decimals > 0 ? 1 : 0) : 1 + decimals);
    // The size is worked out before anything is written, so a caller with too little room gets its
    // buffer back untouched and learns the size to ask for. The text gets no terminating zero; the
    // returned size is its only end mark.
    if (size > room) return size;
    if (leadingZero) *out++ = '0';
    if (integerDigits >= 1) {
        out = std::copy_n(digits, integerDigits, out);
        if (decimals > 0) *out++ = '.';
        std::copy_n(digits + integerDigits, decimals, out);
    } else {
        *out++ = '.';
        // For 0.05 this puts one zero between the point and the "5", after the leading zero
        // written above.
        out = std::fill_n(out, -integerDigits, '0');
        std::copy_n(digits, length, out);
    }
    return size;
}

CString FloatToText(double value, int decimals) {
    char text[64];
    const int size = FloatToChars(value, decimals, text, int(sizeof text));
    // A larger size means the first call wrote nothing, so the text is made again in a string of
    // exactly that size.
    if (size <= int(sizeof text)) return CString(text, size);
    std::string longer(size_t(size), '\0');
    FloatToChars(value, decimals, longer.data(), size);
    return CString(std::move(longer));
}

CString GamesBehindNumber(double gamesBehind) {
    CString text = FloatToText(gamesBehind, 1);
    // Drops a ".0" and keeps a half: 3.0 gives "3" and 2.5 stays "2.5". Zero comes from
    // FloatToText as ".0", so it ends up as empty text.
    if (text.GetLength() >= 2 && text[text.GetLength() - 1] == '0') text = text.Left(text.GetLength() - 2);
    return text;
}

// The whole text must be one number, with spaces allowed around it but not between sign and
// digits. Empty text fails.
bool ReadNumber(const CString& text, int64_t& value) {
    const char* p = text.c_str();
    while (*p == ' ') ++p;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    if (*p < '0' || *p > '9') return false;
    // Gathered as a negative number, whose range reaches one further than the positive one.
    int64_t result = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        const int digit = *p - '0';
        // Tests before multiplying, since signed overflow is undefined. At -922337203685477580 a
        // further 8 just reaches INT64_MIN and passes, while a 9 makes the limit
        // -922337203685477579 and is refused.
        if (result < (INT64_MIN + digit) / 10) return false;
        result = result * 10 - digit;
    }
    while (*p == ' ') ++p;
    if (*p != '\0') return false;
    // INT64_MIN has no positive counterpart, so negating it below would overflow.
    if (!negative && result == INT64_MIN) return false;
    value = negative ? result : -result;
    return true;
}

bool ReadDecimal(const CString& text, double& value) {
    const char* start = text.c_str();
    char* end = nullptr;
    const double number = std::strtod(start, &end);
    // strtod leaves end at the start when it found no number, which tells empty or wordy text from
    // a real zero.
    if (end == start) return false;
    while (*end == ' ') ++end;
    // strtod also accepts "inf" and "nan", and returns infinity for a number too large, such as
    // 1e400; all of these are refused here.
    if (*end != '\0' || !std::isfinite(number)) return false;
    value = number;
    return true;
}

// Unlike ReadNumber, takes the digits at the front and ignores what follows: "12abc" gives 12.
// Text without digits succeeds with 0, so false means only that the number does not fit an int.
bool ReadLeadingNumber(const char* text, int& value) {
    const char* p = text;
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    int64_t magnitude = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        magnitude = magnitude * 10 + (*p - '0');
        // Checked at each digit, so the 64-bit sum cannot overflow however long the text is. The
        // one extra allowed is for -2147483648; the same magnitude without a minus is refused
        // below.
        if (magnitude > int64_t(INT32_MAX) + 1) return false;
    }
    const int64_t result = negative ? -magnitude : magnitude;
    if (result > INT32_MAX) return false;
    value = int(result);
    return true;
}

const char* OrdinalSuffix(int n) {
    // Catches 11, 12 and 13, which the last digit alone would give "st", "nd" and "rd"; 21 goes on
    // to the switch and gets "st".
    if (n >= 10 && n <= 19) return "th";
    switch (n % 10) {
        case 1: return "st";
        case 2: return "nd";
        case 3: return "rd";
        default: return "th";
    }
}

CString PadLeft(const CString& text, int width) {
    // Text already at or over the width is returned whole, never cut, so a column can come out
    // wider than asked.
    if (text.GetLength() >= width) return text;
    return CString(' ', width - text.GetLength()) + text;
}

void PadRight(CString& text, int width) {
    if (text.GetLength() < width) text += CString(' ', width - text.GetLength());
}

// Positions count from 1 and both ends are included: 2 to 4 of "ABCDE" is "BCD". A first below 1
// is raised to 1 before the ends are compared.
CString SubText(const CString& text, int first, int last) {
    if (first < 1) first = 1;
    if (last < first) return CString();
    return text.Mid(first - 1, last - first + 1);
}

// Field k of a comma-separated line. A field that no comma follows reads as empty, so the
// last field of a line is never returned: the files the game reads end every field with a comma.
CString CsvField(const CString& line, int k) {
    // Fields count from 0: each round cuts off one field with its comma, so for k = 2 "a,b,c,"
    // shrinks to "c,".
    CString rest = line;
    for (int i = 0; i < k; ++i) {
        int comma = rest.Find(',');
        if (comma < 0) return CString();
        rest = rest.Mid(comma + 1);
    }
    int comma = rest.Find(',');
    if (comma < 0) return CString();
    CString field = rest.Left(comma);
    // The closing quote goes first, then the opening one, each if present. A field that is a
    // single quote character is kept as it is.
    if (field.GetLength() > 1) {
        if (field[field.GetLength() - 1] == '"') field = field.Left(field.GetLength() - 1);
        if (field.GetLength() > 0 && field[0] == '"') field = field.Mid(1);
    }
    return field;
}

void TextToField(const char* text, char* field, int width) {
    if (width <= 0) return;
    int length = text ? static_cast<int>(std::strlen(text)) : 0;
    // Text as long as the field or longer fills it with no zero at the end, so the field must be
    // read back by width, as FieldToText does. Null text gives a field of zeros.
    int copied = length < width ? length : width;
    if (copied > 0) std::memcpy(field, text, static_cast<size_t>(copied));
    std::memset(field + copied, 0, static_cast<size_t>(width - copied));
}

CString FieldToText(const char* field, int width) {
    if (width <= 0) return CString();
    // The search stops at width, because a full field has no zero byte to end it.
    const void* end = std::memchr(field, 0, static_cast<size_t>(width));
    return CString(field, end ? static_cast<int>(static_cast<const char*>(end) - field) : width);
}

// Drops the last character read, which is the line end; a last line without one loses a letter.
CString ReadLine(FILE* file) {
    if (!file) return CString();
    char buffer[200];
    // End of file, a failed read and a blank line all return empty text, so a caller has to ask
    // the stream itself whether it has ended.
    if (!std::fgets(buffer, sizeof buffer, file)) return CString();
    int length = static_cast<int>(std::strlen(buffer));
    if (length > 0) --length;
    // Files written on the original platform end their lines with "\r\n".
    if (length > 0 && buffer[length - 1] == '\r' && buffer[length] == '\n') --length;
    return CString(buffer, length);
}

CString GetCurrentFolder() {
    char buffer[4096];
    // A path that does not fit the buffer makes getcwd fail, and the result is empty.
    if (!::getcwd(buffer, sizeof buffer)) return CString();
    return CString(buffer);
}

bool FolderExists(const char* path) {
    if (!path || !*path) return false;
    // The folder is tested by entering it, so a file, or a folder the process may not enter,
    // counts as missing. The current directory belongs to the whole process, so a successful test
    // affects relative paths used elsewhere.
    if (::chdir(ResolvePath(path).c_str()) != 0) return false;
    // The test leaves the current directory at the program folder.
    if (!g_programFolder.IsEmpty() && ::chdir(ResolvePath(g_programFolder).c_str()) != 0) return true;
    return true;
}

bool FileExists(const char* path) {
    if (!path || !IsRegularFile(path)) return false;
    const std::string resolved = ResolvePath(path);
    bool held = false;
    int64_t size = 0;
    // The disk is asked for read permission only when HeldFileStatus returns false; held and size
    // are there just to satisfy its parameters.
    return HeldFileStatus(resolved, held, size) || ::access(resolved.c_str(), R_OK) == 0;
}

namespace {

struct VocabularyEntry {
    int key;
    const char* text;
};

template <size_t N>
const char* LookupText(const VocabularyEntry (&table)[N], int key, const char* fallback) {
    // A linear search that returns the first match. The texts are literals, so the pointer stays
    // valid for the whole run.
    for (const VocabularyEntry& entry : table)
        if (entry.key == key) return entry.text;
    return fallback;
}

template <size_t N>
CString Lookup(const VocabularyEntry (&table)[N], int key, const char* fallback) {
    return LookupText(table, key, fallback);
}

// Each entry is two characters wide, with "P " and "C " padded, so abbreviations line up in
// fixed-width columns.
constexpr VocabularyEntry POSITION_ABBREVS[] = {{1, "P "}, {2, "C "}, {3, "1B"}, {4, "2B"}, {5, "3B"},  {6, "SS"},
                                                {7, "LF"}, {8, "CF"}, {9, "RF"}, {10, "DH"}, {11, "PH"}, {12, "PR"}};
constexpr VocabularyEntry POSITION_NAMES[] = {
    {1, "Pitcher"},    {2, "Catcher"},     {3, "First Base"}, {4, "Second Base"},        {5, "Third Base"},    {6, "Shortstop"},
    {7, "Leftfield"},  {8, "Centerfield"}, {9, "Rightfield"}, {10, "Designated Hitter"}, {11, "Pinch Hitter"}, {12, "Pinch Runner"}};
constexpr VocabularyEntry DAY_NAMES[] = {{1, "Monday"},  {2, "Tuesday"},  {3, "Wednesday"}, {4, "Thursday"},
                                         {5, "Friday"},  {6, "Saturday"}, {7, "Sunday"}};
constexpr VocabularyEntry MONTH_NAMES[] = {{1, "JANUARY"},   {2, "FEBRUARY"}, {3, "MARCH"},     {4, "APRIL"},
                                           {5, "MAY"},       {6, "JUNE"},     {7, "JULY"},      {8, "AUGUST"},
                                           {9, "SEPTEMBER"}, {10, "OCTOBER"}, {11, "NOVEMBER"}, {12, "DECEMBER"}};
constexpr VocabularyEntry MARKET_SIZE_NAMES[] = {{1, "Almost Nonexisting"}, {2, "Tiny"},  {3, "Small"},
                                                 {4, "Below Average"},      {5, "Average"}, {6, "Slightly Above Average"},
                                                 {7, "Good"},               {8, "Big"},   {9, "Really Big"}, {10, "HUGE"}};
constexpr VocabularyEntry FAN_LOYALTY_NAMES[] = {{1, "Extremely Poor"}, {2, "Poor"},      {3, "Fair"}, {4, "Average"},
                                                 {5, "Good"},           {6, "Very Good"}, {7, "GREAT"}};
// Keyed by the letter's character code, which is why HandednessName takes an int.
constexpr VocabularyEntry HANDEDNESS_NAMES[] = {{'L', "Left"}, {'R', "Right"}, {'S', "Both"}};
constexpr VocabularyEntry PITCHER_ROLE_ABBREVS[] = {{1, "SP"}, {2, "MR"}, {3, "CL"}};
constexpr VocabularyEntry PITCHER_ROLE_NAMES[] = {{1, "Starter"}, {2, "Middle Reliever"}, {3, "Closer"}};
constexpr VocabularyEntry RATING_LETTERS[] = {{1, "E"}, {2, "D"}, {3, "C"}, {4, "B"}, {5, "A"}};
constexpr VocabularyEntry RATING_WORDS[] = {{1, "Poor"}, {2, "Fair"}, {3, "Average"}, {4, "Good"}, {5, "Brilliant"}};

}  // namespace

CString PositionAbbrev(int code) { return Lookup(POSITION_ABBREVS, code, ""); }
const char* PositionAbbrevText(int code) { return LookupText(POSITION_ABBREVS, code, ""); }
CString PositionName(int code) { return Lookup(POSITION_NAMES, code, ""); }
CString DayName(int day) { return Lookup(DAY_NAMES, day, ""); }
CString MonthName(int month) { return Lookup(MONTH_NAMES, month, ""); }

int CalendarDaysInMonth(int month) {
    static constexpr int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // February has 28 days in every year. A month outside 1 to 12 gives 0, which DayOfYear relies
    // on to refuse it.
    return month >= 1 && month <= 12 ? kLengths[month - 1] : 0;
}

// Differs from CalendarDaysInMonth only for a month outside 1 to 12, where it gives 31 instead of
// 0.
int MonthLength(int month) { return month >= 1 && month <= 12 ? CalendarDaysInMonth(month) : 31; }

int DayOfYear(int day, int month) {
    // With a bad month the limit is 0, so no day passes and the loop below runs on real months
    // only. A bad date counts as day 1; 1 March gives 1 + 31 + 28 = 60.
    if (day < 1 || day > CalendarDaysInMonth(month)) return 1;
    int total = day;
    for (int m = 1; m < month; ++m) total += CalendarDaysInMonth(m);
    return total;
}
CString MarketSizeName(int size) { return Lookup(MARKET_SIZE_NAMES, size, ""); }
CString FanLoyaltyName(int loyalty) { return Lookup(FAN_LOYALTY_NAMES, loyalty, ""); }
CString HandednessName(int letter) { return Lookup(HANDEDNESS_NAMES, letter, ""); }
CString PitcherRoleAbbrev(int role) { return Lookup(PITCHER_ROLE_ABBREVS, role, ""); }
CString PitcherRoleName(int role) { return Lookup(PITCHER_ROLE_NAMES, role, ""); }
// An unknown rating shows as "*" here and as a space in RatingWord, where the other names come
// back empty.
CString RatingLetter(int rating) { return Lookup(RATING_LETTERS, rating, "*"); }
CString RatingWord(int rating) { return Lookup(RATING_WORDS, rating, " "); }
