// The commentary after a hit, told draw by draw: the hit with its runs batted in, walk-offs, the
// home-run phrase, counts, milestones, streaks, the batter's game, the score and the records.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "pbp/screens/PbpFixture.h"
#include "records/RecordBook.h"

namespace {

// Al Bat of the Bears, in the third inning of a scoreless game against the Cubs, has just hit
// for his first hit of the day: 30 hits in 100 at-bats this season, 10 home runs,
// 25 RBI, no earlier seasons, no streak. Nobody is on base and the book is empty.
class AfterHit : public CommentCaseFixture {
protected:
    // The base set-up comes first because everything after it overwrites the game and batter it
    // leaves. Cases change only what they need, so a new default here alters expected lines far
    // below: the 30 hits and 10 home runs reappear as "hit number 30" and "His 10th of the
    // season."
    void SetUp() override {
        WatchedPbpFixture::SetUp();
        CGame& g = G();
        // sizeof does not evaluate its operand, so Team(0) only supplies the size of the name
        // field, which is the same for both clubs.
        TextToField("Bears", g.Team(g.m_battingSide)->m_record.m_name, sizeof g.Team(0)->m_record.m_name);
        TextToField("Cubs", g.Team(g.m_fieldingSide)->m_record.m_name, sizeof g.Team(0)->m_record.m_name);
        CPlayer& batter = *g.m_batter;
        // With no earlier seasons the career totals equal this season's; the milestone and rookie
        // cases add to this history.
        std::memset(batter.m_batHistory, 0, sizeof batter.m_batHistory);
        batter.m_batSeason.m_atBats = 100;
        batter.m_batSeason.m_hits = 30;
        batter.m_batSeason.m_doubles = 6;
        batter.m_batSeason.m_triples = 1;
        batter.m_batSeason.m_homeRuns = 10;
        batter.m_batSeason.m_rbi = 25;
        // Cleared before the two fields are set, so that no extra-base hit, run or RBI slips into
        // the summary of the batter's game.
        batter.m_batGame = {};
        batter.m_batGame.m_atBats = 2;
        batter.m_batGame.m_hits = 1;
        batter.m_hitStreak = 0;
        batter.m_hitStreakCareerBest = 0;
        g.m_runner1 = g.m_runner2 = g.m_runner3 = nullptr;
        g.m_teamTotals[g.m_battingSide].m_runs = 0;
        g.m_teamTotals[g.m_fieldingSide].m_runs = 0;
        g.m_runsThisPlay = 0;
        // The back-to-back case replaces both outcomes with OUT_HOME_RUN; with these values the
        // other home runs get no such line.
        g.m_prevOutcome = 10;
        g.m_lastOutcome = OUT_SINGLE;
        // Short enough that a false coin leaves the distance unsaid; at 420 feet it is quoted on a
        // false coin too.
        g.m_homeRunFeet = 390;
        // Record remarks need this flag, so cases outside kRecords can leave the book at zero and
        // still hear nothing of records.
        g.m_newRecordHolder = 0;
        g.m_countedPostseason = 0;
        g_league->m_inPostseason = 0;
        *static_cast<CRecordBookImage*>(g.m_recordBook) = {};
    }
};

TEST_P(AfterHit, ToldLineByLine) { RunCase(); }

CPlayer& Bat(CGame& g) { return *g.m_batter; }

// The play: the kind of hit and the runs it drove in (the batter's own on a home run).
std::function<void(CGame&)> Hit(int runs, std::function<void(CGame&)> more = {}) {
    // The captures are copies because the function outlives this call. The runs are added first
    // and "more" comes last, so a case can replace the score outright: with Hit(1,
    // HomeWinsInTheNinth) the added run is overwritten and the score ends at 3-2. The batter's own
    // season and game figures are left alone, so they must already stand as they are after the
    // hit: a 3-run single still tells 25 RBI.
    return [=](CGame& g) {
        g.m_runsThisPlay = runs;
        g.m_teamTotals[g.m_battingSide].m_runs += runs;
        if (more) more(g);
    };
}
// Kinds 1 to 4 are told as single, double, triple and home run. The kind passed here settles which
// hit is told; m_lastOutcome stays OUT_SINGLE even for the walk-off double.
std::function<void(CGame&)> Told(int kind) {
    return [=](CGame& g) { g.ShowCommentary(600000 + kind); };
}
// The home team wins it in the ninth: 3-2 once the play's runs are in.
void HomeWinsInTheNinth(CGame& g) {
    // The totals are those after the play: with Hit(1) the game was tied at 2 before it, with
    // Hit(2) the home team was behind 1-2, so either hit ends the game. The club names stay with
    // the teams that got them in SetUp, which does not show because the walk-off lines name no
    // club.
    g.m_battingSide = 1;
    g.m_fieldingSide = 0;
    g.m_inning = 9;
    g.m_teamTotals[0].m_runs = 2;
    g.m_teamTotals[1].m_runs = 3;
}
void InPostseason(CGame& g) {
    g.m_countedPostseason = 1;
    g_league->m_inPostseason = 1;
}

// The home-run phrase drawn on a hit that is no home run: a word and its coin, no count.
CScriptedDraws& NoHomeRunPhrase(CScriptedDraws& d) { return d.Draw(1, 6).Coin(false); }
// Goes with the lines that call the batter "Al Bat"; the cases without it say "Bat".
CScriptedDraws& FullName(CScriptedDraws& d) { return WatchedPbpFixture::FullName(d); }
// The distance of a home run of 390 feet: its coin, no remark.
CScriptedDraws& QuietDistance(CScriptedDraws& d) { return d.Coin(false); }

// Scripts that use the helpers read from the inside out: the draws in the argument come first,
// then the helper's own, then those chained behind it. In GrandSlam the distance coin thus follows
// the six draws inside QuietDistance and precedes the last two coins. Career counts add all
// earlier seasons to this one, so two seasons of 245 home runs and the present 10 make the 500th.
const CCommentCase kHits[] = {
    {"AnRbiSingle", Hit(1), [](CScriptedDraws& d) { FullName(d.Coin(true)).Coin(true).Coin(true); }, Told(1),
     {"An RBI single for Al Bat !", "Bears now leads it by 1."}},
    {"ThreeRunSingleWithTheSeasonRbi", Hit(3),
     [](CScriptedDraws& d) { d.Coin(false).Coin(false).Coin(false).Coin(true).Coin(true).Coin(false); }, Told(1),
     {"That`s a 3-run single for Bat.", "He has 25 RBI this season."}},
    {"SingleWithRunsInTheNinthTellsTheScore", Hit(2, [](CGame& g) { g.m_inning = 9; }),
     [](CScriptedDraws& d) { d.Coin(true).Coin(false).Coin(false).Coin(false).Coin(true); }, Told(1),
     {"That`s a 2-RBI single for Bat.", "Bears now has a 2-run lead."}},
    {"GrandSlam", Hit(4, [](CGame& g) { Bat(g).m_batGame.m_homeRuns = 1; }),
     [](CScriptedDraws& d) { QuietDistance(d.Coin(true).Draw(3, 6).Coin(false).Coin(true).Draw(1, 4).Coin(false)).Coin(false).Coin(false); },
     Told(4), {"A GRAND SLAM by Bat !!", "His 10th of the season.", "And Bears leads it by 4."}},
    {"TwoRunHomerCountedInWords", Hit(2),
     [](CScriptedDraws& d) { QuietDistance(d.Coin(true).Draw(4, 6).Coin(false).Coin(true).Coin(true).Draw(3, 4).Coin(false)).Coin(true); },
     Told(4), {"A two-run tater by Bat !!", "His 10th round-tripper of the season.", "Bears now leads it by 2."}},
    {"WalkOffSingle", Hit(1, HomeWinsInTheNinth), [](CScriptedDraws& d) { d.Coin(true); }, Told(1),
     {"WOW ! Bat wins it with an RBI single !!"}},
    {"WalkOffDoubleExclaimsAndTellsTheStreak",
     Hit(2, [](CGame& g) {
         HomeWinsInTheNinth(g);
         // The stored streak does not yet include today's game, so 9 is told as 10. That stays
         // below the best of 12, and no career-high line follows.
         Bat(g).m_hitStreak = 9;
         Bat(g).m_hitStreakCareerBest = 12;
     }),
     [](CScriptedDraws& d) { d.Coin(true).Coin(false).Draw(1, 5).Coin(true); }, Told(2),
     {"MAN, Bat has the winner with a 2-RBI double !!", "Holy Cow !!", "Bat extends his hitting streak to 10 games."}},
    {"WalkOffHomeRun", Hit(2, HomeWinsInTheNinth),
     [](CScriptedDraws& d) { d.Coin(false).Draw(6, 6).Coin(false).Coin(true).Coin(true); }, Told(4),
     {"WOW ! Bat wins it with a two-run homer !!", "UNBELIEVEABLE !! What a game !"}},
    {"FirstHitIsAHomeRunBackToBack",
     Hit(1, [](CGame& g) {
         // Together with the empty history this leaves one career hit, a home run, so both the
         // first-hit and the first-homerun lines are due.
         Bat(g).m_batSeason = {};
         Bat(g).m_batSeason.m_atBats = 3;
         Bat(g).m_batSeason.m_hits = 1;
         Bat(g).m_batSeason.m_homeRuns = 1;
         // Both outcomes must be home runs for the "BACK TO BACK" line.
         g.m_prevOutcome = g.m_lastOutcome = OUT_HOME_RUN;
     }),
     [](CScriptedDraws& d) {
         // The home-run phrase is drawn before anything is told. Then Draw(2, 5) gives the "WOW !"
         // after the first hit and Draw(4, 5) the "Unbelievable !" after the first home run; the
         // last coin opens the line on the hit itself.
         d.Draw(2, 6).Coin(true).Draw(2, 5).Draw(4, 5).Coin(false);
         QuietDistance(FullName(d).Coin(true).Draw(2, 4).Coin(false)).Coin(true);
     },
     Told(4),
     {"That's his first big league hit !!!", "WOW !", "That's his first big league homerun !!!", "Unbelievable !",
      "That`s a solo-homerun for Al Bat!", "BACK TO BACK HOMERS !!", "That`s his first homer of the season !",
      "Bears now leads it by 1."}},
    {"OneHitGameAtTheThousandthCareerHitHasNoSummary", Hit(0, [](CGame& g) { Bat(g).m_batHistory[0].m_hits = 970; }),
     [](CScriptedDraws& d) { NoHomeRunPhrase(d.Draw(2, 7)); }, Told(1), {}},
    {"SecondHitAtTheThousandthCareerHit",
     Hit(0, [](CGame& g) {
         // 970 earlier hits and this season's 30 make 1000. The milestone is told before the
         // season count, which still says 30.
         Bat(g).m_batHistory[0].m_hits = 970;
         Bat(g).m_batGame.m_hits = 2;
     }),
     [](CScriptedDraws& d) { NoHomeRunPhrase(d.Draw(1, 7).Coin(false)); }, Told(1),
     {"That`s his 1000th career hit !!!", "Congratulations ....", "That is hit number 30 for Bat."}},
    {"FiveHundredthCareerHomeRun", Hit(1, [](CGame& g) { Bat(g).m_batHistory[0].m_homeRuns = Bat(g).m_batHistory[1].m_homeRuns = 245; }),
     [](CScriptedDraws& d) { QuietDistance(d.Draw(6, 6).Coin(false).Coin(true).Draw(4, 4).Coin(false)).Coin(true); }, Told(4),
     {"A solo-homer by Bat !!", "That`s number 10 for him this season!", "That`s his 500th career homer !!!",
      "Congratulations ....", "What a career he is having, unbelievable !", "Bears now leads it by 1."}},
    {"TheDistanceComesBeforeTheScore", Hit(1, [](CGame& g) { g.m_homeRunFeet = 420; }),
     [](CScriptedDraws& d) { d.Draw(1, 6).Coin(false).Coin(true).Draw(1, 4).Coin(false).Coin(false).Draw(2, 5).Coin(true); },
     Told(4),
     {"A solo-homerun by Bat !!", "His 10th of the season.", "That one travelled 420 feet.", "Bears now leads it by 1."}},
    {"GameLineEndingInRuns", Hit(0, [](CGame& g) {
         // The summary lists only what is not zero, here a single run. The two blanks after "with"
         // belong to the expected text; summaries that begin with doubles have one.
         Bat(g).m_batGame.m_hits = 2;
         Bat(g).m_batGame.m_atBats = 4;
         Bat(g).m_batGame.m_runs = 1;
     }),
     [](CScriptedDraws& d) { NoHomeRunPhrase(d.Coin(false).Draw(2, 7)); }, Told(1), {"Bat is 2 for 4 with  1 R."}},
    {"GameLineEndingInHomeRuns", Hit(0, [](CGame& g) {
         // Today's home run is an earlier hit, as the play itself is told as a double. Runs and
         // RBI are zero and so drop out of the summary.
         Bat(g).m_batGame.m_hits = 2;
         Bat(g).m_batGame.m_atBats = 3;
         Bat(g).m_batGame.m_doubles = 1;
         Bat(g).m_batGame.m_homeRuns = 1;
     }),
     [](CScriptedDraws& d) { NoHomeRunPhrase(d.Draw(2, 3).Coin(true)); }, Told(2), {"He`s 2 for 3 with 1 2B, 1 HR."}},
    {"CycleAndAGoodGame", Hit(1, [](CGame& g) {
         // Four hits less a double, a triple and a home run leave one single, which completes the
         // cycle. Its line comes after the score and before the summary of the game.
         Bat(g).m_batGame = {};
         Bat(g).m_batGame.m_atBats = 4;
         Bat(g).m_batGame.m_hits = 4;
         Bat(g).m_batGame.m_doubles = 1;
         Bat(g).m_batGame.m_triples = 1;
         Bat(g).m_batGame.m_homeRuns = 1;
         Bat(g).m_batGame.m_rbi = 3;
         Bat(g).m_batGame.m_runs = 2;
     }),
     [](CScriptedDraws& d) { QuietDistance(d.Draw(1, 6).Coin(false).Coin(true).Draw(1, 4).Coin(false)).Coin(true).Coin(false).Draw(1, 4); },
     Told(4),
     {"A solo-homerun by Bat !!", "His 10th of the season.", "Bears now leads it by 1.",
      "He has hit for the cycle !!! UNBELIEVABLE !!", "Bat is 4 for 4 with 1 2B, 1 3B, 1 HR, 3 RBI, 2 R.",
      "Wow, he`s having a good ballgame !"}},
    {"DoubleCountAndTripleCount", Hit(0),
     [](CScriptedDraws& d) {
         // Both comments draw from the same script, so the two calls append to d in turn and their
         // results can be ignored. Draw(1, 3) asks for the count, and the coin picks its wording:
         // true for "collects his 6th double", false for "That`s his 1st this year."
         NoHomeRunPhrase(d.Draw(1, 3).Coin(true));
         NoHomeRunPhrase(d.Draw(1, 3).Coin(false));
     },
     [](CGame& g) {
         // Nothing is reset between the two calls; the 6 doubles and 1 triple come straight from
         // SetUp.
         g.ShowCommentary(600002);
         g.ShowCommentary(600003);
     },
     {"Bat collects his 6th double this season.", "That`s his 1st this year."}},
    {"RallyStartsWithTheBatterAlone", Hit(0, [](CGame& g) {
         // The Bears are behind 0-3 in the ninth, and the batter himself is the runner on first,
         // with nobody else on base.
         g.m_inning = 9;
         g.m_teamTotals[g.m_fieldingSide].m_runs = 3;
         g.m_runner1 = g.m_batter;
     }),
     [](CScriptedDraws& d) { NoHomeRunPhrase(d.Draw(2, 7)); }, Told(1), {"Bears could start a rally here."}},
    {"StreakAtItsCareerHigh", Hit(0, [](CGame& g) {
         // Told as 21 with today's game, which passes the best of 15 and so adds the career-high
         // line and an exclamation.
         Bat(g).m_hitStreak = 20;
         Bat(g).m_hitStreakCareerBest = 15;
     }),
     [](CScriptedDraws& d) { NoHomeRunPhrase(d.Coin(false).Draw(3, 5).Draw(2, 7)); }, Told(1),
     {"Bat now has a 21 game hitting streak.", "That's his career high !!", "My, oh my !"}},
};
// The tables for hits, postseason, records and score all run through the same test body, so each
// instantiation needs a prefix of its own.
INSTANTIATE_TEST_SUITE_P(Hits, AfterHit, ::testing::ValuesIn(kHits), CommentCaseName);

// Postseason games count the postseason lines and name no first hit, streak or milestone.
const CCommentCase kPostseason[] = {
    {"FirstPostseasonHomeRun", Hit(1, [](CGame& g) {
         // The 190 earlier home runs and the season's 10 make 200, and the streak stands at 20,
         // yet neither may appear in the lines. The count and the RBI come from the postseason
         // figures, 1 and 3.
         InPostseason(g);
         Bat(g).m_batHistory[0].m_homeRuns = 190;
         Bat(g).m_batPostseason.m_homeRuns = 1;
         Bat(g).m_batPostseason.m_rbi = 3;
         Bat(g).m_hitStreak = 20;
     }),
     [](CScriptedDraws& d) { QuietDistance(d.Draw(1, 6).Coin(false).Coin(true).Draw(2, 4).Coin(false).Coin(true)).Coin(true); }, Told(4),
     {"A solo-homerun by Bat !!", "That`s his first homer of the postseason !", "He has driven in 3 runs in postseason.",
      "Bears now leads it by 1."}},
    {"HomeRunsOfThePlayoffs", Hit(1, [](CGame& g) {
         // These figures are told in place of the season's 10 home runs and 25 RBI.
         InPostseason(g);
         Bat(g).m_batPostseason.m_homeRuns = 2;
         Bat(g).m_batPostseason.m_rbi = 4;
     }),
     [](CScriptedDraws& d) { QuietDistance(d.Draw(1, 6).Coin(false).Coin(true).Draw(1, 4).Coin(true).Coin(false).Coin(false)).Coin(true); },
     Told(4),
     {"A solo-homerun by Bat !!", "His 2nd of the playoffs.", "He has 4 RBI this postseason.", "Bears now leads it by 1."}},
    {"PostseasonHitCountTakesTheFirstWording", Hit(0, [](CGame& g) {
         // The season and postseason hits differ on purpose: the 4 in the expected line shows
         // which of them is read. The same draws in the regular season gave "That is hit number 30
         // for Bat."
         InPostseason(g);
         Bat(g).m_batSeason.m_hits = 3;
         Bat(g).m_batPostseason.m_hits = 4;
     }),
     [](CScriptedDraws& d) { NoHomeRunPhrase(d.Draw(1, 7).Coin(false)); }, Told(1), {"Bat collects hit number 4."}},
    {"NoExtraBaseCountInThePostseason", Hit(0, InPostseason), [](CScriptedDraws& d) { NoHomeRunPhrase(d.Draw(1, 3)); },
     Told(2), {}},
};
INSTANTIATE_TEST_SUITE_P(Postseason, AfterHit, ::testing::ValuesIn(kPostseason), CommentCaseName);

// The book a record remark reads: entry k of the Bears' block and of their sub-league's block.
void ClubEntry(CGame& g, int k, int value) {
    // The block is looked up through the side at bat at the moment of the call, so a case that
    // changes sides must do so before it sets entries. Only the value is written.
    g.m_recordBook->TeamEntry(g.Team(g.m_battingSide)->m_record.m_teamNumber, k)->m_value = value;
}
void LeagueEntry(CGame& g, int k, int value) {
    g.m_recordBook->LeagueEntry(g.Team(g.m_battingSide)->m_record.m_subLeague, k)->m_value = value;
}
// Everything out of reach but what a case lowers.
void HighBook(CGame& g) {
    // This rewrites every entry of both blocks, so it has to run before a case lowers the ones it
    // is about. No figure used in kRecords comes near 999.
    for (int k = 0; k < RECORD_TEAM_ENTRIES; ++k) ClubEntry(g, k, 999);
    for (int k = 0; k < RECORD_LEAGUE_ENTRIES; ++k) LeagueEntry(g, k, 999);
}
// A rookie slugger with 40 home runs and 100 RBI this season and two home runs today, who has
// just set a record.
void RookieSlugger(CGame& g, int earlierAtBats) {
    // The at-bats of earlier seasons decide who is a rookie: 129 still brings the rookie remarks,
    // 130 does not. The at-bats of the game stay at the 2 from SetUp, hence "2 for 2". Since this
    // also raises the flag and rewrites the book, a case makes its own changes after the call.
    HighBook(g);
    g.m_newRecordHolder = 1;
    Bat(g).m_batHistory[0].m_atBats = earlierAtBats;
    Bat(g).m_batSeason.m_homeRuns = 40;
    Bat(g).m_batSeason.m_rbi = 100;
    Bat(g).m_batGame.m_hits = 2;
    Bat(g).m_batGame.m_homeRuns = 2;
    Bat(g).m_batGame.m_rbi = 2;
    Bat(g).m_batGame.m_runs = 2;
}
// A solo home run: the phrase, the line, the count, no RBI remark, no distance, the score, the
// game line and the good game.
CScriptedDraws& SoloHomeRun(CScriptedDraws& d) {
    // Draw by draw: Draw(1, 6) and its coin are the phrase, true gives "A solo-homerun by Bat !!",
    // Draw(1, 4) gives "His 40th of the season.", and false skips the RBI. After the distance
    // coin, true tells the score, true opens the summary with "He`s", and the last draw picks the
    // remark on the good game.
    return QuietDistance(d.Draw(1, 6).Coin(false).Coin(true).Draw(1, 4).Coin(false)).Coin(true).Coin(true).Draw(1, 4);
}
// Must stay above kRecords, whose initializer copies it: objects in one source file are
// initialized in the order of their definitions. The text depends on the figures in RookieSlugger
// and on the one run from Hit(1).
const std::vector<std::string> kSoloHomeRunLines = {"A solo-homerun by Bat !!", "His 40th of the season.",
                                                    "Bears now leads it by 1.", "He`s 2 for 2 with  2 HR, 2 RBI, 2 R.",
                                                    "Wow, he`s having a good ballgame !"};
std::vector<std::string> SoloHomeRunAnd(std::vector<std::string> remarks) {
    // Works on a copy, so the shared lines stay the same for the cases that expect them with
    // nothing added.
    std::vector<std::string> lines = kSoloHomeRunLines;
    lines.insert(lines.end(), remarks.begin(), remarks.end());
    return lines;
}
// The comment, and the flag cleared by the closing remarks.
void ToldAndCleared(CGame& g) {
    // The flag is cleared even when no remark was made, as in the cases with 130 earlier at-bats
    // and in the postseason.
    g.ShowCommentary(600004);
    EXPECT_EQ(g.m_newRecordHolder, 0);
}

const CCommentCase kRecords[] = {
    {"HomeRunRecordsOfTeamLeagueRookieAndGame", Hit(1, [](CGame& g) {
         // Each lowered entry equals the batter's own figure: 40 home runs this season, 2 in the
         // game, 100 RBI. An equal figure is enough for a remark. The first team line and the
         // league line after it share one exclamation, so five record lines take only four draws.
         RookieSlugger(g, 129);
         ClubEntry(g, 12, 40);
         LeagueEntry(g, 12, 40);
         ClubEntry(g, 13, 40);
         LeagueEntry(g, 42, 2);
         LeagueEntry(g, 17, 100);
     }),
     [](CScriptedDraws& d) { SoloHomeRun(d).Draw(1, 5).Draw(2, 5).Draw(3, 5).Draw(4, 5); },
     ToldAndCleared,
     SoloHomeRunAnd({"He has set a new team record for homers in a season !", "That is even a new league record !!!",
                     "Holy Cow !!", "He has set a new team rookie record for homers in a season !", "WOW !",
                     "That is even a new league record for HRs in a game !!!", "My, oh my !",
                     "That is even a new league record !!!", "Unbelievable !"})},
    {"ExactlyHundredThirtyEarlierAtBatsMakeNoRookie", Hit(1, [](CGame& g) {
         // One at-bat more than in the case above. Entries 13 and 17 are within reach but stay
         // unmentioned, because they count only for rookies.
         RookieSlugger(g, 130);
         ClubEntry(g, 13, 40);
         LeagueEntry(g, 17, 100);
     }),
     [](CScriptedDraws& d) { SoloHomeRun(d); }, ToldAndCleared, kSoloHomeRunLines},
    {"NoRemarkWithoutANewHolder", Hit(1, [](CGame& g) {
         RookieSlugger(g, 0);
         // Has to follow RookieSlugger, which sets the flag. With the flag on, entry 12 at 40
         // would bring the team record line.
         g.m_newRecordHolder = 0;
         ClubEntry(g, 12, 40);
     }),
     [](CScriptedDraws& d) { SoloHomeRun(d); }, ToldAndCleared, kSoloHomeRunLines},
    {"NoRemarkInThePostseason", Hit(1, [](CGame& g) {
         RookieSlugger(g, 0);
         // This flag alone switches the lines to the postseason figures, without the one in
         // g_league. The 40 postseason home runs equal entry 12, so silence cannot come from a
         // count that falls short.
         g.m_countedPostseason = 1;
         Bat(g).m_batPostseason.m_homeRuns = 40;
         ClubEntry(g, 12, 40);
     }),
     [](CScriptedDraws& d) {
         // One coin more than in SoloHomeRun, because the RBI are told here, so that helper does
         // not fit.
         QuietDistance(d.Draw(1, 6).Coin(false).Coin(true).Draw(1, 4).Coin(false).Coin(false)).Coin(true).Coin(true).Draw(1, 4);
     },
     ToldAndCleared,
     {"A solo-homerun by Bat !!", "His 40th of the playoffs.", "He has 0 RBI this postseason.", "Bears now leads it by 1.",
      "He`s 2 for 2 with  2 HR, 2 RBI, 2 R.", "Wow, he`s having a good ballgame !"}},
    {"HitsRecordsAfterASingleWithoutRuns", Hit(0, [](CGame& g) {
         HighBook(g);
         g.m_newRecordHolder = 1;
         Bat(g).m_batSeason.m_rbi = 200;
         Bat(g).m_batGame.m_hits = 3;
         Bat(g).m_batGame.m_atBats = 3;
         ClubEntry(g, 16, 0);  // the RBI records need runs on the play
         // The 30 season hits meet the team entry and the league's rookie entry, as there are no
         // earlier at-bats, and the 3 hits today meet entry 39. Each of the three lines takes its
         // own exclamation.
         ClubEntry(g, 4, 30);
         LeagueEntry(g, 5, 30);
         LeagueEntry(g, 39, 3);
     }),
     [](CScriptedDraws& d) { NoHomeRunPhrase(d.Draw(2, 7)).Draw(5, 5).Draw(1, 5).Draw(2, 5); },
     [](CGame& g) {
         g.ShowCommentary(600001);
         EXPECT_EQ(g.m_newRecordHolder, 0);
     },
     {"He has set a new team record for hits in a season !", "Oh Man !",
      "That is a new league rookie record for hits in a season !!!", "Holy Cow !!",
      "That is a new league record for hits in a game !!!", "WOW !"}},
    {"DoublesRecords", Hit(0, [](CGame& g) {
         HighBook(g);
         g.m_newRecordHolder = 1;
         Bat(g).m_batGame.m_hits = 2;
         Bat(g).m_batGame.m_doubles = 2;
         // The 6 doubles this season reach the team entry but fall one short of the league's 7, so
         // no league line follows. The 2 doubles today meet entry 40.
         ClubEntry(g, 8, 6);
         LeagueEntry(g, 8, 7);
         LeagueEntry(g, 40, 2);
     }),
     [](CScriptedDraws& d) { NoHomeRunPhrase(d.Draw(2, 3).Coin(true).Draw(1, 5).Draw(2, 5)); }, Told(2),
     {"He`s 2 for 2 with 2 2B.", "He has set a new team record for doubles in a season !", "Holy Cow !!",
      "That is a new league record for doubles in a game !!!", "WOW !"}},
    {"ARunScoringHitLeavesTheFlagSet", Hit(1, [](CGame& g) {
         HighBook(g);
         g.m_newRecordHolder = 1;
         // Any number of hits reaches an entry of 0, yet a single that drives in a run tells no
         // record.
         ClubEntry(g, 4, 0);
     }),
     [](CScriptedDraws& d) { d.Coin(false).Coin(true).Coin(true); },
     [](CGame& g) {
         g.ShowCommentary(600001);
         // Unlike the single without runs and the home run, this hit leaves the flag standing.
         EXPECT_EQ(g.m_newRecordHolder, 1);
     },
     {"That`s an RBI single for Bat.", "Bears now leads it by 1."}},
};
INSTANTIATE_TEST_SUITE_P(Records, AfterHit, ::testing::ValuesIn(kRecords), CommentCaseName);

// Where the game stands after the hit.
const CCommentCase kScores[] = {
    {"TiedLateIsClose", [](CGame& g) {
         // These cases call CommentScore directly, so no line on the hit comes first. At 4-4 in
         // the eighth the false coin adds "WOW, what a close game ...", while 1-1 in the second
         // says nothing and takes no draw.
         g.m_inning = 8;
         g.m_teamTotals[0].m_runs = g.m_teamTotals[1].m_runs = 4;
     },
     [](CScriptedDraws& d) { d.Coin(false); }, [](CGame& g) { g.CommentScore(); },
     {"The game is tied at 4.", "WOW, what a close game ..."}},
    {"TiedEarlyIsNotWorthAWord", [](CGame& g) { g.m_inning = 2; g.m_teamTotals[0].m_runs = g.m_teamTotals[1].m_runs = 1; },
     [](CScriptedDraws&) {}, [](CGame& g) { g.CommentScore(); }, {}},
    {"TrailingByOneStillSaysRuns", [](CGame& g) { g.m_teamTotals[g.m_fieldingSide].m_runs = 1; },
     [](CScriptedDraws& d) { d.Coin(true); }, [](CGame& g) { g.CommentScore(); }, {"Bears still trails by 1 runs."}},
    {"TrailingByFourSaysNothing", [](CGame& g) { g.m_teamTotals[g.m_fieldingSide].m_runs = 4; },
     [](CScriptedDraws&) {}, [](CGame& g) { g.CommentScore(); }, {}},
};
// The two trailing cases start from the 0-0 of SetUp in the third inning: one run behind takes a
// coin and is told, four behind is passed over without a draw.
INSTANTIATE_TEST_SUITE_P(Score, AfterHit, ::testing::ValuesIn(kScores), CommentCaseName);

}  // namespace
