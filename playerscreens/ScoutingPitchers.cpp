/*
 * Builds the written scouting report for a pitcher by picking ready-made sentences from tables and
 * appending them one at a time. Starters hand their tables and two follow-up functions to the
 * shared WriteScoutingVerdictText, while relievers and closers are worked through here, because
 * their thresholds are first scaled by a factor for the role. The verdict on talent or present
 * value comes first, then for established relievers and closers the details on hits, homeruns,
 * walks and strikeouts, and last the holding, fielding and bunting remarks. Sentences are appended
 * as they are chosen, so the order of the calls is the order of the text.
 */
#include "core/Helpers.h"
#include "model/Player.h"
#include "playerscreens/ScoutingReport.h"

// The pitchers' sentences, as the scouts word them (their spelling included).

namespace {

// The last row (threshold 0) is taken when no row above it applies.
struct ScoutingThresholdRow {
    // Held before scaling: the caller multiplies it by a factor from ReliefRole and then asks for
    // strictly more than the product. A player who lands exactly on the scaled threshold therefore
    // falls through to a lower row.
    int threshold;
    // Points at a string literal, which lives as long as the program, so ThresholdRowFor can
    // return the pointer without copying. The text still holds marks such as {name} and {role}, so
    // it has to go through AppendScoutingSentence together with the player and the role word.
    const char* sentence;
};

// A starter prospect, by talent value.
constexpr ScoutingRow STARTER_PROSPECT[] = {
    {381, "{name} is really a big prospect. He will be a no. 1 starter in the future, definately. This is a "
          "young man who has a shot at winning many awards!"},
    {371, "{name} will be a great starting pitcher. Possibly a no. 1 starter on most teams, he will dominate "
          "hitters!"},
    {361, "{name} will be a great starter for many years to come. He has the stuff you expect from a true "
          "prospect."},
    {351, "{name} has tremendous talent, and he will probably a very good pitcher in the future."},
    {341, "{name} has great talent. He will be a very good starter for years to come. Probably a no.2 "
          "starter, if not better."},
    {331, "{name} has very good stuff already. He should be a quality starter."},
    {321, "{name} is a nice prospect, he will be a very solid starter in the big leagues."},
    {311, "Need a quality prospect? {name} is just that. He has good stuff and will give hitters a hard time "
          "at the plate."},
    {301, "If you need a good prospect, go with {name}. He is a nice prospect and will be a quality starter."},
    {291, "{name} has above average stuff and will be able to start on a regular basis."},
    {281, "{name} is an average talent. Probably he will make the rotation, but he won't be a real winner."},
    {271, "{name} should be an average starter, but don't expect too much. He will have some trouble."},
    {261, "{name} has average stuff at best, and he won't make it to a very good pitcher. But perhaps he will "
          "be a solid starter, but don't bet too much on it."},
    {251, "{name} is not a big prospect, but perhaps he will become a part of the rotation. Some clubs would "
          "give him a shot at the rotation."},
    {241, "{name} shouldn't be regarded as a prospect because he has not the kind of stuff you'd expect from "
          "a nice pitcher. Probably he will be a no. 4 or no. 5 starter."},
    {231, "{name} will perhaps make it to the big league, but he will probably not pitch on a regular basis."},
    {221, "{name} has not enough talent to be a real good big leaguer, he will probably not make it."},
    {211, "{name} is destined for a life in the minors. Unless he dramatically improve his skills, he won't "
          "make it to the big leagues."},
    {201, "{name} will not make the roster on most teams. He has not the talent to do so."},
    {kLowest, "{name} should not be a big league starter. His stuff is simply not nearly good enough. He will "
              "stay in the minors."},
};
// A starter prospect already worth more than 330, by value.
constexpr ScoutingRow STARTER_VALUE_BANDS[] = {
    {451, "He could already be a star in the big leagues."},
    {401, "He will already pitch excellent at the big league level."},
    {351, "He will already fare pretty good against big league hitters."},
    {331, "Already he will pitch rather good against big leaguers."},
};
// An established starter, by value.
constexpr ScoutingRow STARTER_VALUE[] = {
    {501, "{name} is really a star on the mound, by any means. He will give you a great outing almost every "
          "time he is out there. Truly a dominator!"},
    {481, "{name} is great! He dominates hitters and could really contend for the Pellanor Award any given "
          "year."},
    {461, "{name} is a star pitcher which every team would like in their staff. He could win 20 games a year "
          "on a quality team."},
    {446, "{name} is a pretty good pitcher, no, wait, he is great! He is the one you want to build your staff "
          "around. Truly a competitor!"},
    {431, "Need a great pitcher? Go with {name}! He is smart and will win many games for you."},
    {416, "{name} is a very good pitcher, almost someone you could call a star. Really the kind off stuff "
          "you'll need for a no. 1 Starter."},
    {401, "With {name} you'll have a true competitor on the mound. He is capable of dominating opposing "
          "hitters, and he is a good bet to get away with a quality start!"},
    {386, "{name} is a very good pitcher, no doubt about that. He will be the no. 1 on most teams and will "
          "give opposing hitters real trouble."},
    {376, "{name} is a fine pitcher and he will give you many quality outings, if not better!"},
    {366, "{name} will fill the void in the no. 1 spot on most teams as he is capable of throwing nice games "
          "almost everytime he climbs the mound."},
    {356, "{name} is without doubt a quality pitcher. He is the kind of material you'd like to see more of in "
          "your rotation."},
    {346, "{name} is a good pitcher, probably best suited for the no. 2 spot in the rotation. He'll do a nice "
          "job most of the time."},
    {336, "{name} is an above average pitcher. He is capable of putting together some good outings, but he is "
          "not the kind of stuff you'd like on top of your rotation."},
    {326, "{name} gives his best every time he is on the mound. He probably won't win 20 games but he will "
          "make a good no. 2 or no. 3 starter."},
    {316, "{name} has average stuff. He will get a spot in the rotation, but teams that have him at the top "
          "should have trouble."},
    {306, "{name} is the typical average big league starter. Not the kind of material you'd like to build "
          "your staff around, but he will probably pitch some quality games."},
    {296, "{name} is not the greatest of all pitchers. He has some trouble with hitters and has to be lucky "
          "in order to pitch real good games."},
    {286, "{name} will probably get a starting opportunity on most teams, but he will not be a no. 3 starter. "
          "Prepare for some nail biting when he is on the mound."},
    {276, "{name} is a no. 5 starter at best. He has not the stuff to overpower hitters and will have to "
          "pitch around many jams in order to be successful."},
    {266, "If {name} is on the mound, the win is really in danger. He shouldn't get too many starts or he "
          "will hurt your W/L record quite a bit."},
    {256, "{name} is not capable of beating quality teams. He'll pitch a few average outings, but you'd "
          "better just give him some spot starts."},
    {246, "Should {name} start a game for you, don't expect too much. He has below average stuff, at best. "
          "Opposing hitters will probably knock him off before the 5th inning."},
    {236, "{name} is tough. Tough on your W/L record. If he wins the game you can mark it red in the "
          "calender. Not the caliber of starter you'd like in your rotation."},
    {226, "{name} clearly belongs in the minors. Perhaps you can give him a start in September when your team "
          "is out of contention by 30 games, but won't start him in any other case."},
    {216, "{name} is not a big league starter. He belongs in the minors where he probably could do something "
          "good at the AA level."},
    {206, "{name} will never be a big league starter. He simply has not the stuff. Put him in the minors or "
          "you'll be in trouble."},
    {kLowest, "{name} will not be in a big league park, at least not as a pitcher. He hasn't good stuff. "
              "Period."},
};
// A reliever or closer prospect: the talent value above the threshold times the talent factor.
constexpr ScoutingThresholdRow RELIEVER_PROSPECT[] = {
    {380, "{name} is really a big prospect. He will be a great {role} in the future, definately. This is a "
          "young man who has a shot at having a great career out of the bullpen!"},
    {370, "{name} will be a great {role}. Possibly a the best in the pen on most teams, he will dominate "
          "hitters!"},
    {360, "{name} will be a great {role} for many years to come. He has the stuff you expect from a true "
          "prospect."},
    {350, "{name} has tremendous talent, and he will probably a very good pitcher in the future."},
    {340, "{name} has great talent. He will be a very good {role} for years to come. Probably great from the "
          "pen, if not better."},
    {330, "{name} has very good stuff already. He should be a quality {role}."},
    {320, "{name} is a nice prospect, he will be a very solid {role} in the big leagues."},
    {310, "Need a quality prospect? {name} is just that. He has good stuff and will give hitters a hard time "
          "at the plate."},
    {300, "If you need a good prospect, go with {name}. He is a nice prospect and will be a quality {role}."},
    {290, "{name} has above average stuff and will be able to pitch on a regular basis."},
    {280, "{name} is an average talent. Probably he will make the bullpen, but he won't be a real winner."},
    {270, "{name} should be an average {role}, but don't expect too much. He will have some trouble."},
    {260, "{name} has average stuff at best, and he won't make it to a very good pitcher. But perhaps he will "
          "be a solid {role}, but don't bet too much on it."},
    {250, "{name} is not a big prospect, but perhaps he will become a part of the bullpen. Some clubs would "
          "give him a shot at it."},
    {240, "{name} shouldn't be regarded as a prospect because he has not the kind of stuff you'd expect from "
          "a nice pitcher. Probably he will be a long reliever or mopup man."},
    {230, "{name} will perhaps make it to the big league, but he will probably not play on a regular basis."},
    {220, "{name} has not enough talent to be a real good big leaguer, he will probably not make it."},
    {210, "{name} is destined for a life in the minors. Unless he dramatically improve his skills, he won't "
          "make it to the big leagues."},
    {200, "{name} will not make the roster on most teams. He has not the talent to do so."},
    {0, "{name} should not be a big league pitcher. His stuff is simply not nearly good enough. He will stay "
        "in the minors."},
};
// An established reliever or closer: the value above the threshold times the value factor,
// rounded.
constexpr ScoutingThresholdRow RELIEVER_VALUE[] = {
    {520, "{name} is really a star on the mound, by any means. He will give you a great appearance almost "
          "every time he is out there. Truly a dominating {role}!"},
    {500, "{name} is great! He dominates hitters! A great {role}."},
    {480, "{name} is a star {role} which every team would like in their staff."},
    {465, "{name} is a pretty good {role} , no, wait, he is great! He is the one you want to build your "
          "bullpen around. Truly a competitor!"},
    {450, "Need a great {role}? Go with {name}! He is smart and will pitch many great games for you."},
    {435, "{name} is a very good {role} , almost someone you could call a star. Really the kind off stuff "
          "you'll need in your bullpen."},
    {420, "With {name} you'll have a true competitor on the mound. He is capable of dominating opposing "
          "hitters."},
    {405, "{name} is a very good {role} , no doubt about that. He will be the anchor in the bullpen of many "
          "teams and will give opposing hitters real trouble."},
    {395, "{name} is a fine {role}  and he will give you many quality outings, if not better!"},
    {385, "{name} is a very good {role}. He'll pitch good games almost everytime he climbs the mound."},
    {375, "{name} is without doubt a quality {role} . He is the kind of material you'd like to see more of in "
          "your bullpen."},
    {365, "{name} is a good {role}. He'll do a nice job most of the time."},
    {355, "{name} is an above average {role} . He is capable of putting together some good appearances, but "
          "he is not the kind of stuff you'd like as the best man in your bullpen."},
    {345, "{name} gives his best every time he is on the mound. He probably won't dominate."},
    {335, "{name} has average stuff. Truly an average {role}."},
    {325, "{name} is the typical average big league {role} Not the kind of material you'd like on the mound "
          "in late innings of a play-off game."},
    {315, "{name} is not the greatest of all {role}s. He has some trouble with hitters and has to be lucky in "
          "order to pitch real good games."},
    {305, "{name} will probably get an opportunity on most teams, but he will not be the best guy in your "
          "bullpen. Prepare for some nail biting when he is on the mound."},
    {295, "{name} is a mediocre {role} at best. He has not the stuff to overpower hitters and will have to "
          "pitch around many jams in order to be successful."},
    {285, "If {name} is on the mound, the win is really in danger. He shouldn't get too appearances or he "
          "will hurt your W/L record quite a bit."},
    {275, "{name} is not capable of beating quality teams. He'll pitch a few average outings, but you'd "
          "better just give him some mopup appearances."},
    {265, "Should {name} get the call, don't expect too much. He has below average stuff, at best. Opposing "
          "hitters will probably knock him off soon."},
    {255, "{name} is tough. Tough on your W/L record. If he wins the game you can mark it red in the "
          "calender. Not the caliber of {role} you'd like in your bullpen."},
    {245, "{name} clearly belongs in the minors. Perhaps you can give him some appearences when your team is "
          "out of contention by 30 games, but won't give him the call in any other case."},
    {235, "{name} is not a big league {role}. He belongs in the minors where he probably could do something "
          "good at the AA level."},
    {225, "{name} will never be a big league {role}. He simply has not the stuff. Put him in the minors or "
          "you'll be in trouble."},
    {0, "{name} will not be in a big league park, at least not as a {role} . He hasn't good stuff. Period."},
};
// Hits allowed, by grade 0..10.
constexpr const char* PITCHER_HITS[] = {
    "{first} is not able to retire any hitters. He gives up a HUGE number hits.",
    "{first} gives up a lot of hits, no doubt about it.",
    "He has troubles in getting outs. Hitters will collect a lot of hits against him.",
    "{first} is not the best in getting hitters out, they get their share of hits against him.",
    "He will give up hits, and not few. But it could be worse.",
    "{first} is average in avoiding hits. Nothing more and nothing less.",
    "Hits are no problem for {first}. He is good at getting hitters out.",
    "Hitters will not get many hits against him.",
    "He is brilliant at getting hitters out. He does not give up many hits, definately.",
    "He is excellent in getting outs. He almost gives up any hits at all.",
    "He is almost UNHITABLE!!",
};
// Homeruns, walks and strikeouts, by grade.
constexpr ScoutingRow PITCHER_HOMERUNS[] = {
    {9, "You'd be lucky if you see a homer hit against this guy. He excels in keeping the ball from going out."},
    {7, "He generally keeps the ball in the park. Hitters have a lot of trouble in hitting dingers against "
        "this guy!"},
    {5, "He is pretty good at avoiding homers. He gives up his share but it could be worse."},
    {3, "He serves up some gopher balls, as hitters don't have too much difficulty in hitting some out."},
    {kLowest, "The longball is really a problem for him. Watch for hitters leaving the yard quite often "
              "against him."},
};
// The grade measures quality, not a count: 9 stands for hardly any walks, and low grades for poor
// control. The homerun table runs the same way, so a new row must keep praise at the high end.
constexpr ScoutingRow PITCHER_WALKS[] = {
    {9, "His control is unbelievable. He almost doesn't walk any batter at all."},
    {7, "He is a master of hitting the strike zone with his pitches. He will not walk many."},
    {5, "He has good control, although it's not great."},
    {3, "His control is shaky at times. The walk can hurt him a lot."},
    {kLowest, "Control is a BIG problem for {first}. BB's will pile up when he is on the mound."},
};
// Here a high grade does go with a high number, since strikeouts are good for the pitcher. Keep
// the rows from the highest threshold down to kLowest, like the other tables.
constexpr ScoutingRow PITCHER_STRIKEOUTS[] = {
    {9, "His strikeout rate is amazing. {first} is capable of fanning everybody!"},
    {7, "{first} will strike out a ton. He can blow a lot of hitters away."},
    {5, "Hitters will strike out against him quite often. It could be better, though."},
    {3, "Strikeouts are not a big part of his game."},
    {kLowest, "His stuff is not hard enough to strike out many batters. They generally get the wood on the "
              "ball against {first}."},
};
// Holding runners and fielding, by rating from 5 down to 1; each holding phrase runs on into
// the next piece.
constexpr const char* HOLDING[] = {
    "He is excellent at holding baserunners, ",
    "Baserunners have a tough time against him, ",
    "He is average in holding runners, ",
    "He is not good at holding runners close, ",
    "He doesn't pay any attention to runners, ",
};
// Written as the second half of a sentence that a HOLDING phrase opens, hence the lower case
// "and". The first entry belongs to rating 5 and the last to rating 1; ByRatingDown indexes
// without looking at the length, so both arrays must keep five entries in this order.
constexpr const char* FIELDING[] = {
    "and he is excellent in fielding his position. He'll make some nice plays for you.",
    "and his defense around the mound is very good.",
    "and his defense is nothing more than average.",
    "and he is not a very good fielding pitcher.",
    "and his defense is really poor.",
};

// Relievers and closers: the role word and the factors applied to the thresholds.
struct ReliefRole {
    // Has to fit every place the tables put {role}: after "a", after adjectives, and with an "s"
    // attached, as in the 315 row of RELIEVER_VALUE. A singular noun that starts with a consonant
    // and takes a plain "s" works; another kind of word would break those sentences.
    const char* word;
    // Multiplied onto the thresholds of RELIEVER_VALUE. A larger factor is a stricter scale: the
    // top row, 520, asks for more than 312 from a reliever (0.6) but more than 364 from a closer
    // (0.7).
    double valueFactor;
    // The same idea for RELIEVER_PROSPECT, kept apart from valueFactor because talent and present
    // value are scaled differently. The 200 row becomes 140 for a reliever and 160 for a closer.
    double talentFactor;
};
// Both factors are lower than the closer's, so equal numbers read better for a reliever. With a
// value of 300 he misses the 500 row (300 is not more than 300) and takes the 480 row, since 480 *
// 0.6 = 288.
constexpr ReliefRole RELIEVER = {"reliever", 0.6, 0.7};
constexpr ReliefRole CLOSER = {"closer", 0.7, 0.8};

// Walks the rows from the top and returns the first sentence whose threshold passes the test, so
// the rows must run from the highest threshold to the lowest. The test is passed in because the
// talent and value tables compare differently; it receives the unscaled threshold and does the
// scaling itself. The table must hold at least one row, as both the loop bound and the fallback
// rely on a last element.
template <class Applies>
const char* ThresholdRowFor(std::span<const ScoutingThresholdRow> rows, Applies applies) {
    // Leaves the last row out of the test, so its threshold of 0 is not compared with anything.
    // Testing it would shut out a player whose value is 0 or below.
    for (const ScoutingThresholdRow& row : rows.first(rows.size() - 1))
        if (applies(row.threshold)) return row.sentence;
    // Reached when every tested row has failed. For an established closer that means a value of
    // 158 or less, since the row above, 225 * 0.7 = 157.5, rounds to 158.
    return rows.back().sentence;
}

// Describes what the pitcher does to hitters, in a fixed order: hits, homeruns, walks, strikeouts,
// then the split. It is shared by both kinds of report: starters pass it on as a function, and the
// reliever text calls it directly for established pitchers.
void AppendScoutingPitchingStuff(const CPlayer& player) {
    // Hits have a sentence for each grade, eleven in all for 0 to 10, so the grade picks the entry
    // itself. The three tables below group grades into bands and go through ScoutingRowFor
    // instead.
    AppendScoutingSentence(ScoutingGradeSentence(PITCHER_HITS, player.m_pitGrade[0]), player);
    AppendScoutingSentence(ScoutingRowFor(PITCHER_HOMERUNS, player.m_pitGrade[3]), player);
    // The grade indices do not follow the order of the text: walks sit at 5 and strikeouts at 4.
    // Swapping the two would still compile and would praise control for a strikeout arm.
    AppendScoutingSentence(ScoutingRowFor(PITCHER_WALKS, player.m_pitGrade[5]), player);
    AppendScoutingSentence(ScoutingRowFor(PITCHER_STRIKEOUTS, player.m_pitGrade[4]), player);
    AppendScoutingSplit(player, 1.15, 1.07);
}

// Turns a rating where 5 is best into an index where the best phrase comes first: 5 gives entry 0,
// 3 gives entry 2, 1 gives entry 4. A rating outside 1 to 5 gives nullptr instead of reading past
// the array, and the callers here pass that on to AppendScoutingSentence.
const char* ByRatingDown(std::span<const char* const> phrases, int rating) {
    return rating >= 1 && rating <= 5 ? phrases[5 - rating] : nullptr;
}

// Closes the report with holding runners, fielding and, for good bunters, one more sentence. It
// applies to prospects and established relievers alike, unlike the pitching details.
void AppendScoutingPitcherDefense(const CPlayer& player) {
    // Must come directly before the fielding phrase: the text ends in a comma and a space and is
    // finished by the next call. Anything appended between the two would split the sentence.
    AppendScoutingSentence(ByRatingDown(HOLDING, player.m_holdingRunners), player);
    // Fielding is read from entry 1 of m_range, not from a single rating, while holding runners
    // has a field of its own.
    AppendScoutingSentence(ByRatingDown(FIELDING, player.m_range[1]), player);
    // Bunting is mentioned as a strength or not at all: a rating of 4 adds the sentence, a rating
    // of 3 adds nothing.
    if (player.m_sacrificeBunt >= 4) AppendScoutingSentence("Bunting is no problem for {first}.", player);
}

}  // namespace

// Chooses no sentence itself; it supplies the starters' material and leaves the selection to
// WriteScoutingVerdictText. No factor is involved, so the numbers in the starter tables are on the
// player's own scale.
void WriteScoutingStarterText(const CPlayer& player) {
    // The three tables share one row type and are told apart by their position in the braces:
    // prospect verdict, extra remark on a prospect's present value, established verdict. The two
    // functions are handed over, not called here.
    WriteScoutingVerdictText(player, {STARTER_PROSPECT, STARTER_VALUE_BANDS, STARTER_VALUE}, "",
                             AppendScoutingPitchingStuff, AppendScoutingPitcherDefense);
}

// Every pitcher who is not a starter, a pitcher without a role as a closer. The talent is
// compared with the unrounded product, the value with the rounded one.
void WriteScoutingRelieverText(const CPlayer& player) {
    // Role 2 alone gets the reliever's word and factors; any other role, including none, is
    // measured on the stricter closer scale and called a closer. The reference is to a constant of
    // this file, so it stays valid for the lambdas below.
    const ReliefRole& role = player.m_role == 2 ? RELIEVER : CLOSER;
    // Decides which number counts: a prospect is judged on talent, an established pitcher on
    // present value. The two scales have separate tables and factors, so a branch must not mix
    // them.
    if (IsScoutingProspect(player)) {
        // Entry 6 is used for relievers and closers alike; the difference between them comes from
        // talentFactor. Held as a double so that it is compared with the product as it stands.
        const double talent = player.m_valueByRole[6];
        // A talent of 300 shows the effect of the role: a reliever clears the top row, as 380 *
        // 0.7 = 266, while a closer misses it at 380 * 0.8 = 304 and takes the 370 row at 296.
        AppendScoutingSentence(ThresholdRowFor(RELIEVER_PROSPECT,
                                       [&](int threshold) { return talent > threshold * role.talentFactor; }),
                       player, role.word);
    } else {
        const int value = player.m_value;
        // Rounding matters for closers, where a threshold ending in 5 gives a half: 465 * 0.7 =
        // 325.5 becomes 326, so a value of 326 fails and 327 passes. Without rounding, 326 would
        // already get the better sentence.
        AppendScoutingSentence(ThresholdRowFor(RELIEVER_VALUE,
                                       [&](int threshold) { return value > RoundHalfUp(threshold * role.valueFactor); }),
                       player, role.word);
        // Added for established pitchers and not for prospects, whose text goes from the talent
        // verdict straight to the defense.
        AppendScoutingPitchingStuff(player);
    }
    // Stands after both branches, so each report ends with it, and the holding and fielding
    // remarks follow the pitching details where there are any.
    AppendScoutingPitcherDefense(player);
}
