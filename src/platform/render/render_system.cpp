/*
 * Turns the scene into a draw list and hands it to the device, which is created at first use.
 * Compose goes through the cameras by depth, renders those with a target texture and draws the
 * visible rest into one list. DrawToWindow and TakePicture then upload the prepared textures and
 * show that list or read it back. Prepare decodes pictures in the background, and its completion
 * queues them for UploadPrepared, so that the first draw need not decode them. InstallRendering
 * ties the drawing to the frame loop.
 */
#include "platform/render/render_system.h"

#include <algorithm>
#include <chrono>

#include "base/exceptions.h"
#include "base/files.h"
#include "platform/host/completion_queue.h"
#include "platform/host/engine.h"
#include "platform/render/camera.h"
#include "platform/render/clip_area.h"
#include "platform/render/render_device.h"
#include "platform/render/renderers/mesh_renderer.h"
#include "platform/render/renderers/particle_system.h"
#include "platform/render/renderers/sprite_mask.h"
#include "platform/render/renderers/sprite_renderer.h"
#include "platform/render/renderers/trail_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/behaviour_registry.h"

namespace platform {

// Completions hold this through a weak pointer, which tells them whether the system still exists.
struct RenderSystem::Preparation {
    /// Each picture once, at the revision decoded.
    std::vector<std::pair<Weak<Texture>, unsigned>> decoding;
    // Their pixels have been taken and wait for the upload.
    std::vector<Weak<Texture>> decoded;
};

RenderSystem::RenderSystem(Engine& engine) : _engine(engine), _preparation(std::make_shared<Preparation>()) {}

RenderSystem::~RenderSystem() = default;

// Cameras whose object is gone are left out, and the strong references keep the others alive while
// the caller uses them.
std::vector<Ref<Camera>> RenderSystem::cameras() const {
    std::vector<Ref<Camera>> cameras;
    for (const Weak<Camera>& listed : _cameras) {
        if (Ref<Camera> camera = listed.Lock()) {
            cameras.push_back(std::move(camera));
        }
    }
    // Stable, so cameras of equal depth keep the order in which they were added.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Ref<Camera>& first, const Ref<Camera>& second) {
        return first->depth() < second->depth();
    });
    return cameras;
}

void RenderSystem::AddCamera(Camera& camera) {
    _cameras.emplace_back(Self(&camera));
}

void RenderSystem::RemoveCamera(const Camera& camera) {
    std::erase_if(_cameras, [&](const Weak<Camera>& listed) { return listed.get() == &camera; });
}

Bitmap RenderSystem::TakePicture() {
    const DrawList& list = Compose();
    UploadPrepared();
    return device().Capture(list);
}

void RenderSystem::SavePicture(const std::filesystem::path& file) {
    WriteFile(file, TakePicture().EncodePng());
}

const DrawList& RenderSystem::Compose() {
    Color background = Color::Black();
    std::vector<Ref<Camera>> visible;
    for (const Ref<Camera>& camera : cameras()) {
        // Drawn into its own texture, so it neither clears nor covers the picture on the screen.
        if (camera->targetTexture()) {
            camera->Render();
            continue;
        }
        if (camera->clear() == CameraClear::SolidColor) {
            // Whatever the cameras before it drew would be wiped out.
            visible.clear();
            background = camera->backgroundColor();
        }
        visible.push_back(camera);
    }

    const Screen& screen = _engine.screen();
    // Alpha is forced to 1, so the background is opaque whatever the camera's colour says.
    _list.Reset({screen.width, screen.height}, background.WithAlpha(1));
    _order.Refresh(_engine.scene());
    for (const Ref<Camera>& camera : visible) {
        camera->Draw(_order, _list);
    }
    return _list;
}

void RenderSystem::DrawToWindow() {
    const DrawList& list = Compose();
    // Started after composing, so the time covers only the uploads and the drawing.
    const auto start = std::chrono::steady_clock::now();
    UploadPrepared();
    device().Present(list);
    _presentSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

RenderDevice& RenderSystem::device() {
    if (!_device) {
        // Comes before the device, whose constructor needs a current GL context.
        _engine.host().RequireGraphics();
        _device = std::make_unique<RenderDevice>();
    }
    return *_device;
}

void RenderSystem::Prepare(const Ref<Texture>& texture) {
    // Does nothing before the device exists, so preparing a texture never creates one.
    if (!_device || !texture || _device->IsResident(*texture)) {
        return;
    }
    std::vector<std::pair<Weak<Texture>, unsigned>>& decoding = _preparation->decoding;
    std::erase_if(decoding, [](const auto& entry) { return !entry.first; });
    const unsigned revision = texture->revision();
    // A picture being decoded at another revision does not count, so a changed one is decoded
    // anew.
    if (std::ranges::any_of(decoding, [&](const auto& entry) {
            return entry.first.get() == texture.get() && entry.second == revision;
        })) {
        return;
    }
    std::function<std::optional<Bitmap>(std::vector<std::string>&)> decode;
    try {
        decode = texture->DecodingOfFile();
    } catch (const Exception&) {
        // The first draw reads it again and tells what is wrong with it.
        return;
    }
    if (!decode) {
        return;
    }
    decoding.emplace_back(texture, revision);
    // Filled by the background function and read by the completion, which share them through these
    // pointers.
    auto pixels = std::make_shared<std::optional<Bitmap>>();
    auto warnings = std::make_shared<std::vector<std::string>>();
    _engine.completions().RunInBackground(
        [decode = std::move(decode), pixels, warnings] { *pixels = decode(*warnings); },
        [this, preparation = std::weak_ptr(_preparation), weak = Weak<Texture>(texture), revision, pixels,
         warnings](const std::exception_ptr& failure) {
            // If the system or the texture has gone, the result is dropped. This check must come
            // before any use of the captured system, which the completion does not keep alive.
            const std::shared_ptr<Preparation> shared = preparation.lock();
            const Ref<Texture> texture = weak.Lock();
            if (!shared || !texture) {
                return;
            }
            std::erase_if(shared->decoding, [&](const auto& entry) { return entry.first.get() == texture.get(); });
            // Pixels not taken are decoded again at the first draw, which tells what the reader says then.
            if (!failure && *pixels && texture->OfferPixels(std::move(**pixels), revision)) {
                texture->LogDecodingWarnings(*warnings);
                shared->decoded.push_back(texture);
            }
            // Headless, no frame is drawn that the upload could wait for.
            if (_engine.isHeadless()) {
                UploadPrepared();
            }
        });
}

// Covers both stages, decoding and waiting for the upload. A texture whose decoding fails drops
// out of the first without entering the second.
bool RenderSystem::IsPreparing(const Texture& texture) const {
    return std::ranges::any_of(_preparation->decoding,
                               [&](const auto& entry) { return entry.first.get() == &texture; }) ||
           std::ranges::any_of(_preparation->decoded,
                               [&](const Weak<Texture>& weak) { return weak.get() == &texture; });
}

void RenderSystem::UploadPrepared() {
    // The queue is emptied before the loop, so an entry added meanwhile waits for the next call.
    for (const Weak<Texture>& weak : std::exchange(_preparation->decoded, {})) {
        if (const Ref<Texture> texture = weak.Lock()) {
            device().Upload(texture);
            // Up already at this revision, or changed since: what was offered is of no more use.
            texture->DropOfferedPixels();
        }
    }
}

void InstallRendering(Engine& engine) {
    auto& rendering = engine.Install<RenderSystem>(engine);
    // The hook holds a plain reference to the system, so it must not run once the system is gone.
    engine.AddHook(FramePhase::Draw, [&rendering] { rendering.DrawToWindow(); });

    BehaviourRegistry& registry = engine.behaviours();
    registry.Add<Camera>("Camera");
    registry.Add<SortingGroup>("SortingGroup");
    registry.Add<ClipArea>("ClipArea");
    registry.Add<SpriteMask>("SpriteMask");
    registry.Add<SpriteRenderer>("SpriteRenderer");
    registry.Add<MeshFilter>("MeshFilter");
    registry.Add<MeshRenderer>("MeshRenderer");
    registry.Add<ParticleSystem>("ParticleSystem");
    registry.Add<TrailRenderer>("TrailRenderer");
}

}  // namespace platform
