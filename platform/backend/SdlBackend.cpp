// The game's window: SDL2, a client area of exactly the back buffer's size, presentation of
// the whole back buffer through a streaming texture, and the events of the window turned into
// PlatformEvents (Windows virtual-key codes, Windows-1252 characters).
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <string>

#include "platform/Backend.h"
#include "platform/Clock.h"
#include "platform/Cp1252.h"
#include "platform/TypedText.h"

namespace {

struct SdlState {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int textureWidth = 0;
    int textureHeight = 0;
    bool presented = false;                  // the texture holds a presented picture
    std::deque<PlatformEvent> queue;         // events taken from SDL, not yet from the game
};

SdlState g_sdl;

// The Windows virtual-key code of a key, or 0 for keys the game is not told about
// (Shift, Ctrl, Alt and the like: only the characters they help to type reach the game).
int VirtualKeyOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return 112 + (key - SDLK_F1);
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return 97 + (key - SDLK_KP_1);  // VK_NUMPAD1..9
    switch (key) {
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return 9;
    case SDLK_RETURN: case SDLK_KP_ENTER: return 13;
    case SDLK_ESCAPE: return 27;
    case SDLK_SPACE: return 32;
    case SDLK_PAGEUP: return 33;
    case SDLK_PAGEDOWN: return 34;
    case SDLK_END: return 35;
    case SDLK_HOME: return 36;
    case SDLK_LEFT: return 37;
    case SDLK_UP: return 38;
    case SDLK_RIGHT: return 39;
    case SDLK_DOWN: return 40;
    case SDLK_INSERT: return 45;
    case SDLK_DELETE: return 46;
    case SDLK_KP_0: return 96;
    case SDLK_KP_MULTIPLY: return 106;
    case SDLK_KP_PLUS: return 107;
    case SDLK_KP_MINUS: return 109;
    case SDLK_KP_PERIOD: return 110;
    case SDLK_KP_DIVIDE: return 111;
    case SDLK_SEMICOLON: return 186;
    case SDLK_EQUALS: return 187;
    case SDLK_COMMA: return 188;
    case SDLK_MINUS: return 189;
    case SDLK_PERIOD: return 190;
    case SDLK_SLASH: return 191;
    case SDLK_BACKQUOTE: return 192;
    case SDLK_LEFTBRACKET: return 219;
    case SDLK_BACKSLASH: return 220;
    case SDLK_RIGHTBRACKET: return 221;
    case SDLK_QUOTE: return 222;
    default:
        // Any other key that types a character (an accented letter of another layout) is
        // the keyboard's extra key, so that its character follows a key press as usual.
        return (key & SDLK_SCANCODE_MASK) == 0 && key >= 0x20 ? VK_OTHER_CHARACTER : 0;
    }
}

void Push(PlatformEvent event) {
    // Consecutive pointer moves collapse into the last one: a slow screen then does not
    // work through a backlog of positions. No other event is ever merged or dropped.
    if (event.type == PlatformEvent::MouseMove && !g_sdl.queue.empty() &&
        g_sdl.queue.back().type == PlatformEvent::MouseMove) {
        g_sdl.queue.back() = event;
        return;
    }
    g_sdl.queue.push_back(event);
}

void PushMouse(PlatformEvent::Type type, int x, int y) {
    PlatformEvent event;
    event.type = type;
    event.x = x;
    event.y = y;
    Push(event);
}

void PushKey(PlatformEvent::Type type, int key) {
    PlatformEvent event;
    event.type = type;
    event.key = key;
    Push(event);
}

void PushSimple(PlatformEvent::Type type) {
    PlatformEvent event;
    event.type = type;
    Push(event);
}

// Shows the texture again, as it was last presented (a repaint of the window).
void Repaint() {
    if (!g_sdl.renderer || !g_sdl.texture || !g_sdl.presented) return;
    SDL_RenderClear(g_sdl.renderer);
    SDL_RenderCopy(g_sdl.renderer, g_sdl.texture, nullptr, nullptr);
    SDL_RenderPresent(g_sdl.renderer);
}

void Translate(const SDL_Event& sdl) {
    switch (sdl.type) {
    case SDL_MOUSEMOTION:
        PushMouse(PlatformEvent::MouseMove, sdl.motion.x, sdl.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (sdl.button.button == SDL_BUTTON_LEFT)
            PushMouse(sdl.type == SDL_MOUSEBUTTONDOWN ? PlatformEvent::MouseDown : PlatformEvent::MouseUp,
                      sdl.button.x, sdl.button.y);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const int vk = VirtualKeyOf(sdl.key.keysym.sym))
            PushKey(sdl.type == SDL_KEYDOWN ? PlatformEvent::KeyDown : PlatformEvent::KeyUp, vk);
        break;
    case SDL_TEXTINPUT:
        // SDL reports the text after the key that typed it, or alone when no key of its own
        // typed it (a compose sequence, an input method); one Char per character.
        QueueTypedCharacters(g_sdl.queue, Utf8ToCp1252(sdl.text.text));
        break;
    case SDL_WINDOWEVENT:
        if (sdl.window.event == SDL_WINDOWEVENT_CLOSE) {
            PushSimple(PlatformEvent::Close);
        } else if (sdl.window.event == SDL_WINDOWEVENT_EXPOSED) {
            Repaint();
            PushSimple(PlatformEvent::Expose);
        }
        break;
    default:
        // SDL_QUIT follows the close request of the only window and is not a second one.
        break;
    }
}

void PumpSdl() {
    if (!g_sdl.window) return;
    SDL_Event sdl;
    while (SDL_PollEvent(&sdl)) Translate(sdl);
}

bool MakeTexture(int width, int height) {
    if (g_sdl.texture && g_sdl.textureWidth == width && g_sdl.textureHeight == height) return true;
    if (g_sdl.texture) SDL_DestroyTexture(g_sdl.texture);
    // SDL_PIXELFORMAT_RGB888 is a 32-bit 0x00RRGGBB word, the layout of CSurface.
    g_sdl.texture = SDL_CreateTexture(g_sdl.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
    g_sdl.textureWidth = g_sdl.texture ? width : 0;
    g_sdl.textureHeight = g_sdl.texture ? height : 0;
    g_sdl.presented = false;
    return g_sdl.texture != nullptr;
}

}  // namespace

bool PlatformOpenWindow(const char* title, int width, int height) {
    if (g_sdl.window) return true;
    // Ctrl+C and SIGTERM end the program as usual instead of arriving as a close request.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return false;
    }
    g_sdl.window = SDL_CreateWindow(title ? Cp1252ToUtf8(title).c_str() : "", SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_SHOWN);
    if (g_sdl.window) {
        g_sdl.renderer = SDL_CreateRenderer(g_sdl.window, -1, 0);
        if (!g_sdl.renderer) g_sdl.renderer = SDL_CreateRenderer(g_sdl.window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!g_sdl.window || !g_sdl.renderer || !MakeTexture(width, height)) {
        std::fprintf(stderr, "SDL window: %s\n", SDL_GetError());
        PlatformCloseWindow();
        return false;
    }
    SDL_SetRenderDrawColor(g_sdl.renderer, 0, 0, 0, 255);
    SDL_RenderClear(g_sdl.renderer);
    SDL_RenderPresent(g_sdl.renderer);
    SDL_StartTextInput();
    return true;
}

void PlatformCloseWindow() {
    if (g_sdl.texture) SDL_DestroyTexture(g_sdl.texture);
    if (g_sdl.renderer) SDL_DestroyRenderer(g_sdl.renderer);
    if (g_sdl.window) SDL_DestroyWindow(g_sdl.window);
    g_sdl = SdlState();
    SDL_Quit();
}

void PlatformPresent(const CSurface& backBuffer) {
    if (!g_sdl.renderer || backBuffer.IsEmpty()) return;
    if (!MakeTexture(backBuffer.Width(), backBuffer.Height())) return;
    SDL_UpdateTexture(g_sdl.texture, nullptr, backBuffer.Pixels(), backBuffer.Width() * 4);
    g_sdl.presented = true;
    Repaint();
}

bool PlatformPaintsPixels() { return true; }

bool PlatformPeekEvent(PlatformEvent& event, bool remove) {
    PumpSdl();
    if (g_sdl.queue.empty()) return false;
    event = g_sdl.queue.front();
    if (remove) g_sdl.queue.pop_front();
    return true;
}

bool PlatformEventWaiting() {
    PumpSdl();
    return !g_sdl.queue.empty();
}

void PlatformDelay(int ms) {
    // Events that arrive meanwhile are taken from SDL into the queue, so none is lost and
    // the window keeps answering its window manager.
    const int64_t end = MonotonicMs() + std::max(ms, 0);
    for (;;) {
        PumpSdl();
        const int64_t left = end - MonotonicMs();
        if (left <= 0) break;
        SDL_Delay(static_cast<Uint32>(std::min<int64_t>(left, 5)));
    }
}

void PlatformShowMessage(const char* caption, const char* text) {
    std::fprintf(stderr, "%s: %s\n", caption ? caption : "", text ? text : "");
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, Cp1252ToUtf8(caption).c_str(), Cp1252ToUtf8(text).c_str(),
                             g_sdl.window);
}
