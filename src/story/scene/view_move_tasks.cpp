/*
 * Moves a named view to a position or to where another view stands. Both tasks check their
 * arguments in Setup and look the views up when they run, failing if the scene or a view is
 * missing. The move to another view reads that view's position and by default hands the rest to a
 * ViewMoveToTask made by the scene view controller, which either places the view at once or runs
 * an animation as its child.
 */
#include "story/scene/view_move_tasks.h"

#include "localization/lang.h"
#include "presentation/animation/animation_factory.h"
#include "presentation/views/iso/iso_view.h"
#include "story/scene/scene_view_controller.h"
#include "story/scene/view_tasks.h"

namespace calverin {

void ViewMoveTaskBase::Setup(std::string viewName, float timeSeconds) {
    _viewName = RequireNotEmpty(std::move(viewName), "viewName");
    // Zero passes: it falls within the tolerance in ViewMoveToTask, so the view is placed at once.
    if (timeSeconds < 0) {
        throw ArgumentOutOfRangeException("timeSeconds", "timeSeconds less then zero.");
    }
    _timeSeconds = timeSeconds;
    SetupComplete();
}

Ref<IIsoMovable> ViewMoveTaskBase::GetSceneMovableObject(ISceneView& sceneView) const {
    return sceneView.GetView<IIsoView>(_viewName);
}

void ViewMoveToTask::Setup(const Vec3& position, std::string viewName, float timeSeconds) {
    _position = position;
    ViewMoveTaskBase::Setup(std::move(viewName), timeSeconds);
}

void ViewMoveToTask::DoExecuteIfSetup() {
    const Ref<ISceneView> sceneView = _sceneViewController.view();
    if (!sceneView) {
        FailWith(ViewErrorCode::SCENE_VIEW_NOT_FOUND, kNoSceneViewDescription, Lang::viewErrorSetActiveFailedMsg);
        return;
    }
    const Ref<IIsoMovable> movable = GetSceneMovableObject(*sceneView);
    if (!movable) {
        FailWith(ViewErrorCode::TARGET_SCENE_OBJECT_NOT_FOUND,
                 Concat("Target object on scene <", _viewName, "> not found."), Lang::viewErrorSetActiveFailedMsg);
        return;
    }
    // Only x and y count for nearness. From (3.03, 4, 0) to (3, 4, 1) the distance is 0.03, within
    // 0.05, so the view is set to the full target, z included, without an animation.
    const bool isNear = glm::distance(Vec2(movable->isoPosition()), Vec2(_position)) <= MIN_FINAL_POINT_DISTANCE;
    if (_timeSeconds <= GetTolerance() || isNear) {
        movable->setIsoPosition(_position);
        Succeed();
        return;
    }
    ExecuteChildTaskAndComplete(_animationFactory.CreateIsoMove(movable, _position, _timeSeconds),
                                ViewErrorCode::OPERATION_FAILED, "View move to failed", Lang::viewErrorOperationFailed);
}

void ViewMoveToAnotherViewTask::Setup(std::string viewName, std::string entityName, float timeSeconds) {
    // Checked before it is moved on, and ahead of entityName, so that two empty names are reported
    // as an empty viewName and the task's fields stay as they were.
    RequireNotEmpty<std::string_view>(viewName, "viewName");
    _entityName = RequireNotEmpty(std::move(entityName), "entityName");
    ViewMoveTaskBase::Setup(std::move(viewName), timeSeconds);
}

void ViewMoveToAnotherViewTask::DoExecuteIfSetup() {
    const Ref<ISceneView> sceneView = _sceneViewController.view();
    if (!sceneView) {
        FailWith(ViewErrorCode::SCENE_VIEW_NOT_FOUND, kNoSceneViewDescription, Lang::viewErrorSceneViewNotFoundMsg);
        return;
    }
    const Ref<IIsoMovable> movable = GetSceneMovableObject(*sceneView);
    const Ref<IIsoView> target = sceneView->GetView<IIsoView>(_entityName);
    if (!movable || !target) {
        FailWith(ViewErrorCode::TARGET_SCENE_OBJECT_NOT_FOUND,
                 Concat("Target scene objects <",
                        JoinMissing(movable != nullptr, _viewName, target != nullptr, _entityName), "> not found."),
                 Lang::viewErrorObjectOnSceneNotFoundMsg);
        return;
    }
    MoveToView(target);
}

void ViewMoveToAnotherViewTask::MoveToView(const Ref<IIsoView>& target) {
    // The child looks the name up again when it runs, and reports its own failure if the view has
    // gone by then.
    ExecuteChildTaskAndComplete(_sceneViewController.CreateMoveTo(_viewName, target->isoPosition(), _timeSeconds));
}

}  // namespace calverin
