#pragma once
#include <cstdint>
#include <cstdio>

#include "platform/Object.h"
#include "platform/String.h"

struct CFileStatus {
    int64_t m_size = 0;
    CString m_szFullName;
};

// Binary file of fixed-size records. Paths are the game's own (see ResolvePath).
class CFile : public CObject {
public:
    enum OpenFlags : unsigned {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeBinary = 0x8000,
        shareDenyNone = 0x0040,
    };
    enum SeekPosition { begin = 0, current = 1, end = 2 };

    CFile() = default;
    ~CFile() override;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // modeCreate without modeNoTruncate empties an existing file; with it, keeps its contents.
    bool Open(const char* path, unsigned flags);
    void Close();
    bool IsOpen() const { return m_file != nullptr; }
    int64_t Seek(int64_t offset, SeekPosition from);
    void SeekToBegin() { Seek(0, begin); }
    // Returns the number of bytes read (short at the end of the file).
    unsigned Read(void* buffer, unsigned count);
    // Returns false when not every byte could be written.
    bool Write(const void* buffer, unsigned count);
    int64_t GetLength() const;
    bool Flush();

    static bool GetStatus(const char* path, CFileStatus& status);

protected:
    FILE* m_file = nullptr;
};

// Text file read and written a line at a time.
class CStdioFile : public CFile {
public:
    enum : unsigned { typeText = 0x4000 };
    // Reads one line without its line end ("\n" or "\r\n"); false at the end of the file.
    bool ReadString(CString& line);
    bool WriteString(const char* text);
};
