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

// CI's sanitizer build runs the suites its Makefile names (SANITIZE_SUITES): each is a suite of
// the test programs, or the fuzz corpora's runs, and none is parameterised (its tests would be
// named after their instantiation first, out of the filter's reach). A suite renamed or misspelt
// there would drop out of the sanitizer run unseen.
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
    for (const CListedTest& test : AllTests()) {
        const size_t slash = test.suite.find('/');
        if (slash != std::string::npos) parameterised.insert(test.suite.substr(slash + 1));
        else plain.insert(test.suite);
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
