/*
 * Holds the sentences of a position player's scouting report and picks among them by his grades
 * and ratings. WriteScoutingBatterText hands the talent and value tables to the shared
 * WriteScoutingVerdictText, together with two functions that add the hitting and the running and
 * defense sentences. Tables of rows run from the highest number down and end with kLowest; plain
 * lists are indexed by the rating itself, so their order and length are part of the logic. The
 * sentences carry placeholders for the player's name and position, and each one goes through
 * AppendSentence, which supplies the word for his position.
 */
#include "model/Player.h"
#include "playerscreens/ScoutingReport.h"

// The position players' sentences, as the scouts word them (their spelling included).

namespace {

// A prospect, by talent value.
constexpr ScoutingRow BATTER_PROSPECT[] = {
    {381, "{name} is really a big prospect. He will be a star in the future, definately. This is a young man "
          "who has a shot at winning many awards!"},
    {371, "{name} will be a great {position}. Possibly a middle of the lineup hitter on most teams, he will "
          "dominate pitchers!"},
    {361, "{name} will be a great {position} for many years to come. He has the tools you expect from a true "
          "prospect."},
    {351, "{name} has tremendous talent, and he will probably a very good {position} in the future."},
    {341, "{name} has great talent. He will be a very good {position} for years to come. An excellent player, "
          "if not better."},
    {331, "{name} has very good skills already. He should be a quality {position}."},
    {321, "{name} is a nice prospect, he will be a very solid {position} in the big leagues."},
    {311, "Need a quality prospect? {name} is just that. He has good tools and will give pitchers a hard time."},
    {301, "If you need a good prospect, go with {name}. He is a nice prospect and will be a quality "
          "{position}."},
    {291, "{name} has above average talent and will be able to start on a regular basis."},
    {281, "{name} is an average talent. Probably he will make the starting lineup, but he won't be the real "
          "deal."},
    {271, "{name} should be an average {position}, but don't expect too much. He will have some trouble."},
    {261, "{name} has average tools at best, and he won't make it to a very good {position}. But perhaps he "
          "will be a solid player, but don't bet too much on it."},
    {251, "{name} is not a big prospect, but perhaps he will become a starting {position}. Some clubs would "
          "give him a shot at the starting lineup."},
    {241, "{name} shouldn't be regarded as a prospect because he has not the kind of talent you'd expect from "
          "a nice {position}. Probably he will be a bench player."},
    {231, "{name} will perhaps make it to the big league, but he will probably play on a regular basis."},
    {221, "{name} has not enough talent to be a real good big leaguer, he will probably not make it."},
    {211, "{name} is destined for a life in the minors. Unless he dramatically improve his skills, he won't "
          "make it to the big leagues."},
    {201, "{name} will not make the roster on most teams. He has not the talent to do so."},
    {kLowest, "{name} should not be a big league {position}. His stuff is simply not nearly good enough. He "
              "will stay in the minors."},
};
// A prospect already worth more than 330, by value.
constexpr ScoutingRow BATTER_VALUE_BANDS[] = {
    {451, "He could already be a star in the big leagues."},
    {401, "He will already play excellent at the big league level."},
    {351, "He will already fare pretty good against big league pitchers."},
    {331, "He will play rather good in the big leagues to date."},
};
// An established player, by value.
constexpr ScoutingRow BATTER_VALUE[] = {
    {491, "{name} is a bright star! You can't ask for more than he does at the plate! A Dorvix Award "
          "candidate every year. He has the tools lgends are made of."},
    {471, "{name} is a star player. His offense is really amazing. He is the kind of {position} you build "
          "your team around."},
    {451, "{name} is really a star caliber player. He's just brilliant!"},
    {436, "{name} is the kind of guy you'd put in the middle of the order! He is SO good."},
    {421, "Need an allstar caliber player? {name} is the right one for you! He'll drive in the runs you need "
          "to win many ballgames."},
    {406, "{name} is a very good player, almost someone you could call a star {position}. He will deliver."},
    {391, "With {name} you'll have a quality player in the lineup. He is capable of hitting any pitcher with "
          "authority!"},
    {376, "{name} is a very good ballplayer, no doubt about that. He will be one of the best on some teams "
          "and will give opposing pitchers real trouble."},
    {366, "{name} is a pretty good player, he absolutely can play the game of baseball!"},
    {356, "{name} will be one of the best on some teams. He can do a lot at the plate and will definately "
          "contribute."},
    {346, "Put 8 players of the kind of {name} in your lineup, and you'll have an excellent team. He is a "
          "good player."},
    {336, "{name} is a rather good player. He isn't destined for stardom, but he can certainly play the game."},
    {326, "{name} contributes a lot to your team. Hitting is no problem for this guy, as he is able to hit "
          "almost any pitcher."},
    {316, "{name} is a slightly above average player. He can hit, but will struggle against some pitchers."},
    {306, "{name} should be called average talented. He won't be considered an Allstar, but he will do "
          "something good to your team."},
    {296, "{name} is really an average all-around player. It could be worse, but it also could be better."},
    {286, "{name} is not the greatest of all players. He's slightly below average."},
    {276, "{name} will probably get a starting opportunity on most teams, but he will not be the best "
          "{position} you can imagine."},
    {266, "{name} will probably not rank too high on the depth charts of your team. He is clearly below "
          "average, but might contribute at times."},
    {256, "If {name} is in the game too often it will hurt your record quite a bit."},
    {246, "{name} is not capable of playing a quality game of baseball. He should be in the minors, with a "
          "September callup if needed."},
    {236, "Should {name} start too many games, you'd better watch for another {position}. He is really not "
          "the everyday player you want."},
    {226, "{name} is clearly not a big league player. He won't make it as a {position}!"},
    {216, "{name} clearly belongs in the minors. He is destined for a career there right now."},
    {206, "{name} is not a big league caliber player. He belongs in the minors where he probably could do "
          "something good at the AA level."},
    {196, "{name} will never be a big league {position}. He simply has not the talent. Put him in the minors "
          "or you'll be in trouble."},
    {kLowest, "{name} will not be in a big league park, at least not as a {position}. He hasn't the ability. "
              "Period."},
};
// Hits, by grade 0..10.
constexpr const char* BATTER_HITS[] = {
    "{first} is not able to hit big league pitching. He doesn't get any hits.",
    "{first} has big trouble getting hits.",
    "He has troubles in getting many hits. Pitchers will retire him frequently.",
    "{first} is not the best in hitting for average.",
    "He will collect a few hits. But it could really be better.",
    "{first} is mediocre in hitting for average. Nothing more and nothing less.",
    "Hits are no problem for {first}. He gets many of them since he has good bat control.",
    "His batting average will be pretty good, he has a good shot at cracking .300 easily!",
    "This guy can get his batting average in high areas. The top 10 in the league isn't out of reach.",
    "He is excellent in getting hits. He's a pitcher's nightmare. Batting .380 is a possibilty for him.",
    "He is almost UNBELIEVABLE!! He has the tools to hit .400!",
};
// Homeruns, walks and avoiding strikeouts, by grade.
constexpr ScoutingRow BATTER_HOMERUNS[] = {
    {12, "He is one of the most amazing sluggers! Balls he hits over the wall are generally HUGE bombs. He is "
         "fun to watch."},
    {9, "He doesn't treat baseballs well. He punishes them! He will probably be in the top 10 in homers!"},
    {7, "He is really a longball threat. Look for him to get a shot at 30!"},
    {5, "This guy has pretty good pop. He'll hit quite a few balls over the fence."},
    {3, "He can leave the yard on some occasions. But he will probably not hit more than 15 a year."},
    {2, "The longball is really not his best weapon . He can hit one out once in a while, but don't expect 10 "
        "homers a season."},
    {kLowest, "He is absolutely no threat to clear the fences, his power is weak."},
};
// The numbers are the lowest grade of each row, from the best down, so a grade of 6 belongs to the
// row of 5, the pretty good eye, and a 2 is left to the last row. A new row has to go in at its
// place in this order, with kLowest staying last.
constexpr ScoutingRow BATTER_WALKS[] = {
    {9, "If you need a ton of walks, then he is your man. 100 walks a year are no problem for him."},
    {7, "He will pile up a lot of walks and really helps his team this way."},
    {5, "He has a pretty good eye, although it's not great. He will take the walk, though."},
    {3, "He doesn't draw many walks, he looks very inpatient at the plate."},
    {kLowest, "Patience is really not a strength of {first}. He will not walk often."},
};
// The grade is for avoiding strikeouts, so a high one means few of them: an 8 belongs to the row
// of 7, hard to strike out, and a 2 to the last row, which promises many. Turning the order round
// would turn the report's meaning round as well.
constexpr ScoutingRow BATTER_STRIKEOUTS[] = {
    {9, "{first} is a master in avoiding the strikeout! He gets the wood on the ball almost everytime he "
        "tries."},
    {7, "{first} is pretty hard to strike out. He get's the bat on the ball most of the time."},
    {5, "{first} strikes out at an average rate. He's nothing special in this category."},
    {3, "{first} has some skills in avoiding the K, although they're not great."},
    {kLowest, "{first} will strike out alot."},
};
// Running, by speed from 5 down to 1 and, within a speed, by stealing from 1 up to 5.
constexpr const char* RUNNING[] = {
    "He is a very fast runner, but he has not figured out how to steal a base.",
    "He burns the basepaths, but he isn't a great stealing threat.",
    "He is a very fast runner, and also able to steal a lot of bases.",
    "He sets the basepaths on fire and is able to steal 50 bases a season at a pretty good percentage.",
    "He is one of the best baserunners in the league as he is able to steal more than 50 bases at a great "
    "success percentage.",
    "He is a pretty fast runner, but he has not figured out how to steal a base.",
    "He is a speedy on the basepaths, but he isn't a great stealing threat.",
    "He is a fast runner, and also able to steal a good number of bases.",
    "He is a fast runner and is able to steal 30 bases a season at a pretty good percentage.",
    "He is a very good baserunner as he is able to steal more than 30 bases at a great success percentage.",
    "His speed is average, and he is no threat to steal bases succesfully.",
    "He is not the fastest runner, average at best, and he isn't a great stealing threat either.",
    "He is not more than an average runner, but can steal a few bases.",
    "His running speed is average, but he can steal a good number of bases successfully.",
    "He might not be a fast runner, but if he takes off it's quite hard to throw him out.",
    "His speed is below average, and is absolutely no threat to steal bases succesfully.",
    "He is not even an average baserunner, and he isn't a great stealing threat either.",
    "He is less than an average runner, but can steal a few bases successfully.",
    "He is a rather slow runner, but he can steal a base or two and is hard to throw out.",
    "He might be a slow runner, but if he takes off it's quite hard to throw him out. Good for 5-7 steals a "
    "year.",
    "He is very slow on the basepaths and is no threat to steal bases either.",
    "He is one of the slower runners, and he isn't a stealing threat at all.",
    "He is very slow, but can steal a base or two.",
    "He has almost no speed at all, but he can steal a base successfully if pitchers ignore him. Seems like "
    "he picks the right spots for him.",
    "He might be slower than slow, but if he takes off, it's quite hard to throw him out. This won't happen "
    "often, though.",
};
// Defense by rating 1..5: the catcher's arm, the range at his own position.
constexpr const char* ARM[] = {
    "{first} has a very weak throwing arm and opposing runners will not have a difficult time stealing bases "
    "against him.",
    "{first} doesn't own a good arm, so he won't throw out many base stealers.",
    "{first} has an average arm, so he is pretty successful against base stealers.",
    "{first} has a good gun and will throw out a lot of baserunners.",
    "{first} has some kind of a gun, and I mean a GUN! He is capable of throwing out anybody and helps his "
    "defense a lot by doing it frequently!",
};
// Ordered from the worst range to the best, as ByRating takes rating 1 from the first place and
// rating 5 from the last. Exactly five sentences are needed: ByRating checks the rating against 1
// to 5, not against the length of the list. Unlike the arm sentences these name the position,
// since one list serves every fielder from first base to right field.
constexpr const char* RANGE[] = {
    "{first} is a weak defensive {position}. He has no range at all and will miss many routine balls.",
    "{first} is not a very good defensive {position}. He has not much range.",
    "{first} is an average {position} defensively. He has average range and will do all the routine plays.",
    "{first} is a very good {position} defensively. He has good range and will make some nice plays.",
    "{first} is a spectacular {position}. He has amazing range and will make many great plays and take away "
    "quite a few hits.",
};

// Indexed by the position number itself, so the first two places are only held open: 2 is the
// catcher, 6 the shortstop and 10 the designated hitter. The words stand in the middle of
// sentences, which is why they are written in lower case and in full instead of as the
// abbreviations of the player screen.
constexpr const char* POSITION_WORDS[] = {"", "", "catcher", "first baseman", "second baseman", "third baseman",
                                          "shortstop", "left fielder", "center fielder", "right fielder",
                                          "designated hitter"};

// The result is never null and points to a literal, so it can be kept without copying and needs no
// release.
const char* ScoutingPositionName(const CPlayer& player) {
    // The upper bound 10 is the last index of POSITION_WORDS, which has eleven entries; it has to
    // move with the table. A number outside 0 to 10 gets a blank word instead of a read past
    // either end.
    return player.m_position >= 0 && player.m_position <= 10 ? POSITION_WORDS[player.m_position] : "";
}

// Looks the position word up afresh for every sentence, because the functions handed to
// WriteScoutingVerdictText receive the player alone. A null sentence, which ByRating can return,
// is passed on as it is, so AppendScoutingSentence has to accept one.
void AppendSentence(const char* sentence, const CPlayer& player) {
    AppendScoutingSentence(sentence, player, ScoutingPositionName(player));
}

// Turns a rating of 1 to 5 into the index 0 to 4: rating 4 takes sentences[3], the good gun or the
// good range. Anything else, such as the 0 of a position without a range, gives null instead of a
// read outside the list. The span lets the arm and range lists share this function, but its length
// is not looked at.
const char* ByRating(std::span<const char* const> sentences, int rating) {
    return rating >= 1 && rating <= 5 ? sentences[rating - 1] : nullptr;
}

// Adds the hitting sentences in the order they are read: average, power, walks, strikeouts, then
// the split between left- and right-handed pitching. Doubles and triples, grades 1 and 2, get no
// sentence. The overall grades are used here, not those against one kind of pitcher.
void AppendScoutingHitting(const CPlayer& player) {
    // The hits list has one sentence for each grade from 0 to 10, so it goes through
    // ScoutingGradeSentence and not through ScoutingRowFor, which works on rows with a lowest
    // grade. A grade of 5 stands for the sixth sentence, the mediocre one.
    AppendSentence(ScoutingGradeSentence(BATTER_HITS, player.m_batGrade[0]), player);
    // The top row begins at 12, so home run grades above ten count here, although the ratings page
    // stops its row of icons at ten. Grades 9 to 11 share the row below it, and a 2 has a row to
    // itself.
    AppendSentence(ScoutingRowFor(BATTER_HOMERUNS, player.m_batGrade[3]), player);
    // Index 5 is walks and index 4 strikeouts, so the two calls read the grades in the opposite
    // order to the array. Both tables hold the same row type, so a swapped index would compile and
    // quietly describe the wrong skill.
    AppendSentence(ScoutingRowFor(BATTER_WALKS, player.m_batGrade[5]), player);
    AppendSentence(ScoutingRowFor(BATTER_STRIKEOUTS, player.m_batGrade[4]), player);
    AppendScoutingSplit(player, 1.2, 1.1);
}

// The range table covers the fielding positions only, so a designated hitter gets no defense
// sentence rather than one read past it.
void AppendScoutingRunning(const CPlayer& player) {
    // RUNNING is a 5 by 5 grid laid out flat, the fastest runners first. Speed 3 with stealing 4
    // gives (5 - 3) * 5 + 4 - 1 = 13, an average runner who steals a good number of bases; speed 5
    // with stealing 1 gives 0, and speed 1 with stealing 5 gives 24, the last. Both ratings are
    // checked first because one out of range could slip into a neighbouring speed's sentences or
    // leave the list altogether.
    if (player.m_speed >= 1 && player.m_speed <= 5 && player.m_stealing >= 1 && player.m_stealing <= 5)
        AppendSentence(RUNNING[(5 - player.m_speed) * 5 + player.m_stealing - 1], player);
    // The catcher (2) is judged by his arm and not by his range; lower position numbers take this
    // branch as well. Positions 3 to 9 are judged by the range at that very position, so the
    // ranges a player has elsewhere do not count. A shortstop with range 5 at position 6 gets the
    // spectacular sentence.
    if (player.m_position <= 2)
        AppendSentence(ByRating(ARM, player.m_catcherArm), player);
    else if (player.m_position <= 9)
        AppendSentence(ByRating(RANGE, player.m_range[player.m_position]), player);
}

}  // namespace

// The way in for position players. It chooses no sentence itself: the tables and functions of this
// page are private to it, and they reach the shared writer only through this call.
void WriteScoutingBatterText(const CPlayer& player) {
    // The three tables hold the same kind of row, so their order in the braces is what tells them
    // apart: a prospect by talent, the addition for a prospect who is already worth a good deal,
    // and an established player by value. The two functions also share one signature, hitting
    // first and running second, and the compiler would not notice them exchanged.
    WriteScoutingVerdictText(player, {BATTER_PROSPECT, BATTER_VALUE_BANDS, BATTER_VALUE}, ScoutingPositionName(player),
                             AppendScoutingHitting, AppendScoutingRunning);
}
