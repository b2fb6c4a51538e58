#include "model/InjuryType.h"

#include <cstdlib>

#include "core/Helpers.h"
#include "model/League.h"
#include "platform/Paths.h"

CInjuryTypeArray g_injuryTypes;

namespace {
// The table owns its entries: whatever read it last (the program, a tool, a test), they are
// freed when the program ends. Defined after the table, so it runs before the table goes.
struct CInjuryTableOwner {
    ~CInjuryTableOwner() { g_injuryTypes.DeleteAll(); }
} s_injuryTableOwner;
}  // namespace

namespace {

int NumberField(const CString& line, int k) { return std::atoi(CsvField(line, k)); }

CInjuryType* ParseInjuryType(const CString& line, int number) {
    auto* type = new CInjuryType;
    TextToField(CsvField(line, 0), type->m_name, sizeof type->m_name);
    type->m_effectivenessPct = NumberField(line, 1);
    type->m_minDays = NumberField(line, 2);
    type->m_maxDays = NumberField(line, 3);
    for (int k = 0; k < 5; ++k) type->m_playKinds[k] = NumberField(line, 4 + k);
    type->m_number = number;
    return type;
}

}  // namespace

namespace {
constexpr size_t MAX_INJURY_LIST_BYTES = 1u << 20;
}

void ReadInjuryTable() {
    g_injuryTypes.DeleteAll();
    // A list far longer than any real one (or a device under the name) is not read.
    if (!IsRegularFileWithin(g_programFolder + "injury.txt", MAX_INJURY_LIST_BYTES)) return;
    FILE* file = OpenTextFile(g_programFolder + "injury.txt", "r");
    if (!file) return;
    ReadLine(file);
    ReadLine(file);
    for (CString line = ReadLine(file); !line.IsEmpty(); line = ReadLine(file))
        g_injuryTypes.Add(ParseInjuryType(line, g_injuryTypes.GetSize() + 1));
    std::fclose(file);
}

const CInjuryType* FindInjuryType(int number) {
    if (number < 1 || number > g_injuryTypes.GetSize()) return nullptr;
    return g_injuryTypes.GetItem<CInjuryType>(number - 1);
}

CString InjuryTypeName(int number) {
    const CInjuryType* type = FindInjuryType(number);
    return type ? FieldToText(type->m_name, sizeof type->m_name) : CString();
}
