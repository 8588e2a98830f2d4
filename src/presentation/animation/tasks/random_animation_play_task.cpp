/*
 * Runs one gesture of a character from start to end. DoPlayAnimation reads the gesture's
 * parameters, checks that the view can play it, and either plays it at once or first runs a child
 * task that turns the character. PlayGesture shows the props and starts the animation, whose
 * events start and stop the props' own animations. Both the end of the animation and a stop during
 * the turn lead to OnGestureDidComplete, which hides the props and may turn the character back.
 * OnComplete removes the listener and puts away whatever is still out.
 */
#include "presentation/animation/tasks/random_animation_play_task.h"

#include "localization/lang.h"
#include "presentation/animation/animated.h"
#include "presentation/animation/animation_util.h"
#include "presentation/animation/tasks/character_rotation.h"
#include "presentation/animation/tasks/scene_character.h"
#include "presentation/scene/location/scene_view.h"
#include "presentation/views/iso/iso_character_view.h"
#include "presentation/views/iso/transform_util.h"

namespace calverin {

void RandomAnimationPlayTask::Setup(const Ref<ISceneCharacter>& character, std::string animationUid,
                                    int maxDurationSeconds, bool isNeedToRotateBack) {
    _isNeedToRotateBack = isNeedToRotateBack;
    AnimationPlayTask::Setup(Require(character, "character")->uid(), std::move(animationUid), maxDurationSeconds);
}

void RandomAnimationPlayTask::Stop() {
    if (isWorkingPhase()) {
        // Stopping the view may run the completion callback at once and end the task, so this
        // reference keeps the task alive until the method returns.
        const auto self = Self(this);
        // Must be set before the view is stopped: OnGestureDidComplete reads it to treat an error
        // caused by the stop as a normal end.
        _isStopped = true;
        _characterView->Stop();
    }
}

Ref<IAnimatedView> RandomAnimationPlayTask::FindView(ISceneView& sceneView) {
    // Kept under its own type because the turn, the prop paths and the event listener need more
    // than IAnimatedView.
    _characterView = sceneView.GetView<IIsoCharacterView>(_animatedViewUid);
    return _characterView;
}

void RandomAnimationPlayTask::DoPlayAnimation() {
    setPredefinedResult(_animatedViewUid);
    // The parameters come first because the check reads their angle. When either returns false it
    // has already failed or completed the task, so nothing more may be done here.
    if (!ReadParamsOrFail() || !CheckIfCanPlayOrComplete()) {
        return;
    }
    if (!needsToTurn()) {
        PlayGesture();
        return;
    }
    // Stays empty when no turn is made, which tells OnGestureDidComplete that there is nothing to
    // turn back.
    _originalRotation = _characterView->rotation();
    const Quat rotation = TransformUtil::RotationByIsoAngle(static_cast<float>(_randomAnimationParams.angle));
    ExecuteChildTask(_rotationFactory.CreateRotation(_characterView, rotation),
                     Bind<&RandomAnimationPlayTask::OnTurned>(this));
}

// A uid with neither prefix leaves the parameters as they are; one with a prefix but no entry gets
// default ones. An ArgumentException from the lookup becomes a failure of the task.
bool RandomAnimationPlayTask::ReadParamsOrFail() {
    try {
        if (RandomAnimationName::HasRandomAnimationPrefix(_animationUid) ||
            ApprovalAnimationName::HasApprovalAnimationPrefix(_animationUid)) {
            const RandomAnimationParams* params = FindRandomAnimationParams(_animatedViewUid, _animationUid);
            _randomAnimationParams = params ? *params : RandomAnimationParams{};
        }
        return true;
    } catch (const ArgumentException&) {
        FailWithException(AnimationErrorCode::GET_RANDOM_ANIMATION_PARAMS_FAILED,
                          Concat("Can't get params for random animation with uid <", _animationUid, ">"),
                          Lang::animationErrorPlayFailedMsg);
        return false;
    }
}

bool RandomAnimationPlayTask::CheckIfCanPlayOrComplete() {
    if (!_characterView->HasAnimation(_animationUid)) {
        LogError(Concat("Animated view hasn't animation <", _animationUid, ">"));
    } else if (!_randomAnimationParams.isWithAngle ||
               AnimationUtil::IsCanRotationToTheAngle(*_characterView, _randomAnimationParams.angle)) {
        return true;
    }
    Succeed();
    return false;
}

bool RandomAnimationPlayTask::needsToTurn() const {
    // The remainder brings the difference into -180 to 180, so the shorter way round counts. From
    // 355 to 5 the difference is -350, which becomes 10, and no turn is made; from 10 to 350 it is
    // 340, which becomes -20, and the character turns.
    const float turn = static_cast<float>(_randomAnimationParams.angle) -
                       TransformUtil::IsoAngleByRotation(_characterView->rotation());
    return _randomAnimationParams.isWithAngle && std::abs(std::remainder(turn, 360.0f)) > MIN_ANGLE_ROTATION;
}

void RandomAnimationPlayTask::OnTurned(const TaskResult& result) {
    if (!CheckResultOrFail(result, AnimationErrorCode::PLAY_RANDOM_ANIMATION_FAILED,
                           Concat("Rotation character <", _animatedViewUid, "> failed"),
                           Lang::animationErrorPlayFailedMsg)) {
        return;
    }
    // The gesture has not begun, so it is skipped, but the common ending still runs and can turn
    // the character back.
    if (_isStopped) {
        OnGestureDidComplete(result);
    } else {
        PlayGesture();
    }
}

// Looks the prop up below the character's own view: for a view named "hero" and the id "cup" the
// path is "hero/cup". Returns an empty reference if there is none, which callers must check.
template <class T>
Ref<T> RandomAnimationPlayTask::ShowProp(const std::string& viewId, bool is2D) {
    Ref<T> view = sceneView()->GetViewByPath<T>(_characterView->name() + "/" + viewId);
    if (view) {
        view->SetActive(true);
        if (is2D) {
            view->setRotation({1, 0, 0, 0});
        }
    }
    return view;
}

void RandomAnimationPlayTask::PlayGesture() {
    for (const RelatedObjectsParams& params : _randomAnimationParams.relatedObjectsParams) {
        if (Ref<IView> view = ShowProp<IView>(params.viewId, params.is2D)) {
            _relatedObjects.push_back(std::move(view));
        }
    }
    // Added before Play so that an event at the very start of the animation is not missed.
    _characterView->AddEventListener(Bind<&RandomAnimationPlayTask::OnAnimationEvent>(this));
    _characterView->Play(_animationUid, Bind<&RandomAnimationPlayTask::OnGestureDidComplete>(this));
}

void RandomAnimationPlayTask::OnGestureDidComplete(const Result& result) {
    // The callback can come after the task has ended, and must not complete it a second time.
    if (!isWorkingPhase()) {
        return;
    }
    if (result.error() && !_isStopped) {
        // Whatever plays another animation on the character takes it over, as a dialog, a walk or a tutorial does:
        // the gesture was cut short, and that is no fault.
        if (ErrorExtension::IsAnimationInterrupted(result.error())) {
            // The separate code lets a caller tell a gesture cut short from a real failure; the
            // animation's error goes along as the cause.
            Fail(
                Make<Error>(TaskErrorCode::kDomain, TaskErrorCode::INTERRUPTED,
                            Concat("Random animation <", _animationUid, "> on view <", _animatedViewUid, "> cut short"),
                            std::string(), result.error()));
            return;
        }
        FailWith(AnimationErrorCode::PLAY_RANDOM_ANIMATION_FAILED,
                 Concat("Play random animation <", _animationUid, "> on view <", _animatedViewUid, "> failed"),
                 Lang::animationErrorPlayFailedMsg, result.error());
        return;
    }
    // Done before the turn back, so that the props are not on show while the character rotates.
    HideRelatedObjects();
    if (_isNeedToRotateBack && _originalRotation) {
        ExecuteChildTaskAndComplete(_rotationFactory.CreateRotation(_characterView, *_originalRotation),
                                    AnimationErrorCode::PLAY_RANDOM_ANIMATION_FAILED,
                                    Concat("Rotation back character <", _animatedViewUid, "> failed"),
                                    Lang::animationErrorPlayFailedMsg);
    } else {
        Succeed();
    }
}

// The first entry that matches wins, and within an entry the start id is compared before the stop
// id. An unknown event is logged and the gesture goes on.
void RandomAnimationPlayTask::OnAnimationEvent(const std::string& eventId) {
    for (const RelatedObjectAnimationParams& params : _randomAnimationParams.relatedObjectsAnimationParams) {
        if (params.startEventId == eventId) {
            StartRelatedAnimation(params);
            return;
        }
        if (params.stopEventId == eventId) {
            StopRelatedAnimation(params);
            return;
        }
    }
    LogError(Concat("Dispatch event with unknown id <", eventId, ">"));
}

void RandomAnimationPlayTask::StartRelatedAnimation(const RelatedObjectAnimationParams& params) {
    const Ref<IAnimatedView> view = ShowProp<IAnimatedView>(params.viewId, params.is2D);
    if (!view) {
        LogError(Concat("Play related object animation with id <", params.animationId,
                        "> failed because of scene doesn't contain animated view"));
        return;
    }
    // Stored before Play, so that a stop event finds the view under the same parameters.
    _animatedViews[params] = view;
    view->Play(params.animationId, Bind<&RandomAnimationPlayTask::OnRelatedAnimationDidComplete>(this));
}

// The entry stays in the map on purpose of iteration: OnComplete calls this while walking
// _animatedViews, and erasing here would invalidate its iterator.
void RandomAnimationPlayTask::StopRelatedAnimation(const RelatedObjectAnimationParams& params) {
    const auto started = _animatedViews.find(params);
    if (started == _animatedViews.end()) {
        LogError(Concat("Try stop not started related object animation <", params.animationId, ">"));
        return;
    }
    started->second->Stop();
    started->second->SetActive(false);
}

void RandomAnimationPlayTask::OnRelatedAnimationDidComplete(const Result& result) {
    // An interruption is what stopping a prop may bring, so it is not logged. Other errors are
    // logged but do not fail the gesture.
    if (isWorkingPhase() && result.error() && !ErrorExtension::IsAnimationInterrupted(result.error())) {
        LogError("Play related object animation failed");
    }
}

void RandomAnimationPlayTask::HideRelatedObjects() {
    // The exchange empties the member first, so the later call from OnComplete does not hide the
    // same props again.
    for (const Ref<IView>& view : std::exchange(_relatedObjects, {})) {
        view->SetActive(false);
    }
}

void RandomAnimationPlayTask::OnComplete() {
    AnimationPlayTask::OnComplete();
    // Empty if the task ended before FindView found a view.
    if (_characterView) {
        _characterView->RemoveEventListener(Bind<&RandomAnimationPlayTask::OnAnimationEvent>(this));
    }
    for (const auto& [params, view] : _animatedViews) {
        StopRelatedAnimation(params);
    }
    _animatedViews.clear();
    HideRelatedObjects();
}

}  // namespace calverin
