#include "season/NamePools.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "core/Helpers.h"
#include "core/NameCase.h"
#include "model/League.h"
#include "platform/File.h"
#include "platform/Paths.h"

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
    // A name written in capitals keeps its first letter and lowers the rest (McDONALD becomes
    // Mcdonald); one written in both cases is the source's own spelling (McDonald stays).
    const bool recase = NameNeedsRecasing(name);
    for (int k = 0; k < length; ++k) {
        const auto ch = static_cast<unsigned char>(name[k]);
        entry->m_name[k] = k == 0 || !recase ? static_cast<char>(ch) : static_cast<char>(std::tolower(ch));
    }
    // A line without a blank has no weight (atoi of nothing).
    entry->m_weight = blank < 0 ? 0 : std::atoi(line.c_str() + blank);
    return entry;
}

}  // namespace

bool LoadNamePool(const char* path, CNamePool& pool, int32_t& total) {
    total = 0;
    if (!FileExists(path) || !IsRegularFileWithin(path, MAX_POOL_FILE_BYTES)) return false;
    CStdioFile file;
    if (!file.Open(path, CFile::modeRead)) return false;
    CString line;
    // Summed wide: weights as large as a file can hold would wrap an int.
    int64_t sum = 0;
    const int first = pool.GetSize();
    // A file without the closing "#" keeps what it held up to its end.
    while (file.ReadString(line) && line != "#" && pool.GetSize() - first < MAX_POOL_NAMES) {
        CNameEntry* entry = MakeEntry(line);
        sum += entry->m_weight;
        pool.Add(entry);
    }
    if (sum <= 0 || sum > MAX_POOL_TOTAL) {
        while (pool.GetSize() > first) {
            delete pool.GetItem<CNameEntry>(pool.GetSize() - 1);
            pool.RemoveAt(pool.GetSize() - 1);
        }
        return false;
    }
    total = static_cast<int32_t>(sum);
    return true;
}

void LoadLastNamePool() { LoadNamePool(g_programFolder + "names.dat", g_lastNames, g_lastNamesTotal); }
void LoadFirstNamePool() { LoadNamePool(g_programFolder + "fnames.dat", g_firstNames, g_firstNamesTotal); }

CString PickName(const CNamePool& pool, int32_t total) {
    const int target = RandomRange(total);
    int64_t sum = 0;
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
