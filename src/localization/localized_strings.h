// A named group of texts in one locale: the content of one localisation file.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/object.h"
#include "localization/locale.h"

namespace calverin {

/// Every operation refuses an empty key.
class LocalizedStrings final : public virtual Object {
public:
    LocalizedStrings(Locale locale, std::string groupName);

    bool isEmpty() const { return _strings.empty(); }
    const Locale& locale() const { return _locale; }
    const std::string& groupName() const { return _groupName; }

    bool HasString(std::string_view key) const { return GetString(key) != nullptr; }
    /// Null when the group has no such key.
    const std::string* GetString(std::string_view key) const;

    /// Refuses a key that the group already has.
    void AddString(std::string_view key, std::string value);
    void SetString(std::string_view key, std::string value);

    std::string ToString() const override;

private:
    Locale _locale;
    std::string _groupName;
    std::map<std::string, std::string, std::less<>> _strings;
};

}  // namespace calverin
