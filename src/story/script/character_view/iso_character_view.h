// Finds a character on a location: the scene knows the view by the character's uid.
#pragma once

#include <string_view>

#include "presentation/views/iso/iso_character_view.h"

namespace calverin {

class ISceneView;

/// Empty without a scene view, too.
Ref<IIsoCharacterView> FindCharacterView(const Ref<ISceneView>& sceneView, std::string_view characterUid);

/// Whether the story holds the character in its place and pose.
bool IsCharacterLocked(const Ref<ISceneView>& sceneView, std::string_view characterUid);

}  // namespace calverin
