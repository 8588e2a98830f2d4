/*
 * Describes tutorial requirements as text and refuses one for an animation that names none. The
 * progress requirement prints its values, while DescribeRequirements lists only type names.
 */
#include "tutorial/model/requirements.h"

#include "base/format.h"
#include "base/type_name.h"

namespace calverin {

std::string TutorialRequiredInvestigationProgress::ToString() const {
    return Concat("TutorialRequiredInvestigationProgress{season=", season, ", chapter=", chapter,
                  ", missionNum=", missionNum, ", actionIndex=", actionIndex, ", relation=", relation, "}");
}

TutorialRequiredAnimationNotRunning::TutorialRequiredAnimationNotRunning(AnimationId id) : animationId(id) {
    if (id == AnimationId::None) {
        ThrowInvalidEnum("animationId", id);
    }
}

std::string DescribeRequirements(const std::vector<TutorialStepRequirement>& requirements) {
    std::vector<std::string> kinds;
    for (const TutorialStepRequirement& requirement : requirements) {
        // The name comes from the type held at the moment, so a new kind in the variant needs no
        // change here. Values are left out: requirements for levels 5 and 6 read the same.
        kinds.push_back(std::visit([](const auto& kind) { return ShortName(typeid(kind)); }, requirement));
    }
    return Join(kinds, ", ");
}

}  // namespace calverin
