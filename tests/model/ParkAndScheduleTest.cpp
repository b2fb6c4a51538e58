/*
 * Checks how park and schedule records are laid out in Park.dat and schedule.dat, and what reads
 * return when data is absent or still held by a save. Both files are arrays of fixed-size records,
 * 140 bytes for a park and 504 for a day, with record n at n times that size. Most tests write
 * through the model classes, then read back through them or look at the raw bytes. ParkFile and
 * ScheduleFile are two names for the same fixture, which supplies the league folder.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>

#include "core/Journal.h"
#include "model/ParkRecord.h"
#include "model/ScheduleDay.h"
#include "tests/model/TempLeagueFolder.h"

using ParkFile = TempLeagueFolder;
using ScheduleFile = TempLeagueFolder;

TEST_F(ParkFile, WritingParkSevenLeavesTheParksBeforeItZero) {
    CParkRecord park{};
    std::memcpy(park.m_name, "Harbor Field", 12);
    park.m_distances[3] = 405;
    park.m_homeRunFactor = 112;
    park.m_capacity = 41250;
    park.Write(7);

    auto bytes = FileBytes("Park.dat");
    // Numbering starts at 0, so writing park 7 makes a file of eight records, the first seven
    // filled with zeros.
    ASSERT_EQ(bytes.size(), 8u * 140);
    for (size_t i = 0; i < 7 * 140; ++i) ASSERT_EQ(bytes[i], 0) << "byte " << i;
    const unsigned char* record = bytes.data() + 7 * 140;
    EXPECT_EQ(std::memcmp(record, "Harbor Field", 12), 0);
    // Distances are 16-bit and low byte first, so index 3 is 6 bytes in; 405 is 0x195, stored as
    // 0x95, 0x01.
    EXPECT_EQ(record[0x50 + 6], 405 & 0xff);
    EXPECT_EQ(record[0x50 + 7], 405 >> 8);
    EXPECT_EQ(record[0x6e], 112);
    EXPECT_EQ(record[0x88] | record[0x89] << 8 | record[0x8a] << 16, 41250);

    CParkRecord back{};
    back.Read(7);
    EXPECT_EQ(std::memcmp(&back, &park, sizeof park), 0);
}

TEST(ParkRecord, ANewRecordIsAllZero) {
    alignas(CParkRecord) unsigned char storage[sizeof(CParkRecord)];
    std::memset(storage, 0xAB, sizeof storage);
    // Without braces or parentheses, new does not zero a plain struct by itself. Over storage
    // filled with 0xAB, zeros can only come from the record's own initialisation.
    const CParkRecord* park = new (storage) CParkRecord;
    const auto* bytes = reinterpret_cast<const unsigned char*>(park);
    for (size_t i = 0; i < sizeof(CParkRecord); ++i) ASSERT_EQ(bytes[i], 0) << "byte " << i;
}

TEST_F(ParkFile, MissingFileOrRecordLeavesTheCallersRecord) {
    CParkRecord park{};
    park.m_capacity = 77;
    park.Read(3);
    EXPECT_EQ(park.m_capacity, 77);

    CParkRecord other{};
    other.Write(1);
    // The file ends after record 1, at 280 bytes, while record 5 would start at 700. Such a read
    // must leave the caller's values alone, just as a missing file does.
    park.Read(5);
    EXPECT_EQ(park.m_capacity, 77);
}

// Inside a save a park reads back as the save holds it, on disk or not yet, and two parks read
// through one opening of the file each come whole.
TEST_F(ParkFile, ReadsSeeTheSavesOwnWritesBeforeTheDiskDoes) {
    CParkRecord first{}, second{};
    first.m_capacity = 30000;
    first.Write(1);
    // Writes from here on are held by the save, which lives until the end of the test, after the
    // file size has been checked. Had park 3 reached the disk, the file would be 4 x 140 = 560
    // bytes.
    CLeagueSave save;
    second.m_capacity = 45000;
    second.Write(3);
    first.m_capacity = 31000;
    first.Write(1);
    CParkRecord back{};
    back.Read(3);
    EXPECT_EQ(back.m_capacity, 45000);
    back.Read(1);
    EXPECT_EQ(back.m_capacity, 31000);
    // The disk still has the first park alone.
    EXPECT_EQ(std::filesystem::file_size(m_root + "/TEST.LG/Park.dat"), 2u * 140);
}

// A save reads each park once and keeps it for its other games: what the save writes is read
// back, and the next save reads the file again, as another program may have changed it between.
TEST_F(ParkFile, AParkKeptForASaveGivesItsWritesAndTheNextSaveReadsTheFileAgain) {
    CParkRecord park{};
    park.m_capacity = 100;
    park.Write(2);
    CParkRecord back{};
    {
        // The inner scope ends this save before the file is changed directly below; a save still
        // open would go on giving its kept copy.
        CLeagueSave save;
        back.Read(2);
        EXPECT_EQ(back.m_capacity, 100);
        park.m_capacity = 200;
        park.Write(2);
        back.Read(2);
        EXPECT_EQ(back.m_capacity, 200);
    }
    {
        // Opening for both input and output keeps the existing contents, where output alone would
        // truncate them. The stream closes with its scope, so the bytes are in the file before the
        // next save reads it.
        std::fstream file(m_root + "/TEST.LG/Park.dat", std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(2 * 140 + 0x88);
        // Low byte first: 44 + 1 x 256 = 300.
        const char capacity[4] = {44, 1, 0, 0};  // 300
        file.write(capacity, 4);
    }
    CLeagueSave save;
    back.Read(2);
    EXPECT_EQ(back.m_capacity, 300);
    back.Read(2);
    EXPECT_EQ(back.m_capacity, 300);
}

TEST_F(ParkFile, AFullLengthNameKeepsNoTerminator) {
    CParkRecord park{};
    std::memset(park.m_name, 'N', sizeof park.m_name);
    park.Write(2);
    CParkRecord back{};
    back.Read(2);
    // The length is given explicitly because the name fills all 40 bytes, and a search for a
    // terminator would run on into other fields.
    EXPECT_EQ(std::string(back.m_name, 40), std::string(40, 'N'));
    EXPECT_EQ(back.m_picture[0], 0);
}

TEST_F(ScheduleFile, SlotsAndDateSitAtTheirOffsets) {
    CScheduleDay day;
    CScheduleSlot& slot = day.m_record.m_slots[3];
    slot.m_gameNumber = 0x01020304;
    slot.m_winningPitcher = 517;
    slot.m_homeTeam = 12;
    slot.m_awayTeam = 7;
    slot.m_homeRuns = 5;
    slot.m_awayRuns = 4;
    slot.m_innings = 10;
    slot.m_played = 1;
    day.m_record.m_weekday = 3;
    day.m_record.m_month = 6;
    day.m_record.m_dayNumber = 160;
    day.m_record.m_addedGames = 1;
    day.Write(160);

    auto bytes = FileBytes("schedule.dat");
    ASSERT_EQ(bytes.size(), 161u * 504);
    const unsigned char* record = bytes.data() + 160 * 504;
    // Slots are 24 bytes each, so slot 3 starts at byte 72 of the day.
    const unsigned char* raw = record + 3 * 24;
    // The number is stored low byte first: 0x01020304 begins with 0x04 and ends with 0x01.
    EXPECT_EQ(raw[0], 0x04);
    EXPECT_EQ(raw[3], 0x01);
    EXPECT_EQ(raw[4] | raw[5] << 8, 517);
    EXPECT_EQ(raw[12], 12);
    EXPECT_EQ(raw[13], 7);
    EXPECT_EQ(raw[15], 5);
    EXPECT_EQ(raw[16], 4);
    EXPECT_EQ(raw[17], 10);
    EXPECT_EQ(raw[20], 1);
    EXPECT_EQ(record[480], 3);
    EXPECT_EQ(record[488], 6);
    EXPECT_EQ(record[496], 160);
    EXPECT_EQ(record[501], 1);

    CScheduleDay back;
    back.Read(160);
    // Also covers the bytes of the record that were not checked one by one.
    EXPECT_EQ(std::memcmp(&back.m_record, &day.m_record, sizeof day.m_record), 0);
}

TEST_F(ScheduleFile, AMissingFileReadsAsAnEmptyDay) {
    CScheduleDay day;
    day.Read(100);
    for (const CScheduleSlot& slot : day.m_record.m_slots) EXPECT_EQ(slot.m_gameNumber, 0);
    EXPECT_EQ(day.m_record.m_dayNumber, 0);
}

// Day 1 is written again after day 2 exists, so the write has to replace bytes 504 to 1007 in
// place without cutting off what follows.
TEST_F(ScheduleFile, RewritingADayKeepsTheOthers) {
    CScheduleDay first;
    first.m_record.m_dayNumber = 1;
    first.Write(1);
    CScheduleDay second;
    second.m_record.m_dayNumber = 2;
    second.Write(2);
    first.m_record.m_slots[0].m_gameNumber = 9;
    first.Write(1);

    CScheduleDay back;
    back.Read(2);
    EXPECT_EQ(back.m_record.m_dayNumber, 2);
    back.Read(1);
    EXPECT_EQ(back.m_record.m_slots[0].m_gameNumber, 9);
}
