#pragma once
#include "game/GameNotes.h"
#include "platform/String.h"

// The hit lists of the box score being written: the finished lines (each ending in "\n") and
// the line still being filled, null between lists.
extern CObjectArray g_boxListLines;
extern CNoteLine* g_boxListLine;

// Adds the words of a text to the hit list being built: a line is closed before a word once it
// is longer than 80 characters, so a line can pass 80 by its last word.
void AppendBoxListText(CString text);

// "1st inning", "2nd inning", ..., "21st inning"; empty for 0 and below.
CString InningName(int n);
