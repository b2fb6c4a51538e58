#pragma once
#include "platform/String.h"

class CPlayer;
class CTeam;

// How the in-game screens name players and clubs.

// "J. Smith": the first letter of the first name, ". ", the last name.
CString ShortName(const CPlayer& player);
// A club's nickname, or its name when it has none.
CString TeamLabel(const CTeam& team);
