/*
 * Shows the outcome of an answered riddle: the prizes, a message and the wait for the next one.
 * Setup fills the controls and picks the winning or losing look, animatedParts hands out the
 * pieces to be animated, and ShowParts makes the content and the character visible or invisible.
 * Closing empties the prize list.
 */
#include "ui/windows/enigma/enigma_prize_window.h"

#include "economy/prizes/prize.h"
#include "localization/lang.h"
#include "support/text/formatting.h"
#include "support/text/phrases.h"
#include "ui/framework/components/ui_animated.h"
#include "ui/framework/components/ui_transform_component.h"
#include "ui/framework/labels/ui_text.h"
#include "ui/framework/lists/data_group.h"

namespace calverin {
namespace {

// The heights of the prize block for the two outcomes; the losing one is 40 units less.
constexpr float kWinPrizesY = -95;
constexpr float kLosePrizesY = -135;

}  // namespace

void UIEnigmaPrizeWindow::DescribeFields(FieldList& fields) {
    UIWindow::DescribeFields(fields);
    fields.Add("dataGroup", &UIEnigmaPrizeWindow::_dataGroup);
    fields.Add("messageDisplay", &UIEnigmaPrizeWindow::_messageDisplay);
    fields.Add("nextEnigmaDisplay", &UIEnigmaPrizeWindow::_nextEnigmaDisplay);
    fields.Add("stateBehavior", &UIEnigmaPrizeWindow::_stateBehavior);
    fields.Add("glowAnimation", &UIEnigmaPrizeWindow::_glowAnimation);
    fields.Add("winAnimation", &UIEnigmaPrizeWindow::_winAnimation);
    fields.Add("loseAnimation", &UIEnigmaPrizeWindow::_loseAnimation);
    fields.Add("characterTransform", &UIEnigmaPrizeWindow::_characterTransform);
    fields.Add("contentTransform", &UIEnigmaPrizeWindow::_contentTransform);
    fields.Add("prizeLayoutGroup", &UIEnigmaPrizeWindow::_prizeLayoutGroup);
    fields.Add("prizeTransform", &UIEnigmaPrizeWindow::_prizeTransform);
}

// Gives out both outcome animations whatever the result was, so the receiver has to know which one
// applies.
EnigmaPrizeWindowParts UIEnigmaPrizeWindow::animatedParts() const {
    return {_prizeTransform, _prizeLayoutGroup, _winAnimation, _loseAnimation, _glowAnimation};
}

void UIEnigmaPrizeWindow::Setup(const std::vector<Ref<IPrize>>& prizeList, std::string_view message, int hours,
                                bool isWinning) {
    _dataGroup->SetDataProvider(prizeList);
    _messageDisplay->setText(Highlight(message, kEnigmaHighlightColor));
    _nextEnigmaDisplay->setText(FormatHours(Lang::enigmaPrizeNextPrize, hours));
    _stateBehavior->SetState(isWinning ? EnigmaPrizeState::Win : EnigmaPrizeState::Lose);
    // Only y depends on the outcome. The current x is read back and kept, so a horizontal position
    // set elsewhere survives. The animation of the chosen outcome is then put at the start of
    // "Appear", and the other one is left as it was.
    _prizeTransform->setAnchoredPosition(
        {_prizeTransform->anchoredPosition().x, isWinning ? kWinPrizesY : kLosePrizesY});
    (isWinning ? _winAnimation : _loseAnimation)->SetAnimationPosition("Appear", 0);
}

// Works through alpha alone, so a hidden part is transparent but its object is not deactivated.
void UIEnigmaPrizeWindow::ShowParts(bool content, bool character) {
    _contentTransform->setAlpha(content ? 1 : 0);
    _characterTransform->setAlpha(character ? 1 : 0);
}

void UIEnigmaPrizeWindow::DoClearOnClosed() {
    // Drops the prizes, so the list does not hold on to them while the window is closed.
    _dataGroup->SetDataProvider(nullptr);
}

}  // namespace calverin
