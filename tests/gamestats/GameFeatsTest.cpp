/*
 * Checks which feats of a finished game are reported, in what words and in which news files. A
 * test fills in batting and pitching lines, and Report then scripts the random draws for both
 * clubs' lists, runs ReportGameFeats and checks that the script was used up. The draws pick the
 * wording, so their order has to match the order in which the game takes them. The expected lines
 * are compared with whole files, which means an extra line fails a test just as a lost one does.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "ScriptedDraws.h"
#include "gamestats/AccountingFixture.h"
#include "model/League.h"

namespace {

using Lines = std::vector<std::string>;

// The feats of a finished game between club 1 ("C1", away) and club 2 ("Club2", home) on 5/10/2000.
class GameFeats : public AccountingFixture {
protected:
    // The player at a place of a side's working list ("T<club> Player<id>").
    CPlayer* P(int side, int index) { return G().Team(side)->m_players.GetItem<CPlayer>(index); }

    // The player's draws beyond the homer verb that everybody draws: the coin flips in order.
    struct CDraws {
        // A draw of 2 words homers as "hits" and 3 as "crushes".
        int m_verb = 2;
        std::vector<bool> m_coins;
    };
    // Reports the feats with every player's verb and the given coins scripted, away list first,
    // and checks that exactly those draws were taken.
    void Report(const std::map<const CPlayer*, CDraws>& draws = {}) {
        // The script is filled completely before the feats are reported, in the order the draws
        // are taken: away list, home list, and for each player the verb before his coins.
        CScriptedDraws script;
        for (int side = 0; side < 2; ++side) {
            for (int i = 0; i < G().Team(side)->m_players.GetSize(); ++i) {
                const auto it = draws.find(P(side, i));
                // Players a test doesn't name still need their verb in the script, even without a
                // homer; leaving one out would shift the draws of those after him.
                const CDraws d = it == draws.end() ? CDraws{} : it->second;
                script.Draw(d.m_verb, 3);
                for (bool heads : d.m_coins) script.Coin(heads);
            }
        }
        G().ReportGameFeats();
        // A scripted draw that is left over means a line that should have flipped a coin was not
        // reported.
        EXPECT_TRUE(script.AllUsed()) << script.Left() << " draws left";
    }
    // Hits include the extra-base hits, so singles are what remains after doubles, triples and
    // homers.
    static void Bats(CPlayer* p, int atBats, int hits, int doubles, int triples, int homers, int rbi = 0, int runs = 0) {
        CBattingLine& b = p->m_batGame;
        b.m_atBats = uint16_t(atBats);
        b.m_hits = uint16_t(hits);
        b.m_doubles = uint8_t(doubles);
        b.m_triples = uint8_t(triples);
        b.m_homeRuns = uint8_t(homers);
        b.m_rbi = uint8_t(rbi);
        b.m_runs = uint8_t(runs);
    }
    // Career totals before this season in the history rows (at most 200 homers a row), and the
    // season so far.
    static void Career(CPlayer* p, int homersBefore, int hitsBefore, int seasonHomers, int seasonHits) {
        // A row's homers are stored in 8 bits, hence the split: 501 becomes 200, 200 and 101, and
        // the remaining rows are set to 0.
        for (CBattingHistoryRow& row : p->m_batHistory) {
            row.m_homeRuns = uint8_t(std::min(homersBefore, 200));
            homersBefore -= row.m_homeRuns;
        }
        // Hits fit in one row, as their field is wider.
        p->m_batHistory[0].m_hits = uint16_t(hitsBefore);
        p->m_batSeason.m_homeRuns = uint8_t(seasonHomers);
        p->m_batSeason.m_hits = uint16_t(seasonHits);
    }
    // The temporary string lives until the end of the full expression, so the pointer stays valid
    // while NewsLines runs.
    static Lines TeamNews(int club) { return NewsLines(("news\\tnews" + std::to_string(club) + ".txt").c_str()); }
    static Lines LeagueNews() { return NewsLines("news\\lnews.txt"); }
};

TEST_F(GameFeats, FourHitsAreClubNewsAndSixHitsAlsoLeagueNewsAndAHistoryLine) {
    Bats(P(0, 0), 5, 4, 0, 0, 0);
    Bats(P(0, 1), 6, 6, 0, 0, 1, 3);
    Report();
    // Lines follow the order of the club's list, and the opponent's file gets none of them.
    EXPECT_EQ(TeamNews(1), (Lines{"1    T1 Player1 has 4 hits against Club2.", "1    T1 Player2 has 6 hits against Club2."}));
    EXPECT_EQ(LeagueNews(), Lines{"1    C1: T1 Player2 has 6 hits againts Club2."});
    EXPECT_EQ(NewsLines("news\\l6h.txt"), Lines{"1 5/10/2000, 6 H in 6 AB, T1 Player2 (C1), 1 HR, 3 RBI"});
    EXPECT_TRUE(TeamNews(2).empty());
}

// Player 1 has 4 - 1 - 1 - 1 = 1 single and completes the cycle. Player 2 has 4 - 2 - 1 - 1 = 0
// singles and gets only the line for four hits.
TEST_F(GameFeats, TheCycleNeedsASingle) {
    Bats(P(0, 0), 4, 4, 1, 1, 1);  // single, double, triple, homer
    Bats(P(0, 1), 4, 4, 2, 1, 1);  // two doubles, a triple and a homer
    Report();
    EXPECT_EQ(TeamNews(1), (Lines{"1    T1 Player1 has 4 hits against Club2.", "1    T1 Player1 hits for the cycle againts Club2 !",
                                  "1    T1 Player2 has 4 hits against Club2."}));
    EXPECT_EQ(LeagueNews(), Lines{"1    C1: T1 Player1 hits for the cycle againts Club2 !"});
}

struct CMilestoneCase {
    const char* m_name;
    bool m_homers;  // else hits
    int m_before;   // the career total before the game
    int m_inGame;
    const char* m_line;  // the league line, or nullptr
};

// A milestone is announced when the total before the game was exactly one short and the game added
// at least one: 499 + 2 = 501 brings the 500th, while 498 + 2 = 500 brings nothing. New cases must
// stay clear of three homers or six hits, which have league lines of their own and would break the
// exact comparison.
const CMilestoneCase kMilestoneCases[] = {
    {"TwoHomersFrom499PassFiveHundred", true, 499, 2, "1    C1: T1 Player1 hits his 500th career homer !!"},
    {"TwoHomersFrom498ReachFiveHundredUnannounced", true, 498, 2, nullptr},
    {"TheSixHundredthHomer", true, 599, 1, "1    C1: T1 Player1 hits his 600th career homer !!"},
    {"TheEightHundredthHomer", true, 799, 1, "1    C1: T1 Player1 hits his 800th career homer !!"},
    {"NoHomerNoMilestone", true, 499, 0, nullptr},
    {"TheTwoThousandthHit", false, 1999, 1, "1    C1: T1 Player1 gets his 2000th career hit !!"},
    {"TheThreeThousandFiveHundredthHit", false, 3499, 3, "1    C1: T1 Player1 gets his 3500th career hit !!"},
    {"ThreeHitsFrom2998Unannounced", false, 2998, 3, nullptr},
};

class Milestones : public GameFeats, public ::testing::WithParamInterface<CMilestoneCase> {};

TEST_P(Milestones, AnnouncedWhenTheTotalStoodOneBelow) {
    const CMilestoneCase& c = GetParam();
    CPlayer* p = P(0, 0);
    // The season total already holds the game.
    if (c.m_homers) {
        // Homers are entered as hits too, so the batting line stays consistent.
        Bats(p, 4, c.m_inGame, 0, 0, c.m_inGame);
        // The season holds just this game, so taking the game off the career total gives m_before
        // again: 499 + 2 - 2 = 499.
        Career(p, c.m_before, 0, c.m_inGame, c.m_inGame);
    } else {
        Bats(p, 4, c.m_inGame, 0, 0, 0);
        Career(p, 0, c.m_before, 0, c.m_inGame);
    }
    Report();
    // The club file isn't compared, since two homers also bring a club line.
    EXPECT_EQ(LeagueNews(), c.m_line ? Lines{c.m_line} : Lines{});
}

INSTANTIATE_TEST_SUITE_P(GameFeats, Milestones, ::testing::ValuesIn(kMilestoneCases),
                         [](const ::testing::TestParamInfo<CMilestoneCase>& info) { return std::string(info.param.m_name); });

TEST_F(GameFeats, NoMilestoneAfterAPostseasonGame) {
    // His career stood at 501 homers: the postseason game is not in it, so 501 - 2 is no total
    // he ever had.
    g_league->m_inPostseason = 1;
    CPlayer* p = P(0, 0);
    Bats(p, 4, 2, 0, 0, 2);
    // The season totals stay 0 because the game is not in them. Subtracting it anyway would give
    // 499 homers and 1999 hits, each one short of a milestone.
    Career(p, 501, 2001, 0, 0);
    Report();
    EXPECT_TRUE(LeagueNews().empty());
    // The game's own feats are still reported in the postseason.
    EXPECT_EQ(TeamNews(1), Lines{"1    T1 Player1 hits 2 homers againts Club2."});
}

TEST_F(GameFeats, VerbAndCoinsAreDrawnInOrderAwayClubFirst) {
    CPlayer* slugger = P(0, 0);
    Bats(slugger, 5, 3, 0, 0, 3, 8, 4);
    CPlayer* pitcher = P(0, 20);
    pitcher->m_pitGame.m_strikeouts = 15;
    pitcher->m_pitGame.m_inningsPitched = 7;
    pitcher->m_pitGame.m_inningsThirds = 2;
    pitcher->m_pitGame.m_hits = 5;
    pitcher->m_pitGame.m_earnedRuns = 2;
    pitcher->m_pitGame.m_walks = 3;
    CPlayer* home = P(1, 2);
    Bats(home, 4, 1, 0, 0, 1, 5);
    // Report goes by the clubs' lists, so the order of the entries here doesn't matter. The
    // slugger's first coin is heads and gives "drives in", the home player's is tails and gives
    // "has". The slugger and the pitcher need two coins each, the home player one.
    Report({{slugger, {3, {true, false}}}, {pitcher, {1, {false, true}}}, {home, {1, {false}}}});
    EXPECT_EQ(TeamNews(1), (Lines{
                               "1    T1 Player1 crushes 3 homers againts Club2.",
                               "1    T1 Player1 drives in 8 runs against Club2.",
                               "1    T1 Player1 scores 4 runs againts Club2.",
                               "1    T1 Player21 fans 15 batters againts Club2.",
                           }));
    EXPECT_EQ(LeagueNews(), (Lines{
                                "1    C1: T1 Player1 crushes 3 homers againts Club2.",
                                "1    C1: T1 Player1 has 8 RBI againts Club2.",
                                "1    C1: T1 Player21 strikes out 15 againts Club2.",
                            }));
    // Five runs batted in make club news only, whereas eight also reach the league file.
    EXPECT_EQ(TeamNews(2), Lines{"1    T2 Player28 has 5 RBI againts Club1."});
    EXPECT_EQ(NewsLines("news\\l3hr.txt"), Lines{"1 5/10/2000, 3 HR, T1 Player1 (C1), 8 RBI"});
    // Innings are printed with the thirds after the point, so 7 innings and 2 thirds read 7.2.
    EXPECT_EQ(NewsLines("news\\l15k.txt"), Lines{"1 5/10/2000, 15 Ks, T1 Player21 (C1), 7.2 IP, 5 HA, 2 ER, 3 BB"});
}

TEST_F(GameFeats, AGameThatDoesNotCountReportsNothing) {
    // In a game that counts, this line would bring news for hits, homers, runs batted in and runs
    // scored.
    Bats(P(0, 0), 6, 6, 0, 0, 3, 8, 4);
    for (const bool allStarDay : {false, true}) {
        G().m_exhibition = allStarDay ? 0 : 1;
        // The first pass moves the all-star day to tomorrow so that the exhibition flag alone
        // stops the report; the second clears the flag and leaves only the day.
        g_league->m_allStarDay = int16_t(allStarDay ? g_league->m_currentDay : g_league->m_currentDay + 1);
        // The script is empty because a game that doesn't count is expected to take no draws.
        CScriptedDraws none;
        G().ReportGameFeats();
    }
    // The files are read after both passes, so a line from either one would show.
    EXPECT_TRUE(TeamNews(1).empty());
    EXPECT_TRUE(LeagueNews().empty());
    for (const char* list : {"news\\l6h.txt", "news\\l3hr.txt"}) EXPECT_TRUE(NewsLines(list).empty()) << list;
}

}  // namespace
