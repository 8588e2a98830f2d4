/*
 * Holds a story's characters in the order they were added and finds them by linear search.
 * `AddCharacter` looks each newcomer up through `GetCharacter`, which keeps uids unique.
 */
#include "story/script/character/character.h"

#include <algorithm>

#include "base/format.h"

namespace calverin {

std::string Character::ToString() const {
    return Concat("Character{uid=", _uid, ", localizedName=", _localizedName,
                  ", isPlayerCharacter=", _isPlayerCharacter, "}");
}

// Clears the uid too, so a disposed character that is still listed no longer matches any lookup.
void Character::DoManagedDispose() {
    _uid.clear();
    _localizedName.clear();
    _isPlayerCharacter = false;
}

// The first flagged character wins; null if none is flagged.
Ref<ICharacter> Characters::playerCharacter() const {
    const auto found = std::find_if(_characters.begin(), _characters.end(),
                                    [](const Ref<ICharacter>& character) { return character->isPlayerCharacter(); });
    return found != _characters.end() ? *found : nullptr;
}

void Characters::AddCharacter(Ref<ICharacter> character) {
    const std::string& uid = Require(character, "character")->uid();
    if (uid.empty()) {
        throw ArgumentException("Character uid is null or empty", "character");
    }
    const Ref<ICharacter> namesake = GetCharacter(uid);
    if (!namesake) {
        _characters.push_back(std::move(character));
    } else if (namesake != character) {
        // Adding the same object again is silently accepted. Only a different object with a uid
        // already in use is refused, and the list stays unchanged.
        throw ArgumentException("Character with uid <" + uid + "> already exist", "character");
    }
}

Ref<ICharacter> Characters::GetCharacter(std::string_view uid) const {
    // An empty uid is an error of the caller, while an unknown one simply gives null.
    RequireNotEmpty(uid, "uid");
    const auto found = std::find_if(_characters.begin(), _characters.end(),
                                    [uid](const Ref<ICharacter>& character) { return character->uid() == uid; });
    return found != _characters.end() ? *found : nullptr;
}

std::string Characters::ToString() const {
    return Concat("Characters{calverin=", calverin(), ", ruvora=", ruvora(), ", count=", count(), "}");
}

}  // namespace calverin
