#pragma once
#include <cstdint>

#include "model/ParkRecord.h"
#include "ui/Screen.h"

// The park editor: one ballpark's name, type, surface, capacity, factors, fences and pictures.
// The record is changed in memory and written when the editor is left (a chosen picture is
// written at once).
class CParkEditorScreen : public CScreen {
public:
    // Reads the park from Park.dat.
    explicit CParkEditorScreen(int parkNumber);
    void Draw() override;
    void HandleCommand(int command) override;
    // Leaving writes the park back (a save that fails is told; the editor closes all the same).
    bool MayLeave() override;

    // Aligned as its widest field: the factor rows reach the fields through pointers to members,
    // which read them as aligned numbers.
    alignas(int32_t) CParkRecord m_park;
    int m_parkNumber;

private:
    void DrawPanels();
    void AskNumber(int command);
    void AskPicture(int command);
};

// The overall factor of a park from its factors against right- and left-handers, weighted
// 0.6666 and 0.3333 and rounded half up.
int16_t OverallParkFactor(int vsRight, int vsLeft);
