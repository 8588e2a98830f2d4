/*
 * Gives the container an input blocker and a tutorial status that both answer false, each only
 * where no binding exists, and makes a tutorial task that succeeds as soon as it runs.
 */
#include "app/pending/pending.h"

#include "app/input/gestures.h"
#include "app/model/application_error_code.h"
#include "core/feature/controller.h"
#include "core/injection/container.h"
#include "story/investigation/tutorial_status.h"
#include "ui/framework/controller/feature_tasks.h"

namespace calverin {

namespace {

class PendingTask : public ApplicationTask {
    void DoExecute() override { Succeed(); }
};

class PendingController : public Controller {
    LogSection defaultLogSection() const override { return LogSection::Application; }
};

template <class Interface, class Class>
void BindIfMissing(IDependencyContrainer& container) {
    if (!container.ContainsBindingFor<Interface>()) {
        container.BindSingleton<Interface, Class>();
    }
}

class PendingInputBlocker final : public PendingController, public IInputBlocker {
    // The empty braces make false: no position is blocked.
    bool CheckBlockPosition(const Vec3&) const override { return {}; }
};

class PendingTutorialStatus final : public PendingController, public ITutorialStatus {
    bool IsTutorialShowing() const override { return {}; }
};

}  // namespace

// Call this after the other bindings are made, since it sees only those that the container holds
// by now.
void BindPending(IDependencyContrainer& container) {
    BindIfMissing<IInputBlocker, PendingInputBlocker>(container);
    BindIfMissing<ITutorialStatus, PendingTutorialStatus>(container);
}

Ref<ITask> CreatePendingStartTutorial(IDependencyContrainer& /*container*/) {
    return Make<PendingTask>();
}

}  // namespace calverin
