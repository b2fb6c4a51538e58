/*
 * Checks the weekly, monthly and yearly awards of one sub-league: who is chosen, what his award
 * counters and history rows hold, and how the news reads. A test joins players to club 1 or 2 on
 * disk and fills their figures in memory, since Join stores just the id in the club. It then runs
 * the selection directly or through AdvanceDay and looks at the players, the league's news and the
 * news of the winner's club.
 */
#include <gtest/gtest.h>

#include <string>

#include "season/Awards.h"
#include "season/SeasonFixture.h"

namespace {

// Clubs 1 (C1) and 2 (C2) of the "Eastern" sub-league, their organisations filled by the test.
class Awards : public SeasonFixture {
protected:
    void SetUp() override {
        SeasonFixture::SetUp();
        WriteClub(1, 0, 90, 162);
        WriteClub(2, 0, 72, 162);
        SetDivision(0, 0, {1, 2});
        std::strcpy(m_league.m_subLeagues[0].m_name, "Eastern");
        std::strcpy(m_league.m_pitcherAwardName, "Golden Arm Award");
        std::strcpy(m_league.m_batterAwardName, "Silver Bat Award");
    }
    // Puts the player's id in the first roster slot holding 0, which must exist, and rewrites the
    // club at once, so a second player for the club finds the next slot.
    CPlayer* Join(int club, CPlayer* player, const char* first) {
        TextToField(first, player->m_firstName, sizeof player->m_firstName);
        CTeam team;
        team.ReadRecord(club);
        int slot = 0;
        while (team.m_record.m_rosterSlots[slot] != 0) ++slot;
        team.m_record.m_rosterSlots[slot] = static_cast<uint16_t>(player->m_playerId);
        team.WriteRecord(club);
        return player;
    }
    // The text a news file holds after its dated heading.
    std::string Body(const char* file) const {
        const std::string text = News(file);
        const size_t heading = text.find(" :\n");
        return heading == std::string::npos ? text : text.substr(heading + 3);
    }
    static void WeekOfTwoWins(CPlayer* p) {
        CPitchingLine& w = p->m_pitLastWeek;
        w.m_gamesStarted = 2;
        w.m_wins = 2;
        w.m_shutouts = 1;
        w.m_earnedRuns = 3;
        w.m_inningsPitched = 16;
        w.m_inningsThirds = 1;
        // 3 x 9 / 16 = 1.6875: the ERA leaves out the odd third of an inning. It prints as 1.69,
        // and 16 innings with 1 third as 16.1.
        w.m_era = 1.6875;
        w.m_strikeouts = 14;
    }
    // Ten hits in 25 at-bats give the .400; average and slugging are set by hand, so changing
    // homeRuns does not alter them.
    static void TenForTwentyFive(CBattingLine& line, int homeRuns) {
        line.m_plateAppearances = 27;
        line.m_atBats = 25;
        line.m_hits = 10;
        line.m_homeRuns = static_cast<uint8_t>(homeRuns);
        line.m_rbi = 8;
        line.m_avg = 0.400;
        line.m_slg = 0.720;
    }
};

}  // namespace

TEST_F(Awards, ThePitcherOfTheWeekIsAnnouncedToTheLeagueAndHisClub) {
    CPlayer* batter = Join(1, NewPlayer(7, 300, "Hill"), "Ann");
    TenForTwentyFive(batter->m_batLastWeek, 2);
    CPlayer* pitcher = Join(2, NewPitcher(1, 300, "Stone"), "Bo");
    WeekOfTwoWins(pitcher);

    m_league.SelectPlayerOfWeek();
    // There is one Player of the Week for both kinds: the pitcher's 56 beats the batter's 43.68,
    // so the batter's counter stays at 0.
    EXPECT_DOUBLE_EQ(pitcher->m_awardScore, 56.0);
    EXPECT_NEAR(batter->m_awardScore, 43.68, 1e-9);
    EXPECT_EQ(pitcher->m_playerOfWeekPitching, 1);
    EXPECT_EQ(batter->m_playerOfWeekBatting, 0);
    EXPECT_EQ(Body("news/lnews.txt"),
              " \n"
              "6 Eastern-Player of the Week : \n"
              "1    P  Bo Stone (C2) !!\n"
              "1    He won 2 games, with one shutout, pitched 16.1 innings\n"
              "1    with an ERA of 1.69, fanning 14.\n"
              " \n");
    EXPECT_EQ(Body("news/tnews2.txt"),
              "1    Bo Stone was named Player of the Week !!\n"
              "1    He won 2 games, with one shutout, pitched 16.1 innings\n"
              "1    with an ERA of 1.69, fanning 14.\n");
}

TEST_F(Awards, EqualWeeklyScoresGoToTheEarlierClubAndABatterWithoutHomersGetsTwoBlanks) {
    CPlayer* first = Join(1, NewPlayer(7, 300, "Early"), "Al");
    TenForTwentyFive(first->m_batLastWeek, 0);
    CPlayer* second = Join(2, NewPlayer(8, 300, "Late"), "Cy");
    TenForTwentyFive(second->m_batLastWeek, 0);
    CPlayer* idle = Join(1, NewPitcher(1, 300, "Idle"), "Ed");
    idle->m_pitLastWeek.m_gamesStarted = 1;
    idle->m_pitLastWeek.m_wins = 5;  // one start only: not eligible

    m_league.SelectPlayerOfWeek();
    EXPECT_EQ(first->m_playerOfWeekBatting, 1);
    EXPECT_EQ(second->m_playerOfWeekBatting, 0);
    // With no homers their phrase drops out, but the blanks on both sides of it stay.
    EXPECT_NE(News("news/lnews.txt").find("1    He batted .400 in 25 AB,  with 8 RBI.\n"), std::string::npos);
    EXPECT_NE(News("news/tnews1.txt").find("1    He batted .400 in 25 AB,  with 8 RBI.\n"), std::string::npos);
}

TEST_F(Awards, AWeekOfOneWinReadsOneGameAndNoWinsReadsZeroGames) {
    CPlayer* pitcher = Join(1, NewPitcher(1, 300, "Stone"), "Bo");
    pitcher->m_pitLastWeek.m_gamesStarted = 2;
    pitcher->m_pitLastWeek.m_wins = 1;
    pitcher->m_pitLastWeek.m_inningsPitched = 8;
    m_league.SelectPlayerOfWeek();
    EXPECT_NE(News("news/lnews.txt").find("1    He won one game, pitched 8 innings\n"), std::string::npos);
    pitcher->m_pitLastWeek.m_wins = 0;
    m_league.SelectPlayerOfWeek();
    EXPECT_NE(News("news/lnews.txt").find("1    He won 0 games, pitched 8 innings\n"), std::string::npos);
}

TEST_F(Awards, EnteringMayNamesAprilsPitcherAndBatterOfTheMonth) {
    CPlayer* pitcher = Join(1, NewPitcher(1, 300, "Stone"), "Bo");
    CPitchingLine& april = pitcher->m_pitByMonth[0];
    april.m_gamesStarted = 5;
    april.m_wins = 4;
    april.m_losses = 1;
    april.m_era = 0.0;  // scored as 0.1
    CPlayer* rival = Join(1, NewPitcher(1, 300, "Rival"), "Rex");
    rival->m_pitByMonth[0].m_gamesStarted = 3;
    rival->m_pitByMonth[0].m_wins = 3;
    rival->m_pitByMonth[0].m_era = 0.5;
    CPlayer* batter = Join(2, NewPlayer(3, 300, "Hill"), "Ann");
    CBattingLine& month = batter->m_batByMonth[0];
    TenForTwentyFive(month, 3);
    month.m_plateAppearances = 50;
    // From 30 April AdvanceDay moves into May, and the award goes to the month just ended, held in
    // entry 0 of the monthly lines. The all-star day is put out of reach so that no selection adds
    // to the news compared below.
    m_league.m_month = 4;
    m_league.m_dayOfMonth = 30;
    m_league.m_weekday = 2;
    m_league.m_allStarDay = 999;
    AddGame(300, 1, 2, 77);
    for (int club : {1, 2}) {
        CTeam team;
        team.ReadRecord(club);
        team.m_record.m_humanControlled = 1;
        team.WriteRecord(club);
    }

    m_league.AdvanceDay();
    // 4 / 0.1 x 40 = 1600, then 20 for each of 4 wins and minus 5 for the loss. The rival, by the
    // same sum, would reach only 320 + 60 = 380.
    EXPECT_DOUBLE_EQ(pitcher->m_awardScore, 1600 + 80 - 5);
    EXPECT_EQ(april.m_era, 0.0);
    EXPECT_EQ(pitcher->m_pitcherOfMonthAwards, 1);
    EXPECT_EQ(batter->m_batterOfMonthAwards, 1);
    EXPECT_EQ(Body("news/lnews.txt"),
              " \n"
              "6 Eastern-Pitcher of the Month : \n"
              "1    Bo Stone (C1) !!\n"
              "1    He had a record of 4-1 in 5 games started, with an ERA of 0.00.\n"
              "6 Eastern-Batter of the Month : \n"
              "1    Ann Hill (C2) !!\n"
              "1    He batted .400 in 25 AB, with 3 homers and 8 RBI.\n"
              "\n");
    EXPECT_EQ(Body("news/tnews1.txt"),
              "1    Bo Stone was named Eastern-Pitcher of the Month !\n"
              "1    He had a record of 4-1 in 5 games started, with an ERA of 0.00.\n");
}

TEST_F(Awards, MonthlyAwardsOutsideMayToOctoberDoNothing) {
    CPlayer* pitcher = Join(1, NewPitcher(1, 300, "Stone"), "Bo");
    // Every month has enough playing time, so nothing but the month itself holds the awards back.
    // Month 4 is the near edge: May reads entry 0, so April would ask for the entry before the
    // first.
    for (CPitchingLine& line : pitcher->m_pitByMonth) line.m_gamesStarted = 5;
    CPlayer* batter = Join(2, NewPlayer(3, 300, "Hill"), "Ann");
    for (CBattingLine& line : batter->m_batByMonth) line.m_plateAppearances = 60;
    for (int month : {1, 3, 4, 11, 12}) {
        m_league.m_month = static_cast<int16_t>(month);
        m_league.SelectMonthlyAwards();
    }
    EXPECT_EQ(pitcher->m_pitcherOfMonthAwards, 0);
    EXPECT_EQ(News("news/lnews.txt"), "");
}

TEST_F(Awards, SeasonAwardsNeedFullPlayingTimeAndMarkTheSeasonsHistoryRow) {
    // 162 games: more than 502 plate appearances or more than 20 starts.
    CPlayer* ace = Join(1, NewPitcher(1, 300, "Ace"), "Al");
    ace->m_pitSeason.m_gamesStarted = 21;
    ace->m_pitSeason.m_wins = 18;
    ace->m_pitSeason.m_losses = 6;
    ace->m_pitSeason.m_era = 2.5;
    ace->m_pitSeason.m_shutouts = 2;
    ace->m_pitSeason.m_inningsPitched = 210;
    ace->m_pitSeason.m_inningsThirds = 2;
    ace->m_pitSeason.m_strikeouts = 200;
    ace->m_pitSeason.m_walks = 50;
    // Row 0 is in use, so the mark must land in row 1, the first row without a year.
    ace->m_pitHistory[0].m_year = 1999;
    CPlayer* short20 = Join(1, NewPitcher(1, 300, "Short"), "Sy");
    // Better than the ace in wins and ERA but one start short, since the bar is more than 20.
    short20->m_pitSeason.m_gamesStarted = 20;
    short20->m_pitSeason.m_wins = 25;
    short20->m_pitSeason.m_era = 1.0;
    CPlayer* slugger = Join(2, NewPlayer(3, 300, "Slug"), "Sam");
    slugger->m_batSeason.m_plateAppearances = 503;
    slugger->m_batSeason.m_atBats = 450;
    slugger->m_batSeason.m_hits = 150;
    slugger->m_batSeason.m_homeRuns = 40;
    slugger->m_batSeason.m_rbi = 120;
    slugger->m_batSeason.m_avg = 0.3333;
    slugger->m_batSeason.m_slg = 0.6;
    for (auto& row : slugger->m_batHistory) row.m_year = 1990;  // every row in use: no mark
    CPlayer* part = Join(2, NewPlayer(4, 300, "Part"), "Pat");
    // The copy comes first, as it would overwrite the two changes after it. With 200 hits he would
    // lead the slugger, but 502 is not more than 502.
    part->m_batSeason = slugger->m_batSeason;
    part->m_batSeason.m_plateAppearances = 502;
    part->m_batSeason.m_hits = 200;

    m_league.SelectYearAwards();
    EXPECT_EQ(ace->m_yearAwards, 1);
    EXPECT_EQ(ace->m_pitHistory[0].m_award, 0);
    EXPECT_EQ(ace->m_pitHistory[1].m_award, 1);
    EXPECT_EQ(short20->m_yearAwards, 0);
    EXPECT_EQ(slugger->m_yearAwards, 1);
    // With no free row the award is counted and no row is marked.
    for (const auto& row : slugger->m_batHistory) EXPECT_EQ(row.m_award, 0);
    EXPECT_EQ(part->m_yearAwards, 0);

    const std::string history =
        " \n"
        "6 Eastern Golden Arm Award : \n"
        "1    Al Ace (C1) !!\n"
        "1    He had a record of 18-6 with an ERA of 2.50 and 2 shutouts.\n"
        "1    In 21 games started, he pitched 210.2 innings, fanning 200 and walking 50 batters.\n"
        "6 Eastern Silver Bat Award : \n"
        "1    Sam Slug (C2) !!\n"
        "1    He batted .333 in 450 AB, with 40 homers and 120 RBI.\n"
        "\n";
    // The history file holds the text without a dated heading, so it is read whole; the league
    // news has one and needs Body.
    EXPECT_EQ(News("news/lhistory.txt"), history);
    EXPECT_EQ(Body("news/lnews.txt"), history);
    EXPECT_EQ(Body("news/tnews2.txt"),
              "1    Sam Slug was named Eastern-Batter of the Year !!\n"
              "1    He batted .333 in 450 AB, with 40 homers and 120 RBI.\n");
}

TEST_F(Awards, NoSeasonAwardsWhenOneHalfHasNoCandidate) {
    CPlayer* ace = Join(1, NewPitcher(1, 300, "Ace"), "Al");
    // He has starts enough, but no batter exists, and the awards are given as a pair or not at
    // all.
    ace->m_pitSeason.m_gamesStarted = 30;
    ace->m_pitSeason.m_era = 3.0;
    m_league.SelectYearAwards();
    EXPECT_EQ(ace->m_yearAwards, 0);
    EXPECT_EQ(News("news/lhistory.txt"), "");
}
