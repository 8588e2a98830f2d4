/*
 * Builds the interface's animations and hands them to the caller to execute. Short motions are
 * tween sequences put together on the spot, larger ones are objects of their own made by `Create`,
 * and the tutorial's mix tweens, played animations and plain calls through the common task
 * factory. Rest positions, the meter's progress, the popup's parts and the skip button's
 * visibility are read when a method is called, not when its animation runs, so an animation is
 * best created right before its use. A step that does not apply is put into its group as null.
 */
#include "ui/animation/ui_animation_factory_impl.h"

#include "core/feature/common_task_factory.h"
#include "platform/ui/canvas/canvas.h"
#include "presentation/animation/play_animated_task.h"
#include "presentation/audio/audio_controller.h"
#include "presentation/skeletal/followers/follower_regulator.h"
#include "support/random/random_generator.h"
#include "ui/animation/effects/game_panel_animations.h"
#include "ui/animation/effects/prize_window_animations.h"
#include "ui/animation/effects/settings_panel_animations.h"
#include "ui/animation/effects/ui_tweens.h"
#include "ui/animation/effects/window_snapshot_animations.h"
#include "ui/animation/elements/ui_skeletal_animated.h"
#include "ui/framework/components/ui_popup.h"
#include "ui/framework/components/ui_transform_component.h"
#include "ui/framework/controller/ui_controller.h"
#include "ui/framework/controls/ui_progress.h"
#include "ui/framework/covers/covers.h"
#include "ui/framework/views/location_screen_animations.h"
#include "ui/framework/views/user_interface_view.h"

namespace calverin {
namespace {

// Gives the bare bool at the calls below a name. Where a call leaves it out, the callee's default
// decides.
constexpr bool kInterruptible = true;

constexpr float kCoverShowSeconds = 0.5f;
constexpr float kCoverHideSeconds = 0.3f;
constexpr float kCloudFadeSeconds = 0.3f;
constexpr float kTutorialCoverShowHideDurationSeconds = 0.4f;

/// From the upper left corner of the screen: below the lives and coins and left of any window, where the card covers
/// no control at any shape of the screen. It slides in from beyond the left edge and out again while it fades.
constexpr Vec3 kMissionHintRestPosition{209, -305, 0};
// The rest position mirrored at the left edge: x 209 becomes -209 at the same height, so the card
// slides in level.
constexpr Vec3 kMissionHintEnterPosition{-209, kMissionHintRestPosition.y, 0};
// Ends at x 209 - 396 = -187, a little short of where the card enters. The fade takes as long as
// this move, so the card is transparent when it gets there.
constexpr Vec3 kMissionHintLeavePosition{kMissionHintRestPosition.x - 396, kMissionHintRestPosition.y, 0};

constexpr float kAccumulativeBonusPanelFadeTo = 0;
constexpr float kAccumulativeBonusPanelScaleTo = 0.87f;
constexpr float kAccumulativeBonusPanelHideTimeSeconds = 0.166667f;
// Used as a moment, not a length: the sound is called 0.2 seconds into the emptying of the meter.
constexpr float kAccumulativeBonusActivationSoundDuration = 0.2f;
constexpr float kMeterFadeSeconds = 0.1f;
// The time for a rise of 1 in progress. A smaller rise takes its share: from 0.25 to 0.75 is 0.5 *
// 1.6 = 0.8 seconds.
constexpr float kMeterFillSeconds = 1.6f;

constexpr float kPortraitChangeSeconds = 0.133f;
/// Both its size and its brightness.
constexpr float kListenerShare = 0.85f;

// Windows are animated through the transform of their canvas view, not one of the popup itself.
// The window must not be null.
Ref<UITransformComponent> CanvasTransformOf(const Ref<UIPopup>& window) {
    return Require(window, "window")->canvasView()->transformComponent();
}

// Both public meter methods call this first, because they and the shared progress method use the
// two parts with no further check. A panel that lacks one thus fails when the animation is
// created, not halfway through it.
void CheckMeter(const AccumulativeBonusParts& panel) {
    if (!panel.meter) {
        throw InvalidOperationException("Accumulative bonus panel can not be found.");
    }
    if (!panel.progressAnimation) {
        throw InvalidOperationException("Accumulative bonus panel progress animation can not be found.");
    }
}

Ref<Tween> FillMeter(const Ref<IProgress>& meter, float to, float seconds) {
    return TweenProperty(meter, &IProgress::progress, &IProgress::setProgress, to, seconds);
}

}  // namespace

// The random generator is made here and not taken from the container, so it belongs to this
// factory.
UIAnimationFactory::UIAnimationFactory(IAudioController& audioController, ICommonTaskFactory& commonTaskFactory,
                                       IDependencyInjection& dependencyInjection, IAutoPoolablePool& autoPoolablePool)
    : AnimationFactory(dependencyInjection, autoPoolablePool),
      _audioController(audioController),
      _commonTaskFactory(commonTaskFactory),
      _randomGenerator(Make<RandomGenerator>()) {}

Ref<IAnimation> UIAnimationFactory::CreatePlayAnimatedView(const Ref<IAnimatedBehaviour>& view,
                                                           std::string animationUid, std::string nextLoopAnimationUid,
                                                           float animationPosition, bool skipIfNotActive,
                                                           bool canInterrupted) {
    // The container supplies the task's dependencies, and `SetupForView` then gives it what is
    // particular to this play.
    const Ref<PlayAnimatedTask> task = Resolve<PlayAnimatedTask>();
    task->SetupForView(view, std::move(animationUid), std::move(nextLoopAnimationUid), animationPosition,
                       skipIfNotActive);
    // `SetupForView` does not take this flag, so it is set before the task is handed out. By the
    // interface's default a play cannot be interrupted.
    task->setCanInterrupted(canInterrupted);
    return task;
}

// Windows

Ref<IAnimation> UIAnimationFactory::CreateOpenWindowAnimation(const Ref<UIPopup>& window) {
    // One class plays both directions: the flag is true to open and false to close. The pair for
    // windows with a character works the same way.
    return Create<NewOpenCloseWindowAnimation>(CanvasTransformOf(window), true);
}

Ref<IAnimation> UIAnimationFactory::CreateCloseWindowAnimation(const Ref<UIPopup>& window) {
    return Create<NewOpenCloseWindowAnimation>(CanvasTransformOf(window), false);
}

Ref<IAnimation> UIAnimationFactory::CreateOpenWindowWithCharacterAnimation(
    const Ref<UIPopup>& window, Ref<IWindowWithCharacterAnimationComponent> animationComponent) {
    return Create<NewOpenCloseWindowWithCharacterAnimation>(CanvasTransformOf(window), std::move(animationComponent),
                                                            true);
}

Ref<IAnimation> UIAnimationFactory::CreateCloseWindowWithCharacterAnimation(
    const Ref<UIPopup>& window, Ref<IWindowWithCharacterAnimationComponent> animationComponent) {
    return Create<NewOpenCloseWindowWithCharacterAnimation>(CanvasTransformOf(window), std::move(animationComponent),
                                                            false);
}

Ref<IAnimation> UIAnimationFactory::CreateShowCoverAnimation(const Ref<UICover>& cover) {
    const Ref<Sequence> timeline = CreateSequence();
    // A cover without a transform still gets an animation, only with nothing in it, so the caller
    // need not treat it apart.
    if (const Ref<UITransformComponent> transform = Require(cover, "cover")->transformComponent()) {
        // The step of zero length makes the cover transparent first, so the fade runs from 0 to 1
        // even if an interrupted animation left the cover half visible.
        timeline->Append(DoAlpha(transform, 0, 0))->Append(DoAlpha(transform, 1, kCoverShowSeconds));
    }
    return CreateTweenAnimation(timeline, nullptr, kInterruptible);
}

Ref<IAnimation> UIAnimationFactory::CreateHideCoverAnimation(const Ref<UICover>& cover) {
    const Ref<Sequence> timeline = CreateSequence();
    if (const Ref<UITransformComponent> transform = Require(cover, "cover")->transformComponent()) {
        // No reset here, unlike in showing: the fade goes on from the present alpha, so hiding a
        // half-shown cover does not make it flash up.
        timeline->Append(DoAlpha(transform, 0, kCoverHideSeconds));
    }
    return CreateTweenAnimation(timeline, nullptr, kInterruptible);
}

Ref<IAnimation> UIAnimationFactory::CreateCloseLevelGoalsWindowAnimation(const LevelGoalsWindowParts& window,
                                                                         const Action& moveTopWindowHandler) {
    const auto& [panel, character] = window;
    // Inactive parents are searched too, so a canvas that is switched off at this moment is still
    // found.
    const Ref<Canvas> canvas = panel && character ? panel->GetComponentInParent<Canvas>(Inactive::Include) : nullptr;
    // Without a panel, a character or a canvas there is nothing to move. The empty animation also
    // leaves out the sound and never calls `moveTopWindowHandler`, so the caller must not depend
    // on that call.
    if (!canvas) {
        return CreateTweenAnimation(CreateSequence());
    }
    // The way out is scaled by the root canvas, so that the parts travel in proportion to the
    // screen.
    const Vec2 screen = canvas->rootCanvas().rectTransform().rect().size();
    // Both rest positions are taken now and restored at the end. If this were called while the
    // panel or the character is moving, they would be put back in the wrong place.
    const Vec3 panelRest = panel->position();
    const Vec3 characterRest = character->position();
    // On a canvas of 1920 x 1080 the panel first dips by 85 in 0.25 seconds. Then the handler is
    // called, and within 0.5 seconds the panel rises to y 1280 while the character goes to x
    // -1200. With a height of 2160 the panel would rise to 2560. The two moves of zero length at
    // the end put both back at rest, ready for the next opening.
    return CreateTweenAnimation(
        CreateSequence()
            ->AppendCallback(Bind(this, [this] { _audioController.PlaySoundEffect(SoundEffect::HideLevelGoals); }))
            ->Append(DoMove(panel, panelRest + Vec3(0, -85, 0), 0.25f))
            ->AppendCallback(moveTopWindowHandler)
            ->Append(DoMove(panel, {panelRest.x, screen.y * 1280 / 1080, 0}, 0.5f))
            ->Join(DoMove(character, {screen.x * -1200 / 1920, characterRest.y, 0}, 0.5f))
            ->Append(DoMove(panel, panelRest, 0))
            ->Append(DoMove(character, characterRest, 0)));
}

Ref<IAnimation> UIAnimationFactory::CreateOpenInvestigationRewardWindowAnimation(
    InvestigationRewardWindowParts window) {
    return Create<ShowInvestigationRewardWindowAnimation>(std::move(window));
}

Ref<IAnimation> UIAnimationFactory::CreateCloseInvestigationRewardWindowAnimation(
    const InvestigationRewardWindowParts& window) {
    constexpr float kFadeSeconds = 0.33f;
    const Ref<IUIAnimated>& glow = window.glowAnimation;
    // Swells in 0.23 seconds and settles in 0.1, together 0.33, so it ends along with the fades of
    // `kFadeSeconds`. If one of these times changes, the others should follow.
    const Ref<Sequence> flare = CreateSequence()
                                    ->Append(ScaleX(glow, 1.3f, 0.23f))
                                    ->Join(ScaleY(glow, 1.3f, 0.23f))
                                    ->Append(ScaleX(glow, 1, 0.1f))
                                    ->Join(ScaleY(glow, 1, 0.1f));
    // Everything is joined to the first step and so starts together. The label is gone after 0.1
    // seconds, but the whole lasts 0.33. The rays are faded through their colour, which ends as
    // white with alpha 0.
    return CreateTweenAnimation(
        CreateSequence()
            ->Append(DoAlpha(window.closeLabelAnimated, 0, 0.1f))
            ->Join(DoAlpha(window.prizesAnimated, 0, kFadeSeconds))
            ->Join(DoAlpha(window.titleAnimated, 0, kFadeSeconds))
            ->Join(TweenProperty(window.raysColor, &UISkeletalAnimatedColor::color, &UISkeletalAnimatedColor::setColor,
                                 Color::White().WithAlpha(0), kFadeSeconds))
            ->Join(flare));
}

Ref<IAnimation> UIAnimationFactory::CreateShowEnigmaPrizeAnimation(EnigmaPrizeWindowParts window,
                                                                   bool isWinningAnimation) {
    return Create<ShowEnigmaPrizeWindowAnimation>(std::move(window), isWinningAnimation);
}

// The HUD

Ref<IAnimation> UIAnimationFactory::CreateLocationScreenElementShowHide(
    const std::vector<Ref<UILocationScreenElement>>& elements, bool show, const std::vector<ElementPose>& fromParams) {
    RequireNotEmpty(elements, "elements");
    const Ref<ICompositeAnimation> parallel = CreateParallelAnimation();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        // Poses are matched to elements by index, and the list may be shorter. With three elements
        // and one pose, the first starts from that pose and the other two get none. Surplus poses
        // are ignored.
        parallel->Add(CreatePooled<UILocationScreenElementShowHideAnimation>(
            elements[i], show, i < fromParams.size() ? std::optional(fromParams[i]) : std::nullopt));
    }
    return parallel;
}

Ref<IAnimation> UIAnimationFactory::CreateUILocationScreenFadeAnimation(Ref<SolidFill> fill, bool shouldFadeIn,
                                                                        float durationSeconds,
                                                                        std::optional<float> fromAlpha) {
    if (!fill) {
        // The UI controller is resolved only when no fill was given. It is not a constructor
        // parameter, so the factory can be made without it.
        if (const Ref<UserInterfaceView> uiView = Resolve<IUIController>()->uiView()) {
            fill = uiView->fadeFill();
        }
        // Catches both cases: there is no UI view, or the view has no fade fill.
        if (!fill) {
            throw InvalidOperationException("FadeFill not found");
        }
    }
    return Create<UILocationScreenFadeAnimation>(std::move(fill), shouldFadeIn, durationSeconds, fromAlpha);
}

Ref<IAnimation> UIAnimationFactory::CreateShowSettingsPanelAnimation(SettingsPanelParts settingsPanel) {
    return Create<ShowSettingsPanelAnimation>(std::move(settingsPanel));
}

Ref<IAnimation> UIAnimationFactory::CreateHideSettingsPanelAnimation(SettingsPanelParts settingsPanel) {
    return Create<HideSettingsPanelAnimation>(std::move(settingsPanel));
}

Ref<IAnimation> UIAnimationFactory::CreateShowNewMissionHintAnimation(const Ref<IPositionObject>& hint) {
    // The same object seen through its other interface: `fading` changes the alpha and `hint` the
    // position.
    const Ref<IAlphaObject> fading = As<IAlphaObject>(hint);
    return CreateTweenAnimation(
        CreateSequence()->Append(DoAlpha(fading, 1, 0))->Append(DoMove(hint, kMissionHintRestPosition, 0.3f)),
        [hint, fading] {
            // Puts the hint out of view on the left. The zero-length alpha step at the head of the
            // sequence makes it opaque again before the slide, which covers 418 from x -209 to
            // 209.
            fading->setAlpha(0);
            hint->setPosition(kMissionHintEnterPosition);
        });
}

Ref<IAnimation> UIAnimationFactory::CreateHideNewMissionHintAnimation(const Ref<IPositionObject>& hint) {
    const Ref<IAlphaObject> fading = As<IAlphaObject>(hint);
    // The first two steps take no time and put the hint opaque at its rest position, so it leaves
    // from the same place even if its entrance was cut short. The last step makes it opaque again
    // where it ended, so an alpha of 1 does not mean that the hint is in view.
    return CreateTweenAnimation(CreateSequence()
                                    ->Append(DoAlpha(fading, 1, 0))
                                    ->Join(DoMove(hint, kMissionHintRestPosition, 0))
                                    ->Append(DoAlpha(fading, 0, 0.4f))
                                    ->Join(DoMove(hint, kMissionHintLeavePosition, 0.4f))
                                    ->Append(DoAlpha(fading, 1, 0)));
}

Ref<IAnimation> UIAnimationFactory::CreateAccumulativeBonusAnimation(const AccumulativeBonusParts& panel,
                                                                     bool withDelay) {
    CheckMeter(panel);
    // The progress is read now, before the delay has run. It sets the length of the fill and
    // decides whether the progress animation has to appear: from 0.5 to 0.75 the fill takes 0.25 *
    // 1.6 = 0.4 seconds, with no fade.
    return CreateAccumulativeBonusProgressAnimation(panel, TweenDelay(withDelay ? 0.2f : 0), panel.meter->progress());
}

Ref<IAnimation> UIAnimationFactory::CreateAccumulativeBonusActivateAnimation(const AccumulativeBonusParts& panel,
                                                                             const Action& playSound) {
    CheckMeter(panel);
    // The progress animation is gone after 0.1 seconds while the meter goes on emptying until 0.8,
    // and the sound falls in between.
    const Ref<Sequence> emptying = CreateSequence()
                                       ->Append(DoAlpha(panel.progressAnimation, 0, kMeterFadeSeconds))
                                       ->Join(FillMeter(panel.meter, 0, 0.8f))
                                       ->InsertCallback(kAccumulativeBonusActivationSoundDuration, playSound);
    // Passes 0 and not the present progress, because the meter is empty by the time the filling
    // starts. With a bonus progress of 0.5 the fill then takes 0.8 seconds, and the progress
    // animation, faded out above, appears again.
    return CreateAccumulativeBonusProgressAnimation(panel, emptying, 0);
}

Ref<IAnimation> UIAnimationFactory::CreateAccumulativeBonusProgressAnimation(const AccumulativeBonusParts& panel,
                                                                             Ref<Tween> before, float shownProgress) {
    const float target = panel.bonusProgress;
    // The progress animation is hidden at exactly 0. From 0 to 0.5 it appears, from 0.25 to 0.5 it
    // just stays, and with a target of 0 it vanishes, whatever was shown before.
    const bool vanishes = target == 0;
    const bool appears = !vanishes && shownProgress == 0;
    const Ref<Sequence> filling =
        CreateSequence()->Append(FillMeter(panel.meter, target, (target - shownProgress) * kMeterFillSeconds));
    if (appears || vanishes) {
        // Joined to the fill, so the fade takes place in its first 0.1 seconds.
        filling->Join(DoAlpha(panel.progressAnimation, appears ? 1 : 0, kMeterFadeSeconds));
    }
    // The order matters: the progress animation is activated before it fades in and deactivated
    // only after it has faded out, since an inactive object would not show the fade. At most one
    // of the two switches applies, and the other step is null.
    return InSequence({
        CreateTweenAnimation(std::move(before), nullptr, kInterruptible),
        appears ? CreateSetActive(panel.progressAnimation, true) : nullptr,
        CreateTweenAnimation(filling, nullptr, kInterruptible),
        vanishes ? CreateSetActive(panel.progressAnimation, false) : nullptr,
    });
}

Ref<IAnimation> UIAnimationFactory::CreateGoalCollectAnimation(Ref<IUIGoalRenderer> goalView,
                                                               bool playSetCompleteState) {
    return Create<GoalCollectAnimation>(std::move(goalView), playSetCompleteState);
}

Ref<IAnimation> UIAnimationFactory::CreateAccumulativeBonusLightningAnimation(std::vector<Ref<IUIAnimated>>& pull,
                                                                              Ref<IUIAnimated> skeletalAnimated) {
    // The list is handed on without a move, unlike the parts given to other animations, because it
    // stays the panel's own.
    return Create<AccumulativeBonusLightningAnimation>(pull, std::move(skeletalAnimated));
}

Ref<IAnimation> UIAnimationFactory::CreateAccumulativeBonusHideAnimation(const Ref<IUIComponent>& panel) {
    constexpr float kSeconds = kAccumulativeBonusPanelHideTimeSeconds;
    const Ref<IAlphaObject> fading = As<IAlphaObject>(Require(panel, "value"));
    // The panel shrinks to 0.87 as it fades. This sequence does not undo either change, so whoever
    // shows the panel again has to restore its alpha and its scale.
    return CreateTweenAnimation(CreateSequence()
                                    ->Append(DoAlpha(fading, kAccumulativeBonusPanelFadeTo, kSeconds))
                                    ->Join(ScaleX(panel, kAccumulativeBonusPanelScaleTo, kSeconds))
                                    ->Join(ScaleY(panel, kAccumulativeBonusPanelScaleTo, kSeconds)));
}

// Dialogs and the tutorial

Ref<IAnimation> UIAnimationFactory::CreateAnimateCollocutorPortrait(const Ref<UIImage>& display,
                                                                    const Ref<ISkeletalBoneFollowerRegulator>& follower,
                                                                    bool isInstant, bool isSpeaker, bool isMirrored) {
    if (!display) {
        throw ArgumentException("displayis not a UIImage", "display");
    }
    // An instant change runs the same steps in zero time, so both ways end in the same state.
    const float seconds = isInstant ? 0 : kPortraitChangeSeconds;
    const float share = isSpeaker ? 1 : kListenerShare;
    // A negative x turns the portrait round. A mirrored listener gets (-0.85, 0.85, 1), a speaker
    // who is not mirrored (1, 1, 1).
    const Vec3 scale(isMirrored ? -share : share, share, 1);
    // The colour and the scale change together. The follower is given the final scale at the very
    // start and does not follow the tween through the values between.
    return CreateTweenAnimation(CreateSequence()
                                    ->Append(TweenProperty(display, &Graphic::color, &Graphic::setColor,
                                                           Color{share, share, share, 1}, seconds))
                                    ->Join(TweenScale(display->object(), scale, seconds))
                                    ->InsertCallback(0, [follower, scale] { follower->SetReferenceScale(scale); }));
}

Ref<IAnimation> UIAnimationFactory::CreateShowLocationDialogCloud(const Ref<IAlphaObject>& cloud) {
    return CreateTweenAnimation(DoAlpha(Require(cloud, "cloud"), 1, kCloudFadeSeconds));
}

Ref<IAnimation> UIAnimationFactory::CreateHideLocationDialogCloud(const Ref<IAlphaObject>& cloud) {
    Require(cloud, "cloud");
    return CreateTweenAnimation(
        CreateSequence()->Append(DoAlpha(cloud, 0, kCloudFadeSeconds))->Append(DoAlpha(cloud, 1, 0)));
}

Ref<IAnimation> UIAnimationFactory::CreateShowTutorialPopup(const Ref<IAnimatedTutorialPopup>& tutorialPopup) {
    const TutorialPopupParts parts = Require(tutorialPopup, "tutorialPopup")->animatedParts();
    // The arrow and the talking wait until the window, the cover and the character have all
    // finished appearing. The cover rises to the alpha that the popup reports as its original one,
    // not to 1.
    return InSequence({
        _commonTaskFactory.Parallels({
            CreateTutorialPlay(parts.windowAnimation, "Appear"),
            CreateFade(parts.coverDisplay, 0, parts.originalCoverAlpha, kTutorialCoverShowHideDurationSeconds),
            CreateTutorialPlay(parts.characterAnimation, "Appear"),
        }),
        _commonTaskFactory.CreateCall(Bind<&IAnimatedTutorialPopup::ShowArrow>(tutorialPopup)),
        _commonTaskFactory.CreateCall(Bind<&IAnimatedTutorialPopup::StartTalk>(tutorialPopup)),
    });
}

Ref<IAnimation> UIAnimationFactory::CreateChangeStepTutorialPopup(const Ref<IAnimatedTutorialPopup>& tutorialPopup,
                                                                  Action onReady, bool isMoved) {
    const TutorialPopupParts parts = Require(tutorialPopup, "tutorialPopup")->animatedParts();
    Require(onReady, "onReady");
    // Waits for an event of the window's own animation, so it has to run beside that play: placed
    // before it in a sequence, it would wait for an event that cannot come yet. `onReady` goes
    // ahead of the arrow, so that the arrow is shown for the new step and not the old one.
    const Ref<ITask> readiness = _commonTaskFactory.Sequence({
        CreateWaitForEvent(parts.windowAnimation, "Ready"),
        _commonTaskFactory.CreateCall(std::move(onReady)),
        _commonTaskFactory.CreateCall(Bind<&IAnimatedTutorialPopup::ShowArrow>(tutorialPopup)),
    });
    // Talking stops before anything changes and starts again once every part of the change is
    // over. The cover is set to its full alpha in zero time, in case its fade-in was cut short.
    // When the popup moves, the window and the character both play "ChangeStepMoved"; otherwise
    // only the window plays, and the character's step is null.
    return InSequence({
        _commonTaskFactory.CreateCall(Bind<&IAnimatedTutorialPopup::StopTalk>(tutorialPopup)),
        _commonTaskFactory.Parallels({
            CreateTweenAnimation(DoAlpha(parts.coverDisplay, parts.originalCoverAlpha, 0)),
            _commonTaskFactory.CreateCall(Bind<&IAnimatedTutorialPopup::HideArrow>(tutorialPopup)),
            readiness,
            isMoved ? CreateTutorialPlay(parts.characterAnimation, "ChangeStepMoved") : nullptr,
            CreateTutorialPlay(parts.windowAnimation, isMoved ? "ChangeStepMoved" : "ChangeStep"),
            CreateSkipButtonExit(parts),
        }),
        _commonTaskFactory.CreateCall(Bind<&IAnimatedTutorialPopup::StartTalk>(tutorialPopup)),
    });
}

Ref<IAnimation> UIAnimationFactory::CreateHideTutorialPopup(const Ref<IAnimatedTutorialPopup>& tutorialPopup) {
    const TutorialPopupParts parts = Require(tutorialPopup, "tutorialPopup")->animatedParts();
    // The hint display is switched off only when the window, the character and the skip button
    // have finished leaving, so none of their exits is cut off.
    const Ref<ITask> leaving = _commonTaskFactory.Sequence({
        _commonTaskFactory.CreateCall(Bind<&IAnimatedTutorialPopup::StopTalk>(tutorialPopup)),
        _commonTaskFactory.Parallels({
            CreateTutorialPlay(parts.windowAnimation, "Disappear"),
            CreateTutorialPlay(parts.characterAnimation, "Disappear"),
            CreateSkipButtonExit(parts),
        }),
        CreateSetActive(parts.hintDisplay, false),
    });
    // The hint display is active again at the end, ready for the next use of the popup. That step
    // stands outside the parallel group because it has to wait for the cover as well, whose fade
    // of 0.4 seconds may outlast the other exits.
    return InSequence({
        _commonTaskFactory.Parallels({
            leaving,
            _commonTaskFactory.CreateCall(Bind<&IAnimatedTutorialPopup::HideArrow>(tutorialPopup)),
            CreateTweenAnimation(DoAlpha(parts.coverDisplay, 0, kTutorialCoverShowHideDurationSeconds)),
        }),
        CreateSetActive(parts.hintDisplay, true),
    });
}

// Tutorial parts are played once, with no loop to follow, and can be interrupted. They are not
// skipped when inactive, so a part must be active by the time its play starts.
Ref<IAnimation> UIAnimationFactory::CreateTutorialPlay(const Ref<IUIAnimated>& part, const char* animationUid) {
    return CreatePlayAnimatedView(part, animationUid, {}, kNoPosition, false, kInterruptible);
}

Ref<IAnimation> UIAnimationFactory::CreateSkipButtonExit(const TutorialPopupParts& parts) {
    // Asks for the state in the hierarchy, so an icon under a hidden parent counts as hidden. The
    // answer is fixed here: a button that appears after the animation was created gets no exit.
    const bool isShown = parts.skipIcon && parts.skipIcon->isActiveInHierarchy();
    return isShown ? CreateTutorialPlay(parts.skipButtonAnimation, "Disappear") : nullptr;
}

// Takes plain tasks as well as animations, so calls can stand between the motions, and still gives
// the caller an `IAnimation`. Null steps are not filtered out here but go to `Append` like the
// rest.
Ref<IAnimation> UIAnimationFactory::InSequence(const std::vector<Ref<ITask>>& steps) {
    const Ref<ICompositeAnimation> sequence = CreateSequenceAnimation();
    for (const Ref<ITask>& step : steps) {
        sequence->Append(step);
    }
    return sequence;
}

}  // namespace calverin
