// The play-by-play panel of the manager screen: its rows, its scrolling and its pace, the
// continue prompt and the replay of the lines of a plate appearance.
#include "pbp/screens/PbpPanel.h"

#include <algorithm>

#include "core/Helpers.h"
#include "game/Game.h"
#include "ui/Graphics.h"
#include "ui/Window.h"

namespace {

constexpr int kPanelLeft = 255;
constexpr int kPanelTop = 390;
constexpr int kPanelRight = 615;
constexpr int kPanelBottom = 590;
constexpr int kPanelColor = 14;
constexpr int kLineX = 260;
constexpr int kPanelFont = 7;
constexpr int kPromptY = 570;
constexpr int kPromptColor = 6;
constexpr int kWhite = 100;
// Lines go to rows 1 to 10 as they come; from the eleventh on the panel shows the last eleven.
constexpr int kRowsAsTheyCome = 10;
constexpr int kRowsWhenFull = 11;

constexpr const char* kContinuePrompt = "Press a key or mouse button to continue ....";

void DrawRow(int row, const char* text) {
    SetAlign(0);
    SelectFontIndex(kPanelFont);
    PutShadowText(kLineX, 380 + 15 * row, text);
}

// The panel anew with the entries up to `last` that fit, at most eleven, from row 1: the older
// ones in white, entry `last` in its own colour. Only entries the list holds are read, however
// far the row count has run ahead of it.
void RedrawPbpPanel(const CGame& game, int last, int lastColor) {
    SetTextColorIndex(kWhite);
    ClearPbpPanel();
    last = std::min(last, game.m_pbpLines.GetSize() - 1);
    const int first = std::max(0, last - (kRowsWhenFull - 1));
    for (int i = first; i <= last; ++i) {
        SetTextColorIndex(i == last ? lastColor : kWhite);
        DrawRow(i - first + 1, game.m_pbpLines.GetItem<CPbpLine>(i)->m_text);
    }
}

void PausePbp(const CGame& game) { Delay(600 + 400 * game.m_pbpSpeed); }

}  // namespace

void ClearPbpPanel() {
    g_drawColor = kPanelColor;
    FillBox(kPanelLeft, kPanelTop, kPanelRight, kPanelBottom);
    PresentScreen();
}

void DrawPbpLine(const CGame& game, const CString& text) {
    const int color = GetTextColorIndex();
    if (game.m_panelLine <= kRowsAsTheyCome)
        DrawRow(game.m_panelLine, text);
    else
        RedrawPbpPanel(game, game.m_pbpLines.GetSize() - 1, color);
    PresentScreen();
    PausePbp(game);
}

void DrawContinuePrompt() {
    SetAlign(0);
    SetTextColorIndex(kPromptColor);
    PutShadowText(kLineX, kPromptY, kContinuePrompt);
    SetTextColorIndex(kWhite);
    PresentScreen();
}

void ReplayPbp(CGame& game) {
    ClearPbpPanel();
    for (int i = 0; i < game.m_pbpLines.GetSize(); ++i) {
        if (i < kRowsAsTheyCome) {
            SetTextColorIndex(kWhite);
            DrawRow(i + 1, game.m_pbpLines.GetItem<CPbpLine>(i)->m_text);
        } else {
            RedrawPbpPanel(game, i, kWhite);
        }
        PresentScreen();
        PausePbp(game);
    }
    game.m_panelLine = 1;
    game.ShowCommentary(99);
    game.WaitForKeyOrClick();
}
