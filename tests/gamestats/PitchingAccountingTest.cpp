/*
 * Checks how single plays are booked: which pitching, running and fielding lines a credit changes,
 * which rates follow from it, and when it takes or announces a record. The pitching tests send
 * lists of changes through Pitch, to the pitcher on the mound or to an earlier one, while the
 * others call CreditRunner and CreditFielding directly. Record tests set a count just below a mark
 * in the league's or club's book, add the credit and then read the holder, the news or the notes.
 */
#include <gtest/gtest.h>

#include "gamestats/AccountingFixture.h"
#include "gamestats/PlayRecordEntries.h"

namespace {

using namespace plays;

class PitchingAccounting : public AccountingFixture {
protected:
    // A pitcher of the fielding (home) club who is not on the mound.
    CPlayer* Bullpen() {
        // The first match in squad order wins, so repeated calls give the same man while the mound
        // does not change. A club without another pitcher gives null.
        CTeam* club = G().Team(1);
        for (int i = 0; i < club->m_players.GetSize(); ++i) {
            CPlayer* p = club->m_players.GetItem<CPlayer>(i);
            if (p->m_isPitcher && p != G().m_pitcher) return p;
        }
        return nullptr;
    }
    // Returns a reference, so a test can write marks and holders straight into the book.
    CRecordEntry& HomeClub(int k) { return *Book().TeamEntry(2, k); }
};

TEST_F(PitchingAccounting, ADoublePlayCarriesTheThirdsInEveryLineWithInnings) {
    CPlayer& p = *G().m_pitcher;
    const int month = MonthLineIndex(g_league->m_month);
    for (CPitchingLine* line : {&p.m_pitGame, &p.m_pitThisWeek, &p.m_pitHome, &p.m_pitByMonth[month]}) {
        line->m_inningsPitched = 4;
        // The play's two outs make four thirds with these two, so 4 2/3 innings become 5 1/3.
        // Without the carry the line would hold four thirds.
        line->m_inningsThirds = 2;
    }
    p.m_pitSeason.m_inningsPitched = 4;
    p.m_pitSeason.m_inningsThirds = 2;
    CPlayer* catcher = G().FielderAt(POS_C);
    // The fielder's innings carry the same way, from 2/3 to 1 1/3.
    catcher->m_fielding[POS_C].m_inningsThirds = 2;
    Pitch(kDoublePlay);
    for (const CPitchingLine* line : {&p.m_pitGame, &p.m_pitThisWeek, &p.m_pitHome, &p.m_pitByMonth[month]}) {
        EXPECT_EQ(line->m_inningsPitched, 5);
        EXPECT_EQ(line->m_inningsThirds, 1);
    }
    EXPECT_EQ(p.m_pitSeason.m_inningsPitched, 5);
    EXPECT_EQ(p.m_pitSeason.m_inningsThirds, 1);
    // The starter is still his club's only pitcher: the inning is a starter's inning too.
    EXPECT_EQ(p.m_pitSeason.m_starterInnings, 1);
    EXPECT_EQ(catcher->m_fielding[POS_C].m_innings, 1);
    EXPECT_EQ(catcher->m_fielding[POS_C].m_inningsThirds, 1);
    // The hand lines carry no innings.
    EXPECT_EQ(p.m_pitVsLhb.m_inningsPitched + p.m_pitVsRhb.m_inningsPitched, 0);
    EXPECT_EQ(p.m_pitVsLhb.m_battersFaced + p.m_pitVsRhb.m_battersFaced, 1);
    EXPECT_DOUBLE_EQ(p.m_pitSeason.m_era, 0.0);
    EXPECT_DOUBLE_EQ(p.m_pitSeason.m_oppAvg, 0.0);
}

TEST_F(PitchingAccounting, ARunOfAnInheritedRunnerGoesToTheEarlierPitcherAndCountsAgainstTheReliever) {
    CPlayer& reliever = *G().m_pitcher;
    CPlayer& earlier = *Bullpen();
    earlier.m_pitSeason.m_inningsPitched = 6;
    earlier.m_pitSeason.m_inningsThirds = 1;
    earlier.m_pitSeason.m_runnersLeft = 1;
    reliever.m_pitSeason.m_inheritedRunners = 2;
    // The second argument names the pitcher who is charged with the run, although the reliever is
    // on the mound.
    Pitch(kEarnedRun, &earlier);
    EXPECT_EQ(earlier.m_pitSeason.m_runs, 1);
    EXPECT_EQ(earlier.m_pitSeason.m_earnedRuns, 1);
    EXPECT_EQ(earlier.m_pitGame.m_runs, 1);
    EXPECT_EQ(earlier.m_pitSeason.m_runnersLeftScored, 1);
    EXPECT_EQ(earlier.m_pitSeason.m_inningsPitched, 6);
    EXPECT_EQ(earlier.m_pitSeason.m_inningsThirds, 1);
    EXPECT_EQ(reliever.m_pitSeason.m_runs, 0);
    EXPECT_EQ(reliever.m_pitSeason.m_inheritedRunnersScored, 1);
    // Shares in percent, as the screens and reports print them.
    EXPECT_DOUBLE_EQ(reliever.m_pitSeason.m_inheritedScoredPct, 50.0);
    EXPECT_DOUBLE_EQ(earlier.m_pitSeason.m_runnersLeftScoredPct, 100.0);
    // One earned run over 6 1/3 innings. A third counts as 0.333 and not as 1.0 / 3, a difference
    // this comparison is fine enough to notice.
    EXPECT_DOUBLE_EQ(earlier.m_pitSeason.m_era, 9 / (6 + 0.333));
}

TEST_F(PitchingAccounting, RunSupportCountsWhileTheStarterIsHisClubsOnlyPitcher) {
    // The batting club's starter: runs the home pitcher allows are support for him.
    CPlayer* starter = G().Team(0)->m_fielders[POS_P - 1];
    ASSERT_NE(starter, nullptr);
    starter->m_pitSeason.m_starterInnings = 3;
    Pitch(kEarnedRun);
    Pitch(kEarnedRun);
    EXPECT_EQ(starter->m_pitSeason.m_runSupportRuns, 2);
    // 2 runs x 9 / 3 innings as a starter = 6.0.
    EXPECT_DOUBLE_EQ(starter->m_pitSeason.m_runSupport, 6.0);
    // A second name in the side's list is enough to end the support; here it is even a pitcher of
    // the other club.
    G().m_pitchersUsed[0].Add(Bullpen());
    Pitch(kEarnedRun);
    EXPECT_EQ(starter->m_pitSeason.m_runSupportRuns, 2);
}

TEST_F(PitchingAccounting, WalksAllowedAreTakenSilentlyBelowTwentyAndNeverAnnouncedToTheirHolder) {
    CPlayer& p = *G().m_pitcher;
    // The first walk brings him to 18 + 1 = 19, a tie that makes him the holder without news. The
    // second raises his own record to 20, and since he already holds it, nothing is announced at
    // that count either.
    League(30).m_value = 19;
    League(30).m_playerId = 999;
    HomeClub(30).m_value = 19;
    HomeClub(30).m_playerId = 999;
    p.m_pitSeason.m_walks = 18;
    Pitch(kWalkAllowed);
    EXPECT_EQ(League(30).m_value, 19);
    EXPECT_EQ(League(30).m_playerId, p.m_playerId);
    Pitch(kWalkAllowed);
    EXPECT_EQ(League(30).m_value, 20);
    EXPECT_TRUE(NewsLines("news\\lnews.txt").empty());
    EXPECT_FALSE(G().m_newRecordHolder);
}

TEST_F(PitchingAccounting, ATieTakesTheClubsStrikeoutRecordAndIsAnnounced) {
    CPlayer& p = *G().m_pitcher;
    HomeClub(31).m_value = 12;
    HomeClub(31).m_playerId = 999;
    // Keeps the league's record out of reach, so the news concerns the club's alone.
    League(31).m_value = 200;
    p.m_pitSeason.m_strikeouts = 11;
    Pitch(kStrikeoutPitched);
    EXPECT_EQ(HomeClub(31).m_playerId, p.m_playerId);
    EXPECT_EQ(League(31).m_value, 200);
    const std::string name = Name(&p);
    EXPECT_EQ(NewsLines("news\\lnews.txt"),
              std::vector<std::string>{"1     C2: " + name + " sets a new season Club2-Record for Strikeouts with 12 !!!"});
    EXPECT_EQ(NewsLines("news\\tnews2.txt"),
              std::vector<std::string>{"1     " + name + " sets a new season Team-Record for Strikeouts with 12 !!!"});
    EXPECT_TRUE(G().m_newRecordHolder);
}

// The rookie strikeout record needs the club's mark and at most 25 earlier innings.
struct CRookieRecordCase {
    int m_earlierInnings;
    int m_clubMark;
    bool m_taken;
};

class RookieStrikeoutRecord : public PitchingAccounting, public ::testing::WithParamInterface<CRookieRecordCase> {};

TEST_P(RookieStrikeoutRecord, NeedsTheClubsMarkAndAtMost25EarlierInnings) {
    const CRookieRecordCase& c = GetParam();
    CPlayer& p = *G().m_pitcher;
    p.m_pitHistory[0].m_year = 1999;
    p.m_pitHistory[0].m_inningsPitched = uint16_t(c.m_earlierInnings);
    p.m_pitSeason.m_strikeouts = 29;
    // The club's entry is a second hurdle and is not changed itself. With 31 there, 30 strikeouts
    // take nothing; with 0 it stays 0 even when the league's rookie record falls.
    HomeClub(32).m_value = c.m_clubMark;
    League(32).m_value = 29;
    League(32).m_playerId = 999;
    Pitch(kStrikeoutPitched);
    EXPECT_EQ(League(32).m_playerId, c.m_taken ? p.m_playerId : 999);
    EXPECT_EQ(HomeClub(32).m_value, c.m_clubMark);
    const std::vector<std::string> news = NewsLines("news\\lnews.txt");
    const std::string line = "1     C2: " + Name(&p) + " sets a new season NL Rookie Record for Strikeouts with 30 !!!";
    // The same pitch may set other records too, so the exact line is counted instead of comparing
    // the whole news.
    EXPECT_EQ(std::count(news.begin(), news.end(), line), c.m_taken ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(EarlierInningsAndClubMark, RookieStrikeoutRecord,
                         ::testing::Values(CRookieRecordCase{25, 0, true}, CRookieRecordCase{26, 0, false},
                                           CRookieRecordCase{25, 31, false}),
                         [](const auto& info) {
                             return std::to_string(info.param.m_earlierInnings) + "InningsClubMark" +
                                    std::to_string(info.param.m_clubMark);
                         });

// A career high at or below the threshold silences the note for the game.
struct CCareerHighCase {
    int m_best;
    int m_strikeouts;
    bool m_noted;
};

class StrikeoutCareerHigh : public PitchingAccounting, public ::testing::WithParamInterface<CCareerHighCase> {};

TEST_P(StrikeoutCareerHigh, AtOrBelowTheThresholdSilencesTheNoteForTheGame) {
    const CCareerHighCase& c = GetParam();
    CPlayer& p = *G().m_pitcher;
    p.m_bestGameStrikeouts = uint8_t(c.m_best);
    // m_bestGameStrikeouts climbs with each strikeout. From 2 it passes 5 on its way to 8 and
    // still no note may appear, so the low starting value has to count for the whole game; from 5
    // a note is due.
    for (int k = 0; k < c.m_strikeouts; ++k) Pitch(kStrikeoutPitched);
    EXPECT_EQ(p.m_bestGameStrikeouts, c.m_strikeouts);
    EXPECT_EQ(Notes().find(Name(&p) + " sets a career high for K's in a game !") != std::string::npos, c.m_noted);
    EXPECT_EQ(Notes().find("career high for K's") != std::string::npos, c.m_noted);
}

INSTANTIATE_TEST_SUITE_P(Strikeouts, StrikeoutCareerHigh,
                         ::testing::Values(CCareerHighCase{2, 8, false}, CCareerHighCase{5, 7, true}),
                         [](const auto& info) { return "Best" + std::to_string(info.param.m_best); });

TEST_F(PitchingAccounting, PostseasonPitchingChangesOnlyTheGameWeekAndPostseasonLines) {
    g_league->m_inPostseason = 1;
    CPlayer& p = *G().m_pitcher;
    Pitch(kStrikeoutPitched);
    // The strikeout credit carries no out of its own. This one brings it, which is why the
    // postseason line shows a single third.
    Pitch(kOneOut);
    EXPECT_EQ(p.m_pitGame.m_strikeouts, 1);
    EXPECT_EQ(p.m_pitThisWeek.m_strikeouts, 1);
    EXPECT_EQ(p.m_pitPostseason.m_strikeouts, 1);
    EXPECT_EQ(p.m_pitPostseason.m_inningsThirds, 1);
    EXPECT_EQ(p.m_pitSeason.m_strikeouts + p.m_pitSeason.m_battersFaced + p.m_pitSeason.m_inningsThirds, 0);
    EXPECT_EQ(p.m_pitHome.m_battersFaced + p.m_pitVsLhb.m_battersFaced + p.m_pitVsRhb.m_battersFaced, 0);
    EXPECT_FALSE(G().m_recordsChanged);
}

TEST_F(PitchingAccounting, ComponentEraWaitsForABatterFaced) {
    CPlayer& p = *G().m_pitcher;
    p.m_pitSeason.m_inningsPitched = 1;
    // Planted so that the checks can tell a rate left alone from one worked out again.
    p.m_pitSeason.m_componentEra = 3.25;
    // A reliever whose outs all came on the bases has faced nobody.
    Pitch(kOneOut);
    EXPECT_DOUBLE_EQ(p.m_pitSeason.m_componentEra, 3.25);
    Pitch(kStrikeoutPitched);
    // With nobody on base the formula's constant is all that remains.
    EXPECT_DOUBLE_EQ(p.m_pitSeason.m_componentEra, -0.56);
}

class RunnerAndFielding : public AccountingFixture {};

TEST_F(RunnerAndFielding, AStealIsChargedToThePitcherAndCountsInThePinchHittersLineOnly) {
    // Each row gives a game position and the steals expected in the pinch-hitting line; a pinch
    // runner does not count as a pinch hitter.
    constexpr int kCodes[][2] = {{POS_PH, 1}, {POS_PR, 0}, {POS_LF, 0}};
    for (const auto& [code, pinch] : kCodes) {
        SCOPED_TRACE(code);
        CPlayer& runner = *Batter(2);
        runner.m_gamePosition = uint8_t(code);
        // Runner and pitcher keep their totals from one row to the next, so each check compares
        // with counts taken just before the credit.
        const int before = runner.m_batPinchHitting.m_stolenBases;
        const int allowed = G().m_pitcher->m_pitSeason.m_stolenBases;
        G().CreditRunner(0, 1, 0, &runner);
        EXPECT_EQ(runner.m_batPinchHitting.m_stolenBases, before + pinch);
        EXPECT_EQ(G().m_pitcher->m_pitSeason.m_stolenBases, allowed + 1);
    }
}

TEST_F(RunnerAndFielding, TheRunCountDecidesTheClubsRunRecordAndItsNews) {
    CPlayer& runner = *Batter(2);
    Club(3).m_value = 3;
    Club(3).m_playerId = 999;
    League(3).m_value = 100;
    runner.m_batSeason.m_runs = 2;
    // Far more steals than runs, so a record check that took the wrong count would announce 40
    // instead of 3.
    runner.m_batSeason.m_stolenBases = 40;
    G().CreditRunner(1, 0, 0, &runner);
    EXPECT_EQ(Club(3).m_playerId, runner.m_playerId);
    EXPECT_EQ(NewsLines("news\\tnews1.txt"),
              std::vector<std::string>{"1     " + Name(&runner) + " sets a new season Team-Record for Runs with 3 !!!"});
    // Baserunning news is not for the commentary after a hit.
    EXPECT_FALSE(G().m_newRecordHolder);
    EXPECT_EQ(runner.m_batSeason.m_runs, 3);
    EXPECT_EQ(runner.m_batThisWeek.m_runs, 1);
    EXPECT_EQ(runner.m_batAway.m_runs, 1);
}

TEST_F(RunnerAndFielding, APostseasonErrorShowsInTheGameOnly) {
    g_league->m_inPostseason = 1;
    CPlayer* shortstop = G().FielderAt(POS_SS);
    G().CreditFielding(POS_SS, 0, 0, 1, 0);
    // The game's own counts take the error, while the season totals of the position and the club
    // skip a postseason game.
    EXPECT_EQ(G().m_inningErrors[3][1], 1);
    EXPECT_EQ(shortstop->m_gameErrors, 1);
    EXPECT_EQ(shortstop->m_fielding[POS_SS].m_errors, 0);
    EXPECT_EQ(G().Team(1)->m_record.m_teamFielding.m_errors, 0);
}

TEST_F(RunnerAndFielding, FieldingCreditsThePositionAndTheClubOnly) {
    CPlayer* catcher = G().FielderAt(POS_C);
    // The fourth argument is the error: one chance, none handled, so the percentage is 0.
    G().CreditFielding(POS_C, 0, 0, 1, 0);
    EXPECT_EQ(catcher->m_fielding[POS_C].m_totalChances, 1);
    EXPECT_DOUBLE_EQ(catcher->m_fielding[POS_C].m_fieldingPct, 0.0);
    // Three chances handled join the earlier error, which makes 3 of 4, or 0.75. The last argument
    // adds a double play but no chance.
    G().CreditFielding(POS_C, 1, 2, 0, 1);
    EXPECT_EQ(catcher->m_fielding[POS_C].m_totalChances, 4);
    EXPECT_DOUBLE_EQ(catcher->m_fielding[POS_C].m_fieldingPct, 0.75);
    // Entry 0 is not a total over the positions.
    EXPECT_EQ(catcher->m_fielding[0].m_totalChances, 0);
    // A reference, so the check after the later credit reads the current totals.
    const CTeamFieldingTotals& club = G().Team(1)->m_record.m_teamFielding;
    EXPECT_EQ(club.m_totalChances, 4);
    EXPECT_EQ(club.m_doublePlays, 1);
    EXPECT_DOUBLE_EQ(club.m_fieldingPct, 0.75);
    // A position nobody holds is passed over.
    G().Team(1)->m_fielders[POS_LF - 1] = nullptr;
    G().CreditFielding(POS_LF, 0, 1, 0, 0);
    EXPECT_EQ(club.m_totalChances, 4);
}

// The pitchers' entries the plays count, each alone below the count of its statistic, which one
// pitching credit alone raises: it takes the entry and nothing else, as the same line imported
// does (ImportedRecords). The pitcher's club is the home club, number 2.
TEST_F(PitchingAccounting, ACreditTakesExactlyTheEntriesOfEveryStatisticItRaisesAboveTheBook) {
    using namespace play_records;
    const std::vector<CCountedEntry> entries = CountedEntries(true);
    // A list that came back short or empty would otherwise let the loop pass without testing much.
    ASSERT_EQ(entries.size(), 6u);
    CPlayer& pitcher = *G().m_pitcher;
    for (const CCountedEntry& entry : entries) {
        SCOPED_TRACE("entry " + std::to_string(entry.m_entry) + (entry.m_veteran ? ", no rookie" : ""));
        // Book and pitcher are set up again for each entry, because the credit before it changed
        // both.
        FillBook(Book(), 0, 2, entry);
        MakeRookiePitcherBefore(pitcher, entry.m_veteran);
        // Credits would otherwise pile up in the game line and reach single-game marks that this
        // entry is not about.
        pitcher.m_pitGame = CPitchingLine{};
        Changes changes{};
        changes[entry.m_stat == WALKS_ALLOWED ? 10 : 11] = kGame[entry.m_stat];   // walks, strikeouts
        Pitch(changes);
        ExpectOnlyTheOpenEntryTaken(Book(), 0, 2, entry, pitcher.m_playerId);
    }
}

// Every pitchers' entry the plays count is announced from the count the book gives for it, and
// taken silently one below.
TEST_F(PitchingAccounting, EveryEntryIsAnnouncedFromItsCountAndTakenSilentlyBelowIt) {
    using namespace play_records;
    CPlayer& pitcher = *G().m_pitcher;
    for (const CCountedEntry& entry : CountedEntries(true)) {
        // Both counts are tried with a rookie, so the entries meant for a pitcher who is no rookie
        // are left out.
        if (entry.m_veteran) continue;
        const int from = kRecordEntries[entry.m_entry].m_announcedFrom;
        // For a season entry announced from 20, the count goes from 18 to 19 without a note and
        // from 19 to 20 with one.
        for (int count : {from - 1, from}) {
            SCOPED_TRACE("entry " + std::to_string(entry.m_entry) + ", count " + std::to_string(count));
            FillBook(Book(), 0, 2, entry);
            MakeRookiePitcherBefore(pitcher, false);
            pitcher.m_pitGame = CPitchingLine{};
            // A season's count reached by a credit of one; a game's by a credit of the whole count.
            const int credit = entry.m_kind == RECORD_SINGLE_GAME ? count : 1;
            const bool walks = entry.m_stat == WALKS_ALLOWED;
            (walks ? pitcher.m_pitSeason.m_walks : pitcher.m_pitSeason.m_strikeouts) = uint16_t(count - credit);
            // A note left from an earlier pass would be found by the search below and hide a
            // missing one.
            ClearGameNotes();
            Changes changes{};
            changes[walks ? 10 : 11] = credit;
            Pitch(changes);
            // The wording differs from entry to entry, so the search looks for the part they
            // share.
            EXPECT_EQ(Notes().find("Record for") != std::string::npos, count >= from) << Notes();
        }
    }
}

}  // namespace
