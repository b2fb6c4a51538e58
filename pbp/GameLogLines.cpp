// The scoring lines of the game log, one operation per event type, written under the heading of
// the batter who is up. The texts are the scorer's own, misspellings included ("argueing",
// "Catchers", "fielders", "SAVE" and "save"); nothing here is random.
#include <string_view>

#include "core/Helpers.h"
#include "game/Game.h"
#include "model/Team.h"

namespace {

using namespace std::string_view_literals;

constexpr CLogWord<32> kWalkLines[] = {"Base on balls.", "Intentional walk.", "Hit by pitch.", "Catchers interference."};
constexpr CLogWord<32> kHomeRunKinds[] = {"SOLO HOMERUN", "2-RUN HOMERUN", "3-RUN HOMERUN", "GRAND SLAM HOMERUN"};
constexpr CLogWord<16> kRunnerAdvances[] = {" to second.", " to third.", " scores."};
constexpr std::string_view kStretchEndings[] = {
    " !", " while trying to stretch a single into a double.", " while trying to stretch a double into a triple."};
constexpr std::string_view kStretchBases[] = {" thrown out at first by ", " thrown out at second by ",
                                         " thrown out at third by "};
constexpr std::string_view kSqueezes[] = {"SQUEEZE BUNT, runner SAFE at home !", "SQUEEZE BUNT, runner out at home !",
                                     "SQUEEZE BUNT MISSED, runner out at home !"};
constexpr std::string_view kFlyDoublePlays[] = {"-3 !", "-4 !", "-5 !"};

bool IsInfielder(int position) { return position >= 1 && position <= 6; }
bool IsOutfielder(int position) { return position >= 7 && position <= 9; }

}  // namespace

CLogSpan<32> CGame::LoggedFielder() const { return FielderName(m_fielderPos); }

void CGame::LogStrikeout() {
    LogEventLine() << (m_strikeoutWording || m_batterEjected ? "Strikes out looking."sv : "Strikes out swinging."sv);
    if (m_batterEjected) LogEventLine() << "He gets ejected for argueing the call.";
}

void CGame::LogWalk() { LogEventLine() << kWalkLines[m_eventDigit4 <= 3 ? m_eventDigit4 : 0]; }

void CGame::LogSingle() {
    if (m_eventDigit1 == 1) LogEventLine() << "SINGLES " << GroundDirectionText();
    if (m_eventDigit1 == 2) LogEventLine() << "SINGLES " << HitDirectionText();
    if (m_eventDigit1 == 3) LogEventLine() << "Reaches on INFIELD-HIT.";
}

void CGame::LogDouble() {
    const bool downTheLine = m_eventDigit1 == 2;
    if (downTheLine) m_hitDirection = m_eventDigit2 == 1 ? 1 : 7;
    const bool groundRule = !downTheLine && m_hitQuality != 9 && m_hitKind == 4;
    LogEventLine() << (groundRule ? "GROUND RULE DOUBLE "sv : "DOUBLES "sv) << HitDirectionText();
}

void CGame::LogTriple() {
    if (m_eventDigit1 == 2) m_hitDirection = m_eventDigit2 == 1 ? 1 : 7;
    LogEventLine() << "TRIPLES " << HitDirectionText();
}

void CGame::LogHomeRun() {
    m_ballDepth = 3;
    LogEventLine() << kHomeRunKinds[RunnersOnBase()] << " " << HitDirectionText() << " (" << CLogNumber{m_homeRunFeet} << "feet)";
}

void CGame::LogGroundOut() {
    if (m_eventDigit4 == 2)
        LogEventLine() << "Hits into fielders choice to the catcher, " << LoggedLastName(m_runner3) << " out at home.";
    else
        LogEventLine() << "Grounds out to " << LoggedFielder() << ".";
}

void CGame::LogFlyOut() {
    if (IsInfielder(m_fielderPos))
        LogEventLine() << (m_hitQuality == 9 ? "Lines out to "sv : "Popped out to "sv) << LoggedFielder() << ".";
    else if (IsOutfielder(m_fielderPos))
        LogEventLine() << "Flies out " << HitDirectionText();
}

void CGame::LogRunnerAdvance() {
    if (m_eventDigit1 >= 1 && m_eventDigit1 <= 3)
        LogEventLine() << LoggedLastName(m_eventRunner) << kRunnerAdvances[m_eventDigit1 - 1];
}

void CGame::LogTriplePlay() {
    const CLogNumber pos{m_fielderPos};
    if (m_eventDigit4 == 1) LogEventLine() << "Grounded into TRIPLE play, " << pos << "-3-2 .";
    if (m_eventDigit4 == 2) LogEventLine() << "Lines into TRIPLE play, U" << pos << " !";
    if (m_eventDigit4 >= 3) LogEventLine() << "Flies into TRIPLE play, " << pos << "-" << CLogNumber{m_fielderPos2} << "-3 !";
}

void CGame::LogDoublePlay() {
    const CLogNumber pos{m_fielderPos};
    if (m_eventDigit4 == 0) LogEventLine() << "Grounded into double play, " << pos << "-" << CLogNumber{m_fielderPos2} << "-3 .";
    if (m_eventDigit4 == 1 || m_eventDigit4 == 2) LogEventLine() << "Grounded into double play, U" << pos << "-3 .";
    if (m_eventDigit4 == 3) LogEventLine() << "Grounded into double play, " << pos << "-2-3 .";
}

void CGame::LogForce(const CPlayer* runner, std::string_view where) {
    LogEventLine() << "Grounds into fielders choice to " << LoggedFielder() << ", " << LoggedLastName(runner) << where;
}

void CGame::LogForceAtSecond() { LogForce(m_runner1, " out at 2nd base."); }
void CGame::LogDoublePlayTry() { LogForce(m_runner1, " out at 2nd base."); }
void CGame::LogForceAtThird() { LogForce(m_runner2, " out at 3rd base."); }
void CGame::LogForceAtHome() { LogForce(m_runner3, " out at home."); }

void CGame::LogRunnerHitByBall() {
    const CPlayer* runner = m_eventDigit4 == 0 ? m_runner2 : m_runner1;
    LogEventLine() << LoggedLastName(runner) << " called out for being hit with the batted ball !";
}

void CGame::LogRunnerToThirdOrHome() {
    const CLogSpan<32> runner = LoggedLastName(m_eventRunner);
    const CLogSpan<32> thrower = LoggedLastName(FielderAt(m_fielderPos));
    const bool tagUp = m_eventDigit3 == 1;
    if (m_eventDigit4 == 0) {
        LogEventLine() << runner << (tagUp ? " tags up at third ..."sv : " tries to score ..."sv);
        if (m_eventDigit1 == 0) LogEventLine() << "He scores without a throw.";
        if (m_eventDigit1 == 1 || m_eventDigit1 == 2) LogEventLine() << thrower << " throws home ...";
        if (m_eventDigit1 == 1) LogEventLine() << runner << " scores !";
        if (m_eventDigit1 == 2) LogEventLine() << runner << " is out at home !";
        return;
    }
    LogEventLine() << runner << (tagUp ? " tags up at second ..."sv : " tries to advance to third ..."sv);
    if (m_eventDigit1 == 0) LogEventLine() << "He reaches third base safely without a throw.";
    if (m_eventDigit1 == 1 || m_eventDigit1 == 2) LogEventLine() << thrower << " throws to third ...";
    if (m_eventDigit1 == 1) LogEventLine() << "SAVE at third base.";
    if (m_eventDigit1 == 2) LogEventLine() << "OUT at third base.";
}

void CGame::LogBatterStretch() {
    if (m_eventDigit1 < 1 || m_eventDigit1 > 3) return;
    LogEventLine() << LoggedLastName(m_batter) << kStretchBases[m_eventDigit1 - 1] << LoggedFielder() << kStretchEndings[m_eventDigit1 - 1];
}

void CGame::LogRunnerToSecond() {
    LogEventLine() << LoggedLastName(m_eventRunner) << " scores.";
    LogEventLine() << LoggedLastName(m_runner1) << (m_eventDigit4 == 1 ? " to second."sv : " thrown out at second."sv);
}

void CGame::LogThrowingError() {
    if (m_eventDigit1 == 1)
        LogEventLine() << "Reaches on a fielding error by " << LoggedFielder() << ".";
    else if (m_eventDigit4 == 1)
        LogEventLine() << "Reaches on a throwing error by " << LoggedFielder() << ".";
    else
        LogEventLine() << "Reaches second base on a throwing error by " << LoggedFielder() << ".";
}

void CGame::LogFieldingError() {
    LogEventLine() << (m_eventDigit1 == 0 ? "Reaches base on an error by "sv : "Reaches second base on an error by "sv)
                   << LoggedFielder() << ".";
}

void CGame::LogErrorOnThrowHome() {
    LogEventLine() << (m_eventDigit4 == 4 ? "Throwing error to home by "sv : "Throwing error to third by "sv) << LoggedFielder()
                   << ".";
}

// A steal of second or third: the steal or the caught stealing, and the catcher's throw that got
// away when the runner went on.
void CGame::LogSteal(std::string_view stole, std::string_view caught, std::string_view throwAway) {
    if (m_eventDigit1 == 0) return;
    const CLogSpan<32> runner = LoggedLastName(m_eventRunner);
    if (m_eventDigit4 == 1) {
        LogEventLine() << runner << stole;
        LogEventLine() << throwAway;
    } else if (m_eventDigit1 == 1) {
        LogEventLine() << runner << stole;
    } else if (m_eventDigit1 == 2) {
        LogEventLine() << runner << caught;
    }
}

void CGame::LogStealSecond() {
    LogSteal(" steals second.", " caught stealing at second.", "Throwing error by the catcher, runner to third.");
}

void CGame::LogStealThird() {
    LogSteal(" steals third.", " caught stealing at third.", "Throwing error by the catcher, runner scores.");
    if (m_eventDigit1 != 0 && m_eventDigit3 == 1) LogEventLine() << LoggedLastName(m_runner1) << " steals second.";
}

void CGame::LogLineDriveDoublePlay() {
    if (IsInfielder(m_fielderPos)) {
        if (m_eventDigit4 == 0 && m_eventDigit1 == 1) LogEventLine() << "Lines into double play, U3 !";
        if (m_eventDigit4 == 0 && m_eventDigit1 == 3) LogEventLine() << "Lines into double play, U5 !";
        if (m_eventDigit4 == 1) LogEventLine() << "Lines into double play at second base !";
        if (m_eventDigit4 == 2) LogEventLine() << "Lines into double play, U" << CLogNumber{m_fielderPos} << " !";
    } else if (IsOutfielder(m_fielderPos) && m_eventDigit1 >= 1 && m_eventDigit1 <= 3) {
        LogEventLine() << "Flies into double play, " << CLogNumber{m_fielderPos} << kFlyDoublePlays[m_eventDigit1 - 1];
    }
}

void CGame::LogBuntSingleOrSacrifice() {
    LogEventLine() << (m_eventDigit3 == 0 ? "SAC BUNT."sv : "BUNT SINGLE."sv);
    if (m_eventDigit4 == 1 || m_eventDigit4 == 2) LogEventLine() << LoggedLastName(m_runner2) << " advances to third.";
    if (m_eventDigit4 == 0 || m_eventDigit4 == 2) LogEventLine() << LoggedLastName(m_runner1) << " advances to second.";
}

void CGame::LogBuntFieldersChoice() {
    if (m_eventDigit4 == 0) {
        LogEventLine() << "Bunted into fielders choice, " << LoggedLastName(m_runner1) << " out at second.";
        return;
    }
    LogEventLine() << "Bunted into fielders choice, " << LoggedLastName(m_runner2) << " out at third.";
    if (m_eventDigit4 == 2) LogEventLine() << LoggedLastName(m_runner1) << " save at second.";
}

void CGame::LogBuntOut() {
    if (m_eventDigit4 == 0) LogEventLine() << "BUNT SINGLE.";
    if (m_eventDigit4 == 1) LogEventLine() << "Grounded out to " << LoggedFielder() << " via a bunt.";
}

void CGame::LogSqueeze() {
    if (m_eventDigit4 <= 2) LogEventLine() << kSqueezes[m_eventDigit4];
}

void CGame::LogRunnerCaught() { LogEventLine() << "HIT&RUN missed, runner out at home !"; }
void CGame::LogWildPitch() { LogEventLine() << "Wild pitch."; }
void CGame::LogPassedBall() { LogEventLine() << "Passed ball."; }

void CGame::LogPickoff() {
    if (m_eventDigit1 == 1) LogEventLine() << LoggedLastName(m_runner1) << " picked off at first base.";
    if (m_eventDigit1 == 3) LogEventLine() << LoggedLastName(m_runner2) << " picked off at second base.";
    if (m_eventDigit1 == 5) LogEventLine() << LoggedLastName(m_runner2) << " picked off at second base by the catcher.";
}

void CGame::LogPitchingChange() {
    LogEventLine() << "New pitcher : " << LoggedFullName(m_pitcher) << ".";
    m_panelActive = 0;
}

void CGame::LogNewFielder() {
    int position = 0;
    const CPlayer* player = AnnouncedPlayer(&position);
    if (!player || position == POS_P) return;
    LogEventLine() << "New " << CLogNames::Position(position) << " : " << LoggedFullName(player) << ".";
}

void CGame::LogInjury() {
    if (m_injuredPlayer) LogEventLine() << LoggedFullName(m_injuredPlayer) << " was injured.";
}
