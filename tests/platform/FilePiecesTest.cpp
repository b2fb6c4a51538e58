#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/File.h"
#include "TempFolder.h"

namespace {

using Bytes = std::vector<unsigned char>;

class FilePieces : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(m_temp.Path().empty()); }
    Bytes Contents() const {
        CFile file;
        Bytes bytes;
        if (!file.Open(m_path.c_str(), CFile::modeRead)) return bytes;
        bytes.resize(size_t(file.GetLength()));
        if (!bytes.empty()) file.Read(bytes.data(), unsigned(bytes.size()));
        return bytes;
    }
    CTempFolder m_temp;
    const std::string m_path = m_temp.Path() + "data.bin";
};

// Pieces written together give the file that a Seek and a Write each would have given.
TEST_F(FilePieces, LandAsSeekAndWriteEachWould) {
    const Bytes a(5, 'a'), b(3, 'b'), c(4, 'c'), d(2, 'd');
    const std::vector<CFile::CPiece> pieces = {
        {10, a.data(), 5}, {15, b.data(), 3},  // back to back
        {2, c.data(), 4},                      // before them
        {12, d.data(), 2},                     // over a: the later piece wins
        {30, c.data(), 4},                     // past the end: the gap reads as zeros
    };
    {
        CFile file;
        ASSERT_TRUE(file.Open(m_path.c_str(), CFile::modeCreate | CFile::modeWrite));
        ASSERT_TRUE(file.Write("0123456789ABCDEFGHIJ", 20));
        for (const CFile::CPiece& piece : pieces) {
            ASSERT_EQ(file.Seek(piece.m_offset, CFile::begin), piece.m_offset);
            ASSERT_TRUE(file.Write(piece.m_data, piece.m_size));
        }
    }
    const Bytes expected = Contents();
    ASSERT_EQ(expected.size(), 34u);
    {
        CFile file;
        ASSERT_TRUE(file.Open(m_path.c_str(), CFile::modeCreate | CFile::modeWrite));
        ASSERT_TRUE(file.Write("0123456789ABCDEFGHIJ", 20));  // still in the stream's buffer
        ASSERT_TRUE(file.WritePieces(pieces));
        EXPECT_EQ(file.Seek(0, CFile::current), 34);
        ASSERT_TRUE(file.Write("!", 1));  // goes on after the last piece
    }
    Bytes withMark = expected;
    withMark.push_back('!');
    EXPECT_EQ(Contents(), withMark);
}

TEST_F(FilePieces, ManyBackToBackPiecesGoOutWhole) {
    // More pieces than one system call takes.
    std::vector<Bytes> records;
    std::vector<CFile::CPiece> pieces;
    for (int i = 0; i < 2500; ++i) records.emplace_back(7, static_cast<unsigned char>(i));
    for (int i = 0; i < 2500; ++i) pieces.push_back({int64_t(i) * 7, records[size_t(i)].data(), 7});
    CFile file;
    ASSERT_TRUE(file.Open(m_path.c_str(), CFile::modeCreate | CFile::modeWrite));
    ASSERT_TRUE(file.WritePieces(pieces));
    file.Close();
    const Bytes bytes = Contents();
    ASSERT_EQ(bytes.size(), 2500u * 7);
    for (size_t i = 0; i < bytes.size(); ++i) ASSERT_EQ(bytes[i], static_cast<unsigned char>(i / 7)) << i;
}

TEST_F(FilePieces, FailWithoutAnOpenFileOrBeforeTheStart) {
    const Bytes a(4, 'a');
    CFile closed;
    EXPECT_FALSE(closed.WritePieces({{0, a.data(), 4}}));
    CFile file;
    ASSERT_TRUE(file.Open(m_path.c_str(), CFile::modeCreate | CFile::modeWrite));
    EXPECT_TRUE(file.WritePieces({}));
    EXPECT_FALSE(file.WritePieces({{-8, a.data(), 4}, {0, a.data(), 4}}));
    file.Close();
    EXPECT_EQ(Contents(), a);  // the good piece is written all the same
}

// A read at an offset gives what a Seek and a Read would, whatever the stream read before, and
// only what the file holds past its end.
TEST_F(FilePieces, ReadAtGivesWhatSeekAndReadWould) {
    {
        CFile file;
        ASSERT_TRUE(file.Open(m_path.c_str(), CFile::modeCreate | CFile::modeWrite));
        ASSERT_TRUE(file.Write("0123456789ABCDEFGHIJ", 20));
    }
    struct CCase {
        int64_t m_offset;
        unsigned m_size;
        const char* m_expected;
    };
    const CCase cases[] = {{0, 4, "0123"}, {10, 5, "ABCDE"}, {17, 6, "HIJ"}, {20, 3, ""}, {25, 2, ""}, {-1, 2, ""}};
    CFile file;
    ASSERT_TRUE(file.Open(m_path.c_str(), CFile::modeRead));
    char first[3] = {};
    ASSERT_EQ(file.Read(first, 3), 3u);  // the stream has read ahead into its buffer
    for (const CCase& c : cases) {
        char bytes[8] = {};
        const unsigned got = file.ReadAt(c.m_offset, bytes, c.m_size);
        EXPECT_EQ(std::string(bytes, got), c.m_expected) << c.m_offset;
    }
    EXPECT_EQ(file.Seek(4, CFile::begin), 4);
    ASSERT_EQ(file.Read(first, 3), 3u);  // the stream reads on where it is put
    EXPECT_EQ(std::string(first, 3), "456");
    CFile closed;
    char byte = 0;
    EXPECT_EQ(closed.ReadAt(0, &byte, 1), 0u);
}

}  // namespace
