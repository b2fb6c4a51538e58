#pragma once
#include "teamscreens/TeamEditorScreen.h"

struct CLineupEntry;

// The four batting orders of a club, each of nine spots holding a player and the position he
// plays: against right-handed starters (0), the same with the designated hitter (1), against
// left-handers (2) and the same with the designated hitter (3).
class CLineupScreen : public CTeamEditorScreen {
public:
    // Draws the editor on the order against right-handers.
    explicit CLineupScreen(CTeam* team);

    void Draw() override;
    // The panel of the order shown, not presented.
    void DrawLineups() const;
    void HandleCommand(int command) override;

    // Spot 1..9 (0 does nothing): the player leaves any other spot of the order, takes this one
    // and is asked his position, which any other spot holding it gives up.
    void InsertPlayer(int spot, int playerId);
    // The spot's player leaves it; the position code stays.
    void ClearSpot(int spot);
    // Entries 0..8 trade places, player and position together.
    void ExchangeSpots(int first, int second);
    // A new position for the spot's player; an empty spot does nothing.
    void ChangeDefense(int spot);
    // A spot 1..9 chosen in the panel, or 0.
    int ChooseSpot() { return ChooseRow(); }
    // The player id of entry 0..8 of the order shown; 0 for any other index.
    int LineupPlayerAt(int index) const;

    int m_lineup = 0;
    unsigned char m_useDh = 0;

protected:
    std::span<const int> PanelRowTops() const override;
    int RowPlayer(int row) const override { return LineupPlayerAt(row - 1); }
    void InsertIntoRow(int row, int playerId) override { InsertPlayer(row, playerId); }
    void ClearRow(int row) override { ClearSpot(row); }

private:
    CLineupEntry* Order() const;
    // Asks the spot's player his position and stores it; a closed window stores nothing.
    void AskPosition(int spot);
    void ExchangeDialogue();
};

// The top of batting-order spot 1..9 in the lineup editor's panel, 0 for any other spot.
int LineupPanelSpotTop(int spot);
// Every entry of the order holding the player loses player and position.
void RemoveFromLineup(CTeam& team, int lineup, int playerId);
// Every entry of the order with the position loses it; its player stays.
void ClearLineupPosition(CTeam& team, int lineup, int position);
