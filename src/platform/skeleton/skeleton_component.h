// What the world and the canvas skeleton have in common: their data, their skeleton and its animation state.
//
// Template fields: skeletonData, skin, flipX, flipY, timeScale (1), and animation with loop, to play from the start.
#pragma once

#include <string>

#include "platform/skeleton/animation_state.h"
#include "platform/skeleton/skeleton.h"

namespace platform {

class DrawList;
struct Paint;

/// Ready as soon as it is on its object, active or not. It steps by itself each frame while enabled, and always draws
/// the skeleton as it is at that moment.
class SkeletonComponent : public virtual Object {
public:
    const Ref<SkeletonData>& skeletonData() const { return _data; }
    /// Takes effect at the next `Initialize(true)`.
    void setSkeletonData(Ref<SkeletonData> data) { _data = std::move(data); }

    /// Makes the skeleton from the data; anew, with `overwrite`, when there is one. The animation state and its
    /// subscribers outlast this, as does the tint, and what was playing is interrupted.
    virtual void Initialize(bool overwrite);
    /// Raised by `Initialize` when there is a new skeleton, whose bones must be looked up again.
    Event<>& rebuilt() { return _rebuilt; }

    bool isValid() const { return skeleton() != nullptr; }
    /// Both are empty until there has been data.
    Ref<Skeleton> skeleton() const { return _state ? _state->skeleton() : nullptr; }
    const Ref<AnimationState>& state() const { return _state; }

    bool initialFlipX() const { return _initialFlipX; }
    bool initialFlipY() const { return _initialFlipY; }
    float timeScale() const { return _timeScale; }
    void setTimeScale(float scale) { _timeScale = scale; }

    /// Steps the animation state by hand; 0 shows a new animation's pose at once.
    void Update(float seconds);

protected:
    explicit SkeletonComponent(Ref<SkeletonData> data) : _data(std::move(data)) {}

    /// `Owner` is the behaviour that derives from this; `Fields` is `FieldList`, which this header does not need.
    template <class Owner, class Fields>
    static void DescribeSkeletonFields(Fields& fields) {
        const auto add = [&]<class T>(std::string_view name, T SkeletonComponent::*member) -> auto& {
            return fields.Add(name, static_cast<T Owner::*>(member));
        };
        add("skeletonData", &SkeletonComponent::_data);
        add("skin", &SkeletonComponent::_initialSkin);
        add("flipX", &SkeletonComponent::_initialFlipX);
        add("flipY", &SkeletonComponent::_initialFlipY);
        add("timeScale", &SkeletonComponent::_timeScale);
        add("animation", &SkeletonComponent::_initialAnimation).Names("animation");
        add("loop", &SkeletonComponent::_loopsInitialAnimation);
    }

    /// The step of each frame. A skeleton that is stepped by hand overrides it to do nothing.
    virtual void AdvanceFrame();

    void InitializeFromFields();
    void StartStepping();
    void StopStepping();
    void DrawSkeleton(DrawList& list, const Affine& toWorld, const Paint& paint) const;

private:
    Ref<Skeleton> MakeSkeleton() const;

    Ref<SkeletonData> _data;
    Ref<AnimationState> _state;
    Event<> _rebuilt;
    std::string _initialSkin;
    std::string _initialAnimation;
    bool _loopsInitialAnimation = false;
    bool _initialFlipX = false;
    bool _initialFlipY = false;
    float _timeScale = 1;
};

}  // namespace platform
