/*
 * Supplies the steps that stock the pool with the tasks and animations of the board, each step
 * filling one class with a fixed number of objects. GetExecutor builds the whole list up front
 * through Filling; building it makes no pooled object, as that happens when a step is called.
 */
#include "core/feature/auxiliary_tasks.h"
#include "match3/view/animation/core/customizable_animation.h"
#include "match3/view/animation/core/destroy_animation.h"
#include "match3/view/animation/moves/element_fall.h"
#include "match3/view/animation/systems/playback.h"
#include "match3/view/effects/animations/accumulative_bonus_animations.h"
#include "match3/view/effects/animations/combo_animations.h"
#include "match3/view/effects/animations/goal_flights.h"
#include "match3/view/factories/set_sorting_layer_task.h"
#include "match3/view/preparation/preparation_tasks.h"
#include "match3/view/sound/sound_tasks.h"
#include "presentation/animation/basic_animations.h"

namespace calverin {

// The class is fixed at compile time and only the count is captured, so steps for different
// classes share the one Action type. A step also holds a bare `this`, so it must not be called
// once the task is gone.
template <class T>
Action GameplayFillAutoPoolablePoolTask::Filling(int count) {
    return [this, count] { _pool.Fill<T>(count); };
}

std::vector<Action> GameplayFillAutoPoolablePoolTask::GetExecutor() {
    return {
        Filling<TweenAnimation>(400),
        Filling<GameplayCustomizableAnimation>(400),
        Filling<LightningFadeAnimation>(10),
        Filling<LightningFlyAnimation>(10),
        Filling<GoalElementCollectAnimation>(30),
        Filling<RainbowActivationChargeAnimation>(10),
        Filling<DestroyAnimation>(50),
        Filling<SetSortingLayerTask>(10),
        Filling<SetViewActiveAnimation>(40),
        Filling<ElementFallAnimation>(108),
        Filling<ElementFallFadeAnimation>(108),
        Filling<SequenceAnimation>(200),
        Filling<ParallelAnimation>(100),
        Filling<ManualCompleteTask>(1),
        Filling<WaitForEventAnimation>(20),
        Filling<WaitForMomentAnimation>(350),
        Filling<PlayAnimationTask>(250),
        Filling<GameplayPlaySoundEffectTask>(40),
        Filling<GameplayStartSoundEffectTask>(10),
    };
}

}  // namespace calverin
