/*
 * Translates a wanted combo or crystal into the components and flags on a request that
 * `BuildElementSystem` later reads.
 */
#include "match3/rules/replace/build_request.h"

#include "match3/model/entities.h"

namespace calverin {

void AddBuildCombo(StateEntity& request, ComboType comboType, bool activate, bool generateLighting) {
    // Relies on `None` being the lowest kind and `Dynamite` the highest. It throws before the
    // request is touched, so a bad kind leaves nothing half written.
    if (comboType < ComboType::None || comboType > ComboType::Dynamite) {
        throw ArgumentOutOfRangeException("comboType");
    }
    request.AddBuildElement(ElementType::Combo, activate);
    if (comboType == ComboType::Line) {
        request.AddLineCombo(Axis2D::None);
    }
    // For `None` all three flags are false and no `LineCombo` is added.
    request.setBombCombo(comboType == ComboType::Bomb);
    request.setRainbowCombo(comboType == ComboType::Rainbow);
    request.setDynamiteCombo(comboType == ComboType::Dynamite);
    request.setLigtningBuild(generateLighting);
}

void AddBuildCrystal(StateEntity& request, ElementColor elementColor) {
    request.AddBuildElement(ElementType::Crystal, false);
    // Without a `Color`, target selection accepts crystals of every colour.
    if (elementColor != ElementColor::None) {
        request.AddColor(elementColor);
    }
}

}  // namespace calverin
