#include "platform/host/gl_window.h"

#include <SDL.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "platform/host/host.h"

namespace platform {

namespace {

bool HasEnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Holds back what SDL and the libraries of its drivers print while a window is being had: each names a cause of its
// own, in its own words, before the game's refusal. What they said is given back once the window is open, and dropped
// with a refusal, which says what matters in one line.
class HeldStandardError {
public:
    HeldStandardError() {
        std::fflush(stderr);
        _held = memfd_create("calverin-held-stderr", MFD_CLOEXEC);
        const int target = _held >= 0 ? _held : open("/dev/null", O_WRONLY | O_CLOEXEC);
        _saved = target >= 0 ? fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0) : -1;
        if (_saved >= 0) {
            dup2(target, STDERR_FILENO);
        }
        if (target != _held && target >= 0) {
            close(target);
        }
    }
    ~HeldStandardError() { Restore(); }
    HeldStandardError(const HeldStandardError&) = delete;
    HeldStandardError& operator=(const HeldStandardError&) = delete;

    void GiveBack() {
        const bool wasHeld = Restore();
        if (!wasHeld || _held < 0) {
            return;
        }
        char buffer[4096];
        for (off_t offset = 0;;) {
            const ssize_t count = pread(_held, buffer, sizeof buffer, offset);
            if (count <= 0 || write(STDERR_FILENO, buffer, static_cast<std::size_t>(count)) != count) {
                break;
            }
            offset += count;
        }
    }

private:
    bool Restore() {
        const bool wasHeld = _saved >= 0;
        if (wasHeld) {
            std::fflush(stderr);
            dup2(_saved, STDERR_FILENO);
            close(_saved);
            _saved = -1;
        }
        return wasHeld;
    }

    int _held = -1;
    int _saved = -1;
};

// Whether the Wayland library could find the display that WAYLAND_DISPLAY names: a name that is not a full path is
// looked for in XDG_RUNTIME_DIR, which must then be a full path to a folder. Empty when it could; else why not.
std::string WaylandUnreachable() {
    const std::string name = EnvironmentValue("WAYLAND_DISPLAY");
    if (name.starts_with('/')) {
        return "";
    }
    const std::string folder = EnvironmentValue("XDG_RUNTIME_DIR");
    if (folder.empty()) {
        return "XDG_RUNTIME_DIR is not set";
    }
    std::error_code ignored;
    if (!folder.starts_with('/') || !std::filesystem::is_directory(folder, ignored)) {
        return "XDG_RUNTIME_DIR " + folder + " is no folder";
    }
    return "";
}

// The game's one line for displays that the environment names and none of which could be reached.
HostError NoDisplay() {
    std::string reasons;
    if (HasEnvironmentValue("WAYLAND_DISPLAY")) {
        const std::string why = WaylandUnreachable();
        reasons = "WAYLAND_DISPLAY " + EnvironmentValue("WAYLAND_DISPLAY") + " leads to none" +
                  (why.empty() ? "" : " (" + why + ")");
    }
    if (HasEnvironmentValue("DISPLAY")) {
        reasons += (reasons.empty() ? "" : ", and ") + std::string("DISPLAY ") + EnvironmentValue("DISPLAY") +
                   " leads to none";
    }
    return HostError("No display is available: " + reasons + ".");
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
        throw HostError("No display is available: neither DISPLAY nor WAYLAND_DISPLAY is set.");
    }
    const bool driverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    // The Wayland driver, tried first, looks for a display of its default name where WAYLAND_DISPLAY names none, and
    // one that it cannot find is not worth the attempt.
    const bool isWaylandOut = !HasEnvironmentValue("WAYLAND_DISPLAY") || !WaylandUnreachable().empty();
    if (!driverChosen && isWaylandOut) {
        if (!HasEnvironmentValue("DISPLAY")) {
            throw NoDisplay();
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started && driverChosen) {
        throw HostError(std::string("No display is available: ") + SDL_GetError());
    }
    if (!started) {
        throw NoDisplay();
    }
    // Without a display SDL falls back on these, and the game would run unseen.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!driverChosen && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw NoDisplay();
    }
}

}  // namespace

GlWindow::GlWindow(const std::string& title, int width, int height, std::uint32_t sdlFlags, bool offscreen) {
    HeldStandardError held;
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
    held.GiveBack();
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
