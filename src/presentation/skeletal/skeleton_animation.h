// One skeleton component, in the world or on a canvas, as a director plays on it.
#pragma once

#include <string>
#include <string_view>

#include "base/exceptions.h"
#include "platform/skeleton/skeleton_component.h"

namespace calverin {

class SkeletalSkeletonAnimation final : public virtual Object {
public:
    using KeyedEventHandler = Delegate<void(const Ref<TrackEntry>&, const KeyedEvent&)>;

    /// The component must have a skeleton.
    explicit SkeletalSkeletonAnimation(Ref<SkeletonComponent> component);

    const Ref<SkeletonComponent>& component() const { return _component; }
    bool initialFlipX() const { return _component->initialFlipX(); }
    bool flipX() const { return _component->isValid() && _component->skeleton()->scaleX() < 0; }
    void setFlipX(bool flip);
    /// An unknown skin gives a warning.
    void SetSkin(std::string_view skinName);

    void AddEventHandler(KeyedEventHandler handler) { events().keyed.Add(std::move(handler)); }
    void RemoveEventHandler(const KeyedEventHandler& handler) { events().keyed.Remove(handler); }

    bool HasAnimation(std::string_view uid) const;
    /// Empty while nothing plays.
    std::string GetCurrentAnimationUid() const;

    /// Mixed in from what played before.
    Ref<TrackEntry> SetAnimationState(std::string_view uid, bool loop);
    /// Without mixing, at a fraction of its length.
    Ref<TrackEntry> SetAnimationStateAt(std::string_view uid, float position, bool loop);
    void SetEmptyAnimationState(float mixDurationSeconds) {
        _component->state()->SetEmptyAnimation(mixDurationSeconds);
    }
    /// Shows the pose now, and reports what is due.
    void ImmediateUpdate() { _component->Update(0); }

private:
    TrackEvents& events() { return _component->state()->events(); }

    Ref<SkeletonComponent> _component;
};

}  // namespace calverin
