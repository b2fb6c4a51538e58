/*
 * Runs StripLinkMark over a table of names: the byte 0xA7 and control characters are dropped,
 * while a '$', spaces and accented letters such as 0xE9 stay.
 */
#include <gtest/gtest.h>

#include "core/StyledText.h"

namespace {

TEST(StripLinkMark, NamesLoseLinkMarksAndControlCharactersOnly) {
    struct CCase {
        const char* m_in;
        const char* m_out;
    };
    constexpr CCase kCases[] = {
        {"Joe Smith", "Joe Smith"},
        {"\xA7" "Joe$link", "Joe$link"},
        {"Jo\ne\r Sm\tith", "Joe Smith"},
        {"Ren\xE9 M\xFCller", "Ren\xE9 M\xFCller"},
        {"\x01\x1F\xA7", ""},
        {"", ""},
    };
    for (const CCase& c : kCases) EXPECT_EQ(StripLinkMark(c.m_in), c.m_out) << c.m_in;
}

}  // namespace
