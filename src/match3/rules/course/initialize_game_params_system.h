// Seeds the state context with what the attempt starts from: level, goals, moves, colours and passive boosters.
#pragma once

#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/system_base.h"

namespace calverin {

class InitializeGameParamsSystem final : public SystemBase {
public:
    explicit InitializeGameParamsSystem(const LevelScope& level) : _level(level) {}

    void Initialize() override;

private:
    void AddPassiveBooster(BoosterType booster);

    const LevelScope& _level;
};

}  // namespace calverin
