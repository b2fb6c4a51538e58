#pragma once
#include <deque>
#include <string>

#include "platform/Backend.h"

// The virtual-key code the game is given for a key that types a character no other key code
// names (an accented letter of another layout, a composed character).
constexpr int VK_OTHER_CHARACTER = 0xDF;

// Appends the typed characters (Windows-1252) to the event queue so that each follows the
// press of a key, as the text prompt reads them. A character whose key press is not waiting at
// the end of the queue (a compose sequence, an input method, a second character of one press)
// comes with a press and release of the extra key; without it the prompt would drop it.
void QueueTypedCharacters(std::deque<PlatformEvent>& queue, const std::string& text);
