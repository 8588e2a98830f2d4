/*
 * Builds a tutorial and throws unless it has a step and a piece in each.
 */
#include "tutorial/model/tutorial_data.h"

namespace calverin {

TutorialData::TutorialData(TutorialId id, std::vector<TutorialRequirement> startRequirements,
                           std::vector<TutorialStepData> stepList)
    : tutorialId(EnumName(id)),
      requirements(std::move(startRequirements)),
      steps(RequireNotEmpty(std::move(stepList), "steps")) {
    // Reads the member, since `stepList` has been moved from by now.
    for (const TutorialStepData& step : steps) {
        if (step.pieces.empty()) {
            throw ArgumentNullOrEmptyException("pieces");
        }
    }
}

}  // namespace calverin
