#pragma once
#include <cstring>

#include "core/Helpers.h"
#include "records/RecordBook.h"

// A record book with sentinel values on a few cards of every page: a holder's name that fills
// its 40 characters and a club's name that fills its 20 (neither with a terminating zero).
namespace record_fixture {

constexpr const char* kFullHolder = "Bartholomew Montgomery-Fitzwilliams Jr X";   // 40 characters
constexpr const char* kFullTeam = "San Francisco Giants";                          // 20 characters

inline void Fill(CRecordEntry& entry, int value, double average, const char* holder, const char* team, int year) {
    entry.m_value = value;
    entry.m_average = average;
    TextToField(holder, entry.m_holderName, sizeof entry.m_holderName);
    TextToField(team, entry.m_teamName, sizeof entry.m_teamName);
    entry.m_year = year;
    entry.m_playerId = 77;
}

inline void FillBook(CRecordBook& book) {
    Fill(*book.LeagueEntry(0, 0), 0, 0.412, kFullHolder, kFullTeam, 1941);     // batting average
    Fill(*book.LeagueEntry(0, 2), 705, 0, "Willie Wilson", "Kansas City", 1980);  // at bats
    Fill(*book.LeagueEntry(1, 29), 0, 1.12, "Bob Gibson", "St. Louis", 1968);   // earned run average
    Fill(*book.LeagueEntry(1, 12), 73, 0, "Barry Bonds", "San Francisco", 2001); // home runs
    CRecordEntry& hits = *book.LeagueEntry(0, 36);                                // at bats, 9 innings
    Fill(hits, 11, 0, "Cal Ripken", "Baltimore", 1976);
    hits.m_month = 7;
    hits.m_day = 4;
    Fill(*book.TeamEntry(2, 33), 20, 0, "Roger Clemens", "Boston", 1986);       // K's in one game
    Fill(*book.TeamEntry(40, 0), 0, 0.388, "Ted Williams", "Boston", 1957);
}

}  // namespace record_fixture
