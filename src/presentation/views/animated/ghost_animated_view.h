// A light stand-in for a board view: it swaps the meshes of compiled animations, and needs no skeleton.
#pragma once

#include "presentation/skeletal/compiled_animation.h"
#include "presentation/skeletal/manual_update_animation.h"

namespace calverin {

/// It plays only from the beginning, at normal speed and with `ignoreMixing`; anything else is not implemented.
/// A play that is stopped or replaced reports success.
class GhostAnimatedView final : public View, public IGameplayAnimatedView, public AnimationEventRelay {
public:
    using Animations = std::shared_ptr<const std::vector<CompiledSkeletonAnimationData>>;

    /// Stops what plays. Many views can share one list.
    void SetAnimations(Animations animations);

    std::string currentAnimationName() const override { return _current ? _current->animationName : std::string(); }
    /// 0 for an unknown name.
    float GetAnimationDurationSeconds(std::string_view animationName) override;
    void Play(std::string_view animationName, float speedMultiply = 1, bool ignoreMixing = false,
              float animationPosition = kNoPosition) override;
    void Play(std::string_view animationName, DidComplete onPlayDidComplete, float speedMultiply = 1,
              bool ignoreMixing = false, float animationPosition = kNoPosition) override;
    void PlayLoop(std::string_view animationName, float speedMultiply = 1, bool ignoreMixing = false,
                  float animationPosition = kNoPosition) override;
    void SetAnimationPosition(std::string_view, float = 1) override { throw NotImplementedException(); }
    void Stop() override;
    bool HasAnimation(std::string_view animationName) override { return Find(animationName) != nullptr; }

    void SetManualUpdateAnimation(Ref<ManualUpdateAnimation> /*animation*/) override {}
    void ScheduleUpdate(float deltaSeconds) override;

private:
    using AnimationData = std::shared_ptr<const CompiledSkeletonAnimationData>;

    void DoManagedDispose() override;

    AnimationData Find(std::string_view animationName) const;
    void StartPlay(std::string_view animationName, bool loop, const DidComplete& onPlayDidComplete);
    void DispatchEventsBetween(const std::vector<CompiledEvent>& events, float lastTime, float time);
    void ShowMesh(const Ref<Mesh>& mesh);

    Animations _animations;
    AnimationData _current;
    DidComplete _playDidComplete;
    bool _loop = false;
    float _position = 0;
    /// Events have been dispatched up to here.
    float _lastTime = 0;
    /// Tells a play from one that a listener has started in its place.
    std::uint32_t _playNumber = 0;
};

}  // namespace calverin
