/*
 * Keeps a screen's buttons and turns mouse and keyboard input into commands. RunPass takes at most
 * one click and one message, and a button that is clicked or pressed leaves its command in
 * g_command. Run passes commands to HandleCommand until a quit is accepted, while RunUntilCommand
 * returns the first command to its caller. The screen owns the buttons it adds, and m_focusIndex
 * names the one the keys act on.
 */
#include "ui/Screen.h"

#include "ui/Input.h"

CScreen::~CScreen() { m_buttons.DeleteAll(); }

CScreenButton* CScreen::AddButton(int left, int top, int right, int bottom, int command, int style, const char* caption) {
    auto* button = new CScreenButton(left, top, right, bottom, command, style, caption);
    m_buttons.Add(button);
    return button;
}

CScreenButton* CScreen::AddButton(const CButtonSpec& spec, int style) {
    return AddButton(spec.left, spec.top, spec.right, spec.bottom, spec.command, style, spec.caption);
}

void CScreen::AddButtons(std::span<const CButtonSpec> table, int style) {
    for (const CButtonSpec& spec : table) AddButton(spec, style);
}

void CScreen::FocusFirst() {
    m_focusIndex = 0;
    if (m_buttons.GetSize() > 0) m_buttons.GetItem<CScreenButton>(0)->Focus();
}

void CScreen::Click() {
    int x = GetMouseX();
    int y = GetMouseY();
    for (int i = 0; i < m_buttons.GetSize(); ++i) {
        CScreenButton* button = m_buttons.GetItem<CScreenButton>(i);
        if (button->HitTest(x, y)) {
            button->Click();
            return;
        }
    }
}

void CScreen::FocusNext() {
    int count = m_buttons.GetSize();
    if (count == 0) return;
    if (m_focusIndex >= 0 && m_focusIndex < count) m_buttons.GetItem<CScreenButton>(m_focusIndex)->Unfocus();
    m_focusIndex = m_focusIndex + 1 >= count ? 0 : m_focusIndex + 1;
    m_buttons.GetItem<CScreenButton>(m_focusIndex)->Focus();
}

void CScreen::FocusPrev() {
    int count = m_buttons.GetSize();
    if (count == 0) return;
    if (m_focusIndex >= 0 && m_focusIndex < count) m_buttons.GetItem<CScreenButton>(m_focusIndex)->Unfocus();
    // With 4 buttons, index 0 wraps to 3, and an index of 5 left over from a longer array lands on
    // 3 as well.
    m_focusIndex = m_focusIndex - 1 < 0 || m_focusIndex - 1 >= count ? count - 1 : m_focusIndex - 1;
    m_buttons.GetItem<CScreenButton>(m_focusIndex)->Focus();
}

void CScreen::Activate() {
    if (m_focusIndex >= 0 && m_focusIndex < m_buttons.GetSize()) m_buttons.GetItem<CScreenButton>(m_focusIndex)->Press();
}

void CScreen::RunPass(bool escQuits) {
    // Cleared first, so that a command found after the pass was given during it.
    g_command = 0;
    IdleHook();
    if (PollClick()) Click();
    PlatformEvent event;
    // HandleKey sees the key first; when it returns true the standard keys below are skipped.
    if (PumpMessage(event) && event.type == PlatformEvent::KeyDown && !HandleKey(event.key)) {
        switch (event.key) {
            case VK_RETURN: Activate(); break;
            case VK_ESCAPE:
                if (escQuits) g_command = CMD_QUIT;
                break;
            case VK_LEFT:
            case VK_UP: FocusPrev(); break;
            case VK_RIGHT:
            case VK_DOWN: FocusNext(); break;
            default: break;
        }
    }
}

void CScreen::Run() {
    do {
        RunPass(true);
        if (g_command != 0 && g_command != CMD_QUIT) HandleCommand(g_command);
        // HandleCommand may have set g_command back to 0 after a wait in which the window was
        // closed, so the remembered close is restored here. The flag is then cleared, so that a
        // refusal by MayLeave does not bring the same close back on the next pass.
        if (m_closedWhileWaiting) g_command = CMD_QUIT;
        m_closedWhileWaiting = false;
        if (g_command == CMD_QUIT && !MayLeave()) g_command = 0;
    } while (g_command != CMD_QUIT);
}

bool CScreen::ClosedWhileWaiting() {
    if (g_command == CMD_QUIT) m_closedWhileWaiting = true;
    return g_command == CMD_QUIT;
}

int CScreen::RunUntilCommand(bool escQuits) {
    for (;;) {
        RunPass(escQuits);
        if (g_command != 0) return g_command;
    }
}
