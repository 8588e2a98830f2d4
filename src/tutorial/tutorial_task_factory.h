// Makes the tutorial's tasks.
#pragma once

#include "core/feature/factory.h"
#include "core/tasks/task.h"

namespace calverin {

class UITutorialPopupLayer;
struct TutorialData;
struct TutorialStep;

/// Shows one step until the player taps it away.
class IShowTutorialPopupTask : public virtual ITask {
public:
    /// Succeeds at once.
    virtual void Skip() = 0;
    /// Places what the step shows where `step`, the same step built again, lays it out.
    virtual void Relayout(const TutorialStep& step) = 0;
};

class ITutorialTaskFactory : public virtual IDisposable {
public:
    /// Throws until the UI root is ready.
    virtual Ref<IShowTutorialPopupTask> CreateShowTutorialPopup(Ref<UITutorialPopupLayer> popupLayer,
                                                                const TutorialStep& step) = 0;
    virtual Ref<ITask> CreateTutorialTask(const TutorialData& data) = 0;
    /// Waits until the current investigation is launched, and then sets the tutorials going.
    virtual Ref<ITask> CreateStartTutorial() = 0;
};

class TutorialTaskFactory final : public FactoryByDependencyInjection, public ITutorialTaskFactory {
public:
    using FactoryByDependencyInjection::FactoryByDependencyInjection;

    Ref<IShowTutorialPopupTask> CreateShowTutorialPopup(Ref<UITutorialPopupLayer> popupLayer,
                                                        const TutorialStep& step) override;
    Ref<ITask> CreateTutorialTask(const TutorialData& data) override;
    Ref<ITask> CreateStartTutorial() override;
};

}  // namespace calverin
