#include "model/League.h"
#include "model/ParkRecord.h"
#include "model/RecordFile.h"

void CParkRecord::Read(int parkNumber) {
    ReadRecordAt(LeagueFilePath("Park.dat"), parkNumber, this, sizeof *this);
}

void CParkRecord::Write(int parkNumber) const {
    WriteRecordAt(LeagueFilePath("Park.dat"), parkNumber, this, sizeof *this);
}
