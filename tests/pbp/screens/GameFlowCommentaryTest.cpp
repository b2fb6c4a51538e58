// Substitutions, injuries, the brawl, the half-inning summary and the end of the game told draw
// by draw, with the pitcher's tribute and the postseason series.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "pbp/screens/PbpFixture.h"
#include "platform/Headless.h"

namespace {

using Lines = std::vector<std::string>;


// Checks what the panel says about substitutions, injuries, a brawl, the end of a half-inning and
// the end of a game. Four tables hold the cases; a row gives its name, a change to the game, the
// draws to be scripted, the event to raise and the exact lines expected. One parameterized test
// runs the rows through the fixture's RunCase. Small factories such as Half, Final and SeriesWin
// return closures, so a row can carry numbers and apply them once a game exists; some factories
// build on Final and must call it first. The pinch hitter has a test of its own because it waits
// for a key.
class GameFlow : public CommentCaseFixture {};

TEST_P(GameFlow, ToldLineByLine) { RunCase(); }

// Lets free functions and the captureless lambdas in the tables name a player without being
// members of the fixture. The qualified call is needed: a plain Name would call this function
// again without end.
void Name(CPlayer* player, const char* first, const char* last) { PbpFixture::Name(player, first, last); }

// For rows whose wording depends on no draw; the script stays empty.
void NoDraws(CScriptedDraws&) {}
std::function<void(CGame&)> Event(int code) {
    // The code is captured by value because the tables are built at namespace scope, before there
    // is a game to raise the event on.
    return [code](CGame& g) { g.ShowCommentary(code); };
}

void Hurt(CGame& g) {
    // One man is batter, runner on second and injured player at once, so all three injury events
    // speak of "Bat" whichever of these fields they read.
    g.m_injuredPlayer = g.m_runner2 = g.m_batter;
    Name(g.m_batter, "Al", "Bat");
}
// The fielding club's batting-order slot 2 holds "Ned New" at the position given.
std::function<void(CGame&)> NewInSlotTwo(int position) {
    return [position](CGame& g) {
        // A defensive change belongs to the club in the field, so that club is made the current
        // one before its order is touched.
        g.m_currentTeam = g.Team(g.m_fieldingSide);
        // Taken by reference, so the new position lands in the game's own batting order and not in
        // a copy. The player is then found through the entry's id, which makes the renamed man the
        // one the slot points to.
        CLineupEntry& entry = g.m_currentTeam->m_battingOrder[2];
        entry.m_position = uint8_t(position);
        Name(g.m_currentTeam->FindPlayer(entry.m_playerId), "Ned", "New");
    };
}

// In the 51000x events the last digit is the batting-order slot: 510002 announces slot 2, while
// 510009 lies past the nine slots and says nothing. In the injury rows, the one whose second coin
// is true is the one that ends with the extra line of hope.
const CCommentCase kSubstitutions[] = {
    {"PitcherHurtPitching", Hurt, [](CScriptedDraws& d) { d.Coin(true).Coin(false); }, Event(700006),
     {"Looks like if (Bat is in pain ...", "the trainer is talking to him ...", "and they have to take him out !"}},
    {"CollisionAtHome", Hurt, [](CScriptedDraws& d) { d.Coin(false).Coin(true); }, Event(700004),
     {"Bat signals that he is not OK ...", "the trainer is coming on ...", "and they have to take him out !",
      "Let`s hope he`s not seriously hurt."}},
    {"HurtRunningOutADouble", Hurt, [](CScriptedDraws& d) { d.Coin(false).Coin(false); }, Event(700015),
     {"It seems like Bat has been hurt ...", "the trainer is talking to him ...", "and they have to take him out !"}},
    {"NobodyHurtNothingSaid", [](CGame& g) { g.m_injuredPlayer = nullptr; }, NoDraws, Event(700000), {}},
    {"PitchingChange", [](CGame& g) { g.m_pitcher->m_throws = 'L'; }, NoDraws, Event(500000),
     {"There is a pitching change for Club2 :", "The new pitcher is LHP Pete Arm."}},
    {"NewCatcher", NewInSlotTwo(POS_C), NoDraws, Event(510002), {"There is a new C  : Ned New"}},
    {"NewFielderInTheFirstSlot", [](CGame& g) {
         // Slot 2 has to be filled first, as its entry is then copied to slot 0. Event 510000 must
         // treat the digit 0 as a real slot and not as "no slot".
         NewInSlotTwo(POS_LF)(g);
         g.m_currentTeam->m_battingOrder[0] = g.m_currentTeam->m_battingOrder[2];
     },
     NoDraws, Event(510000), {"There is a new LF : Ned New"}},
    {"NewPitcherIsNoNewFielder", NewInSlotTwo(POS_P), NoDraws, Event(510002), {}},
    {"SlotBeyondTheNine", NewInSlotTwo(POS_C), NoDraws, Event(510009), {}},
    {"Brawl", nullptr,
     [](CScriptedDraws& d) { d.Coin(false).Draw(5, 10).Coin(true).Coin(false).Draw(5, 10).Draw(1, 5).Draw(2, 5); }, Event(650000),
     {"Wow, now he goes after Pete Arm ...", "let's get ready to rumble ...", "Al Bat trys to punch the pitcher ...",
      "both benches empty ...", "Holy Cow !!", "and they really get into each other ...",
      "a punch here, a knock there ...", "two minutes later ...", "the dust slowly begins to settle ...", "that's it ...",
      "and the ump doesn't hesitate ...", "he ejects both the batter and the pitcher.", "WOW !"}},
};
INSTANTIATE_TEST_SUITE_P(Substitutions, GameFlow, ::testing::ValuesIn(kSubstitutions), CommentCaseName);

// The half-inning's runs, hits and errors with the runners left on base and the game's score.
std::function<void(CGame&)> Half(int side, int runs, int hits, int errors, int runnersOn, int awayRuns, int homeRuns) {
    // Captures by value, since the parameters are gone by the time a test calls the closure.
    return [=](CGame& g) {
        g.m_battingSide = side;
        g.m_fieldingSide = 1 - side;
        g.m_inning = 4;
        // The tables are indexed by the inning number itself, so row 4 belongs to the inning told
        // as "the 4th".
        g.m_inningRuns[4][side] = runs;
        g.m_inningHits[4][side] = hits;
        // Errors are booked to the club that made them. With side 0 batting they go to column 1,
        // whereas runs and hits go to the batting column.
        g.m_inningErrors[4][1 - side] = errors;
        // Bases fill from first: 2 puts men on first and second and empties third. Empty bases are
        // set to null explicitly, so no runner from the fixture is counted as left on.
        g.m_runner1 = runnersOn >= 1 ? g.m_batter : nullptr;
        g.m_runner2 = runnersOn >= 2 ? g.m_batter : nullptr;
        g.m_runner3 = runnersOn >= 3 ? g.m_batter : nullptr;
        // These are the totals after the half. One run in the half with a score of 0 to 1 is the
        // first of the game; one run with a score of 3 to 2 is just "a run".
        g.m_teamTotals[0].m_runs = awayRuns;
        g.m_teamTotals[1].m_runs = homeRuns;
    };
}

// The opening line takes one coin when the first is true and more when it is false. Runs replace
// the account of hits and errors: 5 runs are a "BIG inning", 7 a "huge" one, and then the men left
// on base go unmentioned, as BigInning shows with three on.
const CCommentCase kSummaries[] = {
    {"OneTwoThree", Half(0, 0, 0, 0, 0, 0, 0), [](CScriptedDraws& d) { d.Coin(true); }, Event(610000),
     {"That`s three down ...", "No runs, no hits, no errors.", "nobody left on ..."}},
    {"TopOverWithAJamEscaped", Half(0, 0, 2, 1, 3, 0, 0), [](CScriptedDraws& d) { d.Coin(false).Coin(false); }, Event(610000),
     {"The top of the 4th is over ...", "No runs, 2 hits, one error.", "they leave the bases loaded ...",
      "Arm gets out of a jam nicely ..."}},
    {"FirstRunOfTheGame", Half(1, 1, 1, 0, 1, 0, 1), [](CScriptedDraws& d) { d.Coin(false).Coin(true); }, Event(610000),
     {"That retires the side ...", "a runner left on ...", "Club2 scores the first run of this game."}},
    {"ALaterRun", Half(1, 1, 2, 0, 2, 3, 2), [](CScriptedDraws& d) { d.Coin(false).Coin(false).Coin(false); }, Event(610000),
     {"The inning is over ...", "two runners left on ...", "Club2 scores a run"}},
    {"BigInning", Half(0, 5, 1, 0, 3, 5, 0), [](CScriptedDraws& d) { d.Coin(true); }, Event(610000),
     {"That`s three down ...", "BIG inning !", "they score 5 runs on one hit."}},
    {"HugeInning", Half(0, 7, 6, 2, 0, 7, 0), [](CScriptedDraws& d) { d.Coin(true); }, Event(610000),
     {"That`s three down ...", "WOW, what a huge inning !", "they score 7 runs on 6 hits."}},
};
INSTANTIATE_TEST_SUITE_P(Summaries, GameFlow, ::testing::ValuesIn(kSummaries), CommentCaseName);

// The final: runs and hits of both clubs, the pitchers the winner used.
std::function<void(CGame&)> Final(int awayRuns, int awayHits, int homeRuns, int homeHits, int winnersPitchers) {
    return [=](CGame& g) {
        // Both rows of totals are replaced whole, which wipes errors set earlier; Hitless
        // therefore sets its errors after calling Final.
        g.m_teamTotals[0] = CSideTotals{awayRuns, awayHits, 0};
        g.m_teamTotals[1] = CSideTotals{homeRuns, homeHits, 0};
        // A level score would make side 1 the winner, but no row passes one.
        const int winner = awayRuns > homeRuns ? 0 : 1;
        CPlayer* pitcher = g.Team(winner)->m_fielders[0];
        Name(pitcher, "Pete", "Arm");
        // Emptied first so that the list's length is exactly the number asked for. The same man is
        // added each time, because the length is what separates a one-man shutout from a shared
        // one.
        g.m_pitchersUsed[winner].RemoveAll();
        for (int i = 0; i < winnersPitchers; ++i) g.m_pitchersUsed[winner].Add(pitcher);
        pitcher->m_pitGame = CPitchingLine{};
        // A pitcher's hits allowed are the other club's hits: Final(0, 4, 3, 6, 1) gives the home
        // pitcher 4, told as "a 4-hit shutout".
        pitcher->m_pitGame.m_hits = uint16_t(winner == 0 ? homeHits : awayHits);
        pitcher->m_pitGame.m_battersFaced = 27;
        pitcher->m_pitGame.m_strikeouts = 9;
    };
}
// A one-man hitless shutout of 27 batters by the home club, with errors by either club.
std::function<void(CGame&)> Hitless(int winnersErrors, int losersErrors, int battersFaced, int walks) {
    return [=](CGame& g) {
        // Must come first: it resets the totals and the pitching line that the following
        // statements adjust.
        Final(0, 0, 2, 5, 1)(g);
        g.m_teamTotals[1].m_errors = winnersErrors;
        g.m_teamTotals[0].m_errors = losersErrors;
        CPitchingLine& line = g.Team(1)->m_fielders[0]->m_pitGame;
        line.m_battersFaced = uint16_t(battersFaced);
        line.m_walks = uint8_t(walks);
    };
}
// Expected only with 27 batters, no walk and no error by the pitcher's own club. Errors by the
// losers do not spoil it, so two rows share these lines.
const Lines kPerfect = {"That`s the ballgame ...", "Club2 wins it, 2 to 0.", "Pete Arm HAS PITCHED A PERFECT GAME !!!!",
                        "UNBELIEVABLE !!!", "His teammates jump around ...", "now they carry him off the field ...",
                        "but not before he waived to the crowd !", "WHAT A GAME !!!"};
// Shared by the three rows that each miss perfection in one way: an error behind him, 30 batters
// faced, or a walk.
const Lines kNoHitter = {"That`s the ballgame ...", "Club2 wins it, 2 to 0.", "Pete Arm HAS PITCHED A NO-HITTER !!",
                         "WOW ! I DON`T BELIEVE IT !!", "He was really untouchable today ..."};
// The common ending: the draw picks "That`s the ballgame ..." and the true coin picks "wins it"; a
// false coin gives "beats" in the 15 to 2 row.
void Close(CScriptedDraws& d) { d.Draw(1, 5).Coin(true); }

// "Destroys" follows the hits and not the runs: 17 hits to 9 earn it at 10 to 9, while 14 hits to
// 9 do not at 15 to 2.
const CCommentCase kGameEnds[] = {
    {"WinsIt", Final(5, 9, 4, 8, 2), Close, Event(620000), {"That`s the ballgame ...", "Club1 wins it, 5 to 4."}},
    {"DestroysOnHitsNotRuns", Final(10, 17, 9, 9, 2), [](CScriptedDraws& d) { d.Draw(2, 5); }, Event(620000),
     {"The game is over ...", "Club1 destroys Club2, 10 to 9."}},
    {"FifteenToTwoWithACloseHitCountBeats", Final(2, 9, 15, 14, 3), [](CScriptedDraws& d) { d.Draw(5, 5).Coin(false); },
     Event(620000), {"The game is in the books ...", "Club2 beats Club1, 15 to 2."}},
    {"ShutOutByTwoPitchersNoTribute", Final(0, 0, 3, 6, 2), [](CScriptedDraws& d) { d.Draw(4, 5); }, Event(620000),
     {"That`s the end of the game ...", "Club2 shuts out Club1, 3 to 0."}},
    {"FourHitShutout", Final(0, 4, 3, 6, 1), Close, Event(620000),
     {"That`s the ballgame ...", "Club2 wins it, 3 to 0.", "Pete Arm has a 4-hit shutout,", "striking out 9 !"}},
    {"SixHitShutoutWithTenStrikeouts", [](CGame& g) {
         // Final leaves 9 strikeouts, so the tenth is set after it. This row also scripts one more
         // coin and expects one more line than the four-hit shutout with 9.
         Final(0, 6, 3, 6, 1)(g);
         g.Team(1)->m_fielders[0]->m_pitGame.m_strikeouts = 10;
     },
     [](CScriptedDraws& d) { Close(d); d.Coin(false); }, Event(620000),
     {"That`s the ballgame ...", "Club2 wins it, 3 to 0.", "Pete Arm shuts out Club1 on 6 hits ,", "striking out 10 !",
      "What a game for him !"}},
    {"PerfectGame", Hitless(0, 0, 27, 0), Close, Event(620000), kPerfect},
    {"PerfectWithAnErrorOfTheLosersOnly", Hitless(0, 2, 27, 0), Close, Event(620000), kPerfect},
    {"AnErrorBehindHimIsANoHitter", Hitless(1, 0, 27, 0), Close, Event(620000), kNoHitter},
    {"TenInningsIsANoHitter", Hitless(0, 0, 30, 0), Close, Event(620000), kNoHitter},
    {"AWalkIsANoHitter", Hitless(0, 0, 28, 1), Close, Event(620000), kNoHitter},
};
INSTANTIATE_TEST_SUITE_P(GameEnds, GameFlow, ::testing::ValuesIn(kGameEnds), CommentCaseName);

// The postseason: a home win in a series of the given round, the wins before this game.
std::function<void(CGame&)> SeriesWin(int round, int bestOf, int awayWins, int homeWins) {
    return [=](CGame& g) {
        // Rounds count from 1 and names from 0, so round 1 is "Semis" and round 2, the last of
        // two, is "Final".
        std::strcpy(g_league->m_roundNames[0], "Semis");
        std::strcpy(g_league->m_roundNames[1], "Final");
        g_league->m_playoffRounds = 2;
        g_league->m_year = 2001;
        g.m_countedPostseason = 1;
        g.m_playoffRound = round;
        // Integer division gives the majority: best of 7 needs 4 wins, best of 5 needs 3.
        g.m_winsNeeded = bestOf / 2 + 1;
        // Wins before tonight; the commentary adds the home win itself. With 2 and 1 going in, the
        // series is told as tied at 2.
        g.m_seriesWins[0] = awayWins;
        g.m_seriesWins[1] = homeWins;
        // Club2 wins 4 to 1 using two pitchers, so no tribute comes between the result and the
        // series lines.
        Final(1, 9, 4, 9, 2)(g);
    };
}

// The first row applies Final alone, without the postseason fields, and expects no series line.
// WinsTheTitle goes in at 3 to 3, so the fourth win settles the last round and brings the season's
// farewell with the league's year.
const CCommentCase kSeriesEnds[] = {
    {"RegularSeasonSaysNothing", Final(1, 9, 4, 9, 2), Close, Event(620000), {"That`s the ballgame ...", "Club2 wins it, 4 to 1."}},
    {"TiesTheSeries", SeriesWin(1, 7, 2, 1), [](CScriptedDraws& d) { Close(d); d.Coin(false).Draw(3, 5); }, Event(620000),
     {"That`s the ballgame ...", "Club2 wins it, 4 to 1.", "They have tied the series at 2 .", "My, oh my !"}},
    {"TakesTheLead", SeriesWin(1, 7, 1, 1), Close, Event(620000),
     {"That`s the ballgame ...", "Club2 wins it, 4 to 1.", "Club2 now leads the series 2-1 !"}},
    {"PullsOneBack", SeriesWin(1, 7, 2, 0), Close, Event(620000),
     {"That`s the ballgame ...", "Club2 wins it, 4 to 1.", "Club2 pulls one game back, but",
      "Club1 still leads the series 2-1 !"}},
    {"WinsAnEarlierRound", SeriesWin(1, 5, 1, 2), [](CScriptedDraws& d) { Close(d); d.Draw(1, 5); }, Event(620000),
     {"That`s the ballgame ...", "Club2 wins it, 4 to 1.", "Club2 has won the Semis 3-1 !!", "Holy Cow !!"}},
    {"WinsTheTitle", SeriesWin(2, 7, 3, 3), [](CScriptedDraws& d) { Close(d); d.Draw(1, 5).Draw(2, 5); }, Event(620000),
     {"That`s the ballgame ...", "Club2 wins it, 4 to 1.", "Club2 wins the Final !!", "Club2 wins the Final !!",
      "Club2 wins the Final !!", "Holy Cow !!", "WOW !", "And they are going crazy for joy !",
      "That's it ... 2001 comes to a close ...", "Club2 adds another chapter to the QUAV history !!", "C U next year !"}},
};
INSTANTIATE_TEST_SUITE_P(SeriesEnds, GameFlow, ::testing::ValuesIn(kSeriesEnds), CommentCaseName);

// The panel is dirtied first, with a stored line and its line counter at 4, so that an empty list
// and a counter of 1 afterwards can only come from the event.
TEST_F(WatchedPbpFixture, APinchHitterIsAnnouncedThenWaitsForAKeyOnAFreshPanel) {
    CGame& g = G();
    g.m_currentTeam = g.Team(g.m_battingSide);
    g.m_panelLine = 4;
    g.ShowPbpLine("an earlier line");
    // Queued before the call, since the event blocks on a key and nothing could supply one later.
    Headless::QueueKey(VK_RETURN);
    // Read after the earlier line is shown, so its drawing does not count towards the
    // announcement.
    const int presentsBefore = Headless::PresentCount();
    g.ShowCommentary(520003);
    EXPECT_EQ(Headless::PendingEvents(), 0) << "the key ends the wait";
    EXPECT_GT(Headless::PresentCount(), presentsBefore + 2);
    EXPECT_EQ(g.m_pbpLines.GetSize(), 0);
    EXPECT_EQ(g.m_panelLine, 1);
}

}  // namespace
