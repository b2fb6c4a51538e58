/*
 * Turns a record number into a byte offset and tries the held copy of the file first, going to the
 * file itself only when that fails. The path is resolved before either attempt, so both use the
 * same name.
 */
#include "model/RecordFile.h"

#include <string>

#include "platform/File.h"
#include "platform/Paths.h"

unsigned ReadRecordAt(const char* path, int recordNumber, void* record, unsigned size) {
    if (recordNumber < 0) return 0;
    const std::string resolved = ResolvePath(path);
    // Widened before multiplying: record 5,000,000 of 1,000 bytes starts at 5,000,000,000, which
    // 32 bits can't hold.
    const int64_t offset = static_cast<int64_t>(recordNumber) * size;
    size_t got = 0;
    if (ReadHeldFileAt(resolved, offset, record, size, got)) return static_cast<unsigned>(got);
    CFile file;
    return file.OpenResolved(resolved, CFile::modeRead | CFile::typeBinary) ? file.ReadAt(offset, record, size) : 0;
}

CRecordReader::CRecordReader(const char* path) : m_resolved(ResolvePath(path)) {}

unsigned CRecordReader::Read(int recordNumber, void* record, unsigned size) {
    if (recordNumber < 0) return 0;
    const int64_t offset = static_cast<int64_t>(recordNumber) * size;
    size_t got = 0;
    // After the first fallback to m_file, the held copy is not asked again by this reader.
    if (!m_opened && ReadHeldFileAt(m_resolved, offset, record, size, got)) return static_cast<unsigned>(got);
    if (!m_opened) {
        // Set whether or not the open succeeds, so a missing file is tried once and later reads
        // return 0.
        m_opened = true;
        m_file.OpenResolved(m_resolved, CFile::modeRead | CFile::typeBinary);
    }
    return m_file.IsOpen() ? m_file.ReadAt(offset, record, size) : 0;
}

bool WriteRecordAt(const char* path, int recordNumber, const void* record, unsigned size) {
    if (recordNumber < 0) return false;
    const std::string resolved = ResolvePath(path);
    const int64_t offset = static_cast<int64_t>(recordNumber) * size;
    if (size > 0 && WriteHeldFileAt(resolved, offset, record, size)) return true;
    CFile file;
    if (!file.OpenResolved(resolved, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite | CFile::typeBinary))
        return false;
    if (file.Seek(offset, CFile::begin) != offset) return false;
    // A failed flush also counts as a failed write.
    return file.Write(record, size) && file.Flush();
}
