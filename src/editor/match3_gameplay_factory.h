// The editor's points of entry into a running level: a fixed seed, a fixed clock for the board's animations, and a
// field that is fitted again whenever its structure changes.
#pragma once

#include "app/time/frame_clock.h"
#include "core/feature/factory.h"
#include "match3/level/gameplay_factory.h"
#include "match3/view/field/field_layout_systems.h"

namespace calverin::editor {

/// The game's factory, but for the seed of `Match3Settings` when the container has settings with one.
class Match3GameplayFactory : public FactoryByDependencyInjection, public IGameplayFactory {
public:
    explicit Match3GameplayFactory(IDependencyInjection& dependencyInjection);

    Ref<IRandomGenerator> CreateGenerator() override;
    PipelineVariant CreatePipelineVariant() override { return _origin->CreatePipelineVariant(); }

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
