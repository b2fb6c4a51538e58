#include "game/LogLine.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// A field as a name is read from it, byte by byte: up to its first zero or its width, without
// the bytes a name leaves out, cut at the text's capacity.
std::string FieldByteByByte(const std::string& before, const char* field, size_t width) {
    std::string text = before.substr(0, 64);
    for (size_t i = 0; i < width && field[i] != '\0' && text.size() < 64; ++i)
        if (!IsStrippedFromNames(field[i])) text += field[i];
    return text;
}

std::string Appended(const std::string& before, const char* field, size_t width) {
    CLogText text;
    text.Append(before);
    return std::string(text.AppendField(field, width).View());
}

struct CFieldCase {
    const char* m_name;
    std::string m_field;
    size_t m_before;  // bytes already in the text
    std::string m_expected;
};

TEST(LogText, AFieldKeepsItsBytesUpToItsZeroWithoutControlsAndLinkMarks) {
    const std::string w15 = "ABCDEFGHIJKLMNO";  // a name that fills its 15 bytes
    const CFieldCase kCases[] = {
        {"short name", std::string("Al\0\0\0\0\0\0\0\0\0\0\0\0\0", 15), 0, "Al"},
        {"name of eight", std::string("Martinez\0\0\0\0\0\0\0", 15), 0, "Martinez"},
        {"name of nine", std::string("Rodriguez\0\0\0\0\0\0", 15), 0, "Rodriguez"},
        {"full width without a zero", w15, 0, w15},
        {"bytes after the zero", std::string("Bo\0Ignored\0\0\0\0\0", 15), 0, "Bo"},
        {"link mark and control", std::string("B\xA7" "at\x01\0\0\0\0\0\0\0\0\0\0", 15), 0, "Bat"},
        {"stripped bytes in the tail", std::string("Abcdefgh\x1F" "ij\xA7k\x7F" "z", 15), 0, "Abcdefghijk\x7Fz"},
        {"Windows-1252 letters", std::string("Mu\xF1oz \xC9mile\0\0\0\0", 15), 0, "Mu\xF1oz \xC9mile"},
        {"a blank and tilde stay", std::string(" ~x\0\0\0\0\0\0\0\0\0\0\0\0", 15), 0, " ~x"},
        {"cut at the capacity", w15, 58, std::string(58, '.') + "ABCDEF"},
        {"nothing fits", w15, 64, std::string(64, '.')},
        {"a stripped byte at the capacity", std::string("ab\x02" "cd\0\0\0\0\0\0\0\0\0\0", 15), 62, std::string(62, '.') + "ab"},
        {"narrow field", std::string("Xy\x05z", 4), 0, "Xyz"},
        {"one byte", std::string("Q", 1), 0, "Q"},
        {"eight bytes exactly", std::string("Eightchr", 8), 0, "Eightchr"},
        {"only stripped bytes", std::string("\x01\x02\xA7\x1F\x01\x02\xA7\x1F\x01", 9), 0, ""},
        {"team name field", std::string("Springfield Isotopes") + std::string(30, '\0'), 0, "Springfield Isotopes"},
    };
    for (const CFieldCase& c : kCases) {
        SCOPED_TRACE(c.m_name);
        const std::string before(c.m_before, '.');
        EXPECT_EQ(Appended(before, c.m_field.data(), c.m_field.size()), c.m_expected);
        EXPECT_EQ(FieldByteByByte(before, c.m_field.data(), c.m_field.size()), c.m_expected);
    }
}

// Fields of every width up to 40 with bytes of every kind at every place: the text is the one
// the byte-by-byte reading gives.
TEST(LogText, AFieldReadsAsByteByByteForAnyBytes) {
    std::mt19937 draws(2026);
    const char kBytes[] = {'a', 'Z', ' ', '\0', '\x01', '\x1F', '\x20', '\xA7', '\xA6', '\xA8', '\x7F', '\x80', '\xFF', '\x9F', '\xE0'};
    for (int round = 0; round < 20000; ++round) {
        const size_t width = 1 + draws() % 40;
        std::string field(width, 'x');
        const int kind = int(draws() % 3);  // a plain name, a name with stray bytes, any bytes
        const size_t length = draws() % (width + 1);
        for (size_t i = 0; i < width; ++i) {
            if (kind == 2) field[i] = kBytes[draws() % sizeof kBytes];
            else if (i >= length) field[i] = '\0';
            else field[i] = kind == 1 && draws() % 4 == 0 ? kBytes[draws() % sizeof kBytes] : char('a' + draws() % 26);
        }
        const std::string before(draws() % 8 == 0 ? 40 + draws() % 25 : draws() % 4, '.');
        ASSERT_EQ(Appended(before, field.data(), width), FieldByteByByte(before, field.data(), width))
            << "round " << round << ", width " << width;
    }
}

}  // namespace
