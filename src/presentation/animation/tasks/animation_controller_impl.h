// The animation controller, and the factory that it hands its requests to.
#pragma once

#include "core/feature/factory.h"
#include "presentation/animation/animation_controller.h"

namespace calverin {

// Splits the making of animation tasks from the controller that the rest of the program asks for
// them. The factory creates the concrete tasks through dependency injection, and the controller
// forwards each creation request to it through an interface. The controller adds the gesture
// lookups and access to the UI animation factory, which is supplied separately by `Setup`.
class AnimationTaskFactory final : public FactoryByDependencyInjection, public IAnimationTaskFactory {
public:
    using FactoryByDependencyInjection::FactoryByDependencyInjection;

    Ref<ITask> CreateDelayTask(float delaySeconds) override;
    Ref<ITask> CreatePlayTask(std::string animatedViewUid, std::string animationUid, int maxDurationSeconds) override;
    Ref<IRandomAnimationPlayTask> CreatePlayRandomTask(Ref<ISceneCharacter> character,
                                                       std::string animationUid) override;
    Ref<ITask> CreateSetEndTask(std::string animatedViewUid, std::string animationUid) override;
};

class AnimationController final : public Controller, public IAnimationController {
public:
    using Inject = Deps<IAnimationTaskFactory>;
    // The task factory is injected here, so creating tasks does not depend on `Setup`.
    explicit AnimationController(IAnimationTaskFactory& taskFactory) : _taskFactory(taskFactory) {}

    void Setup(IUIAnimationFactory& uiAnimationFactory);

    // Checks that setup is complete before it gives out the factory.
    IUIAnimationFactory& currentUIAnimationFactory() const override;

    // Empty for a gesture that is not listed, where `GetRandomAnimationParams` throws.
    std::optional<RandomAnimationParams> TryGetAnimationParams(std::string_view characterUid,
                                                               std::string_view animationName) const override;
    RandomAnimationParams GetRandomAnimationParams(std::string_view characterUid,
                                                   std::string_view animationName) const override;

    Ref<ITask> CreateDelayTask(float delaySeconds) override { return _taskFactory.CreateDelayTask(delaySeconds); }
    Ref<ITask> CreatePlayTask(std::string entityName, std::string animationUid, int maxDurationSeconds) override;
    Ref<IRandomAnimationPlayTask> CreatePlayRandomTask(Ref<ISceneCharacter> character,
                                                       std::string animationUid) override;
    Ref<ITask> CreateSetEndTask(std::string entityName, std::string animationUid) override;

private:
    LogSection defaultLogSection() const override { return LogSection::Animation; }

    // Held by reference, so it must outlive the controller.
    IAnimationTaskFactory& _taskFactory;
    // Not owned, and null until `Setup`.
    IUIAnimationFactory* _uiAnimationFactory = nullptr;
};

}  // namespace calverin
