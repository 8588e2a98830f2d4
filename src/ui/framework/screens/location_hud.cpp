#include "ui/framework/screens/location_hud.h"

#include "ui/animation/ui_animation_factory.h"
#include "ui/framework/controller/ui_controller.h"
#include "ui/framework/controls/ui_button.h"
#include "ui/framework/views/hud_views.h"
#include "ui/framework/views/screen_views.h"
#include "ui/framework/views/ui_window.h"
#include "ui/framework/views/user_interface_view.h"
#include "ui/framework/windows/window_controller.h"

namespace calverin {
namespace {

void ListenIfPresent(const Ref<ITrigger>& trigger, TriggerDidExecuteCallback callback) {
    if (trigger) {
        trigger->AddTriggerCallback(std::move(callback));
    }
}

template <class Panel, class Model>
void BindPanel(const Ref<Panel>& panel, const Delegate<Ref<Model>()>& source, TriggerDidExecuteCallback onAdd) {
    if (panel) {
        panel->setSource(source());
        ListenIfPresent(panel->addTrigger(), std::move(onAdd));
    }
}

}  // namespace

void LocationHud::Setup(LocationHudFeatures features) {
    _features = std::move(features);
    _uiController.Ready.Add(Bind<&LocationHud::OnUIReady>(this));
    SetupComplete();
}

LocationScreenUIView& LocationHud::view() const {
    return *_uiController.uiView()->locationScreen()->uiView();
}

void LocationHud::OnUIReady() {
    _features.subscribeToNewInvestigation(Bind<&LocationHud::InvestigationChanged>(this));
    InvestigationChanged();

    BindPanel(view().livesPanel(), _features.lives, Bind<&LocationHud::OnAddLivesClicked>(this));
    BindPanel(view().cashPanel(), _features.player, Bind<&LocationHud::OnAddCoinsClicked>(this));
    BindPanel(view().starsPanel(), _features.player, Bind<&LocationHud::OnStarsClicked>(this));
    ListenIfPresent(view().notebookButton(), Bind<&LocationHud::OnNotebookClicked>(this));
    ListenIfPresent(view().settingsButton(), Bind<&LocationHud::OnSettingsClicked>(this));
    ListenIfPresent(view().playButton(), _features.claimPlay);
}

// A window that the HUD opened while a level is on its way in would stay open over the level. Between the windows of
// that start, once one has begun to close and before the next is up, the HUD is in reach, so it opens nothing then.
// Over a window of the start that stands open, such as the lives window, it works as ever: the player may buy coins
// there. A cover held by the start itself would not shut the HUD off in that gap: a switch of the cover fades the old
// cover out before it places the new one, and the lives window's partial cover lies below the top row; a switch that
// cuts a show short takes the cover away at once. Either way the top row is in reach for as long as the fade.
bool LocationHud::TakesTaps() const {
    if (!_features.isLevelStarting()) {
        return true;
    }
    for (const Ref<UIWindow>& window : _windowController.openedWindows()) {
        if (window->state() != PopupState::Closing) {
            return true;
        }
    }
    Trace("A level is being started, skip action");
    return false;
}

void LocationHud::OnNotebookClicked() {
    if (TakesTaps()) {
        _features.showNotebook();
    }
}

void LocationHud::OnSettingsClicked() {
    if (!TakesTaps()) {
        return;
    }
    _settingsWindowTask.Interrupt();
    const Ref<ITask> task = _features.createShowSettingsWindow();
    _settingsWindowTask = task;
    task->Execute();
}

void LocationHud::OnAddLivesClicked() {
    if (!TakesTaps()) {
        return;
    }
    if (_features.isLivesWindowOpened()) {
        Trace("Lives window already opened, skip action");
    } else {
        ShowStore(_features.createShowLivesWindow, "Lives window creation failed: ");
    }
}

void LocationHud::OnAddCoinsClicked() {
    if (TakesTaps()) {
        ShowStore(_features.createShowBankWindow, "Bank window creation/showing failed: ");
    }
}

void LocationHud::OnStarsClicked() {
    if (TakesTaps()) {
        _uiController.CreateShowStarsPopupWindow()->Execute();
    }
}

void LocationHud::ShowStore(const Delegate<Ref<ITask>()>& createTask, std::string_view complaint) {
    try {
        _windowController.ShowWindow(createTask());
    } catch (const InvalidOperationException& exception) {
        LogError(Concat(complaint, exception.message()));
    }
}

void LocationHud::InvestigationChanged() {
    const ActivityStateChangeHandler handler = Bind<&LocationHud::OnActivityStateChanged>(this);
    if (!isSetupCompleted() || !_features.isInPrologue()) {
        _userActivityController.RemoveActivityStateChangeHandler(handler);
        StopActionHint();
        return;
    }
    _userActivityController.AddActivityStateChangeHandler(handler);
    if (_userActivityController.currentState() == UserActivityState::Idle) {
        OnActivityStateChanged(UserActivityState::Idle);
    }
}

void LocationHud::OnActivityStateChanged(UserActivityState state) {
    if (state == UserActivityState::Active) {
        StopActionHint();
    } else if (!_actionHintDelay.isExecuting()) {
        const Ref<ITask> delay = _uiController.animationFactory().CreateDelay(kShowActionHintTimeoutSeconds);
        _actionHintDelay = delay;
        delay->Execute(Bind<&LocationHud::OnActionHintDelayComplete>(this));
    }
}

void LocationHud::OnActionHintDelayComplete(const TaskResult& result) {
    if (!result.error()) {
        const bool canInvestigate = _features.availableMissionCount() > 0 && _features.stars() > 0;
        view().PlayActionHint(canInvestigate ? UserActionHint::OpenNotebook : UserActionHint::StartLevel);
    } else if (!result.isInterrupted()) {
        LogError(Concat("Action hint delay error: ", result.error()));
    }
}

void LocationHud::StopActionHint() {
    _actionHintDelay.Interrupt();
    if (_uiController.uiView()) {
        view().StopActionHint();
    }
}

void LocationHud::DoManagedDispose() {
    _userActivityController.RemoveActivityStateChangeHandler(Bind<&LocationHud::OnActivityStateChanged>(this));
    StopActionHint();
}

}  // namespace calverin
