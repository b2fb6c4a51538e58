#pragma once

class CPlayer;

// The commissioner's editor of one value of a player (field numbers 0 to 99; the player screen's
// editor buttons carry 100 + the field number). It steps the value to its next one or asks for
// a new one, then re-derives the player's grades and values. A cancelled prompt, or an answer
// the field cannot hold (told in a box), changes nothing. Changes only the player in memory.
void EditPlayerField(int field, CPlayer& player);
