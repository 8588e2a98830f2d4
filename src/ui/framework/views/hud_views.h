// The panels of the HUD, as the UI root that holds them and the controllers that drive them see them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/result.h"
#include "match3/model/level/game_params.h"
#include "presentation/views/view.h"
#include "ui/framework/components/ui_component.h"
#include "ui/framework/covers/fill_cover_holes.h"
#include "ui/framework/views/popup_state.h"

namespace platform {
class Camera;
class Sprite;
}  // namespace platform

namespace calverin {

class IBoosterContext;
class ICamera;
class IChapter;
class ICommonTaskFactory;
class IDialogPanelCollocutorView;
class IGoalRendererContext;
class ILocalSettings;
class ILocationInfo;
class IPlayer;
class IPlayerLives;
class ITrigger;
class IUIAnimated;
class IUIAnimationFactory;
class PropertyIconPanel;
class UIButton;
class UIRaycastInterceptingArea;
struct SettingsPanelParts;

// The location screen.

/// How long a shown counter of coins or stars takes to count to a new value.
inline constexpr float kProfileCounterSeconds = 0.5f;

/// One of the player's stocks, with a button to add to it.
class IUIProfilePanel : public virtual IUIComponent {
public:
    /// Both are empty for a panel without a value display.
    virtual Ref<PropertyIconPanel> valueDisplay() const = 0;
    virtual Ref<ITrigger> addTrigger() const = 0;
    virtual void setInteractable(bool value) = 0;
};

template <class Model>
class IUIModelPanel : public virtual IUIProfilePanel {
public:
    virtual Ref<Model> source() const = 0;
    virtual void setSource(Ref<Model> source) = 0;
};

class IUIPlayerCashPanel : public virtual IUIModelPanel<IPlayer> {};
class IUIPlayerStarsPanel : public virtual IUIModelPanel<IPlayer> {};
class IUIPlayerLivesPanel : public virtual IUIModelPanel<IPlayerLives> {};

/// The mark on the notebook's button.
class INotebookButtonStateBehaviour : public virtual Object {
public:
    virtual void SetState(bool actionsViewed) = 0;
};

/// Knows where on the screen a speech cloud may stand.
class IUISpeechCloudPositionLimiter : public virtual Object {
public:
    virtual void Setup(Ref<Camera> uiCamera) = 0;
    /// The areas to keep free, and the corners of the usable screen, all in the location's world.
    virtual const std::vector<Rect>& GetLimitingRects(const ICamera& locationCamera, Vec3& cameraMin,
                                                      Vec3& cameraMax) = 0;
};

class IUIInfoOverLocation : public virtual IUIComponent, public virtual IAlphaObject {};

class IUIChapterTitle : public virtual IUIInfoOverLocation {
public:
    virtual Ref<IChapter> source() const = 0;
    virtual void setSource(Ref<IChapter> source) = 0;
    virtual bool isNewPrologue() const = 0;
    virtual void setIsNewPrologue(bool value) = 0;
};

class IUILocationTimeLabel : public virtual IUIInfoOverLocation {
public:
    virtual Ref<ILocationInfo> source() const = 0;
    virtual void setSource(Ref<ILocationInfo> source) = 0;
};

class IDialogPanelView : public virtual IView {
public:
    virtual PopupState state() const = 0;
    virtual Ref<IDisplayBehaviour> skipLineIconDisplay() const = 0;
    virtual Ref<ITrigger> skipLineClickableArea() const = 0;
    virtual Ref<IDialogPanelCollocutorView> leftCollocutorView() const = 0;
    virtual Ref<IDialogPanelCollocutorView> rightCollocutorView() const = 0;
    virtual Ref<UIButton> skipDialogButton() const = 0;
    /// What the top and the bottom line of the letterbox cover once they have come in, in shares of the screen's
    /// height; nothing while the panel has no canvas.
    virtual Vec2 letterboxShares() const = 0;
    /// What the balloon and each side's portraits and name plate cover as they show now, a portrait only where its
    /// picture is drawn, in screen pixels from the bottom left.
    virtual std::vector<Rect> GetShownScreenParts() const = 0;

    virtual void Setup(ICommonTaskFactory& commonTaskFactory, IUIAnimationFactory& uiAnimationFactory) = 0;
    virtual void SetDialogLine(std::string text) = 0;
    virtual void Show(DidComplete onComplete) = 0;
    virtual void Hide(DidComplete onComplete) = 0;
    virtual void AddHideCompleteCallback(DidComplete callback) = 0;
    virtual void RemoveHideCompleteCallback(const DidComplete& callback) = 0;
    /// Readies the pages of portraits that lines to come will show, so that a line that brings one draws it at once.
    virtual void PreparePortraits(const std::vector<Ref<Sprite>>& portraits) = 0;
    /// Whether those portraits are ready to be drawn without delay.
    virtual bool ArePortraitsReady(const std::vector<Ref<Sprite>>& portraits) const = 0;
};

// The game screen. Positions are in the world.

/// One goal on the game panel.
class IUIGoalRenderer : public virtual Object {
public:
    /// Where collected elements fly to.
    virtual Vec3 updateAnimationTarget() const = 0;
    virtual Ref<IScaleObject> iconTransform() const = 0;
    /// Plays "GoalAdd". May be empty.
    virtual Ref<IUIAnimated> effectAnimation() const = 0;
    /// Plays "GoalCollectedMark".
    virtual Ref<IUIAnimated> checkMarkAnimation() const = 0;

    /// Shows the count that remains, with a pulse.
    virtual void PlayUpdateAnimation() = 0;
};

class IUIGamePanel : public virtual IUIComponent {
public:
    virtual int moveCount() const = 0;
    virtual void setMoveCount(int count) = 0;
    virtual int levelNum() const = 0;
    virtual void setLevelNum(int levelNum) = 0;

    virtual void SetBoosterRendererContext(IBoosterContext& context) = 0;
    virtual void Setup(Ref<GoalList> goals, Ref<InventoryBoosterList> boosters,
                       IGoalRendererContext& goalRendererContext, int moves, int levelNumber) = 0;

    virtual Vec3 GetBonusMovesActivationEmitPosition() const = 0;
    virtual Vec3 GetApplyBoosterMovesPoint() const = 0;
    virtual Ref<IUIGoalRenderer> GetGoalView(int goalIndex) const = 0;
    /// May be empty.
    virtual Ref<SceneObject> GetMovesLabel() const = 0;
    virtual std::pair<FillCoverHole, FillCoverHole> GetBoosterHighlightRect(
        const Ref<IInventoryBooster>& booster) const = 0;
};

class IUIAccumulativeBonus : public virtual IUIComponent {
public:
    /// May be empty.
    virtual Ref<IUIAnimated> progressAnimation() const = 0;
    virtual Ref<IUIAnimated> activateAnimation() const = 0;
    virtual Ref<IAccumulativeBonus> currentBonus() const = 0;
    virtual Vec3 chargeSourcePosition() const = 0;

    /// `bonus` is empty for a level without one.
    virtual void Setup(ICommonTaskFactory& commonFactory, IUIAnimationFactory& animationFactory,
                       Ref<IAccumulativeBonus> bonus) = 0;
    /// Active only when asked to be and there is a bonus.
    virtual void CheckSetActive(bool value) = 0;
    virtual void HideAndDeactivate() = 0;
    virtual void PlayActivationAnimation(Action didComplete) = 0;
    virtual void AnimateAddLightning(int count, Action didComplete) = 0;
};

class IUISettingsPanel : public virtual IUIComponent {
public:
    virtual Ref<UIButton> musicButton() const = 0;
    virtual Ref<UIButton> soundButton() const = 0;
    virtual Ref<UIButton> sendReportButton() const = 0;
    virtual Ref<UIButton> exitButton() const = 0;
    virtual Ref<UIRaycastInterceptingArea> raycastInterceptingArea() const = 0;
    virtual SettingsPanelParts animationComponents() const = 0;

    /// Without settings, it stops following them.
    virtual void Setup(Ref<ILocalSettings> localSettings) = 0;
};

}  // namespace calverin
