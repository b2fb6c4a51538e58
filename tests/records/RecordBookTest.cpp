/*
 * Checks the record book against the bytes of records.dat: reading, writing, the sharing of one
 * book between games, and the lookup and filling of entries. The file tests put known bytes in a
 * temporary league folder, run a book over them and compare the file with the CRecordBookImage
 * part of the book, which has the file's layout. That layout is two league blocks of 47 entries,
 * then forty team blocks of 35, at 96 bytes an entry: 9024 + 134400 = 143424 bytes. A game's book
 * is taken with ReadGameRecordBook and handed back with ReturnGameRecordBook, whose flag tells
 * whether the book still equals the file. The last tests need no file and work on books and
 * entries in memory.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/Journal.h"
#include "model/TempLeagueFolder.h"
#include "platform/Paths.h"
#include "records/RecordBook.h"

namespace {

namespace fs = std::filesystem;

// Gives the tests raw access to records.dat, so that what they expect of the file does not depend
// on the book's own reading and writing.
class RecordBookFile : public TempLeagueFolder {
protected:
    std::string FilePath() const { return m_root + "/TEST.LG/records.dat"; }
    // Turns the unsigned bytes into char, so that they compare directly with the vectors the tests
    // build.
    std::vector<char> Bytes() const {
        const std::vector<unsigned char> bytes = FileBytes("records.dat");
        return std::vector<char>(bytes.begin(), bytes.end());
    }
    // Opening the stream for output empties an existing file first, so the file ends up exactly as
    // long as the vector. Binary mode keeps bytes that equal a line end from being translated.
    void WriteBytes(const std::vector<char>& bytes) const {
        std::ofstream out(FilePath(), std::ios::binary);
        out.write(bytes.data(), std::streamsize(bytes.size()));
    }
};

// The date is fixed at 14 June 2001, so a test can tell a date taken from here from one the entry
// held before.
CRecordTaker Taker(const char* name, const char* team, int id) {
    CRecordTaker taker;
    taker.m_holderName = name;
    taker.m_teamName = team;
    taker.m_playerId = id;
    taker.m_year = 2001;
    taker.m_month = 6;
    taker.m_day = 14;
    return taker;
}

TEST_F(RecordBookFile, MissingFileLeavesTheBookAndTheFirstWriteMakesTheWholeImage) {
    CRecordBook book;
    // A value set before the read shows that a missing file counts as a successful read and does
    // not clear the book.
    book.LeagueEntry(1, 46)->m_value = 7;
    EXPECT_TRUE(book.ReadFile());
    EXPECT_EQ(book.LeagueEntry(1, 46)->m_value, 7);
    EXPECT_FALSE(fs::exists(FilePath()));

    // Four different bytes show both the place and the byte order of the id: it starts at byte 88
    // of the entry, lowest byte first, so 4 lies at 88 and 1 at 91.
    book.TeamEntry(40, 34)->m_playerId = 0x01020304;
    ASSERT_TRUE(book.WriteFile());
    const std::vector<char> bytes = Bytes();
    ASSERT_EQ(bytes.size(), 143424u);
    // League block 1 entry 46 is the last league entry; team 40's block ends the file.
    EXPECT_EQ(bytes[4512 + 46 * 96], 7);
    EXPECT_EQ(bytes[143424 - 96 + 88], 4);
    EXPECT_EQ(bytes[143424 - 96 + 91], 1);
    // The write goes through a scratch file, which must be gone once the write has succeeded.
    EXPECT_FALSE(fs::exists(m_root + "/TEST.LG/records.tmp"));

    CRecordBook again;
    ASSERT_TRUE(again.ReadFile());
    // Compares the image part alone, since that is what the file stores; anything else a book
    // object holds may differ.
    EXPECT_EQ(std::memcmp(static_cast<CRecordBookImage*>(&again), static_cast<CRecordBookImage*>(&book),
                          sizeof(CRecordBookImage)),
              0);
}

TEST_F(RecordBookFile, ShortFileFillsOnlyTheStart) {
    // 100 bytes are entry 0 (bytes 0 to 95) and the four bytes of entry 1's value (96 to 99).
    // Entry 2 starts at byte 192.
    std::vector<char> bytes(100, 0);
    bytes[0] = 9;  // league 0 entry 0 value
    WriteBytes(bytes);
    CRecordBook book;
    book.LeagueEntry(0, 0)->m_value = 1;
    book.LeagueEntry(0, 1)->m_value = 5;  // byte 96 on: its value still lies in the file
    book.LeagueEntry(0, 2)->m_value = 6;  // wholly beyond the file: keeps its value
    ASSERT_TRUE(book.ReadFile());
    EXPECT_EQ(book.LeagueEntry(0, 0)->m_value, 9);
    EXPECT_EQ(book.LeagueEntry(0, 1)->m_value, 0);
    EXPECT_EQ(book.LeagueEntry(0, 2)->m_value, 6);
    ASSERT_TRUE(book.WriteFile());
    // Writing after a short read brings the file up to the full image size.
    EXPECT_EQ(Bytes().size(), 143424u);
}

TEST_F(RecordBookFile, LongerFileKeepsItsTailAfterTheImage) {
    std::vector<char> bytes(143424 + 300, 0);
    // The tail counts upward, so a tail that was moved, cut or cleared would not compare equal.
    for (int i = 0; i < 300; ++i) bytes[143424 + i] = char(i);
    WriteBytes(bytes);
    CRecordBook book;
    ASSERT_TRUE(book.ReadFile());
    book.LeagueEntry(0, 3)->m_value = 12;
    ASSERT_TRUE(book.WriteFile());
    const std::vector<char> after = Bytes();
    ASSERT_EQ(after.size(), bytes.size());
    EXPECT_EQ(after[3 * 96], 12);
    EXPECT_TRUE(std::equal(after.begin() + 143424, after.end(), bytes.begin() + 143424));
}

// A failed write must return false and leave records.dat byte for byte as it was.
TEST_F(RecordBookFile, WriteThatCannotCompleteLeavesTheOldFileAndSaysSo) {
    std::vector<char> bytes(143424, 3);
    WriteBytes(bytes);
    // The scratch file cannot be made where a folder of its name stands.
    ASSERT_TRUE(MakeFolder((m_root + "/TEST.LG/records.tmp").c_str()));
    CRecordBook book;
    EXPECT_FALSE(book.WriteFile());
    EXPECT_EQ(Bytes(), bytes);
}

TEST_F(RecordBookFile, FolderInPlaceOfTheFileLeavesTheBookUnchanged) {
    ASSERT_TRUE(MakeFolder((m_root + "/TEST.LG/records.dat").c_str()));
    CRecordBook book;
    book.TeamEntry(3, 3)->m_value = 44;
    // The result is not checked here; what matters is that the entry set before the read survives
    // it.
    book.ReadFile();
    EXPECT_EQ(book.TeamEntry(3, 3)->m_value, 44);
    EXPECT_FALSE(book.WriteFile());
    EXPECT_TRUE(fs::is_directory(FilePath()));
}

// The file is made with an upper-case name. The write must go back to that same file: on a
// case-sensitive file system, a second one named records.dat would show up in the last check.
TEST_F(RecordBookFile, FileIsFoundInAnyCase) {
    std::vector<char> bytes(143424, 0);
    bytes[0] = 5;
    std::ofstream(m_root + "/TEST.LG/RECORDS.DAT", std::ios::binary).write(bytes.data(), 143424);
    CRecordBook book;
    ASSERT_TRUE(book.ReadFile());
    EXPECT_EQ(book.LeagueEntry(0, 0)->m_value, 5);
    book.LeagueEntry(0, 0)->m_value = 6;
    ASSERT_TRUE(book.WriteFile());
    EXPECT_EQ(fs::file_size(m_root + "/TEST.LG/RECORDS.DAT"), 143424u);
    EXPECT_FALSE(fs::exists(FilePath()));
}

// A game's book is records.dat as it is when the game begins, whatever the book of a game before
// held: each row leaves the file one way after a game whose book was changed all over. A book
// that could not be read is not written, and the next one that is read is written again.
TEST_F(RecordBookFile, AGameBookShowsTheFileAsItIsNowAndNothingOfTheGameBefore) {
    std::vector<char> whole(143424);
    // The pattern repeats every 251 bytes, which is no multiple of the 96-byte entry, so data
    // shifted by one entry does not match. Byte 0 is 0, which differs from the 77 written later.
    for (size_t i = 0; i < whole.size(); ++i) whole[i] = char(i * 7 % 251);
    const std::vector<char> shorter(whole.begin(), whole.begin() + 1000);
    enum class Left { Whole, Shorter, None, Unreadable, Folder };
    // Whole comes again straight after Unreadable to show that the ban on writing ends with the
    // next book that is read.
    for (const Left left : {Left::Whole, Left::Shorter, Left::None, Left::Unreadable, Left::Whole, Left::Folder}) {
        SCOPED_TRACE(int(left));
        CRecordBook* before = ReadGameRecordBook();
        // Fills the shared book with 0x55, so that a byte left over from this game would show in
        // the next one's image.
        std::memset(static_cast<CRecordBookImage*>(before), 0x55, sizeof(CRecordBookImage));
        ReturnGameRecordBook(before, false);

        fs::remove_all(FilePath());
        // The unreadable file has its full contents on disk; only opening it fails.
        if (left == Left::Whole || left == Left::Unreadable) WriteBytes(whole);
        if (left == Left::Shorter) WriteBytes(shorter);
        if (left == Left::Folder) {
            ASSERT_TRUE(MakeFolder(FilePath().c_str()));
        }
        if (left == Left::Unreadable) FailFileOpens("records.dat", true, false);
        // Without a readable file the game's book is all zeros. With the shorter one, the first
        // 1000 bytes come from the file and zeros follow.
        std::vector<char> expected(143424, 0);
        if (left == Left::Whole) expected = whole;
        if (left == Left::Shorter) std::copy(shorter.begin(), shorter.end(), expected.begin());

        CRecordBook* book = ReadGameRecordBook();
        // Opens work again before the write below, so if the unreadable file stays unchanged, it
        // is the book that held back and not a failed open.
        FailFileOpens("", false, false);
        const char* image = reinterpret_cast<const char*>(static_cast<CRecordBookImage*>(book));
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), image));
        book->LeagueEntry(0, 0)->m_value = 77;
        // The result is ignored because the rows differ in outcome; the checks below look at what
        // is on disk.
        book->WriteFile();
        if (left == Left::Folder) {
            EXPECT_TRUE(fs::is_directory(FilePath()));
        } else {
            // After the failed read byte 0 is still the file's own 0; in the other rows the write
            // has put 77 there.
            EXPECT_EQ(Bytes()[0], left == Left::Unreadable ? whole[0] : 77);
        }
        ReturnGameRecordBook(book, true);
    }
}

// Within one save a game takes the book the game before returned, unread, while it is what
// records.dat holds. Each row does something between two games of a save; the second game's book
// shows the file as the save holds it whatever the first left in its own.
TEST_F(RecordBookFile, AGameBookWithinASaveShowsTheFileAsTheSaveHoldsIt) {
    enum class Between { Nothing, ChangedNotWritten, ChangedAndWritten, AnotherBookWritten, FileRemoved, NextSave };
    for (const Between between : {Between::Nothing, Between::ChangedNotWritten, Between::ChangedAndWritten,
                                  Between::AnotherBookWritten, Between::FileRemoved, Between::NextSave}) {
        SCOPED_TRACE(int(between));
        std::vector<char> whole(143424);
        // Adding the row number gives each row other contents (byte 0 runs from 0 to 5), so a book
        // carried over from an earlier row's save cannot pass.
        for (size_t i = 0; i < whole.size(); ++i) whole[i] = char(i * 7 % 251 + int(between));
        WriteBytes(whole);
        std::vector<char> expected = whole;
        // The int 77 as it lies in the file, lowest byte first.
        const char seventySeven[4] = {77, 0, 0, 0};

        // Held in an optional so that the NextSave row can end this save and begin another halfway
        // through.
        std::optional<CLeagueSave> save(std::in_place);
        CRecordBook* first = ReadGameRecordBook();
        const char* firstImage = reinterpret_cast<const char*>(static_cast<CRecordBookImage*>(first));
        ASSERT_TRUE(std::equal(whole.begin(), whole.end(), firstImage));
        bool asLeft = true;
        switch (between) {
            case Between::Nothing: break;
            case Between::ChangedNotWritten:
                first->LeagueEntry(0, 0)->m_value = 77;
                asLeft = false;
                break;
            case Between::ChangedAndWritten:
                first->LeagueEntry(0, 0)->m_value = 77;
                // Once written, the changed book equals the file again and may be handed on as it
                // is.
                asLeft = first->WriteFile();
                std::copy(std::begin(seventySeven), std::end(seventySeven), expected.begin());
                break;
            // The first book is still returned as unchanged, so the next game has to notice by
            // itself that another book has written the file since. Byte 9024 is where team 1's
            // block starts.
            case Between::AnotherBookWritten: {
                CRecordBook other;
                ASSERT_TRUE(other.ReadFile());
                other.TeamEntry(1, 0)->m_value = 77;
                ASSERT_TRUE(other.WriteFile());
                std::copy(std::begin(seventySeven), std::end(seventySeven), expected.begin() + 9024);
                break;
            }
            // With the file deleted inside the save, the second game must get zeros although the
            // first book was returned as good.
            case Between::FileRemoved:
                ASSERT_TRUE(DeleteFileAt(LeagueFilePath("records.dat")));
                std::fill(expected.begin(), expected.end(), 0);
                break;
            // The file is changed directly between two saves. The old book is returned in the new
            // save with the flag true, and must still not be used in place of the file.
            case Between::NextSave:
                ASSERT_TRUE(save->Commit());
                save.reset();
                expected[0] = 99;
                WriteBytes(expected);
                save.emplace();
                break;
        }
        ReturnGameRecordBook(first, asLeft);

        CRecordBook* second = ReadGameRecordBook();
        const char* image = reinterpret_cast<const char*>(static_cast<CRecordBookImage*>(second));
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), image));
        ReturnGameRecordBook(second, true);
        ASSERT_TRUE(save->Commit());
    }
}

// A game's book written after the game: the file is the book's image whatever came between its
// taking and its writing. Within a save the game's blocks go over the rest the file holds (when
// the game kept its blocks, only the entries it changed: at the blocks' edges, side by side and
// alone), and a club's block outside the game stays as the file has it; a book another write
// overtook, a file shorter than the image and a write outside a save take the whole image.
// Blocks kept for other clubs than the ones written are not trusted, nor are blocks kept before a
// write: an entry changed back after it is written again.
TEST_F(RecordBookFile, AGameBookWrittenLeavesTheFileItsImage) {
    // Each case is run with each way of keeping blocks, twelve runs in all, because the written
    // file must come out right whichever way the write takes.
    enum class Case { InASave, OvertakenByAnotherBook, ShorterFile, OutsideASave };
    enum class Kept { None, TheGamesClubs, OtherClubs };
    for (const Kept kept : {Kept::None, Kept::TheGamesClubs, Kept::OtherClubs}) {
        for (const Case c : {Case::InASave, Case::OvertakenByAnotherBook, Case::ShorterFile, Case::OutsideASave}) {
            SCOPED_TRACE(int(c));
            SCOPED_TRACE(int(kept));
            std::vector<char> whole(143424);
            for (size_t i = 0; i < whole.size(); ++i) whole[i] = char(i * 5 % 241 + int(c));
            // 5000 bytes end inside league block 1, just after the start of its entry 5, so the
            // file has no team blocks at all.
            WriteBytes(c == Case::ShorterFile ? std::vector<char>(whole.begin(), whole.begin() + 5000) : whole);

            std::optional<CLeagueSave> save;
            if (c != Case::OutsideASave) save.emplace();
            CRecordBook* book = ReadGameRecordBook();
            // The clubs are kept as 2, 7 and written below as 7, 2: their order must not matter.
            if (kept == Kept::TheGamesClubs) book->KeepGameBlocks(2, 7);
            // Club 7's block is not among the kept ones, so its changes must reach the file
            // without a kept copy to compare with.
            if (kept == Kept::OtherClubs) book->KeepGameBlocks(2, 6);
            // The other book's 55 is lost again: the game's book was taken before that write, and
            // its whole image replaces the file.
            if (c == Case::OvertakenByAnotherBook) {
                CRecordBook other;
                ASSERT_TRUE(other.ReadFile());
                other.TeamEntry(5, 0)->m_value = 55;
                ASSERT_TRUE(other.WriteFile());
            }
            // Remembered so that the entry can be changed back for the second write.
            const int firstValue = book->LeagueEntry(0, 0)->m_value;
            book->LeagueEntry(0, 0)->m_value = 10;
            book->LeagueEntry(1, 3)->m_value = 11;
            book->LeagueEntry(1, 4)->m_average = 0.5;
            book->LeagueEntry(1, RECORD_LEAGUE_ENTRIES - 1)->m_value = 12;
            book->TeamEntry(2, 0)->m_year = 2001;
            book->TeamEntry(2, 4)->m_value = 22;
            book->TeamEntry(7, 4)->m_value = 77;
            book->TeamEntry(7, RECORD_TEAM_ENTRIES - 1)->m_playerId = 7;
            // Club 6 does not play in this game. Its entry is changed in memory to see whether the
            // write carries it to the file.
            const CRecordEntry outside = *book->TeamEntry(6, 4);
            book->TeamEntry(6, 4)->m_value = 66;
            ASSERT_TRUE(book->WriteGameBlocks(7, 2));
            // Within the save club 6's change stays out of the file, so the old entry is put back
            // before comparing. In the other cases the whole image was written and the change is
            // in the file.
            if (c == Case::InASave) *book->TeamEntry(6, 4) = outside;
            // Points into the live book, so the second comparison below sees the entry changed
            // back.
            const char* image = reinterpret_cast<const char*>(static_cast<CRecordBookImage*>(book));
            std::vector<char> bytes = Bytes();
            ASSERT_EQ(bytes.size(), 143424u);
            EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), image));

            // The entry now equals the copy kept before the game while the file holds 10.
            // Comparing with that old copy would find no change and leave the 10 in the file.
            book->LeagueEntry(0, 0)->m_value = firstValue;
            ASSERT_TRUE(book->WriteGameBlocks(7, 2));
            bytes = Bytes();
            EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), image));
            ReturnGameRecordBook(book, true);
            if (save) {
                ASSERT_TRUE(save->Commit());
            }
        }
    }
}

// One lookup and the byte offset in the image it must lead to; m_team chooses between TeamEntry
// and LeagueEntry.
struct CAddress {
    bool m_team;
    int m_block;
    int m_entry;
    int m_offset;   // -1: no entry
};

TEST(RecordBook, EntriesLieAtTheirFileOffsetsAndNothingOutsideIsReached) {
    // Team blocks count from 1, so block n starts at 9024 + (n - 1) * 3360; team 40's entry 34 is
    // at 140064 + 3264 = 143328. Several refused addresses would land on another block's entry if
    // only computed: league 0 entry 47 on league 1 entry 0, league 2 entry 0 on team 1, team 1
    // entry 35 on team 2.
    constexpr CAddress kCases[] = {
        {false, 0, 0, 0},       {false, 0, 46, 46 * 96},   {false, 1, 0, 4512},         {false, 1, 46, 9024 - 96},
        {true, 1, 0, 9024},     {true, 2, 0, 9024 + 3360}, {true, 40, 34, 143424 - 96}, {false, -1, 0, -1},
        {false, 2, 0, -1},      {false, 0, 47, -1},        {false, 0, -1, -1},          {true, 0, 0, -1},
        {true, 41, 0, -1},      {true, 42, 2, -1},         {true, 1, 35, -1},
    };
    CRecordBook book;
    // Offsets count from the image part, not from the start of the book object, since the image is
    // what matches the file.
    const char* base = reinterpret_cast<const char*>(static_cast<const CRecordBookImage*>(&book));
    for (const CAddress& c : kCases) {
        SCOPED_TRACE(std::string(c.m_team ? "team " : "league ") + std::to_string(c.m_block) + " entry " +
                     std::to_string(c.m_entry));
        const CRecordEntry* entry = c.m_team ? book.TeamEntry(c.m_block, c.m_entry) : book.LeagueEntry(c.m_block, c.m_entry);
        if (c.m_offset < 0)
            EXPECT_EQ(entry, nullptr);
        else
            EXPECT_EQ(reinterpret_cast<const char*>(entry) - base, c.m_offset);
    }
}

TEST(RecordBook, TakingAnEntryCutsTheNamesAndDatesOnlySingleGameRecords) {
    CRecordEntry entry{};
    entry.m_day = 3;
    entry.m_month = 4;
    entry.m_average = 0.5;
    // The holder's name has 41 characters and loses its last one; the team's name has exactly 20
    // and fills its field without a terminating zero.
    const CRecordTaker taker = Taker("Maximilian-Alexander Bartholomew Smithson", "Twenty Characters Cl", 17);
    // The result tells whether the record passes to another player, judged by id: 0 to 17 is true
    // here. The last argument is false, so the entry keeps its old month and day.
    EXPECT_TRUE(CRecordBook::TakeValue(entry, 12, taker, false));
    EXPECT_EQ(entry.m_value, 12);
    EXPECT_EQ(std::string(entry.m_holderName, 40), std::string("Maximilian-Alexander Bartholomew Smithson", 40));
    EXPECT_EQ(std::string(entry.m_teamName, 20), "Twenty Characters Cl");
    EXPECT_EQ(CRecordBook::TeamName(entry), "Twenty Characters Cl");
    EXPECT_EQ(CRecordBook::HolderName(entry).GetLength(), 40);
    EXPECT_EQ(entry.m_year, 2001);
    EXPECT_EQ(entry.m_month, 4);
    EXPECT_EQ(entry.m_day, 3);
    EXPECT_EQ(entry.m_average, 0.5);
    EXPECT_EQ(entry.m_playerId, 17);

    // Same id 17 under another name, so the holder has not changed and the result is false. With
    // the last argument true, the month and day are taken as well.
    EXPECT_FALSE(CRecordBook::TakeValue(entry, 13, Taker("Al Bo", "Club", 17), true));
    // A short name written over a long one must leave nothing of the old one behind.
    EXPECT_EQ(CRecordBook::HolderName(entry), "Al Bo");
    EXPECT_EQ(entry.m_day, 14);
    EXPECT_EQ(entry.m_month, 6);

    // Taking an average leaves the entry's value at 13, just as taking a value left the average at
    // 0.5.
    EXPECT_TRUE(CRecordBook::TakeAverage(entry, 0.342, Taker("Cy Do", "Club", 18)));
    EXPECT_EQ(entry.m_average, 0.342);
    EXPECT_EQ(entry.m_value, 13);
    EXPECT_EQ(entry.m_playerId, 18);
}

TEST(RecordBook, RenumberingMovesTeamBlocksWithTheirClubs) {
    CRecordBook old;
    // Each block gets its own number plus 100, so a moved block shows which club it came from.
    for (int n = 1; n <= 40; ++n) old.TeamEntry(n, 3)->m_value = 100 + n;
    old.LeagueEntry(1, 12)->m_value = 61;
    // Club 5 becomes number 2, club 1 stays, a new club is number 3, club 2 is gone.
    CRecordBook renumbered;
    // Block 9 lies past the three clubs in the list; the mark must be cleared, not kept.
    renumbered.TeamEntry(9, 3)->m_value = 1;
    // Position in the list is the new number less one, and the value there is the old number, with
    // 0 for a club that had none. The league blocks are copied over from the old book.
    renumbered.RenumberTeamBlocks(old, {1, 5, 0});
    EXPECT_EQ(renumbered.TeamEntry(1, 3)->m_value, 101);
    EXPECT_EQ(renumbered.TeamEntry(2, 3)->m_value, 105);
    EXPECT_EQ(renumbered.TeamEntry(3, 3)->m_value, 0);
    EXPECT_EQ(renumbered.TeamEntry(9, 3)->m_value, 0);
    EXPECT_EQ(renumbered.LeagueEntry(1, 12)->m_value, 61);
}

}  // namespace
