// The record book as one report: every sub-league's season, rookie and single-game records,
// then every club's season records, as records.dat holds them at the moment of the call.
#include <algorithm>
#include <memory>
#include <span>

#include "core/Helpers.h"
#include "core/StyledText.h"
#include "model/League.h"
#include "records/RecordBook.h"
#include "reports/LeagueTables.h"
#include "reports/ReportFile.h"
#include "reports/Reports.h"
#include "model/ClubNames.h"

namespace {

// One line of a section: its label, the entry of the block, the decimals of an average
// record and whether a club's section prints it.
struct CRecordLine {
    const char* m_label;
    // Indexes both kRecordEntries, which tells how the record is formatted, and the block, which
    // holds the record itself. The two must therefore share one numbering.
    int m_entry;
    // Used only when kRecordEntries marks the entry as an average; the 0 on the other lines has no
    // effect.
    int m_decimals;
    bool m_inTeamSection;
};

// Listed in print order, while the numbers follow the layout of the block, so lines can be moved
// freely but their numbers can't be changed. Entries 7, 9, 11, 14 and 15 have no line in this
// report.
constexpr CRecordLine kBattingSeason[] = {
    {"3   Batting Average : ", 0, 3, true},
    {"3   Homeruns        : ", 12, 0, true},
    {"3   Runs Batted In  : ", 16, 0, true},
    {"3   At Bats         : ", 2, 0, true},
    {"3   Hits            : ", 4, 0, true},
    {"3   Doubles         : ", 8, 0, true},
    {"3   Triples         : ", 10, 0, true},
    {"3   Runs            : ", 3, 0, true},
    {"3   Bases On Balls  : ", 18, 0, true},
    {"3   Strikeouts      : ", 19, 0, true},
    {"3   Stolen Bases    : ", 20, 0, true},
    {"3   Hitting Streak  : ", 6, 0, true},
    {"3   Rookie AVG      : ", 1, 3, false},
    {"3   Rookie Hits     : ", 5, 0, false},
    {"3   Rookie Homeruns : ", 13, 0, true},
    {"3   Rookie RBI      : ", 17, 0, false},
};

// Rookie and single-game records share this table with the season's, so "K's in one Game" also
// appears in a club's section, printed under the season heading. Entry 28 has no line.
constexpr CRecordLine kPitchingSeason[] = {
    {"3   ERA             : ", 29, 2, true},
    {"3   Games           : ", 22, 0, true},
    {"3   Games Started   : ", 21, 0, false},
    {"3   Wins            : ", 23, 0, true},
    {"3   Losses          : ", 27, 0, true},
    {"3   Saves           : ", 25, 0, true},
    {"3   Bases On Balls  : ", 30, 0, true},
    {"3   Strikeouts      : ", 31, 0, true},
    {"3   Rookie Wins     : ", 24, 0, false},
    {"3   Rookie Saves    : ", 26, 0, false},
    {"3   Rookie K's      : ", 32, 0, false},
    {"3   BB's in one Game: ", 34, 0, false},
    {"3   K's in one Game : ", 33, 0, true},
};

// Every club flag is false, and the club loop doesn't use this table: these records are printed
// for sub-leagues only.
constexpr CRecordLine kBattingSingleGame[] = {
    {"3   At Bats X-Innings : ", 35, 0, false},
    {"3   At Bats 9 Innings : ", 36, 0, false},
    {"3   Hits X-Innings    : ", 38, 0, false},
    {"3   Hits 9 Innings    : ", 39, 0, false},
    {"3   Doubles           : ", 40, 0, false},
    {"3   Triples           : ", 41, 0, false},
    {"3   Homeruns          : ", 42, 0, false},
    {"3   RBI               : ", 45, 0, false},
    {"3   Runs              : ", 37, 0, false},
    {"3   Stolen Bases      : ", 46, 0, false},
    {"3   Bases On Balls    : ", 43, 0, false},
    {"3   Strikeouts        : ", 44, 0, false},
};

// Gives label, value, holder, date and club in one line. A homerun record of 50 set in 2003 reads
// "3   Homeruns        : 50, " followed by the holder, then " (2003, ", the club and ")".
CString RecordLineText(const CRecordLine& line, const CRecordEntry& entry) {
    const CRecordEntryInfo& info = kRecordEntries[line.m_entry];
    // An entry keeps its figure in m_average or in m_value, and the kind of record decides which
    // one is read; the other is ignored.
    const CString value = info.m_average ? RateText(entry.m_average, line.m_decimals) : IntToText(entry.m_value);
    // Single-game records show month/day/year, the others just the year. The kind comes from
    // kRecordEntries, not from the section, so the one-game lines in the pitching season table
    // still get their full date.
    const CString date = info.m_kind == RECORD_SINGLE_GAME
                             ? IntToText(entry.m_month) + "/" + IntToText(entry.m_day) + "/" + IntToText(entry.m_year)
                             : IntToText(entry.m_year);
    return line.m_label + value + ", " + StripLinkMark(CRecordBook::HolderName(entry)) + " (" + date + ", " +
           StripLinkMark(CRecordBook::TeamName(entry)) + ")";
}

// The lines of a section from one block; a club's block keeps only some of them.
void WriteSection(CReportFile& file, std::span<const CRecordLine> lines, bool teamSection, const CRecordEntry* block) {
    for (const CRecordLine& line : lines) {
        // The flag matters only for clubs; a sub-league's section prints every line of the table.
        if (teamSection && !line.m_inTeamSection) continue;
        file.Line(RecordLineText(line, block[line.m_entry]));
    }
}

}  // namespace

bool WriteRecordBookReport() {
    // The book as stored on disk, not any copy a screen holds in memory.
    auto book = std::make_unique<CRecordBook>();
    // Must run before the blocks are used below, since the whole report is drawn from this object
    // and not from the league in memory.
    book->ReadFile();
    CReportFile file;
    if (!file.Open()) return false;
    file.EmptyLine();
    file.Line("6 RECORD BOOK :");
    for (int league = 0; league < ReportSubLeagueCount(); ++league) {
        const CString name = SubLeagueNameText(g_league->m_subLeagues[league]);
        // Points into the book, which owns the records, so the book has to outlive the loops.
        const CRecordEntry* block = book->m_leagueBlocks[league];
        file.EmptyLine();
        file.Line("~");
        file.Line("6  " + name + " Batting Single Season Records :");
        WriteSection(file, kBattingSeason, false, block);
        file.EmptyLine();
        file.Line("6  " + name + " Pitching Single Season Records :");
        WriteSection(file, kPitchingSeason, false, block);
        file.EmptyLine();
        file.Line("6  " + name + " Batting Single Game Records :");
        WriteSection(file, kBattingSingleGame, false, block);
    }
    // The 40 club blocks are all the book has, whatever count league.dat holds.
    const int teamCount = std::clamp<int>(g_league->m_teamCount, 0, RECORD_TEAM_BLOCKS);
    // Clubs are numbered from 1 but their blocks from 0: club 1 uses block 0 and club 40 uses
    // block 39. A negative count has been clamped to 0, so the loop then does nothing.
    for (int team = 1; team <= teamCount; ++team) {
        const CString name = StripLinkMark(GetTeamName(team));
        const CRecordEntry* block = book->m_teamBlocks[team - 1];
        file.EmptyLine();
        file.Line("~");
        file.Line("6  " + name + " Batting Single Season Records :");
        WriteSection(file, kBattingSeason, true, block);
        file.EmptyLine();
        file.Line("6  " + name + " Pitching Single Season Records :");
        WriteSection(file, kPitchingSeason, true, block);
    }
    return file.Close();
}
