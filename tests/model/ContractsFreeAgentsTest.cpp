/*
 * Checks how a computer-run club fills gaps from the free agents and lets surplus players go. The
 * first tests ask for the neediest position and for a surplus, the two answers that steer the
 * later signings and releases. The signing and release tests then run a whole pass with scripted
 * draws and look at the player, the club's roster slots and expenses, and the news files. These
 * calls build the lists they need themselves, and several tests check that the lists are empty
 * again afterwards. A move that goes through also brings in the computer manager, whose draws must
 * be in the script when the club has fielders.
 */
#include "model/Contracts.h"
#include "model/OrganisationFixture.h"

namespace {

class FreeAgents : public OrganisationFixture {
protected:
    // An organisation that needs nobody: 5 starters, 2 players at each position 2..9,
    // 5 relievers and a closer.
    void BuildCompleteOrganisation() {
        // The order fixes the indices in an empty g_players: starters are 0 to 4, then come two
        // players for each position from 2 on, so index 9 is the first of the two at position 4.
        for (int k = 0; k < 5; ++k) Sign(NewPitcher(1, 300), LEVEL_AAA);
        for (int position = 2; position <= 9; ++position)
            for (int k = 0; k < 2; ++k) Sign(NewPlayer(position, 300), LEVEL_AAA);
        for (int k = 0; k < 5; ++k) Sign(NewPitcher(2, 300), LEVEL_AAA);
        Sign(NewPitcher(3, 300), LEVEL_AAA);
    }
    CPlayer* FreeAgent(int role, int position, int value) {
        CPlayer* player = role ? NewPitcher(role, value) : NewPlayer(position, value);
        // The flag makes him a free agent. He is in g_players but in no roster slot until a club
        // signs him.
        player->m_unsigned = 1;
        return player;
    }
};

TEST_F(FreeAgents, NeediestPositionInItsOrder) {
    for (int k = 0; k < 4; ++k) Sign(NewPitcher(1, 300));
    // The fielding positions are empty as well, but starters come first in the order, and four are
    // one short of five.
    EXPECT_EQ(TeamNeediestPosition(m_team), 11);
    EXPECT_EQ(m_team.m_players.GetSize(), 0);
    g_players.DeleteAll();
    // The slots hold player ids, so they are cleared together with the players they name.
    // Otherwise the complete organisation would be added to stale entries.
    std::memset(m_team.m_record.m_rosterSlots, 0, sizeof m_team.m_record.m_rosterSlots);
    BuildCompleteOrganisation();
    EXPECT_EQ(TeamNeediestPosition(m_team), 0);
    g_players.GetItem<CPlayer>(0)->m_injuryDays = 60;  // a starter out for long does not count
    EXPECT_EQ(TeamNeediestPosition(m_team), 11);
    // At 59 days the starter counts again. The need for starters is gone and the gap at second
    // base shows, where one of two players is out.
    g_players.GetItem<CPlayer>(0)->m_injuryDays = 59;
    g_players.GetItem<CPlayer>(9)->m_injuryDays = 80;  // a second baseman
    EXPECT_EQ(TeamNeediestPosition(m_team), 4);
}

TEST_F(FreeAgents, SurplusThresholdsCountEveryone) {
    for (int k = 0; k < 18; ++k) Sign(NewPitcher(1, 300));
    EXPECT_FALSE(TeamHasSurplusAtPosition(m_team, 11));
    CPlayer* hurt = NewPitcher(1, 300);
    hurt->m_injuryDays = 100;
    Sign(hurt);
    // The nineteenth starter makes the surplus although he is hurt: unlike the need, the surplus
    // counts injured players.
    EXPECT_TRUE(TeamHasSurplusAtPosition(m_team, 11));
    for (int k = 0; k < 9; ++k) Sign(NewPlayer(3, 300));
    for (int k = 0; k < 10; ++k) Sign(NewPlayer(10, 300));
    EXPECT_TRUE(TeamHasSurplusAtPosition(m_team, 3));
    EXPECT_FALSE(TeamHasSurplusAtPosition(m_team, 2));
    // Ten players at position 10 are no surplus, while nine at position 3 are.
    EXPECT_FALSE(TeamHasSurplusAtPosition(m_team, 10));
    EXPECT_EQ(m_team.m_players.GetSize(), 0);
}

TEST_F(FreeAgents, NeededStarterIsSignedForTheRestOfTheSeason) {
    m_team.m_record.m_gamesPlayed = 81;
    CPlayer* paid = NewPitcher(2, 200);  // no fielders: the computer manager draws nothing
    paid->m_bigLeagueContract = 1;
    paid->m_salary = 904000;
    paid->m_contractYearsLeft = 2;
    Sign(paid, LEVEL_ACTIVE);
    // His 400 beats the starter's 300, but the search is for the neediest position, which is 11
    // here.
    FreeAgent(0, 8, 400);                      // the best free agent, but not needed
    FreeAgent(1, 1, 600)->m_injuryDays = 254;  // never a candidate
    CPlayer* starter = FreeAgent(1, 1, 300);   // asks 1 year at 192,000
    m_league.m_quietRosterMoves = 1;
    // Round 1 runs (draw 1); round 2 does not (draw 1 < 2).
    ScriptRandom({RandFor(1, 5), RandFor(1, 5)});
    m_team.SignNeededFreeAgents();
    ExpectScriptUsedUp();
    // 96,000 for the half season left: 904,000 + 96,000 is just within the million of margin.
    EXPECT_TRUE(InOrganisation(starter->m_playerId));
    EXPECT_EQ(starter->m_unsigned, 0);
    // The contract keeps the full yearly salary. The share for the games left, 192,000 x 81 / 162
    // = 96,000, matters for what the club can afford this season.
    EXPECT_EQ(starter->m_salary, 192000);
    EXPECT_EQ(starter->m_contractYearsLeft, 1);
    EXPECT_EQ(starter->m_bigLeagueContract, 1);
    const std::string heading = "~\n\n6 Friday 4/14/2000 :\n";
    EXPECT_EQ(News("news\\ltrans.txt"),
              heading +
                  "1   Testville: Free agent P  Sam Player4 has been signed to a contract of\n"
                  "1     $192.000 per year, for 1 year.\n\n");
    EXPECT_EQ(News("news\\ttrans7.txt"), heading +
                                             "1     Free agent P  Sam Player4 has been signed to a contract of\n"
                                             "1     $192.000 per year, for 1 year.\n\n");
    // Both working lists are emptied again, so nothing from this pass carries over to the next
    // caller.
    EXPECT_EQ(m_team.m_players.GetSize(), 0);
    EXPECT_EQ(m_team.m_candidates.GetSize(), 0);
    EXPECT_EQ(m_team.m_record.m_rotationSize, 1);  // the computer manager ran
}

TEST_F(FreeAgents, OneGameLessLeftIsOneDollarTooMany) {
    // With 82 of 162 games left the share is 192,000 x 82 / 162, about 97,185. Together with
    // 904,000 that goes over the million.
    m_team.m_record.m_gamesPlayed = 80;
    CPlayer* paid = NewPlayer(6, 200);
    paid->m_bigLeagueContract = 1;
    paid->m_salary = 904000;
    paid->m_contractYearsLeft = 2;
    Sign(paid, LEVEL_ACTIVE);
    CPlayer* starter = FreeAgent(1, 1, 300);
    ScriptRandom({RandFor(1, 5), RandFor(1, 5)});
    m_team.SignNeededFreeAgents();
    ExpectScriptUsedUp();
    EXPECT_FALSE(InOrganisation(starter->m_playerId));
    EXPECT_EQ(starter->m_unsigned, 1);
}

// A club with no room signs nobody: the free agent stays free and no news tells otherwise.
TEST_F(FreeAgents, FullOrganisationSignsNobody) {
    // Players at position 10 leave the club without a single starter, so there is a need and a
    // candidate, and the lack of room is what stops the signing.
    for (int k = 0; k < 250; ++k) Sign(NewPlayer(10, 200));
    CPlayer* starter = FreeAgent(1, 1, 300);
    ScriptRandom({RandFor(1, 5), RandFor(1, 5)});
    m_team.SignNeededFreeAgents();
    ExpectScriptUsedUp();
    EXPECT_EQ(starter->m_unsigned, 1);
    // The contract must be untouched as well, so that a failed signing does not leave him half
    // signed.
    EXPECT_EQ(starter->m_bigLeagueContract, 0);
    EXPECT_EQ(News("news\\ltrans.txt"), "");
}

TEST_F(FreeAgents, BestSigningOnAThreeTakesOnlyRelievers) {
    m_team.m_record.m_cash = 50000000;
    FreeAgent(1, 1, 500);
    CPlayer* reliever = FreeAgent(2, 1, 300);
    m_league.m_quietRosterMoves = 1;
    // One draw is enough for the script: the club has no fielders, so the computer manager adds
    // none.
    ScriptRandom({RandFor(3, 3)});
    m_team.SignBestFreeAgent();
    ExpectScriptUsedUp();
    EXPECT_TRUE(InOrganisation(reliever->m_playerId));
    // The slots hold player ids, and in an empty organisation the first slot is the one filled.
    EXPECT_EQ(m_team.m_record.m_rosterSlots[0], reliever->m_playerId);
}

TEST_F(FreeAgents, BestSigningOnATwoTakesAnyone) {
    m_team.m_record.m_cash = 50000000;
    CPlayer* starter = FreeAgent(1, 1, 500);
    FreeAgent(2, 1, 300);
    m_league.m_quietRosterMoves = 1;
    ScriptRandom({RandFor(2, 3)});
    m_team.SignBestFreeAgent();
    ExpectScriptUsedUp();
    // With the draw of 2 the starter's 500 wins over the reliever's 300.
    EXPECT_TRUE(InOrganisation(starter->m_playerId));
}

TEST_F(FreeAgents, BestSigningPassesOverSurplusAndStars) {
    m_team.m_record.m_cash = 50000000;
    // Nine players are a surplus at position 3, which rules out the best free agent in spite of
    // his 500.
    for (int k = 0; k < 9; ++k) Sign(NewPlayer(3, 200));
    // He has to be on the active roster, because that is where the club looks for its stars. His
    // 360 is above the bound of 350.
    Sign(NewPlayer(8, 360), LEVEL_ACTIVE);  // a star in centre field
    FreeAgent(0, 3, 500);
    FreeAgent(0, 8, 450);
    CPlayer* shortstop = FreeAgent(0, 6, 300);
    m_league.m_quietRosterMoves = 1;
    // This club has fielders, so the computer manager's draws are appended to the one that chooses
    // the kind of player.
    ScriptRandom(ThenBackupShares({RandFor(1, 3)}, 14));
    m_team.SignBestFreeAgent();
    ExpectScriptUsedUp();
    EXPECT_TRUE(InOrganisation(shortstop->m_playerId));
}

TEST_F(FreeAgents, HumanTeamsNeitherSignNorRelease) {
    m_team.m_record.m_humanControlled = 1;
    // Past the fiftieth game, so that the early season is not what prevents the release.
    m_team.m_record.m_gamesPlayed = 100;
    FreeAgent(1, 1, 300);
    ScriptRandom({});
    m_team.SignNeededFreeAgents();
    m_team.SignBestFreeAgent();
    m_team.ReleaseSurplusPlayer();
    EXPECT_EQ(News("news\\ltrans.txt"), "");
}

class Releases : public FreeAgents {
protected:
    // 41 players; two old minor-leaguers who have not played in the majors are the candidates.
    void BuildOldMinorLeaguers() {
        // These 39 and the two shortstops make 41, one more than the forty at which nobody is
        // released.
        for (int k = 0; k < 39; ++k) Sign(NewPlayer(7, 300), LEVEL_ACTIVE);
        m_better = NewPlayer(6, 250);
        // Created last, as the forty-first player, which is the number in the name the release
        // news prints.
        m_worse = NewPlayer(6, 240);
        for (CPlayer* p : {m_better, m_worse}) {
            p->m_age = 31;
            p->m_salary = 400000;
            Sign(p, LEVEL_AA);
        }
        m_team.m_record.m_gamesPlayed = 81;
        m_team.m_record.m_playerExpenses = 1000000;
        m_league.m_quietRosterMoves = 1;
    }
    // Both pointers are null until BuildOldMinorLeaguers has run, so a test calls it first.
    CPlayer* m_better = nullptr;
    CPlayer* m_worse = nullptr;
};

TEST_F(Releases, LeastValuableCandidateIsReleasedAndPaidOff) {
    BuildOldMinorLeaguers();
    // The first draw lets the release go ahead, then each of the two candidates has a draw of his
    // own. A 1 makes him eligible without a surplus at his position.
    ScriptRandom(ThenBackupShares({RandFor(2, 2), RandFor(1, 4), RandFor(1, 4)}, 10));
    m_team.ReleaseSurplusPlayer();
    ExpectScriptUsedUp();
    EXPECT_FALSE(InOrganisation(m_worse->m_playerId));
    EXPECT_TRUE(InOrganisation(m_better->m_playerId));
    EXPECT_EQ(m_worse->m_unsigned, 1);
    EXPECT_EQ(m_worse->m_salary, 0);
    // Half of the season is left, so half of 400,000 is owed: 1,000,000 + 200,000. The amount has
    // to be worked out before his salary is set to 0.
    EXPECT_EQ(m_team.m_record.m_playerExpenses, 1200000);
    const std::string heading = "~\n\n6 Friday 4/14/2000 :\n";
    EXPECT_EQ(News("news\\ltrans.txt"), heading + "1   Testville: Released SS Sam Player41.\n\n");
    EXPECT_EQ(News("news\\ttrans7.txt"), heading + "1     Released SS Sam Player41.\n\n");
}

// A league without a season length has no games left to divide by: the whole salary is owed.
TEST_F(Releases, SeasonWithoutGamesChargesTheWholeSalary) {
    BuildOldMinorLeaguers();
    m_league.m_gamesPerSeason = 0;
    ScriptRandom(ThenBackupShares({RandFor(2, 2), RandFor(1, 4), RandFor(1, 4)}, 10));
    m_team.ReleaseSurplusPlayer();
    ExpectScriptUsedUp();
    EXPECT_FALSE(InOrganisation(m_worse->m_playerId));
    EXPECT_EQ(m_team.m_record.m_playerExpenses, 1400000);
}

TEST_F(Releases, NoReleaseBeforeFiftyGamesOnHeadsOrWithFortyPlayers) {
    BuildOldMinorLeaguers();
    m_team.m_record.m_gamesPlayed = 49;
    // Before the fiftieth game the club does not even toss the coin.
    ScriptRandom({});
    m_team.ReleaseSurplusPlayer();
    m_team.m_record.m_gamesPlayed = 50;
    ScriptRandom({RandFor(1, 2)});
    m_team.ReleaseSurplusPlayer();
    ExpectScriptUsedUp();
    // Brings the club down to forty players.
    m_team.RemovePlayer(1, false);
    // The coin is tossed before the players are counted, but there are no draws for the candidates
    // afterwards.
    ScriptRandom({RandFor(2, 2)});
    m_team.ReleaseSurplusPlayer();
    ExpectScriptUsedUp();
    EXPECT_TRUE(InOrganisation(m_worse->m_playerId));
    EXPECT_EQ(m_team.m_players.GetSize(), 0);
}

TEST_F(Releases, PlayersWhoPlayedOrAreSignedOnStay) {
    BuildOldMinorLeaguers();
    m_worse->m_batSeason.m_games = 1;
    m_better->m_extensionSalary = 300000;
    // Both candidates still have their draw. The game played and the extension are looked at after
    // it.
    ScriptRandom({RandFor(2, 2), RandFor(1, 4), RandFor(1, 4)});
    m_team.ReleaseSurplusPlayer();
    ExpectScriptUsedUp();
    EXPECT_TRUE(InOrganisation(m_worse->m_playerId));
    EXPECT_TRUE(InOrganisation(m_better->m_playerId));
    EXPECT_EQ(News("news\\ltrans.txt"), "");
}

TEST_F(Releases, WithoutTheLuckyDrawOnlySurplusPositionsRelease) {
    // The club does have a surplus at position 7, but what counts is the candidate's own position.
    BuildOldMinorLeaguers();
    // Draws of 2..4 need a surplus at shortstop (9 or more): there are only two.
    ScriptRandom({RandFor(2, 2), RandFor(2, 4), RandFor(4, 4)});
    m_team.ReleaseSurplusPlayer();
    ExpectScriptUsedUp();
    EXPECT_TRUE(InOrganisation(m_worse->m_playerId));
}

}  // namespace
