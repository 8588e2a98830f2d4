// A view whose animations are the states of a state machine, and the helpers that let its clips move iso things.
#pragma once

#include "presentation/views/animated/animated_with_animator.h"
#include "presentation/views/animated/engine_animator.h"
#include "presentation/views/iso/iso_view.h"

namespace calverin {

/// Field: animator (by default the `EngineAnimator` on its object). See `AnimatedWithAnimator` for what it can play.
class EngineAnimatedView : public View, public virtual IAnimatedView {
public:
    static void DescribeFields(FieldList& fields);

    Ref<IEngineAnimator> animator() { return AutoSetField(_animator); }

    std::string currentAnimationName() const override;
    float GetAnimationDurationSeconds(std::string_view animationName) override;
    void Play(std::string_view animationName, float speedMultiply = 1, bool ignoreMixing = false,
              float animationPosition = kNoPosition) override;
    void Play(std::string_view animationName, DidComplete onPlayDidComplete, float speedMultiply = 1,
              bool ignoreMixing = false, float animationPosition = kNoPosition) override;
    void PlayLoop(std::string_view animationName, float speedMultiply = 1, bool ignoreMixing = false,
                  float animationPosition = kNoPosition) override;
    void SetAnimationPosition(std::string_view animationName, float animationPosition = 1) override;
    void Stop() override { animated()->Stop(); }
    bool HasAnimation(std::string_view animationName) override { return animated()->HasAnimation(animationName); }

    void AddEventListener(AnimationEventListener listener) override {
        animated()->AddEventListener(std::move(listener));
    }
    void RemoveEventListener(const AnimationEventListener& listener) override;

protected:
    void ActiveDidChange() override;
    void DoManagedDispose() override;

private:
    Ref<AnimatedWithAnimator> animated();

    Ref<IEngineAnimator> _animator;
    Ref<AnimatedWithAnimator> _animated;
};

/// A clip writes a field past its setter. After each frame's updates, this passes a changed value through the setter.
template <class Target, class Value, auto Read, auto Write>
class AnimationSupportBehaviour : public Behaviour {
private:
    void OnAwake() override {
        _target = GetComponent<Target>();
        _previous = (*_target.*Read)();
    }

    void OnLateUpdate() override {
        if (_target && (*_target.*Read)() != _previous) {
            _previous = (*_target.*Read)();
            (*_target.*Write)(_previous);
        }
    }

    Ref<Target> _target;
    Value _previous{};
};

class IsoObjectAnimationSupport final
    : public AnimationSupportBehaviour<IsoObject, Vec3, &IsoObject::position, &IsoObject::setPosition> {};

class IsoViewAnimationSupport final
    : public AnimationSupportBehaviour<IsoView, IsoDirection, &IsoView::isoDirection, &IsoView::setIsoDirection> {};

}  // namespace calverin
