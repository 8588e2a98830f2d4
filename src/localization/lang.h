// The catalogue of the texts that the game's own code shows: `Lang::errorTitle` is the text of the key "error_title".
// Story and content texts carry their keys in their data and are not listed here.
#pragma once

#include <span>

#include "localization/localized_string.h"

namespace calverin {

class Lang {
public:
    Lang() = delete;

#define TEXT_KEY(member, key) static const LocalizedString member;
#include "localization/text_keys.inc"
#undef TEXT_KEY

    /// Every entry, in the order of the table.
    static std::span<const LocalizedString* const> All();
};

}  // namespace calverin
