#pragma once
// A game-log line is written piece by piece (literals, names, words of a table, numbers) straight
// into the log's buffer (game/GameLogFile.h): a line is never joined in a string of its own. A
// literal is copied with the length the compiler knows; a name or a word of a table lies in a
// block of its capacity and is copied as that whole block, of which the line keeps the name's own
// bytes. So none of these needs a strlen, a loop or a call; a text of any other length and a
// number are written by a call. A game writes about 300 lines.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/StyledText.h"

// A name field of nine to sixteen bytes as its first and its last eight bytes, with the length of
// the name it holds when no byte a name leaves out comes before the zero that ends it (or before
// its end), as in most names: stored where they lie in the field, the two words begin with the
// name.
struct CPlainName {
    uint64_t m_head;
    uint64_t m_tail;
    size_t m_length;
};
// The high bit of each byte of word that a name leaves out (a control character, also the zero
// that ends a field, or the link mark); no byte's sum reaches into the next.
inline uint64_t StrippedNameBytes(uint64_t word) {
    static_assert(std::endian::native == std::endian::little, "the first byte of a word is its lowest");
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    constexpr uint64_t kHighs = 0x8080808080808080ull;
    const uint64_t control = ~(((word & ~kHighs) + (0x80 - 0x20) * kOnes) | word) & kHighs;
    const uint64_t marks = word ^ (uint64_t(uint8_t(kLinkMark)) * kOnes);
    const uint64_t mark = ~(((marks & ~kHighs) + ~kHighs) | marks) & kHighs;
    return control | mark;
}
// False for a field of another width, or whose name leaves out a byte. Inline: a game's log reads
// two name fields for every player it names.
inline bool ReadPlainName(const char* field, size_t width, CPlainName& name) {
    if (width < 9 || width > 16) return false;
    std::memcpy(&name.m_head, field, sizeof name.m_head);
    std::memcpy(&name.m_tail, field + width - sizeof name.m_tail, sizeof name.m_tail);
    const uint64_t headStripped = StrippedNameBytes(name.m_head);
    // The tail's bytes past the head's, moved down to the bottom of the word.
    const uint64_t tailStripped = StrippedNameBytes(name.m_tail) >> (8 * (16 - width));
    name.m_length = width;
    if (headStripped)
        name.m_length = size_t(std::countr_zero(headStripped) / 8);
    else if (tailStripped)
        name.m_length = 8 + size_t(std::countr_zero(tailStripped) / 8);
    return name.m_length == width || field[name.m_length] == '\0';
}
// Stores a name's two words at out as they lay in the field (width bytes); returns the end of
// the name.
inline char* PutPlainName(char* out, const CPlainName& name, size_t width) {
    std::memcpy(out, &name.m_head, sizeof name.m_head);
    std::memcpy(out + width - sizeof name.m_tail, &name.m_tail, sizeof name.m_tail);
    return out + name.m_length;
}

// A short text built on the stack: a name or a few words of a line. A field read from a record
// leaves out the link mark and control characters, so that a name can neither open a link nor
// start a line of its own in the styled file. What passes the capacity is cut.
class CLogText {
public:
    CLogText& Append(std::string_view text) {
        const size_t count = std::min(text.size(), sizeof m_text - m_length);
        std::memcpy(m_text + m_length, text.data(), count);
        m_length += count;
        return *this;
    }
    // A fixed-width field ends at its first zero byte.
    CLogText& AppendField(const char* field, size_t width);
    std::string_view View() const { return {m_text, m_length}; }
    operator std::string_view() const { return View(); }

private:
    char m_text[64];
    size_t m_length = 0;
};

// A text of at most Capacity bytes lying where Capacity bytes may be read: a line copies the
// whole block and keeps the text's own bytes.
template <size_t Capacity>
struct CLogSpan {
    const char* m_text;
    size_t m_length;
    std::string_view View() const { return {m_text, m_length}; }
};

// A word of a table, held in a block of its capacity (the bytes past the word are zeros).
template <size_t Capacity>
struct CLogWord {
    char m_text[Capacity] = {};
    uint8_t m_length = 0;

    constexpr CLogWord() = default;
    template <size_t N>
    constexpr CLogWord(const char (&text)[N]) : CLogWord(std::string_view(text, N - 1)) {
        static_assert(N - 1 <= Capacity, "the word passes its block");
    }
    // Cut at the capacity.
    constexpr explicit CLogWord(std::string_view text) { Append(text); }
    constexpr CLogWord& Append(std::string_view text) {
        for (const char c : text)
            if (m_length < Capacity) m_text[m_length++] = c;
        return *this;
    }
    constexpr CLogSpan<Capacity> Span() const { return {m_text, m_length}; }
    std::string_view View() const { return {m_text, m_length}; }
};

// A number in decimal.
struct CLogNumber {
    int m_value;
};

// Writes a number in decimal at out; returns the end of what it wrote (at most kMostDigits bytes).
constexpr size_t kMostDigits = 11;  // "-2147483648"
char* PutLogNumber(char* out, int number);

// Each piece of a line: the most bytes it writes (known to the compiler but for a text of any
// length), and its writing at out, which returns the end of what it wrote.
template <size_t N>
constexpr size_t MostLogBytes(const char (&)[N]) {
    return N - 1;
}
template <size_t Capacity>
constexpr size_t MostLogBytes(CLogSpan<Capacity>) {
    return Capacity;
}
template <size_t Capacity>
constexpr size_t MostLogBytes(const CLogWord<Capacity>&) {
    return Capacity;
}
constexpr size_t MostLogBytes(CLogNumber) { return kMostDigits; }
inline size_t MostLogBytes(std::string_view text) { return text.size(); }

template <size_t N>
char* PutLogPiece(char* out, const char (&text)[N]) {
    std::memcpy(out, text, N - 1);
    return out + N - 1;
}
template <size_t Capacity>
char* PutLogPiece(char* out, CLogSpan<Capacity> text) {
    std::memcpy(out, text.m_text, Capacity);
    return out + text.m_length;
}
template <size_t Capacity>
char* PutLogPiece(char* out, const CLogWord<Capacity>& word) {
    return PutLogPiece(out, word.Span());
}
inline char* PutLogPiece(char* out, CLogNumber number) { return PutLogNumber(out, number.m_value); }
char* PutLogPiece(char* out, std::string_view text);
