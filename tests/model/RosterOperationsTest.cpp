/*
 * Runs the moves that change a club's roster: taking on a new player, releasing one, and sending
 * one to or from the disabled list. A typical test creates players through the fixture, places
 * them with Sign, calls one operation on m_team, and then compares the slots of the team record
 * with the fields of the player. Where a change must outlive the objects, the test reads it back
 * from players.dat or from the club's transaction news. The disabled-list tests build a player
 * list in m_team before they call PutOnDisabledList. Refusals are checked as closely as successes,
 * since a refused move must leave the record and the player as they were.
 */
#include "model/ComputerManager.h"
#include "model/OrganisationFixture.h"
#include "model/RosterOperations.h"

namespace {

class RosterOperations : public OrganisationFixture {};

// Every slot of the record, holding an id alone: each section says it holds the id exactly when
// the slot lies within it, and never holds an id outside what a slot can hold.
TEST(RosterSections, EachSectionHoldsAPlayerInAnyOfItsSlotsAndNowhereElse) {
    // DISABLED_SLOTS has to cover the highest slots, because the loop below takes its end as the
    // end of the whole roster: 450 + 20 = 470.
    constexpr CRosterSection kSections[] = {ORGANISATION_SLOTS, ACTIVE_SLOTS, A_SLOTS,
                                            AA_SLOTS,           AAA_SLOTS,    DISABLED_SLOTS};
    CTeamRecord record{};
    for (int slot = 0; slot < DISABLED_SLOTS.m_first + DISABLED_SLOTS.m_count; ++slot) {
        record = CTeamRecord{};
        // The largest id a 16-bit slot can hold, so that a comparison made in a signed 16-bit type
        // would fail here.
        record.m_rosterSlots[slot] = 65535;
        for (const CRosterSection& section : kSections) {
            const bool within = slot >= section.m_first && slot < section.m_first + section.m_count;
            EXPECT_EQ(SectionHolds(record, section, 65535), within) << slot << " in " << section.m_first;
            EXPECT_TRUE(SectionHolds(record, section, 0)) << slot;  // its other slots are empty
            // These two ids are -1 and 131071. Both have the same low 16 bits as 65535, so a
            // search that narrowed the id before comparing would report them as held.
            EXPECT_FALSE(SectionHolds(record, section, 65535 - 65536)) << slot;
            EXPECT_FALSE(SectionHolds(record, section, 65535 + 65536)) << slot;
        }
    }
}

TEST_F(RosterOperations, NewPlayerJoinsTheActiveRosterAndHisHistoryNamesTheClub) {
    CPlayer* player = NewPitcher(1, 300);
    player->m_unsigned = 1;
    player->m_seasonsUnsigned = 2;
    // Entry 0 already carries a year, and the club is expected in entry 1. In the next test, which
    // sets no year, entry 0 receives it.
    player->m_batHistory[0].m_year = 1999;
    // Eleven letters, a space and TST make exactly 15 characters, so the field is filled to its
    // end with nothing lost.
    TextToField("ABCDEFGHIJK", player->m_batHistory[1].m_teams, 15);
    TextToField("XY", player->m_pitHistory[1].m_teams, 15);
    player->m_pitHistory[0].m_year = 1999;
    ASSERT_TRUE(m_team.AddPlayer(player->m_playerId));
    EXPECT_EQ(m_team.m_record.m_rosterSlots[0], player->m_playerId);
    EXPECT_EQ(m_team.PlayerLevel(player->m_playerId), LEVEL_ACTIVE);
    // Both abbreviations, cut to the 15 characters of the field.
    EXPECT_EQ(FieldToText(player->m_batHistory[1].m_teams, 15), "ABCDEFGHIJK TST");
    EXPECT_EQ(FieldToText(player->m_pitHistory[1].m_teams, 15), "XY TST");
    EXPECT_EQ(player->m_unsigned, 0);
    EXPECT_EQ(player->m_seasonsUnsigned, 0);
    // A separate object shows what reached the file; the player in memory would pass even if
    // nothing had been saved.
    CPlayer saved;
    saved.ReadRecord(player->m_playerId);
    EXPECT_EQ(saved.m_playerId, player->m_playerId);  // written to players.dat
}

TEST_F(RosterOperations, HistoryTextIsCutToFifteenCharacters) {
    CPlayer* player = NewPlayer(6, 300);
    // Thirteen letters and a space leave room for one more character, so TST is cut to its T.
    TextToField("ABCDEFGHIJKLM", player->m_batHistory[0].m_teams, 15);
    ASSERT_TRUE(m_team.AddPlayer(player->m_playerId));
    EXPECT_EQ(FieldToText(player->m_batHistory[0].m_teams, 15), "ABCDEFGHIJKLM T");
}

TEST_F(RosterOperations, WithTheRookieDraftPendingANewPlayerStartsAtA) {
    m_league.m_rookieDraftPending = 1;
    CPlayer* player = NewPlayer(6, 300);
    ASSERT_TRUE(m_team.AddPlayer(player->m_playerId));
    EXPECT_EQ(m_team.PlayerLevel(player->m_playerId), LEVEL_A);
}

TEST_F(RosterOperations, FullActiveRosterSendsANewPlayerToAaa) {
    // Twenty-five players fill the active roster although its section has more slots than that, so
    // the limit is a count and not the end of the slots.
    for (int k = 0; k < 25; ++k) Sign(NewPlayer(6, 200), LEVEL_ACTIVE);
    CPlayer* player = NewPlayer(6, 300);
    ASSERT_TRUE(m_team.AddPlayer(player->m_playerId));
    EXPECT_EQ(m_team.PlayerLevel(player->m_playerId), LEVEL_AAA);
}

// A club that cannot take the player says so and changes nothing, so that no caller signs him
// to a club he is not on.
TEST_F(RosterOperations, FullOrganisationRefusesTheNewPlayer) {
    for (int k = 0; k < 250; ++k) Sign(NewPlayer(6, 200));
    CPlayer* player = NewPlayer(6, 300);
    player->m_unsigned = 1;
    // The whole record is compared byte by byte, so a half-finished addition shows up wherever it
    // wrote. The two checks after that show that the refusal comes before the player is marked as
    // signed and before players.dat is created.
    CTeamRecord before = m_team.m_record;
    EXPECT_FALSE(m_team.AddPlayer(player->m_playerId));
    EXPECT_EQ(std::memcmp(&before, &m_team.m_record, sizeof before), 0);
    EXPECT_EQ(player->m_unsigned, 1);
    EXPECT_FALSE(FileExists(LeagueFilePath("players.dat")));
}

TEST_F(RosterOperations, NoLevelWithRoomRefusesTheNewPlayer) {
    m_league.m_rookieDraftPending = 1;
    // This signs 150 players, fewer than the 250 that fill the organisation, so the refusal comes
    // from the levels. The active roster is left empty, which shows that it is not used as a
    // fallback while the rookie draft is pending.
    for (int level : {LEVEL_AAA, LEVEL_AA, LEVEL_A})
        for (int k = 0; k < 50; ++k) Sign(NewPlayer(6, 200), level);
    CPlayer* player = NewPlayer(6, 300);
    EXPECT_FALSE(m_team.AddPlayer(player->m_playerId));
    EXPECT_FALSE(InOrganisation(player->m_playerId));
    EXPECT_FALSE(m_team.AddPlayer(0));
    EXPECT_FALSE(m_team.AddPlayer(4000));
}

TEST_F(RosterOperations, PlayerAlreadyInTheOrganisationIsNotAddedTwice) {
    CPlayer* player = NewPlayer(6, 300);
    ASSERT_TRUE(m_team.AddPlayer(player->m_playerId));
    EXPECT_FALSE(m_team.AddPlayer(player->m_playerId));
    // Slot 0 took him on the first call; a second entry would have gone into slot 1.
    EXPECT_EQ(m_team.m_record.m_rosterSlots[1], 0);
    EXPECT_EQ(m_team.CountActive(), 1);
}

TEST_F(RosterOperations, RemovedPlayerIsClearedEverywhereAndUnsigned) {
    CPlayer* player = NewPitcher(1, 300);
    Sign(player, LEVEL_ACTIVE);
    const uint16_t id = static_cast<uint16_t>(player->m_playerId);
    // Sign gave him an active place. These lines add his id to a disabled slot, two staff slots, a
    // lineup and a depth chart, so that one RemovePlayer call has to clear every kind of place.
    m_team.m_record.m_rosterSlots[460] = id;
    m_team.m_record.m_staff[3] = id;
    m_team.m_record.m_staff[18] = id;
    m_team.m_record.m_lineups[2][4] = {id, 1, 0};
    m_team.m_record.m_depthCharts[1][7][3] = {id, 5, 0};
    player->m_bigLeagueContract = 1;
    player->m_salary = 500000;
    player->m_contractYearsLeft = 2;
    player->m_extensionSalary = 700000;

    m_team.RemovePlayer(id, true);

    for (int slot = 0; slot < 470; ++slot) EXPECT_NE(m_team.m_record.m_rosterSlots[slot], id);
    EXPECT_EQ(m_team.m_record.m_staff[3], 0);
    EXPECT_EQ(m_team.m_record.m_staff[18], 0);
    EXPECT_EQ(m_team.m_record.m_lineups[2][4].m_playerId, 0);
    EXPECT_EQ(m_team.m_record.m_lineups[2][4].m_position, 0);
    EXPECT_EQ(m_team.m_record.m_depthCharts[1][7][3].m_playerId, 0);
    EXPECT_EQ(m_team.m_record.m_depthCharts[1][7][3].m_startPct, 0);
    EXPECT_EQ(player->m_unsigned, 1);
    EXPECT_EQ(player->m_salary, 0);
    EXPECT_EQ(player->m_bigLeagueContract, 0);
    EXPECT_EQ(player->m_extensionSalary, 700000);  // only the contract block is cleared
    CPlayer saved;
    saved.ReadRecord(id);
    EXPECT_EQ(saved.m_unsigned, 1);
}

TEST_F(RosterOperations, DisabledListTakesTheTwentiethSlotThenRefuses) {
    std::vector<CPlayer*> players;
    // One player more than the 20 disabled slots.
    for (int k = 0; k < 21; ++k) {
        players.push_back(NewPlayer(6, 200));
        Sign(players.back(), LEVEL_ACTIVE);
    }
    m_team.BuildOrganisationList();
    for (int k = 0; k < 20; ++k) ASSERT_TRUE(m_team.PutOnDisabledList(players[k]->m_playerId));
    // The disabled slots begin at 450, so the twentieth is 450 + 19 = 469, the last slot of the
    // roster.
    EXPECT_EQ(m_team.m_record.m_rosterSlots[469], players[19]->m_playerId);
    EXPECT_EQ(players[19]->m_dlDaysLeft, 15);
    EXPECT_EQ(m_team.PlayerLevel(players[19]->m_playerId), LEVEL_DISABLED);
    // The refused player must keep his active place and get no days on the list. The news check
    // below looks for his name, Player21, to show that no line was written for him either.
    EXPECT_FALSE(m_team.PutOnDisabledList(players[20]->m_playerId));
    EXPECT_EQ(m_team.PlayerLevel(players[20]->m_playerId), LEVEL_ACTIVE);
    EXPECT_EQ(players[20]->m_dlDaysLeft, 0);
    std::string news = News("news\\ttrans7.txt");
    EXPECT_NE(news.find("1    Sam Player20 was put on the DL.\n"), std::string::npos);
    EXPECT_EQ(news.find("Player21"), std::string::npos);
}

TEST_F(RosterOperations, PuttingAStarterOnTheListClearsHimFromTheStaff) {
    CPlayer* player = NewPitcher(1, 300);
    Sign(player, LEVEL_ACTIVE);
    m_team.m_record.m_staff[0] = static_cast<uint16_t>(player->m_playerId);
    m_team.BuildActiveList();
    ASSERT_TRUE(m_team.PutOnDisabledList(player->m_playerId));
    EXPECT_EQ(m_team.m_record.m_staff[0], 0);
    EXPECT_EQ(m_team.CountActive(), 0);
    EXPECT_EQ(News("news\\ttrans7.txt"), "~\n\n6 Friday 4/14/2000 :\n1    Sam Player1 was put on the DL.\n");
}

TEST_F(RosterOperations, HealedPlayerIsActivatedOnlyByTheComputer) {
    BuildStandardOrganisation();
    CPlayer* healed = g_players.GetItem<CPlayer>(0);
    // Slot 450 is the first disabled slot. The id is written there directly, without
    // PutOnDisabledList, so no days are set and no news line appears.
    m_team.m_record.m_rosterSlots[450] = static_cast<uint16_t>(healed->m_playerId);
    m_team.m_record.m_humanControlled = 1;
    m_team.ActivateHealedPlayers();
    EXPECT_EQ(m_team.PlayerLevel(healed->m_playerId), LEVEL_DISABLED);

    m_team.m_record.m_humanControlled = 0;
    CPlayer* stillOut = g_players.GetItem<CPlayer>(1);
    stillOut->m_dlDaysLeft = 3;
    m_team.m_record.m_rosterSlots[451] = static_cast<uint16_t>(stillOut->m_playerId);
    // Even with this flag set the club's own transaction file gets its line, as the news check
    // below shows.
    m_league.m_quietRosterMoves = 1;
    m_team.ActivateHealedPlayers();
    EXPECT_EQ(m_team.PlayerLevel(healed->m_playerId), LEVEL_ACTIVE);
    EXPECT_EQ(m_team.PlayerLevel(stillOut->m_playerId), LEVEL_DISABLED);
    // One heading and one line: the call made under human control wrote nothing, and neither did
    // the player with 3 days left.
    EXPECT_EQ(News("news\\ttrans7.txt"), "~\n\n6 Friday 4/14/2000 :\n1    Sam Player1 was activated from the DL.\n");
    EXPECT_EQ(m_team.m_record.m_rotationSize, 5);  // the computer manager ran
}

}  // namespace
