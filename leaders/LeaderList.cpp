/*
 * Writes the chosen leader board to a text file, once for each section of its group.
 * WriteLeaderList runs the writers in turn; the one that holds the group writes the sections, and
 * each section collects its candidates club by club, then sorts and prints them. The club's games
 * and the split index are members that IsQualified reads, so they must be set before a player is
 * tested. Failures to open, write or close gather in m_failed, which decides the result.
 */
#include "leaders/LeaderList.h"

#include <algorithm>

#include "core/Folders.h"
#include "core/Helpers.h"
#include "leaders/LeaderBoards.h"
#include "model/League.h"
#include "model/Team.h"
#include "platform/Paths.h"
#include "reports/LeagueTables.h"
#include "reports/ReportFile.h"

namespace {

constexpr int kFirstWriter = 0;
constexpr int kWriterCount = 4;
constexpr int kRankWidth = 8;
// Taken from the player's field, so the copy loop in CopyTeamTag fills that field exactly.
constexpr int kTagBytes = sizeof(CPlayer::m_teamTag);
constexpr int kTagShown = 3;

// The sub-league a filter names (1 the first, 2 the second), or null for both combined; a
// filter beyond the sub-leagues the league has names none.
const CSubLeague* FilterSubLeague(int filter) {
    // Filters count from 1 and the array from 0: filter 2 reads entry 1. Null makes the callers
    // fall back to the combined league.
    if (filter < 1 || filter > ReportSubLeagueCount()) return nullptr;
    return &g_league->m_subLeagues[filter - 1];
}

CString Heading(int filter) {
    const CSubLeague* subLeague = FilterSubLeague(filter);
    if (!subLeague) return "6 Combined League Leaders ";
    return "6 " + SubLeagueNameText(*subLeague) + " League Leaders ";
}

// The club numbers of the filter, walked upwards; a sub-league's range is kept within the clubs.
void TeamRange(int filter, int& first, int& last) {
    const CSubLeague* subLeague = FilterSubLeague(filter);
    // If the limits leave first above last, the club loop in CollectCandidates does not run and
    // the board has no rows.
    first = subLeague ? std::max<int>(subLeague->m_firstTeam, 1) : 1;
    last = subLeague ? std::min<int>(subLeague->m_lastTeam, MAX_TEAMS) : g_league->ClubCount();
}

// Five bytes of the club's abbreviation, a zero byte as a blank.
void CopyTeamTag(const CTeam& team, CPlayer& player) {
    for (int i = 0; i < kTagBytes; ++i) {
        const char c = team.m_record.m_abbreviation[i];
        player.m_teamTag[i] = c ? c : ' ';
    }
}

// Rank, initial, last name and the club's three letters, padded to the board's name width.
CString RowStart(const CPlayer& player, int rank, int nameWidth) {
    // Up to rank 99 the prefix is shorter than kRankWidth and gets padded; with rank 100, \"3
    // 100. \" fills the 8 characters exactly, so names still line up.
    CString row = "3  " + IntToText(rank) + ". ";
    PadRight(row, kRankWidth);
    row += InitialText(player) + ". " + LastNameText(player) + " " + ReportText(player.m_teamTag, kTagShown);
    PadRight(row, nameWidth);
    return row;
}

// Only batting and fielding titles are completed here. A pitching split has its section name
// written by WriteSection, straight after the heading, so its board title stays as it is.
CString BoardTitle(const CLeaderGroup& group, const CLeaderBoard& board, int section, int position) {
    switch (group.m_title) {
        case LeaderTitle::BattingSplit: return CString(board.m_title) + group.m_splitNames[section] + ":";
        case LeaderTitle::Fielding: return CString(board.m_title) + PositionName(position) + ") :";
        case LeaderTitle::Plain:
        case LeaderTitle::PitchingSplit: break;
    }
    return board.m_title;
}

}  // namespace

CString LeaderListPath() { return LeagueFilePath("news\\ll.txt"); }

bool CLeaderList::WriteLeaderList() {
    m_failed = false;
    for (int writer = kFirstWriter; writer < kWriterCount; ++writer) RunWriter(writer);
    return !m_failed;
}

void CLeaderList::RunWriter(int writer) {
    const CLeaderGroup* group = FindLeaderGroup(m_settings.m_kind, m_settings.m_group);
    const bool chosen = group && group->m_writer == writer;
    // The first writer goes on even when the group is not its own, which empties the file. If no
    // group matches, the file stays empty and the pass still succeeds.
    if (writer != kFirstWriter && !chosen) return;
    // A file that did not open gets nothing; the pass then reports the failure.
    m_file = OpenTextFile(LeaderListPath(), "wt");
    // Assigned rather than added to, so the result speaks for the last writer that ran, the one
    // that should hold the board.
    m_failed = m_file == nullptr;
    if (!m_file) return;
    if (chosen) WriteSections(*group);
    // Buffered text may reach the disk only on closing, so a late write error shows up here and
    // not in Put.
    if (std::fclose(m_file) != 0) m_failed = true;
    m_file = nullptr;
}

void CLeaderList::Put(const CString& text) {
    if (std::fputs(text, m_file) < 0) m_failed = true;
}

void CLeaderList::WriteSections(const CLeaderGroup& group) {
    // A group without a section function is written once, as section 0.
    const int sections = group.m_sectionCount ? group.m_sectionCount() : 1;
    for (int section = 0; section < sections; ++section) WriteSection(group, section);
}

void CLeaderList::WriteSection(const CLeaderGroup& group, int section) {
    const bool split = group.m_sectionCount != nullptr;
    // Batting splits know their section before anything is written; pitching splits after
    // the section's name (the hand split leaves it as it was).
    if (split && group.m_title == LeaderTitle::BattingSplit) m_splitIndex = section;
    if (section > 0) Put("~\n");
    Put(Heading(m_settings.m_leagueFilter));
    if (split && group.m_title == LeaderTitle::PitchingSplit) {
        // Heading ends without a line break, so heading, section name and board title form one
        // line.
        Put(group.m_splitNames[section]);
        // Group 3 can leave m_splitIndex alone because its qualification rules use season innings
        // and never read the section.
        if (group.m_group != 3) m_splitIndex = section;
    }
    // Must follow the setting of m_splitIndex, which the weekly, monthly and situation rules
    // depend on.
    CollectCandidates(group, section);
    const CLeaderBoard* board = FindLeaderBoard(group, m_settings.m_board);
    if (board) WriteBoard(*board, BoardTitle(group, *board, section, m_settings.m_position));
}

void CLeaderList::CollectCandidates(const CLeaderGroup& group, int section) {
    // Without this, players of the previous section would be listed again.
    m_candidates.RemoveAll();
    int first = 0;
    int last = 0;
    TeamRange(m_settings.m_leagueFilter, first, last);
    for (int number = first; number <= last; ++number) {
        CTeam team;
        team.ReadRecord(number);
        const CTeamRecord& record = team.m_record;
        m_teamGamesPlayed = record.m_gamesPlayed;
        team.BuildOrganisationList();
        for (int i = 0; i < team.m_players.GetSize(); ++i) {
            CPlayer& player = *team.m_players.GetItem<CPlayer>(i);
            // Comes before IsQualified, whose split rules read the scratch line filled here.
            if (group.m_copySplit) group.m_copySplit(player, section);
            if (group.m_homeRoadGames)
                m_teamGamesPlayed = section == 0 ? record.m_homeWins + record.m_homeLosses
                                                 : record.m_roadWins + record.m_roadLosses;
            CopyTeamTag(team, player);
            if (group.m_qualifies && !IsQualified(player)) continue;
            // The CTeam ends with each turn of the loop, but the pointer stays usable because the
            // player belongs to g_players.
            m_candidates.Add(&player);
        }
    }
}

void CLeaderList::WriteBoard(const CLeaderBoard& board, const CString& title) {
    Put(title + "\n");
    Put("\n");
    Put(CString(board.m_header) + "\n");
    m_candidates.SortBy(board.m_sort);
    const std::span<const CLeaderColumn> columns(board.m_columns, static_cast<size_t>(board.ColumnCount()));
    // With 8 candidates and 15 rows asked for, 8 are written; a negative setting gives none. Ranks
    // follow the row number, so tied players get different ranks.
    const int rows = std::min(m_candidates.GetSize(), std::max(m_settings.m_showTop, 0));
    for (int d = 0; d < rows; ++d) {
        const CPlayer& player = *m_candidates.GetItem<CPlayer>(d);
        CString row = RowStart(player, d + 1, board.m_nameWidth);
        AppendColumns(row, CLeaderCell{player, m_settings.m_position}, columns);
        Put(row + "\n");
    }
}
