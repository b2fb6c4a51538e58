#pragma once

class CPlayer;

// The announcements of the awards: the lines to the league news, the winners' team news and (for
// the season awards) the league history, and the winners' award counters. The selections are
// CLeague::SelectPlayerOfWeek, SelectMonthlyAwards and SelectYearAwards. Sub-leagues are
// numbered from 1; team numbers of 0 (no winner) announce nothing.
void AnnouncePlayerOfWeek(CPlayer* player, int team, int subLeague);
// monthLine: the index of the month's line, 0 (March/April) .. 5 (September/October).
void AnnounceMonthlyAwards(CPlayer* pitcher, int pitcherTeam, CPlayer* batter, int batterTeam, int subLeague,
                           int monthLine);
void AnnounceYearAwards(CPlayer* pitcher, int pitcherTeam, CPlayer* batter, int batterTeam, int subLeague);
