/*
 * Builds characters and empty casts, with the checks on uid and name in one overload that the
 * other goes through.
 */
#include "story/script/character/character_factory.h"

#include "localization/localization_manager.h"
#include "story/script/character/character.h"
#include "story/script/character/character_data.h"

namespace calverin {

Ref<ICharacter> CharacterFactory::CreateCharacter(std::string uid, std::string localizedName) {
    // Checked through a view, which leaves `uid` intact for the move below.
    RequireNotEmpty<std::string_view>(uid, "uid");
    return Make<Character>(std::move(uid), RequireNotEmpty(std::move(localizedName), "localizedName"));
}

Ref<ICharacter> CharacterFactory::CreateCharacter(const CharacterData& data) {
    return CreateCharacter(data.uid, _localizationManager.GetString(data.localizedNameKey));
}

Ref<ICharacters> CharacterFactory::CreateCharacters() {
    return Make<Characters>();
}

}  // namespace calverin
