/*
 * Looks up a character in a scene view by uid and answers with nothing, or with "not locked", when
 * there is no scene view.
 */
#include "story/script/character_view/iso_character_view.h"

#include "presentation/scene/location/interactive_component.h"
#include "presentation/scene/location/scene_view.h"

namespace calverin {

Ref<IIsoCharacterView> FindCharacterView(const Ref<ISceneView>& sceneView, std::string_view characterUid) {
    return sceneView ? sceneView->GetView<IIsoCharacterView>(characterUid) : nullptr;
}

bool IsCharacterLocked(const Ref<ISceneView>& sceneView, std::string_view characterUid) {
    if (!sceneView || characterUid.empty()) {
        return false;
    }
    const auto lockable = sceneView->GetEntityBehaviour<ILockableInteractiveComponent>(characterUid);
    // A character whose entity has no lockable component counts as free.
    return lockable && lockable->isLocked();
}

}  // namespace calverin
