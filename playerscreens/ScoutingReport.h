#pragma once
#include <span>
#include <vector>

#include "platform/String.h"

class CPlayer;

// The scout's paragraph on one player, written to the league folder's scouting.txt for the
// player screen's text view. It is made of fixed sentences chosen from the player's record
// alone, so the same record always gives the same file; nothing random is drawn.
constexpr const char* SCOUTING_FILE = "scouting.txt";

// Writes scouting.txt for the player; false when the file could not be written.
bool WriteScoutingReport(const CPlayer& player);

// The body's word wrap: each word is followed by one blank, and a line is closed once it holds
// more than 60 characters, so the word that carried it past 60 stays on it. Every line starts
// with one blank; the last one has no line end.
class CScoutingLines {
public:
    void Append(const char* text);
    CString Text() const;

private:
    std::vector<CString> m_lines;   // closed, each with its line end
    CString m_line = " ";
};

// Appends a sentence, or a piece of one, to the report being written.
void AppendScoutingText(const CString& text);

// The sentence writers: starters; relievers, closers and pitchers without a role; everyone else.
void WriteScoutingStarterText(const CPlayer& player);
void WriteScoutingRelieverText(const CPlayer& player);
void WriteScoutingBatterText(const CPlayer& player);

// What the writers share. A sentence is a text with the places {name} (first and last name),
// {first} (first name), and {role} or {position} (the word the writer gives).
CString ScoutingSentence(const char* sentence, const CPlayer& player, const char* word = "");
bool IsScoutingProspect(const CPlayer& player);

// A row applies from its value upward; the rows run downward and the last reaches the bottom.
constexpr int kLowest = -2147483647 - 1;
struct ScoutingRow {
    int from;
    const char* sentence;
};
// The sentence of the first row that applies, or null.
const char* ScoutingRowFor(std::span<const ScoutingRow> rows, int value);
// The sentence of a table indexed by grade from 0, or null past its end.
const char* ScoutingGradeSentence(std::span<const char* const> sentences, int grade);
// Appends a sentence of a table; nothing for none.
void AppendScoutingSentence(const char* sentence, const CPlayer& player, const char* word = "");

// The verdict of starters and position players: a prospect gets the talent sentence and, once
// worth more than 330, the value band and the skills paragraph; an established player the value
// sentence and the skills paragraph. Both end with the closing paragraph.
struct ScoutingVerdictTables {
    std::span<const ScoutingRow> prospect;
    std::span<const ScoutingRow> bands;
    std::span<const ScoutingRow> established;
};
void WriteScoutingVerdictText(const CPlayer& player, const ScoutingVerdictTables& tables, const char* word,
                              void (*skills)(const CPlayer&), void (*closing)(const CPlayer&));

// The left/right sentence from the values against left- and right-handed opponents: the
// strong sentence above the first ratio, the mild one above the second.
void AppendScoutingSplit(const CPlayer& player, double strong, double mild);
