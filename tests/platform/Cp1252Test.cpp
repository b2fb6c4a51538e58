/*
 * Checks the conversion between the Windows-1252 code page and Unicode, for single characters and
 * for UTF-8 text.
 */
#include <gtest/gtest.h>

#include "platform/Cp1252.h"

TEST(Cp1252, BytesMapToTheirUnicodeCharacters) {
    struct Case {
        uint8_t byte;
        uint32_t codePoint;
    };
    // Bytes 0x80 to 0x9F are where the code page departs from Unicode; the others map to
    // themselves.
    const Case cases[] = {{0x41, 0x41}, {0x80, 0x20AC}, {0x85, 0x2026}, {0x96, 0x2013}, {0x9F, 0x0178},
                          {0xA0, 0xA0}, {0xA7, 0xA7},   {0xE9, 0xE9},   {0xFF, 0xFF}};
    for (const Case& c : cases) {
        EXPECT_EQ(Cp1252ToUnicode(c.byte), c.codePoint) << int(c.byte);
        EXPECT_EQ(UnicodeToCp1252(c.codePoint), c.byte) << int(c.byte);
    }
    EXPECT_EQ(UnicodeToCp1252(0x65E5), -1);
    EXPECT_EQ(UnicodeToCp1252(0x81), -1);  // an unassigned byte is no character to type
}

TEST(Cp1252, Utf8TextConvertsBothWaysAndDropsWhatTheCodePageLacks) {
    // The last character, U+65E5, is dropped but the space before it stays.
    EXPECT_EQ(Utf8ToCp1252("caf\xC3\xA9 \xE2\x82\xAC \xC2\xA7 \xE6\x97\xA5!"), "caf\xE9 \x80 \xA7 !");
    EXPECT_EQ(Cp1252ToUtf8("caf\xE9 \x80 \xA7"), "caf\xC3\xA9 \xE2\x82\xAC \xC2\xA7");
    // E9 announces a three-byte sequence that x cannot continue, so only E9 is lost.
    EXPECT_EQ(Utf8ToCp1252("\xE9x"), "x");  // a broken sequence is skipped
}
