/*
 * Builds a level's random generator and pipeline by starting from the game's own factory and
 * overriding selected parts. The pipeline variant maps a system's type to a function that makes
 * its substitute, and the two system factories supply those functions. The time provider at the
 * end derives its step from the engine's time scale alone, not from the measured frame time.
 */
#include "editor/match3_gameplay_factory.h"

#include "editor/match3_settings.h"
#include "match3/rules/course/game_state_machine.h"
#include "match3/view/animation/systems/playback.h"
#include "platform/host/engine.h"

namespace calverin::editor {

Match3GameSystemFactory::Match3GameSystemFactory(IDependencyInjection& dependencyInjection,
                                                 IAnimationTimeProvider& animationTimeProvider)
    : FactoryByDependencyInjection(dependencyInjection), _animationTimeProvider(animationTimeProvider) {}

Ref<ecs::System> Match3GameSystemFactory::CreateAnimationUpdate(const LevelScope& level) {
    return Make<AnimationUpdateSystem>(level, _animationTimeProvider);
}

Ref<ecs::System> Match3GameStateSystemFactory::CreateGameStateSwitch(const LevelScope& level) {
    return Make<GameStateSwitchSystem>(level);
}

Match3GameplayFactory::Match3GameplayFactory(IDependencyInjection& dependencyInjection)
    : FactoryByDependencyInjection(dependencyInjection),
      _dependencyInjection(dependencyInjection),
      _origin(Make<GameplayFactory>()) {}

Ref<IRandomGenerator> Match3GameplayFactory::CreateGenerator() {
    IDependencyContrainer& container = _dependencyInjection.main();
    if (container.ContainsBindingFor<Match3Settings>()) {
        // The test is for the presence of a seed, not its value, so a seed of 0 is used like any
        // other. Settings without a seed fall through to the game's generator.
        if (const std::optional<int> seed = container.Shared<Match3Settings>().seed) {
            return Make<RandomGenerator>(*seed);
        }
    }
    return _origin->CreateGenerator();
}

PipelineVariant Match3GameplayFactory::CreatePipelineVariant() {
    PipelineVariant variant = _origin->CreatePipelineVariant();
    const auto systems = _dependencyInjection.main().Resolve<Match3GameSystemFactory>();
    // The factory is captured by value, so the stored function keeps it alive after this method
    // returns. Assigning by key also overrides an entry the game's variant may already have for
    // this system.
    variant.replacements[typeid(AnimationUpdateSystem)] = [systems](const LevelScope& level) {
        return systems->CreateAnimationUpdate(level);
    };
    const Ref<Match3GameStateSystemFactory> states = CreateGameStateSystemFactory();
    variant.replacements[typeid(GameStateSwitchSystem)] = [states](const LevelScope& level) {
        return states->CreateGameStateSwitch(level);
    };
    return variant;
}

Ref<Match3GameStateSystemFactory> Match3GameplayFactory::CreateGameStateSystemFactory() {
    return Make<Match3GameStateSystemFactory>(_dependencyInjection);
}

float Match3FixedAnimationTimeProvider::deltaTimeSeconds() const {
    constexpr float kFrameSeconds = 1.0f / 60;
    // At a time scale of 2 each frame advances 2/60, about 0.033 seconds; at 0 the animations
    // stand still.
    return Engine::Current().time().timeScale() * kFrameSeconds;
}

float Match3FixedAnimationTimeProvider::realtimeSinceStartupSeconds() const {
    return static_cast<float>(Engine::Current().time().realtimeSinceStartup());
}

}  // namespace calverin::editor
