#include "game/GameLogFile.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "model/Player.h"
#include "model/PlayerRecord.h"
#include "model/Team.h"

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

constexpr unsigned kCreate = CFile::modeCreate | CFile::modeWrite | CStdioFile::typeText;

constexpr CLogWord<32> kWords[] = {"the shortstop", "", "to the gap in right-center."};

// The lines of a long game: headings, empty lines, words, numbers, some longer than a line ever
// is, more bytes than the first buffer holds. Each line is written to the log and, as the bytes
// it should give, to text.
void WriteGame(CGameLogFile& log, std::string& text, int first, int last) {
    for (int i = first; i < last; ++i) {
        if (i % 7 == 0) {
            CLogLine(log, "");
            text += "\n";
        }
        const std::string name = "Player" + std::to_string(i);
        const CLogWord<32>& word = kWords[i % 3];
        const std::string longLine(700, char('a' + i % 26));
        if (i % 97 == 0) {
            CLogLine(log, "1   ") << std::string_view(longLine);
            text += "1   " + longLine + "\n";
        } else if (i % 3) {
            CLogLine(log, "1   ") << "Inning " << CLogNumber{i} << "th, " << std::string_view(name) << " :" << CLogNumber{-i};
            text += "1   Inning " + std::to_string(i) + "th, " + name + " :" + std::to_string(-i) + "\n";
        } else {
            CLogLine(log, "5  ") << word << "|" << word.Span() << CLogNumber{i % 100};
            text += "5  " + std::string(word.View()) + "|" + std::string(word.View()) + std::to_string(i % 100) + "\n";
        }
    }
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
    std::string expected;
    WriteGame(log, expected, 0, 400);
    EXPECT_EQ(ReadFile(path), "") << "the lines are kept until the log is flushed";
    ASSERT_TRUE(log.Flush());
    EXPECT_EQ(ReadFile(path), expected);
    WriteGame(log, expected, 400, 2500);  // past the first buffer
    ASSERT_TRUE(log.Flush());
    EXPECT_EQ(ReadFile(path), expected);
    WriteGame(log, expected, 2500, 2600);
    log.Close();
    EXPECT_EQ(ReadFile(path), expected);
    // Closed, nothing is kept; opened again it goes on where it is placed.
    std::string dropped;
    WriteGame(log, dropped, 0, 10);
    ASSERT_TRUE(log.Open(path.c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite));
    EXPECT_EQ(log.Flush(), true);
    EXPECT_EQ(ReadFile(path), expected);
}

TEST(GameLogFile, ADestroyedLogWritesItsLinesAndOpeningAnotherFileWritesTheFirstAndTheNextLogOnlyItsOwn) {
    CTempFolder folder("gamelog");
    const std::string first = folder.Path() + "log1.txt", second = folder.Path() + "log2.txt";
    {
        CGameLogFile log;
        ASSERT_TRUE(log.Open(first.c_str(), kCreate));
        CLogLine(log, "5  ") << "first";
        ASSERT_TRUE(log.Open(second.c_str(), kCreate));
        CLogLine(log, "") << "second";
        EXPECT_EQ(ReadFile(first), "5  first\n");
    }
    EXPECT_EQ(ReadFile(second), "second\n");
    // The next log writes its own lines alone, whatever the last one left behind it.
    const std::string third = folder.Path() + "log8.txt";
    {
        CGameLogFile log;
        ASSERT_TRUE(log.Open(third.c_str(), kCreate));
        CLogLine(log, "1   ") << "third";
    }
    EXPECT_EQ(ReadFile(third), "1   third\n");
}

// A line grows the buffer wherever it reaches its end: the first line of a log, a line that
// starts a byte before the end, one that reaches it with a name, a number or a long text.
TEST(GameLogFile, ALineThatReachesTheEndOfTheBufferKeepsItsBytesAndTheLinesBefore) {
    CTempFolder folder("gamelog");
    const std::string path = folder.Path() + "log3.txt";
    constexpr size_t kFirstBuffer = size_t(1) << 14;
    const CLogWord<32> name("Rodriguez");
    for (size_t before = kFirstBuffer - 70; before < kFirstBuffer + 2; ++before) {
        SCOPED_TRACE(before);
        CGameLogFile log;
        ASSERT_TRUE(log.Open(path.c_str(), kCreate));
        const std::string filler(before - 1, 'x');  // with its line end, `before` bytes
        CLogLine(log, "") << std::string_view(filler);
        CLogLine(log, "1   ") << name << " " << CLogNumber{INT_MIN} << " " << name.Span() << CLogNumber{INT_MAX} << "."
                              << std::string_view(filler.data(), 40);
        log.Close();
        EXPECT_EQ(ReadFile(path), filler + "\n1   Rodriguez -2147483648 Rodriguez2147483647." + filler.substr(0, 40) + "\n");
    }
}

// A line written at once from its pieces holds the bytes of the same pieces appended one by one,
// wherever it starts: at the first line of a log, well inside the buffer, or where it reaches
// the buffer's end with any of its pieces.
TEST(GameLogFile, ALineOfPiecesHoldsTheBytesOfTheSamePiecesAppendedOneByOne) {
    CTempFolder folder("gamelog");
    const std::string atOnce = folder.Path() + "log6.txt", oneByOne = folder.Path() + "log7.txt";
    constexpr size_t kFirstBuffer = size_t(1) << 14;
    const CLogWord<32> word("to the gap in left-center.");
    const CLogWord<64> club("Springfield Isotopes");
    const std::string text(40, 't');
    for (size_t before = 0; before < kFirstBuffer + 2; before += before < 100 || before > kFirstBuffer - 200 ? 1 : 997) {
        SCOPED_TRACE(before);
        CGameLogFile pieces, appended;
        ASSERT_TRUE(pieces.Open(atOnce.c_str(), kCreate));
        ASSERT_TRUE(appended.Open(oneByOne.c_str(), kCreate));
        const std::string filler(before > 0 ? before - 1 : 0, 'x');  // with its line end, `before` bytes
        if (before > 0) {
            pieces.WriteLine(std::string_view(filler));
            CLogLine(appended, "") << std::string_view(filler);
        }
        pieces.WriteLine("1   ", word, club.Span(), " ", CLogNumber{INT_MIN}, std::string_view(text), "", CLogNumber{7},
                         word.Span(), ".");
        CLogLine(appended, "1   ") << word << club.Span() << " " << CLogNumber{INT_MIN} << std::string_view(text) << ""
                                   << CLogNumber{7} << word.Span() << ".";
        pieces.Close();
        appended.Close();
        const std::string written = ReadFile(atOnce);
        EXPECT_EQ(written, ReadFile(oneByOne));
        EXPECT_EQ(written.substr(written.size() - 131),
                  "1   to the gap in left-center.Springfield Isotopes -2147483648" + text + "7to the gap in left-center..\n");
    }
}

TEST(LogLine, NumbersAreWrittenInDecimal) {
    const int kNumbers[] = {0, 1, 9, 10, 11, 42, 99, 100, 101, 452, 999, 1000, 32767, -1, -9, -10, -99, -100, INT_MIN, INT_MAX};
    CTempFolder folder("gamelog");
    const std::string path = folder.Path() + "log4.txt";
    std::string expected;
    {
        CGameLogFile log;
        ASSERT_TRUE(log.Open(path.c_str(), kCreate));
        for (const int number : kNumbers) {
            CLogLine(log, "") << "Inning " << CLogNumber{number} << "th.";
            expected += "Inning " + std::to_string(number) + "th.\n";
        }
    }
    EXPECT_EQ(ReadFile(path), expected);
}

// The players of a game, named as the record's fields give them, in blocks as the game's own.
class LogNames : public ::testing::Test {
protected:
    static void Name(CPlayer& player, const std::string& first, const std::string& last) {
        std::memset(player.m_firstName, 0, kNameWidth);
        std::memset(player.m_lastName, 0, kNameWidth);
        std::memcpy(player.m_firstName, first.data(), std::min<size_t>(first.size(), kNameWidth));
        std::memcpy(player.m_lastName, last.data(), std::min<size_t>(last.size(), kNameWidth));
    }
    std::vector<std::unique_ptr<CPlayer>> m_players;
};

struct CNameCase {
    const char* m_name;
    std::string m_first;
    std::string m_last;
    std::string m_full;      // as the log writes it
    std::string m_lastOnly;
};

TEST_F(LogNames, FullAndLastNamesAreTheFieldsWithoutControlsAndLinkMarks) {
    const CNameCase kCases[] = {
        {"short", "Al", "Bat", "Al Bat", "Bat"},
        {"both full width", "ABCDEFGHIJKLMNO", "PQRSTUVWXYZabcd", "ABCDEFGHIJKLMNO PQRSTUVWXYZabcd", "PQRSTUVWXYZabcd"},
        {"no first name", "", "Ichiro", " Ichiro", "Ichiro"},
        {"no last name", "Pele", "", "Pele ", ""},
        {"link mark and control", "B\xA7" "ob\x01", "Sm\x1Fith", "Bob Smith", "Smith"},
        {"Windows-1252 letters", "\xC9mile", "Mu\xF1oz", "\xC9mile Mu\xF1oz", "Mu\xF1oz"},
        {"only stripped bytes", "\x01\x02", "\xA7", " ", ""},
    };
    CLogNames names;
    for (const CNameCase& c : kCases) {
        SCOPED_TRACE(c.m_name);
        m_players.push_back(std::make_unique<CPlayer>());
        CPlayer& player = *m_players.back();
        Name(player, c.m_first, c.m_last);
        for (int time = 0; time < 2; ++time) {  // made, then found
            EXPECT_EQ(names.FullName(&player).View(), c.m_full);
            EXPECT_EQ(names.LastName(&player).View(), c.m_lastOnly);
        }
        EXPECT_EQ(CLogNames::MakeFullName(player).View(), c.m_full);
    }
    EXPECT_EQ(names.FullName(nullptr).View(), "");
    EXPECT_EQ(names.LastName(nullptr).View(), "");
}

// Name fields of any bytes: plain names of every length, names with bytes a name leaves out,
// bytes past the zero that ends a name. Each is named as his fields read byte by byte give him.
TEST_F(LogNames, AnyNameFieldsNameThePlayerAsTheirBytesReadOneByOne) {
    std::mt19937 draws(2027);
    const char kStray[] = {'\0', '\x01', '\x1F', '\xA7', ' ', '\x7F', '\xE9'};
    const auto field = [&] {
        std::string bytes(kNameWidth, '\0');
        const size_t length = draws() % (kNameWidth + 1);
        const bool stray = draws() % 4 == 0;
        for (size_t i = 0; i < kNameWidth; ++i) {
            const bool strayHere = i > length || (stray && draws() % 3 == 0);
            bytes[i] = strayHere ? kStray[draws() % sizeof kStray] : char('a' + draws() % 26);
        }
        if (length < kNameWidth) bytes[length] = '\0';
        return bytes;
    };
    const auto byteByByte = [](const std::string& bytes) {
        std::string name;
        for (const char c : bytes) {
            if (c == '\0') break;
            if (!IsStrippedFromNames(c)) name += c;
        }
        return name;
    };
    CLogNames names;
    for (int i = 0; i < 3000; ++i) {
        if (i % 64 == 0) names.Clear();
        m_players.push_back(std::make_unique<CPlayer>());
        const std::string first = field(), last = field();
        Name(*m_players.back(), first, last);
        const CPlayer* player = m_players.back().get();
        ASSERT_EQ(names.FullName(player).View(), byteByByte(first) + " " + byteByByte(last)) << "player " << i;
        ASSERT_EQ(names.LastName(player).View(), byteByByte(last)) << "player " << i;
        ASSERT_EQ(CLogNames::MakeFullName(*player).View(), byteByByte(first) + " " + byteByByte(last)) << "player " << i;
    }
}

// More players than a game names, asked in turns, each several times, two at once: every name
// is the player's own, also past the players the table keeps; a new game reads them anew.
TEST_F(LogNames, EveryPlayerGetsHisOwnNameHoweverManyAndANewGameReadsThemAnew) {
    constexpr int kPlayers = 300;
    for (int i = 0; i < kPlayers; ++i) {
        m_players.push_back(std::make_unique<CPlayer>());
        Name(*m_players.back(), "F" + std::to_string(i), "Last" + std::to_string(i));
    }
    CLogNames names;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < kPlayers; ++i) {
            const int other = (i * 7 + round) % kPlayers;
            const CLogSpan<32> last = names.LastName(m_players[size_t(i)].get());
            const CLogSpan<32> full = names.FullName(m_players[size_t(other)].get());
            ASSERT_EQ(last.View(), "Last" + std::to_string(i)) << "round " << round;
            ASSERT_EQ(full.View(), "F" + std::to_string(other) + " Last" + std::to_string(other)) << "round " << round;
            ASSERT_EQ(names.FullName(nullptr).View(), "");
        }
    }
    Name(*m_players[0], "New", "Name");
    EXPECT_EQ(names.FullName(m_players[0].get()).View(), "F0 Last0") << "a name is read once a game";
    names.Clear();
    EXPECT_EQ(names.FullName(m_players[0].get()).View(), "New Name");
    // The next game's names: the renamed player's new one, and a new player's own where the last
    // game's player may have lain.
    Name(*m_players[0], "Newer", "Name");
    m_players[1] = std::make_unique<CPlayer>();
    Name(*m_players[1], "Other", "Man");
    CLogNames next;
    EXPECT_EQ(next.FullName(m_players[0].get()).View(), "Newer Name");
    EXPECT_EQ(next.LastName(m_players[1].get()).View(), "Man");
    EXPECT_EQ(next.FullName(m_players[1].get()).View(), "Other Man");
    for (int i = 2; i < kPlayers; ++i)
        ASSERT_EQ(next.FullName(m_players[size_t(i)].get()).View(), "F" + std::to_string(i) + " Last" + std::to_string(i));
}

TEST_F(LogNames, ClubsAndPositionsAreNamedAsTheirTextsGiveThem) {
    CTeam home, away, third;
    std::strcpy(home.m_record.m_name, "Springfield\xA7 Isotopes");
    std::memset(away.m_record.m_name, 'W', sizeof away.m_record.m_name);  // no terminator
    std::strcpy(third.m_record.m_name, "Shelbyville");
    CLogNames names;
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(names.TeamName(&home).View(), "Springfield Isotopes");
        EXPECT_EQ(names.TeamName(&away).View(), std::string(sizeof away.m_record.m_name, 'W'));
        EXPECT_EQ(names.TeamName(&third).View(), "Shelbyville");
        EXPECT_EQ(names.TeamName(nullptr).View(), "");
    }
    const char* const kAbbreviations[] = {"", "P ", "C ", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "PH", "PR", ""};
    for (int code = -1; code < 14; ++code)
        EXPECT_EQ(CLogNames::Position(code).View(), code < 0 ? "" : kAbbreviations[code]) << code;
}

}  // namespace
