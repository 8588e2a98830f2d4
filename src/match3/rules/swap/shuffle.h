// Rearranges a board that has no move, until it has one or holds a match.
#pragma once

#include "match3/rules/base/feature.h"
#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/rule_systems.h"
#include "match3/rules/base/system_source.h"

namespace calverin {

/// A shuffle that needs a tenth arrangement fails the level.
class ShuffleFeature final : public MultiCycleFeature {
public:
    explicit ShuffleFeature(const SystemSource& systems);

    void Execute() override;
    void Cleanup() override;

private:
    static constexpr int CYCLE_LIMIT = 10;

    int GetMaxCyclesPerCall() const override;
    bool IsAnotherCycleRequired() override;
    void OnLoopLimitExceeded() override;

    StateContext& _state;
    GameGroup _matched;
    GameGroup _animating;
    GameGroup _swappable;
};

}  // namespace calverin
