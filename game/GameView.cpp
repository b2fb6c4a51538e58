/*
 * Builds a game's view through the installed maker, or falls back to the base view, whose manager
 * choice clears the human flags of both sides.
 */
#include "game/GameView.h"

#include "game/Game.h"

namespace {

CGameViewMaker g_viewMaker = nullptr;

}  // namespace

void CGameView::ChooseManagers(CGame& game) {
    for (int side = 0; side < 2; ++side)
        game.m_humanOffense[side] = game.m_humanDefense[side] = game.m_humanSubstitutions[side] =
            game.m_humanBaseRunning[side] = 0;
}

std::unique_ptr<CGameView> MakeGameView(CGame& game) {
    return g_viewMaker ? g_viewMaker(game) : std::make_unique<CGameView>();
}

void SetGameViewMaker(CGameViewMaker maker) { g_viewMaker = maker; }
