#pragma once

// The whole life of the program, run in the program folder (the current directory):
// start-up, the main menu, shut-down, with the random draws started from seed. Returns the exit
// code.
int RunApplication(unsigned seed);
