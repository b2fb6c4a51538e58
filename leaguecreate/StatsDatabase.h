#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "model/ObjectArray.h"
#include "platform/Object.h"
#include "platform/String.h"

// The historical statistics database: master.csv, batting.csv, pitching.csv and fielding.csv
// in one folder. Rows are kept as their text and read field by field with CsvField on the row
// with one comma appended, so that the last field is readable too.

// One kept row of a database file.
class CImportRow : public CObject {
public:
    explicit CImportRow(const CString& text) : m_text(text) {}
    CString m_text;
};

// The kept rows of one file, in file order, with the row numbers of each player id so that a
// player's rows are found without reading every row. The key is the id field folded to one
// case; callers that compare ids exactly still test the row itself.
class CImportRowArray : public CObjectArray {
public:
    CImportRowArray(int idField, bool upperCaseKey) : m_idField(idField), m_upperCaseKey(upperCaseKey) {}
    ~CImportRowArray() { Empty(); }
    CImportRowArray(const CImportRowArray&) = delete;
    CImportRowArray& operator=(const CImportRowArray&) = delete;

    void Append(const CString& text);
    // Deletes every row.
    void Empty();
    int Count() const { return GetSize(); }
    const CString& Row(int k) const { return GetItem<CImportRow>(k)->m_text; }
    // Row numbers of the id (compared in the key's case), ascending; empty when none.
    const std::vector<int>& RowsOf(const CString& id) const;

private:
    std::string Key(const CString& id) const;
    int m_idField;
    bool m_upperCaseKey;
    std::unordered_map<std::string, std::vector<int>> m_byId;
};

extern CImportRowArray g_importMasterRows;
extern CImportRowArray g_importBattingRows;
extern CImportRowArray g_importPitchingRows;
extern CImportRowArray g_importFieldingRows;

// Field k of a row as the readers take it: the row with one comma appended.
CString RowField(const CString& row, int k);
// A number of the database: optional leading blanks and sign, then digits up to the first other
// character; text without leading digits is 0. Values beyond the int range stop at its limits.
int DatabaseInt(const char* text);

// The folder the user typed, made ready for file names: a relative folder is taken from the
// program folder, and a backslash is appended unless it ends in one.
CString DatabaseFolder(const CString& typed);
// True when master.csv of the folder can be opened for reading.
bool CanOpenDatabase(const CString& folder);

// Empties the four arrays and loads the database for an import of `year`: the fielding rows of
// the year, every master row, and the batting and pitching rows of year - 30 .. year (looking
// back) or year .. year + 30 (forward, for the rookies). Each file is read to its end or to its
// first empty line; a missing batting, pitching or fielding file reads as one without rows.
void LoadStatsDatabase(const CString& folder, int year);
void LoadStatsDatabaseForward(const CString& folder, int year);
// Empties all four arrays.
void FreeStatsDatabase();

// Position codes of the database's texts: the two-letter one of fielding.csv and the letter of
// batting.csv; 0 for a text that names no position.
int PositionCodeFromText(const char* text);
int PositionCodeFromLetter(const char* text);

// Lower-cased / upper-cased copies.
CString LowerCased(CString text);
CString UpperCased(CString text);
