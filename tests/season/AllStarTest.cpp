/*
 * Drives PlayAllStarGame, directly and through AdvanceDay, and reads back what it left. The
 * fixture writes four clubs in two sub-leagues; the helpers put a player's id into a club's stored
 * roster and set his season figures on the object in memory, where the selection finds them. The
 * checks then read the all-star clubs, in roster order, and the news files.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "season/AllStarTeams.h"
#include "season/SeasonFixture.h"

namespace {

// Two sub-leagues, "FSL" (clubs 1 and 2) and "SSL" (clubs 3 and 4); the all-star clubs are 5 and 6.
class AllStar : public SeasonFixture {
protected:
    void SetUp() override {
        SeasonFixture::SetUp();
        // club > 2 becomes the sub-league index: clubs 1 and 2 get 0, clubs 3 and 4 get 1,
        // matching the SetDivision calls below.
        for (int club = 1; club <= 4; ++club) WriteClub(club, club > 2, 81, 162);
        SetDivision(0, 0, {1, 2});
        SetDivision(1, 0, {3, 4});
        std::memcpy(m_league.m_subLeagues[0].m_abbreviation, "FSL", 3);
        std::memcpy(m_league.m_subLeagues[1].m_abbreviation, "SSL", 3);
        m_league.m_subLeagues[0].m_designatedHitter = 1;
    }
    // Takes the first roster slot holding 0, so the club must be written already and have a slot
    // free. The club is read and rewritten for each player; the player is returned so that calls
    // can be nested.
    CPlayer* Join(int club, CPlayer* player) {
        CTeam team;
        team.ReadRecord(club);
        int slot = 0;
        while (team.m_record.m_rosterSlots[slot] != 0) ++slot;
        team.m_record.m_rosterSlots[slot] = static_cast<uint16_t>(player->m_playerId);
        team.WriteRecord(club);
        return player;
    }
    // A position player scoring hits x 1.3.
    CPlayer* Hitter(int club, int position, int hits, const char* name) {
        CPlayer* p = Join(club, NewPlayer(position, 300, name));
        p->m_batSeason.m_hits = static_cast<uint16_t>(hits);
        p->m_batSeason.m_avg = 0.5;
        p->m_batSeason.m_slg = 0.5;
        return p;
    }
    CPlayer* Starter(int club, int wins, double era, const char* name) {
        CPlayer* p = Join(club, NewPitcher(1, 300, name));
        p->m_pitSeason.m_inningsPitched = 162;
        p->m_pitSeason.m_starterInnings = 162;
        p->m_pitSeason.m_wins = static_cast<uint8_t>(wins);
        p->m_pitSeason.m_era = era;
        return p;
    }
    CPlayer* Closer(int club, int saves, int reliefInnings, const char* name) {
        CPlayer* p = Join(club, NewPitcher(3, 300, name));
        p->m_pitSeason.m_inningsPitched = static_cast<uint16_t>(reliefInnings);
        p->m_pitSeason.m_saves = static_cast<uint8_t>(saves);
        p->m_pitSeason.m_era = 3.0;
        return p;
    }
    std::vector<int> Selected(int club) {
        CTeam team;
        team.ReadRecord(club);
        std::vector<int> ids;
        for (int slot = 0; slot < 250; ++slot)
            if (team.m_record.m_rosterSlots[slot]) ids.push_back(team.m_record.m_rosterSlots[slot]);
        return ids;
    }
};

}  // namespace

TEST_F(AllStar, EachKindIsTakenBestFirstWithinItsQuota) {
    std::vector<CPlayer*> starters;
    // Clubs 1 and 2 take turns, and the ERA is the same, so wins alone rank them: 15, 14, 13 and
    // 12 get in beside the perfect starter, 11 and 10 do not.
    for (int k = 0; k < 6; ++k) starters.push_back(Starter(1 + k % 2, 10 + k, 3.0, ("Arm" + std::to_string(k)).c_str()));
    CPlayer* perfect = Starter(2, 1, 0.0, "Zero");  // 4 / 0.1 x 40 = 1600 and more
    CPlayer* saves40 = Closer(1, 40, 50, "Busy");   // 50 relief innings < 0.33 x 162: keeps his old 0
    // The bar is 53.46 innings, so the 60 of each of these two closers clears it.
    CPlayer* closerA = Closer(2, 10, 60, "Tidy");
    CPlayer* closerB = Closer(1, 5, 60, "Neat");
    CPlayer* first1 = Hitter(1, 3, 300, "Firstbest");
    CPlayer* first2 = Hitter(2, 3, 200, "Firstnext");
    CPlayer* first3 = Hitter(1, 3, 100, "Firstlast");
    // His 650 points would beat the shortstop's 65; the status set below keeps him out.
    CPlayer* hurt = Hitter(2, 6, 500, "Hurt");
    hurt->m_status = 5;
    CPlayer* shortstop = Hitter(1, 6, 50, "Short");
    CPlayer* other = Hitter(3, 3, 999, "Otherleague");

    m_league.PlayAllStarGame();

    // Starters: the perfect one and the four best of the others; closers: the two qualified.
    const std::vector<int> expected = {perfect->m_playerId,  starters[5]->m_playerId, starters[4]->m_playerId,
                                       starters[3]->m_playerId, starters[2]->m_playerId, closerA->m_playerId,
                                       closerB->m_playerId,  first1->m_playerId,     shortstop->m_playerId,
                                       first2->m_playerId};
    // The order matters as well: the first baseman with 260 points follows the shortstop with 65,
    // so the best man at each position goes in before a second one is taken. The third first
    // baseman, at 130, is left out.
    EXPECT_EQ(Selected(5), expected);
    EXPECT_DOUBLE_EQ(perfect->m_awardScore, 1600 + 20);
    // The ERA of 0 counts as 0.1 in the score only and is unchanged in the season line afterwards.
    EXPECT_EQ(perfect->m_pitSeason.m_era, 0.0);
    EXPECT_DOUBLE_EQ(saves40->m_awardScore, 0.0);
    (void)first3;
    EXPECT_EQ(Selected(6), std::vector<int>{other->m_playerId});

    const CTeamRecord club = ReadClub(5);
    EXPECT_EQ(std::string(club.m_name), "FSL Allstars");
    EXPECT_EQ(std::string(club.m_abbreviation), "FSL");
    EXPECT_EQ(club.m_homePark, 1);  // never the sub-league's last club
    EXPECT_EQ(club.m_useDh, 1);
    EXPECT_EQ(club.m_teamNumber, 5);
    EXPECT_EQ(club.m_subLeague, 0);
    EXPECT_EQ(ReadClub(6).m_subLeague, 1);
    EXPECT_EQ(ReadClub(6).m_useDh, 0);
}

TEST_F(AllStar, TheSelectionIsAnnouncedToTheLeagueAndEveryPlayersOwnClub) {
    // Banks has more hits than Fisk, yet the catcher is listed first below: the announcement
    // follows position, not score.
    TextToField("Jo", Hitter(2, 3, 300, "Banks")->m_firstName, 15);
    TextToField("Cal", Hitter(1, 2, 200, "Fisk")->m_firstName, 15);
    TextToField("Ty", Hitter(3, 8, 100, "Cobb")->m_firstName, 15);
    m_league.PlayAllStarGame();

    const std::string news = News("news/lnews.txt");
    const std::string expected =
        "6  These players were selected for the FSL QUAV-Allstar Team :\n"
        "1     C  Cal Fisk from Club1\n"
        "1     1B Jo Banks from Club2\n"
        "\n"
        "6  These players were selected for the SSL QUAV-Allstar Team :\n"
        "1     CF Ty Cobb from Club3\n"
        "\n";
    // Only the end of the file is compared, as a heading may come before it. Without this check a
    // shorter file would make the subtraction wrap round and substr throw.
    ASSERT_GE(news.size(), expected.size());
    EXPECT_EQ(news.substr(news.size() - expected.size()), expected);
    EXPECT_NE(News("news/tnews1.txt").find("1     C  Cal Fisk will play in the QUAV-Allstar game !\n"), std::string::npos);
    EXPECT_NE(News("news/tnews2.txt").find("1     1B Jo Banks will play in the QUAV-Allstar game !\n"), std::string::npos);

    // Every player is written: the selected ones as the all-star club left them.
    for (int i = 0; i < g_players.GetSize(); ++i) {
        CPlayer saved;
        saved.ReadRecord(g_players.GetItem<CPlayer>(i)->m_playerId);
        EXPECT_EQ(saved.m_playerId, g_players.GetItem<CPlayer>(i)->m_playerId);
    }
}

TEST_F(AllStar, ALeagueOfOneSubLeagueBuildsAndAnnouncesNoAllStarClub) {
    m_league.m_subLeagueCount = 1;
    Hitter(1, 3, 300, "Banks");
    m_league.PlayAllStarGame();
    EXPECT_EQ(News("news/lnews.txt"), "");
    EXPECT_EQ(ReadClub(5).m_teamNumber, 0);
}

TEST_F(AllStar, TheCalendarChoosesTheClubsWhenItReachesTheAllStarDay) {
    Hitter(1, 3, 300, "Banks");
    for (int club = 1; club <= 4; ++club) {
        CTeam team;
        team.ReadRecord(club);
        team.m_record.m_humanControlled = 1;
        team.WriteRecord(club);
    }
    AddGame(300, 1, 2, 77);
    // AdvanceDay moves from day 50 to 51, the all-star day, so the clubs are chosen without a
    // direct call.
    m_league.m_allStarDay = 51;
    m_league.m_currentDay = 50;
    m_league.AdvanceDay();
    EXPECT_EQ(Selected(5).size(), 1u);
    CTeam club;
    club.ReadRecord(5);
    EXPECT_FALSE(IsOutsideOrganisation(club, g_players.GetItem<CPlayer>(0)->m_playerId));
    EXPECT_TRUE(IsOutsideOrganisation(club, 9999));
}
