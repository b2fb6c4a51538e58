#pragma once
// The log file of a game in progress. Its lines are kept in memory in their order and reach the
// file together: when the log is flushed (before anything reads it while the game goes on) and
// when it is closed (at the game's end). The file gets the same bytes as if every line had been
// written to it as it came.
#include <cstddef>
#include <memory>
#include <string_view>

#include "game/LogLine.h"
#include "platform/File.h"

class CGameLogFile {
public:
    CGameLogFile() = default;
    ~CGameLogFile() { Close(); }
    CGameLogFile(const CGameLogFile&) = delete;
    CGameLogFile& operator=(const CGameLogFile&) = delete;

    // As CFile::Open; a log that is open is closed first, its lines written out.
    bool Open(const char* path, unsigned flags);
    bool IsOpen() const { return m_file.IsOpen(); }
    // Writes out the lines kept so far and flushes the stream: the file then holds the whole log
    // so far. False when not every byte could be written.
    bool Flush();
    // Writes out the lines kept so far and closes the file.
    void Close();
    // One line: the opening, the pieces and the line end. Nothing while the file is not open.
    void WriteLine(std::string_view opening, CLogPieces pieces);

private:
    // Room for count more bytes after the lines kept; returns where they go.
    char* Room(size_t count) { return m_length + count <= m_capacity ? m_text.get() + m_length : Grow(count); }
    char* Grow(size_t count);

    CStdioFile m_file;
    std::unique_ptr<char[]> m_text;  // the lines not yet written to the file
    size_t m_length = 0;
    size_t m_capacity = 0;
};
