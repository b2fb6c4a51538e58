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

// Texts are ordered by their bytes, as strcmp orders them, whichever operator asks and whether the
// other side is a text or a C string: never by where the two lie in memory. The second text of each
// pair is made first, so that it lies before the first one wherever an address would decide.
TEST(CString, EveryComparisonOrdersTheTextsNotWhereTheyLie) {
    struct Case {
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {"Adams", "Baker"}, {"Baker", "Adams"}, {"Smith", "Smith"}, {"Smith", "Smithers"},
        {"", "a"},          {"a", ""},          {"Z", "a"},         {"Jos\xE9", "Jose"},
    };
    for (const Case& c : cases) {
        const CString second(c.second);
        const CString first(c.first);
        const int order = std::string(c.first).compare(c.second);
        const std::string label = std::string(c.first) + " : " + c.second;
        EXPECT_EQ(first < second, order < 0) << label;
        EXPECT_EQ(first <= second, order <= 0) << label;
        EXPECT_EQ(first > second, order > 0) << label;
        EXPECT_EQ(first >= second, order >= 0) << label;
        EXPECT_EQ(first < c.second, order < 0) << label;
        EXPECT_EQ(first >= c.second, order >= 0) << label;
        EXPECT_EQ(c.first > second, order > 0) << label;
        EXPECT_EQ(c.first <= second, order <= 0) << label;
        EXPECT_EQ(first == second, order == 0) << label;
        EXPECT_EQ(c.first != second, order != 0) << label;
    }
}
