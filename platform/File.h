#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Object.h"
#include "platform/String.h"

// One piece of a gathered write: m_size bytes from m_data, to the file at m_offset.
struct CFilePiece {
    int64_t m_offset;
    const void* m_data;
    unsigned m_size;
};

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
    // Opens a path that ResolvePath gave.
    bool OpenResolved(const std::string& resolved, unsigned flags);
    void Close();
    bool IsOpen() const { return m_file != nullptr; }
    int64_t Seek(int64_t offset, SeekPosition from);
    void SeekToBegin() { Seek(0, begin); }
    // Returns the number of bytes read (short at the end of the file).
    unsigned Read(void* buffer, unsigned count);
    // Reads count bytes at offset as Seek and Read would, but a file on disk is read in one
    // call, without a buffer of its own filled around them; the position is left unspecified.
    unsigned ReadAt(int64_t offset, void* buffer, unsigned count);
    // Returns false when not every byte could be written.
    bool Write(const void* buffer, unsigned count);
    using CPiece = CFilePiece;
    // Writes the pieces in their order, each at its own offset, as Seek and Write would (past the
    // end the file grows and the gap reads as zero bytes), but pieces that follow on each other
    // go out in one system call: many records at far-apart places cost far less than one Seek
    // and Write each. Leaves the position after the last piece. False when any piece could not
    // be written whole.
    bool WritePieces(const std::vector<CPiece>& pieces);
    int64_t GetLength() const;
    bool Flush();

    static bool GetStatus(const char* path, CFileStatus& status);

protected:
    bool WriteEachPiece(const std::vector<CPiece>& pieces);

    FILE* m_file = nullptr;
};

// Text file read and written a line at a time.
class CStdioFile : public CFile {
public:
    enum : unsigned { typeText = 0x4000 };
    // Reads one line without its line end ("\n" or "\r\n"); false at the end of the file.
    bool ReadString(CString& line);
    bool WriteString(const char* text);
    // The text as it is; the file is written by one thread only (no stream lock is taken).
    bool WriteText(std::string_view text);
};
