#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <string>

#include "platform/File.h"
#include "platform/Paths.h"
#include "TempFolder.h"

namespace {

class Paths : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(m_temp.Path().empty()); }
    // Another program at work in a folder: it makes or removes an entry behind the game's back.
    // The folder's time is then set to one of its own, so that the change shows even where the
    // file system keeps coarse times.
    void Outside(const std::string& folder, const std::string& name, bool make) {
        const std::string path = m_root + "/" + folder + "/" + name;
        if (make)
            ::close(::open(path.c_str(), O_CREAT | O_WRONLY, 0644));
        else
            ::unlink(path.c_str());
        MarkChanged(folder);
    }
    // Sets the folder's time to one of its own after another program's change.
    void MarkChanged(const std::string& folder) {
        const timespec times[2] = {{1000000 + ++m_tick, 0}, {1000000 + m_tick, 0}};
        ::utimensat(AT_FDCWD, (m_root + "/" + folder).c_str(), times, 0);
    }
    void MakeThrough(const std::string& path) {
        CFile file;
        ASSERT_TRUE(file.Open((m_root + "/" + path).c_str(), CFile::modeCreate | CFile::modeWrite));
    }
    std::string Resolve(const std::string& path) const {
        const std::string resolved = ResolvePath((m_root + "/" + path).c_str());
        return resolved.substr(m_root.size() + 1);
    }

    CTempFolder m_temp;
    const std::string m_root = m_temp.Path().substr(0, m_temp.Path().size() - 1);
    int m_tick = 0;
};

// What the lookup must give: each part of the path matched against its folder read afresh.
std::string ReadEveryFolder(const std::string& root, const std::string& path) {
    std::string result;
    size_t pos = 0;
    bool found = true;
    while (pos <= path.size()) {
        const size_t slash = path.find('/', pos);
        const std::string part = path.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
        std::string match = part;
        const std::string folder = root + "/" + result;
        struct stat info;
        if (found && ::stat((folder + part).c_str(), &info) != 0) {
            found = false;
            if (DIR* dir = ::opendir(folder.c_str())) {
                while (dirent* entry = ::readdir(dir))
                    if (!found && strcasecmp(entry->d_name, part.c_str()) == 0) {
                        match = entry->d_name;
                        found = true;
                    }
                ::closedir(dir);
            }
        }
        result += match;
        if (slash == std::string::npos) break;
        result += '/';
        pos = slash + 1;
    }
    return result;
}

TEST_F(Paths, FindEveryPartInAnyCaseAndKeepTheGivenSpellingOfWhatIsMissing) {
    ASSERT_TRUE(MakeFolder((m_root + "/car2000.lg").c_str()));
    ASSERT_TRUE(MakeFolder((m_root + "/CAR2000.LG/Box").c_str()));
    MakeThrough("car2000.lg/teams.dat");
    MakeThrough("car2000.lg/Box/box12.txt");

    EXPECT_EQ(Resolve("CAR2000.LG\\Teams.dat"), "car2000.lg/teams.dat");
    EXPECT_EQ(Resolve("Car2000.lg/BOX/BOX12.TXT"), "car2000.lg/Box/box12.txt");
    EXPECT_EQ(Resolve("car2000.lg/BOX/log12.txt"), "car2000.lg/Box/log12.txt");
    EXPECT_EQ(Resolve("car2000.lg/News/tnews1.txt"), "car2000.lg/News/tnews1.txt");
    EXPECT_EQ(Resolve("car2000.lg/box/./BOX12.TXT"), "car2000.lg/Box/./box12.txt");
}

TEST_F(Paths, AFolderFoundInAnotherSpellingStillGivesAnExactNameFirst) {
    ASSERT_TRUE(MakeFolder((m_root + "/League").c_str()));
    MakeThrough("League/Teams.dat");
    Outside("League", "teams.dat", true);  // the game itself would open Teams.dat
    EXPECT_EQ(Resolve("LEAGUE/teams.dat"), "League/teams.dat");
    EXPECT_EQ(Resolve("LEAGUE/Teams.dat"), "League/Teams.dat");
}

TEST_F(Paths, AFileTheGameMakesIsFoundAtOnceInAnotherCase) {
    ASSERT_TRUE(MakeFolder((m_root + "/box").c_str()));
    for (int n = 1; n <= 40; ++n) {
        const std::string name = "Box" + std::to_string(n) + ".txt";
        EXPECT_EQ(Resolve("box/BOX" + std::to_string(n) + ".TXT"), "box/BOX" + std::to_string(n) + ".TXT");
        FILE* file = OpenTextFile((m_root + "/box/" + name).c_str(), n % 2 ? "w" : "a");
        ASSERT_NE(file, nullptr);
        std::fclose(file);
        EXPECT_EQ(Resolve("box/BOX" + std::to_string(n) + ".TXT"), "box/" + name);
    }
    ASSERT_TRUE(MakeFolder((m_root + "/box/Sub").c_str()));
    EXPECT_EQ(Resolve("BOX/SUB"), "box/Sub");
    ASSERT_TRUE(DeleteFileAt((m_root + "/box/BOX7.TXT").c_str()));
    EXPECT_EQ(Resolve("box/BOX7.TXT"), "box/BOX7.TXT");
}

TEST_F(Paths, WhatAnotherProgramMakesOrRemovesIsSeen) {
    ASSERT_TRUE(MakeFolder((m_root + "/news").c_str()));
    MakeThrough("news/info.txt");
    EXPECT_EQ(Resolve("NEWS/LL.TXT"), "news/LL.TXT");
    Outside("news", "ll.txt", true);
    EXPECT_EQ(Resolve("NEWS/LL.TXT"), "news/ll.txt");
    Outside("news", "ll.txt", false);
    EXPECT_EQ(Resolve("NEWS/LL.TXT"), "news/LL.TXT");
    Outside("news", "Report.txt", true);
    MakeThrough("news/tnews1.txt");  // the game's own file right after another program's
    EXPECT_EQ(Resolve("news/REPORT.TXT"), "news/Report.txt");
    EXPECT_EQ(Resolve("news/TNEWS1.TXT"), "news/tnews1.txt");
}

// A name is known missing only from an index of its folder that is current: never for a name there
// in any spelling, nor once another program has changed the folder, nor in a folder not read.
TEST_F(Paths, ANameIsKnownMissingOnlyWhileItsFolderIsAsRead) {
    ASSERT_TRUE(MakeFolder((m_root + "/BOX").c_str()));
    ASSERT_TRUE(MakeFolder((m_root + "/news").c_str()));
    MakeThrough("BOX/box1.txt");
    const std::string box = m_root + "/BOX/";
    EXPECT_FALSE(KnownMissing(m_root + "/news/tnews1.txt"));  // never looked through
    EXPECT_EQ(Resolve("box/log2.txt"), "BOX/log2.txt");
    EXPECT_TRUE(KnownMissing(box + "log2.txt"));
    EXPECT_FALSE(KnownMissing(box + "box1.txt"));
    EXPECT_FALSE(KnownMissing(box + "BOX1.TXT"));
    EXPECT_FALSE(KnownMissing(box + "."));
    MakeThrough("BOX/log2.txt");
    EXPECT_FALSE(KnownMissing(box + "log2.txt"));
    EXPECT_TRUE(KnownMissing(box + "log3.txt"));
    Outside("BOX", "log3.txt", true);
    EXPECT_FALSE(KnownMissing(box + "log3.txt"));
    EXPECT_FALSE(KnownMissing(box + "log4.txt"));  // the index is old until read again
    EXPECT_FALSE(KnownMissing(m_root + "/gone/log1.txt"));
}

// The open that follows a resolution takes the name's absence from the look the resolution has
// just made: once, only for the last name so found, and not past a change the game makes on disk.
TEST_F(Paths, ANameJustResolvedMissingIsKnownMissingOnceWithoutAnotherLook) {
    ASSERT_TRUE(MakeFolder((m_root + "/BOX").c_str()));
    MakeThrough("BOX/box1.txt");
    const std::string box = m_root + "/BOX/";
    EXPECT_EQ(Resolve("box/log1.txt"), "BOX/log1.txt");
    Outside("BOX", "other.txt", true);  // the folder's index is old now
    EXPECT_TRUE(KnownMissing(box + "log1.txt"));
    EXPECT_FALSE(KnownMissing(box + "log1.txt"));
    EXPECT_EQ(Resolve("box/log2.txt"), "BOX/log2.txt");
    EXPECT_EQ(Resolve("box/BOX1.TXT"), "BOX/box1.txt");  // a later look, which found its name
    Outside("BOX", "other2.txt", true);
    EXPECT_FALSE(KnownMissing(box + "log2.txt"));
    EXPECT_FALSE(KnownMissing(box + "box1.txt"));
    EXPECT_EQ(Resolve("box/log3.txt"), "BOX/log3.txt");
    MakeThrough("BOX/box2.txt");  // the game's own change
    Outside("BOX", "other3.txt", true);
    EXPECT_FALSE(KnownMissing(box + "log3.txt"));
}

// What the game itself makes, removes or renames is noted in the folder's index: the next lookup
// in any case finds the change, also when two names differ only in case.
TEST_F(Paths, WhatTheGameMakesRemovesOrRenamesIsFoundInAnyCase) {
    ASSERT_TRUE(MakeFolder((m_root + "/BOX").c_str()));
    EXPECT_EQ(Resolve("box/LOG1.TXT"), "BOX/LOG1.TXT");
    const int fd = CreateFileNoted(m_root + "/BOX/log1.txt", O_WRONLY | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
    EXPECT_EQ(Resolve("box/LOG1.TXT"), "BOX/log1.txt");
    ASSERT_TRUE(MakeFolderNoted(m_root + "/BOX/Old"));
    EXPECT_EQ(Resolve("box/OLD"), "BOX/Old");

    ASSERT_TRUE(RenameFileTo((m_root + "/box/LOG1.TXT").c_str(), (m_root + "/BOX/Box1.txt").c_str()));
    EXPECT_EQ(Resolve("box/BOX1.TXT"), "BOX/Box1.txt");
    EXPECT_EQ(Resolve("box/LOG1.TXT"), "BOX/LOG1.TXT");

    ASSERT_TRUE(RemoveFileNoted(m_root + "/BOX/Box1.txt"));
    EXPECT_EQ(Resolve("box/BOX1.TXT"), "BOX/BOX1.TXT");
    EXPECT_FALSE(RemoveFileNoted(m_root + "/BOX/Box1.txt"));
    EXPECT_EQ(errno, ENOENT);

    // Two spellings of one name: removing one leaves the other to be found.
    for (const char* name : {"twin.txt", "TWIN.TXT"}) {
        const int twin = CreateFileNoted(m_root + "/BOX/" + name, O_WRONLY | O_CLOEXEC, 0644);
        ASSERT_GE(twin, 0);
        ::close(twin);
    }
    ASSERT_TRUE(RemoveFileNoted(m_root + "/BOX/twin.txt"));
    EXPECT_EQ(Resolve("box/Twin.txt"), "BOX/TWIN.TXT");
    ASSERT_TRUE(DeleteFileAt((m_root + "/BOX/TWIN.TXT").c_str()));
    EXPECT_EQ(Resolve("box/Twin.txt"), "BOX/Twin.txt");
}

// A name found under another spelling in a folder that exists as given is given again until
// something changes in that folder. Each change below, by another program (which moves the
// folder's time) or by the game itself (which may not, within one tick of the clock), is seen
// by the next lookup of "Teams.dat" (on disk "teams.dat") and "box/box1.txt" (in "BOX").
TEST_F(Paths, ASpellingFoundIsGivenAgainUntilItsFolderChanges) {
    struct CCase {
        const char* what;
        std::function<void(const std::string& league)> change;
        const char* teams;
        const char* box;
    };
    const CCase kCases[] = {
        {"nothing", [](const std::string&) {}, "teams.dat", "BOX/box1.txt"},
        {"another program makes the name as given",
         [this](const std::string& league) { Outside(league, "Teams.dat", true); }, "Teams.dat", "BOX/box1.txt"},
        {"another program removes the spelling found",
         [this](const std::string& league) { Outside(league, "teams.dat", false); }, "Teams.dat", "BOX/box1.txt"},
        {"another program renames the folder found",
         [this](const std::string& league) {
             ::rename((m_root + "/" + league + "/BOX").c_str(), (m_root + "/" + league + "/Box").c_str());
             MarkChanged(league);
         },
         "teams.dat", "Box/box1.txt"},
        {"another program makes the folder as given",
         [this](const std::string& league) {
             ::mkdir((m_root + "/" + league + "/box").c_str(), 0755);
             MarkChanged(league);
         },
         "teams.dat", "box/box1.txt"},
        {"the game removes the spelling found",
         [this](const std::string& league) { DeleteFileAt((m_root + "/" + league + "/TEAMS.DAT").c_str()); },
         "Teams.dat", "BOX/box1.txt"},
        {"the game renames it",
         [this](const std::string& league) {
             RenameFileTo((m_root + "/" + league + "/teams.dat").c_str(), (m_root + "/" + league + "/x.dat").c_str());
         },
         "Teams.dat", "BOX/box1.txt"},
        {"the game makes the name as given",
         [this](const std::string& league) {
             const int fd = CreateFileNoted(m_root + "/" + league + "/Teams.dat", O_WRONLY | O_CLOEXEC, 0644);
             if (fd >= 0) ::close(fd);
         },
         "Teams.dat", "BOX/box1.txt"},
        {"the game renames the folder found",
         [this](const std::string& league) {
             RenameFileTo((m_root + "/" + league + "/box").c_str(), (m_root + "/" + league + "/Crates").c_str());
         },
         "teams.dat", "box/box1.txt"},
    };
    int n = 0;
    for (const CCase& c : kCases) {
        SCOPED_TRACE(c.what);
        const std::string league = "lg" + std::to_string(++n);
        ASSERT_TRUE(MakeFolder((m_root + "/" + league).c_str()));
        ASSERT_TRUE(MakeFolder((m_root + "/" + league + "/BOX").c_str()));
        MakeThrough(league + "/teams.dat");
        MakeThrough(league + "/BOX/box1.txt");
        for (int look = 0; look < 2; ++look) {
            EXPECT_EQ(Resolve(league + "/Teams.dat"), league + "/teams.dat");
            EXPECT_EQ(Resolve(league + "/box/box1.txt"), league + "/BOX/box1.txt");
        }
        c.change(league);
        EXPECT_EQ(Resolve(league + "/Teams.dat"), league + "/" + c.teams);
        EXPECT_EQ(Resolve(league + "/box/box1.txt"), league + "/" + c.box);
    }
}

// A long mixed run of the game's own files, other programs' files, removals and renames: every
// lookup gives what reading every folder afresh gives.
TEST_F(Paths, LookupsAgreeWithReadingEveryFolderAfresh) {
    const char* const folders[] = {"lg", "lg/BOX", "lg/news"};
    for (const char* folder : folders) ASSERT_TRUE(MakeFolder((m_root + "/" + folder).c_str()));
    unsigned state = 12345;
    auto next = [&state](unsigned n) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % n;
    };
    auto spell = [&next](std::string name) {
        for (char& c : name)
            if (next(2)) c = char(std::toupper(static_cast<unsigned char>(c)));
        return name;
    };
    for (int step = 0; step < 400; ++step) {
        const std::string folder = folders[next(3)];
        const std::string name = "file" + std::to_string(next(30)) + ".txt";
        switch (next(7)) {
        case 0: {
            FILE* file = OpenTextFile((m_root + "/" + spell(folder + "/" + name)).c_str(), "w");
            if (file) std::fclose(file);
            break;
        }
        case 1:
            Outside(ReadEveryFolder(m_root, folder), spell(name), true);
            break;
        case 2:
            DeleteFileAt((m_root + "/" + spell(folder + "/" + name)).c_str());
            break;
        case 3:
            Outside(ReadEveryFolder(m_root, folder), ReadEveryFolder(m_root, folder + "/" + name).substr(folder.size() + 1), false);
            break;
        case 4:
            RenameFileTo((m_root + "/" + spell(folder + "/" + name)).c_str(),
                         (m_root + "/" + spell(folder + "/file" + std::to_string(next(30)) + ".txt")).c_str());
            break;
        case 5: {
            // A spelling of its own, which may be a second one of a name already there.
            const int fd = CreateFileNoted(m_root + "/" + ReadEveryFolder(m_root, folder) + "/" + spell(name), O_WRONLY, 0644);
            if (fd >= 0) ::close(fd);
            break;
        }
        default:
            RemoveFileNoted(m_root + "/" + ReadEveryFolder(m_root, folder + "/" + name));
            break;
        }
        for (int look = 0; look < 3; ++look) {
            const std::string asked = spell(std::string(folders[next(3)]) + "/file" + std::to_string(next(30)) + ".txt");
            ASSERT_EQ(Resolve(asked), ReadEveryFolder(m_root, asked)) << "step " << step;
        }
    }
}

}  // namespace

TEST_F(Paths, ARewrittenFileHoldsOnlyWhatItsLastWriterWrote) {
    const std::string path = m_root + "/Report.txt";
    struct {
        const char* text;
    } writes[] = {{"a long first report\nwith two lines\n"}, {"short\n"}, {""}, {"again longer than before\n"}};
    for (const auto& w : writes) {
        // Found in another case, as the game names its files.
        FILE* file = OpenRewrittenFile((m_root + "/REPORT.TXT").c_str());
        ASSERT_NE(file, nullptr);
        std::fputs(w.text, file);
        EXPECT_TRUE(EndRewrittenFile(file));
        std::fclose(file);
        std::string bytes;
        ASSERT_TRUE(ReadWholeFile(path.c_str(), 1024, bytes) || std::string(w.text).empty());
        EXPECT_EQ(bytes, w.text);
    }
    // A new file is made under the spelling given.
    FILE* file = OpenRewrittenFile((m_root + "/New.txt").c_str());
    ASSERT_NE(file, nullptr);
    EXPECT_TRUE(EndRewrittenFile(file));
    std::fclose(file);
    EXPECT_EQ(Resolve("new.TXT"), "New.txt");
}
