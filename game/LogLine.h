#pragma once
// A game-log line is given as its pieces (literals, texts, names), which are written one after
// another into the log file's buffer: a line is never joined in a string of its own, and a name
// is made on the stack. A game writes about 400 lines.
#include <algorithm>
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
    CLogText& AppendField(const char* field, size_t width) {
        for (size_t i = 0; i < width && field[i] != '\0' && m_length < sizeof m_text; ++i)
            if (!IsStrippedFromNames(field[i])) m_text[m_length++] = field[i];
        return *this;
    }
    std::string_view View() const { return {m_text, m_length}; }
    operator std::string_view() const { return View(); }

private:
    char m_text[64];
    size_t m_length = 0;
};

class CLogPiece {
public:
    CLogPiece(const char* text) : m_text(text ? text : "") {}
    CLogPiece(std::string_view text) : m_text(text) {}
    CLogPiece(const CString& text) : m_text(text.str()) {}
    CLogPiece(const CLogText& text) : m_text(text.View()) {}
    std::string_view Text() const { return m_text; }

private:
    std::string_view m_text;
};

using CLogPieces = std::initializer_list<CLogPiece>;
