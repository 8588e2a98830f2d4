#include "editor/match3_gameplay_factory.h"

#include "editor/match3_settings.h"
#include "platform/host/engine.h"

namespace calverin::editor {

Match3GameplayFactory::Match3GameplayFactory(IDependencyInjection& dependencyInjection)
    : FactoryByDependencyInjection(dependencyInjection),
      _dependencyInjection(dependencyInjection),
      _origin(Make<GameplayFactory>()) {}

Ref<IRandomGenerator> Match3GameplayFactory::CreateGenerator() {
    IDependencyContrainer& container = _dependencyInjection.main();
    if (container.ContainsBindingFor<Match3Settings>()) {
        if (const std::optional<int> seed = container.Shared<Match3Settings>().seed) {
            return Make<RandomGenerator>(*seed);
        }
    }
    return _origin->CreateGenerator();
}

float Match3FixedAnimationTimeProvider::deltaTimeSeconds() const {
    constexpr float kFrameSeconds = 1.0f / 60;
    return Engine::Current().time().timeScale() * kFrameSeconds;
}

float Match3FixedAnimationTimeProvider::realtimeSinceStartupSeconds() const {
    return static_cast<float>(Engine::Current().time().realtimeSinceStartup());
}

}  // namespace calverin::editor
