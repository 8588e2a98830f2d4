/*
 * Compares the count that a name or description states with the counts that the game really gives.
 * `GrantsOf` collects these for a booster from the options, the product table and the prize
 * tables, and `StatedCount` reads the number or count word out of the text. `CheckCountIn` brings
 * the two together in each language and reports at the text. A text that states no count passes.
 */
#include "content/inspect/product_checks.h"

#include <fmt/format.h>

#include <optional>
#include <string_view>

#include "app/options/options_data.h"
#include "base/text.h"
#include "localization/lang_util.h"
#include "service/catalogue/catalogue.h"
#include "story/location/enigma/enigma_data.h"

namespace calverin::content {
namespace {

/// The words by which a name can state a count, in lower case. Only a whole word counts.
struct CountWord {
    std::string_view word;
    int count;
};

// Words are compared whole and exactly, so each inflected form needs an entry, in lower case like
// the text it is held against.
constexpr CountWord kCountWords[] = {
    {"one", 1},    {"single", 1}, {"two", 2},    {"pair", 2},    {"couple", 2},  {"double", 2},  {"three", 3},
    {"triple", 3}, {"trio", 3},   {"four", 4},   {"five", 5},    {"six", 6},     {"seven", 7},   {"eight", 8},
    {"nine", 9},   {"ten", 10},   {"dozen", 12}, {"один", 1},    {"одна", 1},    {"одно", 1},    {"два", 2},
    {"две", 2},    {"пара", 2},   {"пару", 2},   {"пары", 2},    {"парочка", 2}, {"двойной", 2}, {"двойная", 2},
    {"три", 3},    {"трое", 3},   {"тройка", 3}, {"тройной", 3}, {"тройная", 3}, {"четыре", 4},  {"пять", 5},
    {"шесть", 6},  {"семь", 7},   {"восемь", 8}, {"девять", 9},  {"десять", 10}, {"дюжина", 12},
};

// Digits, small Latin letters, accented Latin and Cyrillic. Plain capitals are not among them, so
// the text has to be in lower case first.
bool IsWordCharacter(char32_t code) {
    return (code >= U'0' && code <= U'9') || (code >= U'a' && code <= U'z') || (code >= 0xC0 && code <= 0x24F) ||
           (code >= 0x400 && code <= 0x4FF);
}

/// The count that a text states in a number or a word for one, and the word; nothing when it states none.
std::optional<std::pair<int, std::string>> StatedCount(std::string_view text) {
    const std::u32string lower = DecodeUtf8(ToLower(text));
    std::vector<std::string> words;
    std::u32string word;
    // The added space ends the last word, which would otherwise never be stored.
    for (const char32_t code : lower + U' ') {
        if (IsWordCharacter(code)) {
            word += code;
        } else if (!word.empty()) {
            words.push_back(EncodeUtf8(word));
            word.clear();
        }
    }
    // The first word that states a count wins: "Three bombs and 5 moves" gives 3.
    for (const std::string& each : words) {
        if (const auto number = ParseNumber<int>(each)) {
            return std::pair{*number, each};
        }
        for (const auto& [name, count] : kCountWords) {
            if (each == name) {
                return std::pair{count, each};
            }
        }
    }
    return std::nullopt;
}

/// One way in which the game hands out a thing, and how many of it.
struct Grant {
    std::string source;
    int count;
};

/// A booster gives one use, or places or adds as many as the game's options say.
int CountOfOneBooster(BoosterType type) {
    // The options as they are by default, without anything set at run time.
    const OptionsData defaults;
    switch (type) {
        case BoosterType::Bombs:
            return defaults.passiveBoosterBombsCount;
        case BoosterType::Moves:
            return defaults.passiveBoosterMovesCount;
        default:
            return 1;
    }
}

/// Every way in which the game gives the booster: its effect, its products and the prizes.
std::vector<Grant> GrantsOf(BoosterType type) {
    // Each entry carries a source for the message, and none is merged with another, so a report
    // can name the very grant that disagrees.
    std::vector<Grant> grants{{"one booster", CountOfOneBooster(type)},
                              {"the prize for its unlocking", OptionsData{}.unlockBoosterPrizeCount}};
    for (const ProductData& product : SQLiteProductsGeneratedData::products()) {
        // Null for a product that is not a booster.
        const auto* booster = std::get_if<BoosterData>(&product.data);
        if (booster && booster->type == type) {
            grants.push_back({product.purchaseItem.uid, product.count});
        }
    }
    const auto addPrizes = [&](std::span<const PrizeData> prizes, const std::string& source) {
        for (const PrizeData& prize : prizes) {
            // The item id is compared only for prizes of the booster type, as an id has its
            // meaning within its type.
            if (prize.type == PrizeType::Booster && prize.itemId == ToNumber(type)) {
                grants.push_back({source, prize.count});
            }
        }
    };
    for (const auto& season : SQLitePrizesGeneratedData::investigationCompleted()) {
        for (const std::vector<PrizeData>& chapter : season) {
            addPrizes(chapter, "a chapter's prize");
        }
    }
    addPrizes(SQLitePrizesGeneratedData::dailyBonus(), "the daily bonus");
    for (const EnigmaData& enigma : EnigmaDataProvider::data()) {
        // A riddle can give prizes whether it is won or lost, and both have to agree with the
        // name.
        addPrizes(enigma.winPrizes, fmt::format("the riddle \"{}\"", enigma.id));
        addPrizes(enigma.losePrizes, fmt::format("the riddle \"{}\"", enigma.id));
    }
    return grants;
}

void CheckCountIn(Inspection& inspection, std::string_view key, const std::vector<Grant>& grants) {
    for (const std::string_view language : kLanguageCodes) {
        const TextTable& texts = inspection.catalogue().TextsOf(kMainTexts, language);
        const auto text = texts.find(key);
        // A language without this text is passed over here, as there is no source to report at.
        if (text == texts.end() || !inspection.Covers(text->second.origin)) {
            continue;
        }
        const auto stated = StatedCount(text->second.value);
        if (!stated) {
            continue;
        }
        for (const Grant& grant : grants) {
            // Every grant has to match the stated count. If a name says "three" and the grants are
            // 3, 3 and 5, the report names the third.
            if (grant.count != stated->first) {
                inspection.Report(text->second.origin,
                                  fmt::format("{} says \"{}\", {}, but {} gives {}", key, stated->second, stated->first,
                                              grant.source, grant.count));
                // One report for a text is enough, even if several grants disagree.
                break;
            }
        }
    }
}

}  // namespace

void CheckCountsInNames(Inspection& inspection) {
    for (const BoosterType type : EnumValues<BoosterType>()) {
        // `None` is a value of the enumeration but no booster, so it has no name to check.
        if (type != BoosterType::None) {
            CheckCountIn(inspection, LangUtil::GetBoosterName(type).key(), GrantsOf(type));
        }
    }
    for (const ProductData& product : SQLiteProductsGeneratedData::products()) {
        if (const auto* kit = std::get_if<KitOfMovesExtendedData>(&product.data)) {
            // A kit's description speaks of that one product, so its own count is the only grant
            // to compare with.
            CheckCountIn(inspection, kit->localizedDescKey, {{product.purchaseItem.uid, product.count}});
        }
    }
}

}  // namespace calverin::content
