#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <zlib.h>

#include "core/HeldFile.h"
#include "core/Helpers.h"
#include "core/Journal.h"
#include "tests/core/FileSizeLimit.h"
#include "model/RecordFile.h"
#include "model/TempLeagueFolder.h"
#include "platform/File.h"
#include "platform/Paths.h"

namespace {

namespace fs = std::filesystem;

using CFolderImage = std::map<std::string, std::string>;

class LeagueSave : public TempLeagueFolder {
protected:
    std::string Folder() const { return m_root + "/TEST.LG"; }

    // What the disk holds, read past the game's file functions.
    std::string Disk(const std::string& name) const {
        std::ifstream in(Folder() + "/" + name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
    bool OnDisk(const std::string& name) const { return fs::exists(Folder() + "/" + name); }
    void PutOnDisk(const std::string& name, const std::string& bytes) const {
        std::ofstream(Folder() + "/" + name, std::ios::binary | std::ios::trunc) << bytes;
    }

    // Every file of the league folder but the journal, by its path inside the folder.
    CFolderImage Image() const {
        CFolderImage image;
        for (const auto& entry : fs::recursive_directory_iterator(Folder()))
            if (entry.is_regular_file() && entry.path().filename() != JOURNAL_FILE)
                image[fs::relative(entry.path(), Folder()).string()] = Disk(fs::relative(entry.path(), Folder()).string());
        return image;
    }
    void Restore(const CFolderImage& image) const {
        fs::remove_all(Folder());
        fs::create_directories(Folder() + "/EXPIMP");
        for (const auto& [name, bytes] : image) {
            fs::create_directories(fs::path(Folder() + "/" + name).parent_path());
            PutOnDisk(name, bytes);
        }
    }

    static std::string Read(const char* path) {
        FILE* file = OpenTextFile(path, "rb");
        if (!file) return "(none)";
        std::string bytes;
        char buffer[256];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) bytes.append(buffer, n);
        std::fclose(file);
        return bytes;
    }
    static void Append(const char* path, const char* text) {
        FILE* file = OpenTextFile(path, "a");
        ASSERT_NE(file, nullptr) << path;
        std::fputs(text, file);
        std::fclose(file);
    }
    // Ends a save with a commit that fails once its journal is written: a folder stands where
    // its last file is to be made. The journal stays; the folder is the caller's to remove.
    void FailCommit(CLeagueSave& save) const {
        Append(LeagueFilePath("blocked.dat"), "new file");
        ASSERT_EQ(::mkdir((Folder() + "/blocked.dat").c_str(), 0755), 0);
        EXPECT_FALSE(save.Commit());
    }
    // Forks a child that makes saves (saves says whether each was made), finishes them and ends;
    // the parent waits for it and checks that it made them.
    static void SaveInChild(const std::function<bool()>& saves) {
        std::fflush(nullptr);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const bool saved = saves();
            FinishLeagueSaves();
            ::_exit(saved ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
};

}  // namespace

TEST_F(LeagueSave, ChangesAreReadBackDuringTheSaveAndReachTheDiskOnlyAtItsEnd) {
    PutOnDisk("Teams.dat", std::string(8, 'a'));
    PutOnDisk("news.txt", "old line\n");
    PutOnDisk("gone.dat", "x");
    {
        CLeagueSave save;
        ASSERT_TRUE(WriteRecordAt(LeagueFilePath("teams.dat"), 1, "BBBB", 4));
        ASSERT_TRUE(WriteRecordAt(LeagueFilePath("Teams.dat"), 3, "DDDD", 4));
        Append(LeagueFilePath("news.txt"), "new line\n");
        Append(LeagueFilePath("EXPIMP\\made.txt"), "made\n");
        EXPECT_TRUE(DeleteFileAt(LeagueFilePath("gone.dat")));

        // The game sees its own writes, with a gap read as zero bytes...
        EXPECT_EQ(Read(LeagueFilePath("TEAMS.DAT")), std::string("aaaaBBBB") + std::string(4, '\0') + "DDDD");
        CFile teams;
        ASSERT_TRUE(teams.Open(LeagueFilePath("Teams.dat"), CFile::modeRead));
        EXPECT_EQ(teams.GetLength(), 16);
        CFileStatus status;
        ASSERT_TRUE(CFile::GetStatus(LeagueFilePath("Teams.dat"), status));
        EXPECT_EQ(status.m_size, 16);
        EXPECT_EQ(Read(LeagueFilePath("news.txt")), "old line\nnew line\n");
        EXPECT_TRUE(FileExists(LeagueFilePath("EXPIMP\\made.txt")));
        EXPECT_FALSE(FileExists(LeagueFilePath("gone.dat")));
        EXPECT_FALSE(CFile::GetStatus(LeagueFilePath("gone.dat"), status));
        EXPECT_EQ(Read(LeagueFilePath("gone.dat")), "(none)");
        EXPECT_FALSE(DeleteFileAt(LeagueFilePath("gone.dat")));

        // ...while the disk still has what it had.
        EXPECT_EQ(Disk("Teams.dat"), std::string(8, 'a'));
        EXPECT_EQ(Disk("news.txt"), "old line\n");
        EXPECT_FALSE(OnDisk("EXPIMP/made.txt"));
        EXPECT_TRUE(OnDisk("gone.dat"));
    }
    EXPECT_EQ(Disk("Teams.dat"), std::string("aaaaBBBB") + std::string(4, '\0') + "DDDD");
    EXPECT_EQ(Disk("news.txt"), "old line\nnew line\n");
    EXPECT_EQ(Disk("EXPIMP/made.txt"), "made\n");
    EXPECT_FALSE(OnDisk("gone.dat"));
    EXPECT_FALSE(OnDisk(JOURNAL_FILE));
}

TEST_F(LeagueSave, RecordsOfHeldFilesReadAndWriteAsThroughAnOpenFile) {
    PutOnDisk("Teams.dat", "aaaabbbb");
    PutOnDisk("Park.dat", "pppp");
    CLeagueSave save;
    ASSERT_TRUE(WriteRecordAt(LeagueFilePath("teams.dat"), 0, "AAAA", 4));
    // Held now: a record past the end reads what is there, the rest of the buffer kept.
    char record[5] = "....";
    EXPECT_EQ(ReadRecordAt(LeagueFilePath("TEAMS.DAT"), 1, record, 4), 4u);
    EXPECT_STREQ(record, "bbbb");
    std::memcpy(record, "....", 4);
    EXPECT_EQ(ReadRecordAt(LeagueFilePath("Teams.dat"), 2, record, 4), 0u);
    EXPECT_STREQ(record, "....");
    ASSERT_TRUE(WriteRecordAt(LeagueFilePath("Teams.dat"), 3, "DDDD", 4));
    EXPECT_EQ(Read(LeagueFilePath("Teams.dat")), std::string("AAAAbbbb") + std::string(4, '\0') + "DDDD");

    // A file the save removed reads as none, and a record written makes it again.
    EXPECT_EQ(ReadRecordAt(LeagueFilePath("Park.dat"), 0, record, 4), 4u);
    ASSERT_TRUE(DeleteFileAt(LeagueFilePath("Park.dat")));
    std::memcpy(record, "....", 4);
    EXPECT_EQ(ReadRecordAt(LeagueFilePath("Park.dat"), 0, record, 4), 0u);
    EXPECT_STREQ(record, "....");
    ASSERT_TRUE(WriteRecordAt(LeagueFilePath("Park.dat"), 1, "QQQQ", 4));
    EXPECT_EQ(Read(LeagueFilePath("Park.dat")), std::string(4, '\0') + "QQQQ");

    // Opens the system refuses are refused for held files too.
    FailFileOpens("Teams.dat", true, true);
    std::memcpy(record, "....", 4);
    EXPECT_EQ(ReadRecordAt(LeagueFilePath("Teams.dat"), 0, record, 4), 0u);
    EXPECT_STREQ(record, "....");
    EXPECT_FALSE(WriteRecordAt(LeagueFilePath("Teams.dat"), 0, "XXXX", 4));
    FailFileOpens("", false, false);
    ASSERT_TRUE(save.Commit());
    EXPECT_EQ(Disk("Teams.dat"), std::string("AAAAbbbb") + std::string(4, '\0') + "DDDD");
    EXPECT_EQ(Disk("Park.dat"), std::string(4, '\0') + "QQQQ");
}

// A save finds the files it holds again by the path last asked for; the next save holds them
// afresh, from what the disk has then, whatever the one before found.
TEST_F(LeagueSave, EachSaveReadsAndWritesRecordsOfTheFilesAsItHoldsThem) {
    PutOnDisk("Teams.dat", "aaaabbbb");
    char record[5] = "....";
    {
        CLeagueSave save;
        ASSERT_TRUE(WriteRecordAt(LeagueFilePath("Teams.dat"), 0, "AAAA", 4));
        EXPECT_EQ(ReadRecordAt(LeagueFilePath("Teams.dat"), 0, record, 4), 4u);
        EXPECT_STREQ(record, "AAAA");
    }
    EXPECT_EQ(Disk("Teams.dat"), "AAAAbbbb");
    PutOnDisk("Teams.dat", "ccccdddd");
    {
        CLeagueSave save;
        EXPECT_EQ(ReadRecordAt(LeagueFilePath("Teams.dat"), 0, record, 4), 4u);
        EXPECT_STREQ(record, "cccc");
        ASSERT_TRUE(WriteRecordAt(LeagueFilePath("Teams.dat"), 1, "DDDD", 4));
        EXPECT_EQ(ReadRecordAt(LeagueFilePath("Teams.dat"), 1, record, 4), 4u);
        EXPECT_STREQ(record, "DDDD");
        EXPECT_EQ(Disk("Teams.dat"), "ccccdddd");
    }
    EXPECT_EQ(Disk("Teams.dat"), "ccccDDDD");
}

TEST_F(LeagueSave, ALeagueFileIsNamedAsTheDiskSpellsItNowWhateverWasAskedBefore) {
    PutOnDisk("teams.dat", "t");
    fs::create_directories(m_root + "/OTHER.LG");
    std::ofstream(m_root + "/OTHER.LG/Teams.DAT") << "o";
    for (int save = 0; save < 2; ++save) {
        CLeagueSave held;
        // Asked twice in a save, and again in the next one after the disk's spelling changed.
        const std::string spelling = save == 0 ? "teams.dat" : "TEAMS.DAT";
        for (int ask = 0; ask < 2; ++ask) EXPECT_EQ(std::string(LeagueFilePath("Teams.dat")), Folder() + "/" + spelling) << save;
        // Another league's file, then this league's again.
        g_leagueName = "OTHER.LG";
        EXPECT_EQ(std::string(LeagueFilePath("Teams.dat")), m_root + "/OTHER.LG/Teams.DAT");
        g_leagueName = "TEST.LG";
        EXPECT_EQ(std::string(LeagueFilePath("Teams.dat")), Folder() + "/" + spelling);
        EXPECT_TRUE(held.Commit());
        if (save == 0) fs::rename(Folder() + "/teams.dat", Folder() + "/TEAMS.DAT");
    }
}

// Within a save the box folder, once a name in it is resolved, is kept as spelled: each name
// asked there afterwards is found as the disk has it (as given, in its one other spelling, or
// not at all and so as given), whatever other programs did to the folder meanwhile.
TEST_F(LeagueSave, ANameInAFolderKeptAsSpelledIsFoundAsTheDiskHasIt) {
    fs::create_directories(Folder() + "/box");
    PutOnDisk("box/exact.txt", "e");
    PutOnDisk("box/OTHER.TXT", "o");
    PutOnDisk("box/twin.txt", "1");
    PutOnDisk("box/TWIN.txt", "2");
    PutOnDisk("box/gone.txt", "g");
    fs::create_symlink(Folder() + "/box/nowhere", Folder() + "/box/dangling.txt");
    const auto markChanged = [this] {
        const timespec times[2] = {{2000000, 0}, {2000000, 0}};
        ::utimensat(AT_FDCWD, (Folder() + "/box").c_str(), times, 0);
    };
    struct CCase {
        const char* asked;
        const char* found;
        std::function<void()> before;
    };
    const CCase kCases[] = {
        {"first.txt", "first.txt", [] {}},
        {"exact.txt", "exact.txt", [] {}},
        {"EXACT.TXT", "exact.txt", [] {}},
        {"other.txt", "OTHER.TXT", [] {}},
        {"OTHER.TXT", "OTHER.TXT", [] {}},
        {"new.txt", "new.txt", [] {}},
        {"twin.txt", "twin.txt", [] {}},
        {"TWIN.txt", "TWIN.txt", [] {}},
        {"dangling.txt", "dangling.txt", [] {}},
        {"Dangling.TXT", "dangling.txt", [] {}},
        {"late.txt", "LATE.txt", [&] { PutOnDisk("box/LATE.txt", "l"); markChanged(); }},
        {"Gone.txt", "Gone.txt", [&] { fs::remove(Folder() + "/box/gone.txt"); markChanged(); }},
        {"made.txt", "made.txt", [&] { PutOnDisk("box/made.txt", "m"); markChanged(); }},
    };
    CLeagueSave save;
    for (const CCase& c : kCases) {
        c.before();
        for (int ask = 0; ask < 2; ++ask)
            EXPECT_EQ(std::string(LeagueFilePath((std::string("box/") + c.asked).c_str())),
                      Folder() + "/box/" + c.found)
                << c.asked << " ask " << ask;
    }
    EXPECT_TRUE(save.Commit());
}

TEST_F(LeagueSave, FilesOutsideTheLeagueAndFoldersThatDoNotExistAreLeftToTheDisk) {
    CLeagueSave save;
    Append(g_programFolder + "outside.txt", "now\n");
    EXPECT_EQ(Read(g_programFolder + "outside.txt"), "now\n");
    EXPECT_TRUE(fs::exists(m_root + "/outside.txt"));
    // As on disk, a file cannot be made in a folder that is not there.
    EXPECT_EQ(OpenTextFile(LeagueFilePath("NEWS\\x.txt"), "a"), nullptr);
    EXPECT_EQ(errno, ENOENT);
    // Nor can a folder be opened as a file.
    EXPECT_EQ(OpenTextFile(LeagueFilePath("EXPIMP"), "a"), nullptr);
    EXPECT_EQ(errno, EISDIR);
    CFile file;
    EXPECT_FALSE(file.Open(LeagueFilePath("missing.dat"), CFile::modeReadWrite));
}

TEST_F(LeagueSave, AnInnerSaveJoinsTheOuterOne) {
    {
        CLeagueSave outer;
        {
            CLeagueSave inner;
            WriteRecordAt(LeagueFilePath("Park.dat"), 0, "P", 1);
            EXPECT_TRUE(inner.Commit());
        }
        EXPECT_FALSE(OnDisk("Park.dat"));
        EXPECT_TRUE(IsLeagueSaveOpen());
    }
    EXPECT_FALSE(IsLeagueSaveOpen());
    EXPECT_EQ(Disk("Park.dat"), "P");
}

// Saves that leave the flush of their files to a thread of their own: each one is whole on disk
// when it ends (a copy of the folder taken right then, as a power cut would leave it, comes back
// to the same files), the next save waits for the one before it, and once they are finished no
// journal is left.
TEST_F(LeagueSave, SavesFinishedBesideTheGameAreWholeOnDiskWhenTheyEnd) {
    struct CBackground {
        CBackground() { FinishSavesInBackground(true); }
        ~CBackground() { FinishSavesInBackground(false); }
    } background;
    PutOnDisk("players.dat", std::string(40, 'p'));
    const std::string copy = m_root + "/COPY.LG";
    for (int save = 0; save < 6; ++save) {
        {
            CLeagueSave step;
            const std::string mark = "s" + std::to_string(save);
            ASSERT_TRUE(WriteRecordAt(LeagueFilePath("players.dat"), save % 4, mark.data(), 2));
            Append(LeagueFilePath("news.txt"), (mark + "\n").c_str());
            Append(LeagueFilePath(("EXPIMP\\box" + std::to_string(save) + ".txt").c_str()), mark.c_str());
            if (save > 0) {
                EXPECT_TRUE(DeleteFileAt(LeagueFilePath(("EXPIMP\\box" + std::to_string(save - 1) + ".txt").c_str())));
            }
            EXPECT_TRUE(step.Commit());
        }
        const CFolderImage written = Image();
        EXPECT_EQ(written.at("news.txt").size(), 3u * (save + 1)) << save;
        EXPECT_EQ(written.count("EXPIMP/box" + std::to_string(save) + ".txt"), 1u) << save;
        EXPECT_EQ(written.count("EXPIMP/box" + std::to_string(save - 1) + ".txt"), 0u) << save;
        fs::remove_all(copy);
        fs::copy(Folder(), copy, fs::copy_options::recursive);
        ASSERT_TRUE(RecoverLeague((copy + "/").c_str())) << save;
        EXPECT_FALSE(fs::exists(copy + "/" + JOURNAL_FILE)) << save;
        CFolderImage recovered;
        for (const auto& entry : fs::recursive_directory_iterator(copy))
            if (entry.is_regular_file()) {
                std::ifstream in(entry.path(), std::ios::binary);
                recovered[fs::relative(entry.path(), copy).string()] = std::string((std::istreambuf_iterator<char>(in)), {});
            }
        EXPECT_EQ(recovered, written) << save;
    }
    FinishLeagueSaves();
    EXPECT_FALSE(OnDisk(JOURNAL_FILE));
    EXPECT_EQ(Disk("players.dat"), "s4s5s2s3" + std::string(32, 'p'));
    EXPECT_EQ(Disk("news.txt"), "s0\ns1\ns2\ns3\ns4\ns5\n");
}

// A journal kept between saves starts again from its start, under a new generation, once it is
// long and the files of its records are flushed, which the finisher does beside the next games:
// it neither grows without end nor loses a save. A copy of the folder taken after any save, the
// first records of a new generation over the old ones, comes back to the files of that save.
TEST_F(LeagueSave, ALongJournalStartsAgainAndKeepsEverySave) {
    struct CBackground {
        CBackground() { FinishSavesInBackground(true); }
        ~CBackground() { FinishSavesInBackground(false); }
    } background;
    constexpr size_t kPiece = size_t(1) << 20;
    PutOnDisk("players.dat", std::string(4 * kPiece, 'p'));
    const std::string copy = m_root + "/COPY.LG";
    const auto generation = [&] {
        const std::string journal = Disk(JOURNAL_FILE);
        uint64_t value = 0;
        if (journal.size() >= 16) std::memcpy(&value, journal.data() + 8, sizeof value);
        return value;
    };
    uint64_t first = 0, last = 0;
    for (int save = 0; save < 48 && last < first + 2; ++save) {
        {
            CLeagueSave step;
            const std::string piece(kPiece, char('a' + save % 26));
            ASSERT_TRUE(WriteRecordAt(LeagueFilePath("players.dat"), save % 4, piece.data(), unsigned(kPiece)));
            Append(LeagueFilePath("news.txt"), ("s" + std::to_string(save) + "\n").c_str());
            EXPECT_TRUE(step.Commit()) << save;
        }
        ASSERT_TRUE(OnDisk(JOURNAL_FILE)) << save;
        EXPECT_LT(Disk(JOURNAL_FILE).size(), size_t(32) << 20) << save;
        const uint64_t now = generation();
        if (save == 0) first = now;
        // Around each new start, and now and then besides: the copy comes back to the files.
        if (now != last || save % 8 == 0) {
            const CFolderImage written = Image();
            fs::remove_all(copy);
            fs::copy(Folder(), copy, fs::copy_options::recursive);
            ASSERT_TRUE(RecoverLeague((copy + "/").c_str())) << save;
            CFolderImage recovered;
            for (const auto& entry : fs::recursive_directory_iterator(copy))
                if (entry.is_regular_file()) {
                    std::ifstream in(entry.path(), std::ios::binary);
                    recovered[fs::relative(entry.path(), copy).string()] = std::string((std::istreambuf_iterator<char>(in)), {});
                }
            EXPECT_TRUE(recovered == written) << save;
            fs::remove_all(copy);
        }
        last = now;
    }
    EXPECT_EQ(last, first + 2);
    FinishLeagueSaves();
    EXPECT_FALSE(OnDisk(JOURNAL_FILE));
}

// The files of a save are flushed side by side by helper threads the process keeps. A child made
// by fork has none of its parent's threads: its saves, made after the parent's, finish on helpers
// of its own and reach the disk whole.
TEST_F(LeagueSave, AChildMadeByForkFinishesItsSavesAfterItsParents) {
    const auto save = [](const char* mark) {
        CLeagueSave step;
        for (const char* name : {"news.txt", "EXPIMP\\box.txt", "players.dat"})
            Append(LeagueFilePath(name), mark);
        return step.Commit();
    };
    {
        struct CBackground {
            CBackground() { FinishSavesInBackground(true); }
            ~CBackground() { FinishSavesInBackground(false); }
        } background;
        ASSERT_TRUE(save("parent "));
        FinishLeagueSaves();
    }
    ASSERT_NO_FATAL_FAILURE(SaveInChild([&save] {
        FinishSavesInBackground(true);
        return save("child") && save(" again");
    }));
    EXPECT_FALSE(OnDisk(JOURNAL_FILE));
    for (const char* name : {"news.txt", "EXPIMP/box.txt", "players.dat"})
        EXPECT_EQ(Disk(name), "parent child again") << name;
}

// A program may fork for its own reasons while its saves are still being finished beside the
// game: its journal kept open between saves, an old file it replaced still to be closed, the
// files of a save of many being flushed. The fork waits for them and holds the threads that do
// that work still: the child's saves finish on threads of its own, and the parent's, let go
// again, finish the saves it makes after.
TEST_F(LeagueSave, AForkWhileSavesFinishBesideTheGameLeavesBothProcessesSaving) {
    struct CBackground {
        CBackground() { FinishSavesInBackground(true); }
        ~CBackground() { FinishSavesInBackground(false); }
    } background;
    // What the parent's save before the fork writes whole besides: no box score, an old one
    // written shorter by blocks (taking its own place, the old file goes to the releaser), or
    // more than a save flushes one by one (handed to the finisher).
    struct CMoment {
        const char* m_what;
        int m_boxScores;
    };
    const CMoment moments[] = {{"journal open", 0}, {"old file to close", 1}, {"many files to flush", 40}};
    ASSERT_TRUE(MakeFolder(LeagueFilePath("BOX")));
    PutOnDisk("BOX/box0.txt", std::string(3 * CHeldFile::kDiskBlock + 10, 'o'));
    const auto save = [](const std::string& news, const char* mark, int boxScores, const std::string& box) {
        CLeagueSave step;
        Append(LeagueFilePath(news.c_str()), mark);
        for (int n = 0; n < boxScores; ++n) {
            FILE* file = OpenTextFile(LeagueFilePath(("BOX\\box" + std::to_string(n) + ".txt").c_str()), "w");
            if (!file) return false;
            std::fputs(box.c_str(), file);
            std::fclose(file);
        }
        return step.Commit();
    };
    for (const CMoment& moment : moments) {
        SCOPED_TRACE(moment.m_what);
        const std::string news = std::string("news ") + moment.m_what + ".txt";
        const std::string box = std::string("box of ") + moment.m_what + "\n";
        ASSERT_TRUE(save(news, "parent ", moment.m_boxScores, box));
        ASSERT_NO_FATAL_FAILURE(
            SaveInChild([&] { return save(news, "child", 0, box) && save(news, " again", 0, box); }));
        EXPECT_TRUE(save(news, " after", 0, box));
        FinishLeagueSaves();
        EXPECT_FALSE(OnDisk(JOURNAL_FILE));
        EXPECT_EQ(Disk(news), "parent child again after");
        for (int n = 0; n < moment.m_boxScores; ++n) EXPECT_EQ(Disk("BOX/box" + std::to_string(n) + ".txt"), box) << n;
    }
}

// A file held by a save moves and reads as the same file on disk does: seeks from each end and
// from the place reached, after writes still in the stream's buffer and after reads ahead of
// the place, and past the end (where a write leaves zero bytes between).
TEST_F(LeagueSave, AHeldFileSeeksReadsAndWritesAsOneOnDisk) {
    struct CStep {
        char m_what;  // 'w' write, 's' seek, 'r' read
        int64_t m_offset;
        CFile::SeekPosition m_from;
        std::string m_bytes;  // written, or as many bytes read
    };
    const CStep steps[] = {
        {'r', 0, CFile::begin, "xxxxx"},          {'s', 3, CFile::begin, ""},
        {'w', 0, CFile::begin, "AB"},             {'s', -4, CFile::current, ""},
        {'r', 0, CFile::begin, "xxxxxx"},         {'s', -2, CFile::end, ""},
        {'w', 0, CFile::begin, "YZ"},             {'s', 20, CFile::end, ""},
        {'w', 0, CFile::begin, "far"},            {'s', 70, CFile::begin, ""},
        {'r', 0, CFile::begin, std::string(40, 'x')}, {'s', 0, CFile::current, ""},
        {'s', 1, CFile::begin, ""},               {'r', 0, CFile::begin, std::string(100, 'x')},
        {'s', -1, CFile::begin, ""},              {'s', 5, CFile::current, ""},
        {'r', 0, CFile::begin, "xxxx"},
    };
    // The trace of one run: each seek's result and each read's bytes, then the file as it ends.
    const auto run = [&](const std::string& name, bool held) {
        PutOnDisk(name, "0123456789abcdefghij" + std::string(60, '.'));
        std::string trace;
        {
            std::optional<CLeagueSave> save;
            if (held) save.emplace();
            CFile file;
            EXPECT_TRUE(file.Open(LeagueFilePath(name.c_str()), CFile::modeReadWrite | CFile::typeBinary));
            for (const CStep& step : steps) {
                if (step.m_what == 'w') {
                    EXPECT_TRUE(file.Write(step.m_bytes.data(), unsigned(step.m_bytes.size())));
                } else if (step.m_what == 's') {
                    trace += "s" + std::to_string(file.Seek(step.m_offset, step.m_from)) + " ";
                } else {
                    std::string bytes(step.m_bytes.size(), '\0');
                    bytes.resize(file.Read(bytes.data(), unsigned(bytes.size())));
                    trace += "r[" + bytes + "] ";
                }
            }
        }
        return trace + "file[" + Disk(name) + "]";
    };
    const std::string onDisk = run("plain.dat", false);
    EXPECT_EQ(run("held.dat", true), onDisk);
    EXPECT_NE(onDisk.find("far"), std::string::npos);
}

// Streams kept open from save to save, as a run of games keeps its news files, write into the
// save held at each write, or to the disk while none is: each save's file, read back during it
// and on disk after it, holds every write made so far, through whichever stream, in its place.
TEST_F(LeagueSave, StreamsKeptOpenWriteIntoEachSaveInTurnAndToTheDiskBetween) {
    struct CStep {
        int m_save;  // the save the write falls in, 0 for none
        bool m_appended;  // through the appending stream, else at the next record of the other
        const char* m_bytes;  // four of them
    };
    const CStep steps[] = {
        {1, true, "aaa\n"}, {1, false, "BBBB"}, {1, true, "ccc\n"}, {0, true, "ddd\n"},  {0, false, "EEEE"},
        {2, false, "FFFF"}, {2, true, "ggg\n"}, {3, true, "hhh\n"}, {3, false, "IIII"}, {0, true, "jjj\n"},
        {4, false, "KKKK"},
    };
    PutOnDisk("news.txt", "old\n");
    PutOnDisk("Teams.dat", "0000");
    // Opened in the first save, as a stream of the save.
    std::optional<CLeagueSave> save(std::in_place);
    int saveOf = 1;
    FILE* news = OpenTextFile(LeagueFilePath("news.txt"), "a");
    FILE* teams = OpenTextFile(LeagueFilePath("Teams.dat"), "r+b");
    ASSERT_NE(news, nullptr);
    ASSERT_NE(teams, nullptr);
    EXPECT_EQ(OpenHeldStreams(), 2);
    std::string newsBytes = "old\n";
    std::string teamsBytes = "0000";
    for (const CStep& step : steps) {
        if (step.m_save != saveOf) {
            if (save) {
                EXPECT_TRUE(save->Commit()) << step.m_bytes;
            }
            save.reset();
            if (step.m_save != 0) save.emplace();
            saveOf = step.m_save;
        }
        if (step.m_appended) {
            std::fputs(step.m_bytes, news);
            std::fflush(news);
            newsBytes += step.m_bytes;
        } else {
            std::fseek(teams, long(teamsBytes.size()), SEEK_SET);
            std::fwrite(step.m_bytes, 1, 4, teams);
            std::fflush(teams);
            teamsBytes += step.m_bytes;
        }
        EXPECT_EQ(Read(LeagueFilePath("news.txt")), newsBytes) << step.m_bytes;
        EXPECT_EQ(Read(LeagueFilePath("Teams.dat")), teamsBytes) << step.m_bytes;
    }
    if (save) {
        EXPECT_TRUE(save->Commit());
    }
    save.reset();
    std::fclose(news);
    std::fclose(teams);
    EXPECT_EQ(Disk("news.txt"), newsBytes);
    EXPECT_EQ(Disk("Teams.dat"), teamsBytes);
}

// A journal written whole is applied again after a kill, however far its first application
// went; one cut short or damaged anywhere is dropped and the files keep what they had.
TEST_F(LeagueSave, ACompleteJournalIsFinishedAndAnIncompleteOneDropped) {
    PutOnDisk("players.dat", std::string(100, 'p'));
    PutOnDisk("league.dat", std::string(50, 'l'));
    const CFolderImage before = Image();
    {
        CLeagueSave save;
        WriteRecordAt(LeagueFilePath("players.dat"), 3, "changed", 7);
        WriteRecordAt(LeagueFilePath("league.dat"), 0, "L", 1);
        Append(LeagueFilePath("blocked.dat"), "new file");
        // The save cannot make blocked.dat: its journal stays, as after a kill before the end.
        ASSERT_EQ(::mkdir((Folder() + "/blocked.dat").c_str(), 0755), 0);
        EXPECT_FALSE(save.Commit());
    }
    ASSERT_TRUE(OnDisk(JOURNAL_FILE));
    const std::string journal = Disk(JOURNAL_FILE);
    fs::remove(Folder() + "/blocked.dat");

    CFolderImage after = before;
    after["players.dat"].replace(21, 7, "changed");
    after["league.dat"][0] = 'L';
    after["blocked.dat"] = "new file";
    const CFolderImage* starts[] = {&before, &after};
    for (const CFolderImage* start : starts) {
        Restore(*start);
        PutOnDisk(JOURNAL_FILE, journal);
        EXPECT_TRUE(RecoverLeague(g_programFolder + g_leagueName));
        EXPECT_EQ(Image(), after);
        EXPECT_FALSE(OnDisk(JOURNAL_FILE));
    }

    struct CDamage {
        const char* m_what;
        std::string m_bytes;
    };
    std::string flipped = journal;
    flipped[journal.size() / 2] ^= 0x20;
    const CDamage damages[] = {
        {"empty", ""},
        {"head only", journal.substr(0, 8)},
        {"cut in the first entry", journal.substr(0, 20)},
        {"cut before the tail", journal.substr(0, journal.size() - 24)},
        {"cut in the tail", journal.substr(0, journal.size() - 1)},
        {"a byte changed", flipped},
    };
    for (const CDamage& damage : damages) {
        Restore(before);
        PutOnDisk(JOURNAL_FILE, damage.m_bytes);
        EXPECT_TRUE(RecoverLeague(g_programFolder + g_leagueName)) << damage.m_what;
        EXPECT_EQ(Image(), before) << damage.m_what;
        EXPECT_FALSE(OnDisk(JOURNAL_FILE)) << damage.m_what;
    }
}

// A journal that could not be applied holds a save the next opening will finish: a later save
// is refused before it writes anything, so that journal is never written over.
TEST_F(LeagueSave, ASaveIsRefusedWhileAnEarlierOneWaitsInItsJournal) {
    PutOnDisk("players.dat", std::string(16, 'p'));
    PutOnDisk(JOURNAL_FILE, "an earlier save");
    {
        CLeagueSave save;
        WriteRecordAt(LeagueFilePath("players.dat"), 0, "NEW", 3);
        EXPECT_FALSE(save.Commit());
    }
    const CSaveFailure failure = TakeSaveFailure();
    EXPECT_EQ(failure.m_error, EEXIST);
    EXPECT_FALSE(failure.m_journalKept);
    EXPECT_STREQ(SaveFailureReason(failure.m_error), "an earlier save is still to be finished");
    EXPECT_EQ(Disk(JOURNAL_FILE), "an earlier save");
    EXPECT_EQ(Disk("players.dat"), std::string(16, 'p'));
}

// A record written back with a few bytes changed is held, and journalled, as the blocks that
// changed; whatever changed, the file reads and lands as written, also when the record is written
// again within the save.
TEST_F(LeagueSave, ARecordWrittenBackKeepsOnlyTheBlocksThatChanged) {
    constexpr int kSize = 1000;
    std::string old(3 * kSize, '\0');
    for (size_t i = 0; i < old.size(); ++i) old[i] = char('a' + i % 23);
    struct CChange {
        const char* m_what;
        std::vector<int> m_bytes;  // inside record 1
    };
    const CChange changes[] = {
        {"nothing", {}},
        {"the first byte", {0}},
        {"the last byte, in a short last block", {kSize - 1}},
        {"both sides of a block edge", {63, 64}},
        {"far apart", {70, 500, 900}},
    };
    const auto changed = [&](const std::vector<int>& bytes) {
        std::string record = old.substr(kSize, kSize);
        for (int at : bytes) record[at] ^= 0x20;
        return record;
    };
    for (const CChange& change : changes) {
        PutOnDisk("players.dat", old);
        const std::string first = changed(change.m_bytes);
        const std::string second = changed({1, 998});
        {
            CLeagueSave save;
            ASSERT_TRUE(WriteRecordAt(LeagueFilePath("players.dat"), 1, first.data(), kSize));
            EXPECT_EQ(Read(LeagueFilePath("players.dat")), old.substr(0, kSize) + first + old.substr(2 * kSize))
                << change.m_what;
        }
        EXPECT_EQ(Disk("players.dat"), old.substr(0, kSize) + first + old.substr(2 * kSize)) << change.m_what;
        {
            CLeagueSave save;
            ASSERT_TRUE(WriteRecordAt(LeagueFilePath("players.dat"), 1, first.data(), kSize));
            ASSERT_TRUE(WriteRecordAt(LeagueFilePath("players.dat"), 1, second.data(), kSize));
        }
        EXPECT_EQ(Disk("players.dat"), old.substr(0, kSize) + second + old.substr(2 * kSize)) << change.m_what;
    }

    // The journal of one changed byte holds one block of the record, not the record.
    PutOnDisk("players.dat", old);
    {
        CLeagueSave save;
        const std::string record = changed({500});
        WriteRecordAt(LeagueFilePath("players.dat"), 1, record.data(), kSize);
        Append(LeagueFilePath("blocked.dat"), "new file");
        ASSERT_EQ(::mkdir((Folder() + "/blocked.dat").c_str(), 0755), 0);
        EXPECT_FALSE(save.Commit());
    }
    ASSERT_TRUE(OnDisk(JOURNAL_FILE));
    EXPECT_LT(Disk(JOURNAL_FILE).size(), 64u + 200u);
    fs::remove(Folder() + "/blocked.dat");
    EXPECT_TRUE(RecoverLeague(g_programFolder + g_leagueName));
    EXPECT_EQ(Disk("players.dat"), old.substr(0, kSize) + changed({500}) + old.substr(2 * kSize));
}

namespace {

// The pieces (offset and size) a journal's first record keeps of a file.
std::vector<std::pair<int64_t, uint32_t>> PiecesOf(const std::string& journal, const std::string& name) {
    std::vector<std::pair<int64_t, uint32_t>> found;
    const auto take = [&](size_t& at, auto& value) {
        std::memcpy(&value, journal.data() + at, sizeof value);
        at += sizeof value;
    };
    size_t at = 8 + 8 + 4 + 8;
    uint32_t count = 0;
    std::memcpy(&count, journal.data() + journal.size() - 24 + 8, sizeof count);
    for (uint32_t entry = 0; entry < count; ++entry) {
        uint32_t pathSize = 0, pieces = 0;
        take(at, pathSize);
        const std::string path = journal.substr(at, pathSize);
        at += pathSize + 1 + 8 + 8;
        take(at, pieces);
        for (uint32_t piece = 0; piece < pieces; ++piece) {
            int64_t offset = 0;
            uint32_t size = 0;
            take(at, offset);
            take(at, size);
            at += size;
            if (path == name) found.emplace_back(offset, size);
        }
    }
    return found;
}

}  // namespace

// Changed blocks of a record written back that lie close together are kept as one piece with
// the unchanged bytes between them: the file gets one write for them, and the journal carries
// bytes the disk holds already. Whatever the pieces, the save's commit and a recovery from its
// journal leave the same bytes.
TEST_F(LeagueSave, ChangedBlocksCloseTogetherAreKeptAsOnePiece) {
    constexpr int64_t kSize = 3000;  // a record; its last block is short
    constexpr auto kBlock = int64_t(CHeldFile::kBlock);
    constexpr auto kGap = int64_t(CHeldFile::kJoinedGap);
    static_assert(kGap % kBlock == 0 && 2 * kGap + 3 * kBlock < kSize && kSize % kBlock != 0);
    constexpr int64_t kShort = kSize / kBlock * kBlock;  // where the last block starts
    std::string old(3 * kSize, '\0');
    for (size_t i = 0; i < old.size(); ++i) old[i] = char('a' + i % 23);
    struct CWrite {
        int m_record;
        std::vector<int64_t> m_bytes;  // changed, inside the record
    };
    struct CCase {
        const char* m_what;
        std::vector<CWrite> m_writes;                           // in their order
        std::vector<std::pair<int64_t, uint32_t>> m_pieces;  // what the journal keeps
    };
    constexpr int64_t R = kSize;
    const CCase cases[] = {
        {"one block", {{1, {100}}}, {{R + kBlock, uint32_t(kBlock)}}},
        {"two blocks the gap apart", {{1, {0, kBlock + kGap}}}, {{R, uint32_t(2 * kBlock + kGap)}}},
        {"two blocks a block more than the gap apart",
         {{1, {0, 2 * kBlock + kGap}}},
         {{R, uint32_t(kBlock)}, {R + 2 * kBlock + kGap, uint32_t(kBlock)}}},
        {"a chain of blocks each the gap from the next",
         {{1, {5, kBlock + kGap + 5, 2 * (kBlock + kGap) + 5}}},
         {{R, uint32_t(3 * kBlock + 2 * kGap)}}},
        {"a block and the short last block the gap apart",
         {{1, {kShort - kGap - kBlock, kSize - 1}}},
         {{R + kShort - kGap - kBlock, uint32_t(kSize - kShort + kGap + kBlock)}}},
        {"the end of a record and the start of the next, the later written first",
         {{2, {0, 1}}, {1, {kSize - 1}}},
         {{R + kShort, uint32_t(kSize - kShort)}, {2 * R, uint32_t(kBlock)}}},
        {"the end of a record and the start of the next, in order",
         {{0, {kSize - 1}}, {1, {0}}},
         {{kShort, uint32_t(kSize - kShort + kBlock)}}},
        // The second write is compared with the record as the save holds it: only the blocks
        // that differ from the disk are kept, whatever was written between.
        {"a record written twice", {{1, {0}}, {1, {kSize - 1}}}, {{R, uint32_t(kBlock)}, {R + kShort, uint32_t(kSize - kShort)}}},
        {"a record written twice, the second time as it was", {{1, {0}}, {1, {}}}, {{R, uint32_t(kBlock)}}},
    };
    for (const CCase& test : cases) {
        // The records as the case leaves them, each write changing the record as written last.
        std::string expected = old;
        std::vector<std::string> written;
        for (const CWrite& write : test.m_writes) {
            std::string record = expected.substr(size_t(write.m_record * kSize), kSize);
            for (int64_t at : write.m_bytes) record[size_t(at)] ^= 0x20;
            expected.replace(size_t(write.m_record * kSize), kSize, record);
            written.push_back(record);
        }
        const auto save = [&](bool blocked) {
            CLeagueSave step;
            for (size_t n = 0; n < written.size(); ++n)
                ASSERT_TRUE(WriteRecordAt(LeagueFilePath("players.dat"), test.m_writes[n].m_record, written[n].data(), kSize));
            if (blocked) FailCommit(step);
        };
        PutOnDisk("players.dat", old);
        save(false);
        EXPECT_EQ(Disk("players.dat"), expected) << test.m_what;
        EXPECT_FALSE(OnDisk(JOURNAL_FILE)) << test.m_what;

        // The same save kept in its journal: a recovery over the old file or the new one.
        PutOnDisk("players.dat", old);
        save(true);
        ASSERT_TRUE(OnDisk(JOURNAL_FILE)) << test.m_what;
        const std::string journal = Disk(JOURNAL_FILE);
        EXPECT_EQ(PiecesOf(journal, "players.dat"), test.m_pieces) << test.m_what;
        fs::remove(Folder() + "/blocked.dat");
        for (const std::string& before : {old, expected}) {
            PutOnDisk("players.dat", before);
            PutOnDisk(JOURNAL_FILE, journal);
            EXPECT_TRUE(RecoverLeague(g_programFolder + g_leagueName)) << test.m_what;
            EXPECT_EQ(Disk("players.dat"), expected) << test.m_what;
            EXPECT_FALSE(OnDisk(JOURNAL_FILE)) << test.m_what;
        }
        fs::remove(Folder() + "/blocked.dat");  // made by the recovery
    }
}

// A record written back is compared with the file as the disk holds it now, though the saves keep
// long files mapped from one to the next. Whatever changes the file between two saves past them
// (another program writing in place, cutting it short, replacing or remaking it, the game writing
// outside a save, a recovery) is seen: the second save's records all reach the disk, though they
// equal what the first one wrote.
TEST_F(LeagueSave, ARecordWrittenAgainAfterTheFileChangedPastTheSavesReachesTheDisk) {
    constexpr int64_t kSize = 30000;  // three make a file long enough to be mapped
    std::string old(3 * kSize, '\0');
    for (size_t i = 0; i < old.size(); ++i) old[i] = char('a' + i % 23);
    const std::string oldRecord = old.substr(kSize, kSize);
    std::string record = oldRecord;  // as both saves write record 1
    record[100] ^= 0x20;
    record[kSize - 1] ^= 0x20;
    const auto other = [&](const char* name, int flags) { return ::open((Folder() + "/" + name).c_str(), flags, 0644); };
    const auto writeInPlace = [&] {
        const int fd = other("players.dat", O_WRONLY);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::pwrite(fd, oldRecord.data(), kSize, kSize), kSize);
        ::close(fd);
    };
    struct CCase {
        const char* m_what;
        std::function<void()> m_change;  // between the saves; record 1 back to its old bytes, or not
        bool m_reverted;
    };
    const CCase cases[] = {
        {"nothing", [] {}, false},
        {"another program writes in place", writeInPlace, true},
        {"another program cuts the file short and lengthens it",
         [&] {
             ASSERT_EQ(::truncate((Folder() + "/players.dat").c_str(), kSize), 0);
             ASSERT_EQ(::truncate((Folder() + "/players.dat").c_str(), 3 * kSize), 0);
             writeInPlace();
         },
         true},
        {"another program replaces the file",
         [&] {
             PutOnDisk("players.new", old);
             ASSERT_EQ(::rename((Folder() + "/players.new").c_str(), (Folder() + "/players.dat").c_str()), 0);
         },
         true},
        {"another program removes the file and makes it again",
         [&] {
             ASSERT_EQ(::unlink((Folder() + "/players.dat").c_str()), 0);
             PutOnDisk("players.dat", old);
         },
         true},
        {"the game writes outside a save",
         [&] { ASSERT_TRUE(WriteRecordAt(LeagueFilePath("players.dat"), 1, oldRecord.data(), kSize)); }, true},
        {"a recovery finishes a save kept in its journal",
         [&] {
             {
                 CLeagueSave step;
                 ASSERT_TRUE(WriteRecordAt(LeagueFilePath("players.dat"), 1, oldRecord.data(), kSize));
                 Append(LeagueFilePath("blocked.dat"), "new file");
                 ASSERT_EQ(::mkdir((Folder() + "/blocked.dat").c_str(), 0755), 0);
                 EXPECT_FALSE(step.Commit());
             }
             fs::remove(Folder() + "/blocked.dat");
             ASSERT_TRUE(RecoverLeague(g_programFolder + g_leagueName));
             fs::remove(Folder() + "/blocked.dat");
         },
         true},
    };
    for (const bool background : {false, true}) {
        FinishSavesInBackground(background);
        for (const CCase& test : cases) {
            const std::string what = std::string(test.m_what) + (background ? ", finished in the background" : "");
            PutOnDisk("players.dat", old);
            {
                CLeagueSave step;
                ASSERT_TRUE(WriteRecordAt(LeagueFilePath("players.dat"), 1, record.data(), kSize));
            }
            test.m_change();
            ASSERT_EQ(Disk("players.dat").substr(kSize, kSize) == oldRecord, test.m_reverted) << what;
            std::string expected = Disk("players.dat");
            expected.replace(0, 2, "zz");
            expected.replace(kSize, kSize, record);
            {
                CLeagueSave step;
                ASSERT_TRUE(WriteRecordAt(LeagueFilePath("players.dat"), 0, expected.data(), kSize));
                ASSERT_TRUE(WriteRecordAt(LeagueFilePath("players.dat"), 1, record.data(), kSize));
                EXPECT_TRUE(step.Commit()) << what;
            }
            FinishLeagueSaves();
            EXPECT_TRUE(Disk("players.dat") == expected) << what;
        }
    }
    FinishSavesInBackground(false);
}

TEST_F(LeagueSave, AWholeFileIsReplacedInOneStep) {
    const CString path = g_programFolder + "setup.dat";
    ASSERT_TRUE(WriteWholeFile(path, "first", 5));
    ASSERT_TRUE(WriteWholeFile(path, "second", 6));
    EXPECT_EQ(Read(path), "second");
    EXPECT_FALSE(fs::exists(m_root + "/setup.dat.new"));
}

// A file written whole again and shorter by blocks is written anew beside it and takes its place
// in one rename, as the same file to every lookup in any case; where no new file can be made
// beside it, it is written where it is. Either way it holds the new bytes, and the folder no
// other file.
TEST_F(LeagueSave, AFileWrittenWholeAndShorterTakesItsOwnPlaceOrIsWrittenWhereItIs) {
    ASSERT_TRUE(MakeFolder(LeagueFilePath("BOX")));
    for (const bool blocked : {false, true}) {
        SCOPED_TRACE(blocked ? "no room beside it" : "written anew");
        PutOnDisk("BOX/box7.txt", std::string(3 * CHeldFile::kDiskBlock + 10, 'o'));
        if (blocked) {
            ASSERT_TRUE(MakeFolder(LeagueFilePath("BOX\\box7.txt.afresh")));
        }
        struct stat before {};
        ASSERT_EQ(::stat((Folder() + "/BOX/box7.txt").c_str(), &before), 0);
        {
            CLeagueSave save;
            FILE* file = OpenTextFile(LeagueFilePath("box\\BOX7.TXT"), "w");
            ASSERT_NE(file, nullptr);
            std::fputs("the new box score\n", file);
            std::fclose(file);
            ASSERT_TRUE(save.Commit());
        }
        EXPECT_EQ(Disk("BOX/box7.txt"), "the new box score\n");
        EXPECT_EQ(Read(LeagueFilePath("box\\BOX7.TXT")), "the new box score\n");
        EXPECT_EQ(Image().size(), 1u);
        EXPECT_EQ(fs::is_directory(Folder() + "/BOX/box7.txt.afresh"), blocked);
        struct stat after {};
        ASSERT_EQ(::stat((Folder() + "/BOX/box7.txt").c_str(), &after), 0);
        EXPECT_EQ(after.st_ino == before.st_ino, blocked);
        EXPECT_EQ(after.st_mode, before.st_mode);
        fs::remove(Folder() + "/BOX/box7.txt.afresh");
    }
}

namespace {

// A journal laid out by hand, with a correct tail (count, CRC-32 and length of the body) around
// whatever body it is given: only the reader's own checks stand between it and the files.
struct CHandJournal {
    std::string m_body = "QUAVJNL1";

    template <class T>
    CHandJournal& Put(T value) {
        m_body.append(reinterpret_cast<const char*>(&value), sizeof value);
        return *this;
    }
    CHandJournal& Text(const std::string& text) {
        m_body += text;
        return *this;
    }
    // An entry's fields up to its piece count, the path with its length.
    CHandJournal& Entry(const std::string& path, int64_t keep, int64_t length, uint32_t pieces) {
        return Put(uint32_t(path.size())).Text(path).Put(uint8_t(1)).Put(keep).Put(length).Put(pieces);
    }
    CHandJournal& Piece(int64_t offset, const std::string& bytes) { return Put(offset).Put(uint32_t(bytes.size())).Text(bytes); }

    // As a record of a journal of several saves: the length in its head counts the tail too.
    std::string FinishRecord(uint32_t count) {
        const auto length = int64_t(m_body.size() + 24);
        std::memcpy(m_body.data() + 20, &length, sizeof length);
        return Finish(count);
    }
    std::string Finish(uint32_t count) const {
        std::string journal = m_body + "QUAVJEND";
        const auto crc = uint32_t(::crc32(0, reinterpret_cast<const Bytef*>(m_body.data()), uInt(m_body.size())));
        const auto length = int64_t(m_body.size());
        journal.append(reinterpret_cast<const char*>(&count), sizeof count);
        journal.append(reinterpret_cast<const char*>(&crc), sizeof crc);
        journal.append(reinterpret_cast<const char*>(&length), sizeof length);
        return journal;
    }
};

std::string FromHex(const char* hex) {
    std::string bytes;
    for (const char* at = hex; at[0] && at[1];) {
        if (*at == ' ') {
            ++at;
            continue;
        }
        bytes += char(std::stoi(std::string(at, 2), nullptr, 16));
        at += 2;
    }
    return bytes;
}

}  // namespace

// A journal whose checksum is right but whose entries do not hold together (written by a faulty
// build, or damaged before it was summed) is dropped like a torn one: start-up goes on, every
// file stays as it was, and nothing outside the league folder is touched.
TEST_F(LeagueSave, AJournalWithACorrectChecksumButMalformedEntriesIsDropped) {
    PutOnDisk("league.dat", std::string(10, 'l'));
    PutOnDisk("players.dat", std::string(40, 'p'));
    const CFolderImage before = Image();

    // The one found in the field: its only entry's piece runs into the end marker.
    const std::string intoTheTail = FromHex(
        "5155 4156 4a4e 4c31 0a00 0000 6c65 6167 7565 2e64 6174 010a 0000 0000 0000 0040 0000 0000 0000 0001 0000 "
        "000a 0000 0058 595a 5155 4156 4a45 4e44 0100 0000 1420 0fbc 3200 0000 0000 0000");
    ASSERT_EQ(intoTheTail.size(), 74u);

    struct CCase {
        const char* m_what;
        std::string m_bytes;
    };
    const auto Sound = [] { return CHandJournal().Entry("league.dat", 10, 10, 1).Piece(0, "L"); };
    const CCase cases[] = {
        {"an entry running into the end marker", intoTheTail},
        {"a piece size beyond the body",
         CHandJournal().Entry("league.dat", 10, 64, 1).Put(int64_t(0)).Put(uint32_t(1000)).Text("XYZ").Finish(1)},
        {"a path length beyond the body", CHandJournal().Put(uint32_t(4000)).Text("league.dat").Finish(1)},
        {"a path length that wraps", CHandJournal().Put(uint32_t(0xFFFFFFFF)).Text("league.dat").Finish(1)},
        {"an entry count beyond the body",
         CHandJournal().Entry("league.dat", 10, 10, 1).Piece(0, "L").Finish(2)},
        {"a piece count beyond the body",
         CHandJournal().Entry("league.dat", 10, 10, 5).Piece(0, "L").Finish(1)},
        // After a sound entry, so that taking the bad one would show in the files.
        {"an empty path", Sound().Entry("", 0, 1, 1).Piece(0, "L").Finish(2)},
        {"a path leaving the folder", Sound().Entry("../outside.dat", 0, 1, 1).Piece(0, "L").Finish(2)},
        {"a path leaving through a subfolder",
         Sound().Entry("EXPIMP/../../outside.dat", 0, 1, 1).Piece(0, "L").Finish(2)},
        {"a path from the root", Sound().Entry(m_root + "/outside.dat", 0, 1, 1).Piece(0, "L").Finish(2)},
        {"a path with a zero byte", Sound().Entry(std::string("players.dat\0x", 13), 40, 40, 1).Piece(0, "P").Finish(2)},
        {"a path naming the journal", Sound().Entry("JOURNAL.DAT", 0, 1, 1).Piece(0, "L").Finish(2)},
        {"kept bytes beyond the new length", CHandJournal().Entry("league.dat", 10, 5, 0).Finish(1)},
        {"a piece beyond the new length", CHandJournal().Entry("league.dat", 10, 10, 1).Piece(8, "LLLL").Finish(1)},
        {"a negative piece offset", CHandJournal().Entry("league.dat", 10, 10, 1).Piece(-1, "L").Finish(1)},
        {"bytes after the last entry", CHandJournal().Entry("league.dat", 10, 10, 1).Piece(0, "L").Text("??").Finish(1)},
    };
    for (const CCase& damage : cases) {
        Restore(before);
        PutOnDisk(JOURNAL_FILE, damage.m_bytes);
        EXPECT_TRUE(RecoverLeague(g_programFolder + g_leagueName)) << damage.m_what;
        EXPECT_EQ(Image(), before) << damage.m_what;
        EXPECT_FALSE(OnDisk(JOURNAL_FILE)) << damage.m_what;
        EXPECT_FALSE(fs::exists(m_root + "/outside.dat")) << damage.m_what;
    }

    // The same hand, with entries that hold together, is applied: the cases above fail on their
    // one fault and nothing else.
    Restore(before);
    PutOnDisk(JOURNAL_FILE, CHandJournal()
                                .Entry("league.dat", 10, 12, 2)
                                .Piece(0, "L")
                                .Piece(10, "++")
                                .Entry("EXPIMP/new.txt", 0, 3, 1)
                                .Piece(0, "new")
                                .Finish(2));
    EXPECT_TRUE(RecoverLeague(g_programFolder + g_leagueName));
    CFolderImage after = before;
    after["league.dat"] = "L" + std::string(9, 'l') + "++";
    after["EXPIMP/new.txt"] = "new";
    EXPECT_EQ(Image(), after);
    EXPECT_FALSE(OnDisk(JOURNAL_FILE));
}

namespace {

// How far the records of a journal of several saves reach (zero bytes may follow them).
size_t RecordsLength(const std::string& journal) {
    size_t at = 0;
    while (journal.size() - at >= 28 && journal.compare(at, 8, "QUAVJNL2") == 0) {
        int64_t length = 0;
        std::memcpy(&length, journal.data() + at + 20, sizeof length);
        at += size_t(length);
    }
    return at;
}

}  // namespace

// Saves finished beside the game share one journal, a record each, until their files are
// flushed: a kill may leave the files as any of those saves had them, and the journal of the
// last one still brings back its files; a record cut short brings back the save before it.
TEST_F(LeagueSave, AJournalOfSeveralSavesBringsBackTheLastOverFilesOfAnyEarlierOne) {
    PutOnDisk("players.dat", std::string(40, 'p'));
    std::vector<CFolderImage> images{Image()};  // before any save, then after each
    std::vector<std::string> journals{""};
    {
        struct CBackground {
            CBackground() { FinishSavesInBackground(true); }
            ~CBackground() { FinishSavesInBackground(false); }
        } background;
        for (int save = 0; save < 8; ++save) {
            CLeagueSave step;
            const std::string mark = "s" + std::to_string(save);
            ASSERT_TRUE(WriteRecordAt(LeagueFilePath("players.dat"), save % 5, mark.data(), 2));
            Append(LeagueFilePath("news.txt"), (mark + "\n").c_str());
            Append(LeagueFilePath(("EXPIMP\\box" + std::to_string(save) + ".txt").c_str()), mark.c_str());
            if (save > 0) DeleteFileAt(LeagueFilePath(("EXPIMP\\box" + std::to_string(save - 1) + ".txt").c_str()));
            ASSERT_TRUE(step.Commit());
            images.push_back(Image());
            journals.push_back(Disk(JOURNAL_FILE));
            // Each save's record follows those before it.
            const size_t before = RecordsLength(journals[save]);
            ASSERT_EQ(journals.back().compare(0, before, journals[save], 0, before), 0) << save;
            ASSERT_GT(RecordsLength(journals.back()), before) << save;
        }
    }
    EXPECT_FALSE(OnDisk(JOURNAL_FILE));
    for (size_t last = 1; last < journals.size(); ++last)
        for (size_t files = 0; files <= last; ++files) {
            Restore(images[files]);
            PutOnDisk(JOURNAL_FILE, journals[last]);
            ASSERT_TRUE(RecoverLeague(g_programFolder + g_leagueName));
            EXPECT_EQ(Image(), images[last]) << "journal of save " << last << ", files of " << files;
            EXPECT_FALSE(OnDisk(JOURNAL_FILE));
            if (files == last) continue;
            const std::string& before = journals[last - 1];
            Restore(images[files]);
            PutOnDisk(JOURNAL_FILE, journals[last].substr(0, (RecordsLength(before) + RecordsLength(journals[last])) / 2));
            ASSERT_TRUE(RecoverLeague(g_programFolder + g_leagueName));
            EXPECT_EQ(Image(), images[last - 1]) << "save " << last << " cut short, files of " << files;
        }
}

// Once the files of its saves are flushed the journal starts again from its start under a new
// generation, writing over the records before: a recovery takes the records from the first for
// as long as each is whole and numbered next in the same generation, whatever lies after.
TEST_F(LeagueSave, AJournalIsReadUpToItsFirstRecordOutOfLine) {
    struct CCase {
        const char* m_what;
        std::vector<std::pair<uint64_t, uint32_t>> m_records;  // generation and number, each marking its byte
        std::string m_tail;                                     // bytes after the records
        const char* m_players;                                  // what the file holds after
    };
    const CCase cases[] = {
        {"three in line", {{1, 0}, {1, 1}, {1, 2}}, "", "ABCdefgh"},
        {"a record of another generation after", {{2, 0}, {1, 1}, {2, 2}}, "", "Abcdefgh"},
        {"a number skipped", {{1, 0}, {1, 2}}, "", "Abcdefgh"},
        {"not starting at its first record", {{1, 1}, {1, 2}}, "", "abcdefgh"},
        {"zero bytes after", {{5, 0}, {5, 1}}, std::string(40, '\0'), "ABcdefgh"},
        {"a record cut short after", {{3, 0}, {3, 1}}, "QUAVJNL2", "ABcdefgh"},
    };
    for (const CCase& test : cases) {
        Restore({{"players.dat", "abcdefgh"}});
        std::string journal;
        for (size_t n = 0; n < test.m_records.size(); ++n) {
            const auto [generation, number] = test.m_records[n];
            CHandJournal record;
            record.m_body = "QUAVJNL2";
            record.Put(generation).Put(number).Put(int64_t(0));
            record.Entry("players.dat", 8, 8, 1).Piece(int64_t(n), std::string(1, char('A' + n)));
            journal += record.FinishRecord(1);
        }
        journal += test.m_tail;
        PutOnDisk(JOURNAL_FILE, journal);
        EXPECT_TRUE(RecoverLeague(g_programFolder + g_leagueName)) << test.m_what;
        EXPECT_EQ(Disk("players.dat"), test.m_players) << test.m_what;
        EXPECT_FALSE(OnDisk(JOURNAL_FILE)) << test.m_what;
    }
}

// The pieces of a file a save changed reach it in a write for each stretch of pieces close
// together, with the file's own bytes between them; whatever the pieces (next to each other,
// overlapping, out of their order, close or far apart, past the file's end, in a file cut
// shorter, grown or made), the file ends as writing each piece in its order leaves it: after the
// save's commit, and after a journal of them is applied at start-up over the file as it was,
// as it is to be, or as a kill left it half written.
TEST_F(LeagueSave, PiecesWrittenTogetherLeaveTheFileAsWrittenOneByOne) {
    constexpr int64_t B = CHeldFile::kDiskBlock;
    constexpr int64_t kAll = -1;  // the file kept whole
    constexpr int64_t kNone = -1;  // no file before
    struct CWrite {
        int64_t m_offset;
        int64_t m_size;
    };
    struct CCase {
        const char* m_what;
        int64_t m_before;  // the file's length, or kNone
        int64_t m_keep;    // what is kept of it, or kAll
        int64_t m_length;  // the new length; 0 for as far as the writes reach
        std::vector<CWrite> m_writes;
    };
    std::vector<CWrite> manyClose;
    for (int64_t at = 100; at < CHeldFile::kLongestWrite + 3 * B; at += B + 100) manyClose.push_back({at, 40});
    // Runs of hundreds of small pieces in one write, and a journal record longer than the
    // journal's buffer made of small pieces.
    constexpr int64_t kManySmallLength = CHeldFile::kLongestWrite + CHeldFile::kLongestWrite / 4;
    std::vector<CWrite> manySmall;
    for (int64_t at = 100; at + 64 < kManySmallLength; at += 1000) manySmall.push_back({at, 64});
    const CCase cases[] = {
        {"one piece", 20000, kAll, 0, {{100, 10}}},
        {"next to each other", 20000, kAll, 0, {{100, 50}, {150, 50}}},
        {"overlapping, the later over the earlier", 20000, kAll, 0, {{100, 80}, {140, 80}, {120, 40}}},
        {"out of their order", 20000, kAll, 0, {{5000, 30}, {100, 30}, {2000, 30}}},
        {"in the block after the last one's", 20000, kAll, 0, {{100, 10}, {B + 50, 10}}},
        {"a whole block between", 20000, kAll, 0, {{100, 10}, {2 * B + 50, 10}}},
        {"from a block's end to the next block's end", 20000, kAll, 0, {{B - 10, 10}, {2 * B - 1, 1}}},
        {"from a block's end past the next block", 20000, kAll, 0, {{B - 10, 10}, {2 * B, 10}}},
        // A long file is compared with the disk through a mapping the save keeps.
        {"in the block after the last one's, a long file", 200000, kAll, 0, {{100, 10}, {B + 50, 10}}},
        {"a whole block between, a long file", 200000, kAll, 0, {{100, 10}, {2 * B + 50, 10}}},
        {"inside and past the end of a long file, close", 200000, kAll, 0, {{199000, 10}, {200100, 10}}},
        {"a long file emptied", 200000, 0, 0, {{100, 10}, {300, 10}}},
        {"close and apart by turns", 40000, kAll, 0, {{0, 64}, {2000, 64}, {9000, 64}, {9100, 64}, {30000, 64}}},
        {"close together further than one write reaches", CHeldFile::kLongestWrite + 4 * B, kAll, 0, manyClose},
        {"many small pieces close together, a long file", kManySmallLength, kAll, 0, manySmall},
        {"close and apart by turns, a long file", 200000, kAll, 0, {{0, 64}, {2000, 64}, {9000, 64}, {9100, 64}, {30000, 64}}},
        {"close, the last past the end of a long file", 200000, kAll, 0, {{196000, 64}, {199990, 20}, {203000, 10}}},
        {"past the end", 1000, kAll, 0, {{3000, 100}}},
        {"over the end", 1000, kAll, 0, {{900, 200}}},
        {"one inside and one past the end, close", 1000, kAll, 0, {{500, 10}, {1500, 10}}},
        {"past the end, close, out of their order", 1000, kAll, 0, {{2500, 10}, {1500, 10}, {3000, 5}}},
        {"a new file", kNone, kAll, 0, {{0, 100}, {2000, 100}}},
        {"a new file, its start left out", kNone, kAll, 0, {{300, 10}, {100, 10}}},
        {"an emptied file", 5000, 0, 0, {{100, 10}, {300, 10}}},
        {"a file cut shorter, written across the cut", 5000, 2000, 2500, {{1900, 50}, {2100, 50}}},
        {"a file lengthened past the pieces", 1000, kAll, 3000, {{900, 10}, {1200, 10}}},
        {"a file cut shorter than its pieces reached", 5000, 1000, 0, {{800, 10}, {4000, 10}}},
        // Written over whole from what is kept: the file is not cut first, its length is set last.
        {"an emptied file written whole again, shorter", 5000, 0, 0, {{0, 3000}}},
        {"an emptied file written whole again, longer", 5000, 0, 0, {{0, 4000}, {4000, 3000}}},
        {"an emptied file written whole again, as long, out of order", 5000, 0, 0, {{2500, 2500}, {0, 2600}}},
        {"an emptied file written whole but for a gap", 5000, 0, 0, {{0, 1000}, {1200, 2000}}},
        {"an emptied file written whole but for its start", 5000, 0, 0, {{10, 4000}}},
        {"a file cut shorter, the rest written whole", 5000, 2000, 3000, {{2000, 1000}}},
        {"a file cut shorter, the rest written whole but its last byte", 5000, 2000, 3001, {{2000, 1000}}},
        {"a long file emptied and written whole again", 200000, 0, 0, {{0, 150000}, {150000, 10000}}},
        {"an emptied file left empty", 9000, 0, 0, {}},
        {"an emptied file written whole again, shorter within its last block", 5000, 0, 0, {{0, 4500}}},
    };
    const auto oldBytes = [](int64_t size) {
        std::string bytes(size_t(std::max<int64_t>(size, 0)), '\0');
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = char('a' + i % 23);
        return bytes;
    };
    // Each write's bytes, different from every other write's and from the file's.
    const auto written = [](size_t n, const CWrite& write) {
        std::string bytes(size_t(write.m_size), char('A' + n % 26));
        bytes[0] = char('0' + n % 10);
        return bytes;
    };
    for (const CCase& test : cases) {
        const std::string old = oldBytes(test.m_before);
        const int64_t keep = test.m_keep == kAll ? int64_t(old.size()) : test.m_keep;
        // The file as writing each piece in its order leaves it.
        std::string expected = old.substr(0, size_t(keep));
        for (size_t n = 0; n < test.m_writes.size(); ++n) {
            const CWrite& write = test.m_writes[n];
            if (expected.size() < size_t(write.m_offset + write.m_size)) expected.resize(size_t(write.m_offset + write.m_size));
            expected.replace(size_t(write.m_offset), size_t(write.m_size), written(n, write));
        }
        if (test.m_length != 0) expected.resize(size_t(test.m_length));
        const auto restore = [&](const std::string* bytes) {
            fs::remove(Folder() + "/players.dat");
            if (bytes) PutOnDisk("players.dat", *bytes);
        };
        const std::string* before = test.m_before == kNone ? nullptr : &old;
        // Files of the folder other than the players' file and the file a blocked save makes.
        const auto strays = [&] {
            const CFolderImage image = Image();
            return image.size() - image.count("players.dat") - image.count("blocked.dat");
        };
        // Half written: the start as it is to be, the rest as it was.
        const size_t cut = std::min(old.size(), expected.size()) / 2;
        const std::string half = expected.substr(0, cut) + old.substr(std::min(cut, old.size()));
        const auto recoverOver = [&](const std::string& journal, const char* how) {
            for (const std::string* start : std::initializer_list<const std::string*>{before, &expected, &half}) {
                restore(start);
                PutOnDisk(JOURNAL_FILE, journal);
                EXPECT_TRUE(RecoverLeague(g_programFolder + g_leagueName)) << test.m_what << how;
                EXPECT_TRUE(Disk("players.dat") == expected) << test.m_what << how;
                EXPECT_FALSE(OnDisk(JOURNAL_FILE)) << test.m_what << how;
                EXPECT_EQ(strays(), 0u) << test.m_what << how;
            }
        };

        // The pieces as they are, in one entry of a journal.
        CHandJournal hand;
        hand.Entry("players.dat", keep, int64_t(expected.size()), uint32_t(test.m_writes.size()));
        for (size_t n = 0; n < test.m_writes.size(); ++n) hand.Piece(test.m_writes[n].m_offset, written(n, test.m_writes[n]));
        recoverOver(hand.Finish(1), ", from a journal");

        // The same writes through a save, which keeps its own pieces of them; a save can keep the
        // whole file or none of it, and writes no further than it reaches.
        if (test.m_length != 0 || (keep != 0 && keep != int64_t(old.size()))) continue;
        const auto save = [&](bool blocked) {
            CLeagueSave step;
            CFile file;
            const unsigned mode = CFile::modeReadWrite | CFile::modeCreate | CFile::typeBinary;
            ASSERT_TRUE(file.Open(LeagueFilePath("players.dat"), keep == 0 ? mode : mode | CFile::modeNoTruncate));
            for (size_t n = 0; n < test.m_writes.size(); ++n) {
                const std::string bytes = written(n, test.m_writes[n]);
                file.Seek(test.m_writes[n].m_offset, CFile::begin);
                ASSERT_TRUE(file.Write(bytes.data(), unsigned(bytes.size())));
            }
            file.Close();
            if (!blocked) return;
            Append(LeagueFilePath("blocked.dat"), "new file");
            ASSERT_EQ(::mkdir((Folder() + "/blocked.dat").c_str(), 0755), 0);
            EXPECT_FALSE(step.Commit());
        };
        restore(before);
        save(false);
        EXPECT_TRUE(Disk("players.dat") == expected) << test.m_what << ", saved";
        EXPECT_FALSE(OnDisk(JOURNAL_FILE)) << test.m_what;
        EXPECT_EQ(strays(), 0u) << test.m_what << ", saved";
        restore(before);
        save(true);
        ASSERT_TRUE(OnDisk(JOURNAL_FILE)) << test.m_what;
        const std::string journal = Disk(JOURNAL_FILE);
        fs::remove(Folder() + "/blocked.dat");
        recoverOver(journal, ", from a save's journal");
        fs::remove(Folder() + "/blocked.dat");  // made by the recovery
    }
}

// Records handed to a save together (a club's players written back after a game) are compared
// with the disk straight from the caller's bytes, and kept as one write of them all would keep
// them: changed blocks either side of the border of two records back to back join when they lie
// at most the joined gap apart. Records not back to back and one past the file's end are each
// kept as written alone; a record the save holds already is compared with it as the save holds
// it, its changed blocks joining those of its neighbour. Whatever the pieces, the commit and a
// recovery from the journal leave the file as writing each record in its order does; so they do
// for a short file, read from the disk, and for a long one, compared through a mapping.
TEST_F(LeagueSave, RecordsWrittenTogetherJoinTheirChangedBlocksAcrossTheirBorders) {
    constexpr auto kBlock = int64_t(CHeldFile::kBlock);
    constexpr auto kGap = int64_t(CHeldFile::kJoinedGap);
    constexpr int kRecords = 7;  // in the file
    struct CWrite {
        int m_record;
        std::vector<int64_t> m_bytes;  // changed, inside the record
    };
    using CPieces = std::vector<std::pair<int64_t, uint32_t>>;
    struct CCase {
        const char* m_what;
        std::vector<CWrite> m_held;    // written alone before, in the same save
        std::vector<CWrite> m_writes;  // handed over together, in their order
        std::function<CPieces(int64_t)> m_pieces;  // what the journal keeps, for a record size
    };
    // A record's last block is short: it starts at Short(R).
    const auto Short = [&](int64_t R) { return R / kBlock * kBlock; };
    const auto tail = [&](int64_t R) { return uint32_t(R - Short(R)); };
    const CCase cases[] = {
        {"the end of a record and the start of the next",
         {},
         {{1, {-1}}, {2, {0}}},
         [&](int64_t R) { return CPieces{{R + Short(R), tail(R) + uint32_t(kBlock)}}; }},
        {"the end of a record and a block of the next the gap away",
         {},
         {{1, {-1}}, {2, {kGap}}},
         [&](int64_t R) { return CPieces{{R + Short(R), tail(R) + uint32_t(kGap + kBlock)}}; }},
        {"the end of a record and a block of the next a block more than the gap away",
         {},
         {{1, {-1}}, {2, {kGap + kBlock}}},
         [&](int64_t R) { return CPieces{{R + Short(R), tail(R)}, {2 * R + kGap + kBlock, uint32_t(kBlock)}}; }},
        {"three records, each changed at its borders",
         {},
         {{1, {-1}}, {2, {0, -1}}, {3, {0}}},
         [&](int64_t R) {
             return CPieces{{R + Short(R), tail(R) + uint32_t(kBlock)}, {2 * R + Short(R), tail(R) + uint32_t(kBlock)}};
         }},
        {"an unchanged record between two changed ones",
         {},
         {{1, {-1}}, {2, {}}, {3, {0}}},
         [&](int64_t R) { return CPieces{{R + Short(R), tail(R)}, {3 * R, uint32_t(kBlock)}}; }},
        {"records that are not back to back",
         {},
         {{1, {-1}}, {3, {0}}},
         [&](int64_t R) { return CPieces{{R + Short(R), tail(R)}, {3 * R, uint32_t(kBlock)}}; }},
        {"the later record handed over first",
         {},
         {{2, {0}}, {1, {-1}}},
         [&](int64_t R) { return CPieces{{R + Short(R), tail(R)}, {2 * R, uint32_t(kBlock)}}; }},
        {"nothing changed", {}, {{1, {}}, {2, {}}}, [](int64_t) { return CPieces{}; }},
        {"a record the save holds already, then its neighbour",
         {{1, {100}}},
         {{1, {100, -1}}, {2, {0}}},
         [&](int64_t R) { return CPieces{{R + kBlock, uint32_t(kBlock)}, {R + Short(R), tail(R) + uint32_t(kBlock)}}; }},
        {"the last record and one past the file's end",
         {},
         {{kRecords - 1, {-1}}, {kRecords, {0}}},
         [&](int64_t R) { return CPieces{{(kRecords - 1) * R + Short(R), tail(R) + uint32_t(R)}}; }},
    };
    // 3000-byte records make a short file, read; 10000-byte ones a long file, mapped.
    for (const int64_t R : {int64_t(3000), int64_t(10000)}) {
        std::string old(size_t(kRecords * R), '\0');
        for (size_t i = 0; i < old.size(); ++i) old[i] = char('a' + i % 23);
        for (const CCase& test : cases) {
            const std::string what = std::string(test.m_what) + ", records of " + std::to_string(R);
            // The records as the case leaves them, each write changing the record as written last.
            std::string expected = old;
            const auto change = [&](const CWrite& write) {
                if (expected.size() < size_t((write.m_record + 1) * R)) expected.resize(size_t((write.m_record + 1) * R), 'x');
                std::string record = expected.substr(size_t(write.m_record * R), size_t(R));
                for (int64_t at : write.m_bytes) record[size_t(at < 0 ? R + at : at)] ^= 0x20;
                expected.replace(size_t(write.m_record * R), size_t(R), record);
                return record;
            };
            std::vector<std::string> held, written;
            for (const CWrite& write : test.m_held) held.push_back(change(write));
            for (const CWrite& write : test.m_writes) written.push_back(change(write));
            const auto save = [&](bool blocked) {
                CLeagueSave step;
                for (size_t n = 0; n < held.size(); ++n)
                    ASSERT_TRUE(WriteRecordAt(LeagueFilePath("players.dat"), test.m_held[n].m_record, held[n].data(), unsigned(R)));
                CFile file;
                ASSERT_TRUE(file.Open(LeagueFilePath("players.dat"), CFile::modeCreate | CFile::modeNoTruncate |
                                                                        CFile::modeWrite | CFile::typeBinary));
                std::vector<CFile::CPiece> pieces;
                for (size_t n = 0; n < written.size(); ++n)
                    pieces.push_back({test.m_writes[n].m_record * R, written[n].data(), unsigned(R)});
                EXPECT_TRUE(file.WritePieces(pieces)) << what;
                // The stream stands after the last record.
                EXPECT_EQ(file.Seek(0, CFile::current), pieces.back().m_offset + R) << what;
                file.Close();
                EXPECT_TRUE(Read(LeagueFilePath("players.dat")) == expected) << what;
                if (blocked) FailCommit(step);
            };
            PutOnDisk("players.dat", old);
            save(false);
            EXPECT_TRUE(Disk("players.dat") == expected) << what;
            EXPECT_FALSE(OnDisk(JOURNAL_FILE)) << what;

            PutOnDisk("players.dat", old);
            save(true);
            ASSERT_TRUE(OnDisk(JOURNAL_FILE)) << what;
            const std::string journal = Disk(JOURNAL_FILE);
            EXPECT_EQ(PiecesOf(journal, "players.dat"), test.m_pieces(R)) << what;
            fs::remove(Folder() + "/blocked.dat");
            for (const std::string& before : {old, expected}) {
                PutOnDisk("players.dat", before);
                PutOnDisk(JOURNAL_FILE, journal);
                EXPECT_TRUE(RecoverLeague(g_programFolder + g_leagueName)) << what;
                EXPECT_TRUE(Disk("players.dat") == expected) << what;
                EXPECT_FALSE(OnDisk(JOURNAL_FILE)) << what;
            }
            fs::remove(Folder() + "/blocked.dat");  // made by the recovery
        }
    }
}

// A file the save found missing is made when the save ends, whatever became of its place
// meanwhile: its folder removed (made again), or another program's file made under its name
// (the save's bytes replace it). A file removed and written again in one save is the save's too.
TEST_F(LeagueSave, AFileTheSaveMadeHasItsBytesWhateverBecameOfItsPlaceMeanwhile) {
    struct CCase {
        const char* m_what;
        const char* m_path;  // inside the league folder
        std::function<void()> m_before;   // before the save
        std::function<void()> m_meanwhile;  // after the save's first line
        const char* m_bytes;                // what the file ends with
    };
    const CCase cases[] = {
        {"its folder removed", "BOX/made.txt", [&] { fs::create_directories(Folder() + "/BOX"); },
         [&] { fs::remove_all(Folder() + "/BOX"); }, "line one\nline two\n"},
        {"its folders removed", "BOX/OLD/made.txt", [&] { fs::create_directories(Folder() + "/BOX/OLD"); },
         [&] { fs::remove_all(Folder() + "/BOX"); }, "line one\nline two\n"},
        {"another file made in its place", "made.txt", [] {},
         [&] { PutOnDisk("made.txt", "another program's longer text\n"); }, "line one\nline two\n"},
        {"removed by the save and made again", "made.txt", [&] { PutOnDisk("made.txt", "old text, longer\n"); },
         [] { EXPECT_TRUE(DeleteFileAt(LeagueFilePath("made.txt"))); }, "line two\n"},
    };
    for (const CCase& test : cases) {
        fs::remove_all(Folder() + "/BOX");
        fs::remove(Folder() + "/made.txt");
        test.m_before();
        {
            CLeagueSave save;
            std::string path = test.m_path;
            std::replace(path.begin(), path.end(), '/', '\\');
            Append(LeagueFilePath(path.c_str()), "line one\n");
            test.m_meanwhile();
            Append(LeagueFilePath(path.c_str()), "line two\n");
            EXPECT_TRUE(save.Commit()) << test.m_what;
        }
        EXPECT_EQ(Disk(test.m_path), test.m_bytes) << test.m_what;
        EXPECT_FALSE(OnDisk(JOURNAL_FILE)) << test.m_what;
    }
}

namespace {

// A save of some 10 MB of new box scores (a run of days' worth): save number s writes s into
// players.dat, makes its own box scores and removes those of the save before.
constexpr int kNewBoxScores = 40;
constexpr size_t kNewBoxScoreSize = 256 * 1024;

std::string NewBoxScoreName(int save, int n) { return "BOX/box" + std::to_string(save * 100 + n) + ".txt"; }
std::string NewBoxScore(int save, int n) {
    std::string bytes = "save " + std::to_string(save) + ", box score " + std::to_string(n) + "\n";
    bytes.resize(kNewBoxScoreSize, char('a' + (save + n) % 26));
    return bytes;
}
std::string GamePath(const std::string& inside) {
    std::string path = inside;
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

void WriteSaveOfNewBoxScores(int save) {
    const std::string stamp = "save" + std::to_string(save % 10000 + 10000);
    ASSERT_TRUE(WriteRecordAt(LeagueFilePath("players.dat"), 0, stamp.data(), unsigned(stamp.size())));
    for (int n = 0; n < kNewBoxScores; ++n) {
        FILE* file = OpenTextFile(LeagueFilePath(GamePath(NewBoxScoreName(save, n)).c_str()), "wb");
        ASSERT_NE(file, nullptr);
        const std::string bytes = NewBoxScore(save, n);
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
        DeleteFileAt(LeagueFilePath(GamePath(NewBoxScoreName(save - 1, n)).c_str()));
    }
}

// The league folder as save number s leaves it, over an image of its other files.
CFolderImage ImageOfSave(CFolderImage image, int save) {
    for (auto it = image.begin(); it != image.end();)
        it = it->first.rfind("BOX/", 0) == 0 ? image.erase(it) : std::next(it);
    image["players.dat"].replace(0, 9, "save" + std::to_string(save % 10000 + 10000));
    for (int n = 0; n < kNewBoxScores; ++n) image[NewBoxScoreName(save, n)] = NewBoxScore(save, n);
    return image;
}

}  // namespace

// A save that makes many megabytes of new files writes them in their places, flushed before its
// record is sealed and anything else of it reaches the files: a kill at any point before the seal
// takes the whole save back, its new files with it, and one after it finishes the save.
TEST_F(LeagueSave, AKillAnywhereInASaveOfManyNewFilesLeavesItWholeOrNotAtAll) {
    ASSERT_TRUE(MakeFolder(LeagueFilePath("BOX")));
    PutOnDisk("players.dat", std::string(64, 'p'));
    PutOnDisk("league.dat", std::string(16, 'l'));
    const CFolderImage before = Image();
    const CFolderImage after = ImageOfSave(before, 1);
    {
        CLeagueSave save;
        WriteSaveOfNewBoxScores(1);
        // players.dat cannot be changed: the journal stays as a kill after the seal leaves it.
        fs::remove(Folder() + "/players.dat");
        ASSERT_EQ(::mkdir((Folder() + "/players.dat").c_str(), 0755), 0);
        EXPECT_FALSE(save.Commit());
    }
    EXPECT_TRUE(TakeSaveFailure().m_journalKept);
    fs::remove(Folder() + "/players.dat");
    const std::string journal = Disk(JOURNAL_FILE);
    ASSERT_EQ(journal.compare(0, 8, "QUAVJNL3"), 0);
    // The new files are in the folder; the record holds their names, not their bytes.
    ASSERT_LT(journal.size(), kNewBoxScoreSize);
    for (int n = 0; n < kNewBoxScores; ++n) ASSERT_EQ(Disk(NewBoxScoreName(1, n)), NewBoxScore(1, n)) << n;
    const std::string record = journal.substr(0, journal.size() - 20);
    std::string sealOfAnother = journal;
    sealOfAnother[sealOfAnother.size() - 4] ^= 1;

    CFolderImage halfWritten = before;
    for (int n = 0; n < kNewBoxScores / 2; ++n) halfWritten[NewBoxScoreName(1, n)] = NewBoxScore(1, n);
    halfWritten[NewBoxScoreName(1, kNewBoxScores / 2)] = NewBoxScore(1, kNewBoxScores / 2).substr(0, 1000);
    CFolderImage newFilesWritten = before;
    for (int n = 0; n < kNewBoxScores; ++n) newFilesWritten[NewBoxScoreName(1, n)] = NewBoxScore(1, n);
    struct CCase {
        const char* m_what;
        const CFolderImage& m_files;
        std::string m_journal;
        const CFolderImage& m_expected;
    };
    const CCase cases[] = {
        {"during its record", before, record.substr(0, record.size() / 2), before},
        {"before its new files", before, record, before},
        {"with its new files half written", halfWritten, record, before},
        {"with its new files written, before its seal", newFilesWritten, record, before},
        {"with the seal of another record after it", newFilesWritten, sealOfAnother, before},
        {"after its seal", newFilesWritten, journal, after},
        {"with its other files changed", after, journal, after},
    };
    for (const CCase& test : cases) {
        Restore(test.m_files);
        fs::create_directories(Folder() + "/BOX");
        PutOnDisk(JOURNAL_FILE, test.m_journal);
        EXPECT_TRUE(RecoverLeague(g_programFolder + g_leagueName)) << test.m_what;
        EXPECT_TRUE(Image() == test.m_expected) << test.m_what;
        EXPECT_FALSE(OnDisk(JOURNAL_FILE)) << test.m_what;
    }
}

// A save whose new files cannot all be written in their places (the disk full, a folder in the
// place of one) is taken back whole before anything else of it reaches the files: its new files
// and its journal go, the game reads what it read before the save, and the next save is made.
TEST_F(LeagueSave, ASaveWhoseNewFilesCannotAllBeWrittenIsTakenBackWhole) {
    struct CCase {
        const char* m_what;
        int m_error;
        bool m_diskFull;
    };
    const CCase cases[] = {{"the disk full", EFBIG, true}, {"a folder in the place of one", EISDIR, false}};
    for (const CCase& test : cases) {
        Restore({{"players.dat", std::string(64, 'p')}});
        fs::create_directories(Folder() + "/BOX");
        const CFolderImage before = Image();
        {
            CLeagueSave save;
            WriteSaveOfNewBoxScores(1);
            if (!test.m_diskFull) {
                ASSERT_EQ(::mkdir((Folder() + "/" + NewBoxScoreName(1, 7)).c_str(), 0755), 0);
            }
            std::optional<CFileSizeLimit> full;
            if (test.m_diskFull) full.emplace(kNewBoxScoreSize / 2);
            EXPECT_FALSE(save.Commit()) << test.m_what;
        }
        const CSaveFailure failure = TakeSaveFailure();
        EXPECT_EQ(failure.m_error, test.m_error) << test.m_what;
        EXPECT_FALSE(failure.m_journalKept) << test.m_what;
        EXPECT_TRUE(Image() == before) << test.m_what;
        EXPECT_FALSE(OnDisk(JOURNAL_FILE)) << test.m_what;
        EXPECT_EQ(Read(LeagueFilePath("players.dat")), std::string(64, 'p')) << test.m_what;
        EXPECT_EQ(Read(LeagueFilePath(GamePath(NewBoxScoreName(1, 0)).c_str())), "(none)") << test.m_what;

        fs::remove_all(Folder() + "/" + NewBoxScoreName(1, 7));
        {
            CLeagueSave save;
            WriteSaveOfNewBoxScores(1);
            EXPECT_TRUE(save.Commit()) << test.m_what;
        }
        EXPECT_TRUE(Image() == ImageOfSave(before, 1)) << test.m_what;
        EXPECT_EQ(Read(LeagueFilePath(GamePath(NewBoxScoreName(1, 0)).c_str())), NewBoxScore(1, 0)) << test.m_what;
    }
}

// A child process makes saves of many new files one after the other and is ended by a timer at a
// seeded random moment, as a kill or a power cut would end the game: after each kill the league
// folder holds one save whole, its number in players.dat and its box scores, nothing of another.
TEST_F(LeagueSave, NoKillDuringSavesOfManyNewFilesLeavesOneHalfMade) {
    constexpr int kKills = 8;
    constexpr int kLongestLifeMicroseconds = 300000;
    ASSERT_TRUE(MakeFolder(LeagueFilePath("BOX")));
    PutOnDisk("players.dat", std::string(64, 'p'));
    CFolderImage image = ImageOfSave(Image(), 0);
    Restore(image);
    fs::create_directories(Folder() + "/BOX");
    int save = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        std::fflush(nullptr);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::mt19937 draw(20261215u + unsigned(kill));
            ::signal(SIGALRM, SIG_DFL);
            itimerval life{};
            life.it_value.tv_usec = static_cast<suseconds_t>(draw() % kLongestLifeMicroseconds + 1);
            ::setitimer(ITIMER_REAL, &life, nullptr);
            for (int next = save + 1;; ++next) {
                CLeagueSave step;
                WriteSaveOfNewBoxScores(next);
            }
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "kill " << kill;
        ASSERT_TRUE(RecoverLeague(g_programFolder + g_leagueName)) << "kill " << kill;
        EXPECT_FALSE(OnDisk(JOURNAL_FILE)) << "kill " << kill;
        const std::string stamp = Disk("players.dat").substr(0, 9);
        ASSERT_EQ(stamp.compare(0, 4, "save"), 0) << "kill " << kill;
        const int saved = std::stoi(stamp.substr(4)) - 10000;
        ASSERT_GE(saved, save) << "kill " << kill;
        save = saved;
        EXPECT_TRUE(Image() == ImageOfSave(image, save)) << "kill " << kill << ", save " << save;
    }
}
