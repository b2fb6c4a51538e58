#pragma once
#include "ui/ListScreen.h"

class CPlayerList;
class CTeam;

// Picks one player of a club's organisation: the whole organisation, narrowed by the position
// filter row, in the list views of the team screens; a click on a row shows the player. The
// opener constructs it (it draws itself), runs it and deletes it.
class CChoosePlayerScreen : public CListScreen {
public:
    // Fills the club's working list with its organisation and makes the list.
    explicit CChoosePlayerScreen(CTeam* team);
    ~CChoosePlayerScreen() override;
    CChoosePlayerScreen(const CChoosePlayerScreen&) = delete;
    CChoosePlayerScreen& operator=(const CChoosePlayerScreen&) = delete;

    void Draw() override;
    void HandleCommand(int command) override;
    // The chosen player's id, or 0 after "Cancel", Esc or a closed window; g_command is 0 again.
    int Run();
    CPlayerList* ShownList() const override { return m_list; }
    void RebuildList() override;
    void ViewListPlayer(int playerId) override;

    CTeam* m_team;
    CPlayerList* m_list = nullptr;
    int m_chosen = 0;
};

// The chooser run over the club's organisation: the chosen id or 0.
int ChooseClubPlayer(CTeam& team);
