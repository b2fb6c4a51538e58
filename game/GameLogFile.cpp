#include "game/GameLogFile.h"

#include <algorithm>
#include <cstring>

namespace {

// A game's log is about 8 KB: hardly a game grows the buffer.
constexpr size_t kFirstCapacity = size_t(1) << 14;

}  // namespace

bool CGameLogFile::Open(const char* path, unsigned flags) {
    Close();
    return m_file.Open(path, flags);
}

bool CGameLogFile::Flush() {
    if (!m_file.IsOpen()) return false;
    const bool written = m_length == 0 || m_file.WriteText({m_text.get(), m_length});
    m_length = 0;
    return m_file.Flush() && written;
}

void CGameLogFile::Close() {
    if (!m_file.IsOpen()) return;
    Flush();
    m_file.Close();
}

char* CGameLogFile::Grow(size_t count) {
    const size_t capacity = std::max({kFirstCapacity, m_capacity * 2, m_length + count});
    std::unique_ptr<char[]> text(new char[capacity]);
    if (m_length > 0) std::memcpy(text.get(), m_text.get(), m_length);
    m_text = std::move(text);
    m_capacity = capacity;
    return m_text.get() + m_length;
}

void CGameLogFile::WriteLine(std::string_view opening, CLogPieces pieces) {
    if (!m_file.IsOpen()) return;
    size_t most = opening.size() + 1;
    for (const CLogPiece& piece : pieces) most += piece.MostBytes();
    char* const start = Room(most);
    char* out = start;
    out = PutLogText(out, opening);
    for (const CLogPiece& piece : pieces) out = piece.WriteTo(out);
    *out++ = '\n';
    m_length += size_t(out - start);
}
