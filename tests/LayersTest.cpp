#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

// Every source file's quoted includes point down the layers: platform <- core <- model <- ui <-
// the subsystems <- app, with tests, benchmarks, tools and fuzz targets on top. Subsystems may
// include one another; nothing below the top includes the top.
namespace {

namespace fs = std::filesystem;

constexpr int TOP_LAYER = 6;

struct CLayer {
    const char* folder;
    int rank;
};

constexpr CLayer kLayers[] = {
    {"platform", 0},    {"core", 1},        {"model", 2},         {"ui", 3},
    {"game", 4},        {"season", 4},      {"pbp", 4},           {"gamestats", 4},
    {"gamescreens", 4}, {"records", 4},     {"minors", 4},        {"transactions", 4},
    {"teamscreens", 4}, {"playerscreens", 4}, {"leaguecreate", 4}, {"setup", 4},
    {"reports", 4},     {"leaders", 4},     {"gameimport", 4},    {"app", 5},
    {"tests", TOP_LAYER}, {"bench", TOP_LAYER}, {"tools", TOP_LAYER}, {"fuzz", TOP_LAYER},
};

// The five folders that must never form a circle among themselves.
const std::set<std::string> kFrameFolders = {"platform", "core", "model", "ui", "app"};

int RankOf(const std::string& folder) {
    for (const CLayer& layer : kLayers) {
        if (folder == layer.folder) return layer.rank;
    }
    return -1;
}

struct CInclude {
    std::string file;   // relative to the source folder
    int line;
    std::string target;
};

std::string FirstFolder(const std::string& path) { return path.substr(0, path.find('/')); }

std::vector<CInclude> QuotedIncludes(const fs::path& root) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<CInclude> includes;
    for (const CLayer& layer : kLayers) {
        const fs::path folder = root / layer.folder;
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
    const std::string from = FirstFolder(include.file);
    const std::string to = FirstFolder(include.target);
    const int fromRank = RankOf(from);
    const int toRank = RankOf(to);
    if (toRank < 0) return "";  // a file beside the includer, or a system-style path
    const std::string where = include.file + ":" + std::to_string(include.line) + " includes \"" + include.target + "\"";
    if (toRank == TOP_LAYER && fromRank != TOP_LAYER) return where + ": only tests, benchmarks and tools include those";
    if (toRank > fromRank) return where + ": " + to + "/ is a layer above " + from + "/";
    return "";
}

bool HasCircle(const std::map<std::string, std::set<std::string>>& edges, const std::string& node,
               std::set<std::string>& onPath, std::set<std::string>& done) {
    if (onPath.count(node)) return true;
    if (done.count(node)) return false;
    onPath.insert(node);
    auto it = edges.find(node);
    if (it != edges.end()) {
        for (const std::string& next : it->second) {
            if (HasCircle(edges, next, onPath, done)) return true;
        }
    }
    onPath.erase(node);
    done.insert(node);
    return false;
}

}  // namespace

TEST(Layers, EveryIncludePointsDownTheLayers) {
    const std::vector<CInclude> includes = QuotedIncludes(TEST_SOURCE_FOLDER);
    ASSERT_GT(includes.size(), 100u);
    for (const CInclude& include : includes) {
        const std::string problem = Violation(include);
        EXPECT_TRUE(problem.empty()) << problem;
    }
}

TEST(Layers, TheFrameFoldersFormNoCircle) {
    std::map<std::string, std::set<std::string>> edges;
    for (const CInclude& include : QuotedIncludes(TEST_SOURCE_FOLDER)) {
        const std::string from = FirstFolder(include.file);
        const std::string to = FirstFolder(include.target);
        if (from != to && kFrameFolders.count(from) && kFrameFolders.count(to)) edges[from].insert(to);
    }
    std::set<std::string> done;
    for (const std::string& folder : kFrameFolders) {
        std::set<std::string> onPath;
        EXPECT_FALSE(HasCircle(edges, folder, onPath, done)) << "a circle of includes runs through " << folder << "/";
    }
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
        {{"model/Team.cpp", 3, "core/Helpers.h"}, false},
        {{"game/GameEnd.cpp", 3, "records/RecordBook.h"}, false},
        {{"app/App.cpp", 3, "game/Game.h"}, false},
        {{"bench/game_bench.cpp", 3, "tests/game/GameFixture.h"}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(!Violation(c.include).empty(), c.refused) << c.include.file << " -> " << c.include.target;
    }
}
