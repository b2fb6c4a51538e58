/*
 * Checks what the passing of a day does to players and to a club. The first tests take single
 * players through rest, healing, new fielding ratings and birthdays. The later ones run the club's
 * part: DailyUpdate chooses who starts next, and ManageInjuries moves hurt players to the disabled
 * list, releases those who are finished and lets the computer manager refill the roster.
 * ManageInjuries works on the list that BuildOrganisationList made, so the tests build it after
 * setting the injuries. It either saves that list itself or leaves the saving to its caller.
 */
#include "model/ComputerManager.h"
#include "model/DailyUpkeep.h"
#include "model/OrganisationFixture.h"

namespace {

class DailyUpkeep : public OrganisationFixture {
protected:
    // Starters and relievers keep their durations in separate fields, and the role decides which
    // of them is set.
    CPlayer* Pitcher(int role, int duration, std::initializer_list<int> counts) {
        CPlayer* player = NewPitcher(role, 300);
        (role == 1 ? player->m_starterDuration : player->m_relieverDuration) = static_cast<uint8_t>(duration);
        int day = 0;
        // The oldest day comes first and the latest is at index 4, so a test gives no more than
        // five counts.
        for (int c : counts) player->m_pitchCounts[day++] = static_cast<uint8_t>(c);
        return player;
    }
};

struct RestCase {
    int role;
    int duration;
    std::initializer_list<int> counts;  // the window before the day moves on
    int pitchedToday;                   // -1: did not pitch
    // Status before the call: 0 is ready, 4 tired, 5 injured, 3 ejected. A 4 can go back to 0 once
    // he has rested enough.
    int status;
    // The number of pitches that tires him. Reaching it is enough: 55 pitches against a threshold
    // of 55 make him tired.
    int threshold;
    int expectedStatus;
};

TEST_F(DailyUpkeep, RestThresholdsDecideWhoIsTired) {
    // The window moves on before it is judged. A 51 in fourth place becomes the third of five and
    // is still within the last three days, while a 51 in third place becomes the second and is
    // not. For the reliever of duration 5, the earlier 60 and today's 50 make exactly 110.
    const RestCase cases[] = {
        // Starter of duration 5: 240 pitches over four days tire him, 239 do not.
        {1, 5, {0, 0, 0, 0, 0}, 240, 0, 240, 4},
        {1, 5, {0, 0, 0, 0, 0}, 50, 4, 240, 0},
        // More than 50 pitches on one of the last three days tire a starter anyway.
        {1, 5, {0, 0, 0, 51, 0}, -1, 0, 240, 4},
        {1, 5, {0, 0, 51, 0, 0}, -1, 0, 240, 0},
        // Relievers: duration 0 has a threshold of 80, higher than duration 1's 55.
        {2, 0, {0, 0, 0, 0, 0}, 79, 0, 80, 0},
        {2, 1, {0, 0, 0, 0, 0}, 55, 1, 55, 4},
        {2, 5, {0, 0, 60, 0, 0}, 50, 2, 110, 4},
        // The oldest day leaves the window.
        {2, 3, {80, 0, 0, 0, 0}, -1, 4, 75, 0},
        // An injured or ejected pitcher is not made tired.
        {2, 1, {0, 0, 0, 0, 0}, 90, 5, 55, 5},
        {2, 1, {0, 0, 0, 0, 0}, 90, 3, 55, 3},
    };
    for (const RestCase& c : cases) {
        CPlayer* player = Pitcher(c.role, c.duration, c.counts);
        player->m_status = static_cast<uint8_t>(c.status);
        // The field is unsigned and cannot hold the -1, so a pitcher who did not pitch gets 0 and
        // the flag in the call tells the two apart.
        player->m_gamePitches = static_cast<uint16_t>(c.pitchedToday < 0 ? 0 : c.pitchedToday);
        UpdatePitcherRest(*player, c.pitchedToday >= 0);
        // The threshold is stored in the player even when his status stays as it was.
        EXPECT_EQ(player->m_gameStamina, c.threshold) << "case of player " << player->m_playerId;
        EXPECT_EQ(player->m_status, c.expectedStatus) << "case of player " << player->m_playerId;
    }
}

TEST_F(DailyUpkeep, WindowShiftsAndTodaysPitchesEnterIt) {
    CPlayer* player = Pitcher(1, 4, {1, 2, 3, 4, 5});
    player->m_gamePitches = 300;
    UpdatePitcherRest(*player, true);
    const uint8_t expected[] = {2, 3, 4, 5, 255};  // a day's count holds at most 255
    for (int day = 0; day < 5; ++day) EXPECT_EQ(player->m_pitchCounts[day], expected[day]);
    // A day without pitching still moves the window, and it enters as 0.
    UpdatePitcherRest(*player, false);
    EXPECT_EQ(player->m_pitchCounts[4], 0);
}

TEST_F(DailyUpkeep, DayToDayPlayerStaysDayToDayWhileRested) {
    CPlayer* player = Pitcher(2, 3, {0, 0, 0, 0, 0});
    player->m_injuryStatus = 1;
    UpdatePitcherRest(*player, false);
    // A rested pitcher who is still marked as hurt gets status 6, day to day, rather than 0.
    EXPECT_EQ(player->m_status, 6);
    CPlayer* fielder = NewPlayer(6, 300);
    fielder->m_injuryStatus = 1;
    UpdatePitcherRest(*fielder, false);
    EXPECT_EQ(fielder->m_status, 0);  // the rest pass is for pitchers only
}

TEST_F(DailyUpkeep, InjuriesCountDownExceptSeasonAndCareerEnding) {
    CPlayer* healing = NewPlayer(6, 300);
    // The last day of the injury: reaching 0 has to clear the status, the injury mark and the
    // reduced effectiveness together.
    healing->m_injuryDays = 1;
    healing->m_status = 5;
    healing->m_injuryStatus = 1;
    healing->m_effectivenessPct = 80;
    healing->m_dlDaysLeft = 2;
    AdvancePlayerDay(*healing);
    EXPECT_EQ(healing->m_injuryDays, 0);
    EXPECT_EQ(healing->m_status, 0);
    EXPECT_EQ(healing->m_injuryStatus, 0);
    EXPECT_EQ(healing->m_effectivenessPct, 0);
    // The days on the disabled list run on their own count, so he can be healed and still have a
    // day to serve.
    EXPECT_EQ(healing->m_dlDaysLeft, 1);
    // These two values are marks and not numbers of days. Counting them down would turn a lasting
    // injury into one that heals.
    for (int days : {254, 255}) {
        CPlayer* out = NewPlayer(6, 300);
        out->m_injuryDays = static_cast<int16_t>(days);
        out->m_status = 5;
        AdvancePlayerDay(*out);
        EXPECT_EQ(out->m_injuryDays, days);
        EXPECT_EQ(out->m_status, 5);
    }
    CPlayer* longer = NewPlayer(6, 300);
    // The highest value that is still a number of days.
    longer->m_injuryDays = 253;
    AdvancePlayerDay(*longer);
    EXPECT_EQ(longer->m_injuryDays, 252);
}

TEST_F(DailyUpkeep, RegularStarterAtANewPositionGetsARating) {
    CPlayer* player = NewPlayer(6, 300);
    // More than 25 starts at a position earn a rating there. The 25 at position 5 are one too few,
    // so that rating stays 0.
    player->m_fielding[4].m_gamesStarted = 26;
    player->m_fielding[5].m_gamesStarted = 25;
    AdvancePlayerDay(*player);
    EXPECT_EQ(player->m_range[4], player->RangeAtPosition(4));
    EXPECT_GT(player->m_range[4], 0);
    EXPECT_EQ(player->m_range[5], 0);
}

TEST_F(DailyUpkeep, BirthdayAgesThePlayer) {
    CPlayer* today = NewPlayer(6, 300);
    // The fixture's date is April 14, the day in the news headings, so his 27 becomes 28. The
    // other player's day is not today and he stays 27.
    today->m_birthMonth = 4;
    today->m_birthDay = 14;
    CPlayer* leap = NewPlayer(6, 300);
    leap->m_birthMonth = 2;
    leap->m_birthDay = 29;
    AgePlayerOnBirthday(*today);
    AgePlayerOnBirthday(*leap);
    EXPECT_EQ(today->m_age, 28);
    EXPECT_EQ(leap->m_age, 27);
}

TEST_F(DailyUpkeep, RestedAceTakesTheBallAgainOnlyForTheFourthOrFifthTurn) {
    CPlayer* ace = Pitcher(1, 4, {90, 0, 0, 0, 0});
    Sign(ace, LEVEL_ACTIVE);
    // The staff holds player ids by turn. Turns count from 1, so turn 1 is entry 0.
    m_team.m_record.m_staff[0] = static_cast<uint16_t>(ace->m_playerId);
    m_team.BuildOrganisationList();

    m_team.m_record.m_nextStarter = 3;
    // On the third turn the coin is not tossed at all, so the script is empty.
    ScriptRandom({});
    m_team.DailyUpdate(false);
    EXPECT_EQ(m_team.m_record.m_nextStarter, 3);

    m_team.m_record.m_nextStarter = 4;
    ScriptRandom({RandFor(2, 2)});  // the coin says no
    m_team.DailyUpdate(false);
    EXPECT_EQ(m_team.m_record.m_nextStarter, 4);
    // A 1 gives the ball back to the ace, and the rotation starts over at turn 1.
    ScriptRandom({RandFor(1, 2)});
    m_team.DailyUpdate(false);
    EXPECT_EQ(m_team.m_record.m_nextStarter, 1);
    ExpectScriptUsedUp();

    m_league.m_inPostseason = 1;
    m_team.m_record.m_nextStarter = 5;
    // The same 2 that held him back in the regular season does not do so in the postseason.
    ScriptRandom({RandFor(2, 2)});
    m_team.DailyUpdate(false);
    EXPECT_EQ(m_team.m_record.m_nextStarter, 1);
}

TEST_F(DailyUpkeep, CareerEndingInjuryIsReleasedOthersGoOnTheList) {
    BuildStandardOrganisation();
    m_league.m_quietRosterMoves = 1;
    m_team.AutoRoster();
    CPlayer* finished = g_players.GetItem<CPlayer>(4);  // first baseman
    finished->m_status = 5;
    // With this mark he is released instead of going to the disabled list, and his salary ends
    // with it.
    finished->m_injuryDays = 254;
    finished->m_bigLeagueContract = 1;
    finished->m_salary = 100000;
    CPlayer* longOut = g_players.GetItem<CPlayer>(7);
    longOut->m_status = 5;
    // Eight days are enough for the list with status 5. With status 6 the limit is higher: ten
    // days stay off the list and eleven go on it.
    longOut->m_injuryDays = 8;
    CPlayer* shortDayToDay = g_players.GetItem<CPlayer>(0);
    shortDayToDay->m_status = 6;
    shortDayToDay->m_injuryDays = 10;
    CPlayer* longDayToDay = g_players.GetItem<CPlayer>(10);
    longDayToDay->m_status = 6;
    longDayToDay->m_injuryDays = 11;

    // The injuries are handled from the working list, so it is built once the players are marked.
    m_team.BuildOrganisationList();
    m_team.ManageInjuries();

    EXPECT_FALSE(InOrganisation(finished->m_playerId));
    EXPECT_EQ(finished->m_unsigned, 1);
    EXPECT_EQ(finished->m_salary, 0);
    EXPECT_EQ(m_team.PlayerLevel(longOut->m_playerId), LEVEL_DISABLED);
    EXPECT_EQ(m_team.PlayerLevel(longDayToDay->m_playerId), LEVEL_DISABLED);
    EXPECT_NE(m_team.PlayerLevel(shortDayToDay->m_playerId), LEVEL_DISABLED);
    EXPECT_EQ(m_team.CountActive(), 25);  // the computer manager filled the places
    CPlayer saved;
    // Reads the record back from disk into a separate object, so the check does not just see the
    // player in memory.
    saved.ReadRecord(longOut->m_playerId);
    // He has 15 days to serve although the injury itself lasts eight.
    EXPECT_EQ(saved.m_dlDaysLeft, 15);  // the working list was saved
}

// A caller that writes the working list itself (the end of a game) gets the same moves and
// the computer manager's answer, and nothing is written before it does.
TEST_F(DailyUpkeep, InjuriesManagedForACallerThatWritesTheListLeaveTheFileToIt) {
    BuildStandardOrganisation();
    m_league.m_quietRosterMoves = 1;
    m_team.AutoRoster();
    CPlayer* longOut = g_players.GetItem<CPlayer>(7);
    longOut->m_status = 5;
    longOut->m_injuryDays = 8;
    m_team.BuildOrganisationList();
    // With false the moves stay in memory, and the true that comes back tells the caller that
    // there is something to write.
    EXPECT_TRUE(m_team.ManageInjuries(false));
    EXPECT_EQ(m_team.PlayerLevel(longOut->m_playerId), LEVEL_DISABLED);
    EXPECT_EQ(longOut->m_dlDaysLeft, 15);
    EXPECT_EQ(m_team.CountActive(), 25);
    CPlayer saved;
    saved.ReadRecord(longOut->m_playerId);
    EXPECT_EQ(saved.m_playerId, 0);  // not on disk yet

    // Nobody hurt: no move, no manager, nothing for the caller to write.
    m_team.BuildOrganisationList();
    longOut->m_status = 0;
    longOut->m_injuryDays = 0;
    EXPECT_FALSE(m_team.ManageInjuries(false));
}

TEST_F(DailyUpkeep, ThreeInjuredSendEveryoneOutTwoDaysOrMoreToTheList) {
    BuildStandardOrganisation();
    m_league.m_inPostseason = 1;  // no rebuild afterwards
    const int statuses[] = {5, 5, 5, 6, 6};
    // Read together with the statuses: three injured for two days, one day to day for two days,
    // and one for a single day, who is below the limit.
    const int days[] = {2, 2, 2, 2, 1};
    int ids[5];
    for (int k = 0; k < 5; ++k) {
        // Every third player is taken, which spreads the injuries over the positions, so that none
        // of the five is the last man at his own.
        CPlayer* player = g_players.GetItem<CPlayer>(k * 3);
        player->m_status = static_cast<uint8_t>(statuses[k]);
        player->m_injuryDays = static_cast<int16_t>(days[k]);
        ids[k] = player->m_playerId;
    }
    m_team.BuildOrganisationList();
    m_team.ManageInjuries();
    // Every hurt player has teammates at his position and a short injury, but three are injured.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(m_team.PlayerLevel(ids[k]), LEVEL_DISABLED) << k;
    // No roster was made before, so he is still without a level, which shows that he was not
    // moved.
    EXPECT_EQ(m_team.PlayerLevel(ids[4]), LEVEL_NONE);
    EXPECT_EQ(m_team.m_record.m_rotationSize, 0);  // no computer manager in the postseason
}

TEST_F(DailyUpkeep, OnlyPlayerAtHisPositionGoesOnTheListAtOnce) {
    CPlayer* catcher = NewPlayer(2, 300);
    // One day is too short for the list in the test above. He goes on it because the other player
    // is a shortstop and nobody else can catch.
    catcher->m_status = 5;
    catcher->m_injuryDays = 1;
    Sign(catcher, LEVEL_ACTIVE);
    Sign(NewPlayer(6, 300), LEVEL_ACTIVE);
    m_team.m_record.m_humanControlled = 0;
    m_league.m_inPostseason = 1;
    m_team.BuildOrganisationList();
    m_team.ManageInjuries();
    EXPECT_EQ(m_team.PlayerLevel(catcher->m_playerId), LEVEL_DISABLED);
}

TEST_F(DailyUpkeep, HumanTeamsHandleTheirOwnInjuries) {
    BuildStandardOrganisation();
    m_team.m_record.m_humanControlled = 1;
    g_players.GetItem<CPlayer>(0)->m_status = 5;
    // Under computer control this injury leads to a release. Here the player, whose id is 1, must
    // still be in the organisation.
    g_players.GetItem<CPlayer>(0)->m_injuryDays = 254;
    m_team.BuildOrganisationList();
    m_team.ManageInjuries();
    EXPECT_TRUE(InOrganisation(1));
}

}  // namespace
