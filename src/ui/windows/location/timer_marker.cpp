/*
 * Turns the condition of a timed action into a marker state, and that state into an animation, a
 * collider that is on or off, and a bar that fills. Setup puts the marker straight into the
 * present state. Later changes of the action and the end of its timer both lead to
 * OnActionChanged, which animates the passage, while a passed second only moves the bar. The state
 * behaviour holds the last state, against which UpdateState finds out whether there is anything
 * new to show.
 */
#include "ui/windows/location/timer_marker.h"

#include "app/engine/reference_fields.h"
#include "app/time/timer.h"
#include "core/log.h"
#include "platform/render/renderers/sprite_renderer.h"
#include "platform/scene/collider.h"
#include "presentation/animation/animation_factory.h"
#include "story/investigation/mission_action.h"

namespace calverin {
namespace {

using MarkerState = LocationTimerMarkerState;

constexpr float kMarkerBarFadeSeconds = 0.25f;

// The order of the tests matters: a completed action may still have a timer, and would count as
// Ready if the timer were looked at first.
MarkerState MarkerStateOf(const IMissionAction& action) {
    if (action.isCompleted() || action.isCompleteProceed()) {
        return MarkerState::Completed;
    }
    const Ref<ITimer>& timer = action.timer();
    if (!timer) {
        return MarkerState::NotStarted;
    }
    // Zero seconds left is enough, even if the timer still runs and the action does not yet report
    // its end: 5 seconds left gives Proceed, 0 gives Ready.
    const bool isTimeUp = action.isTimerCompleted() || !timer->isRunning() || timer->valueSeconds() == 0;
    return isTimeUp ? MarkerState::Ready : MarkerState::Proceed;
}

}  // namespace

void UILocationTimerMarkerProgressBar::DescribeFields(FieldList& fields) {
    using Bar = UILocationTimerMarkerProgressBar;
    UIProgress::DescribeFields(fields);
    fields.Add("fill", &Bar::_fill).Required();
    fields.Add("emptyPosition", &Bar::_emptyPosition);
    fields.Add("fullPosition", &Bar::_fullPosition);
    fields.Add("emptySize", &Bar::_emptySize);
    fields.Add("fullSize", &Bar::_fullSize);
}

void UILocationTimerMarkerProgressBar::setAlpha(float alpha) {
    _alpha = alpha;
    // Inactive sprites are included, so that one switched on later already has the alpha of the
    // bar.
    for (const Ref<SpriteRenderer>& sprite : object().GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
        sprite->setColor(sprite->color().WithAlpha(alpha));
    }
}

void UILocationTimerMarkerProgressBar::ProgressDidChange(float value) {
    // Position and size follow the same value: with an empty width of 10 and a full one of 110,
    // 0.5 gives 60, midway between the two positions.
    _fill->object().setLocalPosition(glm::mix(_emptyPosition, _fullPosition, value));
    _fill->setSize(glm::mix(_emptySize, _fullSize, value));
}

void UILocationTimerMarker::DescribeFields(FieldList& fields) {
    IsoView::DescribeFields(fields);
    fields.Add("stateBehaviour", &UILocationTimerMarker::_stateBehaviour).Required();
    fields.Add("progressBar", &UILocationTimerMarker::_progressBar).Required();
    fields.Add("collider", &UILocationTimerMarker::_collider).Required();
    fields.Add("animatedView", &UILocationTimerMarker::_animatedView).Required();
}

void UILocationTimerMarker::Setup(IAnimationFactory& animationFactory, Ref<IMissionAction> action) {
    Require(action, "action");
    // Has to come before the new action is stored, as it unsubscribes from the one that
    // `_missionAction` still holds.
    StopListening();
    _animationFactory = &animationFactory;
    _missionAction = std::move(action);
    if (UpdateState()) {
        ShowState();
    }
    _missionAction->propertyChanged().Add(Bind<&UILocationTimerMarker::OnActionChanged>(this));
    TakeTimer(_missionAction->timer());
}

void UILocationTimerMarker::StopListening() {
    TakeTimer(nullptr);
    if (_missionAction) {
        _missionAction->propertyChanged().Remove(Bind<&UILocationTimerMarker::OnActionChanged>(this));
    }
}

// Passing null only lets go of the old timer. `_missionAction` must be set before a timer is
// passed, because UpdateProgress reads the total from it.
void UILocationTimerMarker::TakeTimer(Ref<ITimer> timer) {
    const TimerCallback onSecondPassed = Bind<&UILocationTimerMarker::UpdateProgress>(this);
    const TimerCallback onComplete = Bind<&UILocationTimerMarker::OnActionChanged>(this);
    if (_actionTimer) {
        _actionTimer->RemoveOnSecondPassedCallback(onSecondPassed);
        _actionTimer->RemoveOnCompleteCallback(onComplete);
    }
    _actionTimer = std::move(timer);
    if (_actionTimer) {
        _actionTimer->AddOnSecondPassedCallback(onSecondPassed);
        _actionTimer->AddOnCompleteCallback(onComplete);
        UpdateProgress();
    }
}

void UILocationTimerMarker::OnActionChanged() {
    // The action outlives the location that the marker stood on.
    if (isDestroyed()) {
        StopListening();
        return;
    }
    if (UpdateState()) {
        AnimateState();
    }
    // The state is Completed as soon as the completion is under way, but the marker goes on
    // listening until the action really is completed.
    if (_missionAction->isCompleted()) {
        StopListening();
    } else if (_actionTimer != _missionAction->timer()) {
        TakeTimer(_missionAction->timer());
    }
}

void UILocationTimerMarker::UpdateProgress() {
    if (!_actionTimer || isDestroyed()) {
        return;
    }
    const auto left = static_cast<float>(_actionTimer->valueSeconds());
    const auto total = static_cast<float>(_missionAction->totalTimerSeconds());
    // A total below one second counts as full, which also avoids a division by zero. With 30 of
    // 120 seconds left the bar stands at 0.75.
    const float progress = total < 1 ? 1 : 1 - left / total;
    // More time left than the total gives a negative value: 150 of 120 makes -0.25, which is
    // logged and shown as 0.
    if (progress != Clamp01(progress)) {
        ULog::Error(Concat("UILocationTimerMarker: Invalid progress value <", progress, ">, time: ", left,
                           ", total: ", total, ", action: ", _missionAction));
    }
    _progressBar->setProgress(Clamp01(progress));
}

bool UILocationTimerMarker::UpdateState() {
    const MarkerState state = MarkerStateOf(*_missionAction);
    // Compared before SetState, after which the two would be equal.
    const bool isNew = state != _stateBehaviour->currentState();
    _stateBehaviour->SetState(state);
    _collider->setEnabled(state == MarkerState::Proceed || state == MarkerState::Ready);
    if (isNew) {
        // A fade still under way would write over the alpha set next.
        _fadeAnimation.Interrupt();
        _progressBar->setAlpha(state == MarkerState::Proceed ? 1 : 0);
    }
    return isNew;
}

void UILocationTimerMarker::ShowState() {
    const MarkerState state = _stateBehaviour->currentState();
    if (state == MarkerState::Proceed) {
        _animatedView->PlayLoop("Proceed");
    } else if (state == MarkerState::Ready) {
        // The "Completed" loop belongs to Ready, when the time is up; the Completed state uses
        // "Disappear".
        _animatedView->PlayLoop("Completed");
    } else if (state == MarkerState::Completed) {
        _animatedView->SetAnimationPosition("Disappear", 1);
    }
}

void UILocationTimerMarker::AnimateState() {
    const MarkerState state = _stateBehaviour->currentState();
    if (state == MarkerState::Proceed) {
        FadeBar(0, 1);
        PlayThenLoop("Appear", "Proceed");
    } else if (state == MarkerState::Ready) {
        // UpdateState has just set the alpha to 0, so the fade starts by bringing the bar back to
        // 1.
        FadeBar(1, 0);
        PlayThenLoop("TimeUp", "Completed");
    } else if (state == MarkerState::Completed) {
        _animatedView->Play("Disappear");
    }
}

// The callback keeps `loop` as a bare pointer, so the name must outlive the first animation, as a
// string literal does. After an error no loop follows.
void UILocationTimerMarker::PlayThenLoop(const char* animation, const char* loop) {
    _animatedView->Play(animation, Bind(this, [this, loop](const Result& result) {
                            if (!result.error()) {
                                _animatedView->PlayLoop(loop);
                            }
                        }));
}

void UILocationTimerMarker::FadeBar(float from, float to) {
    _progressBar->setAlpha(from);
    const Ref<ITask> fade = _animationFactory->CreateFade(_progressBar, from, to, kMarkerBarFadeSeconds);
    // Stored before it runs, so that an interrupt can reach it from the start.
    _fadeAnimation = fade;
    fade->Execute(Bind<&UILocationTimerMarker::OnFadeComplete>(this));
}

void UILocationTimerMarker::OnFadeComplete(const TaskResult& result) {
    // Interruption is expected here, since a new state or disposal cuts the fade short; other
    // errors are logged.
    if (result.error() && !result.isInterrupted()) {
        LogUtil::Error(result.error()->description(), "UILocationTimerMarker");
    }
}

void UILocationTimerMarker::DoManagedDispose() {
    // Needs the action, so it comes before `_missionAction` is cleared.
    StopListening();
    _fadeAnimation.Interrupt();
    _missionAction = nullptr;
    DisposeFields(_stateBehaviour, _progressBar, _animatedView);
    IsoView::DoManagedDispose();
}

}  // namespace calverin
