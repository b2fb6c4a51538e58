#pragma once
#include <cstdint>
#include <cstdio>

#include "platform/String.h"

// Random numbers and rounding. RandomRange is the only caller of the generator.
int RandomRange(int n);
bool CoinFlip();
int RoundHalfUp(double x);
int RoundToHundred(double x);
bool IsBetween(int value, int low, int high);

// Numbers to text in the game's own formats.
CString IntToText(int value);
// In 64 bits: sums of the 32-bit amounts of a club can pass 2^31 and must not wrap.
CString IntToGroupedText(int64_t value);
CString FloatToText(double value, int decimals);
// Games behind as the standings write them: one decimal, dropped when it is 0 (3, 2.5).
CString GamesBehindNumber(double gamesBehind);
// A typed whole number: optional blanks, an optional sign, one or more decimal digits and
// optional blanks, nothing else. False for anything else (an empty text, "12abc", "1 2") and for
// a number beyond 64 bits; the caller checks the range its field holds.
bool ReadNumber(const CString& text, int64_t& value);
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
