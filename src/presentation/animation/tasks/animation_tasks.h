// The tasks that wait, and that play or pose a named view of the current location.
#pragma once

#include "core/feature/task_base.h"
#include "core/injection/container.h"
#include "platform/scene/routine.h"
#include "presentation/animation/animation.h"

namespace calverin {

class IAnimatedView;
class ICoroutineRunner;
class IInputController;
class ISceneView;
class ISceneViewProvider;

/// Keeps the location's input off while it waits.
class AnimationDelayTask final : public AnimationTaskBase {
public:
    using Inject = Deps<IInputController, ICoroutineRunner>;
    AnimationDelayTask(IInputController& inputController, ICoroutineRunner& coroutineRunner)
        : _inputController(inputController), _coroutineRunner(coroutineRunner) {}

    void Setup(float delaySeconds);

private:
    void DoExecuteIfSetup() override;
    void OnComplete() override;
    Routine WaitAndSucceed();

    IInputController& _inputController;
    ICoroutineRunner& _coroutineRunner;
    float _delaySeconds = 0;
    RoutineHandle _waitForSecondsCoroutine;
};

/// Works on one animation of a view that it looks up when it runs.
class AnimatedViewTask : public AnimationTaskBase {
public:
    explicit AnimatedViewTask(ISceneViewProvider& sceneViewProvider) : _sceneViewProvider(sceneViewProvider) {}

    void Setup(std::string animatedViewUid, std::string animationUid);

protected:
    const Ref<ISceneView>& sceneView() const;
    virtual Ref<IAnimatedView> FindView(ISceneView& sceneView);
    virtual void DoAnimate() = 0;
    /// The description of a failure in which the view refused the animation, by that failure's code.
    virtual std::string DescribeRefusal(int code) const = 0;

    std::string _animatedViewUid;
    std::string _animationUid;
    Ref<IAnimatedView> _animatedView;

private:
    void DoExecuteIfSetup() final;

    ISceneViewProvider& _sceneViewProvider;
};

class SetAnimationEndTask final : public AnimatedViewTask {
public:
    using Inject = Deps<ISceneViewProvider>;
    using AnimatedViewTask::AnimatedViewTask;

private:
    void DoAnimate() override;
    std::string DescribeRefusal(int code) const override;
};

class AnimationPlayTask : public AnimatedViewTask {
public:
    using Inject = Deps<ISceneViewProvider, ICoroutineRunner>;
    AnimationPlayTask(ISceneViewProvider& sceneViewProvider, ICoroutineRunner& coroutineRunner)
        : AnimatedViewTask(sceneViewProvider), _coroutineRunner(coroutineRunner) {}

    /// A limit under 1 is none.
    void Setup(std::string animatedViewUid, std::string animationUid, int maxDurationSeconds);

protected:
    virtual void DoPlayAnimation();
    void OnComplete() override;

private:
    void DoAnimate() final;
    std::string DescribeRefusal(int) const final { return DescribeFailure("exception"); }
    std::string DescribeFailure(std::string_view reason) const;
    void DoInterrupt() final;
    void OnPlayDidComplete(const Result& result);
    Routine FailAfterMaxDuration();

    ICoroutineRunner& _coroutineRunner;
    int _maxDurationSeconds = -1;
    RoutineHandle _maxDurationCoroutine;
};

}  // namespace calverin
