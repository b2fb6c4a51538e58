// A club's salary report: its big-league contracts by salary, the extensions already agreed
// and the players who become free agents when the season ends.
#include "core/Helpers.h"
#include "model/Comparators.h"
#include "model/League.h"
#include "model/Team.h"
#include "reports/ReportFile.h"
#include "reports/Reports.h"

namespace {

// Players who reach free agency when their contract ends; the others renew automatically.
constexpr int kFreeAgentExperience = 4;

// Columns 1 to 18: style, initial and last name.
CString NameColumn(const CPlayer& player) {
    CString text = "3   " + InitialAndLastName(player);
    PadRight(text, 18);
    return text;
}

// Columns 19 to 43: the salary ending in column 33, six blanks, a year or count ending in 43.
CString SalaryColumns(int salary, int number) {
    return PadLeft("$ " + IntToGroupedText(salary), 15) + "      " + PadLeft(IntToText(number), 4) + " ";
}

CString ContractRemainder(const CPlayer& player) {
    if (player.m_contractYearsLeft != 1) return IntToText(player.m_contractYearsLeft - 1) + " year(s)";
    return player.m_experienceYears < kFreeAgentExperience ? "Automatic" : "NONE";
}

bool BecomesFreeAgent(const CPlayer& player) {
    return player.m_bigLeagueContract && player.m_contractYearsLeft == 1 &&
           player.m_experienceYears >= kFreeAgentExperience && player.m_extensionSalary == 0;
}

}  // namespace

bool WriteSalaryReport(CTeam& team) {
    CReportFile file;
    if (!file.Open()) return false;
    team.BuildOrganisationList();
    g_sortDescending = 1;
    team.m_players.Sort(CmpPlayerSalary);
    const CPlayerArray& players = team.m_players;

    file.EmptyLine();
    file.Line("6  " + ReportText(team.m_record.m_name, sizeof team.m_record.m_name) + " Salary Report :");
    file.EmptyLine();
    file.Line("6   Name                   Salary   Through       Left");
    file.EmptyLine();
    for (int i = 0; i < players.GetSize(); ++i) {
        const CPlayer& player = *players.GetItem<CPlayer>(i);
        if (!player.m_bigLeagueContract) continue;
        file.Line(NameColumn(player) + SalaryColumns(player.m_salary, g_league->m_year + player.m_contractYearsLeft - 1) +
                  PadLeft(ContractRemainder(player), 10));
    }
    file.EmptyLine();
    file.Line("6  Extensions Signed :");
    file.EmptyLine();
    file.Line("6   Name                   Salary     Years");
    file.EmptyLine();
    for (int i = 0; i < players.GetSize(); ++i) {
        const CPlayer& player = *players.GetItem<CPlayer>(i);
        if (player.m_extensionSalary > 0)
            file.Line(NameColumn(player) + SalaryColumns(player.m_extensionSalary, player.m_extensionYears));
    }
    file.EmptyLine();
    file.Line("6  Free Agents after this season :");
    file.EmptyLine();
    file.Line("6   Name");
    file.EmptyLine();
    for (int i = 0; i < players.GetSize(); ++i) {
        const CPlayer& player = *players.GetItem<CPlayer>(i);
        if (BecomesFreeAgent(player)) file.Line(NameColumn(player));
    }
    return file.Close();
}
