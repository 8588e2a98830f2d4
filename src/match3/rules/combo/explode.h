// The explosion of a super-combo: the whole field, or a rough circle and bands along the row and column of its centre.
#pragma once

#include "match3/rules/base/level_scope.h"
#include "match3/rules/base/rule_systems.h"

namespace calverin {

class ExplodeSystem final : public EntityReactiveSystem<StateEntity> {
public:
    explicit ExplodeSystem(const LevelScope& level);

private:
    void React(StateEntity& action) override;
    void Explode(int superComboId, Position center, ExplodeComponent shape);

    Contexts& _contexts;
};

}  // namespace calverin
