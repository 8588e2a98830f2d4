/*
 * Makes one factory class available under its full interface and under the narrower one for
 * rotations, and gives both view classes the names that the registry knows them by.
 */
#include "story/script/character_view/character_view_bindings.h"

#include "platform/scene/behaviour_registry.h"
#include "story/script/character_view/character_view_task_factory_impl.h"
#include "story/script/character_view/character_views.h"

namespace calverin {

void BindCharacterViews(IDependencyContrainer& container) {
    container.BindSingleton<ICharacterViewTaskFactory, CharacterViewTaskFactory>()
        .BindSingleton<ICharacterRotationFactory, CharacterViewTaskFactory>();
}

void RegisterCharacterViewBehaviours(BehaviourRegistry& registry) {
    registry.Add<IsoCharacter2DView>("IsoCharacter2DView");
    registry.Add<IsoCharacter3DView>("IsoCharacter3DView");
}

}  // namespace calverin
