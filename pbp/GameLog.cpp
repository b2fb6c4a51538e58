// The game log file: the half-inning headings, the batter headings, the half-inning summaries
// and the final score that frame the scoring lines of the events, and the texts for fielders and
// directions the scoring lines share. Nothing here is random.
#include "core/Helpers.h"
#include "game/Game.h"
#include "model/Team.h"
#include "pbp/GameLogText.h"

namespace {

constexpr const char* kFielderNames[] = {"the pitcher",        "the catcher",     "the first baseman",
                                         "the second baseman", "the third baseman", "the shortstop",
                                         "the leftfielder",    "the centerfielder", "the rightfielder"};

constexpr const char* kDepthWords[] = {" ", " short ", " shallow ", " deep "};

// Where a ball in the air went, by direction 1..9; the fields take the depth word after "to".
struct CAirDirection {
    bool m_withDepth;
    const char* m_text;
};
constexpr CAirDirection kAirDirections[] = {
    {false, "down the left field line."}, {true, "left field."},           {true, "left-center."},
    {true, "center field."},              {true, "right-center."},         {true, "right field."},
    {false, "down the right field line."}, {false, "to the gap in left-center."},
    {false, "to the gap in right-center."},
};

// Where a ground ball went, by direction 1..9 (only the lines and direction 2 end with a stop).
// 0: none, 1: one, else the number and many ("no runs, ", "one run, ", "3 runs, ").
CLogPiece LoggedCount(int n, const char* none, const char* one, const char* many) {
    if (n == 0) return none;
    if (n == 1) return one;
    return CLogPiece::Number(n, many);
}

constexpr const char* kGroundDirections[] = {"down the third-base line.", "to left.", "to left", "to left", "to center",
                                             "to right", "to right", "to right", "down the first-base line."};

}  // namespace

const char* CGame::FielderName(int position) const {
    return position >= 1 && position <= 9 ? kFielderNames[position - 1] : "";
}

CLogText CGame::HitDirectionText() const {
    CLogText text;
    if (m_hitDirection < 1 || m_hitDirection > 9) return text;
    const CAirDirection& direction = kAirDirections[m_hitDirection - 1];
    if (!direction.m_withDepth) return text.Append(direction.m_text);
    return text.Append("to").Append(m_ballDepth >= 0 && m_ballDepth <= 3 ? kDepthWords[m_ballDepth] : "").Append(direction.m_text);
}

const char* CGame::GroundDirectionText() const {
    return m_infieldDirection >= 1 && m_infieldDirection <= 9 ? kGroundDirections[m_infieldDirection - 1] : "";
}

void CGame::LogEventLine(CLogPieces pieces) { WriteLogLine("1   ", pieces); }

void CGame::LogBatterIntro() {
    const int slot = m_battingOrderSlot[m_battingSide];
    const int position = slot >= 0 && slot < 9 ? Team(m_battingSide)->m_battingOrder[slot].m_position : 0;
    // An empty line, then the heading: written as one.
    WriteLogLine("\n5  ", {PositionAbbrevText(position), " ", LoggedFullName(m_batter), " :"});
}

void CGame::LogHalfInningHeader(int) {
    const char* half = m_battingSide == 1 ? "bottom of" : "top of";
    WriteLogLine({"5  Batting : ", LoggedTeamName(Team(m_battingSide)), ", ", half, " ", CLogPiece::Number(m_inning, OrdinalSuffix(m_inning)), "."});
    WriteLogLine({"1    Pitching : ", LoggedFullName(m_pitcher)});
}

// The score with the leading club first; the home club when the score is tied.
void CGame::LogScoreLine(const char* opening) {
    const int leader = IsLeading(0) ? 0 : 1;
    const int other = 1 - leader;
    WriteLogLine({opening, LoggedTeamName(Team(leader)), " ", CLogPiece::Number(m_teamTotals[leader].m_runs), ", ",
                  LoggedTeamName(Team(other)), " ", CLogPiece::Number(m_teamTotals[other].m_runs)});
}

void CGame::LogHalfInningSummary() {
    const int row = InningRow();
    WriteLogLine("\n5  Inning over ... ",
                 {LoggedCount(m_inningRuns[row][m_battingSide], "no runs, ", "one run, ", " runs, "),
                  LoggedCount(m_inningHits[row][m_battingSide], "no hits", "one hit", " hits"), ", ",
                  LoggedCount(m_inningErrors[row][m_fieldingSide], "no errors.", "one error.", " errors.")});
    LogScoreLine("5  Score : ");
    WriteLogLine("~");
}

void CGame::LogGameEnd() {
    WriteLogLine("");
    WriteLogLine("~");
    LogScoreLine("5  Game over. Score : ");
    WriteLogLine("~");
}
