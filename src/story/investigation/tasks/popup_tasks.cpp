/*
 * Fills in the steps that the shared hint and window tasks run while a popup is up. For a new
 * mission, the prepare step captures the icon, the setup step puts it on the hint and starts a
 * delay, and either that delay or a tap hides the hint; the icon is given back when the show
 * completes. The stars window hands its play button to the game controller and closes. The time
 * card picks its animations from two flags taken at setup.
 */
#include "story/investigation/tasks/popup_tasks.h"

#include "game/level/game_controller.h"
#include "platform/render/sprite.h"
#include "presentation/audio/audio_controller.h"
#include "resources/resource_controller.h"
#include "story/chapter/chapter.h"
#include "story/investigation/mission.h"
#include "story/investigation/notebook/notebook_controller.h"
#include "story/investigation/tutorial_status.h"
#include "story/script/dialog/dialog_controller.h"
#include "ui/animation/ui_animation_factory.h"

namespace calverin {
namespace {

constexpr float kTwoWeeksBeforeSoundtrackFadeSeconds = 0.5f;

}  // namespace

ShowNewMissionHintTask::ShowNewMissionHintTask(IHintController& hints, IAudioController& audio,
                                               IResourceController& resources, IDialogController& dialogs,
                                               INotebookController& notebook, ITutorialStatus& tutorial,
                                               IUIAnimationFactory& animationFactory)
    : ShowHintTask(hints, audio),
      _resources(resources),
      _dialogs(dialogs),
      _notebook(notebook),
      _tutorial(tutorial),
      _animationFactory(animationFactory) {}

// Mission and chapter are stored before SetupComplete, because the later steps read both:
// CreatePrepareTask needs the two of them to find the icon.
void ShowNewMissionHintTask::Setup(Ref<UIHint> hint, Ref<IMission> mission, Ref<IChapter> chapter) {
    _mission = Require(std::move(mission), "mission");
    _chapter = Require(std::move(chapter), "chapter");
    SetupComplete(std::move(hint));
}

Ref<ITask> ShowNewMissionHintTask::CreatePrepareTask() {
    // The capture is made in the name of this task, and OnShowCompleted must release it with the
    // same owner.
    _icon = _resources.CaptureResource<Sprite>(_mission->GetIconAsset(_chapter->seasonChapter()), this);
    _mission->setIconRes(_icon);
    return _resources.CreateLoadResource(_icon);
}

void ShowNewMissionHintTask::DoSetupHint() {
    hint().Setup(_mission->localizedTitle(), _icon);
    // A hint without a trigger still shows and goes by the delay; it just can't be tapped.
    if (hint().clickTrigger()) {
        AddTrigger(hint().clickTrigger(), Bind<&ShowNewMissionHintTask::OnClick>(this));
    } else {
        LogWarn("New mission window trigger not set.");
    }
    ExecuteChildTask(_animationFactory.CreateDelay(SHOW_TIME_SECONDS), Bind(this, [this] { Hide(); }));
}

Ref<ITask> ShowNewMissionHintTask::CreateOpenAnimation() {
    return _animationFactory.CreateShowNewMissionHintAnimation(Self(&hint()));
}

Ref<ITask> ShowNewMissionHintTask::CreateCloseAnimation() {
    return _animationFactory.CreateHideNewMissionHintAnimation(Self(&hint()));
}

void ShowNewMissionHintTask::OnClick() {
    // This return comes before the trigger is removed, so a tap during the tutorial is ignored but
    // a later one still works.
    if (_tutorial.IsTutorialShowing()) {
        return;
    }
    RemoveTriggers(Bind<&ShowNewMissionHintTask::OnClick>(this));
    // An open dialog or casebook keeps the window from being opened, yet the hint hides all the
    // same.
    if (!_dialogs.isDialogShowing() && !_notebook.IsWindowOpened()) {
        _notebook.ShowWindow();
    }
    Hide();
}

void ShowNewMissionHintTask::OnShowCompleted() {
    // The exchange empties the field before the release, so a second call finds null and can't
    // release the icon twice. It is also null when the show ended before the icon was captured.
    if (const Ref<IResource<Sprite>> icon = std::exchange(_icon, nullptr)) {
        _resources.ReleaseResource(icon, this);
    }
}

void ShowNotEnoughStarsWindowTask::DoSetupWindow() {
    AddTrigger(window().playTrigger(), Bind<&ShowNotEnoughStarsWindowTask::OnPlay>(this));
}

void ShowNotEnoughStarsWindowTask::OnPlay() {
    if (!isClosing()) {
        _gameController.ClaimPlay();
        Close();
    }
}

void ShowTwoWeeksBeforeTask::Setup(Ref<IUITwoWeeksBeforeWindow> window, bool showImmediately, bool introShowed) {
    _showImmediately = showImmediately;
    _introShowed = introShowed;
    SetupComplete(std::move(window));
}

void ShowTwoWeeksBeforeTask::DoSetupWindow() {
    // Both the opening and the closing animation play on this view, so a window without it fails
    // here.
    if (!window().animatedView()) {
        FailByCorruptedWindow("Animation: Two weeks before not found.");
    }
}

Ref<ITask> ShowTwoWeeksBeforeTask::CreateOpenAnimation() {
    audioController().StopSoundtrack(kTwoWeeksBeforeSoundtrackFadeSeconds);
    return uiAnimationFactory().CreatePlayAnimatedView(
        window().animatedView(),
        _showImmediately ? TwoWeeksBeforeAnimationId::kShowImmediately : TwoWeeksBeforeAnimationId::kShow);
}

Ref<ITask> ShowTwoWeeksBeforeTask::CreateCloseAnimation() {
    // With no closing animation the card goes at once; the hide animation plays only for a player
    // who has seen the intro.
    if (!_introShowed) {
        return nullptr;
    }
    return uiAnimationFactory().CreatePlayAnimatedView(window().animatedView(), TwoWeeksBeforeAnimationId::kHide);
}

}  // namespace calverin
