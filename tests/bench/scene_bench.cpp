/*
 * Times engine steps over one root whose children each carry a behaviour that moves them a little
 * on every update, and the life of a copy of such a tree from its making to the step after its
 * end. Both benchmarks build the tree before the timed loop.
 */
#include <benchmark/benchmark.h>

#include "harness/test_files.h"
#include "platform/host/engine.h"
#include "platform/scene/behaviour_registry.h"
#include "platform/scene/scene.h"

namespace platform {
namespace {

class Orbiter final : public Behaviour {
public:
    static void DescribeFields(FieldList& fields) { fields.Add("centre", &Orbiter::centre); }

    Weak<SceneObject> centre;

private:
    void OnUpdate() override { object().setPosition(object().position() + Vec3(0.01f, 0, 0)); }
};

struct Orbits {
    explicit Orbits(std::int64_t count) {
        engine.behaviours().Add<Orbiter>("Orbiter");
        for (std::int64_t i = 0; i < count; ++i) {
            root->CreateChild("Moon")->AddComponent<Orbiter>()->centre = root;
        }
    }

    // The order of these three matters: the engine is built from the folder's path and the root
    // from the engine's scene.
    TempFolder data;
    Engine engine{{.dataFolder = data.path()}};
    Ref<SceneObject> root = engine.scene().Create();
};

void SceneFrameOfMovingObjects(benchmark::State& state) {
    Orbits orbits(state.range(0));
    for (auto _ : state) {
        orbits.engine.Step();
    }
}
BENCHMARK(SceneFrameOfMovingObjects)->Arg(2000)->Unit(benchmark::kMicrosecond);

void SceneCopyAndDestroy(benchmark::State& state) {
    Orbits orbits(state.range(0));
    // Each copy is made from an inactive root and then switched on inside the timed loop.
    orbits.root->SetActive(false);
    for (auto _ : state) {
        const Ref<SceneObject> copy = orbits.engine.scene().Instantiate(*orbits.root);
        copy->SetActive(true);
        copy->Destroy();
        orbits.engine.Step();
    }
}
BENCHMARK(SceneCopyAndDestroy)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace platform
