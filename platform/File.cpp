#include "platform/File.h"

#include <sys/stat.h>

#include "platform/Paths.h"

CFile::~CFile() { Close(); }

bool CFile::Open(const char* path, unsigned flags) {
    Close();
    std::string resolved = ResolvePath(path);
    bool write = (flags & (modeWrite | modeReadWrite)) != 0;
    if (!write) {
        m_file = std::fopen(resolved.c_str(), "rb");
    } else if ((flags & modeCreate) && !(flags & modeNoTruncate)) {
        m_file = std::fopen(resolved.c_str(), "w+b");
    } else {
        m_file = std::fopen(resolved.c_str(), "r+b");
        if (!m_file && (flags & modeCreate)) m_file = std::fopen(resolved.c_str(), "w+b");
    }
    return m_file != nullptr;
}

void CFile::Close() {
    if (m_file) std::fclose(m_file);
    m_file = nullptr;
}

int64_t CFile::Seek(int64_t offset, SeekPosition from) {
    if (!m_file) return -1;
    int whence = from == begin ? SEEK_SET : from == current ? SEEK_CUR : SEEK_END;
    if (fseeko(m_file, static_cast<off_t>(offset), whence) != 0) return -1;
    return static_cast<int64_t>(ftello(m_file));
}

unsigned CFile::Read(void* buffer, unsigned count) {
    if (!m_file || count == 0) return 0;
    return static_cast<unsigned>(std::fread(buffer, 1, count, m_file));
}

bool CFile::Write(const void* buffer, unsigned count) {
    if (!m_file) return false;
    if (count == 0) return true;
    return std::fwrite(buffer, 1, count, m_file) == count;
}

int64_t CFile::GetLength() const {
    if (!m_file) return 0;
    struct stat info;
    std::fflush(m_file);
    if (::fstat(fileno(m_file), &info) != 0) return 0;
    return static_cast<int64_t>(info.st_size);
}

bool CFile::Flush() { return m_file && std::fflush(m_file) == 0; }

bool CFile::GetStatus(const char* path, CFileStatus& status) {
    std::string resolved = ResolvePath(path);
    struct stat info;
    if (::stat(resolved.c_str(), &info) != 0) return false;
    status.m_size = static_cast<int64_t>(info.st_size);
    status.m_szFullName = CString(resolved);
    return true;
}

bool CStdioFile::ReadString(CString& line) {
    line.Empty();
    if (!m_file) return false;
    std::string text;
    int c;
    bool any = false;
    while ((c = std::fgetc(m_file)) != EOF) {
        any = true;
        if (c == '\n') break;
        text += static_cast<char>(c);
    }
    if (!any) return false;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    line = CString(text);
    return true;
}

bool CStdioFile::WriteString(const char* text) {
    if (!m_file || !text) return false;
    return std::fputs(text, m_file) >= 0;
}
