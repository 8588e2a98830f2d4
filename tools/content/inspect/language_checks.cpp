/*
 * Compares the catalogue's text tables and assets across the languages in `kLanguageCodes`, the
 * first of which is the measure for placeholders. Texts are read from the catalogue's tables, by
 * file, language and key, and a fault is reported at the text or asset that shows it.
 * `PlaceholdersOf` does the parsing for the translation check and lets the game's own formatter
 * have the last word.
 */
#include "content/inspect/language_checks.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <optional>
#include <set>

#include "base/format.h"
#include "base/text.h"
#include "localization/lang.h"

namespace calverin::content {
namespace {

/// The numbers of the placeholders that the game fills in the text, or nothing when it would refuse the text.
std::optional<std::set<std::size_t>> PlaceholdersOf(std::string_view text) {
    std::set<std::size_t> numbers;
    for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
        // A doubled brace is a literal one. Stepping over its second half keeps "{{0}}" from
        // counting as placeholder 0.
        if (text.substr(open).starts_with("{{")) {
            ++open;
            continue;
        }
        // A brace that is never closed leaves `inside` empty, so that no text beyond it is taken
        // for a number.
        const std::size_t close = text.find('}', open);
        const std::string_view inside = text.substr(open + 1, close == text.npos ? 0 : close - open - 1);
        // Only what stands before a colon is the number: "{2:N0}" gives 2.
        const auto number = ParseNumber<std::size_t>(inside.substr(0, inside.find(':')));
        // The limit also bounds the list built below, to 100 entries at most.
        if (!number || *number > 99) {
            return std::nullopt;
        }
        numbers.insert(*number);
    }
    try {
        // A trial run with empty arguments, which finds what the scan above does not. The list
        // must reach the highest number: placeholders 0 and 2 need three entries.
        FormatList(text, std::vector<std::string>(numbers.empty() ? 0 : *numbers.rbegin() + 1));
    } catch (const FormatException&) {
        return std::nullopt;
    }
    return numbers;
}

// Numbers 0 and 2 read as "{0} {2}"; the outer braces come from the format and the inner ones from
// the separator.
std::string PlaceholderList(const std::set<std::size_t>& numbers) {
    return numbers.empty() ? "none" : fmt::format("{{{}}}", fmt::join(numbers, "} {"));
}

/// A translation fills the same placeholders as the first language does, so that one call serves all.
void CheckTranslationsOf(Inspection& inspection, const std::string& file, std::string_view language,
                         const TextTable& texts) {
    const TextTable& originals = inspection.catalogue().TextsOf(file, kLanguageCodes[0]);
    for (const auto& [key, text] : texts) {
        if (!inspection.Covers(text.origin)) {
            continue;
        }
        // Run for the texts of each language in turn, this also finds a key that the first
        // language lacks. The text's own language passes, since the key comes from its table.
        for (const std::string_view other : kLanguageCodes) {
            if (!inspection.catalogue().TextsOf(file, other).contains(key)) {
                inspection.Report(text.origin, fmt::format("{} has no text in \"{}\"", key, other));
            }
        }
        const auto placeholders = PlaceholdersOf(text.value);
        if (!placeholders) {
            inspection.Report(text.origin, fmt::format("{} has a placeholder that the game cannot fill", key));
            continue;
        }
        const auto original = originals.find(key);
        // Without a readable original there is nothing to compare with, so the comparison is left
        // out.
        const auto originalPlaceholders =
            original == originals.end() ? std::nullopt : PlaceholdersOf(original->second.value);
        // These are sets, so a translation may reorder or repeat placeholders: "{1} {0}" agrees
        // with "{0} {1} {0}".
        if (originalPlaceholders && *originalPlaceholders != *placeholders) {
            inspection.Report(text.origin,
                              fmt::format("{} fills {} in \"{}\" but {} in \"{}\"", key, PlaceholderList(*placeholders),
                                          language, PlaceholderList(*originalPlaceholders), kLanguageCodes[0]));
        }
    }
}

}  // namespace

void CheckTranslations(Inspection& inspection) {
    for (const auto& [file, languages] : inspection.catalogue().texts) {
        for (const auto& [language, texts] : languages) {
            CheckTranslationsOf(inspection, file, language, texts);
        }
    }
}

void CheckTextsOfCode(Inspection& inspection) {
    // A missing key has no source to point at, so all of them go into one report at the folder of
    // texts.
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

void CheckDashes(Inspection& inspection) {
    for (const auto& [file, languages] : inspection.catalogue().texts) {
        const auto russian = languages.find("ru");
        if (russian == languages.end()) {
            continue;
        }
        for (const auto& [key, text] : russian->second) {
            // A hyphen counts only with a space on both sides, so the minus in " -5" passes. A
            // no-break space is another character and does not match.
            const bool breaksBeforeDash = text.value.find(" \u2014") != text.value.npos ||
                                          text.value.find(" \u2013") != text.value.npos ||
                                          text.value.find(" - ") != text.value.npos;
            if (breaksBeforeDash && inspection.Covers(text.origin)) {
                inspection.Report(text.origin,
                                  fmt::format("{} has a dash after a plain space, where a line may start with it: "
                                              "put a no-break space before it",
                                              key));
            }
        }
    }
}

void CheckLocalizedAssets(Inspection& inspection) {
    inspection.ForEach("", [&](const SourceAsset& asset) {
        for (const std::string_view own : kLanguageCodes) {
            for (const std::string_view other : kLanguageCodes) {
                // For "logo_en.png" this asks for the same name with each other language. A path
                // without a language comes back unchanged and finds the asset itself, so it raises
                // no report.
                const std::string twin = ReplaceAll(asset.path, fmt::format("_{}.", own), fmt::format("_{}.", other));
                if (asset.kind != AssetKind::File && !inspection.catalogue().Find(twin)) {
                    inspection.Report(asset.origin, fmt::format("{} is missing", twin));
                }
            }
        }
    });
}

}  // namespace calverin::content
