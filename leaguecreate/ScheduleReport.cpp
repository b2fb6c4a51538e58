/*
 * Tallies the stored schedule and writes it as a text report. All the days are counted first into
 * one block of counters, and the file is opened only afterwards, so the report is printed from
 * finished totals. Club numbers index the counters directly, which is why both the counting and
 * the printing are held to the largest club number.
 */
#include "leaguecreate/ScheduleReport.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/Folders.h"
#include "core/Helpers.h"
#include "model/League.h"
#include "model/ScheduleDay.h"
#include "reports/ReportFile.h"
#include "model/ClubNames.h"

namespace {

constexpr int LAST_DAY = 365;
// Slots name clubs by one byte; a number beyond the largest league counts only in the total.
constexpr int LARGEST_TEAM = 40;

struct CScheduleCounts {
    int total = 0;
    int games[LARGEST_TEAM + 1] = {};
    int home[LARGEST_TEAM + 1] = {};
    int away[LARGEST_TEAM + 1] = {};
    int between[LARGEST_TEAM + 1][LARGEST_TEAM + 1] = {};

    // An empty slot with both clubs 0 still raises the counters at index 0, which the report never
    // prints because its loops start at 1. Only the total looks at the game number.
    void Count(const CScheduleSlot& slot) {
        const int h = slot.m_homeTeam;
        const int a = slot.m_awayTeam;
        if (h <= LARGEST_TEAM) {
            ++games[h];
            ++home[h];
        }
        if (a <= LARGEST_TEAM) {
            ++games[a];
            ++away[a];
        }
        if (h <= LARGEST_TEAM && a <= LARGEST_TEAM) {
            // Entered both ways, so a game of club 3 against club 7 appears in the opponent lists
            // of both.
            ++between[h][a];
            ++between[a][h];
        }
        if (slot.m_gameNumber > 0) ++total;
    }
};

void CountSchedule(CScheduleCounts& counts) {
    for (int d = 1; d <= LAST_DAY; ++d) {
        CScheduleDay day;
        day.Read(d);
        for (const CScheduleSlot& slot : day.m_record.m_slots) counts.Count(slot);
    }
}

}  // namespace

CString ScheduleReportPath() { return LeagueFilePath("news\\schedule.txt"); }

bool WriteScheduleReportFile() {
    auto counts = std::make_unique<CScheduleCounts>();
    CountSchedule(*counts);
    // The limit keeps the loops below inside the counter arrays.
    const int teams = std::min(g_league->ClubCount(), LARGEST_TEAM);
    // One extra entry lets names be indexed by club number from 1.
    std::vector<CString> names(teams + 1);
    for (int t = 1; t <= teams; ++t) names[t] = GetTeamName(t);

    CReportFile file;
    if (!file.Open(ScheduleReportPath())) return false;
    file.EmptyLine();
    file.Line("6 SCHEDULE REPORT");
    file.EmptyLine();
    file.EmptyLine();
    file.Line("6  Number of total games :");
    file.Line("1     " + IntToText(counts->total));
    file.EmptyLine();
    file.Line("6  Number of scheduled games by team :");
    file.EmptyLine();
    for (int t = 1; t <= teams; ++t)
        file.Line("1     " + names[t] + " : " + IntToText(counts->games[t]) + " (Home : " + IntToText(counts->home[t]) +
                  ", Away :" + IntToText(counts->away[t]) + ") ");
    file.EmptyLine();
    file.EmptyLine();
    for (int t = 1; t <= teams; ++t) {
        file.Line("6  " + names[t] + " games by opponents:");
        for (int o = 1; o <= teams; ++o)
            if (counts->between[t][o] > 0) file.Line("1     " + names[o] + " : " + IntToText(counts->between[t][o]) + " ");
        file.EmptyLine();
    }
    // The result of closing is passed on, so a failure reported there reaches the caller too.
    return file.Close();
}
