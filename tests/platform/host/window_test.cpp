/*
 * Feeds SDL events to the engine's window host and checks what the game sees of them after a
 * frame. The helpers build single events, `Push` puts them into SDL's queue, and the next `Step`
 * or `Run` reads them from there. The fixture opens a 320x200 window on the offscreen driver,
 * which has to be chosen before the engine starts. Input, focus and pause carry over from frame to
 * frame, so the order of events matters. Unlike the headless tests, these run on real time.
 */
#include <SDL.h>

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "harness/engine_fixture.h"
#include "platform/host/held_keys.h"

namespace platform {
namespace {

/// The window host, on SDL's driver that needs no display.
class Window : public EngineFixture {
protected:
    // The argument is evaluated before the base class is constructed, so the driver is set by the
    // time the engine opens its window.
    Window() : EngineFixture(OffscreenWindow()) {}
    // The variable belongs to the whole process and would otherwise reach the tests that run after
    // this one.
    ~Window() override { unsetenv("SDL_VIDEODRIVER"); }

    // SDL copies the event into its queue, so the address of the parameter need not outlive the
    // call.
    static void Push(SDL_Event event) { SDL_PushEvent(&event); }

private:
    static EngineOptions OffscreenWindow() {
        // The 1 replaces a value that is already set in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        return {.headless = false, .width = 320, .height = 200};
    }
};

TEST_F(Window, EventsReachTheEngineWithYUp) {
    int draws = 0;
    engine().AddHook(FramePhase::Draw, [&] { ++draws; });
    // The window counts y from its top: 50 from the top of 200 is 150 from the bottom, where the
    // game's y starts.
    Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 30, .y = 50}});
    Step();
    EXPECT_TRUE(engine().input().wasPointerPressed());
    EXPECT_EQ(engine().input().pointerPosition(), Vec2(30, 150));
    EXPECT_EQ(draws, 1);

    // A hidden window pauses the engine, and the frame after it draws nothing, so `draws` stays at
    // 1.
    SDL_HideWindow(SDL_GL_GetCurrentWindow());
    Step();
    EXPECT_TRUE(engine().isPaused());
    EXPECT_EQ(draws, 1);

    // Queued before `Run`, so that the loop finds it and returns instead of running on.
    Push({.type = SDL_QUIT});
    engine().Run();
    EXPECT_FALSE(engine().hasFocus());
}

SDL_Event Motion(int x, int y) {
    return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}};
}

SDL_Event Button(std::uint8_t button, bool down, int x, int y) {
    return {.button = {.type = std::uint32_t(down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP),
                       .button = button,
                       .state = std::uint8_t(down ? SDL_PRESSED : SDL_RELEASED),
                       .x = x,
                       .y = y}};
}

// A finite value must fit an int, as 1e9 does. A part of a notch such as 0.25 gives 0 whole
// notches and is carried by `preciseY` alone.
SDL_Event Wheel(float notches) {
    // The whole notches that SDL gives beside the precise ones; no number has none.
    const int whole = std::isfinite(notches) ? static_cast<int>(notches) : 0;
    return {.wheel = {.type = SDL_MOUSEWHEEL, .y = whole, .preciseY = notches}};
}

// SDL gives a finger's place as a fraction of the window, from 0 to 1, so 2 and -1 lie outside it.
SDL_Event Finger(std::uint32_t type, float x, float y) {
    return {.tfinger = {.type = type, .touchId = 77, .fingerId = 1, .x = x, .y = y}};
}

// The event holds its text in an array of fixed size; `snprintf` cuts what is longer and still
// ends it with a null.
SDL_Event Text(const char* text) {
    SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
    std::snprintf(event.text.text, sizeof event.text.text, "%s", text);
    return event;
}

// A `repeat` other than 0 marks a key press that comes from holding the key down.
SDL_Event KeyEvent(bool down, SDL_Keycode sym, SDL_Scancode code, std::uint16_t mod = KMOD_NONE,
                   std::uint8_t repeat = 0) {
    return {.key = {.type = std::uint32_t(down ? SDL_KEYDOWN : SDL_KEYUP),
                    .state = std::uint8_t(down ? SDL_PRESSED : SDL_RELEASED),
                    .repeat = repeat,
                    .keysym = {.scancode = code, .sym = sym, .mod = mod}}};
}

// What `data1` and `data2` mean depends on `id`: for a change of size they are the new width and
// height.
SDL_Event WindowEvent(SDL_WindowEventID id, int data1 = 0, int data2 = 0) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = std::uint8_t(id), .data1 = data1, .data2 = data2}};
}

// Every event that the window reads, with the values that no hand brings among them, in turn: what each frame then
// shows of the pointer, the wheel, the keys, the held arrows, the focus, the background and the screen. The window is
// 320x200, and its y runs down where the game's runs up.
TEST_F(Window, EachEventOfTheWindowReachesTheGameAsItMeansOrNotAtAll) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The row with Ctrl+V expects this text as a typed stroke.
    SDL_SetClipboardText("pasted");
    // The rows build on each other, so moving one changes what later ones see. y is 200 minus the
    // window's: 20 gives 180, -30 gives 230 and 100000 gives -99800. The right button does not
    // even move the pointer. Losing the focus cancels the held pointer, so the release that
    // follows shows as "free". The wheel adds up within a frame, 0.25 + 0.5 = 0.75, and stops at
    // 100. A repeated Left is two strokes but holds the arrows at -1, and releasing Right, which
    // was not down, leaves them there. Sizes of 0 or below are ignored.
    const struct {
        std::vector<SDL_Event> events;
        const char* seen;
    } rows[] = {
        {{Motion(10, 20)}, "free 10,180 wheel 0 keys [] arrows 0 focus 1 paused 0 screen 320x200"},
        {{Button(SDL_BUTTON_RIGHT, true, 5, 5)},
         "free 10,180 wheel 0 keys [] arrows 0 focus 1 paused 0 screen 320x200"},
        {{Button(SDL_BUTTON_LEFT, false, 40, 60)},
         "free 40,140 wheel 0 keys [] arrows 0 focus 1 paused 0 screen 320x200"},
        {{Button(SDL_BUTTON_LEFT, true, 40, 60)},
         "pressed 40,140 wheel 0 keys [] arrows 0 focus 1 paused 0 screen 320x200"},
        {{Motion(-50, -30)}, "held -50,230 wheel 0 keys [] arrows 0 focus 1 paused 0 screen 320x200"},
        {{Motion(100000, 100000)}, "held 100000,-99800 wheel 0 keys [] arrows 0 focus 1 paused 0 screen 320x200"},
        {{Button(SDL_BUTTON_RIGHT, false, 5, 5)},
         "held 100000,-99800 wheel 0 keys [] arrows 0 focus 1 paused 0 screen 320x200"},
        {{WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)},
         "canceled 100000,-99800 wheel 0 keys [] arrows 0 focus 0 paused 0 screen 320x200"},
        {{Button(SDL_BUTTON_LEFT, false, 0, 0), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)},
         "free 0,200 wheel 0 keys [] arrows 0 focus 1 paused 0 screen 320x200"},
        {{Wheel(0)}, "free 0,200 wheel 0 keys [] arrows 0 focus 1 paused 0 screen 320x200"},
        {{Wheel(0.25f), Wheel(0.5f)}, "free 0,200 wheel 0.75 keys [] arrows 0 focus 1 paused 0 screen 320x200"},
        {{Wheel(-3)}, "free 0,200 wheel -3 keys [] arrows 0 focus 1 paused 0 screen 320x200"},
        {{Wheel(1e9f)}, "free 0,200 wheel 100 keys [] arrows 0 focus 1 paused 0 screen 320x200"},
        {{Wheel(nan)}, "free 0,200 wheel 0 keys [] arrows 0 focus 1 paused 0 screen 320x200"},
        {{Finger(SDL_FINGERDOWN, 0.5f, 0.5f), Finger(SDL_FINGERMOTION, 2, -1), Finger(SDL_FINGERUP, 2, -1)},
         "free 0,200 wheel 0 keys [] arrows 0 focus 1 paused 0 screen 320x200"},
        {{Text(""), Text("a\tb\x1b"), Text("\xe3\x81\x82")},
         "free 0,200 wheel 0 keys ['', 'a\tb\x1b', '\xe3\x81\x82'] arrows 0 focus 1 paused 0 screen 320x200"},
        {{KeyEvent(true, SDLK_RETURN, SDL_SCANCODE_RETURN), KeyEvent(true, SDLK_RETURN, SDL_SCANCODE_RETURN, 0, 1),
          KeyEvent(true, SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER), KeyEvent(true, SDLK_a, SDL_SCANCODE_A),
          KeyEvent(true, SDLK_F13, SDL_SCANCODE_F13)},
         "free 0,200 wheel 0 keys [Enter, Enter, Enter] arrows 0 focus 1 paused 0 screen 320x200"},
        {{KeyEvent(true, SDLK_v, SDL_SCANCODE_V, KMOD_LCTRL)},
         "free 0,200 wheel 0 keys ['pasted'] arrows 0 focus 1 paused 0 screen 320x200"},
        {{KeyEvent(true, SDLK_LEFT, SDL_SCANCODE_LEFT), KeyEvent(true, SDLK_LEFT, SDL_SCANCODE_LEFT, 0, 1)},
         "free 0,200 wheel 0 keys [Left, Left] arrows -1 focus 1 paused 0 screen 320x200"},
        {{KeyEvent(false, SDLK_RIGHT, SDL_SCANCODE_RIGHT)},
         "free 0,200 wheel 0 keys [] arrows -1 focus 1 paused 0 screen 320x200"},
        {{KeyEvent(false, SDLK_LEFT, SDL_SCANCODE_LEFT), KeyEvent(false, SDLK_LEFT, SDL_SCANCODE_LEFT)},
         "free 0,200 wheel 0 keys [] arrows 0 focus 1 paused 0 screen 320x200"},
        {{WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 0, 0), WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, -5, 1 << 30)},
         "free 0,200 wheel 0 keys [] arrows 0 focus 1 paused 0 screen 320x200"},
        {{WindowEvent(SDL_WINDOWEVENT_MINIMIZED)},
         "free 0,200 wheel 0 keys [] arrows 0 focus 1 paused 1 screen 320x200"},
        {{WindowEvent(SDL_WINDOWEVENT_MINIMIZED), WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)},
         "free 0,200 wheel 0 keys [] arrows 0 focus 0 paused 1 screen 320x200"},
        {{WindowEvent(SDL_WINDOWEVENT_RESTORED), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)},
         "free 0,200 wheel 0 keys [] arrows 0 focus 1 paused 0 screen 320x200"},
        {{WindowEvent(SDL_WINDOWEVENT_DISPLAY_CHANGED, 7), WindowEvent(SDL_WINDOWEVENT_MOVED, -100000, -100000)},
         "free 0,200 wheel 0 keys [] arrows 0 focus 1 paused 0 screen 320x200"},
    };
    const Input& input = engine().input();
    const HeldKeys& arrows = engine().Get<HeldKeys>();
    for (const auto& row : rows) {
        // The row's events go into the queue together, so a single frame has to take them in
        // order.
        for (SDL_Event event : row.events) {
            Push(event);
        }
        Step();
        std::vector<std::string> keys;
        for (const KeyStroke& stroke : input.keyStrokes()) {
            // No row expects "other", so a stroke of another key fails its row instead of passing
            // unnoticed.
            keys.push_back(stroke.key == Key::Text    ? "'" + stroke.text + "'"
                           : stroke.key == Key::Enter ? "Enter"
                           : stroke.key == Key::Left  ? "Left"
                                                      : "other");
        }
        // The first state that holds is the one shown, so a press is reported as "pressed" even if
        // the pointer also counts as held in that frame.
        const char* pointer = input.wasPointerCanceled()   ? "canceled"
                              : input.wasPointerPressed()  ? "pressed"
                              : input.wasPointerReleased() ? "released"
                              : input.isPointerHeld()      ? "held"
                                                           : "free";
        EXPECT_EQ(fmt::format("{} {},{} wheel {} keys [{}] arrows {} focus {:d} paused {:d} screen {}x{}", pointer,
                              input.pointerPosition().x, input.pointerPosition().y, input.wheel(),
                              fmt::join(keys, ", "), arrows.horizontal(), engine().hasFocus(), engine().isPaused(),
                              engine().screen().width, engine().screen().height),
                  row.seen);
    }
    Push({.type = SDL_QUIT});
    // The request to quit does not stop this frame; it only raises the flag that is read next.
    Step();
    EXPECT_TRUE(engine().isQuitRequested());
}

TEST_F(Window, AStallAdvancesTheGameByAThirdOfASecondAtMost) {
    // 350 ms is just over the cap of a third of a second, about 333 ms, so an uncapped frame would
    // show at least 0.35.
    std::this_thread::sleep_for(std::chrono::milliseconds(350));
    Step();
    EXPECT_FLOAT_EQ(engine().time().deltaTime(), 1.0f / 3);
}

}  // namespace
}  // namespace platform
