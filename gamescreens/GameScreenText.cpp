/*
 * Turns player and club records into short display text, using a club's full name only when its
 * nickname field converts to empty text.
 */
#include "gamescreens/GameScreenText.h"

#include "core/Helpers.h"
#include "model/Team.h"

CString ShortName(const CPlayer& player) { return player.FirstName().Left(1) + ". " + player.LastName(); }

CString TeamLabel(const CTeam& team) {
    const CTeamRecord& club = team.m_record;
    const CString nickname = FieldToText(club.m_nickname, sizeof club.m_nickname);
    return nickname.IsEmpty() ? FieldToText(club.m_name, sizeof club.m_name) : nickname;
}
