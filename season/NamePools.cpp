#include "season/NamePools.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "core/Helpers.h"
#include "model/League.h"
#include "platform/File.h"

CNamePool g_lastNames;
CNamePool g_firstNames;
int32_t g_lastNamesTotal = 0;
int32_t g_firstNamesTotal = 0;

namespace {

CNameEntry* MakeEntry(const CString& line) {
    auto* entry = new CNameEntry;
    const int blank = line.Find(' ');
    const CString name = blank < 0 ? line : line.Left(blank);
    const int length = name.GetLength() < 15 ? name.GetLength() : 15;
    for (int k = 0; k < length; ++k) {
        const auto ch = static_cast<unsigned char>(name[k]);
        // The first letter stays as written; McDONALD becomes Mcdonald.
        entry->m_name[k] = k == 0 ? static_cast<char>(ch) : static_cast<char>(std::tolower(ch));
    }
    // A line without a blank has no weight (atoi of nothing).
    entry->m_weight = blank < 0 ? 0 : std::atoi(line.c_str() + blank);
    return entry;
}

}  // namespace

void LoadNamePool(const char* path, CNamePool& pool, int32_t& total) {
    total = 0;
    if (!FileExists(path)) return;
    CStdioFile file;
    if (!file.Open(path, CFile::modeRead)) return;
    CString line;
    // A file without the closing "#" keeps what it held up to its end.
    while (file.ReadString(line)) {
        if (line == "#") break;
        CNameEntry* entry = MakeEntry(line);
        total += entry->m_weight;
        pool.Add(entry);
    }
}

void LoadLastNamePool() { LoadNamePool(g_programFolder + "names.dat", g_lastNames, g_lastNamesTotal); }
void LoadFirstNamePool() { LoadNamePool(g_programFolder + "fnames.dat", g_firstNames, g_firstNamesTotal); }

CString PickName(const CNamePool& pool, int32_t total) {
    const int target = RandomRange(total);
    int sum = 0;
    for (int k = 0; k < pool.GetSize(); ++k) {
        const auto* entry = pool.GetItem<CNameEntry>(k);
        sum += entry->m_weight;
        if (sum >= target) return FieldToText(entry->m_name, sizeof entry->m_name);
    }
    return CString();
}

CString PickLastName() { return PickName(g_lastNames, g_lastNamesTotal); }
CString PickFirstName() { return PickName(g_firstNames, g_firstNamesTotal); }

CNamePoolsLoaded::CNamePoolsLoaded() {
    LoadLastNamePool();
    LoadFirstNamePool();
}

CNamePoolsLoaded::~CNamePoolsLoaded() {
    g_lastNames.DeleteAll();
    g_firstNames.DeleteAll();
}
