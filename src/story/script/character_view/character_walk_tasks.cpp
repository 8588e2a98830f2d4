/*
 * Plans a character's walk to a position, a point or an object, and leaves the movement itself to
 * child tasks. Places are turned into nodes of the location's navigation grid, with the other
 * characters as obstacles, and the nodes found go to a move task. Walks to a point or an object
 * are followed by a turn, which starts only after the walk has ended without an error. The scene's
 * views are looked up when these two tasks run and are stored in the task, since the later steps
 * use them too.
 */
#include "story/script/character_view/character_walk_tasks.h"

#include "localization/lang.h"
#include "outward/analytics/analytics.h"
#include "presentation/scene/location/scene_points.h"
#include "presentation/scene/location/scene_view.h"
#include "presentation/views/iso/transform_util.h"
#include "story/chapter/location.h"
#include "story/investigation/investigation_controller.h"
#include "story/scene/scene_view_controller.h"
#include "story/script/character/character.h"
#include "story/script/character_view/character_view_task_factory.h"

namespace calverin {

Ref<IIsoNavigationComponent> FindNavigation(ISceneView& sceneView) {
    return sceneView.GetEntityBehaviour<IIsoNavigationComponent>(SceneViewName::SCENE_VIEW);
}

// `create` runs before this method returns, so it may capture locals by reference. `onArrived`
// runs after the walk, when those locals are gone, so it must own what it captures. It also has to
// bring the task to its end, because nothing here does so after a successful walk.
void CharacterWalkTask::Walk(const Delegate<Ref<ITask>()>& create, int refusalCode, Action onArrived) {
    Ref<ITask> walk;
    try {
        walk = create();
    } catch (const ArgumentOutOfRangeException&) {
        FailWith(CharacterErrorCode::INVALID_SPEED_MULTIPLY, "The speed multiply has the invalid value.",
                 Lang::characterErrorInvalidSpeedMultiplyMsg);
        return;
    } catch (const InvalidOperationException& refusal) {
        FailWith(refusalCode, refusal.message(), Lang::errorCharacterMoveFailedMsg);
        return;
    }
    ExecuteChildTask(walk, Bind(this, [this, onArrived = std::move(onArrived)](const TaskResult& result) {
                         // The task may have ended while the walk was under way; a late result
                         // must not complete it again or start a turn.
                         if (!isWorkingPhase()) {
                             return;
                         }
                         if (result.error()) {
                             CompleteByChild(result);
                         } else {
                             onArrived();
                         }
                     }));
}

Ref<ITask> CharacterWalkTask::CreateMove(std::vector<PathNodeData> path, Vec2 toPosition) const {
    return _characterViewTaskFactory.CreateCharacterMove(std::move(path), _view, toPosition, _gait.animation,
                                                         _gait.speedMultiply, _gait.isPlayAnimation);
}

WalkPath FindWalkPath(IIsoNavigationComponent& navigation, const IIsoView& view, const std::vector<Vec3>& positions,
                      const std::vector<Rect>& obstacles, bool weakAvoidCharacters) {
    WalkPath walk;
    std::vector<PathNodeData>& path = walk.nodes;
    // Each leg starts from the last place reached, so one unreachable position is passed over and
    // the next is sought from where the walk really stands.
    Vec2 start = NavigationUtil::GetViewPosition(view);
    for (const Vec3& position : positions) {
        const Vec2 goal = NavigationUtil::GetViewPosition(view, position);
        std::vector<PathNodeData> leg = navigation.GetPath(start, goal, obstacles);
        // With weak avoidance a blocked leg is sought again without obstacles, so the character
        // walks through others sooner than not at all. The retry applies to this leg alone.
        if (leg.empty() && weakAvoidCharacters && !obstacles.empty()) {
            leg = navigation.GetPath(start, goal);
        }
        if (leg.empty()) {
            continue;
        }
        // The walk ends exactly on the last place that it can reach, rather than going straight through whatever
        // stands between it and a last place that it cannot.
        walk.reached = position;
        // A leg that begins and ends on one node adds no walking, only a new end position. The
        // first leg is kept even so, because empty nodes mean to the caller that no path was
        // found.
        if (!path.empty() && leg.front() == leg.back()) {
            continue;
        }
        // The end of one leg is the start of the next: A, B, C and C, D join to A, B, C, D. A
        // repeated C would put a waypoint on C itself, where the move task otherwise cuts the
        // corner.
        const bool sharesJoint = !path.empty() && leg.front() == path.back();
        path.insert(path.end(), leg.begin() + (sharesJoint ? 1 : 0), leg.end());
        start = goal;
    }
    return walk;
}

std::vector<Vec3> WalkPositions(const IMovePoint& point) {
    std::vector<Vec3> positions;
    for (const Ref<IMovePoint>& passed : point.path()) {
        positions.push_back(passed->isoPosition());
    }
    // The point itself comes last, after those to be passed on the way, because the end of the
    // list is the walk's destination.
    positions.push_back(point.isoPosition());
    return positions;
}

std::vector<Rect> CharacterWalkTask::GetOtherCharacters() const {
    return NavigationUtil::GetCharacterObstacles(_sceneViewController.view(), {_view});
}

void CharacterWalkToPositionTask::Setup(Ref<IIsoNavigationComponent> navigation, std::vector<Vec3> positions,
                                        Ref<IIsoCharacterView> view, Gait gait, bool weakAvoidCharacters) {
    // At least one position is required, since the failure message in `DoExecuteIfSetup` reads the
    // last one.
    _positions = RequireNotEmpty(std::move(positions), "positions");
    gait.CheckSpeed();
    _navigation = Require(std::move(navigation), "navigation");
    _view = Require(std::move(view), "view");
    _gait = std::move(gait);
    _weakAvoidCharacters = weakAvoidCharacters;
    SetupComplete();
}

std::string CharacterWalkToPositionTask::ToString() const {
    // Before setup there are no positions, and the text must not read the last of none.
    return Concat("CharacterWalkToPositionTask{view=", _view,
                  ", position=", _positions.empty() ? "null" : ToText(_positions.back()), "}");
}

void CharacterWalkToPositionTask::DoExecuteIfSetup() {
    WalkPath walk = FindWalkPath(*_navigation, *_view, _positions, GetOtherCharacters(), _weakAvoidCharacters);
    // Fails only if not one position was reachable. If just some were, the walk goes to the last
    // of those and counts as a success.
    if (walk.nodes.empty()) {
        FailWith(CharacterErrorCode::PATH_NOT_FOUND,
                 Concat("Path for <", _view->name(), "> from ", NavigationUtil::GetViewPosition(*_view), " to ",
                        NavigationUtil::GetViewPosition(*_view, _positions.back()), " is null"),
                 Lang::characterErrorPathNotFoundMsg);
        return;
    }
    ExecuteChildTaskAndComplete(CreateMove(std::move(walk.nodes), Vec2(walk.reached)));
}

void CharacterWalkToPointTask::Setup(Ref<ICharacter> character, std::string pointUid, Gait gait) {
    _character = Require(std::move(character), "character");
    _pointUid = RequireNotEmpty(std::move(pointUid), "pointUid");
    // The speed is not checked here: the child walk checks it when it is set up, and `Walk` turns
    // the exception into a failure of this task.
    _gait = std::move(gait);
    SetupComplete();
}

void CharacterWalkToPointTask::DoExecuteIfSetup() {
    const Ref<ISceneView> sceneView = _sceneViewController.view();
    if (!sceneView) {
        FailWith(CharacterErrorCode::SCENE_VIEW_NOT_FOUND, "Scene view is missing.", Lang::errorCharacterMoveFailedMsg);
        return;
    }
    // Stored in the task, since the turn after the walk needs the view again.
    _view = FindCharacterView(sceneView, _character->uid());
    const Ref<IMovePoint> point = sceneView->GetView<IMovePoint>(_pointUid);
    if (!_view || !point) {
        FailByMissingViews(point != nullptr);
        return;
    }
    const std::vector<Vec3> positions = WalkPositions(*point);
    const auto createWalk = [&] {
        // The final `true` asks for weak avoidance: other characters are walked round only where
        // there is a way round them.
        return _characterViewTaskFactory.CreateCharacterWalkToPosition(
            positions, _view, _gait.animation, _gait.speedMultiply, _gait.isPlayAnimation, true);
    };
    // `point` is captured by value, which keeps it alive until the arrival; its rotation is read
    // only then.
    Walk(createWalk, CharacterErrorCode::PATH_NOT_FOUND, Bind(this, [this, point] {
             ExecuteChildTaskAndComplete(_characterViewTaskFactory.CreateRotation(_view, point->destRotation()));
         }));
}

void CharacterWalkToPointTask::FailByMissingViews(bool hasPoint) {
    const ILocalizedString& message = Lang::errorCharacterMoveFailedMsg;
    // Called only if at least one of the two is missing, so a point that was found means that the
    // view was not.
    if (hasPoint) {
        FailWith(CharacterErrorCode::CHARACTER_VIEW_NOT_FOUND, Concat("View for ", _character->uid(), " is missing"),
                 message);
    } else if (_view) {
        FailWith(CharacterErrorCode::POINT_NOT_FOUND, Concat("Point ", _pointUid, " is missing"), message);
    } else {
        FailWith(CharacterErrorCode::CHARACTER_VIEW_AND_POINT_NOT_FOUND,
                 Concat("View for ", _character->uid(), " and point ", _pointUid, "are missing"), message);
    }
}

void CharacterWalkToObjectTask::Setup(Ref<ICharacter> character, std::string viewName, Gait gait) {
    _character = Require(std::move(character), "character");
    _viewName = RequireNotEmpty(std::move(viewName), "viewName");
    _gait = std::move(gait);
    SetupComplete();
}

void CharacterWalkToObjectTask::DoExecuteIfSetup() {
    if (!FindViewsOrFail()) {
        return;
    }
    const Rect area = NavigationUtil::GetObstacle(*_objectView);
    const std::string notFound = Concat(_objectView->name(), "(x:", area.x, ", y:", area.y, ", width:", area.width,
                                        ", height:", area.height, ") not found!");
    // The same obstacles serve for choosing the free nodes and for the path, so both steps judge
    // the grid alike.
    const std::vector<Rect> obstacles = GetOtherCharacters();
    const std::vector<PathNodeData> candidates = _navigation->GetFreeNodesInAndNearRect(area, obstacles);
    // An object that cannot be approached does not fail the task: with no free node or no path, an
    // error is logged and the character turns to the object from where it stands. If it already
    // stands on a free node, it turns without an error.
    if (candidates.empty()) {
        LogError("Free nodes near or in " + notFound);
    } else if (!StandsOnAny(candidates)) {
        if (const std::vector<PathNodeData> path = FindPathToBest(candidates, obstacles); !path.empty()) {
            // The zero position means that the walk ends on the path's last node, as the object's
            // own place may be blocked.
            Walk([&] { return CreateMove(path, Vec2(0)); }, CharacterErrorCode::WALK_TO_OBJECT_FAILED,
                 Bind<&CharacterWalkToObjectTask::TurnToObject>(this));
            return;
        }
        LogError("Path to " + notFound);
    }
    TurnToObject();
}

// The grid too is looked up only now: the script that asked for the walk may have changed the location before it.
bool CharacterWalkToObjectTask::FindViewsOrFail() {
    // Returns false so that a caller can fail and leave in one statement.
    const auto fail = [this](std::string description) {
        FailWith(CharacterErrorCode::WALK_TO_OBJECT_FAILED, std::move(description), Lang::errorCharacterMoveFailedMsg);
        return false;
    };
    const Ref<ISceneView> sceneView = _sceneViewController.view();
    if (!sceneView) {
        return fail("Scene view is missing!");
    }
    _view = FindCharacterView(sceneView, _character->uid());
    _objectView = sceneView->GetView<IIsoView>(_viewName);
    if (!_view || !_objectView) {
        const std::string character = "View for " + _character->uid();
        const std::string missing = _view         ? _viewName + " is"
                                    : _objectView ? character + " is"
                                                  : Concat(character, " and ", _viewName, " are");
        return fail(missing + " missing (Have you forgotten to add IsoView component?)");
    }
    _navigation = FindNavigation(*sceneView);
    // `fail` runs only if there is no grid, because a set `_navigation` already decides the
    // result.
    return _navigation || fail(kNoNavigationDescription);
}

bool CharacterWalkToObjectTask::StandsOnAny(const std::vector<PathNodeData>& nodes) const {
    // The divider is the number of cells per unit: with 4, a cell measures 0.25, and a character
    // up to 0.25 from a node counts as standing on it.
    const float cellSize = 1.0f / static_cast<float>(_navigation->divider());
    return std::any_of(nodes.begin(), nodes.end(), [&](const PathNodeData& node) {
        const Vec2 place = NavigationUtil::GetPositionByNode(*_navigation, node, *_view);
        return glm::distance(Vec2(_view->isoPosition()), place) <= cellSize;
    });
}

// The best node is the one that makes the shortest way from the character to the object's centre.
std::vector<PathNodeData> CharacterWalkToObjectTask::FindPathToBest(std::vector<PathNodeData> candidates,
                                                                    const std::vector<Rect>& obstacles) {
    const Vec2 from = NavigationUtil::GetViewPosition(*_view);
    const Vec2 objectCenter = NavigationUtil::GetViewPosition(*_objectView);
    const auto placeOf = [this](const PathNodeData& node) {
        return node.position() / static_cast<float>(_navigation->divider());
    };
    // Both distances are straight lines. From (0, 0) to an object at (4, 0), the node (3, 0)
    // scores 3 + 1 = 4 and the node (5, 0) scores 5 + 1 = 6, so the near side is tried first.
    const auto scoreOf = [&](const PathNodeData& node) {
        return glm::distance(placeOf(node), from) + glm::distance(placeOf(node), objectCenter);
    };
    // The stable sort keeps nodes of equal score in the grid's order, so the same input gives the
    // same choice.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](const PathNodeData& a, const PathNodeData& b) { return scoreOf(a) < scoreOf(b); });

    std::vector<PathNodeData> path;
    int tried = 0;
    // The score ignores obstacles, so the best node may have no path; the next ones are tried
    // until one does. If none has, the path stays empty and `tried` equals the number of
    // candidates.
    while (path.empty() && tried < std::ssize(candidates)) {
        path = _navigation->GetPath(from, placeOf(candidates[tried++]), obstacles);
    }
    // Reported after a failed search too; a count of 3 means that the third node gave the path or
    // that all three failed.
    ReportSearch(tried);
    return path;
}

void CharacterWalkToObjectTask::ReportSearch(int candidatesTried) const {
    const Ref<IInvestigation>& investigation = _investigationController.investigation();
    // Without an investigation or a current location there is nothing to file the search under, so
    // it is left out; the walk does not depend on it.
    if (investigation && investigation->currentLocation()) {
        const SeasonChapter chapter = investigation->seasonChapter();
        SAnalytics::debug().FindPath(chapter.season, chapter.chapter, investigation->currentLocation()->uid(),
                                     _viewName, _character->uid(), candidatesTried);
    }
}

void CharacterWalkToObjectTask::TurnToObject() {
    const float angle = TransformUtil::IsoPointsTo3DRotation(_view->isoPosition(), _objectView->isoPosition());
    const float facing = TransformUtil::IsoAngleByRotation(_view->rotation());
    // A smaller difference is left as it is. Both branches bring the task to its end, which `Walk`
    // expects of its `onArrived`.
    if (std::abs(angle - facing) > MIN_ANGLE_FOR_ROTATION) {
        ExecuteChildTaskAndComplete(
            _characterViewTaskFactory.CreateRotation(_view, TransformUtil::RotationByIsoAngle(angle)));
    } else {
        Succeed();
    }
}

}  // namespace calverin
