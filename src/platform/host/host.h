// What the engine runs on: a window with a real clock and real input, or nothing at all.
#pragma once

#include <memory>

#include "base/exceptions.h"
#include "base/math.h"

namespace platform {

class Engine;
struct EngineOptions;

/// The drawing surface, in pixels.
struct Screen {
    Vec2 size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    float aspect() const { return size().x / size().y; }
    bool operator==(const Screen&) const = default;

    int width = 1;
    int height = 1;
};

/// There is no display or no OpenGL ES 3. The text is fit for the user.
class HostError : public Exception {
    using Exception::Exception;
};

class Host {
public:
    virtual ~Host() = default;

    const Screen& screen() const { return _screen; }
    virtual void Resize(int width, int height) = 0;

    /// Call before using GL. A headless host makes its context then, and is drawn into through a framebuffer object.
    /// The context stays current until the engine is gone. Throws `HostError`.
    virtual void RequireGraphics() = 0;
    virtual bool hasGraphics() const = 0;

    /// Whether the display may go dark while nobody touches it.
    virtual void AllowSleep(bool /*allow*/) {}

    /// Waits until the next frame is due, feeds the engine what has happened, and returns the real seconds passed.
    virtual double BeginFrame(Engine& engine) = 0;
    virtual bool isVisible() const { return false; }
    virtual void Present() {}

protected:
    void SetScreenSize(int width, int height) { _screen = {width > 0 ? width : 1, height > 0 ? height : 1}; }

private:
    Screen _screen;
};

std::unique_ptr<Host> MakeWindowHost(const EngineOptions& options);
std::unique_ptr<Host> MakeHeadlessHost(const EngineOptions& options);

}  // namespace platform
