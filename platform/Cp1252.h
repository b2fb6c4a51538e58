#pragma once
#include <cstdint>
#include <string>

// Windows-1252, the one-byte encoding of every text of the game.

// The Unicode code point of a byte (0x80-0x9F per the code page; the five unassigned bytes
// map to themselves).
uint32_t Cp1252ToUnicode(uint8_t byte);
// The byte of a code point, or -1 when Windows-1252 has no such character.
int UnicodeToCp1252(uint32_t codePoint);
// Conversions of whole strings; characters that Windows-1252 lacks are left out.
std::string Utf8ToCp1252(const char* utf8);
std::string Cp1252ToUtf8(const char* text);
