// Takes the place of the view and animation systems in tests of the rules. It answers the requests that the rules wait
// on (falls, swaps, moves along a belt, boosters, extra moves, bought combos) with locks that end a pass or two later.
#pragma once

#include <vector>

#include "match3/rules/base/feature.h"
#include "match3/rules/base/level_scope.h"

namespace calverin {

class SceneStandIn final : public Feature {
public:
    explicit SceneStandIn(const LevelScope& level);

    void Execute() override;
    void Deactivate() override;

private:
    struct Playing {
        AnimationEntity* animation;
        int passesLeft;
    };

    void AnimateFalls();
    void AnimateSwaps();
    void AnimateChangesOfPosition();
    void AnimateBoosters();
    void AnimateAddedMoves();
    void AnimateBoughtCombos();
    void Play(AnimationId id, std::vector<int> gameEntityIds, std::vector<int> stateEntityIds = {}, int passes = 1);

    const LevelScope& _level;
    ecs::Collector _swaps;
    ecs::Collector _moved;
    ecs::Collector _boosterTargets;
    ecs::Collector _addedMoves;
    ecs::Collector _replacements;
    std::vector<Playing> _playing;
};

}  // namespace calverin
