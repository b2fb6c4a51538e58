#pragma once
// The log file of a game in progress. Its lines are kept in memory in their order and reach the
// file together: when the log is flushed (before anything reads it while the game goes on) and
// when it is closed (at the game's end). The file gets the same bytes as if every line had been
// written to it as it came.
#include <cstddef>
#include <memory>
#include <string_view>

#include "game/LogLine.h"
#include "game/LogNames.h"
#include "platform/File.h"

class CGameLogFile {
public:
    CGameLogFile() = default;
    // Closes the log; its buffer is kept for the next log's lines.
    ~CGameLogFile();
    CGameLogFile(const CGameLogFile&) = delete;
    CGameLogFile& operator=(const CGameLogFile&) = delete;

    // As CFile::Open; a log that is open is closed first, its lines written out. The names of
    // the last game are forgotten.
    bool Open(const char* path, unsigned flags);
    bool IsOpen() const { return m_file.IsOpen(); }
    // Writes out the lines kept so far and flushes the stream: the file then holds the whole log
    // so far. False when not every byte could be written.
    bool Flush();
    // Writes out the lines kept so far and closes the file.
    void Close();
    // The names the lines of this game write.
    CLogNames& Names() { return m_names; }
    // Writes a line of the given pieces (its opening first): room for them all is made once, and
    // each piece is copied as its type says. Nothing is kept while the log is not open.
    template <class... Pieces>
    void WriteLine(const Pieces&... pieces) {
        char* out = m_text.get() + m_length;
        const size_t most = (MostLogBytes(pieces) + ...);
        if (most >= m_capacity - m_length) [[unlikely]]
            out = GrowLine(out, most);
        ((out = PutLogPiece(out, pieces)), ...);
        EndLine(out);
    }

private:
    friend class CLogLine;
    // Makes room for count more bytes after the line begun at the end of the kept lines, out
    // being where it has reached; returns where it goes on. At least one byte stays free past
    // them, for the line's end.
    char* GrowLine(char* out, size_t count);
    // The line written from the end of the kept lines up to out is kept, while the file is open.
    void EndLine(char* out) {
        *out++ = '\n';
        if (IsOpen()) m_length = size_t(out - m_text.get());
    }

    CStdioFile m_file;
    std::unique_ptr<char[]> m_text;  // the lines not yet written to the file
    size_t m_length = 0;
    size_t m_capacity = 0;
    CLogNames m_names;
};

// One line of a game's log built piece by piece, written into the log's buffer as its pieces are
// appended and ended (the line end) when the line goes:
// `CLogLine(log, "1   ") << "Grounds out to " << fielder << ".";` Nothing is kept while the log is
// not open. A line whose pieces are all known at once is written with CGameLogFile::WriteLine.
class CLogLine {
public:
    template <size_t N>
    CLogLine(CGameLogFile& log, const char (&opening)[N])
        : m_log(log), m_out(log.m_text.get() + log.m_length), m_end(log.m_text.get() + log.m_capacity) {
        *this << opening;
    }
    ~CLogLine() { m_log.EndLine(m_out); }
    CLogLine(const CLogLine&) = delete;
    CLogLine& operator=(const CLogLine&) = delete;

    template <class Piece>
    CLogLine& operator<<(const Piece& piece) {
        Room(MostLogBytes(piece));
        m_out = PutLogPiece(m_out, piece);
        return *this;
    }

private:
    // Past the count bytes, one byte stays free for the line's end.
    void Room(size_t count) {
        if (count >= size_t(m_end - m_out)) [[unlikely]] {
            m_out = m_log.GrowLine(m_out, count);
            m_end = m_log.m_text.get() + m_log.m_capacity;
        }
    }

    CGameLogFile& m_log;
    char* m_out;
    char* m_end;
};
