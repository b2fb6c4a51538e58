#pragma once

// Asks for the commissioner password where the league keeps one: true at once outside an
// internet league or without a password; otherwise true only for the right answer. A wrong
// answer is told ("Incorrect Password !"); a cancelled prompt (Esc or a closed window) is
// refused without a box.
bool CheckCommissionerPassword();
