// Objects of a location that answer a short tap.
#pragma once

#include "platform/scene/pointer_event.h"
#include "presentation/views/view.h"

namespace calverin {

class IInteractiveObjectComponent;
class ISkeletalBoneAnimated;
class ITimeManager;

/// The interactive object controller, as the objects see it.
class IInteractiveObjectContext : public virtual Object {
public:
    virtual bool isInteractiveAvailable() const = 0;
    virtual void Action(const Ref<IInteractiveObjectComponent>& component) = 0;
};

/// It ignores taps until it has a context and a time manager.
class IInteractiveObjectComponent : public virtual IView {
public:
    virtual IInteractiveObjectContext* context() const = 0;
    virtual void setContext(IInteractiveObjectContext* context) = 0;
    virtual ITimeManager* timeManager() const = 0;
    virtual void setTimeManager(ITimeManager* timeManager) = 0;
};

/// A locked object reports its taps, but does not move.
class ILockableInteractiveComponent : public virtual IDisposableEntityBehaviour {
public:
    virtual bool isLocked() const = 0;
    virtual void setLocked(bool locked) = 0;
};

/// Field: isLocked.
class LockableInteractiveComponent final : public DisposableEntityBehaviour, public ILockableInteractiveComponent {
public:
    static void DescribeFields(FieldList& fields);

    bool isLocked() const override { return _isLocked; }
    void setLocked(bool locked) override { _isLocked = locked; }

private:
    bool _isLocked = false;
};

/// Needs a collider on or below its object. Fields: animation, which has "Tap"; lockableComponent.
class InteractiveObjectComponent final : public View,
                                         public IInteractiveObjectComponent,
                                         public IPointerDownHandler,
                                         public IPointerUpHandler,
                                         public IPointerClickHandler {
public:
    static constexpr std::string_view ACTION_ANIMATION_NAME = "Tap";
    /// In screen pixels.
    static constexpr float MAX_OFFSET_CLICK = 40;

    static void DescribeFields(FieldList& fields);

    IInteractiveObjectContext* context() const override { return _context; }
    void setContext(IInteractiveObjectContext* context) override { _context = context; }
    ITimeManager* timeManager() const override { return _timeManager; }
    void setTimeManager(ITimeManager* timeManager) override { _timeManager = timeManager; }

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override { _upPosition = event.position; }
    void OnPointerClick(PointerEvent& event) override;

private:
    bool wasShortTap() const;
    void DoManagedDispose() override;

    IInteractiveObjectContext* _context = nullptr;
    ITimeManager* _timeManager = nullptr;
    Ref<ISkeletalBoneAnimated> _animation;
    Ref<ILockableInteractiveComponent> _lockableComponent;
    std::int64_t _lastPressTimeMs = 0;
    Vec2 _downPosition{0};
    Vec2 _upPosition{0};
};

}  // namespace calverin
