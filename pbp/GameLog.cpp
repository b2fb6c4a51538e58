// The game log file: the half-inning headings, the batter headings, the half-inning summaries
// and the final score that frame the scoring lines of the events, and the texts for fielders and
// directions the scoring lines share. Nothing here is random.
#include <array>
#include <iterator>
#include <string_view>

#include "core/Helpers.h"
#include "game/Game.h"
#include "model/Team.h"

namespace {

constexpr CLogWord<32> kFielderNames[] = {"the pitcher",        "the catcher",     "the first baseman",
                                          "the second baseman", "the third baseman", "the shortstop",
                                          "the leftfielder",    "the centerfielder", "the rightfielder"};

constexpr std::string_view kDepthWords[] = {" ", " short ", " shallow ", " deep "};

// Where a ball in the air went, by direction 1..9; the fields take the depth word after "to".
struct CAirDirection {
    bool m_withDepth;
    std::string_view m_text;
};
constexpr CAirDirection kAirDirections[] = {
    {false, "down the left field line."}, {true, "left field."},           {true, "left-center."},
    {true, "center field."},              {true, "right-center."},         {true, "right field."},
    {false, "down the right field line."}, {false, "to the gap in left-center."},
    {false, "to the gap in right-center."},
};

// The texts of the directions above with each depth (0..3, then none for a depth out of range),
// joined once by the compiler.
constexpr int kDepths = 5;
using CAirDirectionTexts = std::array<std::array<CLogWord<32>, kDepths>, std::size(kAirDirections)>;
constexpr CAirDirectionTexts MakeAirDirectionTexts() {
    CAirDirectionTexts texts{};
    for (size_t direction = 0; direction < std::size(kAirDirections); ++direction) {
        for (int depth = 0; depth < kDepths; ++depth) {
            const CAirDirection& air = kAirDirections[direction];
            CLogWord<32>& text = texts[direction][size_t(depth)];
            if (air.m_withDepth) text.Append("to").Append(depth < 4 ? kDepthWords[depth] : "");
            text.Append(air.m_text);
        }
    }
    return texts;
}
constexpr CAirDirectionTexts kAirDirectionTexts = MakeAirDirectionTexts();

// Where a ground ball went, by direction 1..9 (only the lines and direction 2 end with a stop).
constexpr CLogWord<32> kGroundDirections[] = {"down the third-base line.", "to left.", "to left", "to left", "to center",
                                              "to right", "to right", "to right", "down the first-base line."};

constexpr CLogWord<32> kNoText;

// 0: none, 1: one, else the number and many ("no runs, ", "one run, ", "3 runs, ").
void PutCount(CLogLine& line, int n, std::string_view none, std::string_view one, std::string_view many) {
    if (n == 0) line << none;
    else if (n == 1) line << one;
    else line << CLogNumber{n} << many;
}

}  // namespace

CLogSpan<32> CGame::FielderName(int position) const {
    return position >= 1 && position <= 9 ? kFielderNames[position - 1].Span() : kNoText.Span();
}

CLogSpan<32> CGame::HitDirectionText() const {
    if (m_hitDirection < 1 || m_hitDirection > 9) return kNoText.Span();
    const int depth = m_ballDepth >= 0 && m_ballDepth <= 3 ? m_ballDepth : 4;
    return kAirDirectionTexts[size_t(m_hitDirection - 1)][size_t(depth)].Span();
}

CLogSpan<32> CGame::GroundDirectionText() const {
    return m_infieldDirection >= 1 && m_infieldDirection <= 9 ? kGroundDirections[m_infieldDirection - 1].Span()
                                                              : kNoText.Span();
}

void CGame::LogBatterIntro() {
    const int slot = m_battingOrderSlot[m_battingSide];
    const int position = slot >= 0 && slot < 9 ? Team(m_battingSide)->m_battingOrder[slot].m_position : 0;
    // An empty line, then the heading: written as one.
    LogLine("\n5  ", CLogNames::Position(position), " ", LoggedFullName(m_batter), " :");
}

void CGame::LogHalfInningHeader(int) {
    const std::string_view half = m_battingSide == 1 ? "bottom of" : "top of";
    LogLine("5  Batting : ", LoggedTeamName(Team(m_battingSide)), ", ", half, " ", CLogNumber{m_inning},
            std::string_view(OrdinalSuffix(m_inning)), ".");
    LogLine("1    Pitching : ", LoggedFullName(m_pitcher));
}

// The score with the leading club first; the home club when the score is tied.
void CGame::LogScoreLine(std::string_view opening) {
    const int leader = IsLeading(0) ? 0 : 1;
    const int other = 1 - leader;
    LogLine(opening, LoggedTeamName(Team(leader)), " ", CLogNumber{m_teamTotals[leader].m_runs}, ", ",
            LoggedTeamName(Team(other)), " ", CLogNumber{m_teamTotals[other].m_runs});
}

void CGame::LogHalfInningSummary() {
    const int row = InningRow();
    {
        CLogLine line = WriteLogLine("\n5  Inning over ... ");
        PutCount(line, m_inningRuns[row][m_battingSide], "no runs, ", "one run, ", " runs, ");
        PutCount(line, m_inningHits[row][m_battingSide], "no hits", "one hit", " hits");
        line << ", ";
        PutCount(line, m_inningErrors[row][m_fieldingSide], "no errors.", "one error.", " errors.");
    }
    LogScoreLine("5  Score : ");
    LogLine("~");
}

void CGame::LogGameEnd() {
    LogLine("");
    LogLine("~");
    LogScoreLine("5  Game over. Score : ");
    LogLine("~");
}
