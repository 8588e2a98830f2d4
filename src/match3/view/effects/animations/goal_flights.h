// The flights of collected elements to their goal on the game panel.
#pragma once

#include "match3/model/position.h"
#include "match3/view/effects/animations/board_effect.h"
#include "resources/sound_effect.h"
#include "support/direction.h"

namespace calverin {

class IUIGoalRenderer;

struct GoalFlight {
    Ref<SceneObject> uiAnimationContainer;
    Ref<IUIGoalRenderer> goalView;
    Ref<SceneObject> elementView;
    SoundEffect soundEffect = SoundEffect::None;
};

/// On arrival it hides the element, and has the goal count it.
class BaseGoalElementCollectAnimation : public BoardEffect {
public:
    using BoardEffect::BoardEffect;

    void Setup(GoalFlight flight);

protected:
    virtual Ref<IAnimation> CreateGoalCollectAnimation(const View& element, const Vec3& target) = 0;

private:
    void DoExecuteIfSetup() final;
    void DoManagedDispose() final;
    void OnArrived();

    GoalFlight _flight;
};

class GoalElementCollectAnimation final : public BaseGoalElementCollectAnimation {
public:
    using BaseGoalElementCollectAnimation::BaseGoalElementCollectAnimation;

private:
    Ref<IAnimation> CreateGoalCollectAnimation(const View& element, const Vec3& target) override;
};

/// The statuette frees itself first, and then shrinks to the size of the goal's icon on its way.
class StatuetteCollectAnimation final : public BaseGoalElementCollectAnimation {
public:
    using BaseGoalElementCollectAnimation::BaseGoalElementCollectAnimation;

    /// `size` is in cells, and `direction` is where the head points.
    void Setup(GoalFlight flight, Position size, Direction2D direction);

private:
    Ref<IAnimation> CreateGoalCollectAnimation(const View& element, const Vec3& target) override;
    bool isLying() const { return _direction == Direction2D::Left || _direction == Direction2D::Right; }
    std::string GetDestroyAnimationName() const;

    Position _size;
    Direction2D _direction = Direction2D::None;
};

}  // namespace calverin
