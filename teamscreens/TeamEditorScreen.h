#pragma once
#include <span>

#include "ui/ListScreen.h"

class CPlayerList;
class CTeam;

// The four situations of batting orders and depth charts, and their buttons' commands.
constexpr int CMD_FIRST_SITUATION = 200;
constexpr int CMD_LAST_SITUATION = 203;
// "vs. RHP", "vs. RHP+DH", "vs. LHP", "vs. LHP+DH"; empty for any other number.
CString SituationName(int situation);

// The active roster's position players, as the lineup and depth chart editors list them.
constexpr int kBatterListKind = 8;
// Their view buttons and the rest of their list's make-up.
std::span<const CButtonSpec> BatterEditorViews();
CListScreenSetup BatterEditorSetup();

// Panel text in font 1, left-aligned.
// Texts of the panel are cut where the next text of their row begins (end), or at the panel's
// right edge.
void PutPanelText(int x, int y, int color, const CString& text, int end = 793);

// What the pitching staff, lineup and depth chart editors share: the frame with the list's
// colour legend and the club's name, a list of the active roster's pitchers or position players
// at (10,120)-(610,537) with its view row, "Reverse Order", statistics switch and headers, a
// panel on the right whose filled rows open their player like the list's rows, and the closing
// question: the editors change the team object, and on leaving after a change "Save changes ?"
// keeps the changes in Teams.dat (Yes) or reads the record back (No).
class CTeamEditorScreen : public CListScreen {
public:
    CTeamEditorScreen(CTeam* team, int listKind, int view, const CListScreenSetup& setup);
    ~CTeamEditorScreen() override;
    CTeamEditorScreen(const CTeamEditorScreen&) = delete;
    CTeamEditorScreen& operator=(const CTeamEditorScreen&) = delete;

    CPlayerList* ShownList() const override { return m_list; }
    void Click() override;
    // Until "Back" or Esc, then the closing question; g_command is 0 again when it returns.
    void Run();
    // A new list of the same kind in the editor's first view, default order, first row.
    void RebuildList() override;
    // The player screen of a player of the club's working list; nothing for anyone else.
    void ViewPlayer(int playerId);

    CTeam* m_team;
    CPlayerList* m_list = nullptr;
    // Set by the commands that may change the club; asks the closing question.
    bool m_changed = false;

    // The row marked last by the panel's chooser; 1 at first.
    int m_markedRow = 1;

protected:
    // The panel's rows from the top down, by the tops of their 20-pixel strips.
    virtual std::span<const int> PanelRowTops() const = 0;
    // The player of row 1..n, 0 for an empty row or any other number.
    virtual int RowPlayer(int row) const = 0;
    // The editor's own insertion and removal for row 1..n (0 does nothing).
    virtual void InsertIntoRow(int row, int playerId) = 0;
    virtual void ClearRow(int row) = 0;
    // After the computer made the staff, lineups or charts from the working list: the list holds
    // the organisation again, the editor's list is made anew and the editor counts as changed.
    void RelistAfterComputer();
    // A row chosen in the panel, or 0.
    int ChooseRow();
    // "Select a player from the list.", then "Now choose a spot.": the player goes into the row
    // chosen. Marks the editor changed once a player was picked.
    void InsertDialogue();
    // "Choose a spot to clear.": the row chosen is emptied. Marks the editor changed.
    void RemoveDialogue();
    // Background, title bar, colour legend and the club's name.
    void DrawEditorFrame() const;
    // "Select a player from the list." and the choice: a player id, or 0.
    int PickFromList();
    // The four situation buttons in two rows from the top given, the one shown framed in green.
    void AddSituationButtons(int top, int shown);

private:
    int m_listKind;
    int m_firstView;
};

// "J. Smith" of a player of the club's working list, empty for anyone else.
CString EditorPlayerName(const CTeam& team, int playerId);
