// The backend of the tests: no window, a scripted FIFO of events, presentation into a copy.
#include <algorithm>
#include <cctype>
#include <deque>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/Headless.h"
#include "platform/TypedText.h"

namespace {

// Everything the backend remembers: the script still to be read, what has been taken from it, and
// what the game has shown, for the tests to look at. The defaults are the state Reset goes back
// to.
struct HeadlessState {
    std::deque<PlatformEvent> script;
    bool ranDry = false;
    // What the events taken so far hold down, released when the script runs dry.
    bool buttonHeld = false;
    std::vector<int> keysHeld;
    int mouseX = 0;
    int mouseY = 0;
    int presentCount = 0;
    CSurface lastPresented;
    bool paintPixels = true;
    std::string messageCaption;
    std::string messageText;
    int messageCount = 0;
    bool failOpen = false;
    bool windowOpen = false;
    std::vector<int> delays;
};

HeadlessState& State() {
    static HeadlessState state;
    return state;
}

void Queue(PlatformEvent::Type type, int x = 0, int y = 0, int key = 0, char ch = 0) {
    PlatformEvent event;
    event.type = type;
    event.x = x;
    event.y = y;
    event.key = key;
    event.ch = ch;
    State().script.push_back(event);
}

// The key of a US keyboard that types a character that is neither letter, digit nor space.
struct CharacterKey {
    char ch;
    int vk;
};
// Shifted and plain characters share a key, as ';' and ':' share 186, since the Char event that
// follows tells them apart. No Shift press is queued.
constexpr CharacterKey kCharacterKeys[] = {
    {'\t', 9},   {'\r', 13},  {'\n', 13},  {'!', '1'},  {'@', '2'},  {'#', '3'},  {'$', '4'},  {'%', '5'},
    {'^', '6'},  {'&', '7'},  {'*', '8'},  {'(', '9'},  {')', '0'},  {';', 186}, {':', 186}, {'=', 187},
    {'+', 187},  {',', 188},  {'<', 188},  {'-', 189},  {'_', 189},  {'.', 190}, {'>', 190}, {'/', 191},
    {'?', 191},  {'`', 192},  {'~', 192},  {'[', 219},  {'{', 219},  {'\\', 220}, {'|', 220}, {']', 221},
    {'}', 221},  {'\'', 222}, {'"', 222},
};

// The virtual-key code of the key that types a character.
int KeyOfCharacter(char ch) {
    const unsigned char c = static_cast<unsigned char>(ch);
    // Letter keys have the code of the capital, so 'a' and 'A' both give 65.
    if (c >= 'a' && c <= 'z') return std::toupper(c);
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ') return c;
    for (const CharacterKey& key : kCharacterKeys)
        if (key.ch == ch) return key.vk;
    // Characters no US key types (accented letters, the section sign...) come from the
    // keyboard's extra key.
    return VK_OTHER_CHARACTER;
}

// The event a poll of an empty script gives: the release of what is held, then Close.
PlatformEvent DryEvent() {
    // Only looks at the state; Track clears what was released once the event is taken. With the
    // button and keys 65 and 66 held, polls that remove give MouseUp, KeyUp 66, KeyUp 65 and then
    // Close each time.
    const HeadlessState& state = State();
    PlatformEvent event;
    if (state.buttonHeld) {
        event.type = PlatformEvent::MouseUp;
        event.x = state.mouseX;
        event.y = state.mouseY;
    } else if (!state.keysHeld.empty()) {
        event.type = PlatformEvent::KeyUp;
        event.key = state.keysHeld.back();
    } else {
        event.type = PlatformEvent::Close;
    }
    return event;
}

// Keeps track of what the taken event holds down.
void Track(const PlatformEvent& event) {
    HeadlessState& state = State();
    switch (event.type) {
    case PlatformEvent::MouseMove:
    case PlatformEvent::MouseDown:
    case PlatformEvent::MouseUp:
        state.mouseX = event.x;
        state.mouseY = event.y;
        // A move changes the position only, so a drag keeps the button held.
        if (event.type != PlatformEvent::MouseMove) state.buttonHeld = event.type == PlatformEvent::MouseDown;
        break;
    case PlatformEvent::KeyDown:
        // A repeated press of a held key is not added again, so one release is enough.
        if (std::find(state.keysHeld.begin(), state.keysHeld.end(), event.key) == state.keysHeld.end())
            state.keysHeld.push_back(event.key);
        break;
    case PlatformEvent::KeyUp:
        std::erase(state.keysHeld, event.key);
        break;
    default:
        break;
    }
}

}  // namespace

bool PlatformOpenWindow(const char*, int, int) {
    // FailOpenWindow must come before this call to have an effect, and goes on failing every open
    // until turned off or Reset.
    State().windowOpen = !State().failOpen;
    return State().windowOpen;
}

void PlatformCloseWindow() { State().windowOpen = false; }

void PlatformPresent(const CSurface& backBuffer) {
    // With painting off the last picture is kept as it was, but the present still counts.
    if (State().paintPixels) State().lastPresented = backBuffer;
    ++State().presentCount;
}

bool PlatformPaintsPixels() { return State().paintPixels; }

bool PlatformPeekEvent(PlatformEvent& event, bool remove) {
    HeadlessState& state = State();
    if (state.script.empty()) {
        // Set by a mere look as well, and stays set until Reset even if more events are queued.
        state.ranDry = true;
        event = DryEvent();
    } else {
        event = state.script.front();
        if (remove) state.script.pop_front();
    }
    // An event left in place is not tracked, so a look followed by a take counts it once, and
    // repeated looks at a dry script give the same event.
    if (remove) Track(event);
    return true;
}

// False on a dry script, although PlatformPeekEvent still delivers releases and Close then.
bool PlatformEventWaiting() { return !State().script.empty(); }

void PlatformDelay(int ms) { State().delays.push_back(ms); }

void PlatformShowMessage(const char* caption, const char* text) {
    HeadlessState& state = State();
    state.messageCaption = caption ? caption : "";
    state.messageText = text ? text : "";
    ++state.messageCount;
}

namespace Headless {

void Reset() { State() = HeadlessState(); }

void QueueMouseMove(int x, int y) { Queue(PlatformEvent::MouseMove, x, y); }
void QueueMouseDown(int x, int y) { Queue(PlatformEvent::MouseDown, x, y); }
void QueueMouseUp(int x, int y) { Queue(PlatformEvent::MouseUp, x, y); }

void QueueClick(int x, int y) {
    QueueMouseMove(x, y);
    QueueMouseDown(x, y);
    QueueMouseUp(x, y);
}

void QueueKeyDown(int vk) { Queue(PlatformEvent::KeyDown, 0, 0, vk); }
void QueueKeyUp(int vk) { Queue(PlatformEvent::KeyUp, 0, 0, vk); }

void QueueKey(int vk, char ch) {
    QueueKeyDown(vk);
    // Between press and release, as typed text follows its key. With ch 0 the key types nothing.
    if (ch != 0) Queue(PlatformEvent::Char, 0, 0, 0, ch);
    QueueKeyUp(vk);
}

void QueueText(const char* text) {
    // A null text queues nothing. "a!" becomes press 65, Char a, release 65, press 49, Char !,
    // release 49.
    for (const char* p = text ? text : ""; *p; ++p) QueueKey(KeyOfCharacter(*p), *p);
}

void QueueClose() { Queue(PlatformEvent::Close); }

int PendingEvents() { return static_cast<int>(State().script.size()); }
bool RanDry() { return State().ranDry; }
int PresentCount() { return State().presentCount; }
void PaintPixels(bool paint) { State().paintPixels = paint; }
const std::vector<int>& Delays() { return State().delays; }
const CSurface& LastPresented() { return State().lastPresented; }
// The pointer lasts until the next message or Reset.
const char* LastMessageCaption() { return State().messageCaption.c_str(); }
const char* LastMessageText() { return State().messageText.c_str(); }
int MessageCount() { return State().messageCount; }
void FailOpenWindow(bool fail) { State().failOpen = fail; }
bool WindowOpen() { return State().windowOpen; }

}  // namespace Headless
