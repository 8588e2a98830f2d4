// Lists and families of the catalogue's entries.
#pragma once

#include <vector>

#include "localization/localized_string.h"
#include "match3/model/level/booster_type.h"

namespace calverin {

class LangUtil {
public:
    LangUtil() = delete;

    static std::vector<LocalizedString> preloaderHints();
    static std::vector<LocalizedString> preloaderIntro();
    static std::vector<LocalizedString> preloaderIntro2();
    /// What the player's character may say to an object that has no available action; each speech is a list of lines.
    static std::vector<std::vector<LocalizedString>> interactiveNotAvailableSpeeches();

    static const LocalizedString& GetBoosterName(BoosterType type);
    static const LocalizedString& GetBoosterDesc(BoosterType type);
};

}  // namespace calverin
