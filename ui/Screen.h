#pragma once
#include <span>

#include "ui/ScreenButton.h"

// The pattern every screen follows: buttons in an array, a focused button, and one loop
// that polls the click, takes one event, maps the keys and acts on the command.
class CScreen : public CObject {
public:
    ~CScreen() override;

    // Draws the whole screen, makes its buttons anew and presents it.
    virtual void Draw() = 0;
    // Acts on a non-zero command (anything but CMD_QUIT for standard screens). A command that
    // opened something or changed what is shown ends with g_command = 0 and Draw().
    virtual void HandleCommand(int command) { (void)command; }
    // Hit-tests the buttons in array order and clicks the first one hit.
    virtual void Click();
    // Keys beyond the standard map (lists and text pages); true when the key was used.
    virtual bool HandleKey(int vk) { (void)vk; return false; }
    // Asked when the standard loop is told to end (CMD_QUIT); a screen that refuses shows why
    // and the loop goes on.
    virtual bool MayLeave() { return true; }

    void FocusNext();
    void FocusPrev();
    void Activate();

    // The standard loop: runs until g_command is CMD_QUIT.
    void Run();
    // The loop of choosers and boxes: returns the first command that is not 0.
    // escQuits: Esc sets CMD_QUIT (boxes); choosers ignore Esc.
    int RunUntilCommand(bool escQuits);

    CScreenButtonArray m_buttons;
    int m_focusIndex = 0;

protected:
    // Deletes the old buttons before Draw makes them anew.
    void ClearButtons() { m_buttons.DeleteAll(); }
    CScreenButton* AddButton(int left, int top, int right, int bottom, int command, int style, const char* caption);
    CScreenButton* AddButton(const CButtonSpec& spec, int style = 0);
    // A table's buttons in its order.
    void AddButtons(std::span<const CButtonSpec> table, int style = 0);
    // Focus on the first button after drawing.
    void FocusFirst();
    // Asked right after a wait of the screen's own (a player, a row, a click): true when the
    // window was closed during it. The standard loop then ends once the command in hand is
    // done, as a close in the loop itself ends it.
    bool ClosedWhileWaiting();

private:
    void RunPass(bool escQuits);

    bool m_closedWhileWaiting = false;
};
