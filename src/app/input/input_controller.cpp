/*
 * Passes the view's gestures on to this controller's own events while location input is enabled,
 * and keeps the holds that switch input off and on. Disabling and enabling go through `Block` and
 * `Unblock`, which record an owner's hold under a named lock and report whether the lock as a
 * whole has turned; only then is a switch touched. `Setup` has to come first for gestures to
 * arrive.
 */
#include "app/input/input_controller.h"

#include "app/input/input_view.h"

namespace calverin {
namespace {

constexpr std::string_view kLocationInputLock = "location";
constexpr std::string_view kEventInputLock = "events";
constexpr std::string_view kEventInputOpenHold = "events open";

}  // namespace

// One member pointer names the same event on the view and on this controller, so it serves both to
// subscribe and to raise. `_enabled` is read at each gesture, so switching input needs no
// resubscribing, and a gesture that comes while it is off is dropped.
template <class... Args>
void InputController::Forward(Event<Args...> IGestureSource::*gesture) {
    IGestureSource& source = *_view;
    (source.*gesture).Add(Bind(this, [this, gesture](Args... args) {
        if (_enabled) {
            (this->*gesture).Raise(args...);
        }
    }));
}

void InputController::Setup(Ref<IInputView> inputView, ILocationCameraProvider& sceneViewController,
                            IInputBlocker& tutorialPopupController) {
    Require(inputView.get(), "inputView");
    SetupComplete();
    _view = std::move(inputView);
    // Held without ownership, so the popup controller must outlive the calls to
    // `CheckBlockPosition`.
    _tutorialPopupController = &tutorialPopupController;
    // `Forward` dereferences `_view`, so the field is set before this. The view's own `Setup`
    // comes last, when the handlers are already in place.
    Forward(&IGestureSource::onMouseDown);
    Forward(&IGestureSource::onMouseUp);
    Forward(&IGestureSource::onMouseClick);
    Forward(&IGestureSource::onPointerDrag);
    Forward(&IGestureSource::onPinch);
    _view->Setup(sceneViewController);
}

bool InputController::isEventInputEnabled() const {
    return _view && _view->isEventInputEnabled();
}

bool InputController::CheckBlockPosition(const Vec3& position) const {
    CheckIsSetupCompleted();
    return _tutorialPopupController->CheckBlockPosition(position);
}

void InputController::AddInteractionChangeHandler(Action handler) {
    _interactionChanged.Add(Require(std::move(handler), "handler"));
}

void InputController::RemoveInteractionChangeHandler(const Action& handler) {
    _interactionChanged.Remove(Require(handler, "handler"));
}

void InputController::DisableInteraction(const HoldKey& holder, std::string_view reason) {
    if (Block(kLocationInputLock, Require(holder, "holder"), reason, "DisableInteraction")) {
        SetLocationInputInteraction(false);
    }
}

void InputController::EnableInteraction(const HoldKey& holder, std::string_view reason) {
    if (Unblock(kLocationInputLock, Require(holder, "holder"), reason, "EnableInteraction")) {
        SetLocationInputInteraction(true);
    }
}

void InputController::DisableEventInputInteraction(const HoldKey& owner, std::string_view reason,
                                                   std::string_view callerName) {
    if (Block(kEventInputLock, owner, reason, callerName)) {
        UpdateEventInputInteraction();
    }
}

void InputController::EnableEventInputInteraction(const HoldKey& owner, std::string_view reason,
                                                  std::string_view callerName) {
    if (Unblock(kEventInputLock, owner, reason, callerName)) {
        UpdateEventInputInteraction();
    }
}

void InputController::HoldEventInputOpen(const HoldKey& owner, std::string_view reason) {
    if (Block(kEventInputOpenHold, Require(owner, "owner"), reason, "HoldEventInputOpen")) {
        UpdateEventInputInteraction();
    }
}

void InputController::ReleaseEventInputOpen(const HoldKey& owner, std::string_view reason) {
    if (Unblock(kEventInputOpenHold, Require(owner, "owner"), reason, "ReleaseEventInputOpen")) {
        UpdateEventInputInteraction();
    }
}

bool InputController::Block(std::string_view lock, const HoldKey& owner, std::string_view reason,
                            std::string_view callerName) {
    Trace(callerName, " - DisableInteraction: ", reason);
    // Read before the capture, after which the lock is no longer free. When A and then B block, A
    // gets true and B gets false.
    const bool wasFree = !_inputHolder.IsCaptured(lock);
    _inputHolder.Capture(lock, owner);
    return wasFree;
}

bool InputController::Unblock(std::string_view lock, const HoldKey& owner, std::string_view reason,
                              std::string_view callerName) {
    Trace(callerName, " - EnableInteraction: ", reason);
    // An owner without a hold must not pass for the last release, even when the lock is free.
    if (!_inputHolder.IsCaptured(lock, owner)) {
        return false;
    }
    _inputHolder.Release(lock, owner);
    // With one hold each by A and B, the release by A gives false and the one by B gives true.
    return !_inputHolder.IsCaptured(lock);
}

void InputController::SetLocationInputInteraction(bool value) {
    Trace("SetLocationInputInteraction: ", value);
    // The new value is stored before the handlers run, so one that reads `enabled` sees it; an
    // unchanged value calls nobody.
    if (std::exchange(_enabled, value) != value) {
        _interactionChanged.Invoke();
    }
}

void InputController::UpdateEventInputInteraction() {
    // Worked out from both locks, since neither decides alone. With "events" and "events open"
    // both captured the result is true; releasing "events open" then makes it false.
    const bool value = !_inputHolder.IsCaptured(kEventInputLock) || _inputHolder.IsCaptured(kEventInputOpenHold);
    Trace("SetEventInputInteraction: ", value, " (view is ", _view ? "not " : "", "null)");
    if (_view) {
        _view->setEventInputEnabled(value);
    }
}

void InputController::DoManagedDispose() {
    _view = nullptr;
    _inputHolder.Dispose();
    _interactionChanged.Clear();
    ClearGestureHandlers();
}

}  // namespace calverin
