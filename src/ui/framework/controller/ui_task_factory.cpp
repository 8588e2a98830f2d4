/*
 * Builds the UI's tasks in three ways: translation is resolved with no arguments, the cover tasks
 * come from the pool and are set up by hand, and the rest go through the inherited Create with
 * their arguments. The three task classes defined here are private to the file, so callers see
 * them only as ITask. Two of them work through the injected UI controller, and the third swaps a
 * window's opening and closing animations. The factory returns tasks without running them.
 */
#include "ui/framework/controller/ui_task_factory.h"

#include "localization/lang.h"
#include "presentation/animation/animation.h"
#include "presentation/views/view_error_code.h"
#include "support/validation.h"
#include "ui/animation/ui_animation_factory.h"
#include "ui/framework/controller/cover_tasks.h"
#include "ui/framework/controller/ui_controller.h"
#include "ui/framework/labels/ui_localization.h"
#include "ui/framework/screens/change_screen_tasks.h"
#include "ui/framework/views/location_screen_animations.h"
#include "ui/framework/views/user_interface_view.h"
#include "ui/framework/windows/animated_window.h"
#include "ui/framework/windows/show_window_task.h"

namespace calverin {
namespace {

/// Translates the active texts that do not translate themselves.
class UITranslateTask final : public DomainTask<ViewErrorCode, LogSection::Localization> {
public:
    using Inject = Deps<IUIController>;
    explicit UITranslateTask(IUIController& uiController) : _uiController(uiController) {}

private:
    void DoExecute() override {
        // The view is looked up when the task runs, not when it is created. Without one the task
        // fails, so the caller can tell this from a view with nothing to translate.
        const Ref<UserInterfaceView> view = _uiController.uiView();
        if (!view) {
            FailWith(ViewErrorCode::UI_VIEW_NOT_FOUND, "User interface view to get view to modify from not found.",
                     Lang::viewErrorTranslateFailed);
            return;
        }
        // The task iterates over a vector of its own, so a text that alters the view while
        // translating cannot disturb the loop. An empty vector still counts as success.
        const std::vector<Ref<UILocalization>> texts = view->GetElements<UILocalization>(Inactive::Skip);
        for (auto text = texts.rbegin(); text != texts.rend(); ++text) {
            if (!(*text)->translateOnEnabled()) {
                (*text)->Translate();
            }
        }
        Succeed();
    }

    IUIController& _uiController;
};

// Wraps the controller's callback-style move in a task: Setup stores the arguments,
// DoExecuteIfSetup hands them on, and the task succeeds when the controller calls OnMoved.
class ShowHideLocationScreenElementsTask final : public Animation {
public:
    using Inject = Deps<IUIController>;
    explicit ShowHideLocationScreenElementsTask(IUIController& uiController) : _uiController(uiController) {}

    void Setup(const HoldKey& owner, std::string_view reason, ScreenUIElementType type, bool show, bool ignoreCount) {
        // Owner and type are checked here rather than on execution, so a bad argument comes to
        // light where the task is made. ScreenUIElementType::None is the default that the type
        // check is there to refuse.
        _owner = Require(owner, "owner");
        // Copied into a string, because the caller's view may no longer be valid by the time the
        // task runs.
        _reason = reason;
        _screenElementType = CheckIsDefinedAndNotDefault(type);
        _show = show;
        _ignoreCount = ignoreCount;
        // Comes last, once all the values that DoExecuteIfSetup passes on are stored.
        SetupComplete();
    }

private:
    void DoExecuteIfSetup() override {
        _uiController.ShowHideLocationScreenElements(_screenElementType, _show, _owner, _reason, _ignoreCount,
                                                     Bind<&ShowHideLocationScreenElementsTask::OnMoved>(this));
    }

    void OnMoved() {
        // The callback is not withdrawn when the task ends early, so it can still arrive after an
        // interruption. It is then ignored, as the task already has its outcome.
        if (isWorkingPhase()) {
            Succeed();
        }
    }

    IUIController& _uiController;
    HoldKey _owner = nullptr;
    std::string _reason;
    ScreenUIElementType _screenElementType = ScreenUIElementType::None;
    bool _show = false;
    bool _ignoreCount = false;
};

/// Without an animated view, the window opens and closes as any other.
class ShowStarsPopupWindowTask final : public ShowWindowTask<IUIStarsPopupWindow, UIErrorCode, LogSection::UI> {
public:
    using ShowWindowTask::ShowWindowTask;

private:
    // The view is asked for on each call and not kept, so opening and closing each decide by what
    // the window has at that moment.
    Ref<ITask> CreateOpenAnimation() override {
        if (const Ref<IAnimatedBehaviour>& view = window().animatedView()) {
            return uiAnimationFactory().CreatePlayAnimatedView(view, "Appear");
        }
        return ShowWindowTask::CreateOpenAnimation();
    }

    Ref<ITask> CreateCloseAnimation() override {
        if (const Ref<IAnimatedBehaviour>& view = window().animatedView()) {
            return uiAnimationFactory().CreatePlayAnimatedView(view, "Disappear");
        }
        return ShowWindowTask::CreateCloseAnimation();
    }
};

}  // namespace

Ref<ITask> UITaskFactory::CreateTranslate() {
    return Resolve<UITranslateTask>();
}

// The parameters are checked before Create is entered, so no task is made for a call that fails
// the check.
Ref<ITask> UITaskFactory::CreateShowGameTask(const Asset& asset, Ref<IGameParams> gameParams) {
    return Create<ShowGameScreenTask>(asset, Require(std::move(gameParams), "gameParams"));
}

Ref<ITask> UITaskFactory::CreateShowLocationTask() {
    return Create<ShowLocationScreenTask>();
}

Ref<ITask> UITaskFactory::CreateShowStarsPopupWindow(Ref<IUIStarsPopupWindow> window) {
    return Create<ShowStarsPopupWindowTask>(std::move(window));
}

// A task from the pool knows nothing of this call's arguments, so Setup has to run before the task
// is returned.
Ref<ITask> UITaskFactory::CreateShowCoverTask(Ref<UICover> cover, std::string_view reason, CoverMode mode) {
    const Ref<ShowCoverTask> task = _pool.Get<ShowCoverTask>();
    task->Setup(std::move(cover), reason, mode);
    return task;
}

Ref<ITask> UITaskFactory::CreateHideCoverTask(Ref<UICover> cover, std::string_view reason, bool showElementsRightNow) {
    const Ref<HideCoverTask> task = _pool.Get<HideCoverTask>();
    task->Setup(std::move(cover), reason, showElementsRightNow);
    return task;
}

// The arguments go on in the order of the task's Setup, which must change together with this call.
Ref<ITask> UITaskFactory::CreateShowHideLocationElements(const HoldKey& owner, std::string_view reason,
                                                         ScreenUIElementType screenElementType, bool show,
                                                         bool ignoreCount) {
    return Create<ShowHideLocationScreenElementsTask>(owner, reason, screenElementType, show, ignoreCount);
}

// Static, so the pool can be filled before a factory exists. The first two types are those that
// the cover methods above take; this class does not take the third itself.
void UITaskFactory::FillPool(IAutoPoolablePool& pool) {
    pool.Fill<ShowCoverTask>(1);
    pool.Fill<HideCoverTask>(1);
    pool.Fill<UILocationScreenElementShowHideAnimation>(5);
}

}  // namespace calverin
