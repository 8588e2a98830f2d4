// Where the game listens to gestures on the location, and where it switches input off and on.
//
// There are two switches: location input, without which no gesture is passed on, and the UI's event system. Each is off
// until every owner has enabled it as often as it disabled it.
#pragma once

#include "app/input/gestures.h"
#include "core/feature/controller.h"
#include "core/holder.h"

namespace calverin {

class IInputView;

class IInputController : public virtual IController, public IGestureSource {
public:
    /// Location input.
    virtual bool enabled() const = 0;
    virtual bool isEventInputEnabled() const = 0;

    virtual void Setup(Ref<IInputView> inputView, ILocationCameraProvider& sceneViewController,
                       IInputBlocker& tutorialPopupController) = 0;

    /// Whether the tutorial blocks input at that point of the world.
    virtual bool CheckBlockPosition(const Vec3& position) const = 0;

    /// A handler is told when `enabled` has changed.
    virtual void AddInteractionChangeHandler(Action handler) = 0;
    virtual void RemoveInteractionChangeHandler(const Action& handler) = 0;

    /// Enabling by an owner that has disabled nothing is ignored. Switching location input off tells the handlers
    /// before it returns, and one of them ends the action of a tapped object with all that runs within it: a task that
    /// switches it off may have ended by then (`TaskBase::StillWorkingAfter`).
    virtual void DisableInteraction(const HoldKey& holder, std::string_view reason) = 0;
    virtual void EnableInteraction(const HoldKey& holder, std::string_view reason) = 0;
    virtual void DisableEventInputInteraction(const HoldKey& owner, std::string_view reason,
                                              std::string_view callerName = __builtin_FUNCTION()) = 0;
    virtual void EnableEventInputInteraction(const HoldKey& owner, std::string_view reason,
                                             std::string_view callerName = __builtin_FUNCTION()) = 0;
    /// While an owner holds it open, the UI's event system takes input whoever has switched it off: for an alert that
    /// the player must answer before anything can go on.
    virtual void HoldEventInputOpen(const HoldKey& owner, std::string_view reason) = 0;
    virtual void ReleaseEventInputOpen(const HoldKey& owner, std::string_view reason) = 0;
};

class InputController final : public Controller, public IInputController {
public:
    bool enabled() const override { return _enabled; }
    bool isEventInputEnabled() const override;

    void Setup(Ref<IInputView> inputView, ILocationCameraProvider& sceneViewController,
               IInputBlocker& tutorialPopupController) override;
    bool CheckBlockPosition(const Vec3& position) const override;

    void AddInteractionChangeHandler(Action handler) override;
    void RemoveInteractionChangeHandler(const Action& handler) override;

    void DisableInteraction(const HoldKey& holder, std::string_view reason) override;
    void EnableInteraction(const HoldKey& holder, std::string_view reason) override;
    void DisableEventInputInteraction(const HoldKey& owner, std::string_view reason,
                                      std::string_view callerName) override;
    void EnableEventInputInteraction(const HoldKey& owner, std::string_view reason,
                                     std::string_view callerName) override;
    void HoldEventInputOpen(const HoldKey& owner, std::string_view reason) override;
    void ReleaseEventInputOpen(const HoldKey& owner, std::string_view reason) override;

private:
    LogSection defaultLogSection() const override { return LogSection::Input; }

    template <class... Args>
    void Forward(Event<Args...> IGestureSource::*gesture);

    /// These tell whether it was the first block, or the last release.
    bool Block(std::string_view lock, const HoldKey& owner, std::string_view reason, std::string_view callerName);
    bool Unblock(std::string_view lock, const HoldKey& owner, std::string_view reason, std::string_view callerName);
    void SetLocationInputInteraction(bool value);
    /// To what the holds of the event system now ask.
    void UpdateEventInputInteraction();
    void DoManagedDispose() override;

    Ref<IInputView> _view;
    IInputBlocker* _tutorialPopupController = nullptr;
    HolderByOwner _inputHolder;
    CallbackList<> _interactionChanged;
    bool _enabled = true;
};

}  // namespace calverin
