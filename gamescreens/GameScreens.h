#pragma once
// The screens a game opens while it is set up and played by the user.
#include "gamescreens/GameOptionsScreen.h"
#include "gamescreens/PregameShowScreen.h"
#include "gamescreens/GameRosterScreen.h"
