/*
 * Converts between densities and the marks in names, and picks a density from a screen's dpi.
 * Reading or removing a mark goes through FindMark, which wants digits after "@x", while the two
 * yes-or-no questions about names are plain substring searches. The number in a mark is the enum
 * member's own number, so reordering the enum would change the names that are looked for.
 */
#include "resources/resource_variant.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"

namespace calverin::ResourceVariantHelper {
namespace {

constexpr std::string_view kMarkPrefix = "@x";

/// The first "@x" that digits follow, with those digits; empty when there is none.
std::string_view FindMark(std::string_view text) {
    // An "@x" without digits is skipped and the search goes on behind it: "a@xb@x2" gives "@x2".
    for (std::size_t at = text.find(kMarkPrefix); at != text.npos; at = text.find(kMarkPrefix, at + 1)) {
        const std::size_t digits = at + kMarkPrefix.size();
        // When the digits reach the end of the text, the search returns npos, which min turns into
        // the text's length.
        const std::size_t end = std::min(text.find_first_not_of("0123456789", digits), text.size());
        if (end > digits) {
            return text.substr(at, end - at);
        }
    }
    return {};
}

}  // namespace

std::string GetSuffixByVariant(ResourceVariant variant) {
    if (!IsDefined(variant)) {
        throw ArgumentException(Concat("Variant ", variant, " unknown"), "variant");
    }
    return variant == ResourceVariant::None ? "" : Concat(kMarkPrefix, ToNumber(variant));
}

std::vector<std::string> GetVariantSuffixes() {
    using enum ResourceVariant;
    return {GetSuffixByVariant(X1), GetSuffixByVariant(X2), GetSuffixByVariant(X3)};
}

float GetScale(ResourceVariant variant) {
    // `None` gets 1 just as X3 does, so images without a density are not scaled.
    return variant == ResourceVariant::X1 ? 0.33f : variant == ResourceVariant::X2 ? 0.66f : 1;
}

// Looser than FindMark, as no digits are needed: "icon@xl" counts here although it yields no mark.
bool IsVariantName(std::string_view name) {
    return name.find(kMarkPrefix) != name.npos;
}

bool IsNameWithVariant(std::string_view name, ResourceVariant variant) {
    return name.find(GetSuffixByVariant(variant)) != name.npos;
}

std::string GetBundleVariantByFileName(std::string_view fileName) {
    return std::string(FindMark(fileName));
}

ResourceVariant GetVariantByFileName(std::string_view fileName) {
    const std::string_view mark = FindMark(fileName);
    return GetValueByEqualInt(mark.empty() ? 0 : ParseNumber<int>(mark.substr(kMarkPrefix.size())).value_or(0));
}

std::string RemoveVariant(std::string_view text) {
    std::string result;
    for (std::string_view mark = FindMark(text); !mark.empty(); mark = FindMark(text)) {
        // The mark is a view into `text`, so the distance between the two pointers is its
        // position.
        const auto before = static_cast<std::size_t>(mark.data() - text.data());
        result += text.substr(0, before);
        text.remove_prefix(before + mark.size());
    }
    return result.append(text);
}

ResourceVariant GetResourceVariantByDpi(float dpi) {
    // The limits belong to the larger density: 320 gives X3, 240 gives X2 and 239 gives X1.
    return dpi >= 320 ? ResourceVariant::X3 : dpi >= 240 ? ResourceVariant::X2 : ResourceVariant::X1;
}

ResourceVariant GetValueByEqualInt(int value) {
    const auto variant = static_cast<ResourceVariant>(value);
    return IsDefined(variant) ? variant : ResourceVariant::None;
}

ResourceVariant Downgrade(ResourceVariant variant) {
    if (variant == ResourceVariant::None) {
        ThrowInvalidEnum("variant", variant);
    }
    // X1 stays X1, as nothing smaller exists.
    return variant == ResourceVariant::X3 ? ResourceVariant::X2 : ResourceVariant::X1;
}

}  // namespace calverin::ResourceVariantHelper
