/*
 * Runs the notebook from loading its pictures to passing a tap on to the investigation controller.
 * Starting an action that the player can pay for takes several steps: the star flies, it is spent,
 * and then the window closes and the action starts. _payment joins these steps: FlyStar sets it,
 * taps are ignored while it is there, and PutStarAway takes it out. A callback that finds it empty
 * returns at once, so closing early breaks the chain. The stars are lowered here on the display
 * alone, not in the player's balance.
 */
#include "ui/windows/notebook/show_notebook_window_task.h"

#include "economy/player/player_controller.h"
#include "presentation/audio/audio_controller.h"
#include "resources/resource_controller.h"
#include "story/chapter/chapter.h"
#include "story/investigation/investigation_controller.h"
#include "ui/animation/effects/ui_tweens.h"
#include "ui/animation/ui_animation_factory.h"
#include "ui/framework/components/ui_animated.h"
#include "ui/framework/controller/ui_controller.h"
#include "ui/framework/controls/ui_image.h"
#include "ui/framework/labels/ui_infinity_counter.h"
#include "ui/framework/lists/data_group.h"
#include "ui/framework/views/screen_views.h"
#include "ui/framework/views/user_interface_view.h"
#include "ui/windows/notebook/mission_entry.h"

namespace calverin {
namespace {

/// The skeleton's flights are drawn for this canvas, from the HUD's star in its top right corner.
constexpr Vec2 kStarFlightCanvas{1920, 1080};

struct StarFlight {
    const char* animation;
    /// Where the animation leaves the star, from the skeleton's origin.
    Vec2 end;
};

/// "Spend" plays where the short flight ends.
constexpr StarFlight kShortStarFlight{SpendStarAnimationId::kFly, {591, 258}};
constexpr StarFlight kLongStarFlight{SpendStarAnimationId::kFly3, {591, -88}};
// An orderIndex of 0 or 1 takes the short flight, and 2 or more the long one.
constexpr int kRowsOfShortStarFlight = 2;

}  // namespace

ShowNotebookWindowTask::ShowNotebookWindowTask(WindowServices& services, IResourceController& resourceController,
                                               IInvestigationController& investigationController,
                                               IUIController& uiController, IPlayerController& playerController)
    : ShowWindowTask(services),
      _resourceController(resourceController),
      _investigationController(investigationController),
      _uiController(uiController),
      _playerController(playerController) {}

void ShowNotebookWindowTask::Setup(Ref<UIWindow> window, Ref<IChapter> chapter, Ref<IInvestigation> investigation) {
    _chapter = Require(std::move(chapter), "chapter");
    _investigation = Require(std::move(investigation), "investigation");
    SetupComplete(As<UINotebookWindow>(window));
}

// Hands the captured sprites to the missions and the chapter first, then queues one load for each
// capture. Three available missions make four loads, the last being the cover.
Ref<ITask> ShowNotebookWindowTask::CreatePrepareTask() {
    for (const Ref<IMission>& mission : _investigation->GetAvailableMissions()) {
        mission->setIconRes(Capture(mission->GetIconAsset(_chapter->seasonChapter())));
    }
    _chapter->setCoverRes(Capture(Asset::ChapterCover(_chapter->seasonChapter())));

    const Ref<TaskSequence> loads = Make<TaskSequence>();
    for (const Ref<IResource<Sprite>>& resource : _capturedResources) {
        loads->Add(_resourceController.CreateLoadResource(resource));
    }
    return loads;
}

// Keeps a reference to what it captures, so that OnShowCompleted can release the same resources
// under the same holder, this task.
Ref<IResource<Sprite>> ShowNotebookWindowTask::Capture(const Asset& asset) {
    return _capturedResources.emplace_back(_resourceController.CaptureResource<Sprite>(asset, this));
}

void ShowNotebookWindowTask::DoSetupWindow() {
    // The context goes in before the missions, so it is in place when the list is filled.
    window().setContext(Self(this));
    window().Setup(*_chapter, *_investigation);
    _uiController.SetActionsShowed(true);
}

void ShowNotebookWindowTask::OnShowCompleted() {
    PutStarAway();
    // Writes the real balance over the lowered figure from FlyStar, so a payment that was broken
    // off shows no loss.
    ShowStars(playerStars());
    // A task that was refused the window must leave it to the one that shows it.
    if (window().missionTabDataGroup()->count() == 0) {
        window().setContext(nullptr);
    }
    // The list is emptied before the releases, so a resource cannot be released twice from it.
    for (const Ref<IResource<Sprite>>& resource : std::exchange(_capturedResources, {})) {
        _resourceController.ReleaseResource(resource, this);
    }
}

// Without an entry, a UI view or enough stars the flight is skipped, but the action is still
// passed on. With a cost of 2 and 1 star left, the window closes and the controller is called
// straight away.
void ShowNotebookWindowTask::StartAction(Ref<IMissionAction> action) {
    if (!acceptsTaps()) {
        return;
    }
    Ref<MissionNotebookDataRenderer> entry = FindEntry(action->mission());
    if (entry && !_uiController.uiView()) {
        LogError("UIView is not defined!");
        entry = nullptr;
    }
    // The entry is tested first because FindEntry also returns null for an action without a
    // mission, whose cost could not be read.
    if (entry && playerStars() >= action->mission()->actionCost()) {
        FlyStar(std::move(action), std::move(entry));
    } else {
        CloseAndStart(action);
    }
}

void ShowNotebookWindowTask::CompleteAction(Ref<IMissionAction> action) {
    if (acceptsTaps()) {
        _investigationController.CompleteAction(std::move(action));
        Close();
    }
}

// Unlike the other two, this leaves the notebook open.
void ShowNotebookWindowTask::OpenActionTimerWindow(Ref<IMissionAction> action) {
    if (acceptsTaps()) {
        _investigationController.OpenActionTimerWindow(std::move(action));
    }
}

int ShowNotebookWindowTask::playerStars() const {
    return _playerController.current()->stars();
}

// Changes the text and not the balance. Any link on the way to the panel may be absent, and then
// nothing is written.
void ShowNotebookWindowTask::ShowStars(int count) {
    const Ref<UserInterfaceView> root = _uiController.uiView();
    const Ref<LocationScreenView> screen = root ? root->locationScreen() : nullptr;
    const Ref<LocationScreenUIView> hud = screen ? screen->uiView() : nullptr;
    const Ref<IUIPlayerStarsPanel> panel = hud ? hud->starsPanel() : nullptr;
    if (panel && panel->valueDisplay()) {
        panel->valueDisplay()->setText(ToText(count));
    }
}

Ref<MissionNotebookDataRenderer> ShowNotebookWindowTask::FindEntry(const Ref<IMission>& mission) {
    if (!mission) {
        LogError("Mission is not defined!");
        return nullptr;
    }
    auto entry = window().missionTabDataGroup()->GetRenderer<MissionNotebookDataRenderer>(mission);
    if (!entry) {
        LogError("Renderer is not defined!");
    }
    return entry;
}

// Needs an entry and a UI view, both checked by StartAction, and uses them without another test.
void ShowNotebookWindowTask::FlyStar(Ref<IMissionAction> action, Ref<MissionNotebookDataRenderer> entry) {
    const Ref<IUIAnimated>& star = window().starAnimation();
    const UserInterfaceView& root = *_uiController.uiView();
    const StarFlight& flight = entry->orderIndex() < kRowsOfShortStarFlight ? kShortStarFlight : kLongStarFlight;
    const Vec2 rest = star->anchoredPosition();
    // The entry's star is converted to the window's own space and added to the resting position,
    // so the result is an anchored position for the flying star.
    const Vec2 landing = rest + Vec2(window().object().InverseTransformPoint(entry->starDisplay()->position()));
    // Read before the next statement moves the action away.
    const int cost = action->mission()->actionCost();
    // The counter's position is worked out from the short flight whichever one is flown, as
    // "Spend" begins at that end. For a landing at (700, 300) it is (109, 42), while the long
    // flight's tween aims at (109, 388); OnFlyComplete moves the star from one to the other.
    _payment = Payment{std::move(action), std::move(entry), cost, rest, landing - kShortStarFlight.end};

    ShowStars(playerStars() - cost);
    // Half the difference in size keeps the start at the HUD's corner on other canvases: a root of
    // 2160 by 1080 shifts the star by (120, 0).
    star->setAnchoredPosition(rest + (Vec2(root.width(), root.height()) - kStarFlightCanvas) / 2.0f);
    star->SetActive(true);

    IUIAnimationFactory& animations = uiAnimationFactory();
    // The two run together: the animation moves the star within its skeleton, and the tween shifts
    // the skeleton so that the flight's end falls on the landing.
    const Ref<ITask> animation = animations.CreateParallelAnimation({
        animations.CreatePlayAnimatedView(star, flight.animation),
        animations.CreateTweenAnimation(TweenProperty(Ref<IUIComponent>(star), &IUIComponent::anchoredPosition,
                                                      &IUIComponent::setAnchoredPosition, landing - flight.end,
                                                      star->GetAnimationDurationSeconds(SpendStarAnimationId::kFly))),
    });
    // Stored before the animation is started, so PutStarAway has something to interrupt from the
    // beginning.
    _flight = animation;
    ExecuteChildTask(audioController().CreatePlaySoundEffect(SoundEffect::MissionApply));
    ExecuteChildTask(animation, Bind<&ShowNotebookWindowTask::OnFlyComplete>(this));
}

void ShowNotebookWindowTask::OnFlyComplete(const TaskResult& result) {
    if (!isWorkingPhase() || !_payment) {
        return;
    }
    if (result.error()) {
        // A failed flight is logged and no more: the payment goes on and the action still starts.
        LogError(Concat("Fly animation failed with: ", result.error()));
    }
    _payment->entry->actionButtonAlphaObject()->setAlpha(0);
    window().starAnimation()->setAnchoredPosition(_payment->counterPosition);
    window().animatedCounter()->Activate(_payment->cost);
    window().starAnimation()->Play(SpendStarAnimationId::kSpend, Bind<&ShowNotebookWindowTask::OnSpendComplete>(this),
                                   1, /*ignoreMixing=*/true);
}

void ShowNotebookWindowTask::OnSpendComplete(const Result& result) {
    if (!isWorkingPhase() || !_payment) {
        return;
    }
    if (result.error()) {
        LogError(Concat("Spend animation failed with: ", result.error()));
    }
    // Copied out because PutStarAway empties _payment, and the action is needed after that.
    const Ref<IMissionAction> action = _payment->action;
    PutStarAway();
    CloseAndStart(action);
}

// May be called at any time and more than once: after a spent star, before the window closes and
// when the task ends. Without a payment it does nothing.
void ShowNotebookWindowTask::PutStarAway() {
    // Taken out before the animations are stopped, so a callback that the stopping sets off finds
    // no payment and does not go on to start the action.
    const std::optional<Payment> payment = std::exchange(_payment, std::nullopt);
    if (!payment) {
        return;
    }
    _flight.Interrupt();
    window().animatedCounter()->Deactivate();
    const Ref<IUIAnimated>& star = window().starAnimation();
    star->Stop();
    // The next flight reads its resting position from here, so a star left elsewhere would shift
    // that landing.
    star->setAnchoredPosition(payment->restPosition);
    star->SetActive(false);
}

// The window closes in either case, but an action that is already under way is not started a
// second time.
void ShowNotebookWindowTask::CloseAndStart(const Ref<IMissionAction>& action) {
    Close();
    if (action->isStarted()) {
        LogError("Trying start action, that has already started");
    } else {
        _investigationController.StartAction(action);
    }
}

}  // namespace calverin
