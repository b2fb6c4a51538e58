#include "game/GameLogFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "TempFolder.h"

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

constexpr unsigned kCreate = CFile::modeCreate | CFile::modeWrite | CStdioFile::typeText;

// The lines of a long game: headings, empty lines, names and numbers, some longer than a line
// ever is, more bytes than the first buffer holds.
template <class Write>
void WriteGame(Write&& write, int first, int last) {
    for (int i = first; i < last; ++i) {
        if (i % 7 == 0) write("", {});
        CLogText name;
        name.Append("Player").Append(std::to_string(i));
        const std::string longLine(700, char('a' + i % 26));
        if (i % 97 == 0) write("1   ", {std::string_view(longLine)});
        else write(i % 3 ? "1   " : "5  ", {"Inning ", CLogPiece::Number(i, "th"), ", ", name, " :", CLogPiece::Number(-i)});
    }
}

// What the same lines give written one by one, each with its own write.
std::string LineByLine(int first, int last) {
    std::string text;
    WriteGame(
        [&](const char* opening, CLogPieces pieces) {
            text += opening;
            for (const CLogPiece& piece : pieces) {
                std::string bytes(piece.MostBytes(), '\0');
                bytes.resize(size_t(piece.WriteTo(bytes.data()) - bytes.data()));
                text += bytes;
            }
            text += '\n';
        },
        first, last);
    return text;
}

TEST(GameLogFile, HoldsTheBytesOfLineByLineWritesAndReadersSeeTheLogSoFarAfterAFlush) {
    CTempFolder folder("gamelog");
    const std::string path = folder.Path() + "log5.txt";
    {
        std::ofstream old(path, std::ios::binary);
        old << "an older game's log, emptied at the opening\n";
    }
    CGameLogFile log;
    ASSERT_TRUE(log.Open(path.c_str(), kCreate));
    const auto write = [&](const char* opening, CLogPieces pieces) { log.WriteLine(opening, pieces); };
    WriteGame(write, 0, 400);
    EXPECT_EQ(ReadFile(path), "") << "the lines are kept until the log is flushed";
    ASSERT_TRUE(log.Flush());
    EXPECT_EQ(ReadFile(path), LineByLine(0, 400));
    WriteGame(write, 400, 2500);  // past the first buffer
    ASSERT_TRUE(log.Flush());
    EXPECT_EQ(ReadFile(path), LineByLine(0, 2500));
    WriteGame(write, 2500, 2600);
    log.Close();
    EXPECT_EQ(ReadFile(path), LineByLine(0, 2600));
    // Closed, nothing is kept; opened again it goes on where it is placed.
    WriteGame(write, 0, 10);
    ASSERT_TRUE(log.Open(path.c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite));
    EXPECT_EQ(log.Flush(), true);
    EXPECT_EQ(ReadFile(path), LineByLine(0, 2600));
}

TEST(GameLogFile, ADestroyedLogWritesItsLinesAndOpeningAnotherFileWritesTheFirst) {
    CTempFolder folder("gamelog");
    const std::string first = folder.Path() + "log1.txt", second = folder.Path() + "log2.txt";
    {
        CGameLogFile log;
        ASSERT_TRUE(log.Open(first.c_str(), kCreate));
        log.WriteLine("5  ", {"first"});
        ASSERT_TRUE(log.Open(second.c_str(), kCreate));
        log.WriteLine("", {"second"});
        EXPECT_EQ(ReadFile(first), "5  first\n");
    }
    EXPECT_EQ(ReadFile(second), "second\n");
}

}  // namespace
