// The marker that stands on the location for a timed action, with a bar that fills as the time passes.
#pragma once

#include "core/tasks/task.h"
#include "story/investigation/investigation_views.h"
#include "ui/framework/controls/ui_progress.h"
#include "ui/framework/states/state_behaviour.h"

namespace platform {
class Collider2D;
class SpriteRenderer;
}  // namespace platform

namespace calverin {

class IAnimated;
class ITimer;

NAMED_ENUM(LocationTimerMarkerState, None = 0, NotStarted = 1, Proceed = 2, Ready = 4, Completed = 8);

class LocationTimerMarkerStateBehaviour final : public StateBehaviour<LocationTimerMarkerState> {};

/// A bar of sprites in the world. Fields: fill (a sliced sprite), and its emptyPosition, fullPosition, emptySize and
/// fullSize.
class UILocationTimerMarkerProgressBar final : public UIProgress, public virtual IAlphaObject {
public:
    static void DescribeFields(FieldList& fields);

    float alpha() const override { return _alpha; }
    /// That of every sprite below the bar.
    void setAlpha(float alpha) override;

private:
    void ProgressDidChange(float value) override;

    Ref<SpriteRenderer> _fill;
    Vec3 _emptyPosition{0};
    Vec3 _fullPosition{0};
    Vec2 _emptySize{0};
    Vec2 _fullSize{0};
    float _alpha = 1;
};

/// It takes taps only while its timer runs or is up.
/// Fields: stateBehaviour, progressBar, collider, animatedView ("Appear", "Proceed", "TimeUp", "Completed",
/// "Disappear").
class UILocationTimerMarker final : public IsoView, public IUILocationTimerMarker {
public:
    static void DescribeFields(FieldList& fields);

    Ref<IMissionAction> missionAction() const override { return _missionAction; }
    void Setup(IAnimationFactory& animationFactory, Ref<IMissionAction> action) override;

private:
    void DoManagedDispose() override;

    void StopListening();
    void TakeTimer(Ref<ITimer> timer);
    void OnActionChanged();
    void UpdateProgress();

    /// Tells whether the state is a new one.
    bool UpdateState();
    void ShowState();
    void AnimateState();
    void PlayThenLoop(const char* animation, const char* loop);
    void FadeBar(float from, float to);
    void OnFadeComplete(const TaskResult& result);

    Ref<LocationTimerMarkerStateBehaviour> _stateBehaviour;
    Ref<UILocationTimerMarkerProgressBar> _progressBar;
    Ref<Collider2D> _collider;
    Ref<IAnimated> _animatedView;

    IAnimationFactory* _animationFactory = nullptr;
    Ref<IMissionAction> _missionAction;
    Ref<ITimer> _actionTimer;
    TaskHandle _fadeAnimation;
};

}  // namespace calverin
