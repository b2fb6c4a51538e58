#include "game/GameLogFile.h"

#include <algorithm>
#include <cstring>

namespace {

// A game's log is about 8 KB: hardly a game grows the buffer.
constexpr size_t kFirstCapacity = size_t(1) << 14;

// The buffer of the last log given up, for the next game's: a game's first line then finds its
// room made, without the allocation and the fresh pages a new buffer costs. Only a first-sized
// buffer is kept, so that every log grows from the same size.
thread_local std::unique_ptr<char[]> t_spareText;

}  // namespace

CGameLogFile::~CGameLogFile() {
    Close();
    if (m_capacity == kFirstCapacity) t_spareText = std::move(m_text);
}

bool CGameLogFile::Open(const char* path, unsigned flags) {
    Close();
    m_names.Clear();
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

char* CGameLogFile::GrowLine(char* out, size_t count) {
    const size_t used = m_text ? size_t(out - m_text.get()) : 0;  // the kept lines and the line so far
    if (!m_text && t_spareText && count < kFirstCapacity) {
        m_text = std::move(t_spareText);
        m_capacity = kFirstCapacity;
        return m_text.get();
    }
    const size_t capacity = std::max({kFirstCapacity, m_capacity * 2, used + count + 1});
    std::unique_ptr<char[]> text(new char[capacity]);
    if (used > 0) std::memcpy(text.get(), m_text.get(), used);
    m_text = std::move(text);
    m_capacity = capacity;
    return m_text.get() + used;
}
