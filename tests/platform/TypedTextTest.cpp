#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "platform/TypedText.h"

namespace {

// The queue as "D<key>", "C<char>" and "U<key>" words.
std::vector<std::string> Words(const std::deque<PlatformEvent>& queue) {
    std::vector<std::string> words;
    for (const PlatformEvent& event : queue) {
        if (event.type == PlatformEvent::KeyDown) words.push_back("D" + std::to_string(event.key));
        if (event.type == PlatformEvent::KeyUp) words.push_back("U" + std::to_string(event.key));
        if (event.type == PlatformEvent::Char) words.push_back(std::string("C") + event.ch);
        if (event.type == PlatformEvent::MouseMove) words.push_back("M");
    }
    return words;
}

PlatformEvent Event(PlatformEvent::Type type, int key = 0) {
    PlatformEvent event;
    event.type = type;
    event.key = key;
    return event;
}

}  // namespace

TEST(TypedText, EachCharacterFollowsAKeyPress) {
    struct Case {
        std::vector<PlatformEvent> before;
        std::string text;
        std::vector<std::string> expected;
    } cases[] = {
        // The key that typed it is waiting: the character follows it.
        {{Event(PlatformEvent::KeyDown, 'X')}, "x", {"D88", "Cx"}},
        // Typed without a key of its own (a composed letter): the extra key is pressed for it.
        {{}, "\xE9", {"D223", "C\xE9", "U223"}},
        {{Event(PlatformEvent::KeyUp, 'A'), Event(PlatformEvent::MouseMove)}, "\xA7", {"U65", "M", "D223", "C\xA7", "U223"}},
        // One press that typed two characters: the second gets a press of its own.
        {{Event(PlatformEvent::KeyDown, 'A')}, "ab", {"D65", "Ca", "D223", "Cb", "U223"}},
    };
    for (const Case& c : cases) {
        std::deque<PlatformEvent> queue(c.before.begin(), c.before.end());
        QueueTypedCharacters(queue, c.text);
        EXPECT_EQ(Words(queue), c.expected) << c.text;
    }
}
