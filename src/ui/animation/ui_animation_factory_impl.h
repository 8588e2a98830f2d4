// The factory of the UI's animations: it builds the short timelines itself, and sets up a class for the others.
#pragma once

#include "ui/animation/ui_animation_factory.h"

namespace calverin {

class IAudioController;
class ICommonTaskFactory;

// Implements IUIAnimationFactory on top of AnimationFactory. The private helpers return the same
// Ref<IAnimation> as the public methods, so a method can hand on what a helper built as it is. The
// using-declaration makes the base's overloads of CreateTweenAnimation public members of this
// class.
class UIAnimationFactory final : public AnimationFactory, public IUIAnimationFactory {
public:
    using Inject = Deps<IAudioController, ICommonTaskFactory, IDependencyInjection, IAutoPoolablePool>;
    // Takes its arguments in the order that Inject lists them; keep the two lists in step. The
    // random generator is not among them, though randomGenerator() relies on it.
    UIAnimationFactory(IAudioController& audioController, ICommonTaskFactory& commonTaskFactory,
                       IDependencyInjection& dependencyInjection, IAutoPoolablePool& autoPoolablePool);

    using AnimationFactory::CreateTweenAnimation;

    // Dereferences the field without a check, so the generator has to be set before the first
    // call. The reference holds only as long as the generator lives.
    IRandomGenerator& randomGenerator() override { return *_randomGenerator; }
    // Default arguments follow the static type of the call: one made through IUIAnimationFactory
    // uses the defaults declared there, not these. Change them in both places together.
    Ref<IAnimation> CreatePlayAnimatedView(const Ref<IAnimatedBehaviour>& view, std::string animationUid,
                                           std::string nextLoopAnimationUid = {}, float animationPosition = kNoPosition,
                                           bool skipIfNotActive = false, bool canInterrupted = false) override;
    Ref<IAnimation> CreateOpenWindowAnimation(const Ref<UIPopup>& window) override;
    Ref<IAnimation> CreateCloseWindowAnimation(const Ref<UIPopup>& window) override;
    Ref<IAnimation> CreateOpenWindowWithCharacterAnimation(
        const Ref<UIPopup>& window, Ref<IWindowWithCharacterAnimationComponent> animationComponent) override;
    Ref<IAnimation> CreateCloseWindowWithCharacterAnimation(
        const Ref<UIPopup>& window, Ref<IWindowWithCharacterAnimationComponent> animationComponent) override;
    Ref<IAnimation> CreateShowCoverAnimation(const Ref<UICover>& cover) override;
    Ref<IAnimation> CreateHideCoverAnimation(const Ref<UICover>& cover) override;
    // The handler may be left out, and is then an empty Action that must be tested before it is
    // called. It comes by reference, so an animation that calls it later needs its own copy.
    Ref<IAnimation> CreateCloseLevelGoalsWindowAnimation(const LevelGoalsWindowParts& window,
                                                         const Action& moveTopWindowHandler = nullptr) override;
    Ref<IAnimation> CreateOpenInvestigationRewardWindowAnimation(InvestigationRewardWindowParts window) override;
    Ref<IAnimation> CreateCloseInvestigationRewardWindowAnimation(
        const InvestigationRewardWindowParts& window) override;
    Ref<IAnimation> CreateShowEnigmaPrizeAnimation(EnigmaPrizeWindowParts window, bool isWinningAnimation) override;
    // Both vectors are borrowed for the length of the call. What the animation reads while it
    // plays has to be copied out of them first.
    Ref<IAnimation> CreateLocationScreenElementShowHide(const std::vector<Ref<UILocationScreenElement>>& elements,
                                                        bool show, const std::vector<ElementPose>& fromParams) override;
    // An empty fromAlpha is not the same as 0: the optional tells "no starting alpha given" from
    // "start fully transparent".
    Ref<IAnimation> CreateUILocationScreenFadeAnimation(Ref<SolidFill> fill, bool shouldFadeIn, float durationSeconds,
                                                        std::optional<float> fromAlpha) override;
    Ref<IAnimation> CreateShowSettingsPanelAnimation(SettingsPanelParts settingsPanel) override;
    Ref<IAnimation> CreateHideSettingsPanelAnimation(SettingsPanelParts settingsPanel) override;
    Ref<IAnimation> CreateShowNewMissionHintAnimation(const Ref<IPositionObject>& hint) override;
    Ref<IAnimation> CreateHideNewMissionHintAnimation(const Ref<IPositionObject>& hint) override;
    Ref<IAnimation> CreateAccumulativeBonusAnimation(const AccumulativeBonusParts& panel, bool withDelay) override;
    Ref<IAnimation> CreateAccumulativeBonusActivateAnimation(const AccumulativeBonusParts& panel,
                                                             const Action& playSound) override;
    Ref<IAnimation> CreateGoalCollectAnimation(Ref<IUIGoalRenderer> goalView, bool playSetCompleteState) override;
    // The list comes by non-const reference, so the call can change the caller's own vector. An
    // animation that kept the reference would need that vector to outlive it.
    Ref<IAnimation> CreateAccumulativeBonusLightningAnimation(std::vector<Ref<IUIAnimated>>& pull,
                                                              Ref<IUIAnimated> skeletalAnimated) override;
    Ref<IAnimation> CreateAccumulativeBonusHideAnimation(const Ref<IUIComponent>& panel) override;
    Ref<IAnimation> CreateAnimateCollocutorPortrait(const Ref<UIImage>& display,
                                                    const Ref<ISkeletalBoneFollowerRegulator>& follower, bool isInstant,
                                                    bool isSpeaker, bool isMirrored) override;
    Ref<IAnimation> CreateShowLocationDialogCloud(const Ref<IAlphaObject>& cloud) override;
    Ref<IAnimation> CreateHideLocationDialogCloud(const Ref<IAlphaObject>& cloud) override;
    Ref<IAnimation> CreateShowTutorialPopup(const Ref<IAnimatedTutorialPopup>& tutorialPopup) override;
    // onReady is taken by value, so it can be moved into the animation and outlive the caller's
    // copy.
    Ref<IAnimation> CreateChangeStepTutorialPopup(const Ref<IAnimatedTutorialPopup>& tutorialPopup, Action onReady,
                                                  bool isMoved) override;
    Ref<IAnimation> CreateHideTutorialPopup(const Ref<IAnimatedTutorialPopup>& tutorialPopup) override;

private:
    Ref<IAnimation> CreateAccumulativeBonusProgressAnimation(const AccumulativeBonusParts& panel, Ref<Tween> before,
                                                             float shownProgress);
    // The identifier is a bare pointer. Pass a string literal or other text that lives as long as
    // anything that keeps the pointer.
    Ref<IAnimation> CreateTutorialPlay(const Ref<IUIAnimated>& part, const char* animationUid);
    /// None while the skip icon is not shown.
    Ref<IAnimation> CreateSkipButtonExit(const TutorialPopupParts& parts);
    /// Of the steps that are not absent.
    Ref<IAnimation> InSequence(const std::vector<Ref<ITask>>& steps);

    // Plain references, not owned: the audio controller and the task factory must outlive this
    // factory and whatever it builds that still uses them.
    IAudioController& _audioController;
    ICommonTaskFactory& _commonTaskFactory;
    Ref<IRandomGenerator> _randomGenerator;
};

}  // namespace calverin
