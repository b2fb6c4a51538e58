#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameNotes.h"

namespace {

// The notes as the word-by-word rule gives them: word k is NthWord(k) of the text and a blank,
// an empty word ends the text, a line longer than 80 characters is closed before the next word.
std::vector<std::string> NotesByNthWord(const std::vector<CString>& texts) {
    std::vector<std::string> lines;
    std::string line = "1       ";
    for (const CString& text : texts) {
        const CString words = text + " ";
        for (int k = 0;; ++k) {
            const CString word = NthWord(k, words);
            if (word.IsEmpty()) break;
            if (line.size() > 80) {
                lines.push_back(line + "\n");
                line = "1       ";
            }
            line += std::string(word.c_str()) + " ";
        }
    }
    lines.push_back(line);
    return lines;
}

std::vector<std::string> NotesNow() {
    std::vector<std::string> lines;
    for (int i = 0; i < g_gameNotes.GetSize(); ++i) lines.emplace_back(g_gameNotes.GetItem<CNoteLine>(i)->m_text.c_str());
    lines.emplace_back(g_gameNoteLine ? g_gameNoteLine->m_text.c_str() : "");
    return lines;
}

TEST(GameNotes, AddTheWordsOfEachTextUpToAnEmptyWord) {
    const std::vector<std::vector<CString>> cases = {
        {"Ramon Okafor hit the longest homer of his career, it went 452 feet."},
        {"One", "two three", "", "four"},
        {"A double  space ends the text there", "but the next text goes on"},
        {" A leading space adds nothing"},
        // Two blanks at an odd and at an even place, first, and last.
        {"a  b", "ab  c", "  x", "y  "},
        {"Trailing space "},
        {"Ninety-nine words in a row make the notes run over several lines of eighty characters each",
         "and the lines close only once they are longer than eighty characters, never in the middle of a word"},
        // A word longer than a line, then a text that finds its line already past 80.
        {CString('w', 90) + " ends", "after it"},
        {CString('x', 85), "next"},
        // Lines that reach exactly 80 and 81 before their next word, with a text's own blanks at its end.
        {CString('a', 71) + " b c d e"},
        {CString('a', 72) + " b c d e  ", "f g"},
    };
    for (const auto& texts : cases) {
        ClearGameNotes();
        for (const CString& text : texts) AppendGameNote(text);
        EXPECT_EQ(NotesNow(), NotesByNthWord(texts)) << texts.front().c_str();
    }
    ClearGameNotes();
}

// Words of one and two letters, so that their blanks lie at odd and even places: a second blank
// after each of them in turn, before, across and past the bytes looked at together.
TEST(GameNotes, EndTheWordsOfATextAtItsFirstDoubleBlankWhereverItLies) {
    std::string words;
    for (int k = 0; words.size() < 60; ++k) words += std::string(size_t(1 + k % 2), char('a' + k % 26)) + " ";
    for (size_t blank = 0; blank < words.size(); ++blank) {
        if (words[blank] != ' ') continue;
        const CString text((words.substr(0, blank) + " " + words.substr(blank) + "end").c_str());
        ClearGameNotes();
        AppendGameNote(text);
        EXPECT_EQ(NotesNow(), NotesByNthWord({text})) << blank;
    }
    // Texts of every length up to there, with two blanks near their end.
    for (size_t cut = 1; cut < words.size(); ++cut) {
        const CString text((words.substr(0, cut) + "  x").c_str());
        ClearGameNotes();
        AppendGameNote(text);
        EXPECT_EQ(NotesNow(), NotesByNthWord({text})) << cut;
    }
    ClearGameNotes();
}

}  // namespace
