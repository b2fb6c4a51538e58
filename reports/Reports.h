#pragma once
// The report writers. Each rewrites news\report.txt of the league folder with one report and
// returns true when the whole report was written; the caller then shows, prints or converts
// the file (ShowReport), and otherwise tells the user the report could not be written.
// No writer saves a league, team, player or schedule record.

class CTeam;
class CTeamArray;

// League reports.
bool WriteStandingsReport();
bool WriteLeagueBattingReport();
bool WriteLeaguePitchingReport();
bool WriteLeagueFieldingReport();
bool WriteLeagueFinancialReport();
bool WriteRecordBookReport();
bool WriteCareerLeadersReport();
// Free agents (rookies false) or the unsigned players without experience (rookies true).
bool WriteFreeAgentRatingsReport(bool rookies);

// Reports of one club, whose record the caller has read. Each leaves the team's working
// player list as its report says: the organisation (roster, batting, minor league, fielding,
// ratings), the active roster (pitching) or the organisation by salary (salaries).
bool WriteRosterReport(CTeam& team);
bool WriteTeamBattingReport(CTeam& team);
bool WriteTeamPitchingReport(CTeam& team);
bool WriteTeamFieldingReport(CTeam& team);
bool WriteMinorLeagueReport(CTeam& team);
bool WriteTeamFinancialReport(CTeam& team);
bool WriteSalaryReport(CTeam& team);
bool WriteTeamRatingsReport(CTeam& team);

// Standings order of the teams measured from the best won-lost balance among them: every
// team's games behind set in memory, the best team (and those tied with it) at 0.
void ComputeGamesBehind(CTeamArray& teams);
