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
    ~CGameLogFile() { Close(); }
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

// One line of a game's log, written into the log's buffer as its pieces are appended and ended
// (the line end) when the line goes: `CLogLine(log, "1   ") << "Grounds out to " << fielder << ".";`
// Nothing is kept while the log is not open.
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

    // A literal (or any array of chars: all but its last byte are written).
    template <size_t N>
    CLogLine& operator<<(const char (&text)[N]) {
        Room(N - 1);
        std::memcpy(m_out, text, N - 1);
        m_out += N - 1;
        return *this;
    }
    template <size_t Capacity>
    CLogLine& operator<<(CLogSpan<Capacity> text) {
        Room(Capacity);
        std::memcpy(m_out, text.m_text, Capacity);
        m_out += text.m_length;
        return *this;
    }
    template <size_t Capacity>
    CLogLine& operator<<(const CLogWord<Capacity>& word) {
        return *this << word.Span();
    }
    CLogLine& operator<<(std::string_view text) {
        Room(text.size());
        m_out = PutLogText(m_out, text);
        return *this;
    }
    CLogLine& operator<<(CLogNumber number) {
        Room(kMostDigits);
        m_out = PutLogNumber(m_out, number.m_value);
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
