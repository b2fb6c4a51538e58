#pragma once
// Names as the game log writes them: without the link mark and control characters, so that a
// name can neither open a link nor start a line of its own in the styled file.
#include "game/LogLine.h"
#include "model/Player.h"
#include "model/Team.h"

inline CLogText LoggedLastName(const CPlayer* player) {
    CLogText name;
    if (player) name.AppendField(player->m_lastName, kNameWidth);
    return name;
}

inline CLogText LoggedFullName(const CPlayer* player) {
    CLogText name;
    if (player) name.AppendField(player->m_firstName, kNameWidth).Append(" ").AppendField(player->m_lastName, kNameWidth);
    return name;
}

inline CLogText LoggedTeamName(const CTeam* team) {
    CLogText name;
    if (team) name.AppendField(team->m_record.m_name, sizeof team->m_record.m_name);
    return name;
}
