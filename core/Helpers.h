#pragma once
#include <cstdint>
#include <cstdio>

#include "platform/Random.h"
#include "platform/String.h"

// Random numbers and rounding. RandomRange is the only caller of the generator.
//
// One more than r / 32767 x (n - 1) rounded half up, r the generator's number. This runs for
// every draw of the game, so it is inline and the common case is worked out in whole numbers,
// without the double division: the exact quotient r (n - 1) / 32767 lies at least 1/65534 from
// any half (32767 is odd), far beyond the error of the two double operations of
// RandomRangeOfAnyDraw for any int n (under 2^-20), so both round to the same whole number.
// Anything else (n below 1, a scripted source) takes that double arithmetic.
namespace random_draw {
inline int RangeOfDraw(int r, int n) {
    return static_cast<int>((uint64_t(r) * unsigned(n - 1) * 2 + 32767) / 65534) + 1;
}
}  // namespace random_draw
[[gnu::noinline, gnu::cold]] int RandomRangeOfAnyDraw(int n);
inline int RandomRange(int n) {
    if (random_state::g_scripted || n < 1) [[unlikely]]
        return RandomRangeOfAnyDraw(n);
    return random_draw::RangeOfDraw(Rand(n), n);
}
inline bool CoinFlip() { return RandomRange(2) == 1; }
// Whole part plus one when the fraction reaches a half; a negative value keeps its whole part.
// Inline: the ratings, grades and rates round through it thousands of times a game.
//
// RoundHalfUpWithin takes a value known to be a number within half an int's range (one the code
// made itself from sound values, not one read from a file), and rounds it without the guards
// against the others and in fewer steps: twice the value, exact, cut toward zero, counts the
// halves; one more half, and the halves taken in pairs rounding down, give the same whole.
inline int RoundHalfUpWithin(double x) { return (static_cast<int>(x * 2) + 1) >> 1; }
inline int RoundHalfUp(double x) {
    // Beyond what an int holds (a damaged value from a file) the result is the nearest int;
    // what is not a number rounds to 0.
    if (x != x) [[unlikely]]
        return 0;
    if (x < -2147483648.0) x = -2147483648.0;
    if (x > 2147483646.0) x = 2147483646.0;
    // The conversion cuts toward zero, and x less its whole part is exact: the fraction modf
    // would give, without its library call.
    const int whole = static_cast<int>(x);
    return whole + (x - whole >= 0.5 ? 1 : 0);
}
int RoundToHundred(double x);
bool IsBetween(int value, int low, int high);
// A sum worked out in 64 bits, kept in a club's 32-bit amount: the nearest value it holds (the
// commissioner may set amounts near the ends of the range, and a season's sums must not wrap).
inline int32_t Clamped32(int64_t value) {
    return static_cast<int32_t>(value < INT32_MIN ? INT32_MIN : value > INT32_MAX ? INT32_MAX : value);
}

// Numbers to text in the game's own formats.
CString IntToText(int value);
// In 64 bits: sums of the 32-bit amounts of a club can pass 2^31 and must not wrap.
CString IntToGroupedText(int64_t value);
CString FloatToText(double value, int decimals);
// FloatToText's text written at out when it has at most room characters (else nothing is
// written); gives its length either way.
int FloatToChars(double value, int decimals, char* out, int room);
// Games behind as the standings write them: one decimal, dropped when it is 0 (3, 2.5).
CString GamesBehindNumber(double gamesBehind);
// A typed whole number: optional blanks, an optional sign, one or more decimal digits and
// optional blanks, nothing else. False for anything else (an empty text, "12abc", "1 2") and for
// a number beyond 64 bits; the caller checks the range its field holds.
bool ReadNumber(const CString& text, int64_t& value);
// A typed decimal: optional blanks, a number as strtod reads it ("0.310", "-.5", "3", "1e2") and
// optional blanks, nothing else. False for anything else (an empty text, "abc", ".3x") and for a
// number that is not finite ("nan", "inf", one past the largest double).
bool ReadDecimal(const CString& text, double& value);
// A number read the way atoi reads one: leading white space skipped, an optional sign, then the
// longest run of decimal digits; what follows is ignored and a text without digits gives 0.
// False, with the value untouched, when the number lies beyond 32 bits (where atoi wraps).
bool ReadLeadingNumber(const char* text, int& value);
const char* OrdinalSuffix(int n);
CString PadLeft(const CString& text, int width);
void PadRight(CString& text, int width);

// Text fields of lines and records.
CString SubText(const CString& text, int first, int last);
CString CsvField(const CString& line, int k);
void TextToField(const char* text, char* field, int width);
// Reads a fixed-width field that may fill its width without a terminating zero.
CString FieldToText(const char* field, int width);
CString ReadLine(FILE* file);

// Files and folders.
CString GetCurrentFolder();
bool FolderExists(const char* path);
bool FileExists(const char* path);

// Vocabulary.
CString PositionAbbrev(int code);
// The same two letters without a string of their own; "" for an unknown code.
const char* PositionAbbrevText(int code);
CString PositionName(int code);
CString DayName(int day);
CString MonthName(int month);
// The game's calendar has no leap years: February always has 28 days. CalendarDaysInMonth gives
// 0 for a month outside 1..12, MonthLength 31.
int CalendarDaysInMonth(int month);
int MonthLength(int month);
// The running day number 1..365 of a date of that calendar; 1 for a date that does not exist.
int DayOfYear(int day, int month);
CString MarketSizeName(int size);
CString FanLoyaltyName(int loyalty);
CString HandednessName(int letter);
CString PitcherRoleAbbrev(int role);
CString PitcherRoleName(int role);
CString RatingLetter(int rating);
CString RatingWord(int rating);
