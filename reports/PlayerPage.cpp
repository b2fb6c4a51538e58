// A player's page of the site: who he is and what he is paid, his defence, then his pitching
// or his batting: ratings, the season with its splits, and his career.
#include <algorithm>
#include <span>

#include "core/Helpers.h"
#include "model/League.h"
#include "model/Player.h"
#include "reports/ReportColumns.h"
#include "reports/ReportFile.h"
#include "reports/SitePages.h"

namespace {

// The season's columns, alike for a split line and the season's totals.
template <class Line>
constexpr CReportColumn<Line> kPitchingColumns[] = {
    {columns::Rate<&Line::m_era, 2>, 5},
    {columns::Count<&Line::m_wins>, 2},
    {columns::Count<&Line::m_losses>, 2},
    {columns::Count<&Line::m_saves>, 2},
    {columns::Count<&Line::m_games>, 3},
    {columns::Count<&Line::m_gamesStarted>, 2},
    {columns::InningsOf<&Line::m_inningsPitched, &Line::m_inningsThirds>, 5},
    {columns::Count<&Line::m_hits>, 3},
    {columns::Count<&Line::m_runs>, 3},
    {columns::Count<&Line::m_earnedRuns>, 3},
    {columns::Count<&Line::m_walks>, 3},
    {columns::Count<&Line::m_strikeouts>, 3},
};

// Instantiated for CBattingTotals and CBattingLine, which must therefore share these member names.
// The order has to match the season header string in WriteBatting.
template <class Line>
constexpr CReportColumn<Line> kBattingColumns[] = {
    {columns::Rate<&Line::m_avg, 3>, 4},
    {columns::Count<&Line::m_homeRuns>, 2},
    {columns::Count<&Line::m_rbi>, 3},
    {columns::Count<&Line::m_atBats>, 3},
    {columns::Count<&Line::m_hits>, 3},
    {columns::Count<&Line::m_doubles>, 2},
    {columns::Count<&Line::m_triples>, 2},
    {columns::Count<&Line::m_runs>, 3},
    {columns::Count<&Line::m_stolenBases>, 2},
    {columns::Count<&Line::m_caughtStealing>, 2},
    {columns::Count<&Line::m_walks>, 3},
    {columns::Count<&Line::m_strikeouts>, 3},
    {columns::Rate<&Line::m_obp, 3>, 4},
    {columns::Rate<&Line::m_slg, 3>, 4},
};

// Differs from the season's table: complete games and shutouts take the place of games started,
// and hits and runs allowed are left out. The order must match the career header in WritePitching.
constexpr CReportColumn<CPitchingHistoryRow> kPitchingCareerColumns[] = {
    {columns::Rate<&CPitchingHistoryRow::m_era, 2>, 5},
    {columns::Count<&CPitchingHistoryRow::m_wins>, 2},
    {columns::Count<&CPitchingHistoryRow::m_losses>, 2},
    {columns::Count<&CPitchingHistoryRow::m_saves>, 2},
    {columns::Count<&CPitchingHistoryRow::m_games>, 3},
    {columns::Count<&CPitchingHistoryRow::m_completeGames>, 2},
    {columns::Count<&CPitchingHistoryRow::m_shutouts>, 3},
    {columns::InningsOf<&CPitchingHistoryRow::m_inningsPitched, &CPitchingHistoryRow::m_inningsThirds>, 5},
    {columns::Count<&CPitchingHistoryRow::m_earnedRuns>, 3},
    {columns::Count<&CPitchingHistoryRow::m_walks>, 3},
    {columns::Count<&CPitchingHistoryRow::m_strikeouts>, 3},
};

// The season's batting order with games added between RBI and at bats. It must match the career
// header in WriteBatting.
constexpr CReportColumn<CBattingHistoryRow> kBattingCareerColumns[] = {
    {columns::Rate<&CBattingHistoryRow::m_avg, 3>, 4},
    {columns::Count<&CBattingHistoryRow::m_homeRuns>, 2},
    {columns::Count<&CBattingHistoryRow::m_rbi>, 3},
    {columns::Count<&CBattingHistoryRow::m_games>, 3},
    {columns::Count<&CBattingHistoryRow::m_atBats>, 3},
    {columns::Count<&CBattingHistoryRow::m_hits>, 3},
    {columns::Count<&CBattingHistoryRow::m_doubles>, 2},
    {columns::Count<&CBattingHistoryRow::m_triples>, 2},
    {columns::Count<&CBattingHistoryRow::m_runs>, 3},
    {columns::Count<&CBattingHistoryRow::m_stolenBases>, 2},
    {columns::Count<&CBattingHistoryRow::m_caughtStealing>, 2},
    {columns::Count<&CBattingHistoryRow::m_walks>, 3},
    {columns::Count<&CBattingHistoryRow::m_strikeouts>, 3},
    {columns::Rate<&CBattingHistoryRow::m_obp, 3>, 4},
    {columns::Rate<&CBattingHistoryRow::m_slg, 3>, 4, "  "},
};

// A row finds its line in one of two ways: through m_line when that is set, otherwise through
// m_month in the month array that WriteSeason is given.
template <class Line>
struct CSplitRow {
    const char* m_label;
    // Null marks a month row; WriteSeason tests this pointer, not m_month, to choose the source.
    Line CPlayerRecord::*m_line;
    int m_month;   // entry of the month lines, -1 for a line of its own
};

// The split rows in their order; a page shows the first min(month + 1, 10) pitching rows and
// the first min(month + 6, 15) batting rows.
constexpr CSplitRow<CPitchingLine> kPitchingSplits[] = {
    {"3  At Home", &CPlayerRecord::m_pitHome, -1},
    {"3  Away", &CPlayerRecord::m_pitAway, -1},
    {"3  Last Week", &CPlayerRecord::m_pitLastWeek, -1},
    {"3  This Week", &CPlayerRecord::m_pitThisWeek, -1},
    {"3  Apr/Mar", nullptr, 0}, {"3  May", nullptr, 1}, {"3  June", nullptr, 2},
    {"3  July", nullptr, 3},    {"3  August", nullptr, 4}, {"3  Sep/Oct", nullptr, 5},
};
// Nine rows of their own come before the six months, against four in the pitching table, which is
// why the two row counts add 6 and 1 to the month. Since a page shows the first rows up to a
// count, a row added or moved here changes what that count reveals, and the months must stay last
// and in order.
constexpr CSplitRow<CBattingLine> kBattingSplits[] = {
    {"3  vs RHP", &CPlayerRecord::m_batVsRhp, -1},
    {"3  vs LHP", &CPlayerRecord::m_batVsLhp, -1},
    {"3  At Home", &CPlayerRecord::m_batHome, -1},
    {"3  Away", &CPlayerRecord::m_batAway, -1},
    {"3  R.I.S.P.", &CPlayerRecord::m_batRisp, -1},
    {"3  Pinch Hitting", &CPlayerRecord::m_batPinchHitting, -1},
    {"3  Close/Late", &CPlayerRecord::m_batCloseLate, -1},
    {"3  This Week", &CPlayerRecord::m_batThisWeek, -1},
    {"3  Last Week", &CPlayerRecord::m_batLastWeek, -1},
    {"3  Apr/Mar", nullptr, 0}, {"3  May", nullptr, 1}, {"3  June", nullptr, 2},
    {"3  July", nullptr, 3},    {"3  August", nullptr, 4}, {"3  Sep/Oct", nullptr, 5},
};

// A grade line: the grade, both sides' grades and the talent word of entry k.
struct CGradeLine {
    const char* m_label;
    // The same index is used in the four arrays given to WriteGrades: overall grade, against
    // right-handers, against left-handers, and talent.
    int m_entry;
};

// The entries are listed in print order, not in array order: walks (5) come before strikeouts (4).
// Entry 2 has no line on the page.
constexpr CGradeLine kPitchingGrades[] = {
    {"3  Avoiding Hits        : ", 0}, {"3  Avoiding Doubles     : ", 1}, {"3  Avoiding Homeruns    : ", 3},
    {"3  Avoiding BB's        : ", 5}, {"3  Getting Strikeouts   : ", 4},
};
// Uses the same entries in the same order as the pitching table, with entry 2 again left out; only
// the labels take the batter's side.
constexpr CGradeLine kBattingGrades[] = {
    {"3  Getting Hits         : ", 0}, {"3  Hitting Doubles      : ", 1}, {"3  Hitting Homeruns     : ", 3},
    {"3  Getting BB's         : ", 5}, {"3  Avoiding Strikeouts  : ", 4},
};

struct CRatingLine {
    const char* m_label;
    // Must be a rating that RatingLetter can turn into a letter, since WriteRatings prints each of
    // these that way. A plain number such as the groundball percentage needs its own line.
    uint8_t CPlayerRecord::*m_rating;
};

constexpr CRatingLine kPitchingRatings[] = {
    {"3  Duration as Starter  : ", &CPlayerRecord::m_starterDuration},
    {"3  Duration as Reliever : ", &CPlayerRecord::m_relieverDuration},
    {"3  Holding Runners      : ", &CPlayerRecord::m_holdingRunners},
};
constexpr CRatingLine kBattingRatings[] = {
    {"3  Speed            : ", &CPlayerRecord::m_speed},
    {"3  Stealing Ability : ", &CPlayerRecord::m_stealing},
    {"3  Sacrifice Bunt   : ", &CPlayerRecord::m_sacrificeBunt},
    {"3  Bunt for Hit     : ", &CPlayerRecord::m_buntForHit},
};

struct CCareerTotal {
    const char* m_label;
    // A plain function pointer, so only a free function or a lambda without captures fits;
    // anything else the text needs must come from the player.
    CString (*m_text)(const CPlayer& player);
};

// Turns a const member function that returns int into the plain function CCareerTotal expects. The
// member is a template argument, so each total gets its own function and no pointer has to be
// stored beside it.
template <int (CPlayer::*Count)() const>
CString CareerCount(const CPlayer& player) {
    return IntToText((player.*Count)());
}

// ERA uses a lambda instead of CareerCount because it is not a whole number and needs its two
// decimals.
constexpr CCareerTotal kPitchingTotals[] = {
    {"3  Total ERA   : ", [](const CPlayer& p) { return FloatToText(p.CareerEra(), 2); }},
    {"3  Total Wins  : ", CareerCount<&CPlayer::CareerWins>},
    {"3  Total Losses: ", CareerCount<&CPlayer::CareerLosses>},
    {"3  Total Saves : ", CareerCount<&CPlayer::CareerSaves>},
    {"3  Total SHO   : ", CareerCount<&CPlayer::CareerShutouts>},
    {"3  Total CG    : ", CareerCount<&CPlayer::CareerCompleteGames>},
    {"3  Total K's   : ", CareerCount<&CPlayer::CareerStrikeoutsPitched>},
    {"3  Total BB's  : ", CareerCount<&CPlayer::CareerWalksAllowed>},
};
// The average likewise goes through a lambda, with three decimals; the other totals are whole
// counts.
constexpr CCareerTotal kBattingTotals[] = {
    {"3  Total AB  : ", CareerCount<&CPlayer::CareerAtBats>},
    {"3  Total AVG : ", [](const CPlayer& p) { return FloatToText(p.CareerAverage(), 3); }},
    {"3  Total Hits: ", CareerCount<&CPlayer::CareerHits>},
    {"3  Total HR  : ", CareerCount<&CPlayer::CareerHomeRuns>},
    {"3  Total RBI : ", CareerCount<&CPlayer::CareerRbi>},
    {"3  Total Runs: ", CareerCount<&CPlayer::CareerRuns>},
    {"3  Total SB  : ", CareerCount<&CPlayer::CareerStolenBases>},
};

void WriteHeading(CReportFile& file, const char* heading) {
    file.Line("~");
    file.Line(heading);
    file.EmptyLine();
}

// Role and contract lines appear only when there is something to show, so the number of lines
// varies from player to player.
void WriteIdentity(CReportFile& file, const CPlayer& p) {
    file.Line("6  NAME     : " + FirstNameText(p) + " " + LastNameText(p));
    file.Line("6  BIRTHDAY : " + IntToText(p.m_birthMonth) + "/" + IntToText(p.m_birthDay) + "/" +
              IntToText(p.m_birthYear));
    file.Line("6  AGE      : " + IntToText(p.m_age));
    file.Line("6  POSITION : " + PositionName(p.m_position));
    if (p.m_role != 0) file.Line("6  ROLE     : " + PitcherRoleName(p.m_role));
    file.Line("6  BATS     : " + HandednessName(p.m_bats));
    file.Line("6  THROWS   : " + HandednessName(p.m_throws));
    // Players without a big league contract leave here, so a line meant for everyone must be added
    // above this test.
    if (p.m_bigLeagueContract == 0) return;
    // The current year counts as the first of the years left, hence the - 1: in a league year of
    // 2005 with 3 years left, the contract runs through 2007.
    CString contract = "6  CONTRACT : $" + IntToGroupedText(p.m_salary) + " through " +
                       IntToText(g_league->m_year + p.m_contractYearsLeft - 1);
    // The extension's text ends without a closing parenthesis, as the page has always shown it.
    if (p.m_extensionSalary != 0)
        contract += " (Extension : $" + IntToGroupedText(p.m_extensionSalary) + ", " + IntToText(p.m_extensionYears) +
                    " years.";
    file.Line(contract);
}

void WriteDefence(CReportFile& file, const CPlayer& p) {
    WriteHeading(file, "6  DEFENSIVE RATINGS :");
    // Positions run from 1 to 9 and index m_range and m_fieldingPct directly, so entry 0 is not
    // read.
    for (int position = 1; position <= 9; ++position) {
        // A range of 0 means no rating at that position, and the fielding percentage is left out
        // along with it.
        if (p.m_range[position] == 0) continue;
        CString line = "3  Range at " + PositionName(position) + " : ";
        // Pads the label in place to 25 characters so that the letters line up whatever the length
        // of the position's name.
        PadRight(line, 25);
        file.Line(line + RatingLetter(p.m_range[position]) + "  (Fielding Pct. : " +
                  FloatToText(p.m_fieldingPct[position], 3) + ")");
    }
    // The arm ratings follow the same rule: 0 leaves out the line.
    if (p.m_outfieldArm != 0) file.Line("3  Outfield Arm : " + RatingLetter(p.m_outfieldArm));
    if (p.m_catcherArm != 0) file.Line("3  Catcher Arm  : " + RatingLetter(p.m_catcherArm));
}

void WriteRatings(CReportFile& file, const CPlayer& p, std::span<const CRatingLine> ratings) {
    for (const CRatingLine& rating : ratings) file.Line(rating.m_label + RatingLetter(p.*rating.m_rating));
}

// Builds one line from four parallel arrays. The caller's rightText opens the parenthesis and the
// ")" at the end closes it, so the two must stay paired. With grades 50, 45 and 55 a pitcher's
// line reads "3  Avoiding Hits        : 50  (VS. RHB : 45, VS. LHB : 55, Talent", then the talent
// word and ")". The arrays must reach the highest entry in the table, which is 5.
void WriteGrades(CReportFile& file, std::span<const CGradeLine> grades, const uint8_t* grade, const uint8_t* vsRight,
                 const char* rightText, const uint8_t* vsLeft, const char* leftText, const uint8_t* talent) {
    for (const CGradeLine& line : grades) {
        const int k = line.m_entry;
        file.Line(line.m_label + IntToText(grade[k]) + rightText + IntToText(vsRight[k]) + leftText +
                  IntToText(vsLeft[k]) + ", Talent " + RatingWord(talent[k]) + ")");
    }
}

// These overloads choose a column table by the argument's type alone; its value is not used. They
// let SeasonRow handle the season's totals and the split lines, which are different types, with
// one body. A new line type needs its own overload here.
std::span<const CReportColumn<CPitchingTotals>> ColumnsFor(const CPitchingTotals&) {
    return kPitchingColumns<CPitchingTotals>;
}
std::span<const CReportColumn<CPitchingLine>> ColumnsFor(const CPitchingLine&) {
    return kPitchingColumns<CPitchingLine>;
}
std::span<const CReportColumn<CBattingTotals>> ColumnsFor(const CBattingTotals&) {
    return kBattingColumns<CBattingTotals>;
}
std::span<const CReportColumn<CBattingLine>> ColumnsFor(const CBattingLine&) { return kBattingColumns<CBattingLine>; }

// A row of the season's table: its label in 17 characters, then the columns.
template <class Line>
CString SeasonRow(const char* label, const Line& line) {
    // The label is padded before the columns are appended; a label longer than 17 characters would
    // push its figures out of line with the header.
    CString row = label;
    PadRight(row, 17);
    AppendColumns(row, line, ColumnsFor(line));
    return row;
}

// The season's table: the whole season, then the split rows the league's month has reached.
template <class Totals, class Line>
void WriteSeason(CReportFile& file, const CPlayer& p, const char* header, const Totals& season,
                 std::span<const CSplitRow<Line>> splits, const Line (&months)[6], int rowsShown) {
    file.Line(header);
    file.Line(SeasonRow("3  Overall", season));
    // The second test keeps the index inside the table even if rowsShown exceeds the number of
    // splits. A rowsShown of 0 or less prints just the Overall row.
    for (int i = 0; i < rowsShown && i < static_cast<int>(splits.size()); ++i) {
        const CSplitRow<Line>& split = splits[i];
        // The -1 in m_month is never used as an index, because rows that carry it have m_line set.
        // Month rows have a null m_line and use entries 0 to 5 of the six-element array.
        file.Line(SeasonRow(split.m_label, split.m_line ? p.*split.m_line : months[split.m_month]));
    }
    file.EmptyLine();
}

// The clubs of a career row joined by commas: " ABC DEF" becomes "ABC,DEF".
CString CareerTeamsText(const char* teams, int width) {
    CString text = ReportText(teams, width);
    // Starts at 1 so that a leading space stays a space: " ABC DEF" becomes " ABC,DEF" here, and
    // the loop below then removes the space in front.
    for (int i = 1; i < text.GetLength(); ++i)
        if (text[i] == ' ') text.SetAt(i, ',');
    // The empty test comes first, so text[0] is not read once the string has run out, as after the
    // only space of " " is deleted.
    for (int pass = 0; pass < 2; ++pass)
        if (!text.IsEmpty() && text[0] == ' ') text.Delete(0);
    return text;
}

// Taking the rows as an array reference makes the compiler insist on exactly kHistoryRows entries.
// The columns and the header come in separately, and the caller must keep them in step.
template <class Row>
void WriteCareer(CReportFile& file, const CPlayer& p, const char* header, const Row (&rows)[kHistoryRows],
                 std::span<const CReportColumn<Row>> columns, std::span<const CCareerTotal> totals) {
    WriteHeading(file, "6  CAREER STATS :");
    file.Line(header);
    for (const Row& row : rows) {
        // Year 0 marks an unused entry. It is skipped rather than ending the loop, so used rows
        // after a gap are still printed.
        if (row.m_year == 0) continue;
        CString line = "3  " + IntToText(row.m_year) + "  ";
        AppendColumns(line, row, columns);
        // sizeof gives the full field width only while m_teams is an array inside the row; with a
        // pointer it would give the pointer's size.
        file.Line(line + " " + CareerTeamsText(row.m_teams, sizeof row.m_teams));
    }
    file.EmptyLine();
    // The totals come from the player's own career methods, not from adding up the rows printed
    // above.
    for (const CCareerTotal& total : totals) file.Line(total.m_label + total.m_text(p));
}

void WritePitching(CReportFile& file, const CPlayer& p) {
    WriteHeading(file, "6  PITCHING RATINGS :");
    WriteRatings(file, p, kPitchingRatings);
    // Printed apart from the ratings table because it is shown as a number, not a letter.
    file.Line("3  Groundball Pct.      : " + IntToText(p.m_groundballPct));
    file.EmptyLine();
    // This grade has a single value, with no split by batter's side and no talent word, so it
    // can't go through WriteGrades.
    file.Line("3  Avoiding Runs        : " + IntToText(p.m_pitEraGrade));
    WriteGrades(file, kPitchingGrades, p.m_pitGrade, p.m_pitGradeVsRhb, "  (VS. RHB : ", p.m_pitGradeVsLhb,
                ", VS. LHB : ", p.m_pitTalent);
    WriteHeading(file, "6  PITCHING STATS :");
    // The types are spelled out because a built-in array can't be deduced as a std::span; once
    // they are given, it converts. With m_month at 4 the count is 5: the four rows of their own
    // plus Apr/Mar. At 9 it reaches 10, the whole table, and min holds it there for later months.
    WriteSeason<CPitchingTotals, CPitchingLine>(file, p,
                                                "3  Category        ERA  W  L  S   G GS    IP  HA   R  ER  BB   K",
                                                p.m_pitSeason, kPitchingSplits, p.m_pitByMonth,
                                                std::min(g_league->m_month + 1, 10));
    WriteCareer<CPitchingHistoryRow>(file, p, "3  YEAR    ERA  W  L  S   G CG SHO    IP  ER  BB   K  TEAMS",
                                     p.m_pitHistory, kPitchingCareerColumns, kPitchingTotals);
}

void WriteBatting(CReportFile& file, const CPlayer& p) {
    WriteHeading(file, "6  OFFENSIVE RATINGS :");
    WriteRatings(file, p, kBattingRatings);
    file.EmptyLine();
    WriteGrades(file, kBattingGrades, p.m_batGrade, p.m_batGradeVsRhp, "  (VS. RHP : ", p.m_batGradeVsLhp,
                ", VS. LHP : ", p.m_batTalent);
    WriteHeading(file, "6  BATTING STATS :");
    // Here the month 4 gives 10 rows, the nine of their own plus Apr/Mar, and 9 gives all 15. Both
    // pages thus open the same month at the same time, although their tables differ in length.
    WriteSeason<CBattingTotals, CBattingLine>(
        file, p, "3  Category       AVG HR RBI  AB   H 2B 3B   R SB CS  BB   K  OBP  SLG", p.m_batSeason,
        kBattingSplits, p.m_batByMonth, std::min(g_league->m_month + 6, 15));
    WriteCareer<CBattingHistoryRow>(file, p,
                                    "3  YEAR   AVG HR RBI   G  AB   H 2B 3B   R SB CS  BB   K  OBP  SLG   TEAMS",
                                    p.m_batHistory, kBattingCareerColumns, kBattingTotals);
    file.EmptyLine();
}

}  // namespace

bool WritePlayerPage(const CPlayer& player) {
    CReportFile file;
    // Nothing has been written yet at this point, so a failed open simply reports false.
    if (!file.Open()) return false;
    WriteIdentity(file, player);
    WriteDefence(file, player);
    // A player gets one half or the other, never both: a pitcher's batting figures are not shown,
    // nor a batter's pitching.
    if (player.m_isPitcher)
        WritePitching(file, player);
    else
        WriteBatting(file, player);
    // The result of closing is the result of the page, so a caller learns of a failure at this
    // stage too.
    return file.Close();
}
