/*
 * Reads a club's record into a temporary CTeam on each call and turns one fixed-size field of it
 * into text.
 */
#include "model/ClubNames.h"

#include "core/Helpers.h"
#include "model/Team.h"

CString GetTeamName(int teamNumber) {
    CTeam team;
    team.ReadRecord(teamNumber);
    return FieldToText(team.m_record.m_name, sizeof team.m_record.m_name);
}

CString GetTeamAbbreviation(int teamNumber) {
    CTeam team;
    team.ReadRecord(teamNumber);
    return FieldToText(team.m_record.m_abbreviation, sizeof team.m_record.m_abbreviation);
}
