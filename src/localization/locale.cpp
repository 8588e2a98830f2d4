/*
 * Turns languages and regions into codes and back, and builds and takes apart locale texts such as
 * "en-US". Reading back is a search through the enum that compares the codes `GetCode` gives, so
 * both directions follow the enum's names. Texts from outside pass `ValidateLocale` before they
 * are cut up.
 */
#include "localization/locale.h"

#include "base/format.h"
#include "base/text.h"

namespace calverin {
namespace {

template <class E>
E FindByLocaleCode(std::string_view code) {
    for (const E value : EnumValues<E>()) {
        if (GetCode(value) == code) {
            return value;
        }
    }
    // The comparison heeds case: "EN" is no language code, though "en" is.
    return E::None;
}

// Tests the ASCII ranges itself, as `std::isalpha` depends on the C locale and is undefined for
// negative chars.
bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

std::string GetCode(Language language) {
    return language == Language::None ? "" : ToLower(EnumName(language));
}

std::string GetCode(LocaleRegion region) {
    return region == LocaleRegion::None ? "" : ToUpper(EnumName(region));
}

Language GetLanguage(std::string_view code) {
    return FindByLocaleCode<Language>(RequireNotEmpty(code, "lang"));
}

LocaleRegion GetRegion(std::string_view code) {
    return FindByLocaleCode<LocaleRegion>(RequireNotEmpty(code, "code"));
}

// Relies on both enums keeping the same order: `En` is 2 and so is `Us`. `None` gives `None`.
LocaleRegion GetRegion(Language language) {
    return static_cast<LocaleRegion>(language);
}

std::string GetLocale(Language language) {
    // `None` is settled first, as its region is `None` too, which the other overload refuses.
    return language == Language::None ? "" : GetLocale(language, GetRegion(language));
}

std::string GetLocale(Language language, LocaleRegion region) {
    if (region == LocaleRegion::None) {
        ThrowInvalidEnum("region", region);
    }
    return language == Language::None ? "" : GetCode(language) + "-" + GetCode(region);
}

void ValidateLocale(std::string_view locale) {
    RequireNotEmpty(locale, "locale");
    // The size is tested before `locale[2]` is read. With a hyphen in the middle of five
    // characters, four letters must fill all other places: "en-US" and "EN-us" pass, "en-U1" has
    // only three.
    if (locale.size() != 5 || locale[2] != '-' || std::count_if(locale.begin(), locale.end(), IsAsciiLetter) != 4) {
        throw ArgumentException(
            Concat("An unexpected locale format `", locale, "`. language-REGION format is required!"));
    }
}

Language GetLanguageByLocale(std::string_view locale) {
    ValidateLocale(locale);
    // Either case is accepted, so "EN-us" gives `En`; a well-formed but unknown "fr-FR" gives
    // `None`.
    return GetLanguage(ToLower(locale.substr(0, 2)));
}

LocaleRegion GetRegionByLocale(std::string_view locale) {
    ValidateLocale(locale);
    return GetRegion(ToUpper(locale.substr(3)));
}

Locale::Locale(Language language) : Locale(language, GetRegion(language)) {}

// With `None` refused here, `locale()` never meets the exception that `GetLocale` throws for a
// region of `None`.
Locale::Locale(Language language, LocaleRegion region) : _language(language), _region(region) {
    if (language == Language::None) {
        ThrowInvalidEnum("language", language);
    }
    if (region == LocaleRegion::None) {
        ThrowInvalidEnum("region", region);
    }
}

std::string Locale::ToString() const {
    return Concat("Locale{language=", _language, ", region=", _region, ", locale=", locale(), "}");
}

}  // namespace calverin
