#pragma once
#include "ui/ListScreen.h"

class CPlayerList;
class CTeam;
struct CTeamRecord;

// The team screen of one club: its record and manager, one of five roster lists (Active, AAA,
// AA, A and the whole organisation), each keeping its own view, statistics, order and scroll,
// with sortable headers, and the buttons to the club's editors, news, reports and sub-screens.
// The team object is the caller's, read before and deleted after; the screen writes its record
// after the commands that may change it.
class CTeamScreen : public CListScreen {
public:
    // Fills the club's working list with its organisation, makes the five lists, loads the home
    // park's picture and draws.
    explicit CTeamScreen(CTeam* team);
    ~CTeamScreen() override;
    CTeamScreen(const CTeamScreen&) = delete;
    CTeamScreen& operator=(const CTeamScreen&) = delete;

    void Draw() override;
    void HandleCommand(int command) override;
    // Until "Back" or Esc; g_command is 0 again when it returns.
    void Run();
    CPlayerList* ShownList() const override { return m_rosterLists[m_currentList]; }

    // The five lists anew from the working list as it stands: view 1, season statistics,
    // position order, first row.
    void RebuildLists();
    // The player screen of a player of the working list; nothing for anyone else.
    void ViewPlayer(int playerId);
    void ViewListPlayer(int playerId) override { ViewPlayer(playerId); }
    // News file or report 1..11 in the viewer; any other id does nothing.
    void ShowNewsOrReport(int reportId);

    CTeam* m_team;
    CPlayerList* m_rosterLists[5] = {};
    int m_currentList = 0;

private:
    void DrawHeading() const;
    void DrawRosterLabel() const;
    void WriteTeam();
    // A sub-screen on the club's team object; the record is written as it left it, and after the
    // screens that may move players or change the club the lists are made anew.
    template <class TEditor>
    void RunEditor(bool rebuildLists = false);
};

// "<name> <nickname> Record : 50-40, .556 pct.   Position in Division : 2".
CString TeamRecordLine(const CTeamRecord& record);
