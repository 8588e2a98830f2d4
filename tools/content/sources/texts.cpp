/*
 * Sorts source files of texts by output file and language, then merges them into one asset for
 * each pair. A source's path gives both the language and the output name, and its lines are
 * checked one at a time. An accepted line goes two ways: into the catalogue's table of keys and
 * into the asset's bytes. A faulty line is reported and left out, and reading goes on. Assets
 * reach the catalogue only after the last source is read, since a later source may still add to
 * them.
 */
#include "content/sources/texts.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "base/text.h"
#include "localization/localization_parser.h"

namespace calverin::content {
namespace {

// Takes an unsigned char because std::isdigit is undefined for negative values, which a plain char
// of a UTF-8 byte may have.
bool IsDigit(unsigned char character) {
    return std::isdigit(character);
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// All but the tab, which a text may hold.
bool IsControl(char character) {
    // Without the cast, bytes above 0x7F would be negative where char is signed, and Cyrillic text
    // would count as control characters.
    return (static_cast<unsigned char>(character) < ' ' && character != '\t') || character == '\x7F';
}

bool IsTextKey(std::string_view key) {
    const auto isAllowed = [](unsigned char character) { return std::isalnum(character) || character == '_'; };
    return !key.empty() && !IsDigit(key[0]) && std::all_of(key.begin(), key.end(), isAllowed);
}

/// "s01c02", with or without a suffix.
bool IsChapterFolder(std::string_view name) {
    // The length is tested first, so the indexing stays in range: "s01c02_x" passes, "s1c2" does
    // not.
    return name.size() >= 6 && name[0] == 's' && IsDigit(name[1]) && IsDigit(name[2]) && name[3] == 'c' &&
           IsDigit(name[4]) && IsDigit(name[5]);
}

/// The path in the pack, up to the language. A chapter's folder keeps its suffix and its files drop it.
std::string TextFileOf(const SourceFile& source) {
    const std::string& root = source.destination.root;
    // The second component of the path, so the path must have at least two.
    const std::string folder = *std::next(source.path.begin());
    if (!IsChapterFolder(folder) || source.destination.folder == root) {
        return kMainTexts;
    }
    // Two stems, as "origin.en.txt" gives "origin.en" and then "origin".
    const bool isOrigin = source.path.stem().stem() == "origin";
    return fmt::format("{}{}/{}{}", root, folder, folder.substr(0, 6), isOrigin ? "_origin" : "");
}

std::string ReadTextLines(const SourceFile& source, TextTable& keys, Problems& problems) {
    std::string lines;
    Location where{source.path};
    std::string_view text = source.text;
    // Some editors open a file of UTF-8 with its mark.
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    for (const std::string_view rawLine : Split(text, '\n')) {
        ++where.line;
        const std::string_view line = Trim(rawLine);
        if (line.empty() || line.starts_with('#') || line.starts_with("//")) {
            continue;
        }
        // Only the first "=" splits, so "a=b=c" is key "a" with text "b=c". With no "=", the key
        // is the whole line, which is caught below.
        const std::string key(line.substr(0, line.find('=')));
        if (!IsCleanText(line)) {
            problems.Add(where, "the line is not UTF-8, or holds a NUL");
        } else if (std::any_of(line.begin(), line.end(), IsControl)) {
            problems.Add(where, "the line holds a control character; a new line in a text is written \\n");
        } else if (key == line || !IsTextKey(key)) {
            problems.Add(where, "expected key=value, with a key of ASCII letters, digits and \"_\"");
        } else if (key.size() + 1 == line.size()) {
            problems.Add(where, fmt::format("the key {} has no text", key));
        } else if (key == kTextCountKey) {
            problems.Add(where, fmt::format("the key {} is the build's own, for the count of a file's texts", key));
        } else if (const auto [first, isNew] =
                       keys.emplace(key, SourceText{std::string(line.substr(key.size() + 1)), where});
                   !isNew) {
            problems.Add(where,
                         fmt::format("the key {} is already written at {}", key, first->second.origin.ToString()));
        } else {
            lines.append(line).append("\n");
        }
    }
    return lines;
}

}  // namespace

void JoinTexts(const std::vector<SourceFile>& sources, Catalogue& catalogue, Problems& problems) {
    std::map<std::string, SourceAsset> files;
    for (const SourceFile& source : sources) {
        const auto language = std::find_if(
            std::begin(kLanguageCodes), std::end(kLanguageCodes),
            [&](std::string_view code) { return source.path.string().ends_with(fmt::format(".{}.txt", code)); });
        if (language == std::end(kLanguageCodes)) {
            problems.Add({source.path}, "a file of texts is named <topic>.en.txt or <topic>.ru.txt");
            continue;
        }
        const std::string name = TextFileOf(source);
        // Sources with the same output file and language share this table, so a key repeated
        // across them is found too.
        const std::string lines = ReadTextLines(source, catalogue.texts[name][std::string(*language)], problems);
        const std::string path = fmt::format("{}_{}.txt", name, *language);
        // The first source creates the asset and stays its origin; later ones only append.
        files.try_emplace(path, SourceAsset{.path = path, .origin = {source.path}}).first->second.bytes += lines;
    }
    // Each accepted text is one line, so newlines count texts: three give 3, the count's own line
    // excluded.
    for (auto& [path, file] : files) {
        // Last, so that a file cut short anywhere lacks it or holds fewer texts than it says.
        file.bytes += fmt::format("{}={}\n", kTextCountKey, std::count(file.bytes.begin(), file.bytes.end(), '\n'));
        catalogue.Add(std::move(file), problems);
    }
}

}  // namespace calverin::content
