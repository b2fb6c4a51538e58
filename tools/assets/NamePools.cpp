/*
 * Name lists are turned into weighted pools here: read the counts, drop names the pool format
 * cannot hold, scale the rest to a fixed total and write the text. Each step hands a new vector to
 * the next and keeps the list's order. WriteNamePools runs this chain once for last names and once
 * for first names.
 */
#include "tools/assets/NamePools.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>

#include "platform/Cp1252.h"
#include "platform/Paths.h"
#include "tools/assets/AssetFile.h"

namespace assets {

namespace {

std::string TrimLineEnd(std::string line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    return line;
}

}  // namespace

bool ToWindows1252(const std::string& utf8, std::string& text) {
    // A character the code page lacks is left out by the conversion, so the way back differs.
    text = Utf8ToCp1252(utf8.c_str());
    if (Cp1252ToUtf8(text.c_str()) != utf8) return false;
    // The blank, 0x20, passes here; SelectPoolNames rejects it later.
    return std::none_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

bool ReadNameCounts(const char* path, std::vector<CNameWeight>& names) {
    FILE* file = OpenTextFile(path, "rb");
    if (!file) return false;
    char buffer[512];
    bool heading = true;
    while (fgets(buffer, sizeof buffer, file)) {
        const std::string line = TrimLineEnd(buffer);
        if (heading) {
            heading = false;
            continue;
        }
        // The last comma separates the count, so a line "a,b,12" yields the name "a,b" and the
        // count 12.
        const size_t comma = line.rfind(',');
        if (comma == std::string::npos || comma == 0) continue;
        // Text that is not a number gives 0 and is dropped by the next test.
        const int count = atoi(line.c_str() + comma + 1);
        if (count > 0) names.push_back({line.substr(0, comma), count});
    }
    fclose(file);
    return true;
}

std::vector<CNameWeight> SelectPoolNames(const std::vector<CNameWeight>& counts) {
    std::vector<CNameWeight> names;
    for (const CNameWeight& entry : counts) {
        std::string text;
        if (entry.m_weight <= 0 || !ToWindows1252(entry.m_name, text)) continue;
        // The length is measured after conversion, one byte per character, so an accented letter
        // that takes two bytes in UTF-8 counts once.
        if (text.empty() || text.size() > NAME_POOL_NAME_LENGTH || text.find(' ') != std::string::npos) continue;
        names.push_back({text, entry.m_weight});
    }
    return names;
}

// Each name gets the whole part of its exact share, but at least 1, and the total is then
// corrected one point at a time. Counts 3, 2, 2 have shares 14043.43, 9362.29 and 9362.29; the
// whole parts add up to 32767, so the first name, with the largest remainder, gains the missing
// point.
std::vector<CNameWeight> ScaleWeights(const std::vector<CNameWeight>& names) {
    // Order by count (stable), keep what fits, then restore the list's own order.
    std::vector<size_t> order(names.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return names[a].m_weight > names[b].m_weight; });
    // Every weight is at least 1, so more names than NAME_POOL_TOTAL could never add up to it.
    if (order.size() > static_cast<size_t>(NAME_POOL_TOTAL)) order.resize(NAME_POOL_TOTAL);
    std::sort(order.begin(), order.end());
    // An empty list must leave here: the steps below divide by the count total and take remainders
    // by the pool size.
    if (order.empty()) return {};

    double countTotal = 0;
    for (size_t k : order) countTotal += names[k].m_weight;
    std::vector<CNameWeight> pool;
    std::vector<double> remainder;
    int sum = 0;
    for (size_t k : order) {
        // The conversion to double comes before the multiplication, which could overflow an int.
        const double quota = static_cast<double>(names[k].m_weight) * NAME_POOL_TOTAL / countTotal;
        const int weight = std::max(1, static_cast<int>(quota));
        pool.push_back({names[k].m_name, weight});
        // A name raised to 1 gets a negative remainder and so stands last in line for extra
        // points.
        remainder.push_back(quota - weight);
        sum += weight;
    }
    // Rounding: the largest remainders gain a point while the total is short; the heaviest
    // names give one back while it is over (raising rare names to 1 can overshoot).
    std::vector<size_t> byRemainder(pool.size());
    std::iota(byRemainder.begin(), byRemainder.end(), size_t{0});
    std::stable_sort(byRemainder.begin(), byRemainder.end(),
                     [&](size_t a, size_t b) { return remainder[a] > remainder[b]; });
    for (size_t k = 0; sum < NAME_POOL_TOTAL; k = (k + 1) % pool.size(), ++sum) ++pool[byRemainder[k]].m_weight;
    std::vector<size_t> byWeight(pool.size());
    std::iota(byWeight.begin(), byWeight.end(), size_t{0});
    std::stable_sort(byWeight.begin(), byWeight.end(),
                     [&](size_t a, size_t b) { return pool[a].m_weight > pool[b].m_weight; });
    // Counts 100000, 1, 1 give 32767 + 1 + 1 = 32769, so the first name drops to 32766. Names at
    // weight 1 are skipped, and the loop still ends: with no more names than NAME_POOL_TOTAL, a
    // sum above it means some weight is over 1.
    for (size_t k = 0; sum > NAME_POOL_TOTAL; k = (k + 1) % pool.size())
        if (pool[byWeight[k]].m_weight > 1) {
            --pool[byWeight[k]].m_weight;
            --sum;
        }
    return pool;
}

std::string FormatNamePool(const std::vector<CNameWeight>& pool) {
    std::string text;
    // An empty pool still yields a file with just the closing line.
    for (const CNameWeight& entry : pool) text += entry.m_name + " " + std::to_string(entry.m_weight) + "\n";
    return text + "#\n";
}

bool WriteNamePool(const char* listPath, const char* poolPath) {
    std::vector<CNameWeight> counts;
    if (!ReadNameCounts(listPath, counts)) {
        fprintf(stderr, "make_assets: cannot read %s\n", listPath);
        return false;
    }
    if (!WriteTextIfChanged(poolPath, FormatNamePool(ScaleWeights(SelectPoolNames(counts))))) {
        fprintf(stderr, "make_assets: cannot write %s\n", poolPath);
        return false;
    }
    return true;
}

bool WriteNamePools(const char* programFolder, const char* sourceFolder) {
    const std::string program = programFolder, source = sourceFolder;
    // Both results are stored before they are combined, so a failure with the last names does not
    // keep the first names from being written.
    const bool last = WriteNamePool((source + "last-names.csv").c_str(), (program + "names.dat").c_str());
    const bool first = WriteNamePool((source + "first-names.csv").c_str(), (program + "fnames.dat").c_str());
    return last && first;
}

}  // namespace assets
