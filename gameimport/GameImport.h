#pragma once

// Enters game n of the displayed day, played in another copy of the program, from its exchange
// file EXPIMP\GAME<n>.EXP: both clubs and their players as that copy left them, the result in
// the game's slot, a postseason win, the news, history and record book of the game, and the
// calendar moved on when the day is the current one and complete, all in one save. A missing
// file, or one that fails its checks (damaged, of another league or of another game), is told
// in a box with its reason and changes nothing. "Import complete !" closes a single import
// (confirm). True when the game was entered.
bool ImportGameFromExchangeFile(int displayedDay, int gameNumber, bool confirm);
