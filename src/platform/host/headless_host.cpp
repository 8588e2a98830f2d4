/*
 * A host for running without a display: it keeps only a screen size until graphics are first
 * required, and its frames neither wait nor read input but report a fixed sixtieth of a second.
 */
#include <optional>

#include "platform/host/engine.h"
#include "platform/host/gl_window.h"
#include "platform/host/host.h"

namespace platform {

namespace {

class HeadlessHost final : public Host {
public:
    explicit HeadlessHost(const EngineOptions& options) { Resize(options.width, options.height); }

    void Resize(int width, int height) override { SetScreenSize(width, height); }

    void RequireGraphics() override {
        // Created once; the 16 by 16 window only carries the context, whatever the screen size.
        if (!_window) {
            _window.emplace("", 16, 16, 0, true);
        }
    }

    bool hasGraphics() const override { return _window.has_value(); }
    double BeginFrame(Engine&) override { return 1.0 / 60; }

private:
    std::optional<GlWindow> _window;
};

}  // namespace

std::unique_ptr<Host> MakeHeadlessHost(const EngineOptions& options) {
    return std::make_unique<HeadlessHost>(options);
}

}  // namespace platform
