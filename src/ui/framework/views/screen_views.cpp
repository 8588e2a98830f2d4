/*
 * Binds the parts of the location and game HUDs to template fields and switches them as groups.
 * Most parts are optional, so the methods test each reference before using it. LocationScreenView
 * requires one view of each HUD, while the location HUD also remembers which button hint is
 * looping.
 */
#include "ui/framework/views/screen_views.h"

#include "app/engine/reference_fields.h"
#include "platform/scene/fields.h"
#include "presentation/animation/animated.h"
#include "ui/framework/controls/ui_button.h"
#include "ui/framework/covers/covers.h"
#include "ui/framework/views/hud_views.h"

namespace calverin {

// The strings are the names the template uses, so renaming one here means changing the template as
// well. The current hint is left out because it is runtime state pointing at one of the two hint
// animations.
void LocationScreenUIView::DescribeFields(FieldList& fields) {
    UIComponentView::DescribeFields(fields);
    fields.Add("cover", &LocationScreenUIView::_cover).Required();
    fields.Add("settingsButton", &LocationScreenUIView::_settingsButton);
    fields.Add("playButton", &LocationScreenUIView::_playButton);
    fields.Add("notebookButton", &LocationScreenUIView::_notebookButton);
    fields.Add("cashPanel", &LocationScreenUIView::_cashPanel);
    fields.Add("livesPanel", &LocationScreenUIView::_livesPanel);
    fields.Add("starsPanel", &LocationScreenUIView::_starsPanel);
    fields.Add("enigmaPanel", &LocationScreenUIView::_enigmaPanel);
    fields.Add("shadows", &LocationScreenUIView::_shadows);
    fields.Add("speechCloudPositionLimiter", &LocationScreenUIView::_speechCloudPositionLimiter);
    fields.Add("stateBehaviour", &LocationScreenUIView::_stateBehaviour);
    fields.Add("playButtonHintAnimation", &LocationScreenUIView::_playButtonHintAnimation);
    fields.Add("notebookButtonHintAnimation", &LocationScreenUIView::_notebookButtonHintAnimation);
}

// Repeats the members bound in DescribeFields; a field added there belongs here too.
void LocationScreenUIView::DoManagedDispose() {
    UIComponentView::DoManagedDispose();
    DisposeFields(_cover, _settingsButton, _playButton, _notebookButton, _cashPanel, _livesPanel, _starsPanel,
                  _enigmaPanel, _shadows, _speechCloudPositionLimiter, _stateBehaviour, _playButtonHintAnimation,
                  _notebookButtonHintAnimation);
}

void LocationScreenUIView::SetActionsShowed(bool actionsShowed) {
    if (_stateBehaviour) {
        _stateBehaviour->SetState(actionsShowed);
    }
}

void LocationScreenUIView::SetTopElementsInteractable(bool interactable) {
    // The panels have different types, so they are converted to their common base to share one
    // loop; absent ones become empty references and are skipped.
    for (const Ref<IUIProfilePanel>& panel : std::vector<Ref<IUIProfilePanel>>{_cashPanel, _livesPanel, _starsPanel}) {
        if (panel) {
            panel->setInteractable(interactable);
        }
    }
    if (_settingsButton) {
        // The button has its raycasts switched instead, which leaves its active state as it is.
        _settingsButton->setBlockRaycasts(interactable);
    }
}

void LocationScreenUIView::PlayActionHint(UserActionHint hint) {
    // Other hints have no button here and throw before anything changes.
    if (hint != UserActionHint::StartLevel && hint != UserActionHint::OpenNotebook) {
        throw ArgumentException(Concat("Unsupported hint type <", hint, ">"), "hint");
    }
    const Ref<IAnimated>& animation =
        hint == UserActionHint::StartLevel ? _playButtonHintAnimation : _notebookButtonHintAnimation;
    // Asking again for the running hint lets its loop go on without a restart. It also returns
    // when nothing is playing and the template lacks the requested animation.
    if (animation == _currentHintAnimation) {
        return;
    }
    // The two hints do not loop together: the earlier one stops before the other can start.
    if (_currentHintAnimation) {
        _currentHintAnimation->Stop();
    }
    // A button that the template lacks is as good as an inactive one.
    const auto isShown = [](const Ref<UIButton>& button) { return button && button->isActiveInHierarchy(); };
    // Both buttons must be visible, whichever of them the hint is for.
    if (!isShown(_notebookButton) || !isShown(_playButton)) {
        LogUtil::Error("Trying to play action hint with inactive object. Ignored.", "LocationScreenUIView");
        return;
    }
    if (animation) {
        _currentHintAnimation = animation;
        animation->PlayLoop("ActionHint");
    }
}

void LocationScreenUIView::StopActionHint() {
    // Forgetting the animation makes a second call do nothing, and lets PlayActionHint start the
    // same hint again instead of taking it for one still running.
    if (const Ref<IAnimated> animation = std::exchange(_currentHintAnimation, nullptr)) {
        animation->Stop();
    }
}

void GameScreenUIView::DescribeFields(FieldList& fields) {
    UIComponentView::DescribeFields(fields);
    fields.Add("settingsButton", &GameScreenUIView::_settingsButton);
    fields.Add("settingsPanel", &GameScreenUIView::_settingsPanel);
    fields.Add("accumulativeBonusView", &GameScreenUIView::_accumulativeBonusView);
    fields.Add("gamePanelView", &GameScreenUIView::_gamePanelView);
}

void GameScreenUIView::DoManagedDispose() {
    UIComponentView::DoManagedDispose();
    DisposeFields(_settingsButton, _settingsPanel, _accumulativeBonusView, _gamePanelView);
}

void GameScreenUIView::SetPartsActive(bool active) {
    if (_accumulativeBonusView) {
        // Activation goes through the bonus view's own check, since a level may have no bonus and
        // the view must then stay hidden.
        _accumulativeBonusView->CheckSetActive(active);
    }
    if (_gamePanelView) {
        _gamePanelView->SetActive(active);
    }
    if (_settingsButton) {
        _settingsButton->SetActive(active);
    }
    if (_settingsPanel) {
        // Showing the HUD must not open the settings, so this ignores the argument.
        _settingsPanel->SetActive(false);
    }
}

// Both HUD views are required, so a template without either is incomplete; users of the dialog
// panel and the background have to allow for empty references.
void LocationScreenView::DescribeFields(FieldList& fields) {
    GroupView::DescribeFields(fields);
    fields.Add("uiView", &LocationScreenView::_uiView).Required();
    fields.Add("gameUiView", &LocationScreenView::_gameUiView).Required();
    fields.Add("dialogPanel", &LocationScreenView::_dialogPanel);
    fields.Add("background", &LocationScreenView::_background);
}

void LocationScreenView::DoManagedDispose() {
    GroupView::DoManagedDispose();
    DisposeFields(_uiView, _gameUiView, _dialogPanel, _background);
}

}  // namespace calverin
