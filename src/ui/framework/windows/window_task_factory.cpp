/*
 * Builds the tasks that show an alert and that prepare popups ahead of use. Each task gets its
 * data through Setup, which stores it before calling SetupComplete, and does its work when it is
 * run. The alert task fills its window from its own copy of the parameters, while the other walks
 * through the owners in a coroutine.
 */
#include "ui/framework/windows/window_task_factory.h"

#include "app/engine/coroutine_runner.h"
#include "core/feature/progress_task_base.h"
#include "localization/lang.h"
#include "ui/framework/alerts/alert_window.h"
#include "ui/framework/controller/ui_types.h"
#include "ui/framework/windows/popup_owner.h"
#include "ui/framework/windows/show_window_task.h"

namespace calverin {
namespace {

class ShowAlertWindowTask final : public ShowWindowTask<UIAlertWindow> {
public:
    using ShowWindowTask::ShowWindowTask;

    void Setup(Ref<UIAlertWindow> window, AlertParams alert) {
        _alert = std::move(alert);
        SetupComplete(std::move(window));
    }

private:
    // The parameters wait in the task until this call, so a task that is only created does not yet
    // change the shared alert window.
    void DoSetupWindow() override { window().Setup(_alert); }

    AlertParams _alert;
};

/// One owner a frame, so that no frame pays for all the templates.
class PreparePopupsTask final : public DomainTask<UIErrorCode, LogSection::UI, ProgressTaskBase> {
public:
    using Inject = Deps<ICoroutineRunner>;
    explicit PreparePopupsTask(ICoroutineRunner& coroutineRunner) : _coroutineRunner(coroutineRunner) {}

    void Setup(std::vector<Ref<IPopupOwner>> popupOwners, bool isSoft) {
        _popupOwners = std::move(popupOwners);
        _isSoft = isSoft;
        SetupComplete();
    }

private:
    void DoExecuteIfSetup() override { _routine = _coroutineRunner.InvokeCoroutine(Prepare()); }
    void DoInterrupt() override { _coroutineRunner.InterruptCoroutine(_routine); }

    Routine Prepare() {
        // Lives in the coroutine's frame, so the task stays alive while the routine is suspended
        // between owners.
        const Ref<Object> self = Self(this);
        for (const Ref<IPopupOwner>& owner : _popupOwners) {
            // The first owner that throws fails the whole task, and those after it are not
            // prepared.
            try {
                owner->PreparePopups(_isSoft);
            } catch (...) {
                FailWithException(UIErrorCode::REQUIRED_VIEW_NOT_DEFINED, "Prepare popups failed",
                                  Lang::unknownErrorMsg);
                co_return;
            }
            // Also awaited after the last owner: three owners take three waits before Succeed, and
            // an empty list succeeds with none.
            co_await WaitForEndOfFrame();
        }
        Succeed();
    }

    ICoroutineRunner& _coroutineRunner;
    std::vector<Ref<IPopupOwner>> _popupOwners;
    bool _isSoft = false;
    RoutineHandle _routine;
};

}  // namespace

Ref<ITask> WindowTaskFactory::CreateShowAlertWindow(Ref<UIAlertWindow> window, const AlertParams& alert) {
    return Create<ShowAlertWindowTask>(std::move(window), alert);
}

Ref<ITask> WindowTaskFactory::CreatePrepareWindows(std::vector<Ref<IPopupOwner>> setupList, bool isSoft) {
    return Create<PreparePopupsTask>(std::move(setupList), isSoft);
}

}  // namespace calverin
