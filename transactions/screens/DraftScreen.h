#pragma once
#include "transactions/DraftStateRecord.h"
#include "ui/ListScreen.h"

class CDraftState;
class CPlayerList;
class CTeam;

// The column of the draft pool last sorted (20, position, at program start).
extern int g_draftSortColumn;

// "DRAFT": the draft prepared by the turn of the season or by a reset of the league. Page 1
// sets the rounds, the ranking, the mode and the order (page 3 enters a custom order club by
// club); page 2 drafts: the user picks for the club on the clock, or the computer picks one
// player, the rest of the round or the rest of the draft. The screen owns the draft state and
// saves draft.dat with every pick and when it closes.
class CDraftScreen : public CListScreen {
public:
    enum Page { SETTINGS = 1, DRAFTING = 2, CUSTOM_ORDER = 3 };

    // Loads draft.dat, makes the pool list (view 8) and draws page 1.
    CDraftScreen();
    ~CDraftScreen() override;
    CDraftScreen(const CDraftScreen&) = delete;
    CDraftScreen& operator=(const CDraftScreen&) = delete;

    void Draw() override;
    void Click() override;
    bool HandleKey(int vk) override;
    void HandleCommand(int command) override;
    // Esc and "Back" on pages 2 and 3 return to page 1; only page 1 closes the screen.
    bool MayLeave() override;
    // Builds the pool and runs until the screen is left; draft.dat is saved and g_command is 0
    // again when it returns.
    void Run();
    CPlayerList* ShownList() const override { return m_poolList; }

    CPlayerList* m_poolList = nullptr;
    int m_page = SETTINGS;
    int m_orderCount = 0;
    CDraftState* m_state;

protected:
    // "Role" over the pitchers' views, 6 and 9.
    bool FirstHeaderIsRole() const override;

private:
    void DrawSettingsPage();
    void DrawOrderPanel();
    void DrawCustomOrderPage();
    void DrawDraftingPage();
    // The list anew in player-id order at its first row, the real-life switch off, its view kept.
    void RebuildList() override;
    // False, after telling the user, when the state is no draft the pick commands can run.
    bool CheckDraftRunning();
    void UserPick();
    void ComputerPick();
    void ComputerFinish(bool wholeDraft);
    void ResetDraft();
    void AskRounds();
    void OpenTeam(int teamNumber);
    void ShowPlayer(int playerId);
    void RelistPool();
    // A step that saved: a failed save is told and the state read back with the league.
    void AfterSave();

    int m_orderBeforeEntry[kDraftOrderEntries] = {};
};
