// Targets: 2,000 moving atlas sprites in at most 4 draw calls and 1 ms a frame outside GL.
#include <benchmark/benchmark.h>

#include "harness/test_files.h"
#include "platform/host/engine.h"
#include "platform/render/camera.h"
#include "platform/render/render_device.h"
#include "platform/render/render_system.h"
#include "platform/render/renderers/sprite_renderer.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

/// A 1280x720 screen with a full-screen background, and sprites of one atlas that move in circles.
class SpriteSwarm {
public:
    explicit SpriteSwarm(int count) : _engine(Options()) {
        Scene& scene = _engine.scene();
        scene.Create()->AddComponent<Camera>()->setOrthographicSize(5.4f);
        const Ref<SpriteRenderer> background = scene.Create()->AddComponent<SpriteRenderer>();
        background->setSprite(Make<Sprite>(Make<Texture>(Bitmap({1920, 1080}, {20, 20, 60}))));
        background->setSortingLayerName("Background");

        const Ref<Texture> page = Make<Texture>(Bitmap({1024, 1024}, {200, 80, 80, 200}));
        for (int i = 0; i < count; ++i) {
            const Ref<SpriteRenderer> renderer = scene.Create()->AddComponent<SpriteRenderer>();
            renderer->setSprite(
                Make<Sprite>(page, SpriteLayout{.rect = {static_cast<float>(i % 8 * 128), 0, 112, 112}}));
            renderer->setSortingOrder(i % 5);
            _sprites.push_back(Self(&renderer->object()));
            _homes.emplace_back(i * 37 % 170 / 10.0 - 8.5, i * 53 % 89 / 10.0 - 4.4, 0);
        }
    }

    RenderSystem& rendering() { return _engine.Get<RenderSystem>(); }

    void Move() {
        _angle += 0.05f;
        const Vec3 offset(std::cos(_angle) / 2, std::sin(_angle) / 2, 0);
        for (std::size_t i = 0; i < _sprites.size(); ++i) {
            _sprites[i]->setLocalPosition(_homes[i] + offset);
        }
        _engine.Step();
    }

private:
    EngineOptions Options() const {
        EngineOptions options;
        options.width = 1280;
        options.height = 720;
        options.dataFolder = _data.path();
        return options;
    }

    TempFolder _data;
    Engine _engine;
    std::vector<Ref<SceneObject>> _sprites;
    std::vector<Vec3> _homes;
    float _angle = 0;
};

void ComposeMovingSprites(benchmark::State& state) {
    SpriteSwarm swarm(2000);
    for (auto _ : state) {
        swarm.Move();
        benchmark::DoNotOptimize(swarm.rendering().Compose());
    }
    // Counted by the device, on one picture of the last frame, so that the figure is GL's own.
    swarm.rendering().TakePicture();
    state.counters["draw_calls"] = static_cast<double>(swarm.rendering().device().drawCallCount());
}
BENCHMARK(ComposeMovingSprites)->Unit(benchmark::kMillisecond);

/// About the fill of a level: a background and two sprites on each of 81 cells. Includes reading the picture back.
void PictureOfABoard(benchmark::State& state) {
    SpriteSwarm swarm(162);
    swarm.rendering().TakePicture();
    for (auto _ : state) {
        swarm.Move();
        benchmark::DoNotOptimize(swarm.rendering().TakePicture());
    }
    state.counters["draw_calls"] = static_cast<double>(swarm.rendering().device().drawCallCount());
}
BENCHMARK(PictureOfABoard)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
}  // namespace platform
