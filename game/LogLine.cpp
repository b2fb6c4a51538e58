#include "game/LogLine.h"

#include <bit>
#include <charconv>
#include <cstdint>

static_assert(std::endian::native == std::endian::little, "the first byte of a word is its lowest");

// A field of a plain name is copied as its two words. Else a name is copied eight bytes at a time
// up to the first byte it leaves out: the end of the field most of the time, when a zero ends it.
// The last bytes of a field are read as the last word of the field, moved down past what was
// copied already; a field shorter than a word goes byte by byte.
CLogText& CLogText::AppendField(const char* field, size_t width) {
    CPlainName plain;
    if (sizeof m_text - m_length >= 16 && ReadPlainName(field, width, plain)) {
        m_length = size_t(PutPlainName(m_text + m_length, plain, width) - m_text);
        return *this;
    }
    size_t i = 0;
    while (i < width && m_length < sizeof m_text) {
        const size_t left = width - i;
        if (left < 8 && width < 8) {
            if (field[i] == '\0') break;
            if (!IsStrippedFromNames(field[i])) m_text[m_length++] = field[i];
            ++i;
            continue;
        }
        uint64_t word;
        if (left >= 8) {
            std::memcpy(&word, field + i, 8);
        } else {
            std::memcpy(&word, field + width - 8, 8);
            word >>= 8 * (8 - left);  // the bytes past the field's end read as zeros
        }
        const uint64_t stripped = StrippedNameBytes(word);
        const size_t kept = stripped ? size_t(std::countr_zero(stripped) / 8) : 8;
        const size_t room = sizeof m_text - m_length;
        const size_t count = std::min(kept, room);
        // A whole word is stored where it fits: the bytes past the kept ones are written over next.
        if (room >= 8)
            std::memcpy(m_text + m_length, &word, 8);
        else
            std::memcpy(m_text + m_length, &word, count);
        m_length += count;
        i += kept;
        if (kept == 8) continue;
        if (i >= width || field[i] == '\0') break;
        ++i;  // a byte left out of the name
    }
    return *this;
}

namespace {

// Copies n bytes, at least one T and at most two, as a T from the start and a T to the end,
// which overlap where n is less than two of them.
template <class T>
void PutHeadAndTail(char* out, const char* in, size_t n) {
    T head, tail;
    std::memcpy(&head, in, sizeof head);
    std::memcpy(&tail, in + n - sizeof tail, sizeof tail);
    std::memcpy(out, &head, sizeof head);
    std::memcpy(out + n - sizeof tail, &tail, sizeof tail);
}

}  // namespace

// Most texts of a line are a few bytes, which are moved here in two overlapping loads and stores.
char* PutLogPiece(char* out, std::string_view text) {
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

// Most numbers of a log are innings, runs and fielders' numbers: one or two digits.
char* PutLogNumber(char* out, int number) {
    if (number >= 0 && number < 10) {
        *out = char('0' + number);
        return out + 1;
    }
    if (number >= 10 && number < 100) {
        out[0] = char('0' + number / 10);
        out[1] = char('0' + number % 10);
        return out + 2;
    }
    return std::to_chars(out, out + kMostDigits, number).ptr;
}
