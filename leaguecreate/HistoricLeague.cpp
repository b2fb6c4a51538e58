#include "leaguecreate/HistoricLeague.h"

#include "leaguecreate/TemplateData.h"

namespace {

// The sub-leagues, the divisions of each and the clubs of its divisions, by years.
struct CHistoricStructure {
    int first;
    int last;
    int leagues;
    int divisions;
    int teams[2][3];
};

constexpr CHistoricStructure kStructures[] = {
    {1900, 1900, 1, 1, {{8, 0, 0}, {0, 0, 0}}},   {1901, 1960, 2, 1, {{8, 0, 0}, {8, 0, 0}}},
    {1961, 1961, 2, 1, {{10, 0, 0}, {8, 0, 0}}},  {1962, 1968, 2, 1, {{10, 0, 0}, {10, 0, 0}}},
    {1969, 1976, 2, 2, {{6, 6, 0}, {6, 6, 0}}},   {1977, 1992, 2, 2, {{7, 7, 0}, {6, 6, 0}}},
    {1993, 1993, 2, 2, {{7, 7, 0}, {7, 7, 0}}},   {1994, 1997, 2, 3, {{5, 5, 4}, {5, 5, 4}}},
    {1998, 2000, 2, 3, {{5, 5, 4}, {5, 6, 5}}},
};

// The last season of one major league: its clubs are the National League's.
constexpr int LAST_SINGLE_LEAGUE_YEAR = 1900;
// Before 1973 neither major league played with the designated hitter.
constexpr int FIRST_DH_YEAR = 1973;

}  // namespace

CNewLeagueStructure HistoricStructure(int year) {
    CNewLeagueStructure structure;
    structure.leagueCount = 2;
    for (auto& sub : structure.teamsPerDivision)
        for (int& teams : sub) teams = 0;
    for (const CHistoricStructure& era : kStructures) {
        if (year < era.first || year > era.last) continue;
        structure.leagueCount = era.leagues;
        structure.divisionCount = era.divisions;
        for (int s = 0; s < 2; ++s)
            for (int d = 0; d < 3; ++d) structure.teamsPerDivision[s][d] = era.teams[s][d];
    }
    return structure;
}

CNewLeagueNames HistoricNames(int year) {
    CNewLeagueNames names;
    names.teamName = [year](int n) { return HistoricCityName(n, year).Left(50); };
    names.teamAbbreviation = [year](int n) { return CString(CityAbbreviation(HistoricCityName(n, year).Left(50))); };
    names.subLeagueAbbreviations[0] = year <= LAST_SINGLE_LEAGUE_YEAR ? "N" : "A";
    names.subLeagueAbbreviations[1] = "N";
    names.firstWithoutDh = year < FIRST_DH_YEAR;
    return names;
}
