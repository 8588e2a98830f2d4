// The factory of the tasks that walk, turn and animate the characters' views.
#pragma once

#include "core/feature/factory.h"
#include "story/script/character_view/character_view_task_factory.h"

namespace calverin {

class IIsoNavigationComponent;
class ISceneViewController;

// Being both the factory and its interface's implementation, it can be bound under
// `ICharacterRotationFactory` as well, because `ICharacterViewTaskFactory` extends that.
class CharacterViewTaskFactory final : public FactoryByDependencyInjection, public ICharacterViewTaskFactory {
public:
    using Inject = Deps<IDependencyInjection, ISceneViewController>;
    // The parameters stand in the same order as the types in `Inject`; keep the two lists in step.
    // The injection goes to the base class, whose `Create` makes the tasks.
    CharacterViewTaskFactory(IDependencyInjection& dependencyInjection, ISceneViewController& sceneViewController)
        : FactoryByDependencyInjection(dependencyInjection), _sceneViewController(sceneViewController) {}

    // Takes the view itself, so unlike the methods that take a character it involves no search for
    // one.
    Ref<ITask> CreateRotation(Ref<IIsoCharacterView> view, const Quat& toRotation) override;
    Ref<ITask> CreateWalkToPoint(Ref<ICharacter> character, std::string pointUid, Ref<IEntityAnimation> animation,
                                 float speedMultiply, bool isPlayAnimation) override;
    Ref<ITask> CreateWalkToObject(Ref<ICharacter> character, std::string viewName, Ref<IEntityAnimation> animation,
                                  float speedMultiply, bool isPlayAnimation) override;
    Ref<ITask> CreateApplyAnim(Ref<ICharacter> character, Ref<IEntityAnimation> animation) override;
    Ref<ITask> CreateResetAnim(Ref<ICharacter> character) override;
    Ref<ITask> CreateCharacterWalkToPosition(std::vector<Vec3> positions, Ref<IIsoCharacterView> view,
                                             Ref<IEntityAnimation> animation, float speedMultiply, bool isPlayAnimation,
                                             bool weakAvoidCharacters) override;
    Ref<ITask> CreateCharacterMove(std::vector<PathNodeData> path, Ref<IIsoCharacterView> view, Vec2 toPosition,
                                   Ref<IEntityAnimation> animation, float speedMultiply, bool isPlayAnimation) override;

private:
    /// Throws unless the current scene can be walked in.
    Ref<IIsoNavigationComponent> RequireNavigation() const;

    // The controller is kept rather than a scene, so each call works with the scene that is
    // current at that moment. It is not owned and must outlive the factory.
    ISceneViewController& _sceneViewController;
};

}  // namespace calverin
