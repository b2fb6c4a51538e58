/*
 * Loads the comma-separated statistics files into four global row arrays and answers lookups by
 * player id. A load empties the arrays, reads each file whole, appends the rows its filter accepts
 * and indexes them by folded id; the import season is measured last, once the rows are in place.
 * Readers get row numbers from RowsOf and the text from Row, then take it apart with RowField and
 * DatabaseInt. Folder arguments must already end in a separator, as DatabaseFolder leaves them,
 * because file names are appended directly.
 */
#include "leaguecreate/StatsDatabase.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/Folders.h"
#include "core/Helpers.h"
#include "leaguecreate/ImportSeason.h"
#include "platform/Paths.h"

// Master rows are keyed by field 0 in upper case, the other three arrays by field 1 in lower case.
CImportRowArray g_importMasterRows(0, true);
CImportRowArray g_importBattingRows(1, false);
CImportRowArray g_importPitchingRows(1, false);
CImportRowArray g_importFieldingRows(1, false);

CString LowerCased(CString text) {
    text.MakeLower();
    return text;
}

CString UpperCased(CString text) {
    text.MakeUpper();
    return text;
}

CString RowField(const CString& row, int k) { return CsvField(row + ",", k); }

int DatabaseInt(const char* text) {
    if (!text) return 0;
    while (*text == ' ' || *text == '\t') ++text;
    bool negative = false;
    if (*text == '+' || *text == '-') negative = *text++ == '-';
    // Wider than int, so a value still within INT_MAX can take one more digit without overflow;
    // once past it, further digits are skipped. "99999999999" stops growing at 9999999999 and is
    // returned as INT_MAX.
    long long value = 0;
    for (; *text >= '0' && *text <= '9'; ++text)
        if (value <= INT_MAX) value = value * 10 + (*text - '0');
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

std::string CImportRowArray::Key(const CString& id) const {
    return (m_upperCaseKey ? UpperCased(id) : LowerCased(id)).str();
}

void CImportRowArray::Append(const CString& text) {
    // The size before Add is the number the new row will get, so the index entry has to be made
    // first.
    m_byId[Key(RowField(text, m_idField))].push_back(GetSize());
    Add(new CImportRow(text));
}

void CImportRowArray::Empty() {
    DeleteAll();
    m_byId.clear();
}

const std::vector<int>& CImportRowArray::RowsOf(const CString& id) const {
    // One shared empty list lets a miss return a reference too. A reference to a found list must
    // not be kept across Empty, which destroys the lists.
    static const std::vector<int> none;
    const auto found = m_byId.find(Key(id));
    return found == m_byId.end() ? none : found->second;
}

CString DatabaseFolder(const CString& typed) {
    CString folder = typed;
    if (folder.IsEmpty()) return folder;
    // A leading slash or backslash, or a colon as second character, marks a full path. A typed
    // "stats" becomes the program folder followed by "stats/".
    const bool absolute = folder[0] == '/' || folder[0] == '\\' || (folder.GetLength() > 1 && folder[1] == ':');
    if (!absolute) folder = g_programFolder + folder;
    const char last = folder[folder.GetLength() - 1];
    if (last != '\\' && last != '/') folder += "/";
    return folder;
}

bool CanOpenDatabase(const CString& folder) {
    FILE* file = OpenTextFile(folder + "master.csv", "r");
    if (!file) return false;
    fclose(file);
    return true;
}

namespace {

// Reads the file's rows up to its end or its first empty row and appends those that `keep`
// accepts. A row is a line of any length without its line end ("\n" or "\r\n"). A file that
// cannot be opened has no rows.
template <class Keep>
void ReadRows(const CString& folder, const char* name, CImportRowArray& rows, Keep keep) {
    FILE* file = OpenTextFile(folder + name, "rb");
    if (!file) return;
    std::string text;
    char buffer[1 << 16];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, got);
    fclose(file);
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        // A last line without a newline runs to the end of the text; start then lies past the size
        // and the loop ends.
        if (end == std::string::npos) end = text.size();
        size_t length = end - start;
        if (length > 0 && text[start + length - 1] == '\r') --length;
        if (length == 0) return;
        const CString row(text.substr(start, length));
        if (keep(row)) rows.Append(row);
        start = end + 1;
    }
}

// The year of a raw row: the loaders read it from the line as it stands, without the comma.
int RawYear(const CString& row, int field) { return DatabaseInt(CsvField(row, field)); }

void Load(const CString& folder, int year, int first, int last) {
    // Without this a second load would add its rows to those of the previous one.
    FreeStatsDatabase();
    ReadRows(folder, "fielding.csv", g_importFieldingRows, [year](const CString& row) { return RawYear(row, 3) == year; });
    ReadRows(folder, "master.csv", g_importMasterRows, [](const CString&) { return true; });
    const auto inWindow = [first, last](const CString& row) {
        const int rowYear = RawYear(row, 2);
        return rowYear >= first && rowYear <= last;
    };
    ReadRows(folder, "batting.csv", g_importBattingRows, inWindow);
    ReadRows(folder, "pitching.csv", g_importPitchingRows, inWindow);
    MeasureImportSeason(year);
}

struct CPositionText {
    const char* text;
    int code;
};

constexpr CPositionText kPositionTexts[] = {
    {"P", 1}, {"C", 2}, {"1B", 3}, {"2B", 4}, {"3B", 5}, {"SS", 6}, {"LF", 7}, {"CF", 8}, {"RF", 9}, {"OF", 8},
};
constexpr CPositionText kPositionLetters[] = {
    {"P", 1}, {"C", 2}, {"1", 3}, {"2", 4}, {"3", 5}, {"S", 6}, {"L", 7}, {"O", 8}, {"R", 9}, {"D", 10},
};

// The whole text must match, case included: "SS" gives 6 in kPositionTexts but 0 in
// kPositionLetters, which has "S" instead.
int LookUp(const CPositionText* table, int size, const char* text) {
    for (int k = 0; k < size; ++k)
        if (std::strcmp(table[k].text, text) == 0) return table[k].code;
    return 0;
}

}  // namespace

// Both ends count: 2000 keeps the batting and pitching rows of 1970 to 2000, 31 seasons.
void LoadStatsDatabase(const CString& folder, int year) { Load(folder, year, year - 30, year); }

void LoadStatsDatabaseForward(const CString& folder, int year) { Load(folder, year, year, year + 30); }

void FreeStatsDatabase() {
    g_importMasterRows.Empty();
    g_importBattingRows.Empty();
    g_importPitchingRows.Empty();
    g_importFieldingRows.Empty();
    ClearImportSeason();
}

int PositionCodeFromText(const char* text) {
    return LookUp(kPositionTexts, static_cast<int>(std::size(kPositionTexts)), text ? text : "");
}

int PositionCodeFromLetter(const char* text) {
    return LookUp(kPositionLetters, static_cast<int>(std::size(kPositionLetters)), text ? text : "");
}
