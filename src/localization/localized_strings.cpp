/*
 * Stores the texts of one group by key, with every lookup and change going through GetString or
 * SetString, which refuse an empty key.
 */
#include "localization/localized_strings.h"

#include "base/format.h"

namespace calverin {

LocalizedStrings::LocalizedStrings(Locale locale, std::string groupName)
    : _locale(locale), _groupName(std::move(groupName)) {}

const std::string* LocalizedStrings::GetString(std::string_view key) const {
    // The pointer goes into the map's node: adding other keys leaves it valid, while SetString on
    // this key changes the text behind it.
    const auto found = _strings.find(RequireNotEmpty(key, "key"));
    return found == _strings.end() ? nullptr : &found->second;
}

void LocalizedStrings::AddString(std::string_view key, std::string value) {
    if (HasString(key)) {
        throw ArgumentException(Concat("Key <", key, "> already exist"), "key");
    }
    SetString(key, std::move(value));
}

void LocalizedStrings::SetString(std::string_view key, std::string value) {
    _strings.insert_or_assign(std::string(RequireNotEmpty(key, "key")), std::move(value));
}

std::string LocalizedStrings::ToString() const {
    return Concat("LocalizedStrings{locale=", _locale, ", groupName=", _groupName, ", isEmpty=", isEmpty(), "}");
}

}  // namespace calverin
