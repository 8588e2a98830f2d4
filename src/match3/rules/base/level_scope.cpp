/*
 * Derives the optional mechanics of a level from its parameters: three from the element types in
 * its data, one from the presence of an accumulative bonus.
 */
#include "match3/rules/base/level_scope.h"

#include <algorithm>

#include "match3/model/level/game_params.h"

namespace calverin {

LevelTraits LevelTraits::Of(const IGameParams& params) {
    // Each call scans the list until the first element of that type; an empty list gives false.
    const auto has = [&elements = params.levelData().elements](ElementType type) {
        return std::any_of(elements.begin(), elements.end(),
                           [type](const ElementData& element) { return element.type == type; });
    };
    return {.casket = has(ElementType::Casket),
            .conveyor = has(ElementType::Conveyor),
            .statuette = has(ElementType::Statuette),
            .accumulativeBonus = params.accumulativeBonus() != nullptr};
}

}  // namespace calverin
