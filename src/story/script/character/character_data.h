// A member of a chapter's cast, as the chapter script declares it.
#pragma once

#include <string>

namespace calverin {

struct CharacterData {
    std::string uid;
    std::string localizedNameKey;

    std::string ToString() const { return "CharacterData{uid=" + uid + ", localizedNameKey=" + localizedNameKey + "}"; }
};

}  // namespace calverin
