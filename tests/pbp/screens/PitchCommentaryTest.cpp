// The building blocks, the pitch, strikeouts and walks told draw by draw: each case scripts the
// exact random numbers, checks the panel's lines and that every scripted draw was used.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "pbp/screens/PbpFixture.h"
#include "records/RecordBook.h"

namespace {

using Lines = std::vector<std::string>;


// Gives the shared case runner a suite name of its own, so every table below runs through the one
// test body and differs only in its instantiation prefix.
class Commentary : public CommentCaseFixture {};

TEST_P(Commentary, ToldLineByLine) { RunCase(); }


// The fixture leaves nicknames empty, and PlayerName flips its nickname coin only for a player who
// has one.
void Nicknamed(CGame& g) { TextToField("Slim", g.m_batter->m_nickname, sizeof g.m_batter->m_nickname); }
// PlayerName only returns text, so it is shown as a panel line for the case to read back.
void ShowBatterName(CGame& g) { g.ShowPbpLine(g.PlayerName(g.m_batter)); }

// Draw(5, 10) scripts the result 5 from a draw of 1 to 10, and the script must follow the code's
// calls in order. A name takes a coin for the nickname if there is one, then a draw of 10 where 1
// gives the first name and the other values tried the full name. A swing stops at its first true
// flip; after four false ones it names the batter, which is why that case ends with Draw(1, 10)
// and "Al". Without a player nothing is drawn and an empty line is stored.
const CCommentCase kBuildingBlocks[] = {
    {"NicknameOnHeads", Nicknamed, [](CScriptedDraws& d) { d.Coin(true); }, ShowBatterName, {"Slim"}},
    {"FirstNameOnOne", Nicknamed, [](CScriptedDraws& d) { d.Coin(false).Draw(1, 10); }, ShowBatterName, {"Al"}},
    {"FullNameOtherwise", Nicknamed, [](CScriptedDraws& d) { d.Coin(false).Draw(2, 10); }, ShowBatterName, {"Al Bat"}},
    {"NoNicknameNoCoin", nullptr, [](CScriptedDraws& d) { d.Draw(10, 10); }, ShowBatterName, {"Al Bat"}},
    {"NoPlayerNoName", [](CGame& g) { g.m_batter = nullptr; }, [](CScriptedDraws&) {}, ShowBatterName, {""}},
    {"SwingFirstFlip", nullptr, [](CScriptedDraws& d) { d.Coin(true).Draw(5, 10); },
     [](CGame& g) { g.SwingPhrase(); }, {"Al Bat swings ..."}},
    {"SwingSecondFlip", nullptr, [](CScriptedDraws& d) { d.Coin(false).Coin(true); }, [](CGame& g) { g.SwingPhrase(); },
     {"swung on ..."}},
    {"SwingFourthFlip", nullptr, [](CScriptedDraws& d) { d.Coin(false).Coin(false).Coin(false).Coin(true); },
     [](CGame& g) { g.SwingPhrase(); }, {"a swing ..."}},
    {"SwingAllFlipsFail", nullptr,
     [](CScriptedDraws& d) { d.Coin(false).Coin(false).Coin(false).Coin(false).Draw(1, 10); },
     [](CGame& g) { g.SwingPhrase(); }, {"Al swings at it..."}},
    {"ExclaimOne", nullptr, [](CScriptedDraws& d) { d.Draw(1, 5); }, [](CGame& g) { g.Exclaim(); }, {"Holy Cow !!"}},
    {"ExclaimFive", nullptr, [](CScriptedDraws& d) { d.Draw(5, 5); }, [](CGame& g) { g.Exclaim(); }, {"Oh Man !"}},
};
// The prefix and the case name form the test name, for example
// BuildingBlocks/Commentary.ToldLineByLine/NicknameOnHeads, so names within a table must be unique
// and use only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(BuildingBlocks, Commentary, ::testing::ValuesIn(kBuildingBlocks), CommentCaseName);

void Pitch(CGame& g) { g.CommentPitch(); }
// Replaces the fixture's 1-2 count.
void FullCount(CGame& g) {
    g.m_balls = 3;
    g.m_strikes = 2;
}

// With one out and no runners a pitch takes two coins, a draw of 2 for the way the count is
// written and a draw of 11 for the sentence. For the count, 1 gives "1 and 2" and 2 gives "1-2".
// Sentences with a name take a further name draw: 2 of 11 followed by 5 of 10 tells "Pete Arm
// pitches ...". In the balk, the draws 1 of 2 and 4 of 11 lead to the count and a wind-up line
// instead of "The 1 and 2 pitch ...".
const CCommentCase kPitches[] = {
    {"PayoffPitch", FullCount, [](CScriptedDraws& d) { d.Coin(false).Coin(false).Draw(2, 2).Draw(1, 11); }, Pitch,
     {"The count is 3-2 ...", "the payoff pitch ..."}},
    {"PitcherPitches", nullptr, [](CScriptedDraws& d) { d.Coin(false).Coin(false).Draw(1, 2).Draw(2, 11).Draw(5, 10); },
     Pitch, {"The count is 1 and 2 ...", "Pete Arm pitches ..."}},
    {"PitchToTheBatter", nullptr, [](CScriptedDraws& d) { d.Coin(false).Coin(false).Draw(1, 2).Draw(5, 11).Draw(5, 10); },
     Pitch, {"Here is the 1 and 2 pitch to Al Bat ..."}},
    {"BatterWaits", nullptr, [](CScriptedDraws& d) { d.Coin(false).Coin(false).Draw(2, 2).Draw(8, 11).Draw(1, 10); },
     Pitch, {"Al waits for the 1-2 pitch ..."}},
    {"WindUpWithTheBasesEmpty", nullptr,
     [](CScriptedDraws& d) { d.Coin(false).Coin(false).Draw(1, 2).Draw(11, 11).Draw(1, 3).Draw(5, 10); }, Pitch,
     {"The count is 1 and 2 ...", "Pete Arm winds up ...", "here it comes ..."}},
    {"OneOutLine", nullptr, [](CScriptedDraws& d) { d.Coin(false).Coin(true).Draw(1, 2).Draw(4, 11); }, Pitch,
     {"There is 1 out.", "The 1 and 2 pitch ..."}},
    {"NoOutsRead", [](CGame& g) {
         g.m_outs = 0;
         // No outs with empty bases is the state in which the leadoff test at the end gets its
         // batter introduced; a runner on first keeps this case to the outs line.
         g.m_runner1 = g.m_batter;
     },
     [](CScriptedDraws& d) { d.Coin(false).Coin(false).Coin(true).Draw(1, 2).Draw(4, 11); }, Pitch,
     {"There are no down.", "The 1 and 2 pitch ..."}},
    {"SecondBatterOfTheFirstHearsNoOuts", [](CGame& g) {
         // The draws are those of OneOutLine. The second coin is still flipped and comes up true,
         // but for this batter no outs line follows it.
         g.m_inning = 1;
         g.m_battingOrderSlot[g.m_battingSide] = 1;
     },
     [](CScriptedDraws& d) { d.Coin(false).Coin(true).Draw(1, 2).Draw(4, 11); }, Pitch, {"The 1 and 2 pitch ..."}},
    {"RunnersGoingOnAFullCountWithTwoOut", [](CGame& g) {
         FullCount(g);
         g.m_outs = 2;
         // The same player on both bases will do, because the line for several runners names
         // nobody and takes no name draw.
         g.m_runner1 = g.m_batter;
         g.m_runner2 = g.m_batter;
     },
     [](CScriptedDraws& d) { d.Coin(false).Coin(true).Coin(false).Draw(1, 2).Draw(4, 11); }, Pitch,
     {"The 3 and 2 pitch ...", "the runners are going ..."}},
    {"RunnerOnFirstGoingWithThirdOccupied", [](CGame& g) {
         FullCount(g);
         g.m_outs = 2;
         // Somebody other than the man on first, so that the name in "Al Bat is going ..." proves
         // which runner is meant. Naming him costs the extra draw of 10 at the end.
         g.m_runner1 = g.m_batter;
         g.m_runner3 = g.m_pitcher;
     },
     [](CScriptedDraws& d) { d.Coin(false).Coin(true).Coin(false).Draw(1, 2).Draw(4, 11).Draw(5, 10); }, Pitch,
     {"The 3 and 2 pitch ...", "Al Bat is going ..."}},
    {"Balk", [](CGame& g) { g.m_runner1 = g.m_batter; },
     [](CScriptedDraws& d) { d.Coin(false).Coin(false).Draw(1, 2).Draw(4, 11).Draw(2, 3).Draw(5, 10).Coin(false); },
     [](CGame& g) { g.ShowCommentary(390000); },
     {"The count is 1 and 2 ...", "Pete Arm winds and deals ...", "hey, the ump called a balk !"}},
};
INSTANTIATE_TEST_SUITE_P(Pitches, Commentary, ::testing::ValuesIn(kPitches), CommentCaseName);

// Code 0 tells the whole strikeout, beginning with the pitch, so these scripts must include the
// pitch's draws.
void Strikeout(CGame& g) { g.ShowCommentary(0); }
// Has the strikeout told as a called third strike; left alone, it is told as a swinging one.
void Looking(CGame& g) { g.m_strikeoutWording = 1; }
// Enough by itself for a called strike followed by the quarrel; m_strikeoutWording needn't be set
// as well.
void Ejected(CGame& g) { g.m_batterEjected = 1; }
// Appends the four draws of a quiet pitch to whatever is scripted already. Quiet(d.Coin(true))
// therefore puts one coin ahead of the pitch, which is where called strikeouts flip theirs.
CScriptedDraws& Quiet(CScriptedDraws& d) { return WatchedPbpFixture::QuietPitch(d); }
constexpr const char* kPitchLine = "The 1 and 2 pitch ...";

// After the pitch a swinging strikeout draws from 10: 1 tells a miss, 7 goes through the swing
// phrase, 10 is a checked swing. Its closing line is picked last, from 5, after the name draw;
// NothingButAir spends that draw although "Arm strikes him out ..." doesn't show the batter's
// name. A called strike draws the location from 100 and then the closing line from 6, before the
// name. In the ejections the last draw of 10 decides: 1 slams into the umpire and adds an
// exclamation, 2 exchanges words and adds none.
const CCommentCase kStrikeouts[] = {
    {"SwingsAndMisses", nullptr,
     [](CScriptedDraws& d) { Quiet(d).Draw(1, 10).Draw(1, 4).Draw(1, 4).Coin(true).Draw(5, 10).Draw(1, 5); }, Strikeout,
     {kPitchLine, "he swings and misses !", "and Al Bat goes down swinging ..."}},
    {"NothingButAir", nullptr,
     [](CScriptedDraws& d) {
         Quiet(d).Draw(7, 10).Coin(false).Coin(true).Coin(true).Coin(false).Draw(5, 10).Draw(4, 5);
     },
     Strikeout, {kPitchLine, "swung on ...", "nothing but air !", "Arm strikes him out ..."}},
    {"CheckedSwingNamesHimThenSaysHe", nullptr,
     [](CScriptedDraws& d) { Quiet(d).Draw(10, 10).Draw(2, 4).Draw(5, 10).Draw(2, 3).Coin(true).Draw(1, 5); },
     Strikeout, {kPitchLine, "Al Bat checks his swing ...", "but the ump says he went to far.", "and he goes down swinging ..."}},
    {"CalledOnTheCornerWithoutComplaint", Looking,
     [](CScriptedDraws& d) { Quiet(d.Coin(true)).Draw(1, 100).Draw(5, 6).Draw(5, 10).Draw(2, 10); }, Strikeout,
     {kPitchLine, "he sends a strike on the outside corner ...", "and Al Bat heads back to the dugout ..."}},
    {"CalledWithAComplaint", Looking,
     [](CScriptedDraws& d) { Quiet(d.Coin(true)).Draw(30, 100).Draw(4, 6).Draw(5, 10).Draw(1, 10).Coin(false); },
     Strikeout,
     {kPitchLine, "he paints the outside corner ...", "and Pete Arm strikes him out looking ...",
      "Oh, he yells some words at the ump ...", "But the man in blue just turns his back."}},
    {"EjectedSlammingIntoTheUmp", Ejected,
     [](CScriptedDraws& d) {
         Quiet(d.Coin(false)).Draw(95, 100).Draw(1, 6).Draw(5, 10).Draw(5, 10).Coin(true).Draw(5, 10).Draw(1, 10).Draw(2, 5);
     },
     Strikeout,
     {kPitchLine, "right in there ...", "Al Bat goes down looking ...", "he did not like that call at all.",
      "But Al Bat is really angry ...", "he gets into the face of the ump ...", "He slams into him ...",
      "and gets ejected immediately !!!", "WOW !"}},
    {"EjectedAfterWords", Ejected,
     [](CScriptedDraws& d) {
         Quiet(d.Coin(true)).Draw(50, 100).Draw(6, 6).Draw(5, 10).Draw(5, 10).Coin(true).Draw(5, 10).Draw(2, 10);
     },
     Strikeout,
     {kPitchLine, "he sends a strike on the inside corner ...", "Al Bat was fooled by that pitch ...", "he did not like that call at all.",
      "But Al Bat is really angry ...", "he gets into the face of the ump ...", "they exchange words ...",
      "and he gets ejected !", "Boy, he must have saying something real ugly !"}},
};
INSTANTIATE_TEST_SUITE_P(Strikeouts, Commentary, ::testing::ValuesIn(kStrikeouts), CommentCaseName);

// Calls the count remark directly, so these scripts hold no pitch draws.
void Count(CGame& g) { g.CommentStrikeoutCount(); }
// Sets the strikeouts before the current one, and the remark adds one: PitcherKs(5) is told as
// number 6. The lambda captures the value by copy because it runs long after this function has
// returned.
std::function<void(CGame&)> PitcherKs(int before) {
    return [before](CGame& g) { g.m_pitcher->m_pitGame.m_strikeouts = uint16_t(before); };
}
// Counted in the same way for the batter: BatterKs(2) is told as three times.
std::function<void(CGame&)> BatterKs(int before) {
    return [before](CGame& g) { g.m_batter->m_batGame.m_strikeouts = uint16_t(before); };
}

// Unlike the game totals, m_strikeoutsThisInning already includes the current strikeout: 3 tells
// the side and 4 doesn't. For the pitcher's total a coin is flipped from the sixth on in these
// cases. It decides at 6, but at 9 the remark comes even on tails, and the coin must still be
// scripted. A draw of 3 picks the sentence; the first two take a name draw, the third doesn't. The
// fixture's exhibition flag keeps record remarks out of this table.
const CCommentCase kStrikeoutCounts[] = {
    {"TheSide", [](CGame& g) { g.m_strikeoutsThisInning = 3; }, [](CScriptedDraws& d) { d.Draw(5, 10); }, Count,
     {"Pete Arm strikes out the side !"}},
    {"FourthOfTheHalfIsNoSide", [](CGame& g) { g.m_strikeoutsThisInning = 4; }, [](CScriptedDraws&) {}, Count, {}},
    {"SixOnHeads", PitcherKs(5), [](CScriptedDraws& d) { d.Coin(true).Draw(2, 3).Draw(5, 10); }, Count,
     {"That`s K number 6 for Pete Arm."}},
    {"SixOnTails", PitcherKs(5), [](CScriptedDraws& d) { d.Coin(false); }, Count, {}},
    {"NineAlways", PitcherKs(8), [](CScriptedDraws& d) { d.Coin(false).Draw(3, 3); }, Count,
     {"Pete Arm has fanned 9 men today."}},
    {"ElevenExclaims", PitcherKs(10), [](CScriptedDraws& d) { d.Coin(true).Draw(1, 3).Draw(1, 10).Draw(3, 5); }, Count,
     {"Pete has struck out 11 today.", "My, oh my !"}},
    {"HatTrick", BatterKs(2), [](CScriptedDraws&) {}, Count, {"Bat has struck out three times ...", "that`s the hat-trick !"}},
    {"GoldenSombrero", BatterKs(3), [](CScriptedDraws& d) { d.Draw(5, 10).Coin(true).Draw(5, 5); }, Count,
     {"Al Bat has struck out four times ...", "that`s the golden sombrero !", "Oh Man !"}},
    {"PlatinumSombrero", BatterKs(4), [](CScriptedDraws&) {}, Count,
     {"Bat has struck out five times ...", "that`s the platinum sombrero ! Unbelieveable !!"}},
    {"SixthStrikeoutSaysNothing", BatterKs(5), [](CScriptedDraws&) {}, Count, {}},
};
INSTANTIATE_TEST_SUITE_P(StrikeoutCounts, Commentary, ::testing::ValuesIn(kStrikeoutCounts), CommentCaseName);

// A counting game for the record remarks: the club's season record at 30 held by somebody else,
// the league's at 40, the rookie and single-game records out of reach.
void RecordWithinReach(CGame& g) {
    // The fixture sets up an exhibition, for which no records are announced.
    g.m_exhibition = 0;
    // As with the game totals, the current strikeout is added to this: 29 becomes 30, level with
    // the club record set below.
    g.m_pitcher->m_pitSeason.m_strikeouts = 29;
    g.m_pitcher->m_pitSeason.m_inningsPitched = 100;
    CRecordBook& book = *g.m_recordBook;
    // Taken from the fielding side, since the record in question is the pitcher's.
    const CTeamRecord& club = g.Team(g.m_fieldingSide)->m_record;
    *book.TeamEntry(club.m_teamNumber, 31) = CRecordEntry{};
    book.TeamEntry(club.m_teamNumber, 31)->m_value = 30;
    // An id meant to differ from the pitcher's, as a pitcher who holds the record already gets no
    // remark.
    book.TeamEntry(club.m_teamNumber, 31)->m_playerId = 999;
    // Ten above what the pitcher reaches, so only the club's line is told unless a case raises his
    // total.
    book.LeagueEntry(club.m_subLeague, 31)->m_value = 40;
    // This value and the next are high enough that neither record adds a line of its own.
    book.LeagueEntry(club.m_subLeague, 32)->m_value = 500;
    book.LeagueEntry(club.m_subLeague, 33)->m_value = 30;
}

// Reaching the club's 30 is enough for the announcement. The last three cases keep the same
// numbers and change one condition each, so their silence comes from that condition alone. Both
// record lines share a single exclamation draw at the end.
const CCommentCase kStrikeoutRecords[] = {
    {"TyingTheClubRecordIsANewRecord", RecordWithinReach, [](CScriptedDraws& d) { d.Draw(1, 5); }, Count,
     {"He has set a new team record for K's in a season !!", "Holy Cow !!"}},
    {"TheHolderIsNotAnnouncedAgain", [](CGame& g) {
         RecordWithinReach(g);
         // Only the holder's id changes; the totals are still 30 against 30.
         g.m_recordBook->TeamEntry(g.Team(g.m_fieldingSide)->m_record.m_teamNumber, 31)->m_playerId = g.m_pitcher->m_playerId;
     },
     [](CScriptedDraws&) {}, Count, {}},
    {"AlsoTheLeagueRecord", [](CGame& g) {
         RecordWithinReach(g);
         // Becomes 41 with the current strikeout, which passes both the club's 30 and the league's
         // 40.
         g.m_pitcher->m_pitSeason.m_strikeouts = 40;
     },
     [](CScriptedDraws& d) { d.Draw(2, 5); }, Count,
     {"He has set a new team record for K's in a season !!", "That's even a new league record !!!", "WOW !"}},
    {"NoneInAnExhibition", [](CGame& g) {
         RecordWithinReach(g);
         // Has to follow RecordWithinReach, which sets the flag to 0.
         g.m_exhibition = 1;
     },
     [](CScriptedDraws&) {}, Count, {}},
    {"NoneInThePostseason", [](CGame& g) {
         RecordWithinReach(g);
         g_league->m_inPostseason = 1;
     },
     [](CScriptedDraws&) {}, Count, {}},
    {"NoneOnTheAllStarDay", [](CGame& g) {
         RecordWithinReach(g);
         // Tied to the current day, so the case holds whatever day the fixture starts on.
         g_league->m_allStarDay = g_league->m_currentDay;
     },
     [](CScriptedDraws&) {}, Count, {}},
};
INSTANTIATE_TEST_SUITE_P(StrikeoutRecords, Commentary, ::testing::ValuesIn(kStrikeoutRecords), CommentCaseName);

// The type is 1 and the last digit is the kind: 0 a plain walk, 1 intentional, 2 hit by pitch, 3
// catcher's interference.
void Walk(int kind, CGame& g) { g.ShowCommentary(10000 + kind); }
void PlainWalk(CGame& g) { Walk(0, g); }
// Walks before this one; the remark adds the current walk, so 5 is told as number 6.
std::function<void(CGame&)> WalksBefore(int before) {
    return [before](CGame& g) { g.m_pitcher->m_pitGame.m_walks = uint8_t(before); };
}
// The pitch, a near miss ("he just misses the outside corner ..."), no "ball four", "Arm lost him.".
CScriptedDraws& NearMissWalk(CScriptedDraws& d) {
    // Common opening of the walk-count cases. What they script after it belongs to the count
    // remark alone, so a failure there points at the count and not at the walk.
    return Quiet(d).Draw(9, 15).Draw(1, 100).Draw(1, 2).Coin(false).Draw(1, 6);
}
// Has to stay above kWalks: WithCount copies these lines while that table is being initialised,
// and objects in one source file are initialised in the order of their definitions.
const Lines kNearMissWalk = {kPitchLine, "he just misses the outside corner ...", "Arm lost him."};
// Works on a copy, leaving the shared lines unchanged. The exclamation is fixed to "Holy Cow !!",
// so a case that asks for it must end its script with Draw(1, 5).
Lines WithCount(const char* line, bool exclaim = false) {
    Lines lines = kNearMissWalk;
    lines.push_back(line);
    if (exclaim) lines.push_back("Holy Cow !!");
    return lines;
}

// An intentional walk has no pitch, hence its single draw. Interference runs through the swing
// phrase, whose fourth flip gives "a swing ...". In a plain walk the coin before the last draw
// decides whether ball four is announced. Four earlier walks flip no count coin, five leave the
// remark to it, seven tell it even on tails and nine add an exclamation. Only the third count
// sentence takes a name draw here, the reverse of the strikeout count. In "won\xB4t" the escape
// ends before the t, which isn't a hexadecimal digit.
const CCommentCase kWalks[] = {
    {"Intentional", nullptr, [](CScriptedDraws& d) { d.Draw(3, 3); }, [](CGame& g) { Walk(1, g); },
     {"Looks like as if Bat won\xB4t get a chance to swing ...", "Intentional walk."}},
    {"HitByPitch", nullptr, [](CScriptedDraws& d) { Quiet(d).Coin(false); }, [](CGame& g) { Walk(2, g); },
     {kPitchLine, "it got a piece of him !!", "Bat trots down to first."}},
    {"Interference", nullptr, [](CScriptedDraws& d) { Quiet(d).Coin(false).Coin(false).Coin(false).Coin(true); },
     [](CGame& g) { Walk(3, g); },
     {kPitchLine, "a swing ...", "Fouled off ...", "wait a minute, the ump signals ...",
      "Catchers interference. WOW, that is a rare play."}},
    {"CheckedSwing", nullptr, [](CScriptedDraws& d) { Quiet(d).Draw(15, 15).Draw(4, 4).Draw(3, 3).Coin(true).Draw(4, 6); },
     PlainWalk,
     {kPitchLine, "Al checks his swing ...", "and the ump calls a ball.", "That is ball four.", "Bat takes his base."}},
    {"MissedByLocation", nullptr, [](CScriptedDraws& d) { Quiet(d).Draw(3, 15).Draw(100, 100).Draw(3, 3).Coin(false).Draw(6, 6); },
     PlainWalk, {kPitchLine, "the pitch is too high ...", "Bat trots down to first."}},
    {"FourBeforeNoCount", WalksBefore(4), NearMissWalk, PlainWalk, kNearMissWalk},
    {"FiveBeforeCountOnHeads", WalksBefore(5), [](CScriptedDraws& d) { NearMissWalk(d).Coin(true).Draw(2, 3); }, PlainWalk,
     WithCount("That`s BB number 6 for Pete.")},
    {"FiveBeforeNoCountOnTails", WalksBefore(5), [](CScriptedDraws& d) { NearMissWalk(d).Coin(false); }, PlainWalk,
     kNearMissWalk},
    {"SevenBeforeAlwaysCounted", WalksBefore(7), [](CScriptedDraws& d) { NearMissWalk(d).Coin(false).Draw(1, 3); },
     PlainWalk, WithCount("Pete Arm has walked 8 today.")},
    {"NineBeforeExclaims", WalksBefore(9), [](CScriptedDraws& d) { NearMissWalk(d).Coin(true).Draw(3, 3).Draw(5, 10).Draw(1, 5); },
     PlainWalk, WithCount("Pete Arm has walked 10 men today.", true)},
};
INSTANTIATE_TEST_SUITE_P(Walks, Commentary, ::testing::ValuesIn(kWalks), CommentCaseName);

// The first batter of a half-inning: the pitch introduces him, and his walk is a leadoff walk.
TEST_F(WatchedPbpFixture, ALeadoffWalkIsToldAsOne) {
    CGame& g = G();
    // With the fixture's empty bases this makes him the first batter of the half-inning. It also
    // brings in the leadoff coin after the walk line; the table's walks, told with one out, don't
    // flip it.
    g.m_outs = 0;
    const int slot = g.m_battingOrderSlot[g.m_battingSide];
    // The introduction takes the position from the batting order entry of the current slot, which
    // yields the "C" in "C Al Bat.".
    g.Team(g.m_battingSide)->m_battingOrder[slot].m_position = POS_C;
    {
        CScriptedDraws d;
        d.Coin(false);                                        // the introduction's coin
        d.Draw(1, 6).Coin(true).Coin(false).Draw(1, 2);       // leading off, no number, "C"
        d.Coin(true).Coin(false).Draw(1, 2).Draw(4, 11);      // outs and count
        d.Draw(1, 15).Draw(20, 100).Draw(2, 3).Coin(false);  // "it`s way outside ..."
        d.Draw(2, 6).Coin(true);                              // the walk line drawn, then the leadoff's
        g.ShowCommentary(10000);
        EXPECT_TRUE(d.AllUsed());
    }
    // The walk line picked by 2 of 6 doesn't appear: the true coin after it puts the leadoff line
    // in its place. The draw is spent all the same and must stay in the script.
    EXPECT_EQ(PanelLines(), (Lines{"Leading off for Club1 ...", "C Al Bat.", kPitchLine, "it`s way outside ...",
                                   "Bat takes a leadoff-walk."}));
}

}  // namespace
