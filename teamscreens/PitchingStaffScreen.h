#pragma once
#include "teamscreens/TeamEditorScreen.h"

// The pitching staff editor: the active pitchers in a sortable list and the staff panel of 17
// slots: the rotation (1-5), the spot starter (6), three mop-up men (7-9), four middle relievers
// (10-13), two setup men (14-15) and two closers (16-17). The user fills and clears slots, lets
// the computer make the staff and steps the next starter and the rotation size.
class CPitchingStaffScreen : public CTeamEditorScreen {
public:
    // Draws the editor.
    explicit CPitchingStaffScreen(CTeam* team);

    void Draw() override;
    void DrawStaffSlots() const;
    void HandleCommand(int command) override;

    // The row top of slot 1..17, else 0.
    static int SlotTop(int slot);
    // The player id of the slot's staff entry; 0 for any number outside 1..17.
    int GetSlotPlayer(int slot) const;
    // Stores the id in the slot's staff entry; slot 6 then asks the spot start percentage.
    void PutPlayerInSlot(int slot, int playerId);
    // Empties the slot (slot 6 keeps its percentage).
    void ClearSlot(int slot);
    // A slot 1..17 chosen in the panel, or 0.
    int ChooseSlot() { return ChooseRow(); }

protected:
    std::span<const int> PanelRowTops() const override;
    int RowPlayer(int row) const override { return GetSlotPlayer(row); }
    void InsertIntoRow(int row, int playerId) override { PutPlayerInSlot(row, playerId); }
    void ClearRow(int row) override { ClearSlot(row); }
};
