/*
 * Packs the arguments of each request into a task and leaves the walking to it. Tasks for a point,
 * an object or an animation get just the character and their target, so they can be created
 * without a scene. Tasks for given positions or a ready path get the navigation grid of the scene
 * that is current at creation, which `RequireNavigation` fetches and checks. Create those two
 * kinds only while their scene is shown.
 */
#include "story/script/character_view/character_view_task_factory_impl.h"

#include "presentation/scene/location/scene_view.h"
#include "story/scene/scene_view_controller.h"
#include "story/script/character_view/character_walk_tasks.h"

namespace calverin {

Ref<ITask> CharacterViewTaskFactory::CreateRotation(Ref<IIsoCharacterView> view, const Quat& toRotation) {
    return Create<CharacterRotateTask>(std::move(view), toRotation);
}

Ref<ITask> CharacterViewTaskFactory::CreateWalkToPoint(Ref<ICharacter> character, std::string pointUid,
                                                       Ref<IEntityAnimation> animation, float speedMultiply,
                                                       bool isPlayAnimation) {
    // `Gait` carries the animation, the speed factor and the switch for playing as one value, in
    // that order.
    return Create<CharacterWalkToPointTask>(std::move(character), std::move(pointUid),
                                            Gait{std::move(animation), speedMultiply, isPlayAnimation});
}

Ref<ITask> CharacterViewTaskFactory::CreateWalkToObject(Ref<ICharacter> character, std::string viewName,
                                                        Ref<IEntityAnimation> animation, float speedMultiply,
                                                        bool isPlayAnimation) {
    return Create<CharacterWalkToObjectTask>(std::move(character), std::move(viewName),
                                             Gait{std::move(animation), speedMultiply, isPlayAnimation});
}

Ref<ITask> CharacterViewTaskFactory::CreateApplyAnim(Ref<ICharacter> character, Ref<IEntityAnimation> animation) {
    return Create<CharacterApplyAnimTask>(std::move(character), std::move(animation));
}

Ref<ITask> CharacterViewTaskFactory::CreateResetAnim(Ref<ICharacter> character) {
    return Create<CharacterResetAnimTask>(std::move(character));
}

// The grid is taken from the scene now and stays with the task, even if another scene is current
// by the time it runs. The world is not handed over, yet a scene without one is refused here too.
Ref<ITask> CharacterViewTaskFactory::CreateCharacterWalkToPosition(std::vector<Vec3> positions,
                                                                   Ref<IIsoCharacterView> view,
                                                                   Ref<IEntityAnimation> animation, float speedMultiply,
                                                                   bool isPlayAnimation, bool weakAvoidCharacters) {
    return Create<CharacterWalkToPositionTask>(RequireNavigation(), std::move(positions), std::move(view),
                                               Gait{std::move(animation), speedMultiply, isPlayAnimation},
                                               weakAvoidCharacters);
}

Ref<ITask> CharacterViewTaskFactory::CreateCharacterMove(std::vector<PathNodeData> path, Ref<IIsoCharacterView> view,
                                                         Vec2 toPosition, Ref<IEntityAnimation> animation,
                                                         float speedMultiply, bool isPlayAnimation) {
    // Checked first, so a missing view is reported as such even when there is no scene either.
    Require(view, "view");
    // Needs its own statement ahead of the call below. That call dereferences the scene view to
    // get the world, and C++ does not fix the order in which arguments are evaluated, so the check
    // could otherwise come too late.
    Ref<IIsoNavigationComponent> navigation = RequireNavigation();
    return Create<CharacterMoveTask>(std::move(view), std::move(path), _sceneViewController.view()->world(),
                                     std::move(navigation), toPosition,
                                     Gait{std::move(animation), speedMultiply, isPlayAnimation});
}

Ref<IIsoNavigationComponent> CharacterViewTaskFactory::RequireNavigation() const {
    const Ref<ISceneView>& sceneView = _sceneViewController.view();
    // No scene and a scene without a grid end in the same exception. Past that check the scene
    // view is known to exist, which lets the next one dereference it.
    Ref<IIsoNavigationComponent> navigation = sceneView ? FindNavigation(*sceneView) : nullptr;
    if (!navigation) {
        throw InvalidOperationException(kNoNavigationDescription);
    }
    // The world is not returned, but `CreateCharacterMove` reads it from the scene straight after
    // this call and relies on this check.
    if (!sceneView->world()) {
        throw InvalidOperationException("Iso world component not found.");
    }
    return navigation;
}

}  // namespace calverin
