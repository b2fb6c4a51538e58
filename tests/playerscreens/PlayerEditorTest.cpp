/*
 * Edits single fields of fixture players through EditPlayerField and checks the stored values.
 * Some field numbers step a value through a cycle at once, while others ask for text, which has to
 * be queued before the call. Refused answers open a box that needs one more Enter, and the field
 * must then keep its old value. Several edits also change dependent fields, such as the age, the
 * injury status or the talent grades.
 */
#include "playerscreens/PlayerEditor.h"

#include "PlayerScreenFixture.h"
#include "ui/Input.h"

namespace {

using PlayerEditor = PlayerScreenTest;

void Answer(const char* text) {
    Headless::QueueText(text);
    Headless::QueueKey(VK_RETURN);
}

void Cancel() { Headless::QueueKey(VK_ESCAPE); }

// The refusal's box, closed with Enter.
void AnswerRefused(const char* text) {
    Answer(text);
    Headless::QueueKey(VK_RETURN);
}

TEST_F(PlayerEditor, CyclesWrapAndThePositionSetsThePitcherFlag) {
    CPlayer& p = *FindPlayer(1);
    ASSERT_EQ(p.m_position, 2);
    for (int press = 1; press <= 10; ++press) {
        EditPlayerField(7, p);
        // From position 2, eight presses reach 10, the ninth wraps to 1 and the tenth is back at
        // 2. Position 1 alone sets the pitcher flag.
        EXPECT_EQ(p.m_position, press < 9 ? 2 + press : press - 8) << press;
        EXPECT_EQ(p.m_isPitcher, press == 9 ? 1 : 0) << press;
    }

    p.m_bats = 'R';
    std::string bats;
    for (int press = 0; press < 3; ++press) {
        EditPlayerField(5, p);
        bats += p.m_bats;
    }
    EXPECT_EQ(bats, "LSR");
    // A letter outside the cycle is not an error: the next press starts it again at R.
    p.m_bats = 'X';
    EditPlayerField(5, p);
    EXPECT_EQ(p.m_bats, 'R');
    p.m_throws = 'R';
    EditPlayerField(6, p);
    EditPlayerField(6, p);
    EXPECT_EQ(p.m_throws, 'R');

    p.m_status = 0;
    std::vector<int> statuses;
    for (int press = 0; press < 3; ++press) {
        EditPlayerField(90, p);
        statuses.push_back(p.m_status);
    }
    // The cycle visits only 0, 5 and 6 and skips the values between.
    EXPECT_EQ(statuses, (std::vector<int>{5, 6, 0}));

    p.m_catcherArm = 5;
    EditPlayerField(20, p);
    // The lowest value differs by field: the catcher's arm wraps from 5 to 0, speed from 5 and
    // role from 3 to 1.
    EXPECT_EQ(p.m_catcherArm, 0);
    p.m_speed = 5;
    EditPlayerField(27, p);
    EXPECT_EQ(p.m_speed, 1);
    p.m_role = 3;
    EditPlayerField(8, p);
    EXPECT_EQ(p.m_role, 1);
    EXPECT_EQ(Headless::PendingEvents(), 0);
}

TEST_F(PlayerEditor, BirthdaysTakeTheNineteenHundredsAndTheAgeFollows) {
    CPlayer& p = *FindPlayer(2);
    Answer("12,7,65");
    EditPlayerField(4, p);
    EXPECT_EQ(p.m_birthMonth, 12);
    EXPECT_EQ(p.m_birthDay, 7);
    EXPECT_EQ(p.m_birthYear, 1965);
    // His birthday in December is still to come, so 2000 - 1965 gives 35 less one.
    EXPECT_EQ(p.m_age, 34);   // the league's day is May 10, 2000

    Answer("3,1,1999");
    EditPlayerField(4, p);
    EXPECT_EQ(p.m_birthMonth, 3);
    EXPECT_EQ(p.m_birthYear, 1999);
    EXPECT_EQ(p.m_age, 1);

    Cancel();
    EditPlayerField(4, p);
    EXPECT_EQ(p.m_birthYear, 1999);
    // Three edges that are accepted: a real leap day, a birth on the league's own day, which gives
    // age 0, and a month and day of 0, which count as already past (2000 - 1970 = 30).
    for (const auto& [typed, age] : {std::pair{"2,29,1980", 20}, std::pair{"5,10,2000", 0}, std::pair{"0,0,1970", 30}}) {
        Answer(typed);
        EditPlayerField(4, p);
        EXPECT_EQ(p.m_age, age) << typed;
    }
    // Sets a known birthday again, so that the refusals below have something to keep.
    Answer("3,1,1999");
    EditPlayerField(4, p);
    // No such day, or a birthday after the league's day (May 10, 2000; 1799 is of the 1900s).
    for (const char* refused : {"13,1,1980", "2,30,1980", "4,31,1980", "2,30,0", "1,1,1799", "5,11,2000", "1,1,2001"}) {
        AnswerRefused(refused);
        EditPlayerField(4, p);
        EXPECT_EQ(p.m_birthMonth, 3) << refused;
        EXPECT_EQ(p.m_birthDay, 1) << refused;
        EXPECT_EQ(p.m_birthYear, 1999) << refused;
        EXPECT_EQ(p.m_age, 1) << refused;
    }
    // Nothing is left over, so each refusal took both its answer and the Enter for its box.
    EXPECT_EQ(Headless::PendingEvents(), 0);
}

TEST_F(PlayerEditor, NumbersFollowTheirRulesAndAnswersOutsideTheFieldAreRefused) {
    CPlayer& p = *FindPlayer(3);
    // Averages: above 100 read as thousandths.
    for (const auto& [typed, stored] : {std::pair{"345", 0.345}, std::pair{"0.345", 0.345}, std::pair{"99", 99.0}}) {
        Answer(typed);
        EditPlayerField(40, p);
        EXPECT_DOUBLE_EQ(p.m_batRatingVsLhp.m_avg, stored) << typed;
    }

    p.m_batRatingVsRhp.m_doubles = 25;
    Answer("0");
    EditPlayerField(44, p);
    EXPECT_EQ(p.m_batRatingVsRhp.m_doubles, 25);   // kept: stored only above 0
    p.m_batRatingVsRhp.m_triples = 6;
    Answer("0");
    EditPlayerField(47, p);
    EXPECT_EQ(p.m_batRatingVsRhp.m_triples, 0);    // stored as typed

    Answer("80");
    EditPlayerField(92, p);
    // The field stores the complement: a typed 80 is kept as 100 - 80 = 20.
    EXPECT_EQ(p.m_effectivenessPct, 20);
    p.m_status = 6;
    p.m_injuryStatus = 1;
    // Zero days ends the injury altogether, clearing the status and the injury flag along with the
    // days.
    Answer("0");
    EditPlayerField(91, p);
    EXPECT_EQ(p.m_injuryDays, 0);
    EXPECT_EQ(p.m_status, 0);
    EXPECT_EQ(p.m_injuryStatus, 0);

    Answer("7");
    EditPlayerField(58, p);
    // One answer goes to the overall line and to both split lines.
    EXPECT_EQ(p.m_batRating.m_hitByPitch, 7);
    EXPECT_EQ(p.m_batRatingVsLhp.m_hitByPitch, 7);
    EXPECT_EQ(p.m_batRatingVsRhp.m_hitByPitch, 7);

    // A range of 7, a count of 300, a number with letters: refused, the field kept.
    p.m_range[4] = 3;
    AnswerRefused("7");
    EditPlayerField(14, p);
    EXPECT_EQ(p.m_range[4], 3);
    p.m_passedBalls = 5;
    AnswerRefused("300");
    EditPlayerField(21, p);
    EXPECT_EQ(p.m_passedBalls, 5);
    p.m_uniformNumber = 12;
    AnswerRefused("12abc");
    EditPlayerField(3, p);
    EXPECT_EQ(p.m_uniformNumber, 12);
    AnswerRefused("101");
    EditPlayerField(92, p);
    EXPECT_EQ(p.m_effectivenessPct, 20);
    // Esc and an empty answer keep a number.
    Cancel();
    EditPlayerField(3, p);
    Answer("");
    EditPlayerField(3, p);
    EXPECT_EQ(p.m_uniformNumber, 12);

    // A range rating, then its fielding percentage, never read as thousandths and kept at 0.
    Answer("4");
    Answer("0.991");
    EditPlayerField(16, p);
    EXPECT_EQ(p.m_range[6], 4);
    EXPECT_DOUBLE_EQ(p.m_fieldingPct[6], 0.991);
    Answer("2");
    // A percentage of 0 is ignored, yet the rating typed before it is still stored.
    Answer("0");
    EditPlayerField(16, p);
    EXPECT_EQ(p.m_range[6], 2);
    EXPECT_DOUBLE_EQ(p.m_fieldingPct[6], 0.991);
}

TEST_F(PlayerEditor, NamesTakeTheAnswerAndEscKeepsThem) {
    CPlayer& p = *FindPlayer(4);
    Answer("Alexander The Great");
    EditPlayerField(1, p);
    // Cut to the 15 characters that the name field holds.
    EXPECT_STREQ(p.LastName(), "Alexander The G");
    Cancel();
    EditPlayerField(1, p);
    EXPECT_STREQ(p.LastName(), "Alexander The G");
    // An empty answer clears a name, whereas for a number it keeps the old value.
    Answer("");
    EditPlayerField(2, p);
    EXPECT_STREQ(p.Nickname(), "");
}

// Talent grades set by hand give way to the ones the rating lines give once a line changes.
TEST_F(PlayerEditor, RatingLineEditReplacesHandSetTalents) {
    CPlayer& p = *FindPlayer(5);
    p.ComputeActualGrades();
    p.ComputeTalentGrades();
    const uint8_t derived = p.m_batTalent[1];
    EditPlayerField(45, p);   // doubles talent by hand
    // One step up, with 5 going back to 1, so the grade set by hand always differs from the
    // derived one and the last check can tell them apart.
    EXPECT_EQ(p.m_batTalent[1], derived % 5 + 1);
    // Types the figure the line already holds: the ratings stay the same, and the recomputed
    // talent must equal the first derived one.
    Answer(IntToText(p.m_batRatingVsLhp.m_homeRuns));
    EditPlayerField(49, p);
    EXPECT_EQ(p.m_batTalent[1], derived);
}

}  // namespace
