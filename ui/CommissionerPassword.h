#pragma once

// The one check of the commissioner password, for the two actions it guards: switching the
// internet-league mode off and the player editor. True at once outside an internet league or
// without a password; otherwise the password is asked (typed masked): true on the right answer,
// "Incorrect Password !" and false on a wrong one, false without a box when the prompt is
// cancelled. The attempts are not limited.
bool CheckCommissionerPassword();

// The setup console's "Internet League Mode :" switch: switching on never asks; switching off
// passes the check above. The password stays stored either way.
void ToggleInternetLeague();

// The setup console's "Enter New Commissioner Password": the old password when one is set, then
// the new one twice. Two empty answers remove the password; Esc at any prompt changes nothing.
void EnterNewCommissionerPassword();
