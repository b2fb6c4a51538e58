#pragma once
#include "platform/String.h"

class CPlayer;

// First name + " " + last name, as every news line names a player.
CString PlayerFullName(const CPlayer& player);
