// The box score file: two small golden box scores written from arranged game states (a
// twelve-inning league game and a postseason game), the word wrapping of the hit lists, the
// inning names, a marathon game's line score, and whole seeded games whose box scores add up.
// WRITE_GOLDEN=1 in the environment writes the golden files anew after a deliberate change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/Folders.h"
#include "core/Helpers.h"
#include "game/GameStateFixture.h"
#include "gamestats/BoxScore.h"
#include "model/League.h"
#include "model/ParkRecord.h"
#include "model/Team.h"
#include "platform/File.h"
#include "platform/Headless.h"
#include "tests/GoldenFile.h"
#include "ui/Input.h"

namespace {

// Box score N as written, read through the game's own files: a game's save still holds what it
// wrote until the game ends.
std::string BoxFileText(int number) {
    CFile file;
    std::string text;
    if (!file.Open(LeagueFilePath("box\\box" + IntToText(number) + ".txt"), CFile::modeRead)) return text;
    text.resize(size_t(file.GetLength()));
    if (!text.empty()) file.Read(text.data(), unsigned(text.size()));
    return text;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class BoxScore : public GameStateFixture {
protected:
    void SetUp() override {
        Headless::Reset();
        GameStateFixture::SetUp();
        g_league->m_month = 6;
        g_league->m_dayOfMonth = 14;
        g_league->m_year = 2001;
        ClearGameNotes();
    }
    void TearDown() override {
        ClearGameNotes();
        g_league->m_inPostseason = 0;
        GameStateFixture::TearDown();
    }
    static CPlayer* P(int id) { return g_players.GetItem<CPlayer>(id - 1); }
    CPlayer* Slot(int side, int slot) { return static_cast<CPlayer*>(G().m_slotPlayers[side][slot].GetAt(0)); }
    static void Positions(CPlayer* p, std::initializer_list<int> codes) {
        int k = 0;
        for (uint16_t& code : p->m_gamePositionsPlayed) code = 0;
        for (int code : codes) p->m_gamePositionsPlayed[k++] = uint16_t(code);
    }
    static void Bat(CPlayer* p, int ab, int r, int h, int rbi, int bb, int k) {
        CBattingLine& line = p->m_batGame;
        line.m_atBats = uint16_t(ab);
        line.m_runs = uint8_t(r);
        line.m_hits = uint16_t(h);
        line.m_rbi = uint8_t(rbi);
        line.m_walks = uint8_t(bb);
        line.m_strikeouts = uint16_t(k);
    }
    static void Pitch(CPlayer* p, int ip, int thirds, int h, int r, int er, int bb, int k, int pitches, int strikes) {
        CPitchingLine& line = p->m_pitGame;
        line.m_inningsPitched = uint16_t(ip);
        line.m_inningsThirds = uint8_t(thirds);
        line.m_hits = uint16_t(h);
        line.m_runs = uint8_t(r);
        line.m_earnedRuns = uint8_t(er);
        line.m_walks = uint8_t(bb);
        line.m_strikeouts = uint16_t(k);
        p->m_gamePitches = uint16_t(pitches);
        p->m_gameStrikes = uint16_t(strikes);
    }
    void Score(int side, std::initializer_list<int> runs, int hits, int errors) {
        int inning = 1;
        int total = 0;
        for (int r : runs) {
            G().m_inningRuns[inning++][side] = r;
            total += r;
        }
        G().m_teamTotals[side] = {total, hits, errors};
    }
    void UsePitchers(int side, std::initializer_list<CPlayer*> pitchers) {
        G().m_pitchersUsed[side].RemoveAll();
        for (CPlayer* p : pitchers) G().m_pitchersUsed[side].Add(p);
    }
    static std::string Written(int number = 7) { return BoxFileText(number); }
};

// Away club 1 (ids 1..25) at home club 2 (ids 26..50); pitchers are ids 14..25 and 39..50.
TEST_F(BoxScore, TwelveInningLeagueGameReadsAsTheGoldenFile) {
    G().m_halfInningsBegun = 12;
    Score(0, {2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 2}, 11, 0);
    Score(1, {0, 0, 1, 0, 0, 0, 0, 2, 0, 0, 0, 0}, 7, 3);

    CPlayer* catcher = Slot(0, 0);
    Positions(catcher, {POS_C, POS_1B});
    Bat(catcher, 6, 2, 3, 2, 0, 1);
    catcher->m_batGame.m_doubles = 2;
    catcher->m_batSeason.m_doubles = 14;
    catcher->m_batSeason.m_avg = 0.3125;
    catcher->m_doubleLog[0] = {39, 0, 1, 3};
    catcher->m_doubleLog[1] = {44, 2, 0, 12};
    CPlayer* second = Slot(0, 1);
    Bat(second, 5, 1, 2, 1, 1, 0);
    second->m_batGame.m_triples = 1;
    second->m_batSeason.m_triples = 4;
    second->m_tripleLog[0] = {39, 1, 2, 5};
    second->m_batGame.m_stolenBases = 1;
    second->m_batSeason.m_stolenBases = 9;
    CPlayer* replaced = Slot(0, 2);
    Bat(replaced, 3, 0, 0, 0, 0, 2);
    CPlayer* pinchHitter = P(10);
    G().m_slotPlayers[0][2].Add(pinchHitter);
    Positions(pinchHitter, {POS_PH, POS_SS});
    Bat(pinchHitter, 2, 1, 1, 1, 0, 0);
    pinchHitter->m_batGame.m_homeRuns = 1;
    pinchHitter->m_batSeason.m_homeRuns = 1;
    pinchHitter->m_homeRunLog[0] = {44, 2, 1, 12};
    Bat(Slot(0, 3), 5, 1, 2, 1, 0, 1);
    Slot(0, 3)->m_batSeason.m_rbi = 40;
    Bat(Slot(0, 4), 4, 0, 1, 0, 1, 0);  // the runs batted in end by the 70-character rule
    Slot(0, 4)->m_batGame.m_sacrificeFlies = 1;
    catcher->m_batSeason.m_rbi = 22;
    second->m_batSeason.m_rbi = 7;
    pinchHitter->m_batSeason.m_rbi = 1;
    Slot(0, 4)->m_batSeason.m_rbi = 31;
    Bat(Slot(0, 8), 5, 0, 2, 0, 0, 2);

    Bat(Slot(1, 0), 5, 1, 2, 0, 0, 1);
    Bat(Slot(1, 2), 4, 1, 3, 2, 1, 0);
    Bat(Slot(1, 5), 4, 1, 2, 1, 0, 2);
    P(27)->m_gameErrors = 2;
    P(27)->m_fielding[POS_1B].m_errors = 3;
    P(27)->m_fielding[0].m_errors = 3;     // all positions: not added again
    P(27)->m_fielding[POS_DH].m_errors = 4; // designated hitter: not a fielding position
    P(30)->m_gameErrors = 1;
    P(30)->m_fielding[POS_SS].m_errors = 11;
    P(30)->m_fielding[POS_3B].m_errors = 2;

    UsePitchers(0, {P(14), P(22), P(23), P(25)});
    Pitch(P(14), 7, 0, 5, 3, 3, 2, 6, 104, 66);
    P(14)->m_pitSeason.m_era = 3.456;
    Pitch(P(22), 1, 2, 1, 0, 0, 1, 2, 22, 14);
    P(22)->m_saveChance = 1;  // a hold, and his side leads
    P(22)->m_pitSeason.m_era = 0.5;
    Pitch(P(23), 2, 1, 1, 0, 0, 0, 3, 31, 20);
    P(23)->m_pitSeason = {};
    P(23)->m_pitSeason.m_era = 2.1;
    P(23)->m_pitSeason.m_wins = 8;
    P(23)->m_pitSeason.m_losses = 3;
    Pitch(P(25), 1, 0, 0, 0, 0, 0, 1, 12, 9);
    P(25)->m_pitSeason.m_era = 1.875;
    P(25)->m_pitSeason.m_saves = 12;
    UsePitchers(1, {P(39), P(44)});
    Pitch(P(39), 10, 0, 8, 3, 2, 2, 7, 131, 85);
    P(39)->m_pitSeason.m_era = 10.125;
    Pitch(P(44), 1, 1, 3, 2, 2, 0, 0, 25, 15);
    P(44)->m_saveChance = 1;  // a hold on the trailing side shows no mark
    P(44)->m_pitSeason.m_era = 4.0;
    P(44)->m_pitSeason.m_wins = 2;
    P(44)->m_pitSeason.m_losses = 5;
    G().m_winningPitcher = P(23);
    G().m_losingPitcher = P(44);
    G().m_savePitcher = P(25);
    G().m_attendance = 31234;
    AppendGameNote("T. Player1 ties his career high with 3 hits in one game, and hits two doubles.");
    AppendGameNote("Club1 wins in the 12th inning.");

    G().WriteBoxScore(1);
    ExpectGolden(Written(), "gamestats/box_league.txt");
}

TEST_F(BoxScore, PostseasonGameQuotesThePostseasonLinesAndShowsTheUnplayedHalf) {
    g_league->m_inPostseason = 1;
    G().m_halfInningsBegun = 9;
    Score(0, {0, 1, 0, 0, 0, 0, 0, 0, 0}, 4, 1);
    Score(1, {0, 0, 0, 2, 0, 0, 1, 0, 0}, 6, 0);
    CPlayer* star = Slot(1, 3);
    Bat(star, 4, 2, 2, 2, 0, 0);
    star->m_batGame.m_homeRuns = 1;
    star->m_batSeason.m_homeRuns = 30;
    star->m_batPostseason.m_homeRuns = 3;
    star->m_batPostseason.m_avg = 0.4;
    star->m_batSeason.m_avg = 0.25;
    star->m_homeRunLog[0] = {0, 1, 1, 4};  // names no pitcher
    star->m_batGame.m_rbi = 2;
    star->m_batPostseason.m_rbi = 6;
    P(3)->m_gameErrors = 1;
    P(3)->m_fielding[POS_2B].m_errors = 9;
    UsePitchers(0, {P(14)});
    Pitch(P(14), 8, 0, 6, 3, 3, 1, 5, 110, 70);
    P(14)->m_pitSeason.m_era = 3.0;
    P(14)->m_pitPostseason.m_era = 3.375;
    P(14)->m_pitPostseason.m_losses = 1;
    UsePitchers(1, {P(39)});
    Pitch(P(39), 9, 0, 4, 1, 1, 2, 9, 120, 80);
    P(39)->m_pitPostseason.m_era = 0.5;
    P(39)->m_pitPostseason.m_wins = 2;
    G().m_winningPitcher = P(39);
    G().m_losingPitcher = P(14);
    G().m_playerOfTheGame = star;
    G().m_attendance = 45000;

    G().WriteBoxScore(1);
    ExpectGolden(Written(), "gamestats/box_postseason.txt");
}

TEST_F(BoxScore, AnExhibitionWritesBoxZeroUnderItsOwnGameNumber) {
    G().WriteBoxScore(0);
    const std::string text = Written(0);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(SplitLines(text)[0], "1   Game No. : 7.");
    EXPECT_TRUE(Written(7).empty());
}

// A watched game shows the file it has just written in the viewer, which Esc leaves.
TEST_F(BoxScore, AWatchedGameShowsItsBoxScoreInTheViewer) {
    G().m_quickSim = 0;
    Headless::QueueKey(VK_ESCAPE);
    const int presented = Headless::PresentCount();
    G().WriteBoxScore(1);
    EXPECT_GT(Headless::PresentCount(), presented);   // the viewer drew
    EXPECT_LT(Headless::PendingEvents(), 2);          // and took the key
    EXPECT_FALSE(Headless::RanDry());                 // which is what made it leave
    EXPECT_EQ(g_command, 0);
    EXPECT_FALSE(BoxFileText(7).empty());

    // A quickly simulated league game writes its box score without a viewer.
    G().m_quickSim = 1;
    const int before = Headless::PresentCount();
    G().WriteBoxScore(1);
    EXPECT_EQ(Headless::PresentCount(), before);
}

// A batter's line opens with the link to his page, padded to ten characters, and names him by
// his first name's initial and his last name, read within their fields, without the link mark
// (which would end the link early) or a control character (which would start a line of its own).
// As the player of the game he is named in full, without them too.
struct BatterNameCase {
    const char* first;
    const char* last;
    const char* shown;
    const char* full;
};

TEST_F(BoxScore, ABatterLineLinksHisPageAndNamesHimWithoutMarks) {
    const BatterNameCase cases[] = {
        {"Sam", "Jones", "S. Jones", "Sam Jones"},
        {"", "Jones", ". Jones", " Jones"},
        {"\xA7" "Bo", "Ro\x01ss", ". Ross", "Bo Ross"},
        {"\x02", "\xA7", ". ", " "},
        {"Al", "Abcdefghijklmno", "A. Abcdefghijklmno", "Al Abcdefghijklmno"},   // the whole field, no terminator
        {"Zed", "Abcdefghijklmnopq", "Z. Abcdefghijklmno", "Zed Abcdefghijklmno"},
        {"Abcdefghijklmnop", "Ng", "A. Ng", "Abcdefghijklmno Ng"},
        // A mark or a control character anywhere in the field, the last byte too; a blank, an
        // apostrophe and the other high characters stay.
        {"Ed", "Abcdefg\x1F" "ijklmn", "E. Abcdefgijklmn", "Ed Abcdefgijklmn"},
        {"Ed", "Abcdefghi\xA7" "klmn", "E. Abcdefghiklmn", "Ed Abcdefghiklmn"},
        {"Ed", "Abcdefghijklmn\x01", "E. Abcdefghijklmn", "Ed Abcdefghijklmn"},
        {"Ab\x1F" "cdefghijklmn\xA7", "Ng", "A. Ng", "Abcdefghijklmn Ng"},
        {"Ed", "O'Neil \xE9\xA6\xA8" "Abcd", "E. O'Neil \xE9\xA6\xA8" "Abcd", "Ed O'Neil \xE9\xA6\xA8" "Abcd"},
    };
    CPlayer* batter = Slot(0, 0);
    for (const BatterNameCase& c : cases) {
        SCOPED_TRACE(c.shown);
        auto fill = [](char* field, const char* text) {
            std::memset(field, 0, kNameWidth);
            std::memcpy(field, text, std::min<size_t>(std::strlen(text), kNameWidth));
        };
        fill(batter->m_firstName, c.first);
        fill(batter->m_lastName, c.last);
        G().m_playerOfTheGame = batter;
        G().WriteBoxScore(1);
        std::string link = "\xA7" + std::to_string(batter->m_playerId) + ".htm";
        link.resize(10, ' ');
        const std::string opening = link + "$  " + c.shown + "\xA7 ";
        const std::string star = std::string("5     PLAYER OF THE GAME : ") + c.full + " ! ";
        bool found = false;
        bool starFound = false;
        for (const std::string& line : SplitLines(Written())) {
            found = found || line.rfind(opening, 0) == 0;
            starFound = starFound || line == star;
        }
        EXPECT_TRUE(found) << opening;
        EXPECT_TRUE(starFound) << star;
    }
}

// A name column filled past its width (a long name, a player's many positions, a reliever's
// marks, a long city) keeps one blank before the numbers, which would otherwise read as one
// word with its last letters ("SS4", "L0.1"); a line that fits keeps its columns.
struct CrowdedLineCase {
    const char* last;
    std::initializer_list<int> positions;
    const char* expected;   // the line from the name on
};

TEST_F(BoxScore, ACrowdedNameColumnKeepsABlankBeforeTheNumbers) {
    const CrowdedLineCase batters[] = {
        {"Ritchie", {POS_P, POS_LF, POS_CF, POS_C, POS_SS}, "T. Ritchie\xA7 P ,LF,CF,C ,SS 4  0  1  0  0  2  .000"},
        {"Encarnacion", {POS_CF, POS_RF}, "T. Encarnacion\xA7 CF,RF 4  0  1  0  0  2  .000"},
        {"Encarnacio", {POS_CF, POS_RF}, "T. Encarnacio\xA7 CF,RF 4  0  1  0  0  2  .000"},
        {"Encarnaci", {POS_CF, POS_RF}, "T. Encarnaci\xA7 CF,RF  4  0  1  0  0  2  .000"},
    };
    CPlayer* batter = Slot(0, 0);
    std::strcpy(batter->m_firstName, "Tom");
    for (const CrowdedLineCase& c : batters) {
        SCOPED_TRACE(c.last);
        std::memset(batter->m_lastName, 0, kNameWidth);
        std::strcpy(batter->m_lastName, c.last);
        Positions(batter, c.positions);
        Bat(batter, 4, 0, 1, 0, 0, 2);
        G().WriteBoxScore(1);
        const std::string link = "\xA7" + std::to_string(batter->m_playerId) + ".htm";
        bool found = false;
        for (const std::string& line : SplitLines(Written()))
            if (line.rfind(link, 0) == 0) {
                EXPECT_EQ(line.substr(line.find('$') + 3), c.expected);
                found = true;
                break;
            }
        EXPECT_TRUE(found);
    }

    CPlayer* closer = P(20);
    std::strcpy(closer->m_firstName, "Jason");
    std::strcpy(closer->m_lastName, "Isringhausen");
    Pitch(closer, 0, 1, 2, 4, 4, 2, 0, 13, 5);
    UsePitchers(0, {closer});
    G().m_losingPitcher = closer;
    G().WriteBoxScore(1);
    const std::string link = "\xA7" + std::to_string(closer->m_playerId) + ".htm";
    std::string pitching;
    for (const std::string& line : SplitLines(Written()))
        if (line.rfind(link, 0) == 0) pitching = line;
    EXPECT_EQ(pitching.substr(pitching.find('$') + 3, 23), "J. Isringhausen\xA7 L 0.1 ");

    std::memset(G().Team(0)->m_record.m_name, 0, sizeof G().Team(0)->m_record.m_name);
    std::strcpy(G().Team(0)->m_record.m_name, "Saint Petersburgh");
    G().m_halfInningsBegun = 9;
    Score(0, {1, 0, 0, 0, 0, 0, 0, 0, 0}, 3, 0);
    G().WriteBoxScore(1);
    const std::vector<std::string> lines = SplitLines(Written());
    ASSERT_GT(lines.size(), 8u);
    EXPECT_EQ(lines[7].substr(0, 25), "3  Saint Petersburgh 1 0 ");
}

// Innings past the tables' last row are kept in that row: the line score ends there.
TEST_F(BoxScore, MarathonLineScoreEndsAtTheTablesLastRow) {
    G().m_halfInningsBegun = 120;
    G().m_inningRuns[GAME_INNINGS - 1][0] = 1;
    G().m_teamTotals[0].m_runs = 1;
    G().WriteBoxScore(1);
    const std::vector<std::string> lines = SplitLines(Written());
    ASSERT_GT(lines.size(), 9u);
    EXPECT_TRUE(lines[6].ends_with(" 78 79    R  H  E")) << lines[6];
    EXPECT_TRUE(lines[7].ends_with("  0  1    1  0  0 ")) << lines[7];
}

struct InningNameCase {
    int n;
    const char* text;
};

TEST(BoxScoreText, InningNamesTakeTheOrdinalOfEveryNumber) {
    const InningNameCase cases[] = {{0, ""},           {-3, ""},           {1, "1st inning"},   {2, "2nd inning"},
                                    {3, "3rd inning"}, {4, "4th inning"},  {11, "11th inning"}, {12, "12th inning"},
                                    {13, "13th inning"}, {21, "21st inning"}, {22, "22nd inning"}, {23, "23rd inning"}};
    for (const InningNameCase& c : cases) EXPECT_STREQ(InningName(c.n), c.text) << c.n;
}

// A line is closed only before a word, once it is longer than 80 characters; a double blank
// ends the text.
TEST(BoxScoreText, HitListLinesCloseBeforeAWordOncePastEighty) {
    g_boxListLines.DeleteAll();
    delete g_boxListLine;
    g_boxListLine = nullptr;
    const CString word(std::string(9, 'w'));   // 9 letters and a blank: 10 characters a word
    CString text;
    for (int i = 0; i < 8; ++i) text += word + " ";
    AppendBoxListText(text + "last  never");
    ASSERT_EQ(g_boxListLines.GetSize(), 1);
    const CString first = g_boxListLines.GetItem<CNoteLine>(0)->m_text;
    EXPECT_EQ(first.GetLength(), 8 + 80 + 1);    // "1" and seven blanks, eight words, "\n"
    EXPECT_STREQ(first.Left(9), "1       w");
    ASSERT_NE(g_boxListLine, nullptr);
    EXPECT_STREQ(g_boxListLine->m_text, "1       last ");

    AppendBoxListText("x");
    EXPECT_STREQ(g_boxListLine->m_text, "1       last x ");
    g_boxListLines.DeleteAll();
    delete g_boxListLine;
    g_boxListLine = nullptr;
}

// Whole seeded games: every box score adds up. The batting lines sum to the totals line and to
// the line score's runs and hits; the innings sum to the runs.
class SeededBoxScores : public FixtureLeagueTest {
protected:
    void SetUp() override {
        Headless::Reset();
        FixtureLeagueTest::SetUp();
    }
};

std::vector<int> Numbers(const std::string& text) {
    std::vector<int> values;
    std::istringstream in(text);
    for (std::string word; in >> word;) values.push_back(std::atoi(word.c_str()));
    return values;
}

TEST_F(SeededBoxScores, EveryBoxScoreAddsUp) {
    for (int number = 1; number <= 12; ++number) {
        {
            CGame game(2, 1, 1, 0, number);
            ASSERT_TRUE(game.m_setupComplete);
            game.Play();
            ASSERT_TRUE(game.m_gameOver);
        }
        const std::vector<std::string> lines = SplitLines(BoxFileText(number));
        ASSERT_GT(lines.size(), 20u) << number;
        int row = 0;
        while (row < int(lines.size()) && lines[row].rfind("3  ", 0) != 0) ++row;
        ASSERT_LT(row + 1, int(lines.size()));
        int sideRuns[2] = {};
        int sideHits[2] = {};
        for (int side = 0; side < 2; ++side) {
            const std::vector<int> values = Numbers(lines[row + side].substr(19));
            ASSERT_GE(values.size(), 3u);
            const int n = int(values.size());
            sideRuns[side] = values[n - 3];
            sideHits[side] = values[n - 2];
            int innings = 0;
            for (int i = 0; i < n - 3; ++i) innings += values[i];
            EXPECT_EQ(innings, sideRuns[side]) << number << " side " << side;
        }
        int side = 0;
        std::vector<int> sums(6, 0);
        for (size_t i = row + 2; i < lines.size() && side < 2; ++i) {
            const std::string& line = lines[i];
            if (!line.empty() && line[0] == '\xA7') {
                const std::vector<int> values = Numbers(line.substr(34));
                if (values.size() == 7)   // a batting line: six counts and the average
                    for (int c = 0; c < 6; ++c) sums[c] += values[c];
            } else if (line.rfind("  Totals:", 0) == 0) {
                EXPECT_EQ(Numbers(line.substr(9)), sums) << number << " side " << side;
                EXPECT_EQ(sums[1], sideRuns[side]) << number << " side " << side;
                EXPECT_EQ(sums[2], sideHits[side]) << number << " side " << side;
                sums.assign(6, 0);
                ++side;
            }
        }
        EXPECT_EQ(side, 2) << number;
    }
}

}  // namespace
