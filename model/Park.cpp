#include <map>

#include "core/Helpers.h"
#include "core/Journal.h"
#include "model/League.h"
#include "model/ParkRecord.h"
#include "model/RecordFile.h"

namespace {

// The parks read whole during the save being held: every game reads its home park and the
// minor-league games' park, and within a save Park.dat changes only through Write below.
struct CParksRead {
    CString m_path;
    uint64_t m_epoch = 0;
    std::map<int, CParkRecord> m_parks;
};

CParksRead& ParksRead() {
    static CParksRead read;
    return read;
}

// The parks of this save of this Park.dat, once whatever was kept for another is dropped.
std::map<int, CParkRecord>* ParksOfThisSave(const CString& path) {
    if (!IsLeagueSaveOpen()) return nullptr;
    CParksRead& read = ParksRead();
    if (read.m_epoch != HeldFilesEpoch() || read.m_path != path) {
        read.m_parks.clear();
        read.m_path = path;
        read.m_epoch = HeldFilesEpoch();
    }
    return &read.m_parks;
}

}  // namespace

void CParkRecord::Read(int parkNumber) {
    const CString path = LeagueFilePath("Park.dat");
    std::map<int, CParkRecord>* parks = ParksOfThisSave(path);
    if (parks) {
        const auto kept = parks->find(parkNumber);
        if (kept != parks->end()) {
            *this = kept->second;
            return;
        }
    }
    if (ReadRecordAt(path, parkNumber, this, sizeof *this) == sizeof *this && parks) parks->emplace(parkNumber, *this);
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
    ParksRead().m_parks.clear();
    WriteRecordAt(LeagueFilePath("Park.dat"), parkNumber, this, sizeof *this);
}
