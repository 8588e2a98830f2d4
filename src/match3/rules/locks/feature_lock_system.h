// The table of the board's locks. Systems never ask each other whether a step may happen: each leaves out the entities
// that carry the lock flag of its step, and this table says when they do.
#pragma once

#include "match3/rules/base/feature.h"
#include "match3/rules/base/level_scope.h"

namespace calverin {

class FeatureLockSystem final : public Feature {
public:
    explicit FeatureLockSystem(const LevelScope& level);

private:
    template <class E>
    auto& Lock(IdContext<E>& context, typename E::ComponentId flag);

    void LockWeaklyAnimated(const LevelScope& level);
    void LockStateEntities(const LevelScope& level);
    void LockElements(const LevelScope& level);
    void LockMatchesUnderBlocks(GameContext& game);
    void LockFall(const LevelScope& level);
};

}  // namespace calverin
