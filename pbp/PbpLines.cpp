// The lines of the play-by-play panel of a watched game, which the view shows as they come, and
// the small pieces every commentary uses to name the players, to exclaim and to swing.
#include "core/Helpers.h"
#include "game/Game.h"
#include "pbp/HeldPhrase.h"
#include "pbp/PbpText.h"

CString g_pbpPhrase;
uint8_t g_pbpPhrasePending = 0;
uint8_t g_pbpPhraseNoHold = 1;

namespace {

// The colour of a line once the next one is drawn, and of a line with nothing else asked.
constexpr int kWhite = 100;

constexpr const char* kExclamations[] = {"Holy Cow !!", "WOW !", "My, oh my !", "Unbelievable !", "Oh Man !"};

// The swing lines, chosen by coin flips in turn; "@b" is the batter's name.
constexpr const char* kSwings[] = {"@b swings ...", "swung on ...", "@b swings ...", "a swing ...",
                                   "@b swings at it..."};

}  // namespace

void CGame::ShowPbpLine(const CString& text) {
    m_pbpLines.Add(new CPbpLine(text));
    m_view->ShowPbpLine(text);
    ++m_panelLine;
    m_view->SetPbpColor(kWhite);
}

void CGame::WaitAndRestartPanel() {
    ShowContinuePrompt();
    WaitForKeyOrClick();
    m_panelLine = 1;
    ClearPbpPanel();
    m_view->SetPbpColor(kWhite);
    m_pbpLines.DeleteAll();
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
