// Where the game gets the animations of its user interface. Each belongs to the caller, and is yet to be executed.
#pragma once

#include <optional>
#include <vector>

#include "presentation/animation/animation_factory.h"
#include "ui/animation/animated_views.h"

namespace calverin {

class IRandomGenerator;
class ISkeletalBoneFollowerRegulator;
class IUIAnimated;
class IUIGoalRenderer;
class SolidFill;
class UICover;
class UIImage;
class UILocationScreenElement;
class UIPopup;
struct ElementPose;

class IUIAnimationFactory : public virtual IAnimationFactory {
public:
    virtual IRandomGenerator& randomGenerator() = 0;

    /// Like `CreatePlayAnimated`, for a view that must be active unless it may be skipped.
    virtual Ref<IAnimation> CreatePlayAnimatedView(const Ref<IAnimatedBehaviour>& view, std::string animationUid,
                                                   std::string nextLoopAnimationUid = {},
                                                   float animationPosition = kNoPosition, bool skipIfNotActive = false,
                                                   bool canInterrupted = false) = 0;

    // Windows open and close as a picture of themselves.

    virtual Ref<IAnimation> CreateOpenWindowAnimation(const Ref<UIPopup>& window) = 0;
    virtual Ref<IAnimation> CreateCloseWindowAnimation(const Ref<UIPopup>& window) = 0;
    /// For the start-level and the riddle prize window.
    virtual Ref<IAnimation> CreateOpenWindowWithCharacterAnimation(
        const Ref<UIPopup>& window, Ref<IWindowWithCharacterAnimationComponent> animationComponent) = 0;
    virtual Ref<IAnimation> CreateCloseWindowWithCharacterAnimation(
        const Ref<UIPopup>& window, Ref<IWindowWithCharacterAnimationComponent> animationComponent) = 0;
    virtual Ref<IAnimation> CreateShowCoverAnimation(const Ref<UICover>& cover) = 0;
    virtual Ref<IAnimation> CreateHideCoverAnimation(const Ref<UICover>& cover) = 0;

    // Windows with a motion of their own.

    /// The handler, if any, is called when the panel starts to leave.
    virtual Ref<IAnimation> CreateCloseLevelGoalsWindowAnimation(const LevelGoalsWindowParts& window,
                                                                 const Action& moveTopWindowHandler = nullptr) = 0;
    virtual Ref<IAnimation> CreateOpenInvestigationRewardWindowAnimation(InvestigationRewardWindowParts window) = 0;
    virtual Ref<IAnimation> CreateCloseInvestigationRewardWindowAnimation(
        const InvestigationRewardWindowParts& window) = 0;
    /// Runs until it is interrupted, which puts the prizes away again.
    virtual Ref<IAnimation> CreateShowEnigmaPrizeAnimation(EnigmaPrizeWindowParts window, bool isWinningAnimation) = 0;

    // The HUD.

    /// Each element starts from its entry of `fromParams`, if it has one.
    virtual Ref<IAnimation> CreateLocationScreenElementShowHide(
        const std::vector<Ref<UILocationScreenElement>>& elements, bool show,
        const std::vector<ElementPose>& fromParams) = 0;
    /// Without a fill, the UI root's. A negative duration is the default one.
    virtual Ref<IAnimation> CreateUILocationScreenFadeAnimation(Ref<SolidFill> fill, bool shouldFadeIn,
                                                                float durationSeconds = -1,
                                                                std::optional<float> fromAlpha = {}) = 0;
    virtual Ref<IAnimation> CreateShowSettingsPanelAnimation(SettingsPanelParts settingsPanel) = 0;
    virtual Ref<IAnimation> CreateHideSettingsPanelAnimation(SettingsPanelParts settingsPanel) = 0;
    /// The hint is an `IAlphaObject` whose position is its anchored one.
    virtual Ref<IAnimation> CreateShowNewMissionHintAnimation(const Ref<IPositionObject>& hint) = 0;
    virtual Ref<IAnimation> CreateHideNewMissionHintAnimation(const Ref<IPositionObject>& hint) = 0;
    virtual Ref<IAnimation> CreateGoalCollectAnimation(Ref<IUIGoalRenderer> goalView, bool playSetCompleteState) = 0;
    /// `pull` is the panel's list of idle lightnings, and `skeletalAnimated` what new ones are copied from.
    virtual Ref<IAnimation> CreateAccumulativeBonusLightningAnimation(std::vector<Ref<IUIAnimated>>& pull,
                                                                      Ref<IUIAnimated> skeletalAnimated) = 0;
    /// Brings the meter to the bonus's level.
    virtual Ref<IAnimation> CreateAccumulativeBonusAnimation(const AccumulativeBonusParts& panel, bool withDelay) = 0;
    /// Empties the meter first, calling `playSound` on the way.
    virtual Ref<IAnimation> CreateAccumulativeBonusActivateAnimation(const AccumulativeBonusParts& panel,
                                                                     const Action& playSound) = 0;
    /// The panel is an `IAlphaObject`.
    virtual Ref<IAnimation> CreateAccumulativeBonusHideAnimation(const Ref<IUIComponent>& panel) = 0;

    // Dialogs and the tutorial.

    virtual Ref<IAnimation> CreateAnimateCollocutorPortrait(const Ref<UIImage>& display,
                                                            const Ref<ISkeletalBoneFollowerRegulator>& follower,
                                                            bool isInstant, bool isSpeaker, bool isMirrored) = 0;
    /// `cloud` is the cloud's transform component. Hiding leaves it opaque again, for its owner to deactivate.
    virtual Ref<IAnimation> CreateShowLocationDialogCloud(const Ref<IAlphaObject>& cloud) = 0;
    virtual Ref<IAnimation> CreateHideLocationDialogCloud(const Ref<IAlphaObject>& cloud) = 0;
    virtual Ref<IAnimation> CreateShowTutorialPopup(const Ref<IAnimatedTutorialPopup>& tutorialPopup) = 0;
    /// `onReady` is called at the event "Ready", the moment to put the next step in.
    virtual Ref<IAnimation> CreateChangeStepTutorialPopup(const Ref<IAnimatedTutorialPopup>& tutorialPopup,
                                                          Action onReady, bool isMoved) = 0;
    virtual Ref<IAnimation> CreateHideTutorialPopup(const Ref<IAnimatedTutorialPopup>& tutorialPopup) = 0;
};

}  // namespace calverin
