#include <SDL.h>

#include <cstdlib>
#include <thread>

#include "harness/engine_fixture.h"

namespace platform {
namespace {

/// The window host, on SDL's driver that needs no display.
class Window : public EngineFixture {
protected:
    Window() : EngineFixture(OffscreenWindow()) {}
    ~Window() override { unsetenv("SDL_VIDEODRIVER"); }

    static void Push(SDL_Event event) { SDL_PushEvent(&event); }

private:
    static EngineOptions OffscreenWindow() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        return {.headless = false, .width = 320, .height = 200};
    }
};

TEST_F(Window, EventsReachTheEngineWithYUp) {
    int draws = 0;
    engine().AddHook(FramePhase::Draw, [&] { ++draws; });
    Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 30, .y = 50}});
    Step();
    EXPECT_TRUE(engine().input().wasPointerPressed());
    EXPECT_EQ(engine().input().pointerPosition(), Vec2(30, 150));
    EXPECT_EQ(draws, 1);

    SDL_HideWindow(SDL_GL_GetCurrentWindow());
    Step();
    EXPECT_TRUE(engine().isPaused());
    EXPECT_EQ(draws, 1);

    Push({.type = SDL_QUIT});
    engine().Run();
    EXPECT_FALSE(engine().hasFocus());
}

TEST_F(Window, AStallAdvancesTheGameByAThirdOfASecondAtMost) {
    std::this_thread::sleep_for(std::chrono::milliseconds(350));
    Step();
    EXPECT_FLOAT_EQ(engine().time().deltaTime(), 1.0f / 3);
}

}  // namespace
}  // namespace platform
