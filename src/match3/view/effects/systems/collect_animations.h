// The systems that show collected elements leaving the board, and keep them in the game until that is over.
#pragma once

#include "match3/rules/base/feature.h"
#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/rule_systems.h"
#include "match3/rules/base/system_source.h"

namespace calverin {

/// Each member takes the intents that it serves, and leaves the rest to those after it.
class CollectAnimationFeature final : public Feature {
public:
    explicit CollectAnimationFeature(const SystemSource& systems);
};

/// Holds back the view of a new combo for the pass in which it is made; from then on the gathering of its match does.
class ComboMatchCollectDeferViewCreationSystem final : public EntityReactiveSystem<GameEntity> {
public:
    explicit ComboMatchCollectDeferViewCreationSystem(const LevelScope& level);

    void Cleanup() override;

private:
    void React(GameEntity& combo) override;

    ViewContext& _views;
    ViewGroup _lockGroup;
};

class ViewEntityCleanupSystem final : public EntityCleanupSystem<ViewEntity> {
public:
    explicit ViewEntityCleanupSystem(const LevelScope& level);
};

}  // namespace calverin
