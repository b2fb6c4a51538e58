#pragma once
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "game/PlayCredits.h"
#include "model/BatterRates.h"
#include "model/Player.h"

// The changes that open a row of a table (career highs, record checks), as bits.
template <class Row, size_t N>
consteval unsigned GatesOf(const Row (&rows)[N]) {
    unsigned gates = 0;
    for (const Row& row : rows) gates |= 1u << row.m_gate;
    return gates;
}

// A tally's two rows (against left-handers, then right-handers) added: their sum to each of the
// lines named, each row to its hand's line when it holds any change. Returns the hands added to,
// bit 0 the left's, bit 1 the right's.
template <class Line, class Add, class AddToHand>
unsigned AddTallyRows(const int (&tally)[2][kCreditChanges], std::initializer_list<Line*> lines, Line& vsLeft,
                      Line& vsRight, Add add, AddToHand addToHand) {
    int sum[kCreditChanges];
    for (int i = 0; i < kCreditChanges; ++i) sum[i] = tally[0][i] + tally[1][i];
    for (Line* line : lines) add(*line, sum);
    unsigned hands = 0;
    Line* const handLines[] = {&vsLeft, &vsRight};
    for (int hand = 0; hand < 2; ++hand)
        if (std::any_of(tally[hand], tally[hand] + kCreditChanges, [](int change) { return change != 0; })) {
            addToHand(*handLines[hand], tally[hand]);
            hands |= 1u << hand;
        }
    return hands;
}

// A game's tallied credits (CCreditTally) added to the player's week, venue, month and
// hand lines, the first row facing left-handers, the second right-handers, and those lines'
// rates recomputed; with the lines stale, those of every line his first credit would have made.
void AddBattingTally(CPlayer& batter, const int (&tally)[2][kCreditChanges], bool home, bool linesStale);
void AddPitchingTally(CPlayer& pitcher, const int (&tally)[2][kCreditChanges], bool home, bool linesStale);
