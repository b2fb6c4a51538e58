/*
 * Builds a scouting paragraph from fixed sentences, wraps it in memory and writes it to a file in
 * one go. WriteScoutingReport points g_scoutingLines at a local buffer, runs the sentence writer
 * for the player's kind, and clears the pointer before composing the file text. The writers reach
 * the buffer through AppendScoutingText, mostly by way of sentence tables whose lookups return
 * null when no row fits. Pieces must be appended in reading order, since the buffer carries the
 * open line from one call to the next.
 */
#include "playerscreens/ScoutingReport.h"

#include <cstdio>
#include <limits>

#include "core/Folders.h"
#include "model/Player.h"
#include "platform/Paths.h"

namespace {

// The report being written; set only while WriteScoutingReport runs a writer.
CScoutingLines* g_scoutingLines = nullptr;

constexpr int kLineLimit = 60;

}  // namespace

// Blanks in the input only separate words, so runs of them collapse and two pieces appended in
// turn are parted even without a blank between them.
void CScoutingLines::Append(const char* text) {
    const CString all(text);
    int i = 0;
    const int length = all.GetLength();
    while (i < length) {
        while (i < length && all[i] == ' ') ++i;
        if (i == length) break;
        const int start = i;
        while (i < length && all[i] != ' ') ++i;
        // The length is tested before a word is added: a line at 58 takes a five-letter word and
        // its blank, reaches 64, and is closed when the next word comes.
        if (m_line.GetLength() > kLineLimit) {
            m_lines.push_back(m_line + "\n");
            m_line = CString(' ');
        }
        m_line += all.Mid(start, i - start) + " ";
    }
}

CString CScoutingLines::Text() const {
    CString text;
    for (const CString& line : m_lines) text += line;
    return text + m_line;
}

void AppendScoutingText(const CString& text) {
    if (g_scoutingLines) g_scoutingLines->Append(text);
}

// The report is put together first and written in one piece, so a file that cannot be made
// leaves nothing half-written and no line state behind.
bool WriteScoutingReport(const CPlayer& player) {
    CScoutingLines lines;
    g_scoutingLines = &lines;
    // A pitcher whose m_role is anything but 1, unset included, goes to the reliever writer.
    if (!player.m_isPitcher)
        WriteScoutingBatterText(player);
    else if (player.m_role == 1)
        WriteScoutingStarterText(player);
    else
        WriteScoutingRelieverText(player);
    g_scoutingLines = nullptr;

    const CString text =
        "5Scouting Report on " + player.FirstName() + " " + player.LastName() + " : \n\n" + lines.Text();
    FILE* file = OpenTextFile(LeagueFilePath(SCOUTING_FILE), "wt");
    if (!file) return false;
    const bool written = std::fwrite(text.c_str(), 1, static_cast<size_t>(text.GetLength()), file) ==
                         static_cast<size_t>(text.GetLength());
    // fclose comes first so that the file is closed even after a short write; its result counts
    // because buffered text may fail to reach the disk until then.
    return std::fclose(file) == 0 && written;
}

CString ScoutingSentence(const char* sentence, const CPlayer& player, const char* word) {
    CString text(sentence);
    text.Replace("{name}", player.FirstName() + " " + player.LastName());
    text.Replace("{first}", player.FirstName());
    text.Replace("{role}", word);
    text.Replace("{position}", word);
    return text;
}

void AppendScoutingSentence(const char* sentence, const CPlayer& player, const char* word) {
    if (sentence) AppendScoutingText(ScoutingSentence(sentence, player, word));
}

// Both callbacks must be non-null. A prospect worth 330 or less goes from the talent sentence
// straight to closing.
void WriteScoutingVerdictText(const CPlayer& player, const ScoutingVerdictTables& tables, const char* word,
                              void (*skills)(const CPlayer&), void (*closing)(const CPlayer&)) {
    if (IsScoutingProspect(player)) {
        AppendScoutingSentence(ScoutingRowFor(tables.prospect, player.m_valueByRole[6]), player, word);
        if (player.m_value > 330) {
            AppendScoutingSentence(ScoutingRowFor(tables.bands, player.m_value), player, word);
            skills(player);
        }
    } else {
        AppendScoutingSentence(ScoutingRowFor(tables.established, player.m_value), player, word);
        skills(player);
    }
    closing(player);
}

bool IsScoutingProspect(const CPlayer& player) { return player.m_age < 24 || player.m_experienceYears < 2; }

// The first match wins, so rows must descend: with rows from 400, 200 and kLowest, a value of 250
// takes the second.
const char* ScoutingRowFor(std::span<const ScoutingRow> rows, int value) {
    for (const ScoutingRow& row : rows)
        if (value >= row.from) return row.sentence;
    return nullptr;
}

const char* ScoutingGradeSentence(std::span<const char* const> sentences, int grade) {
    return grade >= 0 && grade < static_cast<int>(sentences.size()) ? sentences[grade] : nullptr;
}

// A zero divisor under a positive value makes an infinite ratio, which passes every test; two
// zeros pass none.
namespace {
double ScoutingRatio(double value, double divisor) {
    if (divisor > 0) return value / divisor;
    return value > 0 ? std::numeric_limits<double>::infinity() : 0;
}
}  // namespace

// Strong is tested before mild because a ratio above strong normally exceeds mild too. With limits
// 1.5 and 1.2, values of 260 and 200 give 1.3 and the mild sentence; equal positive values give 1
// and no sentence.
void AppendScoutingSplit(const CPlayer& player, double strong, double mild) {
    const double leftRatio = ScoutingRatio(player.m_valueByRole[0], player.m_valueByRole[1]);
    const double rightRatio = ScoutingRatio(player.m_valueByRole[1], player.m_valueByRole[0]);
    if (leftRatio > strong)
        AppendScoutingText("He much more effective against lefties than righties.");
    else if (leftRatio > mild)
        AppendScoutingText("Righties give him more trouble than lefties.");
    else if (rightRatio > strong)
        AppendScoutingText("He much more effective against righties than lefties.");
    else if (rightRatio > mild)
        AppendScoutingText("Lefties give him more trouble than righties.");
}
