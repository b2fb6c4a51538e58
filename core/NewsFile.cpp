#include "core/NewsFile.h"

#include <algorithm>
#include <array>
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
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i] && AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    return true;
}

// A name's place among the slots of the files found last, whatever its case: by its length and
// its last characters, where the names of the news files differ.
constexpr size_t kFoundSlots = 64;
size_t FoundSlotOf(std::string_view name) {
    size_t hash = name.size();
    for (char c : name.substr(name.size() - std::min<size_t>(name.size(), 8)))
        hash = hash * 31 + static_cast<unsigned char>(AsciiLower(c));
    return hash % kFoundSlots;
}

// A news file kept open by the batches of a save.
struct CNewsFileOpen {
    std::string m_name;  // as given
    FILE* m_stream;
    bool m_written;      // since the end of the last batch
};

// The news files written while a batch is held, each kept open until the batch ends. Within one
// save they stay open for the next batch (a run of games writes the same few files game after
// game), the lines of those the batch wrote handed to the save at its end.
struct CNewsBatchFiles {
    int m_depth = 0;
    std::vector<CNewsFileOpen> m_files;
    uint64_t m_epoch = 0;  // the save's when the files were opened (HeldFilesEpoch)
    // By the slot of its name, the file found last there (its index in m_files, or -1): a run
    // of games writes a few dozen files, most lines to the same three or four.
    std::array<int, kFoundSlots> m_foundInSlot = MakeEmptySlots();

    static std::array<int, kFoundSlots> MakeEmptySlots() {
        std::array<int, kFoundSlots> slots;
        slots.fill(-1);
        return slots;
    }
    void CloseAll() {
        for (const CNewsFileOpen& file : m_files) std::fclose(file.m_stream);
        m_files.clear();
        m_foundInSlot = MakeEmptySlots();
    }
    // Whether the open files still serve the save being held.
    bool StillServe() const { return IsLeagueSaveOpen() && HeldFilesEpoch() == m_epoch; }

    // The file's stream, to be written: opened for appending the first time the batch meets it.
    FILE* StreamOf(const char* fileName) {
        const std::string_view wanted(fileName);
        int& found = m_foundInSlot[FoundSlotOf(wanted)];
        if (found >= 0 && SameNameIgnoringCase(m_files[found].m_name, wanted)) return Written(m_files[found]);
        for (size_t i = 0; i < m_files.size(); ++i)
            if (SameNameIgnoringCase(m_files[i].m_name, wanted)) {
                found = static_cast<int>(i);
                return Written(m_files[i]);
            }
        FILE* file = OpenTextFile(LeagueFilePath(fileName), "a");
        if (file) {
            found = static_cast<int>(m_files.size());
            m_files.push_back({fileName, file, true});
        }
        return file;
    }
    static FILE* Written(CNewsFileOpen& file) {
        file.m_written = true;
        return file.m_stream;
    }
    // The lines of the files written since the last batch's end reach the save; the others have
    // none waiting (a run of games keeps some 70 files open and writes a few of them a game).
    void FlushWritten() {
        for (CNewsFileOpen& file : m_files)
            if (std::exchange(file.m_written, false)) std::fflush(file.m_stream);
    }
};

// The writer of the news held back, if any.
void (*g_writeHeldNews)() = nullptr;
// While an append has the held news written first: the files that news gave dated lines to. Each
// has the day's heading then, which the append must not write again with the day its caller read
// before.
std::vector<std::string>* g_headedByHeldNews = nullptr;

CNewsBatchFiles& BatchFiles() {
    static CNewsBatchFiles batch;
    return batch;
}

// The files kept open for the next batch of a save are closed as the save ends, their lines
// handed to it; a batch still open then closes them itself at its end.
void CloseFilesKeptForTheSave() {
    CNewsBatchFiles& batch = BatchFiles();
    if (batch.m_depth == 0) batch.CloseAll();
}

bool AppendLines(const char* fileName, int32_t* headingDay, const CNewsDate* date, const char* line) {
    if (g_writeHeldNews) [[unlikely]] {
        std::vector<std::string> headed;
        g_headedByHeldNews = &headed;
        WriteHeldNews();
        g_headedByHeldNews = nullptr;
        if (headingDay && date && std::any_of(headed.begin(), headed.end(), [fileName](const std::string& name) {
                return SameNameIgnoringCase(name, fileName);
            }))
            *headingDay = date->day;
    }
    CNewsBatchFiles& batch = BatchFiles();
    FILE* file = batch.m_depth > 0 ? batch.StreamOf(fileName) : OpenTextFile(LeagueFilePath(fileName), "a");
    if (!file) return false;
    if (g_headedByHeldNews && headingDay && date) g_headedByHeldNews->emplace_back(fileName);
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

void HoldNews(void (*write)()) {
    if (g_writeHeldNews != write) WriteHeldNews();
    g_writeHeldNews = write;
}

void WriteHeldNews() {
    if (const auto write = std::exchange(g_writeHeldNews, nullptr)) write();
}

CNewsBatch::~CNewsBatch() {
    WriteHeldNews();
    CNewsBatchFiles& batch = BatchFiles();
    if (--batch.m_depth > 0) return;
    if (!batch.StillServe()) {
        batch.CloseAll();
        return;
    }
    batch.FlushWritten();
    if (!batch.m_files.empty()) CallAtSaveEnd(CloseFilesKeptForTheSave);
}

int32_t AppendDatedNews(const char* fileName, int32_t headingDay, const CNewsDate* date, const char* line) {
    AppendLines(fileName, &headingDay, date, line);
    return headingDay;
}

bool AppendNewsLine(const char* fileName, const char* line) { return AppendLines(fileName, nullptr, nullptr, line); }
