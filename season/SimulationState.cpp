/*
 * Defines a global flag that starts out at 0.
 */
#include "season/SimulationState.h"

unsigned char g_simulating = 0;
