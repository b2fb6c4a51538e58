// Game notes and the jump into a quickly simulated game.
#include "game/GameNotes.h"

#include <emmintrin.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Helpers.h"
#include "core/NewsFile.h"
#include "game/Game.h"
#include "model/League.h"
#include "core/UserDialogs.h"

CObjectArray g_gameNotes;
CNoteLine* g_gameNoteLine = nullptr;

namespace {

constexpr std::string_view kNotePrefix = "1       ";
// A line closes once longer than 80, at the end of a word: room for the longest words past 80.
constexpr size_t kLineRoom = 128;

// The lines of the games over, kept for the notes of the next: each keeps the room it has.
std::vector<std::unique_ptr<CNoteLine>> g_spareNoteLines;

// A new line, with room for the words it takes before it closes, so that they never move it.
// Every line begins with the prefix: a spare line keeps it and drops its words.
CNoteLine* NewNoteLine() {
    if (!g_spareNoteLines.empty()) {
        CNoteLine* line = g_spareNoteLines.back().release();
        g_spareNoteLines.pop_back();
        const int prefix = static_cast<int>(kNotePrefix.size());
        line->m_text.Delete(prefix, line->m_text.GetLength() - prefix);
        return line;
    }
    std::string text;
    text.reserve(kLineRoom);
    text = kNotePrefix;
    CNoteLine* line = new CNoteLine(CString());
    line->m_text = CString(std::move(text));
    return line;
}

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

namespace {

// Where the first blank followed by another lies in the text, or its size: sixteen places at a
// time, each byte and the one after it compared with a blank together, the last sixteen places
// over the ones before (which held no pair); a text too short for that byte by byte.
size_t FirstDoubleBlank(std::string_view text) {
    const char* at = text.data();
    const size_t size = text.size();
    const auto pairsAt = [at](size_t i) {
        const __m128i blanks = _mm_set1_epi8(' ');
        const __m128i here = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at + i)), blanks);
        const __m128i next = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at + i + 1)), blanks);
        return unsigned(_mm_movemask_epi8(_mm_and_si128(here, next)));
    };
    if (size < 17) {
        for (size_t i = 0; i + 1 < size; ++i)
            if (at[i] == ' ' && at[i + 1] == ' ') return i;
        return size;
    }
    for (size_t i = 0; i + 17 <= size; i += 16)
        if (const unsigned pairs = pairsAt(i)) return i + size_t(std::countr_zero(pairs));
    if (const unsigned pairs = pairsAt(size - 17)) return size - 17 + size_t(std::countr_zero(pairs));
    return size;
}

}  // namespace

// Word k is what NthWord(k) gives, but the text is not walked word by word: a long note cost as
// much as a whole inning. A line takes words, each with a blank after it, until it is longer than
// 80. The words run one blank apart in the text up to its first empty word, so a line's next word
// starts past column 80 exactly when the blank before it does: the line takes everything up to
// the first blank found from there, in one copy.
void AppendWordsToLines(std::string_view words, CObjectArray& lines, CNoteLine*& line) {
    if (!line) line = NewNoteLine();
    // The words end at the first empty one: a blank at the start, two in a row, a blank at the end.
    size_t end = FirstDoubleBlank(words);
    if (end == words.size() && end > 0 && words[end - 1] == ' ') --end;
    if (end == 0 || words[0] == ' ') return;
    // The words from..to and a blank, straight from the text.
    const auto copy = [&](size_t from, size_t to) { line->m_text.Append(words.substr(from, to - from)) += ' '; };
    const auto closeLine = [&] {
        line->m_text += "\n";
        lines.Add(line);
        line = NewNoteLine();
    };
    size_t start = 0;  // the first word the line has not taken
    // A line already longer than 80 closes before the first word.
    if (line->m_text.GetLength() > 80) closeLine();
    for (;;) {
        const size_t past = start + 80 - static_cast<size_t>(line->m_text.GetLength());
        const size_t blank = past < end ? words.find(' ', past) : std::string_view::npos;
        if (blank >= end) {
            copy(start, end);
            return;
        }
        copy(start, blank);
        closeLine();
        start = blank + 1;
    }
}

void AppendWordsToLines(const char* text, CObjectArray& lines, CNoteLine*& line) {
    AppendWordsToLines(std::string_view(text), lines, line);
}

void AppendGameNote(std::string_view text) {
    WriteHeldNews();  // notes of news held back come first
    AppendWordsToLines(text, g_gameNotes, g_gameNoteLine);
}

void AppendGameNote(const char* text) { AppendGameNote(std::string_view(text)); }

void ClearGameNotes() {
    for (int i = 0; i < g_gameNotes.GetSize(); ++i) g_spareNoteLines.emplace_back(g_gameNotes.GetItem<CNoteLine>(i));
    g_gameNotes.RemoveAll();
    if (g_gameNoteLine) g_spareNoteLines.emplace_back(g_gameNoteLine);
    g_gameNoteLine = nullptr;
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
    // This runs after every batter: the seven options are asked together first, as a league
    // mostly keeps them all off, and the names are made only for the feat that stops the sim.
    // They are read as one word with the option after them, whose byte the test leaves out.
    static_assert(SIMOPT_JUMP_NO_HITTER == 0 && SIMOPT_JUMP_500TH_HOMER == 6 && SIMOPT_COUNT >= 8);
    static_assert(std::endian::native == std::endian::little, "the first options are the word's low bytes");
    uint64_t options = 0;
    std::memcpy(&options, option, sizeof options);
    if ((options & ((uint64_t{1} << 8 * (SIMOPT_JUMP_500TH_HOMER + 1)) - 1)) == 0) return;
    const CPlayer* who = m_batter;
    const char* feat = nullptr;
    bool initials = false;
    if (option[SIMOPT_JUMP_NO_HITTER] && m_inning == 9 && m_teamTotals[m_battingSide].m_hits == 0) {
        who = m_pitcher;
        feat = "has a no-hitter going !";
    } else if (option[SIMOPT_JUMP_EIGHTEEN_STRIKEOUTS] && m_pitcher->m_pitGame.m_strikeouts >= 18) {
        who = m_pitcher;
        feat = "has already 18 K's !";
    } else if (option[SIMOPT_JUMP_THREE_HOMERS] && m_batter->m_batGame.m_homeRuns >= 3) {
        feat = "has already 3 homers !";
    } else if (option[SIMOPT_JUMP_FIVE_HITS] && m_batter->m_batGame.m_hits >= 5) {
        feat = "has already 5 hits !";
    } else if (option[SIMOPT_JUMP_NINE_RBI] && m_batter->m_batGame.m_rbi >= 9) {
        feat = "has already 9 RBI !";
    } else if (option[SIMOPT_JUMP_3000TH_HIT] && m_batter->CareerHits() == 2999) {
        feat = "chance for his 3000th hit!";
        initials = true;
    } else if (option[SIMOPT_JUMP_500TH_HOMER] && m_batter->CareerHomeRuns() == 499) {
        feat = "chance for his 500th HR!";
        initials = true;
    } else {
        return;
    }
    UserDialogs().ShowInfoBox(initials ? InitialName(who) : FullName(who), feat);
    m_simUntil = 1;
    m_jumpedIn = 1;
    m_simUntilInning = m_inning;
    EndCreditTallies();
    for (int i = 0; i < g_players.GetSize(); ++i) g_players.GetItem<CPlayer>(i)->WriteRecord(i + 1);
}
