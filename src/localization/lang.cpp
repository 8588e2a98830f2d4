/*
 * Expands one key list twice, into the texts' definitions and into the table behind All(), so the
 * two cannot drift apart.
 */
#include "localization/lang.h"

namespace calverin {

// constinit has each text ready before any dynamic initializer runs.
#define TEXT_KEY(member, key) constinit const LocalizedString Lang::member{LocalizedString::Literal{key}};
#include "localization/text_keys.inc"
#undef TEXT_KEY

std::span<const LocalizedString* const> Lang::All() {
    static constexpr const LocalizedString* entries[] = {
#define TEXT_KEY(member, key) &member,
#include "localization/text_keys.inc"
#undef TEXT_KEY
    };
    return entries;
}

}  // namespace calverin
