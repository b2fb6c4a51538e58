/*
 * Defines the one simulation flag its includers share, clear at start.
 */
#include "core/SimulationState.h"

unsigned char g_simulating = 0;
