#include "model/RecordFile.h"

#include "platform/File.h"

unsigned ReadRecordAt(const char* path, int recordNumber, void* record, unsigned size) {
    if (recordNumber < 0) return 0;
    return CRecordReader(path).Read(recordNumber, record, size);
}

CRecordReader::CRecordReader(const char* path) { m_file.Open(path, CFile::modeRead | CFile::typeBinary); }

unsigned CRecordReader::Read(int recordNumber, void* record, unsigned size) {
    if (recordNumber < 0 || !m_file.IsOpen()) return 0;
    return m_file.ReadAt(static_cast<int64_t>(recordNumber) * size, record, size);
}

bool WriteRecordAt(const char* path, int recordNumber, const void* record, unsigned size) {
    if (recordNumber < 0) return false;
    CFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite | CFile::typeBinary))
        return false;
    const int64_t offset = static_cast<int64_t>(recordNumber) * size;
    if (file.Seek(offset, CFile::begin) != offset) return false;
    return file.Write(record, size) && file.Flush();
}
