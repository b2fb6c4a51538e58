/*
 * Turns typed text into Char events and adds a key press and release around a character that has
 * no press of its own.
 */
#include "platform/TypedText.h"

namespace {

PlatformEvent MakeEvent(PlatformEvent::Type type, int key, char ch) {
    PlatformEvent event;
    event.type = type;
    event.key = key;
    event.ch = ch;
    return event;
}

}  // namespace

void QueueTypedCharacters(std::deque<PlatformEvent>& queue, const std::string& text) {
    for (char ch : text) {
        // Asked anew for each character: with a press waiting, "ab" becomes Char a, then press,
        // Char b and release.
        const bool pressWaiting = !queue.empty() && queue.back().type == PlatformEvent::KeyDown;
        if (pressWaiting) {
            queue.push_back(MakeEvent(PlatformEvent::Char, 0, ch));
            continue;
        }
        queue.push_back(MakeEvent(PlatformEvent::KeyDown, VK_OTHER_CHARACTER, 0));
        queue.push_back(MakeEvent(PlatformEvent::Char, 0, ch));
        queue.push_back(MakeEvent(PlatformEvent::KeyUp, VK_OTHER_CHARACTER, 0));
    }
}
