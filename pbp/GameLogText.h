#pragma once
// Names as the game log writes them: without the link mark and control characters, so that a
// name can neither open a link nor start a line of its own in the styled file.
#include "core/StyledText.h"
#include "pbp/PbpText.h"

inline CString LoggedLastName(const CPlayer* player) { return StripLinkMark(LastNameOf(player)); }
inline CString LoggedFullName(const CPlayer* player) { return StripLinkMark(FullNameOf(player)); }
inline CString LoggedTeamName(const CTeam* team) { return StripLinkMark(TeamName(team)); }
