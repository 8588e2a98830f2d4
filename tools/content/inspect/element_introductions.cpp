/*
 * Reads the catalogue's levels into a map by number, each with the set of kinds it holds, and
 * compares them with the levels on which the game's tutorials start. `KindOf` turns one element
 * into a kind that carries the id of its tutorial, `KindsOf` gathers those of a level, and
 * `TutorialLevels` builds the tutorial table under a temporary localization manager. Levels out of
 * scope are read too, because a level in scope is judged by what the tutorial's level shows.
 * Faults are reported at the source of the level that brings the element too early or too strong.
 */
#include "content/inspect/element_introductions.h"

#include <fmt/format.h>

#include <map>
#include <set>

#include "localization/lang.h"
#include "localization/localization_manager.h"
#include "localization/localized_strings.h"
#include "match3/level/file/level_file.h"
#include "tutorial/model/tutorial_data_provider.h"

namespace calverin::content {
namespace {

constexpr std::string_view kLevelFolder = "Streaming/LevelData/";

/// A kind of element as the player tells it apart. An obstacle that takes several hits looks different at each
/// strength, so each strength is a kind of its own.
struct Kind {
    // Goes into the messages as it stands, hence the article in most names.
    std::string name;
    /// The tutorial that explains it.
    std::string_view tutorialId;
    /// 0 but for an obstacle.
    int strength = 0;

    // Compares name, tutorial and strength, so that a set keeps two strengths of one obstacle
    // apart.
    auto operator<=>(const Kind&) const = default;
};

// Gives nothing for a type that needs no introduction. Without a health component the strength
// reads 0, which `obstacle` raises to 1.
std::optional<Kind> KindOf(const ElementData& element) {
    const auto* health = FindRecord<HealthComponent>(element.components);
    const int strength = health ? health->value : 0;
    const auto obstacle = [&](std::string_view name, std::string_view tutorialId) {
        // Glass of health 3 becomes "glass of strength 3"; at health 1 it is plain "glass" with
        // strength 1.
        return Kind{strength > 1 ? fmt::format("{} of strength {}", name, strength) : std::string(name), tutorialId,
                    std::max(strength, 1)};
    };
    switch (element.type) {
        case ElementType::Glass:
            return obstacle("glass", "Glass");
        case ElementType::Chain:
            return obstacle("a chain", "Chain");
        case ElementType::Crate:
            return obstacle("a crate", "Crate");
        case ElementType::Ice:
            return obstacle("ice", "Ice");
        case ElementType::Rock:
            return obstacle("a rock", "Rock");
        case ElementType::SpiderWeb:
            return obstacle("a web", "SpiderWeb");
        case ElementType::Statuette:
            return Kind{"a statuette", "Statuette"};
        case ElementType::Key:
            return Kind{"a key", "Key"};
        case ElementType::Button:
            return Kind{"a button", "Button"};
        case ElementType::Conveyor:
        case ElementType::ConveyorPlate:
            return Kind{"a belt", "Conveyor"};
        case ElementType::Casket:
            return Kind{"a casket", "Casket"};
        case ElementType::Barrier:
            return Kind{"a barrier", "Barrier"};
        case ElementType::Portal:
            return Kind{"a portal", "Portal"};
        // Three components tell the rocket, the bomb and the prism; a combo with none of them
        // counts as a dynamite.
        case ElementType::Combo:
            // The dial of the accumulative bonus hands out a dynamite on many levels: that is where the player meets
            // it first, as its tutorial explains.
            return FindRecord<LineComboComponent>(element.components)      ? Kind{"a rocket", "ComboLine"}
                   : FindRecord<BombComboComponent>(element.components)    ? Kind{"a bomb", "ComboBomb"}
                   : FindRecord<RainbowComboComponent>(element.components) ? Kind{"a prism", "ComboRainbow"}
                                                                           : Kind{"a dynamite", "AccumulativeBonus"};
        default:
            return std::nullopt;
    }
}

std::set<Kind> KindsOf(const LevelData& level) {
    std::set<Kind> kinds;
    for (const ElementData& element : level.elements) {
        if (std::optional<Kind> kind = KindOf(element)) {
            kinds.insert(std::move(*kind));
        }
    }
    // The dial is a property of the level and not one of its elements, so the loop above cannot
    // find it. It shares its tutorial with the dynamite but remains a kind of its own.
    if (level.accumulativeBonus) {
        kinds.insert({"the bonus dial", "AccumulativeBonus"});
    }
    return kinds;
}

/// The texts of the catalogue, each reading as its key, for as long as this lives: the tutorials are only looked at.
class KeysAsTexts {
public:
    // The current manager is taken before the body installs another, so that the destructor can
    // put it back.
    KeysAsTexts() : _previous(LocalizationManager::instance()) {
        const auto strings = Make<LocalizedStrings>(Locale(Language::En), "keys");
        for (const LocalizedString* entry : Lang::All()) {
            strings->SetString(entry->key(), std::string(entry->key()));
        }
        const auto manager = Make<LocalizationManager>();
        manager->setCurrentLocale(strings->locale());
        manager->AddStrings(strings);
        LocalizationManager::SetLocalizationManager(manager);
    }
    KeysAsTexts(const KeysAsTexts&) = delete;
    KeysAsTexts& operator=(const KeysAsTexts&) = delete;
    ~KeysAsTexts() { LocalizationManager::SetLocalizationManager(_previous); }

private:
    Ref<ILocalizationManager> _previous;
};

/// By tutorial id, the level that the tutorial starts on, for those that start on one.
std::map<std::string, int, std::less<>> TutorialLevels() {
    // Has to exist before the table is created and until the loop ends; the manager from before
    // returns when the function does.
    const KeysAsTexts texts;
    std::map<std::string, int, std::less<>> levels;
    for (const TutorialData& tutorial : CreateTutorialTable()) {
        for (const TutorialRequirement& requirement : tutorial.requirements) {
            if (const auto* level = std::get_if<TutorialRequiredGameLevel>(&requirement)) {
                // `emplace` keeps the first level found for an id: requirements of level 5 and
                // then level 9 leave 5. A tutorial without such a requirement stays out of the
                // map, and its kinds are then not checked.
                levels.emplace(tutorial.tutorialId, level->level);
            }
        }
    }
    return levels;
}

// `asset` points into the catalogue, which has to outlive this.
struct Level {
    const SourceAsset* asset;
    std::set<Kind> kinds;
};

}  // namespace

void CheckElementIntroductions(Inspection& inspection) {
    // Ordered by number, so the loop below meets the lowest level with a kind first.
    std::map<int, Level> levels;
    bool isInScope = false;
    for (const auto& [path, asset] : inspection.catalogue().assets) {
        if (path.starts_with(kLevelFolder) && path.ends_with(".data")) {
            // A level that cannot be read is reported at its own source and stays out of the map,
            // while the loop goes on to the others.
            inspection.Guard(asset.origin, [&, &asset = asset] {
                const LevelData level = SimpleBinaryFormatter::Deserialize(asset.bytes);
                levels[level.level] = {&asset, KindsOf(level)};
            });
            isInScope |= inspection.Covers(asset.origin);
        }
    }
    // With no level in scope nothing could be reported, so the tutorial table need not be built.
    if (!isInScope) {
        return;
    }
    const std::map<std::string, int, std::less<>> tutorialLevels = TutorialLevels();
    // The stronger obstacles whose first unexplained level has been met, so that later levels do
    // not repeat the fault.
    std::set<Kind> told;
    for (const auto& [number, level] : levels) {
        for (const Kind& kind : level.kinds) {
            const auto tutorial = tutorialLevels.find(kind.tutorialId);
            if (tutorial == tutorialLevels.end()) {
                continue;
            }
            const int explained = tutorial->second;
            const auto shown = levels.find(explained);
            std::string fault;
            // With a tutorial on level 12, a crate on level 9 is a fault, and so is one on level
            // 10: this rule speaks for each early level.
            if (number < explained) {
                fault = fmt::format("level {} brings {} before level {}, whose tutorial explains it", number, kind.name,
                                    explained);
            } else if (kind.strength > 1 && (shown == levels.end() || !shown->second.kinds.contains(kind)) &&
                       told.insert(kind).second) {
                // If level 12 explains crates but shows only strength 1, a crate of strength 3 on
                // level 20 is a fault, and one on level 25 is not told again. A tutorial level
                // that is not in the map counts as showing none. The insertion stands last in the
                // condition, so a kind is marked only once the other tests have found the fault.
                fault = fmt::format("{} comes first on level {}, but level {}, whose tutorial explains it, shows none",
                                    kind.name, number, explained);
            }
            if (!fault.empty() && inspection.Covers(level.asset->origin)) {
                inspection.Report(level.asset->origin, std::move(fault));
            }
        }
    }
}

}  // namespace calverin::content
