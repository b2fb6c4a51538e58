/*
 * Guards the internet-league mode and the league's password field with masked prompts. Everything
 * reads and writes g_league directly, so it must point to a league before any of these functions
 * runs.
 */
#include "ui/CommissionerPassword.h"

#include "core/PasswordHash.h"
#include "model/League.h"
#include "ui/Dialogs.h"

namespace {

// Asks one password prompt, typed masked; false when it was cancelled.
bool AskPassword(const char* line1, CString& answer) {
    bool cancelled = false;
    answer = PromptPassword(line1, "", &cancelled);
    // The flag, not the text, tells a cancel from Enter on an empty field: the answer is empty in
    // both cases.
    return !cancelled;
}

bool PasswordSet() { return PasswordFieldIsSet(g_league->m_commissionerPassword); }

void RefuseWrongPassword() { ShowInfoBox("Incorrect Password !", ""); }

}  // namespace

bool CheckCommissionerPassword() {
    if (!g_league->m_internetLeague || !PasswordSet()) return true;
    CString answer;
    if (!AskPassword("Please enter Password :", answer)) return false;
    if (PasswordMatchesField(answer, g_league->m_commissionerPassword)) return true;
    RefuseWrongPassword();
    return false;
}

void ToggleInternetLeague() {
    if (g_league->m_internetLeague && !CheckCommissionerPassword()) return;
    g_league->m_internetLeague = g_league->m_internetLeague ? 0 : 1;
}

void EnterNewCommissionerPassword() {
    CString answer;
    // Asked even while the internet-league mode is off, unlike in CheckCommissionerPassword.
    if (PasswordSet()) {
        if (!AskPassword("Enter old Password :", answer)) return;
        if (!PasswordMatchesField(answer, g_league->m_commissionerPassword)) {
            RefuseWrongPassword();
            return;
        }
    }
    CString first;
    CString second;
    // The || stops at the first cancel, so Esc at the first prompt never opens the second.
    if (!AskPassword("Enter new Password :", first) || !AskPassword("Please enter it again :", second)) return;
    if (first != second) {
        ShowInfoBox("Verification failed !", "Please try again.");
        return;
    }
    // Stored only after both entries match; each earlier return leaves the field untouched.
    if (!StorePasswordInField(first, g_league->m_commissionerPassword)) {
        ShowInfoBox("Password not changed !", "(The system gave no random salt)");
        return;
    }
    ShowInfoBox("Password accepted !", "");
}
