#include "model/League.h"

// The turn of the season is not there yet: the league stays in its finished season.
void CLeague::ProceedToNextSeason() {}
