// An SDL window with a current OpenGL ES 3 context, for the two hosts.
#pragma once

#include <cstdint>
#include <string>

struct SDL_Window;

namespace platform {

class GlWindow {
public:
    /// Throws `HostError`. An offscreen window needs no display.
    GlWindow(const std::string& title, int width, int height, std::uint32_t sdlFlags, bool offscreen);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Window* handle() const { return _window; }

private:
    void Close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace platform
