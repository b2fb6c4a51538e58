#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// Every source file's quoted includes point down the layers: platform <- core <- model <- the
// league's rules (one folder per subsystem) <- ui <- the screens <- app, with tests, benchmarks,
// tools and fuzz targets on top. The rules never include ui/ nor a screen, so that a season, a
// draft or a report runs without a window; ui/ knows no rules. A subsystem's screens sit in the
// screens/ side of its folder (season/screens/) or in the screen folders gamescreens/,
// teamscreens/ and playerscreens/. No folder's includes lead back to itself.
namespace {

namespace fs = std::filesystem;

enum class Layer { Platform, Core, Model, Rules, Ui, Screens, App, Top, Outside };

struct CFolderLayer {
    const char* folder;
    Layer layer;
};

constexpr CFolderLayer kFolders[] = {
    {"platform", Layer::Platform}, {"core", Layer::Core},          {"model", Layer::Model},
    {"game", Layer::Rules},        {"season", Layer::Rules},       {"pbp", Layer::Rules},
    {"gamestats", Layer::Rules},   {"records", Layer::Rules},      {"minors", Layer::Rules},
    {"transactions", Layer::Rules}, {"leaguecreate", Layer::Rules}, {"setup", Layer::Rules},
    {"reports", Layer::Rules},     {"leaders", Layer::Rules},      {"gameimport", Layer::Rules},
    {"ui", Layer::Ui},             {"gamescreens", Layer::Screens}, {"teamscreens", Layer::Screens},
    {"playerscreens", Layer::Screens}, {"app", Layer::App},        {"tests", Layer::Top},
    {"bench", Layer::Top},         {"tools", Layer::Top},          {"fuzz", Layer::Top},
};

// What each layer may include besides itself.
bool MayInclude(Layer from, Layer to) {
    if (from == to || to == Layer::Outside) return true;
    switch (from) {
    case Layer::Platform: return false;
    case Layer::Core: return to == Layer::Platform;
    case Layer::Model: return to < Layer::Model;
    case Layer::Rules: return to < Layer::Rules;
    case Layer::Ui: return to < Layer::Rules;
    case Layer::Screens: return to < Layer::Screens;
    case Layer::App: return to < Layer::App;
    case Layer::Top: return true;
    case Layer::Outside: return true;
    }
    return false;
}

const char* LayerName(Layer layer) {
    constexpr const char* kNames[] = {"platform", "core", "model", "the rules", "ui", "the screens", "app",
                                      "tests, benchmarks and tools", "outside"};
    return kNames[int(layer)];
}

// The folder a path belongs to: its first folder, or a subsystem's screens side ("season/screens").
std::string FolderOf(const std::string& path) {
    const size_t first = path.find('/');
    if (first == std::string::npos) return "";
    const std::string top = path.substr(0, first);
    if (path.compare(first + 1, 8, "screens/") == 0) return top + "/screens";
    return top;
}

Layer LayerOf(const std::string& folder) {
    const size_t slash = folder.find('/');
    const std::string top = folder.substr(0, slash);
    for (const CFolderLayer& entry : kFolders) {
        if (top != entry.folder) continue;
        if (slash != std::string::npos && entry.layer == Layer::Rules) return Layer::Screens;
        return entry.layer;
    }
    return Layer::Outside;
}

struct CInclude {
    std::string file;   // relative to the source folder
    int line;
    std::string target;
};

// The includes that still cross the layers or close a circle of folders while the rules are being
// taken apart from their screens: each is one to mend, none may be added, and one that is mended
// must leave this list (a test says so).
const std::set<std::pair<std::string, std::string>> kNotYetApart = {
};

bool Tolerated(const CInclude& include) { return kNotYetApart.count({include.file, include.target}) > 0; }

std::vector<CInclude> QuotedIncludes(const fs::path& root) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<CInclude> includes;
    for (const CFolderLayer& top : kFolders) {
        const fs::path folder = root / top.folder;
        if (!fs::is_directory(folder)) continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(entry.path());
            std::string text;
            for (int n = 1; std::getline(in, text); ++n) {
                std::smatch match;
                if (std::regex_search(text, match, kInclude)) {
                    includes.push_back({fs::relative(entry.path(), root).generic_string(), n, match[1].str()});
                }
            }
        }
    }
    return includes;
}

// A problem with one include, or an empty text when it points the right way.
std::string Violation(const CInclude& include) {
    const std::string from = FolderOf(include.file);
    const std::string to = FolderOf(include.target);
    const Layer fromLayer = LayerOf(from);
    const Layer toLayer = LayerOf(to);
    if (MayInclude(fromLayer, toLayer)) return "";
    return include.file + ":" + std::to_string(include.line) + " includes \"" + include.target + "\": " + to +
           "/ belongs to " + LayerName(toLayer) + ", which " + LayerName(fromLayer) + " may not include";
}

using CFolderGraph = std::map<std::string, std::set<std::string>>;

// The folders' includes of one another, the tolerated ones left out; tests, benchmarks and tools
// stand outside.
CFolderGraph FolderGraph(const std::vector<CInclude>& includes) {
    CFolderGraph edges;
    for (const CInclude& include : includes) {
        const std::string from = FolderOf(include.file);
        const std::string to = FolderOf(include.target);
        if (from == to || LayerOf(from) == Layer::Top || LayerOf(to) >= Layer::Top || Tolerated(include)) continue;
        edges[from].insert(to);
    }
    return edges;
}

// The folders of a circle through node, first and last the same; empty when there is none.
std::vector<std::string> CircleFrom(const CFolderGraph& edges, const std::string& node, std::vector<std::string>& path,
                                    std::set<std::string>& done) {
    const auto onPath = std::find(path.begin(), path.end(), node);
    if (onPath != path.end()) {
        std::vector<std::string> circle(onPath, path.end());
        circle.push_back(node);
        return circle;
    }
    if (done.count(node)) return {};
    path.push_back(node);
    auto it = edges.find(node);
    if (it != edges.end()) {
        for (const std::string& next : it->second) {
            std::vector<std::string> circle = CircleFrom(edges, next, path, done);
            if (!circle.empty()) return circle;
        }
    }
    path.pop_back();
    done.insert(node);
    return {};
}

std::vector<std::string> FirstCircle(const CFolderGraph& edges) {
    std::set<std::string> done;
    for (const auto& [folder, targets] : edges) {
        std::vector<std::string> path;
        std::vector<std::string> circle = CircleFrom(edges, folder, path, done);
        if (!circle.empty()) return circle;
    }
    return {};
}

std::string Joined(const std::vector<std::string>& folders) {
    std::string text;
    for (const std::string& folder : folders) text += (text.empty() ? "" : " -> ") + folder + "/";
    return text;
}

}  // namespace

TEST(Layers, EveryIncludePointsDownTheLayers) {
    const std::vector<CInclude> includes = QuotedIncludes(TEST_SOURCE_FOLDER);
    ASSERT_GT(includes.size(), 100u);
    for (const CInclude& include : includes) {
        if (Tolerated(include)) continue;
        const std::string problem = Violation(include);
        EXPECT_TRUE(problem.empty()) << problem;
    }
}

TEST(Layers, NoFoldersFormACircle) {
    const std::vector<std::string> circle = FirstCircle(FolderGraph(QuotedIncludes(TEST_SOURCE_FOLDER)));
    EXPECT_TRUE(circle.empty()) << "a circle of includes: " << Joined(circle);
}

// The frame of the program, with nothing tolerated.
TEST(Layers, TheFrameFoldersFormNoCircle) {
    const std::set<std::string> frame = {"platform", "core", "model", "ui", "app"};
    CFolderGraph edges;
    for (const CInclude& include : QuotedIncludes(TEST_SOURCE_FOLDER)) {
        const std::string from = FolderOf(include.file);
        const std::string to = FolderOf(include.target);
        if (from != to && frame.count(from) && frame.count(to)) edges[from].insert(to);
    }
    const std::vector<std::string> circle = FirstCircle(edges);
    EXPECT_TRUE(circle.empty()) << "a circle of includes: " << Joined(circle);
}

TEST(Layers, EveryToleratedIncludeIsStillThere) {
    std::set<std::pair<std::string, std::string>> present;
    for (const CInclude& include : QuotedIncludes(TEST_SOURCE_FOLDER)) present.insert({include.file, include.target});
    for (const auto& [file, target] : kNotYetApart) {
        EXPECT_TRUE(present.count({file, target})) << file << " no longer includes \"" << target
                                                   << "\": take it off the list";
    }
}

// The build keeps the same line: the rules library is built from the folders of core, model and
// the rules (CMakeLists.txt's RULES_FOLDERS, their screens/ sides left out), and rules_tests from
// the tests of those folders, of the platform and of the tools, outside their screens/ and
// backend/ sides: such a test includes no ui/, screen or app header, nor the headless backend's.
TEST(Layers, TheRulesLibraryAndItsTestsHoldNoScreen) {
    std::ifstream cmake(std::string(TEST_SOURCE_FOLDER) + "CMakeLists.txt");
    const std::string text((std::istreambuf_iterator<char>(cmake)), std::istreambuf_iterator<char>());
    std::smatch match;
    ASSERT_TRUE(std::regex_search(text, match, std::regex(R"(set\(RULES_FOLDERS([^)]*)\))")));
    std::set<std::string> built, layered;
    std::istringstream words(match[1].str());
    for (std::string folder; words >> folder;) built.insert(folder);
    for (const CFolderLayer& entry : kFolders)
        if (entry.layer >= Layer::Core && entry.layer <= Layer::Rules) layered.insert(entry.folder);
    EXPECT_EQ(built, layered) << "the rules library's folders are those of core, model and the rules";

    std::set<std::string> tested = built;
    tested.insert({"platform", "tools"});
    int checked = 0;
    for (const CInclude& include : QuotedIncludes(TEST_SOURCE_FOLDER)) {
        const std::string& file = include.file;
        const size_t second = file.find('/', 6);
        if (file.rfind("tests/", 0) != 0 || second == std::string::npos || !tested.count(file.substr(6, second - 6)) ||
            file.find("/screens/") != std::string::npos || file.find("/backend/") != std::string::npos)
            continue;
        ++checked;
        const std::string target = include.target.rfind("tests/", 0) == 0 ? include.target.substr(6) : include.target;
        const Layer layer = LayerOf(FolderOf(target));
        EXPECT_TRUE(layer < Layer::Ui || layer >= Layer::Top) << file << ":" << include.line << " includes \""
            << include.target << "\": a test of rules_tests takes no window; it belongs in a screens/ side";
        EXPECT_NE(target, "platform/Headless.h") << file << ":" << include.line << " reads the headless window";
    }
    EXPECT_GT(checked, 100);
}

TEST(Layers, TheCheckRefusesAnIncludeThatPointsUp) {
    const struct {
        CInclude include;
        bool refused;
    } cases[] = {
        {{"model/Team.cpp", 3, "ui/Dialogs.h"}, true},
        {{"core/Helpers.cpp", 3, "model/League.h"}, true},
        {{"game/GameEnd.cpp", 3, "app/App.h"}, true},
        {{"season/Season.cpp", 3, "tests/game/GameFixture.h"}, true},
        {{"season/Season.cpp", 3, "ui/Dialogs.h"}, true},
        {{"season/Season.cpp", 3, "season/screens/ScheduleScreen.h"}, true},
        {{"game/GameLoop.cpp", 3, "gamescreens/ManagerScreen.h"}, true},
        {{"ui/Dialogs.cpp", 3, "season/Calendar.h"}, true},
        {{"ui/Dialogs.cpp", 3, "teamscreens/TeamScreen.h"}, true},
        {{"season/screens/ScheduleScreen.cpp", 3, "app/App.h"}, true},
        {{"model/Team.cpp", 3, "core/Helpers.h"}, false},
        {{"game/GameEnd.cpp", 3, "records/RecordBook.h"}, false},
        {{"season/screens/ScheduleScreen.cpp", 3, "season/Calendar.h"}, false},
        {{"season/screens/ScheduleScreen.cpp", 3, "ui/Dialogs.h"}, false},
        {{"teamscreens/TeamScreen.cpp", 3, "records/screens/RecordBookScreen.h"}, false},
        {{"app/App.cpp", 3, "game/Game.h"}, false},
        {{"bench/game_bench.cpp", 3, "tests/game/GameFixture.h"}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(!Violation(c.include).empty(), c.refused) << c.include.file << " -> " << c.include.target;
    }
}

TEST(Layers, TheCircleCheckFindsACircleThroughAScreensSide) {
    const std::vector<CInclude> includes = {
        {"season/Days.cpp", 1, "season/screens/ScheduleScreen.h"},
        {"season/screens/ScheduleScreen.cpp", 1, "season/Days.h"},
        {"game/Game.cpp", 1, "model/League.h"},
    };
    EXPECT_EQ(Joined(FirstCircle(FolderGraph(includes))), "season/ -> season/screens/ -> season/");
    EXPECT_TRUE(FirstCircle(FolderGraph({includes[1], includes[2]})).empty());
}
