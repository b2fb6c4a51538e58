#include "core/Helpers.h"
#include "model/League.h"
#include "model/ParkRecord.h"
#include "model/RecordFile.h"

void CParkRecord::Read(int parkNumber) {
    ReadRecordAt(LeagueFilePath("Park.dat"), parkNumber, this, sizeof *this);
}

CString CParkRecord::PicturePath(const char* field) {
    const CString name = FieldToText(field, sizeof m_picture);
    if (name.IsEmpty()) return name;
    return g_programFolder + "Graphics/" + (IsPlainPictureName(name) ? name : CString(DEFAULT_PICTURE));
}

bool CParkRecord::IsPlainPictureName(const CString& name) {
    if (name.Find("..") >= 0) return false;
    for (int i = 0; i < name.GetLength(); ++i) {
        const auto ch = static_cast<unsigned char>(name[i]);
        if (ch < 0x20 || ch == '/' || ch == '\\' || ch == ':') return false;
    }
    return true;
}

void CParkRecord::Write(int parkNumber) const {
    WriteRecordAt(LeagueFilePath("Park.dat"), parkNumber, this, sizeof *this);
}
