/*
 * Turns a rerun of the script into notes of how it leaves the scene, then into one task sequence
 * that recreates that. ChangeLocation decides whether the script is on the target and starts an
 * empty `_visit`, which the scene calls fill, overwrite or erase from without changing the scene
 * itself. CreateSetupLocationTask reads the notes as they stand, so it belongs after the run: a
 * later call is not in a sequence already built. Customizable locks and customized objects lie
 * outside `_visit` and outlast a change of location.
 */
#include "story/script/replay/restore_location_api.h"

#include <algorithm>
#include <optional>

#include "app/engine/application_manager.h"
#include "core/feature/common_task_factory.h"
#include "presentation/animation/animation_controller.h"
#include "presentation/scene/camera/location_camera.h"
#include "presentation/scene/location/scene_points.h"
#include "presentation/scene/location/scene_view.h"
#include "presentation/scene/state/state_object.h"
#include "presentation/views/view_task.h"
#include "story/camera/camera_controller.h"
#include "story/location/customizable/customizable_object_controller.h"
#include "story/scene/scene_view_controller.h"
#include "story/script/api/clip_call_task.h"
#include "story/script/character/character_controller.h"
#include "story/script/character_view/character_walk_tasks.h"
#include "story/script/character_view/iso_character_view.h"

namespace calverin {

EmbeddedScriptRestoreLocationApi::EmbeddedScriptRestoreLocationApi(
    IAnimationModelFactory& animationModelFactory, ICharacterController& characters, ISceneViewController& scene,
    IViewController& views, IAnimationController& animations, ICameraController& camera,
    ICustomizableObjectController& customizables, ICommonTaskFactory& commonTaskFactory,
    IApplicationManager& applicationManager)
    : EmbeddedScriptApiBase(animationModelFactory),
      _characters(characters),
      _scene(scene),
      _views(views),
      _animations(animations),
      _camera(camera),
      _customizables(customizables),
      _commonTaskFactory(commonTaskFactory),
      _applicationManager(applicationManager) {}

// The braces fill Notes by position, so this list must follow the order of its fields. The target
// and the chapter's customized objects are set from outside the script and are not part of the
// copy.
void EmbeddedScriptRestoreLocationApi::KeepNotes() {
    _kept = {_currentLocationUid, _setupLocationAction, _visit, _entityCustomizableLocked, _customizedObjects};
}

// Copies rather than moves out of `_kept`, so the same notes can be brought back again after a
// further run.
void EmbeddedScriptRestoreLocationApi::ForgetNotesSinceKept() {
    _currentLocationUid = _kept.currentLocationUid;
    _setupLocationAction = _kept.setupLocationAction;
    _visit = _kept.visit;
    _entityCustomizableLocked = _kept.entityCustomizableLocked;
    _customizedObjects = _kept.customizedObjects;
}

// False until the first ChangeLocation, even when an empty target accepts any location. With the
// target "cafe", it is true in "cafe" and false in "park".
bool EmbeddedScriptRestoreLocationApi::isOnTarget() const {
    return !_currentLocationUid.empty() && (_locationUid.empty() || _locationUid == _currentLocationUid);
}

// The action is not run here but waits for the next ChangeLocation. A second call before that
// replaces the first.
void EmbeddedScriptRestoreLocationApi::SetupLocation(const Action& scriptAction) {
    _setupLocationAction = scriptAction;
}

void EmbeddedScriptRestoreLocationApi::ChangeLocation(OptionalText locationUid) {
    // Taken out before anything else, so a setup serves one change of location and is dropped if
    // that leads off the target.
    const Action setup = std::exchange(_setupLocationAction, nullptr);
    // The visit must be emptied and the new uid stored before the setup runs: its calls pass
    // through IsNoted and write into `_visit`, and clearing afterwards would lose them.
    _visit = {};
    _currentLocationUid = locationUid.value_or("");
    if (isOnTarget()) {
        ScriptApiLog::Attempt(setup, ScriptApiLog::AnyOf<>, "SetupLocation");
    }
}

// A new placement makes what moved the entity before irrelevant, so its earlier plays and its walk
// are dropped. After Play "a", SetTo and Play "b", `playCalls` holds only "b". The end animation
// stays noted.
void EmbeddedScriptRestoreLocationApi::SetTo(Text entityName, Text toPointUid) {
    if (IsNoted(entityName) && !toPointUid.empty()) {
        _visit.entityPointUid[entityName] = toPointUid;
        _visit.playCalls.erase(entityName);
        _visit.walkers.erase(entityName);
    }
}

// Live play leaves out, and plays on after, a move with a negative time and the walk of a character that the chapter
// lacks. A note of either would make every later restore fail, or place what live play never moved.

void EmbeddedScriptRestoreLocationApi::MoveTo(Text entityName, Text pointUid, float timeSeconds) {
    if (timeSeconds >= 0) {
        SetTo(entityName, pointUid);
    }
}

void EmbeddedScriptRestoreLocationApi::DoWalk(Text characterUid, Text toPointUid, ChosenAnimation, float, bool) {
    if (_characters.GetCharacter(characterUid)) {
        SetTo(characterUid, toPointUid);
        // Has to follow SetTo, which erases the name from `walkers`. The check repeats SetTo's
        // own, so a walker has a point in `entityPointUid` too, and AddPlacements, which goes
        // through the points, will meet it.
        if (IsNoted(characterUid) && !toPointUid.empty()) {
            _visit.walkers.insert(characterUid);
        }
    }
}

// Leaves no note, so the character keeps the placement noted before.
void EmbeddedScriptRestoreLocationApi::DoWalkToObject(Text, Text, ChosenAnimation, float, bool) {
    LogUtil::Error("Walking to an object is not implemented for a restore", typeName());
}

// One animation is held per character, the last applied. A call without a uid is passed over.
void EmbeddedScriptRestoreLocationApi::DoApplyAnim(OptionalText characterUid, ChosenAnimation animation) {
    if (characterUid && IsNoted(*characterUid)) {
        _visit.appliedAnimations[*characterUid] = animation;
    }
}

void EmbeddedScriptRestoreLocationApi::DoResetAnim(OptionalText characterUid) {
    if (characterUid && IsNoted(*characterUid)) {
        // With the note gone, the sequence gets no step for this character's applied animation.
        _visit.appliedAnimations.erase(*characterUid);
    }
}

void EmbeddedScriptRestoreLocationApi::SetActive(Text viewName, bool value) {
    if (IsNoted(viewName)) {
        _visit.entityActive[viewName] = value;
    }
}

// Live play leaves out a state that the object does not declare, and the object keeps the one it had.
void EmbeddedScriptRestoreLocationApi::SetState(Text viewName, Text stateName) {
    // An object that the scene does not have, or that is no state object, does not count as
    // lacking the state, so its note is still taken.
    if (IsNoted(viewName) && !stateName.empty() && !LacksState(viewName, stateName)) {
        _visit.entityState[viewName] = stateName;
    }
}

void EmbeddedScriptRestoreLocationApi::Play(Text entityName, Text animationUid) {
    if (IsNoted(entityName)) {
        // Noted twice, as AddAnimations needs different things: the last animation for what is no
        // character, and the whole list in order for a 3D character. After Play "a" and Play "b"
        // the first note is "b", the second "a", "b".
        _visit.setEndAnimations[entityName] = animationUid;
        _visit.playCalls[entityName].push_back(animationUid);
    }
}

void EmbeddedScriptRestoreLocationApi::SetEnd(Text entityName, Text animationUid) {
    if (IsNoted(entityName)) {
        // Shares its note with Play, so the later of the two calls wins. It is not added to
        // `playCalls`.
        _visit.setEndAnimations[entityName] = animationUid;
    }
}

void EmbeddedScriptRestoreLocationApi::SetInteractive(Text viewName, bool value) {
    if (IsNoted(viewName)) {
        _visit.entityInteractive[viewName] = value;
    }
}

void EmbeddedScriptRestoreLocationApi::SetLock(Text viewName, bool value) {
    if (IsNoted(viewName)) {
        _visit.entityLockedInteractive[viewName] = value;
    }
}

void EmbeddedScriptRestoreLocationApi::SetCustomizableLock(Text viewName, bool value) {
    if (IsNoted(viewName)) {
        // Written outside `_visit`, so the lock holds when the story leaves the location and comes
        // back.
        _entityCustomizableLocked[viewName] = value;
    }
}

// As for moves, a camera move that live play refuses for its speed or time leaves no note.
// The borders stop moves and zooms by where the camera stood, so all its calls are made again, not only the last two.

void EmbeddedScriptRestoreLocationApi::CameraTo(Text entityName, float speedMultiply, float zoom,
                                                bool /*zoomWithEasing*/) {
    if (IsNoted(entityName) && speedMultiply > 0) {
        // Its time comes from the way that it goes, and it zooms only on a way.
        _visit.cameraSteps.push_back({CameraTarget(entityName), zoom, true});
    }
}

void EmbeddedScriptRestoreLocationApi::MoveCamera(Text entityName, float timeSeconds, float zoom, float zoomTimeSeconds,
                                                  bool /*zoomWithEasing*/) {
    if (IsNoted(entityName) && timeSeconds >= 0) {
        // The zoom has its own time only if there is a zoom and that time is not negative;
        // otherwise it takes the move's. With a move of 2 seconds and a zoom of 1.5, a zoom time
        // of -1 gives 2, and a zoom time of 0 stays 0.
        const float zoomSeconds = zoom > 0 && zoomTimeSeconds >= 0 ? zoomTimeSeconds : timeSeconds;
        _visit.cameraSteps.push_back({CameraTarget(entityName), zoom, IsPlayedOverTime(zoomSeconds)});
    }
}

void EmbeddedScriptRestoreLocationApi::ZoomCamera(float zoom, float timeSeconds, bool /*useEasing*/) {
    // A zoom of 0 is made again too: live play takes the camera back to the default view by it.
    if (isOnTarget()) {
        // The empty view name is what tells AddCamera to zoom in place instead of moving to a
        // view.
        _visit.cameraSteps.push_back({{}, zoom, IsPlayedOverTime(timeSeconds)});
    }
}

std::string EmbeddedScriptRestoreLocationApi::CameraTarget(const std::string& entityName) const {
    // The camera went to where the entity stood then, which need not be where the story leaves it.
    const auto placed = _visit.entityPointUid.find(entityName);
    // Resolved when the call is noted, so a later SetTo does not change the step. An entity last
    // set to "door" gives "door"; one that was not placed on this visit gives its own name.
    return placed == _visit.entityPointUid.end() ? entityName : placed->second;
}

bool EmbeddedScriptRestoreLocationApi::IsPlayedOverTime(float timeSeconds) const {
    // A time within the frame tolerance counts as at once, and the step then does not keep the
    // target zoom.
    return timeSeconds > FrameTolerance(_applicationManager);
}

void EmbeddedScriptRestoreLocationApi::SetAllInteractive(bool value) {
    if (isOnTarget()) {
        _visit.isInteractiveActive = value;
    }
}

// Live play frames the choice, and that view holds until the story next moves the camera.
void EmbeddedScriptRestoreLocationApi::Customize(Text objectUid) {
    if (IsNoted(objectUid)) {
        NoteCustomized(objectUid);
        // A step with a choice is handled by AddCamera before it looks at the view or zoom, so
        // those keep their defaults.
        _visit.cameraSteps.push_back({.choice = objectUid});
    }
}

void EmbeddedScriptRestoreLocationApi::CleanCustomize(Text objectUid) {
    if (IsNoted(objectUid)) {
        NoteCustomized(objectUid);
    }
}

void EmbeddedScriptRestoreLocationApi::NoteCustomized(const std::string& objectUid) {
    // Filed under the location where the script stands, since with an empty target the notes can
    // span several locations.
    std::vector<std::string>& objects = _customizedObjects[_currentLocationUid];
    // An object customized twice is listed once, at the place of its first call.
    if (std::find(objects.begin(), objects.end(), objectUid) == objects.end()) {
        objects.push_back(objectUid);
    }
}

// The order matters: placements come first, so that a camera step aimed at an entity finds it
// where the story put it. The notes are read now, while the steps act on the scene later, when the
// sequence runs.
Ref<ITask> EmbeddedScriptRestoreLocationApi::CreateSetupLocationTask() {
    const Ref<ITaskSequence> sequence = _commonTaskFactory.CreateSequence();
    AddPlacements(*sequence);
    AddViewStates(*sequence);
    AddAnimations(*sequence);
    AddCamera(*sequence);
    // True unless the script said otherwise on this visit, so this step is added even without a
    // SetAllInteractive call.
    sequence->Add(_views.CreateSetAllInteractive(_visit.isInteractiveActive));
    sequence->Add(_customizables.CreateRestoreCustomizableObjectsStatesByStoryTask(
        _customizedObjects[_currentLocationUid], _customizedByChapter, _locationUid));
    return sequence;
}

// Searches instead of indexing, so asking adds no entry. The result is a copy and is empty when
// nothing was customized there.
std::vector<std::string> EmbeddedScriptRestoreLocationApi::customizedObjectsOnTarget() const {
    const auto found = _customizedObjects.find(_locationUid);
    return found == _customizedObjects.end() ? std::vector<std::string>{} : found->second;
}

// True only when the object is found and its list of states can be checked. Without a scene, a
// name or a state object the answer is false.
bool EmbeddedScriptRestoreLocationApi::LacksState(Text viewName, Text stateName) const {
    const Ref<ISceneView>& scene = _scene.view();
    const Ref<IStateObject> object =
        scene && !viewName.empty() ? scene->GetEntityBehaviour<IStateObject>(viewName) : nullptr;
    return object && std::find(object->states().begin(), object->states().end(), stateName) == object->states().end();
}

// Asks the scene shown at the moment of the call, which for the Add methods is while the sequence
// is built. Without a scene nothing is found.
template <class View>
bool EmbeddedScriptRestoreLocationApi::SceneHas(Text name) const {
    const Ref<ISceneView>& scene = _scene.view();
    return scene && scene->GetEntityBehaviour<View>(name);
}

void EmbeddedScriptRestoreLocationApi::AddPlacements(ICompositeTask& sequence) {
    // `MoveTo` takes any view as its target, and that view may itself have been placed.
    std::vector<Ref<ITask>> movesToViews;
    for (const auto& [name, point] : _visit.entityPointUid) {
        // Walkers are sorted out first, as their points would also pass the next test and they
        // would be set on the point without asking whether a walk could reach it.
        if (_visit.walkers.contains(name)) {
            AddWalk(sequence, name, point);
        } else if (SceneHas<IMovePoint>(point)) {
            sequence.Add(_views.CreateSetTo(name, point));
        } else {
            // Held back until the loop ends, because the map goes by name and not by dependence.
            // If "ann" was moved to "chair" and "chair" was set to a move point, the chair is
            // placed first although "ann" sorts before it. The time of 0 makes the move at once.
            movesToViews.push_back(_views.CreateMoveToPoint(name, point, 0));
        }
    }
    for (const Ref<ITask>& move : movesToViews) {
        sequence.Add(move);
    }
}

void EmbeddedScriptRestoreLocationApi::AddWalk(ICompositeTask& sequence, const std::string& characterUid,
                                               const std::string& pointUid) {
    // Live play's walk to anything but a move point fails, and its character stays.
    if (!SceneHas<IMovePoint>(pointUid)) {
        return;
    }
    // The walk is found from where the character stands when the placements begin, as it would start from there. It
    // faces as its point says wherever it ends; where no place can be reached it fails, and the character stays.
    const auto instead = std::make_shared<std::optional<Vec3>>();
    // Looks the view up at each use and captures the scene controller and a copy of the uid, not
    // this object, so the steps can run after it is gone.
    const auto character = [&scenes = _scene, characterUid]() -> Ref<IIsoCharacterView> {
        const Ref<ISceneView>& scene = scenes.view();
        return scene ? FindCharacterView(scene, characterUid) : nullptr;
    };
    // Three steps work together: this one finds where the walk would end, the next sets the
    // character on its point, and the last corrects the position. The search must come first,
    // since after the placement it would start from the goal. `instead` carries the answer between
    // them and stays empty if the point itself is reached.
    sequence.Add(_commonTaskFactory.CreateCall([&scenes = _scene, character, pointUid, instead] {
        const Ref<ISceneView>& scene = scenes.view();
        const Ref<IIsoCharacterView> view = character();
        const Ref<IMovePoint> point = scene ? scene->GetView<IMovePoint>(pointUid) : nullptr;
        const Ref<IIsoNavigationComponent> navigation = scene ? FindNavigation(*scene) : nullptr;
        // Without a view, a point or a navigation no walk can be worked out, so `instead` stays
        // empty and the placement on the point is left uncorrected.
        if (!view || !point || !navigation) {
            return;
        }
        const std::vector<Vec3> positions = WalkPositions(*point);
        const WalkPath walk =
            FindWalkPath(*navigation, *view, positions, NavigationUtil::GetCharacterObstacles(scene, {view}), true);
        // No nodes means that there is no way at all, so the character's present position is
        // stored before the next step moves it. A walk that ends short of the last position stores
        // the place it reached, with 0 as the third coordinate.
        if (walk.nodes.empty()) {
            *instead = view->isoPosition();
        } else if (walk.reached != positions.back()) {
            *instead = Vec3(Vec2(walk.reached), 0);
        }
    }));
    // Done even if the walk falls short, because the facing comes from the point. The next step
    // changes only the position.
    sequence.Add(_views.CreateSetTo(characterUid, pointUid));
    sequence.Add(_commonTaskFactory.CreateCall([character, instead] {
        const Ref<IIsoCharacterView> view = character();
        // The second test asks whether a position was stored, not whether it is zero, so a place
        // at the origin counts.
        if (view && *instead) {
            view->setIsoPosition(**instead);
        }
    }));
}

void EmbeddedScriptRestoreLocationApi::AddViewStates(ICompositeTask& sequence) {
    for (const auto& [name, value] : _visit.entityActive) {
        sequence.Add(_views.CreateSetActive(name, value));
    }
    for (const auto& [name, value] : _visit.entityInteractive) {
        sequence.Add(_views.CreateSetInteractive(name, value));
    }
    for (const auto& [name, value] : _visit.entityLockedInteractive) {
        sequence.Add(_views.CreateSetLockInteractive(name, value));
    }
    // These locks are not cleared by a change of location, so names noted on an earlier visit are
    // set here as well.
    for (const auto& [name, value] : _entityCustomizableLocked) {
        sequence.Add(_views.CreateSetCustomizableLock(name, value));
    }
    for (const auto& [name, state] : _visit.entityState) {
        sequence.Add(Make<ClipCallTask>(_views.CreateSetState(name, state), ClipFailure::LacksState, "SetState"));
    }
}

void EmbeddedScriptRestoreLocationApi::AddAnimations(ICompositeTask& sequence) {
    for (const auto& [uid, animation] : _visit.appliedAnimations) {
        // A character that cannot be found is logged and skipped while the sequence is built, so
        // the other animations still get their steps.
        if (_characters.GetCharacter(uid)) {
            sequence.Add(_characters.CreateApplyAnim(uid, animation));
        } else {
            ScriptApiLog::Error("Character with uid <" + uid + "> not found", "DoApplyAnim");
        }
    }
    // What is not a character is set to the end of its last animation. A 3D character goes through
    // each play since its last placement, in order, because each moves it on: after "stand" and
    // "step", the end of "step" alone would miss the shift from "stand". Other characters get no
    // step here.
    for (const auto& [name, animationUid] : _visit.setEndAnimations) {
        if (!SceneHas<IIsoCharacterView>(name)) {
            sequence.Add(
                Make<ClipCallTask>(_animations.CreateSetEndTask(name, animationUid), ClipFailure::LacksClip, "SetEnd"));
        } else if (SceneHas<IIsoCharacter3DView>(name)) {
            for (const std::string& played : _visit.playCalls[name]) {
                sequence.Add(
                    Make<ClipCallTask>(_animations.CreateSetEndTask(name, played), ClipFailure::LacksClip, "Play"));
            }
        }
    }
}

void EmbeddedScriptRestoreLocationApi::AddCamera(ICompositeTask& sequence) {
    // The sequence may outlast this object.
    const auto camera = [&scenes = _scene] {
        const Ref<ISceneView>& scene = scenes.view();
        return scene ? scene->locationCamera() : nullptr;
    };
    // Steps are added in the order of the script's calls, since where one leaves the camera
    // affects what the borders allow the next.
    for (const CameraStep& step : _visit.cameraSteps) {
        if (!step.choice.empty()) {
            // The location's uid is handed over while the sequence is built, so it is the one
            // where the script stood then.
            sequence.Add(_customizables.CreateFrameStoryChoice(step.choice, _currentLocationUid));
            continue;
        }
        // Made anew for each step and shared by the two calls around it, so the value outlives
        // this loop and steps do not overwrite each other's.
        const auto keptTargetZoom = std::make_shared<float>();
        // The steps are made with a time of 0, which could change a target zoom that a move over
        // time had left alone. So it is read before and put back after: if it was 1.2 and the move
        // makes it 1, it is 1.2 again when the next step starts.
        if (step.keepsTargetZoom) {
            sequence.Add(_commonTaskFactory.CreateCall([camera, keptTargetZoom] {
                if (const Ref<ILocationCamera> location = camera()) {
                    *keptTargetZoom = location->targetZoom();
                }
            }));
        }
        // The steps for reading and writing back the zoom must stand directly around this one, so
        // that they enclose this move alone.
        sequence.Add(step.viewName.empty() ? _camera.CreateCameraZoom(step.zoom, 0)
                                           : _camera.CreateCameraMoveToView(step.viewName, 0, step.zoom, -1, true));
        if (step.keepsTargetZoom) {
            sequence.Add(_commonTaskFactory.CreateCall([camera, keptTargetZoom] {
                if (const Ref<ILocationCamera> location = camera()) {
                    location->setTargetZoom(*keptTargetZoom);
                }
            }));
        }
    }
}

}  // namespace calverin
