/*
 * Runs the engine in an SDL window. Each BeginFrame first waits for the frame's time, then drains
 * SDL's event queue into the engine and its Input, and last measures the time since the previous
 * call. Mouse positions arrive in window points and finger positions as fractions of the window,
 * both from the top left; they are turned into drawable pixels from the bottom left before they
 * are sent. That conversion rests on the screen size and scale that ReadSize keeps current.
 */
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/host/engine.h"
#include "platform/host/gl_window.h"
#include "platform/host/held_keys.h"
#include "platform/host/host.h"

namespace platform {

namespace {

// Matched by keycode, so these follow the keyboard layout. Both Enter keys give the same Key.
constexpr std::pair<SDL_Keycode, Key> kKeyByCode[] = {
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},         {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},       {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},      {SDLK_TAB, Key::Tab},       {SDLK_ESCAPE, Key::Escape},
    {SDLK_BACKQUOTE, Key::Backquote},
};

// Matched by scancode, the key's physical place, and paired with the flag that it sets.
constexpr std::pair<SDL_Scancode, bool HeldKeys::*> kHeldKeyByCode[] = {
    {SDL_SCANCODE_LEFT, &HeldKeys::left}, {SDL_SCANCODE_RIGHT, &HeldKeys::right},      {SDL_SCANCODE_UP, &HeldKeys::up},
    {SDL_SCANCODE_DOWN, &HeldKeys::down}, {SDL_SCANCODE_LSHIFT, &HeldKeys::leftShift},
};

class WindowHost final : public Host {
public:
    explicit WindowHost(const EngineOptions& options)
        : _window(options.title, options.width, options.height,
                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                      (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0),
                  false) {
        // SDL returns 0 when the swap interval was accepted. Otherwise Present cannot be relied on
        // to wait, and Pace has to sleep.
        _synchronised = SDL_GL_SetSwapInterval(1) == 0;
        ReadSize();
    }

    void Resize(int width, int height) override {
        SDL_SetWindowSize(_window.handle(), width, height);
        ReadSize();
    }

    // The window's constructor has already made the context.
    void RequireGraphics() override {}
    bool hasGraphics() const override { return true; }
    void AllowSleep(bool allow) override { allow ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver(); }

    double BeginFrame(Engine& engine) override {
        // Waiting comes before polling, so input that arrives during the wait still counts in this
        // frame.
        Pace(engine.time().targetFrameRate());
        for (SDL_Event event; SDL_PollEvent(&event);) {
            Dispatch(event, engine);
        }
        const Time::time_point now = Time::now();
        // The exchange stores the new time and yields the old one, so the wait in Pace is part of
        // the result.
        return std::chrono::duration<double>(now - std::exchange(_lastFrame, now)).count();
    }

    bool isVisible() const override {
        return (SDL_GetWindowFlags(_window.handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
    }

    void Present() override { SDL_GL_SwapWindow(_window.handle()); }

private:
    using Time = std::chrono::steady_clock;
    static constexpr int kFallbackFrameRate = 60;

    /// Keeps to a schedule rather than sleeping a period, so that the wait never adds to the display's own.
    void Pace(int targetFrameRate) {
        // With no target rate, the buffer swap of a visible, synchronised window sets the pace. A
        // hidden one may not block there and would spin, so it falls through to the fallback rate.
        if (targetFrameRate <= 0 && _synchronised && isVisible()) {
            return;
        }
        const Time::duration period =
            Time::duration(std::chrono::seconds(1)) / (targetFrameRate > 0 ? targetFrameRate : kFallbackFrameRate);
        // With a due time of 100 ms and a period of 10 ms, a call at 104 ms sleeps until 110. A
        // call at 135 ms does not sleep and restarts the schedule there, so a long frame is not
        // followed by a burst of short ones.
        _due = std::max(_due + period, Time::now());
        std::this_thread::sleep_until(_due);
    }

    void Dispatch(const SDL_Event& event, Engine& engine) {
        Input& input = engine.input();
        switch (event.type) {
            case SDL_QUIT:
                // The events queued behind this one are still dispatched.
                return engine.Quit();
            case SDL_WINDOWEVENT:
                return DispatchWindowEvent(event.window, engine);
            case SDL_MOUSEMOTION:
                return input.SendMouseMove(ToPixels(event.motion.x, event.motion.y));
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                return DispatchButton(event.button, input);
            case SDL_MOUSEWHEEL:
                return input.SendWheel(event.wheel.preciseY);
            case SDL_FINGERDOWN:
                return DispatchFinger(event.tfinger, TouchPhase::Began, input);
            case SDL_FINGERMOTION:
                return DispatchFinger(event.tfinger, TouchPhase::Moved, input);
            case SDL_FINGERUP:
                return DispatchFinger(event.tfinger, TouchPhase::Ended, input);
            case SDL_TEXTINPUT:
                return input.SendText(event.text.text);
            case SDL_KEYDOWN:
                // Key repeats come here too: they send another stroke but leave the held flag as
                // it is.
                NoteHeldKey(event.key, engine.Get<HeldKeys>());
                return DispatchKey(event.key.keysym, input);
            case SDL_KEYUP:
                return NoteHeldKey(event.key, engine.Get<HeldKeys>());
            default:
                return;
        }
    }

    void DispatchWindowEvent(const SDL_WindowEvent& event, Engine& engine) {
        switch (event.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                return ReadSize();
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_FOCUS_LOST:
                return engine.SetFocus(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
                return engine.SetPaused(true);
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN:
                return engine.SetPaused(false);
            default:
                return;
        }
    }

    void DispatchButton(const SDL_MouseButtonEvent& event, Input& input) const {
        if (event.button == SDL_BUTTON_LEFT) {
            const Vec2 position = ToPixels(event.x, event.y);
            event.state == SDL_PRESSED ? input.SendMouseDown(position) : input.SendMouseUp(position);
        }
    }

    void DispatchFinger(const SDL_TouchFingerEvent& event, TouchPhase phase, Input& input) const {
        // The fingers on a touchpad are not on the screen.
        if (SDL_GetTouchDeviceType(event.touchId) == SDL_TOUCH_DEVICE_DIRECT) {
            // SDL gives fractions from 0 to 1: (0.25, 0.25) on an 800 by 600 screen becomes (200,
            // 450).
            input.SendTouch(static_cast<int>(event.fingerId), phase, Vec2(event.x, 1 - event.y) * screen().size());
        }
    }

    static void NoteHeldKey(const SDL_KeyboardEvent& event, HeldKeys& keys) {
        for (const auto& [code, key] : kHeldKeyByCode) {
            if (code == event.keysym.scancode) {
                keys.*key = event.state == SDL_PRESSED;
            }
        }
    }

    static void DispatchKey(const SDL_Keysym& pressed, Input& input) {
        if (pressed.scancode == SDL_SCANCODE_V && (pressed.mod & KMOD_CTRL) != 0) {
            // SDL allocates the text, so it must be released with SDL_free.
            const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
            input.SendText(text ? text.get() : "");
        }
        // Keys outside the table send nothing here; typed characters arrive through SDL_TEXTINPUT.
        for (const auto& [code, key] : kKeyByCode) {
            if (code == pressed.sym) {
                input.SendKey(key);
            }
        }
    }

    // Must run after each change of size, or ToPixels would use a stale scale. A 1600 by 1200
    // drawable in an 800 by 600 window gives 2 pixels per point. A side of zero counts as 1, which
    // keeps the division defined.
    void ReadSize() {
        int width = 0;
        int height = 0;
        SDL_GL_GetDrawableSize(_window.handle(), &width, &height);
        SetScreenSize(width, height);
        SDL_GetWindowSize(_window.handle(), &width, &height);
        _pixelsPerPoint = screen().size() / Vec2(std::max(width, 1), std::max(height, 1));
    }

    Vec2 ToPixels(int x, int y) const {
        // At that scale and a height of 1200, the point (100, 50) is (200, 100) from the top and
        // becomes (200, 1100).
        const Vec2 fromTop = Vec2(x, y) * _pixelsPerPoint;
        return {fromTop.x, screen().size().y - fromTop.y};
    }

    // Initialised before the other members and the constructor's body, which need the window and
    // its current context.
    GlWindow _window;
    Vec2 _pixelsPerPoint{1.0f};
    bool _synchronised = false;
    // The first frame is measured from the construction of the host.
    Time::time_point _lastFrame = Time::now();
    Time::time_point _due = Time::now();
};

}  // namespace

std::unique_ptr<Host> MakeWindowHost(const EngineOptions& options) {
    return std::make_unique<WindowHost>(options);
}

}  // namespace platform
