// The league's all-time leaders: fifteen lists of the top 25 by a career total or rate, from
// every player who retired from the league and every active player, " *" marking the active.
#include <memory>
#include <span>

#include "core/Helpers.h"
#include "model/Comparators.h"
#include "model/Player.h"
#include "reports/ReportFile.h"
#include "reports/Reports.h"

namespace {

constexpr int kListLength = 25;

// Who may stand in the lists of a group.
using Admission = bool (*)(const CPlayer& player);

// The comparator decides the order and the value function the printed figure, so both must use the
// same statistic.
struct CLeaderList {
    const char* m_heading;
    CompareFunc m_compare;
    CString (*m_value)(const CPlayer& player);
};

// Right-aligns a total in four places: 87 becomes two spaces and 87.
CString Padded(int value) { return PadLeft(IntToText(value), 4); }
// Wins and losses joined by a hyphen, such as 98-75. The wins list prints this as it is; the ERA
// list pads it.
CString WonLost(const CPlayer& p) { return IntToText(p.CareerWins()) + "-" + IntToText(p.CareerLosses()); }

constexpr CLeaderList kAverageList[] = {
    {"6  BATTING AVG TOP 25 (Minimum 2000 AB)", CmpPlayerCareerBattingAvg,
     [](const CPlayer& p) { return PadLeft(RateText(p.CareerAverage(), 3), 4); }},
};

constexpr CLeaderList kBattingLists[] = {
    {"6  HITS TOP 25", CmpPlayerCareerHits, [](const CPlayer& p) { return Padded(p.CareerHits()); }},
    {"6  HOMERUNS TOP 25", CmpPlayerCareerHomeRuns, [](const CPlayer& p) { return Padded(p.CareerHomeRuns()); }},
    {"6  RBI TOP 25", CmpPlayerCareerRbi, [](const CPlayer& p) { return Padded(p.CareerRbi()); }},
    {"6  DOUBLES TOP 25", CmpPlayerCareerDoubles, [](const CPlayer& p) { return Padded(p.CareerDoubles()); }},
    {"6  TRIPLES TOP 25", CmpPlayerCareerTriples, [](const CPlayer& p) { return Padded(p.CareerTriples()); }},
    {"6  BASES ON BALLS TOP 25", CmpPlayerCareerWalks, [](const CPlayer& p) { return Padded(p.CareerWalks()); }},
    {"6  RUNS TOP 25", CmpPlayerCareerRuns, [](const CPlayer& p) { return Padded(p.CareerRuns()); }},
    {"6  STOLEN BASES TOP 25", CmpPlayerCareerStolenBases, [](const CPlayer& p) { return Padded(p.CareerStolenBases()); }},
};

// The won-lost figure is padded to seven places so the closing brackets line up: 150-120 fills
// them, 98-75 gets two spaces in front.
constexpr CLeaderList kEraList[] = {
    {"6  ERA TOP 25  (Minimum 1000 IP)", CmpPlayerCareerEra,
     [](const CPlayer& p) { return PadLeft(RateText(p.CareerEra(), 2), 4) + "   (" + PadLeft(WonLost(p), 7) + ")"; }},
};

constexpr CLeaderList kPitchingLists[] = {
    {"6  WINS TOP 25", CmpPlayerCareerWins, WonLost},
    {"6  STRIKEOUTS TOP 25", CmpPlayerCareerPitchingStrikeouts,
     [](const CPlayer& p) { return Padded(p.CareerStrikeoutsPitched()); }},
    {"6  COMPLETE GAMES TOP 25", CmpPlayerCareerCompleteGames,
     [](const CPlayer& p) { return Padded(p.CareerCompleteGames()); }},
    {"6  SHUTOUTS TOP 25", CmpPlayerCareerShutouts, [](const CPlayer& p) { return Padded(p.CareerShutouts()); }},
    {"6  SAVES TOP 25", CmpPlayerCareerSaves, [](const CPlayer& p) { return Padded(p.CareerSaves()); }},
};

// The four groups: who is admitted, the direction of their sorts and their lists.
struct CLeaderGroup {
    Admission m_admits;
    int m_sortDescending;
    std::span<const CLeaderList> m_lists;
};

// Limits are inclusive: exactly 2000 at bats is enough. Only the second group looks at
// m_isPitcher; the others go by career totals, so a player may stand in both batting and pitching
// lists. ERA alone sorts upwards, the lowest being the best.
constexpr CLeaderGroup kGroups[] = {
    {[](const CPlayer& p) { return p.CareerAtBats() >= 2000; }, 1, kAverageList},
    {[](const CPlayer& p) { return p.m_isPitcher == 0; }, 1, kBattingLists},
    {[](const CPlayer& p) { return p.CareerInningsPitched() >= 1000; }, 0, kEraList},
    {[](const CPlayer& p) { return p.CareerInningsPitched() >= 10; }, 1, kPitchingLists},
};
// Index of the ERA group in kGroups, where the report changes from batting to pitching; it must
// follow any reordering of that table.
constexpr int kFirstPitchingGroup = 2;

// The candidates of a group, in the same order every time: the retired players of retired.dat
// from record 1, then copies of the active players whose record slot is in use. The list owns
// them all; g_players is never touched.
void BuildCandidates(CPlayerArray& candidates, Admission admits) {
    // Record numbers run from 1 to this count inclusive, unlike the elements of g_players, which
    // start at 0.
    const int retired = ReadRetiredCount();
    for (int n = 1; n <= retired; ++n) {
        auto player = std::make_unique<CPlayer>();
        ReadRetiredPlayer(n, *player);
        // Until release the unique_ptr owns the player, so one who is not admitted is freed at the
        // end of the pass. An admitted one belongs to the array, and the caller must free it with
        // DeleteAll.
        if (admits(*player)) candidates.Add(player.release());
    }
    for (int i = 0; i < g_players.GetSize(); ++i) {
        const CPlayer& active = *g_players.GetItem<CPlayer>(i);
        if (active.m_slotFree) continue;
        auto player = std::make_unique<CPlayer>();
        // Only the record is copied; the rest of the new player stays as constructed. Having its
        // own object lets DeleteAll free it without harm to the active player.
        player->Record() = active.Record();
        if (admits(*player)) candidates.Add(player.release());
    }
}

CString LeaderRow(int rank, const CPlayer& player, const CLeaderList& list) {
    CString row = "3   " + IntToText(rank) + ")";
    // Seven places hold a two-digit rank: "3   10)" fills them and "3   9)" gets one space, so the
    // names start in the same column.
    PadRight(row, 7);
    row += " " + FirstNameText(player) + " " + LastNameText(player);
    // The star depends on m_retiring, not on whether the player came from the file or from
    // g_players.
    if (player.m_retiring == 0) row += " *";
    PadRight(row, 30);
    return row + list.m_value(player);
}

void WriteList(CReportFile& file, CPlayerArray& candidates, const CLeaderList& list) {
    // Sorts in place, in the direction the caller has set in g_sortDescending. The next list of
    // the group starts from the order left here, so the array must not be taken to be in the order
    // BuildCandidates gave it.
    candidates.Sort(list.m_compare);
    file.EmptyLine();
    file.Line(list.m_heading);
    // With fewer than 25 candidates the list simply ends early; with none, only its heading is
    // written.
    for (int i = 0; i < candidates.GetSize() && i < kListLength; ++i)
        file.Line(LeaderRow(i + 1, *candidates.GetItem<CPlayer>(i), list));
}

void WriteSectionTitle(CReportFile& file, const char* title) {
    file.Line(title);
    file.EmptyLine();
    file.Line("1     (* = still active)");
    file.EmptyLine();
}

}  // namespace

bool WriteCareerLeadersReport() {
    CPlayerArray candidates;
    // Group 0 is gathered before the report is opened, which is why the failure path below has
    // players to free and the loop skips the gathering for that group.
    BuildCandidates(candidates, kGroups[0].m_admits);
    CReportFile file;
    if (!file.Open()) {
        candidates.DeleteAll();
        return false;
    }
    WriteSectionTitle(file, "2  Career Batting Leaders ");
    for (int group = 0; group < 4; ++group) {
        if (group > 0) {
            // The previous group must go first, because BuildCandidates appends to the array: its
            // players would otherwise be leaked or listed again under a limit they may not meet.
            candidates.DeleteAll();
            BuildCandidates(candidates, kGroups[group].m_admits);
        }
        // Comes before any list of the group is written, so the ERA list stands under the pitching
        // title.
        if (group == kFirstPitchingGroup) {
            file.EmptyLine();
            file.Line("~");
            WriteSectionTitle(file, "2  Career Pitching Leaders ");
        }
        // Has to be set before WriteList sorts. It is a global and keeps the last group's value,
        // 1, when the report is done.
        g_sortDescending = kGroups[group].m_sortDescending;
        for (const CLeaderList& list : kGroups[group].m_lists) WriteList(file, candidates, list);
    }
    candidates.DeleteAll();
    // Success is what Close answers, so a report that could not be finished does not count as
    // written.
    return file.Close();
}
