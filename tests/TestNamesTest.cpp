#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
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

// CI's sanitizer build runs the suites its Makefile names (SANITIZE_SUITES): each is a suite of
// this program, or the fuzz corpora's runs, and none is parameterised (its tests would be named
// after their instantiation first, out of the filter's reach). A suite renamed or misspelt there
// would drop out of the sanitizer run unseen.
TEST(TestNames, EverySuiteTheSanitizerBuildRunsIsThere) {
    std::ifstream makefile(std::string(TEST_SOURCE_FOLDER) + "Makefile");
    std::string line, list;
    bool inList = false;
    while (std::getline(makefile, line)) {
        if (line.rfind("SANITIZE_SUITES :=", 0) == 0) {
            inList = true;
            line = line.substr(line.find('=') + 1);
        }
        if (!inList) continue;
        const bool continued = !line.empty() && line.back() == '\\';
        list += " " + (continued ? line.substr(0, line.size() - 1) : line);
        if (!continued) break;
    }
    std::set<std::string> plain, parameterised;
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const ::testing::TestSuite& suite = *unit.GetTestSuite(s);
        const std::string name = suite.name();
        if (name.find('/') != std::string::npos) parameterised.insert(name.substr(name.find('/') + 1));
        else plain.insert(name);
    }
    std::istringstream words(list);
    int named = 0;
    for (std::string suite; words >> suite; ++named) {
        if (suite == "Fuzz") continue;  // the corpus runs of fuzz/, named Fuzz.<target>CorpusReadsCleanly
        EXPECT_TRUE(plain.count(suite)) << suite << " is no suite of the tests";
        EXPECT_FALSE(parameterised.count(suite)) << suite << " is parameterised";
    }
    EXPECT_GT(named, 10) << "no list of suites in the Makefile";
}
