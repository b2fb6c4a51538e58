#pragma once

// Set while a week, month or season is simulated; players are then written back once at the end.
extern unsigned char g_simulating;
