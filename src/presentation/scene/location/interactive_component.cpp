/*
 * Tells a short tap from a drag or a long press and answers it with an animation and a report to
 * the context. The press stores time and place, the release stores its place, and the click judges
 * the two. Without a context or a time manager no tap counts.
 */
#include "presentation/scene/location/interactive_component.h"

#include "app/engine/reference_fields.h"
#include "app/time/time_manager.h"
#include "platform/scene/fields.h"
#include "presentation/skeletal/followers/bone_animated.h"

namespace calverin {

void LockableInteractiveComponent::DescribeFields(FieldList& fields) {
    fields.Add("isLocked", &LockableInteractiveComponent::_isLocked);
}

void InteractiveObjectComponent::DescribeFields(FieldList& fields) {
    fields.Add("animation", &InteractiveObjectComponent::_animation);
    fields.Add("lockableComponent", &InteractiveObjectComponent::_lockableComponent);
}

void InteractiveObjectComponent::OnPointerDown(PointerEvent& event) {
    if (_timeManager) {
        _lastPressTimeMs = _timeManager->currentTimeMilliseconds();
    }
    _downPosition = event.position;
}

void InteractiveObjectComponent::OnPointerClick(PointerEvent&) {
    if (!_context || !_context->isInteractiveAvailable() || !wasShortTap()) {
        return;
    }
    if (_animation && !(_lockableComponent && _lockableComponent->isLocked())) {
        // Stopped first, so that a tap during the previous answer starts it over.
        _animation->Stop();
        _animation->Play(ACTION_ANIMATION_NAME);
    }
    _context->Action(Self(this));
}

bool InteractiveObjectComponent::wasShortTap() const {
    constexpr std::int64_t kLongestTapMilliseconds = 499;
    // Relies on the release coming before the click. Both limits are inclusive: a move of 24 by 32
    // pixels is exactly 40 and counts, as does a press of 499 ms, but 500 ms does not.
    return glm::distance(_downPosition, _upPosition) <= MAX_OFFSET_CLICK && _timeManager &&
           _timeManager->currentTimeMilliseconds() - _lastPressTimeMs <= kLongestTapMilliseconds;
}

void InteractiveObjectComponent::DoManagedDispose() {
    // The context and the time manager are not owned, so they are only let go; clicks after this
    // return early.
    _context = nullptr;
    _timeManager = nullptr;
    DisposeFields(_animation, _lockableComponent);
}

}  // namespace calverin
