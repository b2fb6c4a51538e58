#include <gtest/gtest.h>

#include <cctype>
#include <string>

// Every parameterised test is named after its case by a name generator: a failing case can be
// named and run again, and the listed names stay the same from build to build.
TEST(TestNames, ParameterisedTestsAreNamedAfterTheirCase) {
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    int parameterised = 0;
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const ::testing::TestSuite& suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const ::testing::TestInfo& test = *suite.GetTestInfo(t);
            if (!test.value_param()) continue;
            ++parameterised;
            const std::string name = test.name();
            const std::string caseName = name.substr(name.rfind('/') + 1);
            bool onlyDigits = !caseName.empty();
            for (char c : caseName) onlyDigits = onlyDigits && std::isdigit(static_cast<unsigned char>(c));
            EXPECT_FALSE(onlyDigits) << suite.name() << "." << name << " has no name generator";
        }
    }
    EXPECT_GT(parameterised, 0);
}
