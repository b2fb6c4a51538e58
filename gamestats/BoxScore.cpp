// The box score file of a game: headings, line score, both clubs' batting with their hit lists
// and errors, both pitching staffs, time, crowd, the player of the game and the game notes, in
// the styled-text line format the viewer, the printer and the HTML site read.
#include "gamestats/BoxScore.h"

#include <algorithm>
#include <array>
#include <charconv>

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

// A number appended as IntToText writes it, without a string of its own.
void AppendNumber(CString& text, int value) {
    char digits[12];
    text.Append(std::string_view(digits, size_t(std::to_chars(digits, digits + sizeof digits, value).ptr - digits)));
}

// "1st inning" and the like; nothing for no inning.
void AppendInningName(CString& text, int n) {
    if (n <= 0) return;
    AppendNumber(text, n);
    text += OrdinalSuffix(n);
    text += " inning";
}

}  // namespace

CString InningName(int n) {
    CString name;
    AppendInningName(name, n);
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
void AppendInitialAndLastName(CString& text, const CPlayer* player) {
    char name[3 + kNameWidth];
    int length = 0;
    auto keep = [&](char c) {
        if (!IsStrippedFromNames(c)) name[length++] = c;
    };
    if (player->m_firstName[0] != 0) keep(player->m_firstName[0]);
    keep('.');
    keep(' ');
    for (int i = 0; i < kNameWidth && player->m_lastName[i] != 0; ++i) keep(player->m_lastName[i]);
    text.Append(std::string_view(name, size_t(length)));
}

// The link that opens a player's line, the mark and his page's name padded to ten characters
// and the label mark: only what follows it shows on screen.
void AppendPlayerLink(CString& text, const CPlayer* player) {
    constexpr int kLinkWidth = 10;
    char id[8];
    const char* idEnd = std::to_chars(id, id + sizeof id, int(player->m_playerId)).ptr;
    char link[sizeof id + kLinkWidth];
    int length = 0;
    link[length++] = kLinkMark;
    for (const char* c = id; c != idEnd; ++c) link[length++] = *c;
    for (char c : {'.', 'h', 't', 'm'}) link[length++] = c;
    while (length < kLinkWidth) link[length++] = ' ';
    link[length++] = kLinkLabelMark;
    text.Append(std::string_view(link, size_t(length)));
}

void AppendBlanks(CString& text, int count) {
    static constexpr std::string_view kBlanks = "                                ";
    for (; count > 0; count -= int(kBlanks.size()))
        text.Append(kBlanks.substr(0, size_t(std::min<int>(count, int(kBlanks.size())))));
}

// A table cell's text, a number or a mark, as IntToText writes it.
struct CCell {
    explicit CCell(int value)
        : m_length(int(std::to_chars(m_text, m_text + sizeof m_text, value).ptr - m_text)) {}
    explicit CCell(const char* mark) : m_length(int(std::char_traits<char>::length(mark))) {
        std::char_traits<char>::copy(m_text, mark, size_t(m_length));
    }
    // Right-aligned in width characters, and a blank.
    void AppendRightAligned(CString& text, int width) const {
        AppendBlanks(text, width - m_length);
        text.Append(std::string_view(m_text, size_t(m_length)));
        text += ' ';
    }
    char m_text[12];
    int m_length;
};

// The last name of the pitcher a hit was made off; an event that names no known player names
// nobody.
CString PitcherLastName(int pitcherId) {
    if (pitcherId < 1 || pitcherId > g_players.GetSize()) return CString();
    return StripLinkMark(g_players.GetItem<CPlayer>(pitcherId - 1)->LastName());
}

CString Padded(CString text, int width) {
    PadRight(text, width);
    return text;
}

void Chop(CString& text) {
    if (!text.IsEmpty()) text = text.Left(text.GetLength() - 1);
}

// The text of the last box score written: the next one is written into its storage rather than
// into a string grown afresh for every game, some 8 KB a copy at a time.
CString& BoxScoreText() {
    static CString text;
    return text;
}

class CBoxScoreWriter {
public:
    CBoxScoreWriter(CGame& game, CString& text)
        : m_game(game), m_postseason(g_league->m_inPostseason != 0), m_text(text) {
        m_text.Empty();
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
        return m_text;
    }

private:
    void Line(const CString& text) {
        m_text += text;
        m_text += "\n";
    }
    CString TeamName(int side) const {
        const CTeamRecord& record = m_game.Team(side)->m_record;
        return StripLinkMark(FieldToText(record.m_name, sizeof record.m_name));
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
        Line("1   Game No. : " + IntToText(m_game.m_gameNumber) + ".");
        Line("1   " + IntToText(league.m_month) + "/" + IntToText(league.m_dayOfMonth) + "/" + IntToText(league.m_year) +
             ": ");
        Line("1   " + TeamName(0) + " at " + TeamName(1));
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
        CString header = Padded("6", 19);
        CString rows[2] = {Padded("3  " + TeamName(0), 19), Padded("3  " + TeamName(1), 19)};
        for (int i = 1; i <= innings; ++i) {
            CCell cells[3] = {CCell(i), CCell(0), CCell(0)};
            for (int side = 0; side < 2; ++side) {
                const int runs = m_game.m_inningRuns[i][side];
                const bool unplayed = side == 1 && i == innings && homeLeads && runs == 0;
                cells[side + 1] = unplayed ? CCell("X") : CCell(runs);
            }
            int width = 0;
            for (const CCell& cell : cells) width = std::max(width, cell.m_length);
            cells[0].AppendRightAligned(header, width);
            for (int side = 0; side < 2; ++side) cells[side + 1].AppendRightAligned(rows[side], width);
        }
        Line(header + "   R  H  E");
        for (int side = 0; side < 2; ++side) {
            CString& row = rows[side];
            row += "  ";
            const CSideTotals& totals = m_game.m_teamTotals[side];
            for (int value : {totals.m_runs, totals.m_hits, totals.m_errors}) CCell(value).AppendRightAligned(row, 2);
            Line(row);
        }
        Line("");
        Line("~");
        Line("");
    }

    void WriteBatting(int side) {
        Line(Padded("6  " + TeamName(side), 20) + "  AB  R  H BI BB  K   AVG");
        int totals[kBattingColumns] = {};
        // Each batter's line goes straight into the text, piece by piece, with no line of its own
        // built and copied.
        ForEachBatter(side, [&](const CPlayer* player, int entry) {
            const int start = m_text.GetLength();
            AppendPlayerLink(m_text, player);
            m_text += entry == 0 ? "  " : "   ";
            AppendInitialAndLastName(m_text, player);
            m_text += kLinkMark;
            m_text += ' ';
            for (uint16_t code : player->m_gamePositionsPlayed) {
                if (code == 0) continue;
                m_text += PositionAbbrevText(int16_t(code));
                m_text += ',';
            }
            m_text.Delete(m_text.GetLength() - 1);  // the last comma, or the blank when none
            AppendBlanksTo(start, 34);
            const std::array<int, kBattingColumns> values = BattingColumns(player->m_batGame);
            for (int c = 0; c < kBattingColumns; ++c) {
                AppendNumber(m_text, values[c]);
                m_text += "  ";
                totals[c] += values[c];
            }
            const double average = m_postseason ? player->m_batPostseason.m_avg : player->m_batSeason.m_avg;
            m_text += FloatToText(average, 3);
            m_text += '\n';
        });
        Line("");
        CString totalLine = Padded("  Totals:", 21);
        for (int value : totals) CCell(value).AppendRightAligned(totalLine, 2);
        Line(totalLine);
        Line("");
        m_text += "6  BATTING : \n";
        for (const CHitList& list : HIT_LISTS) WriteHitList(side, list);
        for (const CPackedList& list : PACKED_LISTS) {
            CPackedLines packed(*this, list.heading);
            ForEachBatter(side, [&](const CPlayer* player, int) {
                const int count = player->m_batGame.*list.game;
                if (count >= 1)
                    packed.Add(player, count, "(" + IntToText(SeasonTotal(player, list.season, list.postseason)) + ")");
            });
            packed.Finish();
        }
        WriteErrors(side);
        Line("");
        Line("");
    }

    void WriteHitList(int side, const CHitList& list) {
        g_boxListLine = nullptr;
        bool any = false;
        ForEachBatter(side, [&](const CPlayer* player, int) {
            const int count = player->m_batGame.*list.game;
            if (count < 1) return;
            if (!any) Line(list.heading);
            any = true;
            CString text;
            AppendInitialAndLastName(text, player);
            if (count >= 2) {
                text += ' ';
                AppendNumber(text, count);
            }
            text += " (";
            AppendNumber(text, SeasonTotal(player, list.season, list.postseason));
            text += ',';
            const CHitEvent* events = player->*list.events;
            for (int k = 0; k < std::min(count, 5); ++k) {
                const CHitEvent& hit = events[k];
                text += ' ';
                AppendInningName(text, hit.m_inning);
                text += " off ";
                text += PitcherLastName(hit.m_pitcherId);
                text += ", ";
                AppendNumber(text, hit.m_runnersOn);
                text += " on, ";
                AppendNumber(text, hit.m_outs);
                text += " out,";
            }
            Chop(text);
            text += ".) ";
            AppendBoxListText(std::move(text));
        });
        for (int i = 0; i < g_boxListLines.GetSize(); ++i) m_text += g_boxListLines.GetItem<CNoteLine>(i)->m_text;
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
                packed.Add(player, count, CString());
                continue;
            }
            int season = 0;
            for (int position = POS_P; position <= POS_RF; ++position) season += player->m_fielding[position].m_errors;
            packed.Add(player, count, "(" + IntToText(season) + ")");
        }
        packed.Finish();
    }

    // A list whose entries follow one another on lines that are written once they pass 70
    // characters.
    class CPackedLines {
    public:
        CPackedLines(CBoxScoreWriter& writer, const char* heading) : m_writer(writer), m_heading(heading) {}
        bool Empty() const { return !m_started; }
        void Add(const CPlayer* player, int count, const CString& total) {
            if (!m_started) {
                if (m_heading) m_writer.Line(m_heading);
                m_line = kListIndent;
                m_started = true;
            }
            m_line += ' ';
            AppendInitialAndLastName(m_line, player);
            if (count >= 2) {
                m_line += ' ';
                AppendNumber(m_line, count);
                m_line += ' ';
            }
            if (!total.IsEmpty()) {
                m_line += ' ';
                m_line += total;
            }
            m_line += ',';
            if (m_line.GetLength() > kPackedLineWidth) Flush(false);
        }
        void Finish() {
            if (m_started && m_line != kListIndent) Flush(true);
        }

    private:
        void Flush(bool last) {
            m_line.SetAt(m_line.GetLength() - 1, ' ');
            m_writer.Line(m_line);
            if (last) m_writer.Line("");
            m_line = kListIndent;
        }
        CBoxScoreWriter& m_writer;
        const char* m_heading;
        CString m_line;
        bool m_started = false;
    };

    void WritePitching(int side) {
        Line("");
        Line(Padded("6  " + TeamName(side), 20) + " IP  H  R ER BB  K  PI  PS   ERA RECORD");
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
        const int start = m_text.GetLength();
        AppendPlayerLink(m_text, pitcher);
        m_text += "  ";
        AppendInitialAndLastName(m_text, pitcher);
        m_text += kLinkMark;
        if (won) m_text += " W";
        if (lost) m_text += " L";
        if (saved) m_text += " S";
        if (m_game.IsLeading(side) && pitcher->m_saveChance) m_text += " H";
        AppendBlanksTo(start, 31);

        const CPitchingLine& game = pitcher->m_pitGame;
        const int inningsStart = m_text.GetLength();
        AppendNumber(m_text, game.m_inningsPitched);
        if (game.m_inningsThirds != 0) {
            m_text += '.';
            AppendNumber(m_text, game.m_inningsThirds);
        }
        if (m_text.GetLength() - inningsStart == 1) m_text.Insert(inningsStart, "  ");
        m_text += ' ';
        for (int value : {int(game.m_hits), int(game.m_runs), int(game.m_earnedRuns), int(game.m_walks),
                          int(game.m_strikeouts)})
            AppendRightAligned(value, 2);
        for (int value : {int(pitcher->m_gamePitches), int(pitcher->m_gameStrikes)}) AppendRightAligned(value, 3);

        const CPitchingLine& post = pitcher->m_pitPostseason;
        const CPitchingTotals& season = pitcher->m_pitSeason;
        CString era = FloatToText(m_postseason ? post.m_era : season.m_era, 2);
        if (era.GetLength() > 0 && era[0] == '.') era = "0" + era;
        if (era.GetLength() < 5) m_text += CString(' ', 5 - era.GetLength());
        m_text += era;
        const int wins = m_postseason ? post.m_wins : season.m_wins;
        const int losses = m_postseason ? post.m_losses : season.m_losses;
        const int saves = m_postseason ? post.m_saves : season.m_saves;
        if (won || lost) {
            m_text += "  ";
            AppendNumber(m_text, wins);
            m_text += '-';
            AppendNumber(m_text, losses);
        } else if (saved) {
            m_text += "  ";
            AppendNumber(m_text, saves);
            m_text += " SV";
        }
        m_text += '\n';
    }

    // Blanks after what the text holds from start on, up to width characters of it.
    void AppendBlanksTo(int start, int width) { AppendBlanks(m_text, width - (m_text.GetLength() - start)); }

    // A number right-aligned in width characters, and a blank.
    void AppendRightAligned(int value, int width) { CCell(value).AppendRightAligned(m_text, width); }

    void WriteTimeAndCrowd() {
        m_game.ComputeGameTime();
        const int minutes = m_game.m_gameMinutes % 60;
        Line("1     Time : " + IntToText(m_game.m_gameMinutes / 60) + ":" + (minutes < 10 ? "0" : "") +
             IntToText(minutes));
        const int capacity = m_game.m_park ? m_game.m_park->m_capacity : 0;
        Line("1     Attendance : " + IntToText(m_game.m_attendance) + " (" + IntToText(capacity) + ")");
        Line("");
        Line("~");
        Line("");
    }

    void WritePlayerOfTheGame() {
        const CPlayer* star = m_game.m_playerOfTheGame;
        if (!star) return;
        const CString frame = "5    " + CString('*', 52);
        Line(frame);
        Line("5     PLAYER OF THE GAME : " + StripLinkMark(star->FirstName() + " " + star->LastName()) + " ! ");
        Line(frame);
        Line("");
    }

    void WriteNotes() {
        if (g_gameNotes.GetSize() > 0 || g_gameNoteLine) {
            Line("6  Game notes :");
            for (int i = 0; i < g_gameNotes.GetSize(); ++i) m_text += g_gameNotes.GetItem<CNoteLine>(i)->m_text;
            if (g_gameNoteLine) Line(g_gameNoteLine->m_text);
        }
        Line("");
    }

    CGame& m_game;
    const bool m_postseason;
    CString& m_text;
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
