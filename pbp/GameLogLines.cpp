// The scoring lines of the game log, one operation per event type, written under the heading of
// the batter who is up. The texts are the scorer's own, misspellings included ("argueing",
// "Catchers", "fielders", "SAVE" and "save"); nothing here is random.
#include <string_view>

#include "core/Helpers.h"
#include "game/Game.h"
#include "model/Team.h"

namespace {

using namespace std::string_view_literals;

// Indexed by the looking flag in LogStrikeout: false is 0, swinging, and true is 1, looking.
// kDoubles and kInfieldFlies are indexed by a bool in the same way, so the order of their two
// entries matters.
constexpr CLogWord<32> kStrikeouts[] = {"Strikes out swinging.", "Strikes out looking."};
constexpr CLogWord<32> kDoubles[] = {"DOUBLES ", "GROUND RULE DOUBLE "};
constexpr CLogWord<16> kInfieldFlies[] = {"Popped out to ", "Lines out to "};
// The index is the fourth event digit, 0 to 3, so the order of the texts is part of the event
// coding.
constexpr CLogWord<32> kWalkLines[] = {"Base on balls.", "Intentional walk.", "Hit by pitch.", "Catchers interference."};
// The index is the number of runners on base. The batter scores too, so 2 runners give entry 2,
// the 3-run text.
constexpr CLogWord<32> kHomeRunKinds[] = {"SOLO HOMERUN", "2-RUN HOMERUN", "3-RUN HOMERUN", "GRAND SLAM HOMERUN"};
constexpr CLogWord<16> kRunnerAdvances[] = {" to second.", " to third.", " scores."};
// Read with the same index as kStretchBases, so the two tables must stay in step. The first entry
// gives no reason because a batter put out at first was not stretching a hit.
constexpr std::string_view kStretchEndings[] = {
    " !", " while trying to stretch a single into a double.", " while trying to stretch a double into a triple."};
constexpr std::string_view kStretchBases[] = {" thrown out at first by ", " thrown out at second by ",
                                         " thrown out at third by "};
constexpr std::string_view kSqueezes[] = {"SQUEEZE BUNT, runner SAFE at home !", "SQUEEZE BUNT, runner out at home !",
                                     "SQUEEZE BUNT MISSED, runner out at home !"};
// The fielder who completes the play, in scoring numbers: first event digit 1, 2 or 3 gives 3, 4
// or 5.
constexpr std::string_view kFlyDoublePlays[] = {"-3 !", "-4 !", "-5 !"};

// The pitcher and the catcher count as infielders here. A position outside 1..9 is neither
// infielder nor outfielder, and the methods that test both then write no line.
bool IsInfielder(int position) { return position >= 1 && position <= 6; }
bool IsOutfielder(int position) { return position >= 7 && position <= 9; }

}  // namespace

// A position outside 1..9 gives an empty text, so the sentence around it is still written, without
// the name.
CLogSpan<32> CGame::LoggedFielder() const { return FielderName(m_fielderPos); }

void CGame::LogStrikeout() {
    // An ejected batter argued the call, so his strikeout is logged as looking whatever the
    // wording flag says. Otherwise the ejection line below would not fit the first line.
    const bool looking = m_strikeoutWording || m_batterEjected;
    LogEvent(kStrikeouts[looking]);
    if (m_batterEjected) LogEvent("He gets ejected for argueing the call.");
}

// A digit above 3 falls back to the plain base on balls, which keeps the index inside the table.
void CGame::LogWalk() { LogEvent(kWalkLines[m_eventDigit4 <= 3 ? m_eventDigit4 : 0]); }

// The first event digit tells how the hit was made: 1 on the ground, 2 in the air, 3 an infield
// hit without direction. With another digit nothing is written.
void CGame::LogSingle() {
    if (m_eventDigit1 == 1) LogEvent("SINGLES ", GroundDirectionText());
    if (m_eventDigit1 == 2) LogEvent("SINGLES ", HitDirectionText());
    if (m_eventDigit1 == 3) LogEvent("Reaches on INFIELD-HIT.");
}

void CGame::LogDouble() {
    const bool downTheLine = m_eventDigit1 == 2;
    // A double down the line has its side in the second digit. The direction has to be stored
    // before HitDirectionText reads it: 1 is the left field line, 7 the right field line. The
    // member keeps this value after the line is logged.
    if (downTheLine) m_hitDirection = m_eventDigit2 == 1 ? 1 : 7;
    // A ball down the line is never worded as a ground rule double, whatever the hit kind.
    const bool groundRule = !downTheLine && m_hitQuality != 9 && m_hitKind == 4;
    LogEvent(kDoubles[groundRule], HitDirectionText());
}

void CGame::LogTriple() {
    // Same rule as in LogDouble: the side of the line replaces the stored direction before the
    // text is read.
    if (m_eventDigit1 == 2) m_hitDirection = m_eventDigit2 == 1 ? 1 : 7;
    LogEvent("TRIPLES ", HitDirectionText());
}

void CGame::LogHomeRun() {
    // Depth 3 selects the "deep" texts, so it must be set before HitDirectionText is called.
    // Direction 4 then reads "to deep center field.", while the texts without a depth word, such
    // as the two lines, stay as they are. The depth stays changed afterwards.
    m_ballDepth = 3;
    LogEvent(kHomeRunKinds[RunnersOnBase()], " ", HitDirectionText(), " (", CLogNumber{m_homeRunFeet}, "feet)");
}

void CGame::LogGroundOut() {
    // Digit 2 is the play at the plate: the runner from third is out and the fielder named is
    // fixed as the catcher, so m_fielderPos is not used.
    if (m_eventDigit4 == 2)
        LogEvent("Hits into fielders choice to the catcher, ", LoggedLastName(m_runner3), " out at home.");
    else
        LogEvent("Grounds out to ", LoggedFielder(), ".");
}

// Infielders are named, outfielders are not: for them the direction tells where the ball went.
// That text brings its own full stop, so none is added.
void CGame::LogFlyOut() {
    if (IsInfielder(m_fielderPos))
        LogEvent(kInfieldFlies[m_hitQuality == 9], LoggedFielder(), ".");
    else if (IsOutfielder(m_fielderPos))
        LogEvent("Flies out ", HitDirectionText());
}

void CGame::LogRunnerAdvance() {
    // The range test protects the table index; another digit writes nothing.
    if (m_eventDigit1 >= 1 && m_eventDigit1 <= 3)
        LogEvent(LoggedLastName(m_eventRunner), kRunnerAdvances[m_eventDigit1 - 1]);
}

// The fourth digit picks the play. With fielder 5, digit 1 gives "5-3-2 ." and digit 2 gives "U5
// !", where U is the scorer's mark for unassisted. From 3 on, the second fielder is put between
// the first and the 3. Digit 0 writes nothing.
void CGame::LogTriplePlay() {
    const CLogNumber pos{m_fielderPos};
    if (m_eventDigit4 == 1) LogEvent("Grounded into TRIPLE play, ", pos, "-3-2 .");
    if (m_eventDigit4 == 2) LogEvent("Lines into TRIPLE play, U", pos, " !");
    if (m_eventDigit4 >= 3) LogEvent("Flies into TRIPLE play, ", pos, "-", CLogNumber{m_fielderPos2}, "-3 !");
}

// With fielders 6 and 4, digit 0 gives "6-4-3 ."; digits 1 and 2 share the unassisted form "U6-3
// .", and 3 goes by way of the catcher, "6-2-3 .". A higher digit writes nothing.
void CGame::LogDoublePlay() {
    const CLogNumber pos{m_fielderPos};
    if (m_eventDigit4 == 0) LogEvent("Grounded into double play, ", pos, "-", CLogNumber{m_fielderPos2}, "-3 .");
    if (m_eventDigit4 == 1 || m_eventDigit4 == 2) LogEvent("Grounded into double play, U", pos, "-3 .");
    if (m_eventDigit4 == 3) LogEvent("Grounded into double play, ", pos, "-2-3 .");
}

// The common sentence of the force plays. The place must begin with a space and end with the full
// stop, since it is joined directly to the runner's name.
void CGame::LogForce(const CPlayer* runner, std::string_view where) {
    LogEvent("Grounds into fielders choice to ", LoggedFielder(), ", ", LoggedLastName(runner), where);
}

void CGame::LogForceAtSecond() { LogForce(m_runner1, " out at 2nd base."); }
// The try begun at third (170040) puts out the runner from second there, the one begun at home
// with the bases loaded (170050) the runner from third; every other the runner from first.
void CGame::LogDoublePlayTry() {
    if (m_eventDigit3 == 4) return LogForceAtThird();
    if (m_eventDigit3 == 5) return LogForceAtHome();
    LogForce(m_runner1, " out at 2nd base.");
}
void CGame::LogForceAtThird() { LogForce(m_runner2, " out at 3rd base."); }
void CGame::LogForceAtHome() { LogForce(m_runner3, " out at home."); }

void CGame::LogRunnerHitByBall() {
    // Digit 0 means the runner from second was hit by the ball, any other digit the runner from
    // first.
    const CPlayer* runner = m_eventDigit4 == 0 ? m_runner2 : m_runner1;
    LogEvent(LoggedLastName(runner), " called out for being hit with the batted ball !");
}

// Three digits work together: the fourth is the base (0 home, else third), the third is 1 for a
// tag-up, and the first is the outcome (0 no throw, 1 safe, 2 out). So 0, 1 and 2 in that order
// give the tag-up at third, the throw home and the out at home, as three lines.
void CGame::LogRunnerToThirdOrHome() {
    const CLogSpan<32> runner = LoggedLastName(m_eventRunner);
    const CLogSpan<32> thrower = LoggedLastName(FielderAt(m_fielderPos));
    const bool tagUp = m_eventDigit3 == 1;
    if (m_eventDigit4 == 0) {
        // The sv suffix makes both branches a string_view that keeps its length; plain literals of
        // different lengths would decay to pointers.
        LogEvent(runner, tagUp ? " tags up at third ..."sv : " tries to score ..."sv);
        if (m_eventDigit1 == 0) LogEvent("He scores without a throw.");
        if (m_eventDigit1 == 1 || m_eventDigit1 == 2) LogEvent(thrower, " throws home ...");
        if (m_eventDigit1 == 1) LogEvent(runner, " scores !");
        if (m_eventDigit1 == 2) LogEvent(runner, " is out at home !");
        // Ends the play at home here, so that the lines for third base do not follow it.
        return;
    }
    LogEvent(runner, tagUp ? " tags up at second ..."sv : " tries to advance to third ..."sv);
    if (m_eventDigit1 == 0) LogEvent("He reaches third base safely without a throw.");
    if (m_eventDigit1 == 1 || m_eventDigit1 == 2) LogEvent(thrower, " throws to third ...");
    if (m_eventDigit1 == 1) LogEvent("SAVE at third base.");
    if (m_eventDigit1 == 2) LogEvent("OUT at third base.");
}

void CGame::LogBatterStretch() {
    // Both tables are indexed by this digit less 1, so the test must come before the line is
    // built.
    if (m_eventDigit1 < 1 || m_eventDigit1 > 3) return;
    LogEvent(LoggedLastName(m_batter), kStretchBases[m_eventDigit1 - 1], LoggedFielder(), kStretchEndings[m_eventDigit1 - 1]);
}

// The event's runner scores in either case; the fourth digit decides only what became of the
// runner from first, safe at second for 1 and thrown out otherwise.
void CGame::LogRunnerToSecond() {
    LogEvent(LoggedLastName(m_eventRunner), " scores.");
    LogEvent(LoggedLastName(m_runner1), m_eventDigit4 == 1 ? " to second."sv : " thrown out at second."sv);
}

void CGame::LogThrowingError() {
    // The fielding error is tested first, so the fourth digit counts only for throwing errors: 1
    // leaves the batter at first, anything else puts him on second.
    if (m_eventDigit1 == 1)
        LogEvent("Reaches on a fielding error by ", LoggedFielder(), ".");
    else if (m_eventDigit4 == 1)
        LogEvent("Reaches on a throwing error by ", LoggedFielder(), ".");
    else
        LogEvent("Reaches second base on a throwing error by ", LoggedFielder(), ".");
}

void CGame::LogFieldingError() {
    LogEvent(m_eventDigit1 == 0 ? "Reaches base on an error by "sv : "Reaches second base on an error by "sv, LoggedFielder(), ".");
}

void CGame::LogErrorOnThrowHome() {
    LogEvent(m_eventDigit4 == 4 ? "Throwing error to home by "sv : "Throwing error to third by "sv, LoggedFielder(), ".");
}

// A steal of second or third: the steal or the caught stealing, and the catcher's throw that got
// away when the runner went on.
void CGame::LogSteal(std::string_view stole, std::string_view caught, std::string_view throwAway) {
    // First digit 0 means there is nothing to report, even if the fourth digit is set.
    if (m_eventDigit1 == 0) return;
    const CLogSpan<32> runner = LoggedLastName(m_eventRunner);
    // Tested before the outcome digit: when the throw got away the steal is logged as made, even
    // with a first digit of 2. The throwAway text is a whole line of its own, while the other two
    // follow the runner's name and so begin with a space.
    if (m_eventDigit4 == 1) {
        LogEvent(runner, stole);
        LogEvent(throwAway);
    } else if (m_eventDigit1 == 1) {
        LogEvent(runner, stole);
    } else if (m_eventDigit1 == 2) {
        LogEvent(runner, caught);
    }
}

void CGame::LogStealSecond() {
    LogSteal(" steals second.", " caught stealing at second.", "Throwing error by the catcher, runner to third.");
}

void CGame::LogStealThird() {
    LogSteal(" steals third.", " caught stealing at third.", "Throwing error by the catcher, runner scores.");
    // On a double steal the runner from first gets his own line. The first digit is tested again
    // because the early return in LogSteal leaves only that method.
    if (m_eventDigit1 != 0 && m_eventDigit3 == 1) LogEvent(LoggedLastName(m_runner1), " steals second.");
}

// For an infielder the fourth digit picks the form; at 0 the first digit selects the fixed U3 or
// U5 instead of m_fielderPos. For an outfielder the fourth digit is ignored and the first names
// the man at the base: fielder 8 with digit 2 gives "8-4 !".
void CGame::LogLineDriveDoublePlay() {
    if (IsInfielder(m_fielderPos)) {
        if (m_eventDigit4 == 0 && m_eventDigit1 == 1) LogEvent("Lines into double play, U3 !");
        if (m_eventDigit4 == 0 && m_eventDigit1 == 3) LogEvent("Lines into double play, U5 !");
        if (m_eventDigit4 == 1) LogEvent("Lines into double play at second base !");
        if (m_eventDigit4 == 2) LogEvent("Lines into double play, U", CLogNumber{m_fielderPos}, " !");
    } else if (IsOutfielder(m_fielderPos) && m_eventDigit1 >= 1 && m_eventDigit1 <= 3) {
        LogEvent("Flies into double play, ", CLogNumber{m_fielderPos}, kFlyDoublePlays[m_eventDigit1 - 1]);
    }
}

void CGame::LogBuntSingleOrSacrifice() {
    LogEvent(m_eventDigit3 == 0 ? "SAC BUNT."sv : "BUNT SINGLE."sv);
    // Digit 0 moves the runner from first, 1 the runner from second, 2 both, with the lead runner
    // written first.
    if (m_eventDigit4 == 1 || m_eventDigit4 == 2) LogEvent(LoggedLastName(m_runner2), " advances to third.");
    if (m_eventDigit4 == 0 || m_eventDigit4 == 2) LogEvent(LoggedLastName(m_runner1), " advances to second.");
}

void CGame::LogBuntFieldersChoice() {
    if (m_eventDigit4 == 0) {
        LogEvent("Bunted into fielders choice, ", LoggedLastName(m_runner1), " out at second.");
        return;
    }
    // Digits other than 0 put out the lead runner at third; 2 adds that the runner from first
    // reached second.
    LogEvent("Bunted into fielders choice, ", LoggedLastName(m_runner2), " out at third.");
    if (m_eventDigit4 == 2) LogEvent(LoggedLastName(m_runner1), " save at second.");
}

void CGame::LogBuntOut() {
    if (m_eventDigit4 == 0) LogEvent("BUNT SINGLE.");
    if (m_eventDigit4 == 1) LogEvent("Grounded out to ", LoggedFielder(), " via a bunt.");
}

void CGame::LogSqueeze() {
    // The test keeps the index inside the three texts; a higher digit writes nothing.
    if (m_eventDigit4 <= 2) LogEvent(kSqueezes[m_eventDigit4]);
}

void CGame::LogRunnerCaught() { LogEvent("HIT&RUN missed, runner out at home !"); }
void CGame::LogWildPitch() { LogEvent("Wild pitch."); }
void CGame::LogPassedBall() { LogEvent("Passed ball."); }

// The digits in use are 1, 3 and 5; the last two are the same runner and base and differ only in
// the catcher making the play.
void CGame::LogPickoff() {
    if (m_eventDigit1 == 1) LogEvent(LoggedLastName(m_runner1), " picked off at first base.");
    if (m_eventDigit1 == 3) LogEvent(LoggedLastName(m_runner2), " picked off at second base.");
    if (m_eventDigit1 == 5) LogEvent(LoggedLastName(m_runner2), " picked off at second base by the catcher.");
}

// m_pitcher must already be the new man when this is called. Besides writing the line, it clears
// m_panelActive, so it changes game state as well.
void CGame::LogPitchingChange() {
    LogEvent("New pitcher : ", LoggedFullName(m_pitcher), ".");
    m_panelActive = 0;
}

void CGame::LogNewFielder() {
    int position = 0;
    const CPlayer* player = AnnouncedPlayer(&position);
    // A new pitcher is left out here because his line is worded by LogPitchingChange.
    // AnnouncedPlayer hands back the position through the pointer and may return no player, in
    // which case nothing is written.
    if (!player || position == POS_P) return;
    LogEvent("New ", CLogNames::Position(position), " : ", LoggedFullName(player), ".");
}

void CGame::LogInjury() {
    if (m_injuredPlayer) LogEvent(LoggedFullName(m_injuredPlayer), " was injured.");
}
