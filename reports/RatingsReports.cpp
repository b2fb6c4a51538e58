// The ratings reports: the free agents, the rookies or one club's organisation as tables of
// grades, words and letters, batters and pitchers apart, by current ratings or by talent.
#include "core/Helpers.h"
#include "model/Comparators.h"
#include "model/League.h"
#include "model/Team.h"
#include "reports/ReportColumns.h"
#include "reports/Reports.h"

namespace {

// The entries of the six grades of batting and of pitching (for a batter entry 4 is
// avoiding strikeouts).
enum Grade { HITS = 0, DOUBLES = 1, TRIPLES = 2, HOMERS = 3, STRIKEOUTS = 4, WALKS = 5 };

template <int Entry>
CString BatGrade(const CPlayer& p) { return IntToText(p.m_batGrade[Entry]); }
template <int Entry>
CString PitGrade(const CPlayer& p) { return IntToText(p.m_pitGrade[Entry]); }
template <int Entry>
CString BatTalent(const CPlayer& p) { return RatingWord(p.m_batTalent[Entry]); }
template <int Entry>
CString PitTalent(const CPlayer& p) { return RatingWord(p.m_pitTalent[Entry]); }

CString Position(const CPlayer& p) { return PositionAbbrev(p.m_position); }
CString Role(const CPlayer& p) { return PitcherRoleAbbrev(p.m_role); }
CString Speed(const CPlayer& p) { return RatingLetter(p.m_speed); }
CString Stealing(const CPlayer& p) { return RatingLetter(p.m_stealing); }
// The range at his own position; a designated hitter (or any code past right field) has no
// range entry and shows the letter of no rating.
CString Range(const CPlayer& p) {
    return RatingLetter(p.m_position >= 1 && p.m_position <= 9 ? p.m_range[p.m_position] : 0);
}
CString EraGrade(const CPlayer& p) { return IntToText(p.m_pitEraGrade); }
CString StarterDuration(const CPlayer& p) { return RatingLetter(p.m_starterDuration); }
CString RelieverDuration(const CPlayer& p) { return RatingLetter(p.m_relieverDuration); }
CString Duration(const CPlayer& p) { return p.m_role == 1 ? StarterDuration(p) : RelieverDuration(p); }

using Column = CReportColumn<CPlayer>;

constexpr Column kActualBatters[] = {
    {Position, 3, "  "}, {BatGrade<HITS>, 3},  {BatGrade<DOUBLES>, 2}, {BatGrade<TRIPLES>, 2},
    {BatGrade<HOMERS>, 2}, {BatGrade<WALKS>, 2}, {BatGrade<STRIKEOUTS>, 2}, {Speed, 3},
    {Stealing, 4},       {Range, 5},
};
constexpr Column kActualPitchers[] = {
    {Role, 4, "  "},       {EraGrade, 3},    {PitGrade<HITS>, 3},   {PitGrade<HOMERS>, 2}, {PitGrade<WALKS>, 2},
    {PitGrade<STRIKEOUTS>, 2}, {StarterDuration, 3}, {RelieverDuration, 4},
};
constexpr Column kTalentBatters[] = {
    {Position, 3, "  "}, {BatTalent<HITS>, 9}, {BatTalent<HOMERS>, 9}, {BatTalent<WALKS>, 9},
    {Speed, 3},          {Stealing, 4},        {Range, 5},
};
constexpr Column kTalentPitchers[] = {
    {Role, 4, "  "},        {PitTalent<HITS>, 9}, {PitTalent<HOMERS>, 9}, {PitTalent<WALKS>, 9},
    {PitTalent<STRIKEOUTS>, 9}, {Duration, 3},
};

// One table: its two heading lines, the width of the name cell (mark-up included), whether it
// lists pitchers, and its columns.
struct CRatingsTable {
    const char* m_heading1;
    const char* m_heading2;
    int m_cellWidth;
    bool m_pitchers;
    std::span<const Column> m_columns;
};

constexpr CRatingsTable kActualBattersTable = {
    "6                                   ACTUAL RATINGS  RUNNING  DEF.",
    "6  Name                Age Pos  AVG 2B 3B HR BB  K  SP  STA RANGE", 35, false, kActualBatters};
constexpr CRatingsTable kActualPitchersTable = {
    "6                                  ACTUAL RATINGS  DURATION",
    "6  Name                Age Role  ERA AVG HR BB  K  STA  REL", 35, true, kActualPitchers};
constexpr CRatingsTable kTalentBattersTable = {
    "6                               TALENT RATINGS          RUNNING  DEF.",
    "6  Name         Age Pos       HITS    HOMERS     WALKS  SP  STA RANGE", 28, false, kTalentBatters};
constexpr CRatingsTable kTalentPitchersTable = {
    "6                                          TALENT RATINGS          ",
    "6  Name         Age Role       HITS    HOMERS     WALKS STRIKEOUT DUR", 28, true, kTalentPitchers};

void WriteTable(CReportFile& file, const CPlayerArray& players, const char* title, const CRatingsTable& table) {
    file.Line(title);
    file.Line(table.m_heading1);
    file.Line(table.m_heading2);
    for (int i = 0; i < players.GetSize(); ++i) {
        const CPlayer& player = *players.GetItem<CPlayer>(i);
        if ((player.m_isPitcher != 0) != table.m_pitchers) continue;
        const CString label = "  " + InitialText(player) + ". " + LastNameText(player);
        CString row = LinkCell(PlayerPageTarget(player), 10, label, table.m_cellWidth) + IntToText(player.m_age) + " ";
        AppendColumns(row, player, table.m_columns);
        file.Line(row);
    }
}

// The working list borrows its players: emptied, never deleted.
struct CBorrowedPlayers : CPlayerArray {
    ~CBorrowedPlayers() { RemoveAll(); }
};

}  // namespace

bool WriteFreeAgentRatingsReport(bool rookies) {
    CReportFile file;
    if (!file.Open()) return false;
    CBorrowedPlayers players;
    for (int i = 0; i < g_players.GetSize(); ++i) {
        CPlayer* player = g_players.GetItem<CPlayer>(i);
        if (!player->m_unsigned || player->m_slotFree) continue;
        // While a draft is pending the free agents are every unsigned player.
        const bool listed = rookies ? player->m_experienceYears == 0
                                    : player->m_experienceYears > 0 || g_league->m_draftPending;
        if (listed) players.Add(player);
    }
    g_sortDescending = 1;
    players.Sort(rookies ? CmpPlayerTalentValue : CmpPlayerValue);
    file.Line(rookies ? "2  ROOKIES :" : "2  FREE AGENTS :");
    file.EmptyLine();
    file.Line("~");
    WriteTable(file, players, "6  BATTERS : ", rookies ? kTalentBattersTable : kActualBattersTable);
    file.Line("~");
    WriteTable(file, players, "6  PITCHERS : ", rookies ? kTalentPitchersTable : kActualPitchersTable);
    return file.Close();
}

bool WriteTeamRatingsReport(CTeam& team) {
    CReportFile file;
    if (!file.Open()) return false;
    team.BuildOrganisationList();
    CBorrowedPlayers players;
    for (int i = 0; i < team.m_players.GetSize(); ++i) players.Add(team.m_players.GetAt(i));
    g_sortDescending = 1;
    players.Sort(CmpPlayerValue);
    file.Line("2  RATINGS REPORT :");
    file.EmptyLine();
    file.Line("~");
    WriteTable(file, players, "6  BATTERS BY RATINGS: ", kActualBattersTable);
    file.Line("~");
    WriteTable(file, players, "6  PITCHERS BY RATINGS: ", kActualPitchersTable);
    // By talent from the value order: equal talents stay where this sort leaves them.
    players.Sort(CmpPlayerTalentValue);
    file.Line("~");
    WriteTable(file, players, "6  BATTERS BY TALENT: ", kTalentBattersTable);
    file.Line("~");
    WriteTable(file, players, "6  PITCHERS BY TALENT: ", kTalentPitchersTable);
    return file.Close();
}
