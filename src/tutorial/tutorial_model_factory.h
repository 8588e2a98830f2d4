// Turns the description of a step into what the popup shows.
#pragma once

#include "core/feature/factory.h"
#include "tutorial/model/tutorial_step.h"

namespace calverin {

class ITutorialModelFactory : public virtual IDisposable {
public:
    /// Measures the step's targets as they stand now. Throws if one is missing or inactive.
    virtual TutorialStep CreateStep(const TutorialStepData& data) = 0;
};

class TutorialModelFactory final : public FactoryByDependencyInjection, public ITutorialModelFactory {
public:
    using FactoryByDependencyInjection::FactoryByDependencyInjection;

    TutorialStep CreateStep(const TutorialStepData& data) override;
};

}  // namespace calverin
