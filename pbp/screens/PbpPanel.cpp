// The play-by-play panel of the manager screen: its rows, its scrolling and its pace, the
// continue prompt, the replay of the lines of a plate appearance, and the small pieces every
// commentary uses to name the players, to exclaim and to swing.
#include <algorithm>

#include "core/Helpers.h"
#include "game/Game.h"
#include "pbp/HeldPhrase.h"
#include "pbp/PbpText.h"
#include "ui/Graphics.h"
#include "ui/Window.h"

CString g_pbpPhrase;
uint8_t g_pbpPhrasePending = 0;
uint8_t g_pbpPhraseNoHold = 1;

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

constexpr const char* kExclamations[] = {"Holy Cow !!", "WOW !", "My, oh my !", "Unbelievable !", "Oh Man !"};

// The swing lines, chosen by coin flips in turn; "@b" is the batter's name.
constexpr const char* kSwings[] = {"@b swings ...", "swung on ...", "@b swings ...", "a swing ...",
                                   "@b swings at it..."};

void DrawRow(int row, const char* text) {
    SetAlign(0);
    SelectFontIndex(kPanelFont);
    PutShadowText(kLineX, 380 + 15 * row, text);
}

}  // namespace

void CGame::ClearPbpPanel() {
    g_drawColor = kPanelColor;
    FillBox(kPanelLeft, kPanelTop, kPanelRight, kPanelBottom);
    PresentScreen();
}

// The panel anew with the entries up to `last` that fit, at most eleven, from row 1: the older
// ones in white, entry `last` in its own colour. Only entries the list holds are read, however
// far the row count has run ahead of it.
void CGame::RedrawPbpPanel(int last, int lastColor) {
    SetTextColorIndex(kWhite);
    ClearPbpPanel();
    last = std::min(last, m_pbpLines.GetSize() - 1);
    const int first = std::max(0, last - (kRowsWhenFull - 1));
    for (int i = first; i <= last; ++i) {
        SetTextColorIndex(i == last ? lastColor : kWhite);
        DrawRow(i - first + 1, m_pbpLines.GetItem<CPbpLine>(i)->m_text);
    }
}

void CGame::PausePbp() { Delay(600 + 400 * m_pbpSpeed); }

void CGame::ShowPbpLine(const CString& text) {
    m_pbpLines.Add(new CPbpLine(text));
    const int color = GetTextColorIndex();
    if (m_panelLine <= kRowsAsTheyCome)
        DrawRow(m_panelLine, text);
    else
        RedrawPbpPanel(m_pbpLines.GetSize() - 1, color);
    PresentScreen();
    PausePbp();
    ++m_panelLine;
    SetTextColorIndex(kWhite);
}

void CGame::ShowContinuePrompt() {
    SetAlign(0);
    SetTextColorIndex(kPromptColor);
    PutShadowText(kLineX, kPromptY, kContinuePrompt);
    SetTextColorIndex(kWhite);
    PresentScreen();
}

void CGame::WaitAndRestartPanel() {
    ShowContinuePrompt();
    WaitForKeyOrClick();
    m_panelLine = 1;
    ClearPbpPanel();
    SetTextColorIndex(kWhite);
    m_pbpLines.DeleteAll();
}

void CGame::ReplayPbp() {
    ClearPbpPanel();
    for (int i = 0; i < m_pbpLines.GetSize(); ++i) {
        if (i < kRowsAsTheyCome) {
            SetTextColorIndex(kWhite);
            DrawRow(i + 1, m_pbpLines.GetItem<CPbpLine>(i)->m_text);
        } else {
            RedrawPbpPanel(i, kWhite);
        }
        PresentScreen();
        PausePbp();
    }
    m_panelLine = 1;
    ShowCommentary(99);
    WaitForKeyOrClick();
}

CString CGame::PlayerName(const CPlayer* player) {
    if (!player) return CString();
    const CString nickname = player->Nickname();
    if (!nickname.IsEmpty() && CoinFlip()) return nickname;
    if (RandomRange(10) == 1) return player->FirstName();
    return player->FirstName() + " " + player->LastName();
}

void CGame::Exclaim() { ShowPbpLine(kExclamations[RandomRange(5) - 1]); }

void CGame::SwingPhrase() {
    ShowPbpLine(FillLine(kSwings[CoinFlipsInTurn(5)], [this](char) { return PlayerName(m_batter); }));
}
