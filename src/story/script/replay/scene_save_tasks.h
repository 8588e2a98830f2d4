// The tasks that turn the investigation's log into calls of the chapter script, and those calls into a scene.
#pragma once

#include "core/feature/factory.h"

namespace calverin {

class IInvestigation;
class ITask;
enum class CollectFaults;

class SceneSaveTaskFactory final : public FactoryByDependencyInjection {
public:
    using FactoryByDependencyInjection::FactoryByDependencyInjection;

    Ref<ITask> CreateRestoreSceneByScript(Ref<IInvestigation> investigation, CollectFaults collectFaults,
                                          Action onReplay);
    Ref<ITask> CreateCollectScriptCallsByInvestigationProceed(Ref<IInvestigation> investigation,
                                                              CollectFaults collectFaults);
};

}  // namespace calverin
