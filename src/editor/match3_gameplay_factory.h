// The editor's points of entry into a running level: a fixed seed, a fixed clock for the board's animations, a switch
// of the game state that a host can give its own, and a field that is fitted again whenever its structure changes.
#pragma once

#include "app/time/frame_clock.h"
#include "core/feature/factory.h"
#include "match3/level/gameplay_factory.h"
#include "match3/view/field/field_layout_systems.h"

namespace calverin::editor {

/// The system of a level that the editor makes itself in place of the game's: the update of the board's animations.
/// The container makes one for each level; a host may bind a class of its own under this one.
class Match3GameSystemFactory : public FactoryByDependencyInjection {
public:
    using Inject = Deps<IDependencyInjection, IAnimationTimeProvider>;
    Match3GameSystemFactory(IDependencyInjection& dependencyInjection, IAnimationTimeProvider& animationTimeProvider);

    /// Advances the board's animations by the clock that this factory was made with.
    virtual Ref<ecs::System> CreateAnimationUpdate(const LevelScope& level);

private:
    IAnimationTimeProvider& _animationTimeProvider;
};

/// The state systems of one level that the editor makes itself.
class Match3GameStateSystemFactory : public FactoryByDependencyInjection {
public:
    using FactoryByDependencyInjection::FactoryByDependencyInjection;

    /// The game's switch of the game state; a class derived from this one may give its own.
    virtual Ref<ecs::System> CreateGameStateSwitch(const LevelScope& level);
};

/// The game's factory, but for the seed of `Match3Settings` when the container has settings with one, and for the
/// systems that the editor's two system factories make.
class Match3GameplayFactory : public FactoryByDependencyInjection, public IGameplayFactory {
public:
    explicit Match3GameplayFactory(IDependencyInjection& dependencyInjection);

    Ref<IRandomGenerator> CreateGenerator() override;
    PipelineVariant CreatePipelineVariant() override;

    /// A new one for each level; a class derived from this one may give another.
    virtual Ref<Match3GameStateSystemFactory> CreateGameStateSystemFactory();

private:
    void DoManagedDispose() override { _origin = nullptr; }

    IDependencyInjection& _dependencyInjection;
    Ref<IGameplayFactory> _origin;
};

/// One sixtieth of a second a frame, times the engine's time scale, however long the frame took.
class Match3FixedAnimationTimeProvider final : public IAnimationTimeProvider {
public:
    float deltaTimeSeconds() const override;
    float realtimeSinceStartupSeconds() const override;
};

/// Places and sizes the field again at every change of its structure, where the game's system does so once.
class EditorFieldPositionSystem final : public FieldPositionSystem {
public:
    using FieldPositionSystem::FieldPositionSystem;

private:
    bool Filter(const StateEntity& /*entity*/) const override { return true; }
};

}  // namespace calverin::editor
