#pragma once

// Enters a game played in another copy of the program from its exchange file into its schedule
// slot. Returns true when the game was entered. Until the import exists, no game is found.
inline bool ImportGameFromExchangeFile(int gameNumber, bool confirm) {
    (void)gameNumber;
    (void)confirm;
    return false;
}
