/*
 * Builds an A roster that lacks one closer and leaves AA and AAA empty, then fills the club's
 * minors and checks the players added to the end of g_players, the saved count and the
 * organisation's roster.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "model/OrganisationFixture.h"
#include "season/PlayerGeneration.h"

namespace {

class FillMinors : public OrganisationFixture {
protected:
    void SetUp() override {
        OrganisationFixture::SetUp();
        FILE* file = fopen((m_root + "/names.dat").c_str(), "wb");
        fputs("SMITH 1\n#\n", file);
        fclose(file);
        m_team.m_record.m_humanControlled = 1;  // the computer manager leaves the levels alone
    }
};

TEST_F(FillMinors, ALevelLackingOnlyACloserGetsExactlyOneThenTheUpperLevelsAreFilled) {
    // Four pitchers of role 1, four of role 2 and eight fielders make 16 of the 17 a level needs,
    // so only a pitcher of role 3 is missing.
    for (int k = 0; k < 4; ++k) Sign(NewPitcher(1, 200), 4);
    for (int k = 0; k < 4; ++k) Sign(NewPitcher(2, 200), 4);
    for (int position = 2; position <= 9; ++position) Sign(NewPlayer(position, 200), 4);
    WritePlayerCount(g_players.GetSize());
    const int before = g_players.GetSize();

    FillMinorsWithFictionalPlayers(&m_team);

    // One closer for A, then nine pitchers and eight fielders for each of AA and AAA.
    ASSERT_EQ(g_players.GetSize(), before + 1 + 2 * 17);
    EXPECT_EQ(ReadPlayerCount(), before + 35);
    const CPlayer* closer = g_players.GetItem<CPlayer>(before);
    EXPECT_EQ(closer->m_role, 3);
    EXPECT_EQ(closer->m_unsigned, 0);
    for (int k = before; k < g_players.GetSize(); ++k)
        EXPECT_TRUE(InOrganisation(g_players.GetItem<CPlayer>(k)->m_playerId)) << k;
    const CPlayer* firstAa = g_players.GetItem<CPlayer>(before + 1);
    EXPECT_EQ(firstAa->m_role, 1);
    // The age is counted at 14 April 2000: born on 14 April 1980 gives 20, born a day later gives
    // 19.
    EXPECT_EQ(firstAa->m_age, 2000 - firstAa->m_birthYear - (firstAa->m_birthMonth > 4 || (firstAa->m_birthMonth == 4 && firstAa->m_birthDay > 14) ? 1 : 0));
}

}  // namespace
