// The drawing runtime: composes what the cameras see into one picture, for the window or for a file.
#pragma once

#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/draw_order.h"

namespace platform {

class Engine;
class RenderDevice;
class Texture;

/// Reached as `engine.Get<RenderSystem>()`. Headless, it does nothing and needs no GL until asked for a picture.
class RenderSystem {
public:
    explicit RenderSystem(Engine& engine);
    ~RenderSystem();

    /// The enabled cameras, from the first drawn to the last.
    std::vector<Ref<Camera>> cameras() const;
    void AddCamera(Camera& camera);
    void RemoveCamera(const Camera& camera);

    /// The screen as it is now. Throws `HostError` when there is no GL.
    Bitmap TakePicture();
    /// The same as a PNG file, whose folder is made when missing.
    void SavePicture(const std::filesystem::path& file);

    /// Off, what is drawn on the screen keeps its order and filtering instead of sharing calls, as a reference for the
    /// batching. Cameras that draw into a texture keep batching.
    void setReordering(bool reorders) { _list.setReordering(reorders); }
    /// All of a frame's drawing that needs no GL. The list is valid until the next call.
    const DrawList& Compose();
    void DrawToWindow();
    /// The wall time that the device took to draw the last frame into the window, for measuring what lies outside GL.
    double presentSeconds() const { return _presentSeconds; }
    /// Opens the graphics at the first call.
    RenderDevice& device();
    /// Decodes a picture that is about to be drawn on the background thread, and uploads it before the next picture
    /// after that, so that its first draw costs neither. Does nothing for a picture that is up already or that no
    /// file gives, or before the device has drawn anything.
    void Prepare(const Ref<Texture>& texture);
    /// Whether `Prepare` has yet to put the picture up.
    bool IsPreparing(const Texture& texture) const;

    /// A new seed for each particle system, the same in every run.
    std::uint32_t NextSeed() { return static_cast<std::uint32_t>(_seeds()); }

private:
    struct Preparation;

    /// Uploads what `Prepare` has decoded.
    void UploadPrepared();

    Engine& _engine;
    std::vector<Weak<Camera>> _cameras;
    DrawOrder _order;
    DrawList _list;
    std::unique_ptr<RenderDevice> _device;
    /// Shared with the decodings under way, whose completions may come after the drawing runtime has gone.
    std::shared_ptr<Preparation> _preparation;
    std::ranlux24_base _seeds;
    double _presentSeconds = 0;
};

/// Installs the runtime and registers the cameras, sorting groups and renderers for templates.
void InstallRendering(Engine& engine);

}  // namespace platform
