#pragma once
#include "ui/ListScreen.h"

class CGame;
class CPlayer;
class CPlayerList;
class CTeam;

// The header the roster list was last sorted by (20, position, at program start); it outlives
// the screen.
extern int g_rosterSortColumn;

// The top of lineup spot 1..9 on the card (75 + 20 per spot), 0 for any other spot.
int LineupSpotTop(int spot);
// The roster screen's prompts in the title bar.
void ShowRosterPrompt(const char* text);

// Tests on a side during a game.
int CountWarmingPitchers(const CTeam* team);
// An empty lineup entry that no available (status 0 or 6) position player of the side can fill.
bool HasUnfillableSpot(const CTeam* team);
void ClearBattingOrderPlayer(CTeam* team, int playerId);
// Codes up to 10 only: pinch hitters and runners (11, 12) may stand several times.
void ClearBattingOrderPosition(CTeam* team, int position);

// The in-game roster screen of one side: its active pitchers or position players in a
// sortable list, its lineup card, and the commands its form allows: before the first pitch
// today's starter and the batting order, during play substitutes, defensive changes, relievers
// warming up and the bullpen. It is left only with nine players in the lineup, each with a
// position, and (during play) a pitcher in the game; before the first pitch with a starter who
// is not injured.
class CGameRosterScreen : public CListScreen {
public:
    CGameRosterScreen(CGame* game, CTeam* team, int side, int pitcherList);
    ~CGameRosterScreen() override;
    CGameRosterScreen(const CGameRosterScreen&) = delete;
    CGameRosterScreen& operator=(const CGameRosterScreen&) = delete;

    void Draw() override;
    void DrawLineupCard();
    CPlayerList* ShownList() const override { return m_list; }

    // Until the user leaves with every exit check passed; g_command is 0 again when it returns.
    void Run();
    void Click() override;
    void HandleCommand(int command) override;
    bool MayLeave() override;

    // Spot 1..9 of the lineup, 10 for the pitcher outside the batting order (designated
    // hitter); 0 does nothing.
    void InsertPlayer(int spot, int playerId);
    void ChangeDefense(int spot);
    void ClearSpot(int spot);
    // 0-based slots: the entries trade places whole.
    void ExchangeSpots(int first, int second);
    // A spot of the card 1..9, or 0 when cancelled (Esc, a click beside the card).
    int ChooseSpot();
    int SpotAtMouse() const;
    void MoveSpotUp();
    void MoveSpotDown();
    void RebuildList() override;
    void ViewPlayer(int playerId);
    int LineupPlayerId(int slot) const;

    CTeam* m_team;
    CGame* m_game;
    int m_side;
    CPlayerList* m_list = nullptr;
    unsigned char m_pitcherList;
    int m_spot = 1;

private:
    bool PitcherChoice() const;
    bool IsBattingSide() const;
    void AddFormButtons();
    void DrawLineupRows(const CTeam* team, int top, int nextBatter);
    void DrawSpotFrame(int spot, int outerColor, int innerColor);
    void InsertionDialogue();
    void ExchangeDialogue();
    void WarmUpDialogue();
    void SitDownDialogue();
    void OpenBullpen();
    // The player picked in the list after the prompt, or null.
    CPlayer* PickFromList(const char* prompt);
};
