// The box score file of a game: headings, line score, both clubs' batting with their hit lists
// and errors, both pitching staffs, time, crowd, the player of the game and the game notes, in
// the styled-text line format the viewer, the printer and the HTML site read.
#include "gamestats/BoxScore.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "core/Folders.h"
#include "core/Helpers.h"
#include "core/StyledText.h"
#include "game/Game.h"
#include "model/League.h"
#include "model/ParkRecord.h"
#include "model/Team.h"
#include "platform/File.h"

CObjectArray g_boxListLines;
CNoteLine* g_boxListLine = nullptr;

void AppendBoxListText(CString text) { AppendWordsToLines(text, g_boxListLines, g_boxListLine); }

namespace {

int PutLongNumberAt(char* out, int value) { return int(std::to_chars(out, out + 11, value).ptr - out); }

// A number as IntToText writes it, at out (room for 11 characters); gives its length. Nearly every
// number of a box score is a count below 100.
[[gnu::always_inline]] inline int PutNumberAt(char* out, int value) {
    if (unsigned(value) < 10) {
        out[0] = char('0' + value);
        return 1;
    }
    if (unsigned(value) < 100) {
        out[0] = char('0' + value / 10);
        out[1] = char('0' + value % 10);
        return 2;
    }
    return PutLongNumberAt(out, value);
}

// The bytes of a word (in memory order, as the records are) that are below 0x20, a name's end
// among them, or the link mark: the lowest of them is marked exactly, the higher ones may not be.
inline uint64_t NameStopBytes(uint64_t word) {
    constexpr uint64_t kOnes = 0x0101010101010101u;
    constexpr uint64_t kHighBits = 0x8080808080808080u;
    const uint64_t mark = word ^ (kOnes * static_cast<unsigned char>(kLinkMark));
    return ((word - kOnes * 0x20) & ~word & kHighBits) | ((mark - kOnes) & ~mark & kHighBits);
}

// How many characters of a name field of width characters come before its end or before one
// that IsStrippedFromNames leaves out (width when neither does): eight at a time, the field
// read within its width.
inline int PlainNameLength(const char* name, int width) {
    if (width < 8) {
        int i = 0;
        while (i < width && !IsStrippedFromNames(name[i])) ++i;
        return i;
    }
    for (int at = 0;; at += 8) {
        const int from = std::min(at, width - 8);
        uint64_t word;
        std::memcpy(&word, name + from, sizeof word);
        if (const uint64_t stops = NameStopBytes(word)) return from + std::countr_zero(stops) / 8;
        if (from == width - 8) return width;
    }
}

// Copies the first count characters of a name field of width characters to out, which has room
// for width: a long field goes eight at a time, read and written within its width (the bytes
// written past count are left for what follows to overwrite).
inline void CopyNameStart(char* out, const char* name, int count, int width) {
    if (width < 8) {
        for (int i = 0; i < count; ++i) out[i] = name[i];
        return;
    }
    for (int at = 0; at < count; at += 8) {
        const int from = std::min(at, width - 8);
        std::memcpy(out + from, name + from, 8);
    }
}

// Text made piece by piece in a buffer of its own and added to a string a buffer at a time: a box
// score is some thousand pieces of a few characters, and adding each to the string by itself
// cost more than making it.
class CTextBuffer {
public:
    explicit CTextBuffer(CString& text) : m_text(text) {}
    CTextBuffer(const CTextBuffer&) = delete;
    CTextBuffer& operator=(const CTextBuffer&) = delete;
    ~CTextBuffer() { Flush(); }

    // The length of the text with what the buffer holds.
    int Length() const { return m_text.GetLength() + m_length; }
    void Put(char c) {
        if (m_length == kSize) Flush();
        m_buffer[m_length++] = c;
    }
    // A literal: its length is known here, so it is copied without a call.
    template <size_t N>
    void Put(const char (&literal)[N]) {
        static_assert(N >= 1 && N - 1 <= size_t(kSize));
        if (N - 1 > size_t(kSize - m_length)) Flush();
        std::memcpy(m_buffer + m_length, literal, N - 1);
        m_length += int(N - 1);
    }
    void Put(std::string_view piece) {
        if (piece.size() > size_t(kSize - m_length)) {
            Flush();
            if (piece.size() > size_t(kSize)) {
                m_text.Append(piece);
                return;
            }
        }
        std::memcpy(m_buffer + m_length, piece.data(), piece.size());
        m_length += int(piece.size());
    }
    // A piece of at most a number's length.
    void PutShort(std::string_view piece) {
        if (m_length > kSize - kNumberRoom) Flush();
        std::memcpy(m_buffer + m_length, piece.data(), std::min(piece.size(), size_t(kNumberRoom)));
        m_length += int(std::min(piece.size(), size_t(kNumberRoom)));
    }
    // A number as IntToText writes it.
    void PutNumber(int value) {
        if (m_length > kSize - kNumberRoom) Flush();
        m_length += PutNumberAt(m_buffer + m_length, value);
    }
    // A number as FloatToText writes it, after blanks up to width characters.
    void PutFloat(double value, int decimals, int width = 0) {
        char text[32];
        const int length = FloatToChars(value, decimals, text, int(sizeof text));
        PutBlanks(width - length);
        if (length <= int(sizeof text))
            Put(std::string_view(text, size_t(length)));
        else
            Put(FloatToText(value, decimals).str());
    }
    void PutBlanks(int count) {
        if (count <= 0) return;
        // Most runs of blanks pad a column: one copy of a fixed length, of which count stay.
        if (count <= kBlankRun && m_length <= kSize - kBlankRun) {
            std::memcpy(m_buffer + m_length, kBlanks, kBlankRun);
            m_length += count;
            return;
        }
        while (count > kSize - m_length) {
            const int room = kSize - m_length;
            std::memset(m_buffer + m_length, ' ', size_t(room));
            m_length = kSize;
            Flush();
            count -= room;
        }
        std::memset(m_buffer + m_length, ' ', size_t(count));
        m_length += count;
    }
    // A name as it stands in a line: its characters less those StripLinkMark leaves out.
    [[gnu::always_inline]] void PutName(const char* name, int width) {
        if (width > kSize - m_length) Flush();
        width = std::min(width, kSize);
        // A name has no character to leave out before its end as a rule: it is copied whole.
        const int plain = PlainNameLength(name, width);
        CopyNameStart(m_buffer + m_length, name, plain, width);
        m_length += plain;
        if (plain < width && name[plain] != 0) PutNameRest(name + plain, width - plain);
    }
    // The rest of a name from a character to leave out on.
    void PutNameRest(const char* rest, int width) {
        for (int i = 0; i < width && rest[i] != 0; ++i)
            if (!IsStrippedFromNames(rest[i])) m_buffer[m_length++] = rest[i];
    }
    // Takes back the last character.
    void DropLast() {
        if (m_length > 0) {
            --m_length;
            return;
        }
        m_text.Delete(m_text.GetLength() - 1);
    }
    void Flush() {
        m_text.Append(std::string_view(m_buffer, size_t(m_length)));
        m_length = 0;
    }

private:
    static constexpr int kSize = 1024;
    static constexpr int kNumberRoom = 12;
    static constexpr int kBlankRun = 32;
    static constexpr char kBlanks[kBlankRun + 1] = "                                ";
    CString& m_text;
    char m_buffer[kSize];
    int m_length = 0;
};

// "1st inning" and the like; nothing for no inning.
void PutInningName(CTextBuffer& text, int n) {
    if (n <= 0) return;
    text.PutNumber(n);
    text.Put(OrdinalSuffix(n));
    text.Put(" inning");
}

}  // namespace

CString InningName(int n) {
    CString name;
    CTextBuffer text(name);
    PutInningName(text, n);
    text.Flush();
    return name;
}

namespace {

constexpr const char* kListIndent = "1       ";
constexpr int kPackedLineWidth = 70;

// The season figures the box score quotes: the regular season's, or during the postseason the
// postseason's, whose lines have another layout.
using SeasonCount = uint8_t CBattingTotals::*;
using PostseasonCount = uint8_t CBattingLine::*;
using GameCount = uint8_t CBattingLine::*;

// Doubles, triples and home runs, with where and off whom each was hit.
struct CHitList {
    const char* heading;
    GameCount game;
    SeasonCount season;
    PostseasonCount postseason;
    CHitEvent (CPlayerGameState::*events)[5];
    bool emptyLineAlways;   // the home runs close with an empty line even when there were some
};

constexpr CHitList HIT_LISTS[] = {
    {"6   Doubles : ", &CBattingLine::m_doubles, &CBattingTotals::m_doubles, &CBattingLine::m_doubles,
     &CPlayerGameState::m_doubleLog, false},
    {"6   Triples : ", &CBattingLine::m_triples, &CBattingTotals::m_triples, &CBattingLine::m_triples,
     &CPlayerGameState::m_tripleLog, false},
    {"6   Homeruns : ", &CBattingLine::m_homeRuns, &CBattingTotals::m_homeRuns, &CBattingLine::m_homeRuns,
     &CPlayerGameState::m_homeRunLog, true},
};

// The lists packed into lines of about 70 characters.
struct CPackedList {
    const char* heading;
    GameCount game;
    SeasonCount season;
    PostseasonCount postseason;
};

constexpr CPackedList PACKED_LISTS[] = {
    {"6   Runs Batted In : ", &CBattingLine::m_rbi, &CBattingTotals::m_rbi, &CBattingLine::m_rbi},
    {"6   Stolen Bases : ", &CBattingLine::m_stolenBases, &CBattingTotals::m_stolenBases,
     &CBattingLine::m_stolenBases},
    {"6   Caught Stealing : ", &CBattingLine::m_caughtStealing, &CBattingTotals::m_caughtStealing,
     &CBattingLine::m_caughtStealing},
    {"6   Sacrifice Hits: ", &CBattingLine::m_sacrificeHits, &CBattingTotals::m_sacrificeHits,
     &CBattingLine::m_sacrificeHits},
    {"6   Sacrifice Flies: ", &CBattingLine::m_sacrificeFlies, &CBattingTotals::m_sacrificeFlies,
     &CBattingLine::m_sacrificeFlies},
};

// The six columns of the batting table: AB, R, H, BI, BB, K.
constexpr int kBattingColumns = 6;
std::array<int, kBattingColumns> BattingColumns(const CBattingLine& line) {
    return {line.m_atBats, line.m_runs, line.m_hits, line.m_rbi, line.m_walks, line.m_strikeouts};
}

// A name as it stands in a line, the first name's initial and the last name: no link mark
// (which would end a link early) and no control character (which would start a line of its
// own). Taken from the name fields straight, as every line of the box score names someone.
void PutInitialAndLastName(CTextBuffer& text, const CPlayer* player) {
    if (player->m_firstName[0] != 0) text.PutName(player->m_firstName, 1);
    text.Put(". ");
    text.PutName(player->m_lastName, kNameWidth);
}

// The link that opens a player's line, the mark and his page's name padded to ten characters
// and the label mark: only what follows it shows on screen.
void PutPlayerLink(CTextBuffer& text, const CPlayer* player) {
    constexpr int kLinkWidth = 10;
    const int start = text.Length();
    text.Put(kLinkMark);
    text.PutNumber(player->m_playerId);
    text.Put(".htm");
    text.PutBlanks(kLinkWidth - (text.Length() - start));
    text.Put(kLinkLabelMark);
}

// A table cell's text, a number or a mark, as IntToText writes it.
struct CCell {
    CCell() = default;
    explicit CCell(int value) : m_length(PutNumberAt(m_text, value)) {}
    explicit CCell(const char* mark) : m_length(int(std::char_traits<char>::length(mark))) {
        std::char_traits<char>::copy(m_text, mark, size_t(m_length));
    }
    // Right-aligned in width characters, and a blank.
    void PutRightAligned(CTextBuffer& text, int width) const {
        text.PutBlanks(width - m_length);
        text.PutShort(std::string_view(m_text, size_t(m_length)));
        text.Put(' ');
    }
    char m_text[12];
    int m_length;
};

// The text of the last box score written: the next one is written into its storage rather than
// into a string grown afresh for every game, some 8 KB a copy at a time.
CString& BoxScoreText() {
    static CString text;
    return text;
}

// The hit list's entry of a batter, made in a buffer of its own before its words go to the list's
// lines: it is at most five hits of a few names and numbers.
CString& HitListEntry() {
    static CString entry;
    return entry;
}

class CBoxScoreWriter {
public:
    CBoxScoreWriter(CGame& game, CString& text)
        : m_game(game), m_postseason(g_league->m_inPostseason != 0), m_written(text), m_text(text) {
        m_written.Empty();
    }

    const CString& Write() {
        WriteHeadings();
        WriteLineScore();
        for (int side = 0; side < 2; ++side) WriteBatting(side);
        Line("~");
        Line("");
        Line("6  PITCHING :");
        for (int side = 0; side < 2; ++side) WritePitching(side);
        Line("");
        Line("~");
        Line("");
        WriteTimeAndCrowd();
        WritePlayerOfTheGame();
        WriteNotes();
        m_text.Flush();
        return m_written;
    }

private:
    void Line(std::string_view text) {
        m_text.Put(text);
        m_text.Put('\n');
    }
    template <size_t N>
    void Line(const char (&literal)[N]) {
        m_text.Put(literal);
        m_text.Put('\n');
    }
    void Line(const CString& text) { Line(std::string_view(text.str())); }
    void PutTeamName(int side) {
        const CTeamRecord& record = m_game.Team(side)->m_record;
        m_text.PutName(record.m_name, int(sizeof record.m_name));
    }
    // A table's heading: the club's name after the prefix, padded to width, then the columns.
    void TableHeading(const char* prefix, int side, int width, const char* columns) {
        const int start = m_text.Length();
        m_text.Put(prefix);
        PutTeamName(side);
        PutBlanksTo(start, width);
        Line(std::string_view(columns));
    }
    // Every player who batted for the side: slots 1 to 9, each in the order they entered.
    template <class Visit>
    void ForEachBatter(int side, Visit visit) const {
        for (const CObArray& slot : m_game.m_slotPlayers[side])
            for (int i = 0; i < slot.GetSize(); ++i) visit(static_cast<CPlayer*>(slot.GetAt(i)), i);
    }
    int SeasonTotal(const CPlayer* player, SeasonCount season, PostseasonCount postseason) const {
        return m_postseason ? player->m_batPostseason.*postseason : player->m_batSeason.*season;
    }

    void WriteHeadings() {
        const CLeague& league = *g_league;
        m_text.Put("1   Game No. : ");
        m_text.PutNumber(m_game.m_gameNumber);
        Line(".");
        m_text.Put("1   ");
        m_text.PutNumber(league.m_month);
        m_text.Put('/');
        m_text.PutNumber(league.m_dayOfMonth);
        m_text.Put('/');
        m_text.PutNumber(league.m_year);
        Line(": ");
        m_text.Put("1   ");
        PutTeamName(0);
        m_text.Put(" at ");
        PutTeamName(1);
        Line("");
        Line("");
        Line("~");
        Line("");
    }

    // The tables hold innings 1..79, the last row every later inning too: a marathon game's
    // line score ends with that row. Each inning's column is as wide as its widest entry, its
    // number or a side's runs, and every entry stands right-aligned in it with one blank after:
    // a run stands under the last digit of its inning from the 10th inning on too, and an inning
    // of ten runs or more widens its column instead of pushing the later ones out of line.
    void WriteLineScore() {
        const int innings = std::min<int>(m_game.m_halfInningsBegun, GAME_INNINGS - 1);
        const bool homeLeads = m_game.m_teamTotals[1].m_runs > m_game.m_teamTotals[0].m_runs;
        // Row 0 holds the innings' numbers, rows 1 and 2 the sides' runs.
        CCell cells[3][GAME_INNINGS];
        int widths[GAME_INNINGS];
        for (int i = 1; i <= innings; ++i) {
            cells[0][i] = CCell(i);
            for (int side = 0; side < 2; ++side) {
                const int runs = m_game.m_inningRuns[i][side];
                const bool unplayed = side == 1 && i == innings && homeLeads && runs == 0;
                cells[side + 1][i] = unplayed ? CCell("X") : CCell(runs);
            }
            widths[i] = std::max({cells[0][i].m_length, cells[1][i].m_length, cells[2][i].m_length});
        }
        for (int row = 0; row < 3; ++row) {
            const int start = m_text.Length();
            if (row == 0) {
                m_text.Put('6');
            } else {
                m_text.Put("3  ");
                PutTeamName(row - 1);
            }
            PutBlanksTo(start, 19);
            for (int i = 1; i <= innings; ++i) cells[row][i].PutRightAligned(m_text, widths[i]);
            if (row == 0) {
                Line("   R  H  E");
                continue;
            }
            m_text.Put("  ");
            const CSideTotals& totals = m_game.m_teamTotals[row - 1];
            for (int value : {totals.m_runs, totals.m_hits, totals.m_errors}) CCell(value).PutRightAligned(m_text, 2);
            Line("");
        }
        Line("");
        Line("~");
        Line("");
    }

    void WriteBatting(int side) {
        TableHeading("6  ", side, 20, "  AB  R  H BI BB  K   AVG");
        int totals[kBattingColumns] = {};
        // Each batter's line goes straight into the text, piece by piece.
        ForEachBatter(side, [&](const CPlayer* player, int entry) {
            const int start = m_text.Length();
            PutPlayerLink(m_text, player);
            m_text.Put(entry == 0 ? "  " : "   ");
            PutInitialAndLastName(m_text, player);
            m_text.Put(kLinkMark);
            m_text.Put(' ');
            for (uint16_t code : player->m_gamePositionsPlayed) {
                if (code == 0) continue;
                m_text.Put(PositionAbbrevText(int16_t(code)));
                m_text.Put(',');
            }
            m_text.DropLast();  // the last comma, or the blank when none
            PutBlanksTo(start, 34);
            const std::array<int, kBattingColumns> values = BattingColumns(player->m_batGame);
            for (int c = 0; c < kBattingColumns; ++c) {
                m_text.PutNumber(values[c]);
                m_text.Put("  ");
                totals[c] += values[c];
            }
            const double average = m_postseason ? player->m_batPostseason.m_avg : player->m_batSeason.m_avg;
            m_text.PutFloat(average, 3);
            m_text.Put('\n');
        });
        Line("");
        m_text.Put("  Totals:");
        m_text.PutBlanks(21 - 9);
        for (int value : totals) CCell(value).PutRightAligned(m_text, 2);
        Line("");
        Line("");
        m_text.Put("6  BATTING : \n");
        for (const CHitList& list : HIT_LISTS) WriteHitList(side, list);
        for (const CPackedList& list : PACKED_LISTS) {
            CPackedLines packed(*this, list.heading);
            ForEachBatter(side, [&](const CPlayer* player, int) {
                const int count = player->m_batGame.*list.game;
                if (count >= 1) packed.Add(player, count, SeasonTotal(player, list.season, list.postseason));
            });
            packed.Finish();
        }
        WriteErrors(side);
        Line("");
        Line("");
    }

    // An entry's words go to the list's lines, as AppendBoxListText adds them.
    void WriteHitList(int side, const CHitList& list) {
        g_boxListLine = nullptr;
        bool any = false;
        CString& entryText = HitListEntry();
        ForEachBatter(side, [&](const CPlayer* player, int) {
            const int count = player->m_batGame.*list.game;
            if (count < 1) return;
            if (!any) Line(std::string_view(list.heading));
            any = true;
            entryText.Empty();
            {
                CTextBuffer entry(entryText);
                PutInitialAndLastName(entry, player);
                if (count >= 2) {
                    entry.Put(' ');
                    entry.PutNumber(count);
                }
                entry.Put(" (");
                entry.PutNumber(SeasonTotal(player, list.season, list.postseason));
                entry.Put(',');
                const CHitEvent* events = player->*list.events;
                for (int k = 0; k < std::min(count, 5); ++k) {
                    const CHitEvent& hit = events[k];
                    entry.Put(' ');
                    PutInningName(entry, hit.m_inning);
                    entry.Put(" off ");
                    // The last name of the pitcher it was hit off; an event that names no known
                    // player names nobody.
                    if (hit.m_pitcherId >= 1 && hit.m_pitcherId <= g_players.GetSize())
                        entry.PutName(g_players.GetItem<CPlayer>(hit.m_pitcherId - 1)->m_lastName, kNameWidth);
                    entry.Put(", ");
                    entry.PutNumber(hit.m_runnersOn);
                    entry.Put(" on, ");
                    entry.PutNumber(hit.m_outs);
                    entry.Put(" out,");
                }
                entry.DropLast();
                entry.Put(".) ");
            }
            AppendWordsToLines(std::string_view(entryText.str()), g_boxListLines, g_boxListLine);
        });
        for (int i = 0; i < g_boxListLines.GetSize(); ++i) m_text.Put(g_boxListLines.GetItem<CNoteLine>(i)->m_text.str());
        g_boxListLines.DeleteAll();
        if (g_boxListLine) Line(g_boxListLine->m_text);
        delete g_boxListLine;
        g_boxListLine = nullptr;
        if (!any || list.emptyLineAlways) Line("");
    }

    // The errors of the side's fielders, in the order of its working list.
    void WriteErrors(int side) {
        CPackedLines packed(*this, nullptr);
        const CPlayerArray& players = m_game.Team(side)->m_players;
        for (int i = 0; i < players.GetSize(); ++i) {
            const CPlayer* player = players.GetItem<CPlayer>(i);
            const int count = player->m_gameErrors;
            if (count < 1) continue;
            if (packed.Empty()) {
                Line("");
                Line("6  FIELDING:");
                Line("6   Errors: ");
            }
            if (m_postseason) {
                packed.Add(player, count);
                continue;
            }
            int season = 0;
            for (int position = POS_P; position <= POS_RF; ++position) season += player->m_fielding[position].m_errors;
            packed.Add(player, count, season);
        }
        packed.Finish();
    }

    // A list whose entries follow one another on lines that are written once they pass 70
    // characters.
    class CPackedLines {
    public:
        CPackedLines(CBoxScoreWriter& writer, const char* heading)
            : m_writer(writer), m_heading(heading), m_line(PackedLine()), m_text(m_line) {}
        bool Empty() const { return !m_started; }
        // An entry with its total in brackets after it, or none.
        void Add(const CPlayer* player, int count, std::optional<int> total = std::nullopt) {
            if (!m_started) {
                if (m_heading) m_writer.Line(std::string_view(m_heading));
                m_text.Put(kListIndent);
                m_started = true;
            }
            m_text.Put(' ');
            PutInitialAndLastName(m_text, player);
            if (count >= 2) {
                m_text.Put(' ');
                m_text.PutNumber(count);
                m_text.Put(' ');
            }
            if (total) {
                m_text.Put(" (");
                m_text.PutNumber(*total);
                m_text.Put(')');
            }
            m_text.Put(',');
            if (m_text.Length() > kPackedLineWidth) Flush(false);
        }
        void Finish() {
            if (m_started && m_text.Length() != int(std::char_traits<char>::length(kListIndent))) Flush(true);
        }

    private:
        // The line being filled, kept from list to list.
        static CString& PackedLine() {
            static CString line;
            line.Empty();
            return line;
        }
        // A line begins with the indent and then holds an entry or more, so it is the indent alone
        // exactly when it is as long.
        void Flush(bool last) {
            m_text.DropLast();
            m_text.Put(' ');
            m_text.Flush();
            m_writer.Line(m_line);
            if (last) m_writer.Line("");
            m_line.Empty();
            m_text.Put(kListIndent);
        }
        CBoxScoreWriter& m_writer;
        const char* m_heading;
        CString& m_line;
        CTextBuffer m_text;
        bool m_started = false;
    };

    void WritePitching(int side) {
        Line("");
        TableHeading("6  ", side, 20, " IP  H  R ER BB  K  PI  PS   ERA RECORD");
        const CObArray& pitchers = m_game.m_pitchersUsed[side];
        for (int i = 0; i < pitchers.GetSize(); ++i) {
            const CPlayer* pitcher = static_cast<const CPlayer*>(pitchers.GetAt(i));
            WritePitchingLine(side, pitcher);
        }
    }

    // A pitcher's line goes straight into the text, piece by piece, as a batter's does.
    void WritePitchingLine(int side, const CPlayer* pitcher) {
        const bool won = pitcher == m_game.m_winningPitcher;
        const bool lost = pitcher == m_game.m_losingPitcher;
        const bool saved = pitcher == m_game.m_savePitcher;
        const int start = m_text.Length();
        PutPlayerLink(m_text, pitcher);
        m_text.Put("  ");
        PutInitialAndLastName(m_text, pitcher);
        m_text.Put(kLinkMark);
        if (won) m_text.Put(" W");
        if (lost) m_text.Put(" L");
        if (saved) m_text.Put(" S");
        if (m_game.IsLeading(side) && pitcher->m_saveChance) m_text.Put(" H");
        PutBlanksTo(start, 31);

        // The innings, right-aligned in three when they are a single digit.
        const CPitchingLine& game = pitcher->m_pitGame;
        char innings[32];
        int length = PutNumberAt(innings, int(game.m_inningsPitched));
        if (game.m_inningsThirds != 0) {
            innings[length++] = '.';
            length += PutNumberAt(innings + length, int(game.m_inningsThirds));
        }
        if (length == 1) m_text.Put("  ");
        m_text.Put(std::string_view(innings, size_t(length)));
        m_text.Put(' ');
        for (int value : {int(game.m_hits), int(game.m_runs), int(game.m_earnedRuns), int(game.m_walks),
                          int(game.m_strikeouts)})
            CCell(value).PutRightAligned(m_text, 2);
        for (int value : {int(pitcher->m_gamePitches), int(pitcher->m_gameStrikes)}) CCell(value).PutRightAligned(m_text, 3);

        const CPitchingLine& post = pitcher->m_pitPostseason;
        const CPitchingTotals& season = pitcher->m_pitSeason;
        // Below 1 the text of two decimals has its 0 before the point.
        m_text.PutFloat(m_postseason ? post.m_era : season.m_era, 2, 5);
        const int wins = m_postseason ? post.m_wins : season.m_wins;
        const int losses = m_postseason ? post.m_losses : season.m_losses;
        const int saves = m_postseason ? post.m_saves : season.m_saves;
        if (won || lost) {
            m_text.Put("  ");
            m_text.PutNumber(wins);
            m_text.Put('-');
            m_text.PutNumber(losses);
        } else if (saved) {
            m_text.Put("  ");
            m_text.PutNumber(saves);
            m_text.Put(" SV");
        }
        m_text.Put('\n');
    }

    // Blanks after what the text holds from start on, up to width characters of it; one blank
    // at least, so that a long name or a player's many positions never run into the numbers.
    void PutBlanksTo(int start, int width) { m_text.PutBlanks(std::max(1, width - (m_text.Length() - start))); }

    void WriteTimeAndCrowd() {
        m_game.ComputeGameTime();
        const int minutes = m_game.m_gameMinutes % 60;
        m_text.Put("1     Time : ");
        m_text.PutNumber(m_game.m_gameMinutes / 60);
        m_text.Put(minutes < 10 ? ":0" : ":");
        m_text.PutNumber(minutes);
        Line("");
        const int capacity = m_game.m_park ? m_game.m_park->m_capacity : 0;
        m_text.Put("1     Attendance : ");
        m_text.PutNumber(m_game.m_attendance);
        m_text.Put(" (");
        m_text.PutNumber(capacity);
        Line(")");
        Line("");
        Line("~");
        Line("");
    }

    // His full name framed by lines of stars, put piece by piece as a batter's line is.
    void WritePlayerOfTheGame() {
        const CPlayer* star = m_game.m_playerOfTheGame;
        if (!star) return;
        constexpr std::string_view kFrame = "5    ****************************************************";
        static_assert(kFrame.size() == 5 + 52);
        Line(kFrame);
        m_text.Put("5     PLAYER OF THE GAME : ");
        m_text.PutName(star->m_firstName, kNameWidth);
        m_text.Put(' ');
        m_text.PutName(star->m_lastName, kNameWidth);
        Line(" ! ");
        Line(kFrame);
        Line("");
    }

    void WriteNotes() {
        if (g_gameNotes.GetSize() > 0 || g_gameNoteLine) {
            Line("6  Game notes :");
            for (int i = 0; i < g_gameNotes.GetSize(); ++i) m_text.Put(g_gameNotes.GetItem<CNoteLine>(i)->m_text.str());
            if (g_gameNoteLine) Line(g_gameNoteLine->m_text);
        }
        Line("");
    }

    CGame& m_game;
    const bool m_postseason;
    CString& m_written;
    CTextBuffer m_text;  // into m_written
};

}  // namespace

void CGame::WriteBoxScore(int leagueGame) {
    g_boxListLine = nullptr;
    const int number = leagueGame ? m_gameNumber : 0;
    CStdioFile file;
    if (!file.Open(LeagueFilePath("box\\box" + IntToText(number) + ".txt"),
                   CFile::modeCreate | CFile::modeWrite | CStdioFile::typeText))
        return;
    file.WriteString(CBoxScoreWriter(*this, BoxScoreText()).Write());
    file.Close();
    // A watched game shows what was written.
    if (!m_quickSim || m_simUntil) m_view->ShowBoxScore(number);
}
