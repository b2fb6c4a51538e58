#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/Folders.h"
#include "tests/model/TempLeagueFolder.h"

namespace {

class ShownPath : public TempLeagueFolder {};

}  // namespace

// A message names a file as the disk spells it, with '/', from the program folder when it lies
// inside it; the league's name is upper-cased in memory but not on disk.
TEST_F(ShownPath, NamesAFileAsTheDiskSpellsIt) {
    std::filesystem::rename(m_root + "/TEST.LG", m_root + "/test.lg");
    std::ofstream(m_root + "/test.lg/Print.pdf") << "pdf";
    EXPECT_EQ(::ShownPath(LeagueFilePath("PRINT.PDF")), "test.lg/Print.pdf");
    EXPECT_EQ(::ShownPath(LeagueFilePath("EXPIMP\\new.htm")), "test.lg/EXPIMP/new.htm");
    // Outside the program folder the whole path is named.
    EXPECT_EQ(::ShownPath("/usr"), "/usr");
}

// A league's path is spelt as the disk spells it whatever the case and separators it is given
// in, so that a text built from it names a file that exists; a message's line naming a file of
// the program folder names it from there.
TEST_F(ShownPath, LeaguePathsAndMessageLinesAreSpeltAsOnDisk) {
    std::filesystem::rename(m_root + "/TEST.LG", m_root + "/test.lg");
    std::ofstream(m_root + "/test.lg/Print.pdf") << "pdf";
    EXPECT_EQ(std::string(LeagueFilePath("print.PDF")), m_root + "/test.lg/Print.pdf");
    EXPECT_EQ(std::string(LeagueFilePath("expimp\\new.htm")), m_root + "/test.lg/EXPIMP/new.htm");
    EXPECT_EQ(ShownLine(LeagueFilePath("PRINT.PDF")), "test.lg/Print.pdf");
    EXPECT_EQ(ShownLine("Export done :"), "Export done :");
}
