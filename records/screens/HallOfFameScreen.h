#pragma once
#include "model/Player.h"
#include "ui/Screen.h"

// The hall of fame: the retired players whose mark is set, twelve plaques to a page, each with
// "View" and "Delete"; "View all retired Players" opens the list of every retired player, where
// players are inducted. The screen holds the retired players (g_retiredPlayers) from its
// construction to its deletion, which writes every one of them back to retired.dat.
class CHallOfFameScreen : public CScreen {
public:
    CHallOfFameScreen();
    ~CHallOfFameScreen() override;
    CHallOfFameScreen(const CHallOfFameScreen&) = delete;
    CHallOfFameScreen& operator=(const CHallOfFameScreen&) = delete;

    void Draw() override;
    void HandleCommand(int command) override;
    // Up and Down do nothing here.
    bool HandleKey(int vk) override;
    // The marked players of g_retiredPlayers in its order.
    void RebuildInductees();

    int m_page = 0;
    CPlayerArray m_inductees;   // points into g_retiredPlayers

private:
    void DrawPlaque(int index, int x, int y);
    void ViewInductee(int index);
    void DeleteInductee(int index);
};
