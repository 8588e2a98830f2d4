/*
 * Turns the two uids noted during the pass into a location and a character through their
 * controllers, and gives null for whichever note is still empty.
 */
#include "story/script/replay/prepare_location_api.h"

#include "story/chapter/location_controller.h"
#include "story/script/character/character_controller.h"

namespace calverin {

Ref<ILocation> EmbeddedScriptPrepareLocationApi::currentLocation() const {
    return _locationUid.empty() ? nullptr : _locationController.GetLocation(_locationUid);
}

Ref<ICharacter> EmbeddedScriptPrepareLocationApi::playerCharacter() const {
    return _playerCharacterId.empty() ? nullptr : _characterController.GetCharacter(_playerCharacterId);
}

}  // namespace calverin
