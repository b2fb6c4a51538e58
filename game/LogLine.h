#pragma once
// A game-log line is given as its pieces (literals, texts, names, numbers), which are written one
// after another into the log's buffer: a line is never joined in a string of its own, and a name
// is made on the stack. A game writes about 400 lines.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string_view>

#include "core/StyledText.h"
#include "platform/String.h"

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

// Copies n bytes, at least one T and at most two, as a T from the start and a T to the end,
// which overlap where n is less than two of them.
template <class T>
inline void PutHeadAndTail(char* out, const char* in, size_t n) {
    T head, tail;
    std::memcpy(&head, in, sizeof head);
    std::memcpy(&tail, in + n - sizeof tail, sizeof tail);
    std::memcpy(out, &head, sizeof head);
    std::memcpy(out + n - sizeof tail, &tail, sizeof tail);
}

// Copies a text to out and returns the end of the copy. Most pieces of a line are a few bytes,
// which are moved here in two overlapping loads and stores without a call.
inline char* PutLogText(char* out, std::string_view text) {
    const char* in = text.data();
    const size_t n = text.size();
    if (n > 16) {
        std::memcpy(out, in, n);
    } else if (n >= 8) {
        PutHeadAndTail<uint64_t>(out, in, n);
    } else if (n >= 4) {
        PutHeadAndTail<uint32_t>(out, in, n);
    } else if (n > 0) {
        out[0] = in[0];
        out[n / 2] = in[n / 2];
        out[n - 1] = in[n - 1];
    }
    return out + n;
}

class CLogPiece {
public:
    CLogPiece(const char* text) : m_text(text ? text : "") {}
    CLogPiece(std::string_view text) : m_text(text) {}
    CLogPiece(const CString& text) : m_text(text.str()) {}
    CLogPiece(const CLogText& text) : m_text(text.View()) {}

    // A number in decimal followed by a text ("3 runs, ", "7th"), written without a string of its
    // own.
    static CLogPiece Number(int number, const char* after = "") { return CLogPiece(number, after); }

    // The most bytes the piece writes.
    size_t MostBytes() const { return m_text.size() + (m_hasNumber ? kMostDigits : 0); }
    // Writes the piece at out; returns the end of what it wrote.
    char* WriteTo(char* out) const {
        if (m_hasNumber) out = std::to_chars(out, out + kMostDigits, m_number).ptr;
        return PutLogText(out, m_text);
    }

private:
    static constexpr size_t kMostDigits = 11;  // "-2147483648"
    CLogPiece(int number, const char* after) : m_text(after), m_number(number), m_hasNumber(true) {}

    std::string_view m_text;
    int m_number = 0;
    bool m_hasNumber = false;
};

using CLogPieces = std::initializer_list<CLogPiece>;
