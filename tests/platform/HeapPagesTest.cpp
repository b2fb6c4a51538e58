#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kOwnNew = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kOwnNew = false;
#else
constexpr bool kOwnNew = true;
#endif
#else
constexpr bool kOwnNew = true;
#endif

// The flags (VmFlags) of the mapping of this process that holds an address; empty when none does.
std::string MappingFlags(const void* address) {
    const auto at = reinterpret_cast<uintptr_t>(address);
    std::ifstream maps("/proc/self/smaps");
    std::string line;
    bool inside = false;
    while (std::getline(maps, line)) {
        uintptr_t start = 0, end = 0;
        char dash = 0;
        std::istringstream header(line);
        if (header >> std::hex >> start >> dash >> end && dash == '-' && line.find(':') > line.find(' ')) {
            inside = at >= start && at < end;
            continue;
        }
        if (inside && line.rfind("VmFlags:", 0) == 0) return line.substr(8) + " ";
    }
    return {};
}

}  // namespace

// Blocks taken while the heap grows lie where the heap is offered for huge pages ("hg"): a save
// holding a season's files takes tens of megabytes, page by page.
TEST(HeapPages, GrowingHeapIsOfferedForHugePages) {
    if (!kOwnNew) GTEST_SKIP() << "the sanitizer builds keep the library's new";
    if (!std::filesystem::exists("/sys/kernel/mm/transparent_hugepage")) GTEST_SKIP() << "no huge pages here";
    // More than the heap grows by at a time, in blocks below the size the library maps apart.
    std::vector<std::unique_ptr<char[]>> blocks;
    for (int k = 0; k < 640; ++k) blocks.emplace_back(new char[64 << 10]);
    const std::string flags = MappingFlags(blocks.back().get());
    ASSERT_FALSE(flags.empty());
    EXPECT_NE(flags.find(" hg "), std::string::npos) << flags;
}
