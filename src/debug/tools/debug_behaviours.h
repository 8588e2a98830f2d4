// Aids to put on a scene object while working on it. Nothing in the game has them.
#pragma once

#include "base/delegate.h"
#include "platform/animator/animator.h"
#include "presentation/views/view.h"

namespace calverin {
class CountDownTimer;
class IManualUpdateAnimation;
}  // namespace calverin

namespace calverin::debug {

/// Fires a trigger of a state machine. Field: animator.
class DebugAnimationView : public View, public IAnimationEventReceiver {
public:
    static void DescribeFields(FieldList& fields);

    /// Throws for a trigger that the machine lacks.
    virtual void TriggerAnimation(std::string_view animationName, Action onComplete);
    /// For the event of this name at the end of the clip.
    void AnimationCompleted() { std::exchange(_onComplete, nullptr)(); }

private:
    void OnAnimationEvent(const AnimationEvent& event, const AnimationClip& clip) override;

    Ref<Animator> _animator;
    Action _onComplete;
};

/// Plays the animated view on its object, and advances it where that needs the board's clock.
/// Fields: animationName, cycled.
class DebugAnimatedViewPlay final : public Behaviour {
public:
    static void DescribeFields(FieldList& fields);

    void Play();
    void Stop();

private:
    void OnUpdate() override;

    std::string _animationName;
    bool _cycled = false;
    Ref<IManualUpdateAnimation> _manualUpdate;
};

/// Gives the `UICountDownTimer` on its object a timer, also in a scene without the game. Field: countDownSeconds.
class DebugCountDownTimer final : public Behaviour {
public:
    static void DescribeFields(FieldList& fields);

    void CreateNew();
    void Pause();
    void Resume();
    /// To and from the time manager.
    void Add();
    void Remove();

private:
    void OnAwake() override { CreateNew(); }

    int _countDownSeconds = 120;
    Ref<CountDownTimer> _timer;
};

/// Changes the lives, in the model only, through the installed console; without one it does nothing. Field: count.
class DebugPlayerCommandComponent final : public Behaviour {
public:
    static void DescribeFields(FieldList& fields);

    void AddLives() const;
    void SpendLives() const;
    /// For `count` seconds.
    void SetUnlimitedLives() const;

private:
    int _count = 0;
};

/// Rocks its object. Fields: speed (degrees a frame), steps.
class SimpleSymbolShakeAnimation final : public View {
public:
    static void DescribeFields(FieldList& fields);

private:
    void OnUpdate() override;

    float _speed = 2;
    float _steps = 5;
    bool _reverce = false;
    int _counter = 0;
};

}  // namespace calverin::debug
