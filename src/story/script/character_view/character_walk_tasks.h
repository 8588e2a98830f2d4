// The tasks that find a character its way: through a list of positions, to a move point, or up to an object.
#pragma once

#include "story/script/character_view/character_view_tasks.h"

namespace calverin {

class ICharacterViewTaskFactory;
class IInvestigationController;
class IMovePoint;

inline constexpr char kNoNavigationDescription[] = "Navigation component not found.";

/// Empty for a scene in which nobody can walk.
Ref<IIsoNavigationComponent> FindNavigation(ISceneView& sceneView);

/// The way of a walk along places from where its view stands.
struct WalkPath {
    /// Empty if no place can be reached.
    std::vector<PathNodeData> nodes;
    /// The last place that can; the walk ends exactly on it.
    Vec3 reached{0};
};

/// A place that cannot be reached is left out. With `weakAvoidCharacters` the walk goes through the `obstacles` where
/// there is no way round them.
WalkPath FindWalkPath(IIsoNavigationComponent& navigation, const IIsoView& view, const std::vector<Vec3>& positions,
                      const std::vector<Rect>& obstacles, bool weakAvoidCharacters);

/// The places that a walk to `point` passes, the point's own the last.
std::vector<Vec3> WalkPositions(const IMovePoint& point);

class CharacterWalkTask : public CharacterViewTask {
public:
    using Inject = Deps<ISceneViewController, ICharacterViewTaskFactory>;
    CharacterWalkTask(ISceneViewController& sceneViewController, ICharacterViewTaskFactory& characterViewTaskFactory)
        : _sceneViewController(sceneViewController), _characterViewTaskFactory(characterViewTaskFactory) {}

protected:
    /// Runs the walk that `create` makes and, if that succeeds, `onArrived`. A scene that cannot be walked in fails
    /// this task with `refusalCode`.
    void Walk(const Delegate<Ref<ITask>()>& create, int refusalCode, Action onArrived);
    Ref<ITask> CreateMove(std::vector<PathNodeData> path, Vec2 toPosition) const;
    std::vector<Rect> GetOtherCharacters() const;

    ISceneViewController& _sceneViewController;
    ICharacterViewTaskFactory& _characterViewTaskFactory;
    Ref<IIsoCharacterView> _view;
    Gait _gait;
};

/// A position that cannot be reached is left out; the walk fails only if none can.
class CharacterWalkToPositionTask final : public CharacterWalkTask {
public:
    using CharacterWalkTask::CharacterWalkTask;

    /// With `weakAvoidCharacters` it walks through the others where there is no way round them.
    void Setup(Ref<IIsoNavigationComponent> navigation, std::vector<Vec3> positions, Ref<IIsoCharacterView> view,
               Gait gait, bool weakAvoidCharacters);

    std::string ToString() const override;

private:
    void DoExecuteIfSetup() override;

    Ref<IIsoNavigationComponent> _navigation;
    std::vector<Vec3> _positions;
    bool _weakAvoidCharacters = false;
};

/// Passes the points that lead to the move point, and ends facing as that says.
class CharacterWalkToPointTask final : public CharacterWalkTask {
public:
    using CharacterWalkTask::CharacterWalkTask;

    void Setup(Ref<ICharacter> character, std::string pointUid, Gait gait);

private:
    void DoExecuteIfSetup() override;
    void FailByMissingViews(bool hasPoint);

    Ref<ICharacter> _character;
    std::string _pointUid;
};

/// Ends facing the object, from where it stands if there is no way to it.
class CharacterWalkToObjectTask final : public CharacterWalkTask {
public:
    /// Degrees; a smaller turn is not made.
    static constexpr float MIN_ANGLE_FOR_ROTATION = 10;

    using Inject = Deps<ISceneViewController, IInvestigationController, ICharacterViewTaskFactory>;
    CharacterWalkToObjectTask(ISceneViewController& sceneViewController,
                              IInvestigationController& investigationController,
                              ICharacterViewTaskFactory& characterViewTaskFactory)
        : CharacterWalkTask(sceneViewController, characterViewTaskFactory),
          _investigationController(investigationController) {}

    void Setup(Ref<ICharacter> character, std::string viewName, Gait gait);

private:
    void DoExecuteIfSetup() override;
    bool FindViewsOrFail();
    bool StandsOnAny(const std::vector<PathNodeData>& nodes) const;
    std::vector<PathNodeData> FindPathToBest(std::vector<PathNodeData> candidates, const std::vector<Rect>& obstacles);
    void ReportSearch(int candidatesTried) const;
    void TurnToObject();

    IInvestigationController& _investigationController;
    Ref<ICharacter> _character;
    std::string _viewName;
    Ref<IIsoView> _objectView;
    Ref<IIsoNavigationComponent> _navigation;
};

}  // namespace calverin
