/*
 * Runs the end-of-game accounting on one away batter and checks what it does to his streaks, the
 * record book, the news and the batting log. A test first writes the streaks he brings into the
 * game, then his line for the game, and then calls End(), which turns both into new streaks,
 * notes, club and league news and log entries. The order matters, since End() works from the
 * values it finds. The hitting-streak cases are rows of a table; records, run, RBI and home run
 * streaks and the log have tests of their own.
 */
#include <gtest/gtest.h>

#include "gamestats/EndOfGameFixture.h"

namespace {

// The away club's leadoff man after a 2-1 home win; the book's hitting-streak records out of
// reach unless a test lowers them.
class BattingStreaks : public EndOfGameFixture {
protected:
    void SetUp() override {
        EndOfGameFixture::SetUp();
        Final(1, 2);
        G().m_winningPitcher = Starter(1);
        G().m_losingPitcher = Starter(0);
        m_batter = Batter(0);
        // Entry 6 is the hitting-streak record in both books. The longest streak in these tests is
        // 30, so 99 keeps record lines out of the notes and news that are compared in full.
        Club(6).m_value = 99;
        League(6).m_value = 99;
    }
    // Plate appearances are derived as at-bats plus walks, so (0, 0, 2) gives two appearances
    // without an at-bat. Other fields, home runs among them, are left alone and have to be set
    // separately.
    void Batted(int atBats, int hits, int walks = 0) {
        CBattingLine& b = m_batter->m_batGame;
        b.m_atBats = uint16_t(atBats);
        b.m_hits = uint16_t(hits);
        b.m_walks = uint8_t(walks);
        b.m_plateAppearances = uint16_t(atBats + walks);
    }
    // Sets the streak as it stood before the game. The season's best, m_hitStreakBest, is not
    // touched, so what a test finds there after End() was not put there by this helper.
    void Streak(int streak, int careerBest) {
        m_batter->m_hitStreak = uint8_t(streak);
        m_batter->m_hitStreakCareerBest = uint8_t(careerBest);
    }
    std::string N() const { return Name(m_batter); }

    CPlayer* m_batter = nullptr;
};

// --- Hitting streaks: snapped, extended, career highs ---
struct CHitStreakCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* m_name;
    int m_streak, m_careerBest;
    int m_atBats, m_hits, m_walks;
    // The streak expected after the game, which the test also expects as the season's best.
    int m_after;
    const char* m_text;       // the note (and club news when m_club) after the name, nullptr: none
    bool m_club;
    const char* m_league;     // the league news after "C1: " and the name, nullptr: none
};

// Rows sit on both sides of a limit where they can: a snapped streak is told at 20 but not at 19,
// a career high at 6 but not at 5. A career high reaches the club news at 20 and the league news
// at 30. Below the career high, 17 is told after a hit, while 15 is not.
constexpr CHitStreakCase kHitStreakCases[] = {
    {"SnappedAtTwentyIsTold", 20, 25, 4, 0, 0, 0, "'s hitting streak was snapped at 20 games !", true, nullptr},
    {"SnappedAtNineteenEndsSilently", 19, 25, 4, 0, 0, 0, nullptr, false, nullptr},
    {"TwoWalksWithoutAnAtBatLeaveIt", 20, 25, 0, 0, 2, 20, nullptr, false, nullptr},
    {"CareerHighOfSixIsANoteOnly", 5, 5, 4, 1, 0, 6, " extends his hitting streak to a career high 6 games !", false,
     nullptr},
    {"CareerHighOfFiveIsNothing", 4, 4, 4, 1, 0, 5, nullptr, false, nullptr},
    {"CareerHighOfTwentyIsClubNews", 19, 19, 4, 2, 0, 20, " extends his hitting streak to a career high 20 games !",
     true, nullptr},
    {"CareerHighOfThirtyIsLeagueNews", 29, 29, 3, 1, 0, 30, " extends his hitting streak to a career high 30 games !",
     true, " extends his hitting streak to 30 games !"},
    {"SeventeenBelowTheCareerHighIsToldAfterAHit", 16, 25, 4, 1, 0, 17, " extends his hitting streak to 17 games !",
     true, nullptr},
    {"SeventeenBelowTheCareerHighIsNotToldOnTheBench", 17, 25, 0, 0, 0, 17, nullptr, false, nullptr},
    {"FifteenBelowTheCareerHighIsNotTold", 14, 25, 4, 1, 0, 15, nullptr, false, nullptr},
};

// A separate class carries the parameter, because the TEST_F tests on BattingStreaks run without
// one.
class HittingStreaks : public BattingStreaks, public ::testing::WithParamInterface<CHitStreakCase> {};

TEST_P(HittingStreaks, AreKeptAndToldByTheirLength) {
    const CHitStreakCase& c = GetParam();
    Streak(c.m_streak, c.m_careerBest);
    Batted(c.m_atBats, c.m_hits, c.m_walks);
    End();
    EXPECT_EQ(m_batter->m_hitStreak, c.m_after);
    // The best follows the streak even in a game that leaves it unchanged: 20 before two walks
    // gives 20 here. A streak of 20 that is snapped gives 0, so the old length is not entered
    // afterwards.
    EXPECT_EQ(m_batter->m_hitStreakBest, c.m_after);
    // A snapped streak leaves the career best at 25, while 29 extended to 30 raises it to 30.
    EXPECT_EQ(m_batter->m_hitStreakCareerBest, std::max(c.m_careerBest, c.m_after));
    // Each note is followed by one blank, which is why the expected text has one more than the
    // news.
    EXPECT_EQ(Notes(), c.m_text ? N() + c.m_text + " " : "");
    // The blanks are compared too: this news has four after the 1, the record and home run news
    // below have five.
    EXPECT_EQ(ClubNews(1), c.m_club ? std::vector<std::string>{"1    " + N() + c.m_text} : std::vector<std::string>{});
    EXPECT_EQ(LeagueNews(),
              c.m_league ? std::vector<std::string>{"1    C1: " + N() + c.m_league} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Batters, HittingStreaks, ::testing::ValuesIn(kHitStreakCases),
                         [](const auto& info) { return std::string(info.param.m_name); });

// --- The hitting-streak records ---
TEST_F(BattingStreaks, AStreakOfSixTakesAnEmptyBookWithTheSubLeagueAndTheClubLines) {
    Club(6) = CRecordEntry{};
    League(6) = CRecordEntry{};
    // The streak becomes 6, below both the career best of 10 and the 17 from the table, so no
    // streak note mixes with the record lines.
    Streak(5, 10);
    Batted(4, 1);
    End();
    EXPECT_EQ(Club(6).m_value, 6);
    EXPECT_EQ(Club(6).m_playerId, m_batter->m_playerId);
    EXPECT_EQ(CRecordBook::TeamName(Club(6)), "Club1");
    EXPECT_EQ(League(6).m_value, 6);
    EXPECT_EQ(League(6).m_playerId, m_batter->m_playerId);
    EXPECT_EQ(League(6).m_year, 2000);
    EXPECT_TRUE(G().m_recordsChanged);
    // Kept without its exclamation marks, because the news puts a blank before them and the notes
    // do not.
    const std::string subLeague = N() + " sets a new season NL-Record for Hitting Streak with 6 games";
    const std::string club = N() + " sets a new season Team-Record for Hitting Streak with 6 games !!!";
    EXPECT_EQ(LeagueNews(), (std::vector<std::string>{
                                "1     C1: " + subLeague + " !!!",
                                "1     C1: " + N() + " sets a new season Club1-Record for Hitting Streak with 6 games !!!"}));
    EXPECT_EQ(ClubNews(1), (std::vector<std::string>{"1     " + subLeague + " !!!", "1     " + club}));
    EXPECT_EQ(Notes(), subLeague + "!!! " + club + " ");
}

TEST_F(BattingStreaks, TheHolderExtendingHisRecordIsNotToldAgain) {
    // The batter already holds the record with 12 games from 1999. His thirteenth must update
    // value and year without news; it is a career high too, but below 20 that is a note and not
    // news.
    Club(6) = CRecordEntry{12, {}, 0, {}, {}, 0, 0, 1999, m_batter->m_playerId, {}};
    Streak(12, 12);
    Batted(4, 1);
    End();
    EXPECT_EQ(Club(6).m_value, 13);
    EXPECT_EQ(Club(6).m_year, 2000);
    EXPECT_EQ(League(6).m_value, 99);
    EXPECT_TRUE(ClubNews(1).empty());
    EXPECT_TRUE(LeagueNews().empty());
}

TEST_F(BattingStreaks, ATieTakesTheClubsRecordFromAnotherHolderButNotTheLongerLeagueRecord) {
    Club(6).m_value = 13;
    Club(6).m_playerId = 999;
    League(6).m_value = 14;
    // 12 becomes 13, which equals the club's record and falls one short of the league's 14. With a
    // career best of 20 the streak itself is not told, so the record is the one piece of club
    // news.
    Streak(12, 20);
    Batted(4, 1);
    End();
    EXPECT_EQ(Club(6).m_playerId, m_batter->m_playerId);
    EXPECT_EQ(League(6).m_value, 14);
    EXPECT_EQ(ClubNews(1),
              std::vector<std::string>{"1     " + N() + " sets a new season Team-Record for Hitting Streak with 13 games !!!"});
}

TEST_F(BattingStreaks, TheLeagueRecordIsLookedAtOnlyOnceTheClubsIsTaken) {
    Club(6).m_value = 20;  // longer than the league's after an edit of the book
    League(6).m_value = 8;
    // 9 becomes 10, which would beat the league's 8 but not the club's 20. The league entry must
    // therefore keep both its value and its empty holder.
    Streak(9, 20);
    Batted(4, 1);
    End();
    EXPECT_EQ(League(6).m_value, 8);
    EXPECT_EQ(League(6).m_playerId, 0);
    EXPECT_EQ(Club(6).m_value, 20);
}

TEST_F(BattingStreaks, AGameThatDoesNotCountTakesNoRecordAndWritesNoNews) {
    G().m_exhibition = 1;
    Club(6) = CRecordEntry{};
    League(6) = CRecordEntry{};
    // The streak still grows to 30 and its note is written, although the same length in a counted
    // game would reach both the club and the league news.
    Streak(29, 29);
    Batted(4, 1);
    End();
    EXPECT_EQ(m_batter->m_hitStreak, 30);
    EXPECT_EQ(Club(6).m_value, 0);
    EXPECT_EQ(League(6).m_value, 0);
    EXPECT_TRUE(ClubNews(1).empty());
    EXPECT_TRUE(LeagueNews().empty());
    EXPECT_EQ(Notes(), N() + " extends his hitting streak to a career high 30 games ! ");
}

// --- Runs, RBI and home runs ---
TEST_F(BattingStreaks, TwoWalksWithoutARunEndTheRunStreakAndTheRbiStreakUnlessHeDroveOneIn) {
    CPlayer* other = Batter(1);
    // Both men start alike and differ only in the run batted in added below. Two walks leave a
    // hitting streak standing, but they end a run streak, and an RBI streak of 3 goes to 0 or,
    // with an RBI, to 4.
    for (CPlayer* p : {m_batter, other}) {
        p->m_runStreak = p->m_runStreakBest = 5;
        p->m_rbiStreak = 3;
        p->m_rbiStreakBest = 4;
        p->m_batGame.m_walks = 2;
        p->m_batGame.m_plateAppearances = 2;
    }
    other->m_batGame.m_rbi = 1;
    Batter(2)->m_batGame.m_runs = 1;  // a run without a plate appearance
    End();
    EXPECT_EQ(m_batter->m_runStreak, 0);
    EXPECT_EQ(m_batter->m_runStreakBest, 5);
    EXPECT_EQ(m_batter->m_rbiStreak, 0);
    EXPECT_EQ(other->m_rbiStreak, 4);
    EXPECT_EQ(other->m_rbiStreakBest, 4);
    EXPECT_EQ(Batter(2)->m_runStreak, 1);
    EXPECT_EQ(Batter(2)->m_runStreakBest, 1);
}

TEST_F(BattingStreaks, ASixGameHomeRunStreakIsToldAfterEveryGameWhileItStandsTheBenchDaysToo) {
    m_batter->m_homeRunStreak = 5;
    Batted(4, 1);
    m_batter->m_batGame.m_homeRuns = 1;
    End();
    // An empty line leaves the streak at 6, and the second End() tells it again, so each text is
    // expected twice.
    m_batter->m_batGame = CBattingLine{};  // the next game on the bench
    End();
    const std::string text = N() + " has homered in 6 straight games !";
    EXPECT_EQ(m_batter->m_homeRunStreak, 6);
    EXPECT_EQ(m_batter->m_homeRunStreakBest, 6);
    EXPECT_EQ(Notes(), text + " " + text + " ");
    EXPECT_EQ(ClubNews(1), (std::vector<std::string>{"1     " + text, "1     " + text}));
    EXPECT_EQ(LeagueNews(), (std::vector<std::string>{"1     C1: " + text, "1     C1: " + text}));
}

TEST_F(BattingStreaks, AFiveGameHomeRunStreakIsNotTold) {
    m_batter->m_homeRunStreak = 4;
    Batted(4, 1);
    m_batter->m_batGame.m_homeRuns = 1;
    End();
    EXPECT_EQ(m_batter->m_homeRunStreak, 5);
    EXPECT_EQ(m_batter->m_homeRunStreakBest, 5);
    EXPECT_EQ(Notes(), "");
    EXPECT_TRUE(ClubNews(1).empty());
    EXPECT_TRUE(LeagueNews().empty());
}

// --- The batting log ---
TEST_F(BattingStreaks, EveryPlayerWhoAppearedInTheOrderGetsOneLogEntryUnderHisSlot) {
    CPlayer* starter = Batter(4);
    CPlayer* sub = FindPlayer(11);  // a bench player of the away club
    // The slot now lists two players, and both must get an entry with the same place in the order.
    G().m_slotPlayers[0][4].Add(sub);
    starter->m_batGame = CBattingLine{};
    sub->m_batGame.m_atBats = 2;
    sub->m_batGame.m_hits = 1;
    sub->m_batGame.m_doubles = 1;
    sub->m_batGame.m_rbi = 2;
    CPlayer* full = Batter(7);
    // A full log must take no further entry, so the count has to stay at the capacity.
    full->m_batGameLogCount = kBattingGameLogCapacity;
    G().m_playerOfTheGame = sub;
    End();
    for (int slot = 0; slot < 9; ++slot) {
        CPlayer* p = Batter(slot);
        if (p == full) continue;
        // Stops the test before an entry that was never written is read.
        ASSERT_EQ(p->m_batGameLogCount, 1) << slot;
        EXPECT_EQ(p->m_batGameLog[0].m_order, slot + 1);
        EXPECT_EQ(p->m_batGameLog[0].m_opponent, 2);
    }
    EXPECT_EQ(full->m_batGameLogCount, kBattingGameLogCapacity);
    // The two expected entries differ in five fields: the substitute's 2 at-bats, 1 hit, 2 RBI and
    // 1 double, and the last field, set for the player of the game. Comparing whole entries covers
    // the other fields as well.
    const CGameLogBatting zeros{5, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 10, 5, 0};
    EXPECT_EQ(std::memcmp(&starter->m_batGameLog[0], &zeros, sizeof zeros), 0);
    ASSERT_EQ(sub->m_batGameLogCount, 1);
    const CGameLogBatting e = sub->m_batGameLog[0];
    const CGameLogBatting expected{5, 2, 0, 1, 2, 0, 0, 0, 2, 1, 0, 10, 5, 1};
    EXPECT_EQ(std::memcmp(&e, &expected, sizeof e), 0);
    EXPECT_EQ(Batter(0)->m_batGameLogCount, 1);
    EXPECT_EQ(FindPlayer(12)->m_batGameLogCount, 0);  // on the bench all game
}

}  // namespace
