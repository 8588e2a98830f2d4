// The tasks that act on one character's view: a move along a path, a turn, and the switching of its loops.
#pragma once

#include <deque>

#include "core/injection/container.h"
#include "presentation/scene/navigation/navigation.h"
#include "presentation/views/view_task.h"
#include "story/script/character/character_error_code.h"
#include "story/script/character_view/iso_character_view.h"

namespace calverin {

class ICharacter;
class IEngineTimeManager;
class ISceneViewController;

using CharacterViewTask = DomainTask<CharacterErrorCode, LogSection::Character>;

/// How a character walks.
struct Gait {
    /// Throws unless the speed is above zero.
    void CheckSpeed() const;

    /// Empty for the ordinary walk.
    Ref<IEntityAnimation> animation;
    float speedMultiply = 1;
    bool isPlayAnimation = true;
};

/// Changes a view a little each frame.
class CharacterStepTask : public DomainTask<CharacterErrorCode, LogSection::Character, ViewTask> {
public:
    using Inject = Deps<IEngineTimeManager, IApplicationManager, ICoroutineRunner>;
    CharacterStepTask(IEngineTimeManager& timeManager, IApplicationManager& applicationManager,
                      ICoroutineRunner& coroutineRunner)
        : DomainTask(applicationManager, coroutineRunner), _timeManager(timeManager) {}

protected:
    void DoInterrupt() override { StopCoroutine(_routine); }

    IEngineTimeManager& _timeManager;
    Ref<IIsoCharacterView> _view;
    RoutineHandle _routine;
};

/// It aims at the midpoints between the nodes, and so cuts the path's corners.
class CharacterMoveTask final : public CharacterStepTask {
public:
    static constexpr float MIN_CHANGE_POINT_DISTANCE = 0.1f;
    static constexpr float MIN_FINAL_POINT_DISTANCE = 0.05f;
    /// Frames, after which the character is put on its waypoint.
    static constexpr int MAX_ITERATIONS = 15000;

    using CharacterStepTask::CharacterStepTask;

    /// The path begins with the node on which the character stands. A `toPosition` of (0, 0) means its last node.
    void Setup(Ref<IIsoCharacterView> view, std::vector<PathNodeData> path, Ref<IIsoWorld> isoWorld,
               Ref<IIsoNavigationComponent> navigation, Vec2 toPosition, Gait gait);

private:
    void DoExecuteIfSetup() override;
    void DoInterrupt() override;
    std::string GetTracePrefix() const override;

    Routine Move();
    bool hasTarget() const { return _toPosition != Vec2(0); }
    Vec2 NextPosition();
    void TakeNextWaypoint();
    float distanceToWaypoint() const { return glm::distance(_waypoint, Vec2(_view->isoPosition())); }
    void Step();
    void EndWalkAnimation();

    std::deque<PathNodeData> _path;
    Ref<IIsoWorld> _isoWorld;
    Ref<IIsoNavigationComponent> _navigation;
    Vec2 _toPosition{0};
    Gait _gait;
    bool _is3D = false;
    Vec2 _waypoint{0};
};

/// A 2D view turns at once.
class CharacterRotateTask final : public CharacterStepTask {
public:
    /// Frames, after which the turn is completed at once.
    static constexpr int MAXIMUM_COUNTER_VALUE = 300;

    using CharacterStepTask::CharacterStepTask;

    void Setup(Ref<IIsoCharacterView> view, const Quat& toRotation);

private:
    void DoExecuteIfSetup() override;
    Routine Turn();

    Quat _toRotation{1, 0, 0, 0};
};

/// Succeeds also where the character has no view.
class CharacterAnimTask : public CharacterViewTask {
public:
    using Inject = Deps<ISceneViewController>;
    explicit CharacterAnimTask(ISceneViewController& sceneViewController) : _sceneViewController(sceneViewController) {}

    void Setup(Ref<ICharacter> character);

private:
    virtual void Animate(IIsoCharacterView& view) = 0;
    void DoExecuteIfSetup() final;

    ISceneViewController& _sceneViewController;
    Ref<ICharacter> _character;
};

class CharacterApplyAnimTask final : public CharacterAnimTask {
public:
    using CharacterAnimTask::CharacterAnimTask;

    void Setup(Ref<ICharacter> character, Ref<IEntityAnimation> animation);

private:
    void Animate(IIsoCharacterView& view) override { view.AnimationStart(_animation); }

    Ref<IEntityAnimation> _animation;
};

class CharacterResetAnimTask final : public CharacterAnimTask {
public:
    using CharacterAnimTask::CharacterAnimTask;

private:
    void Animate(IIsoCharacterView& view) override { view.AnimationReset(); }
};

}  // namespace calverin
