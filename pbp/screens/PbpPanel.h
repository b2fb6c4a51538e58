#pragma once
#include "platform/String.h"

class CGame;

// The play-by-play panel of the manager screen: its rows, its scrolling and its pace, the
// continue prompt and the replay of the lines of a plate appearance.
void ClearPbpPanel();
// The game's newest line, just added to its m_pbpLines, in row m_panelLine, or the panel
// scrolled to show it; then the pause of the game's pace.
void DrawPbpLine(const CGame& game, const CString& text);
void DrawContinuePrompt();
// The lines of the plate appearance again at their pace, then the prompt and a wait.
void ReplayPbp(CGame& game);
