#include "platform/host/gl_window.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

#include "platform/host/host.h"

namespace platform {

namespace {

bool HasEnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

void StartVideo(bool offscreen) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (!HasEnvironmentValue("SDL_VIDEODRIVER") && !HasEnvironmentValue("DISPLAY") &&
               !HasEnvironmentValue("WAYLAND_DISPLAY")) {
        // Said before SDL tries its drivers, some of whose libraries name a cause of their own.
        throw HostError("No display is available: neither DISPLAY nor WAYLAND_DISPLAY is set.");
    }
    const bool driverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    // Only DISPLAY names a display: the Wayland driver, tried first, would print a line of its own library.
    const bool isX11Alone = !driverChosen && !HasEnvironmentValue("WAYLAND_DISPLAY");
    if (isX11Alone) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started && isX11Alone) {
        throw HostError(std::string("No display is available: DISPLAY ") + std::getenv("DISPLAY") + " leads to none.");
    }
    if (!started) {
        throw HostError(std::string("No display is available: ") + SDL_GetError());
    }
    // Without a display SDL falls back on these, and the game would run unseen.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!driverChosen && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw HostError("No display is available: neither DISPLAY nor WAYLAND_DISPLAY leads to one.");
    }
}

}  // namespace

GlWindow::GlWindow(const std::string& title, int width, int height, std::uint32_t sdlFlags, bool offscreen) {
    StartVideo(offscreen);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // Nothing uses a depth or stencil buffer, and having one keeps the software driver off its fast path.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               sdlFlags | SDL_WINDOW_OPENGL);
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context) {
        const std::string reason = SDL_GetError();
        Close();
        throw HostError("OpenGL ES 3 is not available: " + reason);
    }
}

GlWindow::~GlWindow() {
    Close();
}

void GlWindow::Close() {
    if (_context) {
        SDL_GL_DeleteContext(_context);
    }
    if (_window) {
        SDL_DestroyWindow(_window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace platform
