/*
 * Compares typed text with the password stored in the league and returns the verdict, leaving the
 * league unchanged; g_league must be set before the call.
 */
#include "setup/CommissionerPassword.h"

#include "core/Helpers.h"
#include "model/League.h"
#include "ui/Dialogs.h"

bool CheckCommissionerPassword() {
    const CString password = FieldToText(g_league->m_commissionerPassword, sizeof g_league->m_commissionerPassword);
    if (!g_league->m_internetLeague || password.IsEmpty()) return true;
    bool cancelled = false;
    const CString answer = PromptText("Please enter Password :", "", &cancelled);
    // Tested before the answer is compared, so cancelling never counts as a wrong password.
    if (cancelled) return false;
    // The stored password holds at most 20 characters: so is the answer compared.
    if (answer.Left(sizeof g_league->m_commissionerPassword) == password) return true;
    ShowInfoBox("Incorrect Password !", "");
    return false;
}
