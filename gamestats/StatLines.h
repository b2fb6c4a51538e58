#pragma once
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "model/BatterRates.h"
#include "model/Player.h"

// Adds outs to a line's thirds of an inning and carries every three into a whole inning.
template <class Line>
void AddOuts(Line& line, int outs) {
    int thirds = line.m_inningsThirds + outs;
    int innings = line.m_inningsPitched;
    for (; thirds >= 3; thirds -= 3) ++innings;
    for (; thirds < 0 && innings > 0; thirds += 3) --innings;
    line.m_inningsThirds = decltype(line.m_inningsThirds)(thirds < 0 ? 0 : thirds);
    line.m_inningsPitched = decltype(line.m_inningsPitched)(innings);
}

// A credit's changes as one row, stored four changes at a time. The row is read right after it
// is made, four changes at a time (TakesSomethingBack, AddToTallyRow) as well as one by one: a
// read of four changes that four stores of one change each wrote has to wait for them to reach
// the cache, where a store of four hands them on to every read within it at once.
using CFourChanges = int __attribute__((vector_size(16)));
struct alignas(16) CCreditChanges {
    CCreditChanges(CFourChanges first, CFourChanges second, CFourChanges third, CFourChanges fourth) {
        static_assert(4 * sizeof(CFourChanges) == sizeof m_changes);
        std::memcpy(m_changes, &first, sizeof first);
        std::memcpy(m_changes + 4, &second, sizeof second);
        std::memcpy(m_changes + 8, &third, sizeof third);
        std::memcpy(m_changes + 12, &fourth, sizeof fourth);
    }
    int m_changes[kCreditChanges];
};

// A credit that takes something back: one of its changes is negative.
inline bool TakesSomethingBack(const int* changes) {
    int signs = 0;
    for (int i = 0; i < kCreditChanges; ++i) signs |= changes[i];
    return signs < 0;
}

// The changes that open a row of a table (career highs, record checks), as bits.
template <class Row, size_t N>
consteval unsigned GatesOf(const Row (&rows)[N]) {
    unsigned gates = 0;
    for (const Row& row : rows) gates |= 1u << row.m_gate;
    return gates;
}

// Whether a credit opens a row of a table whose gates are these: one of them is positive.
// Most credits open none, and the tables' work is not even called for.
template <unsigned Gates>
bool OpensAny(const int* changes) {
    return [changes]<int... I>(std::integer_sequence<int, I...>) {
        return ((((Gates >> I) & 1u) != 0 && changes[I] > 0) || ...);
    }(std::make_integer_sequence<int, kCreditChanges>{});
}

// One credit's changes added to a row of a tally.
inline void AddToTallyRow(int32_t (&row)[kCreditChanges], const int* changes) {
    // Summed into a row of its own first: for all the compiler knows the changes could lie in
    // the row, which keeps it from adding several at a time.
    int32_t sum[kCreditChanges];
    for (int i = 0; i < kCreditChanges; ++i) sum[i] = row[i] + changes[i];
    std::memcpy(row, sum, sizeof sum);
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
