// Game notes, the game log line writer and the jump into a quickly simulated game.
#include "game/GameNotes.h"

#include <algorithm>
#include <string>

#include "core/Helpers.h"
#include "game/Game.h"
#include "model/League.h"
#include "ui/Dialogs.h"

CObjectArray g_gameNotes;
CNoteLine* g_gameNoteLine = nullptr;

namespace {

constexpr const char* kNotePrefix = "1       ";

}  // namespace

CString NthWord(int n, const CString& text) {
    CString rest = text;
    for (int i = 1; i <= n; ++i) {
        const int space = rest.Find(' ');
        if (space < 0) return CString();
        rest = rest.Mid(space + 1);
    }
    const int space = rest.Find(' ');
    return space < 0 ? CString() : rest.Left(space);
}

// Word k is what NthWord(k) gives, but the text is walked once instead of from its start for
// every word: a long note cost as much as a whole inning.
void AppendWordsToLines(const CString& text, CObjectArray& lines, CNoteLine*& line) {
    const std::string& words = text.str();  // followed by one more space
    if (!line) line = new CNoteLine(kNotePrefix);
    for (size_t start = 0; start <= words.size();) {
        const size_t space = std::min(words.find(' ', start), words.size());
        if (space == start) return;  // an empty word, or the space after the text: the text ends
        if (line->m_text.GetLength() > 80) {
            line->m_text += "\n";
            lines.Add(line);
            line = new CNoteLine(kNotePrefix);
        }
        line->m_text += CString(words.data() + start, static_cast<int>(space - start));
        line->m_text += ' ';
        start = space + 1;
    }
}

void AppendGameNote(const CString& text) { AppendWordsToLines(text, g_gameNotes, g_gameNoteLine); }

void ClearGameNotes() {
    g_gameNotes.DeleteAll();
    delete g_gameNoteLine;
    g_gameNoteLine = nullptr;
}

void CGame::WriteLogLine(CLogPieces pieces) { WriteLogLine("", pieces); }

// The line is joined in a buffer the game keeps, so that it reaches the file in one write.
void CGame::WriteLogLine(const char* opening, CLogPieces pieces) {
    if (!m_logFile.IsOpen()) return;
    m_logLine.assign(opening);
    for (const CLogPiece& piece : pieces) m_logLine.append(piece.Text());
    m_logLine += '\n';
    m_logFile.WriteText(m_logLine);
}

namespace {

CString FullName(const CPlayer* player) { return player->FirstName() + " " + player->LastName(); }

CString InitialName(const CPlayer* player) {
    return player->FirstName().Left(1) + ". " + player->LastName() + " has the";
}

}  // namespace

void CGame::CheckJumpIntoGame() {
    if (!m_quickSim || m_simUntil || m_jumpedIn || !m_batter || !m_pitcher) return;
    const uint8_t* option = g_league->m_simOptions;
    CString first;
    CString second;
    if (option[SIMOPT_JUMP_NO_HITTER] && m_inning == 9 && m_teamTotals[m_battingSide].m_hits == 0) {
        first = FullName(m_pitcher);
        second = "has a no-hitter going !";
    } else if (option[SIMOPT_JUMP_EIGHTEEN_STRIKEOUTS] && m_pitcher->m_pitGame.m_strikeouts >= 18) {
        first = FullName(m_pitcher);
        second = "has already 18 K's !";
    } else if (option[SIMOPT_JUMP_THREE_HOMERS] && m_batter->m_batGame.m_homeRuns >= 3) {
        first = FullName(m_batter);
        second = "has already 3 homers !";
    } else if (option[SIMOPT_JUMP_FIVE_HITS] && m_batter->m_batGame.m_hits >= 5) {
        first = FullName(m_batter);
        second = "has already 5 hits !";
    } else if (option[SIMOPT_JUMP_NINE_RBI] && m_batter->m_batGame.m_rbi >= 9) {
        first = FullName(m_batter);
        second = "has already 9 RBI !";
    } else if (option[SIMOPT_JUMP_3000TH_HIT] && m_batter->CareerHits() == 2999) {
        first = InitialName(m_batter);
        second = "chance for his 3000th hit!";
    } else if (option[SIMOPT_JUMP_500TH_HOMER] && m_batter->CareerHomeRuns() == 499) {
        first = InitialName(m_batter);
        second = "chance for his 500th HR!";
    } else {
        return;
    }
    ShowInfoBox(first, second);
    m_simUntil = 1;
    m_jumpedIn = 1;
    m_simUntilInning = m_inning;
    for (int i = 0; i < g_players.GetSize(); ++i) g_players.GetItem<CPlayer>(i)->WriteRecord(i + 1);
}
