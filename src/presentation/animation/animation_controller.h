// Where scripts, dialogs and idle life ask for the animations of a location's views and characters.
#pragma once

#include "core/feature/controller.h"
#include "presentation/animation/animation_task_factory.h"
#include "presentation/animation/tasks/random_animation.h"

namespace calverin {

class IUIAnimationFactory;

/// Its tasks are those of `IAnimationTaskFactory`.
class IAnimationController : public virtual IController {
public:
    virtual IUIAnimationFactory& currentUIAnimationFactory() const = 0;

    virtual std::optional<RandomAnimationParams> TryGetAnimationParams(std::string_view characterUid,
                                                                       std::string_view animationName) const = 0;
    /// Throws `ArgumentException` for a gesture that is not listed.
    virtual RandomAnimationParams GetRandomAnimationParams(std::string_view characterUid,
                                                           std::string_view animationName) const = 0;

    virtual Ref<ITask> CreateDelayTask(float delaySeconds) = 0;
    virtual Ref<ITask> CreatePlayTask(std::string entityName, std::string animationUid,
                                      int maxDurationSeconds = -1) = 0;
    virtual Ref<IRandomAnimationPlayTask> CreatePlayRandomTask(Ref<ISceneCharacter> character,
                                                               std::string animationUid) = 0;
    virtual Ref<ITask> CreateSetEndTask(std::string entityName, std::string animationUid) = 0;
};

}  // namespace calverin
