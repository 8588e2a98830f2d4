#include "platform/render/render_system.h"

#include <algorithm>
#include <chrono>

#include "base/files.h"
#include "platform/host/engine.h"
#include "platform/render/camera.h"
#include "platform/render/clip_area.h"
#include "platform/render/render_device.h"
#include "platform/render/renderers/mesh_renderer.h"
#include "platform/render/renderers/particle_system.h"
#include "platform/render/renderers/sprite_mask.h"
#include "platform/render/renderers/sprite_renderer.h"
#include "platform/render/renderers/trail_renderer.h"
#include "platform/scene/behaviour_registry.h"

namespace platform {

RenderSystem::RenderSystem(Engine& engine) : _engine(engine) {}

RenderSystem::~RenderSystem() = default;

std::vector<Ref<Camera>> RenderSystem::cameras() const {
    std::vector<Ref<Camera>> cameras;
    for (const Weak<Camera>& listed : _cameras) {
        if (Ref<Camera> camera = listed.Lock()) {
            cameras.push_back(std::move(camera));
        }
    }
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
    return device().Capture(Compose());
}

void RenderSystem::SavePicture(const std::filesystem::path& file) {
    WriteFile(file, TakePicture().EncodePng());
}

const DrawList& RenderSystem::Compose() {
    Color background = Color::Black();
    std::vector<Ref<Camera>> visible;
    for (const Ref<Camera>& camera : cameras()) {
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
    _list.Reset({screen.width, screen.height}, background.WithAlpha(1));
    _order.Refresh(_engine.scene());
    for (const Ref<Camera>& camera : visible) {
        camera->Draw(_order, _list);
    }
    return _list;
}

void RenderSystem::DrawToWindow() {
    const DrawList& list = Compose();
    const auto start = std::chrono::steady_clock::now();
    device().Present(list);
    _presentSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

RenderDevice& RenderSystem::device() {
    if (!_device) {
        _engine.host().RequireGraphics();
        _device = std::make_unique<RenderDevice>();
    }
    return *_device;
}

void InstallRendering(Engine& engine) {
    auto& rendering = engine.Install<RenderSystem>(engine);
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
