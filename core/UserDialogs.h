#pragma once
#include "platform/String.h"

// What the league's rules tell or ask the user while they run: an information box, a yes/no
// question, a typed answer, a wait box. The screens put in the window's own boxes; without them
// (a benchmark, a test of the rules alone) nothing is shown and every question gets the answer
// a quick simulation gives: no, nothing typed, nothing chosen.
class CUserDialogs {
public:
    virtual ~CUserDialogs() = default;
    virtual void ShowInfoBox(const char* /*line1*/, const char* /*line2*/) {}
    // The same box in the middle of a screen's run, which then goes on as if nothing had been
    // clicked.
    virtual void ShowNotice(const char* /*line1*/, const char* /*line2*/) {}
    virtual bool AskYesNo(const char* /*line1*/, const char* /*line2*/) { return false; }
    // The typed text; empty when nothing was typed or the prompt was cancelled.
    virtual CString PromptText(const char* /*line1*/, const char* /*line2*/) { return CString(); }
    virtual void ShowWaitBox(const char* /*text*/) {}
    // The position of a player made by hand: 1 P, 2 C .. 9 RF, 10 random; 0 for none, when the
    // question was closed.
    virtual int ChoosePosition() { return 0; }
};

// The dialogs in use: the installed ones, else the silent defaults.
CUserDialogs& UserDialogs();
// Puts dialogs in (nullptr takes them out again); the caller keeps them alive while in.
void SetUserDialogs(CUserDialogs* dialogs);
