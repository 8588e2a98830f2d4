/*
 * Groups single catalogue entries into the sets that callers ask for whole: lists of hints, intro
 * lines and speeches, and the name and description of a booster. The lists are built anew on each
 * call and hold copies of the entries. The booster getters hand out references to the entries
 * themselves, both through one switch, so that a name and a description cannot come from different
 * boosters.
 */
#include "localization/lang_util.h"

#include "localization/lang.h"

namespace calverin {
namespace {

// Holds references, not copies, so the getters may return a member of a temporary pair: what it
// refers to is a static entry of `Lang`.
struct BoosterTexts {
    const LocalizedString& name;
    const LocalizedString& description;
};

BoosterTexts TextsOfBooster(BoosterType type) {
    switch (type) {
        case BoosterType::Rainbow:
            return {Lang::boosterRainbow, Lang::boosterRainbowDesc};
        case BoosterType::Moves:
            return {Lang::boosterMoves, Lang::boosterMovesDesc};
        case BoosterType::Bombs:
            return {Lang::boosterBombs, Lang::boosterBombsDesc};
        case BoosterType::Hammer:
            return {Lang::boosterHammer, Lang::boosterHammerDesc};
        case BoosterType::Explosive:
            return {Lang::boosterExplosive, Lang::boosterExplosiveDesc};
        // A type without a case of its own still gets texts to show, so a new booster needs its
        // case here.
        default:
            return {Lang::boosterUnknown, Lang::boosterUnknownDesc};
    }
}

}  // namespace

// The names skip from 6 to 8, so an index in the list is not the number in the name: index 7 holds
// `preloaderHint8`.
std::vector<LocalizedString> LangUtil::preloaderHints() {
    return {Lang::preloaderHint0,  Lang::preloaderHint1,  Lang::preloaderHint2,  Lang::preloaderHint3,
            Lang::preloaderHint4,  Lang::preloaderHint5,  Lang::preloaderHint6,  Lang::preloaderHint8,
            Lang::preloaderHint9,  Lang::preloaderHint10, Lang::preloaderHint11, Lang::preloaderHint12,
            Lang::preloaderHint13, Lang::preloaderHint14};
}

std::vector<LocalizedString> LangUtil::preloaderIntro() {
    return {Lang::preloaderIntro0, Lang::preloaderIntro1, Lang::preloaderIntro2, Lang::preloaderIntro3,
            Lang::preloaderIntro4, Lang::preloaderIntro5, Lang::preloaderIntro6, Lang::preloaderIntro7,
            Lang::preloaderIntro8, Lang::preloaderIntro9, Lang::preloaderIntro10};
}

std::vector<LocalizedString> LangUtil::preloaderIntro2() {
    return {Lang::preloaderIntro20, Lang::preloaderIntro21, Lang::preloaderIntro22, Lang::preloaderIntro23,
            Lang::preloaderIntro24, Lang::preloaderIntro25, Lang::preloaderIntro26, Lang::preloaderIntro27};
}

// Five speeches of one line each; the inner braces keep them apart.
std::vector<std::vector<LocalizedString>> LangUtil::interactiveNotAvailableSpeeches() {
    return {{Lang::lioCalverinHasNotAvailableActions0},
            {Lang::lioCalverinHasNotAvailableActions1},
            {Lang::lioCalverinHasNotAvailableActions2},
            {Lang::lioCalverinHasNotAvailableActions3},
            {Lang::lioCalverinHasNotAvailableActions4}};
}

const LocalizedString& LangUtil::GetBoosterName(BoosterType type) {
    return TextsOfBooster(type).name;
}

const LocalizedString& LangUtil::GetBoosterDesc(BoosterType type) {
    return TextsOfBooster(type).description;
}

}  // namespace calverin
