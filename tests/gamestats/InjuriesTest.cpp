/*
 * Checks that CheckInjury rolls chance, length and diagnosis in a fixed order and that the outcome
 * reaches the player, the game and the news. The set-up writes a small injury table, which some
 * tests replace; a test then picks the player at risk, scripts the draws and calls CheckInjury. An
 * injury must fill his fields, mark his side and add three news lines, while a harmless roll must
 * leave his record as it was. Because the order of the draws is itself under test, an added or
 * dropped roll in the game code shows up here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "CaseName.h"
#include "ScriptedDraws.h"
#include "gamestats/AccountingFixture.h"
#include "model/InjuryType.h"

namespace {

class Injuries : public AccountingFixture {
protected:
    void SetUp() override {
        AccountingFixture::SetUp();
        // Turns injuries on; with 0 here CheckInjury returns false without a draw.
        g_league->m_subLeagues[0].m_option = 1;
        // A row holds a name, the effectiveness in percent, the shortest and longest length in
        // days and up to five kinds of play, each written one higher than the kind passed to
        // CheckInjury. So 1 to 5 give kinds 0 to 4 the broken arm, 6 to 8 give kinds 5 to 7 the
        // torn muscle, and 0 fills an unused place.
        ReadTable("Broken arm,0,1,255,1,2,3,4,5,\nTorn muscle,0,1,255,6,7,8,0,0,\n");
    }
    static void ReadTable(const char* lines) {
        CStdioFile file;
        // modeCreate empties an existing file, so a test can replace the table from SetUp.
        ASSERT_TRUE(file.Open(g_programFolder + "injury.txt", CFile::modeCreate | CFile::modeWrite));
        file.WriteString(CString("Injury table\nKinds\n") + lines);
        // Closed first, so that the rows are in the file when ReadInjuryTable reads it.
        file.Close();
        ReadInjuryTable();
    }
    // The player at risk on each kind of play, as the plays choose him.
    CPlayer* AtRisk(int kind) {
        // The default covers both running kinds, 5 and 7, and also gives the invalid kind 8 a real
        // player.
        switch (kind) {
            case 0: return Batter(0);
            case 1: case 2: return G().FielderAt(POS_SS);
            case 3: case 6: return G().m_pitcher;
            case 4: return G().FielderAt(POS_C);
            default: return Batter(1);
        }
    }
};

struct CInjuryCase {
    const char* m_name;
    int m_kind;
    std::vector<std::pair<int, int>> m_draws;  // (value, n) of each RandomRange in order
    int m_days;
    const char* m_outlook;
};

// The chance is drawn first, then the length, then the diagnosis. In the short collision a flip of
// 2 makes the injury short, a 1 out of 10 gives 1 + 1 = 2 days, and {1, 1} picks the one row that
// fits. A last flip chooses the wording, 1 for "He is out for about" and 2 for "He will be OK in
// about"; season and career injuries, stored as 255 and 254 days, have no such flip.
const CInjuryCase kInjuryCases[] = {
    {"hit by a pitch, short", 0, {{1, 1800}, {2, 2}, {4, 10}, {1, 1}, {1, 2}}, 5, "He is out for about 5 days."},
    {"hit by a pitch, long", 0, {{1, 1800}, {1, 2}, {1, 2}, {20, 30}, {1, 3}, {2, 8}, {1, 1}, {2, 2}}, 40,
     "He will be OK in about 5 weeks."},
    {"a catch, for the season", 1, {{1, 3200}, {1, 2}, {1, 2}, {30, 30}, {2, 3}, {1, 5}, {1, 7}, {1, 1}}, 255,
     "He is definately out for the season !"},
    {"a throw, short after two flips", 2, {{1, 38000}, {1, 2}, {2, 2}, {10, 10}, {1, 1}, {1, 2}}, 11,
     "He is out for about 1-2 weeks."},
    {"a line drive, long", 3, {{1, 3200}, {1, 2}, {1, 30}, {3, 3}, {5, 5}, {10, 10}, {1, 1}, {1, 2}}, 11,
     "He is out for about 1-2 weeks."},
    {"a collision, short", 4, {{1, 6000}, {2, 2}, {1, 10}, {1, 1}, {1, 2}}, 2, "He is out for about 2 days."},
    // One below the catcher's line of 60 in 6000 (a roll of 60 does no harm, below).
    {"a collision one below the line", 4, {{59, 6000}, {2, 2}, {1, 10}, {1, 1}, {1, 2}}, 2,
     "He is out for about 2 days."},
    {"running the bases, no 20 days more", 5, {{1, 6000}, {1, 2}, {1, 2}, {2, 30}, {1, 3}, {1, 10}, {1, 1}}, 255,
     "He is definately out for the season !"},
    {"pitching, career over", 6, {{1, 35000}, {8, 10}, {5, 30}, {2, 3}, {1, 5}, {2, 15}, {1, 60}, {1, 1}}, 254,
     "This is a career ending injury for him !!!"},
    {"pitching, short", 6, {{1, 35000}, {7, 10}, {10, 10}, {1, 1}, {1, 2}}, 13, "He is out for about one week."},
    {"stealing, short", 7, {{1, 8500}, {2, 2}, {5, 10}, {1, 1}, {1, 2}}, 8, "He is out for about one week."},
    // One below each kind's line: 50 x proneness + 10 (pitching 30 x), less 10 x speed when stealing.
    {"hit by a pitch one below the line", 0, {{59, 1800}, {2, 2}, {4, 10}, {1, 1}, {1, 2}}, 5,
     "He is out for about 5 days."},
    {"a catch one below the line", 1, {{59, 3200}, {1, 2}, {1, 2}, {30, 30}, {2, 3}, {1, 5}, {1, 7}, {1, 1}}, 255,
     "He is definately out for the season !"},
    {"a throw one below the line", 2, {{59, 38000}, {1, 2}, {2, 2}, {10, 10}, {1, 1}, {1, 2}}, 11,
     "He is out for about 1-2 weeks."},
    {"a line drive one below the line", 3, {{59, 3200}, {1, 2}, {1, 30}, {3, 3}, {5, 5}, {10, 10}, {1, 1}, {1, 2}},
     11, "He is out for about 1-2 weeks."},
    {"running the bases one below the line", 5, {{59, 6000}, {1, 2}, {1, 2}, {2, 30}, {1, 3}, {1, 10}, {1, 1}}, 255,
     "He is definately out for the season !"},
    {"pitching one below the line", 6, {{39, 35000}, {7, 10}, {10, 10}, {1, 1}, {1, 2}}, 13,
     "He is out for about one week."},
    {"stealing one below the line", 7, {{49, 8500}, {2, 2}, {5, 10}, {1, 1}, {1, 2}}, 8,
     "He is out for about one week."},
};

class InjuryRoll : public Injuries, public ::testing::WithParamInterface<CInjuryCase> {};

// Every kind rolls its chance, length and diagnosis in the written order.
TEST_P(InjuryRoll, RollsItsChanceLengthAndDiagnosisInTheWrittenOrder) {
    const CInjuryCase& c = GetParam();
    CPlayer* player = AtRisk(c.m_kind);
    player->m_batRating.m_hitByPitch = 0;
    // Speed counts when stealing: 50 x 1 + 10 - 10 x 1 = 50, so 49 is the highest roll that hurts
    // on kind 7.
    player->m_speed = 1;
    // Batter and runners belong to side 0, club 1; the pitcher and fielders belong to side 1, club
    // 2.
    const bool battingSide = c.m_kind == 0 || c.m_kind == 5 || c.m_kind == 7;
    {
        CScriptedDraws draws;
        for (const auto& [value, n] : c.m_draws) draws.Draw(value, n);
        EXPECT_TRUE(G().CheckInjury(player, c.m_kind));
        EXPECT_TRUE(draws.AllUsed());
    }
    EXPECT_EQ(player->m_injuryDays, c.m_days);
    // The diagnosis is stored as the row's number in the table, counted from 1.
    EXPECT_EQ(player->m_injuryType, c.m_kind < 5 ? 1 : 2);
    EXPECT_EQ(player->m_status, STATUS_INJURED);
    EXPECT_EQ(player->m_injuredThisGame, 1);
    EXPECT_EQ(player->m_injuryPlayKind, c.m_kind);
    EXPECT_EQ(G().m_injuredPlayer, player);
    EXPECT_EQ(G().m_injuryOnSide[0], battingSide ? 1 : 0);
    EXPECT_EQ(G().m_injuryOnSide[1], battingSide ? 0 : 1);
    const std::vector<std::string> team = NewsLines(battingSide ? "news\\tinj1.txt" : "news\\tinj2.txt");
    // Event, diagnosis and outlook. The assertion stops the test before team[2] could be read past
    // the end.
    ASSERT_EQ(team.size(), 3u);
    EXPECT_EQ(team[2], std::string("1   ") + c.m_outlook);
    EXPECT_EQ(NewsLines("news\\linj.txt").back(), std::string("1              ") + c.m_outlook);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, InjuryRoll, ::testing::ValuesIn(kInjuryCases),
                         [](const auto& info) { return CaseName(info.param.m_name); });

TEST_F(Injuries, TheReportGoesToTheClubTheLeagueAndTheNotes) {
    // A percentage above 0 lets the player go on at that effectiveness, even with an injury that
    // lasts the season.
    ReadTable("Tender elbow,80,1,255,1,2,3,4,5,\n");
    CPlayer* player = AtRisk(1);
    player->m_batRating.m_hitByPitch = 0;
    {
        CScriptedDraws draws;
        // A season-long injury that lets him play: day-to-day at 80 percent.
        draws.Draw(1, 3200).Coin(true).Coin(true).Draw(30, 30).Draw(2, 3).Draw(1, 5).Draw(1, 7).Draw(1, 1).Coin(false);
        EXPECT_TRUE(G().CheckInjury(player, 1));
        EXPECT_TRUE(draws.AllUsed());
    }
    EXPECT_EQ(player->m_status, STATUS_DAY_TO_DAY);
    EXPECT_EQ(player->m_injuryStatus, 1);
    EXPECT_EQ(player->m_effectivenessPct, 80);
    const std::string name = Name(player);
    EXPECT_EQ(NewsLines("news\\tinj2.txt"),
              (std::vector<std::string>{"1   " + name + " was injured while making a catch.",
                                        "1   Diagnosis : Tender elbow.",
                                        "1   He is day-to-day, but full recovery will take full season."}));
    EXPECT_EQ(NewsLines("news\\linj.txt"),
              (std::vector<std::string>{"1   C2: " + name + " was injured while making a catch.",
                                        "1              Diagnosis : Tender elbow.",
                                        "1              He is day-to-day, but full recovery will take full season."}));
    EXPECT_NE(Notes().find(name + " was injured while making a catch."), std::string::npos);
}

TEST_F(Injuries, APlayerPlayingHurtWhoIsPutOutStopsPlayingHurt) {
    CPlayer* catcher = AtRisk(4);
    catcher->m_status = STATUS_DAY_TO_DAY;
    catcher->m_injuryStatus = 1;
    catcher->m_effectivenessPct = 70;
    {
        CScriptedDraws draws;
        // 3 out of 10 gives 3 + 1 = 4 days, and the broken arm's 0 percent means he cannot play
        // on.
        draws.Draw(1, 6000).Coin(false).Draw(3, 10).Draw(1, 1).Coin(true);
        EXPECT_TRUE(G().CheckInjury(catcher, 4));
    }
    EXPECT_EQ(catcher->m_status, STATUS_INJURED);
    // The old day-to-day state has to go with the new status, or he would be out and still carry
    // an effectiveness of 70.
    EXPECT_EQ(catcher->m_injuryStatus, 0);
    EXPECT_EQ(catcher->m_effectivenessPct, 0);
    EXPECT_EQ(NewsLines("news\\tinj2.txt").back(), "1   He is out for about 4 days.");
}

struct CHarmlessCase {
    const char* m_name;
    // Runs before the player is copied, so its own changes are not taken for changes made by
    // CheckInjury.
    std::function<void(CGame&)> m_arrange;
    int m_kind;
    std::vector<std::pair<int, int>> m_draws;
};

const CHarmlessCase kHarmlessCases[] = {
    {"a roll equal to the threshold", [](CGame&) {}, 4, {{60, 6000}}},
    {"a durable runner with speed", [](CGame&) {}, 7, {{1, 8500}}},
    {"a pitcher at bat is not hurt by the pitch", [](CGame& g) { g.m_batter->m_isPitcher = 1; }, 0, {}},
    {"an exhibition", [](CGame& g) { g.m_exhibition = 1; }, 6, {}},
    {"the all-star day", [](CGame&) { g_league->m_allStarDay = g_league->m_currentDay; }, 6, {}},
    {"injuries off", [](CGame&) { g_league->m_subLeagues[0].m_option = 0; }, 6, {}},
    {"no such kind", [](CGame&) {}, 8, {}},
};

class HarmlessRoll : public Injuries, public ::testing::WithParamInterface<CHarmlessCase> {};

// Rolls that do not hurt draw only the chance, or nothing.
TEST_P(HarmlessRoll, DrawsOnlyTheChanceOrNothing) {
    const CHarmlessCase& c = GetParam();
    CPlayer* player = c.m_kind == 0 ? G().m_batter : AtRisk(c.m_kind);
    // Rating 0 and speed 1 bring the stealing line to 0 + 10 - 10 = 0, so even the lowest roll of
    // 1 is not below it.
    if (c.m_kind == 7) {
        player->m_injuryRating = 0;
        player->m_speed = 1;
    }
    c.m_arrange(G());
    const CPlayerRecord before = *player;
    {
        CScriptedDraws draws;
        for (const auto& [value, n] : c.m_draws) draws.Draw(value, n);
        EXPECT_FALSE(G().CheckInjury(player, c.m_kind));
        EXPECT_TRUE(draws.AllUsed());
    }
    // Comparing the whole record byte by byte catches a change in any field, not just the injury
    // ones.
    EXPECT_EQ(std::memcmp(&before, static_cast<CPlayerRecord*>(player), sizeof before), 0);
    EXPECT_EQ(G().m_injuryOnSide[0] + G().m_injuryOnSide[1], 0);
}

// The case names are phrases with spaces, which a test name cannot hold, so CaseName converts
// them.
INSTANTIATE_TEST_SUITE_P(RollsThatDoNotHurt, HarmlessRoll, ::testing::ValuesIn(kHarmlessCases),
                         [](const auto& info) { return CaseName(info.param.m_name); });

// The roll at each kind's line hurts nobody (a reliever pitching rolls of 32,000).
TEST_F(Injuries, TheLineItselfHurtsNobody) {
    struct CCase {
        int m_kind, m_draw, m_range;
    };
    // Kind 4 is missing because the harmless cases already roll its line, 60 in 6000.
    constexpr CCase kCases[] = {{0, 60, 1800}, {1, 60, 3200}, {2, 60, 38000}, {3, 60, 3200},
                                {5, 60, 6000}, {6, 40, 32000}, {7, 50, 8500}};
    G().m_pitcher->m_role = 2;
    for (const CCase& c : kCases) {
        SCOPED_TRACE(c.m_kind);
        CPlayer* player = AtRisk(c.m_kind);
        player->m_batRating.m_hitByPitch = 0;
        player->m_speed = 1;
        // The constructor takes the range first and the value second, the reverse of Draw.
        CScriptedDraws draws({{c.m_range, c.m_draw}});
        EXPECT_FALSE(G().CheckInjury(player, c.m_kind));
        EXPECT_EQ(player->m_injuryDays, 0);
    }
}

TEST_F(Injuries, NoFittingDiagnosisMeansNoInjury) {
    // The 7 stands for kind 6, pitching, and the row allows 1 to 3 days.
    ReadTable("Blister,50,1,3,7,0,0,0,0,\n");
    CPlayer* pitcher = AtRisk(6);
    const CPlayerRecord before = *pitcher;
    CScriptedDraws draws;
    draws.Draw(1, 35000).Draw(7, 10).Draw(10, 10);  // 13 days: longer than the blister lasts
    // The length is rolled before a row is looked for, so three draws are used and no fourth
    // follows. The player's fields may be set once a row is found and not earlier, or the
    // comparison below fails.
    EXPECT_FALSE(G().CheckInjury(pitcher, 6));
    EXPECT_TRUE(draws.AllUsed());
    EXPECT_EQ(std::memcmp(&before, static_cast<CPlayerRecord*>(pitcher), sizeof before), 0);
}

}  // namespace
