/*
 * Holds two story windows. One has a single control to describe and dispose of. The other shows a
 * mission action's running timer, offers to speed it up, and closes itself when the time is over.
 * It listens to both the timer and the action, as either can report the end; both lead to
 * OnTimerOver, which detaches before it closes. A last check after opening catches a timer that
 * ended in the meantime.
 */
#include "ui/windows/story/action_windows.h"

#include "app/engine/reference_fields.h"
#include "app/time/timer.h"
#include "core/models/subscription.h"
#include "platform/scene/fields.h"
#include "story/investigation/mission.h"
#include "ui/framework/controls/ui_button_with_cost.h"
#include "ui/framework/controls/ui_image.h"
#include "ui/framework/fitters/ui_window_header.h"
#include "ui/framework/labels/ui_count_down_timer.h"

namespace calverin {

void UINotEnoughStarsWindow::DescribeFields(FieldList& fields) {
    UIWindow::DescribeFields(fields);
    fields.Add("playNowDisplay", &UINotEnoughStarsWindow::_playNowDisplay).Required();
}

void UINotEnoughStarsWindow::DoManagedDispose() {
    // The window's own control goes first, the base class after it.
    DisposeField(_playNowDisplay);
    UIWindow::DoManagedDispose();
}

void UIActionTimerCompleteWindow::DescribeFields(FieldList& fields) {
    UIWindow::DescribeFields(fields);
    fields.Add("headerDisplay", &UIActionTimerCompleteWindow::_headerDisplay).Required();
    fields.Add("motivationDisplay", &UIActionTimerCompleteWindow::_motivationDisplay).Required();
    fields.Add("timer", &UIActionTimerCompleteWindow::_timer).Required();
    fields.Add("characterImage", &UIActionTimerCompleteWindow::_characterImage).Required();
    fields.Add("buyButton", &UIActionTimerCompleteWindow::_buyButton).Required();
}

std::vector<Ref<IProduct>> UIActionTimerCompleteWindow::products() const {
    return GetProducts({_speedUpActionTimerProduct});
}

Ref<ITrigger> UIActionTimerCompleteWindow::buyTrigger() const {
    return _buyButton;
}

void UIActionTimerCompleteWindow::Setup(Ref<IMissionAction> action, Ref<ISpeedUpActionTimerProduct> product,
                                        Ref<IResource<Sprite>> characterImage) {
    // All checks come before the first change, so a refused call leaves the controls and the
    // subscriptions as they were.
    Require(action, "missionAction");
    Require(product, "speedUpActionTimerProduct");
    Require(characterImage, "characterImage");
    if (!action->timer()) {
        throw InvalidOperationException("Timer is not defined");
    }

    const Ref<IMission> mission = action->mission();
    // An action may have no mission; the header is then empty.
    _headerDisplay->setTitle(mission ? mission->localizedTitle() : std::string());
    _motivationDisplay->setText(action->localizedMotivationText());
    _timer->setSource(action->timer());
    _characterImage->setResource(std::move(characterImage));
    // Follows setResource, because the size is taken from the sprite just set.
    _characterImage->SetNativeSize();
    _buyButton->setPrice(product->purchaseItem()->price());
    // Must come before the product is stored, because ListenTo resets _speedUpActionTimerProduct.
    // The other way round, products() would lose the offer.
    ListenTo(action);
    _speedUpActionTimerProduct = std::move(product);
}

// Moves both subscriptions from the old action to the new one; null only detaches. The callback is
// taken off the remembered timer before that member is overwritten, since afterwards the old timer
// could no longer be reached.
void UIActionTimerCompleteWindow::ListenTo(const Ref<IMissionAction>& action) {
    const TimerCallback onTimerOver = Bind<&UIActionTimerCompleteWindow::OnTimerOver>(this);
    if (_actionTimer) {
        _actionTimer->RemoveOnCompleteCallback(onTimerOver);
    }
    _actionTimer = action ? action->timer() : nullptr;
    if (_actionTimer) {
        _actionTimer->AddOnCompleteCallback(onTimerOver);
    }
    MoveSubscription(_missionAction, action, Bind<&UIActionTimerCompleteWindow::OnActionChanged>(this));
    _speedUpActionTimerProduct = nullptr;
}

// A second way to notice the end, for when the action reports completion through its own change
// and not through the timer's callback.
void UIActionTimerCompleteWindow::OnActionChanged() {
    if (_missionAction && _missionAction->isTimerCompleted()) {
        OnTimerOver();
    }
}

void UIActionTimerCompleteWindow::OnTimerOver() {
    // Detaching first keeps the other source from reporting the same end again while the window
    // closes.
    ListenTo(nullptr);
    Close();
}

void UIActionTimerCompleteWindow::DoShownWindow() {
    // A window cannot close while it opens, and the timer may have ended meanwhile.
    if (!_actionTimer || !_actionTimer->isRunning()) {
        // If the timer ended during opening, OnTimerOver has already run and left _actionTimer
        // null, so the test succeeds and the close is asked for again, now that it can take
        // effect.
        OnTimerOver();
    }
}

void UIActionTimerCompleteWindow::DoManagedDispose() {
    DisposeFields(_headerDisplay, _motivationDisplay, _timer, _characterImage, _buyButton);
    UIWindow::DoManagedDispose();
}

}  // namespace calverin
