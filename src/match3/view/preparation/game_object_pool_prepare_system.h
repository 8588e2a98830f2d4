// Reserves pooled views for what the board holds, in the first pass after it has been built.
#pragma once

#include "match3/model/board_types.h"
#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/system_base.h"

namespace calverin {

class IGameObjectPool;

class GameObjectPoolPrepareSystem final : public SystemBase {
public:
    static constexpr float ENLARGE_COEFFICIENT = 1.5f;
    static constexpr int COMBO_ELEMENT_COUNT = 30;

    explicit GameObjectPoolPrepareSystem(const LevelScope& level);

    void Execute() override;

private:
    void ReserveFor(ElementType type, int count);

    GameContext& _game;
    Ref<IGameObjectPool> _pool;
    bool _executed = false;
};

}  // namespace calverin
