#pragma once
#include <span>

#include "model/ComparatorKeys.h"
#include "model/Comparators.h"
#include "reports/ReportColumns.h"

// The leader boards as data: every board of every kind and group, with its button, title,
// header, comparator, name width and value columns, walked by the leader list writer and by
// the screen that offers the buttons.

// What a column reads: the player, and the position whose fielding line the fielding boards show.
struct CLeaderCell {
    const CPlayer& m_player;
    int m_position;
};
using CLeaderColumn = CReportColumn<CLeaderCell>;

constexpr int MAX_LEADER_COLUMNS = 11;
// Board buttons stand in two rows of ten slots; slot 10 is the first of the second row.
constexpr int LEADER_SLOTS_PER_ROW = 10;

struct CLeaderBoard {
    int m_index;             // the board's number in its group; its button is 200 + index
    const char* m_caption;   // of its button
    int m_slot;              // 0..19
    int m_span;              // slots its button covers
    // Plain groups: the whole title. Batting splits: the word the split's name follows.
    // Pitching splits: the title after the split's name. Fielding: the text before the position.
    const char* m_title;
    const char* m_header;
    CompareFunc m_sort;
    int m_nameWidth;         // the row up to the team tag is padded to this many characters
    CLeaderColumn m_columns[MAX_LEADER_COLUMNS];

    int ColumnCount() const {
        int count = 0;
        while (count < MAX_LEADER_COLUMNS && m_columns[count].m_text) ++count;
        return count;
    }
};

enum class LeaderTitle { Plain, BattingSplit, PitchingSplit, Fielding };

// A category group: its boards and how its sections are made.
struct CLeaderGroup {
    int m_kind;    // 0 batting, 1 pitching, 2 fielding
    int m_group;
    int m_writer;  // which of the pass's four writers holds it (0 to 3)
    std::span<const CLeaderBoard> m_boards;
    LeaderTitle m_title;
    // Split groups: how many sections, which line each copies into the scratch line, and the
    // name each section's title carries. Null for the one-section groups.
    int (*m_sectionCount)();
    void (*m_copySplit)(CPlayer& player, int section);
    const char* const* m_splitNames;
    bool m_qualifies = true;        // false: every player of the organisations is a candidate
    bool m_homeRoadGames = false;   // the qualification base is the club's home or road games
};

// The group of a kind (fielding has the one group 0 whatever the group setting says), or null.
const CLeaderGroup* FindLeaderGroup(int kind, int group);
// The board of the group with that index, or null.
const CLeaderBoard* FindLeaderBoard(const CLeaderGroup& group, int index);

// The tables, one per group or set of groups sharing its boards.
extern const CLeaderBoard BATTING_OVERALL_BOARDS[20];
extern const CLeaderBoard BATTING_OVERALL2_BOARDS[12];
extern const CLeaderBoard BATTING_SPLIT_BOARDS[15];
extern const CLeaderBoard BATTING_STREAK_BOARDS[12];
extern const CLeaderBoard PITCHING_OVERALL_BOARDS[20];
extern const CLeaderBoard PITCHING_OVERALL2_BOARDS[17];
extern const CLeaderBoard PITCHING_OVERALL3_BOARDS[16];
extern const CLeaderBoard PITCHING_HAND_BOARDS[11];
extern const CLeaderBoard PITCHING_SPLIT_BOARDS[14];
extern const CLeaderBoard PITCHING_STREAK_BOARDS[18];
extern const CLeaderBoard FIELDING_BOARDS[12];

// The column texts, named by what they read: a count or a rate (with its decimals) of one of
// the player's statistics blocks, a count of the player object itself, innings with their
// outs, and the fielding line of the cell's position.
namespace leader_columns {

using comparators::BAT_SCRATCH;
using comparators::BAT_SEASON;
using comparators::PIT_SCRATCH;
using comparators::PIT_SEASON;

// A rate as the boards write it: a value of exactly 0 keeps its leading zero whatever the
// decimals (0.000, 0.0), so that it fills its column as the other values do.
inline CString BoardRate(double value, int decimals) {
    const CString text = RateText(value, decimals);
    return value == 0 && text.Left(1) == "." ? "0" + text : text;
}

template <auto Block, auto Member>
CString Count(const CLeaderCell& cell) {
    return IntToText(static_cast<int>((cell.m_player.*Block).*Member));
}

template <auto Block, auto Member, int Decimals>
CString Rate(const CLeaderCell& cell) {
    return BoardRate((cell.m_player.*Block).*Member, Decimals);
}

// A fraction from 0 to 1 shown as a percentage.
template <auto Block, auto Member, int Decimals>
CString Percent(const CLeaderCell& cell) {
    return BoardRate((cell.m_player.*Block).*Member * 100.0, Decimals);
}

template <auto Member>
CString Own(const CLeaderCell& cell) {
    return IntToText(static_cast<int>(cell.m_player.*Member));
}

// Whole innings, "." and the outs, as one text ("45.2").
template <auto Block>
CString Innings(const CLeaderCell& cell) {
    const auto& line = cell.m_player.*Block;
    return InningsText(line.m_inningsPitched, line.m_inningsThirds);
}

inline const CFieldingLine& FieldingLine(const CLeaderCell& cell) {
    const int position = cell.m_position >= 0 && cell.m_position <= 10 ? cell.m_position : 0;
    return cell.m_player.m_fielding[position];
}

template <auto Member>
CString FieldCount(const CLeaderCell& cell) {
    return IntToText(static_cast<int>(FieldingLine(cell).*Member));
}

template <auto Member, int Decimals>
CString FieldRate(const CLeaderCell& cell) {
    return BoardRate(FieldingLine(cell).*Member, Decimals);
}

template <auto Member, int Decimals>
CString FieldPercent(const CLeaderCell& cell) {
    return BoardRate(FieldingLine(cell).*Member * 100.0, Decimals);
}

}  // namespace leader_columns
