#pragma once

class CGame;

// This game counts: it is not an exhibition and is not played on the league's all-star day.
// A game that does not count checks no record, announces nothing and hurts nobody, from its
// first pitch on (its statistics are thrown away when it ends).
bool GameCounts(const CGame& game);
