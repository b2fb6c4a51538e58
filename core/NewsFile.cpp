#include "core/NewsFile.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Folders.h"
#include "core/Helpers.h"
#include "core/Journal.h"
#include "platform/Paths.h"

CString NewsHeadingLine(const CNewsDate& date) {
    return "6 " + DayName(date.weekday) + " " + IntToText(date.month) + "/" + IntToText(date.dayOfMonth) + "/" +
           IntToText(date.year) + " :";
}

namespace {

// As strcasecmp finds them equal (in the "C" locale the game runs in), but compared from the
// end: the open files' names differ mostly in the club's number just before ".txt".
bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    for (size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i] && lower(a[i]) != lower(b[i])) return false;
    return true;
}

// The news files written while a batch is held, each kept open until the batch ends. Within one
// save they stay open for the next batch (a run of games writes the same few files game after
// game), their lines handed to the save at the end of each batch.
struct CNewsBatchFiles {
    int m_depth = 0;
    std::vector<std::pair<std::string, FILE*>> m_files;  // the file's name as given, its stream
    uint64_t m_epoch = 0;  // the save's when the files were opened (HeldFilesEpoch)

    void CloseAll() {
        for (const auto& [name, file] : m_files) std::fclose(file);
        m_files.clear();
    }
    // Whether the open files still serve the save being held.
    bool StillServe() const { return IsLeagueSaveOpen() && HeldFilesEpoch() == m_epoch; }

    // The file's stream: opened for appending the first time the batch meets it.
    FILE* StreamOf(const char* fileName) {
        const std::string_view wanted(fileName);
        for (const auto& [name, file] : m_files)
            if (SameNameIgnoringCase(name, wanted)) return file;
        FILE* file = OpenTextFile(LeagueFilePath(fileName), "a");
        if (file) m_files.emplace_back(fileName, file);
        return file;
    }
};

CNewsBatchFiles& BatchFiles() {
    static CNewsBatchFiles batch;
    return batch;
}

bool AppendLines(const char* fileName, int32_t* headingDay, const CNewsDate* date, const char* line) {
    CNewsBatchFiles& batch = BatchFiles();
    FILE* file = batch.m_depth > 0 ? batch.StreamOf(fileName) : OpenTextFile(LeagueFilePath(fileName), "a");
    if (!file) return false;
    bool written = true;
    if (headingDay && date && *headingDay != date->day) {
        *headingDay = date->day;
        written = std::fputs("~\n\n", file) >= 0 && std::fputs(NewsHeadingLine(*date) + "\n", file) >= 0;
    }
    written = std::fputs(line ? line : "", file) >= 0 && std::fputc('\n', file) != EOF && written;
    if (batch.m_depth > 0) return written;
    return std::fclose(file) == 0 && written;
}

}  // namespace

CNewsBatch::CNewsBatch() {
    CNewsBatchFiles& batch = BatchFiles();
    if (batch.m_depth++ > 0) return;
    if (!batch.StillServe()) batch.CloseAll();
    batch.m_epoch = HeldFilesEpoch();
}

CNewsBatch::~CNewsBatch() {
    CNewsBatchFiles& batch = BatchFiles();
    if (--batch.m_depth > 0) return;
    if (!batch.StillServe()) {
        batch.CloseAll();
        return;
    }
    for (const auto& [name, file] : batch.m_files) std::fflush(file);
}

int32_t AppendDatedNews(const char* fileName, int32_t headingDay, const CNewsDate* date, const char* line) {
    AppendLines(fileName, &headingDay, date, line);
    return headingDay;
}

bool AppendNewsLine(const char* fileName, const char* line) { return AppendLines(fileName, nullptr, nullptr, line); }
