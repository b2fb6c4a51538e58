#pragma once
#include "teamscreens/TeamEditorScreen.h"

struct CDepthChartEntry;

// The four depth charts of a club (the situations of the batting orders): for each fielding
// position and the designated hitter a starter, a defensive replacement and three utility
// players with their share of the starts, and five pinch hitters.
class CDepthChartScreen : public CTeamEditorScreen {
public:
    // Draws the editor on the chart against right-handers at the catcher's row.
    explicit CDepthChartScreen(CTeam* team);

    void Draw() override;
    // The panel of the chart and row shown, not presented.
    void DrawChartPanel() const;
    void HandleCommand(int command) override;

    // Entry 1..5 of the row shown (0 does nothing) gets the player; utility entries 3 to 5 of a
    // fielding row then ask the starting percentage.
    void InsertPlayer(int entry, int playerId);
    // The entry loses player and value.
    void ClearSpot(int entry);
    // An entry 1..5 chosen in the panel, or 0.
    int ChooseSpot() { return ChooseRow(); }
    // The top of entry 1..5 in the panel of the row shown, else 0.
    int SpotTop(int entry) const;
    // The player id of entry 0..4 of the row shown; 0 for any other index.
    int DepthEntryPlayer(int index) const;
    // The chart on the field until a click.
    void ShowOverview();

    int m_chart = 0;
    int m_position = 2;

protected:
    std::span<const int> PanelRowTops() const override;
    int RowPlayer(int row) const override { return DepthEntryPlayer(row - 1); }
    void InsertIntoRow(int row, int playerId) override { InsertPlayer(row, playerId); }
    void ClearRow(int row) override { ClearSpot(row); }

private:
    CDepthChartEntry* Row() const;
    void AddRowButtons();
};
