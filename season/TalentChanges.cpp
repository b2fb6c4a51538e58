/*
 * Moves a player's grades and ratings one step up or down and tells his club's development news
 * about it. The functions share one pattern: pick the grade, leave without news when it is at its
 * limit, change it in place in the CPlayer, then hand the rest of the sentence to TellDevelopment.
 * Talents go by a statistic number from 1 to 6, looked up in one table; the other ratings are
 * picked by a coin, by role or by position. The player's record is not written here, so keeping
 * the change is up to the caller.
 */
#include "core/Helpers.h"
#include "model/Player.h"
#include "model/Team.h"
#include "model/TeamNews.h"
#include "season/Development.h"

namespace {

// The talent slot of each statistic (walks and strikeouts are crossed) and the phrases of its
// news lines. A pitcher's triples grade never drops in development: it has no phrase.
struct CTalentPhrases {
    int slot;
    const char* batterRaise;
    const char* pitcherRaise;
    const char* batterDrop;
    const char* pitcherDrop;
};
// The row is the statistic number less one: statistic 5 (walks) is row 4 and reaches slot 5,
// statistic 6 (strikeouts) is row 5 and reaches slot 4.
constexpr CTalentPhrases kTalents[6] = {
    {0, " increases his talent in hitting for average to ", " increases his talent in avoiding hits to ",
     "'s talent in hitting for average drops to ", "'s talent in avoiding hits drops to "},
    {1, " increases his talent in hitting doubles to ", " increases his talent in avoiding doubles to ",
     "'s talent in hitting doubles drops to ", "'s talent in avoiding doubles drops to "},
    {2, " increases his talent in hitting triples to ", " increases his talent in avoiding triples to ",
     "'s talent in hitting triples drops to ", nullptr},
    {3, " increases his talent in hitting homers to ", " increases his talent in avoiding homers to ",
     "'s talent in hitting homers drops to ", "'s talent in avoiding homers drops to "},
    {5, " increases his talent in taking walks to ", " increases his talent in avoiding walks to ",
     "'s talent in taking walks drops to ", "'s talent in avoiding walks drops to "},
    {4, " increases his talent in avoiding strikeouts to ", " increases his talent in getting strikeouts to ",
     "'s talent in avoiding strikeouts drops to ", "'s talent in getting strikeouts drops to "},
};

// Returns a reference into the player himself, so ++ or -- on it changes his grade. stat must be 1
// to 6; the callers check that first, because the index is not checked here.
uint8_t& TalentGrade(CPlayer& player, int stat) {
    const int slot = kTalents[stat - 1].slot;
    return player.m_isPitcher ? player.m_pitTalent[slot] : player.m_batTalent[slot];
}

// "1   " + first + " " + last + the rest: development news lines all start so.
void TellDevelopment(CTeam& team, const CPlayer& player, const CString& rest) {
    // No space is added after the name, so rest must bring its own, or start with 's.
    team.AppendDevelopmentNews("1   " + PlayerFullName(player) + rest);
}

constexpr int FIRST_RANGE_POSITION = 1;
constexpr int LAST_RANGE_POSITION = 9;
constexpr int REGULAR_GAMES = 10;  // more games than this at a position this season

}  // namespace

void RaiseTalent(CPlayer& player, int stat, CTeam& team) {
    if (stat < 1 || stat > 6) return;
    uint8_t& grade = TalentGrade(player, stat);
    if (grade >= 5) return;
    // Raised before the line is built: a 4 becomes 5 and the news names the 5.
    ++grade;
    const CTalentPhrases& phrases = kTalents[stat - 1];
    TellDevelopment(team, player,
                    (player.m_isPitcher ? phrases.pitcherRaise : phrases.batterRaise) + RatingWord(grade) + " !");
}

void DropTalent(CPlayer& player, int stat, CTeam& team) {
    // Players of 21 to 23 mostly keep their grades.
    if (player.m_age >= 21 && player.m_age <= 23 && RandomRange(4) < 4) return;
    if (stat < 1 || stat > 6) return;
    const CTalentPhrases& phrases = kTalents[stat - 1];
    const char* phrase = player.m_isPitcher ? phrases.pitcherDrop : phrases.batterDrop;
    // Leaving before the grade is touched keeps it from dropping without news.
    if (!phrase) return;
    uint8_t& grade = TalentGrade(player, stat);
    if (grade <= 1) return;
    --grade;
    TellDevelopment(team, player, phrase + RatingWord(grade) + " ...");
}

void DropSpeedOrStealing(CPlayer& player, CTeam& team) {
    // One toss picks the rating. When the picked one is already at its floor the call ends; the
    // other is not tried.
    const bool speed = CoinFlip();
    uint8_t& rating = speed ? player.m_speed : player.m_stealing;
    if (rating < 2) return;
    --rating;
    TellDevelopment(team, player, (speed ? " speed drops to " : " stealing ability drops to ") + RatingLetter(rating) + " ...");
}

void RaiseSpeedOrStealing(CPlayer& player, CTeam& team) {
    const bool speed = CoinFlip();
    uint8_t& rating = speed ? player.m_speed : player.m_stealing;
    // A 4 still rises to 5, the highest a raise reaches.
    if (rating > 4) return;
    ++rating;
    TellDevelopment(team, player,
                    (speed ? " speed increases to " : " stealing ability raises to ") + RatingLetter(rating) + " ...");
}

void DropDuration(CPlayer& player, CTeam& team) {
    // The starter's duration goes first, the reliever's only once the starter's is below 2: with 1
    // and 3, the 3 drops to 2. The role is not asked here, while RaiseDuration goes by it.
    uint8_t* duration = player.m_starterDuration >= 2    ? &player.m_starterDuration
                        : player.m_relieverDuration >= 2 ? &player.m_relieverDuration
                                                         : nullptr;
    if (!duration) return;
    --*duration;
    TellDevelopment(team, player, " duration drops to " + RatingLetter(*duration) + " ...");
}

void RaiseDuration(CPlayer& player, CTeam& team) {
    uint8_t& duration = player.m_role == 1 ? player.m_starterDuration : player.m_relieverDuration;
    if (duration > 4) return;
    ++duration;
    TellDevelopment(team, player, " duration raises to " + RatingLetter(duration) + " ...");
}

// The second loop sees the ranges the first has already lowered: a range that fell from 2 to 1
// keeps its fielding percentage, one that fell from 3 to 2 loses some. A draw of 8 takes off .008.
void DropRange(CPlayer& player, CTeam& team) {
    for (int p = FIRST_RANGE_POSITION; p <= LAST_RANGE_POSITION; ++p) {
        // It takes 11 games at the position. Several positions can drop in one call, each with its
        // own news line.
        if (player.m_range[p] < 2 || player.m_fielding[p].m_games <= REGULAR_GAMES) continue;
        --player.m_range[p];
        TellDevelopment(team, player,
                        " range at " + PositionAbbrev(p) + " drops to " + RatingLetter(player.m_range[p]) + " ...");
    }
    // His hands go with his legs, also where he has not played this year.
    for (int p = FIRST_RANGE_POSITION; p <= LAST_RANGE_POSITION; ++p)
        if (player.m_range[p] >= 2) player.m_fieldingPct[p] -= RandomRange(15) / 1000.0;
}

// Has no counterpart to the second loop of DropRange: the fielding percentages stay as they are.
void RaiseRange(CPlayer& player, CTeam& team) {
    for (int p = FIRST_RANGE_POSITION; p <= LAST_RANGE_POSITION; ++p) {
        if (player.m_range[p] > 4 || player.m_fielding[p].m_games <= REGULAR_GAMES) continue;
        ++player.m_range[p];
        TellDevelopment(team, player,
                        " range at " + PositionAbbrev(p) + " increases to " + RatingLetter(player.m_range[p]) + " !");
    }
}
