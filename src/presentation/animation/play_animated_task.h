// Plays one animation on an animated object, and may leave it in a loop. The result's data is that object.
#pragma once

#include "presentation/animation/animated.h"
#include "presentation/animation/animation.h"

namespace calverin {

class PlayAnimatedTask final : public Animation {
public:
    /// With `playLoopOrSetPosition`, a next loop that has no length is shown as a still pose.
    void Setup(Ref<IAnimated> animated, std::string animationUid, std::string nextLoopAnimationUid,
               float animationPosition, bool playLoopOrSetPosition);
    /// For a scene view or a UI element, which must be active unless it may be skipped.
    void SetupForView(const Ref<IAnimatedBehaviour>& view, std::string animationUid, std::string nextLoopAnimationUid,
                      float animationPosition, bool skipIfNotActive);

private:
    void DoExecuteIfSetup() override;
    void DoInterrupt() override { _animated->Stop(); }
    void DoManagedDispose() override;
    void OnPlayDidComplete(const Result& result);
    std::string DescribeRefusal(int code) const;
    void StartNextLoop();

    Ref<IDisplayBehaviour> _display;
    Ref<IAnimated> _animated;
    std::string _animationUid;
    std::string _nextLoopAnimationUid;
    float _animationPosition = kNoPosition;
    bool _playLoopOrSetPosition = false;
    bool _skipIfNotActive = false;
};

}  // namespace calverin
