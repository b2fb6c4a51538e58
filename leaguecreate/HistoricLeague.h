#pragma once
#include "leaguecreate/NewLeague.h"
#include "platform/String.h"

// The major leagues of a year from 1900 to 2000: their divisions and clubs, the city that names
// each club by team number, and the names of the new league built after them.

// The structure of the year: two sub-leagues (in 1900 the National League alone), their
// divisions and the clubs of each.
CNewLeagueStructure HistoricStructure(int year);
// The city of the team number in the year ("(A)"/"(N)" where a city has a club in each
// sub-league); empty for a number the era lacks.
CString HistoricCityName(int teamNumber, int year);
// The names of a historic league: the cities, their abbreviations, sub-leagues "A" and "N"
// ("N" alone in 1900).
CNewLeagueNames HistoricNames(int year);
