#pragma once
class CPlayer;

// A perfect game by the pitcher, from his line of the game and the errors of his own club (the
// fielding club) behind him: no run, hit, walk or hit batsman, exactly 27 batters faced and no
// error. A longer hitless game is no perfect game, however few reached.
bool IsPerfectGame(const CPlayer& pitcher, int fieldingErrors);

// The no-hitter of a complete game that is no perfect game: no hit, and a walk, a hit batsman,
// more than 27 batters or an error of his club behind him. Runs do not matter: a hitless game
// with a walk is a no-hitter even when it was lost. A hitless game of fewer batters (an
// eight-inning loss), or of 27 and a run without an error, is neither.
bool IsNoHitter(const CPlayer& pitcher, int fieldingErrors);
