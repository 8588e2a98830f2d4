// Turns the record of a level into the entities of its board.
#pragma once

#include "match3/level/level_data.h"
#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/system_base.h"

namespace calverin {

/// Creates the elements in the order of the record. Throws at the first that is malformed, lies outside the field or
/// cannot share its cell; those before it stay in the context.
void SetLevelData(GameContext& game, EntityFactory& entityFactory, const LevelData& levelData);

/// Builds the board and its touch area when the pipeline is initialised.
class FieldSystem final : public SystemBase {
public:
    explicit FieldSystem(const LevelScope& level) : _level(level) {}

    void Initialize() override;

private:
    const LevelScope& _level;
};

}  // namespace calverin
