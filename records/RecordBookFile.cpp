#include "model/League.h"
#include "platform/File.h"
#include "records/RecordBook.h"

void CRecordBook::ReadFile() {
    CFile file;
    if (!file.Open(LeagueFilePath("records.dat"), CFile::modeRead | CFile::typeBinary)) return;
    const int64_t length = file.GetLength();
    if (length <= 0) return;
    m_image.resize(size_t(length));
    m_image.resize(file.Read(m_image.data(), unsigned(length)));
}

bool CRecordBook::WriteFile() const {
    CFile file;
    if (!file.Open(LeagueFilePath("records.dat"), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite |
                                                      CFile::typeBinary))
        return false;
    return m_image.empty() || file.Write(m_image.data(), unsigned(m_image.size()));
}
