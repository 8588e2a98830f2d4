/*
 * Carries out changes that take effect at once: a state, a place on a point, the interactivity of
 * everything, the release of an element view. For a named view, NamedViewTask gets the current
 * scene view and hands it to Change, which must end the task itself with Succeed or a failure. The
 * other tasks need no scene view and work on the service they were given.
 */
#include "story/scene/view_tasks.h"

#include "localization/lang.h"
#include "match3/view/factories/gameplay_view_factory.h"
#include "presentation/scene/location/scene_points.h"
#include "presentation/scene/state/state_object.h"
#include "story/location/interactive/interactive_object_controller.h"
#include "story/scene/scene_view_controller.h"
#include "story/script/character_view/iso_character_view.h"

namespace calverin {

// With "a" present and "b" missing it gives "b", the other way round "a", and "a, b" when both are
// missing. With neither missing it would still name the second, so callers ask only after a lookup
// has failed.
std::string JoinMissing(bool hasFirst, const std::string& first, bool hasSecond, const std::string& second) {
    return hasFirst ? second : hasSecond ? first : first + ", " + second;
}

void NamedViewTask::Setup(std::string viewName) {
    _viewName = RequireNotEmpty(std::move(viewName), "viewName");
    SetupComplete();
}

void NamedViewTask::DoExecuteIfSetup() {
    if (const Ref<ISceneView> sceneView = _sceneViewController.view()) {
        Change(*sceneView);
    } else {
        FailWith(ViewErrorCode::SCENE_VIEW_NOT_FOUND, kNoSceneViewDescription, Lang::viewErrorSetActiveFailedMsg);
    }
}

void NamedViewTask::FailForMissing(std::string_view behaviourType) {
    FailWith(ViewErrorCode::VIEW_NOT_FOUND,
             Concat("Behaviour <", behaviourType, "> in view <", _viewName, "> not found."),
             Lang::viewErrorObjectOnSceneNotFoundMsg);
}

void SetViewStateTask::Setup(std::string viewName, std::string stateName) {
    NamedViewTask::Setup(std::move(viewName));
    _stateName = RequireNotEmpty(std::move(stateName), "stateName");
}

void SetViewStateTask::Change(ISceneView& sceneView) {
    const Ref<IStateObject> stateObject = sceneView.GetEntityBehaviour<IStateObject>(viewName());
    if (!stateObject) {
        FailWith(ViewErrorCode::TARGET_SCENE_OBJECT_NOT_FOUND, Concat("View <", viewName(), "> to modify not found."),
                 Lang::viewErrorObjectOnSceneNotFoundMsg);
        return;
    }
    // Only this exception becomes a failure of the task; ClipFailure::LacksState relies on its
    // code to tell an undeclared state from a missing view.
    try {
        stateObject->setCurrentState(_stateName);
    } catch (const InvalidOperationException& exception) {
        FailWith(ViewErrorCode::OPERATION_FAILED,
                 Concat("Failed to set view <", viewName(), "> with exception: ", exception),
                 Lang::viewErrorOperationFailed);
        return;
    }
    Succeed();
}

void SetIsoViewToTask::Setup(std::string viewName, std::string pointUid) {
    NamedViewTask::Setup(std::move(viewName));
    _pointUid = RequireNotEmpty(std::move(pointUid), "pointUid");
}

void SetIsoViewToTask::Change(ISceneView& sceneView) {
    const Ref<IIsoView> view = sceneView.GetView<IIsoView>(viewName());
    const Ref<IMovePoint> point = sceneView.GetView<IMovePoint>(_pointUid);
    if (!view || !point) {
        FailWith(
            ViewErrorCode::VIEW_NOT_FOUND,
            Concat("Views <", JoinMissing(view != nullptr, viewName(), point != nullptr, _pointUid), "> not found."),
            Lang::viewErrorSetActiveFailedMsg);
        return;
    }
    view->setIsoPosition(point->isoPosition());
    // A 2D character faces by an iso direction and a 3D one by a rotation; any other view gets the
    // position alone.
    if (IsA<IIsoCharacter2DView>(view)) {
        view->setIsoDirection(point->isoDirection());
    } else if (IsA<IIsoCharacter3DView>(view)) {
        view->setRotation(point->destRotation());
    }
    Succeed();
}

void SetAllInteractiveTask::Setup(bool value) {
    _value = value;
    SetupComplete();
}

void SetAllInteractiveTask::DoExecuteIfSetup() {
    _interactiveObjectController.SetInteractive(_value);
    Succeed();
}

void DeactivateViewAndReleaseTask::Setup(Ref<SceneObject> view) {
    _view = Require(std::move(view), "view");
    SetupComplete();
}

void DeactivateViewAndReleaseTask::DoExecuteIfSetup() {
    // Hidden first, so that the factory gets back an inactive view. The Ref stays in _view until
    // disposal.
    _view->SetActive(false);
    _viewFactory.ReleaseElementView(_view);
    Succeed();
}

}  // namespace calverin
