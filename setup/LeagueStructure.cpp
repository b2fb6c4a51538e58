/*
 * Adds, deletes and exchanges clubs and divisions, then carries everything stored by team number
 * over to the new numbering. Load builds one CTeam for each occupied place; the changes edit those
 * arrays, and RebuildStructure turns them into numbers and files again. It works with two opposite
 * maps: oldNumbers leads from a new number to the old one, newNumber from an old number to the new
 * one. Where the number of clubs changes, the old count must be taken before the arrays are
 * touched, because it decides which news files are copied aside and dropped. The arrays own their
 * CTeam objects.
 */
#include "setup/LeagueStructure.h"

#include <algorithm>
#include <vector>

#include "core/Folders.h"
#include "core/Helpers.h"
#include "leaguecreate/NewLeague.h"
#include "model/Comparators.h"
#include "model/League.h"
#include "model/RecordFile.h"
#include "model/ScheduleDay.h"
#include "model/Team.h"
#include "platform/Paths.h"
#include "records/RecordBook.h"
#include "transactions/DraftState.h"

namespace {

constexpr int NEW_TEAM_PARK = 31;

// The files kept per club number in the news folder: "news\<kind><n>.txt".
constexpr const char* kTeamFileKinds[] = {"this", "tnews", "tinj", "ttrans", "tdev"};

// The extension brings its own dot: TeamFile("tinj", 4, ".bak") names news\tinj4.bak in the league
// folder.
CString TeamFile(const char* kind, int number, const char* extension) {
    return LeagueFilePath(CString("news\\") + kind + IntToText(number) + extension);
}

// news\<kind><n>.bak := news\<kind><n>.txt for every club number in use before the change; a
// number without the file loses an older copy, so that no stale copy moves to another club.
void BackUpTeamFiles(int oldTeamCount) {
    // This has to finish for all numbers before the first MoveTeamFiles call, since that call
    // overwrites .txt files whose contents another club may still need.
    for (const char* kind : kTeamFileKinds)
        for (int n = 1; n <= oldTeamCount; ++n) {
            const CString text = TeamFile(kind, n, ".txt");
            const CString backup = TeamFile(kind, n, ".bak");
            if (FileExists(text))
                CopyFileTo(text, backup);
            else if (FileExists(backup))
                DeleteFileAt(backup);
        }
}

// The files of club number n become the copies of its old number (none for a new club).
void MoveTeamFiles(int oldNumber, int n) {
    // Reads only .bak files and changes only .txt files, so the clubs can be moved in any order.
    // When old club 3 becomes 2, tnews3.bak is copied to tnews2.txt; if there is no such backup,
    // tnews2.txt is deleted, or the club would inherit the news of the former number 2.
    for (const char* kind : kTeamFileKinds) {
        const CString text = TeamFile(kind, n, ".txt");
        const CString backup = TeamFile(kind, oldNumber, ".bak");
        if (oldNumber != 0 && FileExists(backup))
            CopyFileTo(backup, text);
        else if (FileExists(text))
            DeleteFileAt(text);
    }
}

// Files of numbers no club holds any more.
void DropTeamFiles(int from, int to) {
    // When the league kept its size or grew, from is greater than to and nothing happens. Going
    // from 12 clubs to 11 gives from = to = 12.
    for (const char* kind : kTeamFileKinds)
        for (int n = from; n <= to; ++n) {
            const CString text = TeamFile(kind, n, ".txt");
            if (FileExists(text)) DeleteFileAt(text);
        }
}

// newNumber[old] for old numbers 0..MAX_TEAMS; 0 for a club that left the league.
using CNumberMap = std::vector<int>;

// Every game of the schedule's days between two clubs, seated by their new numbers; a game of a
// club that left is removed. The all-star game seats its own clubs and stays.
void RenumberSchedule(const CNumberMap& newNumber) {
    const CString path = LeagueFilePath("schedule.dat");
    CScheduleDayRecord day;
    // Days count from 1, and the first read that yields less than a whole record ends the walk.
    for (int d = 1; ReadRecordAt(path, d, &day, sizeof day) == sizeof day; ++d) {
        bool changed = false;
        for (CScheduleSlot& slot : day.m_slots) {
            if (slot.m_gameNumber == 0 || slot.m_gameNumber == ALL_STAR_GAME_NUMBER) continue;
            // A number above MAX_TEAMS would index past the end of the map, so it is treated like
            // a club that left. Element 0 of the map stays 0, so team number 0 ends the same way.
            const int home = slot.m_homeTeam <= MAX_TEAMS ? newNumber[slot.m_homeTeam] : 0;
            const int away = slot.m_awayTeam <= MAX_TEAMS ? newNumber[slot.m_awayTeam] : 0;
            if (home == 0 || away == 0)
                slot = CScheduleSlot{};
            else {
                slot.m_homeTeam = static_cast<uint8_t>(home);
                slot.m_awayTeam = static_cast<uint8_t>(away);
            }
            changed = true;
        }
        // A day that holds only empty slots or the all-star game is not written back.
        if (changed) WriteRecordAt(path, d, &day, sizeof day);
    }
}

// The season series of a club against each opponent under the opponents' new numbers.
void RenumberSeries(CTeamRecord& record, const CNumberMap& newNumber) {
    // The counts are gathered in separate arrays because old and new numbers overlap: with 2
    // becoming 1 and 3 becoming 2, writing in place could overwrite a count before it was read.
    // Entries that no old number maps to end at 0, which clears the series against clubs that left
    // and against new clubs.
    uint8_t wins[MAX_TEAMS + 1] = {};
    uint8_t losses[MAX_TEAMS + 1] = {};
    for (int old = 1; old <= MAX_TEAMS; ++old) {
        const int n = newNumber[old];
        if (n == 0) continue;
        wins[n] = static_cast<uint8_t>(record.WinsAgainst(old));
        losses[n] = static_cast<uint8_t>(record.LossesAgainst(old));
    }
    for (int n = 1; n <= MAX_TEAMS; ++n) {
        record.WinsAgainst(n) = wins[n];
        record.LossesAgainst(n) = losses[n];
    }
}

// A pending draft's order under the new numbers: a club that left loses its turns, a new club
// takes the last turn, and the club on the clock stays on it (or the next one, when it left).
void RenumberDraft(const CNumberMap& newNumber, int teamCount) {
    if (!FileExists(LeagueFilePath("draft.dat"))) return;
    CDraftState draft;
    draft.Load();
    std::vector<int> order;
    // m_pick counts from 1 while k counts from 0, so pick becomes 1 plus the surviving turns
    // before the club on the clock. Take order 3, 1, 2 with m_pick 2, and let club 1 leave, so
    // that 2 becomes 1 and 3 becomes 2: the order is now 2, 1 and pick is 2, which is the former
    // club 2, next in line.
    int pick = 1;
    for (int k = 0; k < kDraftOrderEntries; ++k) {
        const int old = draft.m_order[k];
        const int n = old >= 1 && old <= MAX_TEAMS ? newNumber[old] : 0;
        if (n != 0) order.push_back(n);
        if (n != 0 && k + 1 < draft.m_pick) ++pick;
    }
    // If no entry of the old order survives, draft.dat keeps its contents.
    if (order.empty()) return;
    for (int n = 1; n <= teamCount; ++n)
        if (std::find(order.begin(), order.end(), n) == order.end()) order.push_back(n);
    std::fill(std::begin(draft.m_order), std::end(draft.m_order), 0);
    for (size_t k = 0; k < order.size() && k < size_t(kDraftOrderEntries); ++k) draft.m_order[k] = order[k];
    // When the club that left held the final turn, pick can lie one past the end of the order; it
    // is then held at the last entry.
    draft.m_pick = std::min<int>(pick, static_cast<int>(order.size()));
    draft.Save();
}

}  // namespace

CLeagueStructure::CLeagueStructure() { Load(); }

// The arrays hold plain pointers made with new in Load and AddTeam, so they have to be deleted
// here.
CLeagueStructure::~CLeagueStructure() {
    for (auto& divisions : m_divisionTeams)
        for (CTeamArray& teams : divisions) teams.DeleteAll();
}

void CLeagueStructure::Load() {
    const CLeague& league = *g_league;
    for (int s = 0; s < STRUCTURE_SUB_LEAGUES; ++s)
        for (int d = 0; d < STRUCTURE_DIVISIONS; ++d) {
            m_divisionTeams[s][d].DeleteAll();
            const CSubLeague& sub = league.m_subLeagues[s];
            // The array is emptied before this test, so a division that is no longer in play ends
            // up without clubs instead of keeping those of an earlier load.
            if (s >= league.m_subLeagueCount || d >= sub.m_divisionCount) continue;
            for (int place = 0; place < STRUCTURE_DIVISION_PLACES; ++place) {
                const int number = sub.m_teams[d][place];
                if (number == 0 || number > MAX_TEAMS) continue;
                auto* team = new CTeam;
                team->ReadRecord(number);
                m_divisionTeams[s][d].Add(team);
            }
        }
}

// Takes the larger of the stored count and the clubs actually held, so that a stored count that is
// too low does not leave files of the higher numbers out of the backup. The clamp keeps the result
// within the numbers a club can have.
int CLeagueStructure::OldTeamCount() const { return std::clamp<int>(std::max<int>(g_league->m_teamCount, TeamCount()), 0, MAX_TEAMS); }

int CLeagueStructure::TeamCount() const {
    int count = 0;
    for (const auto& divisions : m_divisionTeams)
        for (const CTeamArray& teams : divisions) count += teams.GetSize();
    return count;
}

// On a null result *subLeague and *division are left as they were.
CTeam* CLeagueStructure::FindTeam(int teamNumber, int* subLeague, int* division) const {
    for (int s = 0; s < STRUCTURE_SUB_LEAGUES; ++s)
        for (int d = 0; d < STRUCTURE_DIVISIONS; ++d)
            for (int i = 0; i < m_divisionTeams[s][d].GetSize(); ++i) {
                CTeam* team = m_divisionTeams[s][d].GetItem<CTeam>(i);
                if (team->m_record.m_teamNumber != teamNumber) continue;
                if (subLeague) *subLeague = s;
                if (division) *division = d;
                return team;
            }
    return nullptr;
}

// Takes the club out of its array and frees it, so pointers to it are invalid afterwards and later
// clubs of the division move down one index. The numbering is not touched: the caller must run
// RebuildStructure once its releases are done.
void CLeagueStructure::ReleaseTeam(int subLeague, int division, int index) {
    CTeamArray& teams = m_divisionTeams[subLeague][division];
    CTeam* team = teams.GetItem<CTeam>(index);
    team->BuildOrganisationList();
    std::vector<int> ids;
    // The ids are collected first so that the removals do not depend on positions in m_players,
    // the list they may change.
    for (int i = 0; i < team->m_players.GetSize(); ++i) ids.push_back(team->m_players.GetItem<CPlayer>(i)->m_playerId);
    for (int id : ids) team->RemovePlayer(id, true);
    teams.RemoveAt(index);
    delete team;
}

// Only answers the question and changes nothing; Done means that the deletion is allowed. Numbers
// of 0 or less are refused before the search.
StructureChange CLeagueStructure::MayDeleteTeam(int teamNumber) const {
    if (teamNumber <= 0 || !FindTeam(teamNumber)) return StructureChange::NoSuchTeam;
    return TeamCount() > 1 ? StructureChange::Done : StructureChange::LastTeams;
}

StructureChange CLeagueStructure::MayDeleteDivision(int subLeague, int division) const {
    if (subLeague < 0 || subLeague >= STRUCTURE_SUB_LEAGUES || division < 0 || division >= STRUCTURE_DIVISIONS ||
        division >= g_league->m_subLeagues[subLeague].m_divisionCount)
        return StructureChange::NoSuchDivision;
    const int teams = m_divisionTeams[subLeague][division].GetSize();
    // An empty division can go at any time. A division with clubs needs at least one club
    // elsewhere: with 12 clubs in the league and all 12 in this division, the answer is LastTeams.
    return teams == 0 || TeamCount() > teams ? StructureChange::Done : StructureChange::LastTeams;
}

StructureChange CLeagueStructure::DeleteTeam(int teamNumber) {
    if (const StructureChange refusal = MayDeleteTeam(teamNumber); refusal != StructureChange::Done) return refusal;
    int s = 0, d = 0;
    CTeam* team = FindTeam(teamNumber, &s, &d);
    const int oldTeamCount = OldTeamCount();
    CTeamArray& teams = m_divisionTeams[s][d];
    for (int i = 0; i < teams.GetSize(); ++i)
        if (teams.GetAt(i) == team) ReleaseTeam(s, d, i);
    RebuildStructure(oldTeamCount);
    return StructureChange::Done;
}

StructureChange CLeagueStructure::AddTeam(int subLeague, int division) {
    if (subLeague < 0 || subLeague >= STRUCTURE_SUB_LEAGUES || division < 0 || division >= STRUCTURE_DIVISIONS ||
        division >= g_league->m_subLeagues[subLeague].m_divisionCount)
        return StructureChange::NoSuchDivision;
    CTeamArray& teams = m_divisionTeams[subLeague][division];
    if (teams.GetSize() >= STRUCTURE_DIVISION_PLACES) return StructureChange::DivisionFull;
    // Taken before Add, which would raise TeamCount and with it the result.
    const int oldTeamCount = OldTeamCount();
    if (TeamCount() >= MAX_TEAMS) return StructureChange::TooManyTeams;
    auto* team = new CTeam;
    // RebuildStructure treats a club with number 0 as new and gives it no old files. It also sets
    // the final number and the sub-league, so neither is filled in here.
    team->m_record = CTeamRecord{};
    TextToField(NEW_TEAM_NAME, team->m_record.m_name, sizeof team->m_record.m_name);
    team->m_record.m_useDh = g_league->m_subLeagues[subLeague].m_designatedHitter;
    team->m_record.m_homePark = NEW_TEAM_PARK;
    teams.Add(team);
    RebuildStructure(oldTeamCount);
    return StructureChange::Done;
}

StructureChange CLeagueStructure::ExchangeTeams(int first, int second) {
    CTeam* a = first > 0 ? FindTeam(first) : nullptr;
    CTeam* b = second > 0 ? FindTeam(second) : nullptr;
    if (!a || !b) return StructureChange::NoSuchTeam;
    // Only the records change hands; the CTeam objects stay in their divisions. As
    // RebuildStructure sorts each division by name, an exchange within one division does not give
    // a lasting new order.
    std::swap(a->m_record, b->m_record);
    RebuildStructure(OldTeamCount());
    return StructureChange::Done;
}

StructureChange CLeagueStructure::AddDivision(int subLeague) {
    if (subLeague < 0 || subLeague >= STRUCTURE_SUB_LEAGUES) return StructureChange::NoSuchDivision;
    CSubLeague& sub = g_league->m_subLeagues[subLeague];
    if (sub.m_divisionCount >= STRUCTURE_DIVISIONS) return StructureChange::TooManyDivisions;
    // The old m_divisionCount is the index of the new division, so its places and name are set
    // before the count goes up.
    std::fill(std::begin(sub.m_teams[sub.m_divisionCount]), std::end(sub.m_teams[sub.m_divisionCount]), 0);
    TextToField(NEW_DIVISION_NAME, sub.m_divisionNames[sub.m_divisionCount], sizeof sub.m_divisionNames[0]);
    ++sub.m_divisionCount;
    SetPlayoffFormat();
    return StructureChange::Done;
}

StructureChange CLeagueStructure::DeleteDivision(int subLeague, int division) {
    if (const StructureChange refusal = MayDeleteDivision(subLeague, division); refusal != StructureChange::Done)
        return refusal;
    const int oldTeamCount = OldTeamCount();
    CTeamArray& teams = m_divisionTeams[subLeague][division];
    while (teams.GetSize() > 0) ReleaseTeam(subLeague, division, 0);
    // The later divisions move up one place with their names and clubs; the last place empties.
    CSubLeague& sub = g_league->m_subLeagues[subLeague];
    // Runs upwards so that each target is already empty: the first was released above, the others
    // were emptied by the step before. Deleting division 0 moves 1 to 0 and then 2 to 1. RemoveAll
    // only lets go of the pointers, as the clubs now belong to the other array. The place numbers
    // in m_teams need no move because RebuildStructure fills them again.
    for (int d = division; d + 1 < STRUCTURE_DIVISIONS; ++d) {
        std::copy(std::begin(sub.m_divisionNames[d + 1]), std::end(sub.m_divisionNames[d + 1]), sub.m_divisionNames[d]);
        CTeamArray& into = m_divisionTeams[subLeague][d];
        CTeamArray& from = m_divisionTeams[subLeague][d + 1];
        for (int i = 0; i < from.GetSize(); ++i) into.Add(from.GetAt(i));
        from.RemoveAll();
    }
    std::fill(std::begin(sub.m_divisionNames[STRUCTURE_DIVISIONS - 1]), std::end(sub.m_divisionNames[STRUCTURE_DIVISIONS - 1]), 0);
    --sub.m_divisionCount;
    RebuildStructure(oldTeamCount);
    SetPlayoffFormat();
    return StructureChange::Done;
}

void CLeagueStructure::RebuildStructure(int oldTeamCount) {
    CLeague& league = *g_league;
    BackUpTeamFiles(oldTeamCount);
    CRecordBook oldBook;
    oldBook.ReadFile();
    // The numbering below writes only occupied places, so old numbers would remain in the others
    // without this.
    for (CSubLeague& sub : league.m_subLeagues)
        for (auto& places : sub.m_teams) std::fill(std::begin(places), std::end(places), 0);

    // If club 2 of clubs 1, 2 and 3 was deleted and the order stays, oldNumbers is {1, 3}, and
    // newNumber has 1 at [1], 0 at [2] and 2 at [3].
    std::vector<int> oldNumbers;   // element n - 1: the old number of the club now numbered n
    CNumberMap newNumber(MAX_TEAMS + 1, 0);
    for (int s = 0; s < STRUCTURE_SUB_LEAGUES; ++s)
        for (int d = 0; d < STRUCTURE_DIVISIONS; ++d) {
            CTeamArray& teams = m_divisionTeams[s][d];
            // A global switch shared with other sorts: it is 0 for this sort and 1 afterwards,
            // whatever it was before.
            g_sortDescending = 0;
            teams.Sort(CmpTeamName);
            g_sortDescending = 1;
            for (int i = 0; i < teams.GetSize(); ++i) {
                const int old = teams.GetItem<CTeam>(i)->m_record.m_teamNumber;
                oldNumbers.push_back(old <= MAX_TEAMS ? old : 0);
                const int n = static_cast<int>(oldNumbers.size());
                if (old >= 1 && old <= MAX_TEAMS) newNumber[old] = n;
                league.m_subLeagues[s].m_teams[d][i] = static_cast<uint8_t>(n);
            }
        }

    // Each club under its new number; it keeps the files of its old one (written only after
    // every old file was copied aside).
    int n = 0;
    // A second pass is needed because RenumberSeries looks up every opponent, so newNumber must be
    // complete before the first record is written. Both passes walk the arrays in the same order,
    // which is why oldNumbers[n] belongs to the club at hand.
    for (int s = 0; s < STRUCTURE_SUB_LEAGUES; ++s)
        for (int d = 0; d < STRUCTURE_DIVISIONS; ++d) {
            CTeamArray& teams = m_divisionTeams[s][d];
            for (int i = 0; i < teams.GetSize(); ++i) {
                CTeamRecord& record = teams.GetItem<CTeam>(i)->m_record;
                MoveTeamFiles(oldNumbers[n], n + 1);
                ++n;
                record.m_teamNumber = static_cast<uint8_t>(n);
                // Sub-league and DH rule come from where the club now stands, so a club exchanged
                // into the other sub-league takes over the rule there.
                record.m_subLeague = static_cast<uint8_t>(s);
                record.m_useDh = league.m_subLeagues[s].m_designatedHitter;
                RenumberSeries(record, newNumber);
                teams.GetItem<CTeam>(i)->WriteRecord(n);
            }
        }
    DropTeamFiles(n + 1, oldTeamCount);

    CRecordBook newBook;
    // The blocks go from one book object to another, so no old block is overwritten while it is
    // still needed.
    newBook.RenumberTeamBlocks(oldBook, oldNumbers);
    newBook.WriteFile();

    CSubLeague& first = league.m_subLeagues[0];
    CSubLeague& second = league.m_subLeagues[1];
    int firstCount = 0;
    for (const CTeamArray& teams : m_divisionTeams[0]) firstCount += teams.GetSize();
    // The numbering runs through sub-league 0 first, so each sub-league has one unbroken range.
    // With 8 clubs in the first and none in the second, the ranges are 1..8 and 9..8, the latter
    // being empty.
    first.m_firstTeam = 1;
    first.m_lastTeam = static_cast<uint8_t>(firstCount);
    second.m_firstTeam = static_cast<uint8_t>(firstCount + 1);
    second.m_lastTeam = static_cast<uint8_t>(n);
    league.m_teamCount = static_cast<int16_t>(n);

    RenumberSchedule(newNumber);
    RenumberDraft(newNumber, n);
    league.WriteFile();
}

void CLeagueStructure::SetPlayoffFormat() {
    const CLeague& league = *g_league;
    // With one sub-league the second entry takes no part: its division count (often 0) would
    // give a league of one or two divisions the rounds of three.
    int divisions = league.m_subLeagues[0].m_divisionCount;
    // Division counts of 3 and 2 give 2. The count is read from the league record, so callers
    // change m_divisionCount before they call this.
    if (league.m_subLeagueCount >= 2) divisions = std::min<int>(divisions, league.m_subLeagues[1].m_divisionCount);
    ::SetPlayoffFormat(*g_league, league.m_subLeagueCount, divisions);
}
