#pragma once
#include <span>

#include "model/ObjectArray.h"
#include "ui/Screen.h"

class CPlayerList;

// The one mechanism of every screen that shows a sortable player list: the view buttons, the
// column header row of the list's view, "Reverse Order" (command 8), the switch between the
// season's and the real-life statistics (command 9) and the sort by a header's command id. What
// differs between screens is data: their headers, their table from command id to comparator,
// their view commands, the last header command and the global that remembers the column.

// A column header button. The next header starts `advance` pixels on (0: the width); `inset`
// moves the button's left edge that far into its place.
struct CColumnHeader {
    const char* caption;
    int command;
    int width;
    int advance;
    int inset;
};

// A header command's comparator and its twin over the real-life blocks (null: the same
// comparator whatever the switch).
struct CColumnSort {
    int command;
    CompareFunc season;
    CompareFunc real;
};

// A view command and the list view it selects (views 1..7; some commands have no button).
struct CViewCommand {
    int command;
    int view;
};

// The header rows of views 1..7 of the team management screens, the free-agent pool, the
// player chooser and the draft and signing screens; an empty span for any other view.
std::span<const CColumnHeader> TeamListHeaders(int view);

// The id-to-comparator tables of those screens. Ids 20 to 108 are the same on every one of them:
// the common ids (20-35, 50-60, 80-108) and the batting grades (70-79), which the pitching
// staff editor leaves out. From 110 up each editor has its own: the batting columns of
// "Batting Stats 2" (110-115) on the lineup and depth chart editors, the pitching columns of
// "Pitching Stats 2" (110-120) on the pitching staff editor; the draft screen's 109 to 119 are
// its own again.
std::span<const CColumnSort> CommonColumnSorts();
std::span<const CColumnSort> BattingGradeSorts();
std::span<const CColumnSort> BattingStats2Sorts();
std::span<const CColumnSort> PitchingStats2Sorts();

// The comparator of the command in the tables, the real twin when `real` is set and the row has
// one; null when no table has the command.
CompareFunc FindColumnComparator(std::span<const std::span<const CColumnSort>> tables, int command, bool real);

// The five views of the team screens' lists, by command: "Batting Stats" 10 (view 1), "Batting
// Ratings" 11 (5), "Pitching Stats" 12 (3), "Pitching Ratings" 13 (6), "General Info" 14 (7).
std::span<const CViewCommand> TeamViewCommands();

// "Display <year> Stats" while the real blocks are shown; otherwise "Display Real Life Stats"
// in a replay league and "Display <year - 1> Stats" in a career league.
CString StatisticsSwitchCaption(bool showingReal);

// What makes one list screen.
struct CListScreenSetup {
    std::span<const std::span<const CColumnSort>> sorts;
    std::span<const CColumnHeader> (*headers)(int view);
    std::span<const CViewCommand> views;
    int lastHeader;     // header commands run from 20 to this
    int* sortColumn;    // the column "Reverse Order" sorts by again; every sort stores its id
};

class CListScreen : public CScreen {
public:
    explicit CListScreen(const CListScreenSetup& setup);

    // The list the headers and commands work on.
    virtual CPlayerList* ShownList() const = 0;

    // Buttons first, so that a click on a header over the list sorts and opens no player; a
    // click on no button asks the list for the row under the mouse, whose player
    // ViewListPlayer shows.
    void Click() override;
    // Up and Down scroll the list one row.
    bool HandleKey(int vk) override;

    // Sorts the shown list by the command's comparator in the direction g_sortDescending gives
    // and draws it from its first row; a command without a comparator sorts and draws nothing.
    // Either way the command becomes the sort column. True when the list was sorted.
    bool SortByColumn(int command);

    // Header commands (direction: ascending for 20-23, descending from 24), "Reverse Order",
    // the statistics switch and the view commands. True when the command was one of them;
    // each ends with g_command = 0, the switch and the views with Draw.
    bool HandleListCommand(int command);

    // The position filter of a screen with a filter row (0: all).
    int m_positionFilter = 0;

protected:
    // The position filter row of the screens that narrow their list to one position or pitcher
    // role: "All", "C" ... "DH", "SP", "MR", "CL", 40 x 20 from (100, 60) and 43 apart, with
    // the commands base + filter (0 all, 2..10 positions, 11..13 roles; no filter 1). The
    // current filter's button is framed twice in light green. A filter command sets
    // m_positionFilter and rebuilds the list.
    void UsePositionFilter(int baseCommand) { m_filterBase = baseCommand; }
    // Screens whose "Reverse Order" and statistics switch have other commands than 8 and 9.
    void UseOrderCommands(int reverse, int statisticsSwitch) {
        m_reverseCommand = reverse;
        m_switchCommand = statisticsSwitch;
    }
    void AddPositionFilterRow();
    // The shown list made anew for m_positionFilter; screens with a filter row define it.
    virtual void RebuildList() {}
    // The player of a clicked row on his screen.
    virtual void ViewListPlayer(int playerId) { (void)playerId; }

    // The buttons of TeamViewCommands at y 90..120 from x 100.
    void AddTeamViewButtons();
    // "Reverse Order" and the statistics switch side by side.
    void AddOrderButtons(int top, int bottom, int reverseLeft, int reverseRight, int switchLeft, int switchRight);
    // "Pos" (or "Role" when FirstHeaderIsRole) and "Name", then the headers of the list's view,
    // 20 pixels high along the list's top edge from its left edge.
    void AddColumnHeaders();
    // Whether the first header is "Role": over a list of pitchers unless a screen says otherwise.
    virtual bool FirstHeaderIsRole() const;

    CListScreenSetup m_setup;

private:
    int m_filterBase = 0;   // 0: no filter row
    int m_reverseCommand;
    int m_switchCommand;
};
