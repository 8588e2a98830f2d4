// The languages that the game speaks, their regions, and the locale that pairs them.
#pragma once

#include <string>
#include <string_view>

#include "base/enum.h"

namespace calverin {

// A language and the region with the same number belong together.
NAMED_ENUM(Language, None, Ru, En);
NAMED_ENUM(LocaleRegion, None, Ru, Us);

struct ApplicationLanguage {
    static constexpr Language kBaseLanguage = Language::Ru;
    /// For a device whose language the game does not speak.
    static constexpr Language kDefault = Language::En;
};

/// "ru", "en"; empty for `None`.
std::string GetCode(Language language);
/// "RU", "US"; empty for `None`.
std::string GetCode(LocaleRegion region);

/// By the exact code, which must not be empty; `None` for an unknown one.
Language GetLanguage(std::string_view code);
LocaleRegion GetRegion(std::string_view code);
LocaleRegion GetRegion(Language language);

/// "ru-RU", "en-US"; empty for the language `None`.
std::string GetLocale(Language language);
std::string GetLocale(Language language, LocaleRegion region);

/// Throws unless the text is two letters, a hyphen and two letters.
void ValidateLocale(std::string_view locale);
Language GetLanguageByLocale(std::string_view locale);
LocaleRegion GetRegionByLocale(std::string_view locale);

class Locale {
public:
    /// With the language's own region. Both constructors refuse `None`.
    explicit Locale(Language language);
    Locale(Language language, LocaleRegion region);

    Language language() const { return _language; }
    LocaleRegion region() const { return _region; }
    std::string locale() const { return GetLocale(_language, _region); }

    std::string ToString() const;
    bool operator==(const Locale&) const = default;

private:
    Language _language;
    LocaleRegion _region;
};

}  // namespace calverin
