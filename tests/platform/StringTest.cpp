#include <gtest/gtest.h>

#include <string>

#include "platform/String.h"

// Every way of joining two texts, from a copy or from a temporary: a null text joins as an
// empty one, and every byte (a zero byte and Windows-1252 letters included) is kept in order.
TEST(CString, JoinsKeepEveryByteAndTakeANullTextAsEmpty) {
    const CString name("Jos\xE9");
    const char* none = nullptr;
    const std::string withZero("a\0b", 3);
    const CString zeroText(withZero);
    struct Case {
        const char* label;
        CString joined;
        std::string expected;
    };
    const Case cases[] = {
        {"text + text", name + CString(" Ruiz"), "Jos\xE9 Ruiz"},
        {"text + chars", name + " Ruiz", "Jos\xE9 Ruiz"},
        {"text + char", name + '!', "Jos\xE9!"},
        {"chars + text", "Mr " + name, "Mr Jos\xE9"},
        {"char + text", '#' + name, "#Jos\xE9"},
        {"text + null", name + none, "Jos\xE9"},
        {"null + text", none + name, "Jos\xE9"},
        {"empty + empty", CString() + CString(), ""},
        {"text + zero byte", name + '\0', std::string("Jos\xE9\0", 5)},
        {"zero byte + text", '\0' + name, std::string("\0Jos\xE9", 5)},
        {"text with a zero + text", zeroText + name, withZero + "Jos\xE9"},
        {"chars + text with a zero", "x" + zeroText, "x" + withZero},
        {"temporary chain", CString("a") + "b" + 'c' + name + none, "abcJos\xE9"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.joined.str(), c.expected) << c.label;
}
