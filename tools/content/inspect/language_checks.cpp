#include "content/inspect/language_checks.h"

#include <fmt/format.h>

#include "base/text.h"
#include "localization/lang.h"

namespace calverin::content {
namespace {

void CheckTranslationsOf(Inspection& inspection, const std::string& file, const TextTable& texts) {
    for (const auto& [key, text] : texts) {
        for (const std::string_view language : kLanguageCodes) {
            if (inspection.Covers(text.origin) && !inspection.catalogue().TextsOf(file, language).contains(key)) {
                inspection.Report(text.origin, fmt::format("{} has no text in \"{}\"", key, language));
            }
        }
    }
}

}  // namespace

void CheckTranslations(Inspection& inspection) {
    for (const auto& [file, languages] : inspection.catalogue().texts) {
        for (const auto& [language, texts] : languages) {
            CheckTranslationsOf(inspection, file, texts);
        }
    }
}

void CheckTextsOfCode(Inspection& inspection) {
    const Location where{"texts"};
    if (!inspection.Covers(where)) {
        return;
    }
    const TextTable& texts = inspection.catalogue().TextsOf(kMainTexts, kLanguageCodes[0]);
    std::vector<std::string_view> missing;
    for (const LocalizedString* text : Lang::All()) {
        if (!texts.contains(text->key())) {
            missing.push_back(text->key());
        }
    }
    if (!missing.empty()) {
        inspection.Report(where, fmt::format("the game shows keys that have no text: {}", fmt::join(missing, " ")));
    }
}

void CheckLocalizedAssets(Inspection& inspection) {
    inspection.ForEach("", [&](const SourceAsset& asset) {
        for (const std::string_view own : kLanguageCodes) {
            for (const std::string_view other : kLanguageCodes) {
                const std::string twin = ReplaceAll(asset.path, fmt::format("_{}.", own), fmt::format("_{}.", other));
                if (asset.kind != AssetKind::File && !inspection.catalogue().Find(twin)) {
                    inspection.Report(asset.origin, fmt::format("{} is missing", twin));
                }
            }
        }
    });
}

}  // namespace calverin::content
