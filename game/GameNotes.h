#pragma once
#include <string_view>

#include "model/ObjectArray.h"
#include "platform/String.h"

// One line of the game notes: the style prefix "1       ", the words, and "\n" once finished.
class CNoteLine : public CObject {
public:
    explicit CNoteLine(const CString& text) : m_text(text) {}
    CString m_text;
};

// The finished lines of the current game's notes, and the line still being filled.
extern CObjectArray g_gameNotes;
extern CNoteLine* g_gameNoteLine;

// Adds the words of a text to the unfinished line (made "1" and seven blanks when there is
// none), closing it into the finished lines before a word once it is longer than 80 characters.
void AppendWordsToLines(std::string_view text, CObjectArray& lines, CNoteLine*& line);
void AppendWordsToLines(const char* text, CObjectArray& lines, CNoteLine*& line);
// The same for the game notes.
void AppendGameNote(std::string_view text);
void AppendGameNote(const char* text);
// Word n (from 0) of a text of words each followed by one space; empty when there is none.
CString NthWord(int n, const CString& text);
// Deletes every line of the notes, the unfinished one too.
void ClearGameNotes();
