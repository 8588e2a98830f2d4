// The views of the two screens. They hold what the template of the UI root gives them, under the names of their
// members.
#pragma once

#include "ui/framework/components/ui_views.h"
#include "ui/framework/controller/ui_types.h"

namespace calverin {

class IAnimated;
class IDialogPanelView;
class INotebookButtonStateBehaviour;
class IUIAccumulativeBonus;
class IUIComponent;
class IUIGamePanel;
class IUIPlayerCashPanel;
class IUIPlayerLivesPanel;
class IUIPlayerStarsPanel;
class IUISettingsPanel;
class IUISpeechCloudPositionLimiter;
class UIButton;
class UICover;

/// The HUD over the location. Only the cover is sure to be there.
class LocationScreenUIView final : public UIComponentView {
public:
    static void DescribeFields(FieldList& fields);

    const Ref<UICover>& cover() const { return _cover; }
    const Ref<UIButton>& settingsButton() const { return _settingsButton; }
    const Ref<UIButton>& playButton() const { return _playButton; }
    const Ref<UIButton>& notebookButton() const { return _notebookButton; }
    const Ref<IUIPlayerCashPanel>& cashPanel() const { return _cashPanel; }
    const Ref<IUIPlayerLivesPanel>& livesPanel() const { return _livesPanel; }
    const Ref<IUIPlayerStarsPanel>& starsPanel() const { return _starsPanel; }
    const Ref<IUIComponent>& enigmaPanel() const { return _enigmaPanel; }
    const Ref<UIComponentView>& shadows() const { return _shadows; }
    const Ref<IUISpeechCloudPositionLimiter>& speechCloudPositionLimiter() const { return _speechCloudPositionLimiter; }

    void SetActionsShowed(bool actionsShowed);
    void SetTopElementsInteractable(bool interactable);

    /// Loops "ActionHint" on the play button or the notebook's.
    void PlayActionHint(UserActionHint hint);
    void StopActionHint();

    std::string ToString() const override { return DefaultToString("LocationScreenUIView"); }

private:
    void DoManagedDispose() override;

    Ref<UICover> _cover;
    Ref<UIButton> _settingsButton;
    Ref<UIButton> _playButton;
    Ref<UIButton> _notebookButton;
    Ref<IUIPlayerCashPanel> _cashPanel;
    Ref<IUIPlayerLivesPanel> _livesPanel;
    Ref<IUIPlayerStarsPanel> _starsPanel;
    Ref<IUIComponent> _enigmaPanel;
    Ref<UIComponentView> _shadows;
    Ref<IUISpeechCloudPositionLimiter> _speechCloudPositionLimiter;
    Ref<INotebookButtonStateBehaviour> _stateBehaviour;
    Ref<IAnimated> _playButtonHintAnimation;
    Ref<IAnimated> _notebookButtonHintAnimation;
    Ref<IAnimated> _currentHintAnimation;
};

/// The HUD round the board. Any of its parts may be absent.
class GameScreenUIView final : public UIComponentView {
public:
    static void DescribeFields(FieldList& fields);

    const Ref<UIButton>& settingsButton() const { return _settingsButton; }
    const Ref<IUISettingsPanel>& settingsPanel() const { return _settingsPanel; }
    const Ref<IUIAccumulativeBonus>& accumulativeBonusView() const { return _accumulativeBonusView; }
    const Ref<IUIGamePanel>& gamePanelView() const { return _gamePanelView; }

    /// Shows the parts or puts them away. The settings panel is closed either way.
    void SetPartsActive(bool active);

    std::string ToString() const override { return DefaultToString("GameScreenUIView"); }

private:
    void DoManagedDispose() override;

    Ref<UIButton> _settingsButton;
    Ref<IUISettingsPanel> _settingsPanel;
    Ref<IUIAccumulativeBonus> _accumulativeBonusView;
    Ref<IUIGamePanel> _gamePanelView;
};

/// Holds the HUDs of both screens. The dialog panel and the background may be absent.
class LocationScreenView final : public GroupView {
public:
    static void DescribeFields(FieldList& fields);

    const Ref<LocationScreenUIView>& uiView() const { return _uiView; }
    const Ref<GameScreenUIView>& gameUiView() const { return _gameUiView; }
    const Ref<IDialogPanelView>& dialogPanel() const { return _dialogPanel; }
    const Ref<IView>& background() const { return _background; }

    std::string ToString() const override { return DefaultToString("LocationScreenView"); }

private:
    void DoManagedDispose() override;

    Ref<LocationScreenUIView> _uiView;
    Ref<GameScreenUIView> _gameUiView;
    Ref<IDialogPanelView> _dialogPanel;
    Ref<IView> _background;
};

}  // namespace calverin
