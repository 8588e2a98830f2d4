// The tasks that turn the investigation's log into calls of the chapter script, and those calls into a scene.
#pragma once

#include "core/feature/factory.h"

namespace calverin {

class IInvestigation;
class ITask;

class SceneSaveTaskFactory final : public FactoryByDependencyInjection {
public:
    using FactoryByDependencyInjection::FactoryByDependencyInjection;

    Ref<ITask> CreateRestoreSceneByScript(Ref<IInvestigation> investigation);
    Ref<ITask> CreateCollectScriptCallsByInvestigationProceed(Ref<IInvestigation> investigation);
};

}  // namespace calverin
