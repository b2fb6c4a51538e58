// The introductions of pitchers and batters told draw by draw: the opening of the broadcast, the
// reliever, the starter's numbers, the series standing, and what the batter has done.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "pbp/screens/PbpFixture.h"

namespace {

using Lines = std::vector<std::string>;


// The home club's pitcher facing the away club in the top of an inning, in a league whose first
// sub-league is "National" and whose rounds are "Semis", "Final" and a third.
class Introductions : public CommentCaseFixture {
protected:
    // The fixture's own setup has to run first, since the lines below change the league and game
    // it prepares. The sides are set before FielderAt, so that the pitcher picked and named here
    // is the home club's.
    void SetUp() override {
        WatchedPbpFixture::SetUp();
        std::strcpy(g_league->m_subLeagues[0].m_name, "National");
        // Names are stored from 0 while rounds count from 1: round 1 is told as "Semis" and round
        // 2 as "Final".
        std::strcpy(g_league->m_roundNames[0], "Semis");
        std::strcpy(g_league->m_roundNames[1], "Final");
        // With two rounds, a win in round 2 makes a club world champion, while round 1 only leads
        // on to the "Final".
        g_league->m_playoffRounds = 2;
        G().m_battingSide = 0;
        G().m_fieldingSide = 1;
        G().m_pitcher = G().FielderAt(POS_P);
        Name(G().m_pitcher, "Pete", "Arm");
    }
};

// Runs once for each row of the six tables below. gtest builds a new fixture for each row, so
// SetUp comes first and the row's own setup then works on top of it.
TEST_P(Introductions, ToldLineByLine) { RunCase(); }


void Reliever(CGame& g) { g.CommentRelieverIntro(); }
// Sets the season numbers that the reliever's introduction reads. The ERA and the opponents'
// average are the same in all rows, so the expected "3.50" and ".241" never vary; innings,
// decisions and the rank decide which lines appear.
std::function<void(CGame&)> RelieverWith(int innings, int wins, int losses, int saves, int savesRank) {
    return [=](CGame& g) {
        CPitchingTotals& season = g.m_pitcher->m_pitSeason;
        season.m_inningsPitched = uint16_t(innings);
        season.m_era = 3.5;
        season.m_oppAvg = 0.241;
        season.m_wins = uint8_t(wins);
        season.m_losses = uint8_t(losses);
        season.m_saves = uint8_t(saves);
        // Slot 7 is the rank in saves. In the rows below, rank 1 gives "He leads" and rank 5 gives
        // "5th", while 0 and 6 bring no line.
        g.m_pitcher->m_leagueRanks[7] = uint16_t(savesRank);
    };
}

// The draw of 3 picks the opening words, and the flip picks what follows the ERA: true lists wins,
// losses and saves, false quotes the opponents' average. With 4 innings the introduction stops at
// the name and the flip isn't drawn; 5 innings are enough for the ERA. Counts of zero drop out of
// the list, and with no decisions and no saves the whole list is left out.
const CCommentCase kRelievers[] = {
    {"FourInningsOnlyTheName", RelieverWith(4, 1, 0, 0, 0), [](CScriptedDraws& d) { d.Draw(2, 3); }, Reliever,
     {"Now pitching for Club2 : Pete Arm."}},
    {"FiveInningsOneWin", RelieverWith(5, 1, 0, 0, 0), [](CScriptedDraws& d) { d.Draw(1, 3).Coin(true); }, Reliever,
     {"The new pitcher for Club2 : Pete Arm.", "He has an ERA of 3.50,", "with 1 win,"}},
    {"NoDecisionsNoList", RelieverWith(5, 0, 0, 0, 0), [](CScriptedDraws& d) { d.Draw(3, 3).Coin(true); }, Reliever,
     {"Taking the mound for Club2 : Pete Arm.", "He has an ERA of 3.50,"}},
    {"ListWithoutBlanks", RelieverWith(9, 5, 3, 2, 6), [](CScriptedDraws& d) { d.Draw(3, 3).Coin(true); }, Reliever,
     {"Taking the mound for Club2 : Pete Arm.", "He has an ERA of 3.50,", "with 5 wins,3 losses,2 saves."}},
    {"OpponentsAverage", RelieverWith(9, 0, 0, 0, 0), [](CScriptedDraws& d) { d.Draw(3, 3).Coin(false); }, Reliever,
     {"Taking the mound for Club2 : Pete Arm.", "He has an ERA of 3.50,", "and opponents are batting .241 against him."}},
    {"LeadsInSaves", RelieverWith(30, 0, 1, 20, 1), [](CScriptedDraws& d) { d.Draw(3, 3).Coin(false); }, Reliever,
     {"Taking the mound for Club2 : Pete Arm.", "He has an ERA of 3.50,", "and opponents are batting .241 against him.",
      "He leads the National in saves with 20 !"}},
    {"FifthInSaves", RelieverWith(30, 0, 1, 12, 5), [](CScriptedDraws& d) { d.Draw(3, 3).Coin(false); }, Reliever,
     {"Taking the mound for Club2 : Pete Arm.", "He has an ERA of 3.50,", "and opponents are batting .241 against him.",
      "He is 5th in saves in the National with 12 !"}},
};
// The prefix keeps the rows of this table apart from those of the other tables that run through
// the same TEST_P.
INSTANTIATE_TEST_SUITE_P(Relievers, Introductions, ::testing::ValuesIn(kRelievers), CommentCaseName);

void Series(CGame& g) { g.CommentSeriesOpening(); }
// Derives the whole state of a series from its length and the games won, so that a row can't
// contradict itself.
std::function<void(CGame&)> SeriesAt(int round, int bestOf, int away, int home) {
    return [=](CGame& g) {
        g.m_countedPostseason = 1;
        g.m_playoffRound = round;
        g.m_seriesWins[0] = away;
        g.m_seriesWins[1] = home;
        // The game about to be played: at 1-3 four games are over, so this is game five.
        g.m_seriesGameNumber = away + home + 1;
        // Integer division gives the majority of an odd length: 7 / 2 + 1 = 4 wins, 5 / 2 + 1 = 3.
        g.m_winsNeeded = bestOf / 2 + 1;
        // At 2-2 the next game is the fifth, which is the last one in a best of five but not in a
        // best of seven.
        g.m_seriesDecider = g.m_seriesGameNumber == bestOf;
    };
}

// One flip picks the greeting, and the rest follows from the state of the series. The leader's
// wins are told first, so 1-3 becomes "Club2 leads the series 3-1 !". The remark on winning it all
// needs a leader one win short: 3 of the 4 needed qualifies, 2 of 4 does not. A tie gets its extra
// line only in the deciding game.
const CCommentCase kSeriesOpenings[] = {
    {"GameOne", SeriesAt(1, 7, 0, 0), [](CScriptedDraws& d) { d.Coin(false); }, Series,
     {"Let`s get ready for game one", "of the Semis !!"}},
    {"TiedInTheLastGameOfTheFinal", SeriesAt(2, 5, 2, 2), [](CScriptedDraws& d) { d.Coin(true); }, Series,
     {"Welcome to game five", "of the Final !!", "The series is tied at 2 .", "So the winner of this one takes it all !"}},
    {"TiedInTheLastGameOfAnEarlierRound", SeriesAt(1, 5, 2, 2), [](CScriptedDraws& d) { d.Coin(true); }, Series,
     {"Welcome to game five", "of the Semis !!", "The series is tied at 2 .", "So the winner will advance",
      "to the Final !!"}},
    {"TiedInGameFiveOfSeven", SeriesAt(2, 7, 2, 2), [](CScriptedDraws& d) { d.Coin(true); }, Series,
     {"Welcome to game five", "of the Final !!", "The series is tied at 2 ."}},
    {"ThreeOneLeadCanWinIt", SeriesAt(2, 7, 1, 3), [](CScriptedDraws& d) { d.Coin(true); }, Series,
     {"Welcome to game five", "of the Final !!", "Club2 leads the series 3-1 !", "So if Club2 wins this one,",
      "they`ll be WORLD CHAMPIONS !!"}},
    {"ThreeOneLeadInAnEarlierRound", SeriesAt(1, 7, 3, 1), [](CScriptedDraws& d) { d.Coin(true); }, Series,
     {"Welcome to game five", "of the Semis !!", "Club1 leads the series 3-1 !", "So if Club1 wins this one,",
      "they`ll advance to the Final !!"}},
    {"TwoOneLeadIsNoClincher", SeriesAt(2, 7, 2, 1), [](CScriptedDraws& d) { d.Coin(true); }, Series,
     {"Welcome to game four", "of the Final !!", "Club1 leads the series 2-1 !"}},
    {"ARoundWithoutANameIsEmpty", SeriesAt(4, 7, 0, 0), [](CScriptedDraws& d) { d.Coin(true); }, Series,
     {"Welcome to game one", "of the  !!"}},
};
INSTANTIATE_TEST_SUITE_P(SeriesOpenings, Introductions, ::testing::ValuesIn(kSeriesOpenings), CommentCaseName);

void Regular(CGame& g) { g.CommentRegularOpening(); }
// The overall, road and home records all differ, so an expected line shows which one was read: 6-2
// can only be the away club's road record, 10-5 only its overall one.
void Standings(CGame& g) {
    CTeamRecord& away = g.m_awayTeam->m_record;
    CTeamRecord& home = g.m_homeTeam->m_record;
    away.m_wins = 10;
    away.m_losses = 5;
    away.m_roadWins = 6;
    away.m_roadLosses = 2;
    away.m_divisionPosition = 1;
    home.m_wins = 8;
    home.m_losses = 7;
    home.m_homeWins = 5;
    home.m_homeLosses = 3;
    home.m_divisionPosition = 2;
    g.m_attendance = 31000;
    g.m_sellout = 0;
}
// Only the home club gets a nickname, so one broadcast shows both forms: "Club1 is" beside "the
// Hawks are".
void Nickname(CGame& g) {
    Standings(g);
    std::strcpy(g.m_homeTeam->m_record.m_nickname, "Hawks");
}
// Writes the season series into both clubs' records, each indexed by the other's team number. The
// home entries mirror the away ones: 4 and 2 make the away club 4-2 and the home club 2-4, so the
// two sides agree whichever is read.
std::function<void(CGame&)> SeasonSeries(int awayWins, int awayLosses) {
    return [=](CGame& g) {
        Standings(g);
        g.m_awayTeam->m_record.WinsAgainst(g.m_homeTeam->m_record.m_teamNumber) = uint8_t(awayWins);
        g.m_awayTeam->m_record.LossesAgainst(g.m_homeTeam->m_record.m_teamNumber) = uint8_t(awayLosses);
        g.m_homeTeam->m_record.WinsAgainst(g.m_awayTeam->m_record.m_teamNumber) = uint8_t(awayLosses);
        g.m_homeTeam->m_record.LossesAgainst(g.m_awayTeam->m_record.m_teamNumber) = uint8_t(awayWins);
    };
}

// The four draws pick the welcome, the pairing, the topic and the words on the crowd, in that
// order. Topic 1 is the road and home records, 2 the overall records with the places, and 3 the
// season series. On opening day the topic is fixed, so that row has only three draws.
const CCommentCase kRegularOpenings[] = {
    {"OpeningDay", [](CGame& g) {
         // Standings comes first, because it would put back the 5-3 home record and clear the
         // sellout.
         Standings(g);
         // Only the home club's record at home is emptied. Its overall 8-7 and the away club's
         // numbers stay, so the opening day line rests on these two counts.
         g.m_homeTeam->m_record.m_homeWins = g.m_homeTeam->m_record.m_homeLosses = 0;
         g.m_sellout = 1;
     },
     [](CScriptedDraws& d) { d.Draw(3, 3).Draw(2, 3).Draw(2, 3); }, Regular,
     {"Welcome to Neutral Park !", "Club2 will host Club1 today ...", "It's opening day in Club2 !!!",
      "A crowd of 31000 is on hand tonight.", "That's a sellout !"}},
    {"RoadAndHomeRecords", Standings, [](CScriptedDraws& d) { d.Draw(1, 3).Draw(3, 3).Draw(1, 3).Draw(1, 3); }, Regular,
     {"Welcome to Brindlemark !", "Todays game is Club1 at Club2 ...", "Club1 has a record of 6-2 on the road,",
      "and Club2 is 5-3 at home.", "31000 fans have come to the ballpark today."}},
    {"NicknameLabelsTakeAre", Nickname, [](CScriptedDraws& d) { d.Draw(2, 3).Draw(1, 3).Draw(2, 3).Draw(3, 3); }, Regular,
     {"Welcome to a great day at Neutral Park !", "The game between Club1 and the Hawks begins soon ...",
      "Club1 is 10-5, 1st place in their division,", "and the Hawks are 8-7, 2nd place in theirs.",
      "31000 people are going to watch this game."}},
    {"FirstMeeting", SeasonSeries(0, 0), [](CScriptedDraws& d) { d.Draw(1, 3).Draw(1, 3).Draw(3, 3).Draw(1, 3); }, Regular,
     {"Welcome to Brindlemark !", "The game between Club1 and Club2 begins soon ...",
      "Both teams meet for the first time this season.", "31000 fans have come to the ballpark today."}},
    {"AwayLeadsTheSeasonSeries", SeasonSeries(4, 2), [](CScriptedDraws& d) { d.Draw(1, 3).Draw(1, 3).Draw(3, 3).Draw(1, 3); },
     Regular,
     {"Welcome to Brindlemark !", "The game between Club1 and Club2 begins soon ...",
      "Club1 leads the season series against Club2, 4-2", "31000 fans have come to the ballpark today."}},
    {"HomeLeadsTheSeasonSeries", SeasonSeries(1, 3), [](CScriptedDraws& d) { d.Draw(1, 3).Draw(1, 3).Draw(3, 3).Draw(1, 3); },
     Regular,
     {"Welcome to Brindlemark !", "The game between Club1 and Club2 begins soon ...",
      "The season series between both teams ...", "is led by Club2, 3-1.", "31000 fans have come to the ballpark today."}},
};
INSTANTIATE_TEST_SUITE_P(RegularOpenings, Introductions, ::testing::ValuesIn(kRegularOpenings), CommentCaseName);

void Starter(CGame& g) { g.CommentStarterIntro(); }
// Gives the pitcher a season of 6-2 with an ERA of 2.75; the rows vary his starts and his two
// ranks. A rank of 0 leaves out the line for that category.
std::function<void(CGame&)> StarterWith(int starts, int eraRank, int winsRank) {
    return [=](CGame& g) {
        CPitchingTotals& season = g.m_pitcher->m_pitSeason;
        season.m_gamesStarted = uint8_t(starts);
        // Told as "RHP" in the opening that names his throwing hand.
        g.m_pitcher->m_throws = 'R';
        season.m_era = 2.75;
        season.m_wins = 6;
        season.m_losses = 2;
        // Slot 4 holds the rank in ERA and slot 5 the rank in wins.
        g.m_pitcher->m_leagueRanks[4] = uint16_t(eraRank);
        g.m_pitcher->m_leagueRanks[5] = uint16_t(winsRank);
        // Rows that need another month must set it after this closure has run, as the March row
        // does.
        g_league->m_month = 10;
    };
}

// The draw of 3 picks the opening, and the flip words the number of starts: false gives "for the
// 12th time", true gives "start number 2". On a first start the introduction ends there, so ranks
// 3 and 2 in the first row stay untold. The wins line is joined on with "too" when an ERA rank
// came before it and names the league itself when it stands alone.
const CCommentCase kStarters[] = {
    {"FirstStartOfTheSeason", StarterWith(1, 3, 2), [](CScriptedDraws& d) { d.Draw(3, 3).Coin(false); }, Starter,
     {"Pete Arm is starting for Club2.", "He`s starting for the first time this year."}},
    {"EraRankThenWinsRank", StarterWith(12, 8, 3), [](CScriptedDraws& d) { d.Draw(1, 3).Coin(false); }, Starter,
     {"Pete Arm gets the start ", "for Club2 today.", "He`s starting for the 12th time this year.",
      "He has an ERA of 2.75 and a record of 6-2.", "He has the 8th best ERA in the National,", "he`s 3rd in wins, too !"}},
    {"LeadsInWinsAlone", StarterWith(2, 0, 1), [](CScriptedDraws& d) { d.Draw(2, 3).Coin(true); }, Starter,
     {"The starting pitcher for Club2 today :", "RHP Pete Arm.", "This is start number 2 for him.",
      "He has an ERA of 2.75 and a record of 6-2.", "He leads the National in wins !"}},
    {"SuccessfulMarchCountsWithApril", [](CGame& g) {
         // Builds the common setup and runs it at once; the month is changed only afterwards,
         // since the setup writes 10.
         StarterWith(3, 1, 0)(g);
         g_league->m_month = 3;
         g.m_pitcher->m_pitRating.m_era = 4.0;
         // March has no slot of its own: with the month at 3 the numbers told come from slot 0,
         // which it shares with April. They become "3-1", "1.50" and "one shutout", and the remark
         // uses the row's second flip.
         CPitchingLine& april = g.m_pitcher->m_pitByMonth[0];
         april.m_wins = 3;
         april.m_losses = 1;
         april.m_era = 1.5;
         april.m_shutouts = 1;
     },
     [](CScriptedDraws& d) { d.Draw(3, 3).Coin(true).Coin(true); }, Starter,
     {"Pete Arm is starting for Club2.", "This is start number 3 for him.", "He has an ERA of 2.75 and a record of 6-2.",
      "He leads the National in ERA.", "This month was a succesful one for him,",
      "with a record of 3-1 and an ERA of 1.50 !!", "He also pitched one shutout."}},
    {"PostseasonFirstStart", [](CGame& g) {
         // In a counted postseason game his postseason starts are read in place of the season's.
         // The first one has a fixed wording, so no flip follows the opening draw.
         g.m_countedPostseason = 1;
         g.m_pitcher->m_pitPostseason.m_gamesStarted = 1;
     },
     [](CScriptedDraws& d) { d.Draw(3, 3); }, Starter, {"Pete Arm is starting for Club2.", "This is his first start in postseason."}},
};
INSTANTIATE_TEST_SUITE_P(Starters, Introductions, ::testing::ValuesIn(kStarters), CommentCaseName);

// No draws are scripted, because these two lines have to come out whatever the generator gives.
TEST_F(WatchedPbpFixture, TheAllStarGameOpensWithItsOwnWelcome) {
    std::strcpy(G().m_park->m_name, "Star Field");
    G().CommentAllStarOpening();
    EXPECT_EQ(PanelLines(), (Lines{"Welcome to Star Field,", "for the 2000 QUAV All-Star Game !!"}));
}

TEST_F(WatchedPbpFixture, AnIntroductionEndsWithThePauseAndAFreshPanelOnce) {
    CGame& g = G();
    g.m_battingSide = 1;  // the away starter: no opening of the broadcast
    g.m_fieldingSide = 0;
    g.m_pitcher = g.FielderAt(POS_P);
    // Marks him as not yet introduced; the call must set the mark, which is checked below.
    g.m_pitcher->m_introduced = 0;
    g.m_pitcher->m_pitSeason.m_gamesStarted = 1;
    {
        CScriptedDraws d;
        // The opening words and the wording of his first start. A broadcast opening would ask for
        // more draws than these two.
        d.Draw(3, 3).Coin(true);
        g.CommentGameOpening(false);
        EXPECT_TRUE(d.AllUsed());
    }
    // By now the panel has been emptied, so the text can't be compared; the mark, the empty list
    // and the panel line show that the introduction ran to its end.
    EXPECT_EQ(g.m_pitcher->m_introduced, 1);
    EXPECT_EQ(g.m_pbpLines.GetSize(), 0);
    EXPECT_EQ(g.m_panelLine, 1);
}

// --- The batter ---

void Today(CGame& g) { g.CommentBatterToday(); }
// Sets the batter's line for the current game. Plate appearances and at-bats are given separately
// because a walk counts only in the first: 3 trips with 1 walk are 2 at-bats.
std::function<void(CGame&)> GameLine(int pa, int ab, int h, int b2, int hr, int rbi, int bb, int k) {
    return [=](CGame& g) {
        CBattingLine& line = g.m_batter->m_batGame;
        // Clears the whole line first, so that counts not given here can't slip into the text.
        line = CBattingLine{};
        line.m_plateAppearances = uint16_t(pa);
        line.m_atBats = uint16_t(ab);
        line.m_hits = uint16_t(h);
        line.m_doubles = uint8_t(b2);
        line.m_homeRuns = uint8_t(hr);
        line.m_rbi = uint8_t(rbi);
        line.m_walks = uint8_t(bb);
        line.m_strikeouts = uint16_t(k);
    };
}

// Homers take precedence: two of them in a 2 for 3 game yield only "2 dingers". Four hits have a
// line of their own, and a perfect day is told as such at 2 for 2. A hitless batter needs more
// than the single at-bat of the fifth row, where nothing is said and nothing drawn.
const CCommentCase kTodays[] = {
    {"PerfectTwoForTwoWithADoubleAndTwoRbi", GameLine(2, 2, 2, 1, 0, 2, 0, 0), [](CScriptedDraws& d) { d.Coin(true); }, Today,
     {"He is a perfect 2 for 2 with 1 2B, 2 RBI!"}},
    {"OneForThree", GameLine(3, 3, 1, 0, 0, 0, 0, 0), [](CScriptedDraws& d) { d.Coin(false); }, Today, {"He`s 1 for 3."}},
    {"HitlessWithTwoStrikeouts", GameLine(3, 3, 0, 0, 0, 0, 0, 2), [](CScriptedDraws& d) { d.Draw(2, 4).Coin(false); }, Today,
     {"He`s 0 for 3, striking out twice."}},
    {"HitlessWithAWalk", GameLine(3, 2, 0, 0, 0, 0, 1, 0), [](CScriptedDraws& d) { d.Draw(3, 3).Coin(true); }, Today,
     {"He has no hits in 2 AB, with 1 walk."}},
    {"HitlessInOneAfterTwoTrips", GameLine(2, 1, 0, 0, 0, 0, 1, 0), [](CScriptedDraws&) {}, Today, {}},
    {"FourHitsWithRbi", GameLine(4, 4, 4, 0, 0, 3, 0, 0), [](CScriptedDraws& d) { d.Coin(false); }, Today,
     {"He already has 4 hits and 3 RBI !!"}},
    {"TwoHomeRunsTwoRbi", GameLine(3, 3, 2, 0, 2, 2, 0, 0), [](CScriptedDraws& d) { d.Coin(false).Coin(true).Coin(false); },
     Today, {"He already has 2 dingers !"}},
    {"FirstTimeUpHomered", GameLine(1, 1, 1, 0, 1, 1, 0, 0), [](CScriptedDraws& d) { d.Coin(false).Coin(false); }, Today,
     {"He already homered in this game !"}},
};
INSTANTIATE_TEST_SUITE_P(Today, Introductions, ::testing::ValuesIn(kTodays), CommentCaseName);

void Ranks(CGame& g) { g.CommentBatterRanks(); }
// Sets the ranks that are told and fixed season numbers to go with them: .321, 12 doubles, 9
// homers, 30 RBI. Only the at-bats vary, for the limit on the triple crown line.
std::function<void(CGame&)> RanksOf(int avg, int doubles, int homeRuns, int rbi, int atBats) {
    return [=](CGame& g) {
        CBattingTotals& season = g.m_batter->m_batSeason;
        season.m_avg = 0.321;
        season.m_atBats = uint16_t(atBats);
        season.m_doubles = 12;
        season.m_homeRuns = 9;
        season.m_rbi = 30;
        // The order has to match the rank slots: 0 batting average, 1 doubles, 2 home runs, 3 RBI.
        const int ranks[4] = {avg, doubles, homeRuns, rbi};
        for (int i = 0; i < 4; ++i) g.m_batter->m_leagueRanks[i] = uint16_t(ranks[i]);
    };
}

// These lines use no draws, so the scripts are empty. First place in batting, homers and RBI is
// joined into the triple crown line from 71 at-bats on; at 70 the same ranks are told one by one.
// The first line told names the league and later ones add "too"; a line that stands alone ends
// with an exclamation mark.
const CCommentCase kRanks[] = {
    {"TripleCrownFrom71AtBats", RanksOf(1, 0, 1, 1, 71), [](CScriptedDraws&) {}, Ranks,
     {"He leads the National in all triple crown categories,", "with .321, 9 homers and 30 RBI !! Wow, he`s hot !"}},
    {"SeparateLinesAt70AtBats", RanksOf(1, 0, 1, 1, 70), [](CScriptedDraws&) {}, Ranks,
     {"He leads the National in batting with .321,", "he`s 1st in homeruns with 9, too,", "he`s 1st in RBI with 30, too !"}},
    {"HomeRunsAlone", RanksOf(0, 0, 1, 0, 100), [](CScriptedDraws&) {}, Ranks, {"He leads the National in homeruns with 9 !"}},
    {"BattingThirdAndRbiFirst", RanksOf(3, 0, 0, 1, 100), [](CScriptedDraws&) {}, Ranks,
     {"He is 3rd in the National in batting with .321,", "he`s 1st in RBI with 30, too !"}},
    {"BattingAlone", RanksOf(4, 0, 0, 0, 100), [](CScriptedDraws&) {}, Ranks, {"He is 4th in the National in batting with .321 !"}},
    {"DoublesSecond", RanksOf(0, 2, 0, 0, 100), [](CScriptedDraws&) {}, Ranks, {"He is 2nd in the National in doubles with 12 !"}},
};
INSTANTIATE_TEST_SUITE_P(Ranks, Introductions, ::testing::ValuesIn(kRanks), CommentCaseName);

// Pairs a position code of the batting order with the draw that picks its label, 1 for the short
// form and 2 for the long one, and with the name line expected.
struct CNameLineCase {
    int m_code;
    int m_column;
    const char* m_line;
};

TEST_F(WatchedPbpFixture, TheNameLineTellsThePositionOfHisBattingOrderEntry) {
    // Code 13 has no label, so only the blank in front of the name is left.
    constexpr CNameLineCase kCases[] = {
        {2, 1, "C Al Bat."}, {10, 2, "the designated hitter Al Bat."}, {11, 1, "PH Al Bat."},
        {12, 2, "the pinch runner Al Bat."}, {13, 1, " Al Bat."},
    };
    CGame& g = G();
    // The slot is read for the batting side, so the entry changed in the loop is that of the man
    // now at bat.
    const int slot = g.m_battingOrderSlot[g.m_battingSide];
    for (const CNameLineCase& c : kCases) {
        g.Team(g.m_battingSide)->m_battingOrder[slot].m_position = uint8_t(c.m_code);
        // All cases share one game, so the lines of the pass before must go or PanelLines would
        // return them as well.
        g.m_pbpLines.DeleteAll();
        CScriptedDraws d;
        // The opener, a false flip that keeps the uniform number out, and the form of the label.
        d.Draw(2, 6).Coin(false).Draw(c.m_column, 2);
        g.CommentBatterIntro();
        EXPECT_TRUE(d.AllUsed());
        EXPECT_EQ(PanelLines(), (Lines{"At bat ...", c.m_line}));
    }
    // The uniform number on two heads; a nickname on RandomRange(5) of 1, without a stop.
    g.m_batter->m_uniformNumber = 24;
    Name(g.m_batter, "Al", "Bat", "Slim");
    g.m_pbpLines.DeleteAll();
    CScriptedDraws d;
    // With the number told there is no position label, so the draw of 2 is missing here and the
    // nickname draw takes its place.
    d.Draw(6, 6).Coin(true).Coin(true).Draw(1, 5);
    g.CommentBatterIntro();
    EXPECT_TRUE(d.AllUsed());
    EXPECT_EQ(PanelLines(), (Lines{"The batter is ...", "Number 24, Slim"}));
}

TEST_F(WatchedPbpFixture, HisFirstTimeUpBringsSplitsYesterdayAndStreaks) {
    CGame& g = G();
    CPlayer& b = *g.m_batter;
    g.m_battingSide = 1;
    g.m_fieldingSide = 0;
    // An empty game line makes this his first time up, which is what brings the season remarks
    // below.
    b.m_batGame = CBattingLine{};
    b.m_batHome.m_atBats = 40;
    b.m_batHome.m_hits = 12;
    b.m_batHome.m_homeRuns = 2;
    b.m_batHome.m_rbi = 7;
    b.m_hitStreak = 21;
    b.m_rbiStreak = 5;
    // Read after the batting side has become 1, from the same side's order that the next line
    // changes; the name line looks his position up there.
    const int slot = g.m_battingOrderSlot[1];
    g.Team(1)->m_battingOrder[slot].m_position = POS_SS;
    CScriptedDraws d;
    d.Draw(4, 6).Coin(false).Draw(2, 2);  // opener, name line
    d.Coin(false).Coin(true);             // home split, its first form
    d.Coin(true).Draw(4, 5);              // hitting streak, exclamation above 20
    d.Coin(false);                        // RBI streak
    // One call tells everything in a fixed order: opener, name, home split, hitting streak, RBI
    // streak. The script above follows that order, so moving a remark means moving its draws too.
    g.CommentBatterIntro();
    EXPECT_TRUE(d.AllUsed());
    EXPECT_EQ(PanelLines(), (Lines{"Now at the plate ...", "the shortstop Al Bat.",
                                   "His numbers at home this season: 12 for 40,", "with 2 HR and 7 RBI.",
                                   "Al has a 21-game hitting streak going !", "Unbelievable !",
                                   "Al has RBIs in 5 consecute games !"}));
}

}  // namespace
