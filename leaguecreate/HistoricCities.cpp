/*
 * Turns a team number and a season from 1900 to 2000 into the city that names the club. The data
 * is a constant table of eras, each a run of seasons with an unchanged list of cities; the
 * function finds the era of the year and indexes its list by team number. HistoricNames uses the
 * result for both the name and the abbreviation of a new club. The lists must agree in length and
 * order with what HistoricStructure gives for the same year, since nothing here checks one against
 * the other.
 */
#include "leaguecreate/HistoricLeague.h"

namespace {

// The era of 1998 to 2000 fills all 30 slots. A longer list would not compile, so this number has
// to grow with the largest league in the table.
constexpr int MAX_ERA_TEAMS = 30;

// The clubs of each era of the major leagues in team-number order: a city, with "(A)" or "(N)"
// where the city has a club in each sub-league.
struct CEra {
    // Both end years belong to the era, so a single season has the same year twice. Eras must
    // follow each other without a gap, as 1953 follows 1952, or the years between would yield no
    // city.
    int first;
    int last;
    // Slots past the era's last club are null pointers, because initialization zeroes what the
    // list leaves out: 1900 names eight clubs and leaves 22 slots null.
    const char* names[MAX_ERA_TEAMS];
};

// The names run through the first sub-league division by division, then through the second. In
// 1969 numbers 1 to 6 and 7 to 12 are the divisions of the first sub-league and 13 to 24 those of
// the second, matching the sixes in kStructures. Inserting a city shifts the number of every later
// club in that era and can move clubs into another division. A changed city needs its own era even
// when the structure stays: 1994 to 1997 is one structure but two eras, because California becomes
// Anaheim.
constexpr CEra kEras[] = {
    // 1900: the National League alone; its rival became a major league the next season, with
    // clubs in Baltimore (until 1902) and Milwaukee (1901), which moved to New York and St. Louis.
    {1900, 1900,
     {"Boston", "Brooklyn", "Chicago", "Cincinnati", "New York", "Philadelphia", "Pittsburgh", "St. Louis"}},
    {1901, 1901,
     {"Baltimore", "Boston (A)", "Chicago (A)", "Cleveland", "Detroit", "Milwaukee", "Philadelphia (A)",
      "Washington", "Boston (N)", "Brooklyn", "Chicago (N)", "Cincinnati", "New York", "Philadelphia (N)",
      "Pittsburgh", "St. Louis"}},
    {1902, 1902,
     {"Baltimore", "Boston (A)", "Chicago (A)", "Cleveland", "Detroit", "Philadelphia (A)", "St. Louis (A)",
      "Washington", "Boston (N)", "Brooklyn", "Chicago (N)", "Cincinnati", "New York", "Philadelphia (N)",
      "Pittsburgh", "St. Louis"}},
    {1903, 1952,
     {"Boston (A)", "Chicago (A)", "Cleveland", "Detroit", "New York (A)", "Philadelphia (A)", "St. Louis (A)",
      "Washington", "Boston (N)", "Brooklyn", "Chicago (N)", "Cincinnati", "New York (N)", "Philadelphia (N)",
      "Pittsburgh", "St. Louis"}},
    {1953, 1953,
     {"Boston", "Chicago (A)", "Cleveland", "Detroit", "New York (A)", "Philadelphia (A)", "St. Louis (A)",
      "Washington", "Brooklyn", "Chicago (N)", "Cincinnati", "Milwaukee", "New York (N)", "Philadelphia (N)",
      "Pittsburgh", "St. Louis (N)"}},
    {1954, 1954,
     {"Baltimore", "Boston", "Chicago (A)", "Cleveland", "Detroit", "New York (A)", "Philadelphia (A)",
      "Washington", "Brooklyn", "Chicago (N)", "Cincinnati", "Milwaukee", "New York (N)", "Philadelphia (N)",
      "Pittsburgh", "St. Louis (N)"}},
    {1955, 1957,
     {"Baltimore", "Boston", "Chicago (A)", "Cleveland", "Detroit", "Kansas City", "New York (A)",
      "Washington", "Brooklyn", "Chicago (N)", "Cincinnati", "Milwaukee", "New York (N)", "Philadelphia",
      "Pittsburgh", "St. Louis"}},
    {1958, 1960,
     {"Baltimore", "Boston", "Chicago (A)", "Cleveland", "Detroit", "Kansas City", "New York (A)",
      "Washington", "Chicago (N)", "Cincinnati", "Milwaukee", "Los Angeles", "Philadelphia", "Pittsburgh",
      "San Francisco", "St. Louis"}},
    {1961, 1961,
     {"Baltimore", "Boston", "Chicago (A)", "Cleveland", "Detroit", "Kansas City", "Los Angeles (A)",
      "Minnesota", "New York (A)", "Washington", "Chicago (N)", "Cincinnati", "Milwaukee", "Los Angeles (N)",
      "Philadelphia", "Pittsburgh", "San Francisco", "St. Louis"}},
    {1962, 1964,
     {"Baltimore", "Boston", "Chicago (A)", "Cleveland", "Detroit", "Kansas City", "Los Angeles (A)",
      "Minnesota", "New York (A)", "Washington", "Chicago (N)", "Cincinnati", "Houston", "Los Angeles (N)",
      "Milwaukee", "New York (N)", "Philadelphia", "Pittsburgh", "San Francisco", "St. Louis"}},
    {1965, 1965,
     {"Baltimore", "Boston", "California", "Chicago (A)", "Cleveland", "Detroit", "Kansas City", "Minnesota",
      "New York (A)", "Washington", "Chicago (N)", "Cincinnati", "Houston", "Los Angeles", "Milwaukee",
      "New York (N)", "Philadelphia", "Pittsburgh", "San Francisco", "St. Louis"}},
    {1966, 1967,
     {"Baltimore", "Boston", "California", "Chicago (A)", "Cleveland", "Detroit", "Kansas City", "Minnesota",
      "New York (A)", "Washington", "Atlanta", "Chicago (N)", "Cincinnati", "Houston", "Los Angeles",
      "New York (N)", "Philadelphia", "Pittsburgh", "San Francisco", "St. Louis"}},
    {1968, 1968,
     {"Baltimore", "Boston", "California", "Chicago (A)", "Cleveland", "Detroit", "Minnesota", "New York (A)",
      "Oakland", "Washington", "Atlanta", "Chicago (N)", "Cincinnati", "Houston", "Los Angeles",
      "New York (N)", "Philadelphia", "Pittsburgh", "San Francisco", "St. Louis"}},
    {1969, 1969,
     {"Baltimore", "Boston", "Cleveland", "Detroit", "New York (A)", "Washington", "California", "Chicago (A)",
      "Kansas City", "Minnesota", "Oakland", "Seattle", "Chicago (N)", "Montreal", "New York (N)",
      "Philadelphia", "Pittsburgh", "St. Louis", "Atlanta", "Cincinnati", "Houston", "Los Angeles",
      "San Diego", "San Francisco"}},
    {1970, 1971,
     {"Baltimore", "Boston", "Cleveland", "Detroit", "New York (A)", "Washington", "California", "Chicago (A)",
      "Kansas City", "Milwaukee", "Minnesota", "Oakland", "Chicago (N)", "Montreal", "New York (N)",
      "Philadelphia", "Pittsburgh", "St. Louis", "Atlanta", "Cincinnati", "Houston", "Los Angeles",
      "San Diego", "San Francisco"}},
    {1972, 1976,
     {"Baltimore", "Boston", "Cleveland", "Detroit", "Milwaukee", "New York (A)", "California", "Chicago (A)",
      "Kansas City", "Minnesota", "Oakland", "Texas", "Chicago (N)", "Montreal", "New York (N)",
      "Philadelphia", "Pittsburgh", "St. Louis", "Atlanta", "Cincinnati", "Houston", "Los Angeles",
      "San Diego", "San Francisco"}},
    {1977, 1992,
     {"Baltimore", "Boston", "Cleveland", "Detroit", "Milwaukee", "New York (A)", "Toronto", "California",
      "Chicago (A)", "Kansas City", "Minnesota", "Oakland", "Seattle", "Texas", "Chicago (N)", "Montreal",
      "New York (N)", "Philadelphia", "Pittsburgh", "St. Louis", "Atlanta", "Cincinnati", "Houston",
      "Los Angeles", "San Diego", "San Francisco"}},
    {1993, 1993,
     {"Baltimore", "Boston", "Cleveland", "Detroit", "Milwaukee", "New York (A)", "Toronto", "California",
      "Chicago (A)", "Kansas City", "Minnesota", "Oakland", "Seattle", "Texas", "Chicago (N)", "Florida",
      "Montreal", "New York (N)", "Philadelphia", "Pittsburgh", "St. Louis", "Atlanta", "Cincinnati",
      "Colorado", "Houston", "Los Angeles", "San Diego", "San Francisco"}},
    {1994, 1996,
     {"Baltimore", "Boston", "Detroit", "New York (A)", "Toronto", "Chicago (A)", "Cleveland", "Kansas City",
      "Milwaukee", "Minnesota", "California", "Oakland", "Seattle", "Texas", "Atlanta", "Florida", "Montreal",
      "New York (N)", "Philadelphia", "Chicago (N)", "Cincinnati", "Houston", "Pittsburgh", "St. Louis",
      "Colorado", "Los Angeles", "San Diego", "San Francisco"}},
    {1997, 1997,
     {"Baltimore", "Boston", "Detroit", "New York (A)", "Toronto", "Chicago (A)", "Cleveland", "Kansas City",
      "Milwaukee", "Minnesota", "Anaheim", "Oakland", "Seattle", "Texas", "Atlanta", "Florida", "Montreal",
      "New York (N)", "Philadelphia", "Chicago (N)", "Cincinnati", "Houston", "Pittsburgh", "St. Louis",
      "Colorado", "Los Angeles", "San Diego", "San Francisco"}},
    {1998, 2000,
     {"Baltimore", "Boston", "New York (A)", "Tampa Bay", "Toronto", "Chicago (A)", "Cleveland", "Kansas City",
      "Detroit", "Minnesota", "Anaheim", "Oakland", "Seattle", "Texas", "Atlanta", "Florida", "Montreal",
      "New York (N)", "Philadelphia", "Chicago (N)", "Cincinnati", "Houston", "Milwaukee", "Pittsburgh",
      "St. Louis", "Arizona", "Colorado", "Los Angeles", "San Diego", "San Francisco"}},
};

}  // namespace

// A number has no fixed city: 1 is Baltimore in 1902, Boston (A) in 1903 and Baltimore again in
// 1954. Callers must pass the league's own year with each number.
CString HistoricCityName(int teamNumber, int year) {
    for (const CEra& era : kEras) {
        if (year < era.first || year > era.last) continue;
        // The bound is the array's size, not the era's club count. For 1961, with 18 clubs,
        // numbers 0 and 31 stop here, while 19 goes on to a null slot.
        if (teamNumber < 1 || teamNumber > MAX_ERA_TEAMS) return CString();
        // Team numbers start at 1 and the array at 0: number 7 in 1961 reads names[6], Los Angeles
        // (A).
        return CString(era.names[teamNumber - 1]);
    }
    // Reached when no era holds the year, such as 1899 or 2001.
    return CString();
}
