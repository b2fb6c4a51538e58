#pragma once
class CPlayer;

// A perfect game by the pitcher, from his line of the game and the errors of his own club (the
// fielding club) behind him: no run, hit, walk or hit batsman, exactly 27 batters faced and no
// error. A longer hitless game is no perfect game, however few reached.
bool IsPerfectGame(const CPlayer& pitcher, int fieldingErrors);
