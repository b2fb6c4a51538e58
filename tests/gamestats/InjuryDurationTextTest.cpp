/*
 * Checks the wording InjuryDurationText gives an injury's length in days.
 */
#include <gtest/gtest.h>

#include "gamestats/Injuries.h"

namespace {

TEST(InjuryDurationText, LengthsReadAsDaysWeeksOrTheSeason) {
    struct CCase {
        int m_days;
        const char* m_text;
    };
    // Three or four days past whole weeks give a range, so 17 is "2-3 weeks"; 19, five past, stays
    // at "2 weeks".
    constexpr CCase kCases[] = {
        {1, "1 days"},      {6, "6 days"},       {7, "one week"},    {8, "one week"},     {9, "one week"},
        {10, "1-2 weeks"},  {11, "1-2 weeks"},   {12, "one week"},   {13, "one week"},    {14, "2 weeks"},
        {17, "2-3 weeks"},  {19, "2 weeks"},     {70, "10 weeks"},   {255, "full season"}, {254, "career over"},
    };
    for (const CCase& c : kCases) EXPECT_EQ(InjuryDurationText(c.m_days), c.m_text) << c.m_days;
}

}  // namespace
