#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// The tests' names over both test programs: this one's and those rules_tests lists (it is built
// beside this program).
namespace {

struct CListedTest {
    std::string suite;
    std::string name;
    bool valueParameterised;
};

std::vector<CListedTest> OwnTests() {
    std::vector<CListedTest> tests;
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const ::testing::TestSuite& suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const ::testing::TestInfo& test = *suite.GetTestInfo(t);
            tests.push_back({suite.name(), test.name(), test.value_param() != nullptr});
        }
    }
    return tests;
}

// What rules_tests --gtest_list_tests prints: "Suite." lines, each test indented below its suite,
// a value-parameterised one followed by "# GetParam() = ...".
std::vector<CListedTest> RulesTests() {
    const std::filesystem::path program =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "rules_tests";
    std::vector<CListedTest> tests;
    FILE* pipe = popen(("'" + program.string() + "' --gtest_list_tests").c_str(), "r");
    if (!pipe) return tests;
    std::string suite;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) {
        std::string line(buffer);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        const std::string name = line.substr(0, line.find("  #"));
        if (line.empty()) continue;
        if (line[0] != ' ') {
            suite = name.substr(0, name.rfind('.'));
            continue;
        }
        const size_t first = name.find_first_not_of(' ');
        tests.push_back({suite, name.substr(first), line.find("# GetParam() =") != std::string::npos});
    }
    pclose(pipe);
    return tests;
}

std::vector<CListedTest> AllTests() {
    std::vector<CListedTest> tests = OwnTests();
    const std::vector<CListedTest> rules = RulesTests();
    EXPECT_FALSE(rules.empty()) << "rules_tests listed no test";
    tests.insert(tests.end(), rules.begin(), rules.end());
    return tests;
}

}  // namespace

// Every parameterised test is named after its case by a name generator: a failing case can be
// named and run again, and the listed names stay the same from build to build.
TEST(TestNames, ParameterisedTestsAreNamedAfterTheirCase) {
    int parameterised = 0;
    for (const CListedTest& test : AllTests()) {
        if (!test.valueParameterised) continue;
        ++parameterised;
        const std::string caseName = test.name.substr(test.name.rfind('/') + 1);
        bool onlyDigits = !caseName.empty();
        for (char c : caseName) onlyDigits = onlyDigits && std::isdigit(static_cast<unsigned char>(c));
        EXPECT_FALSE(onlyDigits) << test.suite << "." << test.name << " has no name generator";
    }
    EXPECT_GT(parameterised, 0);
}

// CI's sanitizer build runs every test but those its Makefile skips (SANITIZE_SKIPPED): the
// tests of programs it does not build. A suite of the test programs named so would drop out of
// the sanitizer run unseen.
TEST(TestNames, TheSanitizerBuildSkipsNoSuiteOfTheTestPrograms) {
    std::ifstream makefile(std::string(TEST_SOURCE_FOLDER) + "Makefile");
    std::string line, pattern;
    while (std::getline(makefile, line))
        if (line.rfind("SANITIZE_SKIPPED :=", 0) == 0) pattern = line.substr(line.find('=') + 1);
    const size_t open = pattern.find("^(");
    const size_t close = pattern.find(")\\.");
    ASSERT_TRUE(open != std::string::npos && close != std::string::npos) << "no skipped names in the Makefile";
    std::set<std::string> suites;
    // A parameterised suite is named after its instantiation: the part after the slash.
    for (const CListedTest& test : AllTests()) suites.insert(test.suite.substr(test.suite.find('/') + 1));
    std::istringstream names(pattern.substr(open + 2, close - open - 2));
    int skipped = 0;
    for (std::string name; std::getline(names, name, '|'); ++skipped)
        EXPECT_FALSE(suites.count(name)) << name << " is a suite of the test programs";
    EXPECT_EQ(skipped, 3);
}
