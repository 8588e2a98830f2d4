// What the UI's animations need of the views that they move. A view hands over its parts, and keeps the rest to itself.
#pragma once

#include "ui/framework/components/ui_component.h"

namespace calverin {

class IProgress;
class IUIAnimated;
class UISkeletalAnimatedColor;
class UITransformComponent;

/// The task of a window whose character slides in and out apart from the window.
class IWindowWithCharacterAnimationComponent : public virtual Object {
public:
    /// How far the character slides on a canvas 1920 wide.
    virtual float characterHorizontalOffset() const = 0;
    virtual bool isAnimateCharacter() const = 0;

    /// Once, when the animation starts.
    virtual void PrepareRender() = 0;
    /// The places to hide the character, then to show nothing else, and then to restore both.
    virtual void BeforeWindowRender() = 0;
    virtual void BeforeCharacterRender() = 0;
    virtual void AfterCharacterRender() = 0;
};

struct LevelGoalsWindowParts {
    Ref<UITransformComponent> panelTransform;
    Ref<UITransformComponent> characterTransform;
};

struct InvestigationRewardWindowParts {
    Ref<UITransformComponent> closeLabelAnimated;
    Ref<UITransformComponent> titleAnimated;
    Ref<UITransformComponent> prizesAnimated;
    Ref<UISkeletalAnimatedColor> raysColor;
    Ref<IUILayoutGroup> rewardLayoutGroup;
    /// Its "Appearance" has the events "Flyed", "Opening" and "Opened".
    Ref<IUIAnimated> presentAnimation;
    /// The rays: "Appearance", then "Idle".
    Ref<IUIAnimated> glowAnimation;
};

struct EnigmaPrizeWindowParts {
    Ref<UITransformComponent> prizeTransform;
    Ref<IUILayoutGroup> prizeLayoutGroup;
    /// The "Appear" of both has the event "Opening".
    Ref<IUIAnimated> winAnimation;
    Ref<IUIAnimated> loseAnimation;
    /// Plays "Glow".
    Ref<IUIAnimated> glowAnimation;
};

struct SettingsPanelParts {
    /// Either half may be absent.
    struct Button {
        Ref<IDisplayBehaviour> button;
        Ref<IUIAnimated> animated;
    };

    /// Without these three, the panel is shown and hidden at once.
    Ref<UITransformComponent> panel;
    Ref<UITransformComponent> background;
    Ref<IUIAnimated> settingsButtonAnimated;

    Button music;
    Button sound;
    Button report;
    Button exit;
};

struct AccumulativeBonusParts {
    /// The level that the meter shows.
    Ref<IProgress> meter;
    Ref<IUIAnimated> progressAnimation;
    /// The level that it should show: the progress of the current bonus.
    float bonusProgress = 0;
};

struct TutorialPopupParts {
    Ref<IUIAnimated> windowAnimation;
    Ref<IUIAnimated> characterAnimation;
    Ref<IUIAnimated> skipButtonAnimation;
    /// May be absent.
    Ref<IDisplayBehaviour> skipIcon;
    Ref<IDisplayBehaviour> hintDisplay;
    Ref<IAlphaObject> coverDisplay;
    float originalCoverAlpha = 1;
};

class IAnimatedTutorialPopup : public virtual Object {
public:
    virtual TutorialPopupParts animatedParts() const = 0;

    virtual void StartTalk() = 0;
    virtual void StopTalk() = 0;
    virtual void ShowArrow() = 0;
    virtual void HideArrow() = 0;
};

namespace SettingsPanelAnimationId {
inline constexpr const char* kButtonAppear = "ButtonAppear";
inline constexpr const char* kButtonDisappear = "ButtonDisappear";
inline constexpr const char* kSettingsButtonOpen = "SettingsButtonOpen";
inline constexpr const char* kSettingsButtonClose = "SettingsButtonClose";
}  // namespace SettingsPanelAnimationId

/// The notebook's star: flying from one of the first two rows, from a lower one, and being spent.
namespace SpendStarAnimationId {
inline constexpr const char* kFly = "Fly";
inline constexpr const char* kFly3 = "Fly3";
inline constexpr const char* kSpend = "Spend";
}  // namespace SpendStarAnimationId

}  // namespace calverin
