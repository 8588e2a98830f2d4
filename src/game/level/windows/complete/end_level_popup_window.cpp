/*
 * Binds the parts of the level-complete popup and keeps the state that its animations share: the
 * coins on display, the highest wallet total requested, and the newest wallet animation. Setup
 * clears all of it before a new showing. The animations then move the counter through SetCoins and
 * claim the wallet through TakeWallet, while SetState switches the stage and the wording of the
 * button.
 */
#include "game/level/windows/complete/end_level_popup_window.h"

#include "localization/lang.h"
#include "ui/animation/elements/ui_skeletal_animated.h"
#include "ui/framework/components/ui_transform_component.h"
#include "ui/framework/controls/ui_button.h"

namespace calverin {

// Every part is required, which is what lets the animations use them without null checks.
void EndLevelPopupWindowAnimationComponents::DescribeFields(FieldList& fields) {
    using This = EndLevelPopupWindowAnimationComponents;
    fields.Add("plateTransform", &This::plateTransform).Required();
    fields.Add("labelTransform", &This::labelTransform).Required();
    fields.Add("coverTransform", &This::coverTransform).Required();
    fields.Add("characterTransform", &This::characterTransform).Required();
    fields.Add("characterAnimation", &This::characterAnimation).Required();
    fields.Add("startCoinsAnimation", &This::startCoinsAnimation).Required();
    fields.Add("effectAnimation", &This::effectAnimation).Required();
    fields.Add("walletFrontAnimation", &This::walletFrontAnimation).Required();
    fields.Add("walletBackAnimation", &This::walletBackAnimation).Required();
    fields.Add("walletCoinInEffectAnimation", &This::walletCoinInEffectAnimation).Required();
    fields.Add("walletCounterEffectAnimation", &This::walletCounterEffectAnimation).Required();
    fields.Add("walletLabelTransform", &This::walletLabelTransform).Required();
    fields.Add("coinAnimation", &This::coinAnimation).Required();
    fields.Add("starsAnimation", &This::starsAnimation).Required();
    fields.Add("starDisappearEffect", &This::starDisappearEffect).Required();
    fields.Add("starsCounterTransform", &This::starsCounterTransform).Required();
    fields.Add("glowAnimation", &This::glowAnimation).Required();
    fields.Add("labelExcellentTransform", &This::labelExcellentTransform).Required();
    fields.Add("coinWithCounterTransform", &This::coinWithCounterTransform).Required();
    fields.Add("coinInLastCounterTransform", &This::coinInLastCounterTransform).Required();
    fields.Add("continueButtonTransform", &This::continueButtonTransform).Required();
    fields.Add("coinsInPanelAnimation", &This::coinsInPanelAnimation).Required();
    fields.Add("coinsInPanelTransform", &This::coinsInPanelTransform).Required();
}

void UIEndLevelPopupWindow::DescribeFields(FieldList& fields) {
    UIWindow::DescribeFields(fields);
    fields.Add("purseLabelDisplay", &UIEndLevelPopupWindow::_purseLabelDisplay).Required();
    fields.Add("coinsLabelDisplay", &UIEndLevelPopupWindow::_coinsLabelDisplay).Required();
    fields.Add("starsLabelDisplay", &UIEndLevelPopupWindow::_starsLabelDisplay).Required();
    fields.Add("skipButton", &UIEndLevelPopupWindow::_skipButton).Required();
    fields.Add("stateSwitcher", &UIEndLevelPopupWindow::_stateSwitcher).Required();
    fields.Add("animationComponents", &UIEndLevelPopupWindow::_animationComponents).Required();
}

Ref<ITrigger> UIEndLevelPopupWindow::skipTrigger() const {
    return _skipButton;
}

// Also serves as the setter of the counting tween, so it runs repeatedly with values in between.
// Both labels change together and match the stored number, from which the next count starts.
void UIEndLevelPopupWindow::SetCoins(int coins) {
    _coins = coins;
    _purseLabelDisplay->setText(ToText(coins));
    _coinsLabelDisplay->setText(ToText(coins));
}

void UIEndLevelPopupWindow::TakeWallet(const Object& animation, int total) {
    // The id replaces that of any earlier animation, which can then tell on ending that the wallet
    // is no longer its own.
    _walletPlayer = animation.objectId();
    // The total only rises during a showing: after a request for 5, a late one for 4 leaves it at
    // 5.
    _walletTotal = std::max(_walletTotal, total);
}

void UIEndLevelPopupWindow::Setup(int starsMultiplier) {
    _walletPlayer = 0;
    // Without this reset the total of an earlier showing would survive, because TakeWallet keeps
    // the larger value, and a smaller result would count up too far.
    _walletTotal = 0;
    SetCoins(0);
    SetState(EndLevelPopupState::Stage1);
    // The button starts hidden and stays so until it is shown through SetVisibilitySkipButton.
    SetVisibilitySkipButton(false);
    // A multiplier of 1 or less changes nothing worth showing and leaves the label blank; 2 is
    // shown as "x2".
    _starsLabelDisplay->setText(starsMultiplier < 2 ? "" : Concat("x", starsMultiplier));
}

void UIEndLevelPopupWindow::SetState(EndLevelPopupState value) {
    // Refused before the switcher is touched, so the popup keeps its present stage when this
    // throws.
    if (value == EndLevelPopupState::None) {
        throw InvalidEnumArgumentException("value", ToNumber(value), "EndLevelPopupState");
    }
    _stateSwitcher->SetState(value);
    // One button serves two purposes: it offers to continue in Stage3 and to skip in the other
    // stages. The label is set on every change, so going back to Stage1 restores the skip wording.
    const bool isResult = value == EndLevelPopupState::Stage3;
    _skipButton->setLabel((isResult ? Lang::endLevelPopupContinueButton : Lang::endLevelPopupSkipButton).ToString());
}

void UIEndLevelPopupWindow::SetVisibilitySkipButton(bool isVisible) {
    _skipButton->SetActive(isVisible);
}

}  // namespace calverin
