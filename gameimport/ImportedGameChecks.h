#pragma once
#include "game/GameExchange.h"

// The checks an imported game runs after its clubs, players and result are stored, in this order,
// each over the box lines of g_importBoxLines (away list first) with the players of g_players:
// the feats, milestones, streaks, history lines and injury reports of the game in the news; the
// batting records; the pitching records, which empty the box-line lists at their end. Each
// reads both clubs and writes them back with their news headings set to the day before the
// current one, so that the first line of the import in a club's news opens a dated heading.
void ReportImportedGameFeats(CGameResultBlock result, int awayTeam, int homeTeam);
void CheckImportedBattingRecords(CGameResultBlock result, int awayTeam, int homeTeam);
void CheckImportedPitchingRecords(CGameResultBlock result, int awayTeam, int homeTeam);
